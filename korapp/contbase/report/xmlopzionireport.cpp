/*
 * Writes and reads the child elements that report option records have in common. A writer appends
 * a named child to the element it is given and a reader looks the child up by the same name, so a
 * name changed on one side alone loses the stored data.
 */
#include "korapp/contbase/report/xmlopzionireport.h"

#include "system/contcampo.h"

namespace XmlOpzioniReport {

void ScriviContCampo(QDomDocument &doc, QDomElement &e, const QString &nome, const ContCampo &cc)
{
    QDomElement figlio = doc.createElement(nome);
    e.appendChild(figlio);
    cc.ToXml(figlio);
}

void LeggiContCampo(const QDomNode &e, const QString &nome, ContCampo &cc)
{
    const QDomElement figlio = e.firstChildElement(nome);
    if (figlio.isNull())
        return;
    cc.Svuota();
    cc.FromXml(figlio);
}

void Incorpora(QDomDocument &doc, QDomElement &e, const QString &nome, const QDomElement &record)
{
    QDomElement figlio = doc.createElement(nome);
    e.appendChild(figlio);
    // A DOM node belongs to one document, so a deep copy made for doc is appended and the record's
    // own tree stays whole. A null record still leaves the empty child.
    if (!record.isNull())
        figlio.appendChild(doc.importNode(record, true));
}

void ScriviAllegati(QDomDocument &doc, QDomElement &e, const QStringList &allegati)
{
    if (allegati.isEmpty())
        return;
    QDomElement figlio = doc.createElement(QStringLiteral("mapAllegati"));
    e.appendChild(figlio);
    for (const QString &id : allegati)
        XmlSerialiser::StringToXml(QStringLiteral("rowId"), id, figlio);
}

QStringList LeggiAllegati(const QDomNode &e)
{
    QStringList allegati;
    const QDomElement figlio = e.firstChildElement(QStringLiteral("mapAllegati"));
    // A node that is no element, such as an XML comment, converts to a null element with empty
    // text and so drops out here too.
    for (QDomNode id = figlio.firstChild(); !id.isNull(); id = id.nextSibling())
        if (!id.toElement().text().isEmpty())
            allegati.append(id.toElement().text());
    return allegati;
}

} // namespace XmlOpzioniReport
