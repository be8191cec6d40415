// The accounts report of an income and expense file 2024 whose previous
// year 2023 is saved beside it: the rows each report option keeps.
#include "korapp/doppiaba/accountingreportcassa.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/strutturapianocontisemplice.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QLocale>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// Column numbers of the table rows. 1014, written out below, is the column by which a row names
// the group it belongs to.
constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
// Column in which the report marks the rows it keeps; the row 0 test near the end reads it back as
// "1".
constexpr int kStampata = AccountingReportCassa::NcdRigaStampata;

// A registered income and expense document of the year, amounts with 2 decimals.
KorCartella *NuovoEntrateUscite(AmbienteFile &amb, int anno)
{
    ParametriNuovaCartella parametri(contbasetest::T(110, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    // The null goes back to the fixture, whose ASSERT_NE ends the set-up.
    if (documento == nullptr)
        return nullptr;
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    auto *app = qobject_cast<ContCassa *>(documento->GetApplicazione());
    app->datiBaseConta.dataInizio = QStringLiteral("%10101").arg(anno);
    app->datiBaseConta.dataFine = QStringLiteral("%11231").arg(anno);
    return documento;
}

// Date, income, expenses, account, category.
Campi Movimento(const char *data, const char *entrata, const char *uscita, const char *conto)
{
    // The category is fixed at 3000. That is why 3000 and its group IN stay in the category table
    // under the default options, while 3100, which no movement uses, appears only with zero
    // balances.
    return {{1010, data}, {1351, entrata}, {1352, uscita}, {1357, conto}, {1350, "3000"}};
}

// Each kept row by its key: account, group, section, description; "-" for an empty row.
QStringList Chiavi(const KDTabDati *tabella)
{
    QStringList chiavi;
    // A missing table becomes a list of one text, so the comparison fails with a readable
    // difference instead of a crash.
    if (tabella == nullptr)
        return {QStringLiteral("no table")};
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i) {
        const TipoRiga &riga = tabella->GetRighe().At(i);
        QString chiave = QStringLiteral("-");
        // The first filled column wins, so the order matters: row 0 of the accounts has the group
        // "G1" and the description "Liquidity" and yields "G1". "Notes" has nothing but a
        // description and yields that. A row with all four columns empty keeps the "-".
        for (int ncd : {kConto, kGruppo, kSezione, kDescrizione}) {
            if (!riga.CampoDatiGetRef(ncd).isEmpty()) {
                chiave = riga.CampoDatiGetString(ncd);
                break;
            }
        }
        chiavi.append(chiave);
    }
    return chiavi;
}

// Members are destroyed in reverse order, so the registered applications outlive the file
// environment and the documents its manager handles.
struct Ambiente
{
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    AmbienteFile amb;
};

// Builds the two documents once per suite and lets its tests share them. A test that needs other
// rows changes the table of its own report or a local list, because a change to the document would
// reach the tests that run after it.
class ReportCassa : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ambiente = new Ambiente;
        AmbienteFile &amb = ambiente->amb;
        KorCartella *p1 = NuovoEntrateUscite(amb, 2023);
        ASSERT_NE(p1, nullptr);
        // The one movement of 2023 is 40.00 on account 1090. The tests use it to show that amounts
        // of the previous year do not keep an account in the report of 2024.
        journaltest::ImpostaRighe(
            p1, ContBase::ID_TAB_CONTI, {{{kConto, "1000"}}, {{kConto, "1090"}}});
        journaltest::ImpostaRighe(p1, ContBase::ID_TAB_CATEGORIE, {{{kConto, "3000"}}});
        journaltest::ImpostaRighe(
            p1, ContBase::ID_TAB_MOVIMENTI, {Movimento("20230310", "40.00", "", "1090")});
        p1->GetApplicazione()->Ricalcola();
        // p1 is released right after this, so the saved file is what remains of 2023. Its name
        // must match nomeFileAnnoPrecedente below.
        ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
        amb.mgr.RilasciaCartella(p1, false);

        corrente = NuovoEntrateUscite(amb, 2024);
        ASSERT_NE(corrente, nullptr);
        app = qobject_cast<ContCassa *>(corrente->GetApplicazione());
        app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        // The numbers at the right are row positions, and the chart check relies on them: it
        // expects TOT at 15 and its own added rows from 17 on. Inserting a row here shifts those
        // values and changes the expected lists of the option cases.
        journaltest::ImpostaRighe(
            corrente,
            ContBase::ID_TAB_CONTI,
            {
                {{kGruppo, "G1"}, {kDescrizione, "Liquidity"}, {1014, "TOT"}}, // 0
                {{kConto, "1000"}, {1014, "G1"}, {1024, "500.00"}},            // 1
                {},                                                            // 2
                {{kConto, "1020"}, {1014, "G1"}},                              // 3
                {},                                                            // 4
                {{kConto, "1090"}, {1014, "G1"}},                              // 5
                {},                                                            // 6
                {{kConto, "1095"}, {1014, "G1"}},                              // 7
                {{kGruppo, "G2"}, {1014, "TOT"}, {1018, "1"}},                 // 8
                {{kConto, "1100"}, {1014, "G2"}, {1024, "100.00"}},            // 9
                {{kGruppo, "G3"}, {1014, "TOT"}, {1020, "1"}},                 // 10
                {{kConto, "1200"}, {1014, "G3"}},                              // 11
                {{kConto, "1210"}, {1014, "G3"}},                              // 12
                {{kConto, ":1"}, {kDescrizione, "Segment 1"}},                 // 13
                {{kConto, ":2"}, {kDescrizione, "Segment 2"}},                 // 14
                {{kGruppo, "TOT"}, {kDescrizione, "Total"}},                   // 15
                {{kDescrizione, "Notes"}},                                     // 16
            });
        journaltest::ImpostaRighe(corrente,
                                  ContBase::ID_TAB_CATEGORIE,
                                  {{{kConto, "3000"}, {1014, "IN"}},
                                   {{kConto, "3100"}, {1014, "IN"}},
                                   {{kGruppo, "IN"}}});
        // Income and expenses of 1095 (80.00) and of 1210 (25.00) cancel to zero, while 1020 and
        // 1200 keep a balance. "1000:1" posts to account 1000 with segment 1, which gives row ":1"
        // a movement and leaves ":2" without any.
        journaltest::ImpostaRighe(corrente,
                                  ContBase::ID_TAB_MOVIMENTI,
                                  {Movimento("20240110", "300.00", "", "1020"),
                                   Movimento("20240115", "50.00", "", "1200"),
                                   Movimento("20240120", "20.00", "", "1000:1"),
                                   Movimento("20240122", "80.00", "", "1095"),
                                   Movimento("20240123", "", "80.00", "1095"),
                                   Movimento("20240124", "25.00", "", "1210"),
                                   Movimento("20240125", "", "25.00", "1210")});
        app->Ricalcola();
        ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
    }

    // The derived parameterised suites inherit this pair of functions, so the documents are built
    // and released again for each suite. The static pointers go back to null in between.
    static void TearDownTestSuite()
    {
        // The document goes first, because the manager that releases it lives in ambiente. The
        // check covers a set-up that stopped before corrente was created; ambiente is still freed
        // then.
        if (corrente)
            ambiente->amb.mgr.RilasciaCartella(corrente, false);
        corrente = nullptr;
        app = nullptr;
        delete ambiente;
        ambiente = nullptr;
    }

    static Ambiente *ambiente;
    static KorCartella *corrente;
    // Borrowed from corrente and not deleted on its own; it is of no use once the document is
    // released.
    static ContCassa *app;
};

Ambiente *ReportCassa::ambiente = nullptr;
KorCartella *ReportCassa::corrente = nullptr;
ContCassa *ReportCassa::app = nullptr;

// One combination of report options with the row keys expected in the accounts and categories
// tables. The cases are filled by position, so the order of the four flags must match their
// initialisers.
struct CasoOpzioni
{
    const char *nome;
    bool soloTotali;
    bool saldoZero;
    bool conMovimento;
    bool escludiGruppi;
    QStringList conti;
    QStringList categorie;
};

// WithParamInterface is used rather than TestWithParam because ReportCassa already derives from
// testing::Test, and a second Test base would make the class ambiguous.
class ReportCassaOpzioni : public ReportCassa, public ::testing::WithParamInterface<CasoOpzioni>
{};

TEST_P(ReportCassaOpzioni, kept_rows)
{
    const CasoOpzioni &c = GetParam();
    ProspettoParam parametri;
    // Tells the report which column links an account to its group; the expected lists depend on
    // groups such as G3 being found through it.
    parametri.ncdGRConti = 1014;
    parametri.opzioneSoloTotali = c.soloTotali;
    parametri.opzioneSaldoZero = c.saldoZero;
    parametri.opzioneConMovimento = c.conMovimento;
    parametri.opzioneEscludiGruppiSenzaConti = c.escludiGruppi;
    AccountingReportCassa report(app, parametri);
    // The tables are read only after a successful run, since a refused one leaves GetTabella()
    // null.
    ASSERT_TRUE(report.Calcola());
    EXPECT_EQ(Chiavi(report.GetTabella()), c.conti);
    EXPECT_EQ(Chiavi(report.GetTabellaCategorie()), c.categorie);
}

// 1000 has an opening amount, 1020 and 1200 a balance from movements, 1095
// and 1210 movements that cancel (no balance), 1090 only movements of the
// previous year, 1100 an opening amount in G2 (totals only), G3 prints its
// accounts with movements, ":1" has movements without Gr. An account or group
// with a balance is kept whether or not it has an opening amount; one whose
// movements cancel only with the movements option or its group's flag.
const QStringList kTenute = {
    "G1", "1000", "-", "1020", "-", "G2", "G3", "1200", "1210", ":1", "TOT", "Notes"};

// Of the 17 rows even zero_balances shows 16: account 1100 is missing because its group G2 prints
// totals only. Account 1210 shows under the defaults although its movements cancel, because G3
// carries the flag in 1020, while 1095 under G1 needs zero_balances or with_movements. The blank
// rows follow their neighbours: two of the three stay under the defaults, but with 1095 kept all
// three do, so two "-" stand side by side where 1090 was dropped.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ReportCassaOpzioni,
    ::testing::Values(
        CasoOpzioni{"defaults", false, false, false, false, kTenute, {"3000", "IN"}},
        CasoOpzioni{
            "only_totals", true, false, false, false, {"G1", "G2", "G3", "TOT", "Notes"}, {"IN"}},
        CasoOpzioni{"zero_balances",
                    false,
                    true,
                    false,
                    false,
                    {"G1",
                     "1000",
                     "-",
                     "1020",
                     "-",
                     "1090",
                     "-",
                     "1095",
                     "G2",
                     "G3",
                     "1200",
                     "1210",
                     ":1",
                     ":2",
                     "TOT",
                     "Notes"},
                    {"3000", "3100", "IN"}},
        CasoOpzioni{"with_movements",
                    false,
                    false,
                    true,
                    false,
                    {"G1",
                     "1000",
                     "-",
                     "1020",
                     "-",
                     "-",
                     "1095",
                     "G2",
                     "G3",
                     "1200",
                     "1210",
                     ":1",
                     "TOT",
                     "Notes"},
                    {"3000", "IN"}},
        // Groups stay by their own amounts (G2) or their members' marks.
        CasoOpzioni{"groups_without_accounts_excluded",
                    false,
                    false,
                    false,
                    true,
                    kTenute,
                    {"3000", "IN"}}),
    korvel::NomiCasi(&CasoOpzioni::nome));

TEST_F(ReportCassa, other_report_kinds_compute_nothing)
{
    ProspettoParam parametri;
    parametri.tipoProspetto = ProspettoParam::ProspettoPerClasse;
    AccountingReportCassa report(app, parametri);
    // An unsupported kind is reported by the return value, and no table is created.
    EXPECT_FALSE(report.Calcola());
    EXPECT_EQ(report.GetTabella(), nullptr);

    // A null application is refused in the same way, before any computation.
    AccountingReportCassa senzaDocumento(nullptr, ProspettoParam());
    EXPECT_FALSE(senzaDocumento.Calcola());
}

TEST_F(ReportCassa, series_values_by_position)
{
    ProspettoParam parametri;
    AccountingReportCassa report(app, parametri);
    // CalcolaProspetto computes the amounts without selecting rows, so 1090 and 1095, which the
    // default selection drops, can still be looked up here.
    ASSERT_TRUE(report.CalcolaProspetto());
    const KDTabDati *conti = report.GetTabella();
    ASSERT_NE(conti, nullptr);
    // Gives the position of the first row with this account, or -1 if there is none.
    const auto riga = [conti](const char *conto) {
        for (int i = 0; i < conti->GetNumeroRighe(); ++i)
            if (conti->GetRighe().At(i).CampoDatiGetRef(kConto) == QLatin1String(conto))
                return i;
        return -1;
    };
    // 1000 passes through its opening amount of 500.00, and 1020 on the next line through its
    // income of 300.00.
    EXPECT_TRUE(report.HaAperturaOSaldo(conti, riga("1000")));
    EXPECT_TRUE(report.HaMovimentiOSaldo(conti, riga("1020")));
    EXPECT_FALSE(report.HaAperturaOSaldo(conti, riga("1090")));
    EXPECT_FALSE(report.HaMovimentiOSaldo(conti, riga("1090")));
    // Income and expenses that cancel: movements, no balance.
    EXPECT_FALSE(report.HaAperturaOSaldo(conti, riga("1095")));
    EXPECT_TRUE(report.HaMovimentiOSaldo(conti, riga("1095")));
    // Positions just before the first row and just past the last one, and a null table, answer
    // false instead of reading a row.
    EXPECT_FALSE(report.HaAperturaOSaldo(conti, -1));
    EXPECT_FALSE(report.HaMovimentiOSaldo(conti, conti->GetNumeroRighe()));
    EXPECT_FALSE(report.HaAperturaOSaldo(nullptr, 0));
}

// Monthly periods over the document's year and a total series: the rows are
// chosen on any of them, so 1020, moved in January, has an opening amount
// from February on.
TEST_F(ReportCassa, monthly_periods_with_total)
{
    ProspettoParam parametri;
    parametri.ncdGRConti = 1014;
    parametri.paramContiPeriodo.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    parametri.paramContiPeriodo.contiPeriodiNrMesi = 1;
    parametri.paramContiPeriodo.maxNrPeriodi = 12;
    parametri.paramContiPeriodo.colonnaTotalePeriodi = true;
    AccountingReportCassa report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    // Actual and budget for each month and for the year.
    EXPECT_EQ(report.GetCalcolo().GetListaNcd(0, 0).size(), 26);
    // Splitting the year does not change the selection: the rows are those of the undivided report
    // with default options.
    EXPECT_EQ(Chiavi(report.GetTabella()), kTenute);

    // With no period allowed there is nothing to compute, and the report refuses to run.
    parametri.paramContiPeriodo.maxNrPeriodi = 0;
    AccountingReportCassa senzaPeriodi(app, parametri);
    EXPECT_FALSE(senzaPeriodi.Calcola());
}

// A segment filter as typed, with the level and the segments that the series must carry after it
// is read.
struct CasoFiltroSegmento
{
    const char *nome;
    const char *filtro;
    int livello;
    QStringList segmenti;
};

class ReportCassaFiltroSegmento : public ReportCassa,
                                  public ::testing::WithParamInterface<CasoFiltroSegmento>
{};

// Twelve monthly periods over the year, each restricted to the segment of
// the filter; a filter without a leading ":" restricts nothing.
TEST_P(ReportCassaFiltroSegmento, monthly_periods_of_one_segment)
{
    const CasoFiltroSegmento &c = GetParam();
    ProspettoParam parametri;
    parametri.paramContiPeriodo.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    parametri.paramContiPeriodo.contiPeriodiNrMesi = 1;
    parametri.paramContiPeriodo.maxNrPeriodi = 12;
    // Without the total column 12 months with two columns each give 24, against 26 in the test
    // above.
    parametri.paramContiPeriodo.colonnaTotalePeriodi = false;
    parametri.paramContiPeriodo.csSegmentoPeriodi = QString::fromLatin1(c.filtro);
    AccountingReportCassa report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    // Actual and budget of each month, no total.
    EXPECT_EQ(report.GetColonneSaldo().size(), 24);
    // Each series is checked, because the filter has to reach every month and not just the first.
    for (const auto &serie : report.GetCalcolo().GetSerie()) {
        EXPECT_EQ(serie.livelloSegmento, c.livello);
        EXPECT_EQ(serie.segmentiSelezionati, c.segmenti);
    }
}

// The number of leading colons is the level and the rest is the segment: "::B" gives level 2 and
// "B". "A" has no colon, so the level stays 0 and the list empty.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportCassaFiltroSegmento,
                         ::testing::Values(CasoFiltroSegmento{"level_1", ":A", 1, {"A"}},
                                           CasoFiltroSegmento{"level_2", "::B", 2, {"B"}},
                                           CasoFiltroSegmento{"without_colon", "A", 0, {}}),
                         korvel::NomiCasi(&CasoFiltroSegmento::nome));

// Actual and budget for each segment of level 1 (":1", ":2" and the rows
// without segment, "{}") and for all of them.
TEST_F(ReportCassa, segments_with_total)
{
    ProspettoParam parametri;
    parametri.paramContiPeriodo.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    parametri.paramContiPeriodo.nrLivelloSegmento = 1;
    AccountingReportCassa report(app, parametri);
    ASSERT_TRUE(report.Calcola());
    // Three segments and the total make four groups of two series, so 8. The assertion stops the
    // test here if the count differs, because the next lines index the list directly.
    ASSERT_EQ(report.GetCalcolo().GetSerie().size(), 8);
    EXPECT_EQ(report.GetCalcolo().GetSerie()[3].segmentiSelezionati, QStringList({"1"}));
    // The total series selects all three entries together: "1", "2" and the one for rows without
    // segment.
    EXPECT_EQ(report.GetCalcolo().GetSerie()[7].segmentiSelezionati.size(), 3);

    EXPECT_TRUE(Chiavi(report.GetTabella()).contains("1000"));
    // Without segment headers the series keep the computation's own titles.
    for (const auto &serie : report.GetCalcolo().GetSerie())
        EXPECT_TRUE(serie.titolo.isEmpty()) << serie.titolo.toStdString();

    // With them each series of one segment is titled by its description.
    parametri.paramContiPeriodo.intestazioneSegmenti = 1;
    AccountingReportCassa intestato(app, parametri);
    ASSERT_TRUE(intestato.Calcola());
    // Actual and budget of a segment share the same key, so the second insert replaces the first
    // and six series leave three entries. Series of several segments, the totals, must stay
    // untitled.
    QMap<QString, QString> titoli;
    for (const auto &serie : intestato.GetCalcolo().GetSerie()) {
        if (serie.segmentiSelezionati.size() == 1)
            titoli.insert(serie.segmentiSelezionati.first(), serie.titolo);
        else
            EXPECT_TRUE(serie.titolo.isEmpty()) << serie.titolo.toStdString();
    }
    // The titles come from the descriptions of the rows ":1" and ":2" in the accounts table.
    EXPECT_EQ(titoli.value("1"), QStringLiteral("Segment 1"));
    EXPECT_EQ(titoli.value("2"), QStringLiteral("Segment 2"));
    EXPECT_EQ(titoli.size(), 3);

    // A split by segment needs a level of at least 1; with 0 the report refuses to run.
    parametri.paramContiPeriodo.nrLivelloSegmento = 0;
    AccountingReportCassa senzaLivello(app, parametri);
    EXPECT_FALSE(senzaLivello.Calcola());
}

// A transaction without date gives one warning per run; the series are computed.
TEST(ReportSenzaData, warning_once_per_run)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{kConto, "1000"}, {1024, "10.00"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{kConto, "3000"}});
    // In this double-entry document 1350 and 1351 hold the two accounts and 1352 the amount,
    // unlike Movimento, where 1351 and 1352 are both amounts.
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                 {{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "5.00"}});
    // Column 1010 is left out, so this is the transaction that causes the warning.
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, {{1350, "1000"}, {1351, "3000"}, {1352, "7.00"}});
    doc.app->Ricalcola();
    // Drops what the recalculation reported, so that the counts below come from the report alone.
    strumenti.messaggi.ClearList();

    AccountingReport report(doc.app, ProspettoParam());
    const QString avviso =
        ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa).GetTextProgramma();
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(report.CalcolaProspetto());
        // The list is not cleared between the runs, so the count grows with them: 1 after the
        // first, 2 after the second.
        EXPECT_EQ(strumenti.Messaggi().filter(avviso).size(), run);
    }
    const KDTabDati *conti = report.GetTabella();
    ASSERT_NE(conti, nullptr);
    const int riga = journaltest::Colonna(conti->GetRighe(), kConto).indexOf("1000");
    // The opening amount of 10.00 and the dated movement of 5.00 still count for account 1000.
    EXPECT_TRUE(report.HaAperturaOSaldo(conti, riga));
    EXPECT_TRUE(report.HaMovimentiOSaldo(conti, riga));
}

// Without the marks of the row kinds the group an account finds through the
// grouping column is marked, at row 0 too; the group totals do not lose it.
TEST_F(ReportCassa, group_found_at_row_0_is_kept)
{
    ProspettoParam parametri;
    // The accounts below name their group in column 1300, so the report has to search there and
    // not in 1014.
    parametri.ncdGRConti = 1300;
    // Keeps accounts without amounts, so the result depends on the group search and not on
    // balances.
    parametri.opzioneSaldoZero = true;
    AccountingReportCassa report(app, parametri);
    ASSERT_TRUE(report.CalcolaProspetto());
    KDTabDati *conti = report.GetTabella();
    ASSERT_NE(conti, nullptr);
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    for (const Campi &campi : {Campi{{kGruppo, "R"}},
                               Campi{{kConto, "1000"}, {1300, "R"}},
                               Campi{{kGruppo, "S"}},
                               Campi{{kConto, "1020"}, {1300, "S"}},
                               Campi{{kGruppo, "U"}}})
        righe.AppendRiga(journaltest::Riga(campi), true);
    // Replaces the rows after the computation; SelezionaRighe is then called by itself, because a
    // full Calcola would build the table anew.
    conti->SetRighe(righe);
    report.SelezionaRighe(conti);
    // 1000 leads to R at row 0 and 1020 to S at row 2; no account names U, so it is dropped. R
    // tests that position 0 counts as found and is not taken for a missing group.
    EXPECT_EQ(Chiavi(conti), QStringList({"R", "1000", "S", "1020"}));
    EXPECT_EQ(conti->GetRighe().At(0).CampoDatiGetString(kStampata), "1");
}

// The chart of the document has one top group; an account without Gr and a
// second top group are reported.
TEST_F(ReportCassa, chart_check_of_the_document)
{
    RigaList righe = corrente->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe();
    StrutturaPianoContiSemplice piano(kGruppo, 1014, kConto);
    // The segment rows 13 and 14 have no Gr either, yet the chart passes: they are not treated as
    // accounts without a group.
    ASSERT_TRUE(piano.Verifica(righe));
    EXPECT_EQ(piano.GetCodiceComune(), "TOT");
    EXPECT_EQ(piano.GetRigaComune(), QList<int>({15}));

    // The local list ends at row 16, so the three added rows take the positions 17, 18 and 19 that
    // the messages refer to.
    righe.AppendRiga(journaltest::Riga({{kConto, "1500"}, {1014, "B"}}), true);
    righe.AppendRiga(journaltest::Riga({{kGruppo, "B"}}), true);
    righe.AppendRiga(journaltest::Riga({{kConto, "1600"}}), true);
    EXPECT_FALSE(piano.Verifica(righe));
    QStringList messaggi;
    // Joins text, key and row number. The two strings go into one arg call, so a percent sign in
    // the first is not taken for a place marker of the second.
    for (const MsgItem &msg : piano.GetErrori())
        messaggi.append(QStringLiteral("%1|%2|%3").arg(msg.testo, msg.testoExtra).arg(msg.riga));
    // The account without Gr comes first, then the groups. With two top groups neither is the
    // common one, so TOT is reported too, although it was accepted before B was added.
    EXPECT_EQ(messaggi,
              QStringList({"Warning: Account without GR|1600|19",
                           "Warning: Group without GR|B|18",
                           "Warning: Group without GR|TOT|15"}));
    // The failed check also clears the row found by the first one, so no stale 15 is left.
    EXPECT_TRUE(piano.GetRigaComune().isEmpty());
}

} // namespace
