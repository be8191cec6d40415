// A generated camt.053 statement of N entries (one detail each) imported into
// the generated double-entry benchmark document of M transactions: reading,
// the statement rows and the append with its undo step (the application's
// completion of the rows is off). The arguments are N and M: 100,000 entries
// into the 100,000-transaction document, and a small run of 10,000 into
// 10,000.
// Counters: rows appended; the milliseconds (wall and CPU) of the read and
// of the whole import of the last run; the peak resident memory above the
// open document, in MiB.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

class DialoghiAccetta : public DialoghiContaNulli
{
public:
    bool ImportaMovimenti(ContBase *, ImportaMov_Parametri &p, bool, bool, bool, QWidget *) override
    {
        p.csContoDestinazione = QStringLiteral("1020");
        return true;
    }
};

QString FileCamt(int voci)
{
    const QString percorso = QDir(QDir::tempPath()).filePath(
        QStringLiteral("korvel-bench-camt-%1.xml").arg(voci));
    if (QFileInfo::exists(percorso))
        return percorso;
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.04\">"
               "<BkToCstmrStmt><GrpHdr><MsgId>BENCH</MsgId></GrpHdr><Stmt>\n");
    QByteArray voci_;
    for (int i = 0; i < voci; ++i) {
        const bool debito = i % 3 == 0;
        const int importo = 100 + (i * 37) % 90000;
        const QByteArray amt = QByteArray::number(importo / 100) + '.'
                               + QByteArray::number(importo % 100).rightJustified(2, '0');
        const QByteArray data = "2024-" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + '-'
                                + QByteArray::number(1 + i % 28).rightJustified(2, '0');
        voci_ += "<Ntry><Amt Ccy=\"CHF\">" + amt + "</Amt><CdtDbtInd>" + (debito ? "DBIT" : "CRDT")
                 + "</CdtDbtInd><BookgDt><Dt>" + data + "</Dt></BookgDt><ValDt><Dt>" + data
                 + "</Dt></ValDt><AcctSvcrRef>R" + QByteArray::number(i)
                 + "</AcctSvcrRef><NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Party "
                 + QByteArray::number(i % 500) + "</Nm></Dbtr></RltdPties><RmtInf><Ustrd>Invoice "
                 + QByteArray::number(i) + "</Ustrd></RmtInf></TxDtls></NtryDtls>"
                 + "<AddtlNtryInf>Payment</AddtlNtryInf></Ntry>\n";
        if (voci_.size() > (1 << 20)) {
            file.write(voci_);
            voci_.clear();
        }
    }
    file.write(voci_);
    file.write("</Stmt></BkToCstmrStmt></Document>\n");
    return percorso;
}

void BM_ImportaCamt(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    WaitTool attesa;
    DialoghiAccetta dialoghi;
    IDialoghiConta::Set(&dialoghi);
    const QString documentoBench = korvelbench::FileDoppiaBench(state, static_cast<int>(state.range(1)));
    const QString camt = FileCamt(static_cast<int>(state.range(0)));
    if (documentoBench.isEmpty() || camt.isEmpty()) {
        state.SkipWithError("no input files");
        IDialoghiConta::Set(nullptr);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *documento = korvelbench::ApriFileDoppiaBench(strumenti.mgr, documentoBench);
        auto *app = documento ? qobject_cast<ContDoppia *>(documento->GetApplicazione()) : nullptr;
        if (!app) {
            state.SkipWithError("document does not open");
            break;
        }
        const int prima = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
        // Freed heap back to the system, so the peak counts what the import holds.
        malloc_trim(0);
        const double memoria = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();
        QElapsedTimer orologio;
        orologio.start();
        const double cpu = SecondiCpu();
        {
            CD_ImportaMovimenti importa(app, camt, false);
            importa.parametri.completaRighe = false;
            const bool letto = importa.LeggiCamt(false);
            state.counters["read_ms"] = static_cast<double>(orologio.elapsed());
            state.counters["read_cpu_ms"] = (SecondiCpu() - cpu) * 1e3;
            if (!letto || !importa.ElaboraMovimentiBanca(true))
                state.SkipWithError("import failed");
        }
        state.counters["import_ms"] = static_cast<double>(orologio.elapsed());
        state.counters["import_cpu_ms"] = (SecondiCpu() - cpu) * 1e3;
        state.PauseTiming();
        state.counters["peak_mb"] = (StatusBytes("VmHWM") - memoria) / (1024.0 * 1024.0);
        state.counters["rows"] =
            documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe() - prima;
        strumenti.mgr.RilasciaCartella(documento, false);
        state.ResumeTiming();
    }
    IDialoghiConta::Set(nullptr);
}

} // namespace

BENCHMARK(BM_ImportaCamt)
    ->Args({10000, 10000})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
