// Foreign files opened as documents through the document manager: the CSV
// journal of the benchmark generator (one row per posting) and the JCsv
// export of the generated double-entry transactions table. The argument is
// the number of journal transactions (about 2.5 rows each).
#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"
#include "base/convert/converttosingolatabella.h"
#include "base/document/korcartella.h"
#include "base/file/filetokorvel.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/contbase/contbase.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

QString Cartella()
{
    return QDir::temp().filePath(QStringLiteral("korvel-bench"));
}

// Counters: wall and CPU seconds of the open, rows of the data table, input
// MB and the peak memory above the state before the open.
void Apri(benchmark::State &state, korvelbench::StrumentiBench &strumenti, const QString &file)
{
    FGeneral::Registra();
    double secondi = 0;
    double cpu = 0;
    double memoria = 0;
    int righe = 0;
    for (auto _ : state) {
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        KorCartella *documento =
            strumenti.mgr.LeggiDaFile(file, QString(), false, false, false, false, false);
        secondi += korvelbench::Secondi(Orologio::now() - t0);
        cpu += SecondiCpu() - c0;
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        if (!documento) {
            state.SkipWithError("the file does not open");
            return;
        }
        righe = documento->GetDataUnit(FileToKorvel::ID_TABELLA_DATI)->GetNumeroRighe();
        strumenti.mgr.RilasciaCartella(documento, false);
    }
    const double n = double(state.iterations());
    state.counters["rows"] = righe;
    state.counters["open_s"] = secondi / n;
    state.counters["open_cpu_s"] = cpu / n;
    state.counters["input_MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    state.counters["peak_above_start_MB"] = memoria;
}

void BM_ApriCsvJournal(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    QDir().mkpath(Cartella());
    const QString csv =
        QDir(Cartella()).filePath(QStringLiteral("postings_%1.csv").arg(state.range(0)));
    if (!QFileInfo::exists(csv)) {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {korvelbench::PercorsoGenJournal(),
                      QStringLiteral("-n"),
                      QString::number(state.range(0)),
                      QStringLiteral("--format"),
                      QStringLiteral("csv"),
                      QStringLiteral("-o"),
                      csv});
        if (!python.waitForFinished(-1) || python.exitCode() != 0) {
            state.SkipWithError("the journal generator failed");
            return;
        }
    }
    Apri(state, strumenti, csv);
}

void BM_ApriJCsvMovimenti(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    RegistraConvertitoriProgramma();
    const int transazioni = int(state.range(0));
    const QString jcsv =
        QDir(Cartella()).filePath(QStringLiteral("transactions_%1.jcsv").arg(transazioni));
    if (!QFileInfo::exists(jcsv)) {
        const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
        if (percorso.isEmpty())
            return;
        KorCartella *doppia = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        if (!doppia) {
            state.SkipWithError("the document does not open");
            return;
        }
        ConvertToSingolaTabella runner(doppia->GetDataUnit(ContBase::ID_TAB_MOVIMENTI),
                                       ConvertTo_Parametri::FORMATO_JCSV);
        runner.GetParametri()->Inizializza();
        runner.GetParametri()->ricalcolaTutto = false;
        runner.GetParametri()->includiFieldList = true;
        QSaveFile file(jcsv);
        const bool scritto =
            file.open(QIODevice::WriteOnly) && runner.Esegui(file) && file.commit();
        strumenti.mgr.RilasciaCartella(doppia, false);
        if (!scritto) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    Apri(state, strumenti, jcsv);
}

// A file written once in the bench folder.
QString Scritto(const QString &nome, const QByteArray &contenuto)
{
    QDir().mkpath(Cartella());
    const QString percorso = QDir(Cartella()).filePath(nome);
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size()
        || !file.commit())
        return QString();
    return percorso;
}

// A CSV file whose titles are all the same name, the argument's count of
// columns and two rows: each column gets a name of its own.
void BM_ApriCsvTitoliUguali(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    const int colonne = int(state.range(0));
    QByteArray titoli, riga;
    for (int c = 0; c < colonne; ++c) {
        titoli += c ? ";Amount" : "Amount";
        riga += c ? ";x" : "x";
    }
    const QString csv = Scritto(QStringLiteral("titles_%1.csv").arg(colonne),
                                titoli + '\n' + riga + '\n' + riga + '\n');
    if (csv.isEmpty()) {
        state.SkipWithError("the file is not written");
        return;
    }
    Apri(state, strumenti, csv);
}

// A JSON array of range(0) records of range(1) keys each, the same keys in
// every record.
void BM_ApriJsonMolteChiavi(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    const int record = int(state.range(0));
    const int chiavi = int(state.range(1));
    QByteArray uno = "{";
    for (int k = 0; k < chiavi; ++k)
        uno += (k ? ",\"key" : "\"key") + QByteArray::number(k) + "\":" + QByteArray::number(k);
    uno += '}';
    QByteArray json = "[";
    for (int r = 0; r < record; ++r)
        json += (r ? ",\n" : "") + uno;
    json += ']';
    const QString file = Scritto(QStringLiteral("keys_%1x%2.json").arg(record).arg(chiavi), json);
    if (file.isEmpty()) {
        state.SkipWithError("the file is not written");
        return;
    }
    Apri(state, strumenti, file);
}

BENCHMARK(BM_ApriCsvJournal)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
// Column limit 4096: a wider file reads its first 4096 columns.
BENCHMARK(BM_ApriCsvTitoliUguali)
    ->Arg(2000)
    ->Arg(4096)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ApriJsonMolteChiavi)
    ->Args({200, 2000})
    ->Args({200, 4000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ApriJCsvMovimenti)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
