// The table page's setup, undo, print and preview, and its row export and
// import, over the Transactions of saved double-entry documents on the
// offscreen platform, every dialog scripted through its answerer.
#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/file/defstrutdatiexport.h"
#include "base/model/kortablemodel.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/toolmgr.h"
#include "base/table/defstrutabstampa.h"
#include "base/table/kdtabdati.h"
#include "base/table/righecopiate.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "platform/desktopshell.h"
#include "report/convertertopdf.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/preview/printpreviewview.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui/tablepage/tabreportcreator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// These are column numbers, not positions on screen. A view can place columns in another order or
// lack one, so Indice and the dialog answers translate them with GetPosByNcd, while Valore passes
// them straight to the table.
constexpr int kDescrizione = 1012;
constexpr int kDare = 1350;
constexpr int kImporto = 1352;
constexpr int kImportoDivisa = 1371;

// The table dialogs as the test scripts them: each answer is a function over
// the dialog's record; none cancels.
class TabelleCopione : public DialoghiTabelleNulli
{
public:
    bool DefTabStampa(DefStruTabStampa &definizione,
                      bool &biancoNero,
                      const QString &,
                      QWidget *) override
    {
        // An answer that was not set makes the expression false, which the page receives as
        // Cancel. A test that leaves the function empty therefore runs the cancelled path, and the
        // record stays as the page filled it.
        return pagina && pagina(definizione, biancoNero);
    }
    bool ListaCampi(KDTabDati *, Vista &vista, int, const QString &, bool nascondi, QWidget *) override
    {
        // Noted before the answer is worked out, so a test can read the flag even when campi is
        // empty and the setup ends as cancelled.
        senzaAggiungiCancella = nascondi;
        return campi && campi(vista);
    }
    bool OpzioniEsporta(KorCartella *,
                        ConvertTo_Parametri &parametri,
                        bool,
                        IPreferiti *,
                        QString &,
                        QWidget *) override
    {
        // The copy is taken before opzioni edits the record, so chiesti holds what the page
        // proposed and not what the test answered. It grows by one entry for each request.
        chiesti.append(parametri);
        return opzioni && opzioni(parametri);
    }
    bool DatiTabExport(DefStrutDatiExport &parametri, const QString &, QWidget *) override
    {
        // Kept before esporta can replace the name, so the proposal can be checked without writing
        // a file.
        proposto = parametri.nomeFile;
        return esporta && esporta(parametri);
    }
    bool DatiTabImport(DefStrutDatiExport &parametri, const QString &, QWidget *) override
    {
        return importa && importa(parametri);
    }
    bool Stampante(QPrinter &, bool, QWidget *) override
    {
        // The request is counted and then refused, so no test prints on a real printer. A count of
        // 0 shows that the page stopped before asking.
        ++stampe;
        return false;
    }

    std::function<bool(DefStruTabStampa &, bool &)> pagina;
    std::function<bool(Vista &)> campi;
    bool senzaAggiungiCancella = false;
    std::function<bool(ConvertTo_Parametri &)> opzioni;
    std::function<bool(DefStrutDatiExport &)> esporta;
    std::function<bool(DefStrutDatiExport &)> importa;
    QList<ConvertTo_Parametri> chiesti;
    QString proposto;
    int stampe = 0;
};

// Answers the overwrite question and keeps the files it was asked about.
class DialoghiRisposta : public DialoghiNulli
{
public:
    bool questionMsgTesto(const TextMsgBase &, const QString &testo) override
    {
        domande.append(testo);
        // With the default of false an existing file is kept. A test that has to get past the
        // question must set sovrascrivi first.
        return sovrascrivi;
    }
    bool sovrascrivi = false;
    QStringList domande;
};

// Keeps the addresses handed to the desktop.
class ShellProva : public DesktopShell
{
public:
    // The object is the registered desktop for as long as it lives. The destructor registers null
    // rather than a former shell, so two of these must not overlap: the end of one would also
    // unregister the other.
    ShellProva() { DesktopShell::Set(this); }
    ~ShellProva() override { DesktopShell::Set(nullptr); }
    bool OpenUrl(const QUrl &url) override
    {
        // The address is kept before the result is given, so aperti also lists openings that are
        // answered as failed.
        aperti.append(url);
        return riesce;
    }
    QList<QUrl> aperti;
    bool riesce = true; // false: no program opens the file
};

// A writer that writes a part of its output, then fails.
class ScrittoreGuasto : public ConverterToBase
{
public:
    using ConverterToBase::ConverterToBase;
    // Reports success without writing, so the failure comes from Converti alone.
    bool AggiungiTabella(QTextStream &, KDTabDati *, int) override { return true; }
    bool Converti(QIODevice &device, KorCartella *) override
    {
        // Some bytes reach the device before the failure. An export that wrote straight onto the
        // target file would by then have lost the old content, which is what the test using this
        // class checks.
        device.write("partial");
        return false;
    }
};

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content that is not empty or check existence separately.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates an existing file, and the destructor of QFile flushes and closes it on
// return, so the content is on disk for the next reader. The assertion ends this helper alone; the
// calling test goes on after a failure.
void Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testo);
}

// The page of a document's Transactions in a plain window, the dialogs and
// the desktop replaced for the test.
class PaginaProva
{
public:
    explicit PaginaProva(KorCartella *documento)
    {
        // The registered dialogs are read before they are replaced, because the destructor puts
        // them back. The replacements are in place before the page is built, so nothing the page
        // does from its constructor on can reach a real dialog.
        dialoghiPrima = ToolMgr::GetDialoghi();
        tabellePrima = IDialoghiTabelle::Get();
        ToolMgr::SetDialoghi(&dialoghi);
        IDialoghiTabelle::Set(&tabelle);
        ToolMgr::SetRigheCopiate(&righeCopiate);
        movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        auto *layout = new QVBoxLayout(&finestra);
        pagina = new TabDatiView(movimenti, &finestra);
        layout->addWidget(pagina);
        pagina->RipristinaPosizione();
        finestra.resize(1000, 520);
        finestra.show();
        // Waits in the event loop until the window is on screen. The result is kept in a field
        // because a fatal gtest assertion cannot be used in a constructor; each user of the class
        // asserts it instead.
        esposta = QTest::qWaitForWindowExposed(&finestra);
        vista = pagina->GetTableView();
        modello = pagina->GetModello();
        vista->setFocus();
    }
    // The order matters. The preview is closed first because its report creator works on the page,
    // then the page is deleted while the scripted dialogs are still registered, and the former
    // dialogs come back last. Deleting the page takes it out of its parent window, so the window
    // does not delete it again.
    ~PaginaProva()
    {
        DlgPrintPreview2::CloseInstance();
        delete pagina;
        ToolMgr::SetRigheCopiate(nullptr);
        IDialoghiTabelle::Set(tabellePrima);
        ToolMgr::SetDialoghi(dialoghiPrima);
    }

    // For a column that the view lacks GetPosByNcd is below zero, so tests that depend on a column
    // being in the view check its position first.
    QModelIndex Indice(int riga, int ncd) const
    {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    }
    void Corrente(int riga, int ncd) { vista->setCurrentIndex(Indice(riga, ncd)); }
    // Both row numbers are included: 2 and 5 select four rows. The current cell is set first
    // because setCurrentIndex changes the selection itself; the block over the full width then
    // replaces that selection.
    void SelezionaRighe(int prima, int ultima)
    {
        vista->setCurrentIndex(modello->index(prima, 0));
        vista->selectionModel()->select(
            QItemSelection(modello->index(prima, 0),
                           modello->index(ultima, modello->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Looks the command up by its name and triggers the QAction, so a test takes the path of a
    // menu entry and not a direct call. Pending events are handled before returning, so that
    // queued updates are done when the test looks at the result.
    void Azione(const char *nome)
    {
        QAction *azione = pagina->GetAction(QString::fromLatin1(nome));
        ASSERT_NE(azione, nullptr) << nome;
        azione->trigger();
        QCoreApplication::processEvents();
    }
    // Reads from the table and not from the model, so it also works for columns that are hidden or
    // no longer in the view. The tests rely on an empty text for a column that has been deleted.
    QString Valore(int riga, int ncd) const
    {
        QString testo;
        movimenti->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // The visible cells of the rows as texts with the full year, the form of a text export.
    QList<QStringList> Celle(int prima, int ultima) const
    {
        QList<QStringList> righe;
        for (int r = prima; r <= ultima; ++r) {
            QStringList riga;
            for (int c = 0; c < modello->columnCount(); ++c) {
                const TipoColonna colonna = modello->GetColonna(c);
                // Hidden columns and columns without a data field, whose number is not above 0,
                // are left out. Each list therefore has as many entries as an exported line has
                // cells.
                if (!vista->isColumnHidden(c) && colonna.GetNrCampoDati() > 0)
                    riga.append(
                        colonna.GetDefCampo().ValoreInTesto(Valore(r, colonna.GetNrCampoDati())));
            }
            righe.append(riga);
        }
        return righe;
    }

    // The addresses of this member and the next two are registered globally. The destructor body
    // unregisters them before the members themselves are destroyed.
    TabelleCopione tabelle;
    DialoghiRisposta dialoghi;
    RigheCopiate righeCopiate;
    QWidget finestra;
    TabDatiView *pagina = nullptr;
    KorTableView *vista = nullptr;
    KorTableModel *modello = nullptr;
    KDTabDati *movimenti = nullptr;
    bool esposta = false;

private:
    IDialoghi *dialoghiPrima = nullptr;
    IDialoghiTabelle *tabellePrima = nullptr;
};

// Gives each test a new document and a page open over it, so edits, undo steps and messages of one
// test do not reach the next. Rows are addressed from 0 after the setup has removed the empty
// starting row.
class TabDatiEsporta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        // A new document starts with one empty row; the transactions follow it.
        QString data;
        // The row is removed only if its field 1010 is empty, so a document that already starts
        // with a transaction loses nothing. The tests count on the result: row 0 is "Rent", row 2
        // "Sales south" and row 6 "Fee three".
        doc.movimenti->CampoDatiGet(0, 1010, data);
        if (data.isEmpty())
            doc.movimenti->RigheCancella(0, 1);
        p = std::make_unique<PaginaProva>(doc.cartella);
        ASSERT_TRUE(p->esposta);
        // Counted last, so messages posted while the document and the page were set up do not
        // appear in NuoviMessaggi.
        messaggiPrima = doc.Messaggi().size();
    }
    // The page must go before the document whose table it shows.
    void TearDown() override { p.reset(); }

    // Gives the messages added since messaggiPrima: with 3 counted then and 5 now, the last 2.
    // Tests that loop over cases count again at the start of each pass, so a case sees its own
    // messages.
    QStringList NuoviMessaggi() const { return doc.Messaggi().mid(messaggiPrima); }
    // Export as PDF to the path with "Display file immediately" ticked; the
    // file written is a PDF.
    void EsportaPdfMostrato(const QString &percorso)
    {
        // The path is captured by value because the answer stays stored in p->tabelle after this
        // helper has returned.
        p->tabelle.opzioni = [percorso](ConvertTo_Parametri &parametri) {
            parametri.csFileName = percorso;
            parametri.shellExecute = true;
            return true;
        };
        p->Azione("ExportPdf");
        EXPECT_TRUE(Leggi(percorso).startsWith("%PDF")) << NuoviMessaggi().join('\n').toStdString();
    }
    QString File(const QString &nome) const { return doc.amb.Percorso(nome); }

    widgettest::DocumentoWidget doc;
    std::unique_ptr<PaginaProva> p;
    int messaggiPrima = 0;
};

// Columns setup and undo

TEST_F(TabDatiEsporta, deleting_a_column_in_the_columns_setup_then_undo_restores_column_and_data)
{
    p->Corrente(2, kDescrizione);
    // The answer marks the column as deleted and writes it back into the view it was given. The
    // result of SetColonna serves as OK, so a refused change would count as Cancel.
    p->tabelle.campi = [](Vista &vista) {
        TipoColonna colonna = vista.GetColonna(vista.GetPosByNcd(kDescrizione));
        colonna.SetCancellata(true);
        return vista.SetColonna(colonna, true);
    };
    p->Azione("ColumnsSetup");
    // The deletion reaches further than the view: the table loses the field, the view loses the
    // position and the value reads as empty. Undo has to bring back all three.
    EXPECT_FALSE(doc.movimenti->NcdExist(kDescrizione));
    EXPECT_LT(p->modello->GetVista().GetPosByNcd(kDescrizione), 0);
    EXPECT_TRUE(p->Valore(0, kDescrizione).isEmpty());
    QString testo;
    ASSERT_TRUE(p->pagina->UndoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("&Undo: Edit view"));

    p->Azione("Undo");
    EXPECT_TRUE(doc.movimenti->NcdExist(kDescrizione));
    ASSERT_GE(p->modello->GetVista().GetPosByNcd(kDescrizione), 0);
    EXPECT_EQ(p->Valore(0, kDescrizione), QStringLiteral("Rent"));
    // Read through the model, where the earlier check read the table, so the restored column must
    // also be shown at its place in the view.
    EXPECT_EQ(p->Indice(2, kDescrizione).data().toString(), QStringLiteral("Sales south"));
}

TEST_F(TabDatiEsporta, fixed_columns_hide_add_and_delete_of_the_columns_setup)
{
    for (bool fisse : {false, true}) {
        doc.movimenti->SetColonneFisse(fisse);
        // Set to the opposite of what is expected, so a setup that never reached the dialog would
        // fail the comparison instead of passing on an old value.
        p->tabelle.senzaAggiungiCancella = !fisse;
        p->Azione("ColumnsSetup");
        EXPECT_EQ(p->tabelle.senzaAggiungiCancella, fisse);
    }
}

TEST_F(TabDatiEsporta, a_deleted_column_leaves_the_tables_made_from_the_table_and_undo_restores_them)
{
    // The new table names the Transactions as its origin. That link is what lets the deletion, and
    // later the undo, be expected in a table the command was not run on.
    KDTabDati *estratta = TabelleCartella::CreaTabellaEstrai(*doc.cartella, doc.movimenti->GetId());
    ASSERT_NE(estratta, nullptr);
    ASSERT_EQ(estratta->GetTabellaOrigine(), doc.movimenti->GetId());
    QString prima;
    estratta->CampoDatiGet(0, kDescrizione, prima);
    // Without a text here the check for an empty value after the deletion would hold even if
    // nothing had been deleted.
    ASSERT_FALSE(prima.isEmpty());
    p->Corrente(2, kDescrizione);
    p->tabelle.campi = [](Vista &vista) {
        TipoColonna colonna = vista.GetColonna(vista.GetPosByNcd(kDescrizione));
        colonna.SetCancellata(true);
        return vista.SetColonna(colonna, true);
    };
    p->Azione("ColumnsSetup");
    EXPECT_FALSE(estratta->NcdExist(kDescrizione));
    QString dopo;
    estratta->CampoDatiGet(0, kDescrizione, dopo);
    EXPECT_TRUE(dopo.isEmpty());

    p->Azione("Undo");
    EXPECT_TRUE(estratta->NcdExist(kDescrizione));
    estratta->CampoDatiGet(0, kDescrizione, dopo);
    EXPECT_EQ(dopo, prima);
}

TEST_F(TabDatiEsporta, a_cancelled_columns_setup_changes_nothing)
{
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    // No answer is set for campi, so the scripted dialog cancels. The number of undo steps must
    // stay the same too, since an empty step would show up in the undo command.
    p->Azione("ColumnsSetup");
    EXPECT_TRUE(doc.movimenti->NcdExist(kDescrizione));
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
}

TEST_F(TabDatiEsporta, undo_after_a_row_paste_moves_to_the_pasted_rows)
{
    const int righe = doc.movimenti->GetNumeroRighe();
    p->SelezionaRighe(0, 1);
    p->pagina->RigheCopyAction();
    p->Corrente(6, kDescrizione);
    p->pagina->RighePaste();
    ASSERT_EQ(doc.movimenti->GetNumeroRighe(), righe + 2);
    // The current cell is moved away from the pasted rows on purpose. The undo must then bring it
    // back to row 6; otherwise the position check would pass without any move.
    p->Corrente(0, kImporto);
    p->Azione("Undo");
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);
    EXPECT_EQ(p->vista->currentIndex().row(), 6);
    // Row 6 held "Fee three" before the paste pushed it down by two, so finding it there again
    // shows that the right two rows were removed.
    EXPECT_EQ(p->Valore(6, kDescrizione), QStringLiteral("Fee three"));
}

TEST_F(TabDatiEsporta, undo_texts_follow_the_history_of_the_table)
{
    // Clears the steps left by the preparation of the document, so the texts for an empty history
    // can be tested.
    doc.cartella->GetStoriaUndo()->Azzera();
    QString testo;
    EXPECT_FALSE(p->pagina->UndoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("No undo"));
    EXPECT_FALSE(p->pagina->RedoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("No redo"));
    p->modello->setData(p->Indice(0, kDescrizione), QStringLiteral("Changed"));
    p->Azione("Undo");
    EXPECT_EQ(p->Valore(0, kDescrizione), QStringLiteral("Rent"));
    EXPECT_TRUE(p->pagina->RedoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("&Redo: Edit"));
    p->Azione("Redo");
    EXPECT_EQ(p->Valore(0, kDescrizione), QStringLiteral("Changed"));
}

// The page setup writes the view's print definition as one undoable step.
TEST_F(TabDatiEsporta, page_format_goes_into_the_view_and_undo_takes_it_back)
{
    // Reads the print definition from the table's list of views each time it is called. The checks
    // therefore see what is stored in the document and not the record the dialog worked on.
    auto orizzontale = [this] {
        return doc.movimenti->GetListaViste()
            .GetVista(p->modello->GetNrVista())
            .GetDefStampa()
            .stOrizzontale;
    };
    ASSERT_FALSE(orizzontale());
    p->tabelle.pagina = [](DefStruTabStampa &definizione, bool &biancoNero) {
        definizione.stOrizzontale = true;
        biancoNero = true;
        return true;
    };
    EXPECT_TRUE(p->pagina->FormatoPaginaModifica());
    EXPECT_TRUE(orizzontale());
    // The black and white choice goes to the program settings, apart from the view. The check
    // after the undo looks at the orientation only.
    EXPECT_TRUE(doc.impostazioni.PrintAllBW);
    p->pagina->Undo();
    EXPECT_FALSE(orizzontale());
}

TEST_F(TabDatiEsporta, information_gives_the_position_and_the_selection_sum)
{
    doc.impostazioni.SumSelection = true;
    p->Corrente(0, kDescrizione);
    InfoMessages info;
    p->pagina->RecuperaInfo(&info);
    // The position counts from 1, so row 0 shows as 1, and the total is the model's row count. A
    // single current cell gives no status text even with SumSelection on.
    EXPECT_EQ(info.GetLabelText(), QStringLiteral("1/%1").arg(p->modello->rowCount()));
    EXPECT_TRUE(info.GetStatusText().isEmpty());

    p->vista->setCurrentIndex(p->Indice(1, kImporto));
    p->vista->selectionModel()->select(
        QItemSelection(p->Indice(1, kImporto), p->Indice(2, kImporto)),
        QItemSelectionModel::ClearAndSelect);
    // The selection change is allowed to settle before the information is asked for again. The two
    // amounts in rows 1 and 2 are expected to add up to 200.00.
    QCoreApplication::processEvents();
    InfoMessages somma;
    p->pagina->RecuperaInfo(&somma);
    EXPECT_EQ(somma.GetStatusText(), QStringLiteral("Count: 2     Sum: 200.00"));
}

TEST_F(TabDatiEsporta, a_command_on_the_empty_last_line_appends_a_row_first)
{
    const int righe = doc.movimenti->GetNumeroRighe();
    // The model shows one line more than the table has. With 10 rows, numbered 0 to 9, index 10 is
    // that empty line, and a command on it has to turn it into a real row before it can work
    // there.
    ASSERT_TRUE(p->modello->IsRigaNuova(righe));
    p->Corrente(righe, kDare);
    p->pagina->EseguiMacro(QString(), QString());
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
}

TEST_F(TabDatiEsporta, a_command_on_a_protected_row_posts_its_message)
{
    // The protection is written straight into row 3 of the row list. The undo steps are counted
    // after that, so the comparison covers the refused command alone.
    doc.movimenti->GetRigaList(1).At(3).protezione = 1;
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    p->Corrente(3, kDare);
    EXPECT_FALSE(p->pagina->EseguiMacro(QString(), QString()));
    EXPECT_EQ(NuoviMessaggi(), QStringList{QStringLiteral("Protected rows: cannot delete or edit")});
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
}

// Print and preview

TEST_F(TabDatiEsporta, print_without_a_printer_posts_its_message_and_asks_nothing)
{
    // The message can be tested only where no printer is installed, so on other machines the test
    // is skipped rather than failed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    p->pagina->Stampa();
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("There is no default printer selected.")});
    EXPECT_EQ(p->tabelle.stampe, 0);
}

TEST_F(TabDatiEsporta, the_preview_shows_the_table_on_its_first_page)
{
    p->pagina->Anteprima();
    auto *anteprima = qobject_cast<DlgPrintPreview2 *>(DlgPrintPreview2::GetInstance());
    ASSERT_NE(anteprima, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(anteprima));
    PrintPreviewView *widget = anteprima->GetPreviewWidget();
    ASSERT_NE(widget, nullptr);
    anteprima->resize(900, 1100);
    // Fitting to the width makes the page large enough in the enlarged window for its text to
    // leave a countable number of dark pixels.
    widget->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The pages are made while events run, so the test waits up to 10 seconds for the first one
    // before it takes the picture.
    QTRY_VERIFY_WITH_TIMEOUT(anteprima->GetNumeroPagine() >= 1, 10000);
    QCoreApplication::processEvents();
    const QImage immagine = widget->grab().toImage();
    // The page is the white area; the table's text is the dark pixels on it,
    // below the page header.
    QRect foglio;
    // Joins the pure white pixels into one rectangle around them. The surroundings of the page
    // have to be of another colour, or the rectangle would grow beyond the page.
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if (immagine.pixel(x, y) == qRgb(255, 255, 255))
                foglio |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_GT(foglio.height(), 100);
    int scuri = 0;
    // The first eighth of the page is skipped so that header text alone cannot satisfy the count.
    // For a page 800 pixels high that starts at 40, the search begins at 140.
    for (int y = foglio.top() + foglio.height() / 8; y < foglio.bottom(); ++y) {
        for (int x = foglio.left(); x < foglio.right(); ++x) {
            // A gray value below 160 counts as text; lighter shades, such as pale lines or
            // backgrounds, are passed over.
            if (qGray(immagine.pixel(x, y)) < 160)
                ++scuri;
        }
    }
    EXPECT_GT(scuri, 200);
    EXPECT_EQ(DlgPrintPreview2::GetInstance(), anteprima);
    EXPECT_TRUE(DlgPrintPreview2::CloseInstance());
    // The instance is expected to be gone once pending events have been handled, so they are run
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(DlgPrintPreview2::GetInstance(), nullptr);
}

// The report creator of the page, as the preview meets it.

TEST_F(TabDatiEsporta, the_report_name_is_file_table_and_a_different_view_title)
{
    // Saving gives the document the file name with which the report name begins.
    ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("creator.ac2")));
    const QString intestazione = doc.movimenti->GetIntestazioneONome();
    // The view is changed on local copies and handed back in steps, first into the list and then
    // into the table. CambiaVista then makes the page take up the view with its new name.
    const auto nomeVista = [this](const QString &nome) {
        ListaViste viste = doc.movimenti->GetListaViste();
        Vista vista = viste.GetVista(p->modello->GetNrVista());
        vista.SetNomeVista(nome, false);
        viste.SetVista(vista);
        doc.movimenti->SetListaViste(viste);
        p->pagina->CambiaVista(vista.GetNrVista());
    };
    TabReportCreator creator(p->pagina);
    // A view title equal to the table's heading is left out, so the name has two parts here and
    // three after the view is called "Quarter".
    nomeVista(intestazione);
    EXPECT_EQ(creator.GetNomeFile(), QStringLiteral("creator.ac2 - ") + intestazione);
    nomeVista(QStringLiteral("Quarter"));
    EXPECT_EQ(creator.GetNomeFile(),
              QStringLiteral("creator.ac2 - ") + intestazione + QStringLiteral(" - Quarter"));
}

TEST_F(TabDatiEsporta, page_setup_from_the_preview_cancel_changes_nothing_ok_is_one_undo_step)
{
    auto creator = QSharedPointer<TabReportCreator>::create(p->pagina);
    DlgPrintPreview2 *anteprima =
        DlgPrintPreview2::showPreview(creator, QSharedPointer<IPreferiti>(), QString());
    ASSERT_NE(anteprima, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(anteprima));
    const auto definizione = [this] {
        return doc.movimenti->GetListaViste().GetVista(p->modello->GetNrVista()).GetDefStampa();
    };
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    doc.impostazioni.PrintAllBW = false;
    // The type is 2 while the definition is upright and becomes 1 once stOrizzontale is set. It is
    // asked again after OK and after the undo, so the creator must follow the view and not keep
    // its first answer.
    EXPECT_EQ(creator->GetTipoReport(), 2);

    // Cancel, after the dialog's record was changed.
    p->tabelle.pagina = [](DefStruTabStampa &d, bool &biancoNero) {
        d.stOrizzontale = true;
        biancoNero = true;
        return false;
    };
    anteprima->settingsAction()->trigger();
    EXPECT_FALSE(definizione().stOrizzontale);
    EXPECT_FALSE(doc.impostazioni.PrintAllBW);
    EXPECT_EQ(storia->GetNumeroUndo(), passi);

    p->tabelle.pagina = [](DefStruTabStampa &d, bool &biancoNero) {
        d.stOrizzontale = true;
        biancoNero = true;
        return true;
    };
    anteprima->settingsAction()->trigger();
    EXPECT_TRUE(definizione().stOrizzontale);
    EXPECT_TRUE(doc.impostazioni.PrintAllBW);
    // However many fields the dialog changed, one step is added, so a single Undo takes the page
    // setup back.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(creator->GetTipoReport(), 1);
    QString testo;
    ASSERT_TRUE(p->pagina->UndoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("&Undo: Edit view"));
    p->pagina->Undo();
    EXPECT_FALSE(definizione().stOrizzontale);
    EXPECT_EQ(creator->GetTipoReport(), 2);
}

// What the print command hands the creator for the range "Selection" and for
// "All": the report holds the two selected rows, or every row.
TEST_F(TabDatiEsporta, the_selection_range_prints_the_selected_rows_and_all_prints_every_row)
{
    p->SelezionaRighe(1, 2);
    QCoreApplication::processEvents();
    // Builds the report through the creator, writes it as a PDF and returns the text read from
    // that file. An empty text stands for a failure at any of these steps.
    const auto stampa = [this](bool tutto) {
        TabReportCreator creator(p->pagina);
        creator.SetStampaTutto(tutto);
        Report::DocumentNode documento(creator.GetTitolo());
        Report::CssStyleSheet stili;
        const QSizeF pagina(595, 842);
        if (!creator.CreaReport(&documento, &stili, pagina, QMarginsF(20, 20, 20, 20)))
            return QString();
        const QString file = File(tutto ? QStringLiteral("all.pdf") : QStringLiteral("sel.pdf"));
        Report::ReportExporterTool strumento(&documento, &stili, pagina, nullptr);
        if (!strumento.ExportPdf(file))
            return QString();
        QProcess testo;
        // Needs the program pdftotext on the machine. If it cannot be started there is no output,
        // and the check for an empty text fails the test.
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
        testo.waitForFinished(30000);
        return QString::fromUtf8(testo.readAllStandardOutput());
    };
    const QString selezione = stampa(false);
    ASSERT_FALSE(selezione.isEmpty());
    QStringList presenti;
    for (int r = 0; r < doc.movimenti->GetNumeroRighe(); ++r) {
        const QString descrizione = p->Valore(r, kDescrizione);
        // Empty descriptions are skipped because an empty pattern matches everywhere. The word
        // boundaries keep a description from being found inside a longer word, and the escaping
        // makes its punctuation count literally.
        if (!descrizione.isEmpty()
            && selezione.contains(QRegularExpression(QStringLiteral("\\b")
                                                     + QRegularExpression::escape(descrizione)
                                                     + QStringLiteral("\\b"))))
            presenti << descrizione;
    }
    // Comparing the whole list shows that both selected rows are there and that no other row's
    // description is.
    EXPECT_EQ(presenti, QStringList({p->Valore(1, kDescrizione), p->Valore(2, kDescrizione)}));
    const QString tutto = stampa(true);
    // Rows 0 and 3 lie just outside the selection of rows 1 and 2, so finding them shows that the
    // selection was ignored this time.
    EXPECT_TRUE(tutto.contains(p->Valore(0, kDescrizione)));
    EXPECT_TRUE(tutto.contains(p->Valore(3, kDescrizione)));
}

TEST_F(TabDatiEsporta, deleting_the_previewed_table_tells_the_preview_once_and_lets_the_document_go)
{
    const int usi = doc.cartella->GetRef();
    auto creator = QSharedPointer<TabReportCreator>::create(p->pagina);
    // The creator holds one use of the document while it lives. After the table is deleted the
    // count must be back at usi although the creator still exists.
    EXPECT_EQ(doc.cartella->GetRef(), usi + 1);
    QSignalSpy detto(creator.data(), &IReportCreator::sourceDataDeleted);
    DlgPrintPreview2 *anteprima =
        DlgPrintPreview2::showPreview(creator, QSharedPointer<IPreferiti>(), QString());
    ASSERT_NE(anteprima, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(anteprima));
    QTRY_VERIFY_WITH_TIMEOUT(anteprima->GetNumeroPagine() >= 1, 10000);

    doc.movimenti->Elimina();
    // Checked before any events are run, so the signal and the release of the document must come
    // during Elimina itself.
    EXPECT_EQ(detto.count(), 1);
    EXPECT_EQ(doc.cartella->GetRef(), usi);
    EXPECT_EQ(creator->GetPagina(), nullptr);
    QCoreApplication::processEvents();
    Report::DocumentNode documento;
    Report::CssStyleSheet stili;
    // The creator outlives its table because the test and the preview share it. From here on it
    // has to answer without the table: no report, an empty name and type 2.
    EXPECT_FALSE(creator->CreaReport(&documento, &stili, QSizeF(595, 842), QMarginsF()));
    EXPECT_TRUE(creator->GetNomeFile().isEmpty());
    EXPECT_EQ(creator->GetTipoReport(), 2);
    // The preview may either be destroyed or just hidden, so both count as closed.
    QTRY_VERIFY_WITH_TIMEOUT(!DlgPrintPreview2::GetInstance()
                                 || !DlgPrintPreview2::GetInstance()->isVisible(),
                             5000);
    // Counted again after events have run and the preview has closed, so a second, delayed signal
    // would be noticed.
    EXPECT_EQ(detto.count(), 1);
}

// Export

TEST_F(TabDatiEsporta, the_selection_decides_which_rows_a_text_export_writes)
{
    struct Caso
    {
        const char *nome;
        std::function<void(PaginaProva &)> seleziona;
        int prima;
        int ultima;
    };
    const int ultimaRiga = doc.movimenti->GetNumeroRighe() - 1;
    // A single current cell does not count as a selection, so that case expects every row from 0
    // to the last. A block of rows limits the export to exactly those rows, both ends included.
    const QList<Caso> casi = {
        {"single cell", [](PaginaProva &pg) { pg.Corrente(3, kDescrizione); }, 0, ultimaRiga},
        {"rows 2 to 5", [](PaginaProva &pg) { pg.SelezionaRighe(2, 5); }, 2, 5},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString percorso = File(QStringLiteral("rows.csv"));
        // The file of the previous case is removed. Otherwise the overwrite question would be
        // answered with no, and the old file would be compared with the new expectation.
        QFile::remove(percorso);
        caso.seleziona(*p);
        p->tabelle.esporta = [percorso](DefStrutDatiExport &record) {
            record.nomeFile = percorso;
            record.formato = DefStrutDatiExport::FORMATO_CSV;
            record.conIntestazione = false;
            return true;
        };
        p->Azione("ExportTxt");
        EXPECT_EQ(widgettest::LettiDaPython(percorso, QStringLiteral(";")), p->Celle(caso.prima, caso.ultima));
    }
}

TEST_F(TabDatiEsporta, a_csv_export_reads_back_as_the_cells)
{
    // The text holds the separator and quotation marks, so it survives the round trip only if the
    // writer quotes the cell and doubles the marks inside it.
    p->modello->setData(p->Indice(1, kDescrizione), QStringLiteral("Sales; \"north\" side"));
    const QString percorso = File(QStringLiteral("cells.csv"));
    p->tabelle.esporta = [percorso](DefStrutDatiExport &record) {
        record.nomeFile = percorso;
        record.formato = DefStrutDatiExport::FORMATO_CSV;
        record.conIntestazione = false;
        return true;
    };
    p->Corrente(0, kDescrizione);
    p->Azione("ExportTxt");
    const QList<QStringList> letti = widgettest::LettiDaPython(percorso, QStringLiteral(";"));
    ASSERT_EQ(letti, p->Celle(0, doc.movimenti->GetNumeroRighe() - 1));
    EXPECT_TRUE(letti.at(1).contains(QStringLiteral("Sales; \"north\" side")));
}

TEST_F(TabDatiEsporta, the_text_export_proposes_document_table_and_extension)
{
    ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("Accounts.ac2")));
    // No answer is set for esporta, so the export ends as cancelled. The proposed name has been
    // recorded by then: "Accounts.ac2" loses its extension and gives Accounts, the table's name
    // and the extension of the format.
    p->Azione("ExportTxt");
    EXPECT_EQ(p->tabelle.proposto, QStringLiteral("Accounts.Transactions.txt"));
    p->pagina->RigheEsportaLatex();
    EXPECT_EQ(p->tabelle.proposto, QStringLiteral("Accounts.Transactions.tex"));
}

TEST_F(TabDatiEsporta, the_converter_export_is_told_the_selected_block)
{
    p->SelezionaRighe(2, 5);
    // With opzioni empty no file is written; the request recorded in chiesti is all that this test
    // needs.
    p->Azione("ExportHtml");
    ASSERT_EQ(p->tabelle.chiesti.size(), 1);
    const ConvertTo_Parametri &righe = p->tabelle.chiesti.at(0);
    EXPECT_TRUE(righe.soloSelezione);
    EXPECT_FALSE(righe.selezioneColonne);
    // The row numbers are those of the table, counted from 0 with both ends included, so 2 and 5
    // stand for four rows.
    EXPECT_EQ(righe.primaRiga, 2);
    EXPECT_EQ(righe.ultimaRiga, 5);

    p->Corrente(3, kDescrizione);
    p->Azione("ExportHtml");
    ASSERT_EQ(p->tabelle.chiesti.size(), 2);
    EXPECT_FALSE(p->tabelle.chiesti.at(1).soloSelezione);
}

TEST_F(TabDatiEsporta, a_failing_writer_leaves_the_old_file_as_it_was)
{
    const QString percorso = File(QStringLiteral("old.html"));
    Scrivi(percorso, "old content\n");
    // The registration returns the writer that was there before. It is shared by the whole
    // program, so it is put back before the results are checked and later HTML exports get their
    // usual writer.
    const ConverterToBase::Fabbrica prima = ConverterToBase::RegistraFormato(
        ConvertTo_Parametri::FORMATO_HTML, [](const ConvertTo_Parametri &parametri) {
            return std::unique_ptr<ConverterToBase>(new ScrittoreGuasto(parametri));
        });
    // The question must be answered with yes, or the export would stop there and the file would
    // stay unchanged without the writer being used.
    p->dialoghi.sovrascrivi = true;
    p->tabelle.opzioni = [percorso](ConvertTo_Parametri &parametri) {
        parametri.csFileName = percorso;
        parametri.shellExecute = false;
        return true;
    };
    p->Azione("ExportHtml");
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_HTML, prima);
    EXPECT_EQ(p->dialoghi.domande, QStringList{percorso});
    EXPECT_EQ(Leggi(percorso), QByteArray("old content\n"));
}

TEST_F(TabDatiEsporta,
       declining_the_overwrite_leaves_the_file_and_an_unwritable_file_posts_a_message)
{
    const QString percorso = File(QStringLiteral("kept.txt"));
    Scrivi(percorso, "kept\n");
    QString nome = percorso;
    // The name is captured by reference, so the second export gets the new path without another
    // answer being set.
    p->tabelle.esporta = [&nome](DefStrutDatiExport &record) {
        record.nomeFile = nome;
        return true;
    };
    p->Azione("ExportTxt");
    EXPECT_EQ(p->dialoghi.domande, QStringList{percorso});
    EXPECT_EQ(Leggi(percorso), QByteArray("kept\n"));
    // Declining is the user's choice and not an error, so no message is expected.
    EXPECT_TRUE(NuoviMessaggi().isEmpty());

    // The folder does not exist, so the file cannot be created. The message keeps its general
    // text, and the path is found separately in testoExtra.
    nome = File(QStringLiteral("missing-folder/rows.txt"));
    p->Azione("ExportTxt");
    ASSERT_EQ(NuoviMessaggi().size(), 1);
    EXPECT_TRUE(
        NuoviMessaggi().at(0).startsWith(QStringLiteral("Error: saving to disk not possible")))
        << NuoviMessaggi().at(0).toStdString();
    const QList<qulonglong> ids = doc.amb.msgMgr.GetListaMessaggi();
    EXPECT_EQ(doc.amb.msgMgr.GetMessaggio(ids.last()).testoExtra, nome);
}

TEST_F(TabDatiEsporta, the_exported_file_opens_only_with_a_safe_extension)
{
    ShellProva shell;
    struct Caso
    {
        const char *nome;
        bool aperto;
    };
    // Both files are written; the extension decides whether the desktop is asked to open them. For
    // .csv the expected result is a message and no call to the shell.
    for (const Caso &caso : {Caso{"shown.txt", true}, Caso{"shown.csv", false}}) {
        SCOPED_TRACE(caso.nome);
        shell.aperti.clear();
        // Counted again for each file, so the message about one case is not taken for a message of
        // the other.
        messaggiPrima = doc.Messaggi().size();
        const QString percorso = File(QString::fromLatin1(caso.nome));
        p->tabelle.esporta = [percorso](DefStrutDatiExport &record) {
            record.nomeFile = percorso;
            record.apriDopoEsportazione = true;
            return true;
        };
        p->Azione("ExportTxt");
        EXPECT_TRUE(QFile::exists(percorso));
        if (caso.aperto) {
            EXPECT_EQ(shell.aperti, QList<QUrl>{QUrl::fromLocalFile(percorso)});
            EXPECT_TRUE(NuoviMessaggi().isEmpty());
        } else {
            EXPECT_TRUE(shell.aperti.isEmpty());
            ASSERT_EQ(NuoviMessaggi().size(), 1);
            EXPECT_TRUE(NuoviMessaggi().at(0).contains(
                QStringLiteral("File with extension considered unsecure")));
        }
    }
}

// "Display file immediately" of the PDF dialog: a file no program shows is
// reported as written and not shown.
TEST_F(TabDatiEsporta, a_pdf_no_program_shows_is_reported_as_written)
{
    // The PDF writer has to be registered before the command is used, because this test needs a
    // real PDF file.
    RegistraConvertitorePdf();
    ShellProva shell;
    for (const bool mostrato : {true, false}) {
        SCOPED_TRACE(mostrato);
        shell.aperti.clear();
        shell.riesce = mostrato;
        messaggiPrima = doc.Messaggi().size();
        const QString percorso = File(mostrato ? QStringLiteral("shown.pdf") : QStringLiteral("unseen.pdf"));
        EsportaPdfMostrato(percorso);
        // The shell is asked in both passes, so the outcome depends on its answer and not on
        // whether it was called.
        EXPECT_EQ(shell.aperti, QList<QUrl>{QUrl::fromLocalFile(percorso)});
        if (mostrato) {
            // Looks for this one message rather than for none at all, so other messages of the
            // export do not disturb the check.
            EXPECT_TRUE(NuoviMessaggi().filter(QStringLiteral("could not be shown")).isEmpty())
                << NuoviMessaggi().join('\n').toStdString();
        } else {
            ASSERT_FALSE(NuoviMessaggi().isEmpty());
            EXPECT_EQ(NuoviMessaggi().last(),
                      QStringLiteral("File written, but it could not be shown: no program opened it"))
                << NuoviMessaggi().join('\n').toStdString();
            const QList<qulonglong> ids = doc.amb.msgMgr.GetListaMessaggi();
            EXPECT_EQ(doc.amb.msgMgr.GetMessaggio(ids.last()).testoExtra, percorso);
        }
    }
}

// The desktop's own opener: a fake xdg-open first on PATH that waits for a
// release file, notes its argument and exits with the given status.
TEST_F(TabDatiEsporta, the_openers_exit_status_is_awaited_without_blocking_the_window)
{
    RegistraConvertitorePdf();
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString rilascio = bin.filePath(QStringLiteral("release"));
    const QString argomento = bin.filePath(QStringLiteral("argument"));
    const QString apri = bin.filePath(QStringLiteral("xdg-open"));
    const QByteArray percorsoPrima = qgetenv("PATH");
    // Puts PATH back even when an assertion leaves the test early, and does so before the
    // temporary folder is removed.
    const auto ripristina = qScopeGuard([&] { qputenv("PATH", percorsoPrima); });
    // The folder goes in front of the old value, so the fake program is found before an installed
    // one, while the commands the script needs are still found behind it.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + percorsoPrima);
    struct Caso
    {
        const char *nome;
        int uscita;
    };
    for (const Caso &caso : {Caso{"unseen.pdf", 4}, Caso{"seen.pdf", 0}}) {
        SCOPED_TRACE(caso.nome);
        // Both files are removed before each pass. A release file left over would let the opener
        // end at once, and an old argument file would end the wait too early.
        QFile::remove(rilascio);
        QFile::remove(argomento);
        // The script writes its argument first, then looks for the release file every 0.05
        // seconds, at most 600 times. It therefore ends by itself after about 30 seconds if the
        // test stops early. The exit status of the case is the last value filled in.
        Scrivi(apri,
               QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n"
                              "i=0; while [ ! -e '%2' ] && [ $i -lt 600 ]; do sleep 0.05; "
                              "i=$((i+1)); done\nexit %3\n")
                   .arg(argomento, rilascio)
                   .arg(caso.uscita)
                   .toUtf8());
        QFile(apri).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ExeOwner);
        messaggiPrima = doc.Messaggi().size();
        const QString percorso = File(QString::fromLatin1(caso.nome));
        EsportaPdfMostrato(percorso);
        // The window goes on while the opener runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argomento); }, 20000));
        EXPECT_EQ(QString::fromUtf8(Leggi(argomento)), percorso);
        // The opener has not ended yet, so nothing can be said about its result.
        EXPECT_TRUE(NuoviMessaggi().filter(QStringLiteral("could not be shown")).isEmpty());
        // An empty file is enough, since the script tests only whether it exists.
        Scrivi(rilascio, QByteArray());
        if (caso.uscita != 0) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !NuoviMessaggi().filter(QStringLiteral("could not be shown")).isEmpty();
                },
                20000))
                << NuoviMessaggi().join('\n').toStdString();
            EXPECT_EQ(
                NuoviMessaggi().last(),
                QStringLiteral("File written, but it could not be shown: no program opened it"));
            const QList<qulonglong> ids = doc.amb.msgMgr.GetListaMessaggi();
            EXPECT_EQ(doc.amb.msgMgr.GetMessaggio(ids.last()).testoExtra, percorso);
        } else {
            // A message that must not come cannot be waited for, so events run for 300
            // milliseconds to give a late one the chance to appear.
            QTest::qWait(300);
            EXPECT_TRUE(NuoviMessaggi().filter(QStringLiteral("could not be shown")).isEmpty())
                << NuoviMessaggi().join('\n').toStdString();
        }
    }
}

// Import

TEST_F(TabDatiEsporta, an_import_without_headers_maps_the_file_columns_to_the_visible_columns)
{
    doc.MostraSolo(*p->vista, {kDescrizione, kImporto});
    // The file has no headers, so its columns are matched by position. The order of the two
    // columns in the view decides in which order the test file is written.
    const bool descrizionePrima = p->modello->GetVista().GetPosByNcd(kDescrizione)
                                  < p->modello->GetVista().GetPosByNcd(kImporto);
    const QString percorso = File(QStringLiteral("import.txt"));
    // The line has three cells for two visible columns. The third has no column to go to, and the
    // import must still add the row with the first two values.
    Scrivi(percorso,
           descrizionePrima ? QByteArray("Imported\t12.50\tignored\n")
                            : QByteArray("12.50\tImported\tignored\n"));
    p->tabelle.importa = [percorso](DefStrutDatiExport &record) {
        record.nomeFile = percorso;
        record.formato = DefStrutDatiExport::FORMATO_TESTO;
        record.conIntestazione = false;
        record.daAppunti = false;
        return true;
    };
    const int righe = doc.movimenti->GetNumeroRighe();
    p->Azione("ImportRows");
    ASSERT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
    // The imported row comes after the existing ones, so the old row count is its index.
    EXPECT_EQ(p->Valore(righe, kDescrizione), QStringLiteral("Imported"));
    EXPECT_EQ(p->Valore(righe, kImporto), QStringLiteral("12.50"));
}

// Undo over a two-currency document: the recalculation after undo gives back
// the balances and exchange differences.

QStringList Tabella(const KDTabDati *tabella)
{
    QStringList righe;
    for (int r = 0; r < tabella->GetNumeroRighe(); ++r)
        righe.append(tabella->GetRighe().At(r).campiDati.ToText(QLatin1Char('|'), false));
    return righe;
}

TEST(TabDatiUndoDivise, undo_of_an_amount_edit_gives_back_balances_and_exchange_differences)
{
    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    // This test does not use the fixture, so it provides the settings itself and keeps the former
    // ones to put them back at the end.
    ImpostazioniBase *impostazioniPrima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    {
        // The document is recalculated, saved and let go at the end of this block, then opened
        // from the file. The edit and its undo therefore run on a loaded document whose balances
        // were stored.
        std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
        nuovo->GetApplicazione()->Ricalcola();
        ASSERT_TRUE(amb.Salva(nuovo.get(), QStringLiteral("divise.ac2")));
    }
    KorCartella *documento = amb.Apri(QStringLiteral("divise.ac2"));
    ASSERT_NE(documento, nullptr);
    documento->AggiornaApplicazione();
    const KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_NE(conti, nullptr);
    {
        PaginaProva p(documento);
        ASSERT_TRUE(p.esposta);
        const QStringList contiPrima = Tabella(conti);
        const QStringList movimentiPrima = Tabella(p.movimenti);
        ASSERT_GE(p.modello->GetVista().GetPosByNcd(kImportoDivisa), 0);
        p.Corrente(1, kImportoDivisa);
        ASSERT_TRUE(p.modello->setData(p.Indice(1, kImportoDivisa), QStringLiteral("900.00")));
        documento->AggiornaApplicazione();
        // The edit must really change the accounts; otherwise the comparison after the undo would
        // hold without anything having been restored.
        ASSERT_NE(Tabella(conti), contiPrima);
        // After the edit the test asked for the recalculation itself, but here it does not. The
        // balances and exchange differences must be back once the undo command has run.
        p.Azione("Undo");
        EXPECT_EQ(Tabella(p.movimenti), movimentiPrima);
        EXPECT_EQ(Tabella(conti), contiPrima);
    }
    amb.mgr.RilasciaCartella(documento, false);
    // The former settings are registered again before the local ones go out of scope, so no
    // pointer to them stays behind.
    ToolMgr::SetImpostazioniBase(impostazioniPrima);
}

} // namespace
