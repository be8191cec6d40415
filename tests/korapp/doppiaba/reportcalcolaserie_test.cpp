#include "korapp/doppiaba/reportcalcolaserie.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using contbasetest::T;
using contcassatest::DocCassa;

class ReportCalcolaSerieProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_messaggi.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&m_messaggi);
        contcassatest::FixtureEntrateUscite(doc.cartella.get());
        doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        doc.app->datiBaseConta.dataFine = QStringLiteral("20261231");
        doc.app->Ricalcola();
    }
    void TearDown() override { ToolMgr::SetMsgMgr(nullptr); }

    MsgMgr m_messaggi;
    DocCassa doc{T(110, 100)};
    // Its default columns need one previous year.
    ReportBilancioPerGruppi_Parametri opzioni{doc.app, 24000};
};

TEST_F(ReportCalcolaSerieProva, an_object_computes_once_until_its_flag_is_cleared)
{
    ReportCalcolaSerie calcolo(doc.app, &opzioni);
    ASSERT_TRUE(calcolo.Calcola());
    ASSERT_NE(calcolo.GetTabellaConti(), nullptr);
    ASSERT_NE(calcolo.GetTabellaCategorie(), nullptr);
    EXPECT_EQ(calcolo.GetCalcolo()->GetSerie().size(), 1);
    EXPECT_EQ(calcolo.GetCalcolo()->GetJournal()->param.maxNrAnniPrecedenti, 1);
    EXPECT_EQ(opzioni.paramContiPeriodo.periodoComplessivo.GetDataFine(),
              QStringLiteral("20261231"));
    EXPECT_FALSE(calcolo.HaErroriSerie());
    EXPECT_FALSE(calcolo.HaRegistrazioniSenzaData());
    EXPECT_TRUE(calcolo.IsJournalCaricato());

    // Also after a change of the document: the change only asks for the
    // journal again.
    emit doc.cartella->CartellaModified(true);
    EXPECT_FALSE(calcolo.IsJournalCaricato());
    EXPECT_FALSE(calcolo.Calcola());
    EXPECT_EQ(calcolo.GetCalcolo()->GetSerie().size(), 1);

    calcolo.SetCalcolato(false);
    ASSERT_TRUE(calcolo.Calcola());
    EXPECT_TRUE(calcolo.IsJournalCaricato());
    EXPECT_EQ(calcolo.GetCalcolo()->GetSerie().size(), 1);
}

TEST_F(ReportCalcolaSerieProva, a_failed_series_set_up_is_reported)
{
    // Segments without a segment level cannot be set up.
    opzioni.paramContiPeriodo.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    opzioni.paramContiPeriodo.nrLivelloSegmento = 0;
    ReportCalcolaSerie calcolo(doc.app, &opzioni);
    ASSERT_TRUE(calcolo.Calcola());
    EXPECT_TRUE(calcolo.GetCalcolo()->GetSerie().isEmpty());
    ASSERT_TRUE(calcolo.HaErroriSerie());
    EXPECT_FALSE(calcolo.GetErroriSerie().first().testo.isEmpty());
    EXPECT_EQ(calcolo.GetErroriSerie().first().cartella, doc.cartella.get());
}

TEST_F(ReportCalcolaSerieProva, two_previous_years_for_a_column_that_needs_them)
{
    ColonnaReport colonna;
    colonna.idColonna = QStringLiteral("ACTUAL_PREV2YEARS");
    colonna.grColonna = QStringLiteral("PL");
    opzioni.parametriColonne.listaColonne.append(colonna);
    ReportCalcolaSerie calcolo(doc.app, &opzioni);
    ASSERT_TRUE(calcolo.Calcola());
    EXPECT_EQ(calcolo.GetCalcolo()->GetJournal()->param.maxNrAnniPrecedenti, 2);
}

TEST_F(ReportCalcolaSerieProva, monthly_periods_advance_the_series_counter)
{
    CreaListaSerie_Parametri &s = opzioni.paramContiPeriodo;
    s.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    s.contiPeriodiNrMesi = 1;
    s.maxNrPeriodi = 6;
    s.colonnaTotalePeriodi = false;
    s.contatoreSerie = 3;
    ReportCalcolaSerie calcolo(doc.app, &opzioni);
    ASSERT_TRUE(calcolo.Calcola());
    EXPECT_EQ(s.contatoreSerie, 9);
    EXPECT_EQ(s.periodoComplessivo.GetDataInizio(), QStringLiteral("20260101"));
    EXPECT_EQ(s.periodoComplessivo.GetDataFine(), QStringLiteral("20260630"));
    EXPECT_EQ(calcolo.GetCalcolo()->GetSerie().size(), 6);
}

TEST_F(ReportCalcolaSerieProva, without_a_document_nothing_is_computed)
{
    ReportCalcolaSerie calcolo(nullptr, &opzioni);
    EXPECT_FALSE(calcolo.Calcola());
    EXPECT_FALSE(calcolo.IsCalcolato());
    EXPECT_EQ(calcolo.GetTabellaConti(), nullptr);
}

} // namespace
