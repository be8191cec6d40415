// The payment reminder list over the double-entry benchmark document: every
// transaction gets one of 5,000 invoice numbers, the customers' account is
// the first debit account of the transactions, and every fifth invoice has a
// first reminder transaction (not measured). Measured: AggiornaListaRichiami
// on a fresh document (the journal included) and again with the journal
// cached; then, for the split, the data service's row selection and its
// open-invoices table alone. Counters: open invoices of the customer,
// reminder rows, seconds.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "korapp/rubrica/clientifornitoridati.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

constexpr int kFatture = 5000;

void BM_AggiornaListaRichiami(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double prima = 0;
    double seconda = 0;
    double selezione = 0;
    double tabella = 0;
    int aperte = 0;
    int righeRichiami = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        korvelbench::NumeraFatture(righe, kFatture);
        const QString cliente = korvelbench::PrimoContoDare(righe);
        const QString data = righe.At(righe.Count() / 2).CampoDatiGetString(1010);
        for (int f = 0; f < kFatture; f += 5) {
            TipoRiga richiamo;
            richiamo.CampoDatiSetString(1010, data);
            richiamo.CampoDatiSetString(1030, QStringLiteral("16.1"));
            richiamo.CampoDatiSetString(1031, QString::number(f));
            richiamo.CampoDatiSetString(1350, cliente);
            righe.AppendRiga(richiamo, true);
        }
        app->datiBaseConta.parametriClienti.csGruppo = cliente;
        app->Ricalcola();
        app->SvuotaCacheCalcolate();
        {
            Clienti_Parametri clienti;
            static_cast<ClientiFornitori_Parametri &>(clienti) =
                app->datiBaseConta.parametriClienti;
            aperte = ClientiFornitoriDati(app, &clienti).ListaTotaliFatture().Count();
        }
        app->SvuotaCacheCalcolate();
        StampaRichiami_Parametri parametri;
        StampaRichiami builder(app, &parametri);
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        builder.AggiornaListaRichiami();
        const auto t1 = Orologio::now();
        builder.AggiornaListaRichiami();
        const auto t2 = Orologio::now();

        state.PauseTiming();
        // The data service's two steps alone, with the journal cached.
        {
            Clienti_Parametri clienti;
            static_cast<ClientiFornitori_Parametri &>(clienti) =
                app->datiBaseConta.parametriClienti;
            ClientiFornitoriDati dati(app, &clienti);
            const auto s0 = Orologio::now();
            benchmark::DoNotOptimize(dati.SelezionaRighe(true).Count());
            const auto s1 = Orologio::now();
            benchmark::DoNotOptimize(dati.TabellaFattureAperte(true, true));
            const auto s2 = Orologio::now();
            selezione += Secondi(s1 - s0);
            tabella += Secondi(s2 - s1);
        }
        prima += Secondi(t1 - t0);
        seconda += Secondi(t2 - t1);
        righeRichiami = parametri.righeRichiami.Count();
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_invoices"] = aperte;
    state.counters["reminder_rows"] = righeRichiami;
    state.counters["first_list_s"] = prima / n;
    state.counters["list_cached_journal_s"] = seconda / n;
    state.counters["select_rows_s"] = selezione / n;
    state.counters["open_invoices_table_s"] = tabella / n;
}

BENCHMARK(BM_AggiornaListaRichiami)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
