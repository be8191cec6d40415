// Historical rate lookups as a full recalculation makes them, one per foreign
// transaction: 100,000 calls on a table of 50 currencies with 20 dates each
// (the undated current rate and 19 dated rates). The rows found are checked
// against a plain scan of the table.
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/datibaseconta.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using S = StoricoCambi;

constexpr int kDivise = 50;
constexpr int kDate = 20;
constexpr int kChiamate = 100000;

QString Divisa(int i)
{
    return QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
}

// The first of each month from February 2024; index 0 is the undated row.
QString Data(int i)
{
    if (i == 0)
        return QString();
    const int mese = i + 1;
    return QStringLiteral("%1%201")
        .arg(2024 + (mese - 1) / 12)
        .arg(1 + (mese - 1) % 12, 2, 10, QLatin1Char('0'));
}

RigaList Righe()
{
    RigaList righe;
    // Rows by date, then currency, as a history document keeps them.
    for (int d = 0; d < kDate; ++d) {
        for (int c = 0; c < kDivise; ++c) {
            TipoRiga riga;
            riga.CampoDatiSetString(S::CD_CAMBI_ID_SIGLA_DIVISA, Divisa(c));
            riga.CampoDatiSetString(S::CD_CAMBI_DIVISARIF, QStringLiteral("CHF"));
            riga.CampoDatiSetString(S::CD_CAMBI_DES, QStringLiteral("Currency %1").arg(c));
            riga.CampoDatiSetString(S::CD_CAMBI_CAMBIO, QStringLiteral("1.%1").arg(c * 100 + d));
            riga.CampoDatiSetString(S::CD_CAMBI_DATA, Data(d));
            righe.AppendRiga(riga, true);
        }
    }
    return righe;
}

struct Richiesta
{
    QString data;
    QString divisa;
};

// Transaction dates spread over the whole period, some before the first rate.
std::vector<Richiesta> Richieste()
{
    std::vector<Richiesta> richieste;
    richieste.reserve(kChiamate);
    for (int i = 0; i < kChiamate; ++i) {
        const int r = int((quint64(i) * 7919u) % 100003u);
        const int mese = r % 26;
        const QString data = QStringLiteral("%1%2%3")
                                 .arg(2023 + mese / 12)
                                 .arg(1 + mese % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + r % 28, 2, 10, QLatin1Char('0'));
        richieste.push_back({data, Divisa(r % kDivise)});
    }
    return richieste;
}

// The plain scan: every row of the pair, the greatest date not after the date.
int ScansioneSemplice(const RigaList &righe, const Richiesta &richiesta)
{
    int trovata = -1;
    QString migliore;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetString(S::CD_CAMBI_ID_SIGLA_DIVISA) != richiesta.divisa
            || riga.CampoDatiGetString(S::CD_CAMBI_DIVISARIF) != QLatin1String("CHF"))
            continue;
        const QString data = riga.CampoDatiGetString(S::CD_CAMBI_DATA);
        if (data <= richiesta.data && (trovata < 0 || data > migliore)) {
            trovata = i;
            migliore = data;
        }
    }
    return trovata;
}

void BM_Cambio_Storico_TrovaRiga(benchmark::State &state)
{
    KDTabDati tabella(nullptr, S::ID_TAB_CAMBI);
    tabella.SetRighe(Righe());
    DatiBaseConta dati;
    dati.divisaBase = QStringLiteral("CHF");
    const std::vector<Richiesta> richieste = Richieste();

    // Same rows as the plain scan.
    int diverse = 0;
    for (const Richiesta &richiesta : richieste) {
        TipoRiga riga;
        const int attesa = ScansioneSemplice(tabella.GetRighe(), richiesta);
        const bool ok =
            S::Cambio_Storico_TrovaRiga(dati, &tabella, richiesta.data, richiesta.divisa, riga);
        if (!ok || attesa < 0
            || riga.CampoDatiGetString(S::CD_CAMBI_CAMBIO)
                   != tabella.GetRighe().At(attesa).CampoDatiGetString(S::CD_CAMBI_CAMBIO))
            ++diverse;
    }

    for (auto _ : state) {
        int trovate = 0;
        TipoRiga riga;
        for (const Richiesta &richiesta : richieste)
            trovate +=
                S::Cambio_Storico_TrovaRiga(dati, &tabella, richiesta.data, richiesta.divisa, riga);
        benchmark::DoNotOptimize(trovate);
    }
    state.counters["calls"] = kChiamate;
    state.counters["rows"] = tabella.GetNumeroRighe();
    state.counters["different_from_scan"] = diverse;
}
BENCHMARK(BM_Cambio_Storico_TrovaRiga)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ScansioneSemplice(benchmark::State &state)
{
    const RigaList righe = Righe();
    const std::vector<Richiesta> richieste = Richieste();
    for (auto _ : state) {
        int trovate = 0;
        for (const Richiesta &richiesta : richieste)
            trovate += ScansioneSemplice(righe, richiesta) >= 0;
        benchmark::DoNotOptimize(trovate);
    }
}
BENCHMARK(BM_ScansioneSemplice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
