// The full recalculation of a generated income and expense document: 50
// accounts, 50 categories and a number of transactions, each with a date, an
// income or an expense, an account and a category (one in ten a transfer to
// another account); one row in a hundred names an unknown category and
// gets an error message. Counters give microseconds per row and the peak memory.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/doppiaba/contcassa.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Generates a complete document in memory and times its recalculation. Documento creates the
// tables and fills accounts, categories and transactions in turn; the benchmark then calls
// Ricalcola repeatedly on that one document. Message handling is installed before the document is
// built and removed after the loop. Account numbers start at 1000 and category numbers at 3000, so
// the two ranges cannot meet.
constexpr int kConti = 50;
constexpr int kCategorie = 50;

RigaList Righe()
{
    // Each table's rows are collected in such a list and handed over in one SetRighe call.
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    return righe;
}

struct Documento
{
    explicit Documento(int movimenti)
        : parametri(TipoFileApp(110, 100, TipoFileApp::VERSIONE_CORRENTE))
    {
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // The application takes a raw pointer to the document, so the document must exist first.
        // CreaTabelle comes before the GetDataUnit calls that fill the tables.
        app = new ContCassa(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);

        RigaList conti = Righe();
        for (int i = 0; i < kConti; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(1011, QString::number(1000 + i));
            riga.CampoDatiSetString(1012, QStringLiteral("Account %1").arg(i));
            riga.CampoDatiSetString(1024, QStringLiteral("%1.00").arg(100 * i));
            riga.CampoDatiSetString(1014, QStringLiteral("A"));
            conti.AppendRiga(riga, true);
        }
        // The accounts carry "A" in 1014; this closing row carries the same code in 1010, which
        // ties them to their group.
        TipoRiga gruppo;
        gruppo.CampoDatiSetString(1010, QStringLiteral("A"));
        conti.AppendRiga(gruppo, true);
        cartella->GetDataUnit(100)->SetRighe(conti);

        RigaList categorie = Righe();
        for (int i = 0; i < kCategorie; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(1011, QString::number(3000 + i));
            riga.CampoDatiSetString(1012, QStringLiteral("Category %1").arg(i));
            // Even categories belong to group R and odd ones to E; the rows for both groups follow
            // the loop.
            riga.CampoDatiSetString(1014, QLatin1String(i % 2 ? "E" : "R"));
            categorie.AppendRiga(riga, true);
        }
        for (const char *g : {"R", "E"}) {
            TipoRiga riga;
            riga.CampoDatiSetString(1010, QLatin1String(g));
            categorie.AppendRiga(riga, true);
        }
        cartella->GetDataUnit(101)->SetRighe(categorie);

        RigaList righe = Righe();
        for (int i = 0; i < movimenti; ++i) {
            TipoRiga riga;
            // Days stop at 28, so the date exists in any month. Row 13 gives 20260214; the rows
            // are not in date order.
            riga.CampoDatiSetString(1010,
                                    QStringLiteral("2026%1%2")
                                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            riga.CampoDatiSetString(1012, QStringLiteral("Transaction %1").arg(i));
            // One row in three fills 1351, the others 1352. Amounts run from 10.00 to 909.99: row
            // 905 gives "15.05".
            riga.CampoDatiSetString(
                i % 3 ? 1352 : 1351,
                QStringLiteral("%1.%2").arg(10 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0')));
            riga.CampoDatiSetString(1357, QString::number(1000 + i % kConti));
            // Row 5 gets the unknown "9999", row 10 moves between accounts 1010 and 1011, and row
            // 7 gets category 3007. The first two cases never overlap, since a number ending in 05
            // is not a multiple of ten.
            riga.CampoDatiSetString(1350,
                                    i % 100 == 5  ? QStringLiteral("9999")
                                    : i % 10 == 0 ? QString::number(1000 + (i + 1) % kConti)
                                                  : QString::number(3000 + i % kCategorie));
            righe.AppendRiga(riga, true);
        }
        cartella->GetDataUnit(103)->SetRighe(righe);
    }

    ParametriNuovaCartella parametri;
    std::unique_ptr<KorCartella> cartella;
    // Borrowed pointer: nothing in this struct deletes it.
    ContCassa *app = nullptr;
};

void BM_RicalcolaEntrateUscite(benchmark::State &state)
{
    // Reset before the document is built, so the peak includes generating it.
    ResetPeakRss();
    // The row checks post their messages as in the program.
    MsgMgr msgMgr;
    // An empty function replaces the beep, so the error rows make no sound while being timed.
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    const int movimenti = int(state.range(0));
    Documento doc(movimenti);
    for (auto _ : state)
        doc.app->Ricalcola();
    // msgMgr is a local object; the global pointer must be cleared before it goes out of scope.
    ToolMgr::SetMsgMgr(nullptr);
    // The value is millions of rows; dividing by time and inverting gives microseconds per row.
    // With 100,000 rows, two iterations and 0.4 s: 0.2 / 0.4 = 0.5, inverted 2.
    state.counters["row_us"] =
        benchmark::Counter(double(movimenti) * double(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = PeakRssMb();
    state.SetItemsProcessed(int64_t(movimenti) * int64_t(state.iterations()));
}
BENCHMARK(BM_RicalcolaEntrateUscite)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
