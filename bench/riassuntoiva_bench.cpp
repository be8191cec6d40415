// The VAT summary of the two-currency double-entry document built from the
// generated journal: open the saved file, give it a VAT codes and a VAT
// report table and put a VAT code on every income (due, 7.7%) and expense
// (recoverable, 8.1%) posting in the basic currency (not measured); then
// compute the summary with the default parameters over the whole document
// or over one year. Counters: VAT rows, report rows, seconds of the
// computation, the memory above the prepared document, and the transaction
// rows whose fields the summary changed (0 expected).
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "korapp/contbase/report/riassuntoiva.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// The VAT tables and codes; answers the number of transaction rows coded.
int PreparaIva(ContDoppia *app)
{
    // The table is added just when the document has none. release() gives up the unique_ptr's
    // ownership, as AggiungiDataUnit takes a plain pointer.
    KorCartella *cartella = app->GetCartella();
    RigaList &righeCodici = korvelbench::CodiciIvaVuoti(app);
    if (cartella->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA) == nullptr)
        cartella->AggiungiDataUnit(
            app->CreaTabRiassuntoIva(app->CreaVistaRiassuntoIva()).release());
    TipoRiga dovuta;
    dovuta.CampoDatiSetString(1011, QStringLiteral("V77"));
    dovuta.CampoDatiSetString(1012, QStringLiteral("Sales 7.7%"));
    // Column 1015 is filled for the due code alone; the recoverable one below has just its code,
    // description and rate.
    dovuta.CampoDatiSetString(1015, QStringLiteral("1"));
    dovuta.CampoDatiSetString(1016, QStringLiteral("7.70"));
    righeCodici.AppendRiga(dovuta, true);
    TipoRiga recupero;
    recupero.CampoDatiSetString(1011, QStringLiteral("I81"));
    recupero.CampoDatiSetString(1012, QStringLiteral("Purchases 8.1%"));
    recupero.CampoDatiSetString(1016, QStringLiteral("8.10"));
    righeCodici.AppendRiga(recupero, true);

    // Account to class. An account missing from the map gives an empty class, so its posting gets
    // no code.
    const QHash<QString, QString> classi = korvelbench::ClassiEContoIva(app);

    RigaList &movimenti =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    int codificate = 0;
    for (int i = 0; i < movimenti.Count(); ++i) {
        TipoRiga &riga = movimenti.At(i);
        // Rows in other currencies are passed over, so they are not in the returned count either.
        if (riga.CampoDatiGetRef(1370) != QLatin1String("CHF"))
            continue;
        const QString &dare = riga.CampoDatiGetRef(1350);
        const QString &avere = riga.CampoDatiGetRef(1351);
        // Expenses are tested before income: a row with class 3 in 1350 gets I81 even if the
        // account in 1351 is of class 4. An empty account number is ruled out before the lookup.
        if (!dare.isEmpty() && classi.value(dare) == QLatin1String("3")) {
            riga.CampoDatiSetString(1111, QStringLiteral("I81"));
            ++codificate;
        } else if (!avere.isEmpty() && classi.value(avere) == QLatin1String("4")) {
            riga.CampoDatiSetString(1111, QStringLiteral("V77"));
            ++codificate;
        }
    }
    // Column 1111 is the one field written in the transactions, and the document is not
    // recalculated here. The caller takes its copy of the rows after this point, so these changes
    // do not count as made by the summary.
    return codificate;
}

// Copies the fields of all rows in table order, so that element i can later be compared with row
// i.
std::vector<ContCampo> Campi(const RigaList &righe)
{
    std::vector<ContCampo> campi;
    campi.reserve(size_t(righe.Count()));
    for (int i = 0; i < righe.Count(); ++i)
        campi.push_back(righe.At(i).campiDati);
    return campi;
}

void BM_RiassuntoIva(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    // The second argument is a switch: 0 keeps the default period, another value limits the
    // summary to one year.
    const bool unAnno = state.range(1) != 0;
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double calcolo = 0;
    double memoria = 0;
    int righeIva = 0;
    int righeRiassunto = 0;
    int codificate = 0;
    int cambiate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Opened anew in each iteration, as PreparaIva adds the codes to the document it is given.
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        codificate = PreparaIva(app);
        const RigaList &movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        // Taken before the memory baseline, so that this copy of all transactions counts as part
        // of the prepared document and not as memory used by the summary.
        const std::vector<ContCampo> prima = Campi(movimenti);
        RiassuntoIva_Parametri parametri;
        // Dates are given as year, month and day without separators, first and last day of 2020.
        if (unAnno)
            parametri.periodo.ImpostaPeriodo(QStringLiteral("20200101"),
                                             QStringLiteral("20201231"));
        // The baseline is the last thing read before the peak is reset and the clock starts. It is
        // in bytes and is converted to MiB before it is subtracted from the peak.
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();

        // The stopwatch covers the constructor as well as Calcola, so work done in either counts
        // in summary_s.
        const auto t0 = Orologio::now();
        RiassuntoIva riassunto(app, parametri);
        const bool riuscito = riassunto.Calcola();
        const auto t1 = Orologio::now();

        state.PauseTiming();
        // Read before the result rows are counted and the transactions compared, so those steps do
        // not raise the figure.
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        if (!riuscito)
            state.SkipWithError("the VAT summary failed");
        calcolo += Secondi(t1 - t0);
        const RigaList &riassunte = riassunto.GetTabella()->GetRighe();
        righeRiassunto = riassunte.Count();
        righeIva = 0;
        // Rows of type 2 are left out of the VAT rows but stay in the total: ten rows with three
        // of type 2 give vat_rows 7 and report_rows 10.
        for (int i = 0; i < riassunte.Count(); ++i)
            righeIva += riassunte.At(i).tipoRiga == 2 ? 0 : 1;
        cambiate = 0;
        // Compared by position, so the check relies on the transactions keeping their number and
        // order during the computation. A row counts once, however many of its fields differ.
        for (int i = 0; i < movimenti.Count(); ++i) {
            if (movimenti.At(i).campiDati != prima[size_t(i)])
                ++cambiate;
        }
        // The references to the transactions are used up to here, so the document can be released
        // no earlier.
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["coded_rows"] = codificate;
    state.counters["vat_rows"] = righeIva;
    state.counters["report_rows"] = righeRiassunto;
    // The time is the mean over the iterations; the memory and the row counts are those of the
    // last one.
    state.counters["summary_s"] = calcolo / n;
    state.counters["above_document_MB"] = memoria;
    state.counters["transactions_changed"] = cambiate;
}

// The pairs are the number of transactions and the one-year switch. The last two use the same
// size, so their difference shows what limiting the period does to the time.
BENCHMARK(BM_RiassuntoIva)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
