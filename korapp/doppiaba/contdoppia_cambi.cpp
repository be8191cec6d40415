#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

namespace {

// The document's amount rounding; the basic currency's without a document.
CArrotonda ArrotondaImporti(const KorCartella *cartella, const DatiBaseConta &dati)
{
    return cartella ? cartella->GetParametri().arrotonda : dati.arrotondaDivisaBase;
}

} // namespace

bool ContDoppia::CambioTrovaRiga(const QString &divisa, TipoRiga &rigaCambio) const
{
    return StoricoCambi::Cambio_TrovaRiga(datiBaseConta, tabCambi, divisa, rigaCambio);
}

bool ContDoppia::CambioStoricoTrovaRiga(const QString &divisa,
                                        const QString &data,
                                        TipoRiga &rigaCambio) const
{
    return StoricoCambi::Cambio_Storico_TrovaRiga(
        datiBaseConta, tabCambi, data, divisa, rigaCambio);
}

bool ContDoppia::CambioConverti(const TipoRiga &rigaCambio,
                                const QString &importoDivisa,
                                QString &risultato) const
{
    return StoricoCambi::Cambio_ConvertiInDivisaBase(
        ArrotondaImporti(GetCartella(), datiBaseConta), rigaCambio, importoDivisa, risultato);
}

bool ContDoppia::CambioConvertiApertura(const TipoRiga &rigaCambio,
                                        const QString &importoDivisa,
                                        QString &risultato) const
{
    // A copy: the caller goes on to convert balances at the current rate.
    TipoRiga apertura(rigaCambio);
    apertura.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO,
                                rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_APER));
    return CambioConverti(apertura, importoDivisa, risultato);
}

bool ContDoppia::CambioConvertiInDivisa(const TipoRiga &rigaCambio,
                                        const QString &importoBase,
                                        QString &risultato) const
{
    return StoricoCambi::Cambio_ConvertiDaDivisaBase(
        datiBaseConta.arrotondaDivisaBase, rigaCambio, importoBase, risultato);
}

bool ContDoppia::ImportoBaseDaDivisa(const QString &importoDivisa, QString &risultato) const
{
    const CArrotonda arrotonda = ArrotondaImporti(GetCartella(), datiBaseConta);
    if (arrotonda.GetDecimals() == datiBaseConta.arrotondaDivisaBase.GetDecimals())
        risultato = importoDivisa;
    else
        risultato = CDecimal(importoDivisa).GetAsQString(arrotonda);
    return true;
}

bool ContDoppia::CalcolaCambio(const QString &moltiplicatore,
                               QString &cambio,
                               const QString &importoDivisa,
                               const QString &importo) const
{
    return StoricoCambi::Cambio_CalcolaCambio(ArrotondaImporti(GetCartella(), datiBaseConta),
                                              moltiplicatore,
                                              cambio,
                                              importoDivisa,
                                              importo);
}
