/*
 * Holds the identity, texts and properties common to data units and reports their changes. Setting
 * the name or header emits NameChanged, while SetModificato emits DataModified and may also mark
 * the document. Hashing, importing and the settings methods do nothing here, so a derived unit
 * overrides the ones it needs.
 */
#include "base/table/kordataunit.h"

#include "base/table/columntexts.h"
#include "system/cstringtesto.h"

KorDataUnit::KorDataUnit(IDocumentoTabella *documento, int id)
    : m_documento(documento)
    , m_cartella(documento ? documento->GetCartella() : nullptr)
    , m_id(id)
{}

// QObject cannot be copied, so its part starts fresh: the new unit has no parent and none of
// altro's connections. The modified flag is taken over without a signal.
KorDataUnit::KorDataUnit(const KorDataUnit &altro)
    : QObject()
    , m_documento(altro.m_documento)
    , m_cartella(altro.m_cartella)
    , m_id(altro.m_id)
    , m_nome(altro.m_nome)
    , m_nomeXml(altro.m_nomeXml)
    , m_salvaDati(altro.m_salvaDati)
    , m_salvaStruttura(altro.m_salvaStruttura)
    , m_modificato(altro.m_modificato)
    , m_visibile(altro.m_visibile)
    , m_attributo21(altro.m_attributo21)
    , m_tabellaOrigine(altro.m_tabellaOrigine)
    , m_attributo23(altro.m_attributo23)
    , m_attributoNonSalvato(altro.m_attributoNonSalvato)
    , m_ordine(altro.m_ordine)
    , m_proprieta(altro.m_proprieta)
{}

bool KorDataUnit::CopiaDati(const KorDataUnit &altro)
{
    m_proprieta = altro.m_proprieta;
    return true;
}

void KorDataUnit::CalcolaHash(CalcolatoreHash &) const {}

bool KorDataUnit::IsModificato() const
{
    return m_modificato;
}

bool KorDataUnit::ImportaDati(const KorDataUnit &)
{
    return false;
}

void KorDataUnit::SetModificato(bool modificato)
{
    // DataModified goes out on each call with true, even if the flag is already set; false leaves
    // the document's own flag untouched.
    if (modificato) {
        emit DataModified();
        if (m_documento && (m_salvaDati || m_salvaStruttura || m_id == IdTestoMemorizzato))
            m_documento->SetModificata(true);
    }
    m_modificato = modificato;
}

void KorDataUnit::SalvaImpostazioni() {}

void KorDataUnit::CaricaImpostazioni() {}

KorAction *KorDataUnit::GetApplicazione() const
{
    return m_documento ? m_documento->GetApplicazione() : nullptr;
}

QString KorDataUnit::GetIntestazioneONome() const
{
    return m_intestazione.isEmpty() ? m_nome : m_intestazione;
}

void KorDataUnit::SetIntestazione(const QString &intestazione)
{
    m_intestazione = intestazione;
    emit NameChanged();
}

void KorDataUnit::SetNome(const QString &nome)
{
    m_nome = nome;
    // Derived only while empty, so a later rename keeps the existing XML name.
    if (m_nomeXml.isEmpty())
        m_nomeXml = CStringTesto::GetValidIdName(nome);
    emit NameChanged();
}

void KorDataUnit::SetNomeXml(const QString &nomeXml)
{
    m_nomeXml = CStringTesto::GetValidIdName(nomeXml);
}

void KorDataUnit::SetTesti(const ColumnTexts &testi)
{
    // Unlike SetNomeXml, this stores the XML name without GetValidIdName.
    m_nome = testi.nome;
    m_nomeXml = testi.nomeXML;
    m_intestazione = testi.intestazione;
    m_descrizione = testi.descrizione;
    emit NameChanged();
}

QString KorDataUnit::GetProprieta(int numero) const
{
    return m_proprieta.GetValore(numero);
}

void KorDataUnit::SetProprieta(int numero, const QString &testo)
{
    m_proprieta.SetValore(numero, testo);
}

QString KorDataUnit::GetChiaveImpostazioni() const
{
    return QStringLiteral("TABELLA_") + QString::number(m_id);
}

void KorDataUnit::Elimina()
{
    // Directly connected receivers can still read the unit, since deleteLater destroys it only
    // once control returns to the event loop.
    emit AboutToDelete();
    deleteLater();
}
