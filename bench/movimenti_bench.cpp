// The base work of an accounting recalculation over 100,000 transactions,
// 1,000 accounts (cost centres among them) and 20 VAT codes, step by step:
// VAT calculation of the row, reading the row with its lookups, the state,
// and the postings of the VAT account, its segment and the cost centre
// through the table's write road. Counters give microseconds per row for
// each step and the peak memory.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/tipomovbase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Also the divisor of the per-row times, so the table size and the counters change together.
constexpr int kMovimenti = 100000;
// Counts every row of the accounts table: 949 plain accounts, one segment and 50 cost centres.
constexpr int kConti = 1000;
constexpr int kCentriCosto = 50;
constexpr int kCodiciIva = 20;
// Column of the row's amount: filled in Documento, passed to the VAT calculation and copied into
// the cost centre's amount.
constexpr int kImporto = 1352;

class ContBench : public ContBase
{
public:
    ContBench(KorCartella *cartella, const ParametriNuovaCartella &parametri)
        : ContBase(cartella, parametri)
    {
        ImpostaTipoContabilita(TIPO_DOPPIA, parametri.tipoFile);
    }
};

KDTabDati *Tabella(KorCartella *cartella, int id)
{
    auto *tabella = new KDTabDati(cartella, id);
    tabella->SetSalvaDati(true);
    cartella->AggiungiDataUnit(tabella);
    return tabella;
}

TipoRiga Riga(std::initializer_list<std::pair<int, QString>> campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    return riga;
}

struct Documento
{
    // The order matters: the cartella is built from the parameters, the application from the
    // cartella, and the tables are added and filled before CollegaTabelle links them.
    Documento()
        : parametri(TipoFileApp(100, 110, TipoFileApp::VERSIONE_CORRENTE))
    {
        // Set before the cartella is built, because its constructor receives these parameters.
        parametri.utenteModificaIvaImportoBaseIs = false;
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app = new ContBench(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        KDTabDati *conti = Tabella(cartella.get(), ContBase::ID_TAB_CONTI);
        KDTabDati *iva = Tabella(cartella.get(), ContBase::ID_TAB_CODICIIVA);
        movimenti = Tabella(cartella.get(), ContBase::ID_TAB_MOVIMENTI);
        // These three get no rows here, so their pointers are dropped; they only have to exist
        // before the tables are linked.
        for (int id :
             {ContBase::ID_TAB_SCHEDACONTO, ContBase::ID_TAB_TOTALI, ContBase::ID_TAB_RIASSUNTOIVA})
            Tabella(cartella.get(), id);
        conti->SetNcdChiave1(1011);
        iva->SetNcdChiave1(1011);

        RigaList &righeConti = conti->GetRigaList(RigaList::IdListaBase);
        // The ids run from 1000 to 1948, which leaves room within kConti for the segment and the
        // cost centres.
        for (int i = 0; i < kConti - kCentriCosto - 1; ++i)
            righeConti.AppendRiga(Riga({{1011, QString::number(1000 + i)}}), true);
        // The segment that the VAT codes name after the colon in column 1017, as in "1007:R".
        righeConti.AppendRiga(Riga({{1011, QStringLiteral(":R")}}), true);
        // The leading dot belongs to the id in this table; the transactions name the same cost
        // centre without it, as "C7" or "-C6".
        for (int i = 0; i < kCentriCosto; ++i)
            righeConti.AppendRiga(Riga({{1011, QStringLiteral(".C%1").arg(i)}}), true);

        // Sales and purchase codes, of every amount type, some on gross.
        RigaList &righeIva = iva->GetRigaList(RigaList::IdListaBase);
        // For i = 7 the row is V7 with rate 7.00 (2 + 2 * 2.5), "1" in column 1015, account
        // "1007:R", "1" in 1018, and 1019 and 1021 empty. The rates cycle through 2.00, 4.50,
        // 7.00, 9.50 and 12.00.
        for (int i = 0; i < kCodiciIva; ++i)
            righeIva.AppendRiga(Riga({{1011, QStringLiteral("V%1").arg(i)},
                                      {1016, QString::number(2 + i % 5 * 2.5, 'f', 2)},
                                      {1015, i % 2 ? QStringLiteral("1") : QString()},
                                      {1017, QStringLiteral("%1:R").arg(1000 + i)},
                                      {1018, QString::number(i % 3)},
                                      {1019, i % 4 == 0 ? QStringLiteral("1") : QString()},
                                      {1021, i % 5 == 0 ? QStringLiteral("0.05") : QString()}}),
                                true);

        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        // Row 21 gets the date 20261022, the amount 121.21, the code "-V1" (21 divides by 7) and
        // the cost centre "-C21" (21 divides by 3). Days stop at 28, so every month yields a valid
        // date.
        for (int i = 0; i < kMovimenti; ++i)
            righe.AppendRiga(Riga({{1010,
                                    QStringLiteral("2026%1%2")
                                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                                   {kImporto,
                                    QStringLiteral("%1.%2")
                                        .arg(100 + i % 900)
                                        .arg(i % 100, 2, 10, QLatin1Char('0'))},
                                   {1111,
                                    (i % 7 == 0 ? QStringLiteral("-V%1") : QStringLiteral("V%1"))
                                        .arg(i % kCodiciIva)},
                                   {1020,
                                    QStringLiteral("%1C%2")
                                        .arg(i % 3 ? QString() : QStringLiteral("-"))
                                        .arg(i % kCentriCosto)}}),
                             true);
        conti->SetModificato(true);
        iva->SetModificato(true);
        app->CollegaTabelle();
    }

    // Declared before the cartella because members are built in this order, and the cartella's
    // constructor reads it.
    ParametriNuovaCartella parametri;
    std::unique_ptr<KorCartella> cartella;
    ContBench *app = nullptr;
    KDTabDati *movimenti = nullptr;
};

using Orologio = std::chrono::steady_clock;

// Converts to a floating-point number of seconds, so fractions of a second are kept.
double Secondi(Orologio::duration durata)
{
    return std::chrono::duration<double>(durata).count();
}

// The document is built once, outside the measured loop, and nothing resets it between iterations.
// Each step's time is summed over all rows and passes and turned into an average at the end.
void BM_RicalcoloMovimenti(benchmark::State &state)
{
    // Called before the document is built, so that the reported peak covers the tables as well as
    // the calculation.
    ResetPeakRss();
    Documento doc;
    ContBase *app = doc.app;
    RigaList &righe = doc.movimenti->GetRigaList(RigaList::IdListaBase);
    Orologio::duration iva{}, lettura{}, stato{}, registrazioni{};
    long errori = 0;
    for (auto _ : state) {
        // One object serves all rows of a pass, so Inizializza has to run for each row before
        // LeggiRiga.
        TipoMovBase m;
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            const auto t0 = Orologio::now();
            TipoCalcIva calc(app);
            // Runs before the row is read, so LeggiRiga sees the row as the VAT step left it.
            calc.CalcolaRiga(riga, riga.CampoDatiGetRef(kImporto));
            const auto t1 = Orologio::now();
            m.Inizializza(i);
            m.LeggiRiga(riga, app);
            // Assigned after LeggiRiga, so that this amount is the one the later steps find.
            m.cc1.importo = riga.CampoDatiGetString(kImporto);
            const auto t2 = Orologio::now();
            m.ImpostaRegistrazioni(true);
            m.CalcolaStato(PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, i, 0, 0), riga, app);
            const auto t3 = Orologio::now();
            QString importo, divisa;
            // The result decides whether there is anything to post. The VAT amount is then posted
            // twice, to the account's row and to the segments of the full code; the currency is
            // filled in but not used here.
            if (m.GetImportiContoIva(importo, divisa)) {
                app->RegistraImportoConto(importo, m.contoIva.tipoTabella, m.contoIva.riga, true);
                app->RegistraImportoSegmenti(m.contoIva.codiceCompleto, importo, true);
            }
            if (m.GetImportiCc1(importo, divisa))
                app->RegistraImportoConto(importo, m.cc1.tipoTabella, m.cc1.riga, true);
            const auto t4 = Orologio::now();
            // Neighbouring steps share a clock reading, so no time falls between them. These
            // additions come after t4 and stay outside all four sums.
            iva += t1 - t0;
            lettura += t2 - t1;
            stato += t3 - t2;
            registrazioni += t4 - t3;
            // Adds 1 for each row in state 2. The counter is not divided by the passes, so three
            // passes report three times the rows concerned.
            errori += m.stato == 2;
        }
    }
    // Three passes make 300,000 rows; a step that took 1.5 seconds in total is then reported as 5
    // microseconds.
    const double righeTotali = double(state.iterations()) * kMovimenti;
    const double us = 1e6 / righeTotali;
    state.counters["vat_us"] = Secondi(iva) * us;
    state.counters["read_us"] = Secondi(lettura) * us;
    state.counters["state_us"] = Secondi(stato) * us;
    state.counters["post_us"] = Secondi(registrazioni) * us;
    state.counters["row_us"] = Secondi(iva + lettura + stato + registrazioni) * us;
    state.counters["errors"] = double(errori);
    state.counters["peak_MiB"] = PeakRssMb();
    state.SetItemsProcessed(int64_t(righeTotali));
}
// The fixed count keeps the library from calling the function again with growing iteration counts,
// which would rebuild the document each time.
BENCHMARK(BM_RicalcoloMovimenti)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
