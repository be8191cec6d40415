// Export of the transactions table of the generated double-entry document:
// the program's own XML through the single-table runner, and delimited text
// through the text writer. The argument is the number of transactions (about
// 2.5 rows each).
#include "base/convert/convertertotxt.h"
#include "base/convert/convtolatex.h"
#include "base/convert/converttosingolatabella.h"
#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "report/convertertopdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Orologio = std::chrono::steady_clock;

// The export writes a file, as the program does. Counters: wall and CPU
// seconds of the export itself, the seconds of the parameter reset that
// precedes it (apart: it builds the document's file information), output
// MB and the peak memory above the open document.
template<typename Prepara>
void Misura(benchmark::State &state, const QString &nomeUscita, Prepara prepara)
{
    // strumenti must outlive cartella, because its mgr opens the document here and gives it back
    // on the last line.
    korvelbench::StrumentiBench strumenti;
    RegistraConvertitoriProgramma();
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    // An empty path ends the run before the loop, so no counter is set.
    if (percorso.isEmpty())
        return;
    // The document is opened once and serves all iterations, so opening it enters neither the
    // counters nor the loop's own time.
    KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella) {
        state.SkipWithError("the document does not open");
        return;
    }
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    double secondi = 0;
    double cpu = 0;
    double reset = 0;
    double memoria = 0;
    double mb = 0;
    // The library times the whole body, with the temporary file and the kept copy included. The
    // figures for the export alone are therefore summed by hand and reported as counters.
    for (auto _ : state) {
        // Resident memory is read in bytes and the peak is then reset, so the peak taken later
        // covers prepara as well as the export.
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        const auto r0 = Orologio::now();
        // prepara does the untimed-by-export part and returns a callable that writes to a device.
        // A new one is made on each pass, so no converter is carried over to the next.
        auto esporta = prepara(movimenti);
        reset += korvelbench::Secondi(Orologio::now() - r0);
        QTemporaryFile file;
        if (!file.open()) {
            state.SkipWithError("no temporary file");
            break;
        }
        // The CPU reading starts before the wall clock and ends after it, so its span slightly
        // encloses the wall time.
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        if (!esporta(file)) {
            state.SkipWithError("the export failed");
            break;
        }
        // Flushing before the clock stops charges the buffered writes to the export.
        file.flush();
        secondi += korvelbench::Secondi(Orologio::now() - t0);
        cpu += SecondiCpu() - c0;
        // KORVEL_BENCH_KEEP=folder keeps each output, to compare two builds.
        const QString cartellaCopia = qEnvironmentVariable("KORVEL_BENCH_KEEP");
        // QFile::copy does not overwrite an existing file, so the earlier output is removed first.
        // With several iterations the last output remains.
        if (!cartellaCopia.isEmpty()) {
            QFile::remove(QDir(cartellaCopia).filePath(nomeUscita));
            file.copy(QDir(cartellaCopia).filePath(nomeUscita));
        }
        // base is in bytes and the peak in MB, hence the division. Both this value and mb are
        // overwritten on each pass, so their counters show the last one.
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        mb = double(file.size()) / (1024.0 * 1024.0);
    }
    // The times are sums over the passes and are divided by n: two exports of 3 s and 5 s give
    // export_s = 4.
    const double n = double(state.iterations());
    state.counters["rows"] = movimenti->GetNumeroRighe();
    state.counters["export_s"] = secondi / n;
    state.counters["export_cpu_s"] = cpu / n;
    state.counters["reset_s"] = reset / n;
    state.counters["output_MB"] = mb;
    state.counters["peak_above_document_MB"] = memoria;
    // The release comes after the row count is read, since movimenti was obtained from this
    // document.
    strumenti.mgr.RilasciaCartella(cartella, false);
}

void BM_EsportaXml(benchmark::State &state)
{
    // The callable outlives this function, so it holds the runner through a shared pointer; the
    // runner lives until the pass ends.
    Misura(state, QStringLiteral("export.xml"), [](KDTabDati *tabella) {
        auto runner = std::make_shared<ConvertToSingolaTabella>(tabella, ConvertTo_Parametri::FORMATO_XML);
        runner->GetParametri()->Inizializza();
        // Set after Inizializza, so that this value stands whatever the initialisation assigns.
        runner->GetParametri()->ricalcolaTutto = false;
        return [runner](QIODevice &file) { return runner->Esegui(file); };
    });
}

void BM_EsportaTesto(benchmark::State &state)
{
    // There is no runner here: the table is first turned into text in memory, then handed to the
    // converter as a block. The parameters are captured by value because the local ones end with
    // this function.
    Misura(state, QStringLiteral("export.txt"), [](KDTabDati *tabella) {
        ConvertTo_Parametri parametri(ConvertTo_Parametri::FORMATO_TESTO, tabella->GetDocumento());
        parametri.esportaComeDati = true;
        return [tabella, parametri](QIODevice &file) {
            // The converter is built inside the callable, so its construction counts as export
            // time, whereas the runner of the XML case is built during the reset.
            ConverterToTxt convertitore(parametri, DefStrutDatiExport::FORMATO_TESTO);
            QString testo;
            QTextStream stream(&testo);
            // A false here reaches Misura as a failed export and ends the loop.
            if (!convertitore.AggiungiTabella(stream, tabella, 0))
                return false;
            // The order matters: the stream is flushed into testo, testo becomes a block, and only
            // then does Converti write the file.
            stream.flush();
            convertitore.AggiungiBlocco(testo);
            return convertitore.Converti(file, tabella->GetDocumento());
        };
    });
}

// The other formats through the single-table runner, with plain defaults.
template<int Formato>
void BM_EsportaFormato(benchmark::State &state)
{
    RegistraConvertitorePdf();
    // The format number becomes the extension, so kept outputs of different formats do not replace
    // one another in the folder.
    Misura(state, QStringLiteral("export.%1").arg(Formato), [](KDTabDati *tabella) {
        auto runner = std::make_shared<ConvertToSingolaTabella>(tabella, Formato);
        runner->GetParametri()->Inizializza();
        runner->GetParametri()->ricalcolaTutto = false;
        return [runner](QIODevice &file) { return runner->Esegui(file); };
    });
}

void BM_EsportaLatex(benchmark::State &state)
{
    // Same road as the text export, with the whole LaTeX text built in testo before the file is
    // written.
    Misura(state, QStringLiteral("export.tex"), [](KDTabDati *tabella) {
        ConvertTo_Parametri parametri(ConvertTo_Parametri::FORMATO_LATEX, tabella->GetDocumento());
        parametri.esportaComeDati = true;
        return [tabella, parametri](QIODevice &file) {
            ConvToLatex convertitore(parametri);
            QString testo;
            QTextStream stream(&testo);
            if (!convertitore.AggiungiTabella(stream, tabella, 0))
                return false;
            stream.flush();
            convertitore.AggiungiBlocco(testo);
            return convertitore.Converti(file, tabella->GetDocumento());
        };
    });
}

// One iteration is one whole export: 100,000 transactions are about 250,000 rows. The averages are
// then that single run.
BENCHMARK_TEMPLATE(BM_EsportaFormato, ConvertTo_Parametri::FORMATO_EXCEL)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_TEMPLATE(BM_EsportaFormato, ConvertTo_Parametri::FORMATO_ODS)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_EsportaLatex)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
// 10,000 transactions for a profile under valgrind: --benchmark_filter=PDF>/10000.
BENCHMARK_TEMPLATE(BM_EsportaFormato, ConvertTo_Parametri::FORMATO_PDF)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_EsportaXml)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EsportaTesto)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_EsportaFormato, ConvertTo_Parametri::FORMATO_HTML)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_TEMPLATE(BM_EsportaFormato, ConvertTo_Parametri::FORMATO_JCSV)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
