// Rows of 100,000 x 10 fields: memory per row and the cost of filling,
// copying, sorting and writing them, for ContCampo and for the hash and map
// layouts it could have used.
#include "system/contcampo.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QMap>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace {
// Runs synthetic rows through two kinds of measurement. The memory benchmarks share one template
// that makes the texts, fills rows through a caller's lambda and compares heap figures before and
// after. The timing benchmarks start from one prepared vector of rows and repeat a copy, a sort or
// an array conversion on it. All texts are computed from row and field numbers, so runs see the
// same data.
constexpr int kRighe = 100000;
constexpr int kCampi = 10;
// Field c of a row is stored under kColonne[c]. The identifiers have gaps and ascend, so a row is
// filled in key order.
const int kColonne[kCampi] = {1, 2, 4, 100, 101, 102, 103, 104, 200, 4096};

QString Testo(int riga, int campo)
{
    // Fields 0, 3, 6 and 9 hold numbers: row 13, field 0 gives 102947 % 100000, so "2947.25".
    if (campo % 3 == 0)
        return QString::number((riga * 7919 + campo) % 100000) + QStringLiteral(".25");
    // Row numbers wrap at 977, so each text recurs about 102 times in a column and sorting on it
    // meets many equal keys.
    return QStringLiteral("Testo %1-%2").arg(riga % 977).arg(campo);
}

size_t Allocati()
{
    // A process-wide figure, so it has meaning only as a difference between two calls.
    return mallinfo2().uordblks;
}

template<typename Riga, typename Set>
void Memoria(benchmark::State &state, Set set)
{
    // The texts are made first and shared, so the figure is the container alone.
    std::vector<QString> testi;
    testi.reserve(size_t(kRighe) * kCampi);
    for (int r = 0; r < kRighe; ++r)
        for (int c = 0; c < kCampi; ++c)
            testi.push_back(Testo(r, c));
    for (auto _ : state) {
        const size_t prima = Allocati();
        std::vector<Riga> righe(kRighe);
        // The texts lie row after row: row 2, field 3 is element 23.
        for (int r = 0; r < kRighe; ++r)
            for (int c = 0; c < kCampi; ++c)
                set(righe[size_t(r)], kColonne[c], testi[size_t(r) * kCampi + size_t(c)]);
        // Read while righe is still alive; after the closing brace its blocks would already be
        // released.
        const size_t dopo = Allocati();
        state.counters["bytes_per_row"] = double(dopo - prima) / kRighe;
        benchmark::DoNotOptimize(righe.data());
    }
}

void BM_Memoria_ContCampo(benchmark::State &state)
{
    Memoria<ContCampo>(state, [](ContCampo &cc, int c, const QString &t) { cc.SetValore(c, t); });
}
void BM_Memoria_QHash(benchmark::State &state)
{
    Memoria<QHash<int, QString>>(
        state, [](QHash<int, QString> &h, int c, const QString &t) { h.insert(c, t); });
}
void BM_Memoria_QMap(benchmark::State &state)
{
    Memoria<QMap<int, QString>>(
        state, [](QMap<int, QString> &m, int c, const QString &t) { m.insert(c, t); });
}

std::vector<ContCampo> Righe()
{
    std::vector<ContCampo> righe(kRighe);
    for (int r = 0; r < kRighe; ++r)
        for (int c = 0; c < kCampi; ++c)
            righe[size_t(r)].SetValore(kColonne[c], Testo(r, c));
    return righe;
}

void BM_Copia(benchmark::State &state)
{
    const std::vector<ContCampo> righe = Righe();
    for (auto _ : state) {
        // The copy is destroyed inside the loop body, so its release is timed as well.
        std::vector<ContCampo> copia = righe;
        benchmark::DoNotOptimize(copia.data());
    }
}

void Ordina(benchmark::State &state, int colonna, int tipo, bool alfanumerico)
{
    const std::vector<ContCampo> righe = Righe();
    StruCampiChiaviSort s;
    s.campoChiave[0] = colonna;
    s.tipoValoreCampo[0] = tipo;
    s.stringNumeric[0] = alfanumerico;
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a fresh unsorted copy; that copy is part
        // of the measured time.
        std::vector<ContCampo> lista = righe;
        // Positions are set to the order before sorting, as std::sort does not keep equal elements
        // in place.
        for (int i = 0; i < kRighe; ++i)
            lista[size_t(i)].SetPosizione(i);
        std::sort(lista.begin(), lista.end(), [&s](const ContCampo &a, const ContCampo &b) {
            return s.IsLessThan(a, b);
        });
        benchmark::DoNotOptimize(lista.data());
    }
}

void BM_Ordina_Importo(benchmark::State &state)
{
    // Column 1 is field 0, whose texts are numbers.
    Ordina(state, 1, 2, true);
}
void BM_Ordina_TestoAlfanumerico(benchmark::State &state)
{
    Ordina(state, 2, 0, true);
}
// Same column as the alphanumeric sort, with the stringNumeric flag off, so the two results can be
// compared.
void BM_Ordina_TestoSemplice(benchmark::State &state)
{
    Ordina(state, 2, 0, false);
}

void BM_ToUShortArray(benchmark::State &state)
{
    const std::vector<ContCampo> righe = Righe();
    for (auto _ : state) {
        int n = 0;
        for (const ContCampo &cc : righe)
            benchmark::DoNotOptimize(cc.ToUShortArray(n));
    }
}
} // namespace

BENCHMARK(BM_Memoria_ContCampo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memoria_QHash)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memoria_QMap)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Copia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordina_Importo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordina_TestoAlfanumerico)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordina_TestoSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToUShortArray)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
