// End to end on the table page of a saved double-entry document: the row
// exports through the desktop's export dialogs, typed and clicked, and the
// find window working on the page of a real document window.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Identifies the column in the table data, not its place on screen: CampoDatiGet takes it as it
// is, while model indexes need the position that GetPosByNcd returns for it.
constexpr int kDescrizione = 1012;

// Returns an empty array both for a file that cannot be opened and for an empty one, so a caller
// that needs content has to check for it.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the text of a line edit as a user does: select all, type.
void Digita(QLineEdit *edit, const QString &testo)
{
    // A fatal assertion leaves only this helper; the calling test carries on. Real key events are
    // sent so that the edit reacts as it does to typing, which setText would not fully reproduce:
    // it emits no textEdited.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, testo);
}

// Sets a check box to the state with a click, when it is not so already.
void Imposta(QCheckBox *box, bool stato)
{
    ASSERT_NE(box, nullptr);
    // A click toggles, so clicking a box already in the wanted state would turn it the wrong way.
    // The check afterwards catches a box that ignored the click, for instance because it is
    // disabled.
    if (box->isChecked() != stato)
        dlgtest::Spunta(box);
    ASSERT_EQ(box->isChecked(), stato);
}

// Finds the button by its caption, so it depends on the dialog's text being "OK". The tests call
// it last, once the fields are filled.
void PremiOk(QWidget *modale)
{
    QAbstractButton *ok = korvel::PulsanteConTesto(modale, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The child of the widget or of any of its pages with that name.
template<typename T>
T *Trova(QWidget *w, const char *nome)
{
    // The search goes through all descendants and gives one match, or null. Where a name occurs on
    // several pages, pass the page itself and not the dialog, as the HTML test does for its file
    // name.
    return w->findChild<T *>(QLatin1String(nome));
}

// The table page of the document's Transactions in a plain window, with the
// desktop's dialogs installed.
class EsportaRighe : public ::testing::Test
{
protected:
    // The dialogs are installed before the page is built, and focus is given only after the window
    // is exposed, because key and focus handling needs a window that is really shown.
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        risponditori = std::make_unique<dlgtest::Risponditori>();
        ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("Accounts.ac2")));
        movimenti = doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        auto *layout = new QVBoxLayout(&finestra);
        pagina = new TabDatiView(movimenti, &finestra);
        layout->addWidget(pagina);
        finestra.resize(1000, 520);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        pagina->GetTableView()->setFocus();
    }
    void TearDown() override
    {
        // Google Test runs TearDown even when SetUp stopped early; pagina is then null and delete
        // does nothing. Deleting the page here takes it out of its parent window, so the window's
        // destructor will not delete it again, and the document is still alive while the page
        // goes.
        delete pagina;
        risponditori.reset();
    }

    void Azione(const char *nome)
    {
        QAction *azione = pagina->GetAction(QString::fromLatin1(nome));
        ASSERT_NE(azione, nullptr) << nome;
        // For an export command this opens a modal dialog, so the guide that will answer it must
        // exist before the call. A disabled action would do nothing here.
        azione->trigger();
        QCoreApplication::processEvents();
    }
    void SelezionaRighe(int prima, int ultima)
    {
        KorTableModel *m = pagina->GetModello();
        // The current cell is set first because setCurrentIndex also changes the selection; done
        // afterwards, it would replace the range. Both row numbers are zero-based and included: 2
        // and 4 select three rows across all columns.
        pagina->GetTableView()->setCurrentIndex(m->index(prima, 0));
        pagina->GetTableView()->selectionModel()->select(
            QItemSelection(m->index(prima, 0), m->index(ultima, m->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    QString Descrizione(int riga) const
    {
        QString testo;
        movimenti->CampoDatiGet(riga, kDescrizione, testo);
        return testo;
    }

    // Declared first and so destroyed last, after the window and the dialogs that work on the
    // document.
    widgettest::DocumentoWidget doc;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
    KDTabDati *movimenti = nullptr;
    QWidget finestra;
    TabDatiView *pagina = nullptr;
};

TEST_F(EsportaRighe, html_rows_without_borders_and_with_a_typed_heading_give_valid_xhtml)
{
    const QString percorso = doc.amb.Percorso(QStringLiteral("rows.html"));
    // Removes a leftover of an earlier run, so that what is read below was written by this export.
    QFile::remove(percorso);
    bool visto = false;
    // The guide runs the function on the dialog that the action opens later. Its assertions return
    // only from the function, and if no dialog came they would never run at all, which is why
    // visto is asserted after the action.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
        visto = true;
        // The options page has a file name of its own, for the stylesheet.
        QWidget *base = Trova<QWidget>(modale, "TabConvertToHtmlBase");
        ASSERT_NE(base, nullptr);
        Digita(Trova<QLineEdit>(base, "fileNameEdit"), percorso);
        Digita(Trova<QLineEdit>(base, "header1Edit"), QStringLiteral("Rows of the year"));
        Imposta(Trova<QCheckBox>(modale, "displayFileImmediatelyCheckBox"), false);
        Imposta(Trova<QCheckBox>(modale, "tableWithBordersCheckBox"), false);
        PremiOk(modale);
    }});
    Azione("ExportHtml");
    ASSERT_TRUE(visto);
    EXPECT_EQ(guida.Inattesi(), 0);

    const QByteArray html = Leggi(percorso);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains("Rows of the year"));
    // Lower-cased first so that the attribute is found however it is written. The check for "Rent"
    // then shows that document rows were exported and not just the typed heading.
    EXPECT_FALSE(html.toLower().contains("border="));
    EXPECT_TRUE(html.contains("Rent"));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), percorso});
    // False if the program could not be started or ran over 30 seconds, so xmllint has to be
    // installed for this test to pass. It parses the file without printing it, and exit code 0
    // means it was well formed.
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(EsportaRighe, txt_rows_of_a_selection_read_back_as_just_those_rows)
{
    const QString percorso = doc.amb.Percorso(QStringLiteral("rows.csv"));
    QFile::remove(percorso);
    // The selection has to be made before the command, since the dialog is expected to offer its
    // selection box enabled.
    SelezionaRighe(2, 4);
    bool visto = false;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
        visto = true;
        EXPECT_EQ(modale->windowTitle(), QStringLiteral("Export rows to txt"));
        Digita(Trova<QLineEdit>(modale, "fileNameEdit"), percorso);
        auto *formato = Trova<QComboBox>(modale, "formatComboBox");
        ASSERT_NE(formato, nullptr);
        formato->setFocus();
        QTest::keyClick(formato, Qt::Key_End); // the last format: values with separators
        auto *selezione = Trova<QCheckBox>(modale, "selectionOnlyCheckBox");
        ASSERT_NE(selezione, nullptr);
        EXPECT_TRUE(selezione->isEnabled());
        Imposta(selezione, true);
        // Without a header line the file holds exactly the selected rows; with one, the count of 3
        // below would be 4.
        Imposta(Trova<QCheckBox>(modale, "columnHeaderCheckBox"), false);
        Imposta(Trova<QCheckBox>(modale, "unicodeCheckBox"), true);
        Imposta(Trova<QCheckBox>(modale, "displayFileImmediatelyCheckBox"), false);
        PremiOk(modale);
    }});
    Azione("ExportTxt");
    ASSERT_TRUE(visto);
    EXPECT_EQ(guida.Inattesi(), 0);

    const QList<QStringList> letti = widgettest::LettiDaPython(percorso, QStringLiteral(";"));
    ASSERT_EQ(letti.size(), 3) << Leggi(percorso).toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(letti.at(i).contains(Descrizione(2 + i))) << i;
}

// The find window over the Transactions page of a document window shown by
// the window manager, the program's message list and find list installed.
class TrovaNellaFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        risponditori = std::make_unique<dlgtest::Risponditori>();
        ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("Accounts.ac2")));
        // The frame must be installed before the document window is shown, because its window
        // manager is the one that creates it.
        ASSERT_TRUE(cornice.Installa());
        finestra = qobject_cast<KorDataWindow *>(cornice.gestore->showKorWindow(doc.cartella));
        ASSERT_NE(finestra, nullptr);
        pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        // The find window works on the current page, so the Transactions page has to be the
        // current one and not merely created.
        ASSERT_EQ(finestra->currentTabDatiView(), pagina);
        modello = pagina->GetModello();
        colonna = modello->GetVista().GetPosByNcd(kDescrizione);
        ASSERT_GE(colonna, 0);
        // Taken last, so messages posted while the document and window were being opened are not
        // counted as new.
        messaggiPrima = doc.Messaggi().size();
    }
    void TearDown() override
    {
        // The frame goes while the document is still alive. The window, page and model pointers
        // are borrowed and are not deleted here.
        cornice.Rimuovi();
        risponditori.reset();
    }

    // Makes the cell current and runs the page's Find command.
    DlgFindAndReplace *ApriDa(int riga, const char *comando = "Find")
    {
        pagina->GetTableView()->setFocus();
        pagina->GetTableView()->setCurrentIndex(modello->index(riga, colonna));
        QAction *azione = pagina->GetAction(QString::fromLatin1(comando));
        // Not a fatal assertion, because those return without a value and this function returns a
        // pointer. The result may therefore be null, and callers assert on it.
        EXPECT_NE(azione, nullptr);
        if (azione)
            azione->trigger();
        QCoreApplication::processEvents();
        return DlgFindAndReplace::Istanza();
    }
    QComboBox *Cerca(DlgFindAndReplace *d) { return Trova<QComboBox>(d, "searchTextComboBox"); }
    void Clicca(DlgFindAndReplace *d, const char *pulsante)
    {
        auto *b = Trova<QPushButton>(d, pulsante);
        ASSERT_NE(b, nullptr) << pulsante;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Writes through the model, as a cell edit does, and takes a row of the model; the column is
    // the description's position in the view.
    void Scrivi(int riga, const QString &testo)
    {
        ASSERT_TRUE(modello->setData(modello->index(riga, colonna), testo));
    }
    QString Descrizione(int riga) const
    {
        QString testo;
        pagina->GetTabDati()->CampoDatiGet(riga, kDescrizione, testo);
        return testo;
    }
    // Relies on the message list only growing: everything past the count taken in SetUp is new,
    // and the result is empty when nothing was added.
    QStringList NuoviMessaggi() const { return doc.Messaggi().mid(messaggiPrima); }

    widgettest::DocumentoWidget doc;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
    finestratest::AreaConTrova cornice;
    KorDataWindow *finestra = nullptr;
    TabDatiView *pagina = nullptr;
    KorTableModel *modello = nullptr;
    int colonna = -1;
    int messaggiPrima = 0;
};

TEST_F(TrovaNellaFinestra, the_find_command_opens_the_window_with_the_current_cell_text)
{
    DlgFindAndReplace *d = ApriDa(2);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Cerca(d)->currentText(), Descrizione(2));
}

TEST_F(TrovaNellaFinestra, find_next_moves_the_page_current_cell_to_the_match)
{
    Scrivi(5, QStringLiteral("Zebra crossing"));
    DlgFindAndReplace *d = ApriDa(1);
    ASSERT_NE(d, nullptr);
    // Replaces the current cell's text that the command put there. The lower-case word must still
    // find "Zebra crossing", so the search is expected to ignore case, going from row 1 down to
    // row 5.
    Cerca(d)->setCurrentText(QStringLiteral("zebra"));
    Clicca(d, "findNextButton");
    const QModelIndex corrente = pagina->GetTableView()->currentIndex();
    EXPECT_EQ(corrente.row(), 5);
    EXPECT_EQ(corrente.column(), colonna);
    // The position the window keeps is the page's cell.
    StruFindReplace globale;
    // The struct is local and fresh, so a position of row 5 can come only from the search state
    // shared by the program.
    StruFindReplace::InitPosizioneRicerca(globale);
    EXPECT_EQ(globale.found.riga, 5);
    EXPECT_EQ(globale.found.colonna, colonna);
    EXPECT_FALSE(NuoviMessaggi().join('\n').contains(QStringLiteral("Text not found")));
}

TEST_F(TrovaNellaFinestra, a_missing_text_posts_text_not_found_and_leaves_the_cell)
{
    DlgFindAndReplace *d = ApriDa(3);
    ASSERT_NE(d, nullptr);
    Cerca(d)->setCurrentText(QStringLiteral("qwertzuiop"));
    Clicca(d, "findNextButton");
    EXPECT_EQ(pagina->GetTableView()->currentIndex().row(), 3);
    ASSERT_FALSE(NuoviMessaggi().isEmpty());
    EXPECT_TRUE(NuoviMessaggi().join('\n').contains(QStringLiteral("Text not found")))
        << NuoviMessaggi().join('\n').toStdString();
}

TEST_F(TrovaNellaFinestra, find_all_lists_every_match_of_the_page)
{
    // The three matches differ in place and case: at the start, at the end and in capitals. All
    // must be listed, starting from row 0.
    Scrivi(1, QStringLiteral("Zebra one"));
    Scrivi(3, QStringLiteral("two zebra"));
    Scrivi(6, QStringLiteral("ZEBRA three"));
    DlgFindAndReplace *d = ApriDa(0);
    ASSERT_NE(d, nullptr);
    Cerca(d)->setCurrentText(QStringLiteral("zebra"));
    Clicca(d, "findAllButton");
    EXPECT_EQ(cornice.trovati.Count(), 3);
    EXPECT_TRUE(NuoviMessaggi().join('\n').indexOf(QStringLiteral("Text not found")) < 0);
}

TEST_F(TrovaNellaFinestra, replace_all_changes_every_match_in_one_undo_step)
{
    Scrivi(1, QStringLiteral("Zebra one"));
    Scrivi(4, QStringLiteral("two zebra"));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // Counted after the two edits above, which may add undo steps of their own, so the difference
    // below belongs to the replacement alone.
    const int passi = storia->GetNumeroUndo();
    DlgFindAndReplace *d = ApriDa(0, "Replace");
    ASSERT_NE(d, nullptr);
    Cerca(d)->setCurrentText(QStringLiteral("zebra"));
    Trova<QComboBox>(d, "replaceWithComboBox")->setCurrentText(QStringLiteral("Lion"));
    Clicca(d, "replaceAllButton");
    // The replacement goes in as typed, whatever the case of the text it replaces, and the rest of
    // the cell stays.
    EXPECT_EQ(Descrizione(1), QStringLiteral("Lion one"));
    EXPECT_EQ(Descrizione(4), QStringLiteral("two Lion"));
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    // Two cells changed but one step was added, so a single Undo has to bring both texts back,
    // including the capital in "Zebra one".
    pagina->GetAction(QStringLiteral("Undo"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Descrizione(1), QStringLiteral("Zebra one"));
    EXPECT_EQ(Descrizione(4), QStringLiteral("two zebra"));
}

} // namespace
