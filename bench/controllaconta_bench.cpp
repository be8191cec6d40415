// "Check accounting" with every check selected against the full
// recalculation it starts with, on a two-currency double-entry document
// built from the generated journal. Arguments: the journal size
// (transactions) and the number of "#checkbalance" rows appended (with any,
// the balance check builds the document's journal). Counters: rows, the
// seconds of each and their ratio.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// Compares the cost of the complete accounting check with that of a plain recalculation on the
// same document. This function switches on the check options, and the benchmark passes them to
// ControllaConta right after timing Ricalcola. Opening the file, appending the balance rows and
// closing are kept outside the library's timer. Each iteration opens the file again, so appended
// rows do not pile up.
Parametri_ControllaConta TutteLeVerifiche()
{
    Parametri_ControllaConta p;
    p.checkProprietaFile = true;
    p.checkTansactions = true;
    p.checkTansactions_DifferenzaRegistrazioni = true;
    p.checkTansactions_DocConDataDiversa = true;
    p.checkTransactions_CheckBalance = true;
    p.checkAccounts = true;
    p.checkAccounts_PianoContabile = true;
    p.checkAccounts_DifferenzaCambi = true;
    p.checkAccounts_DiffSaldiAperturaChiusura = true;
    return p;
}

void BM_ControllaConta(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    // Second argument of the pair; 0 leaves the journal as generated.
    const int verificheSaldo = static_cast<int>(state.range(1));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double ricalcolo = 0;
    double controllo = 0;
    int righe = 0;
    int messaggi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        // A reference to the document's own list, valid here because the loop appends to the
        // transactions and not to the accounts.
        const RigaList &conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe();
        // Takes account rows from the end of the table: with 300 rows, k = 0 reads row 299 and k =
        // 1 row 298. The second condition stops the loop when the table has fewer rows than
        // requested.
        for (int k = 0; k < verificheSaldo && k < conti.Count(); ++k) {
            TipoRiga riga;
            riga.CampoDatiSetString(1010, QStringLiteral("20261231"));
            riga.CampoDatiSetString(1012, QStringLiteral("#checkbalance 0.00"));
            riga.CampoDatiSetString(1350, conti.At(conti.Count() - 1 - k).CampoDatiGetString(1011));
            // Appended before Ricalcola, so both timed steps see the same journal.
            movimenti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        app->Ricalcola();
        const auto t1 = Orologio::now();
        // Runs on a document that has just been recalculated, and its time includes its own
        // recalculation.
        app->ControllaConta(TutteLeVerifiche());
        const auto t2 = Orologio::now();

        // Includes the appended balance rows.
        righe = movimenti->GetRighe().Count();
        messaggi = strumenti.msgMgr.Count();
        ricalcolo += Secondi(t1 - t0);
        controllo += Secondi(t2 - t1);
        state.PauseTiming();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["messages"] = messaggi;
    state.counters["recalc_s"] = ricalcolo / n;
    state.counters["check_s"] = controllo / n;
    // A check of 3 s against a recalculation of 2 s gives 1.5. A zero recalculation time yields 0
    // in place of a division by zero.
    state.counters["ratio"] = ricalcolo > 0 ? controllo / ricalcolo : 0;
    state.counters["peak_MB"] = PeakRssMb();
}

// The last two pairs differ only in the ten balance rows, so comparing them shows what those rows
// add.
BENCHMARK(BM_ControllaConta)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
