// The customer print jobs through layout apps, on the saved double-entry file
// of the customer invoice tests (today fixed at 1 May 2024): the creators
// over apps installed in the user catalogue, and the Customers menu of the
// accounting window through the print dialogs, the preview and its PDF.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/invoices/printing/stampafatture.h"
#include "report/documentnode.h"
#include "system/clock.h"
#include "system/contcampo.h"
#include "tests/korapp/invoices/journal/fileclientiprova.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "tests/ui/korapp/reportdialogs/stampeclientiprova.h"
#include "tests/ui/preview/anteprimatestsupport.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"
#include "ui/korapp/customerprints/stampaestratti_creator.h"
#include "ui/korapp/customerprints/stampafatture_creator.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QItemSelection>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMarginsF>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSizeF>
#include <QUrl>
#include <QWizard>

#include <gtest/gtest.h>

#include <memory>

namespace {

using stampeclientiprova::Risposte;

constexpr int kStampata = 1033; // the printed flag of the transactions

// A file that cannot be opened fails the test but doesn't stop it: the result is then an empty
// array, and the app installed from it has no content.
QByteArray Leggi(const QString &nome)
{
    QFile file(QDir(QStringLiteral(KORVEL_CUSTOMERPRINTS_DATA_DIR)).filePath(nome));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
    return file.readAll();
}

// An invoice app whose printDocument runs corpo (json, report) for each
// invoice, with a call counter n.
QByteArray AppFattura(const char *id, const char *corpo, const char *timeout = "2000")
{
    // The "doc" paragraph is added before corpo runs, so a document whose corpo throws or loops
    // has already put its line in the report. For number F2 on the second call the line is "doc F2
    // #2". That lets the tests tell which documents were handed over, and in which order, apart
    // from which ones the app accepted.
    return QByteArray("// @id = ch.korvel.test.") + id + "\n// @api = 1.0\n// @description = " + id
           + "\n// @task = report.customer.invoice\n// @timeout = " + timeout
           + "\nvar n; n = n || 0; // kept from one document to the next\nfunction "
             "printDocument(json, report, stylesheet) {\n"
             "  var inv = JSON.parse(json); n++;\n  report.addParagraph('doc ' + "
             "inv.document_info.number + ' #' + n);\n  "
           + corpo + "\n}\n";
}

// Fixture for tests that drive a creator directly. SetUp opens a freshly written file in an
// accounting window. A test then installs an app, sets the creator's parameters, builds with
// Costruisci, calls ReportEmesso in place of the user's export, and compares Stampate before and
// after. Problems arrive on two channels: message boxes in risposte.messaggi and the document's
// message list in amb.Messaggi(). Tests check the one their case uses.
class StampeClientiCreator : public stampeclientiprova::StampeClientiProva
{
protected:
    StampeClientiCreator()
        : StampeClientiProva(QStringLiteral("stampeclienticreator"))
    {}

    void SetUp() override
    {
        // The clock is fixed before the file is written and opened, so whatever depends on today's
        // date comes out the same on every run. TearDown resets it last.
        CClock::SetFixed(QDate(2024, 5, 1));
        // risposte takes the place of the user's message boxes from here on. Tests read the texts
        // shown to the user from its messaggi list.
        PreparaArea(&risposte);
        // A failed ASSERT inside a called function only leaves that function. The wrapper makes
        // SetUp stop as well, rather than go on without the apps area.
        ASSERT_NO_FATAL_FAILURE(PreparaAppsEPortale());
        ASSERT_TRUE(fileclientiprova::ScriviFileClienti(amb, QStringLiteral("clienti.ac2")));
        cartella = amb.mgr.LeggiDaFile(amb.Percorso(QStringLiteral("clienti.ac2")),
                                       QString(),
                                       false,
                                       true,
                                       false,
                                       false,
                                       false);
        ASSERT_NE(cartella, nullptr);
        finestra = qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
        ASSERT_NE(finestra, nullptr);
        conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
        ASSERT_NE(conta, nullptr);
        conta->Ricalcola();
        // Loading and recalculating may leave messages in the list. They are dropped here, because
        // tests count the messages of the print job alone and expect exactly one or none.
        amb.msgMgr.ClearList();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when an ASSERT in SetUp failed, so these steps can meet
        // an area that was only partly prepared, with finestra or conta still null.
        ChiudiArea();
        RipristinaAppsEPortale();
        CClock::Reset();
    }

    // The two layout apps of data/ in one package compiled by rcc, added in
    // the apps manager and confirmed; the package's path.
    QString InstallaPacchetto()
    {
        const QString src = radice.filePath(QStringLiteral("layout"));
        QDir().mkpath(src);
        QByteArray voci;
        for (const char *nome : {"fattura.js", "estratto.js"}) {
            QFile file(src + QLatin1Char('/') + QLatin1String(nome));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Leggi(QLatin1String(nome)));
            // Paths in a .qrc file are relative to the .qrc itself, which is why the scripts are
            // written into the same folder and listed by bare name.
            voci += QByteArray("<file>") + nome + "</file>";
        }
        QFile qrc(src + QStringLiteral("/layout.qrc"));
        EXPECT_TRUE(qrc.open(QIODevice::WriteOnly));
        // The qresource element has no prefix, so both scripts sit at the root of the package. The
        // catalogue then knows them as the package path followed by "/fattura.js" or
        // "/estratto.js".
        qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>" + voci + "</qresource></RCC>\n");
        // rcc is a separate process and reads this file from disk, so the buffered text must be
        // flushed first. The scripts above are already closed, since their QFile goes out of scope
        // at each turn of the loop.
        qrc.close();
        const QString pacchetto = radice.filePath(QStringLiteral("layout.xkpa"));
        // With -binary rcc writes a resource file that can be loaded at run time, instead of C++
        // source to compile in.
        const korvel::EsitoProcesso rcc = korvel::Esegui(
            QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
            {QStringLiteral("-binary"), qrc.fileName(), QStringLiteral("-o"), pacchetto});
        EXPECT_EQ(rcc.codice, 0) << rcc.errori.toStdString();
        // The two task flags are combined, so one dialog accepts the package that holds an invoice
        // app and a statement app. It is shown without exec, which leaves the test free to add the
        // package and click OK itself.
        DlgGestisciFiltri gestione(IFilter::TASK_REPORT_CUSTOMER_INVOICE
                                       | IFilter::TASK_REPORT_CUSTOMER_STATEMENT,
                                   cartella,
                                   finestra);
        gestione.show();
        gestione.AggiungiFiltro(pacchetto, QUrl::fromLocalFile(pacchetto).toString());
        stampeclientiprova::Clicca(
            gestione.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok));
        // The catalogue object is created only after OK was clicked, so the lookup shows what the
        // dialog confirmed and not merely what was listed in it.
        const SystemAddonsLibrary catalogo;
        EXPECT_NE(catalogo.TrovaFiltro(pacchetto + QStringLiteral("/fattura.js")), nullptr);
        return pacchetto;
    }

    // The report built by the creator, as pdftotext reads its PDF.
    QString Costruisci(IReportCreator &creatore)
    {
        // CreaReport is expected to return true even when the app throws, runs out of time or is
        // refused, because the tests for those cases also pass through here. Such failures show in
        // the messages and in the missing text, not in the return value.
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        EXPECT_TRUE(creatore.CreaReport(&documento, &stili, QSizeF(595, 842), QMarginsF()));
        // The counter gives each build a file of its own (report1.pdf, report2.pdf), so a second
        // build in the same test never meets an existing file and the question whether to rewrite
        // it.
        const QString pdf = radice.filePath(QStringLiteral("report%1.pdf").arg(++costruiti));
        EXPECT_TRUE(StampaFatture::EsportaPdf(pdf, &documento, &stili));
        return korvel::Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).uscita;
    }

    // The printed flag of each transaction row with an invoice, "F1=1".
    QStringList Stampate(KorCartella *documento = nullptr) const
    {
        // Rows whose flag reads as empty text are left out, so the list holds the marked rows in
        // table order. An invoice marked on two rows would appear twice, which is how a comparison
        // with a single "F1=1" also proves that just one row carries the flag. Without an argument
        // the fixture's own document is read.
        QStringList testi;
        KDTabDati *movimenti =
            (documento ? documento : cartella)->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        for (int i = 0; i < movimenti->GetNumeroRighe(); ++i) {
            QString fattura, stampata;
            movimenti->CampoDatiGet(i, 1031, fattura);
            movimenti->CampoDatiGet(i, kStampata, stampata);
            if (!stampata.isEmpty())
                testi << fattura + QLatin1Char('=') + stampata;
        }
        return testi;
    }

    // Collects the message boxes of the whole test. A test that runs several cases clears messaggi
    // before each one, otherwise the counts would add up.
    Risposte risposte;
    ContaBaseWindow *finestra = nullptr;
    ContBase *conta = nullptr;
    // Number of PDFs written so far by Costruisci, used only to name the next one.
    int costruiti = 0;
};

TEST_F(StampeClientiCreator,
       the_job_stops_at_a_negative_result_or_an_error_and_marks_what_the_app_took)
{
    // The selection is F1, F2, F1. In the first case call 1 returns 0 and F1 is taken; call 2
    // returns -1, so page F2 is in the report but F2 stays unmarked and the third document is
    // never handed over. In the second the exception comes after the paragraph: one page, no mark,
    // one message box. In the third corpo returns undefined, which counts as accepted, so all
    // three pages appear and F1 is still marked once.
    struct Caso
    {
        const char *nome;
        const char *corpo;
        const char *pagine; // "doc" paragraphs of the report
        QStringList stampate;
        bool critico;
    } const casi[] = {
        {"zero_meno_uno", "return n == 1 ? 0 : -1;", "doc F1 #1|doc F2 #2", {"F1=1"}, false},
        {"eccezione", "throw new Error('broken layout');", "doc F1 #1", {}, true},
        {"indefinito", "", "doc F1 #1|doc F2 #2|doc F1 #3", {"F1=1", "F2=1"}, false},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        risposte.messaggi.clear();
        StampaFatture_Creator creatore(
            conta, {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F1")});
        auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
        // The numbers given become the selection; repeated, F1 is handed twice.
        EXPECT_EQ(record->csNumeriFatture, QStringLiteral("F1-F2"));
        // The constructor turned the repeated numbers into "F1-F2", which names F1 once. The comma
        // list is written over it to have F1 handed over again; the expected page "doc F1 #3"
        // depends on that.
        record->csNumeriFatture = QStringLiteral("F1,F2,F1");
        record->aggiornaColonnaStampato = true;
        record->scriptFile = Installa((QByteArray(caso.nome) + ".js").constData(),
                                      AppFattura(caso.nome, caso.corpo));
        const QString testo = Costruisci(creatore);
        QStringList doc;
        // Only the lines written by the app's own paragraph are kept, so other text in the PDF
        // cannot disturb the comparison.
        for (const QString &riga : testo.split(QLatin1Char('\n')))
            if (riga.startsWith(QLatin1String("doc ")))
                doc << riga.trimmed();
        EXPECT_EQ(doc.join(QLatin1Char('|')), QLatin1String(caso.pagine));
        // Building marks nothing; the report going out does, once.
        EXPECT_EQ(Stampate(), QStringList());
        // The test stands in for the preview here: this call tells the creator that its report has
        // gone out, and only then are the flags written.
        creatore.ReportEmesso();
        EXPECT_EQ(Stampate(), caso.stampate);
        // Compares two booleans: there must be exactly one message box when the app threw, and a
        // different count, normally zero, when it ended the job by its result.
        EXPECT_EQ(risposte.messaggi.size() == 1, caso.critico)
            << risposte.messaggi.join('\n').toStdString();
        if (caso.critico) {
            EXPECT_TRUE(risposte.messaggi.value(0).contains(QLatin1String("broken layout")));
        }
        // The cases share one document, so the flags must be gone before the next one. A single
        // undo has to clear F1 and F2 together, which also shows that they were set in one step.
        // Where nothing was marked there is no step of this job to undo.
        if (!caso.stampate.isEmpty()) {
            EXPECT_TRUE(cartella->GetStoriaUndo()->Annulla());
        }
        EXPECT_EQ(Stampate(), QStringList());
    }
}

TEST_F(StampeClientiCreator, no_app_runs_unless_installed_for_the_task)
{
    // A valid invoice app stays installed throughout the cases below. None of them may print
    // "Invoice F1", so a refused script is not quietly replaced by this one.
    const QString installata = Installa("fattura.js", Leggi(QStringLiteral("fattura.js")));
    // Outside the catalogue, or installed for the statements.
    const QString fuori = radice.filePath(QStringLiteral("esterna.js"));
    {
        QFile file(fuori);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AppFattura("esterna", "return 0;"));
    }
    // This one is in the catalogue, but for the statements task. Being installed is not enough:
    // the app's task must match the job.
    const QString estratto = Installa("estratto.js", Leggi(QStringLiteral("estratto.js")));
    struct Caso
    {
        QString script;
        QString messaggio;
    } const casi[] = {
        {QString(), QStringLiteral("File not found: ")},
        {radice.filePath(QStringLiteral("manca.js")),
         QStringLiteral("File not found: ") + radice.filePath(QStringLiteral("manca.js"))},
        {fuori, fuori},
        {estratto, estratto},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.script.toStdString());
        // Each case must add exactly one message, so the list starts empty every time. With no
        // script the text is "File not found: " alone; with a missing file its path follows; for
        // the two refused apps only the path in the message is checked.
        amb.msgMgr.ClearList();
        StampaFatture_Creator creatore(conta, {QStringLiteral("F1")});
        auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
        record->scriptFile = caso.script;
        record->aggiornaColonnaStampato = true;
        const QString testo = Costruisci(creatore);
        EXPECT_FALSE(testo.contains(QLatin1String("Invoice F1"))) << testo.toStdString();
        creatore.ReportEmesso();
        EXPECT_EQ(Stampate(), QStringList());
        const QStringList messaggi = amb.Messaggi();
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join('\n').toStdString();
        EXPECT_TRUE(messaggi.first().contains(caso.messaggio)) << messaggi.first().toStdString();
    }
    EXPECT_TRUE(
        StampaScriptCreator::ScriptAmmesso(installata, IFilter::TASK_REPORT_CUSTOMER_INVOICE));
}

TEST_F(StampeClientiCreator, a_looping_app_is_stopped_by_its_time_limit)
{
    StampaFatture_Creator creatore(conta, {QStringLiteral("F1"), QStringLiteral("F2")});
    auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
    record->aggiornaColonnaStampato = true;
    // The limit is set low to keep the test short. "Update printed" is on and F2 follows F1, so a
    // job that went on after the first abort would show a second message.
    record->scriptFile = Installa("ciclo.js", AppFattura("ciclo", "for (;;) {}", "300"));
    Costruisci(creatore);
    creatore.ReportEmesso();
    EXPECT_EQ(Stampate(), QStringList());
    ASSERT_EQ(risposte.messaggi.size(), 1) << risposte.messaggi.join('\n').toStdString();
    EXPECT_EQ(risposte.messaggi.first(), QStringLiteral("Script aborted by timeout"));
}

TEST_F(StampeClientiCreator, each_document_has_the_whole_time_limit_and_a_later_loop_stops_the_job)
{
    // 1.2 s per document against a limit of 2 s, so a limit shared by the job
    // would stop the second; the third loops.
    StampaFatture_Creator creatore(conta, {});
    auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
    record->csNumeriFatture = QStringLiteral("F1,F2,F1");
    record->aggiornaColonnaStampato = true;
    // Calls 1 and 2 last 1.2 s each and return 0. Together that is 2.4 s, over the 2 s limit, yet
    // both must pass. Call 3 waits 1.2 s as well and then loops until it is stopped. F1 and F2
    // keep their marks because they were accepted before the abort.
    record->scriptFile =
        Installa("lento.js",
                 AppFattura("lento",
                            "var fine = Date.now() + 1200; while (Date.now() < fine) {}\n"
                            "  if (n == 3) for (;;) {}\n  return 0;",
                            "2000"));
    const QString testo = Costruisci(creatore);
    EXPECT_TRUE(testo.contains(QLatin1String("doc F2 #2"))) << testo.toStdString();
    creatore.ReportEmesso();
    EXPECT_EQ(Stampate(), (QStringList{QStringLiteral("F1=1"), QStringLiteral("F2=1")}));
    ASSERT_EQ(risposte.messaggi.size(), 1) << risposte.messaggi.join('\n').toStdString();
    EXPECT_EQ(risposte.messaggi.first(), QStringLiteral("Script aborted by timeout"));
}

TEST_F(StampeClientiCreator, statements_and_empty_selections)
{
    StampaEstratti_Creator estratti(conta);
    auto *record = static_cast<StampaEstratti_Parametri *>(estratti.GetParametri());
    record->scriptFile = Installa("estratto.js", Leggi(QStringLiteral("estratto.js")));
    // No customer filter is set, so C1 and C2 are both in the report. F1 stands at 1000.00 because
    // its 1350.00 with VAT was reduced by a payment of 350.00.
    const QString testo = Costruisci(estratti);
    EXPECT_TRUE(testo.contains(QLatin1String("Statement C1"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("F1 1000.00")));
    EXPECT_TRUE(testo.contains(QLatin1String("Total 1000.00")));
    EXPECT_TRUE(testo.contains(QLatin1String("F2 216.00")));
    EXPECT_EQ(amb.Messaggi(), QStringList());

    // A customer with nothing open: only the red paragraph.
    record->filtraSingoloCliente = true;
    // The record belongs to the creator, so changing it here affects the next build of the same
    // object, and no second creator is needed.
    record->csSingoloCliente = QStringLiteral("C9");
    Report::CssStyleSheet stili;
    const QString vuoto = Costruisci(estratti);
    EXPECT_EQ(vuoto.trimmed(), QStringLiteral("Your selection is empty"));
    // Without a document to fill, CreaReport returns false instead of building anything.
    EXPECT_FALSE(estratti.CreaReport(nullptr, &stili, QSizeF(), QMarginsF()));
}

TEST_F(StampeClientiCreator,
       the_invoice_dialog_on_an_empty_composition_proposes_the_unprinted_invoices_of_the_period)
{
    using stampeclientiprova::Figlio;
    // It must be installed before the dialog opens: the composition starts without a script, and
    // the last check expects the dialog to have filled in this app's path.
    Installa("fattura.js", Leggi(QStringLiteral("fattura.js")));
    StampaFatture_Creator creatore(conta, {});
    IPreferiti preferiti(cartella, creatore.GetIdParametri(), creatore.GetTitoloParametri());
    QString nome = QStringLiteral("Invoices");
    // A composition with only "update printed" set.
    StampaFatture_Parametri vuota;
    vuota.aggiornaColonnaStampato = true;
    ASSERT_TRUE(preferiti.SalvaPreferito(nome, vuota));
    bool nonStampate = false;
    QDate da, a;
    {
        // The guide has to exist before the call below, which doesn't return until its dialog is
        // closed. The step runs while the dialog is open, so the widget values are copied into
        // locals there; afterwards the widgets can no longer be read.
        korvel::GuidaModale guida({[&](QWidget *d) {
            nonStampate = Figlio<QRadioButton>(d, "invoiceUnprintedRadioButton")->isChecked();
            da = Figlio<QDateEdit>(d, "fromDateEdit")->date();
            a = Figlio<QDateEdit>(d, "toDateEdit")->date();
            stampeclientiprova::Clicca(
                Figlio<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel));
        }});
        EXPECT_FALSE(creatore.ModificaParametriConNome(preferiti, nome, finestra));
    }
    EXPECT_TRUE(nonStampate);
    EXPECT_EQ(da, QDate(2024, 1, 1));
    // A new IPreferiti reads what the document itself holds. The composition saved above is known
    // to the first object only, and it reaches the document once the dialog is confirmed.
    EXPECT_EQ(a, QDate(2024, 12, 31));
    // Cancel writes nothing to the document.
    EXPECT_FALSE(IPreferiti(cartella, creatore.GetIdParametri(), QString()).EsistePreferito(nome));
    {
        // This time the dialog is accepted untouched, so whatever ends up in the saved composition
        // beyond "update printed" is the dialog's own proposal.
        korvel::GuidaModale guida({[&](QWidget *d) {
            stampeclientiprova::Clicca(
                Figlio<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok));
        }});
        EXPECT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, finestra));
    }
    StampaFatture_Parametri salvato;
    ASSERT_TRUE(
        IPreferiti(cartella, creatore.GetIdParametri(), QString()).LeggiPreferito(nome, salvato));
    EXPECT_EQ(salvato.tipoSelezione, StampaFatture_Parametri::SelezioneNonStampate);
    EXPECT_EQ(salvato.scriptFile,
              AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("fattura.js"));
}

TEST_F(StampeClientiCreator, the_customer_list_holds_the_accounts_of_the_customers_group)
{
    const ListaContCampo clienti = ListaContiClienti(conta);
    QStringList conti;
    for (int i = 0; i < clienti.Count(); ++i)
        conti << clienti.At(i).GetValore(1);
    EXPECT_EQ(conti, (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
    // The customers group decides which accounts are listed. Without one the list is empty, not
    // the whole chart of accounts, and a null accounting object gives an empty list too. The
    // change touches only this test's document, as SetUp writes and loads a new one each time.
    conta->datiBaseConta.parametriClienti.csGruppo.clear();
    EXPECT_EQ(ListaContiClienti(conta).Count(), 0);
    EXPECT_EQ(ListaContiClienti(nullptr).Count(), 0);
}

// Asks before it rewrites a file: declined, the file stays.
class RisposteRiscrivi : public Risposte
{
public:
    bool questionMsgTesto(const TextMsgBase &item, const QString &extra) override
    {
        // The question is recorded as "text|extra" in one string, so a test can check the wording
        // at its start and the file path at its end.
        domande << KorMessageBox::TestoMessaggio(item) + QLatin1Char('|') + extra;
        return riscrivi;
    }
    // Declines until a test sets it to true.
    bool riscrivi = false;
};

TEST_F(StampeClientiCreator, a_pdf_export_over_an_existing_file_asks_first)
{
    RisposteRiscrivi domande;
    IDialoghi *prima = ToolMgr::GetDialoghi();
    ToolMgr::SetDialoghi(&domande);
    // domande is a local object, so ToolMgr must not keep its address after the test. The guard
    // restores the earlier dialogs on every way out, including a failed ASSERT, and it runs before
    // domande is destroyed because it was declared later.
    const auto ripristina = qScopeGuard([prima] { ToolMgr::SetDialoghi(prima); });
    Report::DocumentNode documento;
    documento.AddParagraph(QStringLiteral("Invoice F1"), QString());
    Report::CssStyleSheet stili;
    const QString pdf = radice.filePath(QStringLiteral("esistente.pdf"));
    // An empty path is turned down before any question is asked. The count of one question further
    // down includes this call and would show a second one.
    EXPECT_FALSE(StampaFatture::EsportaPdf(QString(), &documento, &stili));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    EXPECT_FALSE(StampaFatture::EsportaPdf(pdf, &documento, &stili));
    ASSERT_EQ(domande.domande.size(), 1);
    EXPECT_TRUE(
        domande.domande.first().startsWith(QLatin1String("File already exists: Rewrite?|")));
    EXPECT_TRUE(domande.domande.first().endsWith(pdf));
    QFile vecchio(pdf);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    // Declining must leave the content untouched, not just return false: a file opened for writing
    // before the question would already be empty here.
    EXPECT_EQ(vecchio.readAll(), QByteArray("old"));
    vecchio.close();
    domande.riscrivi = true;
    EXPECT_TRUE(StampaFatture::EsportaPdf(pdf, &documento, &stili));
    EXPECT_TRUE(korvel::Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .uscita.contains(QLatin1String("Invoice F1")));
}

// The menu and preview steps of a user.
class StampeClientiMenu : public StampeClientiCreator
{
protected:
    void TearDown() override
    {
        // The preview is closed first, while the window and document it was opened from still
        // exist; the base class then takes them down.
        DlgPrintPreview2::closePreview();
        StampeClientiCreator::TearDown();
    }

    // Triggers the Customers menu entry, the dialog driven by passo; the
    // preview once laid out, or null.
    DlgPrintPreview2 *DalMenu(const char *voce, const korvel::GuidaModale::Passo &passo)
    {
        // Entries are found by their text, ampersand included, so renaming an entry or moving its
        // shortcut letter makes this lookup fail. If several actions share the text, the last one
        // found is used.
        QAction *azione = nullptr;
        for (QAction *a : finestra->findChildren<QAction *>())
            if (a->text() == QLatin1String(voce))
                azione = a;
        EXPECT_NE(azione, nullptr) << voce;
        if (!azione || !azione->isEnabled())
            return nullptr;
        // trigger() returns only after the modal dialog is closed, so the guide must be in place
        // beforehand. Exactly one step must have run, which shows that the entry really opened its
        // dialog.
        korvel::GuidaModale guida({passo});
        azione->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
        return anteprimatest::AnteprimaPronta();
    }
    // The preview's "PDF" export, as pdftotext reads it.
    QString EsportaPdf(DlgPrintPreview2 *anteprima, const QString &nome)
    {
        const QString file = radice.filePath(nome);
        EXPECT_TRUE(anteprimatest::SalvaPdf(anteprima, file)) << nome.toStdString();
        return korvel::Esegui(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), file, QStringLiteral("-")})
            .uscita;
    }
    static void Ok(QWidget *d)
    {
        stampeclientiprova::Clicca(stampeclientiprova::Figlio<QDialogButtonBox>(d, "buttonBox")
                                       ->button(QDialogButtonBox::Ok));
    }
    // The invoice dialog: numbers, the only app, "update printed", OK.
    static void Fatture(QWidget *d, const QString &numeri)
    {
        using stampeclientiprova::Clicca;
        using stampeclientiprova::Figlio;
        // The numbers option is chosen first, then the field is cleared, because the dialog may
        // already propose numbers and the keys typed would be added to them.
        Clicca(Figlio<QRadioButton>(d, "invoiceNoRadioButton"));
        QLineEdit *testo = Figlio<QLineEdit>(d, "invoicesLineEdit");
        testo->clear();
        QTest::keyClicks(testo, numeri);
        QCheckBox *stampato = Figlio<QCheckBox>(d, "updatePrintedCheckBox");
        // A click toggles the box, so it is clicked only when it is off. Otherwise a box that was
        // already ticked would be switched off.
        if (!stampato->isChecked())
            Clicca(stampato);
        Ok(d);
    }
};

TEST_F(StampeClientiMenu, print_invoices_to_pdf_marks_the_invoice_once)
{
    InstallaPacchetto();
    QString layout;
    DlgPrintPreview2 *anteprima = DalMenu("&Print invoices...", [&](QWidget *d) {
        // The layout name is read before Fatture presses OK, while the combo box still exists.
        layout = stampeclientiprova::Figlio<QComboBox>(d, "templateComboBox")->currentText();
        Fatture(d, QStringLiteral("F1"));
    });
    ASSERT_NE(anteprima, nullptr);
    EXPECT_EQ(layout, QStringLiteral("Test invoice layout"));
    // The preview alone marks nothing.
    EXPECT_EQ(Stampate(), QStringList());
    // The export plays the part of ReportEmesso in the tests above: it sends the report out and
    // thereby sets the flag. The amounts agree with one another: 8 % of 1250.00 is 100.00, and the
    // sum is 1350.00.
    const QString testo = EsportaPdf(anteprima, QStringLiteral("fatture.pdf"));
    for (const char *atteso : {"Invoice F1",
                               "Qty 100",
                               "1250.00",
                               "VAT 8 % 100.00",
                               "Total with VAT 1350.00",
                               "Payment -350.00"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_EQ(amb.Messaggi(), QStringList());
    EXPECT_EQ(Stampate(), QStringList{QStringLiteral("F1=1")});
    // A second export marks nothing more: one undo step.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    // The second export goes to a different file name, so no question about rewriting gets in the
    // way. The unchanged undo count shows that the flags were not written again.
    EsportaPdf(anteprima, QStringLiteral("fatture2.pdf"));
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
    // Saved; Undo clears the flag; the saved file read again has it on F1's
    // first row only.
    DlgPrintPreview2::closePreview();
    // The order matters: the file is saved while the flag is set, and only then is the flag undone
    // in memory. The flag found in the copy can therefore come only from the saved file.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("stampate.ac2")), false, false));
    ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Stampate(), QStringList());
    const QString copia = Percorso(QStringLiteral("copia.ac2"));
    ASSERT_TRUE(QFile::copy(Percorso(QStringLiteral("stampate.ac2")), copia));
    KorCartella *riletta = amb.mgr.LeggiDaFile(copia, QString(), false, true, false, false, false);
    ASSERT_NE(riletta, nullptr);
    EXPECT_EQ(Stampate(riletta), QStringList{QStringLiteral("F1=1")});
    // The second document was opened by this test alone, so it is released here, while cartella
    // stays with the fixture.
    amb.mgr.RilasciaCartella(riletta, false);
}

TEST_F(StampeClientiMenu, the_invoices_of_the_selected_transactions_are_proposed)
{
    Installa("fattura.js", Leggi(QStringLiteral("fattura.js")));
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    QAbstractItemModel *modello = vista->model();
    QItemSelection selezione; // F1's invoice and payment, F2
    selezione.select(modello->index(2, 0), modello->index(4, 0));
    vista->setCurrentIndex(modello->index(2, 0));
    // The selection is applied after setCurrentIndex, because moving the current index makes the
    // view select that cell and would replace a range set earlier.
    vista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
    QString proposte;
    bool perNumero = false;
    QAction *azione = nullptr;
    for (QAction *a : finestra->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Print invoices..."))
            azione = a;
    ASSERT_NE(azione, nullptr);
    korvel::GuidaModale guida({[&](QWidget *d) {
        proposte = stampeclientiprova::Figlio<QLineEdit>(d, "invoicesLineEdit")->text();
        perNumero =
            stampeclientiprova::Figlio<QRadioButton>(d, "invoiceNoRadioButton")->isChecked();
        stampeclientiprova::Clicca(stampeclientiprova::Figlio<QDialogButtonBox>(d, "buttonBox")
                                       ->button(QDialogButtonBox::Cancel));
    }});
    azione->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    // Three rows are selected and two of them belong to F1, yet each invoice is proposed once.
    EXPECT_EQ(proposte, QStringLiteral("F1-F2"));
    EXPECT_TRUE(perNumero);
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
}

TEST_F(StampeClientiMenu, print_statements_shows_each_customer_with_no_balance_message)
{
    InstallaPacchetto();
    DlgPrintPreview2 *anteprima = DalMenu("Print &statements...", [&](QWidget *d) { Ok(d); });
    ASSERT_NE(anteprima, nullptr);
    const QString testo = EsportaPdf(anteprima, QStringLiteral("estratti.pdf"));
    // pdftotext ends each page with a form feed, so the pieces are the pages, followed by an empty
    // rest. With one page per customer, C1 is piece 0 and C2 is piece 1. The size is asserted
    // first because both are indexed below.
    const QStringList pagine = testo.split(QLatin1Char('\f'));
    ASSERT_GE(pagine.size(), 2) << testo.toStdString();
    EXPECT_TRUE(pagine[0].contains(QLatin1String("Statement C1"))) << testo.toStdString();
    EXPECT_TRUE(pagine[0].contains(QLatin1String("F1 1000.00")));
    EXPECT_TRUE(pagine[0].contains(QLatin1String("Total 1000.00")));
    EXPECT_TRUE(pagine[1].contains(QLatin1String("Statement C2")));
    EXPECT_TRUE(pagine[1].contains(QLatin1String("F2 216.00")));
    EXPECT_EQ(amb.Messaggi(), QStringList());
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(StampeClientiMenu, a_looping_app_is_reported_and_marks_nothing)
{
    Installa("ciclo.js", AppFattura("ciclo", "for (;;) {}", "300"));
    DlgPrintPreview2 *anteprima =
        DalMenu("&Print invoices...", [&](QWidget *d) { Fatture(d, QStringLiteral("F1, F2")); });
    ASSERT_NE(anteprima, nullptr);
    ASSERT_EQ(risposte.messaggi.size(), 1);
    EXPECT_EQ(risposte.messaggi.first(), QStringLiteral("Script aborted by timeout"));
    // The preview opens although the job was aborted, and its report can still be exported. Even
    // with "update printed" ticked this marks nothing, since the app accepted no document.
    EsportaPdf(anteprima, QStringLiteral("ciclo.pdf"));
    EXPECT_EQ(Stampate(), QStringList());
}

// No layout app installed: each job's dialog is accepted as it comes; the
// box says which layout is missing and where to install one, and no preview
// opens (an empty one would say nothing).
TEST_F(StampeClientiMenu, without_a_layout_app_the_jobs_say_how_to_install_one)
{
    const struct
    {
        const char *voce;
        const char *documenti;
        const char *task;
    } casi[] = {
        {"Print &statements...", "statements", "report.customer.statement"},
        {"&Print invoices...", "invoices", "report.customer.invoice"},
        {"Print re&minders...", "payment reminders", "report.customer.reminder"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.voce);
        risposte.messaggi.clear();
        // The dialog accepted as it comes; the reminders' wizard page by page.
        EXPECT_EQ(DalMenu(c.voce,
                          [&](QWidget *d) {
                              // The reminders open a wizard, which has no OK box to click, so the
                              // kind of dialog decides how it is accepted.
                              auto *wizard = qobject_cast<QWizard *>(d);
                              if (!wizard) {
                                  Ok(d);
                                  return;
                              }
                              // Next is clicked until Finish is visible, ten times at most. The
                              // bound keeps the loop from running forever inside the modal dialog
                              // if the last page is never reached.
                              for (int i = 0;
                                   i < 10 && !wizard->button(QWizard::FinishButton)->isVisible();
                                   ++i)
                                  wizard->button(QWizard::NextButton)->click();
                              wizard->button(QWizard::FinishButton)->click();
                          }),
                  nullptr);
        EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
        ASSERT_EQ(risposte.messaggi.size(), 1);
        const QString &testo = risposte.messaggi.first();
        EXPECT_TRUE(testo.contains(
            QStringLiteral("No layout app is chosen for the %1").arg(QLatin1String(c.documenti))))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains(QLatin1String(c.task))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QLatin1String("\"Manage apps...\" in the dialog")))
            << testo.toStdString();
        // A creator run directly without a script reports "File not found: " with no name after
        // it. From the menu the user must get the instructions instead of that text.
        EXPECT_FALSE(testo.contains(QLatin1String("File not found"))) << testo.toStdString();
    }
}

} // namespace
