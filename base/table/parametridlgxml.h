#pragma once

#include "base/table/parametridlgcc.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

// A parameter record that also writes itself as one XML element. Each record
// writes an element named after itself with its keys as children in a fixed
// order and the base element "ParametriDlgCC_default" last. The description and
// the four flags live only in XML, never in a field-value container.
class ParametriDlgXML : public ParametriDlgCC
{
public:
    ParametriDlgXML() = default;
    ~ParametriDlgXML() override;

    ParametriDlgXML(const ParametriDlgXML &) = default;
    ParametriDlgXML &operator=(const ParametriDlgXML &) = default;

    static QString NomeElementoBase() { return QStringLiteral("ParametriDlgCC_default"); }

    void Inizializza() override;
    // Reads the child "ParametriDlgCC_default" of the node, or the node itself
    // when it has none. A missing key keeps its value; a null node changes nothing.
    virtual void LeggiXml(const QDomNode &node);
    // A new element "ParametriDlgCC_default" in a document of its own.
    virtual QDomElement ScriviXml() const;

    QString csDescrizioneParametri;
    bool apriDialogoImpostazioni = true; // open the settings dialog before running
    bool soloLettura = false;
    bool visualizzaNelMenu = true;
    bool aggiungiAiPreferiti = false;

protected:
    // Helpers for derived records. doc becomes a new document of that name
    // holding the record's element, which is returned; keep doc alive while
    // writing into the element.
    static QDomElement CreaElementoRecord(QDomDocument &doc, const QString &nome);
    // The first child element of that name under the node, else the node itself.
    static QDomNode TrovaElementoRecord(const QDomNode &node, const QString &nome);
    // Appends the base element (ParametriDlgXML::ScriviXml) to the record's element.
    void AggiungiElementoBase(QDomElement &record) const;
};
