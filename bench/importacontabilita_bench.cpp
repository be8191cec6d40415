// Imports into an accounting document on generated data:
// - merging a copy of the double-entry benchmark document (100,000
//   transactions) into the document itself, amounts and rates replaced;
// - 20,000 accounts from text with column headers, replacing opening balances
//   and with cost centres, into a table of 20,000 accounts;
// - 100,000 movements of a cash book taken over, grouped monthly, into the
//   benchmark document of 10,000 transactions.
// Counters: rows in the target after the run and the milliseconds of the last
// run. The goals are 3 s, 2 s and 2 s.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/doppiaba/import/cd_riprendicassa.h"
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/import/importaconti.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers the take-over's dialog from code, so that BM_RiprendiCassa runs without a user at the
// screen. It takes effect while it is set through IDialoghiConta::Set.
class DialoghiAccetta : public DialoghiContaNulli
{
public:
    bool DlgDoppiaRiprendiCassa(ContBase *,
                                CD_RiprendiCassa_Parametri &p,
                                const KorPairModel &,
                                const KorPairModel &,
                                QWidget *) override
    {
        // Fixed answers make the passes comparable: the same target account and the same grouping,
        // where 1 is the monthly one.
        p.csContoDestinazione = QStringLiteral("1020");
        p.raggruppamento = 1;
        return true;
    }
};

// A folder of this run's own: two runs at once never share a copy, and it
// goes when the run ends.
QString Temporaneo(const QString &nome)
{
    // Static, so that the calls of one process share one folder. A plain local would delete the
    // folder, with the files in it, as soon as the function returned.
    static const QTemporaryDir cartella(
        QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-bench-XXXXXX")));
    // If the folder could not be created, the plain temporary folder is used, where a file of the
    // same name may already exist.
    return cartella.isValid() ? cartella.filePath(nome) : QDir(QDir::tempPath()).filePath(nome);
}

// The copy is made once, before the loop. Each pass opens the benchmark document again from its
// file, merges the copy into it and releases it, so the second pass does not start from rows the
// first one merged.
void BM_UnisciCopia(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    WaitTool attesa;
    // A smaller document for profiling under an instruction counter.
    const int transazioni = qEnvironmentVariableIntValue("KORVEL_BENCH_UNISCI_TRANSAZIONI");
    // An unset or non-numeric variable reads as 0 and gives the full 100,000 transactions, as does
    // a negative one; 5000 gives 5,000.
    const QString percorso =
        korvelbench::FileDoppiaBench(state, transazioni > 0 ? transazioni : 100000);
    if (percorso.isEmpty())
        return;
    const QString copia = Temporaneo(QStringLiteral("korvel-bench-unisci-copia.ac2"));
    // QFile::copy does not overwrite, so a copy left by an earlier repetition has to go first.
    QFile::remove(copia);
    if (!QFile::copy(percorso, copia)) {
        state.SkipWithError("no copy");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *documento = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        auto *app = documento ? qobject_cast<ContBase *>(documento->GetApplicazione()) : nullptr;
        if (!app) {
            state.SkipWithError("document does not open");
            // SkipWithError does not leave a range loop by itself; without the break the code
            // below would use a null app.
            break;
        }
        state.ResumeTiming();
        // A second clock beside the library's, for the counter. It starts after the document is
        // open, so opening is in neither figure.
        QElapsedTimer orologio;
        orologio.start();
        {
            // The inner block destroys the importer before the clock is read, so the time of its
            // cleanup is part of merge_ms.
            ContaImportaTuttoConverti unisci(app, copia);
            if (!unisci.Esegui(false))
                state.SkipWithError("merge failed");
        }
        // Each pass assigns the counter anew, so the value reported is that of the last pass and
        // not a sum or a mean.
        state.counters["merge_ms"] = static_cast<double>(orologio.elapsed());
        state.PauseTiming();
        // For comparing builds: the merged document saved where this names.
        const QString salva = qEnvironmentVariable("KORVEL_BENCH_UNISCI_SALVA");
        // Saving happens while the timing is paused and before the release, so naming a file here
        // does not change the measured time. An unset variable reads as empty and skips it.
        if (!salva.isEmpty() && !documento->SalvaFile(salva, false, false))
            state.SkipWithError("merged document not saved");
        state.counters["rows"] =
            documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
        strumenti.mgr.RilasciaCartella(documento, false);
        // The clock must run again at the end of a pass: the next one opens with PauseTiming,
        // which expects a running timer, and so does the end of the loop.
        state.ResumeTiming();
    }
}

// The text is written once; the table is built anew, untimed, in each pass, so that the import
// always meets accounts without opening balances.
void BM_ImportaConti(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    WaitTool attesa;
    const int numero = static_cast<int>(state.range(0));
    const QString testo = Temporaneo(QStringLiteral("korvel-bench-conti-%1.txt").arg(numero));
    {
        // The block closes the file, which flushes it to disk before the importer opens it by
        // name.
        QFile file(testo);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no text");
            return;
        }
        QByteArray righe = "Account\tDescription\tOpening\n";
        for (int i = 0; i < numero; ++i) {
            // One account in ten gets a leading dot: i = 9 gives ".100009", i = 10 gives "100010".
            const QByteArray conto = (i % 10 == 9 ? "." : "") + QByteArray::number(100000 + i);
            // The balance repeats after 997 rows: i = 996 gives 996.25 and i = 997 gives 0.25.
            righe += conto + "\tAccount " + QByteArray::number(i) + '\t'
                     + QByteArray::number(i % 997) + ".25\n";
        }
        file.write(righe);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ParametriNuovaCartella parametri(TipoFileApp(100, 100, TipoFileApp::VERSIONE_CORRENTE));
        KorCartella *documento = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        auto *app = documento ? qobject_cast<ContBase *>(documento->GetApplicazione()) : nullptr;
        if (!app) {
            state.SkipWithError("no document");
            break;
        }
        KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
        RigaList righe;
        righe.idLista = RigaList::IdListaBase;
        for (int i = 0; i < numero; ++i) {
            TipoRiga riga;
            // The same formula as for the text above. Change both together, or the text would name
            // accounts that the table does not have.
            riga.CampoDatiSetString(CampiConti::Account,
                                    (i % 10 == 9 ? QStringLiteral(".") : QString())
                                        + QString::number(100000 + i));
            // Besides the account only this field is filled, so descriptions and opening balances
            // are still empty when the import starts.
            riga.CampoDatiSetString(CampiConti::BClass, QStringLiteral("1"));
            righe.AppendRiga(riga, true);
        }
        conti->SetRighe(righe);
        state.ResumeTiming();
        QElapsedTimer orologio;
        orologio.start();
        {
            ImportaConti_Parametri opzioni;
            // The work measured is the replacing of balances and the cost centres; the two options
            // for descriptions and new accounts stay off.
            opzioni.opSostDescrizione = false;
            opzioni.opAggNuovi = false;
            opzioni.opSostSaldoAper = true;
            opzioni.opCentriCosto = true;
            ImportaConti importa(app, testo, opzioni, false);
            if (!importa.ImportaTxtColHeader(conti))
                state.SkipWithError("import failed");
        }
        state.counters["import_ms"] = static_cast<double>(orologio.elapsed());
        state.PauseTiming();
        state.counters["rows"] = conti->GetNumeroRighe();
        strumenti.mgr.RilasciaCartella(documento, false);
        state.ResumeTiming();
    }
}

// A saved cash book of that many movements over one year and 50 categories.
QString FileCassa(korvelbench::StrumentiBench &strumenti, int movimenti)
{
    const QString percorso = Temporaneo(QStringLiteral("korvel-bench-cassa-%1.ac2").arg(movimenti));
    // A repetition in the same process finds the file and skips the building. The name carries the
    // number of movements, so books of different sizes do not mix.
    if (QFileInfo::exists(percorso))
        return percorso;
    ParametriNuovaCartella parametri(TipoFileApp(130, 100, TipoFileApp::VERSIONE_CORRENTE));
    KorCartella *cassa = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
    if (!cassa)
        return QString();
    cassa->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    RigaList categorie;
    categorie.idLista = RigaList::IdListaBase;
    for (int i = 0; i < 50; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(CampiConti::Account, QStringLiteral("K%1").arg(i));
        riga.CampoDatiSetString(CampiConti::Description, QStringLiteral("Category %1").arg(i));
        // The category's own key is in Account, while this field holds a number in steps of ten:
        // K0 has 3000, K7 has 3070, K49 has 3490.
        riga.CampoDatiSetString(CampiMovCassa::Category, QString::number(3000 + i * 10));
        categorie.AppendRiga(riga, true);
    }
    cassa->GetDataUnit(ContBase::ID_TAB_CATEGORIE)->SetRighe(categorie);
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    for (int i = 0; i < movimenti; ++i) {
        TipoRiga riga;
        // Month and day cycle independently, so the rows are not in date order: i = 13 gives
        // 20240214. Days stop at 28 to be valid in February too.
        riga.CampoDatiSetString(CampiMov::Date,
                                QStringLiteral("2024%1%2")
                                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                    .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(CampiMov::Description, QStringLiteral("Movement %1").arg(i));
        // Must stay within the 50 keys created above: i = 57 gives K7.
        riga.CampoDatiSetString(CampiMovCassa::Category, QStringLiteral("K%1").arg(i % 50));
        // Every third movement, from i = 0, is income and the others are expenses. The amount is
        // never zero: i = 950 gives 51 and 50, so "51.50".
        riga.CampoDatiSetString(
            i % 3 ? CampiMovCassa::Expenses : CampiMovCassa::Income,
            QStringLiteral("%1.%2").arg(1 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0')));
        righe.AppendRiga(riga, true);
    }
    cassa->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->SetRighe(righe);
    // The result is kept so that the document is released whether or not the saving worked; a
    // failure then reaches the caller as an empty path.
    const bool salvato = cassa->SalvaFile(percorso, false, false);
    strumenti.mgr.RilasciaCartella(cassa, false);
    return salvato ? percorso : QString();
}

// Both input files are prepared before the loop. Each pass takes the cash book over into a freshly
// opened document, so the movements of one pass are not there in the next.
void BM_RiprendiCassa(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    // Done before FileCassa, which creates a cash book document.
    ContCassa::Registra();
    WaitTool attesa;
    DialoghiAccetta dialoghi;
    // The pointer is to a local object, so each way out of this function has to set it back to
    // null, the early return included.
    IDialoghiConta::Set(&dialoghi);
    const QString documentoBench = korvelbench::FileDoppiaBench(state, 10000);
    const QString cassa = FileCassa(strumenti, static_cast<int>(state.range(0)));
    if (documentoBench.isEmpty() || cassa.isEmpty()) {
        state.SkipWithError("no input files");
        IDialoghiConta::Set(nullptr);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *documento = korvelbench::ApriFileDoppiaBench(strumenti.mgr, documentoBench);
        auto *app = documento ? qobject_cast<ContBase *>(documento->GetApplicazione()) : nullptr;
        if (!app) {
            state.SkipWithError("document does not open");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer orologio;
        orologio.start();
        {
            // As in the merge, the block makes the object's destruction part of the time taken.
            CD_RiprendiCassa riprendi(app, cassa);
            if (!riprendi.Esegui())
                state.SkipWithError("take-over failed");
        }
        state.counters["takeover_ms"] = static_cast<double>(orologio.elapsed());
        state.PauseTiming();
        state.counters["rows"] =
            documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
        strumenti.mgr.RilasciaCartella(documento, false);
        state.ResumeTiming();
    }
    // Also reached by the break above, before dialoghi goes out of scope.
    IDialoghiConta::Set(nullptr);
}

} // namespace

// The fixed count keeps the library from choosing its own number of passes. No argument here: the
// size comes from the environment variable or its default.
BENCHMARK(BM_UnisciCopia)->Unit(benchmark::kMillisecond)->Iterations(2);
// The argument arrives as state.range(0), the number of accounts in both the text and the table.
BENCHMARK(BM_ImportaConti)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RiprendiCassa)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
