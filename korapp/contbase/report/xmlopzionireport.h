#pragma once

#include "system/xmlserialiser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <cstddef>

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
// The attachments as "mapAllegati" with one "rowId" per entry; nothing for none.
void ScriviAllegati(QDomDocument &doc, QDomElement &e, const QStringList &allegati);
// The non-empty texts of the children of "mapAllegati", in order.
QStringList LeggiAllegati(const QDomNode &e);

// A switch (flag) or a text (testo) of a record with its element name and,
// where the record stores it there, its numbered field relative to the base
// (0 for none).
template<class O>
struct CampoXml
{
    const char *nome;
    int offset;
    bool O::*flag;
    QString O::*testo;
};

// One element per field, in the table's order.
template<class O, std::size_t N>
void ScriviCampi(const O &record, const CampoXml<O> (&campi)[N], QDomElement &e)
{
    for (const CampoXml<O> &c : campi) {
        if (c.flag)
            XmlSerialiser::BoolToXml(QLatin1String(c.nome), record.*c.flag, e);
        else
            XmlSerialiser::StringToXml(QLatin1String(c.nome), record.*c.testo, e);
    }
}

// A missing element keeps its field.
template<class O, std::size_t N>
void LeggiCampi(O &record, const CampoXml<O> (&campi)[N], const QDomNode &e)
{
    for (const CampoXml<O> &c : campi) {
        if (c.flag)
            XmlSerialiser::XmlToBool(e, QLatin1String(c.nome), record.*c.flag);
        else
            XmlSerialiser::XmlToString(e, QLatin1String(c.nome), record.*c.testo);
    }
}

} // namespace XmlOpzioniReport
