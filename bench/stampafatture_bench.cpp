// Invoice printing through a layout app over the double-entry benchmark
// document: every transaction an invoice row (document type 10) with one of
// 5,000 invoice numbers, the customers' group the first debit account (not
// measured). A trivial layout app, installed in a temporary user catalogue,
// writes one paragraph per invoice. Measured: the creator's report (journal
// of transactions and of invoices, built once as a print does, the 5,000
// JSON invoices and the app's runs) and the PDF export.
// Counters: documents, paragraphs, seconds of each step (data_s: the data
// builder alone, measured apart beforehand, and of it journal_s, the
// journal of invoices), transactions_s: the journal of transactions the
// journal of invoices reads, built alone afterwards, ratio: journal_s to
// transactions_s, load.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/pr2app.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/invoices/printing/stampafatture.h"
#include "report/documentnode.h"
#include "ui/korapp/customerprints/stampafatture_creator.h"

#include <QFile>
#include <QJsonArray>
#include <QMarginsF>
#include <QSizeF>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

const QByteArray kApp = "// @id = bench.invoice\n"
                        "// @api = 1.0\n"
                        "// @description = Bench invoice layout\n"
                        "// @task = report.customer.invoice\n"
                        "function printDocument(json, report, stylesheet) {\n"
                        "  var inv = JSON.parse(json);\n"
                        "  report.addParagraph('Invoice ' + inv.document_info.number + ' '\n"
                        "                      + inv.billing_info.total_amount_vat_inclusive);\n"
                        "  return 0;\n"
                        "}\n";

void BM_StampaFatture(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    QTemporaryDir apps;
    for (int tipo : {Pr2App::PATH_APPS, Pr2App::PATH_APPS_COMUNI, Pr2App::PATH_APPS_UTENTE})
        AddonsLibrary::SetCartella(tipo, apps.filePath(QStringLiteral("apps%1/").arg(tipo)));
    QDir().mkpath(AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE));
    const QString script =
        AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("bench.js");
    {
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write(kApp);
    }
    {
        SystemAddonsLibrary catalogo;
        catalogo.Load();
        catalogo.SetEnabled(script, true);
        catalogo.Save();
    }
    double report = 0, pdf = 0, dati = 0, journal = 0, movimenti = 0;
    int documenti = 0, paragrafi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        korvelbench::PreparaFattureClienti(app, 5000, QStringLiteral("10"));
        StampaFatture_Creator creatore(app, {});
        auto *record = static_cast<StampaFatture_Parametri *>(creatore.GetParametri());
        record->tipoSelezione = StampaFatture_Parametri::SelezioneNonStampate;
        record->scriptFile = script;
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        const auto d0 = Orologio::now();
        creatore.GetDati().Prepara();
        const auto d1 = Orologio::now();
        const QJsonArray json = creatore.GetDati().CreaJson();
        journal += Secondi(d1 - d0);
        dati += Secondi(Orologio::now() - d0);
        // A print builds the journal of transactions it reads too, as the
        // first print after a change does.
        app->SvuotaCacheJournal();
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        creatore.CreaReport(&documento, &stili, QSizeF(595, 842), QMarginsF());
        const auto t1 = Orologio::now();
        StampaFatture::EsportaPdf(apps.filePath(QStringLiteral("fatture.pdf")), &documento, &stili);
        const auto t2 = Orologio::now();

        state.PauseTiming();
        report += Secondi(t1 - t0);
        pdf += Secondi(t2 - t1);
        documenti = creatore.GetFattureStampate().size();
        paragrafi = static_cast<int>(documento.GetChildren().size());
        // The journal of transactions as the customers' journal asks for it.
        JournalTransactionsParam parametri = app->datiBaseConta.parametriClienti.journalParam;
        parametri.addAccountInfo = true;
        parametri.addOpeningAmounts = true;
        parametri.addTransactions = true;
        parametri.addSeparateLineForCostCenters = true;
        parametri.includiAnnoPrecedenteDaConti = false;
        app->SvuotaCacheJournal();
        const auto j0 = Orologio::now();
        app->GetJournal(parametri);
        movimenti += Secondi(Orologio::now() - j0);
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    for (int tipo : {Pr2App::PATH_APPS, Pr2App::PATH_APPS_COMUNI, Pr2App::PATH_APPS_UTENTE})
        AddonsLibrary::SetCartella(tipo, QString());
    const double n = static_cast<double>(state.iterations());
    state.counters["documents"] = documenti;
    state.counters["paragraphs"] = paragrafi;
    state.counters["data_s"] = dati / n;
    state.counters["journal_s"] = journal / n;
    state.counters["transactions_s"] = movimenti / n;
    state.counters["ratio"] = movimenti > 0 ? journal / movimenti : 0;
    state.counters["report_s"] = report / n;
    state.counters["pdf_s"] = pdf / n;
    state.counters["total_s"] = (report + pdf) / n;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_StampaFatture)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
