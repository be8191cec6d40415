// Views, report-column headers and journal balance check columns of the
// period-series working tables.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/cperiod.h"
#include "system/cstringnumero.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using journaltest::Campi;
using journaltest::Riga;
using J = JournalTransactions;
using Serie = CalcolaSeriePeriodi;

// Field numbers of the accounts table. A group's own row carries its key in kGruppo, while an
// account row carries its number in kConto and the group it belongs to in kGr. The same number can
// mean something else in another table: in the transactions table 1010 holds the date.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
// Candidate fixed columns, in the order in which the views are expected to list them. Fisse()
// drops the numbers that the table lacks, so an entry here is no promise that the column exists.
const QList<int> kFisse = {4, 1010, 1011, 1012, 1013, 1014, 1050};

// Both bounds are yyyymmdd texts, so 20240101 to 20240331 covers the first quarter of 2024.
DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QString::fromLatin1(inizio), QString::fromLatin1(fine));
    return periodo;
}

// Builds a series over the first quarter of 2024, an actual one unless the caller passes another
// type. The year key "C" is the label that the fixture registers at level 0.
SerieCalcolo Effettiva(int tipo = SerieCalcolo::TIPO_EFFETTIVO, int valuta = 0)
{
    SerieCalcolo s;
    s.tipo = tipo;
    s.valuta = valuta;
    s.chiaveAnno = QStringLiteral("C");
    s.periodo = Periodo("20240101", "20240331");
    return s;
}

// Both ends are included: Ncd(24100, 24109) gives ten numbers. The list is empty when da is
// greater than a.
QList<int> Ncd(int da, int a)
{
    QList<int> lista;
    for (int n = da; n <= a; ++n)
        lista.append(n);
    return lista;
}

// The data-field numbers of a view's columns, the visible ones or all.
QList<int> ColonneVista(const Vista &vista, bool soloVisibili)
{
    // Keeps the order of the view, so comparing the result with an expected list checks the column
    // order as well as the selection.
    QList<int> ncd;
    for (const TipoColonna &c : vista.GetColonne()) {
        if (!soloVisibili || c.IsVisible())
            ncd.append(c.GetNrCampoDati());
    }
    return ncd;
}

// A journal written by the test over a double-entry document with accounts
// 1000 and 2000 in group G.
class SerieViste : public ::testing::Test
{
protected:
    SerieViste()
        : journal(QSharedPointer<J>::create(doc.app))
    {
        doc.app->CollegaTabelle();
        // The journal hands out its account rows as const, so the cast is what lets the test
        // replace them. The journal itself was created non-const.
        RigaList &righe = const_cast<RigaList &>(journal->GetRigheConti());
        righe.ClearRighe();
        // Two account rows, then the row of their group G. They carry no amounts, because the
        // tests on this fixture look at columns and views, not at values.
        for (const Campi &c : {Campi{{kConto, "1000"}, {kGr, "G"}},
                               Campi{{kConto, "2000"}, {kGr, "G"}},
                               Campi{{kGruppo, "G"}}})
            righe.AppendRiga(Riga(c), true);
        Anno("C", 0);
    }

    // A journal year with its index.
    void Anno(const char *chiave, int livello)
    {
        J::InfoFile info;
        info.etichetta = QString::fromLatin1(chiave);
        info.livello = livello;
        // Each year owns a span of 50 field numbers, so level 1 starts 50 after BaseCampiLavoro.
        // The check columns follow the same step: level 0 starts at 24050, level 1 at 24100, level
        // 18 at 24950.
        info.baseCampi = J::BaseCampiLavoro + 50 * livello;
        auto &files = const_cast<QMap<QString, J::InfoFile> &>(journal->GetInfoFiles());
        // The map is keyed by label, and inserting a label again would replace its entry, so each
        // year of a test needs its own.
        files.insert(info.etichetta, info);
    }

    // The series have to be added before this call, since the run builds its columns and views
    // from them. Calling it again hands over the same journal and repeats the run.
    void Calcola()
    {
        calcolo.ImpostaJournal(journal);
        calcolo.Calcola();
    }

    // Reads the accounts table of the run, so this and the helpers below make sense only after
    // Calcola(). It returns a reference; a test that needs the state of an earlier run has to copy
    // it.
    const ListaViste &Viste() const { return calcolo.GetTabellaConti()->GetListaViste(); }
    bool Esiste(int nr) const { return Viste().EsisteVista(nr); }
    QList<int> Visibili(int nr) const { return ColonneVista(Viste().GetVista(nr), true); }
    QList<int> Tutte(int nr) const { return ColonneVista(Viste().GetVista(nr), false); }
    // The fixed columns that the document's accounts table has.
    QList<int> Fisse(const QList<int> &fisse = kFisse) const
    {
        QList<int> lista;
        for (int n : fisse) {
            if (Viste().GetCampi().NcdExist(n))
                lista.append(n);
        }
        return lista;
    }
    // The check views are expected to start with field 4 alone, not with the whole kFisse list.
    QList<int> Sezione() const { return Fisse({4}); }

    contdoppiatest::StrumentiProva strumenti;
    // The declaration order matters: journal and calcolo are both constructed from doc.app, so doc
    // has to come first. Destruction runs in reverse, so both members go before the document does.
    journaltest::DocDoppia doc;
    QSharedPointer<J> journal;
    Serie calcolo{doc.app};
};

// Series columns are numbered 25000 + 10 * (series - 1) + position. The first series therefore has
// its opening at 25000 (position 0), its balance at 25003 (position 3) and the column of the
// totals view at 25004 (position 4).
TEST_F(SerieViste, one_actual_series_gives_the_complete_balances_and_totals_views)
{
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    // Stops the test before Visibili() asks for a view that is not there.
    ASSERT_TRUE(Esiste(Serie::NrVistaSaldi));
    EXPECT_EQ(Visibili(Serie::NrVistaSaldi), Fisse() + QList<int>({25000, 25003}));
    EXPECT_EQ(Visibili(Serie::NrVistaTotali), Fisse() + QList<int>({25004}));
    // The row percentages do not exist before they are asked for.
    EXPECT_EQ(Visibili(Serie::NrVistaCompleta),
              Fisse() + QList<int>({25000, 25003, 25001, 25002, 25004}));
    EXPECT_FALSE(Esiste(Serie::NrVistaBudgetSaldi));
    EXPECT_FALSE(Esiste(Serie::NrVistaBudgetTotali));
    // The table's full column list keeps every field of the run.
    const Vista &campi = Viste().GetCampi();
    for (int n : Ncd(25000, 25004))
        EXPECT_TRUE(campi.NcdExist(n)) << n;
    // Field 1033 is not visible in the three views above, yet it has to stay in the full list.
    EXPECT_TRUE(campi.NcdExist(1033));
}

// The three series start at 25000, 25010 and 25020. The second has a non-zero valuta, so its
// columns are in the views but hidden. The third shows its balance 25023 while its opening 25020
// is hidden. Because hidden columns remain in a view, the visible list and the full list are
// compared separately.
TEST_F(SerieViste, opening_only_for_the_first_series_and_currency_series_hidden)
{
    calcolo.AggiungiSerie(Effettiva());
    calcolo.AggiungiSerie(Effettiva(SerieCalcolo::TIPO_EFFETTIVO, 1));
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    EXPECT_EQ(Visibili(Serie::NrVistaSaldi), Fisse() + QList<int>({25000, 25003, 25023}));
    EXPECT_EQ(Tutte(Serie::NrVistaSaldi),
              Fisse() + QList<int>({25000, 25003, 25010, 25013, 25020, 25023}));
    EXPECT_EQ(Visibili(Serie::NrVistaTotali), Fisse() + QList<int>({25004, 25024}));
    EXPECT_TRUE(Tutte(Serie::NrVistaTotali).contains(25014));
}

// The budget series is the second one added, so its columns start at 25010. Its opening is visible
// all the same: being first counts separately for the budget views. The actual balances view still
// shows only 25000 and 25003.
TEST_F(SerieViste, a_budget_series_adds_the_budget_views)
{
    calcolo.AggiungiSerie(Effettiva());
    calcolo.AggiungiSerie(Effettiva(SerieCalcolo::TIPO_BUDGET));
    Calcola();
    ASSERT_TRUE(Esiste(Serie::NrVistaBudgetSaldi));
    ASSERT_TRUE(Esiste(Serie::NrVistaBudgetTotali));
    EXPECT_EQ(Visibili(Serie::NrVistaBudgetSaldi), Fisse() + QList<int>({25010, 25013}));
    EXPECT_EQ(Visibili(Serie::NrVistaBudgetTotali), Fisse() + QList<int>({25014}));
    EXPECT_EQ(Visibili(Serie::NrVistaSaldi), Fisse() + QList<int>({25000, 25003}));
}

TEST_F(SerieViste, a_second_run_rebuilds_the_same_views)
{
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    // This has to be a copy. With a reference, the comparison below could end up setting the
    // second run's views against themselves.
    const ListaViste prima = Viste();
    Calcola();
    EXPECT_EQ(Viste(), prima);
}

struct CasoOrientamento
{
    const char *nome;
    int colonne;
    int nascoste;
    bool orizzontale;
};

class SerieVisteOrientamento : public ::testing::TestWithParam<CasoOrientamento>
{};

TEST_P(SerieVisteOrientamento, more_than_eight_visible_columns_print_in_landscape)
{
    const CasoOrientamento &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    Serie calcolo(doc.app);
    Vista campi;
    QList<ColonnaReport> colonne;
    for (int i = 0; i < c.colonne + c.nascoste; ++i) {
        campi.AggiungiColonna(TipoColonna(QStringLiteral("C%1").arg(i), 100 + i, TipoDefCampo()));
        // Makes the first c.colonne entries visible and the rest hidden; this constructor takes a
        // field number and the visibility.
        colonne.append(ColonnaReport(100 + i, i < c.colonne));
    }
    // A number the table lacks is skipped.
    colonne.append(ColonnaReport(99, true));
    Vista vista;
    calcolo.CompilaVista(campi, vista, colonne);
    // Field 99 was requested but does not count: 8 visible and 3 hidden columns give 11, not 12.
    EXPECT_EQ(vista.Count(), c.colonne + c.nascoste);
    EXPECT_EQ(vista.GetDefStampa().stOrizzontale, c.orizzontale);
}

// Eight is the last portrait count and nine the first landscape one. The second case has eleven
// columns in all, but only eight visible, and stays portrait.
INSTANTIATE_TEST_SUITE_P(Serie,
                         SerieVisteOrientamento,
                         ::testing::Values(CasoOrientamento{"eight", 8, 0, false},
                                           CasoOrientamento{"eight_and_three_hidden", 8, 3, false},
                                           CasoOrientamento{"nine", 9, 0, true},
                                           CasoOrientamento{"eleven", 11, 0, true}),
                         korvel::NomiCasi(&CasoOrientamento::nome));

// Each column has a different set of texts to choose from. The first has both segment texts and
// takes intestazioneExtra1, the second prefers intestazioneExtra0 to its period text, the third
// has only the period text, and the fourth has none and keeps the table's heading. Together they
// fix the order of precedence.
TEST(SerieVisteCompila, headers_come_from_the_segment_or_period_texts)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    Serie calcolo(doc.app);
    Vista campi;
    for (int n : {1, 2, 3, 4}) {
        TipoColonna colonna(QStringLiteral("C%1").arg(n), n, TipoDefCampo());
        // A heading on every source column shows whether CompilaVista replaced it or left it.
        colonna.SetIntestazione2(QStringLiteral("own"));
        campi.AggiungiColonna(colonna);
    }
    QList<ColonnaReport> colonne{ColonnaReport(1, true),
                                 ColonnaReport(2, false),
                                 ColonnaReport(3, true),
                                 ColonnaReport(4, true)};
    colonne[0].intestazioneExtra1 = QStringLiteral("x1");
    colonne[0].intestazioneExtra0 = QStringLiteral("x0");
    colonne[1].intestazioneExtra0 = QStringLiteral("x0");
    colonne[1].intestazionePeriodo = QStringLiteral("p");
    colonne[2].intestazionePeriodo = QStringLiteral("p");
    Vista vista;
    calcolo.CompilaVista(campi, vista, colonne);
    QStringList intestazioni;
    for (const TipoColonna &c : vista.GetColonne())
        intestazioni.append(c.GetIntestazione2());
    EXPECT_EQ(intestazioni, QStringList({"x1", "x0", "p", "own"}));
    EXPECT_FALSE(vista.GetColonnaByNcd(2).IsVisible());
    EXPECT_TRUE(vista.GetColonnaByNcd(3).IsVisible());
}

struct CasoIntestazione
{
    const char *nome;
    const char *gruppo;
    int idSerie; // 1 plain, 2 difference, 5 not registered
    int posizione;
    bool testoPeriodo;
    // 'I' start date, 'F' end date, 'D' period description, '-' empty, 'U' unchanged.
    char atteso;
};

class SerieVisteIntestazione : public ::testing::TestWithParam<CasoIntestazione>
{};

// idSerie counts the series from 1 in the order in which they were added. CompletaColonneReport
// uses it to find the series, then fills in the column's field number and its period header.
TEST_P(SerieVisteIntestazione, period_header_by_group_and_position)
{
    const CasoIntestazione &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    Serie calcolo(doc.app);
    calcolo.AggiungiSerie(Effettiva());
    SerieCalcolo differenza;
    // Marks a difference series. It is added second, so columns refer to it as idSerie 2 and its
    // numbers start at 25010.
    differenza.differenza = 1;
    differenza.periodo = Periodo("20240101", "20240331");
    calcolo.AggiungiSerie(differenza);

    ColonnaReport colonna(c.idSerie, c.posizione, true);
    colonna.grColonna = QString::fromLatin1(c.gruppo);
    colonna.visualizzaTestoPeriodo = c.testoPeriodo;
    // The marker separates a header that was left alone ('U') from one that was emptied ('-').
    colonna.intestazionePeriodo = QStringLiteral("before");
    QList<ColonnaReport> colonne{colonna};
    calcolo.CompletaColonneReport(colonne);

    const QString descrizione = CPeriod::GetDescription(QStringLiteral("20240101"),
                                                        QStringLiteral("20240331"),
                                                        true,
                                                        doc.cartella->GetLangModule());
    // Stays empty for '-', which ends in the default branch.
    QString atteso;
    switch (c.atteso) {
    case 'I':
        atteso = CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240101"));
        break;
    case 'F':
        atteso = CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240331"));
        break;
    case 'D':
        atteso = descrizione;
        break;
    case 'U':
        atteso = QStringLiteral("before");
        break;
    default:
        break;
    }
    // If the description were empty, the 'D' cases would also pass with a header that was merely
    // cleared.
    ASSERT_FALSE(descrizione.isEmpty());
    EXPECT_EQ(colonne[0].intestazionePeriodo, atteso);
    // The base plays no part for idSerie 5: a series that is not registered leaves ncd at -1. For
    // series 2 at position 0 the result is 25010.
    const int base = c.idSerie == 1 ? 25000 : 25010;
    EXPECT_EQ(colonne[0].ncd, c.idSerie == 5 ? -1 : base + c.posizione);
}

// Position 4 gives the end date in BALANCE but the period description in PL, while position 3
// gives the end date in both. Position 0 gives the start date for the plain series and the
// description for the difference series. Position 6 keeps its old header even though a period text
// is requested.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SerieVisteIntestazione,
    ::testing::Values(CasoIntestazione{"balance_column_end_date", "BALANCE", 1, 3, true, 'F'},
                      CasoIntestazione{
                          "balance_group_movement_end_date", "BALANCE", 1, 4, true, 'F'},
                      CasoIntestazione{"pl_column_description", "PL", 1, 4, true, 'D'},
                      CasoIntestazione{"pl_group_balance_description", "PL", 1, 3, true, 'F'},
                      CasoIntestazione{"opening_start_date", "BALANCE", 1, 0, true, 'I'},
                      CasoIntestazione{"notes_debit_description", "NOTES", 1, 1, true, 'D'},
                      CasoIntestazione{"notes_percentage_unchanged", "NOTES", 1, 6, true, 'U'},
                      CasoIntestazione{"no_period_text", "BALANCE", 1, 3, false, '-'},
                      CasoIntestazione{"difference_description", "BALANCE", 2, 0, true, 'D'},
                      CasoIntestazione{"series_not_registered", "BALANCE", 5, 3, true, 'U'}),
    korvel::NomiCasi(&CasoIntestazione::nome));

struct CasoSegmenti
{
    const char *nome;
    QStringList segmenti;
    int frequenza;
    const char *extra0;
    const char *extra1;
    const char *extra2;
};

class SerieVisteSegmenti : public ::testing::TestWithParam<CasoSegmenti>
{};

TEST_P(SerieVisteSegmenti, segment_headers_of_the_series)
{
    const CasoSegmenti &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    Serie calcolo(doc.app);
    SerieCalcolo s = Effettiva();
    s.segmentiSelezionati = c.segmenti;
    s.periodo.intFrequency = c.frequenza;
    calcolo.AggiungiSerie(s);
    ColonnaReport colonna(1, 3, true);
    // Three distinct markers show which of the headers were written and which were left.
    colonna.intestazioneExtra0 = QStringLiteral("e0");
    colonna.intestazioneExtra1 = QStringLiteral("e1");
    colonna.intestazioneExtra2 = QStringLiteral("e2");
    QList<ColonnaReport> colonne{colonna};
    calcolo.CompletaColonneReport(colonne);
    EXPECT_EQ(colonne[0].intestazioneExtra0, QString::fromLatin1(c.extra0));
    EXPECT_EQ(colonne[0].intestazioneExtra1, QString::fromLatin1(c.extra1));
    EXPECT_EQ(colonne[0].intestazioneExtra2, QString::fromLatin1(c.extra2));
}

// A single segment fills the first header and empties the other two; an empty segment name appears
// as "{}". Three segments put "Total" in the first two headers and leave the third. With no
// segments, or with a frequency of 3 on the period, all three stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SerieVisteSegmenti,
    ::testing::Values(
        CasoSegmenti{"three_segments_total", {"A", "B", "C"}, 0, "Total", "Total", "e2"},
        CasoSegmenti{"one_empty_segment", {""}, 0, "{}", "", ""},
        CasoSegmenti{"one_segment", {"A"}, 0, "A", "", ""},
        CasoSegmenti{"no_segments", {}, 0, "e0", "e1", "e2"},
        CasoSegmenti{"period_with_frequency", {"A"}, 3, "e0", "e1", "e2"}),
    korvel::NomiCasi(&CasoSegmenti::nome));

// Balance check columns and views.

TEST_F(SerieViste, check_columns_of_the_current_and_the_previous_year)
{
    // This journal option turns the check columns on, so it has to be set before the run.
    journal->param.addClosingEntries = true;
    Anno("P1", 1);
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    const KDTabDati *tabella = calcolo.GetTabellaConti();
    for (int n = 24050; n < 24200; ++n) {
        // Each year fills 40 numbers of its span of 50: 24050 to 24089 for C and 24100 to 24139
        // for P1. The loop also covers the gaps, such as 24090 to 24099, to catch a column too
        // many.
        const bool atteso = (n >= 24050 && n < 24090) || (n >= 24100 && n < 24140);
        EXPECT_EQ(tabella->NcdExist(n), atteso) << n;
    }
    // Position 8 in the first block of ten of year C. A check column's field name ends in its own
    // number, which keeps the names of different years and blocks apart.
    const TipoColonna colonna = tabella->GetColonnaByNcd(24058);
    EXPECT_EQ(colonna.GetNomeCampo(), QStringLiteral("JBalanceCurrency_24058"));
    EXPECT_EQ(colonna.GetIntestazione2(), QStringLiteral("Balance"));
    EXPECT_EQ(colonna.GetTipoCampo(), int(TipoDefCampo::IMPORTO));
    EXPECT_TRUE(colonna.IsDiSistemaProtetto());
    EXPECT_EQ(colonna.GetAttributo(210), QStringLiteral("5"));
    EXPECT_EQ(tabella->GetColonnaByNcd(24050).GetNomeCampo(), QStringLiteral("JBalance_24050"));
    EXPECT_EQ(tabella->GetColonnaByNcd(24050).GetAttributo(210), QString());
    EXPECT_EQ(tabella->GetColonnaByNcd(24139).GetIntestazione2(), QStringLiteral("Movement"));
    // Series columns keep their numbers.
    EXPECT_EQ(calcolo.GetNcdSerie(1, 3), 25003);
    EXPECT_TRUE(tabella->NcdExist(25003));

    // The earlier year's views hold its own columns.
    EXPECT_EQ(Tutte(24100), Sezione() + Ncd(24100, 24109));
    EXPECT_EQ(Tutte(24101), Sezione() + Ncd(24110, 24119));
    EXPECT_EQ(Tutte(24102), Sezione() + Ncd(24120, 24129));
    EXPECT_EQ(Tutte(24103), Sezione() + Ncd(24130, 24139));
    // The current year's views add its columns after those.
    EXPECT_EQ(Tutte(24050), Sezione() + Ncd(24100, 24109) + Ncd(24050, 24059));
    EXPECT_EQ(Tutte(24053), Sezione() + Ncd(24130, 24139) + Ncd(24080, 24089));
    QString nome;
    // The name joins the kind of check and the year's label: 24051 is the second view of C, 24103
    // the fourth of P1.
    ASSERT_TRUE(Viste().GetNomeVista(24051, nome));
    EXPECT_EQ(nome, QStringLiteral("Opening Difference Check C"));
    ASSERT_TRUE(Viste().GetNomeVista(24103, nome));
    EXPECT_EQ(nome, QStringLiteral("Next Year Difference Check P1"));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

TEST_F(SerieViste, without_the_check_option_no_check_column_or_view)
{
    Anno("P1", 1);
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    const Vista &campi = Viste().GetCampi();
    // The range ends before 25000, where the series columns begin.
    for (const TipoColonna &c : campi.GetColonne())
        EXPECT_FALSE(c.GetNrCampoDati() >= 24050 && c.GetNrCampoDati() < 25000)
            << c.GetNrCampoDati();
    EXPECT_FALSE(Esiste(24050));
    EXPECT_FALSE(Esiste(24100));
    EXPECT_EQ(calcolo.GetNcdSerie(1, 0), 25000);
}

TEST_F(SerieViste, years_from_p19_on_leave_the_series_columns_alone)
{
    journal->param.addClosingEntries = true;
    // Level and label number agree, so P18 starts at 24050 + 18 * 50 = 24950 and P19 would start
    // at 25000, the first series column.
    for (int i = 1; i <= 19; ++i)
        Anno(qPrintable(QStringLiteral("P%1").arg(i)), i);
    calcolo.AggiungiSerie(Effettiva());
    Calcola();
    const KDTabDati *tabella = calcolo.GetTabellaConti();
    // P18 is the last year with room.
    EXPECT_TRUE(tabella->NcdExist(24950));
    EXPECT_TRUE(tabella->NcdExist(24989));
    EXPECT_TRUE(Esiste(24950));
    for (int n = 24990; n < 25000; ++n)
        EXPECT_FALSE(tabella->NcdExist(n)) << n;
    // These are the numbers that the four views of P19 would have.
    for (int n = 25000; n < 25004; ++n)
        EXPECT_FALSE(Esiste(n)) << n;
    // The names show that 25000 and 25003 still belong to the series and were not taken over by
    // check columns.
    EXPECT_EQ(tabella->GetColonnaByNcd(25000).GetNomeCampo(), QStringLiteral("Opening_1"));
    EXPECT_EQ(tabella->GetColonnaByNcd(25003).GetNomeCampo(), QStringLiteral("Balance_1"));
    // The 40 columns of P19 would reach up to 25039. The one series uses 25000 to 25004, so
    // everything after that has to be free.
    for (int n = 25005; n < 25040; ++n)
        EXPECT_FALSE(tabella->NcdExist(n)) << n;
    // The year left out is reported once, by its label, while the run still completes.
    const QStringList messaggi = strumenti.Messaggi();
    ASSERT_EQ(messaggi.size(), 1) << messaggi.join('\n').toStdString();
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("P19")));
}

// The check columns show the amounts that a journal built with its check
// option wrote into the account rows.
TEST(SerieVisteControlloJournal, check_columns_carry_the_journal_amounts)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    constexpr int kApertura = 1024;
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{kConto, "1000"}, {kGr, "G"}, {kApertura, "100.00"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{kConto, "3000"}, {kGr, "G"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{kGruppo, "G"}});
    // Posts 50.00 to account 1000 against 3000. With its opening of 100.00, account 1000 ends at
    // 150.00.
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                 {{1010, "20240115"}, {1350, "1000"}, {1351, "3000"}, {1352, "50.00"}});
    doc.app->Ricalcola();
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    param.addClosingEntries = true;
    // release() gives up the ownership held by the returned pointer, so the shared pointer alone
    // deletes the journal.
    QSharedPointer<J> journal(doc.Journal(param).release());
    Serie calcolo(doc.app);
    calcolo.AggiungiSerie(Effettiva());
    calcolo.ImpostaJournal(journal);
    calcolo.Calcola();
    KDTabDati *tabella = calcolo.GetTabellaConti();
    ASSERT_NE(tabella, nullptr);
    int riga = -1;
    ASSERT_TRUE(tabella->TrovaRiga(kConto, QStringLiteral("1000"), riga));
    QString saldo;
    QString movimento;
    // 24053 and 24054 are the first check number plus 3 and plus 4, the balance and the movement.
    tabella->CampoDatiGet(riga, 24053, saldo);
    tabella->CampoDatiGet(riga, 24054, movimento);
    EXPECT_EQ(saldo, QStringLiteral("150.00"));
    EXPECT_EQ(movimento, QStringLiteral("50.00"));
    EXPECT_TRUE(tabella->NcdExist(24053));
    EXPECT_TRUE(tabella->GetListaViste().EsisteVista(24050));
    // The series beside them.
    QString saldoSerie;
    // The series gets to the same balance in its own column, so the two can be compared side by
    // side.
    tabella->CampoDatiGet(riga, calcolo.GetNcdSerie(1, Serie::OFFSET_SALDO), saldoSerie);
    EXPECT_EQ(saldoSerie, QStringLiteral("150.00"));
}

} // namespace
