/*
 * Checks the figures that the calculator works out from journal rows written by the tests
 * themselves. Conti and Movimento fill the lists of a journal shared with the calculator; a test
 * then registers its series, runs Calcola and reads the columns of one account or group through
 * Importi. The order matters: rows and series come before Calcola, and row percentages after it,
 * as they start from computed balances. The cases go from the column an amount falls in, through
 * sums, filters and missing accounts, to group totals, differences, repeated runs and percentages.
 */
#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <vector>

namespace {

using journaltest::Campi;
using journaltest::Riga;
using J = JournalTransactions;
using Serie = CalcolaSeriePeriodi;

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;

DatiSelezionaPeriodo Marzo()
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QStringLiteral("20240301"), QStringLiteral("20240331"));
    return periodo;
}

// The year key must match the J_ORIGIN_FILE of the rows to be counted. The kind stays at its
// default, which takes rows of origin type 1, the actual ones.
SerieCalcolo Effettiva(const char *chiave = "C")
{
    SerieCalcolo s;
    s.chiaveAnno = QString::fromLatin1(chiave);
    s.periodo = Marzo();
    return s;
}

// A journal whose rows the test writes: the computation only reads the row
// lists, so they are filled in place on a journal owned by the test.
class SerieSuJournal : public ::testing::Test
{
protected:
    SerieSuJournal()
        : journal(QSharedPointer<J>::create(doc.app))
    {
        doc.app->CollegaTabelle();
        // The default chart has two accounts that both sum into group G, which follows them. A
        // test may replace it by calling Conti again.
        Conti({Campi{{kConto, "1000"}, {kGr, "G"}},
               Campi{{kConto, "2000"}, {kGr, "G"}},
               Campi{{kGruppo, "G"}}});
    }

    void Conti(const std::vector<Campi> &conti)
    {
        // The getter returns a const list, so the cast is what allows writing. Clearing first lets
        // a later call replace the chart instead of adding to it.
        RigaList &righe = const_cast<RigaList &>(journal->GetRigheConti());
        righe.ClearRighe();
        for (const Campi &c : conti)
            righe.AppendRiga(Riga(c), true);
    }

    // A journal row of the current file, actual kind, in March unless the
    // fields say otherwise.
    void Movimento(const Campi &campi)
    {
        // Operation type 3 is a movement, while type 1 marks an opening row.
        TipoRiga riga = Riga({{J::J_DATE, "20240315"},
                              {J::J_ORIGIN_TYPE, "1"},
                              {J::J_ORIGIN_FILE, "C"},
                              {J::J_OPERATION_TYPE, "3"}});
        // The fields of the test are written after the defaults, so a field named in both keeps
        // the test's value.
        for (const auto &campo : campi)
            riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
        const_cast<RigaList &>(journal->GetRighe()).AppendRiga(riga, true);
    }

    void Calcola()
    {
        calcolo.ImpostaJournal(journal);
        calcolo.Calcola();
    }

    // Returns the position in the computed table, or -1. Group rows have an empty account field
    // and are found by their group.
    int IndiceRiga(const char *conto) const
    {
        const RigaList &righe = calcolo.GetTabellaConti()->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            const QString chiave = r.CampoDatiGetString(kConto).isEmpty()
                                       ? r.CampoDatiGetString(kGruppo)
                                       : r.CampoDatiGetString(kConto);
            if (chiave == QLatin1String(conto))
                return i;
        }
        return -1;
    }

    // Offsets 0 to 4 of the series on the row of the account or group.
    QStringList Importi(int id, const char *conto, int ultimo = Serie::OFFSET_MOVIMENTO) const
    {
        QStringList valori;
        const int r = IndiceRiga(conto);
        if (r < 0)
            return {QStringLiteral("no row")};
        for (int offset = 0; offset <= ultimo; ++offset)
            valori.append(calcolo.GetTabellaConti()->GetRighe().At(r).CampoDatiGetString(
                calcolo.GetNcdSerie(id, offset)));
        return valori;
    }

    contdoppiatest::StrumentiProva strumenti;
    // doc comes before journal and calcolo because both are built from its app.
    journaltest::DocDoppia doc;
    QSharedPointer<J> journal;
    CalcolaSeriePeriodi calcolo{doc.app};
};

// ---- accumulation rules ---------------------------------------------------

struct CasoImporto
{
    const char *nome;
    Campi riga;
    int tipoSerie;
    QStringList attesi; // opening, debit, credit, balance, movement of 1000
};

class SerieImporti : public SerieSuJournal, public ::testing::WithParamInterface<CasoImporto>
{};

TEST_P(SerieImporti, a_journal_row_reaches_the_columns_of_its_class)
{
    const CasoImporto &c = GetParam();
    Campi campi = c.riga;
    campi.insert(campi.begin(), {J::J_ACCOUNT, "1000"});
    Movimento(campi);
    SerieCalcolo s = Effettiva();
    s.tipo = c.tipoSerie;
    const int id = calcolo.AggiungiSerie(s);
    Calcola();
    EXPECT_EQ(Importi(id, "1000"), c.attesi);
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

// A zero amount is shown as an empty text, so a row that adds zero and a row left out look the
// same here.
const QStringList kVuoti{"", "", "", "", ""};

// The sign chooses the column: -50.00 goes to credit as 50.00 and counts as -50.00 in balance and
// movement. An opening row keeps its sign, goes to opening and leaves the movement empty even with
// a March date. A movement dated before the period, 20240228, ends in opening too. Rows of April,
// of another kind or of file P1 change nothing and give no message.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SerieImporti,
    ::testing::Values(
        CasoImporto{"opening_row_minus_50",
                    {{J::J_OPERATION_TYPE, "1"}, {J::J_AMOUNT, "-50.00"}},
                    1,
                    {"-50.00", "", "", "-50.00", ""}},
        CasoImporto{"period_row_minus_50",
                    {{J::J_AMOUNT, "-50.00"}},
                    1,
                    {"", "", "50.00", "-50.00", "-50.00"}},
        CasoImporto{
            "period_row_plus_50", {{J::J_AMOUNT, "50.00"}}, 1, {"", "50.00", "", "50.00", "50.00"}},
        CasoImporto{"period_row_zero_counts_as_credit", {{J::J_AMOUNT, "0.00"}}, 1, kVuoti},
        CasoImporto{"empty_amount", {}, 1, kVuoti},
        CasoImporto{"before_the_period_is_opening",
                    {{J::J_DATE, "20240228"}, {J::J_AMOUNT, "20.00"}},
                    1,
                    {"20.00", "", "", "20.00", ""}},
        CasoImporto{"after_the_period_is_dropped",
                    {{J::J_DATE, "20240401"}, {J::J_AMOUNT, "20.00"}},
                    1,
                    kVuoti},
        CasoImporto{"budget_row_kept_out_of_an_actual_series",
                    {{J::J_ORIGIN_TYPE, "2"}, {J::J_AMOUNT, "20.00"}},
                    1,
                    kVuoti},
        CasoImporto{"budget_row_in_a_budget_series",
                    {{J::J_ORIGIN_TYPE, "2"}, {J::J_AMOUNT, "20.00"}},
                    2,
                    {"", "20.00", "", "20.00", "20.00"}},
        CasoImporto{"previous_year_row_kept_out_of_the_current_series",
                    {{J::J_ORIGIN_FILE, "P1"}, {J::J_AMOUNT, "20.00"}},
                    1,
                    kVuoti}),
    korvel::NomiCasi(&CasoImporto::nome));

// ---- fixed-point sums against amounts added into the fields ---------------

struct CasoSomme
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> righe; // account, amount
    const char *presente;                                     // balance already in 1000's row
};

class SommeFisse : public SerieSuJournal, public ::testing::WithParamInterface<CasoSomme>
{};

// The sums kept per account give what adding each amount into its field
// gives (the road kept in sommeInCampi), also when they give way to it.
TEST_P(SommeFisse, give_the_figures_of_amounts_added_into_the_fields)
{
    const CasoSomme &c = GetParam();
    Campi conto{{kConto, "1000"}, {kGr, "G"}};
    // Puts an amount in the balance column of the first series before the run, to see that both
    // roads treat an existing value alike.
    if (c.presente != nullptr)
        conto.push_back({Serie::PrimoNcdSerie + Serie::OFFSET_SALDO, c.presente});
    Conti({conto, Campi{{kConto, "2000"}, {kGr, "G"}}, Campi{{kGruppo, "G"}}});
    // n counts from 1, and a braced list is evaluated left to right, so ++n in the operation type
    // is done before n % 5 reads it; the date entry must stay after it. In sums_through_zero row 3
    // is an opening and row 5 lies in February.
    int n = 0;
    for (const auto &[id, importo] : c.righe) {
        // Every third row opens, every fifth is in February, before the period.
        Movimento({{J::J_ACCOUNT, id},
                   {J::J_AMOUNT, importo},
                   {J::J_OPERATION_TYPE, ++n % 3 == 0 ? "1" : "3"},
                   {J::J_DATE, n % 5 == 0 ? "20240210" : "20240315"}});
    }
    std::vector<QStringList> figure;
    // The first pass adds into the fields and serves as the reference, the second uses the sums
    // kept per account. Messages go into the list before the amounts, so they are compared as
    // well.
    for (const bool inCampi : {true, false}) {
        // The flag is static and outlives the test. The guard below sets it back to false when the
        // pass ends, so other tests do not inherit it.
        Serie::sommeInCampi = inCampi;
        const auto ripristina = qScopeGuard([] { Serie::sommeInCampi = false; });
        // Both passes must work on the first series, whose balance column may hold the preset
        // amount, so the calculator is reset before the series is registered again.
        calcolo.Azzera();
        const int id = calcolo.AggiungiSerie(Effettiva());
        // Messages pile up over the passes, so the count taken here lets mid() keep just those of
        // this one.
        const int messaggi = strumenti.Messaggi().size();
        Calcola();
        QStringList valori = strumenti.Messaggi().mid(messaggi);
        for (const char *riga : {"1000", "2000", "G"})
            valori += Importi(id, riga);
        figure.push_back(valori);
    }
    EXPECT_EQ(figure[1], figure[0]);
}

// The two March amounts of 1.005 make 2.01 when summed exactly, but 1.01 and then 2.02 when each
// step is rounded half up to two decimals. 99999999999999999.99 counted in hundredths is
// 9999999999999999999, above the largest signed 64-bit number, 9223372036854775807. The missing
// account 9999 stands on both sides of the three-decimal amount 2.001, so the messages have to
// match the reference before and after the change of road.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SommeFisse,
    ::testing::Values(
        CasoSomme{"sums_through_zero",
                  {{"1000", "100.00"},
                   {"1000", "-100.00"},
                   {"2000", "-0.50"},
                   {"1000", "30.00"},
                   {"1000", "-30.00"},
                   {"2000", "12.34"}},
                  nullptr},
        CasoSomme{"fewer_decimals_than_the_rounding",
                  {{"1000", "1.5"}, {"1000", "2"}, {"2000", "-0"}, {"2000", "-7.1"}},
                  nullptr},
        CasoSomme{"more_decimals_round_at_each_step",
                  {{"1000", "1.005"},
                   {"1000", "1.005"},
                   {"2000", "0.125"},
                   {"2000", "0.125"},
                   {"1000", "1.005"}},
                  nullptr},
        CasoSomme{"texts_outside_the_plain_form",
                  {{"1000", "+1.00"},
                   {"1000", "1e2"},
                   {"2000", "01.00"},
                   {"2000", ".50"},
                   {"1000", "abc"},
                   {"1000", "3.00"}},
                  nullptr},
        CasoSomme{"a_missing_account_before_and_after_giving_way",
                  {{"9999", "1.00"},
                   {"1000", "2.00"},
                   {"1000", "2.001"},
                   {"8888", "1.00"},
                   {"9999", "3.00"}},
                  nullptr},
        CasoSomme{"a_balance_already_in_the_field", {{"1000", "2.00"}, {"1000", "-1.25"}}, "10.00"},
        CasoSomme{"an_unrounded_balance_already_in_the_field", {{"1000", "2.00"}}, "10.005"},
        CasoSomme{"nineteen_digit_amounts",
                  {{"1000", "99999999999999999.99"},
                   {"1000", "99999999999999999.99"},
                   {"2000", "1234567890123456789.00"}},
                  nullptr}),
    korvel::NomiCasi(&CasoSomme::nome));

// ---- segment filter -------------------------------------------------------

struct CasoSegmento
{
    const char *nome;
    QStringList selezionati;
    QStringList attesi; // balances of the rows with segment A, B and none
};

class SerieSegmenti : public SerieSuJournal, public ::testing::WithParamInterface<CasoSegmento>
{};

TEST_P(SerieSegmenti, the_level_filter_keeps_the_selected_segments)
{
    const CasoSegmento &c = GetParam();
    // The amounts 1, 2 and 4 add up to a different sum for each choice of rows, so a balance shows
    // which rows were taken.
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "1.00"}, {J::J_SEGMENT1, "A"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "2.00"}, {J::J_SEGMENT1, "B"}});
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "4.00"}});
    SerieCalcolo s = Effettiva();
    s.livelloSegmento = 1;
    s.segmentiSelezionati = c.selezionati;
    const int id = calcolo.AggiungiSerie(s);
    Calcola();
    EXPECT_EQ(QStringList({Importi(id, "1000", 3).last(), Importi(id, "2000", 3).last()}),
              c.attesi);
}

// {} and an empty entry both stand for rows without segment: with A and an empty entry, 1000 gets
// 1 + 4 = 5.00. An empty selection at level 1 takes no row at all, not every row.
INSTANTIATE_TEST_SUITE_P(Serie,
                         SerieSegmenti,
                         ::testing::Values(CasoSegmento{"A", {"A"}, {"1.00", ""}},
                                           CasoSegmento{"B", {"B"}, {"", "2.00"}},
                                           CasoSegmento{"without_segment", {"{}"}, {"4.00", ""}},
                                           CasoSegmento{"empty_entry", {"A", ""}, {"5.00", ""}},
                                           CasoSegmento{"none_selected", {}, {"", ""}}),
                         korvel::NomiCasi(&CasoSegmento::nome));

TEST_F(SerieSuJournal, segment_accounts_receive_the_rows_of_their_segment)
{
    Conti({Campi{{kConto, "1000"}}, Campi{{kConto, ":X"}}, Campi{{kConto, "::{}"}}});
    // The journal is not computed here, so the settings that send amounts to segment accounts are
    // made by hand.
    journal->param.addSegmenti = true;
    journal->maxLivelloSegmento = 2;
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "3.00"}, {J::J_SEGMENT1, "X"}});
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "5.00"}, {J::J_SEGMENT1, "Y"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    Calcola();
    EXPECT_EQ(Importi(id, ":X", 3).last(), "3.00");
    // Neither row has a segment of level 2, so both go to ::{}, which gives 3 + 5 = 8.00.
    EXPECT_EQ(Importi(id, "::{}", 3).last(), "8.00");
    EXPECT_EQ(Importi(id, "1000", 3).last(), "8.00");
    // :Y is not in the chart. It is reported, but the 5.00 of its row still counts for 1000 and
    // ::{}.
    EXPECT_EQ(strumenti.Messaggi(), QStringList({"Account not found|:Y"}));
}

TEST_F(SerieSuJournal, an_empty_segment_account_is_skipped_when_missing)
{
    journal->param.addSegmenti = true;
    journal->maxLivelloSegmento = 2;
    // The chart has neither :{} nor ::{}. Unlike :Y in the test above, a missing account for the
    // empty segment gives no message.
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "3.00"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    Calcola();
    EXPECT_EQ(Importi(id, "1000", 3).last(), "3.00");
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

TEST_F(SerieSuJournal, a_missing_account_is_reported_once_and_the_run_goes_on)
{
    Movimento({{J::J_ACCOUNT, "9999"}, {J::J_AMOUNT, "3.00"}});
    Movimento({{J::J_ACCOUNT, "9999"}, {J::J_AMOUNT, "4.00"}});
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "5.00"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    // A second series goes over the same rows, and 9999 must still be reported once for the whole
    // run.
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    EXPECT_EQ(Importi(id, "1000", 3).last(), "5.00");
    EXPECT_EQ(strumenti.Messaggi(), QStringList({"Account not found|9999"}));
}

TEST_F(SerieSuJournal, the_row_condition_tests_the_named_field)
{
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "3.00"}, {J::J_DESCRIPTION, "A1"}});
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "5.00"}, {J::J_DESCRIPTION, "B1"}});
    SerieCalcolo s = Effettiva();
    s.condizioneAttiva = true;
    s.condizione.campoChiave = J::J_DESCRIPTION;
    s.condizione.tipoConfronto = StruRigheEstrai::IniziaCon;
    s.condizione.testoConfronto = QStringLiteral("A");
    const int conCondizione = calcolo.AggiungiSerie(s);
    // The flag alone changes and the condition stays filled in. The first series must have its own
    // copy, or it would lose its filter here and give 8.00 as well.
    s.condizioneAttiva = false;
    const int senza = calcolo.AggiungiSerie(s);
    Calcola();
    EXPECT_EQ(Importi(conCondizione, "1000", 3).last(), "3.00");
    EXPECT_EQ(Importi(senza, "1000", 3).last(), "8.00");
}

// ---- totals, differences, a second run ------------------------------------

TEST_F(SerieSuJournal, differences_of_a_group_come_from_its_own_totals)
{
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "100.00"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "-30.00"}});
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "80.00"}, {J::J_ORIGIN_TYPE, "2"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "-40.00"}, {J::J_ORIGIN_TYPE, "2"}});
    // This opening row sets balance and movement of the budget apart: G has 10 + 80 - 40 = 50 in
    // balance and 80 - 40 = 40 in movement.
    Movimento({{J::J_ACCOUNT, "2000"},
               {J::J_AMOUNT, "10.00"},
               {J::J_ORIGIN_TYPE, "2"},
               {J::J_OPERATION_TYPE, "1"}});
    const int effettiva = calcolo.AggiungiSerie(Effettiva());
    SerieCalcolo budget = Effettiva();
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    const int idBudget = calcolo.AggiungiSerie(budget);
    SerieCalcolo differenza = Effettiva();
    differenza.differenza = 1;
    differenza.serieA = effettiva;
    differenza.serieB = idBudget;
    const int diff = calcolo.AggiungiSerie(differenza);
    SerieCalcolo orfana = differenza;
    orfana.serieB = 9;
    const int senzaOperando = calcolo.AggiungiSerie(orfana);
    Calcola();

    EXPECT_EQ(Importi(effettiva, "G"), QStringList({"", "100.00", "30.00", "70.00", "70.00"}));
    EXPECT_EQ(Importi(idBudget, "G"), QStringList({"10.00", "80.00", "40.00", "50.00", "40.00"}));
    // Balance 70 - 50, over 50; movement 70 - 40, over 40.
    EXPECT_EQ(Importi(diff, "G", Serie::OFFSET_DIFF_MOVIMENTO_PERC),
              QStringList({"20.00", "40.00", "30.00", "75.00"}));
    // On 2000 both balances are -30, so the difference and its percentage are empty. The movement
    // gives -30 - (-40) = 10, divided by 40 without its sign, which makes 25.00 and not -25.00.
    EXPECT_EQ(Importi(diff, "2000", Serie::OFFSET_DIFF_MOVIMENTO_PERC),
              QStringList({"", "", "10.00", "25.00"}));
    const KDTabDati *conti = calcolo.GetTabellaConti();
    EXPECT_EQ(conti->GetColonnaByNcd(calcolo.GetNcdSerie(diff, 0)).GetNomeCampo(),
              "DifferenceEnd_3");
    // No series 9 is registered, and a difference that lacks an operand gets no column: the lookup
    // returns one with field number 0.
    EXPECT_EQ(conti->GetColonnaByNcd(calcolo.GetNcdSerie(senzaOperando, 0)).GetNrCampoDati(), 0);
}

TEST_F(SerieSuJournal, a_second_run_gives_the_same_table)
{
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "100.00"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "-30.00"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    Calcola();
    // The rows are copied, while the table is kept by pointer: the second run must refill the same
    // table instead of building another.
    const RigaList primo = calcolo.GetTabellaConti()->GetRighe();
    const int colonne = calcolo.GetTabellaConti()->GetListaViste().GetVista().Count();
    KDTabDati *tabella = calcolo.GetTabellaConti();
    calcolo.Calcola();
    EXPECT_EQ(calcolo.GetTabellaConti(), tabella);
    // The count must stay, or each run would add the series columns to the view again.
    EXPECT_EQ(calcolo.GetTabellaConti()->GetListaViste().GetVista().Count(), colonne);
    const RigaList &secondo = calcolo.GetTabellaConti()->GetRighe();
    ASSERT_EQ(secondo.Count(), primo.Count());
    for (int r = 0; r < primo.Count(); ++r)
        for (int offset = 0; offset <= Serie::OFFSET_MOVIMENTO; ++offset)
            EXPECT_EQ(secondo.At(r).CampoDatiGetString(calcolo.GetNcdSerie(id, offset)),
                      primo.At(r).CampoDatiGetString(calcolo.GetNcdSerie(id, offset)))
                << r << " " << offset;
}

TEST_F(SerieSuJournal, a_cancel_request_does_not_stop_the_run)
{
    // If another object were the active wait tool, the cancel below would not reach the run and
    // the test would prove nothing.
    ASSERT_EQ(WaitTool::Instance(), &strumenti.attesa);
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "100.00"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "-30.00"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    // This level is opened outside the run, so the count of 1 at the end is this one alone; Fine
    // closes it.
    strumenti.attesa.Inizia(1);
    strumenti.attesa.Cancel();
    Calcola();
    calcolo.CalcolaPercentualiRiga();
    // Every level the run opened is closed again.
    EXPECT_EQ(strumenti.attesa.GetLivelli(), 1);
    EXPECT_EQ(Importi(id, "2000", 3).last(), "-30.00");
    EXPECT_EQ(Importi(id, "G", 3).last(), "70.00");
    strumenti.attesa.Fine();
}

// ---- row percentages --------------------------------------------------------

struct CasoRiferimento
{
    const char *nome;
    const char *riferimento;
    QStringList attesi; // balance percentage of 1000, 2000, G
};

class SeriePercentualiRiga : public SerieSuJournal,
                             public ::testing::WithParamInterface<CasoRiferimento>
{};

TEST_P(SeriePercentualiRiga, rows_take_the_percentage_of_their_reference_row)
{
    const CasoRiferimento &c = GetParam();
    Movimento({{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "30.00"}});
    Movimento({{J::J_ACCOUNT, "2000"}, {J::J_AMOUNT, "90.00"}});
    const int id = calcolo.AggiungiSerie(Effettiva());
    Calcola();
    RigaList &righe = calcolo.GetTabellaConti()->GetRigaList(RigaList::IdListaBase);
    // This comes after Calcola, as the table rows and their balances must be there. Each row gets
    // the same reference.
    for (int r = 0; r < righe.Count(); ++r)
        righe.At(r).CampoDatiSetString(Serie::NcdRigaRiferimento,
                                       QString::fromLatin1(c.riferimento));
    calcolo.CalcolaPercentualiRiga();
    const int ncd = calcolo.GetNcdSerie(id, Serie::OFFSET_PERC_SALDO);
    QStringList valori;
    for (const char *conto : {"1000", "2000", "G"})
        valori.append(righe.At(IndiceRiga(conto)).CampoDatiGetString(ncd));
    EXPECT_EQ(valori, c.attesi);
    const TipoColonna colonna = calcolo.GetTabellaConti()->GetColonnaByNcd(ncd);
    EXPECT_EQ(colonna.GetNomeCampo(), "RowPercBalance_1");
    EXPECT_EQ(colonna.GetAttributo(210), "6");
}

// The rows are 1000 with 30, 2000 with 90 and G with 120, at positions 0 to 2. Against row 0 they
// give 100, 300 and 400 percent, and against row 2 they give 25, 75 and 100. An empty, negative or
// too large index leaves the percentages empty.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SeriePercentualiRiga,
    ::testing::Values(CasoRiferimento{"row_0", "0", {"100.00", "300.00", "400.00"}},
                      CasoRiferimento{"row_2", "2", {"25.00", "75.00", "100.00"}},
                      CasoRiferimento{"empty", "", {"", "", ""}},
                      CasoRiferimento{"past_the_last_row", "3", {"", "", ""}},
                      CasoRiferimento{"negative", "-1", {"", "", ""}}),
    korvel::NomiCasi(&CasoRiferimento::nome));

struct CasoPercentuale
{
    const char *nome;
    const char *a;
    const char *b;
    bool differenza;
    const char *atteso;
};

class SeriePercentuale : public SerieSuJournal,
                         public ::testing::WithParamInterface<CasoPercentuale>
{};

TEST_P(SeriePercentuale, percentages_with_two_decimals)
{
    const CasoPercentuale &c = GetParam();
    const QString a = QString::fromLatin1(c.a);
    const QString b = QString::fromLatin1(c.b);
    // PercentualeDifferenza divides by the base without its sign, so the result keeps the sign of
    // the difference; Percentuale uses the base as it is.
    EXPECT_EQ(c.differenza ? calcolo.PercentualeDifferenza(a, b) : calcolo.Percentuale(a, b),
              QString::fromLatin1(c.atteso));
}

// -30 over -120 is 25.00 as a plain percentage and -25.00 as a difference. A zero or empty base
// gives an empty text instead of a division by zero, and a zero or empty first amount gives an
// empty text too.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SeriePercentuale,
    ::testing::Values(CasoPercentuale{"both_negative", "-30", "-120", false, "25.00"},
                      CasoPercentuale{"negative_base", "30", "-120", false, "-25.00"},
                      CasoPercentuale{"difference_keeps_its_sign", "-30", "-120", true, "-25.00"},
                      CasoPercentuale{"difference_positive", "30", "-120", true, "25.00"},
                      CasoPercentuale{"thirds", "1", "3", false, "33.33"},
                      CasoPercentuale{"zero_base", "30", "0", false, ""},
                      CasoPercentuale{"empty_base", "30", "", false, ""},
                      CasoPercentuale{"zero_base_difference", "30", "0.00", true, ""},
                      CasoPercentuale{"empty_base_difference", "30", "", true, ""},
                      CasoPercentuale{"zero_a", "0", "120", false, ""},
                      CasoPercentuale{"empty_a", "", "120", false, ""},
                      CasoPercentuale{"both_empty", "", "", false, ""}),
    korvel::NomiCasi(&CasoPercentuale::nome));

} // namespace
