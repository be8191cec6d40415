// The Italian VAT registers of a whole year by month over the double-entry
// document built from the generated journal: open the saved file, give it a
// sales and a purchase VAT code on every transaction and recalculate it (not
// measured); then time one RegistriIvaItalia::Crea for the accounting period
// with a monthly taxpayer: the Italian VAT journal, twelve monthly blocks of
// registers, totals and settlement, and the annual settlement.
// Beside it, on the same document, one GiornaleItalia::Calcola alone (the
// Italian VAT journal the build starts with), and the ratio of the two.
// Counters: rows of table 160, nodes of the report body, seconds of the build,
// of the journal and their ratio, and the months the progress reached.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/ivaitaliabench.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/giornaleitalia.h"
#include "korapp/reportivaitalia/registriivaitalia.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitaliamsg.h"
#include "report/documentnode.h"

#include <QSet>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

int ContaNodi(const Report::INode *nodo)
{
    int n = 1;
    for (const Report::INode *figlio : nodo->GetChildren())
        n += ContaNodi(figlio);
    return n;
}

void BM_RegistriIvaItaliaAnnuale(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    // The months' progress: the tool refreshes on every step with this clock.
    WaitTool attesa;
    qint64 ora = 0;
    attesa.SetOrologio([&ora] { return ora += WaitTool::kIntervalloRefreshMs + 1; });
    WaitTool::SetInstance(&attesa);
    ToolMgr::SetWaitTool(&attesa);
    const QString testoMesi =
        ReportIvaItaliaMsg(ReportIvaItaliaMsg::waitToolStampaRegistriAnnuale).GetTextProgramma();
    // The months the outermost level reached, a twelfth of the progress each
    // (the tool's sum may fall a thousandth short of a boundary).
    QSet<int> mesi;
    QObject::connect(&attesa, &WaitTool::stateChanged, [&](const QString &stato, int progresso) {
        if (stato.contains(testoMesi))
            mesi.insert((progresso + 1) * 12 / 1000);
    });

    double secondi = 0;
    double secondiGiornale = 0;
    int righe = 0;
    int nodi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        korvelbench::PreparaIva(app);
        app->SvuotaCacheJournal();
        auto dati = QSharedPointer<DatiContribuente>::create();
        dati->societa = QStringLiteral("Rossi Srl");
        dati->liqTipoVersamento = QStringLiteral("1");
        ReportIvaItalia_Parametri parametri;
        const DatiSelezionaPeriodo anno = DatiSelezionaPeriodo::CreaDaDocumento(app);
        parametri.periodo.ImpostaPeriodo(anno.csPeriodo_DataInizio, anno.csPeriodo_DataFine);
        RegistriIvaItalia registri(app, dati, &parametri);
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        mesi.clear();
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        const bool creato = registri.CreaConMarginiDefault(&documento, &stili);
        const auto t1 = Orologio::now();

        state.PauseTiming();
        if (!creato)
            state.SkipWithError("the report was not built");
        secondi += Secondi(t1 - t0);
        righe = registri.GetListaRegistri().isEmpty()
                    ? 0
                    : cartella->GetDataUnit(GiornaleItalia::ID_TAB)->GetRighe().Count();
        nodi = ContaNodi(&documento);
        // The Italian VAT journal alone, as the build makes it first: over no
        // table 160 rows and no kept journal.
        {
            RigaList vuota;
            vuota.idLista = RigaList::IdListaBase;
            cartella->GetDataUnit(GiornaleItalia::ID_TAB)->SetRighe(vuota);
        }
        app->SvuotaCacheJournal();
        {
            GiornaleItalia giornale(app, dati);
            const auto g0 = Orologio::now();
            if (!giornale.Calcola())
                state.SkipWithError("the journal was not built");
            secondiGiornale += Secondi(Orologio::now() - g0);
        }
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    ToolMgr::SetWaitTool(nullptr);
    WaitTool::SetInstance(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["vat_rows"] = righe;
    state.counters["nodes"] = nodi;
    int mesiRaggiunti = 0;
    for (int mese = 1; mese <= 12; ++mese)
        mesiRaggiunti += mesi.contains(mese) ? 1 : 0;
    state.counters["months"] = mesiRaggiunti;
    state.counters["crea_s"] = secondi / n;
    state.counters["journal_s"] = secondiGiornale / n;
    state.counters["ratio"] = secondiGiornale > 0 ? secondi / secondiGiornale : 0;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_RegistriIvaItaliaAnnuale)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
