// Export of the transactions table of the generated double-entry document:
// the program's own XML through the single-table runner, and delimited text
// through the text writer. The argument is the number of transactions (about
// 2.5 rows each). Counters: rows, seconds, output MB and the peak memory
// above the open document.
#include "base/convert/convertertotxt.h"
#include "base/convert/converttosingolatabella.h"
#include "base/convert/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"

#include <QBuffer>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

template<typename Esporta>
void Misura(benchmark::State &state, Esporta esporta)
{
    korvelbench::StrumentiBench strumenti;
    RegistraConvertitoriProgramma();
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    if (percorso.isEmpty())
        return;
    KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella) {
        state.SkipWithError("the document does not open");
        return;
    }
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    double secondi = 0;
    double memoria = 0;
    double mb = 0;
    for (auto _ : state) {
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto t0 = Orologio::now();
        if (!esporta(movimenti, buffer)) {
            state.SkipWithError("the export failed");
            break;
        }
        secondi += korvelbench::Secondi(Orologio::now() - t0);
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        mb = double(buffer.size()) / (1024.0 * 1024.0);
    }
    const double n = double(state.iterations());
    state.counters["rows"] = movimenti->GetNumeroRighe();
    state.counters["export_s"] = secondi / n;
    state.counters["output_MB"] = mb;
    state.counters["peak_above_document_MB"] = memoria;
    strumenti.mgr.RilasciaCartella(cartella, false);
}

// One format through the single-table runner, with plain defaults.
void EsportaFormato(benchmark::State &state, int formato)
{
    Misura(state, [formato](KDTabDati *tabella, QBuffer &buffer) {
        ConvertToSingolaTabella runner(tabella, formato);
        runner.GetParametri()->Inizializza();
        runner.GetParametri()->ricalcolaTutto = false;
        return runner.Esegui(buffer);
    });
}

void BM_EsportaXml(benchmark::State &state)
{
    EsportaFormato(state, ConvertTo_Parametri::FORMATO_XML);
}

void BM_EsportaTesto(benchmark::State &state)
{
    Misura(state, [](KDTabDati *tabella, QBuffer &buffer) {
        ConvertTo_Parametri parametri(ConvertTo_Parametri::FORMATO_TESTO, tabella->GetDocumento());
        parametri.esportaComeDati = true;
        ConverterToTxt convertitore(parametri, DefStrutDatiExport::FORMATO_TESTO);
        QString testo;
        QTextStream stream(&testo);
        if (!convertitore.AggiungiTabella(stream, tabella, 0))
            return false;
        stream.flush();
        convertitore.AggiungiBlocco(testo);
        return convertitore.Converti(buffer, tabella->GetDocumento());
    });
}

void BM_EsportaHtml(benchmark::State &state)
{
    EsportaFormato(state, ConvertTo_Parametri::FORMATO_HTML);
}

void BM_EsportaJCsv(benchmark::State &state)
{
    EsportaFormato(state, ConvertTo_Parametri::FORMATO_JCSV);
}

BENCHMARK(BM_EsportaXml)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EsportaTesto)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EsportaHtml)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EsportaJCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
