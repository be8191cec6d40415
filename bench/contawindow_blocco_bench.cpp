// "Lock transactions" through the accounting window over the
// 100,000-transaction double-entry document, offscreen: the command with its
// transaction check, chain verification, lock of every row and the check
// lock that follows, the dialog answered at once. Counters: the locked rows
// and the accounting's own lock alone on the same document.
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/finestracontabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/statoblocco.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

// Accepts the lock dialog with a date after every transaction.
class DialoghiBlocca : public IDialoghiConta
{
public:
    bool BloccaRegistrazioni(ContBase *,
                             const StatoBlocco &,
                             const QString &,
                             QString &data,
                             QString &password,
                             QWidget *) override
    {
        data = QStringLiteral("99991231");
        password.clear();
        return true;
    }
};

using Ambiente = korvelbench::AmbienteFinestraConta;

void BM_ContaWindowLockTransactions(benchmark::State &state)
{
    Ambiente ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    DialoghiBlocca dialoghi;
    IDialoghiConta::Set(&dialoghi);
    double soloBlocco = 0;
    int bloccate = 0;
    for (auto _ : state) {
        // The accounting's lock alone, on a document of its own.
        ContaBaseWindow *finestra = ambiente.Apri();
        ContBase *conta = finestra ? finestra->GetContBase() : nullptr;
        if (!conta) {
            state.SkipWithError("the accounting window does not open");
            break;
        }
        const auto b0 = Orologio::now();
        conta->BloccaRegistrazioni(QStringLiteral("99991231"), QString());
        soloBlocco += Secondi(Orologio::now() - b0);
        ambiente.Chiudi();

        finestra = ambiente.Apri();
        conta = finestra ? finestra->GetContBase() : nullptr;
        if (!conta) {
            state.SkipWithError("the accounting window does not open");
            break;
        }
        finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        QCoreApplication::processEvents();
        const auto t0 = Orologio::now();
        finestra->BloccaMovimenti();
        QCoreApplication::processEvents();
        state.SetIterationTime(Secondi(Orologio::now() - t0));
        StatoBlocco stato;
        if (!conta->VerificaBlocco(stato)) {
            state.SkipWithError("the lock did not verify");
            break;
        }
        bloccate = stato.ultimoNumero;
        ambiente.strumenti.msgMgr.ClearList(true);
        ambiente.Chiudi();
    }
    IDialoghiConta::Set(nullptr);
    state.counters["locked_rows"] = bloccate;
    state.counters["lock_only_s"] = soloBlocco / double(state.iterations());
}

BENCHMARK(BM_ContaWindowLockTransactions)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
