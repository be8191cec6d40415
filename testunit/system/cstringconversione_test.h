#pragma once

#include <QObject>

class QString;

// Self-test of the HTML, XML and JSON escaping of CStringConversione.
class TestCStringConversione : public QObject
{
    Q_OBJECT

private slots:
    void StringToHTMLText();
    void stringToXMLText();
    void stringToJSonText();
};

// Self-test of XmlToJson in both directions against the input and expected
// files under unittest/system/ of the unit-test folder.
class TestXmlToJson : public QObject
{
    Q_OBJECT

public:
    // Writes a generated text as the expected file of a new case.
    static bool ScriviFileUtf8(const QString &nomeFile, const QString &testo);

private slots:
    void jsonToXml();
    void xmlToJson();
};
