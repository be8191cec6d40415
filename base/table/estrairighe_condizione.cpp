/*
 * Turns one extraction condition into the record that does the testing, supplies the dialog's
 * texts for its codes, and saves and restores it as XML. CondizioneVera holds no comparison logic
 * of its own: it builds a StruRigheEstrai and asks that. ScriviXml and LeggiXml meet only through
 * the element names, so a name changed in one must change in the other.
 */
#include "base/table/estrairighe_condizione.h"

#include "base/table/strurigheestrai.h"
#include "system/xmlserialiser.h"

EstraiRighe_Condizione::~EstraiRighe_Condizione() = default;

StruRigheEstrai EstraiRighe_Condizione::GetStruRigheEstrai(bool copiaSelezione) const
{
    StruRigheEstrai s = StruRigheEstrai::DaCondizione(*this);
    s.copiaSelezione = copiaSelezione;
    return s;
}

bool EstraiRighe_Condizione::CondizioneVera(const QString &valore) const
{
    // The record is built again on each call. A loop over many rows is cheaper with one
    // GetStruRigheEstrai result kept outside it.
    return GetStruRigheEstrai().CondizioneVera(valore);
}

QString EstraiRighe_Condizione::GetTestoConfronto(int codice)
{
    switch (codice) {
    case StruRigheEstrai::Uguale:
        return tr("= Equal");
    case StruRigheEstrai::Diverso:
        return tr("<> Different");
    case StruRigheEstrai::Maggiore:
        return tr("> Greater");
    case StruRigheEstrai::Minore:
        return tr("< Less");
    case StruRigheEstrai::MaggioreUguale:
        return tr(">= Greater or equal");
    case StruRigheEstrai::MinoreUguale:
        return tr("<= Less or equal");
    case StruRigheEstrai::Contiene:
        return tr("Contains the text");
    case StruRigheEstrai::NonContiene:
        return tr("Does not contain the text");
    case StruRigheEstrai::Vuoto:
        return tr("Empty");
    case StruRigheEstrai::NonVuoto:
        return tr("Not empty");
    case StruRigheEstrai::IniziaCon:
        return tr("Starts with");
    case StruRigheEstrai::FinisceCon:
        return tr("Ends with");
    default:
        return QString();
    }
}

QString EstraiRighe_Condizione::GetTestoOperatore(int codice)
{
    switch (codice) {
    case OperatoreAnd:
        // The second argument is not displayed. It is a hint for translators and part of the key
        // Qt looks the translation up by, so changing it detaches the existing translations.
        return tr("And", "Both conditions are true");
    case OperatoreOr:
        return tr("Or", "At least one condition is true");
    case OperatoreNot:
        return tr("Not", "Invert result");
    // OperatoreNessuno ends here too, so a condition without a joining operator has an empty text.
    default:
        return QString();
    }
}

void EstraiRighe_Condizione::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode record = TrovaElementoRecord(node, NomeElemento());
    // The base members sit in the same record element as the condition's own, so both are read
    // from record and not from node.
    ParametriDlgXML::LeggiXml(record);
    XmlSerialiser::XmlToi(record, QStringLiteral("campoChiave"), campoChiave);
    XmlSerialiser::XmlToi(record, QStringLiteral("tipoConfronto"), tipoConfronto);
    XmlSerialiser::XmlToi(record, QStringLiteral("tipoOperatore"), tipoOperatore);
    XmlSerialiser::XmlToBool(record, QStringLiteral("invertResult"), invertResult);
    XmlSerialiser::XmlToString(record, QStringLiteral("testoConfronto"), testoConfronto);
    XmlSerialiser::XmlToBool(record, QStringLiteral("findCaseInsenstive"), findCaseInsenstive);
    XmlSerialiser::XmlToBool(record, QStringLiteral("findWord"), findWord);
    XmlSerialiser::XmlToBool(record, QStringLiteral("confrontoNumerico"), confrontoNumerico);
}

QDomElement EstraiRighe_Condizione::ScriviXml() const
{
    // The element is created in this local document. A caller that builds a larger tree has to
    // import it into its own, as EstraiRighe_Parametri::ScriviXml does.
    QDomDocument doc;
    QDomElement record = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(QStringLiteral("campoChiave"), campoChiave, record);
    XmlSerialiser::liToXml(QStringLiteral("tipoConfronto"), tipoConfronto, record);
    XmlSerialiser::liToXml(QStringLiteral("tipoOperatore"), tipoOperatore, record);
    XmlSerialiser::BoolToXml(QStringLiteral("invertResult"), invertResult, record);
    XmlSerialiser::StringToXml(QStringLiteral("testoConfronto"), testoConfronto, record);
    XmlSerialiser::BoolToXml(QStringLiteral("findCaseInsenstive"), findCaseInsenstive, record);
    XmlSerialiser::BoolToXml(QStringLiteral("findWord"), findWord, record);
    XmlSerialiser::BoolToXml(QStringLiteral("confrontoNumerico"), confrontoNumerico, record);
    AggiungiElementoBase(record);
    return record;
}
