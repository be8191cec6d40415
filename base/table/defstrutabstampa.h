#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QMarginsF>
#include <QString>

class QDomNode;

// The print definition of a table view: page, zoom, margins, what to print and
// the header texts. A plain value; views hold it and store it in their XML.
// Margins are tenths of a millimetre.
class DefStruTabStampa
{
public:
    DefStruTabStampa() = default;

    // The element "defStruTabStampa" with the groups "pagina", "stampa" and
    // "testi", appended to parent (in parent's document).
    QDomElement ScriviXml(const QDomNode &parent) const;
    // A document named "defStruTabStampa" holding only the record.
    QDomDocument ScriviXml() const;
    // From the first child element "defStruTabStampa" of node, or from node
    // itself when it has none. Missing groups and values keep their current
    // value, and so do the members that are not written.
    void LeggiXml(const QDomNode &node);

    // A view's name as its print title: the first header text.
    void SetTitoloStampa(const QString &titolo) { csIntestTab1 = titolo; }

    // Tenths of a millimetre, each rounded up to a whole tenth.
    void SetMargini(double sinistro, double alto, double destro, double basso);
    // Left, top, right, bottom in millimetres.
    QMarginsF GetMarginiMm() const;

    int pagLarg = 0;
    int pagAlt = 0;
    // Carried along as read from the document file; not in the XML.
    int pagIntero3 = 0;
    bool stOrizzontale = false;
    // Percent; the absolute value is the scale, a negative one also shrinks
    // the table to the page width.
    int percZoom = -100;
    // Carried along as read from the document file; not in the XML.
    int pagIntero6 = 0;
    int margineSin = 100;
    int margineDes = 100;
    int margineAlto = 100;
    int margineBasso = 100;
    // Keep every margin at least as wide as the printer's unprintable border; not stored.
    bool stAreaStampabile = true;

    bool stIntApp = true;
    bool stIntTab = true;
    bool stIntTestoTab = true;
    bool stIntCol = true;
    bool stIntNumPagina = true;
    bool stIntOra = false;
    bool stIntData = false;
    bool stNumRiga = false;
    bool stGriglia = false;
    bool largeFont = false;
    bool pageBreak = true;
    bool stAsScreen = false;

    QString csIntestTab1;
    QString csIntestTab2;
    QString csIntestCartella1;
    QString csIntestCartella2;
    QString csTestoProgr1;
    QString csTestoProgr2;
    // Carried along as read from the document file; not in the XML.
    QString csTesto7;
};

bool operator==(const DefStruTabStampa &a, const DefStruTabStampa &b);
inline bool operator!=(const DefStruTabStampa &a, const DefStruTabStampa &b)
{
    return !(a == b);
}
