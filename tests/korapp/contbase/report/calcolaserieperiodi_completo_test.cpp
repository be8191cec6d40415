// The period series of a statement report on two saved double-entry files:
// the current year 2024 and its previous year 2023.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// Field numbers. 1010 is used twice, as the group in the accounts table and as the date in the
// transaction and budget tables, so the constant must suit the table being written.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kApertura = 1024;
constexpr int kData = 1010;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;

// Writes one double-entry row. Once the series are computed, the amount counts as positive on the
// debit account and as negative on the credit account.
void Movimento(KorCartella *documento,
               int tabella,
               const char *data,
               const char *dare,
               const char *avere,
               const char *importo)
{
    AmbienteFile::Aggiungi(
        documento, tabella, {{kData, data}, {kDare, dare}, {kAvere, avere}, {kImporto, importo}});
}

ColonnaReport Colonna(const char *id)
{
    ColonnaReport colonna;
    colonna.idColonna = QString::fromLatin1(id);
    colonna.grColonna = QStringLiteral("BALANCE");
    return colonna;
}

class SerieCompleto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous year comes first, because the current file refers to p1.ac2 and that file
        // must be on disk before the journal is built.
        KorCartella *p1 = amb.Nuovo();
        ContDoppia *app1 = AmbienteFile::App(p1);
        app1->datiBaseConta.dataInizio = QStringLiteral("20230101");
        app1->datiBaseConta.dataFine = QStringLiteral("20231231");
        for (const Campi &c : {Campi{{kConto, "1000"}, {kGr, "G"}},
                               Campi{{kConto, "3000"}, {kGr, "G"}},
                               Campi{{kGruppo, "G"}}})
            AmbienteFile::Aggiungi(p1, ContBase::ID_TAB_CONTI, c);
        // This is the sole movement of 2023. It gives 1000 a debit and 3000 a credit of 40.00, and
        // so the figures of series 2.
        Movimento(p1, ContBase::ID_TAB_MOVIMENTI, "20230310", "1000", "3000", "40.00");
        app1->Ricalcola();
        ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
        amb.mgr.RilasciaCartella(p1, false);

        corrente = amb.Nuovo();
        app = AmbienteFile::App(corrente);
        app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        app->datiBaseConta.conTabBudget = true;
        // The budget table is added when the document has none. release() hands the bare pointer
        // to the document, and CollegaTabelle runs afterwards so that the new table is there to be
        // linked.
        if (!corrente->GetDataUnit(ContBase::ID_TAB_BUDGET))
            corrente->AggiungiDataUnit(app->CreaTabBudget().release());
        app->CollegaTabelle();
        // Rows that the budget table may already hold are cleared, so the 60.00 below is its
        // single amount.
        corrente->GetDataUnit(ContBase::ID_TAB_BUDGET)
            ->GetRigaList(RigaList::IdListaBase)
            .ClearRighe();
        for (const Campi &c : {Campi{{kConto, "1000"}, {kGr, "G"}, {kApertura, "100.00"}},
                               Campi{{kConto, "3000"}, {kGr, "G"}},
                               Campi{{kConto, "4000"}},
                               Campi{{kConto, "5000"}},
                               Campi{{kGruppo, "G"}},
                               Campi{{kConto, ":A"}},
                               Campi{{kConto, "::X"}}})
            AmbienteFile::Aggiungi(corrente, ContBase::ID_TAB_CONTI, c);
        // The debit account names segments A and X, so the 50.00 also reaches the rows :A and ::X.
        Movimento(corrente, ContBase::ID_TAB_MOVIMENTI, "20240115", "1000:A:X", "3000", "50.00");
        Movimento(corrente, ContBase::ID_TAB_MOVIMENTI, "20240220", "3000", "1000", "20.00");
        Movimento(corrente, ContBase::ID_TAB_MOVIMENTI, "20240301", "5000", "1000", "5.00");
        Movimento(corrente, ContBase::ID_TAB_MOVIMENTI, "20240415", "1000", "3000", "7.00");
        Movimento(corrente, ContBase::ID_TAB_BUDGET, "20240201", "1000", "4000", "60.00");
        app->Ricalcola();
        // An account removed from the chart after its transaction was recalculated.
        RigaList &conti =
            corrente->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        for (int r = 0; r < conti.Count(); ++r)
            if (conti.At(r).CampoDatiGetRef(kConto) == QLatin1String("5000"))
                conti.RemoveAt(r);
        // Saved after both the recalculation and the removal: the transaction still names 5000
        // while the chart no longer has it.
        ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));

        periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
        calcolo.reset(new CalcolaSeriePeriodi(app));
        calcolo->ImpostaJournal(JournalTransactionsParam::ParametriSerie(periodo));
        ASSERT_TRUE(calcolo->GetJournal());
        // Messages from building the files are dropped, so that a test sees those of its own
        // calculation.
        amb.msgMgr.ClearList();
    }

    void TearDown() override
    {
        // The calculator was built on the app of the current document, so it goes first. corrente
        // is still null when SetUp stopped early.
        calcolo.reset();
        if (corrente)
            amb.mgr.RilasciaCartella(corrente, false);
    }

    // Offsets 0 to ultimo of the series on the row of the account or group.
    QStringList
    Importi(int id, const char *conto, int ultimo = CalcolaSeriePeriodi::OFFSET_MOVIMENTO)
    {
        const KDTabDati *conti = calcolo->GetTabellaConti();
        const RigaList &righe = conti->GetRighe();
        for (int r = 0; r < righe.Count(); ++r) {
            const TipoRiga &riga = righe.At(r);
            // Group rows have no account id, so their key is taken from the group field.
            const QString chiave = riga.CampoDatiGetString(kConto).isEmpty()
                                       ? riga.CampoDatiGetString(kGruppo)
                                       : riga.CampoDatiGetString(kConto);
            if (chiave != QLatin1String(conto))
                continue;
            QStringList valori;
            for (int offset = 0; offset <= ultimo; ++offset)
                valori.append(riga.CampoDatiGetString(calcolo->GetNcdSerie(id, offset)));
            return valori;
        }
        // A text that no amount can equal, so a missing row is told apart from a row of empty
        // amounts.
        return {QStringLiteral("no row")};
    }

    AmbienteFile amb;
    KorCartella *corrente = nullptr;
    ContDoppia *app = nullptr;
    DatiSelezionaPeriodo periodo;
    std::unique_ptr<CalcolaSeriePeriodi> calcolo;
};

TEST_F(SerieCompleto, report_columns_computed_over_both_years)
{
    // ACTUAL_OPENING adds no series of its own, as the current one already has an opening column.
    // The four columns therefore give two actual series, the budget and the difference.
    QList<ColonnaReport> colonne{Colonna("ACTUAL"),
                                 Colonna("ACTUAL_OPENING"),
                                 Colonna("ACTUAL_PREVYEAR"),
                                 Colonna("BUDGET_DIFF_ACTUAL")};
    calcolo->CreaSerieDaColonne(periodo, colonne, nullptr, false, true, 0, QStringList());
    // Current 1, previous year 2, budget 3, difference 4.
    ASSERT_EQ(calcolo->GetSerie().size(), 4);
    EXPECT_EQ(calcolo->GetSerie()[2].chiaveAnno, "P1");
    calcolo->Calcola();
    ASSERT_NE(calcolo->GetTabellaConti(), nullptr);

    // Opening, debit, credit, balance, movement; the April row lies after the period.
    EXPECT_EQ(Importi(1, "1000"), QStringList({"100.00", "50.00", "25.00", "125.00", "25.00"}));
    // 20.00 debited in February against 50.00 credited in January gives -30.00. The 7.00 of April
    // is left out.
    EXPECT_EQ(Importi(1, "3000"), QStringList({"", "20.00", "50.00", "-30.00", "-30.00"}));
    // The group adds up its accounts column by column: debit 50 + 20 = 70, credit 25 + 50 = 75,
    // balance 125 - 30 = 95.
    EXPECT_EQ(Importi(1, "G"), QStringList({"100.00", "70.00", "75.00", "95.00", "-5.00"}));
    EXPECT_EQ(Importi(1, ":A", 3).last(), "50.00");
    EXPECT_EQ(Importi(1, "::X", 3).last(), "50.00");
    EXPECT_EQ(Importi(2, "1000"), QStringList({"", "40.00", "", "40.00", "40.00"}));
    // 40 and -40 cancel out, and a zero shows as an empty text.
    EXPECT_EQ(Importi(2, "G"), QStringList({"", "40.00", "40.00", "", ""}));
    // The budget opens with the accounts' opening amounts.
    EXPECT_EQ(Importi(3, "G"), QStringList({"100.00", "60.00", "", "160.00", "60.00"}));
    EXPECT_EQ(Importi(3, "4000"), QStringList({"", "", "60.00", "-60.00", "-60.00"}));
    // The group's difference from its own totals: 95 - 160 over 160, -5 - 60 over 60.
    EXPECT_EQ(Importi(4, "G", 3), QStringList({"-65.00", "-40.63", "-65.00", "-108.33"}));
    // For 1000 the balance gives 125 - 160 = -35, and over 160 that is -21.875, rounded to -21.88.
    // The movement gives 25 - 60 = -35, and over 60 that is -58.33.
    EXPECT_EQ(Importi(4, "1000", 3), QStringList({"-35.00", "-21.88", "-35.00", "-58.33"}));
    // The 5.00 debited to 5000 finds no row and is reported, while its credit still counts in the
    // 25.00 of account 1000.
    ASSERT_EQ(amb.Messaggi(), QStringList({"Account not found"}));
    EXPECT_EQ(amb.msgMgr.GetMessaggio(amb.msgMgr.GetListaMessaggi().first()).testoExtra, "5000");

    // A copy, since the second run writes the table again and a reference would show its new
    // figures. A run that added to the old amounts would show up as a difference here.
    const RigaList primo = calcolo->GetTabellaConti()->GetRighe();
    calcolo->Calcola();
    const RigaList &secondo = calcolo->GetTabellaConti()->GetRighe();
    ASSERT_EQ(secondo.Count(), primo.Count());
    for (int r = 0; r < primo.Count(); ++r)
        for (int id = 1; id <= 4; ++id)
            for (int offset = 0; offset <= CalcolaSeriePeriodi::OFFSET_MOVIMENTO; ++offset) {
                const int ncd = calcolo->GetNcdSerie(id, offset);
                EXPECT_EQ(secondo.At(r).CampoDatiGetString(ncd),
                          primo.At(r).CampoDatiGetString(ncd))
                    << r << " " << ncd;
            }
}

} // namespace

namespace {

// Tells the test to take the expected count from the segment list. The value must differ from real
// counts and from the -1 that richieste starts with.
constexpr int kUnaPerSegmento = -2;

struct CasoSuddivisione
{
    const char *nome;
    int tipo;
    int mesi;
    int livello;
    bool controllaDurata;
    bool atteso;
    int richieste;
};

class SerieSuddivisione : public SerieCompleto,
                          public ::testing::WithParamInterface<CasoSuddivisione>
{};

TEST_P(SerieSuddivisione, requests_the_series_of_the_subdivision)
{
    const CasoSuddivisione &caso = GetParam();
    CreaListaSerie_Parametri impostazioni;
    impostazioni.tipoSuddivisione = caso.tipo;
    impostazioni.contiPeriodiNrMesi = caso.mesi;
    impostazioni.nrLivelloSegmento = caso.livello;
    impostazioni.periodo = periodo;
    impostazioni.periodo.periodoSpecificato = true;
    // Starts at -1, so a call that leaves the count unset does not pass for one that requested
    // nothing.
    int richieste = -1;
    EXPECT_EQ(calcolo->CreaSerieSuddivisione(
                  impostazioni, {Colonna("ACTUAL")}, nullptr, caso.controllaDurata, &richieste),
              caso.atteso);
    if (caso.richieste == kUnaPerSegmento) {
        ListaConti lista;
        const QStringList segmenti = calcolo->ListaSegmentiLivello(impostazioni, lista);
        // The list must contain A, or an empty list and a count of 0 would agree without showing
        // anything.
        EXPECT_TRUE(segmenti.contains(QStringLiteral("A"))) << segmenti.join(',').toStdString();
        EXPECT_EQ(richieste, segmenti.size());
    } else {
        EXPECT_EQ(richieste, caso.richieste);
    }
    if (caso.richieste > 0 || caso.richieste == kUnaPerSegmento) {
        EXPECT_FALSE(calcolo->GetSerie().isEmpty());
    }
}

// Length 0 is refused for one period when the check is asked for, but for periods even without it.
// The first quarter in steps of one month gives 3 requests. The unknown kind 7 returns true with 0
// requests, so the returned value alone does not tell that series were made.
const CasoSuddivisione kCasiSuddivisione[] = {
    {"one_period", CreaListaSerie_Parametri::SuddivisioneUnPeriodo, 3, 1, true, true, 1},
    {"one_period_without_length_checked",
     CreaListaSerie_Parametri::SuddivisioneUnPeriodo, 0, 1, true, false, 0},
    {"one_period_without_length_unchecked",
     CreaListaSerie_Parametri::SuddivisioneUnPeriodo, 0, 1, false, true, 1},
    {"months_of_the_quarter", CreaListaSerie_Parametri::SuddivisionePeriodi, 1, 1, false, true, 3},
    {"periods_without_length", CreaListaSerie_Parametri::SuddivisionePeriodi, 0, 1, false, false, 0},
    {"segments_of_level_1", CreaListaSerie_Parametri::SuddivisioneSegmenti, 3, 1, false, true, kUnaPerSegmento},
    {"segments_of_level_0", CreaListaSerie_Parametri::SuddivisioneSegmenti, 3, 0, false, false, 0},
    {"segments_without_length_checked",
     CreaListaSerie_Parametri::SuddivisioneSegmenti, 0, 1, true, false, 0},
    {"unknown_kind_requests_nothing", 7, 3, 1, true, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         SerieSuddivisione,
                         ::testing::ValuesIn(kCasiSuddivisione),
                         korvel::NomiCasi(&CasoSuddivisione::nome));

} // namespace
