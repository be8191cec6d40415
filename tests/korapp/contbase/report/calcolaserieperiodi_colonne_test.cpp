/*
 * Checks how report columns are turned into period series, before amounts are computed. The
 * fixture computes the journal of a 2024 document and hands it to the calculator; the tests then
 * pass column lists to CreaSerieDaColonne and read back the balance, profit and loss and note
 * lists, with the series id of each column, and the map of registered series. The calculator's own
 * Calcola is never run here, so ids, kinds, periods, operands and filters are checked, not
 * figures. The last part checks which segments ListaSegmentiLivello finds in the chart for a
 * level.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/listaconti.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using journaltest::Campi;
using J = JournalTransactions;

constexpr int kConto = 1011;

// The group decides which list of the calculator a column ends in. The second group tells amount
// columns from the text kinds COLTEXT and COLVIRTUAL.
ColonnaReport Colonna(const char *id, const char *gruppo, const char *gruppo2 = "ACTUAL")
{
    ColonnaReport colonna;
    colonna.idColonna = QString::fromLatin1(id);
    colonna.grColonna = QString::fromLatin1(gruppo);
    colonna.gr2Colonna = QString::fromLatin1(gruppo2);
    return colonna;
}

// Gives the series id of each column in list order. A column without a series shows -1, and
// columns that share a series repeat its id.
QList<int> Serie(const QList<ColonnaReport> &colonne)
{
    QList<int> ids;
    for (const ColonnaReport &c : colonne)
        ids.append(c.idSerie);
    return ids;
}

DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QString::fromLatin1(inizio), QString::fromLatin1(fine));
    return periodo;
}

// A double-entry document of 2024 with its computed journal.
class SerieDaColonne : public ::testing::Test
{
protected:
    SerieDaColonne()
    {
        // The journal is computed before it is handed over, because CreaSerieDaColonne needs its
        // years to place a period; without a journal no series is registered.
        auto journal = QSharedPointer<J>::create(doc.app);
        journal->Calcola();
        calcolo.ImpostaJournal(journal);
    }

    // Runs the columns over the first quarter with the flags.
    QList<ColonnaReport> Crea(QList<ColonnaReport> colonne,
                              bool conSoloTotale = false,
                              bool conSconosciute = true,
                              const DatiSelezionaPeriodo &periodo = Periodo("20240101", "20240331"))
    {
        // The list was taken by value, so emptying it here does not touch the caller's. The null
        // condition and segment level 0 leave the series unfiltered.
        calcolo.CreaSerieDaColonne(
            periodo, colonne, nullptr, conSoloTotale, conSconosciute, 0, QStringList());
        EXPECT_TRUE(colonne.isEmpty());
        return calcolo.GetColonneBilancio() + calcolo.GetColonneEconomico()
               + calcolo.GetColonneNote();
    }

    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    CalcolaSeriePeriodi calcolo{doc.app};
};

// ACTUAL takes id 1. BUDGET_DIFF_ACTUAL reuses 1, adds the budget as 2 and itself as 3, and the
// last ACTUAL finds 1 again, so the second list holds 3 and 1.
TEST_F(SerieDaColonne, each_kind_is_registered_once_in_the_order_of_need)
{
    Crea({Colonna("ACTUAL", "BALANCE"),
          Colonna("BUDGET_DIFF_ACTUAL", "PL"),
          Colonna("ACTUAL", "PL")});
    EXPECT_EQ(Serie(calcolo.GetColonneBilancio()), QList<int>({1}));
    EXPECT_EQ(Serie(calcolo.GetColonneEconomico()), QList<int>({3, 1}));
    const QMap<int, SerieCalcolo> &serie = calcolo.GetSerie();
    ASSERT_EQ(serie.size(), 3);
    EXPECT_EQ(serie[1].tipo, SerieCalcolo::TIPO_EFFETTIVO);
    EXPECT_EQ(serie[1].chiaveAnno, "C");
    EXPECT_EQ(serie[1].abbreviazionePeriodo, "2024Q01");
    EXPECT_EQ(serie[2].tipo, SerieCalcolo::TIPO_BUDGET);
    EXPECT_EQ(serie[3].differenza, 1);
    // Series A is the actual one and B the budget, although the column id names the budget first.
    EXPECT_EQ(std::make_pair(serie[3].serieA, serie[3].serieB), std::make_pair(1, 2));
    EXPECT_TRUE(serie[3].chiaveAnno.isEmpty());
    EXPECT_EQ(serie[3].periodo.GetDataInizio(), "20240101");
}

// One difference column, run over the first quarter of 2024. The kind expected for the second
// series is 1 for actual or 2 for budget.
struct CasoDifferenza
{
    const char *nome;
    const char *idColonna;
    const char *inizioA; // period start of the first series and of the difference
    int tipoB;
    const char *inizioB;
};

class DifferenzeDaColonne : public SerieDaColonne,
                            public ::testing::WithParamInterface<CasoDifferenza>
{};

TEST_P(DifferenzeDaColonne, a_difference_registers_both_operands_first)
{
    const CasoDifferenza &c = GetParam();
    Crea({Colonna(c.idColonna, "BALANCE")});
    EXPECT_EQ(Serie(calcolo.GetColonneBilancio()), QList<int>({3}));
    const QMap<int, SerieCalcolo> &serie = calcolo.GetSerie();
    ASSERT_EQ(serie.size(), 3);
    EXPECT_EQ(serie[1].periodo.GetDataInizio(), c.inizioA);
    EXPECT_EQ(serie[2].tipo, c.tipoB);
    EXPECT_EQ(serie[2].periodo.GetDataInizio(), c.inizioB);
    EXPECT_EQ(std::make_pair(serie[3].serieA, serie[3].serieB), std::make_pair(1, 2));
    EXPECT_EQ(serie[3].periodo.GetDataInizio(), c.inizioA);
}

// The quarter asked for begins on 20240101. PREVYEAR moves a series to 20230101, PREV2YEARS to
// 20220101 and PREVPERIOD to the quarter before, 20231001. In the two budget cases both operands
// have the same start.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    DifferenzeDaColonne,
    ::testing::Values(
        CasoDifferenza{"previous_year", "ACTUAL_DIFF_PREVYEAR", "20240101", 1, "20230101"},
        CasoDifferenza{
            "percentage_previous_period", "ACTUAL_DIFFPERC_PREVPERIOD", "20240101", 1, "20231001"},
        CasoDifferenza{"two_years", "ACTUAL_PREVYEAR_DIFF_PREV2YEARS", "20230101", 1, "20220101"},
        CasoDifferenza{
            "budget_previous_period", "BUDGET_DIFF_PREVPERIOD", "20231001", 2, "20231001"},
        // Takes the previous year's period like the other differences.
        CasoDifferenza{
            "budget_previous_year", "BUDGET_DIFFPERC_PREVYEAR", "20230101", 2, "20230101"}),
    korvel::NomiCasi(&CasoDifferenza::nome));

// The amount and the percentage column both ask for the difference of 1 and 2, so they share id 3.
// ACTUAL_PREVYEAR then finds its series already there as operand 2, and three columns leave three
// series.
TEST_F(SerieDaColonne, amount_and_percentage_of_one_difference_share_the_series)
{
    Crea({Colonna("ACTUAL_DIFF_PREVYEAR", "BALANCE"),
          Colonna("ACTUAL_DIFFPERC_PREVYEAR", "BALANCE"),
          Colonna("ACTUAL_PREVYEAR", "BALANCE")});
    EXPECT_EQ(Serie(calcolo.GetColonneBilancio()), QList<int>({3, 3, 2}));
    EXPECT_EQ(calcolo.GetSerie().size(), 3);
}

// The column is still taken off the input list, which Crea checks, but it reaches no output list.
TEST_F(SerieDaColonne, a_period_outside_every_year_registers_nothing)
{
    EXPECT_TRUE(Crea({Colonna("ACTUAL", "BALANCE")}, false, true, Periodo("20100101", "20100331"))
                    .isEmpty());
    EXPECT_TRUE(calcolo.GetSerie().isEmpty());
}

TEST_F(SerieDaColonne, without_a_journal_the_columns_are_consumed)
{
    CalcolaSeriePeriodi vuoto(doc.app);
    QList<ColonnaReport> colonne{Colonna("ACTUAL", "BALANCE")};
    vuoto.CreaSerieDaColonne(
        Periodo("20240101", "20240331"), colonne, nullptr, false, true, 0, QStringList());
    EXPECT_TRUE(colonne.isEmpty());
    EXPECT_TRUE(vuoto.GetColonneBilancio().isEmpty());
    EXPECT_TRUE(vuoto.GetSerie().isEmpty());
}

// One column with its flags. An empty attesi means that the column was dropped, and -1 that it was
// kept without a series.
struct CasoFiltro
{
    const char *nome;
    bool soloTotale; // the column's flag
    bool conSoloTotale;
    bool conSconosciute;
    const char *idColonna;
    const char *gruppo;
    QList<int> attesi; // idSerie of the columns that reach a list
};

class FiltroColonne : public SerieDaColonne, public ::testing::WithParamInterface<CasoFiltro>
{};

TEST_P(FiltroColonne, columns_reach_their_list_or_are_dropped)
{
    const CasoFiltro &c = GetParam();
    ColonnaReport colonna = Colonna(c.idColonna, c.gruppo);
    colonna.stampaSoloTotale = c.soloTotale;
    EXPECT_EQ(Serie(Crea({colonna}, c.conSoloTotale, c.conSconosciute)), c.attesi);
}

// A total-only column needs conSoloTotale to pass, and a text column needs conSconosciute. Group
// OTHER has no list, so its column vanishes though no flag holds it back.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    FiltroColonne,
    ::testing::Values(
        CasoFiltro{"total_only_dropped", true, false, true, "ACTUAL", "BALANCE", {}},
        CasoFiltro{"total_only_taken", true, true, true, "ACTUAL", "BALANCE", {1}},
        CasoFiltro{"text_column_kept", false, false, true, "TEXT_COLUMN::Notes", "NOTES", {-1}},
        CasoFiltro{"text_column_dropped", false, false, false, "TEXT_COLUMN::Notes", "NOTES", {}},
        CasoFiltro{"other_group_consumed", false, false, true, "ACTUAL", "OTHER", {}},
        CasoFiltro{"ytd", false, false, true, "ACTUAL_YTD", "PL", {1}},
        CasoFiltro{"currency", false, false, true, "ACTUAL_FOREIGNCURRENCY", "PL", {1}}),
    korvel::NomiCasi(&CasoFiltro::nome));

TEST_F(SerieDaColonne, condition_and_segments_reach_every_candidate)
{
    ParserRighe condizione;
    condizione.campoChiave = J::J_DESCRIPTION;
    condizione.testoConfronto = QStringLiteral("x");
    QList<ColonnaReport> colonne{Colonna("ACTUAL_FOREIGNCURRENCY", "BALANCE"),
                                 Colonna("BUDGET_DIFF_ACTUAL", "BALANCE")};
    calcolo.CreaSerieDaColonne(Periodo("20240101", "20240331"),
                               colonne,
                               &condizione,
                               false,
                               false,
                               2,
                               {QStringLiteral("A")});
    const QMap<int, SerieCalcolo> &serie = calcolo.GetSerie();
    // The foreign currency series takes 1 and does not serve as the actual operand of the
    // difference, which adds its own as 2, the budget as 3 and itself as 4.
    ASSERT_EQ(serie.size(), 4);
    EXPECT_EQ(serie[1].valuta, 1);
    for (int id : {1, 2, 3}) {
        EXPECT_TRUE(serie[id].condizioneAttiva) << id;
        EXPECT_EQ(serie[id].condizione.campoChiave, J::J_DESCRIPTION) << id;
        EXPECT_EQ(serie[id].livelloSegmento, 2) << id;
        EXPECT_EQ(serie[id].segmentiSelezionati, QStringList({"A"})) << id;
    }
    // The difference has no filter of its own, as its operands are already filtered.
    EXPECT_FALSE(serie[4].condizioneAttiva);
    EXPECT_EQ(serie[4].livelloSegmento, 0);
}

TEST_F(SerieDaColonne, a_year_to_date_series_starts_with_the_accounting_period)
{
    Crea({Colonna("ACTUAL_YTD", "PL")}, false, true, Periodo("20240401", "20240630"));
    ASSERT_EQ(calcolo.GetSerie().size(), 1);
    const SerieCalcolo &s = calcolo.GetSerie().first();
    // The start moves and the end stays: 20240401 to 20240630 becomes 20240101 to 20240630.
    EXPECT_EQ(s.periodo.GetDataInizio(), "20240101");
    EXPECT_EQ(s.periodo.GetDataFine(), "20240630");
    EXPECT_EQ(s.chiaveAnno, "C");
}

TEST_F(SerieDaColonne, text_columns_keep_the_visible_text_and_virtual_ones)
{
    ColonnaReport nascosta = Colonna("TEXT_COLUMN::Hidden", "NOTES", "COLVIRTUAL");
    nascosta.visibile = false;
    QList<ColonnaReport> colonne{Colonna("TEXT_COLUMN::Notes", "NOTES", "COLVIRTUAL"),
                                 nascosta,
                                 Colonna("TEXT_COLUMN::Description", "BALANCE", "COLTEXT"),
                                 Colonna("ACTUAL", "BALANCE")};
    // Of the four columns, the hidden one is dropped although it is COLVIRTUAL, and ACTUAL because
    // its second group is no text kind. Dropped columns leave the input list too.
    calcolo.AggiungiColonneTesto(colonne);
    EXPECT_TRUE(colonne.isEmpty());
    ASSERT_EQ(calcolo.GetColonneNote().size(), 1);
    EXPECT_EQ(calcolo.GetColonneNote().first().idColonna, "TEXT_COLUMN::Notes");
    ASSERT_EQ(calcolo.GetColonneBilancio().size(), 1);
    EXPECT_EQ(calcolo.GetColonneBilancio().first().gr2Colonna, "COLTEXT");
    EXPECT_TRUE(calcolo.GetSerie().isEmpty());
}

// ---- segments of a level ----------------------------------------------------

struct CasoSegmenti
{
    const char *nome;
    int livello;
    // Pairs of level and select-all flag; a level without a pair counts as select all.
    std::vector<std::pair<int, bool>> tutti;
    std::vector<std::pair<const char *, const char *>> scelti;
    QStringList attesi;
};

class SegmentiLivello : public ::testing::TestWithParam<CasoSegmenti>
{};

TEST_P(SegmentiLivello, lists_the_segments_of_the_level)
{
    const CasoSegmenti &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    // One colon marks a segment of level 1 and two colons one of level 2; {} stands for the empty
    // segment.
    for (const char *id : {"1000", ":A", ":B", "::X", "::Y", "::{}"})
        doc.Aggiungi(ContBase::ID_TAB_CONTI, Campi{{kConto, id}});
    CalcolaSeriePeriodi calcolo(doc.app);
    CreaListaSerie_Parametri impostazioni;
    impostazioni.nrLivelloSegmento = c.livello;
    for (const auto &t : c.tutti)
        impostazioni.listaSelezionaTuttiSegmenti[t.first] = t.second;
    for (const auto &s : c.scelti)
        impostazioni.listaSegmenti.emplace(QString::fromLatin1(s.first),
                                           QString::fromLatin1(s.second));
    ListaConti lista;
    EXPECT_EQ(calcolo.ListaSegmentiLivello(impostazioni, lista), c.attesi);
}

// The choice made for level 1 is passed over at level 2, and the flag given for level 2 has no
// effect at level 1. Level 1 lists {} although the chart holds the empty segment for level 2
// alone. Level 0 has no segments.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SegmentiLivello,
    ::testing::Values(CasoSegmenti{"level_2_select_all", 2, {{2, true}}, {}, {"{}", "X", "Y"}},
                      CasoSegmenti{"level_2_not_in_the_map", 2, {}, {}, {"{}", "X", "Y"}},
                      CasoSegmenti{
                          "level_2_chosen", 2, {{2, false}}, {{"2", "Y"}, {"1", "X"}}, {"Y"}},
                      CasoSegmenti{"level_1", 1, {{2, false}}, {}, {"{}", "A", "B"}},
                      CasoSegmenti{"level_0", 0, {}, {}, {}}),
    korvel::NomiCasi(&CasoSegmenti::nome));

} // namespace
