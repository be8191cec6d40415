#pragma once

#include <QObject>

// Self-test of XmlSerialiser: the document writer and the typed element
// writers and readers every parameter record uses.
class TestXmlSerialiser : public QObject
{
    Q_OBJECT

private slots:
    void WriteDoc();
    void BoolToXml();
    void DecimalToXml();
    void StringToXml();
    void liToXml();
    void XmlToBool();
    void XmlToDecimal();
    void XmlToString();
    void XmlToli();
    void XmlToi();
};
