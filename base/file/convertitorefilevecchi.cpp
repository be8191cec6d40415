/*
 * Holds the registered converter, turns the multipliers of the exchange-rate table without needing
 * one, and supplies do-nothing forms of two optional steps. Get returns null until Registra has
 * run, so callers have to test it.
 */
#include "base/file/convertitorefilevecchi.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/cdecimal.h"

namespace {

ConvertitoreFileVecchi *g_convertitore = nullptr;

// The multiplier with the other sign, kept as written apart from the sign.
QString CambioOpposto(const QString &cambio)
{
    // The text is edited, not recomputed, so the digits stay as written: "1.250" gives "-1.250"
    // and "-1.250" gives "1.250".
    const QString testo = cambio.trimmed();
    // Zero is tested before the sign, so "-0" gives "-1" and not "0".
    if (testo.isEmpty() || CDecimal(testo).IsZero())
        return QStringLiteral("-1");
    if (testo.startsWith(QLatin1Char('-')))
        return testo.mid(1);
    if (testo.startsWith(QLatin1Char('+')))
        return QLatin1Char('-') + testo.mid(1);
    return QLatin1Char('-') + testo;
}

} // namespace

ConvertitoreFileVecchi::~ConvertitoreFileVecchi() = default;

void ConvertitoreFileVecchi::Registra(ConvertitoreFileVecchi *convertitore)
{
    g_convertitore = convertitore;
}

ConvertitoreFileVecchi *ConvertitoreFileVecchi::Get()
{
    return g_convertitore;
}

// The sign turns on each call, so a table must pass through once; a second run would turn it back.
void ConvertitoreFileVecchi::ConvertiTabellaCambi(KDTabDati &tabella, bool senza1019)
{
    for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
        if (!tabella.ListaEsiste(idLista))
            continue;
        RigaList &righe = tabella.GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            if (!riga.CampoDatiGetRef(CAMPO_CAMBI_DIVISA).isEmpty()
                || !riga.CampoDatiGetRef(CAMPO_CAMBI_APERTURA).isEmpty()
                || !riga.CampoDatiGetRef(CAMPO_CAMBI_CAMBIO).isEmpty())
                riga.CampoDatiSetString(
                    CAMPO_CAMBI_MOLTIPLICATORE,
                    CambioOpposto(riga.CampoDatiGetRef(CAMPO_CAMBI_MOLTIPLICATORE)));
            // Stands outside the test above, so rows without currency or rate lose the field too.
            if (senza1019)
                riga.CampoDatiRemove(CAMPO_CAMBI_DATA);
        }
    }
    tabella.SetModificato(true);
}

// False tells the caller that nothing was done; a converter that supports the step overrides this.
bool ConvertitoreFileVecchi::SetContiDifferenzaCambio(KorCartella &,
                                                      const QString &,
                                                      const QString &)
{
    return false;
}

bool ConvertitoreFileVecchi::AttivaCentriCosto(KorCartella &, const QList<int> &)
{
    return false;
}
