/*
 * Holds the choices of a dialog and moves them to and from a ContCampo, where each value has a
 * number counted from base. Reading and writing must use the same numbers, or a value comes back
 * in another field. Each step runs the base class first, so its values are handled along with
 * these.
 */
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"

#include "system/contcampo.h"

CD_RiportaSaldi_Parametri::CD_RiportaSaldi_Parametri()
{
    // Within a constructor this call runs this class's version, even while a derived object is
    // being built.
    Inizializza();
}

CD_RiportaSaldi_Parametri::~CD_RiportaSaldi_Parametri() = default;

void CD_RiportaSaldi_Parametri::Inizializza()
{
    ParametriDlgCC::Inizializza();
    ripartisciUtile = 1;
    for (int i = 0; i < NumeroRipartizioni; ++i) {
        contiRipartizione[i].clear();
        importiRipartizione[i].clear();
    }
    utileDaRipartire.clear();
    riportaBilancio = true;
    riportaContoEconomico = false;
    riportaFuoriBilancio = true;
    riportaCC1 = false;
    riportaCC2 = false;
    riportaCC3 = true;
}

void CD_RiportaSaldi_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    for (int i = 0; i < NumeroRipartizioni; ++i) {
        // Each pair has a block of ten numbers, the account at 0 and the amount at 1. For i = 2
        // they are base + CampoPrimoConto + 20 and + 21. No other field may use these numbers.
        contiRipartizione[i] = campi.GetValore(base + CampoPrimoConto + 10 * i);
        importiRipartizione[i] = campi.GetValore(base + CampoPrimoConto + 10 * i + 1);
    }
    utileDaRipartire = campi.GetValore(base + CampoUtileDaRipartire);
    // Any number other than 0 reads as true.
    riportaBilancio = campi.GetInt(base + CampoRiportaBilancio) != 0;
    riportaContoEconomico = campi.GetInt(base + CampoRiportaContoEconomico) != 0;
    riportaFuoriBilancio = campi.GetInt(base + CampoRiportaFuoriBilancio) != 0;
    riportaCC1 = campi.GetInt(base + CampoRiportaCC1) != 0;
    riportaCC2 = campi.GetInt(base + CampoRiportaCC2) != 0;
    riportaCC3 = campi.GetInt(base + CampoRiportaCC3) != 0;
}

void CD_RiportaSaldi_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    for (int i = 0; i < NumeroRipartizioni; ++i) {
        // Mirrors the numbering in LeggiDaContCampo; a change to the step of 10 or to the offset
        // of the amount has to be made in both.
        campi.SetValore(base + CampoPrimoConto + 10 * i, contiRipartizione[i]);
        campi.SetValore(base + CampoPrimoConto + 10 * i + 1, importiRipartizione[i]);
    }
    campi.SetValore(base + CampoUtileDaRipartire, utileDaRipartire);
    campi.SetBool(base + CampoRiportaBilancio, riportaBilancio);
    campi.SetBool(base + CampoRiportaContoEconomico, riportaContoEconomico);
    campi.SetBool(base + CampoRiportaFuoriBilancio, riportaFuoriBilancio);
    campi.SetBool(base + CampoRiportaCC1, riportaCC1);
    campi.SetBool(base + CampoRiportaCC2, riportaCC2);
    campi.SetBool(base + CampoRiportaCC3, riportaCC3);
}

bool CD_RiportaSaldi_Parametri::IsDiverso(const CD_RiportaSaldi_Parametri &altro) const
{
    if (ripartisciUtile != altro.ripartisciUtile || riportaBilancio != altro.riportaBilancio
        || riportaContoEconomico != altro.riportaContoEconomico
        || riportaFuoriBilancio != altro.riportaFuoriBilancio || riportaCC1 != altro.riportaCC1
        || riportaCC2 != altro.riportaCC2)
        return true;
    for (int i = 0; i < NumeroRipartizioni; ++i) {
        if (contiRipartizione[i] != altro.contiRipartizione[i])
            return true;
    }
    return false;
}
