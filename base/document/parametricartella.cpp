/*
 * Moves a document's base data between its members and the settings rows, where each value sits
 * under a section, a subsection and a key name. Writing and reading go through small helpers that
 * fix the first two levels, so a key name has to be spelled alike on both sides. Writing collects
 * one changed flag over the rows; reading starts only when a marker row exists. The address takes
 * a separate route, driven by one table used in both directions. The language module is cached
 * beside the current locale, so that locale has to be changed through its setters.
 */
#include "base/document/parametricartella.h"

#include "base/document/controllopassword.h"
#include "base/services/languagedll.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/rigalist.h"
#include "system/cstringnumero.h"
#include "system/langid.h"

#include <iterator>

namespace {

const QString kCartella = QStringLiteral("CARTELLA");
const QString kDatiBase = QStringLiteral("DATIBASECARTELLA");
const QString kContaDatiBase = QStringLiteral("CONTADATIBASE");
const QString kAddress = QStringLiteral("ADDRESS");

// Pairs a row key with the member that holds its text. Both address methods loop over the table of
// these, so a new address field needs one new entry there and no other code here.
struct CampoIndirizzo
{
    // Used unchanged as the row key: with another spelling, texts already stored under the old key
    // would no longer be found.
    const char *chiave;
    QString ParametriCartella::*membro;
};

// In the order the texts are written and read: company before courtesy.
const CampoIndirizzo kIndirizzo[] = {
    {"csAddressCompany", &ParametriCartella::csAddressCompany},
    {"csAddressCourtesy", &ParametriCartella::csAddressCourtesy},
    {"csAddressName", &ParametriCartella::csAddressName},
    {"csAddressFamilyName", &ParametriCartella::csAddressFamilyName},
    {"csAddressStreet1", &ParametriCartella::csAddressStreet1},
    {"csAddressStreet2", &ParametriCartella::csAddressStreet2},
    {"csAddressZip", &ParametriCartella::csAddressZip},
    {"csAddressCity", &ParametriCartella::csAddressCity},
    {"csAddressRegion", &ParametriCartella::csAddressRegion},
    {"csAddressCountry", &ParametriCartella::csAddressCountry},
    {"csAddressWeb", &ParametriCartella::csAddressWeb},
    {"csAddressEmail", &ParametriCartella::csAddressEmail},
    {"csAddressPhone", &ParametriCartella::csAddressPhone},
    {"csAddressMobile", &ParametriCartella::csAddressMobile},
    {"csAddressFax", &ParametriCartella::csAddressFax},
    {"csAddressFiscalNumber", &ParametriCartella::csAddressFiscalNumber},
    {"csAddressVatNumber", &ParametriCartella::csAddressVatNumber},
};

// The result feeds the caller's changed flag.
bool Scrivi(RigaList &lista, const char *chiave, const QString &valore)
{
    return lista.ScriviValoreChiavi(valore, kCartella, kDatiBase, QLatin1String(chiave));
}

// Integers as decimal text, 0 as an empty value.
bool ScriviInt(RigaList &lista, const char *chiave, int valore)
{
    return Scrivi(lista, chiave, CStringNumero::ConvFromli(valore));
}

bool ScriviMappa(RigaList &lista, const char *chiave, const ContCampo &mappa)
{
    return lista.ScriviContCampoChiavi(mappa, kCartella, kDatiBase, QLatin1String(chiave));
}

// The text starts empty, so a key for which the lookup supplies nothing comes back as an empty
// text.
QString Leggi(const RigaList &lista, const char *chiave)
{
    QString valore;
    lista.GetValoreChiavi(valore, kCartella, kDatiBase, QLatin1String(chiave));
    return valore;
}

// Counterpart of ScriviInt: since 0 is stored as an empty value, the round trip relies on the
// conversion turning an empty text back into 0.
int LeggiInt(const RigaList &lista, const char *chiave)
{
    return CStringNumero::ConvToi(Leggi(lista, chiave));
}

ContCampo LeggiMappa(const RigaList &lista, const char *chiave)
{
    ContCampo mappa;
    lista.GetContCampoChiavi(mappa, kCartella, kDatiBase, QLatin1String(chiave));
    return mappa;
}

} // namespace

// The locales are already default ones here; only the module pointer, null until now, has to be
// looked up.
ParametriCartella::ParametriCartella()
{
    m_langModule = LanguageDll::Instance()->GetLangModule(m_locale);
}

// The current locale is set in the body through SetLocale, so that its module is looked up too.
// The fourth locale is not among the parameters and stays the default one.
ParametriCartella::ParametriCartella(const ParametriNuovaCartella &nuova)
    : arrotonda(nuova.decimaliImporto, nuova.arrotondamento)
    , NazioneNr(nuova.nazione)
    , m_localeCreazione(nuova.lingua)
    , m_localeTerzo(nuova.lingua)
{
    SetTipoFile(nuova.tipoFile);
    SetLocale(nuova.lingua);
}

void ParametriCartella::SetTipoFile(const TipoFileApp &tipo)
{
    tipoFileGruppo = tipo.gruppo;
    tipoFileNumero = tipo.numero;
    tipoFileVersione = tipo.versione;
}

int ParametriCartella::GetLangId() const
{
    return LangIdDaLocale(m_locale);
}

// Goes through SetLocale so that the module follows the language.
void ParametriCartella::SetLangId(int langId)
{
    SetLocale(LocaleDaLangId(langId));
}

// Locale and module change together because GetLangModule hands out the cached pointer without
// comparing it with the locale.
void ParametriCartella::SetLocale(const QLocale &locale)
{
    m_locale = locale;
    m_langModule = LanguageDll::Instance()->GetLangModule(m_locale);
}

int ParametriCartella::GetLangIdCreazione() const
{
    return LangIdDaLocale(m_localeCreazione);
}

// No module lookup here: the cached module belongs to the current locale alone.
void ParametriCartella::SetLangIdCreazione(int langId)
{
    m_localeCreazione = LocaleDaLangId(langId);
}

void ParametriCartella::SetLangIdTerzo(int langId)
{
    m_localeTerzo = LocaleDaLangId(langId);
}

void ParametriCartella::SetPassword(const QString &password)
{
    m_passwordControllo = ControlloPassword::Crea(password);
}

// The stored value is passed on as it is, which can still be the older plain form if
// ConvertiPassword has not run since it was set.
bool ParametriCartella::VerificaPassword(const QString &password) const
{
    return ControlloPassword::Verifica(password, m_passwordControllo);
}

bool ParametriCartella::ConvertiPassword()
{
    // An empty value means no password and has to stay empty, or HasPassword would turn true. A
    // value already in check form is left alone too, so repeated calls are harmless: the second
    // one returns false.
    if (m_passwordControllo.isEmpty() || ControlloPassword::IsValoreControllo(m_passwordControllo))
        return false;
    m_passwordControllo = ControlloPassword::Converti(m_passwordControllo);
    return true;
}

// Not const, because the password may be converted in place. File type, untitled number, third and
// fourth locale are not written here, and the address has its own method.
bool ParametriCartella::ScriviImpostazioni(RigaList &impostazioni)
{
    ConvertiPassword();
    bool cambiato = false;
    // The |= form evaluates its right side even when the flag is already true. With a
    // short-circuiting ||, a change in this first row would skip the writing of all the following
    // ones.
    cambiato |= Scrivi(impostazioni, "Intestazione1", Intestazione1);
    cambiato |= Scrivi(impostazioni, "Intestazione2", Intestazione2);
    cambiato |= Scrivi(impostazioni, "ProprietaAddons", ProprietaAddons);
    cambiato |= Scrivi(impostazioni, "PW", m_passwordControllo);
    cambiato |= ScriviInt(impostazioni, "DecimaliImporto", arrotonda.GetDecimals());
    cambiato |= ScriviInt(impostazioni, "ArrotondaSu05", arrotonda.GetMode());
    cambiato |= ScriviInt(impostazioni, "StileDefault", StileDefault);
    cambiato |= ScriviInt(impostazioni, "LangID_creazione", GetLangIdCreazione());
    cambiato |= ScriviInt(impostazioni, "LangID_current", GetLangId());
    cambiato |= ScriviInt(impostazioni, "NazioneNr", NazioneNr);
    cambiato |= ScriviInt(impostazioni, "hashMethod", hashMethod);
    cambiato |= ScriviInt(impostazioni, "lastPage", lastPage);
    cambiato |= Scrivi(impostazioni, "marksDefinition", marksDefinition);
    cambiato |= ScriviMappa(impostazioni, "ccVarLibereChiave", ccVarLibereChiave);
    cambiato |= ScriviMappa(impostazioni, "ccVarLibereValore", ccVarLibereValore);
    cambiato |= ScriviMappa(impostazioni, "ccPrefVisualizza", ccPrefVisualizza);
    return cambiato;
}

bool ParametriCartella::LeggiImpostazioni(const RigaList &impostazioni)
{
    // The marker test comes before any assignment. Without it, a list lacking these rows would
    // replace the defaults with empty texts and zeros, for example the 2 decimals of arrotonda.
    if (!impostazioni.EsisteChiavi(
            kCartella, kDatiBase, QStringLiteral("LangID_current"), QString()))
        return false;
    Intestazione1 = Leggi(impostazioni, "Intestazione1");
    Intestazione2 = Leggi(impostazioni, "Intestazione2");
    ProprietaAddons = Leggi(impostazioni, "ProprietaAddons");
    // Taken over as stored; an older plain value stays so in memory until ConvertiPassword or the
    // next ScriviImpostazioni.
    m_passwordControllo = Leggi(impostazioni, "PW");
    arrotonda.SetDecimals(LeggiInt(impostazioni, "DecimaliImporto"));
    arrotonda.SetMode(LeggiInt(impostazioni, "ArrotondaSu05"));
    StileDefault = LeggiInt(impostazioni, "StileDefault");
    // The setter also refreshes the language module, which a plain assignment to the locale would
    // leave on the previous language.
    SetLangId(LeggiInt(impostazioni, "LangID_current"));
    SetLangIdCreazione(LeggiInt(impostazioni, "LangID_creazione"));
    NazioneNr = LeggiInt(impostazioni, "NazioneNr");
    hashMethod = LeggiInt(impostazioni, "hashMethod");
    lastPage = LeggiInt(impostazioni, "lastPage");
    marksDefinition = Leggi(impostazioni, "marksDefinition");
    ccVarLibereChiave = LeggiMappa(impostazioni, "ccVarLibereChiave");
    ccVarLibereValore = LeggiMappa(impostazioni, "ccVarLibereValore");
    ccPrefVisualizza = LeggiMappa(impostazioni, "ccPrefVisualizza");
    return true;
}

bool ParametriCartella::ScriviIndirizzo(RigaList &impostazioni) const
{
    bool cambiato = false;
    for (const CampoIndirizzo &campo : kIndirizzo) {
        // The member pointer picks the text of this object that belongs to the key.
        cambiato |= impostazioni.ScriviValoreChiavi(
            this->*campo.membro, kContaDatiBase, kAddress, QLatin1String(campo.chiave));
    }
    return cambiato;
}

// Has no marker test and reports nothing, unlike LeggiImpostazioni. The lookup gets the member
// itself as its target, and no member is cleared beforehand.
void ParametriCartella::LeggiIndirizzo(const RigaList &impostazioni)
{
    for (const CampoIndirizzo &campo : kIndirizzo) {
        impostazioni.GetValoreChiavi(
            this->*campo.membro, kContaDatiBase, kAddress, QLatin1String(campo.chiave));
    }
}
