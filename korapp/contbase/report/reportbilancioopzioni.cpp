#include "korapp/contbase/report/reportbilancioopzioni.h"

#include "system/contcampo.h"

namespace {

constexpr int kCurrentBil = 14;
constexpr int kPrecBil = 15;
constexpr int kCurrentCE = 16;
constexpr int kPrecCE = 17;

void Scrivi(ContCampo &campi, int ncd, const QString &testo)
{
    if (testo.isEmpty())
        campi.Rimuovi(ncd);
    else
        campi.SetValore(ncd, testo);
}

} // namespace

ReportBilancioOpzioni::ReportBilancioOpzioni(KorCartella *cartella)
    : m_cartella(cartella)
{
    Inizializza();
}

void ReportBilancioOpzioni::Inizializza()
{
    csInt_CurrentBil.clear();
    csInt_PrecBil.clear();
    csInt_CurrentCE.clear();
    csInt_PrecCE.clear();
}

void ReportBilancioOpzioni::LeggiDaContCampo(const ContCampo &campi, int base)
{
    csInt_CurrentBil = campi.GetValore(base + kCurrentBil);
    csInt_PrecBil = campi.GetValore(base + kPrecBil);
    csInt_CurrentCE = campi.GetValore(base + kCurrentCE);
    csInt_PrecCE = campi.GetValore(base + kPrecCE);
}

void ReportBilancioOpzioni::ScriviInContCampo(ContCampo &campi, int base) const
{
    Scrivi(campi, base + kCurrentBil, csInt_CurrentBil);
    Scrivi(campi, base + kPrecBil, csInt_PrecBil);
    Scrivi(campi, base + kCurrentCE, csInt_CurrentCE);
    Scrivi(campi, base + kPrecCE, csInt_PrecCE);
}
