#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class ContCampo;

// Child elements that the report option records share in their XML.
namespace XmlOpzioniReport {

// A child element of that name holding the store's XML.
void ScriviContCampo(QDomDocument &doc, QDomElement &e, const QString &nome, const ContCampo &cc);
// The stored fields of the child of that name replace the store's; no child
// leaves the store.
void LeggiContCampo(const QDomNode &e, const QString &nome, ContCampo &cc);
// A child element of that name holding a copy of the record's element.
void Incorpora(QDomDocument &doc, QDomElement &e, const QString &nome, const QDomElement &record);

} // namespace XmlOpzioniReport
