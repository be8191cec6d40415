#include "korapp/doppiaba/reportcalcolaserie.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/lavoroparallelo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using contbasetest::T;
using contcassatest::DocCassa;

// Every field of every row of both working tables of a computation, its
// series, the warning of transactions without date and the messages.
QString Figure(const ReportCalcolaSerie &calcolo, const MsgMgr &messaggi)
{
    QStringList testi;
    testi << QStringLiteral("series %1").arg(calcolo.GetCalcolo()->GetSerie().size())
          << QStringLiteral("undated %1").arg(calcolo.HaRegistrazioniSenzaData());
    for (const KDTabDati *tabella : {calcolo.GetTabellaConti(), calcolo.GetTabellaCategorie()}) {
        if (tabella == nullptr)
            continue;
        const RigaList &righe = tabella->GetRighe();
        for (int r = 0; r < righe.Count(); ++r) {
            QStringList campi;
            for (const auto &voce : righe.At(r).campiDati.Voci())
                campi << QStringLiteral("%1=%2").arg(voce.colonna).arg(voce.testo);
            testi << campi.join(QLatin1Char(' '));
        }
    }
    for (const qulonglong id : messaggi.GetListaMessaggi()) {
        const MsgItem msg = messaggi.GetMessaggio(id);
        testi << msg.testo + QLatin1Char('|') + msg.testoExtra;
    }
    return testi.join(QLatin1Char('\n'));
}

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

// The income and expense file by months: the postings of its transactions
// give the figures of its journal rows.
TEST_F(ReportCalcolaSerieProva, monthly_figures_from_the_postings_of_the_transactions)
{
    CreaListaSerie_Parametri &s = opzioni.paramContiPeriodo;
    s.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    s.contiPeriodiNrMesi = 1;
    s.maxNrPeriodi = 12;
    s.colonnaTotalePeriodi = true;
    QString figure[2];
    for (const bool perSomme : {false, true}) {
        ReportCalcolaSerie::journalPerSomme = perSomme;
        doc.app->SvuotaCacheJournal();
        m_messaggi.ClearList(true);
        ReportCalcolaSerie calcolo(doc.app, &opzioni);
        ASSERT_TRUE(calcolo.Calcola());
        EXPECT_EQ(calcolo.GetCalcolo()->GetJournal()->GetRegistrazioni().empty(), !perSomme);
        figure[perSomme] = Figure(calcolo, m_messaggi);
    }
    ReportCalcolaSerie::journalPerSomme = true;
    EXPECT_EQ(figure[1], figure[0]);
}

TEST_F(ReportCalcolaSerieProva, without_a_document_nothing_is_computed)
{
    ReportCalcolaSerie calcolo(nullptr, &opzioni);
    EXPECT_FALSE(calcolo.Calcola());
    EXPECT_FALSE(calcolo.IsCalcolato());
    EXPECT_EQ(calcolo.GetTabellaConti(), nullptr);
}

// The two-currency file with segments, a cost centre, budgets in the
// accounts, an opening transaction, one without date and transactions in
// every quarter.
class SerieDaRegistrazioni
    : public ::testing::TestWithParam<
          std::pair<const char *, std::function<void(CreaListaSerie_Parametri &)>>>
{
protected:
    void SetUp() override
    {
        m_messaggi.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&m_messaggi);
        using contbasetest::Aggiungi;
        using contbasetest::Riga;
        KorCartella *c = cartella.get();
        for (const char *segmento : {":A", ":B", ".C1"})
            Aggiungi(c, ContBase::ID_TAB_CONTI, Riga({{1011, segmento}, {1012, segmento}}));
        ValoreConto("3000", 1035, "1200.00");
        ValoreConto("4000", 1035, "-2000.00");
        const std::vector<std::vector<std::pair<int, const char *>>> movimenti = {
            {{1010, "20260101"},
             {1030, "01"},
             {1350, "1000"},
             {1351, "2000"},
             {1370, "EUR"},
             {1371, "50.00"}},
            {{1010, "20260405"}, {1350, "3000:A"}, {1351, "1000"}, {1370, "EUR"}, {1371, "80.00"}},
            {{1010, "20260710"},
             {1350, "1000"},
             {1351, "4000:B"},
             {1370, "EUR"},
             {1371, "300.00"},
             {1020, "C1"}},
            {{1010, "20261115"},
             {1350, "3000:A"},
             {1351, "1010"},
             {1370, "GBP"},
             {1371, "40.00"},
             {1372, "1.30"},
             {1373, "-1"}},
            {{1350, "3000"}, {1351, "1000"}, {1370, "EUR"}, {1371, "10.00"}},
            {{1010, "20261231"}, {1350, "1010:B"}, {1351, "4000"}, {1370, "GBP"}, {1371, "25.00"}},
            // Segments without an entry: each run reports them once.
            {{1010, "20260301"}, {1350, "1000:Z"}, {1351, "4000:Y"}, {1370, "EUR"}, {1371, "5.00"}},
            // A segment the row brings in its own field, not from its accounts.
            {{1010, "20260520"},
             {1350, "1000"},
             {1351, "2000"},
             {1370, "EUR"},
             {1371, "7.00"},
             {JournalTransactions::J_SEGMENT1, "B"}},
        };
        for (const auto &movimento : movimenti)
            Aggiungi(c, ContBase::ID_TAB_MOVIMENTI, Riga(movimento));
        app = qobject_cast<ContDoppia *>(c->GetApplicazione());
        ASSERT_NE(app, nullptr);
        app->Ricalcola();
        m_messaggi.ClearList(true);
    }
    // Writes testo into field ncd of the account conto.
    void ValoreConto(const char *conto, int ncd, const char *testo)
    {
        KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
        int riga = -1;
        ASSERT_TRUE(conti->GetRighe().TrovaRiga(1011, QLatin1String(conto), riga));
        conti->GetRigaList(RigaList::IdListaBase)
            .At(riga)
            .CampoDatiSetString(ncd, QLatin1String(testo));
    }

    void TearDown() override
    {
        ReportCalcolaSerie::journalPerSomme = true;
        ToolMgr::SetMsgMgr(nullptr);
    }

    // Every field of every row of both working tables, the messages and
    // the warning of transactions without date.
    // stesseRighe: the pairs of series that pass the same rows.
    QString Calcola(bool perSomme, bool *registrazioni, int *stesseRighe = nullptr)
    {
        ReportCalcolaSerie::journalPerSomme = perSomme;
        // The journal a run before left cached would serve this one.
        app->SvuotaCacheJournal();
        m_messaggi.ClearList(true);
        ReportBilancioPerGruppi_Parametri opzioni(app, 24000);
        for (ColonnaReport colonna : ListaColonneReport::ColonneDisponibili(true, nullptr)) {
            colonna.visibile = true;
            opzioni.parametriColonne.listaColonne.append(colonna);
        }
        GetParam().second(opzioni.paramContiPeriodo);
        ReportCalcolaSerie calcolo(app, &opzioni);
        EXPECT_TRUE(calcolo.Calcola());
        const auto &journal = calcolo.GetCalcolo()->GetJournal();
        *registrazioni = journal && !journal->GetRegistrazioni().empty();
        if (stesseRighe) {
            *stesseRighe = 0;
            const QList<SerieCalcolo> serie = calcolo.GetCalcolo()->GetSerie().values();
            for (int a = 0; a < serie.size(); ++a)
                for (int b = a + 1; b < serie.size(); ++b)
                    *stesseRighe += CalcolaSeriePeriodi::SerieStesseRighe(serie[a], serie[b]);
        }
        return Figure(calcolo, m_messaggi);
    }

    // Every field of every row of the whole journal, built anew.
    QString RigheJournal()
    {
        const auto journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti(), true);
        QStringList testi;
        const RigaList &righe = journal->GetRighe();
        for (int r = 0; r < righe.Count(); ++r) {
            QStringList campi;
            for (const auto &voce : righe.At(r).campiDati.Voci())
                campi << QStringLiteral("%1=%2").arg(voce.colonna).arg(voce.testo);
            testi << campi.join(QLatin1Char(' '));
        }
        return testi.join(QLatin1Char('\n'));
    }

    MsgMgr m_messaggi;
    std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    ContDoppia *app = nullptr;
};

TEST_P(SerieDaRegistrazioni, the_postings_give_the_figures_of_the_journal_rows)
{
    const auto ripristina = qScopeGuard([] {
        LavoroParallelo::minimoDiProva = 0;
        LavoroParallelo::threadDiProva = 0;
    });
    // The whole journal rows, every series read in turn in one thread.
    LavoroParallelo::threadDiProva = 1;
    bool registrazioni = true;
    const QString attesi = Calcola(false, &registrazioni);
    EXPECT_FALSE(registrazioni);
    EXPECT_TRUE(attesi.contains(QStringLiteral("\nundated 1\n")));
    EXPECT_EQ(Calcola(true, &registrazioni), attesi);
    EXPECT_TRUE(registrazioni);

    // The series read side by side, from the rows and from the postings of
    // transactions built in runs of one row.
    LavoroParallelo::threadDiProva = 4;
    EXPECT_EQ(Calcola(false, &registrazioni), attesi);
    LavoroParallelo::minimoDiProva = 1;
    EXPECT_EQ(Calcola(true, &registrazioni), attesi);
    EXPECT_TRUE(registrazioni);
}

// A run whose recalculation kept its checks of the transactions reads them
// back in the journal: the figures, the messages and the journal rows are
// those of the rows' own checks, in one thread and side by side.
TEST_P(SerieDaRegistrazioni, the_checks_kept_by_the_recalculation_give_the_same_figures)
{
    const auto ripristina = qScopeGuard([this] {
        LavoroParallelo::minimoDiProva = 0;
        LavoroParallelo::threadDiProva = 0;
        app->SetTieniControlli(false);
    });
    LavoroParallelo::threadDiProva = 1;
    bool registrazioni = false;
    const QString attesi = Calcola(true, &registrazioni);
    const QString righe = RigheJournal();
    ASSERT_FALSE(righe.isEmpty());

    app->SetTieniControlli(true);
    app->Ricalcola();
    EXPECT_EQ(Calcola(true, &registrazioni), attesi);
    EXPECT_TRUE(registrazioni);
    EXPECT_EQ(RigheJournal(), righe);
    LavoroParallelo::threadDiProva = 4;
    LavoroParallelo::minimoDiProva = 1;
    EXPECT_EQ(Calcola(true, &registrazioni), attesi);
    EXPECT_EQ(RigheJournal(), righe);
    // The recalculation side by side keeps them too.
    app->Ricalcola();
    EXPECT_EQ(Calcola(true, &registrazioni), attesi);
    EXPECT_EQ(RigheJournal(), righe);
}

// Each series read in parts side by side gives the figures and the messages
// of the reading in one thread, also where an account's fields of the series
// hold values before the reading (counted once, or, with more decimals than
// the fixed sums print, sending the series back to the rows) and where an
// amount too large for the fixed sums stops the parts after it.
TEST_P(SerieDaRegistrazioni, read_in_parts_each_series_gives_the_figures_of_one_reading)
{
    const auto ripristina = qScopeGuard([] {
        LavoroParallelo::minimoDiProva = 0;
        LavoroParallelo::threadDiProva = 0;
    });
    const int base = CalcolaSeriePeriodi::PrimoNcdSerie;
    const int passo = CalcolaSeriePeriodi::NcdPerSerie;
    const struct
    {
        const char *nome;
        std::function<void()> prepara;
    } casi[] = {
        {"values in the fields of the first series",
         [&] {
             // 1000 stands in rows all over the journal: in many parts.
             for (int offset = 0; offset < 5; ++offset)
                 ValoreConto("1000", base + offset, "7.25");
             ValoreConto("4000", base + CalcolaSeriePeriodi::OFFSET_SALDO, "-1.50");
         }},
        {"a value with more decimals than the rounding",
         [&] { ValoreConto("1000", base + passo + CalcolaSeriePeriodi::OFFSET_SALDO, "0.125"); }},
        {"an amount too large for the fixed sums",
         [&] {
             using contbasetest::Aggiungi;
             using contbasetest::Riga;
             for (const auto &movimento : std::vector<std::vector<std::pair<int, const char *>>>{
                      {{1010, "20260802"},
                       {1350, "1000:X"},
                       {1351, "2000"},
                       {1370, "EUR"},
                       {1371, "98765432109876543210.00"}},
                      {{1010, "20260903"},
                       {1350, "1000:W"},
                       {1351, "4000:V"},
                       {1370, "EUR"},
                       {1371, "3.00"}}})
                 Aggiungi(cartella.get(), ContBase::ID_TAB_MOVIMENTI, Riga(movimento));
             app->Ricalcola();
         }},
    };
    bool registrazioni = false;
    LavoroParallelo::threadDiProva = 1;
    QString prima = Calcola(true, &registrazioni);
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        LavoroParallelo::threadDiProva = 1;
        LavoroParallelo::minimoDiProva = 0;
        const QString attesi = Calcola(true, &registrazioni);
        EXPECT_TRUE(registrazioni);
        // The case changes the figures: the reading meets it.
        EXPECT_NE(attesi, prima);
        // More threads than series: every row and posting a part of its own.
        LavoroParallelo::threadDiProva = 64;
        LavoroParallelo::minimoDiProva = 1;
        EXPECT_EQ(Calcola(true, &registrazioni), attesi);
        // A few parts of several rows each.
        LavoroParallelo::threadDiProva = 3;
        EXPECT_EQ(Calcola(true, &registrazioni), attesi);
        prima = attesi;
    }
}

// The series that pass the same rows (the amounts in the accounts' currency
// beside the document's) read in one pass give the figures and messages of
// each series read on its own: in one thread and in parts, where one
// series' fields send it back to the rows and not the others, where an
// amount too large stops them all, and after rows changed since a run.
TEST_P(SerieDaRegistrazioni, series_read_in_one_pass_give_the_figures_of_each_read_alone)
{
    const auto ripristina = qScopeGuard([] {
        LavoroParallelo::minimoDiProva = 0;
        LavoroParallelo::threadDiProva = 0;
        CalcolaSeriePeriodi::serieUnaAUna = false;
    });
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const int base = CalcolaSeriePeriodi::PrimoNcdSerie;
    const int passo = CalcolaSeriePeriodi::NcdPerSerie;
    const struct
    {
        const char *nome;
        std::function<void()> prepara;
    } casi[] = {
        {"the file as it is",
         [] {
         }},
        {"values in the fields of the first two series",
         [&] {
             for (int offset = 0; offset < 5; ++offset) {
                 ValoreConto("1000", base + offset, "7.25");
                 ValoreConto("4000", base + passo + offset, "-3.10");
             }
         }},
        {"a value with more decimals in the second series' fields only",
         [&] {
             ValoreConto("1010", base + passo + CalcolaSeriePeriodi::OFFSET_SALDO, "0.125");
         }},
        {"a transaction changed and recalculated",
         [&] {
             movimenti->GetRigaList(RigaList::IdListaBase)
                 .At(1)
                 .CampoDatiSetString(1371, QStringLiteral("81.35"));
             app->Ricalcola();
         }},
        {"an amount too large for the fixed sums",
         [&] {
             contbasetest::Aggiungi(cartella.get(),
                                    ContBase::ID_TAB_MOVIMENTI,
                                    contbasetest::Riga({{1010, "20260802"},
                                                        {1350, "1000:X"},
                                                        {1351, "2000"},
                                                        {1370, "EUR"},
                                                        {1371, "98765432109876543210.00"}}));
             app->Ricalcola();
         }},
    };
    const struct
    {
        int thread;
        int minimo;
    } divisioni[] = {{1, 0}, {3, 1}, {64, 1}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        for (const auto &divisione : divisioni) {
            SCOPED_TRACE(divisione.thread);
            LavoroParallelo::threadDiProva = divisione.thread;
            LavoroParallelo::minimoDiProva = divisione.minimo;
            bool registrazioni = false;
            int stesseRighe = 0;
            CalcolaSeriePeriodi::serieUnaAUna = true;
            const QString attesi = Calcola(true, &registrazioni, &stesseRighe);
            EXPECT_TRUE(registrazioni);
            EXPECT_GT(stesseRighe, 0);
            CalcolaSeriePeriodi::serieUnaAUna = false;
            EXPECT_EQ(Calcola(true, &registrazioni), attesi);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Suddivisioni,
    SerieDaRegistrazioni,
    ::testing::Values(std::make_pair("one_period", [](CreaListaSerie_Parametri &) {}),
                      std::make_pair("months_with_total",
                                     [](CreaListaSerie_Parametri &s) {
                                         s.tipoSuddivisione =
                                             CreaListaSerie_Parametri::SuddivisionePeriodi;
                                         s.contiPeriodiNrMesi = 1;
                                         s.maxNrPeriodi = 12;
                                         s.colonnaTotalePeriodi = true;
                                     }),
                      std::make_pair("quarters",
                                     [](CreaListaSerie_Parametri &s) {
                                         s.tipoSuddivisione =
                                             CreaListaSerie_Parametri::SuddivisionePeriodi;
                                         s.contiPeriodiNrMesi = 3;
                                         s.maxNrPeriodi = 4;
                                     }),
                      std::make_pair("segments",
                                     [](CreaListaSerie_Parametri &s) {
                                         s.tipoSuddivisione =
                                             CreaListaSerie_Parametri::SuddivisioneSegmenti;
                                         s.nrLivelloSegmento = 1;
                                     })),
    [](const auto &info) { return std::string(info.param.first); });

} // namespace
