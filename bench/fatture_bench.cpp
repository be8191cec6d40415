// Open invoices over the double-entry benchmark document: every transaction
// gets one of 5,000 invoice numbers and the customers' account is the first
// debit account of the transactions (not measured). Measured: the first
// GetListaFatture (journal included), the list with the journal already
// built, and 1,000 TrovaContoFattura over the loaded invoice keys (most rows
// are not on the customer and fall back to the journal).
// Counters: open invoices, seconds of each step.
//
// BM_FattureAperte, on the same document: the customers' open-invoice journal
// (the copy of the document's journal, built beforehand and not measured, and
// the seven steps) and the table of open invoices by customer, which computes
// the journal anew. Counters: journal rows, the side's rows, table rows, the
// seconds of the document's journal, of the journal copy with its steps, and of
// the whole table, and the machine's load.
//
// BM_JournalInvoices, on the same document with every row an invoice row
// (document type 10): the customers' journal of invoices with every invoice
// completed and calculated. Counters: rows, documents, seconds, load. With
// $KORVEL_BENCH_OUT the rows and messages are written to that file.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/customers/clientifornitorigiornale.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/journal/journalinvoices.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

void BM_ListaFatture(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double prima = 0;
    double conJournal = 0;
    double ricerche = 0;
    int aperte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        const RigaList &righe = korvelbench::PreparaFattureClienti(app, 5000);
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        aperte = app->GetListaFatture().Count();
        const auto t1 = Orologio::now();
        app->SvuotaCacheCalcolate();
        state.PauseTiming();
        // The journal alone, so that the next list reads the cached one.
        JournalTransactionsParam param;
        param.addAccountInfo = true;
        param.addOpeningAmounts = true;
        param.addTransactions = true;
        param.addSeparateLineForCostCenters = true;
        param.includiAnnoPrecedenteDaConti = false;
        app->GetJournal(param);
        state.ResumeTiming();
        const auto t2 = Orologio::now();
        app->GetListaFatture();
        const auto t3 = Orologio::now();
        QString conto;
        QString fattura;
        const int passo = std::max(1, righe.Count() / 1000);
        for (int i = 0; i < righe.Count(); i += passo)
            benchmark::DoNotOptimize(app->TrovaContoFattura(movimenti, i, conto, fattura));
        const auto t4 = Orologio::now();

        state.PauseTiming();
        prima += Secondi(t1 - t0);
        conJournal += Secondi(t3 - t2);
        ricerche += Secondi(t4 - t3);
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_invoices"] = aperte;
    state.counters["first_list_s"] = prima / n;
    state.counters["list_cached_journal_s"] = conJournal / n;
    state.counters["lookups_1000_s"] = ricerche / n;
}

BENCHMARK(BM_ListaFatture)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FattureAperte(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double documento = 0;
    double calcolo = 0;
    double tabella = 0;
    int righeJournal = 0;
    int righeLato = 0;
    int righeTabella = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        korvelbench::PreparaFattureClienti(app, 5000);
        ClientiFornitori_Parametri &clienti = app->datiBaseConta.parametriClienti;
        state.ResumeTiming();

        // The document's journal for the customers, cached for what follows.
        const auto t0 = Orologio::now();
        {
            ClientiFornitoriGiornale giornale(app);
            giornale.CaricaGiornale(clienti);
        }
        const auto t1 = Orologio::now();
        {
            ClientiFornitoriGiornale giornale(app);
            giornale.CaricaECalcola(clienti, true);
            state.PauseTiming();
            righeJournal = giornale.GetJournal()->GetRighe().Count();
            righeLato = giornale.SelezionaRighe(clienti, false).Count();
            state.ResumeTiming();
        }
        const auto t2 = Orologio::now();
        KDTabDati *fatture = ClientiFornitoriDati(app, &clienti).TabellaFattureAperte(false, false);
        const auto t3 = Orologio::now();

        state.PauseTiming();
        righeTabella = fatture ? fatture->GetNumeroRighe() : -1;
        documento += Secondi(t1 - t0);
        calcolo += Secondi(t2 - t1);
        tabella += Secondi(t3 - t2);
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["journal_rows"] = righeJournal;
    state.counters["side_rows"] = righeLato;
    state.counters["table_rows"] = righeTabella;
    state.counters["document_journal_s"] = documento / n;
    state.counters["copy_and_steps_s"] = calcolo / n;
    state.counters["open_invoices_table_s"] = tabella / n;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_FattureAperte)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// With $KORVEL_BENCH_OUT set, every field of the rows and the messages go
// to that file, to compare the results of two builds.
void ScriviRighe(const RigaList &righe, const QList<MsgItem> &messaggi)
{
    const QString percorso = qEnvironmentVariable("KORVEL_BENCH_OUT");
    if (percorso.isEmpty())
        return;
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        out << i << '|' << riga.stile;
        for (int ncd = InvoiceColumns::CD_REFCOUNTERPARTY; ncd <= InvoiceColumns::CD_STATUS; ++ncd)
            out << '|' << riga.CampoDatiGetString(ncd);
        out << '|' << riga.CampoDatiGetString(JournalTransactions::J_TABLE_ORIGIN) << '|'
            << riga.CampoDatiGetString(JournalTransactions::J_ROW_ORIGIN) << '\n';
    }
    for (const MsgItem &m : messaggi)
        out << m.testo << '\n';
}

void BM_JournalInvoices(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double secondi = 0;
    int righeJournal = 0;
    int documenti = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        korvelbench::PreparaFattureClienti(app, 5000, QStringLiteral("10"));
        state.ResumeTiming();
        const auto t0 = Orologio::now();
        JournalInvoices journal(cartella);
        const RigaList risultato = journal.InvoicesCustomers(QString(), QString());
        const auto t1 = Orologio::now();
        state.PauseTiming();
        righeJournal = risultato.Count();
        ScriviRighe(risultato, journal.GetMessages());
        documenti = 0;
        for (int i = 0; i < risultato.Count(); ++i)
            documenti += risultato.At(i).CampoDatiGetRef(12002) == QLatin1String("InvoiceDocument");
        secondi += Secondi(t1 - t0);
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righeJournal;
    state.counters["documents"] = documenti;
    state.counters["invoices_customers_s"] = secondi / n;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_JournalInvoices)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
