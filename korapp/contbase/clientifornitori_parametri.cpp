/*
 * Moves the customers' and suppliers' settings between the object, a numbered field store and XML.
 * Small descriptors pair an XML name with a pointer to the member it fills; both XML directions
 * use the same descriptors, and arrays that add a field offset to them drive the two ContCampo
 * methods. journalParam is a nested object outside this scheme, so each method handles it
 * separately. The derived classes change the id and the title, and the id decides the side.
 */
#include "korapp/contbase/clientifornitori_parametri.h"

#include "system/contcampo.h"
#include "system/xmlserialiser.h"

#include <utility>

namespace {

// The member pointer names a field of the class, not an address, so one constant serves every
// object: p.*campo picks the field in the object at hand.
struct Testo
{
    const char *nome;
    QString ClientiFornitori_Parametri::*campo;
};
// A type of its own, so that overload resolution picks the bool versions of Scrivi and Leggi.
struct Flag
{
    const char *nome;
    bool ClientiFornitori_Parametri::*campo;
};
struct Intero
{
    const char *nome;
    int ClientiFornitori_Parametri::*campo;
};

using P = ClientiFornitori_Parametri;

// The name is shared by reading and writing. If it changes, XML saved under the old name no longer
// fills the field, which then keeps the value it had.
const Testo kGruppo = {"csGruppo", &P::csGruppo};
const Flag kFiltraSingoloConto = {"filtraSingoloConto", &P::filtraSingoloConto};
const Testo kSingoloConto = {"csSingoloConto", &P::csSingoloConto};
const Flag kFiltraSingoloDocumento = {"filtraSingoloDocumento", &P::filtraSingoloDocumento};
const Testo kSingoloDocumento = {"csSingoloDocumento", &P::csSingoloDocumento};
const Intero kScadenza = {"csScadenzaFattureInGiorni", &P::csScadenzaFattureInGiorni};
const Intero kPrimo = {"csPrimoTermineRichiamoInGiorni", &P::csPrimoTermineRichiamoInGiorni};
const Intero kSecondo = {"csSecondoTermineRichiamoInGiorni", &P::csSecondoTermineRichiamoInGiorni};
const Intero kTerzo = {"csTerzoTermineRichiamoInGiorni", &P::csTerzoTermineRichiamoInGiorni};
const Flag kSoloScadute = {"soloFattureScadute", &P::soloFattureScadute};
const Flag kStampaEstratto = {"stampaEstratto", &P::stampaEstratto};
const Testo kCommandLine = {"csCommandLineOpenDocInvoice", &P::csCommandLineOpenDocInvoice};
const Flag kAutoComplete = {"autoCompleteInvoiceDataIsDisabled",
                            &P::autoCompleteInvoiceDataIsDisabled};
const Testo kTestoPagamento = {"csTestoRegistrazioniPagamento", &P::csTestoRegistrazioniPagamento};
const Testo kArrotondamento = {"csArrotondamentoFatturaDivisaBase",
                               &P::csArrotondamentoFatturaDivisaBase};
const Flag kRemoveGroupby = {"removeGroupbyCustomer", &P::removeGroupbyCustomer};
const QString kJournalParam = QStringLiteral("journalParam");

// Numbered store: texts and flags, in field order.
const std::pair<int, Testo> kTestiCampo[] = {
    {P::OffsetGruppo, kGruppo},
    {P::OffsetSingoloConto, kSingoloConto},
    {P::OffsetSingoloDocumento, kSingoloDocumento},
    {P::OffsetCommandLineOpenDocInvoice, kCommandLine},
    {P::OffsetTestoRegistrazioniPagamento, kTestoPagamento},
    {P::OffsetArrotondamentoFattura, kArrotondamento},
};
// soloFattureScadute and stampaEstratto are included, at offsets 36 and 37, so the numbered store
// carries them as the XML does.
const std::pair<int, Flag> kFlagCampo[] = {
    {P::OffsetFiltraSingoloConto, kFiltraSingoloConto},
    {P::OffsetFiltraSingoloDocumento, kFiltraSingoloDocumento},
    {P::OffsetAutoCompleteDisabled, kAutoComplete},
    {P::OffsetRemoveGroupbyCustomer, kRemoveGroupby},
    {P::OffsetSoloFattureScadute, kSoloScadute},
    {P::OffsetStampaEstratto, kStampaEstratto},
};
// These arrays serve the numbered store alone. A new setting also needs its own line in LeggiXml
// and ScriviXml, and a default in Inizializza.
const std::pair<int, Intero> kInteriCampo[] = {
    {P::OffsetScadenzaFatture, kScadenza},
    {P::OffsetPrimoTermine, kPrimo},
    {P::OffsetSecondoTermine, kSecondo},
    {P::OffsetTerzoTermine, kTerzo},
};

void Scrivi(const P &p, const Testo &t, QDomElement &e)
{
    XmlSerialiser::StringToXml(QLatin1String(t.nome), p.*t.campo, e);
}
void Scrivi(const P &p, const Flag &f, QDomElement &e)
{
    XmlSerialiser::BoolToXml(QLatin1String(f.nome), p.*f.campo, e);
}
void Scrivi(const P &p, const Intero &i, QDomElement &e)
{
    XmlSerialiser::liToXml(QLatin1String(i.nome), p.*i.campo, e);
}
void Leggi(P &p, const Testo &t, const QDomNode &e)
{
    XmlSerialiser::XmlToString(e, QLatin1String(t.nome), p.*t.campo);
}
void Leggi(P &p, const Flag &f, const QDomNode &e)
{
    XmlSerialiser::XmlToBool(e, QLatin1String(f.nome), p.*f.campo);
}
void Leggi(P &p, const Intero &i, const QDomNode &e)
{
    XmlSerialiser::XmlToi(e, QLatin1String(i.nome), p.*i.campo);
}

} // namespace

ClientiFornitori_Parametri::ClientiFornitori_Parametri()
{
    // A virtual call in a constructor runs this class's version, even while a derived object is
    // being built.
    Inizializza();
}

ClientiFornitori_Parametri::~ClientiFornitori_Parametri() = default;

// Call it before loading XML into an object already in use if old values must not survive, since
// LeggiXml resets nothing itself.
void ClientiFornitori_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    csGruppo.clear();
    filtraSingoloConto = false;
    csSingoloConto.clear();
    filtraSingoloDocumento = false;
    csSingoloDocumento.clear();
    csScadenzaFattureInGiorni = 30;
    csPrimoTermineRichiamoInGiorni = 30;
    csSecondoTermineRichiamoInGiorni = 30;
    csTerzoTermineRichiamoInGiorni = 30;
    soloFattureScadute = false;
    stampaEstratto = false;
    csCommandLineOpenDocInvoice = QStringLiteral("<DocInvoice>.pdf");
    csTestoRegistrazioniPagamento.clear();
    autoCompleteInvoiceDataIsDisabled = false;
    removeGroupbyCustomer = false;
    csArrotondamentoFatturaDivisaBase.clear();
    // The reset comes first because it covers the whole nested object; the two settings of this
    // record are then put on top and would otherwise be overwritten.
    journalParam.Inizializza();
    journalParam.includiAnnoPrecedente = true;
    journalParam.maxNrAnniPrecedenti = 2;
}

// Each field number is base plus offset: with base 1000, csGruppo is read from 1020 and
// maxNrAnniPrecedenti from 1031. Values are assigned without asking whether the field exists, so
// the defaults of Inizializza don't survive this call.
void ClientiFornitori_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    for (const auto &t : kTestiCampo)
        this->*t.second.campo = campi.GetValore(base + t.first);
    // Any number other than 0 counts as true.
    for (const auto &f : kFlagCampo)
        this->*f.second.campo = campi.GetInt(base + f.first) != 0;
    for (const auto &i : kInteriCampo)
        this->*i.second.campo = campi.GetInt(base + i.first);
    // These two belong to the nested object, which a pointer to a member of this class can't
    // reach, so they have no array entry.
    journalParam.includiAnnoPrecedente = campi.GetInt(base + OffsetIncludiAnnoPrecedente) != 0;
    journalParam.maxNrAnniPrecedenti = campi.GetInt(base + OffsetMaxNrAnniPrecedenti);
}

// Mirrors LeggiDaContCampo: same arrays, same offsets and the same base, or the values land in
// other fields.
void ClientiFornitori_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgXML::ScriviInContCampo(campi, base);
    // An empty text, false and 0 remove the field.
    for (const auto &t : kTestiCampo)
        campi.SetValore(base + t.first, this->*t.second.campo);
    for (const auto &f : kFlagCampo)
        campi.SetBool(base + f.first, this->*f.second.campo);
    for (const auto &i : kInteriCampo)
        campi.SetInt(base + i.first, this->*i.second.campo);
    campi.SetBool(base + OffsetIncludiAnnoPrecedente, journalParam.includiAnnoPrecedente);
    campi.SetInt(base + OffsetMaxNrAnniPrecedenti, journalParam.maxNrAnniPrecedenti);
}

void ClientiFornitori_Parametri::LeggiXml(const QDomNode &node)
{
    // A null node leaves the object as it was, base class part included.
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    Leggi(*this, kGruppo, e);
    Leggi(*this, kFiltraSingoloConto, e);
    Leggi(*this, kSingoloConto, e);
    Leggi(*this, kFiltraSingoloDocumento, e);
    Leggi(*this, kSingoloDocumento, e);
    Leggi(*this, kScadenza, e);
    Leggi(*this, kPrimo, e);
    Leggi(*this, kSecondo, e);
    Leggi(*this, kTerzo, e);
    Leggi(*this, kSoloScadute, e);
    Leggi(*this, kStampaEstratto, e);
    Leggi(*this, kCommandLine, e);
    Leggi(*this, kAutoComplete, e);
    Leggi(*this, kTestoPagamento, e);
    Leggi(*this, kArrotondamento, e);
    Leggi(*this, kRemoveGroupby, e);
    // Looks among the direct children of the record. Without this element the nested parameters
    // keep their values.
    const QDomElement journal = e.firstChildElement(kJournalParam);
    if (!journal.isNull())
        journalParam.LeggiXml(journal);
}

// The returned element belongs to a document created here, so a caller that puts it into another
// document has to import it first.
QDomElement ClientiFornitori_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    Scrivi(*this, kGruppo, e);
    Scrivi(*this, kFiltraSingoloConto, e);
    Scrivi(*this, kSingoloConto, e);
    Scrivi(*this, kFiltraSingoloDocumento, e);
    Scrivi(*this, kSingoloDocumento, e);
    Scrivi(*this, kScadenza, e);
    Scrivi(*this, kPrimo, e);
    Scrivi(*this, kSecondo, e);
    Scrivi(*this, kTerzo, e);
    Scrivi(*this, kSoloScadute, e);
    Scrivi(*this, kStampaEstratto, e);
    Scrivi(*this, kCommandLine, e);
    Scrivi(*this, kAutoComplete, e);
    Scrivi(*this, kTestoPagamento, e);
    Scrivi(*this, kArrotondamento, e);
    Scrivi(*this, kRemoveGroupby, e);

    QDomElement journal = doc.createElement(kJournalParam);
    e.appendChild(journal);
    const QDomElement datiJournal = journalParam.ScriviXml();
    // A node can't simply be appended to a document it doesn't belong to; importNode makes a copy
    // owned by doc, and true takes the children along. The journalParam element stays, empty, if
    // there is nothing to copy.
    if (!datiJournal.isNull())
        journal.appendChild(doc.importNode(datiJournal, true));

    AggiungiElementoBase(e);
    return e;
}

// This id is neither that of the customers nor that of the suppliers, so a plain base object gives
// false for IsFornitori() and 1 for GetLato().
QString ClientiFornitori_Parametri::GetId() const
{
    return QStringLiteral("PARAMCUSTOMERSSUPPLIERS");
}

QString ClientiFornitori_Parametri::GetTitolo() const
{
    return QStringLiteral("Parametri clienti e fornitori");
}

Clienti_Parametri::~Clienti_Parametri() = default;

QString Clienti_Parametri::GetId() const
{
    return IdClienti();
}

QString Clienti_Parametri::GetTitolo() const
{
    return QStringLiteral("Parametri clienti");
}

Fornitori_Parametri::~Fornitori_Parametri() = default;

// IsFornitori() calls GetId() virtually, so this override alone turns GetLato() from 1 to 2.
QString Fornitori_Parametri::GetId() const
{
    return IdFornitori();
}

QString Fornitori_Parametri::GetTitolo() const
{
    return QStringLiteral("Parametri fornitori");
}
