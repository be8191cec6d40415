// Cell writes through the table's whole write road (position check, application
// hooks, type validation, store, modified marks, key caches, change signal),
// with no listener connected: 1,000,000 writes per run, one cell per iteration.
// Also the export ids of a large table's rows.
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {
constexpr int kRighe = 1000;
// One write per iteration over 1,000 rows, so each row is written 1,000 times in a run.
constexpr int kScritture = 1000000;
constexpr int kIdTabella = 101;
constexpr int kTesto = 1;
constexpr int kNumero = 2;
constexpr int kImporto = 3;
constexpr int kChiave = 4;

// Hooks that do a little work, so the calls cannot be folded away.
class AppProva : public KorAction
{
public:
    explicit AppProva(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    void CampoModificato(const PosizioneCella &, QString &) override { ++chiamate; }
    bool ConsentiRinominaCampo(const PosizioneCella &, const QString &) override
    {
        // The counter has just been raised, so the answer is true and the write goes on.
        return ++chiamate != 0;
    }
    bool ControllaModificaRiga(const PosizioneCella &p) override { return p.riga >= 0; }
    bool RicalcolaRiga(const PosizioneCella &p) override { return p.campo > 0; }
    quint64 chiamate = 0;
};

// A document with an application, a four-column table and 1,000 empty rows. Each run of Scrivi
// builds its own, so no benchmark meets values written by another. The application and the table
// are handed to the document and are not deleted here.
struct Ambiente
{
    Ambiente()
    {
        documento.SetApplicazione(new AppProva(&documento));
        tabella = new KDTabDati(&documento, kIdTabella);
        tabella->SetSalvaDati(true);
        documento.AggiungiDataUnit(tabella);
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Number"), kNumero, TipoDefCampo(TipoDefCampo::NUMERO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Amount"), kImporto, TipoDefCampo(TipoDefCampo::IMPORTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Key"), kChiave, TipoDefCampo(TipoDefCampo::TESTO)));
        // Makes the fourth column the key; writes to it are measured separately in
        // BM_CampoDatiSet_CampoChiave.
        tabella->SetNcdChiave1(kChiave);
        tabella->InserisciRigheVuote(0, kRighe);
    }
    KorCartella documento;
    KDTabDati *tabella = nullptr;
};

// Makes the values before the timed loop, so that formatting them is not measured. There are 997
// and not 1,000 so that rows and values drift apart: write 0 puts value 0 in row 0, and write
// 1,000 comes back to row 0 with value 1000 % 997 = 3. A row therefore never gets the same value
// twice in a row, and each write is a real change.
QStringList Valori(int ncd)
{
    QStringList valori;
    for (int i = 0; i < 997; ++i) {
        switch (ncd) {
        case kNumero:
            valori << QString::number(i * 37 % 10000);
            break;
        case kImporto:
            // Value 5 becomes 65.05; the padding keeps two decimals on each amount.
            valori << QStringLiteral("%1.%2").arg(i * 13).arg(i % 100, 2, 10, QLatin1Char('0'));
            break;
        default:
            valori << QStringLiteral("Customer %1").arg(i);
        }
    }
    return valori;
}

// The shared body of the four write benchmarks, which differ only in the column. The rows are
// visited in order, again and again, through CampoDatiSet of the table and not of its row list, so
// that the hooks of AppProva take part.
void Scrivi(benchmark::State &state, int ncd)
{
    Ambiente ambiente;
    const QStringList valori = Valori(ncd);
    int i = 0;
    int falliti = 0;
    for (auto _ : state) {
        // Failures are only counted here and reported after the loop, so that the run keeps its
        // full number of writes.
        if (!ambiente.tabella->CampoDatiSet(i % kRighe, ncd, valori.at(i % valori.size())))
            ++falliti;
        ++i;
    }
    if (falliti != 0)
        state.SkipWithError("a write failed");
    state.SetItemsProcessed(state.iterations());
}

void BM_CampoDatiSet_Testo(benchmark::State &state)
{
    Scrivi(state, kTesto);
}
void BM_CampoDatiSet_Numero(benchmark::State &state)
{
    Scrivi(state, kNumero);
}
void BM_CampoDatiSet_Importo(benchmark::State &state)
{
    Scrivi(state, kImporto);
}
// Writes the same texts as BM_CampoDatiSet_Testo, so the difference between the two times is what
// the key column adds.
void BM_CampoDatiSet_CampoChiave(benchmark::State &state)
{
    Scrivi(state, kChiave);
}

// Export ids of 250,000 rows: all of one key (each row after the first takes
// the next free number), and keys shared by ten rows each.
constexpr int kRigheId = 250000;

// Times CreaIdRighe alone; the table is filled before the loop. Unlike Ambiente, the document gets
// no application here, so no hook of AppProva runs.
void CreaId(benchmark::State &state, int righePerChiave)
{
    KorCartella documento;
    auto *tabella = new KDTabDati(&documento, kIdTabella);
    documento.AggiungiDataUnit(tabella);
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Key"), kChiave, TipoDefCampo(TipoDefCampo::TESTO)));
    tabella->SetNcdChiave1(kChiave);
    tabella->InserisciRigheVuote(0, kRigheId);
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Integer division groups neighbouring rows: with 10 rows per key, rows 0 to 9 get K0, rows 10
    // to 19 get K1, and so on up to K24999. The keys go straight into the row list, not through
    // the table's CampoDatiSet.
    for (int i = 0; i < righe.Count(); ++i)
        righe.CampoDatiSet(i, kChiave, QStringLiteral("K%1").arg(i / righePerChiave));
    // All passes work on the same table, so the second and third start from the rows as the first
    // left them.
    for (auto _ : state)
        tabella->CreaIdRighe(QStringLiteral("T"));
    // The id is read back from field 1. The last row stands for the whole table; the fixed row
    // count ensures that there is one.
    if (righe.At(righe.Count() - 1).CampoDatiGetString(1).isEmpty())
        state.SkipWithError("no id made");
    state.SetItemsProcessed(state.iterations() * righe.Count());
}

void BM_CreaIdRighe_UnaChiave(benchmark::State &state)
{
    // With as many rows per key as there are rows, the division gives 0 throughout and each row
    // gets the key K0.
    CreaId(state, kRigheId);
}
void BM_CreaIdRighe_DieciPerChiave(benchmark::State &state)
{
    CreaId(state, 10);
}
} // namespace

BENCHMARK(BM_CreaIdRighe_UnaChiave)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreaIdRighe_DieciPerChiave)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampoDatiSet_Testo)->Iterations(kScritture)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CampoDatiSet_Numero)->Iterations(kScritture)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CampoDatiSet_Importo)->Iterations(kScritture)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CampoDatiSet_CampoChiave)->Iterations(kScritture)->Unit(benchmark::kNanosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
