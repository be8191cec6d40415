// The table model over a 100,000-row table: display text of one cell per
// iteration (Text, Amount and Date columns), and one full sort of the proxy by
// an Amount, a Text and a Date column.
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/model/korsortfilterproxymodel.h"
#include "base/model/kortablemodel.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <QDate>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kRighe = 100000;
constexpr int kIdTabella = 20000;
constexpr int kTesto = 1;
constexpr int kImporto = 2;
constexpr int kData = 3;

// The table and model that all benchmarks here share. The model is declared last and is therefore
// destroyed first, while the document and table it was built on still exist.
struct Ambiente
{
    Ambiente()
    {
        tabella = new KDTabDati(&documento, kIdTabella);
        tabella->SetSalvaDati(true);
        documento.AggiungiDataUnit(tabella);
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Amount"), kImporto, TipoDefCampo(TipoDefCampo::IMPORTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Date"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        tabella->InserisciRigheVuote(0, kRighe);
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        // 7919 shares no factor with 100,000, so v takes each value from 0 to 99,999 exactly once:
        // row 1 gets 7,919 and row 13 gets 102,947 % 100,000 = 2,947. The 64-bit product leaves
        // room for a larger kRighe.
        for (int i = 0; i < kRighe; ++i) {
            // A fixed scramble so that the sort has real work.
            const int v = int((qint64(i) * 7919) % kRighe);
            righe.CampoDatiSet(i, kTesto, QStringLiteral("Customer %1").arg(v));
            // Gives amounts of both signs: v = 7,919 makes -397053.19, and from v = 38,462 on they
            // are positive.
            righe.CampoDatiSet(
                i,
                kImporto,
                QStringLiteral("%1.%2").arg(v * 13 - 500000).arg(v % 100, 2, 10, QLatin1Char('0')));
            // Only 9,000 different dates occur, so each is shared by 11 or 12 rows and the date
            // sort has many ties, while texts and amounts are all different.
            righe.CampoDatiSet(
                i, kData, QDate(2000, 1, 1).addDays(v % 9000).toString(QStringLiteral("yyyyMMdd")));
        }
        modello = std::make_unique<KorTableModel>(tabella);
    }
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    std::unique_ptr<KorTableModel> modello;
};

// Builds the environment on first use, which happens inside a benchmark and so after main has
// created the application object. Filling 100,000 rows is done once, and both callers ask for it
// before their timed loop.
Ambiente &GetAmbiente()
{
    static Ambiente ambiente;
    return ambiente;
}

// Reads one column from top to bottom and starts again after the last row, so 1,000,000 iterations
// make ten passes over the table. DoNotOptimize keeps the compiler from dropping a text that
// nobody uses.
void Leggi(benchmark::State &state, int colonna)
{
    Ambiente &ambiente = GetAmbiente();
    int riga = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ambiente.modello->data(ambiente.modello->index(riga, colonna), Qt::DisplayRole));
        riga = riga + 1 == kRighe ? 0 : riga + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Data_Display_Testo(benchmark::State &state)
{
    // The model counts columns by position from 0, so Text is column 0 although its field number
    // kTesto is 1.
    Leggi(state, 0);
}
void BM_Data_Display_Importo(benchmark::State &state)
{
    Leggi(state, 1);
}
void BM_Data_Display_Data(benchmark::State &state)
{
    Leggi(state, 2);
}

// Sorts through a proxy of its own, so the shared model keeps its row order and each benchmark
// starts from an unsorted proxy.
void Ordina(benchmark::State &state, int colonna)
{
    Ambiente &ambiente = GetAmbiente();
    KorSortfilterProxyModel proxy;
    proxy.SetSourceTableModel(ambiente.modello.get());
    Qt::SortOrder ordine = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(colonna, ordine);
        // Turns the direction each time, since a proxy asked again for the order it already has
        // could answer without sorting. The four iterations run ascending, descending, ascending,
        // descending.
        ordine = ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    if (proxy.rowCount() != kRighe)
        state.SkipWithError("the proxy lost rows");
}

void BM_ProxySort_Importo(benchmark::State &state)
{
    Ordina(state, 1);
}
void BM_ProxySort_Testo(benchmark::State &state)
{
    Ordina(state, 0);
}
void BM_ProxySort_Data(benchmark::State &state)
{
    Ordina(state, 2);
}
} // namespace

BENCHMARK(BM_Data_Display_Testo)->Iterations(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Data_Display_Importo)->Iterations(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Data_Display_Data)->Iterations(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ProxySort_Importo)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxySort_Testo)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxySort_Data)->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when it is
    // constructed; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
