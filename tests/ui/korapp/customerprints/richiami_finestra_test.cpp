// Payment reminders from the Customers menu of the accounting window, on the
// saved double-entry file of the open-invoice tests (today fixed at 1 May
// 2024): the letters through their settings dialog, the preview and its
// PDF, and the reminder printing through its wizard and a layout app; what
// lands in the Transactions table, in the open-invoice journal once saved and
// reopened, and what undo gives back.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "report/documentnode.h"
#include "system/clock.h"
#include "system/cstringnumero.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/ui/korapp/accounting/documentoclienti.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "tests/ui/korapp/reportdialogs/stampeclientiprova.h"
#include "tests/ui/preview/anteprimatestsupport.h"
#include "ui/korapp/customerprints/richiami_creator.h"
#include "ui/korapp/customerprints/stamparichiami_creator.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;
using stampeclientiprova::Clicca;
using stampeclientiprova::Figlio;
using S = JournalBaseSelection;

// Runs payment reminders from the Customers menu, or directly through their creator, and checks
// both the printed text and the rows they book. A test fixes its document with Apri, starts an
// entry with Menu and a step that operates the modal dialog, and then fetches the preview;
// Richiami and the row count tell what was booked. The helpers share cartella and finestra, so
// Apri has to come before them. Repetition is the recurring theme: rebuilding a preview or
// printing again on the same day must leave the Transactions table with one reminder.
QByteArray Leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The base class supplies the environment, the current document and the directory for the files;
// this class adds the fixed day, the menu handling and the reading of booked reminders. The text
// given to the base is a name for this fixture's own use.
class RichiamiFinestra : public stampeclientiprova::StampeClientiProva
{
protected:
    RichiamiFinestra()
        : StampeClientiProva(QStringLiteral("richiamifinestra"))
    {}
    void SetUp() override
    {
        // Set before anything is prepared, because whether an invoice is due and under which date
        // a reminder is booked depend on today.
        CClock::SetFixed(QDate(2024, 5, 1));
        PreparaArea(&risposte);
        // A fatal failure inside a helper ends just the helper. The macro carries it over, so that
        // SetUp stops as well and the test body isn't run.
        ASSERT_NO_FATAL_FAILURE(PreparaAppsEPortale());
    }
    // Also runs after a failed test. An open preview is closed before the area and its documents,
    // and the clock is released last, when nothing of the test needs the fixed day any more.
    void TearDown() override
    {
        DlgPrintPreview2::closePreview();
        ChiudiArea();
        RipristinaAppsEPortale();
        CClock::Reset();
    }

    // The document saved as nome and shown; its transactions recalculated.
    void Apri(KorCartella *nuovo, const QString &nome)
    {
        ASSERT_NE(nuovo, nullptr);
        finestra = qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, nome, true));
        ASSERT_NE(finestra, nullptr);
        Conta()->Ricalcola();
        // The flag is cleared after the recalculation and the messages after that, so a later
        // modified document or message comes from the test's own steps.
        cartella->SetModificata(false);
        amb.msgMgr.ClearList(true);
    }
    // Null if the document holds an application of another kind.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Fetched anew on each call, so it follows cartella when a test reloads its document.
    KDTabDati *Movimenti() const { return cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI); }

    // The item of the Customers menu triggered, the modal dialog driven by passo.
    void Menu(const QString &testo, const GuidaModale::Passo &passo)
    {
        // Created before the trigger, which doesn't return until the modal dialog is closed; passo
        // runs inside that time.
        GuidaModale guida({passo});
        QAction *trovata = nullptr;
        for (QMenu *menu : finestra->findChildren<QMenu *>()) {
            if (menu->title() != QStringLiteral("&Customers"))
                continue;
            // Menus adjust their entries when they are about to open. As the menu isn't really
            // opened here, the signal is sent by hand before the enabled state is read.
            emit menu->aboutToShow();
            for (QAction *a : menu->actions())
                if (a->text() == testo && a->isEnabled())
                    trovata = a;
        }
        // A disabled entry counts as missing, so this fails both for a wrong text and for an entry
        // that can't be used.
        ASSERT_NE(trovata, nullptr) << testo.toStdString();
        trovata->trigger();
        // Exactly one dialog handled and none unexpected: a warning box that popped up on the way
        // would make the second count differ.
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    static DlgPrintPreview2 *Anteprima() { return anteprimatest::AnteprimaPronta(); }
    // The preview's PDF as pdftotext reads it.
    QString TestoPdf(DlgPrintPreview2 *anteprima, const QString &nome)
    {
        // Tests pass a different name for each preview, so that the text of a rebuilt one can't
        // come from the earlier PDF.
        const QString file = radice.filePath(nome);
        EXPECT_TRUE(anteprimatest::SalvaPdf(anteprima, file)) << nome.toStdString();
        // With -raw the text comes in the order of the content stream, which the line-by-line
        // checks work on, and the final "-" sends it to standard output, where uscita picks it up.
        return korvel::Esegui(QStringLiteral("pdftotext"),
                              {QStringLiteral("-raw"), file, QStringLiteral("-")})
            .uscita;
    }
    // The preview built again, as its refresh does.
    static DlgPrintPreview2 *Ricostruisci(DlgPrintPreview2 *anteprima)
    {
        // Callers go on with the returned pointer rather than the one they passed in, since the
        // preview is looked up again after the refresh.
        anteprima->refreshAction()->trigger();
        QCoreApplication::processEvents();
        return Anteprima();
    }
    // Transactions whose DocType starts with 16: date|invoice|type|description|account.
    QStringList Richiami() const
    {
        // Keeps the order of the table and joins five fields, so one comparison covers number,
        // order and content of the reminders. A first reminder for F1 reads "20240501|F1|16.1|1.
        // Richiamo|C1".
        QStringList righe;
        const RigaList &movimenti = Movimenti()->GetRighe();
        for (int i = 0; i < movimenti.Count(); ++i) {
            const TipoRiga &r = movimenti.At(i);
            if (r.CampoDatiGetRef(1030).startsWith(QLatin1String("16")))
                righe << QStringList{r.CampoDatiGetString(1010),
                                     r.CampoDatiGetString(1031),
                                     r.CampoDatiGetString(1030),
                                     r.CampoDatiGetString(1012),
                                     r.CampoDatiGetString(1350)}
                             .join(QLatin1Char('|'));
        }
        return righe;
    }
    // Every undo step taken back.
    void AnnullaTutto()
    {
        StoriaUndo *storia = cartella->GetStoriaUndo();
        // The loop depends on the counter going down. A step that can't be undone ends it through
        // the ASSERT, which would otherwise repeat without end.
        while (storia->GetNumeroUndo() > 0)
            ASSERT_TRUE(storia->Annulla());
    }

    // PreparaArea gets its address, and ChiudiArea runs in TearDown while it still exists.
    stampeclientiprova::Risposte risposte;
    ContaBaseWindow *finestra = nullptr;
};

TEST_F(RichiamiFinestra, letters_from_the_menu_book_one_reminder_once_and_undo_restores_the_file)
{
    ASSERT_NO_FATAL_FAILURE(Apri(documentoclienti::Crea(amb), QStringLiteral("clienti.ac2")));
    // The letters' composition as the dialog stores it, so that the file
    // compared below differs only by what the letters book.
    {
        // Stores default settings under the default name, as confirming the dialog does. Without
        // this the dialog would add them to the file later, and the undone document couldn't equal
        // the saved one.
        IPreferiti preferiti(cartella, Richiami_Creator::IdPreferiti(), QString());
        preferiti.SetIndiceSelezionato(0);
        preferiti.SalvaPreferito(preferiti.GetNomePredefinito(), Richiami_Parametri());
        preferiti.Salva(false);
    }
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    // The bytes are kept now as the reference for the save after the undo.
    const QByteArray prima = Leggi(Percorso(QStringLiteral("prima.ac2")));
    const int righe = Movimenti()->GetNumeroRighe();

    Menu(QStringLiteral("&Reminders..."), GuidaModale::Premi(QStringLiteral("OK")));
    DlgPrintPreview2 *anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    // One new row for two invoices: F1 is overdue on 1 May, F2 isn't.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    EXPECT_EQ(Richiami(), QStringList{QStringLiteral("20240501|F1|16.1|1. Richiamo|C1")});

    const QString testo = TestoPdf(anteprima, QStringLiteral("lettere.pdf"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo stampa richiami"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Estratto conto")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Cordiali saluti.")));
    // Brings the amount into the local number format, so the search works whatever separators the
    // PDF uses.
    const QString aperto = CStringNumero::ConvSNumToLocal(QStringLiteral("1000.00"));
    bool f1 = false;
    for (const QString &riga : testo.split(QLatin1Char('\n'))) {
        // More than one line may begin with F1. The flag stays true once a line has both the open
        // amount and the reminder text, so lines without them don't undo the find.
        if (riga.startsWith(QLatin1String("F1 ")))
            f1 = f1 || (riga.contains(aperto) && riga.contains(QStringLiteral("1. Richiamo")));
        // F2 is not yet due: no reminder on its lines.
        if (riga.contains(QStringLiteral("F2"))) {
            EXPECT_FALSE(riga.contains(QStringLiteral("Richiamo"))) << riga.toStdString();
        }
    }
    // Guards against a PDF without a matching line, in which case the loop would pass without
    // having checked F1.
    EXPECT_TRUE(f1) << testo.toStdString();

    // A rebuilt preview books nothing more and shows the same letters.
    anteprima = Ricostruisci(anteprima);
    ASSERT_NE(anteprima, nullptr);
    // The reminder was booked when the preview was first built; the count shows that the refresh
    // didn't book it a second time.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    EXPECT_TRUE(
        TestoPdf(anteprima, QStringLiteral("ancora.pdf")).contains(QStringLiteral("1. Richiamo")));
    DlgPrintPreview2::closePreview();

    // Undone, and its totals recalculated as before the first save, the
    // document saves as it was.
    ASSERT_NO_FATAL_FAILURE(AnnullaTutto());
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe);
    // Undo gives back the rows, but the first file was written with freshly calculated totals.
    // They have to be calculated again before the bytes can match.
    Conta()->Ricalcola();
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    // Compares the whole files, so a leftover setting or total would fail here even with the right
    // number of rows.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), prima);
}

TEST_F(RichiamiFinestra, a_reminder_term_changed_in_the_dialog_asks_for_a_save)
{
    ASSERT_NO_FATAL_FAILURE(Apri(documentoclienti::Crea(amb), QStringLiteral("clienti.ac2")));
    ContBase *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
    ASSERT_NE(conta, nullptr);
    // Read from the document instead of assuming a default. The step captures it by value and
    // types a number 15 higher.
    const int prima = conta->datiBaseConta.parametriClienti.csSecondoTermineRichiamoInGiorni;
    // No reminder transactions, so that only the settings can change the
    // file; the second term typed as a user does, then OK.
    Menu(QStringLiteral("&Reminders..."), [prima](QWidget *dialogo) {
        auto *registra =
            dialogo->findChild<QCheckBox *>(QStringLiteral("reminderTransactionsCheckBox"));
        auto *giorni = dialogo->findChild<QSpinBox *>(QStringLiteral("secondReminderSpinBox"));
        // The lookup is by object name, so a renamed control ends the step here, before a null
        // pointer is used.
        ASSERT_NE(registra, nullptr);
        ASSERT_NE(giorni, nullptr);
        registra->setChecked(false);
        giorni->setFocus();
        // Selecting the old number makes the typing replace it: from 10 the field goes to 25, not
        // to something like 1025.
        giorni->selectAll();
        QTest::keyClicks(giorni, QString::number(prima + 15));
        // Premi returns a step, which is called at once with this dialog. It comes last because it
        // closes the dialog.
        GuidaModale::Premi(QStringLiteral("OK"))(dialogo);
    });
    ASSERT_NE(Anteprima(), nullptr);
    EXPECT_TRUE(Richiami().isEmpty());
    EXPECT_EQ(conta->datiBaseConta.parametriClienti.csSecondoTermineRichiamoInGiorni, prima + 15);
    // Apri cleared the flag and no reminder was booked, so it's the changed term that set it.
    EXPECT_TRUE(cartella->IsModificata());
}

TEST_F(RichiamiFinestra, a_booked_reminder_is_read_back_by_the_open_invoice_journal_after_a_reload)
{
    ASSERT_NO_FATAL_FAILURE(Apri(documentoclienti::Crea(amb), QStringLiteral("clienti.ac2")));
    // Books the reminder for F1 that the reloaded journal must report further down.
    Menu(QStringLiteral("&Reminders..."), GuidaModale::Premi(QStringLiteral("OK")));
    ASSERT_NE(Anteprima(), nullptr);
    DlgPrintPreview2::closePreview();
    // The old window ends with the closed document, so the member is replaced by the window of the
    // reloaded one.
    finestra = SalvaChiudiERileggi(QStringLiteral("riletto.ac2"));
    ASSERT_NE(finestra, nullptr);
    Clienti_Parametri clienti;
    // Clienti_Parametri extends the settings kept in the document. Just the common part is
    // assigned; what the derived type adds keeps its initial values.
    static_cast<ClientiFornitori_Parametri &>(clienti) =
        Conta()->GetDatiBaseConta().parametriClienti;
    // Receives the address of clienti, which therefore has to stay alive as long as dati is used.
    ClientiFornitoriDati dati(Conta(), &clienti);
    const KDTabDati *tabella = dati.TabellaFattureAperte(false, false);
    ASSERT_NE(tabella, nullptr);
    QStringList fatture;
    for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
        const TipoRiga &r = tabella->GetRighe().At(i);
        // The journal also holds rows of other levels. Level 2 gives one row per invoice here,
        // which makes the list come out as F1 and F2.
        if (ClientiFornitoriDati::LivelloTotale(r) == 2)
            fatture << r.CampoDatiGetString(1031) + QLatin1Char(':')
                           + r.CampoDatiGetString(S::JInvoiceLastReminder) + QLatin1Char(':')
                           + r.CampoDatiGetString(S::JInvoiceLastReminderDate);
    }
    // The parts are invoice, last reminder and its date. F1 has reminder 1 of 1 May, and F2 has
    // two empty parts because nothing was booked for it.
    EXPECT_EQ(fatture, (QStringList{QStringLiteral("F1:1:20240501"), QStringLiteral("F2::")}));
}

TEST_F(RichiamiFinestra, income_and_expense_gets_letters_but_no_transactions)
{
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(110, 100, 100));
    ASSERT_NE(nuovo, nullptr);
    using A = journaltest::AmbienteFile;
    const int conti = ContBase::ID_TAB_CONTI;
    // Removes the rows a new document comes with, so that the accounts added next are the whole
    // list.
    nuovo->GetDataUnit(conti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    A::Aggiungi(nuovo, conti, {{1011, "1000"}, {1012, "Bank"}});
    // C1 names group 10, whose row follows. The setting csGruppo below points to the same group,
    // and this chain is what makes C1 a customer.
    A::Aggiungi(nuovo, conti, {{1011, "C1"}, {1012, "Customer One"}, {1014, "10"}});
    A::Aggiungi(nuovo, conti, {{1010, "10"}, {1012, "Customers"}});
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    A::Aggiungi(
        nuovo,
        movimenti,
        {{1010, "20240301"}, {1031, "F1"}, {1012, "Sale F1"}, {1351, "500.00"}, {1357, "C1"}});
    // Assigned before Apri, which saves the document and opens it again, so the group travels with
    // the file.
    qobject_cast<ContBase *>(nuovo->GetApplicazione())->datiBaseConta.parametriClienti.csGruppo =
        QStringLiteral("10");
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo, QStringLiteral("entrate.ac2")));
    const int righe = Movimenti()->GetNumeroRighe();
    Menu(QStringLiteral("&Reminders..."), GuidaModale::Premi(QStringLiteral("OK")));
    DlgPrintPreview2 *anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    const QString testo = TestoPdf(anteprima, QStringLiteral("entrate.pdf"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo stampa richiami"))) << testo.toStdString();
    // The letters were printed, yet the count is the one from before the menu entry; together with
    // the empty list below, this kind of file gets no booking.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe);
    EXPECT_TRUE(Richiami().isEmpty());
}

TEST_F(RichiamiFinestra, print_reminders_books_once_prints_the_status_and_reprints_the_same_day)
{
    ASSERT_NO_FATAL_FAILURE(Apri(documentoclienti::Crea(amb), QStringLiteral("clienti.ac2")));
    QFile app(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR "/richiamo.js"));
    ASSERT_TRUE(app.open(QIODevice::ReadOnly));
    // Has to be installed before the menu entry is used, as the wizard prints through a layout
    // app.
    Installa("richiamo.js", app.readAll());
    const int righe = Movimenti()->GetNumeroRighe();

    const auto wizard = [](QWidget *d) {
        return qobject_cast<QWizard *>(d);
    };
    // Filled while the wizard is open and compared after it has closed, because Menu doesn't
    // return before that.
    QString nuovi;
    QStringList elenco;
    Menu(QStringLiteral("Print re&minders..."), [&](QWidget *d) {
        ASSERT_NE(wizard(d), nullptr);
        auto *pulsante = Figlio<QRadioButton>(d, "transactionsNewRadioButton");
        // With no reminder booked yet, creating new ones is preselected and the choice of existing
        // ones is disabled.
        EXPECT_TRUE(pulsante->isChecked());
        nuovi = pulsante->text();
        EXPECT_FALSE(Figlio<QRadioButton>(d, "transactionsExistingRadioButton")->isEnabled());
        Clicca(wizard(d)->button(QWizard::NextButton));
        const QAbstractItemModel *modello = Figlio<QTableView>(d, "tableView")->model();
        // Reads the rows the wizard is about to book, after the first Next and before the second.
        // A row becomes date and type, then the invoice.
        for (int r = 0; r < modello->rowCount(); ++r)
            elenco << modello->index(r, 0).data().toString() + QLatin1Char('|')
                          + modello->index(r, 1).data().toString();
        Clicca(wizard(d)->button(QWizard::NextButton));
        Clicca(wizard(d)->button(QWizard::FinishButton));
    });
    EXPECT_EQ(nuovi,
              QStringLiteral("Create new payment reminders on ")
                  + CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240501")));
    // F1 at level 1; F2 is not due yet.
    EXPECT_EQ(elenco,
              QStringList{CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240501"))
                          + QStringLiteral(" 16.1|F1")});
    DlgPrintPreview2 *anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    // The description is "1. reminder" here, whereas the letters book "1. Richiamo"; date,
    // invoice, type and account are the same.
    EXPECT_EQ(Richiami(), QStringList{QStringLiteral("20240501|F1|16.1|1. reminder|C1")});
    const QString testo = TestoPdf(anteprima, QStringLiteral("richiami.pdf"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Item F1 status 1. reminder")))
        << testo.toStdString();

    // Rebuilding the same job books nothing again.
    anteprima = Ricostruisci(anteprima);
    ASSERT_NE(anteprima, nullptr);
    // The refresh prints from the same job, whose reminder is already in the table, so the count
    // stays one above the start.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    DlgPrintPreview2::closePreview();

    // The same day again: the wizard turns to reprinting, nothing is booked.
    bool ristampa = false;
    // Goes through the same pages as before. The state of the button is noted first, before a
    // click can change it.
    Menu(QStringLiteral("Print re&minders..."), [&](QWidget *d) {
        ristampa = Figlio<QRadioButton>(d, "transactionsExistingRadioButton")->isChecked();
        Clicca(wizard(d)->button(QWizard::NextButton));
        Clicca(wizard(d)->button(QWizard::NextButton));
        Clicca(wizard(d)->button(QWizard::FinishButton));
    });
    EXPECT_TRUE(ristampa);
    anteprima = Anteprima();
    ASSERT_NE(anteprima, nullptr);
    // Still one above the starting count after two runs, so the second one printed the reminder
    // booked by the first.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    EXPECT_TRUE(TestoPdf(anteprima, QStringLiteral("ristampa.pdf"))
                    .contains(QStringLiteral("Item F1 status 1. reminder")));
}

TEST_F(RichiamiFinestra, reminder_printing_books_nothing_for_an_app_that_cannot_run_and_books_once)
{
    ASSERT_NO_FATAL_FAILURE(Apri(documentoclienti::Crea(amb), QStringLiteral("clienti.ac2")));
    const int righe = Movimenti()->GetNumeroRighe();
    // Works without menu and wizard, because the wizard isn't the place to set an unusable app.
    // The same creator serves for all the attempts, which lets a failed one influence the next if
    // it left something behind.
    StampaRichiami_Creator creatore(Conta());
    // A reference into the creator: setting scriptFile on it changes what the next report uses.
    StampaRichiami_Parametri &record = creatore.GetRecord();
    // Prepares the rows that the wizard would list. One is expected, for F1.
    creatore.GetDati().CreaRigheRichiami();
    ASSERT_EQ(record.righeRichiami.Count(), 1);
    // Builds into a new document and style sheet on each call, so the returned text comes from
    // that attempt alone. CreaReport is expected to return true even for an app that can't run;
    // the failure is seen in the messages.
    const auto costruisci = [&creatore] {
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        EXPECT_TRUE(creatore.CreaReport(&documento, &stili, QSizeF(595, 842), QMarginsF()));
        return documento.GetText();
    };
    // No app, an app outside the catalogue, an app of another task.
    const QString fuori = radice.filePath(QStringLiteral("fuori.js"));
    {
        // Has the content of the app that works later, so its place outside the catalogue is what
        // makes the difference. The inner block closes the file before it is used.
        QFile file(fuori);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Leggi(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR "/richiamo.js")));
    }
    // Installed like a usable app, but written for another task, which covers the case of a valid
    // app in the wrong role.
    const QString estratto = Installa(
        "estratto.js", Leggi(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR "/estratto.js")));
    for (const QString &app : {QString(), fuori, estratto}) {
        record.scriptFile = app;
        // Cleared in each round, so that the message checked below belongs to this app and not to
        // the previous one.
        amb.msgMgr.ClearList(true);
        costruisci();
        // Nothing may be booked when nothing can be printed; otherwise an invoice would count as
        // reminded without a letter.
        EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe) << app.toStdString();
        EXPECT_FALSE(amb.Messaggi().isEmpty()) << app.toStdString();
    }
    record.scriptFile = Installa(
        "richiamo.js", Leggi(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR "/richiamo.js")));
    EXPECT_TRUE(costruisci().contains(QStringLiteral("Item F1 status 1. reminder")));
    // The failed attempts didn't use up the booking: the first run with a working app adds the
    // row.
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
    // The same job again prints the same and books nothing more.
    EXPECT_TRUE(costruisci().contains(QStringLiteral("Item F1 status 1. reminder")));
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe + 1);
}

} // namespace
