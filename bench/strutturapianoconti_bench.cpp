// The analysis of a large chart of accounts: 10,000 accounts of the four base
// classes under 400 groups, three levels below the root; beside it the group
// paths of the same rows and the child rows of every group row.
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/strutturapianoconti.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGruppo = 1010;
// A row fills either this column or kGruppo: accounts have a number and no group name, group rows
// the reverse. kGr names the parent group in both.
constexpr int kConto = 1011;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;
constexpr int kContiPerClasse = 2500;
// Accounts are dealt out by index modulo 100, so each group holds 25 of the 2,500.
constexpr int kGruppiPerClasse = 100;

void Aggiungi(
    RigaList &righe, const QString &gruppo, const QString &conto, int classe, const QString &gr)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kGruppo, gruppo);
    riga.CampoDatiSetString(kConto, conto);
    // Group rows pass 0, and their class cell is left unset rather than filled with a zero.
    if (classe > 0)
        riga.CampoDatiSetInt(kClasse, classe);
    riga.CampoDatiSetString(kGr, gr);
    righe.AppendRiga(riga, true);
}

// Builds 10,407 rows: 10,000 accounts, 400 groups, four class groups, BS, PL and R. Account 200137
// belongs to G2_37, which leads through K2 and BS to R. Every row comes before its parent, so a
// reader going down the list meets a group name before the row that defines it.
RigaList Piano()
{
    RigaList righe;
    for (int c = 1; c <= 4; ++c) {
        for (int i = 0; i < kContiPerClasse; ++i)
            Aggiungi(righe,
                     QString(),
                     QString::number(c * 100000 + i),
                     c,
                     QStringLiteral("G%1_%2").arg(c).arg(i % kGruppiPerClasse));
        for (int g = 0; g < kGruppiPerClasse; ++g)
            Aggiungi(righe,
                     QStringLiteral("G%1_%2").arg(c).arg(g),
                     QString(),
                     0,
                     QStringLiteral("K%1").arg(c));
        Aggiungi(righe,
                 QStringLiteral("K%1").arg(c),
                 QString(),
                 0,
                 c <= 2 ? QStringLiteral("BS") : QStringLiteral("PL"));
    }
    Aggiungi(righe, QStringLiteral("BS"), QString(), 0, QStringLiteral("R"));
    Aggiungi(righe, QStringLiteral("PL"), QString(), 0, QStringLiteral("R"));
    // The only row with an empty parent, which makes it the root.
    Aggiungi(righe, QStringLiteral("R"), QString(), 0, QString());
    return righe;
}

void BM_AnalizzaPianoConti(benchmark::State &state)
{
    const RigaList righe = Piano();
    for (auto _ : state) {
        // Constructed inside the loop so that each pass analyses from an empty state; the
        // construction is timed too.
        StrutturaPianoConti piano(kGruppo, kGr, kClasse, kConto);
        const bool esito = piano.AnalizzaPianoConti(righe);
        if (!esito)
            state.SkipWithError("the chart is not sound");
        benchmark::DoNotOptimize(esito);
    }
    state.counters["rows"] = righe.Count();
}

void BM_CalcolaPercorsiGruppi(benchmark::State &state)
{
    const RigaList righe = Piano();
    for (auto _ : state) {
        // A new map each pass, so no pass writes over paths that are already there.
        QMap<QString, QString> percorsi;
        CalcolaPercorsiGruppi(righe, kGruppo, kGr, percorsi);
        benchmark::DoNotOptimize(percorsi);
    }
}

void BM_RigheFiglieDiOgniGruppo(benchmark::State &state)
{
    const RigaList righe = Piano();
    StrutturaGruppi struttura;
    // Built once, outside the loop: only the lookups are measured.
    struttura.Costruisci(righe, kGruppo, kGr);
    for (auto _ : state) {
        int figlie = 0;
        // Asks for every row index, accounts included, not just the group rows.
        for (int i = 0; i < righe.Count(); ++i)
            figlie += struttura.GetRigheFiglie(i).size();
        benchmark::DoNotOptimize(figlie);
    }
}

} // namespace

BENCHMARK(BM_AnalizzaPianoConti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcolaPercorsiGruppi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RigheFiglieDiOgniGruppo)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
