// The Swiss VAT return by the effective method over the two-currency
// double-entry document built from the generated journal: open the saved
// file, give it 20 VAT codes tied to form figures by Gr1 (ten due codes on
// the income postings, ten recoverable ones on the expense postings, in the
// basic currency) and recalculate it (not measured); then time one report
// build, the journal included, as the preview's CreaReport does it (the
// journal's own build is also counted apart).
// Counters: coded rows, seconds of the build, and the control difference.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/preparadoppiabench.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/resocontoivach/resocontoivach.h"
#include "report/documentnode.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

// Paired by index with the codes made in PreparaIva: V0 gets the first entry, V9 the last. An
// entry may name two figures, separated by a semicolon. Both arrays need ten entries, because the
// loop there counts to 10.
const char *const kFigureDovute[] = {"200;301", "200;311", "200;341", "200;381", "200;300",
                                     "200;310", "200;340", "200;380", "200;220", "200;230"};
// Five figures listed twice, so two codes share each one: I0 and I5 both go to 400.
const char *const kFigureRecupero[] = {
    "400", "405", "410", "415", "420", "400", "405", "410", "415", "420"};

// Fills the code table, looks up the class of each account, codes the postings and recalculates.
// Returns the number of rows coded. It changes the opened document in place.
int PreparaIva(ContDoppia *app)
{
    KorCartella *cartella = app->GetCartella();
    RigaList &codici = korvelbench::CodiciIvaVuoti(app);
    for (int i = 0; i < 10; ++i) {
        TipoRiga dovuta;
        dovuta.CampoDatiSetString(CampiCodIva::VatCode, QStringLiteral("V%1").arg(i));
        // Set for the due codes alone; the recoverable ones below leave the field untouched. The
        // rate is the same for both.
        dovuta.CampoDatiSetString(CampiCodIva::IsDue, QStringLiteral("1"));
        dovuta.CampoDatiSetString(CampiCodIva::VatRate, QStringLiteral("8.10"));
        dovuta.CampoDatiSetString(CampiCodIva::Gr1, QLatin1String(kFigureDovute[i]));
        codici.AppendRiga(dovuta, true);
        TipoRiga recupero;
        recupero.CampoDatiSetString(CampiCodIva::VatCode, QStringLiteral("I%1").arg(i));
        recupero.CampoDatiSetString(CampiCodIva::VatRate, QStringLiteral("8.10"));
        recupero.CampoDatiSetString(CampiCodIva::Gr1, QLatin1String(kFigureRecupero[i]));
        codici.AppendRiga(recupero, true);
    }
    // Maps an account to its class. For an account that is not in the map, value() returns an
    // empty string, which equals neither class, so the row stays without a code.
    const QHash<QString, QString> classi = korvelbench::ClassiEContoIva(app);
    RigaList &movimenti =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    int codificate = 0;
    for (int i = 0; i < movimenti.Count(); ++i) {
        // A reference, so the code is written into the table's own row and not into a copy.
        TipoRiga &riga = movimenti.At(i);
        if (riga.CampoDatiGetRef(1370) != QLatin1String("CHF"))
            continue;
        const QString &dare = riga.CampoDatiGetRef(1350);
        const QString &avere = riga.CampoDatiGetRef(1351);
        if (!dare.isEmpty() && classi.value(dare) == QLatin1String("3"))
            riga.CampoDatiSetString(1111, QStringLiteral("I%1").arg(codificate++ % 10));
        else if (!avere.isEmpty() && classi.value(avere) == QLatin1String("4"))
            riga.CampoDatiSetString(1111, QStringLiteral("V%1").arg(codificate++ % 10));
    }
    // Needed after the last code is written, so that the results of the document take the new
    // codes into account before the report is timed.
    app->Ricalcola();
    return codificate;
}

void BM_ResocontoIvaCh(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    // Kept for the whole function: mgr below is a reference to its member.
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double calcolo = 0;
    double giornale = 0;
    int codificate = 0;
    double differenza = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The file is opened again in each iteration because PreparaIva alters the document; a
        // second round on the same one would add the codes twice.
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        codificate = PreparaIva(app);
        // Created while the clock is stopped, so the timed part begins with the journal.
        Report::DocumentNode documento;
        Report::CssStyleSheet stili;
        state.ResumeTiming();

        // Three readings split the timed part: t0 to tj is the journal, tj to t1 the VAT return.
        // The journal is asked for with its transactions and VAT details before the return is
        // built.
        const auto t0 = Orologio::now();
        JournalTransactionsParam parametri;
        parametri.addTransactions = true;
        parametri.addVatInfo = true;
        app->GetJournal(parametri);
        const auto tj = Orologio::now();
        ResocontoIvaCh resoconto(app, false);
        resoconto.ImpostaArrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        resoconto.Build(&documento, &stili);
        const auto t1 = Orologio::now();

        state.PauseTiming();
        // Both sums start from t0, so journal_s is contained in report_s. With 5 s and 2 s, the
        // return itself took 3 s.
        calcolo += Secondi(t1 - t0);
        giornale += Secondi(tj - t0);
        // The entry is looked up by its name and its amount is read from the same object after the
        // call. The value -1 marks an entry that was not found, so that it does not pass for a
        // difference of zero.
        VatFormEntry dif{QStringLiteral("TVA_KOR_REP_DIF")};
        differenza = resoconto.findEntry(dif) ? dif.vatAmount : -1;
        // Comes after the last use of the report's results and closes the document, so that the
        // next iteration does not hold two in memory.
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["coded_rows"] = codificate;
    state.counters["report_s"] = calcolo / n;
    state.counters["journal_s"] = giornale / n;
    state.counters["control_difference"] = differenza;
}

BENCHMARK(BM_ResocontoIvaCh)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
