/*
 * Resets the options of the accounting check, reads them from XML and writes them back. Reading
 * and writing walk the same table of names and member pointers, so an option listed there is
 * handled in both directions and the two cannot drift apart. The script file name and the flag
 * after it are handled separately to keep their place in the element order.
 */
#include "korapp/contbase/parametri_controllaconta.h"

#include "system/xmlserialiser.h"

namespace {

// Ties an element name to a member, not to an object: this->*campo reaches the field of whichever
// instance is being read or written.
struct Flag
{
    const char *nome;
    bool Parametri_ControllaConta::*campo;
};

// The flags in the order they are written and read.
const Flag kFlagPrima[] = {
    {"checkProprietaFile", &Parametri_ControllaConta::checkProprietaFile},
    {"checkAccounts", &Parametri_ControllaConta::checkAccounts},
    {"checkAccounts_DiffSaldiAperturaChiusura",
     &Parametri_ControllaConta::checkAccounts_DiffSaldiAperturaChiusura},
    {"checkAccounts_DifferenzaCambi", &Parametri_ControllaConta::checkAccounts_DifferenzaCambi},
    {"checkAccounts_PianoContabile", &Parametri_ControllaConta::checkAccounts_PianoContabile},
    {"checkTansactions", &Parametri_ControllaConta::checkTansactions},
    {"checkTansactions_DifferenzaRegistrazioni",
     &Parametri_ControllaConta::checkTansactions_DifferenzaRegistrazioni},
    {"checkTansactions_DifferenzaRegistrazioniDaInizio",
     &Parametri_ControllaConta::checkTansactions_DifferenzaRegistrazioniDaInizio},
    {"checkTansactions_DocConDataDiversa",
     &Parametri_ControllaConta::checkTansactions_DocConDataDiversa},
    {"checkTransactions_CheckBalance", &Parametri_ControllaConta::checkTransactions_CheckBalance},
    {"checkAddOns", &Parametri_ControllaConta::checkAddOns},
};
// After the script file name.
const Flag kFlagDopo = {"controlloEstesoConShiftF9",
                        &Parametri_ControllaConta::controlloEstesoConShiftF9};
const QString kNomeFileJavascript = QStringLiteral("nomeFileCodiceJavascript");

} // namespace

Parametri_ControllaConta::~Parametri_ControllaConta() = default;

void Parametri_ControllaConta::Inizializza()
{
    *this = Parametri_ControllaConta();
}

void Parametri_ControllaConta::LeggiXml(const QDomNode &node)
{
    // A null node leaves all fields untouched, the base class ones included.
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    // Values are read over the present ones, so an incomplete element gives a mixture of both.
    // Call Inizializza first when absent options should have their defaults.
    for (const Flag &flag : kFlagPrima)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(flag.nome), this->*flag.campo);
    XmlSerialiser::XmlToString(elemento, kNomeFileJavascript, nomeFileCodiceJavascript);
    XmlSerialiser::XmlToBool(elemento, QLatin1String(kFlagDopo.nome), this->*kFlagDopo.campo);
}

QDomElement Parametri_ControllaConta::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    for (const Flag &flag : kFlagPrima)
        XmlSerialiser::BoolToXml(QLatin1String(flag.nome), this->*flag.campo, elemento);
    XmlSerialiser::StringToXml(kNomeFileJavascript, nomeFileCodiceJavascript, elemento);
    XmlSerialiser::BoolToXml(QLatin1String(kFlagDopo.nome), this->*kFlagDopo.campo, elemento);
    // The base class part is added last, after the options of this class.
    AggiungiElementoBase(elemento);
    return elemento;
}
