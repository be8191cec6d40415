// The two converters of an XBRL prospectus over the fixture taxonomy: the
// accounting file's Accounts rows, and the export script run through node.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "korapp/xbrl/xbrltoac2.h"
#include "korapp/xbrl/xbrltojavascript.h"
#include "tests/korapp/xbrl/xbrlfixture.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using C = ContXbrlProsp;

using xbrltest::Aggiungi;
using xbrltest::ImpostaParametri;
using xbrltest::Lancia;
using xbrltest::LanciaNode;

// Keeps only the text of each message, in the order it was raised, so that a test can compare the
// whole list at once; table, row and column are checked separately where they matter.
QStringList Testi(const QList<InfoMessaggio> &messaggi)
{
    QStringList testi;
    for (const InfoMessaggio &m : messaggi)
        testi << m.messaggio;
    return testi;
}

// Gives each test its own document, saved in a temporary folder with the taxonomy already loaded.
// The tests change parameters, concepts and mappings freely, because nothing of the document is
// shared between them.
class XbrlConvertitori : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application type may already be registered by other code in the same process, so a
        // false return is accepted as long as the type is known. The flag remembers whether this
        // fixture did the registering, because TearDown must remove only its own registration.
        registrato = C::Registra();
        ASSERT_TRUE(registrato || FabbricaApplicazioni::IsRegistrato(C::TIPOFILE));
        xbrltest::ServiTassonomia(server, cartella);
        ParametriNuovaCartella parametri(C::TIPOFILE);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        documento = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(documento, nullptr);
        // The document must have a place on disk before the converters run: relative names such as
        // exec.js or form.ui are resolved against the folder of the saved file, and the checks on
        // outside files compare with that folder.
        ASSERT_TRUE(
            documento->SalvaFile(cartella.Percorso(QStringLiteral("prosp.ac2")), false, false));
        app = qobject_cast<C *>(documento->GetApplicazione());
        ASSERT_NE(app, nullptr);
        XbrlDocumentParam dp;
        dp.schema_path = cartella.Percorso(QStringLiteral("tax/entry.xsd"));
        app->LoadTaxonomy(dp);
        // Loading goes on after LoadTaxonomy returns, and downloads need the event loop to
        // advance, so events are pumped here. The limit of 20 seconds turns a stuck download into
        // a failed assertion instead of a hanging test run.
        QElapsedTimer tempo;
        tempo.start();
        while (app->GetTemplate().IsDownloadPending() && tempo.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(app->GetTemplate().IsDownloadPending());
    }
    // gtest calls this even when an assertion in SetUp has failed, so it must cope with a
    // half-built fixture; registrato starts as false for that reason. Documents are closed first,
    // while their application type is still registered.
    void TearDown() override
    {
        strumenti.ChiudiCartelle();
        if (registrato)
            FabbricaApplicazioni::Rimuovi(C::TIPOFILE);
    }

    bool registrato = false;
    korvel::StrumentiProgramma<> strumenti;
    xbrltest::ServerProva server;
    xbrltest::Cartella cartella{QStringLiteral("xbrlconv")};
    KorCartella *documento = nullptr;
    C *app = nullptr;
};

// An accounts table of id 100 standing alone.
struct Conti
{
    Conti()
        : tabella(nullptr, 100)
    {}
    // Flattens each row into seven parts joined by a bar: fields 4 and 1010 to 1014, then the
    // style number. For example "*|||incomeStatement|||0" is a row with "*" in field 4,
    // "incomeStatement" in field 1012, the other fields empty and style 0.
    QStringList Righe() const
    {
        QStringList righe;
        const RigaList &lista = tabella.GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            const TipoRiga &r = lista.At(i);
            QStringList v;
            for (int ncd : {4, 1010, 1011, 1012, 1013, 1014})
                v << r.CampoDatiGetRef(ncd);
            v << QString::number(r.stile);
            righe << v.join(QLatin1Char('|'));
        }
        return righe;
    }
    KDTabDati tabella;
};

TEST_F(XbrlConvertitori, TheCalculationTreesBecomeTheAccountsWithTheNetIncomeLinked)
{
    xbrltest::AggiungiPassivi(app);
    // Each entry is a section, a key and a value. The two roles tell the converter which
    // calculation tree is the balance sheet and which the income statement, and the last entry
    // names the element that links the two.
    ImpostaParametri(app,
                     {{"CALCULATION_ROLE", "balanceSheet", "BS"},
                      {"CALCULATION_ROLE", "incomeStatement", "IS"},
                      {"VARIABLE_NETINCOMELOSS", "IS", "t_NetIncome"}});
    XbrlToAc2 convertitore(app);
    Conti conti;
    // Convert decides by the pair of source table and target table id: the calculation table into
    // a table of id 100 is the accepted one here. The two refusals further down change one half of
    // the pair each.
    EXPECT_TRUE(convertitore.Convert(C::ID_CALCULATION, &conti.tabella));
    EXPECT_EQ(conti.Righe(), xbrltest::ContiAttesi());
    EXPECT_TRUE(convertitore.GetMessages().isEmpty());

    // Any other table, or a table that is not the accounts, converts nothing.
    Conti altro;
    EXPECT_FALSE(convertitore.Convert(C::ID_PRESENTATION, &altro.tabella));
    KDTabDati categorie(nullptr, 101);
    EXPECT_FALSE(convertitore.Convert(C::ID_CALCULATION, &categorie));
    // A refusal must leave the target as it was, with no fixed rows written before the check.
    EXPECT_EQ(categorie.GetNumeroRighe(), 0);
}

// A missing role is reported by name, but the layout rows around it are still written, so the user
// gets a usable skeleton to complete.
TEST_F(XbrlConvertitori, MissingParametersAreNamedAndTheFixedRowsStay)
{
    struct Caso
    {
        const char *nome;
        QList<QStringList> parametri;
        QStringList messaggi;
        bool risultato;
    };
    // A parameter row with an empty value counts as missing, hence three messages in the first
    // case. The second case shows that the result is not simply "no messages": with the balance
    // sheet role present, Convert returns true although the income statement is still reported.
    const Caso casi[] = {
        {"defaults",
         {{"CALCULATION_ROLE", "", ""}, {"VARIABLE_NETINCOMELOSS", "", ""}},
         {"Parameter missing: CALCULATION_ROLE balanceSheet",
          "Parameter missing: CALCULATION_ROLE incomeStatement",
          "Parameter missing: VARIABLE_NETINCOMELOSS"},
         false},
        {"balance sheet only",
         {{"CALCULATION_ROLE", "balanceSheet", "BS"},
          {"VARIABLE_NETINCOMELOSS", "IS", "t_NetIncome"}},
         {"Parameter missing: CALCULATION_ROLE incomeStatement"},
         true},
    };
    for (const Caso &c : casi) {
        ImpostaParametri(app, c.parametri);
        // A new converter for each case, so that the messages compared below come from that case
        // alone.
        XbrlToAc2 convertitore(app);
        Conti conti;
        EXPECT_EQ(convertitore.Convert(C::ID_CALCULATION, &conti.tabella), c.risultato) << c.nome;
        EXPECT_EQ(Testi(convertitore.GetMessages()), c.messaggi) << c.nome;
        const QStringList righe = conti.Righe();
        ASSERT_GE(righe.size(), 6) << c.nome;
        // The tail of the table is the same in both cases: two blank rows, the "*" row titled with
        // the plain key incomeStatement because no role was found for it, and a closing row with 4
        // in field 4.
        EXPECT_EQ(righe.mid(righe.size() - 4),
                  (QStringList{"||||||0", "||||||0", "*|||incomeStatement|||0", "4||||||0"}))
            << c.nome;
    }
    // Romansh is not among the label columns: every description is empty.
    ImpostaParametri(app, {{"CALCULATION_ROLE", "balanceSheet", "BS"}});
    XbrlToAc2 francese(app);
    francese.language = QStringLiteral("rm");
    Conti conti;
    francese.Convert(C::ID_CALCULATION, &conti.tabella);
    // Rows 2 to 5, counted from zero, are the ones examined, and section 3 of the joined text is
    // field 1012, the description. An unknown language must give an empty text, not a label in
    // another language.
    for (const QString &r : conti.Righe().mid(2, 4))
        EXPECT_EQ(r.section(QLatin1Char('|'), 3, 3), QString()) << r.toStdString();
}

// The script as node runs it: the data functions give back exactly what the
// tables hold, whatever quotes and code their texts carry.
TEST_F(XbrlConvertitori, TheScriptPassesNodeAndKeepsEveryValueAString)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        GTEST_SKIP() << "node is not installed";
    xbrltest::AggiungiPassivi(app);
    // Pasted unescaped between single quotes, this text would end the string after the O and leave
    // the rest to be parsed as code.
    const QString ostile = QStringLiteral("O'Brien'); x(");
    // A label with a quote, a backslash and a line break.
    app->GetConceptsTable()
        ->GetRigaList(RigaList::IdListaBase)
        .At(1)
        .CampoDatiSetString(C::CD_CONCEPTS_LABEL_LANG2, QStringLiteral("A\\ss'ets\n</script>"));
    cartella.Scrivi(QStringLiteral("exec.js"), "function exec() { return 1; }\n");
    // The entries mix good values with ones that must be handled: a description with a line break,
    // a script file that does not exist, one with an empty name, and a role value that cannot be
    // part of a function name.
    ImpostaParametri(app,
                     {{"SCRIPT_PROPERTIES", "ID", "ch.test.xbrl"},
                      {"SCRIPT_PROPERTIES", "DESCRIPTION", "line\nalert('x')"},
                      {"SCRIPT_FILE", "", "exec.js"},
                      {"SCRIPT_FILE", "", "missing.js"},
                      {"SCRIPT_FILE", "", ""},
                      {"CALCULATION_ROLE", "balanceSheet", "BS"},
                      {"CALCULATION_ROLE", "incomeStatement", "IS"},
                      {"CALCULATION_ROLE", "bad", "x-y"},
                      {"LABEL_LANG", "", "en"},
                      {"LABEL_LANG", "", "de"},
                      {"TAXONOMY_URL", "", "http://example.com/tax"},
                      {"INSTANCE_NAMESPACE", "iso4217", "http://www.xbrl.org/2003/iso4217"},
                      {"VARIABLE_NETINCOMELOSS", "IS", "t_NetIncome"}});
    // A weight that is code is left out.
    app->GetCalculationTable()
        ->GetRigaList(RigaList::IdListaBase)
        .At(2)
        .CampoDatiSetString(C::CD_CALCULATION_WEIGHT, QStringLiteral("1);evil("));
    KDTabDati *mappa = app->GetMappingTable();
    // The table is emptied first so that the rows added below are numbered from 0 in the order
    // they are added; the check on the message position relies on the 2100 mapping being row 2.
    mappa->SetRighe(RigaList());
    Aggiungi(mappa,
             {{C::CD_MAPPING_ACCOUNT_ID, "1000"},
              {C::CD_MAPPING_ACCOUNT_ID_LAST, "1003"},
              {C::CD_MAPPING_ACCOUNT_DES, ostile},
              {C::CD_MAPPING_ELEMENT_ID, "t_Cash"}});
    // The last account lies before the first, 1999 against 2000. The row is then treated as the
    // single account 2000, and 1999 must not appear in the output.
    Aggiungi(mappa,
             {{C::CD_MAPPING_ACCOUNT_ID, "2000"},
              {C::CD_MAPPING_ACCOUNT_ID_LAST, "1999"},
              {C::CD_MAPPING_ELEMENT_ID, "t_Loans"}});
    Aggiungi(mappa, {{C::CD_MAPPING_ACCOUNT_ID, "2100"}, {C::CD_MAPPING_ELEMENT_ID, "t_Nowhere"}});
    // One account may carry two elements separated by a semicolon when their balances differ:
    // t_Cash goes under debit and t_Revenue under credit.
    Aggiungi(mappa,
             {{C::CD_MAPPING_ACCOUNT_ID, "3000"}, {C::CD_MAPPING_ELEMENT_ID, "t_Cash;t_Revenue"}});
    // Both elements are debit here, so they would compete for the same key; the account is
    // reported and not written.
    Aggiungi(mappa,
             {{C::CD_MAPPING_ACCOUNT_ID, "3100"}, {C::CD_MAPPING_ELEMENT_ID, "t_Cash;t_Assets"}});
    Aggiungi(mappa, {{C::CD_MAPPING_ELEMENT_ID, "t_Cash"}});
    Aggiungi(mappa, {{C::CD_MAPPING_ACCOUNT_ID, "4000"}});

    XbrlToJavascript generatore(app);
    QString script;
    // Generation succeeds in spite of the bad entries. They are left out one by one and surface
    // only through GetMessages, so the return value alone does not tell a caller that the script
    // is complete.
    ASSERT_TRUE(generatore.GenerateScript(script));
    const QString file = cartella.Percorso(QStringLiteral("out/main.js"));
    cartella.Scrivi(QStringLiteral("out/main.js"), script.toUtf8());
    int uscita = 0;
    QString errori;
    // With --check node only parses the file, so a syntax error caused by a badly escaped value is
    // caught before anything is run.
    EXPECT_EQ(LanciaNode({QStringLiteral("--check"), file}, &uscita, &errori), QString());
    EXPECT_EQ(uscita, 0) << errori.toStdString() << script.toStdString();

    QStringList messaggi = Testi(generatore.GetMessages());
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Error loading external file: ")
                                  + cartella.Percorso(QStringLiteral("missing.js"))
                                  + QStringLiteral(" not found")))
        << messaggi.join('\n').toStdString();
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Error loading external file : value is empty")));
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Weight is not a number: 1);evil( (t_Cash)")));
    EXPECT_TRUE(messaggi.contains(QStringLiteral(
        "Calculation role is not a JavaScript identifier, no sum function written: x-y")));
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Xbrl element not found: t_Nowhere")));
    EXPECT_TRUE(messaggi.contains(
        QStringLiteral("Xbrl elements with the same balance debit. AccountId: 3100")));
    // The message must also lead the user to the faulty cell: the mapping table, row 2 counted
    // from zero, and the element column.
    for (const InfoMessaggio &m : generatore.GetMessages()) {
        if (m.messaggio.startsWith(QStringLiteral("Xbrl element not found"))) {
            EXPECT_EQ(m.tabella, mappa);
            EXPECT_EQ(m.riga, 2);
            EXPECT_EQ(m.colonna, 2740);
        }
    }
    // The line break in the description has become a space. Kept as it was, alert('x') would have
    // landed on a line of its own, outside the comment, and been executed. The content of exec.js
    // follows directly after the header.
    EXPECT_TRUE(script.startsWith(
        QStringLiteral("// @id = ch.test.xbrl\n// @description = line alert('x')\n\n"
                       "function exec() { return 1; }\n")))
        << script.left(200).toStdString();
    // The role value becomes part of the function name, and sum_x-y would be a syntax error that
    // stops the whole script from loading. Searching for the prefix sum_x excludes the level
    // functions too.
    EXPECT_FALSE(script.contains(QStringLiteral("function sum_x")));
    EXPECT_TRUE(script.contains(QStringLiteral("function sum_BS_level1(T, contextname)")));

    // Run the data functions and print what they give.
    QString prova = script;
    // Two lines are printed: the data of all init functions as JSON, then two totals. The totals
    // start from 0 in a context named c, with Cash 2, Receivables 3, Loans 5 and net income 1, and
    // sum_BS has to fill them in.
    prova += QStringLiteral(
        "\nconsole.log(JSON.stringify({a: init_accounts(), t: init_taxonomy(), s: "
        "init_schemarefs(),"
        " n: init_namespaces(), v: init_factvariables()}));\n"
        "var T = init_taxonomy(); T.BS.t_Cash.c = 2; T.BS.t_Receivables.c = 3; T.BS.t_Assets.c = 0;"
        " T.BS.t_Loans.c = 5; T.BS.t_NetIncome.c = 1; T.BS.t_Liabilities.c = 0;"
        " sum_BS('c', T); console.log(T.BS.t_Assets.c + ' ' + T.BS.t_Liabilities.c);\n");
    cartella.Scrivi(QStringLiteral("out/prova.js"), prova.toUtf8());
    const QStringList righe =
        LanciaNode({cartella.Percorso(QStringLiteral("out/prova.js"))}, &uscita, &errori)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(uscita, 0) << errori.toStdString() << righe.join('\n').toStdString();
    // Exactly two lines are expected because JSON.stringify escapes the line break inside the
    // label; the data therefore stays on one line.
    ASSERT_EQ(righe.size(), 2) << righe.join('\n').toStdString();
    const QString json = righe.first();
    // Compares plain text, not parsed JSON, so the order of the keys counts as well:
    // JSON.stringify writes these keys in the order in which the script defines them.
    auto Contiene = [&json](const char *atteso) {
        return json.contains(QString::fromUtf8(atteso));
    };
    // Four accounts of the range, each with the description as one string.
    for (const char *numero : {"1000", "1001", "1002", "1003"})
        EXPECT_TRUE(json.contains(
            QStringLiteral(
                "{\"accountid\":\"%1\",\"description\":\"O'Brien'); x(\",\"debit\":\"t_Cash\"}")
                .arg(QLatin1String(numero))))
            << numero << json.toStdString();
    EXPECT_TRUE(Contiene("{\"accountid\":\"2000\",\"description\":\"\",\"credit\":\"t_Loans\"}"));
    // Without an element the balance key is "NOT SPECIFIED", quoted.
    EXPECT_TRUE(Contiene("{\"accountid\":\"4000\",\"description\":\"\",\"NOT SPECIFIED\":\"\"}"));
    EXPECT_FALSE(Contiene("\"1999\""));
    EXPECT_FALSE(Contiene("\"2100\""));
    EXPECT_FALSE(Contiene("\"3100\""));
    EXPECT_TRUE(Contiene("{\"accountid\":\"3000\",\"description\":\"\",\"debit\":\"t_Cash\","
                         "\"credit\":\"t_Revenue\"}"));
    // Apostrophes go from labels; a backslash, a line break and a tag stay text.
    EXPECT_TRUE(Contiene("\"label\":{\"de\":\"Aktiven\",\"en\":\"A\\\\ssets\\n</script>\"}"))
        << json.toStdString();
    EXPECT_TRUE(Contiene("\"label\":{\"de\":\"\",\"en\":\"Owners liabilities\"}"));
    // The schema was loaded from the local test folder but is published under TAXONOMY_URL joined
    // with the file name. The pattern stops after the first entry, so further references do not
    // break the check.
    EXPECT_TRUE(Contiene("\"s\":[\"http://example.com/tax/entry.xsd\""));
    EXPECT_TRUE(Contiene("{\"namespace\":\"http://example.com/t\",\"prefix\":\"xmlns:t\"}"));
    EXPECT_TRUE(Contiene(
        "{\"name\":\"VARIABLE_NETINCOMELOSS\",\"role\":\"IS\",\"elementid\":\"t_NetIncome\"}"));
    // The role without a sum function keeps its place in the taxonomy data, where a quoted key may
    // contain a hyphen.
    EXPECT_TRUE(Contiene("\"x-y\":{\"label\":\"\"}"));
    // Cash and Receivables into Assets; Loans and the net income, both credit, into Liabilities.
    EXPECT_EQ(righe.at(1), QStringLiteral("5 6"));
}

TEST_F(XbrlConvertitori, ThePackageQuotesItsPathsAndCopiesFormsOnlyFromTheDocumentFolder)
{
    cartella.Scrivi(QStringLiteral("form.ui"), "<ui version=\"4.0\"/>\n");
    xbrltest::Cartella fuori{QStringLiteral("xbrlfuori")};
    fuori.Scrivi(QStringLiteral("secret.ui"), "secret\n");
    // Five cases in order: a form inside the folder, one outside by absolute path, one outside by
    // relative path, one that does not exist, and an empty name.
    ImpostaParametri(app,
                     {{"UI_FILE", "", "form.ui"},
                      {"UI_FILE", "", fuori.Percorso(QStringLiteral("secret.ui"))},
                      {"UI_FILE", "", "../xbrlfuori/secret.ui"},
                      {"UI_FILE", "", "none.ui"},
                      {"UI_FILE", "", ""}});
    // The folder name holds a space, an ampersand and an apostrophe, which have special meaning in
    // XML or in a shell. The generated .qrc file and both batch files have to cope with all three.
    const QString script = cartella.Percorso(QStringLiteral("a & b's/exp.js"));
    cartella.Scrivi(QStringLiteral("a & b's/exp.js"), "// empty\n");
    // Has the same name as the refused form, so a copy made in spite of the refusal would
    // overwrite it and show up when the file is read back below.
    cartella.Scrivi(QStringLiteral("a & b's/secret.ui"), "mine\n");
    XbrlToJavascript generatore(app);
    EXPECT_TRUE(generatore.GeneratePackage(script));
    const QString destinazione = cartella.Percorso(QStringLiteral("a & b's/"));
    const QString secret = fuori.Percorso(QStringLiteral("secret.ui"));
    // Three messages for five entries, in parameter order: the good form and the empty name give
    // none. The relative path is shown joined to the document folder with its ".." still in place.
    EXPECT_EQ(Testi(generatore.GetMessages()),
              (QStringList{"UI file [" + secret + "] is outside the folder of the document.",
                           "UI file [" + cartella.Percorso(QStringLiteral("../xbrlfuori/secret.ui"))
                               + "] is outside the folder of the document.",
                           "UI file [" + cartella.Percorso(QStringLiteral("none.ui"))
                               + "] does not exist."}));
    EXPECT_TRUE(QFile::exists(destinazione + QStringLiteral("form.ui")));
    QFile mio(destinazione + QStringLiteral("secret.ui"));
    ASSERT_TRUE(mio.open(QIODevice::ReadOnly));
    EXPECT_EQ(mio.readAll(), QByteArray("mine\n"));

    QFile batch(destinazione + QStringLiteral("qrc_compile.bat"));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    const QString qrc = destinazione + QStringLiteral("exp.qrc");
    // The .qrc path is absolute and quoted as a whole, while the output is just the script's base
    // name, so exp.js gives exp.rcc in the directory where the batch is run.
    EXPECT_EQ(QString::fromUtf8(batch.readAll()),
              "REM batch for compiling qrc files\nrcc -binary \"" + qrc + "\" -o \"exp.rcc\"\n");

    // Skipping only here keeps the checks on messages, copied files and batch text active on
    // machines without rcc.
    if (QStandardPaths::findExecutable(QStringLiteral("rcc")).isEmpty())
        GTEST_SKIP() << "rcc is not installed";
    int uscita = 0;
    QString errori;
    const QString testo = Lancia(QStringLiteral("/bin/sh"),
                                 {destinazione + QStringLiteral("qrc_compile.sh")},
                                 &uscita,
                                 destinazione,
                                 &errori);
    EXPECT_EQ(uscita, 0) << testo.toStdString() << errori.toStdString();
    // Reading the list back through rcc proves that the paths survive the XML: they must come out
    // with the ampersand and the apostrophe intact. The list is sorted because its order is not
    // part of the check.
    const QString lista = Lancia(QStringLiteral("rcc"), {QStringLiteral("--list"), qrc}, &uscita);
    QStringList elenco = lista.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    elenco.sort();
    EXPECT_EQ(elenco, (QStringList{script, destinazione + QStringLiteral("form.ui")}));
    EXPECT_TRUE(QFile::exists(destinazione + QStringLiteral("exp.rcc")));
}

// A mistyped last account number gives no line per integer up to it: a range
// wider than a chart can hold is refused with a message on its row, and the
// other rows are written.
TEST_F(XbrlConvertitori, an_account_range_wider_than_a_chart_is_refused_on_its_row)
{
    xbrltest::AggiungiPassivi(app);
    KDTabDati *mappa = app->GetMappingTable();
    mappa->SetRighe(RigaList());
    struct Caso
    {
        const char *primo;
        const char *ultimo;
        int righe; // account lines written; -1 refused
    };
    // The limit is 100000 accounts with both ends counted: 2000 to 101999 is exactly 100000 and
    // passes, 2000 to 102000 is one more and is refused. 99999999999 does not fit in 32 bits, so
    // it also checks that a number of that size is refused rather than wrapped into a small range.
    const Caso casi[] = {{"1000", "1003", 4},
                         {"1000", "100000000", -1},
                         {"1000", "99999999999", -1},
                         {"2000", "101999", 100000},
                         {"2000", "102000", -1}};
    for (const Caso &c : casi)
        Aggiungi(mappa,
                 {{C::CD_MAPPING_ACCOUNT_ID, c.primo},
                  {C::CD_MAPPING_ACCOUNT_ID_LAST, c.ultimo},
                  {C::CD_MAPPING_ELEMENT_ID, "t_Cash"}});
    XbrlToJavascript generatore(app);
    QString script;
    ASSERT_TRUE(generatore.GenerateScript(script));
    // 4 lines from the first row and 100000 from the fourth. A refused row writes nothing, not
    // even its first account.
    EXPECT_EQ(script.count(QStringLiteral("{accountid: ")), 100004);
    QList<int> rifiutate;
    for (const InfoMessaggio &m : generatore.GetMessages()) {
        if (!m.messaggio.startsWith(QStringLiteral("Account range too wide")))
            continue;
        rifiutate << m.riga;
        EXPECT_EQ(m.tabella, mappa);
        EXPECT_EQ(m.colonna, int(C::CD_MAPPING_ACCOUNT_ID_LAST));
        // The row of the message serves as index into casi, which works because the mapping table
        // was emptied and then filled in the same order.
        EXPECT_TRUE(m.messaggio.contains(QLatin1String(casi[m.riga].ultimo)))
            << m.messaggio.toStdString();
    }
    // One message for each refused row, in table order.
    EXPECT_EQ(rifiutate, (QList<int>{1, 2, 4}));
}

// The script and license files are read only from the document's folder,
// as the form files are: a path outside, absolute or relative, is refused.
TEST_F(XbrlConvertitori, script_and_license_files_outside_the_document_folder_are_refused)
{
    QTemporaryDir fuori(QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fuori-XXXXXX")));
    ASSERT_TRUE(fuori.isValid());
    // The word "outside" in the content is the marker looked for in the generated script; finding
    // it there would mean that the file had been read.
    const QString segreto = fuori.filePath(QStringLiteral("secret.js"));
    korvel::ScriviFile(segreto, "var secret = 'outside';\n");
    cartella.Scrivi(QStringLiteral("exec.js"), "function exec() { return 1; }\n");
    cartella.Scrivi(QStringLiteral("license.txt"), "// inside license\n");
    const QString relativo = QDir(cartella.percorso).relativeFilePath(segreto);
    // Guards the test itself: relativeFilePath returns an absolute path when the two folders are
    // on different drives, and the relative case would then go untested.
    ASSERT_TRUE(relativo.startsWith(QLatin1String("../"))) << relativo.toStdString();
    // Each section pairs a file inside the folder with one outside, the license by absolute path
    // and the script by relative path, so a refusal must not drop the good entry beside it.
    ImpostaParametri(app,
                     {{"SCRIPT_LICENSE", "", "license.txt"},
                      {"SCRIPT_LICENSE", "", qPrintable(segreto)},
                      {"SCRIPT_FILE", "", "exec.js"},
                      {"SCRIPT_FILE", "", qPrintable(relativo)}});
    XbrlToJavascript generatore(app);
    QString script;
    ASSERT_TRUE(generatore.GenerateScript(script));
    EXPECT_TRUE(script.contains(QStringLiteral("// inside license")));
    EXPECT_TRUE(script.contains(QStringLiteral("function exec()")));
    EXPECT_FALSE(script.contains(QStringLiteral("outside"))) << script.left(400).toStdString();
    // Counts only the refusals, one for the license and one for the script; other messages are
    // filtered out.
    EXPECT_EQ(Testi(generatore.GetMessages())
                  .filter(QStringLiteral("is outside the folder of the document"))
                  .size(),
              2)
        << Testi(generatore.GetMessages()).join('\n').toStdString();
}

} // namespace
