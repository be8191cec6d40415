// The table page over the Transactions of a saved double-entry document, in a
// plain window on the offscreen platform, driven by keys, clicks and actions.
#include "ui/tablepage/tabdatiview.h"

#include "base/services/idialoghi.h"
#include "base/document/impostazionicartella.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/parametrivistexml.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/table/righecopiate.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdate.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using widgettest::DocumentoWidget;

// These numbers name table fields, not screen positions. CampoDatiGet takes them as they are,
// while a model index needs the position GetPosByNcd finds for them in the view in force, so the
// same field can sit in another model column after a view change.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;

// Answers the page's input boxes from prepared lists and keeps what it was asked.
class DialoghiCopione : public DialoghiNulli
{
public:
    // The label and the proposed value are recorded before the answers are looked at, so a test
    // sees the question even when the box is cancelled. An empty list is the cancel: it returns
    // false and leaves valore alone. The limits are not applied, so a prepared 50 reaches the page
    // as 50 and any cut is the page's own work.
    bool getInt(const QString &etichetta, int &valore, int, int) override
    {
        etichette.append(etichetta);
        proposti.append(valore);
        if (interi.isEmpty())
            return false;
        valore = interi.takeFirst();
        return true;
    }
    // Works like getInt with the text list, but records only the label and not the proposed text.
    // Answers go out first in, first out: with "1000" and "   " prepared, the first call gets
    // "1000", the second the blanks and a third would be a cancel.
    bool getText(const QString &etichetta, QString &testo) override
    {
        etichette.append(etichetta);
        if (testi.isEmpty())
            return false;
        testo = testi.takeFirst();
        return true;
    }
    void information(const QString &testo) override { informazioni.append(testo); }

    // One entry is used up per question, so a list set for one command must match the number of
    // boxes it opens. What is left over would answer the next question.
    QList<int> interi;
    QStringList testi;
    QStringList etichette;
    // Filled by getInt alone, whereas etichette grows for both kinds of box. The two lists share
    // their positions only while no text is asked.
    QList<int> proposti;
    QStringList informazioni;
};

// A page in a plain window with an edit bar above it, as a document window holds it.
struct Finestra
{
    // The bar and the page are children of widget, so Qt deletes them with it and the two pointers
    // own nothing. The layout is installed on widget by its constructor. The stored position is
    // restored here, before the window is shown, and the edit bar is connected to the page last.
    explicit Finestra(KDTabDati *tabella)
    {
        auto *layout = new QVBoxLayout(&widget);
        editBar = new KorLineEdit(&widget);
        pagina = new TabDatiView(tabella, &widget);
        layout->addWidget(editBar);
        layout->addWidget(pagina);
        pagina->SetBarraSuperioreVisibile(true);
        pagina->RipristinaPosizione();
        pagina->SetEditBar(editBar);
        widget.resize(1000, 520);
    }
    // Kept out of the constructor so that the caller can ASSERT the result, which gtest does not
    // allow inside a constructor. Waiting for exposure matters because focus, cell rectangles and
    // painting are used by the tests right after this call. It gives false when the window is not
    // exposed in time.
    bool Mostra()
    {
        widget.show();
        return QTest::qWaitForWindowExposed(&widget);
    }

    // Held by value: its destructor takes the bar, the page and the table view with it, so every
    // pointer a test took from the page is dead once the Finestra goes.
    QWidget widget;
    KorLineEdit *editBar = nullptr;
    TabDatiView *pagina = nullptr;
};

// Each test gets its own document, window and scripted services. ToolMgr is global and receives
// the addresses of this fixture's members, so SetUp and TearDown must stay paired: an address left
// behind would point into a destroyed fixture when the next test starts.
class TabDatiViewProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        // The dialogs in place before the test are kept so that TearDown can put them back. The
        // copied rows and the wait tool have no such copy and are set to null instead.
        dialoghiPrima = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetRigheCopiate(&righeCopiate);
        ToolMgr::SetWaitTool(&attesa);
        // A new document starts with one empty row; the transactions follow it.
        if (Valore(0, kData).isEmpty())
            doc.movimenti->RigheCancella(0, 1);
        // The row numbers of the tests count from this state: 0 Rent, 1 Sales north, 2 Sales
        // south, 3 Sales west, 4 Fee one, 5 Fee two, 6 Fee three, 7 Fee four. A change in the
        // prepared transactions, or a leading empty row left in place, would shift them all.
        ASSERT_EQ(Valore(0, kDescrizione), QStringLiteral("Rent"));
        // Built after the leading row is gone and after the services are set, so the page shows
        // the cleaned table and lives wholly inside the span in which ToolMgr points to this
        // fixture.
        finestra = std::make_unique<Finestra>(doc.movimenti);
        pagina = finestra->pagina;
        vista = pagina->GetTableView();
        modello = pagina->GetModello();
        ASSERT_TRUE(finestra->Mostra());
        // The keys are sent to the table and the tests then find the cell editor through the
        // application's focus widget, so the focus has to start on the table.
        vista->setFocus();
        // The clipboard belongs to the application and outlives a test, so cells copied by an
        // earlier one could otherwise still be there.
        QApplication::clipboard()->clear();
        QCoreApplication::processEvents();
        // Read last, so that whatever the document posted while it was built, cleaned and shown
        // stays out of NuoviMessaggi.
        messaggiPrima = doc.Messaggi().size();
    }
    void TearDown() override
    {
        // The window goes first because its page stands on doc.movimenti and on the services
        // withdrawn below. The pointers pagina, vista and modello are dead from here on.
        finestra.reset();
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetRigheCopiate(nullptr);
        ToolMgr::SetDialoghi(dialoghiPrima);
    }

    // The column is looked up in the present view at each call. An index taken before a view
    // change must be asked for again and not kept.
    QModelIndex Indice(int riga, int ncd) const
    {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    }
    int ColonnaDi(int ncd) const { return modello->GetVista().GetPosByNcd(ncd); }
    QString Testo(int riga, int ncd) const { return Indice(riga, ncd).data().toString(); }
    // Reads the table itself, past the model, while Testo reads what the cell displays. The two
    // differ while the edit bar is typing: Testo already gives "Typed" when Valore still gives
    // "Fee two".
    QString Valore(int riga, int ncd) const
    {
        QString testo;
        doc.movimenti->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // The page's messages since SetUp, without the warnings of the recalculation.
    QStringList NuoviMessaggi() const
    {
        QStringList messaggi = doc.Messaggi().mid(messaggiPrima);
        // The remove_if call keeps the order of the messages that stay, so tests can compare the
        // result with an ordered list. It only moves them to the front; erase then cuts off the
        // leftover tail.
        messaggi.erase(std::remove_if(messaggi.begin(),
                                      messaggi.end(),
                                      [](const QString &m) {
                                          return m.startsWith(QLatin1String("Warning:"));
                                      }),
                       messaggi.end());
        return messaggi;
    }
    // Sends the key and then lets queued work run, so that the focus and current cell can be
    // checked at once. Shift is released here after Alt and Ctrl too: the release event carries no
    // modifiers, and that is what clears the remembered state.
    void Premi(QWidget *destinazione, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(destinazione, Qt::Key(key), mod);
        // The application keeps the modifiers of the last input event; selections read them.
        if (mod != Qt::NoModifier)
            QTest::keyRelease(destinazione, Qt::Key_Shift);
        QCoreApplication::processEvents();
    }
    void Corrente(int riga, int ncd) { vista->setCurrentIndex(Indice(riga, ncd)); }
    // Both ends are included, so (4, 6) means three rows. The current cell is set first because
    // setting it changes the selection as well; in the other order it could replace the block just
    // selected. The range runs over all model columns, hidden ones too, which makes these whole
    // rows.
    void SelezionaRighe(int prima, int ultima)
    {
        vista->setCurrentIndex(modello->index(prima, 0));
        vista->selectionModel()->select(
            QItemSelection(modello->index(prima, 0),
                           modello->index(ultima, modello->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // The arguments are first row, last row, first column, last column, with both ends included.
    // The columns are model positions and not field numbers, so callers take them from Indice or
    // ColonnaDi.
    void SelezionaBlocco(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna)
    {
        vista->setCurrentIndex(modello->index(primaRiga, primaColonna));
        vista->selectionModel()->select(QItemSelection(modello->index(primaRiga, primaColonna),
                                                       modello->index(ultimaRiga, ultimaColonna)),
                                        QItemSelectionModel::ClearAndSelect);
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failed
    // save or open the function still returns, and the caller's comparison goes on with whatever
    // could be read.
    QByteArray Salvato(const QString &nome) const
    {
        EXPECT_TRUE(doc.amb.Salva(doc.cartella, nome));
        QFile file(doc.amb.Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The first visible model columns, left to right.
    QList<int> ColonneVisibili() const
    {
        // The place in the list is the ordinal of the shown column and the value is its model
        // column. With column 1 hidden the list would begin 0, 2, so at(1) is 2.
        QList<int> colonne;
        for (int c = 0; c < modello->columnCount(); ++c) {
            if (!vista->isColumnHidden(c))
                colonne.append(c);
        }
        return colonne;
    }

    // Members are destroyed in reverse order, so the document declared first outlives the services
    // and the window that refer to it.
    DocumentoWidget doc;
    DialoghiCopione dialoghi;
    RigheCopiate righeCopiate;
    WaitTool attesa;
    IDialoghi *dialoghiPrima = nullptr;
    std::unique_ptr<Finestra> finestra;
    // Shortcuts into finestra, filled by SetUp. They own nothing.
    TabDatiView *pagina = nullptr;
    KorTableView *vista = nullptr;
    KorTableModel *modello = nullptr;
    int messaggiPrima = 0;
};

// Editing

TEST_F(TabDatiViewProva, a_typed_letter_then_return_commits_the_cell)
{
    // Row 1 holds "Sales north". The letter starts a new text instead of being added to the old
    // one, so the stored value ends as "x" alone.
    Corrente(1, kDescrizione);
    QTest::keyClicks(vista, QStringLiteral("x"));
    QCoreApplication::processEvents();
    // The editor is found through the focus and not among the children, which also proves that it
    // took the focus: the Return below has to go to the editor and not to the table.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<KorLineEdit *>(editor));
    EXPECT_TRUE(pagina->IsInModifica());
    Premi(editor, Qt::Key_Return);
    // The value is waited for because the commit need not be finished when the key event returns.
    // The test goes on as soon as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Valore(1, kDescrizione) == QLatin1String("x"); }))
        << Valore(1, kDescrizione).toStdString();
    EXPECT_EQ(Testo(1, kDescrizione), QStringLiteral("x"));
    EXPECT_FALSE(pagina->IsInModifica());
}

TEST_F(TabDatiViewProva, a_dot_stores_today_in_a_date_cell_and_opens_an_editor_in_a_text_cell)
{
    Corrente(2, kData);
    QTest::keyClicks(vista, QStringLiteral("."));
    QCoreApplication::processEvents();
    EXPECT_EQ(Valore(2, kData), CDate::Oggi());
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());

    // The same key on a text cell is an ordinary character: it opens an editor holding "." while
    // the table keeps "Sales south" until something commits it. The date cell above was written
    // without an editor.
    Corrente(2, kDescrizione);
    QTest::keyClicks(vista, QStringLiteral("."));
    QCoreApplication::processEvents();
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("."));
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales south"));
}

TEST_F(TabDatiViewProva, a_letter_on_a_protected_row_posts_its_message_and_changes_nothing)
{
    // The protection is written straight into the row list, before the undo steps are counted, so
    // that the count below can change only through the refused key.
    doc.movimenti->GetRigaList(1).At(3).protezione = 1;
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    Corrente(3, kDescrizione);
    QTest::keyClicks(vista, QStringLiteral("z"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales west"));
    // Comparing the whole list proves two things: the reason was posted, and it was posted once
    // with nothing beside it.
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("Protected rows: cannot delete or edit")});
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
}

TEST_F(TabDatiViewProva, enter_moves_right_and_alt_enter_moves_down)
{
    const QList<int> colonne = ColonneVisibili();
    ASSERT_GE(colonne.size(), 3);
    vista->setCurrentIndex(modello->index(4, colonne.at(0)));
    Premi(vista, Qt::Key_Return);
    EXPECT_EQ(vista->currentIndex().row(), 4);
    // Greater than and not plus one, since hidden columns may lie between the two cells.
    EXPECT_GT(vista->currentIndex().column(), colonne.at(0));
    const int colonna = vista->currentIndex().column();
    Premi(vista, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(vista->currentIndex().row(), 5);
    EXPECT_EQ(vista->currentIndex().column(), colonna);
}

TEST_F(TabDatiViewProva, enter_on_the_last_cell_appends_a_row)
{
    const int righe = doc.movimenti->GetNumeroRighe();
    // The model can show one row more than the table stores, the row that appends. The last model
    // row is therefore not the same as GetNumeroRighe() - 1.
    const int ultima = modello->rowCount() - 1;
    QModelIndex fine = modello->index(ultima, ColonneVisibili().last());
    // Which cell ends the table is the view's decision, so the column is searched leftwards from
    // the last visible one until isLastCell agrees.
    while (!vista->isLastCell(fine) && fine.column() > 0)
        fine = modello->index(ultima, fine.column() - 1);
    for (int c = ColonneVisibili().last(); c >= 0; --c) {
        if (vista->isLastCell(modello->index(ultima, c))) {
            fine = modello->index(ultima, c);
            break;
        }
    }
    ASSERT_TRUE(vista->isLastCell(fine));
    vista->setCurrentIndex(fine);
    Premi(vista, Qt::Key_Return);
    // Counts the rows of the table and not of the model, so the row has really been stored.
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
    EXPECT_GE(vista->currentIndex().row(), ultima);
}

TEST_F(TabDatiViewProva, view_keys_step_through_the_labels_without_wrapping)
{
    const QList<KorLabel *> &labels = pagina->GetLabelViste();
    ASSERT_GE(labels.size(), 2);
    Corrente(0, kDescrizione);
    // Two presses more than there are labels, so a wrap would show. With two labels, four wrapping
    // presses from the first would come back to the first instead of stopping at the last.
    for (int i = 0; i < labels.size() + 2; ++i)
        Premi(vista, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(pagina->GetLabelCorrente(), labels.last());
    const int vistaUltima = modello->GetNrVista();
    // With three labels, five wrapping presses from the first would also end on the last, since 5
    // modulo 3 is 2. One more press settles it: a wrap would now change the view number.
    Premi(vista, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(modello->GetNrVista(), vistaUltima);
    for (int i = 0; i < labels.size() + 2; ++i)
        Premi(vista, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(pagina->GetLabelCorrente(), labels.first());
}

TEST_F(TabDatiViewProva, edit_bar_typing_shows_in_the_cell_and_its_keys_commit_and_move)
{
    KorLineEdit *bar = finestra->editBar;
    Corrente(5, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    // Giving the bar the focus is what starts the edit. The model remembers the cell under edit in
    // GetEditIndex, and an invalid index there means that no bar edit is running.
    ASSERT_TRUE(modello->GetEditIndex().isValid());
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Typed"));
    // Typing in the bar shows in the cell at once but is not stored. Only a commit moves the text
    // from the display into the table.
    EXPECT_EQ(Testo(5, kDescrizione), QStringLiteral("Typed"));
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Fee two"));

    // Ctrl+Down commits and moves one cell down.
    Premi(bar, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Typed"));
    EXPECT_EQ(vista->currentIndex(), Indice(6, kDescrizione));

    // Enter commits and stays.
    bar->setFocus();
    QCoreApplication::processEvents();
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Stay"));
    // The same commit as with Ctrl+Down, but the current cell stays, so the tests of the two keys
    // differ only in the index they expect.
    Premi(bar, Qt::Key_Return);
    EXPECT_EQ(Valore(6, kDescrizione), QStringLiteral("Stay"));
    EXPECT_EQ(vista->currentIndex(), Indice(6, kDescrizione));

    // Tab on the last visible editable column wraps to the next row.
    const int ultima = [this] {
        int c = ColonneVisibili().last();
        while (c > 0 && !(modello->flags(modello->index(7, c)) & Qt::ItemIsEditable))
            --c;
        return c;
    }();
    vista->setCurrentIndex(modello->index(7, ultima));
    bar->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(modello->GetEditIndex().isValid());
    Premi(bar, Qt::Key_Tab);
    // From the last editable cell of row 7, Tab goes to row 8 and back to a column further left.
    // The edit is closed by the move, so the bar does not stay bound to the old cell.
    EXPECT_EQ(vista->currentIndex().row(), 8);
    EXPECT_LT(vista->currentIndex().column(), ultima);
    EXPECT_FALSE(modello->GetEditIndex().isValid());
}

TEST_F(TabDatiViewProva,
       delete_on_an_empty_cell_records_nothing_and_shift_f4_copies_from_above_and_moves_on)
{
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int ultima = doc.movimenti->GetNumeroRighe() - 1;
    ASSERT_EQ(Valore(ultima, kDescrizione), QString());
    Corrente(ultima, kDescrizione);
    const int passi = storia->GetNumeroUndo();
    // The last stored row has no description. Emptying an empty cell must leave the undo count as
    // it is, or the user would have a step that undoes nothing.
    Premi(vista, Qt::Key_Delete);
    EXPECT_EQ(storia->GetNumeroUndo(), passi);

    Corrente(2, kDescrizione);
    // Row 2 takes "Sales north" from row 1 and the current cell moves right in the same row.
    Premi(vista, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales north"));
    EXPECT_EQ(vista->currentIndex().row(), 2);
    EXPECT_GT(vista->currentIndex().column(), Indice(2, kDescrizione).column());
    // Shift is held while the cell moves, and a Shift move normally extends a selection. Only the
    // new current cell may remain selected.
    EXPECT_EQ(vista->selectionModel()->selectedIndexes(), QModelIndexList{vista->currentIndex()});
}

TEST_F(TabDatiViewProva,
       header_right_clicks_select_a_row_or_column_and_a_selected_row_opens_the_menu)
{
    QHeaderView *righe = vista->verticalHeader();
    QHeaderView *colonne = vista->horizontalHeader();
    const int colonna = Indice(0, kDescrizione).column();
    Corrente(0, kDescrizione);

    // The header's signal is emitted directly, with a point in header viewport coordinates. The 5
    // pixels added to the section's start put the point inside the section and off its border.
    emit colonne->customContextMenuRequested(
        QPoint(colonne->sectionViewportPosition(colonna) + 5, 5));
    EXPECT_TRUE(vista->selectionModel()->isColumnSelected(colonna, QModelIndex()));

    const QPoint punto(5, righe->sectionViewportPosition(3) + 5);
    // On a row that is not selected yet, the first request only selects it. The second request at
    // the same point finds it selected and opens the menu.
    emit righe->customContextMenuRequested(punto);
    EXPECT_TRUE(vista->selectionModel()->isRowSelected(3, QModelIndex()));

    QStringList voci;
    // Must be queued before the request below. The timer fires while the menu is open, reads its
    // entries and closes it, and voci is filled when the emit returns. Without the close the open
    // menu would keep the test waiting.
    QTimer::singleShot(0, [&voci] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            for (QAction *azione : menu->actions())
                voci.append(azione->text());
            menu->close();
        }
    });
    emit righe->customContextMenuRequested(punto);
    EXPECT_TRUE(voci.contains(QStringLiteral("&Delete rows...")));
    EXPECT_TRUE(voci.contains(QStringLiteral("In&sert copied rows")));
    // With a whole row selected the cell commands stay out.
    EXPECT_FALSE(voci.contains(QStringLiteral("Cu&t")));
}

struct SommaCaso
{
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique among the cases and hold only letters, digits and underscores.
    const char *nome;
    bool opzione;
    int righe; // cells selected in the Amount column, from row 1
    const char *somma;
    int numero;
};

class TabDatiViewSomma : public TabDatiViewProva, public ::testing::WithParamInterface<SommaCaso>
{};

TEST_P(TabDatiViewSomma, the_selection_summary_follows_the_option_and_the_count)
{
    const SommaCaso &caso = GetParam();
    doc.impostazioni.SumSelection = caso.opzione;
    const int colonna = Indice(0, kImporto).column();
    // The block starts at row 1, so the count given in the case is also its last row: 3 selects
    // rows 1 to 3 and 1 selects row 1 alone.
    SelezionaBlocco(1, caso.righe, colonna, colonna);
    EXPECT_EQ(pagina->GetSommaSelezione(), QString::fromLatin1(caso.somma));
    EXPECT_EQ(pagina->GetNumeroSelezione(), caso.numero);
    doc.impostazioni.SumSelection = true;
}

// A single cell gives an empty sum and the count 0, not 1, the same answer as with the option off.
// Only a selection of several cells is summed, here to 300.00.
const SommaCaso kSomme[] = {
    {"three_cells", true, 3, "300.00", 3},
    {"option_off", false, 3, "", 0},
    {"one_cell", true, 1, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         TabDatiViewSomma,
                         ::testing::ValuesIn(kSomme),
                         [](const ::testing::TestParamInfo<SommaCaso> &info) {
                             return std::string(info.param.nome);
                         });

// Layout

TEST_F(TabDatiViewProva, column_widths_follow_the_stored_tenths_of_millimetre_and_the_zoom)
{
    const int colonna = Indice(0, kDescrizione).column();
    // The widths below hold at 96 dots per inch only, so another resolution stops the test here
    // instead of giving misleading differences.
    ASSERT_EQ(vista->logicalDpiX(), 96);
    // 254 tenths of a millimetre are 25.4 mm, exactly one inch, hence 96 pixels at 100 % and 144
    // at 150 %. The attribute changes the model's column; aggiornaColonneVista then carries it to
    // the widths of the table view.
    modello->SetAttributoColonna(kDescrizione, TipoColonna::ATTR_LARGHEZZA, QStringLiteral("254"));
    pagina->aggiornaColonneVista();
    EXPECT_EQ(vista->columnWidth(colonna), 96);
    doc.impostazioni.Zoom = 150;
    pagina->RifareZoom();
    EXPECT_EQ(vista->columnWidth(colonna), 144);
    // Set back before the drag so that 96 pixels mean one inch again. At 150 % the same 96 pixels
    // would stand for 64 at 100 %, about 169 tenths of a millimetre.
    doc.impostazioni.Zoom = 100;

    // A drag's width goes back as tenths of a millimetre at 100 %.
    emit vista->columnMouseResized(colonna, 96);
    EXPECT_EQ(modello->GetColonna(colonna).GetLarghezza(), 254);
}

TEST_F(TabDatiViewProva, a_column_dragged_to_twelve_pixels_hides_with_one_edit_view_step)
{
    const int colonna = Indice(0, kImporto).column();
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    QHeaderView *header = vista->horizontalHeader();
    // The last pixel of the section, where the header takes a press as the start of a resize and
    // not as a click on the column.
    const int destra = header->sectionViewportPosition(colonna) + header->sectionSize(colonna) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(destra, y));
    // The move is made in two parts, first halfway and then to 12 pixels from the section's start,
    // so the header sees a drag in progress. It must still end in one undo step and not one for
    // each move.
    QTest::mouseMove(header->viewport(), QPoint(destra - header->sectionSize(colonna) / 2, y));
    QTest::mouseMove(header->viewport(), QPoint(header->sectionViewportPosition(colonna) + 12, y));
    QTest::mouseRelease(header->viewport(),
                        Qt::LeftButton,
                        Qt::NoModifier,
                        QPoint(header->sectionViewportPosition(colonna) + 12, y));
    QCoreApplication::processEvents();
    // The signal is emitted by hand only when neither effect has appeared. Had the drag hidden the
    // column without a step, or recorded a step without hiding, the fallback would stay out and
    // the checks below would fail as they should.
    if (!vista->isColumnHidden(colonna) && storia->GetNumeroUndo() == passi)
        emit vista->columnMouseResized(colonna, 12); // the platform gave no drag
    EXPECT_TRUE(vista->isColumnHidden(colonna));
    // The column is hidden in the view's definition as well as on the screen, so that rebuilding
    // the table view would not bring it back.
    EXPECT_FALSE(modello->GetColonna(colonna).IsVisible());
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Edit view"));
}

TEST_F(TabDatiViewProva, a_view_change_keeps_the_visible_column_position_else_takes_the_last)
{
    const QList<KorLabel *> &labels = pagina->GetLabelViste();
    ASSERT_GE(labels.size(), 2);
    // The labels carry their view number in this property. The place of a label in the list is not
    // the number that ImpostaVista and CambiaVista take.
    const int primaVista = labels.at(0)->property("nrVista").toInt();
    const int secondaVista = labels.at(1)->property("nrVista").toInt();
    // The second view shows only Date, Description and Amount.
    ListaViste viste = doc.movimenti->GetListaViste();
    // A named copy, so that the columns being looped over stay alive and unchanged while viste is
    // modified inside the loop.
    const Vista seconda = viste.GetVista(secondaVista);
    for (const TipoColonna &c : seconda.GetColonne()) {
        const int ncd = c.GetNrCampoDati();
        viste.SetColonnaVisibileVista(
            secondaVista, ncd, ncd == kData || ncd == kDescrizione || ncd == kImporto);
    }
    // The changes so far were made to a copy of the list. The table has them from this call on,
    // and ImpostaVista then makes the page show the first view.
    doc.movimenti->SetListaViste(viste);
    pagina->ImpostaVista(primaVista);
    ASSERT_GE(ColonneVisibili().size(), 5);

    // The cell is in the second visible column. After the change it is again in the second visible
    // column of the new view, whichever field stands there: the ordinal is kept and not the model
    // column.
    vista->setCurrentIndex(modello->index(3, ColonneVisibili().at(1)));
    pagina->CambiaVista(secondaVista);
    ASSERT_EQ(ColonneVisibili().size(), 3);
    EXPECT_EQ(vista->currentIndex().row(), 3);
    EXPECT_EQ(vista->currentIndex().column(), ColonneVisibili().at(1));

    pagina->CambiaVista(primaVista);
    // The fifth visible column has no counterpart among the three of the second view, so the last
    // visible one, Amount, is taken. The row stays 3 in both cases.
    vista->setCurrentIndex(modello->index(3, ColonneVisibili().at(4)));
    pagina->CambiaVista(secondaVista);
    EXPECT_EQ(vista->currentIndex().row(), 3);
    EXPECT_EQ(vista->currentIndex().column(), modello->UltimaColonnaVisibile());
    EXPECT_EQ(pagina->GetPosizioneCorrente().second, kImporto);
}

TEST_F(TabDatiViewProva, the_stored_position_survives_save_and_reopen)
{
    const QList<KorLabel *> &labels = pagina->GetLabelViste();
    ASSERT_GE(labels.size(), 2);
    const int nrVista = labels.at(1)->property("nrVista").toInt();
    pagina->ImpostaVista(nrVista);
    const QList<int> colonne = ColonneVisibili();
    ASSERT_GE(colonne.size(), 2);
    vista->setCurrentIndex(modello->index(9, colonne.at(1)));
    // The position is a pair of row and field number. Keeping the field and not the column lets it
    // be found again when the view is rebuilt.
    const int ncd = pagina->GetPosizioneCorrente().second;
    // Writes the position into the document, so it has to come before the save: a file saved first
    // would hold the older position.
    pagina->SalvaPosizione();
    ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("posizione.ac2")));

    KorCartella *riaperto = doc.amb.Apri(QStringLiteral("posizione.ac2"));
    ASSERT_TRUE(riaperto);
    {
        // The block ends this window before the document is given back. Its page stands on a table
        // of riaperto and must not outlive it.
        Finestra altra(riaperto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        ASSERT_TRUE(altra.Mostra());
        EXPECT_EQ(altra.pagina->GetModello()->GetNrVista(), nrVista);
        EXPECT_EQ(altra.pagina->GetPosizioneCorrente(), qMakePair(9, ncd));
        EXPECT_EQ(altra.pagina->GetLabelCorrente()->property("nrVista").toInt(), nrVista);
    }
    doc.amb.mgr.RilasciaCartella(riaperto, false);
}

TEST_F(TabDatiViewProva, a_scroll_row_past_the_end_shows_the_first_row)
{
    KDTabDati *impostazioni = doc.cartella->GetDataUnit(ImpostazioniCartella::IdTabella);
    const QString sezione = doc.movimenti->GetChiaveImpostazioni();
    const QString gruppo = QStringLiteral("PARAMSHOWDATAUNIT");
    // Writes the stored position by hand in the section belonging to the transactions table. Row
    // 5000 lies past the end for the scrolling, while the current row 2 exists, so the two values
    // can be seen to be treated separately.
    ImpostazioniCartella::ScriviImpostazioneInt(
        impostazioni, 5000, sezione, gruppo, QStringLiteral("scrollRiga"));
    ImpostazioniCartella::ScriviImpostazioneInt(
        impostazioni, 2, sezione, gruppo, QStringLiteral("riga"));
    // Scrolling away first makes the check meaningful: row 0 can be at the top afterwards only
    // because RipristinaPosizione put it there.
    vista->scrollToBottom();
    pagina->RipristinaPosizione();
    EXPECT_EQ(vista->rowAt(0), 0);
    EXPECT_EQ(vista->currentIndex().row(), 2);
}

// Actions

TEST_F(TabDatiViewProva, a_wait_level_disables_every_action_but_insert_copied_rows)
{
    SelezionaRighe(1, 1);
    // Without copied rows InsertCopiedRows would be disabled anyway, and the list below would be
    // empty for a reason other than the wait level.
    pagina->GetAction(QStringLiteral("CopyRows"))->trigger();
    ASSERT_TRUE(pagina->GetAction(QStringLiteral("InsertCopiedRows"))->isEnabled());
    Corrente(1, kDescrizione);
    // Opens a wait level that lasts until Fine. The actions are read right afterwards with no
    // event processing between, so they must change state within the call itself.
    attesa.Inizia(QStringLiteral("busy"), 10);
    QStringList abilitate;
    for (QAction *azione : pagina->actions()) {
        if (azione->isEnabled())
            abilitate.append(azione->objectName());
    }
    // The names are compared as a whole list, so an action newly added to the page that stays
    // enabled during a wait makes this fail.
    EXPECT_EQ(abilitate, QStringList{QStringLiteral("InsertCopiedRows")});
    EXPECT_FALSE(pagina->GetRefreshReportButton()->isEnabled());
    attesa.Fine();
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("Copy"))->isEnabled());
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("Find"))->isEnabled());
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("Style12"))->isEnabled());
}

TEST_F(TabDatiViewProva, the_current_rows_style_checks_its_size_and_bold)
{
    // The style is put into the row list directly, without a command that would tell the page.
    // Emitting currentChanged brings the style actions up to date with the current row.
    doc.movimenti->GetRigaList(1).At(4).stile = 1144;
    Corrente(4, kDescrizione);
    emit pagina->currentChanged();
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("Style12"))->isChecked());
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("Bold"))->isChecked());
    EXPECT_FALSE(pagina->GetAction(QStringLiteral("StyleDefault"))->isChecked());
    EXPECT_FALSE(pagina->GetAction(QStringLiteral("Italic"))->isChecked());
    // Moving to a row without that style must also take the marks away. Checking Style12 and Bold
    // on row 4 alone would not show an action that stays checked.
    Corrente(5, kDescrizione);
    emit pagina->currentChanged();
    EXPECT_TRUE(pagina->GetAction(QStringLiteral("StyleDefault"))->isChecked());
    EXPECT_FALSE(pagina->GetAction(QStringLiteral("Bold"))->isChecked());
}

TEST_F(TabDatiViewProva, ctrl_return_alone_adds_a_row)
{
    const int righe = doc.movimenti->GetNumeroRighe();
    Corrente(2, kDescrizione);
    // The new row goes below the current one: row 3 becomes empty and "Sales west" moves from 3 to
    // 4. The cell was not under edit, so Ctrl+Return has no text to commit here.
    Premi(vista, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
    EXPECT_EQ(Valore(3, kDescrizione), QString());
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Sales west"));
    // The Enter key of the keypad is a different key and carries its own modifier, so it could
    // miss a shortcut set for Return alone.
    Premi(vista, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 2);
}

TEST_F(TabDatiViewProva, undo_reads_no_undo_on_an_empty_history_and_the_step_after_an_edit)
{
    doc.cartella->GetStoriaUndo()->Azzera();
    // Called by hand after the history is emptied. The edit made through the model below needs no
    // such call for the action to follow.
    pagina->AggiornaUndoRedoActions();
    QAction *undo = pagina->GetAction(QStringLiteral("Undo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("No undo"));
    modello->setData(Indice(0, kDescrizione), QStringLiteral("Changed"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo: Edit"));
}

// Row commands

TEST_F(TabDatiViewProva, add_row_over_rows_four_to_six_inserts_three_at_seven)
{
    // Whole rows are selected, so their number is the count and no box is opened. Three rows go in
    // after the last selected one, at 7 to 9, and "Fee four" moves from 7 to 10.
    SelezionaRighe(4, 6);
    const int righe = doc.movimenti->GetNumeroRighe();
    pagina->GetAction(QStringLiteral("AddRow"))->trigger();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 3);
    for (int r = 7; r <= 9; ++r)
        EXPECT_EQ(Valore(r, kDescrizione), QString()) << r;
    EXPECT_EQ(Valore(6, kDescrizione), QStringLiteral("Fee three"));
    EXPECT_EQ(Valore(10, kDescrizione), QStringLiteral("Fee four"));
    EXPECT_EQ(vista->currentIndex().row(), 7);
    EXPECT_TRUE(dialoghi.etichette.isEmpty());
}

TEST_F(TabDatiViewProva, insert_over_cells_asks_the_count_and_a_cancel_changes_nothing)
{
    const int colonna = Indice(0, kDescrizione).column();
    SelezionaBlocco(2, 4, colonna, colonna);
    const int righe = doc.movimenti->GetNumeroRighe();
    // A block of cells does not say how many rows are meant, so the page asks and proposes the
    // height of the block, 3 for rows 2 to 4. No answer is prepared, which is a cancel.
    pagina->GetAction(QStringLiteral("InsertRows"))->trigger();
    EXPECT_EQ(dialoghi.etichette, QStringList{QStringLiteral("Rows to insert")});
    EXPECT_EQ(dialoghi.proposti, QList<int>{3});
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);

    dialoghi.interi = {2};
    // Selected again so that the second attempt starts from the same block. The two rows go in
    // above its first row, and "Sales south" moves from 2 to 4.
    SelezionaBlocco(2, 4, colonna, colonna);
    pagina->GetAction(QStringLiteral("InsertRows"))->trigger();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 2);
    EXPECT_EQ(Valore(2, kDescrizione), QString());
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Sales south"));
}

TEST_F(TabDatiViewProva, a_protected_row_in_a_delete_posts_its_message_and_copies_nothing)
{
    // The protected row lies in the middle of rows 2 to 4. The whole command is refused, not just
    // its share in that row.
    doc.movimenti->GetRigaList(1).At(3).protezione = 1;
    SelezionaRighe(2, 4);
    const int righe = doc.movimenti->GetNumeroRighe();
    pagina->GetAction(QStringLiteral("DeleteRows"))->trigger();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);
    // Deleting also copies the rows, so the refusal has to come before the copy. Otherwise a
    // failed delete would replace the rows copied earlier and enable their insertion.
    EXPECT_TRUE(righeCopiate.IsVuoto());
    EXPECT_FALSE(pagina->GetAction(QStringLiteral("InsertCopiedRows"))->isEnabled());
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("Protected rows: cannot delete or edit")});
}

TEST_F(TabDatiViewProva, deleted_rows_come_back_with_insert_copied_rows)
{
    SelezionaRighe(2, 3);
    const int righe = doc.movimenti->GetNumeroRighe();
    pagina->GetAction(QStringLiteral("DeleteRows"))->trigger();
    ASSERT_EQ(doc.movimenti->GetNumeroRighe(), righe - 2);
    // With rows 2 and 3 gone, "Fee one" moves up from 4 to 2. The deleted rows are now in
    // righeCopiate, which is what enables the insertion.
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Fee one"));
    EXPECT_EQ(righeCopiate.NumeroRighe(), 2);
    QAction *incolla = pagina->GetAction(QStringLiteral("InsertCopiedRows"));
    ASSERT_TRUE(incolla->isEnabled());

    Corrente(2, kDescrizione);
    // One cell is enough to say where the rows go: they are inserted at its row, and "Fee one" is
    // pushed from 2 back to 4.
    vista->selectionModel()->select(Indice(2, kDescrizione), QItemSelectionModel::ClearAndSelect);
    incolla->trigger();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales south"));
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales west"));
    // The credit account is read as well, to see that the other fields of the row came back and
    // not only the description.
    EXPECT_EQ(Valore(3, kAvere), QStringLiteral("3000"));
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Fee one"));
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Paste rows"));
}

TEST_F(TabDatiViewProva, duplicate_rows_puts_unprotected_copies_below_the_selection)
{
    // The protected row is one of the two sources. Copies land at 2 and 3, and the copy of row 1,
    // now row 3, must be free to edit.
    doc.movimenti->GetRigaList(1).At(1).protezione = 1;
    SelezionaRighe(0, 1);
    const int righe = doc.movimenti->GetNumeroRighe();
    pagina->GetAction(QStringLiteral("DuplicateRows"))->trigger();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 2);
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Rent"));
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales north"));
    EXPECT_EQ(modello->GetRiga(3).protezione, 0);
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Sales south"));
}

TEST_F(TabDatiViewProva, protection_commands_set_rows_and_a_locked_row_refuses_the_unprotect)
{
    SelezionaRighe(1, 3);
    pagina->GetAction(QStringLiteral("ProtectRows"))->trigger();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(modello->GetRiga(r).protezione, 1) << r;
    EXPECT_EQ(modello->GetRiga(4).protezione, 0);

    // The value 2 is the stronger protection of this test. One such row makes the whole unprotect
    // fail, so rows 1 and 3 keep their 1 although they could have been freed.
    doc.movimenti->GetRigaList(1).At(2).protezione = 2;
    SelezionaRighe(1, 3);
    pagina->GetAction(QStringLiteral("UnprotectRows"))->trigger();
    EXPECT_EQ(NuoviMessaggi(), QStringList{QStringLiteral("Locked rows: impossible to unprotect")});
    EXPECT_EQ(modello->GetRiga(1).protezione, 1);
    EXPECT_EQ(modello->GetRiga(3).protezione, 1);

    // A count beyond the rows below is cut at the last row.
    const int colonna = Indice(0, kDescrizione).column();
    const int ultima = modello->getLastVisibleRow();
    // A single cell in the last but one visible row, so the command asks for a count. The answer
    // 50 passes unchanged through DialoghiCopione and must be cut by the page.
    SelezionaBlocco(ultima - 1, ultima - 1, colonna, colonna);
    dialoghi.interi = {50};
    pagina->GetAction(QStringLiteral("ProtectRows"))->trigger();
    EXPECT_EQ(dialoghi.etichette.last(), QStringLiteral("Rows to protect"));
    EXPECT_EQ(modello->GetRiga(ultima - 1).protezione, 1);
}

// Cell commands

TEST_F(TabDatiViewProva, take_from_above_fills_the_block_from_the_row_above_as_one_edit_step)
{
    const int prima = Indice(0, kDescrizione).column();
    const int seconda = Indice(0, kDare).column();
    // SelezionaBlocco needs its first column to the left of its last one, so the order of the two
    // fields in the view is checked first.
    ASSERT_LT(prima, seconda);
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    SelezionaBlocco(3, 5, prima, seconda);
    pagina->GetAction(QStringLiteral("CopyFromAbove"))->trigger();
    // The three rows all end with the values of row 2, the one above the block: "Sales south" and
    // debit 1000. Nothing of rows 3 to 5 themselves is used.
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(Valore(r, kDescrizione), QStringLiteral("Sales south")) << r;
        EXPECT_EQ(Valore(r, kDare), QStringLiteral("1000")) << r;
    }
    // Several cells in three rows make one step, so a single undo gives back "Sales west" and "Fee
    // two" together.
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Edit"));
    pagina->Undo();
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales west"));
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Fee two"));

    // From row 0 nothing happens.
    SelezionaBlocco(0, 1, prima, prima);
    pagina->CampoRiprendiDaSopra();
    EXPECT_EQ(Valore(1, kDescrizione), QStringLiteral("Sales north"));
    EXPECT_TRUE(NuoviMessaggi().isEmpty());
}

TEST_F(TabDatiViewProva, take_from_above_into_the_append_row_adds_one_and_keeps_the_block)
{
    const int colonna = Indice(0, kDescrizione).column();
    const int righe = doc.movimenti->GetNumeroRighe();
    const QString sopra = Valore(righe - 2, kDescrizione);
    ASSERT_FALSE(sopra.isEmpty());
    // Rows count from 0, so righe - 1 is the last stored row and righe is the model's row for
    // appending. The value comes from righe - 2, which therefore must not be empty.
    SelezionaBlocco(righe - 1, righe, colonna, colonna);
    pagina->CampoRiprendiDaSopra();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
    EXPECT_EQ(Valore(righe - 1, kDescrizione), sopra);
    EXPECT_EQ(Valore(righe, kDescrizione), sopra);
    // Appending changes the model under the selection. The block and the current cell have to
    // survive this, so that the command can be repeated or undone on the same cells.
    EXPECT_TRUE(vista->selectionModel()->isSelected(modello->index(righe - 1, colonna)));
    EXPECT_TRUE(vista->selectionModel()->isSelected(modello->index(righe, colonna)));
    EXPECT_EQ(vista->currentIndex(), modello->index(righe - 1, colonna));
    // One step takes back both the values and the appended row.
    pagina->Undo();
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);
    EXPECT_EQ(Valore(righe - 1, kDescrizione), QString());

    // Taking the cell above and moving on: nothing on row 0, the edit
    // check's message on a protected row.
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    Corrente(0, kDescrizione);
    // On row 0 there is nothing to take, and the cell does not move on either.
    pagina->CampoRiprendiDaSopraPoiNext();
    EXPECT_EQ(vista->currentIndex(), Indice(0, kDescrizione));
    doc.movimenti->GetRigaList(1).At(4).protezione = 1;
    Corrente(4, kDescrizione);
    pagina->CampoRiprendiDaSopraPoiNext();
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Fee one"));
    // The count was taken before both calls, so neither the one on row 0 nor the refused one on
    // row 4 may have recorded a step.
    EXPECT_EQ(storia->GetNumeroUndo(), passi);
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("Protected rows: cannot delete or edit")});
}

TEST_F(TabDatiViewProva, a_whole_column_pasted_below_the_first_row_posts_beyond_limits)
{
    const int colonna = Indice(0, kDescrizione).column();
    vista->selectColumn(colonna);
    pagina->GetAction(QStringLiteral("Copy"))->trigger();
    const int righe = doc.movimenti->GetNumeroRighe();
    Corrente(2, kDescrizione);
    // The copied block is as tall as the table, and pasting it from row 2 would need two rows
    // beyond the end. It is refused as a whole: no rows are added and row 2 keeps its text.
    vista->selectionModel()->select(Indice(2, kDescrizione), QItemSelectionModel::ClearAndSelect);
    pagina->GetAction(QStringLiteral("Paste"))->trigger();
    EXPECT_EQ(NuoviMessaggi(), QStringList{QStringLiteral("Destination goes beyond table limits")});
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe);
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales south"));
}

TEST_F(TabDatiViewProva, delete_empties_the_selected_block_and_a_non_rectangular_one_is_refused)
{
    const int colonna = Indice(0, kDescrizione).column();
    SelezionaBlocco(1, 2, colonna, colonna);
    Premi(vista, Qt::Key_Delete);
    EXPECT_EQ(Valore(1, kDescrizione), QString());
    EXPECT_EQ(Valore(2, kDescrizione), QString());
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Edit"));

    // The first call replaces the selection with row 4 and the second adds row 6, leaving row 5
    // out. Two cells with a gap between them form no rectangle, so the delete is refused and row 4
    // keeps its text.
    vista->selectionModel()->select(Indice(4, kDescrizione), QItemSelectionModel::ClearAndSelect);
    vista->selectionModel()->select(Indice(6, kDescrizione), QItemSelectionModel::Select);
    Premi(vista, Qt::Key_Delete);
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Fee one"));
    EXPECT_EQ(NuoviMessaggi(),
              QStringList{QStringLiteral("That command cannot be used on multiple selections")});
}

TEST_F(TabDatiViewProva, renaming_to_the_same_value_or_to_blanks_is_refused_with_its_text)
{
    constexpr int kConto = 1011;
    KDTabDati *conti = doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    // A second window over the accounts of the same document. The local pagina and modello hide
    // the fixture's members of the same name for the rest of the test.
    Finestra finestraConti(conti);
    ASSERT_TRUE(finestraConti.Mostra());
    TabDatiView *pagina = finestraConti.pagina;
    int riga = -1;
    // The account is searched by its text, since its row is not fixed. The riga < 0 condition ends
    // the loop at the first match.
    for (int r = 0; r < conti->GetNumeroRighe() && riga < 0; ++r) {
        QString conto;
        conti->CampoDatiGet(r, kConto, conto);
        if (conto == QLatin1String("1000"))
            riga = r;
    }
    ASSERT_GE(riga, 0);
    KorTableModel *modello = pagina->GetModello();
    pagina->GetTableView()->setCurrentIndex(
        modello->index(riga, modello->GetVista().GetPosByNcd(kConto)));
    emit pagina->currentChanged();
    QAction *rinomina = pagina->GetAction(QStringLiteral("Rename"));
    ASSERT_TRUE(rinomina->isEnabled());
    // One answer for each of the two triggers: first the present value, then blanks. Both are
    // refused through the information box, and the question names the old value, here 1000.
    dialoghi.testi = QStringList{QStringLiteral("1000"), QStringLiteral("   ")};
    rinomina->trigger();
    ASSERT_EQ(dialoghi.etichette.size(), 1);
    EXPECT_TRUE(dialoghi.etichette.first().endsWith(QStringLiteral(" 1000 to")))
        << dialoghi.etichette.first().toStdString();
    rinomina->trigger();
    EXPECT_EQ(dialoghi.informazioni,
              (QStringList{QStringLiteral("New value same as precedent."),
                           QStringLiteral("New value can't be empty.")}));
    QString conto;
    conti->CampoDatiGet(riga, kConto, conto);
    EXPECT_EQ(conto, QStringLiteral("1000"));
    // Row 1 of the transactions uses the account in its debit field. A rename that went through
    // would be expected to reach it, so the check covers the other table too.
    EXPECT_EQ(Valore(1, kDare), QStringLiteral("1000"));
}

struct TastoEditorCaso
{
    const char *nome;
    int tasto;
    const char *testo; // in the editor that opens
};

class TabDatiViewTastoEditor : public TabDatiViewProva,
                               public ::testing::WithParamInterface<TastoEditorCaso>
{};

TEST_P(TabDatiViewTastoEditor, an_edit_key_opens_the_editor_and_escape_keeps_the_value)
{
    const TastoEditorCaso &caso = GetParam();
    Corrente(4, kDescrizione);
    Premi(vista, caso.tasto);
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    // A failed cast gives null, whether nothing has the focus or the table itself still has it,
    // and the ASSERT stops the test before the pointer is used.
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QString::fromLatin1(caso.testo));
    EXPECT_TRUE(pagina->IsInModifica());
    Premi(editor, Qt::Key_Escape);
    // The editor may close only after the key event has returned, so the end of the edit is
    // awaited for up to two seconds before the value is read.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !pagina->IsInModifica(); }, 2000));
    EXPECT_EQ(Valore(4, kDescrizione), QStringLiteral("Fee one"));
}

// Space and Backspace open the editor empty, ready for a new text, while F2 opens it with the
// stored "Fee one". Escape must leave the stored value alone in each case.
const TastoEditorCaso kTastiEditor[] = {
    {"space", Qt::Key_Space, ""},
    {"backspace", Qt::Key_Backspace, ""},
    {"f2", Qt::Key_F2, "Fee one"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         TabDatiViewTastoEditor,
                         ::testing::ValuesIn(kTastiEditor),
                         [](const ::testing::TestParamInfo<TastoEditorCaso> &info) {
                             return std::string(info.param.nome);
                         });

// Edit check messages

struct RifiutoCaso
{
    const char *nome;
    // The table of cases is built before a test's document exists. Each case therefore holds a
    // function that receives the document and the model once SetUp has made them.
    std::function<void(DocumentoWidget &, KorTableModel *)> prepara;
    const char *messaggio;
};

class TabDatiViewRifiuto : public TabDatiViewProva,
                           public ::testing::WithParamInterface<RifiutoCaso>
{};

TEST_P(TabDatiViewRifiuto, a_letter_and_f2_on_a_refused_cell_post_its_reason_and_change_nothing)
{
    const RifiutoCaso &caso = GetParam();
    // Run before the undo steps are counted, so a step that the preparation itself may record does
    // not disturb the comparison at the end.
    caso.prepara(doc, modello);
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();
    Corrente(3, kDescrizione);
    QTest::keyClicks(vista, QStringLiteral("z"));
    Premi(vista, Qt::Key_F2);
    Premi(vista, Qt::Key_Space);
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());
    EXPECT_FALSE(pagina->IsInModifica());
    EXPECT_EQ(Valore(3, kDescrizione), QStringLiteral("Sales west"));
    const QString messaggio = QString::fromLatin1(caso.messaggio);
    // One message for each attempt: the letter, F2 and Space. Fewer would mean a silent refusal,
    // more a check that reports twice.
    EXPECT_EQ(NuoviMessaggi(), (QStringList{messaggio, messaggio, messaggio}));
    EXPECT_EQ(storia->GetNumeroUndo(), passi);

    // The edit bar gives the focus back to the table and does not start editing.
    finestra->editBar->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(modello->GetEditIndex().isValid());
    EXPECT_TRUE(vista->hasFocus());
    EXPECT_EQ(NuoviMessaggi().size(), 4);
}

const RifiutoCaso kRifiuti[] = {
    {"protected_row",
     [](DocumentoWidget &d, KorTableModel *) { d.movimenti->GetRigaList(1).At(3).protezione = 1; },
     "Protected rows: cannot delete or edit"},
    {"protected_column",
     [](DocumentoWidget &, KorTableModel *m) {
         m->SetAttributoColonna(
             kDescrizione, TipoColonna::ATTR_SISTEMAPROTETTO, QStringLiteral("1"));
     },
     "Protected columns: cannot delete or edit"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         TabDatiViewRifiuto,
                         ::testing::ValuesIn(kRifiuti),
                         [](const ::testing::TestParamInfo<RifiutoCaso> &info) {
                             return std::string(info.param.nome);
                         });

// Edit bar: cancel and its own commands

TEST_F(TabDatiViewProva, edit_bar_escape_cancels_and_its_copy_and_ctrl_up_keys_act_on_the_cell)
{
    KorLineEdit *bar = finestra->editBar;
    Corrente(5, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(modello->GetEditIndex().isValid());
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Gone"));
    ASSERT_EQ(Testo(5, kDescrizione), QStringLiteral("Gone"));
    // Read while "Gone" is shown but not stored. Escape has to drop the text without recording a
    // step.
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    Premi(bar, Qt::Key_Escape);
    EXPECT_FALSE(modello->GetEditIndex().isValid());
    EXPECT_FALSE(pagina->IsInModifica());
    EXPECT_EQ(Testo(5, kDescrizione), QStringLiteral("Fee two"));
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Fee two"));
    EXPECT_TRUE(vista->hasFocus());
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);

    // Shift+F4 in the bar takes the value from above and moves right.
    Corrente(2, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    Premi(bar, Qt::Key_F4, Qt::ShiftModifier);
    // The value from above wins over the text the bar was holding, and the bar's edit is closed.
    // Committing that text afterwards would write "Sales south" back over it.
    EXPECT_EQ(Valore(2, kDescrizione), QStringLiteral("Sales north"));
    EXPECT_EQ(vista->currentIndex().row(), 2);
    EXPECT_GT(vista->currentIndex().column(), Indice(2, kDescrizione).column());
    EXPECT_FALSE(modello->GetEditIndex().isValid());

    // Ctrl+Up commits and moves one cell up.
    Corrente(6, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Up"));
    Premi(bar, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(bar, Qt::Key_Control);
    EXPECT_EQ(Valore(6, kDescrizione), QStringLiteral("Up"));
    // The text is stored in row 6 first and then the cell moves to row 5. In the other order the
    // commit would fall on the wrong row, which the last check of row 5 would also show.
    EXPECT_EQ(vista->currentIndex(), Indice(5, kDescrizione));

    // With neither an editor nor the bar focused, committing does nothing.
    vista->setFocus();
    const int passiDopo = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    // The call must find out for itself that no edit is running. Neither a step nor a change of
    // the current cell may come from it.
    pagina->CloseAndCommitEditor();
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passiDopo);
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Fee two"));
}

TEST_F(TabDatiViewProva, leaving_the_edit_bar_writes_its_text_unless_a_command_was_chosen)
{
    KorLineEdit *bar = finestra->editBar;
    Corrente(5, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Left"));
    // Moving the focus away is the commit here, with no key pressed. The bar's edit is also
    // closed, so the next focus starts a new one.
    vista->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Valore(5, kDescrizione), QStringLiteral("Left"));
    EXPECT_FALSE(modello->GetEditIndex().isValid());
    EXPECT_FALSE(pagina->IsInModifica());

    // A command entry of the completion list runs instead of being written.
    Corrente(6, kDescrizione);
    bar->setFocus();
    QCoreApplication::processEvents();
    bar->selectAll();
    QTest::keyClicks(bar, QStringLiteral("Command"));
    // Set by hand in place of a choice from the completion list. While it is on, leaving the bar
    // must not store the text: row 6 keeps "Fee three" and the bar shows that value again.
    bar->setMacroChosen(true);
    vista->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Valore(6, kDescrizione), QStringLiteral("Fee three"));
    EXPECT_FALSE(modello->GetEditIndex().isValid());
    EXPECT_EQ(bar->text(), QStringLiteral("Fee three"));
    bar->setMacroChosen(false);
}

// Views combo, closable tab, print area

TEST_F(TabDatiViewProva, the_views_combo_lists_the_visible_views_and_a_choice_switches_the_view)
{
    const QList<KorLabel *> &labels = pagina->GetLabelViste();
    ASSERT_GE(labels.size(), 2);
    QStringList nomi;
    for (KorLabel *label : labels)
        nomi << label->text();
    QComboBox combo;
    // Counts the model's resets, which a view switch is expected to cause. It reveals a switch to
    // the same view, where the view number alone would look unchanged.
    QSignalSpy azzeramenti(modello, &QAbstractItemModel::modelReset);
    pagina->aggiornaComboViste(&combo);
    QStringList voci;
    for (int i = 0; i < combo.count(); ++i)
        voci << combo.itemText(i);
    // The combo lists the texts of the labels in the same order, so an index in the combo is also
    // an index in GetLabelViste.
    EXPECT_EQ(voci, nomi);
    EXPECT_EQ(combo.currentIndex(), labels.indexOf(pagina->GetLabelCorrente()));

    // Setting the index from code stands for the user's choice and sends the same change signal.
    combo.setCurrentIndex(1);
    EXPECT_EQ(modello->GetNrVista(), labels.at(1)->property("nrVista").toInt());
    const int dopoScelta = azzeramenti.count();
    Corrente(4, kDescrizione);

    // Filling the combo again neither switches the view nor moves the cell.
    pagina->aggiornaComboViste(&combo);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(azzeramenti.count(), dopoScelta);
    EXPECT_EQ(modello->GetNrVista(), labels.at(1)->property("nrVista").toInt());
    EXPECT_EQ(vista->currentIndex(), Indice(4, kDescrizione));
}

TEST_F(TabDatiViewProva, a_tab_can_be_closed_without_the_append_row_flag_and_for_the_settings)
{
    EXPECT_FALSE(pagina->IsChiudibile());
    // A read-only table keeps the flag, though it shows no append row then.
    doc.movimenti->SetSolaLettura(true);
    EXPECT_FALSE(pagina->IsChiudibile());
    doc.movimenti->SetSolaLettura(false);
    // Once the table no longer saves its data its tab can be closed. The flag is set back to true
    // so that only this check sees the change.
    doc.movimenti->SetSalvaDati(false);
    EXPECT_TRUE(pagina->IsChiudibile());
    doc.movimenti->SetSalvaDati(true);

    KDTabDati *impostazioni = doc.cartella->GetDataUnit(ImpostazioniCartella::IdTabella);
    ASSERT_TRUE(impostazioni);
    TabDatiView paginaImpostazioni(impostazioni);
    EXPECT_TRUE(paginaImpostazioni.IsChiudibile());
    // From here on the page has no table. Its methods must still answer: it can be closed, and its
    // title is empty.
    paginaImpostazioni.RilasciaDataUnit();
    EXPECT_TRUE(paginaImpostazioni.IsChiudibile());
    EXPECT_EQ(paginaImpostazioni.GetTitolo(), QString());
}

TEST_F(TabDatiViewProva, the_print_area_keeps_to_the_printable_columns_of_the_selection)
{
    modello->SetAttributoColonna(kDare, TipoColonna::ATTR_EXCLUDEFROMPRINT, QStringLiteral("1"));
    const int descrizione = Indice(0, kDescrizione).column();
    const int dare = Indice(0, kDare).column();
    const int importo = Indice(0, kImporto).column();
    ASSERT_LT(descrizione, dare);
    ASSERT_LT(dare, importo);

    Corrente(3, kDescrizione);
    vista->selectionModel()->select(Indice(3, kDescrizione), QItemSelectionModel::ClearAndSelect);
    // One selected cell is not taken as a wish to print a single cell. The area is then the whole
    // table.
    EXPECT_TRUE(pagina->GetAreaStampa().intera);

    SelezionaRighe(2, 4);
    IntervalloTabella area = pagina->GetAreaStampa();
    EXPECT_FALSE(area.intera);
    EXPECT_EQ(area.primaRiga, 2);
    // Whole rows restrict the rows only. The columns run from 0 to the value Fine, which stands
    // for the last column without naming it.
    EXPECT_EQ(area.ultimaRiga, 4);
    EXPECT_EQ(area.primaColonna, 0);
    EXPECT_EQ(area.ultimaColonna, IntervalloTabella::Fine);
    // The area carries a view of its own from which the excluded column is missing, so GetPosByNcd
    // gives a negative position. Columns of the area count in this view and not in the model, so
    // the two must not be mixed.
    EXPECT_LT(area.vista.GetPosByNcd(kDare), 0);
    EXPECT_GE(area.vista.GetPosByNcd(kImporto), 0);

    // A block from Description to Amount leaves Debit out; one that starts
    // on Debit starts at the next printable column.
    SelezionaBlocco(1, 3, descrizione, importo);
    area = pagina->GetAreaStampa();
    EXPECT_EQ(area.primaRiga, 1);
    EXPECT_EQ(area.ultimaRiga, 3);
    EXPECT_EQ(area.primaColonna, area.vista.GetPosByNcd(kDescrizione));
    EXPECT_EQ(area.ultimaColonna, area.vista.GetPosByNcd(kImporto));
    // Looks for the first shown column right of Debit, which is the expected start of the next
    // area. Amount is a shown column, so the loop ends there at the latest.
    int successiva = dare + 1;
    while (vista->isColumnHidden(successiva))
        ++successiva;
    ASSERT_LE(successiva, importo);
    SelezionaBlocco(1, 3, dare, importo);
    area = pagina->GetAreaStampa();
    EXPECT_EQ(area.primaColonna,
              area.vista.GetPosByNcd(modello->GetColonna(successiva).GetNrCampoDati()));
    // Debit alone leaves nothing to print. The last column must still be a valid position in the
    // area's view, but it has to lie left of Debit, so that no column outside the selection gets
    // printed.
    SelezionaBlocco(1, 3, dare, dare);
    area = pagina->GetAreaStampa();
    ASSERT_GE(area.ultimaColonna, 0);
    ASSERT_LT(area.ultimaColonna, area.vista.Count());
    EXPECT_LT(ColonnaDi(area.vista.GetColonna(area.ultimaColonna).GetNrCampoDati()), dare);

    // The selection area keeps every shown column.
    SelezionaBlocco(1, 3, descrizione, importo);
    // Selection and print areas have the same shape but other columns: this one still contains
    // Debit, which the print area leaves out.
    const IntervalloTabella selezionata = pagina->GetAreaSelezione();
    EXPECT_EQ(selezionata.primaColonna, selezionata.vista.GetPosByNcd(kDescrizione));
    EXPECT_EQ(selezionata.ultimaColonna, selezionata.vista.GetPosByNcd(kImporto));
    EXPECT_GE(selezionata.vista.GetPosByNcd(kDare), 0);
    EXPECT_TRUE(pagina->IsRigaInSelezione(2));
    EXPECT_FALSE(pagina->IsRigaInSelezione(4));
}

// Composition bar

TEST_F(TabDatiViewProva, the_composition_bar_follows_the_tables_composition_and_asks_the_window)
{
    // Asked relative to the page, so the answer tells whether the button itself is hidden,
    // whatever the state of the window around it.
    EXPECT_FALSE(pagina->GetRefreshReportButton()->isVisibleTo(pagina));
    EXPECT_FALSE(pagina->GetSelectFavoriteButton()->isVisibleTo(pagina));
    EXPECT_FALSE(pagina->GetEditFavoriteButton()->isVisibleTo(pagina));

    const QString id = QStringLiteral("OrdinaRighe_%1").arg(doc.movimenti->GetId());
    {
        // The inner block saves the two compositions and ends this object before the page is told
        // about them. The later one named preferiti reads the store afresh.
        IPreferiti preferiti;
        doc.app->CreaPreferiti(preferiti, id);
        // A composition's own parameters, to which the page adds the views.
        QDomDocument xml;
        QDomElement parametri = xml.createElement(QStringLiteral("SortRows"));
        xml.appendChild(parametri);
        ParametriVisteXML viste;
        viste.LeggiXml(parametri);
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("North"), viste));
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("South"), viste));
        ASSERT_TRUE(preferiti.Salva(false));
    }
    // The last argument decides about the edit button: with false it stays hidden, with true it
    // appears. The other two buttons show as soon as a composition is set.
    doc.movimenti->SetPreferitoCorrente(id, QStringLiteral("North"), false);
    EXPECT_TRUE(pagina->GetRefreshReportButton()->isVisibleTo(pagina));
    EXPECT_TRUE(pagina->GetSelectFavoriteButton()->isVisibleTo(pagina));
    EXPECT_EQ(pagina->GetSelectFavoriteButton()->text(), QStringLiteral("North"));
    EXPECT_FALSE(pagina->GetEditFavoriteButton()->isVisibleTo(pagina));

    // The reserved default name shows the store's name for its default.
    doc.movimenti->SetPreferitoCorrente(id, QStringLiteral("__default__"), true);
    EXPECT_TRUE(pagina->GetEditFavoriteButton()->isVisibleTo(pagina));
    IPreferiti preferiti;
    doc.app->CreaPreferiti(preferiti, id);
    EXPECT_EQ(pagina->GetSelectFavoriteButton()->text(), preferiti.GetNomePredefinito());
    EXPECT_NE(pagina->GetSelectFavoriteButton()->text(), QStringLiteral("__default__"));

    // The buttons store the position, then ask the window.
    doc.movimenti->SetPreferitoCorrente(id, QStringLiteral("North"), true);
    QSignalSpy aggiorna(pagina, &TabDatiView::PreferitoAggiornaRequested);
    QSignalSpy modifica(pagina, &TabDatiView::PreferitoModificaRequested);
    // Row 7 is made current without being stored. Finding 7 in the settings after the click proves
    // that the button saved the position before it sent its signal.
    Corrente(7, kDescrizione);
    QTest::mouseClick(pagina->GetRefreshReportButton(), Qt::LeftButton);
    ASSERT_EQ(aggiorna.count(), 1);
    EXPECT_EQ(aggiorna.at(0).at(0).toString(), id);
    EXPECT_EQ(aggiorna.at(0).at(1).toString(), QStringLiteral("North"));
    // Starts at a value that no row can have, so a setting that was never written would be
    // noticed.
    int riga = -1;
    ImpostazioniCartella::LeggiImpostazioneInt(
        doc.cartella->GetDataUnit(ImpostazioniCartella::IdTabella),
        &riga,
        doc.movimenti->GetChiaveImpostazioni(),
        QStringLiteral("PARAMSHOWDATAUNIT"),
        QStringLiteral("riga"));
    EXPECT_EQ(riga, 7);
    QTest::mouseClick(pagina->GetEditFavoriteButton(), Qt::LeftButton);
    EXPECT_EQ(modifica.count(), 1);

    // A column drag stores the views in the composition, which gives them back.
    const int descrizione = Indice(0, kDescrizione).column();
    emit vista->columnMouseResized(descrizione, 96);
    ASSERT_EQ(modello->GetColonna(descrizione).GetLarghezza(), 254);
    // Changes the model alone, so that the model and the composition now disagree, 500 against
    // 254. Getting 254 back can then only come from the composition.
    modello->SetAttributoColonna(kDescrizione, TipoColonna::ATTR_LARGHEZZA, QStringLiteral("500"));
    ASSERT_EQ(modello->GetColonna(descrizione).GetLarghezza(), 500);
    pagina->ApplicaVistePreferito();
    // The column is looked up again because applying the stored views may have replaced the one
    // from which descrizione was taken.
    EXPECT_EQ(modello->GetColonna(Indice(0, kDescrizione).column()).GetLarghezza(), 254);

    attesa.Inizia(QStringLiteral("busy"), 10);
    EXPECT_FALSE(pagina->GetRefreshReportButton()->isEnabled());
    EXPECT_FALSE(pagina->GetEditFavoriteButton()->isEnabled());
    // A click on a disabled button must not reach the window, so the count stays at the 1 of the
    // earlier click.
    QTest::mouseClick(pagina->GetRefreshReportButton(), Qt::LeftButton);
    EXPECT_EQ(aggiorna.count(), 1);
    attesa.Fine();
    EXPECT_TRUE(pagina->GetRefreshReportButton()->isEnabled());

    doc.movimenti->AzzeraPreferito();
    EXPECT_FALSE(pagina->GetRefreshReportButton()->isVisibleTo(pagina));
    EXPECT_FALSE(pagina->GetSelectFavoriteButton()->isVisibleTo(pagina));
}

TEST_F(TabDatiViewProva, the_menus_list_their_commands_in_order_and_export_has_no_pdf)
{
    const QList<QMenu *> menu = pagina->ListaMenu();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu.at(0)->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(menu.at(1)->title(), QStringLiteral("&Data"));
    EXPECT_EQ(menu.at(2)->title(), QStringLiteral("F&ormat"));
    // Separators become "-", so that the order of the commands and their grouping are compared in
    // one list.
    const auto testi = [](const QMenu *m) {
        QStringList voci;
        for (const QAction *azione : m->actions())
            voci << (azione->isSeparator() ? QStringLiteral("-") : azione->text());
        return voci;
    };
    const QStringList modifica = testi(menu.at(0));
    // The comparison starts at the third entry; the two before it are left out. The remaining list
    // has to match in full, so a command added to this menu must be added here too.
    EXPECT_EQ(modifica.mid(2),
              (QStringList{"-",
                           "Cu&t",
                           "&Copy",
                           "&Paste",
                           "-",
                           "I&nsert copied cells",
                           "-",
                           "Select a&ll",
                           "-",
                           "Copy from abo&ve",
                           "E&xecute command",
                           "-",
                           "&Insert rows...",
                           "&Add rows...",
                           "Duplicate ro&ws...",
                           "Cop&y rows",
                           "&Delete rows...",
                           "In&sert copied rows",
                           "-",
                           "Pr&otect rows...",
                           "Unprot&ect rows..."}));
    EXPECT_FALSE(modifica.contains(QStringLiteral("A&dd row")));

    QMenu *esporta = nullptr;
    // An action that opens a submenu returns it from menu(), others return null. The export menu
    // is found this way and its title is checked afterwards.
    for (QAction *azione : menu.at(1)->actions()) {
        if (azione->menu())
            esporta = azione->menu();
    }
    ASSERT_TRUE(esporta);
    EXPECT_EQ(esporta->title(), QStringLiteral("&Export rows"));
    const QStringList formati = testi(esporta);
    ASSERT_EQ(formati.size(), 5);
    // Only the format's name is looked for in each entry, at its place, so the rest of the wording
    // is free while the order is fixed.
    const char *const ordine[] = {"Html", "Excel", "Xml", "Txt", "JCsv"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(formati.at(i).contains(QLatin1String(ordine[i])))
            << formati.at(i).toStdString();
    EXPECT_FALSE(formati.join(QString()).contains(QLatin1String("Pdf")));

    EXPECT_EQ(testi(menu.at(2)),
              (QStringList{"&Default style",
                           "&8 points",
                           "1&0 points",
                           "1&2 points",
                           "1&4 points",
                           "-",
                           "12 &points bold",
                           "14 p&oints bold",
                           "-",
                           "&Bold",
                           "&Italic",
                           "-",
                           "Modify default st&yle...",
                           "-",
                           "Calculate row &height",
                           "Calculate all &row heights",
                           "Re&set all row heights",
                           "-",
                           "Pa&ge break"}));
}

TEST_F(TabDatiViewProva, navigation_keeps_a_shown_column_and_ignores_cells_that_do_not_exist)
{
    const QList<KorLabel *> &labels = pagina->GetLabelViste();
    ASSERT_GE(labels.size(), 2);
    const int secondaVista = labels.at(1)->property("nrVista").toInt();
    ListaViste viste = doc.movimenti->GetListaViste();
    // A copy: the view GetVista returns ends before the loop, and the loop changes the list.
    const QVector<TipoColonna> colonne = viste.GetVista(secondaVista).GetColonne();
    for (const TipoColonna &c : colonne) {
        const int ncd = c.GetNrCampoDati();
        viste.SetColonnaVisibileVista(secondaVista, ncd, ncd == kData || ncd == kDescrizione);
    }
    doc.movimenti->SetListaViste(viste);
    pagina->ImpostaVista(secondaVista);

    // An ncd the view hides keeps the current column.
    Corrente(1, kDescrizione);
    // Amount is hidden here. The row changes to 6 all the same while the column stays on
    // Description; a field that the view shows, as in the next call, changes both.
    pagina->VaiAllaCella(6, kImporto);
    EXPECT_EQ(vista->currentIndex(), Indice(6, kDescrizione));
    EXPECT_TRUE(vista->hasFocus());
    pagina->VaiAllaCella(8, kData);
    EXPECT_EQ(vista->currentIndex(), Indice(8, kData));
    // A negative row or a field number 0 matches anything, so the first two calls compare only the
    // other half of the position. With both given, as in the third, both must match.
    EXPECT_TRUE(pagina->IsPosizioneCorrente(-1, kData));
    EXPECT_TRUE(pagina->IsPosizioneCorrente(8, 0));
    EXPECT_FALSE(pagina->IsPosizioneCorrente(7, kData));

    // A cell past the table changes nothing.
    const QModelIndexList prima = vista->selectionModel()->selectedIndexes();
    // The pair is a row and a model column, unlike VaiAllaCella, which takes a field number. Row
    // 5000 has no index, and the Clear in the flags must not empty the selection for it.
    pagina->SelezionaCella({5000, 0},
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    EXPECT_EQ(vista->selectionModel()->selectedIndexes(), prima);
    EXPECT_EQ(vista->currentIndex(), Indice(8, kData));
    pagina->SelezionaCella({3, Indice(0, kDescrizione).column()},
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    EXPECT_EQ(vista->currentIndex(), Indice(3, kDescrizione));
    // Here the second number is the field again and not the model column passed in above.
    EXPECT_EQ(pagina->GetCelleSelezionate(), (QList<QPair<int, int>>{{3, kDescrizione}}));
}

TEST_F(TabDatiViewProva, the_floating_toolbar_and_alt_click_ask_for_the_account_card)
{
    QSignalSpy scheda(pagina, &TabDatiView::SchedaContoRequested);
    Corrente(6, kDare);
    // The toolbar follows the painting of the current cell, so a repaint is forced and its
    // appearance is then awaited.
    vista->viewport()->repaint();
    KorTableFloatingToolbar *toolbar = pagina->GetFloatingToolbar();
    ASSERT_TRUE(QTest::qWaitFor([toolbar] { return toolbar->isVisible(); }, 2000));
    QAction *contesto = pagina->GetAction(QStringLiteral("Context"));
    EXPECT_TRUE(contesto->isVisible());
    EXPECT_EQ(contesto->text(), QStringLiteral("Account &cards..."));
    QWidget *pulsante = toolbar->widgetForAction(contesto);
    ASSERT_TRUE(pulsante);

    // A double click on the button opens no editor in the cell below it.
    const QPoint centro = pulsante->rect().center();
    QTest::mouseDClick(pulsante, Qt::LeftButton, Qt::NoModifier, centro);
    QCoreApplication::processEvents();
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());
    EXPECT_FALSE(pagina->IsInModifica());
    // A double click contains presses and releases of its own, and these may already have asked
    // for the card. The list is emptied so that the single click below is counted alone.
    scheda.clear();
    QTest::mouseClick(pulsante, Qt::LeftButton, Qt::NoModifier, centro);
    ASSERT_EQ(scheda.count(), 1);
    // The signal carries the table's id, the row, the field number and the text of the cell, in
    // this order.
    EXPECT_EQ(scheda.at(0).at(0).toInt(), doc.movimenti->GetId());
    EXPECT_EQ(scheda.at(0).at(1).toInt(), 6);
    EXPECT_EQ(scheda.at(0).at(2).toInt(), kDare);
    EXPECT_EQ(scheda.at(0).at(3).toString(), QStringLiteral("1000"));

    // An empty ordinary cell shows no toolbar.
    Corrente(doc.movimenti->GetNumeroRighe() - 1, kDescrizione);
    vista->viewport()->repaint();
    EXPECT_TRUE(QTest::qWaitFor([toolbar] { return !toolbar->isVisible(); }, 2000));

    // Alt+click on a cell asks for the card of its text.
    const QRect cella = vista->visualRect(Indice(3, kAvere));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::AltModifier, cella.center());
    // The mouse event left Alt in the application's remembered modifiers. The release clears it,
    // so that nothing that follows is read as an Alt click.
    QTest::keyRelease(vista, Qt::Key_Alt);
    ASSERT_EQ(scheda.count(), 2);
    EXPECT_EQ(scheda.at(1).at(1).toInt(), 3);
    EXPECT_EQ(scheda.at(1).at(2).toInt(), kAvere);
    EXPECT_EQ(scheda.at(1).at(3).toString(), QStringLiteral("3000"));
}

struct MenuCellaCaso
{
    const char *nome;
    int ncd;
    const char *presente;
    const char *assente;
};

class TabDatiViewMenuCella : public TabDatiViewProva,
                             public ::testing::WithParamInterface<MenuCellaCaso>
{};

TEST_P(TabDatiViewMenuCella, the_cell_menu_offers_the_columns_own_command_and_the_cell_commands)
{
    const MenuCellaCaso &caso = GetParam();
    Corrente(2, caso.ncd);
    vista->selectionModel()->select(Indice(2, caso.ncd), QItemSelectionModel::ClearAndSelect);
    QStringList voci;
    // Queued before the request for the same reason as with the header menu: the entries have to
    // be read and the menu closed while it is open.
    QTimer::singleShot(0, [&voci] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            for (QAction *azione : menu->actions())
                voci.append(azione->text());
            menu->close();
        }
    });
    emit vista->customContextMenuRequested(vista->visualRect(Indice(2, caso.ncd)).center());
    EXPECT_TRUE(voci.contains(QString::fromLatin1(caso.presente))) << voci.join('|').toStdString();
    EXPECT_FALSE(voci.contains(QString::fromLatin1(caso.assente)));
    EXPECT_TRUE(voci.contains(QStringLiteral("Cu&t")));
    EXPECT_TRUE(voci.contains(QStringLiteral("Unprot&ect rows...")));
}

// The two cases mirror each other: the command one column offers is the one the other must not
// have. A menu that offered both everywhere would fail twice.
const MenuCellaCaso kMenuCella[] = {
    {"ordinary_column", kDescrizione, "Extract rows", "Account &cards..."},
    {"account_column", kDare, "Account &cards...", "Extract rows"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         TabDatiViewMenuCella,
                         ::testing::ValuesIn(kMenuCella),
                         [](const ::testing::TestParamInfo<MenuCellaCaso> &info) {
                             return std::string(info.param.nome);
                         });

TEST_F(TabDatiViewProva, with_move_down_on_enter_return_goes_down_and_the_append_row_adds_one)
{
    doc.impostazioni.NextCellOnEnter = true;
    Corrente(2, kDescrizione);
    Premi(vista, Qt::Key_Return);
    EXPECT_EQ(vista->currentIndex(), Indice(3, kDescrizione));
    const int righe = doc.movimenti->GetNumeroRighe();
    // The index righe is one past the last stored row, that is the row that appends, as the ASSERT
    // confirms before the key is sent.
    Corrente(righe, kDescrizione);
    ASSERT_TRUE(modello->IsRigaNuova(righe));
    Premi(vista, Qt::Key_Return);
    EXPECT_EQ(doc.movimenti->GetNumeroRighe(), righe + 1);
    // Return stores the appending row as row righe and moves down to righe + 1, which is then the
    // new row for appending.
    EXPECT_EQ(vista->currentIndex().row(), righe + 1);
    doc.impostazioni.NextCellOnEnter = false;
}

// Row heights

TEST_F(TabDatiViewProva, row_height_commands_follow_the_contents_as_one_style_step)
{
    modello->SetAttributoColonna(kDescrizione, TipoColonna::ATTR_WORDWRAP, QStringLiteral("1"));
    pagina->aggiornaColonneVista();
    // Twenty times 19 characters, less the trimmed last blank, give 379 characters, far more than
    // one line of the column holds. The row can therefore only fit by growing.
    ASSERT_TRUE(modello->setData(Indice(2, kDescrizione),
                                 QStringLiteral("a long description ").repeated(20).trimmed()));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // The untouched row below serves as the measure, so no fixed pixel height is needed.
    const int normale = vista->rowHeight(3);

    SelezionaRighe(2, 2);
    // Counted after the long text was written, because that edit records a step of its own.
    int passi = storia->GetNumeroUndo();
    pagina->GetAction(QStringLiteral("RowHeight"))->trigger();
    EXPECT_TRUE(modello->GetRiga(2).aCapo);
    EXPECT_FALSE(modello->GetRiga(3).aCapo);
    EXPECT_GT(vista->rowHeight(2), normale);
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Change row style"));
    pagina->Undo();
    EXPECT_FALSE(modello->GetRiga(2).aCapo);

    pagina->GetAction(QStringLiteral("AllRowHeights"))->trigger();
    for (int r = 0; r < doc.movimenti->GetNumeroRighe(); ++r)
        EXPECT_TRUE(modello->GetRiga(r).aCapo) << r;
    pagina->GetAction(QStringLiteral("ResetRowHeights"))->trigger();
    for (int r = 0; r < doc.movimenti->GetNumeroRighe(); ++r)
        EXPECT_FALSE(modello->GetRiga(r).aCapo) << r;
    EXPECT_EQ(vista->rowHeight(2), vista->verticalHeader()->defaultSectionSize());

    // A reset with nothing to reset changes no row, yet marks the table modified.
    doc.movimenti->SetModificato(false);
    passi = storia->GetNumeroUndo();
    pagina->GetAction(QStringLiteral("ResetRowHeights"))->trigger();
    EXPECT_TRUE(doc.movimenti->IsModificato());
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
}

// Undo and redo through the file

TEST_F(TabDatiViewProva, every_change_undone_and_redone_saves_as_before_and_after)
{
    struct Comando
    {
        // Passed to SCOPED_TRACE, so that a failure in the shared loop names the command that
        // caused it.
        const char *nome;
        std::function<void()> esegui;
        // False unless a case says otherwise, so a new command is compared strictly, byte for
        // byte, by default.
        bool inserisceRighe = false;
    };
    // Undoing an insertion leaves the list's next row id where the insertion
    // took it: the one stored counter may differ, nothing else.
    const auto uguali = [](const QByteArray &a, const QByteArray &b, bool inserisceRighe) {
        // The allowance needs the same length and at most one differing byte. A row left behind by
        // an undo would change the length and still be found.
        if (!inserisceRighe || a.size() != b.size())
            return a == b;
        int diversi = 0;
        for (int i = 0; i < a.size(); ++i)
            diversi += a.at(i) != b.at(i) ? 1 : 0;
        return diversi <= 1;
    };
    const int descrizione = Indice(0, kDescrizione).column();
    const int dare = Indice(0, kDare).column();
    // The recalculation the row deleted in SetUp left pending is done first:
    // an undo runs it, and the saves compare only what the commands change.
    doc.app->Ricalcola();
    // The functions refer to the locals above by reference and run inside this test only. Each
    // makes its own selection first, so it does not depend on what the previous command left
    // selected.
    const std::vector<Comando> comandi = {
        {"add row",
         [&] {
             SelezionaRighe(4, 6);
             pagina->RigheAddOne();
         },
         true},
        {"delete rows",
         [&] {
             SelezionaRighe(2, 3);
             pagina->RigheDelete();
         }},
        {"paste rows",
         [&] {
             SelezionaRighe(1, 1);
             pagina->RigheCopyAction();
             SelezionaBlocco(5, 5, descrizione, descrizione);
             pagina->RighePaste();
         },
         true},
        {"protect rows",
         [&] {
             SelezionaRighe(1, 2);
             pagina->RigheProtezioneMettere();
         }},
        {"take from above",
         [&] {
             SelezionaBlocco(3, 5, descrizione, dare);
             pagina->CampoRiprendiDaSopra();
         }},
        {"delete cells",
         [&] {
             SelezionaBlocco(1, 2, descrizione, dare);
             pagina->CancellaContenutoCelle(77);
         }},
        {"column hidden",
         [&] {
             pagina->columnMouseResized(descrizione, 5);
         }},
        {"row heights",
         [&] {
             SelezionaRighe(1, 3);
             pagina->RigaCalcolaAltezza();
         }},
    };
    for (const Comando &comando : comandi) {
        SCOPED_TRACE(comando.nome);
        // Saved anew for each command, since the counter moved by an earlier insertion is part of
        // the file from then on.
        const QByteArray prima = Salvato(QStringLiteral("prima.ac2"));
        comando.esegui();
        const QByteArray dopo = Salvato(QStringLiteral("dopo.ac2"));
        // Guards the rest of the loop: a command that did nothing would pass the undo and redo
        // comparisons without proving anything.
        EXPECT_NE(dopo, prima);
        pagina->Undo();
        EXPECT_TRUE(
            uguali(Salvato(QStringLiteral("annullato.ac2")), prima, comando.inserisceRighe));
        pagina->Redo();
        EXPECT_TRUE(uguali(Salvato(QStringLiteral("ripetuto.ac2")), dopo, comando.inserisceRighe));
        // The second undo brings the table back to where this round began, so the row numbers of
        // the next command still hold.
        pagina->Undo();
    }
}

// What is drawn

TEST_F(TabDatiViewProva, copied_cells_get_a_dashed_frame_and_the_toolbar_sits_at_the_current_cell)
{
    const int descrizione = Indice(0, kDescrizione).column();
    const int dare = Indice(0, kDare).column();
    SelezionaBlocco(1, 2, descrizione, dare);
    pagina->GetAction(QStringLiteral("Copy"))->trigger();
    ASSERT_TRUE(pagina->GetDelegate()->hasCopiedCells());
    // The selection's own colours would cover the frame's surroundings, so it is cleared, and the
    // current cell goes to row 6, well away from the copied rows 1 and 2.
    vista->selectionModel()->clearSelection();
    Corrente(6, kDare);
    QCoreApplication::processEvents();
    vista->viewport()->repaint();
    QCoreApplication::processEvents();

    const QImage immagine = vista->viewport()->grab().toImage();
    const QRect sinistra = vista->visualRect(modello->index(1, descrizione));
    const QRect destra = vista->visualRect(modello->index(2, dare));
    const QColor testo = QApplication::palette().color(QPalette::Text);
    // Some pixel of the frame's left edge and of its bottom edge has the text colour.
    const auto haColore = [&](QPoint da, QPoint passo, int n) {
        for (int i = 0; i < n; ++i, da += passo) {
            if (immagine.pixelColor(da) == testo)
                return true;
        }
        return false;
    };
    // Starts 2 pixels below the top and checks 4 fewer than the height, which keeps the corners
    // out, where another edge could give the hit. The bottom edge is read along 40 pixels of the
    // block's last row.
    EXPECT_TRUE(haColore(sinistra.topLeft() + QPoint(0, 2), QPoint(0, 1), sinistra.height() - 4));
    EXPECT_TRUE(haColore(QPoint(sinistra.left() + 2, destra.bottom()), QPoint(1, 0), 40));
    // A cell outside the area shows no frame on its left edge.
    const QRect fuori = vista->visualRect(modello->index(4, descrizione));
    // The counter-check: without it, text or grid lines in the same colour could pass for a frame.
    EXPECT_FALSE(haColore(fuori.topLeft() + QPoint(0, 2), QPoint(0, 1), fuori.height() - 4));

    KorTableFloatingToolbar *toolbar = pagina->GetFloatingToolbar();
    ASSERT_TRUE(QTest::qWaitFor([toolbar] { return toolbar->isVisible(); }, 2000));
    const QRect cella = vista->visualRect(Indice(6, kDare));
    // The cell's rectangle is in viewport coordinates, while the toolbar's geometry is compared in
    // those of the table view. Without the mapping the two would differ by the size of the
    // headers.
    const QPoint angolo = vista->viewport()->mapTo(vista, cella.topRight());
    const QRect posto = toolbar->geometry();
    // Right-aligned with the cell, straddling its top edge.
    EXPECT_LE(std::abs(posto.right() - angolo.x()), 2) << posto.right() << " " << angolo.x();
    EXPECT_LE(std::abs(posto.center().y() - angolo.y()), 2)
        << posto.center().y() << " " << angolo.y();

    // Escape drops the frame with the clipboard.
    Premi(vista, Qt::Key_Escape);
    EXPECT_FALSE(pagina->GetDelegate()->hasCopiedCells());
}

// The two-currency document, saved with the file writer and read back.

class TabDatiViewDueDivise : public ::testing::Test
{
protected:
    // The field of the amount in the transaction's currency. Amount, kImporto, is recalculated
    // from it.
    static constexpr int kImportoDivisa = 1371;

    void SetUp() override
    {
        // Set before the settings are handed to ToolMgr and before the page exists, so its first
        // layout is already made at 100 %.
        impostazioni.Zoom = 100;
        impostazioniPrima = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        dialoghiPrima = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetRigheCopiate(&righeCopiate);
        ToolMgr::SetWaitTool(&attesa);
        {
            // The document is made in memory, recalculated and saved, and the inner block then
            // destroys it. What the tests use is the copy read back from the file, whose amounts
            // were already calculated when it was written.
            std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
            nuovo->GetApplicazione()->Ricalcola();
            ASSERT_TRUE(amb.Salva(nuovo.get(), QStringLiteral("divise.ac2")));
        }
        cartella = amb.Apri(QStringLiteral("divise.ac2"));
        ASSERT_TRUE(cartella);
        movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_TRUE(movimenti);
        ASSERT_EQ(Valore(2, 1370), QStringLiteral("GBP"));
        finestra = std::make_unique<Finestra>(movimenti);
        vista = finestra->pagina->GetTableView();
        modello = finestra->pagina->GetModello();
        ASSERT_TRUE(finestra->Mostra());
        // If the view lacked this column, Indice could give no usable cell for it and the tests
        // would fail further on with a less clear reason.
        ASSERT_GE(modello->GetVista().GetPosByNcd(kImportoDivisa), 0);
        vista->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The order counts: first the window, whose page stands on the document's table, then the
        // document, then the services and settings that both could use.
        finestra.reset();
        // Null when SetUp stopped before the document was opened; TearDown runs in that case too.
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetRigheCopiate(nullptr);
        ToolMgr::SetDialoghi(dialoghiPrima);
        ToolMgr::SetImpostazioniBase(impostazioniPrima);
    }

    QModelIndex Indice(int riga, int ncd) const
    {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    }
    QString Valore(int riga, int ncd) const
    {
        QString testo;
        movimenti->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    QByteArray Salvato(const QString &nome)
    {
        EXPECT_TRUE(amb.Salva(cartella, nome));
        QFile file(amb.Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Types the text on the current cell and commits it with Return in its editor.
    void Scrivi(const QString &testo)
    {
        // The first key opens the editor, which takes the focus and the rest.
        QTest::keyClicks(vista, testo.left(1));
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        // An ASSERT in a helper leaves only the helper. The calling test goes on, so it checks the
        // stored value itself after each call.
        ASSERT_TRUE(qobject_cast<KorLineEdit *>(editor));
        QTest::keyClicks(editor, testo.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *impostazioniPrima = nullptr;
    DialoghiCopione dialoghi;
    IDialoghi *dialoghiPrima = nullptr;
    RigheCopiate righeCopiate;
    WaitTool attesa;
    // Opened through amb and given back to its manager in TearDown, so nothing here deletes it.
    KorCartella *cartella = nullptr;
    KDTabDati *movimenti = nullptr;
    std::unique_ptr<Finestra> finestra;
    KorTableView *vista = nullptr;
    KorTableModel *modello = nullptr;
};

TEST_F(TabDatiViewDueDivise, typed_currency_amounts_recalculate_and_undo_redo_save_identically)
{
    vista->setCurrentIndex(Indice(0, kDescrizione));
    Scrivi(QStringLiteral("x"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Valore(0, kDescrizione) == QLatin1String("x"); }));

    const QString importoPrima = Valore(1, kImporto);
    ASSERT_FALSE(importoPrima.isEmpty());
    // Taken after the first edit is in, so the comparison after one undo covers the amount alone
    // and not the description.
    const QByteArray prima = Salvato(QStringLiteral("prima.ac2"));
    vista->setCurrentIndex(Indice(1, kImportoDivisa));
    Scrivi(QStringLiteral("600"));
    // The typed "600" is stored with two decimals, so waiting for "600.00" also shows that the
    // commit passed through the field's formatting.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Valore(1, kImportoDivisa) == QLatin1String("600.00");
    })) << Valore(1, kImportoDivisa).toStdString();
    // The edit changed one field, yet the Amount of the same row follows from it. A single undo
    // has to give both back, which the check after Undo confirms.
    EXPECT_NE(Valore(1, kImporto), importoPrima);
    EXPECT_EQ(Indice(1, kImportoDivisa).data().toString(), QStringLiteral("600.00"));
    const QByteArray dopo = Salvato(QStringLiteral("dopo.ac2"));
    EXPECT_NE(dopo, prima);

    TabDatiView *pagina = finestra->pagina;
    pagina->GetAction(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(Valore(1, kImporto), importoPrima);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files. No rows are
    // inserted here, so the bytes must be equal without any allowance.
    EXPECT_TRUE(Salvato(QStringLiteral("annullato.ac2")) == prima);
    pagina->GetAction(QStringLiteral("Redo"))->trigger();
    EXPECT_TRUE(Salvato(QStringLiteral("ripetuto.ac2")) == dopo);
}

TEST_F(TabDatiViewDueDivise, keys_move_and_fill_dates_on_the_two_currency_rows)
{
    // "." stores today in the Date cell without an editor.
    vista->setCurrentIndex(Indice(2, 1010));
    QTest::keyClicks(vista, QStringLiteral("."));
    QCoreApplication::processEvents();
    EXPECT_EQ(Valore(2, 1010), CDate::Oggi());
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());

    // Enter moves right, Alt+Enter moves down.
    vista->setCurrentIndex(Indice(1, kDescrizione));
    QTest::keyClick(vista, Qt::Key_Return);
    EXPECT_EQ(vista->currentIndex().row(), 1);
    EXPECT_GT(vista->currentIndex().column(), Indice(1, kDescrizione).column());
    const int colonna = vista->currentIndex().column();
    QTest::keyClick(vista, Qt::Key_Return, Qt::AltModifier);
    // The key was sent directly and not through a helper that clears the modifiers, so Alt is
    // released here before the tests below select another cell.
    QTest::keyRelease(vista, Qt::Key_Alt);
    EXPECT_EQ(vista->currentIndex().row(), 2);
    EXPECT_EQ(vista->currentIndex().column(), colonna);

    // The stored position comes back in the file read again.
    vista->setCurrentIndex(Indice(2, kImportoDivisa));
    finestra->pagina->SalvaPosizione();
    ASSERT_TRUE(amb.Salva(cartella, QStringLiteral("posizione.ac2")));
    KorCartella *riaperto = amb.Apri(QStringLiteral("posizione.ac2"));
    ASSERT_TRUE(riaperto);
    {
        Finestra altra(riaperto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        ASSERT_TRUE(altra.Mostra());
        // The cast hands over a plain int value, so the pair compared is a pair of ints like the
        // one GetPosizioneCorrente returns.
        EXPECT_EQ(altra.pagina->GetPosizioneCorrente(), qMakePair(2, int(kImportoDivisa)));
    }
    amb.mgr.RilasciaCartella(riaperto, false);
}

} // namespace
