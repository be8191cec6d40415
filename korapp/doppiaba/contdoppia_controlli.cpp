// Imbalance checks of a double-entry document and the profit of the balance
// sheet, read from the Totals table and the difference sums the full
// recalculation leaves.
#include "base/document/korcartella.h"
#include "base/document/rilasciousocartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"

#include <memory>

namespace {

// Totals columns.
constexpr int kTotaliGruppo = 1010;
constexpr int kTotaliApertura = 1024;
constexpr int kTotaliSaldo = 1025;

const QString kGruppoDifferenza = QStringLiteral("00");
const QString kGruppoUtile = QStringLiteral("01");

// A document made for a check, released when the check ends.
struct RilasciaCartella
{
    void operator()(KorCartella *cartella) const { RilasciaUsoCartella(cartella, false); }
};
using CartellaTemporanea = std::unique_ptr<KorCartella, RilasciaCartella>;

// The Totals row of the group, or -1.
int RigaGruppoTotali(KDTabDati *totali, const QString &gruppo)
{
    int riga = -1;
    if (totali == nullptr || !totali->TrovaRiga(kTotaliGruppo, gruppo, riga))
        return -1;
    return riga;
}

} // namespace

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura()
{
    const int riga = RigaGruppoTotali(tabTotali, kGruppoDifferenza);
    if (riga < 0)
        return true;
    return !tabTotali->GetRighe().At(riga).CampoDatiGetRef(kTotaliApertura).isEmpty();
}

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(
    const CArrotonda &arrotonda, const CArrotonda &arrotondaDivisa)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    // Openings kept, transactions removed.
    const CartellaTemporanea copia(cartella->CreaCartellaSimileAzzera(true, false, true));
    if (!copia)
        return false;
    auto *app = dynamic_cast<ContDoppia *>(copia->GetApplicazione());
    if (app == nullptr)
        return false;

    // The copy computes with this document's settings and the other roundings.
    app->datiBaseConta = datiBaseConta;
    app->datiBaseConta.arrotondaDivisaBase = arrotondaDivisa;
    copia->GetParametri().arrotonda = arrotonda;
    // Only the openings count: the transactions need not be recomputed.
    if (app->tabMovimenti != nullptr && app->tabMovimenti->GetNumeroRighe() > 0)
        app->tabMovimenti->SetRighe(RigaList());
    app->Ricalcola();
    return !app->datiBaseConta.differenzaSaldiIniziali.IsZero();
}

bool ContDoppia::Verifica_CiSonoSbilanci()
{
    const int riga = RigaGruppoTotali(tabTotali, kGruppoDifferenza);
    if (riga < 0)
        return true;
    const TipoRiga &totale = tabTotali->GetRighe().At(riga);
    return !totale.CampoDatiGetRef(kTotaliSaldo).isEmpty()
           || !totale.CampoDatiGetRef(kTotaliApertura).isEmpty()
           || !datiBaseConta.differenzaDareAvere.IsZero()
           || !datiBaseConta.differenzaSaldiIniziali.IsZero();
}

bool ContDoppia::Verifica_CiSonoDifferenzeCambio()
{
    if (!datiBaseConta.conMultiDivisa || tabConti == nullptr)
        return false;
    if (tabCambi != nullptr)
        tabCambi->AggiornaIndiciChiave(true);
    const RigaList &conti = tabConti->GetRighe();
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &riga = conti.At(i);
        const QString &classe = riga.CampoDatiGetRef(CampiConti::BClass);
        if (classe != QLatin1String("1") && classe != QLatin1String("2")
            && classe != QLatin1String("3") && classe != QLatin1String("4"))
            continue;
        TipoContiDoppia conto;
        LeggiConto(tabConti, i, riga, conto);
        if (conto.isConto && !conto.saldoCalcolato.IsZero())
            return true;
    }
    return false;
}

QString ContDoppia::GetUtileBilancio()
{
    const int riga = RigaGruppoTotali(tabTotali, kGruppoUtile);
    if (riga < 0)
        return QString();
    return tabTotali->GetRighe().At(riga).CampoDatiGetString(kTotaliSaldo);
}
