// Sort, extract, find, styles, marks and links of the table page, over the
// Transactions of a saved double-entry document on the offscreen platform.
#include "base/services/idialoghi.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/strufindreplace.h"
#include "base/table/strurigheestrai.h"
#include "platform/desktopshell.h"
#include "system/struccampichiavisort.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using widgettest::DocumentoWidget;

// Field numbers, which Indice turns into a position in the current view.
constexpr int kDescrizione = 1012;
constexpr int kImporto = 1352;
constexpr int kLink = 1027;
// The table in which the extracted rows arrive.
constexpr int kLavoro = KorCartella::IdTabellaLavoro;

// The input boxes and file chooser of the page, answered from the test.
class Risposte : public DialoghiNulli
{
public:
    bool getInt(const QString &etichetta, int &valore, int min, int max) override
    {
        // The question is recorded before the answer is looked at, so a cancelled box leaves its
        // trace too.
        domande << QStringLiteral("%1|%2|%3|%4").arg(etichetta).arg(valore).arg(min).arg(max);
        // No number set means that the user cancelled; valore then keeps what the page proposed.
        if (!intero)
            return false;
        valore = *intero;
        return true;
    }
    QString
    getOpenFileName(const QString &, const QString &cartella, const QString &filtro) override
    {
        // The starting folder and the filter are kept even when the chooser is cancelled, so a
        // test can check what was offered.
        cartellaApri = cartella;
        filtroApri = filtro;
        return fileScelto;
    }

    std::optional<int> intero;
    QStringList domande;
    QString fileScelto;
    QString cartellaApri;
    QString filtroApri;
};

// The find window and the row style picker, scripted.
class TabelleRisposte : public DialoghiTabelleNulli
{
public:
    bool FindAndReplace(const StruFindReplace &ricerca, QWidget *) override
    {
        // Stores a copy of the search as it was when the window opened; a later search can't alter
        // what the test looks at.
        aperte.append(ricerca);
        return true;
    }
    bool StileRiga(int &stile, const QString &titolo, QWidget *) override
    {
        titoli << titolo;
        // stile is both input and output, so the proposed style has to be saved before the answer
        // overwrites it.
        stileProposto = stile;
        // As with the numbers, no chosen style stands for a cancelled picker.
        if (!stileScelto)
            return false;
        stile = *stileScelto;
        return true;
    }

    QList<StruFindReplace> aperte;
    QStringList titoli;
    int stileProposto = -1;
    std::optional<int> stileScelto;
};

// Keeps what the page hands to the desktop.
class ShellProva : public DesktopShell
{
public:
    // Installed for exactly the life of the object, so a test creates it just before the opening
    // it wants to observe.
    ShellProva() { DesktopShell::Set(this); }
    ~ShellProva() override { DesktopShell::Set(nullptr); }
    // Reports success without starting anything: the address is only noted.
    bool OpenUrl(const QUrl &url) override
    {
        aperti << url;
        return true;
    }
    QList<QUrl> aperti;
};

// A page in a window of its own. The page is a child of the widget and is deleted with it, so
// pagina must not be used once the Finestra is gone.
struct Finestra
{
    explicit Finestra(KDTabDati *tabella)
    {
        auto *layout = new QVBoxLayout(&widget);
        pagina = new TabDatiView(tabella, &widget);
        layout->addWidget(pagina);
        pagina->RipristinaPosizione();
        widget.resize(1000, 520);
    }
    QWidget widget;
    TabDatiView *pagina = nullptr;
};

// Swaps the program's global dialogs for the scripted ones around each test, and notes the message
// and undo counts from which the tests measure.
class TabDatiComandi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        // Kept so that TearDown can put back the dialogs that were installed before this test.
        dialoghiPrima = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&risposte);
        IDialoghiTabelle::Set(&tabelleRisposte);
        ToolMgr::SetWaitTool(&attesa);
        // Drops a first row that has no value in field 1010, so that "Rent" is at row 0 and the
        // rows match the indexes of kOrdine. The check below stops the test if they don't.
        if (Valore(0, 1010).isEmpty())
            doc.movimenti->RigheCancella(0, 1);
        ASSERT_EQ(Valore(0, kDescrizione), QStringLiteral("Rent"));
        finestra = std::make_unique<Finestra>(doc.movimenti);
        pagina = finestra->pagina;
        vista = pagina->GetTableView();
        modello = pagina->GetModello();
        finestra->widget.show();
        // The tests send keyboard shortcuts such as Ctrl+F, and these act only in an active
        // window, with the focus inside it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra->widget));
        vista->setFocus();
        QCoreApplication::processEvents();
        // Read last, so that messages and undo steps from the preparation are not counted against
        // the test.
        messaggiPrima = doc.Messaggi().size();
        passiPrima = Storia()->GetNumeroUndo();
    }
    // The windows go first, while the document and the answers they may still use exist. Then the
    // globals that point at members of this fixture are reset, before those members are destroyed.
    void TearDown() override
    {
        altra.reset();
        finestra.reset();
        ToolMgr::SetWaitTool(nullptr);
        IDialoghiTabelle::Set(nullptr);
        ToolMgr::SetDialoghi(dialoghiPrima);
    }

    StoriaUndo *Storia() const { return doc.cartella->GetStoriaUndo(); }
    QModelIndex Indice(int riga, int ncd) const
    {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    }
    QString Valore(int riga, int ncd) const { return Valore(doc.movimenti, riga, ncd); }
    // Works on any table, which is how the tests read the extracted rows.
    static QString Valore(KDTabDati *tabella, int riga, int ncd)
    {
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    QStringList Descrizioni() const
    {
        QStringList testi;
        for (int r = 0; r < doc.movimenti->GetNumeroRighe(); ++r)
            testi << Valore(r, kDescrizione);
        return testi;
    }
    QStringList NuoviMessaggi() const
    {
        // Only messages since messaggiPrima count, and a test may move that mark forward. Lines
        // that begin with "Warning:" are dropped, so a warning doesn't upset an exact comparison.
        QStringList messaggi = doc.Messaggi().mid(messaggiPrima);
        messaggi.erase(std::remove_if(messaggi.begin(),
                                      messaggi.end(),
                                      [](const QString &m) {
                                          return m.startsWith(QLatin1String("Warning:"));
                                      }),
                       messaggi.end());
        return messaggi;
    }
    void Corrente(int riga, int ncd) { vista->setCurrentIndex(Indice(riga, ncd)); }
    void SelezionaBlocco(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna)
    {
        // The current cell is set first, because setting it also changes the selection; the block
        // selected next then replaces that and leaves the current cell at its top left corner.
        vista->setCurrentIndex(modello->index(primaRiga, primaColonna));
        vista->selectionModel()->select(QItemSelection(modello->index(primaRiga, primaColonna),
                                                       modello->index(ultimaRiga, ultimaColonna)),
                                        QItemSelectionModel::ClearAndSelect);
    }
    // Whole rows, each range on its own.
    void SelezionaRighe(std::initializer_list<int> righe)
    {
        // The ranges are gathered first and applied in one call. Selecting row by row with
        // ClearAndSelect would keep just the last row.
        QItemSelection selezione;
        for (int r : righe)
            selezione.select(modello->index(r, 0), modello->index(r, modello->columnCount() - 1));
        // The list must not be empty: its first row becomes the current one.
        vista->setCurrentIndex(modello->index(*righe.begin(), 0));
        vista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
    }
    // The document saved under a name, so that links are relative to its folder.
    QString CartellaDocumento()
    {
        // Only after this save does GetNomeFile give a path whose folder relative links can refer
        // to.
        EXPECT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("links.ac2")));
        return QFileInfo(doc.cartella->GetNomeFile()).absolutePath();
    }
    void Premi(Qt::Key tasto, Qt::KeyboardModifiers mod)
    {
        QTest::keyClick(vista, tasto, mod);
        // The application keeps the modifiers of the last key event, and
        // selections made afterwards read them.
        if (mod & Qt::ShiftModifier)
            QTest::keyRelease(vista, Qt::Key_Shift);
        if (mod & Qt::ControlModifier)
            QTest::keyRelease(vista, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    void Azione(const char *nome) { pagina->GetAction(QString::fromLatin1(nome))->trigger(); }
    // The position in the view as row and column; with no current cell both are -1.
    QPair<int, int> Cella() const
    {
        return {vista->currentIndex().row(), vista->currentIndex().column()};
    }

    // Declared before the windows so that it is destroyed after them.
    DocumentoWidget doc;
    Risposte risposte;
    TabelleRisposte tabelleRisposte;
    IDialoghi *dialoghiPrima = nullptr;
    WaitTool attesa;
    std::unique_ptr<Finestra> finestra;
    // A second window, for an extracted table. As a member it is also closed by TearDown when an
    // assert ends the test early.
    std::unique_ptr<Finestra> altra;
    TabDatiView *pagina = nullptr;
    KorTableView *vista = nullptr;
    KorTableModel *modello = nullptr;
    int messaggiPrima = 0;
    int passiPrima = 0;
};

// The descriptions of the prepared table in row order, so an index here is a row there: "Rent" is
// row 0, "Fee one" row 4 and "Fee nine" row 12. The last entry is the row without a description,
// row 13.
const QStringList kOrdine = {QStringLiteral("Rent"),
                             QStringLiteral("Sales north"),
                             QStringLiteral("Sales south"),
                             QStringLiteral("Sales west"),
                             QStringLiteral("Fee one"),
                             QStringLiteral("Fee two"),
                             QStringLiteral("Fee three"),
                             QStringLiteral("Fee four"),
                             QStringLiteral("Fee five"),
                             QStringLiteral("Fee six"),
                             QStringLiteral("Fee seven"),
                             QStringLiteral("Fee eight"),
                             QStringLiteral("Fee nine"),
                             QString()};

// Sort

struct CasoSort
{
    const char *nome;
    // first row, last row, whole column (else the Description column only)
    int prima;
    // Both row numbers are counted from 0 and are not used when the whole column is selected.
    int ultima;
    bool colonnaIntera;
    // A list of 13 entries leaves the row without a description out of the comparison; one of 14
    // also fixes its place.
    QStringList atteso;
};

// The 13 filled descriptions in alphabetical order, from "Fee eight" to "Sales west".
QStringList Ordinate()
{
    QStringList tutte = kOrdine;
    tutte.removeAll(QString());
    std::sort(tutte.begin(), tutte.end());
    return tutte;
}

class SortRighe : public TabDatiComandi, public ::testing::WithParamInterface<CasoSort>
{};

// The same partial sort runs on three selections. Only a block of several cells limits it; one
// cell or a whole column sorts the table.
TEST_P(SortRighe, a_partial_sort_keeps_to_a_block_of_rows_and_undo_restores_them)
{
    const CasoSort &caso = GetParam();
    const int colonna = modello->GetVista().GetPosByNcd(kDescrizione);
    if (caso.colonnaIntera) {
        vista->setCurrentIndex(modello->index(0, colonna));
        vista->selectionModel()->select(modello->index(0, colonna),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Columns);
    } else {
        SelezionaBlocco(caso.prima, caso.ultima, colonna, colonna);
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = kDescrizione;
    chiavi.sortParziale = true;
    // The current cell is compared by position: it stays where it was and does not follow its row
    // to the new place.
    const QPair<int, int> cella = Cella();
    const int selezionate = vista->selectionModel()->selectedIndexes().size();
    pagina->RigheSort(chiavi);
    EXPECT_EQ(Cella(), cella);
    EXPECT_EQ(vista->selectionModel()->selectedIndexes().size(), selezionate);

    QStringList dopo = Descrizioni();
    // Ordinate() has 13 entries against the 14 of kOrdine, so the empty description is removed
    // from the result as well. BloccoOrdinato() has 14, and there it must still be last.
    if (caso.atteso.size() < kOrdine.size())
        dopo.removeAll(QString());
    EXPECT_EQ(dopo, caso.atteso);
    // However many rows moved, the sort is one step, so the single undo below restores the whole
    // order.
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 1);
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Sort rows"));
    Azione("Undo");
    EXPECT_EQ(Descrizioni(), kOrdine);
}

// Rows 2 to 6 hold "Sales south", "Sales west", "Fee one", "Fee two" and "Fee three"; they are
// replaced by the same five in alphabetical order. Rows 0, 1 and those from 7 on keep their place.
QStringList BloccoOrdinato()
{
    QStringList righe = kOrdine;
    // Rows 3 to 7, counted from 1.
    const QStringList blocco = {QStringLiteral("Fee one"),
                                QStringLiteral("Fee three"),
                                QStringLiteral("Fee two"),
                                QStringLiteral("Sales south"),
                                QStringLiteral("Sales west")};
    for (int i = 0; i < blocco.size(); ++i)
        righe[2 + i] = blocco.at(i);
    return righe;
}

// The case name becomes part of the test name, for which gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Selezioni,
    SortRighe,
    ::testing::Values(CasoSort{"one_cell_sorts_all", 4, 4, false, Ordinate()},
                      CasoSort{"rows_3_to_7_sort_only_those", 2, 6, false, BloccoOrdinato()},
                      CasoSort{"a_whole_column_sorts_all", 0, 0, true, Ordinate()}),
    [](const ::testing::TestParamInfo<CasoSort> &info) { return info.param.nome; });

TEST_F(TabDatiComandi, a_sort_on_two_separate_blocks_is_refused_and_records_nothing)
{
    QItemSelection selezione;
    // Two ranges that neither touch nor share a column, so they can't be read as one block.
    selezione.select(Indice(1, kDescrizione), Indice(2, kDescrizione));
    selezione.select(Indice(5, kImporto), Indice(5, kImporto));
    vista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = kDescrizione;
    pagina->RigheSort(chiavi);
    EXPECT_EQ(Descrizioni(), kOrdine);
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("That command cannot be used on multiple selections")});
    // A refused command must not leave an empty step in the undo history.
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima);
}

// Extract

TEST_F(TabDatiComandi, same_content_on_an_amount_extracts_its_rows_and_opens_at_the_current_copy)
{
    // Makes row 2 the one filled row whose amount is not 100.00, so that it has to be missing from
    // the extract.
    modello->setData(Indice(2, kImporto), QStringLiteral("250.00"));
    Corrente(5, kImporto);
    // The signal is sent while the action runs, so the spy must be listening before it.
    QSignalSpy mostra(pagina, &TabDatiView::ShowKorDataUnitRequested);
    Azione("ExtractRows");

    KDTabDati *estratta = doc.cartella->GetDataUnit(kLavoro);
    ASSERT_TRUE(estratta);
    QList<int> origini;
    for (int r = 0; r < estratta->GetNumeroRighe(); ++r) {
        EXPECT_EQ(Valore(estratta, r, kImporto), QStringLiteral("100.00"));
        origini << estratta->GetRighe().At(r).GetOrigine().riga;
    }
    // Rows 0 to 12 without row 2. Row 13 has no matching amount and is absent too.
    EXPECT_EQ(origini, (QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(mostra.count(), 1);
    EXPECT_EQ(mostra.at(0).at(0).toInt(), kLavoro);
    // The signal carries the table, the row and the field. Source row 5 is row 4 of the extract,
    // because row 2 was left out before it.
    EXPECT_EQ(mostra.at(0).at(1).toInt(), origini.indexOf(5));
    EXPECT_EQ(mostra.at(0).at(2).toInt(), kImporto);
    // The source stays as it was.
    EXPECT_EQ(Descrizioni(), kOrdine);
    EXPECT_EQ(Valore(2, kImporto), QStringLiteral("250.00"));
}

TEST_F(TabDatiComandi, rows_2_and_5_selected_extract_exactly_those_two)
{
    // The test name counts rows from 1, the code from 0. With whole rows selected the command
    // copies those rows instead of looking for equal content.
    SelezionaRighe({1, 4});
    KDTabDati *estratta = pagina->RigheEstraiStessoContentuto();
    ASSERT_TRUE(estratta);
    ASSERT_EQ(estratta->GetNumeroRighe(), 2);
    EXPECT_EQ(Valore(estratta, 0, kDescrizione), QStringLiteral("Sales north"));
    EXPECT_EQ(Valore(estratta, 1, kDescrizione), QStringLiteral("Fee one"));

    // The simple extraction record with the selected-rows flag does the same.
    StruRigheEstrai record;
    record.copiaSelezione = true;
    // Selected again so that this half does not depend on what the first extraction left selected.
    SelezionaRighe({1, 4});
    QSignalSpy mostra(pagina, &TabDatiView::ShowKorDataUnitRequested);
    estratta = pagina->RigheEstrai(record, 4);
    ASSERT_TRUE(estratta);
    ASSERT_EQ(estratta->GetNumeroRighe(), 2);
    EXPECT_EQ(estratta->GetRighe().At(1).GetOrigine().riga, 4);
    ASSERT_EQ(mostra.count(), 1);
    // The call named source row 4; the page asks to show it at its place in the extract, which is
    // row 1.
    EXPECT_EQ(mostra.at(0).at(1).toInt(), 1);
}

TEST_F(TabDatiComandi, go_to_original_row_returns_from_an_extracted_row_only)
{
    Corrente(6, kImporto);
    KDTabDati *estratta = pagina->RigheEstraiStessoContentuto();
    ASSERT_TRUE(estratta);
    ASSERT_GT(estratta->GetNumeroRighe(), 1);

    QSignalSpy daSorgente(pagina, &TabDatiView::ShowKorDataUnitRequested);
    // The rows of the source table were not extracted from anywhere, so the action must ask for
    // nothing.
    Azione("GoToOrigin");
    EXPECT_EQ(daSorgente.count(), 0);

    altra = std::make_unique<Finestra>(estratta);
    TabDatiView *paginaEstratta = altra->pagina;
    altra->widget.show();
    const int rigaEstratta = estratta->GetNumeroRighe() - 1;
    // The origin is read from the row itself and then compared with the row that the signal names.
    const int origine = estratta->GetRighe().At(rigaEstratta).GetOrigine().riga;
    paginaEstratta->GetTableView()->setCurrentIndex(paginaEstratta->GetModello()->index(
        rigaEstratta, paginaEstratta->GetModello()->GetVista().GetPosByNcd(kDescrizione)));
    QSignalSpy ritorno(paginaEstratta, &TabDatiView::ShowKorDataUnitRequested);
    paginaEstratta->GetAction(QStringLiteral("GoToOrigin"))->trigger();
    ASSERT_EQ(ritorno.count(), 1);
    EXPECT_EQ(ritorno.at(0).at(0).toInt(), doc.movimenti->GetId());
    EXPECT_EQ(ritorno.at(0).at(1).toInt(), origine);
    EXPECT_EQ(ritorno.at(0).at(2).toInt(), kDescrizione);

    // A double click on the extracted row's header goes the same way, without a column.
    QHeaderView *intestazioni = paginaEstratta->GetTableView()->verticalHeader();
    // A point halfway across the header and three pixels below the top edge of the row's section,
    // so the double click lands on that row.
    const QPoint punto(intestazioni->width() / 2,
                       intestazioni->sectionViewportPosition(rigaEstratta) + 3);
    QTest::mouseDClick(intestazioni->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QCoreApplication::processEvents();
    ASSERT_EQ(ritorno.count(), 2);
    EXPECT_EQ(ritorno.at(1).at(0).toInt(), doc.movimenti->GetId());
    EXPECT_EQ(ritorno.at(1).at(1).toInt(), origine);
    // No cell was clicked, so -1 takes the place of the field number.
    EXPECT_EQ(ritorno.at(1).at(2).toInt(), -1);
}

// Find, replace, go to row

StruFindReplace Ricerca(const QString &testo)
{
    // Only the text and the form of comparison are set; a test that needs another option sets it
    // on the returned record.
    StruFindReplace ricerca;
    ricerca.searchText = testo;
    ricerca.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    return ricerca;
}

TEST_F(TabDatiComandi, the_find_window_opens_on_the_current_value_and_the_selection)
{
    Corrente(1, kDescrizione);
    // Opened by the shortcut here and by the Replace action further down, so both ways in are
    // covered.
    Premi(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(tabelleRisposte.aperte.size(), 1);
    EXPECT_EQ(tabelleRisposte.aperte.at(0).searchText, QStringLiteral("Sales north"));
    EXPECT_FALSE(tabelleRisposte.aperte.at(0).replaceMode);
    EXPECT_FALSE(tabelleRisposte.aperte.at(0).selectedAreaOnly);
    EXPECT_EQ(tabelleRisposte.aperte.at(0).dataId, doc.movimenti->GetId());

    const int colonna = modello->GetVista().GetPosByNcd(kDescrizione);
    // A selection of more than one cell switches the search to the selected area. The text still
    // comes from the current cell, which SelezionaBlocco puts at row 2.
    SelezionaBlocco(2, 3, colonna, colonna);
    Azione("Replace");
    ASSERT_EQ(tabelleRisposte.aperte.size(), 2);
    EXPECT_TRUE(tabelleRisposte.aperte.at(1).replaceMode);
    EXPECT_TRUE(tabelleRisposte.aperte.at(1).selectedAreaOnly);
    EXPECT_EQ(tabelleRisposte.aperte.at(1).searchText, QStringLiteral("Sales south"));
}

// The search goes round the table and comes back to where it began. That cell does not count as a
// find, although it contains the text, and the cursor stays on it.
TEST_F(TabDatiComandi, the_current_cell_as_only_match_is_text_not_found)
{
    Corrente(12, kDescrizione);
    StruFindReplace ricerca = Ricerca(QStringLiteral("Fee nine"));
    EXPECT_FALSE(pagina->TestoFindNext(ricerca, false, true));
    EXPECT_EQ(NuoviMessaggi(), QStringList{QStringLiteral("Text not found")});
    EXPECT_EQ(Cella(), qMakePair(12, Indice(12, kDescrizione).column()));
}

struct CasoRicerca
{
    const char *nome;
    // The start and the expected row are both counted from 0, as in kOrdine.
    int rigaPartenza;
    const char *testo;
    bool indietro;
    int rigaAttesa;
};

class RicercaRipetuta : public TabDatiComandi, public ::testing::WithParamInterface<CasoRicerca>
{};

TEST_P(RicercaRipetuta, find_next_and_previous_continue_the_last_search_and_wrap)
{
    const CasoRicerca &caso = GetParam();
    // Called for its effect and not for its result: it leaves this search as the last one, which
    // F3 then continues without opening the window.
    StruFindReplace::GetPosizioneRicerca(Ricerca(QString::fromLatin1(caso.testo)));
    Corrente(caso.rigaPartenza, kDescrizione);
    Premi(Qt::Key_F3, caso.indietro ? Qt::ShiftModifier : Qt::NoModifier);
    // The column must not change either, so it is part of the comparison.
    EXPECT_EQ(Cella(), qMakePair(caso.rigaAttesa, Indice(0, kDescrizione).column()));
    EXPECT_EQ(vista->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(ToolMgr::GetStruFindReplace()->found.riga, caso.rigaAttesa);
    // Passing the end or the beginning of the table is not reported to the user.
    EXPECT_TRUE(NuoviMessaggi().isEmpty());
}

// From row 13 the forward search passes the end and finds "Rent" at row 0. From row 4, itself a
// match, it moves on to row 5. Backwards from row 0 it continues at the bottom and stops at row
// 12.
INSTANTIATE_TEST_SUITE_P(
    Direzioni,
    RicercaRipetuta,
    ::testing::Values(CasoRicerca{"forward_from_the_last_row", 13, "Rent", false, 0},
                      CasoRicerca{"forward_to_the_next_match", 4, "Fee", false, 5},
                      CasoRicerca{"backward_from_the_first_row", 0, "Fee nine", true, 12}),
    [](const ::testing::TestParamInfo<CasoRicerca> &info) { return info.param.nome; });

TEST_F(TabDatiComandi, a_search_in_a_selected_block_wraps_inside_the_block)
{
    const int colonna = modello->GetVista().GetPosByNcd(kDescrizione);
    SelezionaBlocco(4, 6, colonna, colonna);
    // Moves the current cell to the last row of the block; NoUpdate keeps the three selected
    // cells, which ClearAndSelect would reduce to one.
    vista->selectionModel()->setCurrentIndex(Indice(6, kDescrizione),
                                             QItemSelectionModel::NoUpdate);
    StruFindReplace ricerca = Ricerca(QStringLiteral("Fee"));
    ricerca.selectedAreaOnly = true;
    ASSERT_TRUE(pagina->TestoFindNext(ricerca, false, false));
    // Row 7 also contains "Fee" but lies outside the block, so the search returns to the block's
    // first row.
    EXPECT_EQ(ricerca.found.riga, 4);
    // Without selecting the match the selection and the current cell stay.
    EXPECT_EQ(Cella(), qMakePair(6, colonna));
    EXPECT_EQ(vista->selectionModel()->selectedIndexes().size(), 3);
    // Find all counts the block's matches, or the table's without the option.
    EXPECT_EQ(pagina->TestoFindAll(ricerca), 3);
    ricerca.selectedAreaOnly = false;
    // The table has nine descriptions with "Fee", rows 4 to 12; three of them are in the block.
    EXPECT_EQ(pagina->TestoFindAll(ricerca), 9);
    EXPECT_TRUE(NuoviMessaggi().isEmpty());
}

TEST_F(TabDatiComandi, replace_refuses_a_protected_row_and_replaces_with_one_step_elsewhere)
{
    // Written directly into the row, which records no undo step, so passiPrima remains a valid
    // starting point.
    doc.movimenti->GetRigaList(1).At(2).protezione = 1;
    StruFindReplace ricerca = Ricerca(QStringLiteral("Sales"));
    ricerca.replaceWith = QStringLiteral("Income");

    Corrente(2, kDescrizione);
    EXPECT_FALSE(pagina->TestoReplace(ricerca));
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales south"));
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("Protected cell: cannot delete or edit.")});
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima);

    Corrente(0, kDescrizione);
    EXPECT_FALSE(pagina->TestoReplace(ricerca)); // "Rent" does not match

    Corrente(1, kDescrizione);
    // Only the matching part of the text is replaced: "Sales north" becomes "Income north".
    EXPECT_TRUE(pagina->TestoReplace(ricerca));
    EXPECT_EQ(Valore(1, kDescrizione), QStringLiteral("Income north"));
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Replace"));

    // Replace all skips the protected row without a message.
    messaggiPrima = doc.Messaggi().size();
    // One replacement is left to do: row 1 was changed above and row 2 is protected, which leaves
    // row 3. The message mark was moved forward so that the earlier refusal is not counted here.
    EXPECT_EQ(pagina->TestoReplaceAll(ricerca), 1);
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Income west"));
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales south"));
    EXPECT_TRUE(NuoviMessaggi().isEmpty());
    Azione("Undo");
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales west"));
    // The undo takes back the replace-all only; the single replacement before it was a step of its
    // own.
    EXPECT_EQ(Valore(1, kDescrizione), QStringLiteral("Income north"));
}

TEST_F(TabDatiComandi, go_to_row_proposes_the_current_row_and_moves_to_the_answer)
{
    Corrente(4, kImporto);
    Azione("GoTo"); // cancelled
    EXPECT_EQ(Cella(), qMakePair(4, Indice(4, kImporto).column()));
    // The user counts rows from 1, so the answer 1 leads to row 0. The column stays the same.
    risposte.intero = 1;
    Azione("GoTo");
    EXPECT_EQ(Cella(), qMakePair(0, Indice(0, kImporto).column()));
    // The box proposes row 4 as 5 and accepts values from 1 to the number of rows. Both questions
    // are equal because the cancelled one did not move the cursor.
    const QString atteso = QStringLiteral("Go to row|5|1|%1").arg(modello->rowCount());
    EXPECT_EQ(risposte.domande, (QStringList{atteso, atteso}));
}

// Styles and marks

TEST_F(TabDatiComandi, bold_and_italic_follow_the_current_row_and_sizes_keep_them)
{
    doc.movimenti->GetRigaList(1).At(1).stile = StileRiga::Grassetto;
    // Makes row 1 current. The selection that follows reaches down to row 3 without moving the
    // current cell.
    SelezionaRighe({1});
    vista->selectionModel()->select(
        QItemSelection(modello->index(1, 0), modello->index(3, modello->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    // The current row is bold and the others need not be, yet bold goes off for all three: its
    // state decides for the whole selection. Toggling each row by itself would have left the rows
    // mixed.
    Premi(Qt::Key_B, Qt::ControlModifier);
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(StileRiga::IsGrassetto(doc.movimenti->GetStileRiga(r))) << r;
    Premi(Qt::Key_B, Qt::ControlModifier);
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(StileRiga::IsGrassetto(doc.movimenti->GetStileRiga(r))) << r;

    Corrente(5, kDescrizione);
    Azione("Italic");
    Azione("Style12Bold");
    const int stile = doc.movimenti->GetStileRiga(5);
    EXPECT_TRUE(StileRiga::IsCorsivo(stile));
    EXPECT_TRUE(StileRiga::IsGrassetto(stile));
    // The 12 point command is stored as 120, and the italic set before it is kept.
    EXPECT_EQ(StileRiga::GetDimensione(stile), 120);
    Azione("StyleDefault");
    // Size 0 stands for the default size. Going back to it must not clear the italic.
    EXPECT_EQ(StileRiga::GetDimensione(doc.movimenti->GetStileRiga(5)), 0);
    EXPECT_TRUE(StileRiga::IsCorsivo(doc.movimenti->GetStileRiga(5)));
    // Five commands, five steps: bold twice, italic, the size and the default size.
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 5);
}

TEST_F(TabDatiComandi, a_mark_colour_is_found_next_unless_hidden_and_an_invalid_colour_removes_it)
{
    const QColor rosso(Qt::red);
    Corrente(3, kDescrizione);
    pagina->SetMarkColor(rosso, MarksDetails::backgroundColor);
    // Marking the row gives it a mark id above 0, through which the colour is found in the
    // document's definitions.
    const int mark = modello->GetRiga(3).GetMarkId();
    ASSERT_GT(mark, 0);
    EXPECT_EQ(doc.cartella->GetMarksDefinition().getMark(mark).getColor(1), rosso);

    Corrente(8, kImporto);
    pagina->FindNextMark();
    // There is no mark below row 8, so the search continues from the top and reaches row 3 in the
    // column where it started.
    EXPECT_EQ(Cella(), qMakePair(3, Indice(3, kImporto).column()));
    Corrente(8, kImporto);
    // Row 3 carries the one mark set here; with it hidden there is nowhere to go and the current
    // cell stays.
    vista->setRowHidden(3, true);
    pagina->FindNextMark();
    EXPECT_EQ(Cella(), qMakePair(8, Indice(8, kImporto).column()));
    vista->setRowHidden(3, false);

    Corrente(3, kDescrizione);
    pagina->SetMarkColor(QColor(), MarksDetails::backgroundColor);
    // The mark id is read from the row again, since removing the colour may have given the row
    // another mark.
    EXPECT_FALSE(doc.cartella->GetMarksDefinition()
                     .getMark(modello->GetRiga(3).GetMarkId())
                     .getColor(1)
                     .isValid());
}

TEST_F(TabDatiComandi, two_page_break_toggles_restore_the_row_each_as_one_step)
{
    Corrente(4, kDescrizione);
    Azione("PageBreak");
    EXPECT_TRUE(modello->IsCambioPagina(4));
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 1);
    Azione("PageBreak");
    EXPECT_FALSE(modello->IsCambioPagina(4));
    // Switching the break off is recorded as a second step and does not cancel the first, so two
    // undos pass through both states.
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 2);
    Azione("Undo");
    EXPECT_TRUE(modello->IsCambioPagina(4));
    Azione("Undo");
    EXPECT_FALSE(modello->IsCambioPagina(4));
}

TEST_F(TabDatiComandi, the_default_style_changes_through_the_picker_with_one_step)
{
    const int prima = doc.cartella->GetParametri().StileDefault;
    // Counts the changes of the default font that the document announces: none for a cancelled
    // picker and one for a new style.
    QSignalSpy ridisegna(doc.cartella, &KorCartella::DefaultFontChanged);
    Azione("ModifyDefaultStyle"); // cancelled
    EXPECT_EQ(ridisegna.count(), 0);
    ASSERT_EQ(tabelleRisposte.titoli.size(), 1);
    // The picker's title must be free of the mnemonic sign and the trailing dots that belong in a
    // menu.
    EXPECT_FALSE(tabelleRisposte.titoli.first().contains(QLatin1Char('&')));
    EXPECT_FALSE(tabelleRisposte.titoli.first().endsWith(QLatin1String("...")));
    // The picker must open on the style now in force.
    EXPECT_EQ(tabelleRisposte.stileProposto, prima);

    const int nuovo = StileRiga::Componi(120, true, false);
    tabelleRisposte.stileScelto = nuovo;
    Azione("ModifyDefaultStyle");
    EXPECT_EQ(doc.cartella->GetParametri().StileDefault, nuovo);
    EXPECT_EQ(ridisegna.count(), 1);
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 1);
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Edit basic data"));
    // The same style again changes nothing.
    Azione("ModifyDefaultStyle");
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 1);
    Azione("Undo");
    EXPECT_EQ(doc.cartella->GetParametri().StileDefault, prima);
}

// Links

struct CasoLink
{
    const char *nome;
    QString testo; // "@" stands for the document's folder
    // Empty when the page should say nothing.
    QString messaggio;
    QString aperto; // empty: nothing goes to the desktop
};

class LinkApri : public TabDatiComandi, public ::testing::WithParamInterface<CasoLink>
{};

// For each text the test checks two things together: what reaches the desktop and what the user is
// told.
TEST_P(LinkApri, a_link_opens_only_a_safe_file_it_really_names)
{
    const CasoLink &caso = GetParam();
    const QString cartella = CartellaDocumento();
    // Both files get the same content, so a different outcome can come only from the name.
    for (const char *nome : {"x.sh", "nota.pdf"}) {
        QFile file(cartella + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // QFile::link does not replace an existing file, so a leftover from an earlier run is removed
    // first.
    QFile::remove(cartella + QStringLiteral("/x.pdf"));
    ASSERT_TRUE(
        QFile::link(cartella + QStringLiteral("/x.sh"), cartella + QStringLiteral("/x.pdf")));
    // A folder whose name ends like a document's.
    QDir(cartella).mkdir(QStringLiteral("cartella.pdf"));

    ShellProva shell;
    QString testo = caso.testo;
    testo.replace(QLatin1Char('@'), cartella);
    pagina->LinkOpen(testo);
    QString aperto = caso.aperto;
    aperto.replace(QLatin1Char('@'), cartella);
    // The whole list is compared, so a second opening, or any opening in the cases that expect
    // none, fails.
    EXPECT_EQ(shell.aperti, aperto.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(aperto)});
    EXPECT_EQ(NuoviMessaggi(),
              caso.messaggio.isEmpty() ? QStringList() : QStringList{caso.messaggio});
}

const QString kInsicuro =
    QStringLiteral("File with extension considered unsecure: cannot open link");

// The blanks around the web address are cut off. A scheme in capitals is not recognised, so the
// text is taken as a path and no such file is found. "x.pdf" is judged by the script it links to,
// not by its own name. Blanks alone do nothing and give no message.
INSTANTIATE_TEST_SUITE_P(
    Testi,
    LinkApri,
    ::testing::Values(
        CasoLink{"a_web_address",
                 QStringLiteral(" https://example.org/a "),
                 QString(),
                 QStringLiteral("https://example.org/a")},
        CasoLink{"a_capital_scheme_is_a_path",
                 QStringLiteral("HTTP://example.org/a.pdf"),
                 QStringLiteral("File not found"),
                 QString()},
        CasoLink{"a_relative_safe_file",
                 QStringLiteral("nota.pdf"),
                 QString(),
                 QStringLiteral("file://@/nota.pdf")},
        CasoLink{"an_unsafe_extension", QStringLiteral("x.sh"), kInsicuro, QString()},
        CasoLink{"a_safe_name_linked_to_a_script", QStringLiteral("@/x.pdf"), kInsicuro, QString()},
        CasoLink{"a_folder_with_a_safe_name", QStringLiteral("cartella.pdf"), kInsicuro, QString()},
        CasoLink{"a_missing_file",
                 QStringLiteral("manca.pdf"),
                 QStringLiteral("File not found"),
                 QString()},
        CasoLink{"blanks_only", QStringLiteral("   "), QString(), QString()}),
    [](const ::testing::TestParamInfo<CasoLink> &info) { return info.param.nome; });

TEST_F(TabDatiComandi, a_link_is_added_relative_to_the_document_and_removed_with_undo)
{
    const QString cartella = CartellaDocumento();
    QDir(cartella).mkdir(QStringLiteral("allegati"));
    const QString file = cartella + QStringLiteral("/allegati/fattura.pdf");
    // An empty file is enough, as the link needs only an existing one; the temporary QFile closes
    // it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);

    Corrente(2, kDescrizione);
    // The row has no link yet, so there is nothing to open or to remove.
    EXPECT_FALSE(pagina->LinkOpenEnabled());
    EXPECT_FALSE(pagina->LinkRemoveEnabled());
    pagina->LinkAdd(); // cancelled
    EXPECT_EQ(Valore(2, kLink), QString());
    EXPECT_TRUE(risposte.filtroApri.contains(QLatin1String("*.pdf")));

    risposte.fileScelto = file;
    pagina->LinkAdd();
    // The chooser returned an absolute path; the part up to the document's folder is dropped
    // before the text is stored.
    EXPECT_EQ(Valore(2, kLink), QStringLiteral("allegati/fattura.pdf"));
    EXPECT_EQ(Storia()->GetNumeroUndo(), passiPrima + 1);
    EXPECT_TRUE(pagina->LinkOpenEnabled());

    // The next choice starts in the folder of the last one.
    Corrente(3, kDescrizione);
    risposte.fileScelto.clear();
    pagina->LinkAdd();
    // cleanPath evens out a trailing or doubled separator, so only the folder itself is compared.
    // The cancelled choice still shows where the chooser would have started.
    EXPECT_EQ(QDir::cleanPath(risposte.cartellaApri), cartella + QStringLiteral("/allegati"));

    Corrente(2, kDescrizione);
    ShellProva shell;
    pagina->LinkOpen();
    // The stored relative text is turned back into the full path before it goes to the desktop.
    EXPECT_EQ(shell.aperti, QList<QUrl>{QUrl::fromLocalFile(file)});

    pagina->LinkRemove();
    EXPECT_EQ(Valore(2, kLink), QString());
    // The removal is a step of its own, so one undo brings the link text back.
    Azione("Undo");
    EXPECT_EQ(Valore(2, kLink), QStringLiteral("allegati/fattura.pdf"));

    // The current row is still row 2, the one protected here, so adding a link must no longer be
    // offered.
    doc.movimenti->GetRigaList(1).At(2).protezione = 1;
    EXPECT_FALSE(pagina->LinkAddEnabled());
}

} // namespace
