/*
 * Checks the account cards, VAT cards and interest that AccountingCalc derives from the journal of
 * small accounting documents. Most tests follow one path: build a document, take a calculator over
 * its journal, fill an AccountingCalcParam, select row positions where the call takes them, then
 * compare the returned rows field by field. Much of the checking concerns the opening,
 * carry-forward and totals rows, which are generated for the card and are not journal rows. A
 * separate fixture repeats the account card with two currencies.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/clock.h"
#include "tests/korapp/contbase/selection/accountingcalctestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using J = JournalTransactions;
using P = AccountingCalcParam;
using accountingcalctest::Documento;
using journaltest::Campi;

// In an account card this field tells the generated rows apart: it holds Opening, CarryForward or
// Totals on them and is empty on journal rows.
constexpr int kSysCod = 2;

// The 2017 test document with a few more accounts and transactions:
//   1050 opening 1000.00 (BClass 1), 2050 opening -1000.00 (BClass 2);
//   20170120 4000/1010 21.60 M8 (first quarter),
//   20170612 4000/1010 54.00 M80 (second quarter).
struct DocCarte : Documento
{
    DocCarte()
    {
        const int conti = ContBase::ID_TAB_CONTI;
        Aggiungi(conti, {{1011, "1050"}, {1012, "Deposit"}, {1013, "1"}, {1024, "1000.00"}});
        Aggiungi(conti, {{1011, "2050"}, {1012, "Loan"}, {1013, "2"}, {1024, "-1000.00"}});
        Movimento({{1010, "20170120"},
                   {1012, "Purchase Q1"},
                   {1350, "4000"},
                   {1351, "1010"},
                   {1352, "21.60"},
                   {1111, "M8"}});
        // 54.00 is 50.00 plus 4.00 VAT, and the 50.00 in field 1116 makes half of that VAT not
        // deductible. The VAT cards below therefore expect 2.00 not deductible and 2.00 posted.
        Movimento({{1010, "20170612"},
                   {1012, "Purchase Q2"},
                   {1350, "4000"},
                   {1351, "1010"},
                   {1352, "54.00"},
                   {1111, "M80"},
                   {1116, "50.00"}});
    }

    void Movimento(const Campi &campi)
    {
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        const int riga = Aggiungi(movimenti, campi);
        // The new row is recalculated first, since its VAT is derived from the fields just
        // written; only then is the cached journal dropped, so that the next one includes the
        // finished row.
        app->RicalcolaMovimento(true,
                                PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
        app->SvuotaCacheJournal();
    }
};

QString Testo(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The period text the totals row appends for a period that is not the
// accounting's whole period.
QString TestoPeriodo(const QString &inizio, const QString &fine)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(inizio, fine);
    // The expected text is taken from DatiSelezionaPeriodo instead of being written out, so the
    // tests do not depend on its wording. The second text is used when the first is empty.
    QString testo = periodo.DescrizionePeriodo(false);
    if (testo.isEmpty())
        testo = periodo.GetTestoPeriodo();
    return QStringLiteral(" [") + testo + QLatin1Char(']');
}

struct RigaAttesa
{
    const char *sysCod;
    const char *data;
    const char *descrizione; // checked when not empty
    const char *saldo;
    // Debit and credit are compared on generated rows only, so journal rows leave both at the
    // default.
    const char *dare = "";
    const char *avere = "";
};

struct SchedaCase
{
    const char *nome;
    const char *filtro;
    const char *inizio;
    const char *fine;
    int originType; // of the card; the rows are the current ones
    int sortColumn;
    // True when the totals row is expected to end with the text of TestoPeriodo; false for the
    // whole year and when no dates are given.
    bool testoPeriodo;
    std::vector<RigaAttesa> righe;
};

// Account 1000 opens at 100.00, gains 50.00 on 15 March and loses 30.00 on 20 April, so it runs
// 100.00, 150.00, 120.00. The carry-forward row folds in what comes before the period (150.00 by 1
// April) and is dated like the first row it covers, not like the period start. Totals sum debit
// and credit of the rows shown, without the opening. Sorted by description, the balance follows
// that order: 100.00 - 30.00 = 70.00, then + 50.00 = 120.00. With 1050 added, each balance is
// 1000.00 higher.
const SchedaCase kSchede[] = {
    {"year_2017",
     "1000",
     "20170101",
     "20171231",
     P::OriginCurrent,
     2000,
     false,
     {{"Opening", "20170101", "Initial balance", "100.00"},
      {"", "20170315", "Cash sale", "150.00"},
      {"", "20170420", "Bank deposit", "120.00"},
      {"Totals", "20171231", "Total transactions", "120.00", "50.00", "30.00"}}},
    {"april_to_december",
     "1000",
     "20170401",
     "20171231",
     P::OriginCurrent,
     2000,
     true,
     {{"CarryForward", "20170101", "Carry forward", "150.00"},
      {"", "20170420", "Bank deposit", "120.00"},
      {"Totals", "20171231", "Total transactions", "120.00", "", "30.00"}}},
    {"all_rows_before_period",
     "1000",
     "20171001",
     "20171231",
     P::OriginCurrent,
     2000,
     true,
     {{"CarryForward", "20170101", "Carry forward", "120.00"},
      {"Totals", "20171231", "Total transactions", "120.00"}}},
    {"no_dates_total_on_accounting_end",
     "1000",
     "",
     "",
     P::OriginCurrent,
     2000,
     false,
     {{"Opening", "20170101", "Initial balance", "100.00"},
      {"", "20170315", "", "150.00"},
      {"", "20170420", "", "120.00"},
      {"Totals", "20171231", "Total transactions", "120.00", "50.00", "30.00"}}},
    {"open_start",
     "1000",
     "",
     "20170331",
     P::OriginCurrent,
     2000,
     true,
     {{"Opening", "20170101", "Initial balance", "100.00"},
      {"", "20170315", "", "150.00"},
      {"Totals", "20170331", "Total transactions", "150.00", "50.00", ""}}},
    {"budget_prefix",
     "1000",
     "20170101",
     "20171231",
     P::OriginBudget,
     2000,
     false,
     {{"Opening", "20170101", "[Budget] Initial balance", "100.00"},
      {"", "20170315", "", "150.00"},
      {"", "20170420", "", "120.00"},
      {"Totals", "20171231", "[Budget] Total transactions", "120.00", "50.00", "30.00"}}},
    {"projection_prefix",
     "1000",
     "20170401",
     "20171231",
     P::OriginProjection,
     2000,
     true,
     {{"CarryForward", "20170101", "[Projection] Carry forward", "150.00"},
      {"", "20170420", "", "120.00"},
      {"Totals", "20171231", "[Projection] Total transactions", "120.00", "", "30.00"}}},
    {"sorted_by_description",
     "1000",
     "20170101",
     "20171231",
     P::OriginCurrent,
     J::J_DESCRIPTION,
     false,
     {{"Opening", "20170101", "Initial balance", "100.00"},
      {"", "20170420", "Bank deposit", "70.00"},
      {"", "20170315", "Cash sale", "120.00"},
      {"Totals", "20171231", "Total transactions", "120.00", "50.00", "30.00"}}},
    {"two_accounts_one_card",
     "1000|1050",
     "20170101",
     "20171231",
     P::OriginCurrent,
     2000,
     false,
     {{"Opening", "20170101", "Initial balance", "1100.00"},
      {"", "20170315", "", "1150.00"},
      {"", "20170420", "", "1120.00"},
      {"Totals", "20171231", "Total transactions", "1120.00", "50.00", "30.00"}}},
};

class SchedaContoTest : public ::testing::TestWithParam<SchedaCase>
{};

TEST_P(SchedaContoTest, RowsBalancesAndTotals)
{
    const SchedaCase &caso = GetParam();
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = Testo(caso.filtro);
    param.setPeriod(Testo(caso.inizio), Testo(caso.fine));
    param.addOpening = true;
    param.addTotals = true;
    param.sortColumn = caso.sortColumn;
    QVector<int> positions;
    calc.selectRows(param, positions);
    // Set after the selection, so the rows stay those of the current origin while the generated
    // ones take the prefix and origin type of the case.
    param.originType = caso.originType;

    const RigaList scheda = calc.accountCard(param, positions);
    // Must stop here on a mismatch, because the loop indexes caso.righe by card row.
    ASSERT_EQ(scheda.Count(), int(caso.righe.size()));
    for (int i = 0; i < scheda.Count(); ++i) {
        SCOPED_TRACE(i);
        const TipoRiga &riga = scheda.At(i);
        const RigaAttesa &attesa = caso.righe[size_t(i)];
        EXPECT_EQ(riga.CampoDatiGetString(kSysCod), Testo(attesa.sysCod));
        EXPECT_EQ(riga.CampoDatiGetString(J::J_DATE), Testo(attesa.data));
        QString descrizione = Testo(attesa.descrizione);
        if (caso.testoPeriodo && riga.CampoDatiGetString(kSysCod) == QLatin1String("Totals"))
            descrizione += TestoPeriodo(param.startDate, param.endDate);
        if (!descrizione.isEmpty()) {
            EXPECT_EQ(riga.CampoDatiGetString(J::J_DESCRIPTION), descrizione);
        }
        EXPECT_EQ(riga.CampoDatiGetString(J::J_BALANCE), Testo(attesa.saldo));
        // Single currency: the account-currency balance runs alongside.
        EXPECT_EQ(riga.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY), Testo(attesa.saldo));
        if (!riga.CampoDatiGetString(kSysCod).isEmpty()) {
            EXPECT_EQ(riga.CampoDatiGetString(J::J_DEBIT_AMOUNT), Testo(attesa.dare));
            EXPECT_EQ(riga.CampoDatiGetString(J::J_CREDIT_AMOUNT), Testo(attesa.avere));
            EXPECT_EQ(riga.CampoDatiGetInt(J::J_ORIGIN_TYPE), caso.originType);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         SchedaContoTest,
                         ::testing::ValuesIn(kSchede),
                         korvel::NomiCasi(&SchedaCase::nome));

TEST(SchedaConto, GeneratedRowsCarryTheirAttributesAndNewIds)
{
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = QStringLiteral("1000");
    param.addOpening = true;
    param.addTotals = true;

    param.setPeriod(QStringLiteral("20170101"), QStringLiteral("20171231"));
    const RigaList anno = calc.accountCard(param);
    ASSERT_EQ(anno.Count(), 4);
    const TipoRiga &apertura = anno.At(0);
    EXPECT_EQ(apertura.CampoDatiGetInt(J::J_OPERATION_TYPE), 1);
    EXPECT_EQ(apertura.tipoRiga, 2);
    EXPECT_EQ(apertura.attributo2, 1);
    const TipoRiga &totali = anno.At(3);
    EXPECT_EQ(totali.CampoDatiGetInt(J::J_OPERATION_TYPE), 6);
    EXPECT_EQ(totali.tipoRiga, 2);
    EXPECT_EQ(totali.attributo2, 1);
    EXPECT_EQ(totali.stile, 1024);

    // Journal rows keep their ids; the generated ones get ids of their own.
    const RigaList &journal = calc.GetJournal()->GetRighe();
    // Ids are gathered from the whole journal, not just from this account, so a generated id may
    // not match that of an unrelated row either.
    QSet<int> idJournal;
    for (int i = 0; i < journal.Count(); ++i)
        idJournal.insert(journal.At(i).id);
    EXPECT_TRUE(idJournal.contains(anno.At(1).id));
    EXPECT_FALSE(idJournal.contains(apertura.id));
    EXPECT_FALSE(idJournal.contains(totali.id));
    EXPECT_NE(apertura.id, totali.id);

    param.setPeriod(QStringLiteral("20170401"), QStringLiteral("20171231"));
    // The copy is needed: accountCard returns a temporary list, and a reference into it would
    // dangle after this statement.
    const TipoRiga riporto = calc.accountCard(param).At(0);
    EXPECT_EQ(riporto.CampoDatiGetInt(J::J_OPERATION_TYPE), 2);
    EXPECT_EQ(riporto.tipoRiga, 2);
    EXPECT_EQ(riporto.attributo2, 1);
    EXPECT_EQ(riporto.stile, 0);
}

TEST(SchedaConto, WithoutOpeningAndTotalsOnlyThePeriodRows)
{
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = QStringLiteral("1000");
    param.setPeriod(QStringLiteral("20170401"), QStringLiteral("20170430"));
    const RigaList scheda = calc.accountCard(param);
    ASSERT_EQ(scheda.Count(), 1);
    EXPECT_EQ(scheda.At(0).CampoDatiGetString(J::J_DATE), QStringLiteral("20170420"));
    // Leaving out the opening row does not reset the balance: the earlier rows still count, 100.00
    // + 50.00 - 30.00 = 120.00.
    EXPECT_EQ(scheda.At(0).CampoDatiGetString(J::J_BALANCE), QStringLiteral("120.00"));
}

TEST(SchedaConto, NoRowsGiveOnlyAnEmptyTotalsRow)
{
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    // No row matches this filter, so there is nothing to open and addOpening adds no row. The
    // totals row still appears, dated on the accounting end because no period is set.
    param.filter = QStringLiteral("9999");
    param.addOpening = true;
    param.addTotals = true;
    const RigaList scheda = calc.accountCard(param);
    ASSERT_EQ(scheda.Count(), 1);
    EXPECT_EQ(scheda.At(0).CampoDatiGetString(kSysCod), QStringLiteral("Totals"));
    EXPECT_EQ(scheda.At(0).CampoDatiGetString(J::J_DATE), QStringLiteral("20171231"));
    EXPECT_TRUE(scheda.At(0).CampoDatiGetString(J::J_BALANCE).isEmpty());

    // Without a journal not even the totals row is made, although addTotals is set, and the
    // interest is an empty text.
    EXPECT_EQ(AccountingCalc(nullptr).accountCard(param).Count(), 0);
    EXPECT_TRUE(AccountingCalc(nullptr).interest(param, QStringLiteral("5")).isEmpty());
    EXPECT_EQ(AccountingCalc(nullptr).vatCard(param, {}).Count(), 0);
}

TEST(SchedaConto, OriginPrefix)
{
    // The trailing blank belongs to the prefix, which goes straight before the description, as in
    // "[Budget] Total transactions".
    EXPECT_EQ(AccountingCalc::originPrefix(P::OriginBudget, nullptr), QStringLiteral("[Budget] "));
    EXPECT_EQ(AccountingCalc::originPrefix(P::OriginProjection, nullptr),
              QStringLiteral("[Projection] "));
    EXPECT_TRUE(AccountingCalc::originPrefix(P::OriginCurrent, nullptr).isEmpty());
    EXPECT_TRUE(AccountingCalc::originPrefix(7, nullptr).isEmpty());
}

struct InteresseCase
{
    const char *nome;
    const char *filtro;
    // Passed as text, so it may fail to be a number; that gives an empty result, like a rate of
    // zero.
    const char *tasso;
    const char *atteso;
};

// The sign of the rate picks the balances that count: a positive rate works on positive balances,
// a negative one on negative balances, and the result is positive either way. 1000.00 at 5 % over
// 365 days is 50.00, while the same balance at -5 % gives an empty text. In the last case the sum
// is 43400.00 x 5 % / 365, about 5.9452, rounded to 5.95.
const InteresseCase kInteressi[] = {
    {"positive_balance_rate_5", "1050", "5", "50.00"},
    {"positive_balance_rate_minus_5", "1050", "-5", ""},
    {"negative_balance_rate_minus_5", "2050", "-5", "50.00"},
    {"negative_balance_rate_5", "2050", "5", ""},
    {"zero_rate", "1050", "0", ""},
    {"rate_not_a_number", "1050", "abc", ""},
    // 100.00 x 74 days + 150.00 x 36 + 120.00 x 255, at 5 % over 365.
    {"running_balances", "1000", "5", "5.95"},
};

class InteresseTest : public ::testing::TestWithParam<InteresseCase>
{};

TEST_P(InteresseTest, OverTheYear)
{
    const InteresseCase &caso = GetParam();
    const DocCarte doc;
    P param;
    param.filter = Testo(caso.filtro);
    param.setPeriod(QStringLiteral("20170101"), QStringLiteral("20171231"));
    EXPECT_EQ(doc.Calc().interest(param, Testo(caso.tasso)), Testo(caso.atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         InteresseTest,
                         ::testing::ValuesIn(kInteressi),
                         korvel::NomiCasi(&InteresseCase::nome));

// Dates the day converter would read as today, on account 1000 (opening
// 100.00, +50.00 on 15 March, -30.00 on 20 April).
struct DataCase
{
    const char *nome;
    const char *inizioConta; // accounting start: the date of the opening rows
    const char *fineConta;
    const char *dataMovimento; // a further +100.00 to 1000; empty: none
    const char *atteso;
};

// The first stretch between usable dates counts one day more: 15 March and 20 April are 36 days
// apart but count as 37 here, while 20 April to 31 December counts the plain 255. So 150.00 x 37 x
// 5 % / 365 gives 0.76. A stretch with an unusable date at either end adds nothing, but the amount
// of that row still moves the balance: in the second case 15 March ends at 250.00 instead of
// 150.00.
const DataCase kDate[] = {
    // 150.00 x 37 days; the undated opening and the totals row (dated 20 April,
    // the last row) add nothing.
    {"empty_opening_date", "", "", "", "0.76"},
    // 250.00 x 37 days + 220.00 x 255 days.
    {"impossible_date", "20170101", "20171231", "20170231", "8.95"},
    // 100.00 x 74 days + 150.00 x 36 days; the row sorted last counts no days.
    {"short_date", "20170101", "20171231", "2017071", "1.75"},
};

class InteresseDataTest : public ::testing::TestWithParam<DataCase>
{
protected:
    // The fixed clock outlasts a single test unless it is reset; doing so in the destructor also
    // covers a test that stops early at an ASSERT.
    ~InteresseDataTest() override { CClock::Reset(); }
};

TEST_P(InteresseDataTest, CountsNoDaysWhateverTheDay)
{
    const DataCase &caso = GetParam();
    Documento doc;
    // The opening rows take their date from here, so these values must be in place before the
    // journal is built again.
    doc.app->datiBaseConta.dataInizio = Testo(caso.inizioConta);
    doc.app->datiBaseConta.dataFine = Testo(caso.fineConta);
    const QString dataMovimento = Testo(caso.dataMovimento);
    if (!dataMovimento.isEmpty()) {
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        const int riga = doc.Aggiungi(movimenti,
                                      {{1010, caso.dataMovimento},
                                       {1012, "Deposit"},
                                       {1350, "1000"},
                                       {1351, "3000"},
                                       {1352, "100.00"}});
        doc.app->RicalcolaMovimento(true,
                                    PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
    }
    // Needed even when no transaction was added, because the accounting dates have changed as
    // well.
    doc.app->SvuotaCacheJournal();
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = QStringLiteral("1000");

    // The card gets its generated rows through a copy; interest below runs on the plain parameters
    // and counts the opening balance even so.
    P card = param;
    card.addOpening = true;
    card.addTotals = true;
    const RigaList scheda = calc.accountCard(card);
    ASSERT_EQ(scheda.Count(), dataMovimento.isEmpty() ? 4 : 5);
    EXPECT_EQ(scheda.At(0).CampoDatiGetString(J::J_DATE), Testo(caso.inizioConta));
    if (!dataMovimento.isEmpty()) {
        int indice = -1;
        // Makes sure the row with the bad date reaches the card with an amount, so the interest
        // below is measured with that row present.
        ASSERT_TRUE(scheda.TrovaRiga(J::J_DATE, dataMovimento, indice));
        EXPECT_FALSE(scheda.At(indice).CampoDatiGetString(J::J_AMOUNT).isEmpty());
    }

    // If a bad date were read as today, the day count, and with it the interest, would move with
    // the clock. The days tried are the start, the end and well after the accounting year.
    for (const QDate &oggi : {QDate(2017, 1, 1), QDate(2017, 12, 31), QDate(2030, 6, 1)}) {
        SCOPED_TRACE(oggi.toString(Qt::ISODate).toStdString());
        CClock::SetFixed(oggi);
        EXPECT_EQ(calc.interest(param, QStringLiteral("5")), Testo(caso.atteso));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         InteresseDataTest,
                         ::testing::ValuesIn(kDate),
                         korvel::NomiCasi(&DataCase::nome));

// The two-currency document: 1000 in EUR, 1010 in GBP.
class SchedaDueDivise : public ::testing::Test
{
protected:
    SchedaDueDivise()
    {
        // An empty function silences the beep. The manager is registered before the document is
        // created and recalculated, so it is already in place during those steps.
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        cartella = contdoppiatest::CreaDocDueDivise();
        app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
    }
    // This body runs before the members are destroyed, so ToolMgr no longer points at msgMgr by
    // the time it goes away.
    ~SchedaDueDivise() override { ToolMgr::SetMsgMgr(nullptr); }

    AccountingCalc Calc() const
    {
        return AccountingCalc(app->GetJournal(JournalTransactionsParam::ParametriCompleti()));
    }

    MsgMgr msgMgr;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

TEST_F(SchedaDueDivise, SeveralCurrenciesLeaveTheCurrencyBalancesEmpty)
{
    const AccountingCalc calc = Calc();
    P param;
    // One account in EUR and one in GBP: a sum over both has no single currency, so the
    // account-currency balance stays empty on each row while the totals row still has its ordinary
    // balance.
    param.filter = QStringLiteral("1000|1010");
    param.addOpening = true;
    param.addTotals = true;
    const RigaList scheda = calc.accountCard(param);
    ASSERT_GT(scheda.Count(), 2);
    for (int i = 0; i < scheda.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(scheda.At(i).CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY).isEmpty());
    }
    const TipoRiga &totali = scheda.At(scheda.Count() - 1);
    EXPECT_FALSE(totali.CampoDatiGetString(J::J_BALANCE).isEmpty());
    EXPECT_TRUE(totali.CampoDatiGetString(J::J_ACCOUNT_CURRENCY).isEmpty());
    EXPECT_TRUE(totali.CampoDatiGetString(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY).isEmpty());
    // Interest is empty as well when currencies mix; the GBP-only test below gets a result.
    EXPECT_TRUE(calc.interest(param, QStringLiteral("5")).isEmpty());
}

TEST_F(SchedaDueDivise, OneForeignCurrencyKeepsItsBalances)
{
    const AccountingCalc calc = Calc();
    P param;
    param.filter = QStringLiteral("1010");
    param.addOpening = true;
    param.addTotals = true;
    const RigaList scheda = calc.accountCard(param);
    ASSERT_GT(scheda.Count(), 2);
    const TipoRiga &totali = scheda.At(scheda.Count() - 1);
    EXPECT_EQ(totali.CampoDatiGetString(J::J_ACCOUNT_CURRENCY), QStringLiteral("GBP"));
    EXPECT_FALSE(totali.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY).isEmpty());
    // The two balances must differ, which shows the account-currency one is not a copy of the
    // ordinary one.
    EXPECT_NE(totali.CampoDatiGetString(J::J_BALANCE_ACCOUNT_CURRENCY),
              totali.CampoDatiGetString(J::J_BALANCE));
    EXPECT_FALSE(calc.interest(param, QStringLiteral("5")).isEmpty());
}


constexpr int kImportoIva = 1115;
constexpr int kIvaRegistrata = 1117;
constexpr int kIvaNonDeducibile = 1126;

QStringList Colonna(const RigaList &righe, int ncd)
{
    // One entry per row, empty texts included, so comparing the list checks the number of rows
    // too.
    QStringList valori;
    for (int i = 0; i < righe.Count(); ++i)
        valori.append(righe.At(i).CampoDatiGetString(ncd));
    return valori;
}

struct SchedaIvaCase
{
    const char *nome;
    const char *filtro;
    const char *inizio;
    const char *fine;
    int sortColumn;
    // The totals date is the end of the period if there is one, else the date of the last row,
    // else the end of the accounting.
    QStringList date;  // of the VAT rows, then of the totals row
    // Posted is the amount less the part not deductible. For the second quarter the taxable is
    // -100.00 + 50.00 = -50.00, the VAT -8.00 + 4.00 = -4.00 and the posted VAT -4.00 - 2.00 =
    // -6.00. With no rows the sums are empty, not 0.00.
    QStringList somme; // VatTaxable, VatAmount, VatNonDeductible, VatPosted
};

// VAT rows on 2200: 20170120 M8 20.00/1.60, 20170510 V8 -100.00/-8.00,
// 20170612 M80 50.00/4.00 (2.00 not deductible), 20170705 M8 50.00/4.00,
// 20170801 V80 -200.00/-16.00, 20170905 M80 25.00/2.00.
const SchedaIvaCase kSchedeIva[] = {
    {"second_quarter",
     "*",
     "20170401",
     "20170630",
     2000,
     {"20170510", "20170612", "20170630"},
     {"-50.00", "-4.00", "2.00", "-6.00"}},
    {"journal_order_is_sorted_all_the_same",
     "*",
     "20170401",
     "20170630",
     0,
     {"20170510", "20170612", "20170630"},
     {"-50.00", "-4.00", "2.00", "-6.00"}},
    {"first_quarter",
     "M8",
     "20170101",
     "20170331",
     2000,
     {"20170120", "20170331"},
     {"20.00", "1.60", "", "1.60"}},
    {"no_period_totals_on_last_row",
     "*",
     "",
     "",
     2000,
     {"20170120", "20170510", "20170612", "20170705", "20170801", "20170905", "20170905"},
     {"-155.00", "-12.40", "2.00", "-14.40"}},
    {"no_rows_totals_on_accounting_end", "X*", "", "", 2000, {"20171231"}, {"", "", "", ""}},
};

class SchedaIvaTest : public ::testing::TestWithParam<SchedaIvaCase>
{};

TEST_P(SchedaIvaTest, RowsOfThePeriodAndTheirSums)
{
    const SchedaIvaCase &caso = GetParam();
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = Testo(caso.filtro);
    param.setPeriod(Testo(caso.inizio), Testo(caso.fine));
    param.sortColumn = caso.sortColumn;
    param.addTotals = true;
    QVector<int> positions;
    // Here the filter is matched against VAT codes such as M8, not against accounts as in
    // selectRows.
    calc.selectVatRows(param, positions);
    const RigaList scheda = calc.vatCard(param, positions);
    EXPECT_EQ(Colonna(scheda, J::J_DATE), caso.date);
    ASSERT_FALSE(scheda.IsEmpty());
    const TipoRiga &totali = scheda.At(scheda.Count() - 1);
    EXPECT_EQ(totali.CampoDatiGetInt(J::J_OPERATION_TYPE), 6);
    EXPECT_EQ(totali.CampoDatiGetInt(J::J_ORIGIN_TYPE), P::OriginCurrent);
    EXPECT_EQ(totali.CampoDatiGetString(J::J_DESCRIPTION), QStringLiteral("Total transactions"));
    // Unlike the totals of an account card, this row has no system code and a tipoRiga of 0, so
    // operation type 6 is what identifies it.
    EXPECT_TRUE(totali.CampoDatiGetString(kSysCod).isEmpty());
    EXPECT_EQ(totali.tipoRiga, 0);
    const QStringList somme = {totali.CampoDatiGetString(J::J_VAT_TAXABLE),
                               totali.CampoDatiGetString(kImportoIva),
                               totali.CampoDatiGetString(kIvaNonDeducibile),
                               totali.CampoDatiGetString(kIvaRegistrata)};
    EXPECT_EQ(somme, caso.somme);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         SchedaIvaTest,
                         ::testing::ValuesIn(kSchedeIva),
                         korvel::NomiCasi(&SchedaIvaCase::nome));

TEST(SchedaIva, WithoutTotalsOnlyTheRows)
{
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = QStringLiteral("*");
    param.setPeriod(QStringLiteral("20170401"), QStringLiteral("20170630"));
    QVector<int> positions;
    calc.selectVatRows(param, positions);
    EXPECT_EQ(Colonna(calc.vatCard(param, positions), J::J_DATE),
              QStringList({"20170510", "20170612"}));
}

TEST(SchedaIva, VatAccountCardCarriesTheBalanceForward)
{
    const DocCarte doc;
    const AccountingCalc calc = doc.Calc();
    P param;
    param.filter = QStringLiteral("*");
    param.setPeriod(QStringLiteral("20170401"), QStringLiteral("20170630"));
    param.addOpening = true;
    param.addTotals = true;
    const RigaList scheda = calc.vatAccountCard(param);
    // The first-quarter VAT posted to 2200 is carried forward.
    EXPECT_EQ(Colonna(scheda, kSysCod), QStringList({"CarryForward", "", "", "Totals"}));
    EXPECT_EQ(Colonna(scheda, J::J_DATE),
              QStringList({"20170120", "20170510", "20170612", "20170630"}));
    // The balance uses the posted VAT: 1.60 - 8.00 = -6.40, then + 2.00 = -4.40, since half of the
    // 4.00 of 12 June is not deductible. The totals row repeats the last balance, and its debit
    // 2.00 and credit 8.00 leave out the amount carried forward.
    EXPECT_EQ(Colonna(scheda, J::J_BALANCE), QStringList({"1.60", "-6.40", "-4.40", "-4.40"}));
    const TipoRiga &totali = scheda.At(3);
    EXPECT_EQ(totali.CampoDatiGetString(J::J_DEBIT_AMOUNT), QStringLiteral("2.00"));
    EXPECT_EQ(totali.CampoDatiGetString(J::J_CREDIT_AMOUNT), QStringLiteral("8.00"));
}

} // namespace
