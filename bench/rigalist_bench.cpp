// Sorting a row list of 100,000 rows by two keys: the list's rank-based sort
// beside a plain std::sort of the rows with the key comparison.
#include "base/table/rigalist.h"
#include "system/struccampichiavisort.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {
constexpr int kRighe = 100000;
constexpr int kDate = 1;
constexpr int kDescrizione = 2;
constexpr int kConto = 3;
constexpr int kImporto = 4;

// A journal-like table: two years of dates, a few thousand descriptions,
// 500 accounts and amounts; the rows come in a scrambled order.
RigaList Lista(bool descrizioniTutteDiverse)
{
    RigaList lista;
    for (int i = 0; i < kRighe; ++i) {
        const int r = int((quint64(i) * 7919u) % kRighe);
        TipoRiga riga;
        riga.CampoDatiSetString(kDate,
                                QStringLiteral("2024%1%2")
                                    .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                                    .arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        const int descrizione = descrizioniTutteDiverse ? r : r % 3000;
        riga.CampoDatiSetString(kDescrizione,
                                QStringLiteral("Invoice %1 customer").arg(descrizione));
        riga.CampoDatiSetString(kConto, QString::number(1000 + r % 500));
        riga.CampoDatiSetString(
            kImporto, QStringLiteral("%1.%2").arg(r % 10000).arg(r % 100, 2, 10, QLatin1Char('0')));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

StruCampiChiaviSort Chiavi(int primo, int tipoPrimo, int secondo, int tipoSecondo)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = primo;
    chiavi.tipoValoreCampo[0] = tipoPrimo;
    chiavi.campoChiave[1] = secondo;
    chiavi.tipoValoreCampo[1] = tipoSecondo;
    chiavi.ascendente[1] = false;
    return chiavi;
}

void Ordina(benchmark::State &state, bool tutteDiverse, const StruCampiChiaviSort &chiavi)
{
    const RigaList originale = Lista(tutteDiverse);
    for (auto _ : state) {
        // Copying and freeing the rows stay outside the measured time.
        state.PauseTiming();
        auto lista = std::make_unique<RigaList>(originale);
        state.ResumeTiming();
        lista->Sort(chiavi);
        benchmark::DoNotOptimize(lista->righe.data());
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
}

// The same order by comparing rows directly, as a reference.
void OrdinaDiretto(benchmark::State &state, bool tutteDiverse, const StruCampiChiaviSort &chiavi)
{
    const RigaList originale = Lista(tutteDiverse);
    for (auto _ : state) {
        state.PauseTiming();
        auto lista = std::make_unique<RigaList>(originale);
        state.ResumeTiming();
        for (int i = 0; i < lista->Count(); ++i)
            lista->At(i).campiDati.SetPosizione(i);
        std::sort(lista->righe.begin(), lista->righe.end(), [&](const auto &a, const auto &b) {
            return chiavi.IsLessThan(a->campiDati, b->campiDati);
        });
        benchmark::DoNotOptimize(lista->righe.data());
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
}

// The baseline for text keys: the distinct descriptions sorted by plain
// collation keys, one key per text, then a sort of the keys.
void BM_CollatorChiavi_DescrizioniDiverse(benchmark::State &state)
{
    const RigaList originale = Lista(true);
    std::vector<QString> testi;
    testi.reserve(size_t(originale.Count()));
    for (int i = 0; i < originale.Count(); ++i)
        testi.push_back(originale.At(i).campiDati.GetValore(kDescrizione));
    const QCollator collator;
    for (auto _ : state) {
        std::vector<QCollatorSortKey> chiavi;
        chiavi.reserve(testi.size());
        for (const QString &testo : testi)
            chiavi.push_back(collator.sortKey(testo));
        std::vector<int> ordine(testi.size());
        std::iota(ordine.begin(), ordine.end(), 0);
        std::sort(ordine.begin(), ordine.end(), [&](int x, int y) {
            return chiavi[size_t(x)].compare(chiavi[size_t(y)]) < 0;
        });
        benchmark::DoNotOptimize(ordine.data());
    }
}

void BM_Sort_DataDescrizione(benchmark::State &state)
{
    Ordina(state, false, Chiavi(kDate, 3, kDescrizione, 0));
}
void BM_Sort_ContoImporto(benchmark::State &state)
{
    Ordina(state, false, Chiavi(kConto, 0, kImporto, 2));
}
void BM_Sort_DescrizioniDiverseImporto(benchmark::State &state)
{
    Ordina(state, true, Chiavi(kDescrizione, 0, kImporto, 2));
}
void BM_Diretto_DataDescrizione(benchmark::State &state)
{
    OrdinaDiretto(state, false, Chiavi(kDate, 3, kDescrizione, 0));
}
void BM_Diretto_DescrizioniDiverseImporto(benchmark::State &state)
{
    OrdinaDiretto(state, true, Chiavi(kDescrizione, 0, kImporto, 2));
}
} // namespace

BENCHMARK(BM_Sort_DataDescrizione)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort_ContoImporto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort_DescrizioniDiverseImporto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollatorChiavi_DescrizioniDiverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diretto_DataDescrizione)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diretto_DescrizioniDiverseImporto)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Text order depends on the collation locale: measure under the one the tests pin.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
