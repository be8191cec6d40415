/*
 * Stores a label sheet format as one XML record and reads it back. Each value has an element named
 * like its field, and the names are spelled out in both LeggiXml and ScriviXml, so a new field
 * must be added to both under the same name or it is lost on the way.
 */
#include "base/document/formatoetichette.h"

#include "base/document/campietichette.h"
#include "system/xmlserialiser.h"

using namespace CampiEtichette;

FormatoEtichette::~FormatoEtichette() = default;

// Reads straight into the members, the base class part first, all from the same record element. A
// null node returns early and leaves the current values alone.
void FormatoEtichette::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode record = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(record);
    LeggiDouble(record, QStringLiteral("bordoLabelDx"), bordoLabelDx);
    LeggiDouble(record, QStringLiteral("bordoLabelSx"), bordoLabelSx);
    LeggiDouble(record, QStringLiteral("bordoLabelAlto"), bordoLabelAlto);
    LeggiDouble(record, QStringLiteral("bordoLabelBasso"), bordoLabelBasso);
    LeggiDouble(record, QStringLiteral("margineFoglioDx"), margineFoglioDx);
    LeggiDouble(record, QStringLiteral("margineFoglioSx"), margineFoglioSx);
    LeggiDouble(record, QStringLiteral("margineFoglioAlto"), margineFoglioAlto);
    LeggiDouble(record, QStringLiteral("margineFoglioBasso"), margineFoglioBasso);
    XmlSerialiser::XmlToi(record, QStringLiteral("defaultFontSize"), defaultFontSize);
    XmlSerialiser::XmlToi(record, QStringLiteral("flowPrint"), flowPrint);
    XmlSerialiser::XmlToi(record, QStringLiteral("minFontSize"), minFontSize);
    XmlSerialiser::XmlToi(record, QStringLiteral("nrLabelOriz"), nrLabelOriz);
    XmlSerialiser::XmlToi(record, QStringLiteral("nrLabelVert"), nrLabelVert);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCenterTextOriz"), isCenterTextOriz);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCenterTextVert"), isCenterTextVert);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCorpoAuto"), isCorpoAuto);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isLandscape"), isLandscape);
    // The corrections must follow the reading, since they replace what the record supplied: a
    // stored nrLabelOriz of 0 becomes 3. Margins, label borders and flowPrint are not corrected,
    // so code that uses them has to expect whatever the record held.
    Correggi(defaultFontSize, DefaultFontSize);
    Correggi(minFontSize, DefaultMinFontSize);
    Correggi(nrLabelOriz, DefaultNrLabelOriz);
    Correggi(nrLabelVert, DefaultNrLabelVert);
}

// Writes the members as they are, without the corrections made on reading: a minFontSize of 0 is
// written as 0 and comes back as 8.
QDomElement FormatoEtichette::ScriviXml() const
{
    QDomDocument doc;
    QDomElement record = CreaElementoRecord(doc, NomeElemento());
    ScriviDouble(QStringLiteral("bordoLabelDx"), bordoLabelDx, record);
    ScriviDouble(QStringLiteral("bordoLabelSx"), bordoLabelSx, record);
    ScriviDouble(QStringLiteral("bordoLabelAlto"), bordoLabelAlto, record);
    ScriviDouble(QStringLiteral("bordoLabelBasso"), bordoLabelBasso, record);
    ScriviDouble(QStringLiteral("margineFoglioDx"), margineFoglioDx, record);
    ScriviDouble(QStringLiteral("margineFoglioSx"), margineFoglioSx, record);
    ScriviDouble(QStringLiteral("margineFoglioAlto"), margineFoglioAlto, record);
    ScriviDouble(QStringLiteral("margineFoglioBasso"), margineFoglioBasso, record);
    XmlSerialiser::liToXml(QStringLiteral("defaultFontSize"), defaultFontSize, record);
    XmlSerialiser::liToXml(QStringLiteral("flowPrint"), flowPrint, record);
    XmlSerialiser::liToXml(QStringLiteral("minFontSize"), minFontSize, record);
    XmlSerialiser::liToXml(QStringLiteral("nrLabelOriz"), nrLabelOriz, record);
    XmlSerialiser::liToXml(QStringLiteral("nrLabelVert"), nrLabelVert, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextOriz"), isCenterTextOriz, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextVert"), isCenterTextVert, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCorpoAuto"), isCorpoAuto, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isLandscape"), isLandscape, record);
    // Adds the base class part to the same record, where LeggiXml passes it to
    // ParametriDlgXML::LeggiXml.
    AggiungiElementoBase(record);
    return record;
}
