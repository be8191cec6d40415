// The Swiss VAT return over a double-entry file with VAT saved with the file
// writer and read back: the form values, the checks and the report nodes.
#include "korapp/resocontoivach/resocontoivach.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/inode.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/resocontoivach/resocontoivachasaldoparam.h"
#include "report/documentnode.h"
#include "report/virtualnode.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QDomDocument>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using journaltest::AmbienteFile;

// One row of the VAT code table in short form. Apri turns the flags into fields of the file.
struct Codice
{
    const char *codice;
    const char *aliquota;
    // Chooses the VAT account, 2200 when true and 1170 when false, and sets the IsDue field.
    bool dovuta;
    bool alLordo;
    // The form figures the code feeds, separated by semicolons: with "200;301" the same taxable
    // amount goes to both.
    const char *gr1;
};

// The sign only carries the direction. The file receives the amount without it, and the two
// accounts are swapped instead.
struct Vendita
{
    const char *codice;
    const char *importo; // gross; a purchase when negative
};

// One amount cell of the report: its text and its classes.
struct Cella
{
    QString testo;
    QString classi;
};

// Walks the tree depth first and keys each cell by its test id. Nodes without an id are not
// recorded, but their children are still visited. Should an id occur twice, the later node
// replaces the earlier one.
void Raccogli(const Report::INode *nodo, QMap<QString, Cella> &celle)
{
    if (!nodo)
        return;
    if (const QString *id = nodo->GetAttribute(QStringLiteral("data-test-node")))
        celle.insert(*id,
                     {nodo->GetText(),
                      const_cast<Report::INode *>(nodo)->GetClasses().join(QLatin1Char(' '))});
    for (const Report::INode *figlio : nodo->GetChildren())
        Raccogli(figlio, celle);
}

// A test first calls Apri to get an accounting that has been through a file, then passes a report
// on it to Crea, and compares the returned cells by id. The document of the last build stays in
// the fixture for tests that also look at its header or its top-level nodes.
class ResocontoIvaChTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        internazionali.SetFixed();
        // The comma groups thousands in the expected texts, as in "13,000.00". It has to follow
        // SetFixed, which sets the common base.
        internazionali.Settings().SetGroupSeparator(QLatin1Char(','));
    }

    // A file of 2024 with the accounts bank 1020, VAT 2200/1170, sales 3000
    // and purchases 4000, the codes and the sales of January; saved and read back.
    ContBase *Apri(const std::vector<Codice> &codici, const std::vector<Vendita> &vendite)
    {
        // Each call gets its own environment, held until the test ends, so that the accounting
        // returned to the caller stays usable while further files are opened in a loop.
        ambienti.push_back(std::make_unique<AmbienteFile>());
        AmbienteFile &amb = *ambienti.back();
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
        // A failure at this or a later step is reported as null, which the callers stop on with
        // ASSERT_NE.
        if (!nuovo)
            return nullptr;
        const char *const conti[][3] = {{"1020", "Bank", "1"},
                                        {"1170", "VAT recoverable", "1"},
                                        {"2200", "VAT due", "2"},
                                        {"4000", "Purchases", "3"},
                                        {"3000", "Sales", "4"}};
        for (const auto &c : conti)
            AmbienteFile::Aggiungi(
                nuovo, ContBase::ID_TAB_CONTI, {{1011, c[0]}, {1012, c[1]}, {1013, c[2]}});
        nuovo->GetParametri().csAddressCompany = QStringLiteral("Muster AG");
        nuovo->GetParametri().csAddressCity = QStringLiteral("Bern");
        nuovo->GetParametri().csAddressVatNumber = QStringLiteral("CHE-123.456.789");
        for (const Codice &c : codici) {
            journaltest::Campi campi{{CampiCodIva::VatCode, c.codice},
                                     {CampiCodIva::VatRate, c.aliquota},
                                     {CampiCodIva::VatAccount, c.dovuta ? "2200" : "1170"},
                                     {CampiCodIva::Gr1, c.gr1}};
            // The two yes/no fields are written only when set. Otherwise the row is added without
            // them, as in a file where they were left blank.
            if (c.dovuta)
                campi.push_back({CampiCodIva::IsDue, "1"});
            if (c.alLordo)
                campi.push_back({CampiCodIva::VatRateOnGross, "1"});
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CODICIIVA, campi);
        }
        for (const Vendita &v : vendite) {
            const QString importo = QString::fromLatin1(v.importo);
            // "-2160.00" becomes a purchase of 2160.00 from 4000 to 1020, while "10800.00" is a
            // sale from 1020 to 3000.
            const bool acquisto = importo.startsWith(QLatin1Char('-'));
            // A named array, because the field list holds only a pointer to its bytes.
            const QByteArray assoluto = importo.mid(acquisto ? 1 : 0).toLatin1();
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240115"},
                                    {1012, "Transaction"},
                                    {1350, acquisto ? "4000" : "1020"},
                                    {1351, acquisto ? "1020" : "3000"},
                                    {1352, assoluto.constData()},
                                    {1111, v.codice}});
        }
        // Saving and reading back makes the tests work on what the file really holds and not on
        // the objects just filled in.
        if (!amb.Salva(nuovo, QStringLiteral("iva.ac2")))
            return nullptr;
        KorCartella *letto = amb.Apri(QStringLiteral("iva.ac2"));
        if (!letto)
            return nullptr;
        ContBase *conta = AmbienteFile::App(letto);
        // Has to come before any report is built, as the amounts of the form are taken from the
        // accounting.
        conta->Ricalcola();
        return conta;
    }

    // Builds with two decimals, so the texts have the form "640.00". The rounding is set before
    // Build, which writes the texts. A failed build is recorded but does not stop the test, and
    // the cells found so far are still returned.
    QMap<QString, Cella> Crea(ResocontoIvaCh &resoconto)
    {
        resoconto.ImpostaArrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        // A new document and style sheet for each build, so no cell of an earlier one can be
        // collected again.
        documento = std::make_unique<Report::DocumentNode>();
        stili = std::make_unique<Report::CssStyleSheet>();
        EXPECT_TRUE(resoconto.Build(documento.get(), stili.get()));
        QMap<QString, Cella> celle;
        Raccogli(documento.get(), celle);
        return celle;
    }

    InternationalSettingsScope internazionali;
    std::vector<std::unique_ptr<AmbienteFile>> ambienti; // one per file
    std::unique_ptr<Report::DocumentNode> documento;
    std::unique_ptr<Report::CssStyleSheet> stili;
};

// Each code feeds the total turnover 200 and a second figure: V80 the taxed sales 301, E0 the
// deduction 220. M80 is the input tax side and feeds 400 alone.
const std::vector<Codice> kCodiciEffettivo = {{"V80", "8", true, false, "200;301"},
                                              {"E0", "0", true, false, "200;220"},
                                              {"M80", "8", false, false, "400"}};
// Gross amounts that split without remainder at 8 percent: 10800 is 10000 plus 800, and 2160 is
// 2000 plus 160. The 3000 carry no tax.
const std::vector<Vendita> kVenditeEffettivo = {
    {"V80", "10800.00"}, {"E0", "3000.00"}, {"M80", "-2160.00"}};

// Traced through the form: 200 is 10000 + 3000 = 13000, less the deductions 289 of 3000 gives 299
// = 10000. The tax due 399 is 800, the input tax 479 is 160, and 500 is 800 - 160 = 640. The
// accounting's own total has the opposite sign, -640, so adding it to the form's 640 leaves a
// control difference of 0.
TEST_F(ResocontoIvaChTest, effective_method_fills_the_form_from_the_tied_vat_codes)
{
    ContBase *conta = Apri(kCodiciEffettivo, kVenditeEffettivo);
    ASSERT_NE(conta, nullptr);
    // The second argument selects the method: false for the effective one, true for the flat rate.
    ResocontoIvaCh resoconto(conta, false);
    const QMap<QString, Cella> celle = Crea(resoconto);
    const std::pair<const char *, const char *> attesi[] = {
        {"TVA_200", "13,000.00"},
        {"TVA_289", "3,000.00"},
        {"TVA_299", "10,000.00"},
        {"TVA_301_TAX", "10,000.00"},
        {"TVA_301_POST", "800.00"},
        {"TVA_300_TAX", "0.00"},
        {"TVA_220", "3,000.00"},
        {"TVA_399", "800.00"},
        {"TVA_400", "160.00"},
        {"TVA_479", "160.00"},
        {"TVA_500", "640.00"},
        {"TVA_510", "0.00"},
        {"TVA_KOR_TOT", "-640.00"},
        {"TVA_AMOUNT_TOT", "640.00"},
        {"TVA_KOR_REP_DIF", "0.00"},
    };
    // A cell that is missing reads as an empty text, so it fails the comparison under its own id.
    for (const auto &a : attesi)
        EXPECT_EQ(celle.value(QLatin1String(a.first)).testo, QLatin1String(a.second)) << a.first;
    EXPECT_EQ(celle.value(QStringLiteral("TVA_KOR_REP_DIF")).classi,
              QStringLiteral("amount normal"));
    EXPECT_EQ(resoconto.Errors(), QStringList());
    EXPECT_FALSE(celle.contains(QStringLiteral("ERROR0")));
    // The id ends with the language, German here because none was set.
    EXPECT_EQ(resoconto.ReportId(), QStringLiteral("20160601ef_de"));

    // The page header: company and city, VAT number, report name, version.
    QStringList intestazione;
    // A std::function and not a plain lambda, since it has to call itself by name. Texts are
    // gathered in document order, so the comparison below also fixes the order of the header
    // lines.
    const std::function<void(Report::INode *)> testi = [&](Report::INode *n) {
        if (n->GetClasses().contains(QStringLiteral("companyInfo"))
            || n->GetClasses().contains(QStringLiteral("reportName"))
            || n->GetClasses().contains(QStringLiteral("version")))
            intestazione.append(n->GetText());
        for (Report::INode *f : n->GetChildren())
            testi(f);
    };
    testi(documento->GetHeader());
    EXPECT_EQ(intestazione,
              (QStringList{"Muster AG, Bern",
                           "MWST-Nr.:  CHE-123.456.789",
                           "MWST-Abrechnung (effektive Methode)",
                           "Version 20160601ef_de"}));
}

// The sale of 540 splits into 500 and 40 of tax. No line of the form takes figure 302, so the form
// stays at 640 while the accounting owes 680, and the control difference becomes 640 - 680 = -40.
TEST_F(ResocontoIvaChTest, a_figure_outside_the_form_is_an_error_and_breaks_the_control_sum)
{
    std::vector<Codice> codici = kCodiciEffettivo;
    codici.push_back({"V302", "8", true, false, "302"});
    std::vector<Vendita> vendite = kVenditeEffettivo;
    vendite.push_back({"V302", "540.00"});
    ContBase *conta = Apri(codici, vendite);
    ASSERT_NE(conta, nullptr);
    ResocontoIvaCh resoconto(conta, false);
    const QMap<QString, Cella> celle = Crea(resoconto);
    ASSERT_TRUE(celle.contains(QStringLiteral("ERROR0")));
    EXPECT_TRUE(celle.value(QStringLiteral("ERROR0")).testo.contains(QStringLiteral("'302'")));
    EXPECT_EQ(celle.value(QStringLiteral("TVA_KOR_REP_DIF")).testo, QStringLiteral("-40.00"));
    EXPECT_EQ(celle.value(QStringLiteral("TVA_KOR_REP_DIF")).classi,
              QStringLiteral("amount error"));
    // The warning paragraph follows the result table.
    bool avviso = false;
    // The flag stays false if no node has the class "warnings", and a block with more than one
    // paragraph does not count either.
    for (Report::INode *n : documento->GetChildren())
        if (n->GetClasses().contains(QStringLiteral("warnings")))
            avviso =
                n->GetChildren().size() == 1
                && n->GetChildren().first()->GetText() == resoconto.Text(QStringLiteral("err0"));
    EXPECT_TRUE(avviso);
}

// Both ways must reach 610, which is 6.1 percent of 10000 taken on the gross amount. With a typed
// rate the code has rate 0, the accounting holds no tax (TVA_KOR_TOT 0), and the 610 computed by
// the report is added to it before the comparison. With the rate on the code the accounting
// already holds -610, which the form's 610 cancels.
TEST_F(ResocontoIvaChTest, flat_rate_with_typed_rates_and_with_rates_on_the_codes)
{
    struct Caso
    {
        const char *nome;
        const char *aliquota;
        // Zero means that the rate stands on the VAT code and none is typed.
        double digitata;
        std::vector<std::pair<const char *, const char *>> attesi;
    } casi[] = {
        {"typed",
         "0",
         6.1,
         {{"TVA_321_TAX", "10,000.00"},
          {"TVA_321_POST", "610.00"},
          {"TVA_RATE_TOT", "610.00"},
          {"TVA_KOR_TOT", "0.00"},
          {"TVA_RATE_PLUS_KOR_TOT", "610.00"},
          {"TVA_AMOUNT_TOT", "610.00"},
          {"TVA_KOR_REP_DIF", "0.00"}}},
        {"on codes",
         "6.1",
         0,
         {{"TVA_200", "10,000.00"},
          {"TVA_321_TAX", "10,000.00"},
          {"TVA_321_POST", "610.00"},
          {"TVA_KOR_TOT", "-610.00"},
          {"TVA_AMOUNT_TOT", "610.00"},
          {"TVA_KOR_REP_DIF", "0.00"}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ContBase *conta = Apri({{"S61", c.aliquota, true, true, "200;321"}}, {{"S61", "10000.00"}});
        ASSERT_NE(conta, nullptr);
        ResocontoIvaCh resoconto(conta, true);
        int messaggio = 0, riga = 0, colonna = 0;
        // Run before the build because it sets ratesOnCodes, which says where the rates come from
        // and goes together with the rows of the report.
        ASSERT_TRUE(resoconto.checkFlatRateVatCodes(
            conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA),
            messaggio,
            riga,
            colonna));
        // Minus one stands for no message.
        EXPECT_EQ(messaggio, -1);
        EXPECT_EQ(resoconto.ratesOnCodes, c.digitata == 0);
        // The first typed rate is the one applied to figure 321, the figure tied to the code used
        // here.
        resoconto.ParametriSaldo().percentualeAliquota1 = c.digitata;
        const QMap<QString, Cella> celle = Crea(resoconto);
        for (const auto &a : c.attesi)
            EXPECT_EQ(celle.value(QLatin1String(a.first)).testo, QLatin1String(a.second))
                << a.first;
        EXPECT_EQ(celle.value(QStringLiteral("TVA_KOR_REP_DIF")).classi,
                  QStringLiteral("amount normal"));
        // Compares two conditions: the row with the tax computed from typed rates is there exactly
        // when the rates are not on the codes.
        EXPECT_TRUE(celle.contains(QStringLiteral("TVA_RATE_TOT")) == !resoconto.ratesOnCodes);
    }
}

// The checks of the VAT codes, one small file each.
// A build whose accounting gives no journal.
class ResocontoSenzaJournal : public ResocontoIvaCh
{
public:
    using ResocontoIvaCh::ResocontoIvaCh;

protected:
    // The build asks for its journal through this virtual method, so the override alone takes it
    // away. The file underneath is complete, which shows that the error comes from the journal and
    // not from missing data.
    QSharedPointer<JournalTransactions> Journal() const override { return nullptr; }
};

// Holds for both methods. With nothing computed the control line can be neither right nor wrong,
// so it has the class "amount" without "normal" or "error".
TEST_F(ResocontoIvaChTest, without_a_journal_an_error_comes_first_and_the_control_line_has_no_state)
{
    ContBase *conta = Apri(kCodiciEffettivo, kVenditeEffettivo);
    ASSERT_NE(conta, nullptr);
    for (const bool saldo : {false, true}) {
        SCOPED_TRACE(saldo);
        ResocontoSenzaJournal resoconto(conta, saldo);
        const QMap<QString, Cella> celle = Crea(resoconto);
        // Only the first error is fixed, as the build may add others after it. The assertion stops
        // the test here, since first() needs a list that is not empty.
        ASSERT_FALSE(resoconto.Errors().isEmpty());
        EXPECT_EQ(
            resoconto.Errors().first(),
            QStringLiteral(
                "Das Buchungsjournal ist nicht verfügbar: die Beträge sind nicht berechnet."));
        EXPECT_EQ(celle.value(QStringLiteral("ERROR0")).testo, resoconto.Errors().first());
        EXPECT_EQ(celle.value(QStringLiteral("TVA_KOR_REP_DIF")).classi, QStringLiteral("amount"));
    }
}

// The balances of a build come from sums per code of one pass; each filter
// gives what a pass of its own over the VAT rows gives.
TEST_F(ResocontoIvaChTest, vat_balances_from_the_sums_per_code_equal_a_pass_per_filter)
{
    // The extra purchase of 1.08 uses the sales code V80, so that one code has rows in both
    // directions and its sum must net them.
    ContBase *conta =
        Apri(kCodiciEffettivo,
             {{"V80", "10800.00"}, {"E0", "3000.00"}, {"M80", "-2160.00"}, {"V80", "-1.08"}});
    ASSERT_NE(conta, nullptr);
    JournalTransactionsParam parametri;
    parametri.addTransactions = true;
    parametri.addVatInfo = true;
    const QSharedPointer<JournalTransactions> journal = conta->GetJournal(parametri);
    ASSERT_TRUE(journal);
    const AccountingCalc calcolo(journal);
    // No dates, then the month that holds all the transactions, then a span without any, where
    // both ways must agree on an empty result.
    for (const auto &[inizio, fine] : {std::pair("", ""),
                                       std::pair("2024-01-01", "2024-01-31"),
                                       std::pair("2024-02-01", "2024-12-31")}) {
        AccountingCalcParam periodo;
        periodo.setPeriod(QLatin1String(inizio), QLatin1String(fine));
        // Summed once per period and used for all the filters. The sums belong to that period, so
        // they cannot be carried over to the next one.
        const auto somme = calcolo.vatSumsByCode(periodo);
        // Covers a single code, lower case, a list, a list with an empty last part, wildcards, an
        // unknown code and an empty filter. The test does not say what each one selects, just that
        // both ways select the same.
        for (const char *filtro :
             {"V80", "v80", "V80|E0", "V80|", "*", "V*", "X", "", "M80|V80|E0"}) {
            SCOPED_TRACE(std::string(inizio) + " " + filtro);
            AccountingCalcParam param = periodo;
            param.filter = QLatin1String(filtro);
            // This overload makes its own pass over the rows and serves as the reference for the
            // one that is given the sums.
            const ContCampo atteso = calcolo.vatBalance(param);
            const ContCampo ottenuto = calcolo.vatBalance(param, somme);
            // The row count is compared too, which reveals a row taken twice or left out even when
            // its amounts would cancel out.
            for (int campo : {AccountingCalc::VatTaxable,
                              AccountingCalc::VatAmount,
                              AccountingCalc::VatNotDeductible,
                              AccountingCalc::VatPosted,
                              AccountingCalc::VatRowCount})
                EXPECT_EQ(ottenuto.GetValore(campo), atteso.GetValore(campo)) << campo;
        }
    }
}

// The bound itself is already an error: 0.0099 is normal and 0.01 is not. The sign plays no part,
// so -0.01 is judged like 0.01.
TEST(ResocontoIvaChControllo, the_tolerance_of_the_control_line_excludes_a_cent)
{
    const std::pair<double, const char *> casi[] = {
        {0, "normal"},
        {0.0099, "normal"},
        {-0.0099, "normal"},
        {0.01, "error"},
        {-0.01, "error"},
        {640, "error"},
    };
    for (const auto &[d, stato] : casi)
        EXPECT_EQ(ResocontoIvaCh::StatoDifferenza(d), QLatin1String(stato)) << d;
}

// The value table as given, for the turnover check.
class ResocontoValori : public ResocontoIvaCh
{
public:
    using ResocontoIvaCh::ResocontoIvaCh;
    // Replaces the whole table, so a case holds the listed figures and nothing else. Only the
    // taxable value is filled; the other two numbers of an entry stay 0.
    void Valori(std::initializer_list<std::pair<const char *, double>> imponibili)
    {
        EntriesModificabili().clear();
        for (const auto &[codice, valore] : imponibili)
            EntriesModificabili().append(VatFormEntry{QLatin1String(codice), valore, 0, 0});
    }
};

// With two decimals 1000.004 and 1000.001 both read 1000.00 and agree, while 1000.01 does not. The
// effective method adds 301 and 311, 10 + 20 = 30, and the 5 on 320 does not disturb the match.
// The flat rate adds 321 and 331 in the same way and leaves out 301. A 299 that is absent counts
// as zero, so 5 on 300 fails against it.
TEST(ResocontoIvaChControllo, the_turnover_check_compares_the_rounded_texts)
{
    struct Caso
    {
        bool saldo;
        std::initializer_list<std::pair<const char *, double>> valori;
        bool valido;
    } casi[] = {
        {false, {{"299", 1000.004}, {"300", 1000.001}}, true},
        {false, {{"299", 1000.01}, {"300", 1000.00}}, false},
        {false, {{"299", 30}, {"301", 10}, {"311", 20}, {"320", 5}}, true},
        {true, {{"299", 30}, {"321", 10}, {"331", 20}, {"301", 5}}, true},
        {true, {{"299", 0}, {"301", 5}}, true},
        {false, {{"300", 5}}, false},
    };
    for (const Caso &c : casi) {
        // No accounting is needed: the check reads only the value table and the rounding.
        ResocontoValori resoconto(nullptr, c.saldo);
        resoconto.ImpostaArrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        resoconto.Valori(c.valori);
        EXPECT_EQ(resoconto.checkTurnover(), c.valido) << c.valori.begin()->second;
        // A failed check adds exactly one error, and a passed one adds none.
        EXPECT_EQ(resoconto.Errors().size(), c.valido ? 0 : 1);
    }
}

// An empty figure is an error only for a code that is used, so N, without transactions, is not
// reported. Between two semicolons an empty part is skipped, but 289 is refused because the form
// computes it. Parts are not trimmed: " 301" is unknown, its 1000 never reaches 301, and the
// turnover check then finds 299 at 1000 against a sum of 0, which gives the second error.
TEST_F(ResocontoIvaChTest, checks_of_the_vat_code_ties)
{
    struct Caso
    {
        const char *nome;
        std::vector<Codice> codici;
        std::vector<Vendita> vendite;
        // The complete list in order, so an unexpected extra error also fails the case.
        QStringList errori;
    } casi[] = {
        {"used code without figure",
         {{"V80", "8", true, false, ""}, {"N", "8", true, false, ""}},
         {{"V80", "1080.00"}},
         {QStringLiteral("Tabelle MwSt/USt, MwSt/USt Code 'V80': MwSt/USt Ziffer fehlt")}},
        {"empty part and computed figure",
         {{"V80", "8", true, false, "200;;301;289"}},
         {{"V80", "1080.00"}},
         {QStringLiteral("Der MwSt/Ust Code '289' in der effektiven Abrechnung ist nicht gültig")}},
        {"blank after the separator",
         {{"V80", "8", true, false, "200; 301"}},
         {{"V80", "1080.00"}},
         {QStringLiteral("Der MwSt/Ust Code ' 301' in der effektiven Abrechnung ist nicht gültig"),
          QStringLiteral("Die Ziffer 299 entspricht nicht der Totalsumme der steuerpflichtigen "
                         "Leistungen (Ziffern 300-341)")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ContBase *conta = Apri(c.codici, c.vendite);
        ASSERT_NE(conta, nullptr);
        ResocontoIvaCh resoconto(conta, false);
        // The cells are not needed; it is the build that fills the error list.
        Crea(resoconto);
        EXPECT_EQ(resoconto.Errors(), c.errori);
    }
}

// The message number and the result are separate: 40, when no code is tied to a flat rate figure,
// still returns true. The calls that return false give 39 for two rates on one figure, 41 for a
// rate that is not on the gross amount, and 42 for a missing table.
TEST_F(ResocontoIvaChTest, flat_rate_check_of_the_vat_codes)
{
    struct Caso
    {
        const char *nome;
        std::vector<Codice> codici;
        bool esito;
        int messaggio;
        const char *codiceRiga; // the VAT code of the row named; null: none
        // The field at fault, or -1 when the message concerns no single field.
        int colonna;
        // Whether a code for 321 was seen, kept in the first place of figureFound. The code with
        // 3210 also sets it, so a figure does not have to equal 321 to count.
        bool trovato321;
    } casi[] = {
        {"none", {{"V80", "8", true, false, "200;301"}}, true, 40, nullptr, -1, false},
        {"3210 counts for 321", {{"X", "0", true, false, "3210"}}, true, -1, "X", -1, true},
        {"321 and 331 in one Gr1 count for 321",
         {{"X", "0", true, false, "331;321"}},
         true,
         -1,
         "X",
         -1,
         true},
        {"different rates",
         {{"A", "6.1", true, true, "331"}, {"B", "6.2", true, true, "331"}},
         false,
         39,
         "B",
         CampiCodIva::VatRate,
         false},
        {"rate not on gross",
         {{"A", "6.1", true, false, "321"}},
         false,
         41,
         "A",
         CampiCodIva::VatRateOnGross,
         true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ContBase *conta = Apri(c.codici, {});
        ASSERT_NE(conta, nullptr);
        ResocontoIvaCh resoconto(conta, true);
        // Started at 0, a value no case expects for the message or the column, so the check must
        // have written both.
        int messaggio = 0, riga = 0, colonna = 0;
        const KDTabDati *tabella = conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
        EXPECT_EQ(resoconto.checkFlatRateVatCodes(tabella, messaggio, riga, colonna), c.esito);
        EXPECT_EQ(messaggio, c.messaggio);
        int attesa = -1;
        // Looks the row up by its code instead of fixing a number. Without a code the loop does
        // not run and -1 stays. With different rates the row is that of B, the code that departs
        // from the rate already met on A.
        for (int i = 0; c.codiceRiga && i < tabella->GetRighe().Count(); ++i)
            if (tabella->GetRighe().At(i).CampoDatiGetString(CampiCodIva::VatCode)
                == QLatin1String(c.codiceRiga))
                attesa = i;
        // A check that passes leaves the row at the last row scanned.
        if (c.esito && c.messaggio == -1)
            attesa = tabella->GetRighe().Count() - 1;
        EXPECT_EQ(riga, attesa);
        EXPECT_EQ(colonna, c.colonna);
        EXPECT_EQ(resoconto.figureFound[0], c.trovato321);
    }
    int messaggio = 0, riga = 0, colonna = 0;
    // Without a table the check returns false with its own message, and it needs no accounting to
    // do so.
    ResocontoIvaCh senza(nullptr, true);
    EXPECT_FALSE(senza.checkFlatRateVatCodes(nullptr, messaggio, riga, colonna));
    EXPECT_EQ(messaggio, 42);
}

// "it_CH" is taken as Italian by its first two letters. "IT" in capitals, "en" and an empty
// language all fall back to German.
TEST(ResocontoIvaChTesti, language_by_the_first_two_letters_case_sensitive)
{
    const struct
    {
        const char *lingua;
        const char *periodo;
    } casi[] = {{"it_CH", "Periodo di rendiconto: "},
                {"IT", "Abrechnungsperiode: "},
                {"en", "Abrechnungsperiode: "},
                {"fr", "Période de décompte: "},
                {"", "Abrechnungsperiode: "}};
    for (bool saldo : {false, true}) {
        ResocontoIvaCh resoconto(nullptr, saldo);
        // The flat rate has two texts more than the effective method. A text added to either table
        // changes these counts.
        EXPECT_EQ(resoconto.Texts().size(), saldo ? 70 : 68);
        for (const auto &c : casi) {
            // One object is switched through all the languages, so each call must replace the
            // texts of the one before.
            resoconto.ImpostaLingua(QString::fromUtf8(c.lingua));
            EXPECT_EQ(resoconto.Text(QStringLiteral("txt1")), QString::fromUtf8(c.periodo))
                << c.lingua;
        }
        // Set again because the last case of the loop left the object in German.
        resoconto.ImpostaLingua(QStringLiteral("fr"));
        EXPECT_EQ(resoconto.Text(QStringLiteral("txt2")), QStringLiteral("N. TVA:"));
        // The closing "<" belongs to the text and must arrive as that character.
        EXPECT_TRUE(resoconto.Text(QStringLiteral("txt8")).endsWith(QLatin1Char('<')));
        EXPECT_EQ(resoconto.Lingua(), QStringLiteral("fr"));
    }
}

// Checks the written element first and then reads it into a second object.
TEST(ResocontoIvaChASaldoParam, xml_keeps_the_order_and_a_zero_rate_is_empty)
{
    ResocontoIvaChASaldoParam p;
    p.percentualeAliquota2 = 6.1;
    p.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    const QDomElement e = p.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("resocontoIvaChASaldoParam"));
    QStringList figli;
    // Walks the children in document order, which a lookup by name would not show. Only the first
    // five are compared, so elements after the period are left open.
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        figli.append(f.tagName());
    EXPECT_EQ(figli.mid(0, 5),
              (QStringList{"percentualeAliquota1",
                           "percentualeAliquota2",
                           "percentualeAliquota1_2010",
                           "percentualeAliquota2_2010",
                           "periodo"}));
    // A missing element would give an empty text as well; the list above has already shown that
    // this one is present.
    EXPECT_EQ(e.firstChildElement(QStringLiteral("percentualeAliquota1")).text(), QString());
    ResocontoIvaChASaldoParam letto;
    // Starts from 3 so that reading the empty element has to reset the rate to 0. If reading
    // skipped empty elements, the 3 would remain.
    letto.percentualeAliquota1 = 3;
    letto.LeggiXml(e);
    EXPECT_EQ(letto.percentualeAliquota1, 0);
    EXPECT_DOUBLE_EQ(letto.percentualeAliquota2, 6.1);
    EXPECT_EQ(letto.periodo.GetDataFine(), QStringLiteral("20240331"));
}

} // namespace
