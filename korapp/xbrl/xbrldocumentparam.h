#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"

#include <QString>

// The entry schemas of a taxonomy load, stored as the element "XbrlDocumentParam".
class XbrlDocumentParam : public ParametriDlgXML
{
public:
    XbrlDocumentParam() = default;
    ~XbrlDocumentParam() override;

    static QString NomeElemento() { return QStringLiteral("XbrlDocumentParam"); }

    // Resets the base fields only; the schema texts and the subdivision stay.
    void Inizializza() override;
    void LeggiXml(const QDomNode &node) override;
    // The six texts, then the base element; the subdivision is not written.
    QDomElement ScriviXml() const override;

    QString schema_path;
    QString schema_prefix;
    QString schema_namespace;
    QString schema2_path;
    QString schema2_prefix;
    QString schema2_namespace;
    CreaListaSerie_Parametri subdivision;
};
