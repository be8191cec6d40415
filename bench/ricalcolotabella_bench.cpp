// Group totals over an accounts table: accounts summing into a four-level
// group tree (ten members per group), three amount columns, signed codes,
// row styles and tree order.
#include "base/services/indicechiavi.h"
#include "base/document/ricalcolotabella.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {
constexpr int kGruppo = 1;
constexpr int kSommaIn = 2;
constexpr int kSaldo = 3;
constexpr int kApertura = 4;
constexpr int kBudget = 5;

// Accounts are appended first, with an empty group code, then the groups level by level, so each
// group row comes after the rows that sum into it. Only the accounts carry amounts.
RigaList Piano(int conti)
{
    RigaList lista;
    int sequenza = 0;
    auto aggiungi = [&](const QString &gruppo, const QString &sommaIn, int valore) {
        TipoRiga riga;
        riga.CampoDatiSetString(kGruppo, gruppo);
        riga.CampoDatiSetString(kSommaIn, sommaIn);
        if (valore != 0) {
            // For example, 123 is stored as 123.23 in the first amount column, -123 in the second
            // and 369 in the third.
            riga.CampoDatiSetString(kSaldo, QStringLiteral("%1.%2").arg(valore).arg(valore % 100));
            riga.CampoDatiSetString(kApertura, QString::number(-valore));
            riga.CampoDatiSetString(kBudget, QString::number(valore * 3));
        }
        riga.CampoDatiSetString(RicalcoloTabella::NcdSequenza, QString::number(++sequenza));
        lista.AppendRiga(riga, true);
    };
    // Group g<level>_<n> sums into g<level+1>_<n/10>; accounts into g1_<i/10>.
    for (int i = 0; i < conti; ++i)
        aggiungi(QString(),
                 (i % 7 == 0 ? QStringLiteral("-g1_") : QStringLiteral("g1_"))
                     + QString::number(i / 10),
                 1 + i % 997);
    // Rounded up so that an incomplete last ten still gets its group: 1000 accounts need 100
    // groups, 1001 need 101.
    int gruppi = (conti + 9) / 10;
    for (int livello = 1; gruppi > 0; ++livello) {
        const QString prefisso = QStringLiteral("g%1_").arg(livello);
        const QString sopra = QStringLiteral("g%1_").arg(livello + 1);
        for (int g = 0; g < gruppi; ++g)
            aggiungi(prefisso + QString::number(g),
                     gruppi > 1 ? sopra + QString::number(g / 10) : QString(),
                     0);
        // Rounding up would keep a single group at 1 forever, so that case sets 0 and ends the
        // loop. From 1000 accounts the levels hold 100, 10 and 1 groups.
        gruppi = gruppi > 1 ? (gruppi + 9) / 10 : 0;
    }
    return lista;
}

void BM_RicalcolaGruppi(benchmark::State &state)
{
    const RigaList piano = Piano(int(state.range(0)));
    IndiceChiavi indice(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    indice.colonnaGruppo = kGruppo;
    indice.colonnaSommaIn = kSommaIn;
    indice.normalizzaCodici = true;
    indice.impostaStili = true;
    indice.ordinaAlbero = state.range(1) != 0;
    indice.Aggiungi(kSaldo);
    indice.Aggiungi(kApertura);
    indice.Aggiungi(kBudget);
    // Comes after the plan is built, so that the peak reported at the end is not one reached while
    // generating the rows.
    ResetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration recalculates its own copy, made while the timer is paused, so no run
        // starts from rows an earlier one has worked on.
        RigaList righe = piano;
        state.ResumeTiming();
        RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);
        benchmark::DoNotOptimize(righe.Count());
    }
    // Accounts and groups together: 1000 accounts give 1111 rows.
    state.counters["rows"] = piano.Count();
    state.counters["peak_MB"] = PeakRssMb();
}
// Second argument: 1 with the tree-order sort.
BENCHMARK(BM_RicalcolaGruppi)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
