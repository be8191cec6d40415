// Journal rows of transactions rest on their transaction rows' entries, and
// account cards on the journal rows: their fields against the full copies,
// the journal built in one thread and side by side, the cards built from one
// journal by several threads at once.
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/contcampo.h"
#include "system/lavoroparallelo.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>
#include <QSharedPointer>

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace {

using J = JournalTransactions;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;

const char *const kConti[] = {"1000", "1010", "1100", "2000", "3000", "4000", "4100"};

// Accounts in a group and transactions over the year: most on the first
// account, one side left empty now and then, a bracketed account, an
// amount of zero, a few without date.
void Genera(journaltest::DocDoppia &doc, int transazioni)
{
    doc.Aggiungi(CONTI, {{1010, "10"}, {1012, "Liquidity"}});
    const char *const descrizioni[] = {"Cash", "Bank", "Customers", "Suppliers", "Sales", "Rent", ""};
    const char *const classi[] = {"1", "1", "1", "2", "4", "3", "3"};
    for (int k = 0; k < int(sizeof(kConti) / sizeof(kConti[0])); ++k)
        doc.Aggiungi(CONTI,
                     {{1011, kConti[k]},
                      {1012, descrizioni[k]},
                      {1013, classi[k]},
                      {1014, k < 2 ? "10" : ""}});
    std::mt19937 caso(41);
    const auto tra = [&caso](int da, int a) {
        return std::uniform_int_distribution<int>(da, a)(caso);
    };
    const auto conto = [&] {
        return QString::fromLatin1(kConti[tra(0, 2) == 0 ? tra(0, 6) : 0]);
    };
    for (int i = 0; i < transazioni; ++i) {
        TipoRiga riga;
        if (tra(0, 200) != 0)
            riga.CampoDatiSetString(1010,
                                    QStringLiteral("2024%1%2")
                                        .arg(tra(1, 12), 2, 10, QLatin1Char('0'))
                                        .arg(tra(1, 28), 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(1011, QStringLiteral("D%1").arg(i % 50));
        riga.CampoDatiSetString(1012, QStringLiteral("Row %1").arg(i % 40));
        const int lati = tra(0, 9);
        if (lati != 0)
            riga.CampoDatiSetString(1350, conto());
        if (lati != 1)
            riga.CampoDatiSetString(1351, tra(0, 60) == 0 ? QStringLiteral("[4100]") : conto());
        const int centesimi = tra(0, 40) == 0 ? 0 : tra(1, 500000);
        riga.CampoDatiSetString(1371,
                                QStringLiteral("%1.%2")
                                    .arg(centesimi / 100)
                                    .arg(centesimi % 100, 2, 10, QLatin1Char('0')));
        doc.Aggiungi(MOVIMENTI, riga);
    }
}

QStringList Testi(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        testi.append(QStringLiteral("#%1 %2 %3 | %4 | %5")
                         .arg(riga.id)
                         .arg(riga.tipoRiga)
                         .arg(riga.campiDati.GetPosizione())
                         .arg(journaltest::Voci(riga.campiDati), journaltest::Voci(riga.CampiSecondari())));
    }
    return testi;
}

// The journal's statics and the threads of every split for a test, put back
// at the end.
struct Strada
{
    Strada(bool intere, int thread)
    {
        JournalCalc::righeIntere = intere;
        AccountingCalc::copieIntere = intere;
        LavoroParallelo::threadDiProva = thread;
        LavoroParallelo::minimoDiProva = thread > 1 ? 1 : 0;
    }
    ~Strada()
    {
        JournalCalc::righeIntere = false;
        AccountingCalc::copieIntere = false;
        JournalTransactions::infoDopo = false;
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    }
    Strada(const Strada &) = delete;
    Strada &operator=(const Strada &) = delete;
};

// The card of every account, with opening and totals, in the order given.
std::vector<QStringList> Schede(const QSharedPointer<J> &journal, bool inverso)
{
    const int numero = int(sizeof(kConti) / sizeof(kConti[0]));
    std::vector<QStringList> schede(static_cast<size_t>(numero));
    for (int n = 0; n < numero; ++n) {
        const int k = inverso ? numero - 1 - n : n;
        AccountingCalcParam richiesta;
        richiesta.filter = QString::fromLatin1(kConti[k]);
        richiesta.addOpening = true;
        richiesta.addTotals = true;
        RigaList scheda = AccountingCalc(journal).accountCard(richiesta);
        // What the card table does to its rows: fields set over the journal's,
        // one of them removed, the rows made tight.
        for (int i = 0; i < scheda.Count(); ++i) {
            TipoRiga &riga = scheda.At(i);
            riga.CampoDatiSetString(1012, riga.CampoDatiGetString(J::J_DESCRIPTION) + QLatin1Char('*'));
            riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT);
            riga.campiDati.Compatta();
        }
        schede[size_t(k)] = Testi(scheda);
    }
    return schede;
}

class RigheSuMovimenti : public ::testing::TestWithParam<bool>
{
protected:
    RigheSuMovimenti()
    {
        Genera(doc, 1200);
        doc.app->Ricalcola();
        // The journal is checked for messages of its own.
        strumenti.messaggi.ClearList(true);
    }

    // The journal of the road; with GetParam(), the account texts are
    // written after the build, into rows already made.
    QSharedPointer<J> Journal() const
    {
        JournalTransactions::infoDopo = GetParam();
        return QSharedPointer<J>(doc.Journal(JournalTransactionsParam::ParametriCompleti()).release());
    }

    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
};

TEST_P(RigheSuMovimenti, journal_rows_read_as_full_copies_and_leave_the_transactions_whole)
{
    const QStringList movimenti = Testi(doc.Tabella(MOVIMENTI)->GetRighe());
    QStringList intere;
    {
        const Strada strada(true, 1);
        intere = Testi(Journal()->GetRighe());
    }
    ASSERT_GT(intere.size(), 1200);
    for (const int thread : {1, 4}) {
        SCOPED_TRACE(thread);
        const Strada strada(false, thread);
        const QSharedPointer<J> journal = Journal();
        const RigaList &righe = journal->GetRighe();
        int suMovimenti = 0;
        for (int i = 0; i < righe.Count(); ++i)
            suMovimenti += righe.At(i).campiDati.HasBase() ? 1 : 0;
        // Every transaction line rests on its transaction.
        EXPECT_GT(suMovimenti, 1200);
        const QStringList testi = Testi(righe);
        ASSERT_EQ(testi.size(), intere.size());
        for (int i = 0; i < testi.size(); ++i)
            ASSERT_EQ(testi.at(i), intere.at(i)) << "row " << i;
        // Made tight, the transaction rows hold the entries they held.
        EXPECT_EQ(Testi(doc.Tabella(MOVIMENTI)->GetRighe()), movimenti);
        // Reading the journal rows left them on their transactions.
        int ancora = 0;
        for (int i = 0; i < righe.Count(); ++i)
            ancora += righe.At(i).campiDati.HasBase() ? 1 : 0;
        EXPECT_EQ(ancora, suMovimenti);
    }
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

TEST_P(RigheSuMovimenti, cards_built_by_threads_at_once_equal_the_full_copies)
{
    std::vector<QStringList> intere;
    {
        const Strada strada(true, 1);
        intere = Schede(Journal(), false);
    }
    for (const int thread : {1, 4}) {
        SCOPED_TRACE(thread);
        const Strada strada(false, thread);
        const QSharedPointer<J> journal = Journal();
        // Four threads take cards of the same journal rows at once, two of
        // them in the other order.
        std::vector<std::vector<QStringList>> risultati(4);
        std::vector<std::thread> lavori;
        for (size_t t = 0; t < risultati.size(); ++t)
            lavori.emplace_back([&, t] { risultati[t] = Schede(journal, t % 2 == 1); });
        for (std::thread &lavoro : lavori)
            lavoro.join();
        for (size_t t = 0; t < risultati.size(); ++t) {
            ASSERT_EQ(risultati[t].size(), intere.size());
            for (size_t k = 0; k < intere.size(); ++k) {
                ASSERT_EQ(risultati[t][k].size(), intere[k].size()) << kConti[k];
                EXPECT_GT(intere[k].size(), 1) << kConti[k];
                for (int i = 0; i < intere[k].size(); ++i)
                    ASSERT_EQ(risultati[t][k].at(i), intere[k].at(i)) << kConti[k] << " row " << i;
            }
        }
    }
}

// The card table of the busiest account, built by the application from its
// own journal, on both roads.
TEST_P(RigheSuMovimenti, the_card_table_equals_the_full_copies)
{
    const auto tabella = [this] {
        doc.app->SvuotaCacheJournal();
        JournalTransactions::infoDopo = GetParam();
        SchedaConto_Parametri params;
        params.csConto = QStringLiteral("1000");
        return Testi(doc.app->CreaSchedaContoTabella(params)->GetRighe());
    };
    QStringList intere;
    {
        const Strada strada(true, 1);
        intere = tabella();
    }
    const Strada strada(false, 4);
    EXPECT_GT(intere.size(), 500);
    EXPECT_EQ(tabella(), intere);
}

INSTANTIATE_TEST_SUITE_P(JournalRigheSuMovimenti,
                         RigheSuMovimenti,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("account_texts_after_the_build")
                                               : std::string("account_texts_while_built");
                         });

} // namespace
