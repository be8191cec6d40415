// The XBRL export app end to end: the prospectus over the fixture taxonomy
// converts its calculation trees into an accounting file and generates the
// export script with the test's own instance writer; rcc builds the package,
// which joins the user catalogue. On the converted file, with transactions
// posted and saved, the app runs from "&Apps"; its instance is checked with
// xmllint and against the taxonomy by Python's xml.etree.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/posizionecella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "korapp/xbrl/xbrltoac2.h"
#include "korapp/xbrl/xbrltojavascript.h"
#include "tests/korapp/xbrl/xbrlfixture.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using C = ContXbrlProsp;

using xbrltest::ImpostaParametri;
using xbrltest::Lancia;

// The save box of the export: the file the test chose.
class Salvataggio : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(QString &nomeFile,
                           bool &visualizza,
                           const QString &filtro,
                           const QString &,
                           QWidget *) override
    {
        // nomeFile brings the proposed name in and takes the answer out, so the proposal has to be
        // copied before the next assignment overwrites it.
        proposto = nomeFile;
        filtroVisto = filtro;
        nomeFile = destinazione;
        visualizza = false;
        return true;
    }
    QString destinazione;
    QString proposto;
    QString filtroVisto;
};

// The Accounts row whose account is the text.
TipoRiga *RigaConto(KDTabDati *conti, const QString &conto)
{
    // Linear search in the base list by the text of field 1011, first match. The reference from
    // GetRigaList() keeps the returned pointer aimed at the table's own row, so a caller can edit
    // the row through it; null means no such account.
    RigaList &righe = conti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        if (righe.At(i).CampoDatiGetRef(1011) == conto)
            return &righe.At(i);
    return nullptr;
}

// Holds what the whole chain shares: the taxonomy folder with its server, the folder for generated
// files and the two objects that answer message and save boxes. Prospetto() must be called after
// SetUp(), which registers the file type and serves the taxonomy.
class IstanzaXbrl : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        // Remembers whether this fixture did the registration. If the type was already registered,
        // the next check accepts that, and TearDown() leaves the registration alone.
        registrato = C::Registra();
        ASSERT_TRUE(registrato || FabbricaApplicazioni::IsRegistrato(C::TIPOFILE));
        xbrltest::ServiTassonomia(server, tassonomia);
        // The save box is installed through the callback handed to Avvia(), so it is set at the
        // moment the application's start-up asks for it.
        Avvia(&risposte, [this] { IDialoghiTabelle::Set(&salvataggio); });
    }
    void TearDown() override
    {
        appstest::FinestraApps::TearDown();
        // salvataggio is a member, so the global pointer is cleared before the fixture is
        // destroyed, but after the base class has closed its windows.
        IDialoghiTabelle::Set(nullptr);
        if (registrato)
            FabbricaApplicazioni::Rimuovi(C::TIPOFILE);
    }

    // The prospectus with the fixture loaded, its parameters and mapping set.
    KorCartella *Prospetto()
    {
        ParametriNuovaCartella parametri(C::TIPOFILE);
        // The language is fixed so that the new document does not depend on the machine's locale.
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *prospetto = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        // Saved before anything is loaded: the document needs a folder, because the script files
        // are looked up beside it.
        if (!prospetto
            || !prospetto->SalvaFile(
                tassonomia.Percorso(QStringLiteral("prosp.ac2")), false, false))
            return nullptr;
        C *app = qobject_cast<C *>(prospetto->GetApplicazione());
        XbrlDocumentParam dp;
        dp.schema_path = tassonomia.Percorso(QStringLiteral("tax/entry.xsd"));
        app->LoadTaxonomy(dp);
        QElapsedTimer tempo;
        tempo.start();
        // LoadTaxonomy() returns while downloads may still be pending, and they advance only while
        // events are processed. The wait ends after 20 seconds at the latest; an incomplete
        // taxonomy then shows up in the test's count of concepts.
        while (app->GetTemplate().IsDownloadPending() && tempo.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The script files lie beside the document: only its folder is read.
        const QString dati = QStringLiteral(KORVEL_XBRL_DATA_DIR);
        for (const char *nome : {"exec.js", "createinstance.js"})
            QFile::copy(dati + QLatin1Char('/') + QLatin1String(nome),
                        tassonomia.Percorso(QLatin1String(nome)));
        // Each entry is a triple of parameter, key and value. The ID also gives the names of the
        // script, the package and the .rcc file used in the test, and DESCRIPTION is the text
        // looked for in the menu, so a change here must be repeated there.
        ImpostaParametri(app,
                         {{"SCRIPT_PROPERTIES", "ID", "ch.test.xbrlinstance"},
                          {"SCRIPT_PROPERTIES", "DESCRIPTION", "XBRL instance"},
                          {"SCRIPT_PROPERTIES", "TASK", "export.file"},
                          {"SCRIPT_PROPERTIES", "DOCTYPE", "100.*"},
                          {"SCRIPT_PROPERTIES", "EXPORTFILETYPE", "xbrl"},
                          {"SCRIPT_FILE", "", "exec.js"},
                          {"SCRIPT_FILE", "", "createinstance.js"},
                          {"CALCULATION_ROLE", "balanceSheet", "BS"},
                          {"CALCULATION_ROLE", "incomeStatement", "IS"},
                          {"LABEL_LANG", "", "en"},
                          {"TAXONOMY_URL", "", kUrl},
                          {"VARIABLE_NETINCOMELOSS", "IS", "t_NetIncome"}});
        KDTabDati *mappa = app->GetMappingTable();
        // Emptied first, so the four rows below are the whole mapping.
        mappa->SetRighe(RigaList());
        // Account number to taxonomy element. The numbers must be those the test later gives to
        // the converted accounts; the loan account 2000 is left out and so yields no fact.
        const QList<QPair<const char *, const char *>> mappatura{{"1000", "t_Cash"},
                                                                 {"1100", "t_Receivables"},
                                                                 {"3000", "t_Revenue"},
                                                                 {"4000", "t_Expenses"}};
        for (const auto &m : mappatura)
            xbrltest::Aggiungi(
                mappa, {{C::CD_MAPPING_ACCOUNT_ID, m.first}, {C::CD_MAPPING_ELEMENT_ID, m.second}});
        return prospetto;
    }

    // Used twice, as the script's TAXONOMY_URL and as the argument of the checking script, so the
    // two cannot drift apart.
    static constexpr const char *kUrl = "http://example.com/tax";
    appstest::RisposteSi risposte;
    Salvataggio salvataggio;
    bool registrato = false;
    xbrltest::ServerProva server;
    xbrltest::Cartella tassonomia{QStringLiteral("xbrlinstancetax")};
    // Created under the working directory and removed with the fixture, together with the script,
    // the accounting file and the instance.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/xbrlinstance-XXXXXX")};
};

TEST_F(IstanzaXbrl, the_generated_app_writes_an_instance_of_the_taxonomy_from_the_balances)
{
    const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
    // rcc is taken from the Qt installation and is required, whereas a missing xmllint only skips
    // the test.
    ASSERT_TRUE(QFile::exists(rcc)) << rcc.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";

    KorCartella *prospetto = Prospetto();
    ASSERT_NE(prospetto, nullptr);
    C *app = qobject_cast<C *>(prospetto->GetApplicazione());
    // Confirms that the taxonomy was read in full before anything is generated from it.
    ASSERT_EQ(app->GetConceptsTable()->GetNumeroRighe(), 11);

    // The script and its package, as the window writes them.
    XbrlToJavascript generatore(app);
    QString script;
    ASSERT_TRUE(generatore.GenerateScript(script));
    const QString main = documenti.filePath(QStringLiteral("ch.test.xbrlinstance.js"));
    appstest::FinestraApps::Scrivi(main, script.toUtf8());
    // Works from the path of the script already written, and leaves beside it the .qrc file that
    // rcc compiles next.
    ASSERT_TRUE(generatore.GeneratePackage(main));
    int uscita = 0;
    // Lancia() returns the printed text and puts the exit code into uscita. The variable is reused
    // by the later launches, so each code has to be checked before the next one.
    const QString compilato =
        Lancia(rcc,
               {QStringLiteral("-binary"),
                documenti.filePath(QStringLiteral("ch.test.xbrlinstance.qrc")),
                QStringLiteral("-o"),
                CartellaUtente() + QStringLiteral("/ch.test.xbrlinstance.rcc")},
               &uscita);
    ASSERT_EQ(uscita, 0) << compilato.toStdString();
    // The package joins the user catalogue.
    abilitate << CartellaUtente() + QStringLiteral("/ch.test.xbrlinstance.rcc");
    // The path was added to abilitate just before, and the catalogue entry is built from that same
    // element, so both name the same package.
    Scrivi(Catalogo(), "{\"apps\":[{\"filterpath\":\"" + abilitate.first().toUtf8() + "\"}]}");

    // The accounting file converted from the calculation trees; the user
    // numbers the accounts, adds a loan account and posts four transactions.
    const QString file = documenti.filePath(QStringLiteral("converted.ac2"));
    KorDataWindow *kdw = ApriNuovo(contbasetest::T(100, 100), file, [&](KorCartella *doc) {
        KDTabDati *conti = doc->GetDataUnit(ContBase::ID_TAB_CONTI);
        // The rows a new file starts with are dropped, so the chart of accounts comes from the
        // conversion and the loan account alone.
        conti->SetRighe(RigaList());
        XbrlToAc2 convertitore(app);
        convertitore.language = QStringLiteral("en");
        EXPECT_TRUE(convertitore.Convert(C::ID_CALCULATION, conti));
        const QList<QPair<const char *, const char *>> numeri{
            {"Cash", "1000"}, {"Receivables", "1100"}, {"Revenue", "3000"}, {"Expenses", "4000"}};
        // After the conversion the account field holds the concept's name, such as "Cash". Each
        // leaf is found by that name and then renumbered, here to "1000", which is what ties it to
        // the mapping.
        for (const auto &n : numeri) {
            TipoRiga *riga = RigaConto(conti, QString::fromLatin1(n.first));
            // Inside the lambda a failed ASSERT leaves only the lambda, not the test; the failure
            // is still recorded.
            ASSERT_NE(riga, nullptr) << n.first;
            riga->CampoDatiSetString(1011, QString::fromLatin1(n.second));
        }
        // The loan needs a balancing account outside the taxonomy: it receives the credit of
        // 5000.00.
        journaltest::AmbienteFile::Aggiungi(
            doc, ContBase::ID_TAB_CONTI, {{1011, "2000"}, {1012, "Loans"}, {1013, "2"}});
        const std::vector<journaltest::Campi> movimenti{
            {{1010, "20240110"}, {1012, "Loan"}, {1350, "1000"}, {1351, "2000"}, {1352, "5000.00"}},
            {{1010, "20240215"}, {1012, "Sale"}, {1350, "1100"}, {1351, "3000"}, {1352, "1200.50"}},
            {{1010, "20240301"}, {1012, "Rent"}, {1350, "4000"}, {1351, "1000"}, {1352, "345.25"}},
            {{1010, "20240320"}, {1012, "Paid"}, {1350, "1000"}, {1351, "1100"}, {1352, "200.00"}},
        };
        // Each row completed and posted as after the user's edit.
        doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
            ->GetRigaList(RigaList::IdListaBase)
            .ClearRighe();
        for (const auto &m : movimenti) {
            // The returned row index is passed on to the calculation, which posts exactly the row
            // just added.
            const int riga =
                journaltest::AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, m);
            journaltest::AmbienteFile::App(doc)->RicalcolaMovimento(
                true,
                PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
        }
    });
    ASSERT_NE(kdw, nullptr);

    // Run from the menu as the user does; the instance is saved where chosen.
    const QStringList voci = Voci();
    ASSERT_TRUE(voci.contains(QStringLiteral("XBRL instance"))) << voci.join('|').toStdString();
    // Set before the app runs, because the save box is answered while Esegui() is still working.
    salvataggio.destinazione = documenti.filePath(QStringLiteral("instance.xbrl"));
    Esegui(QStringLiteral("XBRL instance"));
    ASSERT_TRUE(QFile::exists(salvataggio.destinazione))
        << risposte.critiche.join('\n').toStdString();
    EXPECT_TRUE(risposte.critiche.isEmpty()) << risposte.critiche.join('\n').toStdString();

    // With --noout a well-formed file prints nothing, so empty output and exit code 0 are both
    // expected.
    EXPECT_EQ(Lancia(QStringLiteral("xmllint"),
                     {QStringLiteral("--noout"), salvataggio.destinazione},
                     &uscita),
              QString());
    EXPECT_EQ(uscita, 0);

    // Leaves by hand from the four transactions: cash 5000.00 - 345.25 +
    // 200.00, receivables 1200.50 - 200.00; the parents follow the arcs.
    const QString foglie = QStringLiteral("{\"Cash\": \"4854.75\", \"Receivables\": \"1000.50\","
                                          " \"Revenue\": \"1200.50\", \"Expenses\": \"345.25\","
                                          " \"Assets\": \"5855.25\", \"NetIncome\": \"855.25\"}");
    // Checks the content, which xmllint does not. Assets is 4854.75 + 1000.50 = 5855.25 and
    // NetIncome is 1200.50 - 345.25 = 855.25.
    const QString controllo = Lancia(QStringLiteral("python3"),
                                     {QStringLiteral(KORVEL_XBRL_CHECK_SCRIPT),
                                      salvataggio.destinazione,
                                      tassonomia.Percorso(QStringLiteral("tax/entry.xsd")),
                                      QString::fromLatin1(kUrl),
                                      foglie},
                                     &uscita);
    QFile istanza(salvataggio.destinazione);
    ASSERT_TRUE(istanza.open(QIODevice::ReadOnly));
    // The instance is added to the failure text because the temporary folder is gone after the
    // test.
    EXPECT_EQ(uscita, 0) << controllo.toStdString() << istanza.readAll().toStdString();
    // Four mapped leaves and two parents make six facts.
    EXPECT_EQ(controllo, QStringLiteral("ok 6 facts\n"));
    // Released only now: the generator and the converter both work on the application that belongs
    // to this document.
    amb.mgr.RilasciaCartella(prospetto, false);
}

} // namespace
