/*
 * Gathers the starting values for a new document from the program's base settings and can store
 * them back there. When an existing document serves as model, its file type and its application's
 * characteristics are laid over those settings, so the settings have to be loaded first. Older
 * compatibility rounding modes are translated to their current equivalents on saving, and on
 * copying from a document unless the caller keeps them.
 */
#include "base/document/parametrinuovacartella.h"

#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/document/tipofilecartella.h"
#include "base/services/toolmgr.h"
#include "system/carrotonda.h"
#include "system/langmodule.h"

ParametriNuovaCartella::ParametriNuovaCartella(const TipoFileApp &tipo)
    : tipoFile(tipo)
{
    CaricaImpostazioni();
}

// A null document leaves the values loaded from the settings, and the file type at its default.
ParametriNuovaCartella::ParametriNuovaCartella(const KorCartella *cartella,
                                               bool conservaArrotondamento)
{
    CaricaImpostazioni();
    if (cartella != nullptr) {
        tipoFile = GetTipoFileCartella(cartella);
        // Set before the application is asked, so the currency decimals equal the amount decimals
        // unless it changes them: settings of 2 and 4 become 2 and 2.
        decimaliValuta = decimaliImporto;
        if (KorAction *applicazione = cartella->GetApplicazione())
            applicazione->GetCaratteristiche(*this);
    }
    // Comes last so that a mode supplied by the application is translated as well.
    if (!conservaArrotondamento)
        arrotondamento = ArrotondamentoAttuale(arrotondamento);
}

void ParametriNuovaCartella::CaricaImpostazioni()
{
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        CaricaImpostazioni(*impostazioni);
}

void ParametriNuovaCartella::CaricaImpostazioni(const ImpostazioniBase &impostazioni)
{
    decimaliImporto = impostazioni.DecimalAmount;
    decimaliValuta = impostazioni.DecimalAmountCurrency;
    arrotondamento = impostazioni.Round05Up;
    nazione = impostazioni.CountryNewFile;
    indirizziInTabConti = impostazioni.NewFilesWithAddressInTabAccounts;
    centriCosto = impostazioni.NewFilesWithCostCenters;
    divisa2 = impostazioni.NewFilesWithCurrency2;
    lingua = impostazioni.LangNewFile;
    // The language becomes that of the module actually found; without a module it stays as read
    // from the settings.
    if (const LangModule *modulo = LanguageDll::Instance()->GetLangModule(lingua))
        lingua = QLocale(modulo->LocaleName());
    // These three have fixed starting values, and SalvaImpostazioni does not store them.
    utenteModificaIvaImportoBaseIs = true;
    colonneDatev = false;
    tabBudget = false;
}

void ParametriNuovaCartella::SalvaImpostazioni() const
{
    // Without a settings object nothing is saved.
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        SalvaImpostazioni(*impostazioni);
}

void ParametriNuovaCartella::SalvaImpostazioni(ImpostazioniBase &impostazioni) const
{
    impostazioni.DecimalAmount = decimaliImporto;
    impostazioni.DecimalAmountCurrency = decimaliValuta;
    impostazioni.Round05Up = ArrotondamentoAttuale(arrotondamento);
    impostazioni.LangNewFile = lingua;
    impostazioni.CountryNewFile = nazione;
    impostazioni.NewFilesWithAddressInTabAccounts = indirizziInTabConti;
    impostazioni.NewFilesWithCostCenters = centriCosto;
    impostazioni.NewFilesWithCurrency2 = divisa2;
}

// Only the two compatibility modes are mapped; any other value, even an unknown one, passes
// through unchanged.
int ParametriNuovaCartella::ArrotondamentoAttuale(int modo)
{
    if (modo == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)
        return CArrotonda::ARROT_HALF_EVEN;
    if (modo == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)
        return CArrotonda::ARROT_HALF_UP;
    return modo;
}
