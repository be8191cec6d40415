/*
 * Carries the VAT summary settings between fields in memory, command arguments and an XML record.
 * Two tables pair a name or a letter with a pointer to a bool member, so that reading and writing
 * XML walk one table and use the same names. The texts, the empty-group flag and the period are
 * handled one by one after the table, and the period does its own reading and writing. The methods
 * for the numbered store have empty bodies.
 */
#include "korapp/contbase/report/riassuntoiva_parametri.h"

#include "base/services/cmdexecute_param.h"
#include "system/xmlserialiser.h"

namespace {

using P = RiassuntoIva_Parametri;

struct Flag
{
    const char *nome;
    bool P::*campo;
};

// XML children in writing order, up to the texts.
const Flag kFlagXml[] = {
    {"includiMov", &P::includiMov},
    {"includiCodici", &P::includiCodici},
    {"includiConti", &P::includiConti},
    {"includiPerc", &P::includiPerc},
    {"singoloCodice", &P::singoloCodice},
    {"singoloGruppo", &P::singoloGruppo},
    {"gruppiUtente", &P::gruppiUtente},
};

struct Opzione
{
    char lettera;
    bool P::*campo;
};

// Letters do not follow the XML order: 'B' is includiConti and 'C' is includiCodici. This table
// also holds tieniGruppiVuoti, which kFlagXml leaves out because ScriviXml puts it after the
// texts.
const Opzione kOpzioni[] = {
    {'A', &P::includiMov},
    {'B', &P::includiConti},
    {'C', &P::includiCodici},
    {'D', &P::includiPerc},
    {'E', &P::gruppiUtente},
    {'F', &P::singoloCodice},
    {'G', &P::singoloGruppo},
    {'H', &P::tieniGruppiVuoti},
};

const QString kSingoloCodiceTesto = QStringLiteral("csSingoloCodice");
const QString kSingoloGruppoTesto = QStringLiteral("csSingoloGruppo");
const QString kTieniGruppiVuoti = QStringLiteral("tieniGruppiVuoti");
const QString kPeriodo = QStringLiteral("periodo");

// An argument that is present but empty still overwrites the field; only a missing one leaves it
// alone.
void LeggiTesto(const QMap<QString, QString> &argomenti, const QString &nome, QString &campo)
{
    const auto it = argomenti.constFind(nome);
    if (it != argomenti.constEnd())
        campo = it.value();
}

} // namespace

RiassuntoIva_Parametri::RiassuntoIva_Parametri()
{
    // Called from a constructor, the virtual call runs this class's version, even while an object
    // of a derived class is being built.
    Inizializza();
}

RiassuntoIva_Parametri::~RiassuntoIva_Parametri() = default;

void RiassuntoIva_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    includiMov = true;
    includiCodici = true;
    includiConti = false;
    includiPerc = true;
    gruppiUtente = false;
    singoloCodice = false;
    singoloGruppo = false;
    tieniGruppiVuoti = false;
    periodo.Inizializza();
}

void RiassuntoIva_Parametri::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    const QString opzioni = argomenti.value(QStringLiteral("vat_op"));
    for (const Opzione &o : kOpzioni)
        LeggiFlagOpzione(opzioni, QLatin1Char(o.lettera), this->*o.campo);
    LeggiTesto(argomenti, QStringLiteral("vat_text"), csSingoloCodice);
    LeggiTesto(argomenti, QStringLiteral("group_text"), csSingoloGruppo);
    LeggiTesto(argomenti, QStringLiteral("vat_sort"), csColonnaOrdinamento);
    periodo.LeggiParametriComando(argomenti);
}

void RiassuntoIva_Parametri::LeggiDaContCampo(const ContCampo &, int) {}

void RiassuntoIva_Parametri::ScriviInContCampo(ContCampo &, int) const {}

void RiassuntoIva_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    for (const Flag &f : kFlagXml)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(f.nome), this->*f.campo);
    XmlSerialiser::XmlToString(elemento, kSingoloCodiceTesto, csSingoloCodice);
    XmlSerialiser::XmlToString(elemento, kSingoloGruppoTesto, csSingoloGruppo);
    XmlSerialiser::XmlToBool(elemento, kTieniGruppiVuoti, tieniGruppiVuoti);
    // Without this child the period keeps what it held. The period is given the wrapper to read,
    // not the element inside it.
    const QDomElement elementoPeriodo = elemento.firstChildElement(kPeriodo);
    if (!elementoPeriodo.isNull())
        periodo.LeggiXml(elementoPeriodo);
}

QDomElement RiassuntoIva_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    for (const Flag &f : kFlagXml)
        XmlSerialiser::BoolToXml(QLatin1String(f.nome), this->*f.campo, elemento);
    XmlSerialiser::StringToXml(kSingoloCodiceTesto, csSingoloCodice, elemento);
    XmlSerialiser::StringToXml(kSingoloGruppoTesto, csSingoloGruppo, elemento);
    XmlSerialiser::BoolToXml(kTieniGruppiVuoti, tieniGruppiVuoti, elemento);

    QDomElement elementoPeriodo = doc.createElement(kPeriodo);
    elemento.appendChild(elementoPeriodo);
    const QDomElement datiPeriodo = periodo.ScriviXml();
    // The period's element is built apart from doc, so a deep copy is imported before it is
    // appended. When the period gives nothing, the wrapper stays in the record, empty.
    if (!datiPeriodo.isNull())
        elementoPeriodo.appendChild(doc.importNode(datiPeriodo, true));

    AggiungiElementoBase(elemento);
    return elemento;
}
