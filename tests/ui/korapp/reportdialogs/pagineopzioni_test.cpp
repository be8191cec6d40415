// The attachments, cash-book report and enhanced statement pages in a page
// dialog over files saved with the file writer, driven with clicks and keys.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/table/basecolumns.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "system/cstringnumero.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportdialogs/tabcontcassaprospetto.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampaallegati.h"
#include "ui/korapp/reportdialogs/tabreportsemplice.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

using korvel::GuidaModale;
// A date in the local short format, as the period headers are written.
QString Data(const char *data)
{
    // The expected text comes from the conversion itself at run time, so the tests stay
    // independent of how the current locale lays out a date.
    return CStringNumero::ConvSNumToDate(QLatin1String(data), QString());
}

// Ids of the three cells these tests fill and read back in the documents table; the third holds
// the whole attachment as a JSON string.
constexpr int kRowId = BaseColumns::CD_BASE_ROW_ID;
constexpr int kDescrizione = BaseColumns::CD_BASE_DESCRIPTION;
constexpr int kAllegato = BaseColumns::CD_BASE_ATTACHEMENTS;

// Builds a row in memory with its key, description and attachment cells set. The texts go through
// QLatin1String, so keep them to Latin-1 characters.
TipoRiga Documento(const char *chiave, const char *descrizione, int tipo, const char *testo)
{
    // The cell is written through CampoMimeType rather than as a literal, so the helpers below can
    // parse it with the same class.
    CampoMimeType allegato;
    allegato.SetContentType(tipo);
    allegato.SetTesto(QLatin1String(testo));
    TipoRiga riga;
    riga.CampoDatiSetString(kRowId, QLatin1String(chiave));
    riga.CampoDatiSetString(kDescrizione, QLatin1String(descrizione));
    riga.CampoDatiSetString(kAllegato, allegato.ToJson());
    return riga;
}

// "key|description|content type" of every row of the table "Documents".
QStringList Documenti(const KorCartella *cartella)
{
    QStringList righe;
    // A missing table gives the single entry "(no table)", which a comparison can tell from a
    // table that exists but has no filled rows.
    const KDTabDati *tabella = cartella->GetDataUnit(KorCartella::IdTabellaDocumenti);
    if (!tabella)
        return {QStringLiteral("(no table)")};
    for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        // Blank rows are skipped, so the expected lists name the filled rows alone, still in table
        // order.
        if (riga.IsVuota())
            continue;
        CampoMimeType allegato;
        // The JSON is parsed just to get the content type. The attachment's text is not part of
        // the result, so a test of a text change has to read the cell with Allegato.
        allegato.FromJson(riga.CampoDatiGetString(kAllegato));
        righe << riga.CampoDatiGetString(kRowId) + QLatin1Char('|')
                     + riga.CampoDatiGetString(kDescrizione) + QLatin1Char('|')
                     + QString::number(allegato.GetContentType());
    }
    return righe;
}

// The attachment JSON of the row with the key.
QString Allegato(const KorCartella *cartella, const QString &chiave)
{
    // The table pointer is used without a test, so the table must exist: a test that starts
    // without one calls this after OK. The first row with the key wins, and an unknown key gives
    // an empty string.
    const RigaList &righe = cartella->GetDataUnit(KorCartella::IdTabellaDocumenti)->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetString(kRowId) == chiave)
            return righe.At(i).CampoDatiGetString(kAllegato);
    }
    return QString();
}

// The text editor of an attachment: types the text, then OK.
GuidaModale::Passo Scrivi(const QString &testo)
{
    // The text is captured by value because the step runs later, when the modal window is open and
    // the caller's argument may be gone. A failed ASSERT inside the lambda leaves the lambda
    // alone, without the click on OK.
    return [testo](QWidget *modale) {
        auto *editor = modale->findChild<QTextEdit *>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // The keys go in at the cursor and nothing is selected first, so text already in the
        // editor would stay. The edit test selects the old text itself for that reason.
        QTest::keyClicks(editor, testo);
        modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    };
}

// A test calls Apri, fills selezionati if it needs ticks, calls Mostra, and then drives the page.
// Mostra needs the conta pointer that Apri sets, and the widget helpers need the page that Mostra
// creates.
class Allegati : public ::testing::Test
{
protected:
    // A double-entry file with the documents, saved and read back.
    void Apri(std::initializer_list<TipoRiga> documenti, bool conTabella = true)
    {
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        // With conTabella false the file is saved without a documents table, which is not the same
        // case as a table with no rows.
        if (conTabella) {
            KDTabDati *tabella = TabelleCartella::CreaTabellaDocumenti(*nuovo);
            // This is a copy of the table's rows. The appended rows reach the table with SetRighe
            // below and would be lost without it.
            RigaList righe = tabella->GetRighe();
            for (const TipoRiga &riga : documenti)
                righe.AppendRiga(riga, true);
            tabella->SetRighe(righe);
        }
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("allegati.ac2")));
        // The tests work on the document read back from disk, not on the one built here, so what
        // they see has passed through the file format.
        letto = amb.Apri(QStringLiteral("allegati.ac2"));
        ASSERT_NE(letto, nullptr);
        conta = qobject_cast<ContBase *>(letto->GetApplicazione());
        ASSERT_NE(conta, nullptr);
    }
    void Mostra()
    {
        ospite = std::make_unique<paginetest::Ospite>();
        // The page gets the address of selezionati. Its changes show in the test directly, and the
        // tests fill the list before this call so that the page opens with it.
        pagina = new TabDoppiabaseStampaAllegati(conta, &selezionati, ospite.get());
        ospite->AggiungiTab(pagina);
        ospite->show();
        vista = pagina->findChild<QListView *>(QStringLiteral("attachmentsListView"));
        // The tests move rows in the model with takeRow and insertRow, so they depend on the view
        // using a QStandardItemModel; another model would leave this pointer null.
        modello = qobject_cast<QStandardItemModel *>(vista->model());
    }
    QPushButton *Pulsante(const char *nome)
    {
        return pagina->findChild<QPushButton *>(QLatin1String(nome));
    }
    void Clic(const char *nome) { QTest::mouseClick(Pulsante(nome), Qt::LeftButton); }
    // OK is pressed on the dialog's own button box, so the page writes its data to the table along
    // the dialog's route and not through a direct call.
    void Ok() { ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click(); }

    dlgtest::Risponditori risponditori;
    journaltest::AmbienteFile amb;
    KorCartella *letto = nullptr;
    ContBase *conta = nullptr;
    QStringList selezionati;
    // Declared after selezionati and amb, so it is destroyed before them: the page holds pointers
    // to the list and to the application of the open file.
    std::unique_ptr<paginetest::Ospite> ospite;
    TabDoppiabaseStampaAllegati *pagina = nullptr;
    QListView *vista = nullptr;
    QStandardItemModel *modello = nullptr;
};

// Starts from a file with no documents table: the page has to open on an empty list, and OK has to
// create the table together with its first row.
TEST_F(Allegati, FirstAttachmentCreatesTheTable)
{
    Apri({}, false);
    ASSERT_EQ(letto->GetDataUnit(KorCartella::IdTabellaDocumenti), nullptr);
    Mostra();
    EXPECT_EQ(modello->rowCount(), 0);
    EXPECT_FALSE(Pulsante("removeButton")->isEnabled());
    EXPECT_FALSE(Pulsante("editButton")->isEnabled());
    // The step is registered before the click, because the click opens a modal editor and returns
    // when that has closed. Rimasti() being 0 afterwards proves that the step ran.
    GuidaModale guida({Scrivi(QStringLiteral("Notes to the balance"))});
    Clic("addButton");
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(paginetest::Testi(vista), QStringList({"Attachment 1"}));
    EXPECT_EQ(paginetest::Spunte(vista), QList<int>({Qt::Checked}));
    // The new attachment is ticked and its key is in the record's list before OK, while the table
    // is written with OK.
    EXPECT_EQ(selezionati, QStringList({"attachment_1"}));
    EXPECT_TRUE(Pulsante("editButton")->isEnabled());
    Ok();
    // The last field is the content type: a new attachment is stored with type 1, the number that
    // the HTML documents in the other tests also show.
    EXPECT_EQ(Documenti(letto), QStringList({"attachment_1|Attachment 1|1"}));
    EXPECT_EQ(selezionati, QStringList({"attachment_1"}));
    CampoMimeType allegato;
    allegato.FromJson(Allegato(letto, QStringLiteral("attachment_1")));
    // The attachment is HTML, so the typed words are looked for inside the stored text; an exact
    // comparison would also have to match the markup around them.
    EXPECT_TRUE(allegato.GetTesto().contains(QStringLiteral("Notes to the balance")));
}

// The stored keys use the numbers 2 and 3. Number 1 is free but is not taken: the new key is
// attachment_4, and its default description carries the same number.
TEST_F(Allegati, NewKeyPassesEveryStoredKey)
{
    Apri({Documento("attachment_2", "Second", CampoMimeType::CT_TEXT_HTML, "<p>two</p>"),
          Documento("notes", "Notes", CampoMimeType::CT_TEXT_PLAIN, "plain"),
          Documento("attachment_3", "Logo", CampoMimeType::CT_IMAGE_PNG, "")});
    Mostra();
    // The picture is not listed, yet its key is taken.
    EXPECT_EQ(paginetest::Testi(vista), QStringList({"Second", "Notes"}));
    GuidaModale guida({Scrivi(QStringLiteral("x"))});
    Clic("addButton");
    EXPECT_EQ(selezionati, QStringList({"attachment_4"}));
    Ok();
    // OK must not drop what the page does not list: the picture keeps its row, key and type 4, and
    // the new attachment goes after it.
    EXPECT_EQ(Documenti(letto),
              QStringList({"attachment_2|Second|1",
                           "notes|Notes|2",
                           "attachment_3|Logo|4",
                           "attachment_4|Attachment 4|1"}));
}

// Order and ticks belong to the record's list, names and contents to the table. This test changes
// the three together and checks where each one ends up.
TEST_F(Allegati, OrderTicksAndNamesReachRecordAndTable)
{
    Apri({Documento("a1", "First", CampoMimeType::CT_TEXT_HTML, "1"),
          Documento("a2", "Second", CampoMimeType::CT_TEXT_PLAIN, "2"),
          Documento("a3", "Third", CampoMimeType::CT_TEXT_HTML, "3")});
    // The list holds the ticked keys in print order. "gone" has no row in the table, and it is
    // missing from the list after OK.
    selezionati = QStringList({"a3", "a1", "gone"});
    Mostra();
    // The ticked ones first, in the record's order; an unknown key is ignored.
    EXPECT_EQ(paginetest::Testi(vista), QStringList({"Third", "First", "Second"}));
    EXPECT_EQ(paginetest::Spunte(vista), QList<int>({Qt::Checked, Qt::Checked, Qt::Unchecked}));
    // The offscreen platform runs no drag: the row moves as a drop moves it.
    modello->insertRow(0, modello->takeRow(1));
    // The row numbers count after the move: Third, First, Second has become First, Third, Second,
    // so index 1 is "Third" and index 2 is "Second".
    paginetest::Spunta(vista, 1); // "Third" unticked
    paginetest::Spunta(vista, 2); // "Second" ticked
    // Renamed in place.
    vista->setCurrentIndex(modello->index(0, 0));
    // F2 is the edit key of the view and acts on the current index, which is why that is set
    // first. The line edit it opens is a child of the view and can be found there.
    QTest::keyClick(vista, Qt::Key_F2);
    auto *editor = vista->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits from a queued call
    EXPECT_EQ(paginetest::Testi(vista), QStringList({"Renamed", "Third", "Second"}));
    // Counted after the changes in the view and just before OK, so the difference of one below is
    // the step that OK itself adds.
    const int passiPrima = letto->GetStoriaUndo()->GetNumeroUndo();
    Ok();
    // Two orders to keep apart: the list follows the view, "a1" before "a2" with the unticked "a3"
    // left out, while the table below keeps its stored row order although "Third" now stands
    // second in the view.
    EXPECT_EQ(selezionati, QStringList({"a1", "a2"}));
    EXPECT_EQ(Documenti(letto), QStringList({"a1|Renamed|1", "a2|Second|2", "a3|Third|1"}));
    EXPECT_EQ(letto->GetStoriaUndo()->GetNumeroUndo(), passiPrima + 1);
}

// Reading an unchanged page must leave the table alone; otherwise opening the dialog and pressing
// OK would add an empty undo step.
TEST_F(Allegati, NothingChangedAddsNoUndoStep)
{
    Apri({Documento("a1", "First", CampoMimeType::CT_TEXT_HTML, "1")});
    selezionati = QStringList({"a1"});
    Mostra();
    const int passiPrima = letto->GetStoriaUndo()->GetNumeroUndo();
    Ok();
    EXPECT_EQ(letto->GetStoriaUndo()->GetNumeroUndo(), passiPrima);
    EXPECT_EQ(selezionati, QStringList({"a1"}));
}

TEST_F(Allegati, RemovalIsAppliedOnceAndUndoneToTheSavedFile)
{
    Apri({Documento("a1", "First", CampoMimeType::CT_TEXT_HTML, "1"),
          Documento("a2", "Second", CampoMimeType::CT_TEXT_PLAIN, "2")});
    // Saved before the page is opened, as the reference for the byte comparison at the end.
    ASSERT_TRUE(amb.Salva(letto, QStringLiteral("prima.ac2")));
    selezionati = QStringList({"a1", "a2"});
    Mostra();
    const int passiPrima = letto->GetStoriaUndo()->GetNumeroUndo();
    // No row is selected by the test; the click takes "a1", the first one in the list.
    Clic("removeButton");
    // The record's list changes at once, the table when the page is read.
    EXPECT_EQ(selezionati, QStringList({"a2"}));
    EXPECT_EQ(Documenti(letto).size(), 2);
    GuidaModale guida({Scrivi(QStringLiteral("new"))});
    Clic("addButton");
    Ok();
    // The removal and the new attachment reach the table together in one undo step. The new key is
    // attachment_1, as neither "a1" nor "a2" uses that form, and its row goes last.
    EXPECT_EQ(Documenti(letto), QStringList({"a2|Second|2", "attachment_1|Attachment 1|1"}));
    EXPECT_EQ(letto->GetStoriaUndo()->GetNumeroUndo(), passiPrima + 1);
    // Read again, as the tree dialogs do: no further step.
    pagina->LeggiDatiDialog();
    EXPECT_EQ(letto->GetStoriaUndo()->GetNumeroUndo(), passiPrima + 1);

    // A single undo has to bring back "a1" and take out the new attachment, since both changes
    // were made in the same step.
    ASSERT_TRUE(letto->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Documenti(letto), QStringList({"a1|First|1", "a2|Second|2"}));
    ASSERT_TRUE(amb.Salva(letto, QStringLiteral("dopo.ac2")));
    QFile prima(amb.Percorso(QStringLiteral("prima.ac2")));
    QFile dopo(amb.Percorso(QStringLiteral("dopo.ac2")));
    ASSERT_TRUE(prima.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    // The two contents are compared inside EXPECT_TRUE so that a failure does not print whole
    // files into the log, as EXPECT_EQ would.
    EXPECT_TRUE(prima.readAll() == dopo.readAll());
}

// Cancel protects the table, not the record's list: the row "a1" stays, but its key was taken out
// of selezionati by the click and is not put back.
TEST_F(Allegati, CancelledRemovalLeavesTheTable)
{
    Apri({Documento("a1", "First", CampoMimeType::CT_TEXT_HTML, "1")});
    selezionati = QStringList({"a1"});
    Mostra();
    QSignalSpy cambi(pagina, &TabDoppiabaseStampaAllegati::listaAllegatiChanged);
    Clic("removeButton");
    // The only attachment is gone, so there is nothing left for the button to act on.
    EXPECT_FALSE(Pulsante("removeButton")->isEnabled());
    ospite->GetButtonBox()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(Documenti(letto), QStringList({"a1|First|1"}));
    EXPECT_TRUE(selezionati.isEmpty());
}

TEST_F(Allegati, EditedTextReachesTheTable)
{
    Apri({Documento("a2", "Plain", CampoMimeType::CT_TEXT_PLAIN, "old")});
    // selezionati is empty here, so the attachment is listed without a tick; it can be edited all
    // the same.
    Mostra();
    QSignalSpy cambi(pagina, &TabDoppiabaseStampaAllegati::listaAllegatiChanged);
    GuidaModale guida({[](QWidget *modale) {
        auto *editor = modale->findChild<QTextEdit *>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("old"));
        // Selecting everything first makes the typed text replace "old" and not join it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("new text"));
        modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }});
    Clic("editButton");
    EXPECT_EQ(guida.Rimasti(), 0);
    // One edit confirmed with OK sends the signal once, before the page itself is read.
    EXPECT_EQ(cambi.count(), 1);
    Ok();
    CampoMimeType allegato;
    allegato.FromJson(Allegato(letto, QStringLiteral("a2")));
    // An exact comparison works for this type: the editor is a rich text widget, but a plain text
    // attachment must come back without markup and with its type unchanged.
    EXPECT_EQ(allegato.GetTesto(), QStringLiteral("new text"));
    EXPECT_EQ(allegato.GetContentType(), CampoMimeType::CT_TEXT_PLAIN);
}

// Cash-book report page.
class ProspettoCassa : public paginetest::DocumentoPagine
{
protected:
    void Mostra()
    {
        conta = Apri(QStringLiteral("prospetto.ac2"), false);
        ASSERT_NE(conta, nullptr);
        ospite = std::make_unique<paginetest::Ospite>();
        // The page edits parametri through this pointer, so a test sets the starting values before
        // it calls Mostra and reads the results from the same object.
        ospite->AggiungiTab(new TabContCassaProspetto(conta, &parametri, ospite.get()));
        ospite->show();
    }
    // Finds a widget by type and object name; the default type fits the check boxes, the radio
    // buttons have to be named. The result is null if either does not match.
    template<typename T = QCheckBox>
    T *W(const char *nome)
    {
        return ospite->findChild<T *>(QLatin1String(nome));
    }

    dlgtest::Risponditori risponditori;
    ContBase *conta = nullptr;
    ProspettoParam parametri;
    // Must stay below parametri: members are destroyed in reverse order, so the page goes before
    // the record it points to.
    std::unique_ptr<paginetest::Ospite> ospite;
};

TEST_F(ProspettoCassa, ExcludeAccountsDisablesButKeepsTwoOptions)
{
    parametri.opzioneConMovimento = true;
    Mostra();
    EXPECT_TRUE(W<QRadioButton>("reportAccountsRadioButton")->isChecked());
    dlgtest::Spunta(W("SoloTotCheckBox"));
    // The value is in the record right after the click, without waiting for OK.
    EXPECT_TRUE(parametri.opzioneSoloTotali);
    EXPECT_FALSE(W("conMovCheckBox")->isEnabled());
    EXPECT_FALSE(W("saldoZeroCheckBox")->isEnabled());
    EXPECT_TRUE(W("gruppiSenzaContiCheckBox")->isEnabled());
    dlgtest::Spunta(W("gruppiSenzaContiCheckBox"));
    ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    // A disabled box keeps its value: the option set at the start is still true after OK, and the
    // one that was off has not been switched on.
    EXPECT_TRUE(parametri.opzioneConMovimento);
    EXPECT_FALSE(parametri.opzioneSaldoZero);
    EXPECT_TRUE(parametri.opzioneEscludiGruppiSenzaConti);
}

TEST_F(ProspettoCassa, UnknownTableIdStaysAndAClickIsKeptOnCancel)
{
    // Neither of the two radio buttons stands for 102. The page must open with both unticked, and
    // OK must not replace the value with that of a button.
    parametri.tabIdVisibile = 102;
    Mostra();
    EXPECT_FALSE(W<QRadioButton>("reportAccountsRadioButton")->isChecked());
    EXPECT_FALSE(W<QRadioButton>("reportCategoriesRadioButton")->isChecked());
    ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(parametri.tabIdVisibile, 102);

    // The first dialog is destroyed before the second one is built, so two pages are not working
    // on the same record at once.
    ospite.reset();
    ospite = std::make_unique<paginetest::Ospite>();
    ospite->AggiungiTab(new TabContCassaProspetto(conta, &parametri, ospite.get()));
    ospite->show();
    dlgtest::Spunta(W<QRadioButton>("reportCategoriesRadioButton"));
    // The categories button writes 101 at once. Cancel does not bring back 102.
    EXPECT_EQ(parametri.tabIdVisibile, 101);
    ospite->GetButtonBox()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(parametri.tabIdVisibile, 101);
}

// Enhanced statement page, with the period page that refills it.
class ReportSemplice : public paginetest::DocumentoPagine
{
protected:
    void Mostra()
    {
        conta = Apri(QStringLiteral("semplice.ac2"), false);
        ASSERT_NE(conta, nullptr);
        // The limits span the year 2024, and the quarters offered by the period page are cut from
        // them: the first one runs from 20240101 to 20240331.
        DatiSelezionaPeriodo limiti;
        limiti.periodoSpecificato = true;
        limiti.csPeriodo_DataInizio = QStringLiteral("20240101");
        limiti.csPeriodo_DataFine = QStringLiteral("20241231");
        ospite = std::make_unique<paginetest::Ospite>();
        pagina = new TabReportSemplice(&opzioni, ospite.get());
        // Both pages work on the same options: this one edits opzioni.periodo, and the statement
        // page reads it when it refills its headers.
        periodo = new TabSelezionaPeriodo(&opzioni.periodo, limiti, ospite.get());
        // The order fixes the tab indexes used below: 0 is the statement page, 1 the period page.
        ospite->AggiungiTab(pagina);
        ospite->AggiungiTab(periodo);
        // Without this connection a new period would reach the options but not the fields already
        // shown on the statement page.
        QObject::connect(periodo,
                         &TabSelezionaPeriodo::periodoChanged,
                         pagina,
                         &TabReportSemplice::AggiornaDatiDialog);
        ospite->show();
    }
    template<typename T = QCheckBox>
    T *W(const char *nome)
    {
        return ospite->findChild<T *>(QLatin1String(nome));
    }
    QString Testo(const char *nome) { return W<QLineEdit>(nome)->text(); }
    // Chooses the quarter as a user does and returns to the statement page, so that the checks
    // that follow look at the page in front.
    void PrimoTrimestre()
    {
        ospite->GetTabWidget()->setCurrentIndex(1);
        dlgtest::Spunta(W<QRadioButton>("periodSelectionRadioButton"));
        paginetest::Scegli(W<QComboBox>("monthComboBox"), QStringLiteral("1. Quarter"));
        ospite->GetTabWidget()->setCurrentIndex(0);
    }

    dlgtest::Risponditori risponditori;
    ContBase *conta = nullptr;
    ReportSempliceOpzioni opzioni;
    // Kept after opzioni so that the dialog and its two pages are destroyed before the options
    // they point to.
    std::unique_ptr<paginetest::Ospite> ospite;
    TabReportSemplice *pagina = nullptr;
    TabSelezionaPeriodo *periodo = nullptr;
};

TEST_F(ReportSemplice, PeriodReplacesTheThreePeriodHeaders)
{
    // Three headers exist twice in the options: the own texts, and a second set with names ending
    // in "Periodo" that is shown while a period is chosen. Choosing one must fill the second set
    // and leave the first alone.
    opzioni.csIntestazione4 = QStringLiteral("Year 2024");
    opzioni.csInt_Conti_Importo1 = QStringLiteral("Opening");
    opzioni.csInt_Conti_Importo2 = QStringLiteral("Closing");
    opzioni.csIntestazione4Periodo = QStringLiteral("stale");
    opzioni.conSaldoPrecedente = true;
    Mostra();
    EXPECT_EQ(Testo("intest4LineEdit"), QStringLiteral("Year 2024"));
    EXPECT_TRUE(W("budgetCheckBox")->isEnabled());

    PrimoTrimestre();
    EXPECT_EQ(Testo("intest4LineEdit"), opzioni.periodo.GetTestoPeriodo());
    EXPECT_NE(Testo("intest4LineEdit"), QStringLiteral("stale"));
    EXPECT_EQ(Testo("dataInizialeLineEdit"), Data("20240101"));
    EXPECT_EQ(Testo("dataFinaleLineEdit"), Data("20240331"));
    for (const char *nome :
         {"annoPrecedenteLineEdit", "conSaldoPrecedenteCheckBox", "budgetCheckBox"})
        EXPECT_FALSE(ospite->findChild<QWidget *>(QLatin1String(nome))->isEnabled()) << nome;
    // The option is greyed out during a period but keeps its tick, so it counts again once the
    // whole period is back.
    EXPECT_TRUE(W("conSaldoPrecedenteCheckBox")->isChecked());

    // A typed period header is kept while the period stays.
    paginetest::Digita(W<QLineEdit>("dataInizialeLineEdit"), QStringLiteral("From January"));
    ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    // The typed text goes to the period's copy of the header; "Opening" in the own copy has to
    // survive the OK.
    EXPECT_EQ(opzioni.csInt_Conti_Importo1Periodo, QStringLiteral("From January"));
    EXPECT_EQ(opzioni.csInt_Conti_Importo1, QStringLiteral("Opening"));
    EXPECT_EQ(opzioni.csIntestazione4, QStringLiteral("Year 2024"));
    EXPECT_TRUE(opzioni.conSaldoPrecedente);
}

TEST_F(ReportSemplice, WholePeriodShowsTheOwnTextsAgain)
{
    opzioni.csInt_Conti_Importo1 = QStringLiteral("Opening");
    Mostra();
    PrimoTrimestre();
    ospite->GetTabWidget()->setCurrentIndex(1);
    dlgtest::Spunta(W<QRadioButton>("periodAllRadioButton"));
    ospite->GetTabWidget()->setCurrentIndex(0);
    EXPECT_EQ(Testo("dataInizialeLineEdit"), QStringLiteral("Opening"));
    EXPECT_TRUE(W("budgetCheckBox")->isEnabled());
    // The period set made from the quarter stays for the next time.
    EXPECT_EQ(opzioni.csInt_Conti_Importo2Periodo, Data("20240331"));
}

TEST_F(ReportSemplice, NewPageRefillsAStoredPeriod)
{
    opzioni.periodo.periodoSpecificato = true;
    opzioni.periodo.csPeriodo_DataInizio = QStringLiteral("20240401");
    opzioni.periodo.csPeriodo_DataFine = QStringLiteral("20240630");
    // A header typed for an earlier period is not kept when a page is opened: it is filled again
    // from the stored period, here 20240401.
    opzioni.csInt_Conti_Importo1Periodo = QStringLiteral("typed last time");
    Mostra();
    EXPECT_EQ(Testo("dataInizialeLineEdit"), Data("20240401"));
    // The record already holds the new text although OK was not pressed.
    EXPECT_EQ(opzioni.csInt_Conti_Importo1Periodo, Data("20240401"));
}

} // namespace
