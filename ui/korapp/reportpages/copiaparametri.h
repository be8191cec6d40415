#pragma once

#include "base/table/parametridlgxml.h"

#include <QDomDocument>
#include <QString>

// The XML of a record, kept to put the record back as it was: the report
// creators run their dialogs on their own record, whose pages write at once.
class CopiaParametri
{
public:
    explicit CopiaParametri(const ParametriDlgXML &parametri)
    {
        QDomDocument documento;
        documento.appendChild(documento.importNode(parametri.ScriviXml(), true));
        m_xml = documento.toString(-1);
    }

    void Ripristina(ParametriDlgXML &parametri) const
    {
        QDomDocument documento;
        documento.setContent(m_xml);
        parametri.Inizializza();
        parametri.LeggiXml(documento.documentElement());
    }

    const QString &Xml() const { return m_xml; }

private:
    QString m_xml;
};
