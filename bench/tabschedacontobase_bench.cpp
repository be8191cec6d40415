// The account page of the account cards over the 100,000-transaction
// double-entry document with its chart grown to 5,000 accounts, offscreen:
// the page built over the document (its entry list and visible list), and
// one search keystroke, which rebuilds the visible list. Counters: the rows
// the list shows after the build and after the keystroke.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "ui/korapp/reportpages/tabschedacontobase.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// One typed character, as the keyboard gives it.
void Tasto(QWidget *campo, QChar c)
{
    // A line edit inserts the text of the event, so the key code can stay 0. sendEvent returns
    // only after the field has handled the key, which lets a caller time the keystroke around this
    // call.
    QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(campo, &premuto);
}

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

constexpr int kConti = 5000;

// Returns the accounting application with its chart filled up to kConti rows. On nullptr the run
// is already marked as skipped, and the caller has to return without entering its loop.
ContBase *ContaCon5000Conti(korvelbench::DocumentoBench &documento, benchmark::State &state)
{
    // Covers both a document that was not created and one whose application is of another type.
    auto *conta = documento.cartella ? qobject_cast<ContBase *>(documento.cartella->GetApplicazione()) : nullptr;
    if (!conta) {
        state.SkipWithError("no accounting");
        return nullptr;
    }
    KDTabDati *tabella = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    // n starts at the number of rows already there and also forms the account code: a chart of 200
    // rows receives B200 to B4999. A chart that starts with 2,500 rows or fewer therefore contains
    // B2500, which the build benchmark selects.
    for (int n = tabella->GetNumeroRighe(); n < kConti; ++n) {
        TipoRiga riga;
        riga.CampoDatiSetString(1011, QStringLiteral("B%1").arg(n));
        riga.CampoDatiSetString(1012, QStringLiteral("Account %1").arg(n));
        riga.CampoDatiSetString(1050, conta->GetDatiBaseConta().divisaBase);
        // Spreads the added accounts evenly over the values 1 to 4.
        riga.CampoDatiSetString(1013, QString::number(1 + n % 4));
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }
    return conta;
}

void BM_PaginaContiCostruisci(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    ContBase *conta = ContaCon5000Conti(documento, state);
    if (!conta)
        return;
    int righe = 0;
    for (auto _ : state) {
        // New parameters for each pass, so the page never starts from what an earlier page left in
        // them. Declared before the page, they also outlive it.
        SchedaConto_Parametri parametri;
        parametri.listaConti.AggiungiConto(QStringLiteral("B2500"));
        const auto t0 = Orologio::now();
        auto pagina = std::make_unique<TabSchedaContoBase>(conta, &parametri, nullptr);
        // The clock is read before the row count and before the page is destroyed at the end of
        // the pass, so neither is included.
        state.SetIterationTime(Secondi(Orologio::now() - t0));
        righe = pagina->findChild<QListView *>(QStringLiteral("accountsListView"))->model()->rowCount();
    }
    state.counters["rows"] = righe;
}

void BM_PaginaContiTastoRicerca(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    ContBase *conta = ContaCon5000Conti(documento, state);
    if (!conta)
        return;
    SchedaConto_Parametri parametri;
    TabSchedaContoBase pagina(conta, &parametri, nullptr);
    pagina.show();
    auto *ricerca = pagina.findChild<QLineEdit *>(QStringLiteral("searchLineEdit"));
    auto *lista = pagina.findChild<QListView *>(QStringLiteral("accountsListView"));
    int righe = 0;
    for (auto _ : state) {
        // "Account " typed, then the measured "4".
        for (const QChar c : QStringLiteral("Account "))
            Tasto(ricerca, c);
        // The eight characters before this point are handled already, so only the narrowing from
        // "Account " to "Account 4" is measured.
        const auto t0 = Orologio::now();
        Tasto(ricerca, QLatin1Char('4'));
        state.SetIterationTime(Secondi(Orologio::now() - t0));
        // Has to be read before the field is cleared, since clearing changes the search again.
        righe = lista->model()->rowCount();
        // Without this the next pass would add its text to the old one and search for "Account
        // 4Account 4".
        ricerca->clear();
    }
    state.counters["rows"] = righe;
}

} // namespace

// The iteration counts are fixed, which also bounds the untimed work done in each pass.
BENCHMARK(BM_PaginaContiCostruisci)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaginaContiTastoRicerca)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
