// The payment reminder list over the double-entry benchmark document: every
// transaction gets one of 5,000 invoice numbers, the customers' account is
// the first debit account of the transactions, and every fifth invoice has a
// first reminder transaction (not measured). Measured: AggiornaListaRichiami
// on a fresh document (the journal included) and again with the journal
// cached; then, for the split, the data service's row selection and its
// open-invoices table alone. Counters: open invoices of the customer,
// reminder rows, seconds.
//
// BM_LettereRichiami: the payment reminder letters of 2,000 customers added
// to the benchmark document (each with an overdue invoice and one paid, not
// measured), built into a report and written as a PDF. Counters: customers,
// reminder transactions collected, seconds of the build, of the PDF and in
// all, the pages and the PDF's milliseconds a page; then, in the same run and
// on the same processors, the table report of 100,000 rows written as a PDF
// (its milliseconds a page and the ratio of the letters' to it), and the
// machine's load.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "bench/tabellareportbench.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/printing/stampafatture.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/richiami_report.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "report/documentnode.h"

#include <QFile>
#include <QMarginsF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// The reminder loop steps through 0, 5, 10 and so on up to 4995, so these 5,000 numbers give 1,000
// reminder rows.
constexpr int kFatture = 5000;

// Each pass opens the document again, because the pass itself renumbers and appends rows and the
// first list has to start with nothing cached. The library's own time covers the two list calls
// together; the Orologio readings split them, and the sums become means per pass in the counters.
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
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        // A reference, not a copy: the numbering and the appended reminders change the rows of the
        // open document itself.
        RigaList &righe = korvelbench::RigheMovimenti(app);
        korvelbench::NumeraFatture(righe, kFatture);
        const QString cliente = korvelbench::PrimoContoDare(righe);
        const QString data = app->GetDatiBaseConta().dataInizio;
        for (int f = 0; f < kFatture; f += 5) {
            TipoRiga richiamo;
            // The reminder row carries a date, the invoice number and the customer's account, but
            // no amount, so it adds nothing to the invoice's balance.
            richiamo.CampoDatiSetString(1010, data);
            richiamo.CampoDatiSetString(1030, QStringLiteral("16.1"));
            richiamo.CampoDatiSetString(1031, QString::number(f));
            richiamo.CampoDatiSetString(1350, cliente);
            righe.AppendRiga(richiamo, true);
        }
        // The group is set to the customer's own account, the one the reminder rows name in 1350.
        // It has to be set before the parameters are copied below, since both copies are taken
        // from here.
        app->datiBaseConta.parametriClienti.csGruppo = cliente;
        app->Ricalcola();
        app->SvuotaCacheCalcolate();
        {
            Clienti_Parametri clienti;
            // The cast assigns only the base part, which the document's parameters share with
            // Clienti_Parametri; what the derived type adds keeps its constructed values.
            static_cast<ClientiFornitori_Parametri &>(clienti) =
                app->datiBaseConta.parametriClienti;
            aperte = ClientiFornitoriDati(app, &clienti).ListaTotaliFatture().Count();
        }
        // Emptied a second time because counting the open invoices has just filled the caches.
        // Without this the first list would find the journal ready and measure the same thing as
        // the second.
        app->SvuotaCacheCalcolate();
        // The builder writes its result through this pointer; righeRichiami is read from here
        // after both calls, so it holds the list of the second one.
        StampaRichiami_Parametri parametri;
        StampaRichiami builder(app, &parametri);
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        builder.AggiornaListaRichiami();
        const auto t1 = Orologio::now();
        // Same builder, same data: the difference from the first call is what the caches left by
        // that call save.
        builder.AggiornaListaRichiami();
        const auto t2 = Orologio::now();

        state.PauseTiming();
        // The data service's two steps alone, with the journal cached.
        {
            Clienti_Parametri clienti;
            static_cast<ClientiFornitori_Parametri &>(clienti) =
                app->datiBaseConta.parametriClienti;
            ClientiFornitoriDati dati(app, &clienti);
            // The clock starts after the service is constructed, so only the selection and the
            // table are counted. DoNotOptimize keeps the otherwise unused results from being
            // dropped.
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
        // The timer has to run again before the pass ends: the library expects a running timer
        // both at the PauseTiming that opens the next pass and when the loop finishes.
        state.ResumeTiming();
    }
    // The seconds are sums over the passes and are divided by n; the two row counts are simply
    // those of the last pass.
    const double n = static_cast<double>(state.iterations());
    state.counters["open_invoices"] = aperte;
    state.counters["reminder_rows"] = righeRichiami;
    state.counters["first_list_s"] = prima / n;
    state.counters["list_cached_journal_s"] = seconda / n;
    state.counters["select_rows_s"] = selezione / n;
    state.counters["open_invoices_table_s"] = tabella / n;
}

// The index is padded to four digits, so the accounts run from K0000 to K1999.
constexpr int kClienti = 2000;

// The pages of a PDF file the report writer wrote: the count of its first page tree, the root.
int PaginePdf(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    // Latin-1 turns every byte into one character, so the binary streams in the file can't make
    // the decoding fail or shift the text.
    const QRegularExpressionMatch radice =
        QRegularExpression(QStringLiteral("/Type /Pages\\s*/Kids \\[[^\\]]*\\]\\s*/Count (\\d+)"))
            .match(QString::fromLatin1(pdf.readAll()));
    return radice.hasMatch() ? radice.captured(1).toInt() : 0;
}

void BM_LettereRichiami(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, static_cast<int>(state.range(0)));
    if (percorso.isEmpty())
        return;
    // The directory and the PDFs in it are removed when the function returns; giro gives each pass
    // its own file name.
    QTemporaryDir cartellaPdf;
    double costruzione = 0;
    double pdf = 0;
    int registrazioni = 0;
    int nodi = 0;
    int giro = 0;
    int pagine = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ContDoppia *app = korvelbench::ApriContDoppiaBench(state, strumenti.mgr, percorso);
        if (app == nullptr)
            break;
        KorCartella *cartella = app->GetCartella();
        RigaList &conti =
            cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        RigaList &righe = korvelbench::RigheMovimenti(app);
        const QString data = app->GetDatiBaseConta().dataInizio;
        const QString contropartita = korvelbench::PrimoContoDare(righe);
        // The transactions are gathered here first and added in one call further down, unlike the
        // accounts, which go straight into the document's list.
        RigaList nuove;
        TipoRiga gruppo;
        gruppo.CampoDatiSetString(1010, QStringLiteral("RICHIAMIBENCH"));
        gruppo.CampoDatiSetString(1012, QStringLiteral("Reminded customers"));
        conti.AppendRiga(gruppo, true);
        // Each customer gets one account row and three transactions, 6,000 transactions in all.
        // Customer 7 is K0007: invoice K0007A is debited 100.00 and stays open, while K0007B is
        // debited and then credited 100.00 and comes to zero.
        for (int c = 0; c < kClienti; ++c) {
            const QString conto = QStringLiteral("K%1").arg(c, 4, 10, QLatin1Char('0'));
            TipoRiga cliente;
            cliente.CampoDatiSetString(1011, conto);
            cliente.CampoDatiSetString(1012, QStringLiteral("Customer ") + conto);
            cliente.CampoDatiSetString(1013, QStringLiteral("1"));
            // Ties the account to the group row appended above; the same text is set as csGruppo
            // later, and the three must agree for the customers to be found.
            cliente.CampoDatiSetString(1014, QStringLiteral("RICHIAMIBENCH"));
            cliente.CampoDatiSetString(1050, QStringLiteral("CHF"));
            cliente.CampoDatiSetString(1101, QStringLiteral("Name ") + conto);
            cliente.CampoDatiSetString(1104, QStringLiteral("Street 1"));
            cliente.CampoDatiSetString(1107, QStringLiteral("6900"));
            cliente.CampoDatiSetString(1108, QStringLiteral("Lugano"));
            conti.AppendRiga(cliente, true);
            // A stays open, B is paid.
            const auto posta = [&](const QString &fattura,
                                   const char *testo,
                                   const QString &dare,
                                   const QString &avere) {
                TipoRiga movimento;
                movimento.CampoDatiSetString(1010, data);
                movimento.CampoDatiSetString(1031, fattura);
                movimento.CampoDatiSetString(1012, QLatin1String(testo));
                movimento.CampoDatiSetString(1350, dare);
                movimento.CampoDatiSetString(1351, avere);
                movimento.CampoDatiSetString(1352, QStringLiteral("100.00"));
                movimento.CampoDatiSetString(1370, QStringLiteral("CHF"));
                movimento.CampoDatiSetString(1371, QStringLiteral("100.00"));
                nuove.AppendRiga(movimento, true);
            };
            posta(conto + QLatin1Char('A'), "Sale", conto, contropartita);
            posta(conto + QLatin1Char('B'), "Sale", conto, contropartita);
            // Debit and credit are swapped against the sale, so the payment credits the customer
            // under the same invoice number.
            posta(conto + QLatin1Char('B'), "Payment", contropartita, conto);
        }
        // The accounts were appended directly to the row list, so the key indexes are renewed and
        // the document recalculated before transactions that name these accounts are added.
        cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->AggiornaIndiciChiave(true);
        app->Ricalcola();
        // Added as a user's rows are, with the row hooks.
        cartella->AggiungiRighe(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI),
                                nuove,
                                false,
                                ContaText(ContaText::UNDO_CREAREGRICHIAMI));
        app->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("RICHIAMIBENCH");
        app->Ricalcola();
        // Recalculated with the new transactions and the group in place, then emptied, so that the
        // build pays for its own journal.
        app->SvuotaCacheCalcolate();
        Clienti_Parametri clienti;
        static_cast<ClientiFornitori_Parametri &>(clienti) = app->datiBaseConta.parametriClienti;
        Richiami_Parametri richiami;
        Richiami_Report lettere(app, &clienti, &richiami);
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        const QString file = cartellaPdf.filePath(QStringLiteral("lettere%1.pdf").arg(++giro));
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        const bool fatto = lettere.Costruisci(&documento, &stili, QMarginsF());
        const auto t1 = Orologio::now();
        // A failed build skips the export, so scritto is false when either step fails.
        const bool scritto = fatto && StampaFatture::EsportaPdf(file, &documento, &stili);
        const auto t2 = Orologio::now();

        state.PauseTiming();
        if (!scritto)
            state.SkipWithError("the letters were not written");
        costruzione += Secondi(t1 - t0);
        pdf += Secondi(t2 - t1);
        registrazioni = lettere.GetRegistrazioni().Count();
        // Counts only the direct children of the document node, not the whole tree.
        nodi = documento.GetChildren().size();
        pagine = PaginePdf(file);
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["customers"] = kClienti;
    state.counters["reminder_transactions"] = registrazioni;
    state.counters["report_nodes"] = nodi;
    state.counters["build_s"] = costruzione / n;
    state.counters["pdf_s"] = pdf / n;
    state.counters["total_s"] = (costruzione + pdf) / n;
    state.counters["pages"] = pagine;
    // Seconds per pass over the pages of the last file: 6 s for 1,500 pages in one pass gives 4 ms
    // a page. With no page count the result is 0 instead of a division by zero.
    const double msPagina = pagine > 0 ? 1000.0 * pdf / n / pagine : 0.0;
    state.counters["pdf_ms_per_page"] = msPagina;
    // Runs after the loop, so it is outside the letters' timings.
    const korvelbench::TempiTabellaReport tabella = korvelbench::StampaTabellaReport(100000);
    const double msPaginaTabella =
        tabella.pagine > 0 ? 1000.0 * tabella.pdf / tabella.pagine : 0.0;
    state.counters["table_pages"] = tabella.pagine;
    state.counters["table_pdf_s"] = tabella.pdf;
    state.counters["table_pdf_ms_per_page"] = msPaginaTabella;
    // Above 1 a letter page costs more than a table page: 4 ms against 2 ms gives 2.
    state.counters["ratio_per_page"] = msPaginaTabella > 0 ? msPagina / msPaginaTabella : 0.0;
    state.counters["load"] = CaricoMacchina();
}

// Iterations(1) fixes the number of passes, which the library would otherwise raise until enough
// time was measured; n is therefore 1 and the means are single readings.
BENCHMARK(BM_LettereRichiami)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_AggiornaListaRichiami)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
