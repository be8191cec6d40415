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
    if (!record.isNull())
        figlio.appendChild(doc.importNode(record, true));
}

} // namespace XmlOpzioniReport
