// The invoices application's recalculation: 5,000 rows of the invoices table,
// each the six-item invoice not yet calculated, refreshed by the document's
// full recalculation (calculation, compact JSON and the copied columns).
// Counters: rows, seconds per pass, the machine's load.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/invoices/invoices.h"
#include "tests/korapp/invoices/jsoninvoicefixtures.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

// Shared by the generated texts, the check of the last row and the rows counter, so they change
// together.
constexpr int kFatture = 5000;

// Keeps one document for the whole benchmark. The constructor does the costly generation once;
// Riempi then puts the rows back to their uncalculated state before each pass.
struct Documento
{
    Documento()
        : parametri(TipoFileApp(400, 400, TipoFileApp::VERSIONE_CORRENTE))
    {
        // Takes the addresses of two members, which are already constructed when the body runs.
        app = new Invoices(&documento, &parametri);
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
        // Parsed once; each invoice starts as a copy of this object and differs only in number and
        // date.
        const QJsonObject base = QJsonDocument::fromJson(jsoninvoicefixtures::SeiVoci()).object();
        for (int i = 1; i <= kFatture; ++i) {
            QJsonObject fattura = base;
            QJsonObject info = fattura.value(QStringLiteral("document_info")).toObject();
            info.insert(QStringLiteral("number"), QString::number(i));
            // Days run from 01 to 28: i = 27 gives 2017-05-28, i = 28 gives 2017-05-01.
            info.insert(QStringLiteral("date"),
                        QStringLiteral("2017-05-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            // info is a copy, so without putting it back the new number and date would be lost.
            fattura.insert(QStringLiteral("document_info"), info);
            testi << QString::fromUtf8(QJsonDocument(fattura).toJson(QJsonDocument::Compact));
        }
    }

    // The rows as typed in: only their JSON.
    void Riempi()
    {
        RigaList &righe = app->GetTabFatture()->GetRigaList(RigaList::IdListaBase);
        // Drops the rows calculated by the previous pass; otherwise later passes would refresh
        // invoices that already have their results.
        righe.ClearRighe();
        for (const QString &testo : testi) {
            TipoRiga riga;
            riga.CampoDatiSetString(FlexColumns::CD_INVOICE_JSON, testo);
            righe.AppendRiga(riga, false);
        }
    }

    KorCartella documento;
    ParametriNuovaCartella parametri;
    Invoices *app = nullptr;
    QStringList testi;
};

void BM_InvoicesRefresh(benchmark::State &state)
{
    Documento doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.Riempi();
        state.ResumeTiming();
        // The only step timed; filling the table is paused out.
        doc.app->Ricalcola();
    }
    KDTabDati *fatture = doc.app->GetTabFatture();
    QString totale;
    // The invoices have the same items, so the last row, index 4999, must show the same total as
    // the others. The comparison is on text: "704.5" would fail.
    fatture->CampoDatiGet(kFatture - 1, FlexColumns::CD_INVOICE_AMOUNT_TOTAL, totale);
    if (fatture->GetNumeroRighe() != kFatture || totale != QStringLiteral("704.50"))
        state.SkipWithError("the rows were not refreshed");
    state.counters["rows"] = kFatture;
    state.counters["load"] = CaricoMacchina();
}
BENCHMARK(BM_InvoicesRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
