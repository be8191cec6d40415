/*
 * Checks how CalcolaSeriePeriodi numbers its series, sorts journal dates against a period and
 * fills a block of columns for each series in a working accounts table. The registry tests need
 * just a document, since ids and column numbers exist as soon as a series is added. The
 * SerieBudget fixture goes further: it fills accounts and budget rows and hands over a journal,
 * then each test adds series, calls Calcola and reads the results back. That order matters,
 * because the tables stay null until Calcola has run with a journal.
 */
#include "korapp/contbase/report/calcolaserieperiodi.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using journaltest::Campi;
using journaltest::Riga;
using Serie = CalcolaSeriePeriodi;

constexpr int kData = 1010;
// Equal to kData without a clash: column numbers are local to a table, and kData is used on budget
// rows while kGruppo is used on account rows.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;

// Dates are texts in year, month, day order without separators, so 1 March 2015 is "20150301".
DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QString::fromLatin1(inizio), QString::fromLatin1(fine));
    return periodo;
}

TEST(CalcolaSeriePeriodiRegistro, series_take_consecutive_ids_and_column_blocks)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    CalcolaSeriePeriodi calcolo(doc.app);
    // This series is discarded by Azzera, after which numbering must restart at 1 instead of going
    // on with 2.
    calcolo.AggiungiSerie(SerieCalcolo());
    calcolo.Azzera();
    EXPECT_EQ(calcolo.AggiungiSerie(SerieCalcolo()), 1);
    EXPECT_EQ(calcolo.AggiungiSerie(SerieCalcolo()), 2);
    EXPECT_EQ(calcolo.AggiungiSerie(SerieCalcolo()), 3);
    // An id owns a block of ten columns, so the number is 25000 + (id - 1) * 10 + offset. Series 2
    // with offset 3 gives 25000 + 10 + 3 = 25013.
    EXPECT_EQ(calcolo.GetNcdSerie(1, 0), 25000);
    EXPECT_EQ(calcolo.GetNcdSerie(3, 0), 25020);
    EXPECT_EQ(calcolo.GetNcdSerie(2, 3), 25013);
    // An id that was never registered yields 0, not the 25080 the formula would give.
    EXPECT_EQ(calcolo.GetNcdSerie(9, 0), 0);
    // The lookup goes by id, not by position: position 2 would hold the third series.
    EXPECT_EQ(calcolo.GetSerie().value(2).id, 2);
}

TEST(CalcolaSeriePeriodiRegistro, without_a_journal_nothing_is_computed)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    CalcolaSeriePeriodi calcolo(doc.app);
    calcolo.AggiungiSerie(SerieCalcolo());
    calcolo.Calcola();
    EXPECT_EQ(calcolo.GetTabellaConti(), nullptr);
    EXPECT_EQ(calcolo.GetTabellaCategorie(), nullptr);
    EXPECT_EQ(calcolo.CreaTabellaRisultato(), nullptr);
}

struct CasoListaNcd
{
    const char *nome;
    int offset;
    // 0 asks for every kind, 1 for actual and 2 for budget; an unknown number such as 7 gives an
    // empty list.
    int tipo;
    QList<int> attesi;
};

class GetListaNcd : public ::testing::TestWithParam<CasoListaNcd>
{};

// Series 1 actual, 2 budget, 3 difference, 4 actual in the accounts' currency,
// 5 budget.
TEST_P(GetListaNcd, lists_the_plain_series_of_the_kind)
{
    const CasoListaNcd &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    CalcolaSeriePeriodi calcolo(doc.app);
    SerieCalcolo effettiva;
    SerieCalcolo budget;
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    SerieCalcolo differenza;
    differenza.differenza = 1;
    SerieCalcolo valuta;
    valuta.valuta = 1;
    // The order of this list fixes the ids 1 to 5. Identical settings are not merged: budget is
    // added twice and gets ids 2 and 5.
    for (const SerieCalcolo &s : {effettiva, budget, differenza, valuta, budget})
        calcolo.AggiungiSerie(s);
    // Difference and currency series drop out even for kind 0. With offset 3 that leaves series 1,
    // 2 and 5, hence 25003, 25013 and 25043.
    EXPECT_EQ(calcolo.GetListaNcd(c.offset, c.tipo), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Serie,
    GetListaNcd,
    ::testing::Values(CasoListaNcd{"balances_of_every_kind", 3, 0, {25003, 25013, 25043}},
                      CasoListaNcd{"movements_of_budget", 4, 2, {25014, 25044}},
                      CasoListaNcd{"openings_of_actual", 0, 1, {25000}},
                      CasoListaNcd{"unknown_kind", 3, 7, {}}),
    korvel::NomiCasi(&CasoListaNcd::nome));

struct CasoClasse
{
    const char *nome;
    const char *data;
    // "1" marks an opening row and wins over a date inside the period; "3" or an empty text leaves
    // the decision to the date.
    const char *apertura;
    bool conPeriodo;
    // 2 counts the row in the opening, 3 in the movement of the period, and 0 leaves it out.
    int classe;
};

class ClassificaData : public ::testing::TestWithParam<CasoClasse>
{};

TEST_P(ClassificaData, classes_a_journal_date_against_the_period)
{
    const CasoClasse &c = GetParam();
    const DatiSelezionaPeriodo periodo =
        c.conPeriodo ? Periodo("20150301", "20150331") : DatiSelezionaPeriodo();
    // Both ends belong to the period: 20150301 and 20150331 give 3, while 20150228 gives 2 and
    // 20150401 gives 0. Without a period there is no limit, so even a date in 2099 gives 3.
    EXPECT_EQ(Serie::ClassificaData(
                  QString::fromLatin1(c.data), QString::fromLatin1(c.apertura), periodo),
              c.classe);
}

INSTANTIATE_TEST_SUITE_P(Serie,
                         ClassificaData,
                         ::testing::Values(CasoClasse{"opening_row", "20150315", "1", true, 2},
                                           CasoClasse{"inside", "20150301", "3", true, 3},
                                           CasoClasse{"last_day", "20150331", "", true, 3},
                                           CasoClasse{"before", "20150228", "3", true, 2},
                                           CasoClasse{"after", "20150401", "3", true, 0},
                                           CasoClasse{"no_period", "20990101", "3", false, 3}),
                         korvel::NomiCasi(&CasoClasse::nome));

// Budget rows of 2015 on 1000 (debit) and 6000 (credit), 6000 in group PL.
class SerieBudget : public ::testing::Test
{
protected:
    SerieBudget()
        : doc(contbasetest::T(100, 100), true)
    {
        doc.app->CollegaTabelle();
        // The currency set here reappears in the column headings, as in "Balance CHF".
        doc.ImpostaDivisaBase(QStringLiteral("CHF"));
        doc.app->datiBaseConta.dataInizio = QStringLiteral("20150101");
        doc.app->datiBaseConta.dataFine = QStringLiteral("20151231");
        doc.app->datiBaseConta.conTabBudget = true;
        // Colonne reads accounts by row index, so the lists must start empty; the rows added below
        // then sit at 0 for 1000, 1 for 6000 and 2 for the group PL.
        doc.Tabella(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        doc.Tabella(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        for (const Campi &conto : {Campi{{kConto, "1000"}},
                                   Campi{{kConto, "6000"}, {kGr, "PL"}},
                                   Campi{{kGruppo, "PL"}}})
            doc.Aggiungi(ContBase::ID_TAB_CONTI, Riga(conto));
        // The third date lies after the accounting year set above, so it tells whether a series is
        // limited by its period.
        for (const char *data : {"20150115", "20150415", "20160115"})
            doc.Aggiungi(
                ContBase::ID_TAB_BUDGET,
                Riga({{kData, data}, {kDare, "1000"}, {kAvere, "6000"}, {kImporto, "50.00"}}));
        JournalTransactionsParam param;
        // Budget series take their amounts from the journal, so it is requested with the budget
        // rows included.
        param.addBudget = true;
        calcolo.ImpostaJournal(param);
    }

    // The series' columns 0 to 4 of the working accounts row.
    QStringList Colonne(int id, int riga) const
    {
        // Calcola must have built the table before this is called, as the pointer is not tested
        // here.
        QStringList valori;
        for (int offset = 0; offset <= Serie::OFFSET_MOVIMENTO; ++offset)
            valori.append(calcolo.GetTabellaConti()->GetRighe().At(riga).CampoDatiGetString(
                calcolo.GetNcdSerie(id, offset)));
        return valori;
    }

    // Declaration order counts: calcolo reads doc.app when it is initialized, and it is destroyed
    // before the document it works on.
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc;
    CalcolaSeriePeriodi calcolo{doc.app};
};

TEST_F(SerieBudget, budget_rows_split_into_opening_and_movement_by_their_date)
{
    SerieCalcolo budget;
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    budget.chiaveAnno = QStringLiteral("C");
    budget.periodo = Periodo("20150301", "20151231");
    const int idBudget = calcolo.AggiungiSerie(budget);
    // The copy keeps year key and period, so the kind is the one difference between the two
    // series.
    SerieCalcolo effettivo = budget;
    effettivo.tipo = SerieCalcolo::TIPO_EFFETTIVO;
    const int idEffettivo = calcolo.AggiungiSerie(effettivo);
    calcolo.Calcola();
    ASSERT_NE(calcolo.GetTabellaConti(), nullptr);
    EXPECT_EQ(calcolo.GetTabellaCategorie(), nullptr);
    // Opening, debit, credit, balance, movement; the 2016 row lies after the period.
    EXPECT_EQ(Colonne(idBudget, 0), QStringList({"50.00", "50.00", "", "100.00", "50.00"}));
    // Credits are negative in opening, balance and movement but unsigned in the credit column.
    // January lies before the period and April inside it: -50.00 + -50.00 = -100.00.
    EXPECT_EQ(Colonne(idBudget, 1), QStringList({"-50.00", "", "50.00", "-100.00", "-50.00"}));
    // Row 2 is the group PL, which sums account 6000 and so shows the same figures.
    EXPECT_EQ(Colonne(idBudget, 2), QStringList({"-50.00", "", "50.00", "-100.00", "-50.00"}));
    // Budget amounts must not leak into an actual series, whose cells stay blank rather than
    // showing zero.
    EXPECT_EQ(Colonne(idEffettivo, 1), QStringList({"", "", "", "", ""}));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

TEST_F(SerieBudget, a_null_journal_counts_as_no_journal)
{
    SerieCalcolo budget;
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    budget.chiaveAnno = QStringLiteral("C");
    const int id = calcolo.AggiungiSerie(budget);
    calcolo.Calcola();
    ASSERT_NE(calcolo.GetTabellaConti(), nullptr);
    const QStringList prima = Colonne(id, 0);
    // A re-entrant request answers no journal: nothing is computed.
    calcolo.ImpostaJournal(QSharedPointer<JournalTransactions>());
    calcolo.Calcola();
    // The second Calcola neither clears nor recomputes the working table, yet no result table is
    // made from the figures that remain.
    EXPECT_EQ(Colonne(id, 0), prima);
    EXPECT_EQ(calcolo.CreaTabellaRisultato(), nullptr);
    EXPECT_EQ(doc.cartella->GetDataUnit(Serie::ID_TAB_CONTI), nullptr);
}

TEST_F(SerieBudget, columns_are_named_after_the_series)
{
    SerieCalcolo effettiva;
    effettiva.chiaveAnno = QStringLiteral("C");
    SerieCalcolo valuta = effettiva;
    valuta.valuta = 1;
    SerieCalcolo budget = effettiva;
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    budget.periodo = Periodo("20150101", "20150331");
    const int idEffettiva = calcolo.AggiungiSerie(effettiva);
    const int idValuta = calcolo.AggiungiSerie(valuta);
    const int idBudget = calcolo.AggiungiSerie(budget);
    calcolo.Calcola();
    const KDTabDati *conti = calcolo.GetTabellaConti();
    ASSERT_NE(conti, nullptr);
    const TipoColonna saldo =
        conti->GetColonnaByNcd(calcolo.GetNcdSerie(idEffettiva, Serie::OFFSET_SALDO));
    // A field name joins the column's name, a part for currency or budget, and the series id,
    // which keeps the names of different series apart.
    EXPECT_EQ(saldo.GetNomeCampo(), "Balance_1");
    EXPECT_EQ(saldo.GetIntestazione1(), "Balance CHF");
    EXPECT_EQ(saldo.GetAttributo(210), "1033");
    EXPECT_EQ(saldo.GetAttributo(102), "");
    EXPECT_EQ(
        conti->GetColonnaByNcd(calcolo.GetNcdSerie(idValuta, Serie::OFFSET_SALDO)).GetNomeCampo(),
        "BalanceCurrency_2");
    const TipoColonna apertura =
        conti->GetColonnaByNcd(calcolo.GetNcdSerie(idBudget, Serie::OFFSET_APERTURA));
    EXPECT_EQ(apertura.GetNomeCampo(), "OpeningBudget_3");
    EXPECT_EQ(apertura.GetIntestazione1(), "Budget Opening CHF");
    EXPECT_FALSE(apertura.GetAttributo(102).isEmpty());
}

TEST_F(SerieBudget, the_result_table_of_the_document_is_reused)
{
    SerieCalcolo budget;
    budget.tipo = SerieCalcolo::TIPO_BUDGET;
    budget.chiaveAnno = QStringLiteral("C");
    const int id = calcolo.AggiungiSerie(budget);
    calcolo.Calcola();
    KDTabDati *primo = calcolo.CreaTabellaRisultato();
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(primo->GetId(), Serie::ID_TAB_CONTI);
    // The result table is registered in the document under its own id, distinct from that of the
    // document's accounts table, which it records as its origin.
    EXPECT_EQ(primo, doc.cartella->GetDataUnit(Serie::ID_TAB_CONTI));
    EXPECT_EQ(primo->GetTabellaOrigine(), ContBase::ID_TAB_CONTI);
    QString saldo;
    primo->CampoDatiGet(0, calcolo.GetNcdSerie(id, Serie::OFFSET_SALDO), saldo);
    // With no period set, the 2016 row counts too: 3 * 50.00 = 150.00.
    EXPECT_EQ(saldo, "150.00");
    // A repeated call returns the same table and does not append to it, so there are still 3 rows
    // and not 6.
    EXPECT_EQ(calcolo.CreaTabellaRisultato(), primo);
    EXPECT_EQ(primo->GetNumeroRighe(), 3);
    EXPECT_EQ(calcolo.CreaTabellaRisultatoCategorie(), nullptr);
}

} // namespace
