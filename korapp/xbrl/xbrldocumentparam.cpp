/*
 * Stores the two entry schemas of a taxonomy load as XML and reads them back. Both directions use
 * the record element named by NomeElemento and the same six tag names, so a tag changed on one
 * side must change on the other or its text is lost on reading.
 */
#include "korapp/xbrl/xbrldocumentparam.h"

#include "system/xmlserialiser.h"

XbrlDocumentParam::~XbrlDocumentParam() = default;

void XbrlDocumentParam::Inizializza()
{
    ParametriDlgXML::Inizializza();
}

void XbrlDocumentParam::LeggiXml(const QDomNode &node)
{
    // A null node leaves the fields as they were, so earlier values survive.
    if (node.isNull())
        return;
    // The base class reads from the record element found here, not from the node passed in.
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema_path"), schema_path);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema_prefix"), schema_prefix);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema_namespace"), schema_namespace);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema2_path"), schema2_path);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema2_prefix"), schema2_prefix);
    XmlSerialiser::XmlToString(e, QStringLiteral("schema2_namespace"), schema2_namespace);
}

QDomElement XbrlDocumentParam::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::StringToXml(QStringLiteral("schema_path"), schema_path, e);
    XmlSerialiser::StringToXml(QStringLiteral("schema_prefix"), schema_prefix, e);
    XmlSerialiser::StringToXml(QStringLiteral("schema_namespace"), schema_namespace, e);
    XmlSerialiser::StringToXml(QStringLiteral("schema2_path"), schema2_path, e);
    XmlSerialiser::StringToXml(QStringLiteral("schema2_prefix"), schema2_prefix, e);
    XmlSerialiser::StringToXml(QStringLiteral("schema2_namespace"), schema2_namespace, e);
    AggiungiElementoBase(e);
    return e;
}
