/*
 * Asks the application for the information on one cell and checks the lines it puts into
 * InfoMessages: kind 0 for explanations and descriptions, kind 2 for errors. Documents are built
 * in memory, and RecuperaInfo or InfoFattura is called with a table, row and field. Righe turns
 * the lines into plain strings, so a case can state its expected line as text and a failure can
 * print the whole pane. Further tests cover which warning comes first while a recalculation is
 * pending, VAT codes, exchange rates and the invoice line, which only InfoFattura gives.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;

namespace {

constexpr int CONTI = 100;
constexpr int MOV = 103;

// One pane line as "kind|help key|value"; a line without a help key shows
// its label after the value.
QStringList Righe(const InfoMessages &info)
{
    QStringList righe;
    // Help key and value go in with one call of arg, so a percent sign with a digit in the help
    // key is not taken for a placeholder.
    for (const InfoRiga &r : info.GetRighe())
        righe << QStringLiteral("%1|%2|%3").arg(r.tipo).arg(r.helpId, r.valore)
                     + (r.helpId.isEmpty() ? QLatin1Char('|') + r.testo : QString());
    return righe;
}

struct CasoInfo
{
    const char *nome;
    // Runs after account 1000 and group G1 have been added. A row to be tested must be the last
    // one prepara adds to its table.
    std::function<void(DocumentoDoppia &)> prepara;
    int tabella;
    int campo;
    const char *atteso; // one "kind|help key|value" line that must be there
};

class ContDoppiaInfoPane : public ::testing::TestWithParam<CasoInfo>
{};

TEST_P(ContDoppiaInfoPane, shows_line)
{
    const CasoInfo &caso = GetParam();
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    const int conto =
        doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "G1"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "G1"}, {1012, "Liquidity"}}));
    caso.prepara(doc);
    InfoMessages info;
    const int riga = doc.Tabella(caso.tabella)->GetNumeroRighe() - 1;
    // The last row of the accounts is the group G1, so cases on that table ask for account 1000
    // instead.
    const int primo = caso.tabella == CONTI ? conto : riga;
    doc.app->RecuperaInfo(info, PosizioneCella(caso.tabella, 1, primo, caso.campo, 0));
    const QStringList righe = Righe(info);
    // Only the expected line has to be there; the pane may show others.
    EXPECT_TRUE(righe.contains(QString::fromUtf8(caso.atteso))) << righe.join('\n').toStdString();
}

const CasoInfo kCasi[] = {
    {"debit_account_not_found",
     [](DocumentoDoppia &d) {
         d.Aggiungi(MOV, Riga({{1350, "9999"}, {1352, "10.00"}}));
     },
     MOV,
     1350,
     "2|DoppiaMsg::errContoDareNonTrovato|9999"},
    {"credit_account_not_found",
     [](DocumentoDoppia &d) {
         // The debit account exists, so the error concerns the credit side alone.
         d.Aggiungi(MOV, Riga({{1350, "1000"}, {1351, "8888"}, {1352, "10.00"}}));
     },
     MOV,
     1351,
     "2|DoppiaMsg::errContoAvereNonTrovato|8888"},
    {"cost_centre_sign_explained",
     [](DocumentoDoppia &d) {
         // The row has no cost centre: the hint belongs to the column, not to a value.
         d.Aggiungi(MOV, Riga({{1350, "1000"}, {1352, "10.00"}}));
     },
     MOV,
     1020,
     "0|||For negative entries, precede the cost center with a minus sign (-)"},
    {"debit_account_described",
     [](DocumentoDoppia &d) {
         d.Aggiungi(MOV, Riga({{1350, "1000"}, {1352, "10.00"}}));
     },
     MOV,
     1350,
     "0||1000|Cash"},
    {"opening_explained",
     [](DocumentoDoppia &) {},
     CONTI,
     1024,
     "0|||Opening: insert credit amounts (liabilities) with the minus sign"},
    {"pending_totals_are_an_error",
     [](DocumentoDoppia &d) { d.app->datiBaseConta.gruppiDaRicalcolare = true; },
     CONTI,
     1011,
     "2|ContaMsg::TOTALINONAGG_RICALC|"},
    {"recheck_everything_first",
     [](DocumentoDoppia &d) {
         // Both states are pending, and the line about the full recheck must be among those shown.
         d.app->datiBaseConta.gruppiDaRicalcolare = true;
         d.app->datiBaseConta.codiciIvaModificati = true;
     },
     CONTI,
     1011,
     "2|ContaMsg::DEVERICALCOLARETUTTO|"},
    {"card_row_names_its_contra_account",
     [](DocumentoDoppia &d) {
         // The cell asked for is the description, not 1355 with the account, and the account is
         // described all the same.
         d.Aggiungi(120, Riga({{1010, "20240105"}, {1355, "1000"}, {1352, "10.00"}}));
     },
     120,
     1012,
     "0||1000|Cash"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaInfoPane,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoInfo::nome));

// Without anything pending, the account cell gives a single line that names both the account and
// its group, with the group's text read from its own row in the accounts table.
TEST(ContDoppiaInfoPaneConto, group_line_reads_the_accounts_table)
{
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    const int conto =
        doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "G1"}}));
    doc.Aggiungi(CONTI, Riga({{1010, "G1"}, {1012, "Liquidity"}}));
    InfoMessages info;
    doc.app->RecuperaInfo(info, PosizioneCella(CONTI, 1, conto, 1011, 0));
    // An ASSERT, because the checks below take the first line.
    ASSERT_EQ(info.GetRighe().size(), 1u) << Righe(info).join('\n').toStdString();
    EXPECT_EQ(info.GetRighe()[0].tipo, 0);
    EXPECT_TRUE(info.GetRighe()[0].testo.contains(QStringLiteral("1000 Cash")));
    EXPECT_TRUE(info.GetRighe()[0].testo.contains(QStringLiteral("G1 Liquidity")));
    // Tables the pane does not know, and rows outside the table, add nothing.
    InfoMessages vuoto;
    doc.app->RecuperaInfo(vuoto, PosizioneCella(CONTI, 1, conto + 9, 1011, 0));
    doc.app->RecuperaInfo(vuoto, PosizioneCella(101, 1, 0, 1011, 0));
    EXPECT_TRUE(vuoto.GetRighe().empty());
}

TEST(ContDoppiaInfoPaneCambi, exchange_rate_rows_and_account_currency)
{
    std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    auto *app = static_cast<ContDoppia *>(cartella->GetApplicazione());
    KDTabDati *cambi = cartella->GetDataUnit(105);
    // The count before the append is the index of the dated row.
    const int datata = cambi->GetNumeroRighe();
    cambi->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1010, "USD"}, {1013, "-1"}, {1014, "0.90"}, {1019, "20260301"}}), true);
    InfoMessages info;
    app->RecuperaInfo(info, PosizioneCella(105, 1, datata, 1014, 0));
    // The whole list is compared here, so an additional line would fail too. The dated row gets
    // its hint and, for USD, an error about the opening rate.
    EXPECT_EQ(Righe(info),
              QStringList(
                  {"0|||If the exchange rate has a date, this exchange rate is being used to fill "
                   "out new transactions",
                   "2|CambiMsg::errCambioAperturaNonTrovato|"}));

    // The GBP account names its currency with the rate row's text.
    int conto = -1;
    ASSERT_TRUE(cartella->GetDataUnit(CONTI)->TrovaRiga(1011, QStringLiteral("1010"), conto));
    InfoMessages infoConto;
    app->RecuperaInfo(infoConto, PosizioneCella(CONTI, 1, conto, 1011, 0));
    const QStringList righe = Righe(infoConto);
    // Only the start of the line is compared; the text after the code comes from the rate row of
    // the shared document.
    bool divisa = false;
    for (const QString &r : righe)
        divisa = divisa || r.startsWith(QStringLiteral("0||GBP|"));
    EXPECT_TRUE(divisa) << righe.join('\n').toStdString();
}

} // namespace

namespace {

// The help ids of the document-wide lines that head an account row's pane.
QStringList Avvisi(const InfoMessages &info)
{
    // Other lines are dropped, so the test is not affected by the description of the account. The
    // order of the pane is kept.
    QStringList avvisi;
    for (const InfoRiga &r : info.GetRighe())
        if (r.helpId == QLatin1String("ContaMsg::DEVERICALCOLARETUTTO")
            || r.helpId == QLatin1String("ContaMsg::TABCONERRORIRICALCOLARE")
            || r.helpId == QLatin1String("ContaMsg::TOTALINONAGG_RICALC"))
            avvisi << QStringLiteral("%1|%2").arg(r.tipo).arg(r.helpId);
    return avvisi;
}

// The flags choose the pending states; attesi is the warning left when several apply.
struct CasoAvvisi
{
    const char *nome;
    bool codiciIva;
    bool righeErrate;
    bool gruppi;
    QStringList attesi;
};

// Only one warning is shown at a time: changed VAT codes come before rows with errors, and these
// before pending totals. With all three set, just DEVERICALCOLARETUTTO remains.
const CasoAvvisi kCasiAvvisi[] = {
    {"nothing_pending", false, false, false, {}},
    {"pending_totals", false, false, true, {"2|ContaMsg::TOTALINONAGG_RICALC"}},
    {"rows_with_errors", false, true, false, {"2|ContaMsg::TABCONERRORIRICALCOLARE"}},
    {"rows_with_errors_before_totals", false, true, true, {"2|ContaMsg::TABCONERRORIRICALCOLARE"}},
    {"changed_vat_codes_first", true, true, true, {"2|ContaMsg::DEVERICALCOLARETUTTO"}},
};

class ContDoppiaInfoPaneAvvisi : public ::testing::TestWithParam<CasoAvvisi>
{};

// A duplicated account is found by the check and marks its rows; the pane
// then asks for the full recheck.
TEST_P(ContDoppiaInfoPaneAvvisi, first_line_follows_the_pending_state)
{
    const CasoAvvisi &caso = GetParam();
    DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    const int conto = doc.Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}, {1013, "1"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "2000"}, {1012, "Bank"}, {1013, "1"}}));
    if (caso.righeErrate)
        doc.Aggiungi(CONTI, Riga({{1011, "2000"}, {1012, "Bank again"}, {1013, "1"}}));
    doc.app->Ricalcola();
    // Confirms the preparation: the duplicated 2000 has marked rows, and without it no row is
    // marked.
    ASSERT_EQ(doc.Tabella(CONTI)->EsistonoRigheMarcate(), caso.righeErrate);
    // Set after the recalculation, so that it cannot change the flags before the pane is read.
    doc.app->datiBaseConta.codiciIvaModificati = caso.codiciIva;
    doc.app->datiBaseConta.gruppiDaRicalcolare = caso.gruppi;
    InfoMessages info;
    doc.app->RecuperaInfo(info, PosizioneCella(CONTI, 1, conto, 1011, 0));
    EXPECT_EQ(Avvisi(info), caso.attesi) << Righe(info).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaInfoPaneAvvisi,
                         ::testing::ValuesIn(kCasiAvvisi),
                         korvel::NomiCasi(&CasoAvvisi::nome));

TEST(ContDoppiaInfoPaneConto, account_vat_code_is_described)
{
    // A different document type from the other tests; the assertion below stops here if it has no
    // table of VAT codes.
    DocumentoDoppia doc(T(100, 110));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    KDTabDati *codici = doc.Tabella(ContBase::ID_TAB_CODICIIVA);
    ASSERT_NE(codici, nullptr);
    // Removes the codes that may come with the table, so V8 is the only one and ZZ is sure to be
    // unknown.
    codici->GetRigaList(RigaList::IdListaBase).ClearRighe();
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA,
                 Riga({{1011, "V8"}, {1012, "VAT 8%"}, {1016, "8"}, {1017, "2200"}}));
    const int noto =
        doc.Aggiungi(CONTI, Riga({{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1042, "V8"}}));
    const int ignoto =
        doc.Aggiungi(CONTI, Riga({{1011, "3100"}, {1012, "Other"}, {1013, "4"}, {1042, "ZZ"}}));
    doc.app->Ricalcola();

    InfoMessages info;
    doc.app->RecuperaInfo(info, PosizioneCella(CONTI, 1, noto, 1042, 0));
    EXPECT_TRUE(Righe(info).contains(QStringLiteral("0||V8|VAT 8%")))
        << Righe(info).join('\n').toStdString();

    InfoMessages senza;
    doc.app->RecuperaInfo(senza, PosizioneCella(CONTI, 1, ignoto, 1042, 0));
    // An unknown code must not be described as if it had been found. Other lines are allowed, and
    // an empty pane passes.
    for (const QString &r : Righe(senza))
        EXPECT_FALSE(r.startsWith(QStringLiteral("0||ZZ|"))) << r.toStdString();
}

// The invoice line of a transaction row: issue date and balance of the
// customer's or supplier's invoice.
struct CasoFattura
{
    const char *nome;
    int tabella;
    // Index into the three transactions the test adds, in their order; 9 lies outside.
    int riga;
    const char *fattura; // empty: no line
    const char *saldo;
};

// The balance has the sign of the account: the customer invoice is debited to 1100 and stays
// 100.00, the supplier invoice is credited to 2000 and becomes -40.00.
const CasoFattura kCasiFattura[] = {
    {"customer_invoice", MOV, 0, "2017-1", "100.00"},
    {"supplier_invoice", MOV, 1, "S-7", "-40.00"},
    {"row_without_invoice", MOV, 2, "", ""},
    {"row_outside_the_table", MOV, 9, "", ""},
    {"accounts_table", CONTI, 0, "", ""},
};

class ContDoppiaInfoPaneFattura : public ::testing::TestWithParam<CasoFattura>
{};

TEST_P(ContDoppiaInfoPaneFattura, shows_issue_date_and_balance)
{
    const CasoFattura &caso = GetParam();
    fatturetest::DocFatture doc;
    doc.Movimento(
        {{1031, "2017-1"}, {1012, "Sale 1"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
    doc.Movimento(
        {{1031, "S-7"}, {1012, "Purchase"}, {1350, "4000"}, {1351, "2000"}, {1352, "40.00"}});
    doc.Movimento({{1012, "No invoice"}, {1350, "1100"}, {1351, "3000"}, {1352, "5.00"}});
    doc.Gruppi(QStringLiteral("CUST"), QStringLiteral("SUPP"));

    InfoMessages info;
    doc.app->InfoFattura(info, PosizioneCella(caso.tabella, 1, caso.riga, 1031, 0));
    // Cases without an invoice end here, after checking that nothing at all was added.
    if (*caso.fattura == '\0') {
        EXPECT_TRUE(info.GetRighe().empty()) << Righe(info).join('\n').toStdString();
        return;
    }
    ASSERT_EQ(info.GetRighe().size(), 1u) << Righe(info).join('\n').toStdString();
    const InfoRiga &r = info.GetRighe()[0];
    EXPECT_EQ(r.tipo, 0);
    EXPECT_EQ(r.valore, QString::fromUtf8(caso.fattura));
    // The transactions above give no date, so 20240110 comes from the fixture. The expected text
    // uses the same conversion to a display date instead of a fixed format.
    EXPECT_EQ(r.testo,
              QStringLiteral("Issue date ")
                  + CStringNumero::ConvSNumToDate(QStringLiteral("20240110")));
    EXPECT_EQ(r.importo1, QString::fromUtf8(caso.saldo));

    // The row information itself does not show the invoice.
    InfoMessages riga;
    // The same cell through the other method: a caller that wants the invoice has to ask
    // InfoFattura for it.
    doc.app->RecuperaInfo(riga, PosizioneCella(caso.tabella, 1, caso.riga, 1031, 0));
    for (const InfoRiga &l : riga.GetRighe())
        EXPECT_FALSE(l.testo.startsWith(QStringLiteral("Issue date"))) << l.testo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaInfoPaneFattura,
                         ::testing::ValuesIn(kCasiFattura),
                         korvel::NomiCasi(&CasoFattura::nome));

} // namespace
