// Balances and account cards over the journal of the generated two-currency
// document: open the saved file, recalculate it and build its complete
// journal once for every benchmark (not measured), then time per iteration
// one accountBalance (the account with the most journal rows, the median
// account, a base-class expression, an account wildcard), the card of the
// busiest account with its opening and totals rows (selected each time, or
// over positions selected once), a plain copy of the same rows for
// comparison, and the interest on that account. The argument is the
// document's size in transactions.
// Counters: journal rows and selected rows of the balances; the busiest
// account's current rows and card rows.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

using J = JournalTransactions;

// The account with the most journal rows, or the one in the middle when the
// accounts are ordered by their number of rows; with soloCorrenti only the
// current rows of ordinary accounts count.
QString ContoPerRighe(const J &journal, bool mediano, bool soloCorrenti, int &righeConto)
{
    QHash<QString, int> conteggi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (soloCorrenti
            && (r.CampoDatiGetInt(J::J_ACCOUNT_TYPE) != J::CONTO_NORMALE
                || r.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI))
            continue;
        ++conteggi[r.CampoDatiGetRef(J::J_ACCOUNT)];
    }
    conteggi.remove(QString());
    QVector<std::pair<int, QString>> ordinati;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it)
        ordinati.append({it.value(), it.key()});
    righeConto = 0;
    if (ordinati.isEmpty())
        return {};
    std::sort(ordinati.begin(), ordinati.end());
    const auto &scelto = mediano ? ordinati.at(ordinati.size() / 2) : ordinati.constLast();
    righeConto = scelto.first;
    return scelto.second;
}

// The opened document with its journal, shared by the benchmarks of one size.
struct DocumentoBench
{
    explicit DocumentoBench(int transazioni)
    {
        const QString percorso = korvelbench::CreaFileDoppiaBench(
            transazioni, QDir::temp().filePath(QStringLiteral("korvel-bench")));
        if (percorso.isEmpty())
            return;
        cartella =
            korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        if (!cartella)
            return;
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti(), true);
    }
    ~DocumentoBench()
    {
        journal.reset();
        if (cartella)
            strumenti.mgr.RilasciaCartella(cartella, false);
    }

    korvelbench::StrumentiBench strumenti;
    KorCartella *cartella = nullptr;
    QSharedPointer<J> journal;
};

std::map<int, std::unique_ptr<DocumentoBench>> &Documenti()
{
    static std::map<int, std::unique_ptr<DocumentoBench>> documenti;
    return documenti;
}

void RilasciaDocumenti()
{
    Documenti().clear();
}

// One document per size for the whole run, released with the application.
DocumentoBench *Documento(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    if (Documenti().empty())
        qAddPostRoutine(RilasciaDocumenti);
    auto &doc = Documenti()[transazioni];
    if (!doc)
        doc = std::make_unique<DocumentoBench>(transazioni);
    if (!doc->journal) {
        state.SkipWithError("the benchmark document is not available");
        return nullptr;
    }
    return doc.get();
}

void BM_AccountBalance(benchmark::State &state, int caso)
{
    DocumentoBench *doc = Documento(state);
    if (!doc)
        return;
    const AccountingCalc calc(doc->journal);
    AccountingCalcParam param;
    param.bClass = 0;
    int righeConto = 0;
    switch (caso) {
    case 0:
    case 1:
        param.filter = ContoPerRighe(*doc->journal, caso == 1, false, righeConto);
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
    state.counters["journal_rows"] = doc->journal->GetRighe().Count();
    state.counters["selected_rows"] = posizioni.size();
}

// The card parameters of the busiest account.
AccountingCalcParam ParametriScheda(const DocumentoBench &doc, int &righeConto)
{
    AccountingCalcParam param;
    param.filter = ContoPerRighe(*doc.journal, false, true, righeConto);
    param.addOpening = true;
    param.addTotals = true;
    return param;
}

void BM_SchedaContoPiuUsato(benchmark::State &state)
{
    DocumentoBench *doc = Documento(state);
    if (!doc)
        return;
    const AccountingCalc calc(doc->journal);
    int righeConto = 0;
    const AccountingCalcParam param = ParametriScheda(*doc, righeConto);
    int righeScheda = 0;
    for (auto _ : state) {
        const RigaList scheda = calc.accountCard(param);
        righeScheda = scheda.Count();
        benchmark::DoNotOptimize(righeScheda);
    }
    state.counters["account_rows"] = righeConto;
    state.counters["card_rows"] = righeScheda;
}

// The card alone, over positions selected once.
void BM_SchedaDaPosizioni(benchmark::State &state)
{
    DocumentoBench *doc = Documento(state);
    if (!doc)
        return;
    const AccountingCalc calc(doc->journal);
    int righeConto = 0;
    AccountingCalcParam param = ParametriScheda(*doc, righeConto);
    QVector<int> positions;
    calc.selectRows(param, positions);
    for (auto _ : state) {
        const RigaList scheda = calc.accountCard(param, positions);
        benchmark::DoNotOptimize(scheda.Count());
    }
    state.counters["account_rows"] = righeConto;
}

// For comparison: plain copies of the same journal rows into a row list.
void BM_CopiaRighePiuUsato(benchmark::State &state)
{
    DocumentoBench *doc = Documento(state);
    if (!doc)
        return;
    const AccountingCalc calc(doc->journal);
    int righeConto = 0;
    AccountingCalcParam param = ParametriScheda(*doc, righeConto);
    QVector<int> positions;
    calc.selectRows(param, positions);
    const RigaList &righe = doc->journal->GetRighe();
    for (auto _ : state) {
        RigaList copie;
        for (int posizione : qAsConst(positions))
            copie.AppendRiga(righe.At(posizione), false);
        benchmark::DoNotOptimize(copie.Count());
    }
}

void BM_InteressePiuUsato(benchmark::State &state)
{
    DocumentoBench *doc = Documento(state);
    if (!doc)
        return;
    const AccountingCalc calc(doc->journal);
    int righeConto = 0;
    AccountingCalcParam param = ParametriScheda(*doc, righeConto);
    param.addOpening = false;
    param.addTotals = false;
    for (auto _ : state) {
        const QString interesse = calc.interest(param, QStringLiteral("5"));
        benchmark::DoNotOptimize(interesse);
    }
    state.counters["account_rows"] = righeConto;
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
BENCHMARK(BM_SchedaContoPiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedaDaPosizioni)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiaRighePiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InteressePiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
