/*
 * Resets, loads and saves the choices for taking a cash book into a double-entry document. Reading
 * and writing share the same field numbers relative to base, so a change in one must be matched in
 * the other.
 */
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"

#include "system/contcampo.h"

CD_RiprendiCassa_Parametri::CD_RiprendiCassa_Parametri()
{
    // Inside a constructor the virtual call runs this class's version, so a derived class must
    // initialise its own members itself.
    Inizializza();
}

CD_RiprendiCassa_Parametri::~CD_RiprendiCassa_Parametri() = default;

void CD_RiprendiCassa_Parametri::Inizializza()
{
    ParametriDlgCC::Inizializza();
    for (QString *testo : {&csDataInizioProposta,
                           &csDataFineProposta,
                           &csDataInizio,
                           &csDataFine,
                           &csContoDestinazione,
                           &csNumeroDocIniziale,
                           &csNumeroDocSuccessivo,
                           &csTestoAggiuntivo})
        testo->clear();
    riservato = 0;
    registrazionePerConto = true;
    raggruppamento = 1;
}

void CD_RiprendiCassa_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    // The proposals, csNumeroDocSuccessivo, csTestoAggiuntivo and riservato are not touched here
    // and keep what the object held before.
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    csDataInizio = campi.GetValore(base + CampoDataInizio);
    csDataFine = campi.GetValore(base + CampoDataFine);
    csContoDestinazione = campi.GetValore(base + CampoContoDestinazione);
    csNumeroDocIniziale = campi.GetValore(base + CampoNumeroDocIniziale);
    // Settings without these two fields replace the defaults true and 1 with false and 0.
    registrazionePerConto = campi.GetInt(base + CampoRegistrazionePerConto) != 0;
    raggruppamento = campi.GetInt(base + CampoRaggruppamento);
}

void CD_RiprendiCassa_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    campi.SetValore(base + CampoDataInizio, csDataInizio);
    campi.SetValore(base + CampoDataFine, csDataFine);
    campi.SetValore(base + CampoContoDestinazione, csContoDestinazione);
    campi.SetValore(base + CampoNumeroDocIniziale, csNumeroDocIniziale);
    campi.SetBool(base + CampoRegistrazionePerConto, registrazionePerConto);
    campi.SetInt(base + CampoRaggruppamento, raggruppamento);
}
