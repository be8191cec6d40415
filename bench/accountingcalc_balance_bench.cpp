// Balances over the journal of the generated two-currency document: open the
// saved file, recalculate it and build its complete journal (not measured),
// then time one accountBalance per iteration. Cases: the account with the
// most journal rows, the median account, a base-class expression and an
// account wildcard.
// Counters: journal rows and selected rows.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/accountingcalc.h"
#include "korapp/contbase/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QHash>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

namespace {

using J = JournalTransactions;

// The account with the most journal rows, or the one in the middle when
// the accounts are ordered by their number of rows.
QString ContoPerRighe(const J &journal, bool mediano)
{
    QHash<QString, int> conteggi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        ++conteggi[righe.At(i).CampoDatiGetRef(J::J_ACCOUNT)];
    conteggi.remove(QString());
    QVector<std::pair<int, QString>> ordinati;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it)
        ordinati.append({it.value(), it.key()});
    if (ordinati.isEmpty())
        return {};
    std::sort(ordinati.begin(), ordinati.end());
    return mediano ? ordinati.at(ordinati.size() / 2).second : ordinati.constLast().second;
}

void BM_AccountBalance(benchmark::State &state, int caso)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::CreaFileDoppiaBench(
        transazioni, QDir::temp().filePath(QStringLiteral("korvel-bench")));
    if (percorso.isEmpty()) {
        state.SkipWithError("the journal generator failed");
        return;
    }
    KorCartella *cartella =
        strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    if (cartella == nullptr) {
        state.SkipWithError("the document does not open");
        return;
    }
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    app->Ricalcola();
    const AccountingCalc calc(app->GetJournal(JournalTransactionsParam::ParametriCompleti()));
    AccountingCalcParam param;
    param.bClass = 0;
    switch (caso) {
    case 0:
    case 1:
        param.filter = ContoPerRighe(*calc.GetJournal(), caso == 1);
        break;
    case 2:
        param.filter = QStringLiteral("BClass=3|4");
        break;
    default:
        param.filter = QStringLiteral("1*");
        break;
    }
    QVector<int> posizioni;
    AccountingCalcParam selezione = param;
    calc.selectRows(selezione, posizioni);
    for (auto _ : state) {
        const ContCampo saldo = calc.accountBalance(param);
        benchmark::DoNotOptimize(saldo);
    }
    state.counters["journal_rows"] = calc.GetJournal()->GetRighe().Count();
    state.counters["selected_rows"] = posizioni.size();
    strumenti.mgr.RilasciaCartella(cartella, false);
}

BENCHMARK_CAPTURE(BM_AccountBalance, busiest_account, 0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AccountBalance, median_account, 1)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AccountBalance, base_classes_3_4, 2)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AccountBalance, account_wildcard, 3)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
