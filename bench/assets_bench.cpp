// The depreciation run of a fixed-asset register of 10,000 assets, each with
// one purchase, in groups of 100 that give the amortisation type; undone
// between runs so that every run books the same rows.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/assets/fassets.h"
#include "korapp/companions/assets/fassetscolumns.h"
#include "korapp/companions/flex/flexcolumns.h"

#include <benchmark/benchmark.h>

namespace {

// 10,000 assets in groups of 100 make 100 groups; kBeni must stay a multiple of kPerGruppo, or the
// division drops the remainder.
constexpr int kBeni = 10000;
constexpr int kPerGruppo = 100;

using A = FAssetsColumns;
using B = BaseColumns;
using C = FlexColumns;

// Builds the register in memory, without a file. app works on the addresses of documento and
// parametri, so they must live as long as it is used.
struct Registro
{
    Registro()
        : parametri(TipoFileApp(400, 194, TipoFileApp::VERSIONE_CORRENTE))
    {
        app = new FAssets(&documento, &parametri);
        // The application is attached to the document before its tables are created and filled.
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
        RigaList &beni = app->GetBeni()->GetRigaList(RigaList::IdListaBase);
        RigaList &movimenti = app->GetMovimenti()->GetRigaList(RigaList::IdListaBase);
        // Both lists are emptied, so that they hold just the rows appended below.
        beni.ClearRighe();
        movimenti.ClearRighe();
        for (int g = 0; g < kBeni / kPerGruppo; ++g) {
            const QString gruppo = QStringLiteral("G%1").arg(g);
            // The group's row is filled before its assets but appended after them. The same
            // gruppo, in the FORSUM column here and in SUMIN on each asset, ties them together.
            TipoRiga totale;
            totale.CampoDatiSetString(C::CD_GROUPING_GROUP_FORSUM, gruppo);
            // Odd groups get type 10 and even groups 11, so both types have 50 groups.
            totale.CampoDatiSetString(A::CD_AMORTISATION_TYPE,
                                      g % 2 ? QStringLiteral("10") : QStringLiteral("11"));
            totale.CampoDatiSetString(A::CD_AMORTISATION_PERC, QStringLiteral("12.5"));
            for (int i = 0; i < kPerGruppo; ++i) {
                // Numbered across all groups, so no id repeats: group 7, asset 42 gives A742.
                const QString id = QStringLiteral("A%1").arg(g * kPerGruppo + i);
                TipoRiga bene;
                bene.CampoDatiSetString(B::CD_BASE_ROW_ID, id);
                bene.CampoDatiSetString(C::CD_GROUPING_GROUP_SUMIN, gruppo);
                bene.CampoDatiSetString(C::CD_DATE_BEGIN, QStringLiteral("20200101"));
                bene.CampoDatiSetString(A::CD_VALUE_BEGIN, QString::number(1000 + i));
                // Each third asset has a percentage of its own: i = 0, 3, up to 99, which is 34 in
                // a group. The other 66 leave the field empty.
                bene.CampoDatiSetString(A::CD_AMORTISATION_PERC2,
                                        i % 3 ? QString() : QStringLiteral("5"));
                beni.AppendRiga(bene, true);
                TipoRiga acquisto;
                acquisto.CampoDatiSetString(C::CD_DATE, QStringLiteral("20230601"));
                // The purchase refers to its asset by the row id set above.
                acquisto.CampoDatiSetString(C::CD_JOIN_ITEM_ID, id);
                acquisto.CampoDatiSetString(A::CD_TRANSACTION_TYPE, QStringLiteral("11"));
                acquisto.CampoDatiSetString(A::CD_PURCHASE_VARIATION, QStringLiteral("250"));
                movimenti.AppendRiga(acquisto, true);
            }
            beni.AppendRiga(totale, true);
        }
        // Once, after all the rows are in, so that the runs start from a calculated register.
        app->Ricalcola();
    }
    ParametriNuovaCartella parametri;
    KorCartella documento;
    FAssets *app = nullptr;
};

void BM_RunOverTenThousandAssets(benchmark::State &state)
{
    Registro registro;
    // The row count before the first run, against which each run is checked.
    const int prima = registro.app->GetMovimenti()->GetNumeroRighe();
    for (auto _ : state) {
        registro.app->CreaRigheAmmortamento(QStringLiteral("20241231"), false);
        state.PauseTiming();
        // Checked before the undo, which takes the new rows away again; a run that books nothing
        // would otherwise pass as a very fast one.
        if (registro.app->GetMovimenti()->GetNumeroRighe() <= prima)
            state.SkipWithError("no rows booked");
        // Undone with the clock stopped, so that the next run finds the register as this one did.
        registro.documento.GetStoriaUndo()->Annulla();
        state.ResumeTiming();
    }
    state.counters["rows"] = registro.app->GetMovimenti()->GetNumeroRighe();
}
BENCHMARK(BM_RunOverTenThousandAssets)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
