#pragma once

#include "base/document/tipofileapp.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"

#include <QLocale>
#include <QString>

class LangModule;
class ParametriNuovaCartella;
class RigaList;

// The base data of one document, held by value in the document and mirrored as
// texts in its settings table (id 50): section "CARTELLA", subsection
// "DATIBASECARTELLA", and the owner's address in "CONTADATIBASE" / "ADDRESS".
class ParametriCartella
{
public:
    static constexpr int HashMethodDefault = 4; // Sha2-256

    // The defaults without new-document parameters: every locale the default
    // QLocale, two decimals rounded half up.
    ParametriCartella();
    // A new document: file type, decimals, rounding mode, country and the
    // current, creation and third locale from the parameters.
    explicit ParametriCartella(const ParametriNuovaCartella &nuova);

    TipoFileApp GetTipoFile() const
    {
        return TipoFileApp(tipoFileGruppo, tipoFileNumero, tipoFileVersione);
    }
    void SetTipoFile(const TipoFileApp &tipo);

    QLocale GetLocale() const { return m_locale; }
    int GetLangId() const;
    // Set the current locale and look its language module up again.
    void SetLangId(int langId);
    void SetLocale(const QLocale &locale);
    LangModule *GetLangModule() const { return m_langModule; }

    QLocale GetLocaleCreazione() const { return m_localeCreazione; }
    int GetLangIdCreazione() const;
    void SetLangIdCreazione(int langId);
    void SetLocaleCreazione(const QLocale &locale) { m_localeCreazione = locale; }

    QLocale GetLocaleTerzo() const { return m_localeTerzo; }
    void SetLangIdTerzo(int langId);
    void SetLocaleTerzo(const QLocale &locale) { m_localeTerzo = locale; }
    QLocale GetLocaleQuarto() const { return m_localeQuarto; }
    void SetLocaleQuarto(const QLocale &locale) { m_localeQuarto = locale; }

    // The password is never kept in clear: setting it stores a salted check value
    // (an empty text removes the password).
    void SetPassword(const QString &password);
    bool VerificaPassword(const QString &password) const;
    bool HasPassword() const { return !m_passwordControllo.isEmpty(); }
    // The stored form as it travels in files: a check value, or an older plain
    // value read from an old file, which the next write replaces.
    QString GetPasswordControllo() const { return m_passwordControllo; }
    void SetPasswordControllo(const QString &valore) { m_passwordControllo = valore; }
    // Replaces an older plain value by its check value; true when it did.
    bool ConvertiPassword();

    // Writes every keyed member into the settings rows (an older plain password
    // is converted first). True when the list changed.
    bool ScriviImpostazioni(RigaList &impostazioni);
    // Reads the keyed members of section "CARTELLA" when the list holds
    // "LangID_current"; false (members untouched) otherwise.
    bool LeggiImpostazioni(const RigaList &impostazioni);
    bool ScriviIndirizzo(RigaList &impostazioni) const;
    void LeggiIndirizzo(const RigaList &impostazioni);

    int tipoFileGruppo = 0;
    int tipoFileNumero = 0;
    int tipoFileVersione = 0;
    int lastPage = 0;
    int numeroSenzaNome = 0; // sequence number of an untitled document
    QString Intestazione1;
    QString Intestazione2;
    QString ProprietaAddons;
    int StileDefault = 0;
    CArrotonda arrotonda{2, CArrotonda::ARROT_HALF_UP};
    // JSON text of the row marks; empty means no marks.
    QString marksDefinition;
    int NazioneNr = 0;
    int hashMethod = HashMethodDefault;
    ContCampo ccVarLibereChiave; // entry n names free variable n
    ContCampo ccVarLibereValore; // entry n holds its value
    ContCampo ccPrefVisualizza;

    QString csAddressCourtesy;
    QString csAddressCompany;
    QString csAddressName;
    QString csAddressFamilyName;
    QString csAddressStreet1;
    QString csAddressStreet2;
    QString csAddressZip;
    QString csAddressCity;
    QString csAddressRegion;
    QString csAddressCountry;
    QString csAddressWeb;
    QString csAddressEmail;
    QString csAddressPhone;
    QString csAddressMobile;
    QString csAddressFax;
    QString csAddressFiscalNumber;
    QString csAddressVatNumber;

private:
    QString m_passwordControllo;
    QLocale m_locale;
    QLocale m_localeCreazione;
    QLocale m_localeTerzo;
    QLocale m_localeQuarto;
    LangModule *m_langModule = nullptr; // not owned
};
