// The direct roads of the journal selection (rows taken through the account
// index, groups found by their structure, totals, tree order and balances
// computed from it) against the general roads, on a generated document and
// on rows made to need the general roads.
#include "korapp/contbase/selection/journalbaseselection.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/contcampo.h"
#include "system/lavoroparallelo.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>
#include <QSharedPointer>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using S = JournalBaseSelection;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;

// Accounts in two groups, two that differ only in case, transactions with
// invoice numbers (some starting with the level letter), descriptions (some
// holding a level marker), one side left empty now and then; with
// terzoDecimale, amounts with a third decimal now and then.
void Genera(journaltest::DocDoppia &doc, int transazioni, bool terzoDecimale)
{
    // Groups carry their code in field 1010, and the accounts below name that code in field 1014.
    // An account with an empty third text belongs to no group.
    doc.Aggiungi(CONTI, {{1010, "10"}, {1012, "Liquidity"}});
    doc.Aggiungi(CONTI, {{1010, "11"}, {1012, "Receivables"}});
    const char *const conti[][3] = {{"1000", "Cash", "10"},
                                    {"1010", "Bank", "10"},
                                    {"1100", "Customers", "11"},
                                    {"k1", "Lower", "11"},
                                    {"K1", "Upper", ""},
                                    {"2000", "Suppliers", ""},
                                    {"3000", "Sales", ""},
                                    {"4000", "", ""}};
    for (const auto &conto : conti)
        doc.Aggiungi(CONTI, {{1011, conto[0]}, {1012, conto[1]}, {1014, conto[2]}});
    // "L7" resembles a level marker without its underscores, and "_void_1031" is the very text
    // that stands for an empty invoice in a group key, so these rows test how keys are told apart.
    const char *const fatture[] = {"", "1", "2", "12", "100", "L7", "_void_1031"};
    // The fixed seed repeats the same sequence at each run, so a failing row can be found again.
    // How the distribution maps that sequence to a range is left to the standard library, so
    // another library may give other rows.
    std::mt19937 caso(97);
    const auto tra = [&caso](int da, int a) {
        return std::uniform_int_distribution<int>(da, a)(caso);
    };
    const int numeroConti = int(sizeof(conti) / sizeof(conti[0]));
    // The first account takes most rows, as a busy account does.
    const auto conto = [&] { return conti[tra(0, 2) == 0 ? tra(0, numeroConti - 1) : 0][0]; };
    for (int i = 0; i < transazioni; ++i) {
        TipoRiga riga;
        // Days stop at 28 so that the date is valid in every month, February included. Month and
        // day are padded to two digits, as in 20240305.
        riga.CampoDatiSetString(
            1010, QStringLiteral("2024%1%2").arg(tra(1, 12), 2, 10, QLatin1Char('0')).arg(tra(1, 28), 2, 10, QLatin1Char('0')));
        // About one row in 31 gets a level marker and a text of its own. The others share 40
        // texts, so grouping by description finds groups with many rows.
        riga.CampoDatiSetString(1012,
                                tra(0, 30) == 0 ? QStringLiteral("Row _L1_ %1").arg(i)
                                                : QStringLiteral("Row %1").arg(i % 40));
        riga.CampoDatiSetString(1031, QString::fromLatin1(fatture[tra(0, 6)]));
        // Of ten equally likely values, 0 leaves the debit account out and 1 the credit account.
        // One number decides both, so a row has at least one account.
        const int lati = tra(0, 9);
        if (lati != 0)
            riga.CampoDatiSetString(1350, QString::fromLatin1(conto()));
        if (lati != 1)
            riga.CampoDatiSetString(1351, QString::fromLatin1(conto()));
        // Amounts are drawn in cents, from 0.01 to 5000.00, and written without floating point:
        // 1205 gives 12 and 05, so "12.05".
        const int centesimi = tra(1, 500000);
        QString importo = QStringLiteral("%1.%2").arg(centesimi / 100).arg(centesimi % 100, 2, 10, QLatin1Char('0'));
        // A 7 appended to "12.05" makes "12.057", which rounding to two decimals must change. The
        // extra number is drawn only when terzoDecimale is set, so the two kinds of document
        // differ in more than these amounts.
        if (terzoDecimale && tra(0, 40) == 0)
            importo += QLatin1Char('7');
        riga.CampoDatiSetString(1371, importo);
        doc.Aggiungi(MOVIMENTI, riga);
    }
}

// Writes the whole row, with id, style, position, and main and secondary fields, so that roads
// differing only in a field that is not displayed still compare as different. The two field texts
// go into one arg call, which keeps a percent sign in the first from being taken for a place
// marker.
QString TestoRiga(const TipoRiga &riga)
{
    return QStringLiteral("#%1 %2 %3 %4 | %5")
        .arg(riga.id)
        .arg(riga.stile)
        .arg(riga.campiDati.GetPosizione())
        .arg(journaltest::Voci(riga.campiDati), journaltest::Voci(riga.CampiSecondari()));
}

// Gives one text for each row and a last one with the sums, so two selections are equal when their
// lists are. The sums are read after grouping, from the selection itself, and therefore cover what
// its methods compute as well as what its rows hold.
QStringList Figure(const S &selezione)
{
    QStringList figure;
    const RigaList &righe = selezione.GetRows();
    for (int i = 0; i < righe.Count(); ++i)
        figure.append(TestoRiga(righe.At(i)));
    QString importo;
    QString divisa;
    selezione.sumAmounts(importo, divisa);
    figure.append(importo + QLatin1Char('/') + divisa + QLatin1Char('/')
                  + selezione.sumColumn(S::JBalance, true) + QLatin1Char('/')
                  + selezione.sumColumn(S::JDebitAmountAccountCurrency, false));
    return figure;
}

// Filter and grouping are functions that fill fresh objects, so each road starts from its own
// parameters and cannot inherit anything an earlier run left in them.
struct Caso
{
    const char *nome;
    std::function<void(JournalSelectionFilter &)> filtro;
    std::function<void(JournalGroupingParam &)> gruppi;
};

// The order of the calls sets the levels: account is level 1 and invoice level 2, which gives keys
// such as "_L2_12_L1_1000".
JournalGroupingParam ContoEFattura()
{
    JournalGroupingParam raggruppa;
    raggruppa.addGroupField(S::JAccount, QStringLiteral("Account"));
    raggruppa.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
    return raggruppa;
}

const std::vector<Caso> &Casi()
{
    static const std::vector<Caso> casi = {
        {"busiest_account_by_account_and_invoice",
         [](JournalSelectionFilter &f) { f.addKeyValue(S::JAccount, QStringLiteral("1000")); },
         [](JournalGroupingParam &g) { g = ContoEFattura(); }},
        {"all_rows_totals_only",
         [](JournalSelectionFilter &) {},
         [](JournalGroupingParam &g) {
             // The assignment replaces the whole parameter object, so it has to come before the
             // flag is set.
             g = ContoEFattura();
             g.totalsOnly = true;
         }},
        {"accounts_differing_in_case_carried_forward",
         [](JournalSelectionFilter &f) {
             // The value k1 is given twice, and the account K1 differs from it only in case. Both
             // roads must agree on whether such rows are taken, and on taking them once.
             f.addKeyValue(S::JAccount, QStringLiteral("k1"));
             f.addKeyValue(S::JAccount, QStringLiteral("1100"));
             f.addKeyValue(S::JAccount, QStringLiteral("k1"));
             f.carryForward = true;
             // The generated dates cover the whole year, so there are rows before, inside and
             // after this period, and the carried forward amounts are not empty.
             f.period.ImpostaPeriodo(QStringLiteral("20240401"), QStringLiteral("20240930"));
         },
         [](JournalGroupingParam &g) {
             g.addGroupField(S::JAccountGr, QStringLiteral("Group"));
             g.addGroupField(S::JAccount, QStringLiteral("Account"));
             g.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
         }},
        {"every_value_of_two_conditions_flat_order",
         [](JournalSelectionFilter &f) {
             f.allValues = true;
             f.addKeyValue(S::JAccount, QStringLiteral("1000"));
             f.addKeyValue(S::DocInvoice, QStringLiteral("12"));
         },
         [](JournalGroupingParam &g) {
             // The structure order and the extra total column are set after the assignment, which
             // would otherwise overwrite them.
             g = ContoEFattura();
             g.structureOrder = false;
             g.totalColumns.insert(S::JBalance, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
         }},
        {"any_condition_without_groups",
         [](JournalSelectionFilter &f) {
             // One condition is enough here, so a row with invoice L7 under another account also
             // belongs to the selection, and the rows of account 2000 alone are not the full
             // answer.
             f.allKeys = false;
             f.addKeyValue(S::JAccount, QStringLiteral("2000"));
             f.addKeyValue(S::DocInvoice, QStringLiteral("L7"));
         },
         [](JournalGroupingParam &) {}},
        {"missing_account",
         [](JournalSelectionFilter &f) { f.addKeyValue(S::JAccount, QStringLiteral("9999")); },
         [](JournalGroupingParam &g) { g = ContoEFattura(); }},
        {"descriptions_holding_level_markers",
         [](JournalSelectionFilter &f) { f.addKeyValue(S::JAccount, QStringLiteral("1000")); },
         [](JournalGroupingParam &g) {
             // Some descriptions hold "_L1_", which is also how a key marks its first level.
             // Finding the groups by searching the key text and finding them by structure must
             // still give the same result.
             g.addGroupField(S::JDescription, QStringLiteral("Text"));
             g.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
         }},
        {"totalled_column_as_group_field",
         [](JournalSelectionFilter &f) { f.addKeyValue(S::JAccount, QStringLiteral("K1")); },
         [](JournalGroupingParam &g) {
             // The date is a group field and a total column at once, so the total row gets two
             // candidates for the same column.
             g.addGroupField(S::JAccount, QStringLiteral("Account"));
             g.addGroupField(S::Date, QStringLiteral("Date"));
             g.totalColumns.insert(S::Date, CArrotonda());
         }},
    };
    return casi;
}

// Each case's figures on the general roads (first), on the direct ones in
// one thread, and on the direct ones with the rows split among four threads
// in parts as small as one row.
std::vector<QStringList> FigureStrade(const std::function<QStringList()> &figure)
{
    std::vector<QStringList> risultati;
    for (const int strada : {0, 1, 2}) {
        // These switches are static and shared by the whole program, so they are set before the
        // function builds and fills its selection.
        S::stradaGenerale = strada == 0;
        LavoroParallelo::threadDiProva = strada == 2 ? 4 : 1;
        LavoroParallelo::minimoDiProva = strada == 2 ? 1 : 0;
        // The guard belongs to one turn of the loop and puts the switches back even if the
        // function throws, so later tests run with the normal settings.
        const auto ripristina = qScopeGuard([] {
            S::stradaGenerale = false;
            LavoroParallelo::threadDiProva = 0;
            LavoroParallelo::minimoDiProva = 0;
        });
        risultati.push_back(figure());
    }
    return risultati;
}

void Confronta(const std::vector<QStringList> &figure)
{
    // Starts at 1 because entry 0, the general road, is what the others are measured against.
    for (size_t strada = 1; strada < figure.size(); ++strada) {
        SCOPED_TRACE(strada == 1 ? "direct, one thread" : "direct, side by side");
        // The lengths are compared first, since the loop reads both lists by the same index. A
        // failed assertion leaves only this function, so the caller goes on with its next case.
        ASSERT_EQ(figure[0].size(), figure[strada].size());
        for (int i = 0; i < figure[0].size(); ++i)
            ASSERT_EQ(figure[0].at(i).toStdString(), figure[strada].at(i).toStdString())
                << "row " << i;
    }
}

class DocumentoGenerato : public ::testing::TestWithParam<bool>
{};

TEST_P(DocumentoGenerato, gives_the_figures_of_the_general_roads)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    Genera(doc, 1500, GetParam());
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addAccountInfo = true;
    // The journal is built once and used by all cases and roads. Ownership passes from the pointer
    // returned by Journal to the shared one, which each selection also holds.
    const QSharedPointer<JournalTransactions> journal(doc.Journal(param).release());
    // Makes sure that there is something to compare: with an empty journal all roads would agree.
    ASSERT_GT(journal->GetRighe().Count(), 1500);
    for (const Caso &caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        const auto figure = FigureStrade([&] {
            // Each road gets a new selection, so no rows, groups or sums of the road before can be
            // reused.
            S selezione(journal);
            JournalSelectionFilter filtro;
            caso.filtro(filtro);
            selezione.selectPeriodFromJournal(filtro, true);
            JournalGroupingParam raggruppa;
            caso.gruppi(raggruppa);
            selezione.groupRows(raggruppa);
            QStringList righe = Figure(selezione);
            // The selected rows are read between grouping and sorting, and are added to the
            // comparison because they are obtained by another method than GetRows.
            const RigaList copia = selezione.getSelectedRows();
            for (int i = 0; i < copia.Count(); ++i)
                righe.append(TestoRiga(copia.At(i)));
            // Sorting works on the rows already grouped. The figures are taken again afterwards,
            // so the sums are compared in the new order too.
            selezione.sortRows(S::JAccount, S::Date);
            righe += Figure(selezione);
            return righe;
        });
        Confronta(figure);
    }
    // Equal figures are not enough: no road may have reported a message on the way.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(JournalBaseSelectionStrade,
                         DocumentoGenerato,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "third_decimals" : "two_decimals");
                         });

// Rows given to the selection carrying what the totals pass reads itself
// (group codes, sequence and flag fields) or drops (its secondary fields),
// texts that are not numbers, amounts beyond the rounding.
TEST(JournalBaseSelectionStrade, rows_the_general_pass_must_read_give_its_figures)
{
    using journaltest::Campi;
    // In the first set a row arrives with the group key "_L1_1000" already filled, as a total row
    // has it. The second fills field 902 with 7 and then 3, the third sets NcdConDettaglio. "x1"
    // is not a number, and 3.333 and 1.005 have more than two decimals.
    const std::vector<std::vector<Campi>> insiemi = {
        {{{S::JAccount, "1000"}, {S::JDebitAmount, "5.00"}, {S::JAmount, "5.00"}},
         {{S::JAccount, "1000"}, {S::JGroup, "_L1_1000"}, {S::JAmount, "2.00"}},
         {{S::JAccount, "2000"}, {S::JCreditAmount, "1.00"}, {S::JAmount, "-1.00"}}},
        {{{S::JAccount, "1000"}, {902, "7"}, {S::JDebitAmount, "5.00"}},
         {{S::JAccount, "1000"}, {902, "3"}, {S::JCreditAmount, "2.50"}}},
        {{{S::JAccount, "1000"}, {S::NcdConDettaglio, "2"}, {S::JDebitAmount, "1.00"}},
         {{S::JAccount, "1000"}, {S::DocInvoice, "4"}, {S::JDebitAmount, "x1"}},
         {{S::DocInvoice, "4"}, {S::JCreditAmount, "3.333"}}},
        // Nothing for the general pass alone: only its secondary fields go.
        {{{S::JAccount, "1000"}, {S::DocInvoice, "4"}, {S::JDebitAmount, "x1"}},
         {{S::JAccount, "1000"}, {S::JCreditAmount, "3.333"}, {S::JCreditAmountAccountCurrency, "3"}},
         {{S::DocInvoice, "4"}, {S::JDebitAmount, "1.005"}}},
    };
    for (size_t n = 0; n < insiemi.size(); ++n) {
        SCOPED_TRACE(n);
        const auto figure = FigureStrade([&] {
            // Document and journal are built inside the function, so each road works on its own.
            // The journal stays without rows, because the rows come from the list given to
            // selectPeriod.
            journaltest::DocDoppia doc;
            S selezione(QSharedPointer<JournalTransactions>(new JournalTransactions(doc.app)));
            RigaList sorgente;
            for (const Campi &campi : insiemi[n]) {
                TipoRiga riga = journaltest::Riga(campi);
                // Fields 900 and 901 are planted in the secondary fields of each row. TestoRiga
                // prints those fields, so a road that kept them while another dropped them would
                // show up.
                riga.CampiSecondari().SetValore(900, QStringLiteral("1"));
                riga.CampiSecondari().SetValore(901, QStringLiteral("k"));
                sorgente.AppendRiga(riga, true);
            }
            selezione.selectPeriod(sorgente, JournalSelectionFilter(), true);
            selezione.groupRows(ContoEFattura());
            return Figure(selezione);
        });
        Confronta(figure);
    }
}

} // namespace
