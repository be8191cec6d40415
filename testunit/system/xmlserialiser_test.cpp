#include "testunit/system/xmlserialiser_test.h"

#include "system/cdecimal.h"
#include "system/xmlserialiser.h"
#include "testunit/testtostring.h"

#include <QDomDocument>
#include <QtTest/QTest>

namespace {

const char kDocDichiarazioneUtf8[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><string><value1>Testo "
    "&lt;\xC3\xA9\xC3\xBC\xC3\xA8&gt;</value1><value2></value2><value3/></string>";
const char kDocDichiarazione[] =
    "<?xml version=\"1.0\" ?><string><value1>Testo "
    "&lt;\xC3\xA9\xC3\xBC\xC3\xA8&gt;</value1><value2></value2><value3/></string>";
const char kDocSenzaDichiarazione[] =
    "<string><value1>Testo "
    "&lt;\xC3\xA9\xC3\xBC\xC3\xA8&gt;</value1><value2></value2><value3/></string>";

QDomElement Letto(const QDomDocument &doc, const QString &nome)
{
    return doc.documentElement().firstChildElement(nome);
}

} // namespace

void TestXmlSerialiser::WriteDoc()
{
    // The document's own declaration is kept; one is added only when missing.
    for (const char *testo : {kDocDichiarazioneUtf8, kDocDichiarazione, kDocSenzaDichiarazione}) {
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray(testo)));
        const QString scritto = QString::fromUtf8(XmlSerialiser::WriteDoc(doc));
        QCOMPARE(scritto.count(QStringLiteral("<?xml")), 1);
        QCOMPARE(scritto.count(QStringLiteral("value1>")), 2);
    }
}

void TestXmlSerialiser::BoolToXml()
{
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("bool"));
    doc.appendChild(radice);
    XmlSerialiser::BoolToXml(QStringLiteral("bool-1"), true, radice);
    XmlSerialiser::BoolToXml(QStringLiteral("bool-2"), false, radice);
    QDomDocument riletto;
    QVERIFY(riletto.setContent(XmlSerialiser::WriteDoc(doc)));

    QDomElement elemento = Letto(riletto, QStringLiteral("bool-1"));
    QVERIFY(!elemento.isNull());
    QVERIFY(!elemento.text().isEmpty());
    elemento = Letto(riletto, QStringLiteral("bool-2"));
    QVERIFY(!elemento.isNull());
    QVERIFY(elemento.text().isEmpty());

    XmlSerialiser::BoolToXml(QStringLiteral("valueX"), false, QDomNode());
}

void TestXmlSerialiser::DecimalToXml()
{
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("decimal"));
    doc.appendChild(radice);
    XmlSerialiser::DecimalToXml(QStringLiteral("dec-1"), CDecimal("1.25"), radice);
    XmlSerialiser::DecimalToXml(QStringLiteral("dec-2"), CDecimal("-5.0"), radice);
    XmlSerialiser::DecimalToXml(QStringLiteral("dec-3"), CDecimal("0.0"), radice);
    QDomDocument riletto;
    QVERIFY(riletto.setContent(XmlSerialiser::WriteDoc(doc)));

    QDomElement elemento = Letto(riletto, QStringLiteral("dec-1"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(CDecimal(elemento.text()), CDecimal("1.25"));
    elemento = Letto(riletto, QStringLiteral("dec-2"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(CDecimal(elemento.text()), CDecimal("-5.00"));
    // Zero is an element without text.
    elemento = Letto(riletto, QStringLiteral("dec-3"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(CDecimal(elemento.text()), CDecimal(0));

    XmlSerialiser::DecimalToXml(QStringLiteral("valueX"), CDecimal(0), QDomNode());
}

void TestXmlSerialiser::StringToXml()
{
    const QString testo2 = QString::fromUtf8("Testo <\xC3\xA9\xC3\xBC\xC3\xA8> :?-&%\"'");
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("string"));
    doc.appendChild(radice);
    XmlSerialiser::StringToXml(QStringLiteral("string-1"), QStringLiteral("Testo 1"), radice);
    XmlSerialiser::StringToXml(QStringLiteral("string-2"), testo2, radice);
    QDomDocument riletto;
    QVERIFY(riletto.setContent(XmlSerialiser::WriteDoc(doc)));

    QDomElement elemento = Letto(riletto, QStringLiteral("string-1"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(elemento.text(), QString("Testo 1"));
    elemento = Letto(riletto, QStringLiteral("string-2"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(elemento.text(), testo2);

    XmlSerialiser::StringToXml(QStringLiteral("valueX"), QStringLiteral("test"), QDomNode());
}

void TestXmlSerialiser::liToXml()
{
    QDomDocument doc;
    QDomElement radice = doc.createElement(QStringLiteral("long"));
    doc.appendChild(radice);
    XmlSerialiser::liToXml(QStringLiteral("long-1"), 1003, radice);
    XmlSerialiser::liToXml(QStringLiteral("long-2"), -34, radice);
    XmlSerialiser::liToXml(QStringLiteral("long-3"), 0, radice);
    QDomDocument riletto;
    QVERIFY(riletto.setContent(XmlSerialiser::WriteDoc(doc)));

    QDomElement elemento = Letto(riletto, QStringLiteral("long-1"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(elemento.text().toInt(), 1003);
    elemento = Letto(riletto, QStringLiteral("long-2"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(elemento.text().toInt(), -34);
    // An integer zero is written as "0".
    elemento = Letto(riletto, QStringLiteral("long-3"));
    QVERIFY(!elemento.isNull());
    QCOMPARE(elemento.text(), QString("0"));

    XmlSerialiser::liToXml(QStringLiteral("valueX"), 1003, QDomNode());
}

void TestXmlSerialiser::XmlToBool()
{
    QDomDocument doc;
    QString errore;
    QVERIFY2(
        doc.setContent(QStringLiteral("<int><value1>1</value1><value2></value2><value3/></int>"),
                       &errore),
        qPrintable(errore));
    const QDomElement radice = doc.documentElement();
    bool valore = false;
    XmlSerialiser::XmlToBool(radice, QStringLiteral("value1"), valore);
    QCOMPARE(valore, true);
    valore = true;
    XmlSerialiser::XmlToBool(radice, QStringLiteral("value2"), valore);
    QCOMPARE(valore, false);
    valore = true;
    XmlSerialiser::XmlToBool(radice, QStringLiteral("value3"), valore);
    QCOMPARE(valore, false);
    // A missing element leaves the variable alone.
    valore = true;
    XmlSerialiser::XmlToBool(radice, QStringLiteral("valueX"), valore);
    QCOMPARE(valore, true);
    valore = false;
    XmlSerialiser::XmlToBool(radice, QStringLiteral("valueX"), valore);
    QCOMPARE(valore, false);
    valore = true;
    XmlSerialiser::XmlToBool(QDomNode(), QStringLiteral("value1"), valore);
    QCOMPARE(valore, true);
}

void TestXmlSerialiser::XmlToDecimal()
{
    const QString testo =
        QStringLiteral(
            "<decimal><value1>%1</value1><value2>%2</value2><value3></value3><value4 /></decimal>")
            .arg(CDecimal("25.99").GetAsQString(false), CDecimal("-0.01").GetAsQString(false));
    QDomDocument doc;
    QString errore;
    QVERIFY2(doc.setContent(testo, &errore), qPrintable(errore));
    const QDomElement radice = doc.documentElement();
    const struct
    {
        const char *nome;
        const char *preset;
        const char *atteso;
    } righe[] = {{"value1", "999.99", "25.99"},
                 {"value2", "999.99", "-0.01"},
                 {"value3", "999.99", "0"},
                 {"value4", "999.99", "0"},
                 {"valueX", "0", "0"},
                 {"valueX", "234.56", "234.56"}};
    for (const auto &riga : righe) {
        CDecimal valore(riga.preset);
        XmlSerialiser::XmlToDecimal(radice, QString::fromLatin1(riga.nome), valore);
        QCOMPARE(valore, CDecimal(riga.atteso));
    }
    CDecimal valore("234.56");
    XmlSerialiser::XmlToDecimal(QDomNode(), QStringLiteral("value1"), valore);
    QCOMPARE(valore, CDecimal("234.56"));
}

void TestXmlSerialiser::XmlToString()
{
    QDomDocument doc;
    QString errore;
    QVERIFY2(doc.setContent(QByteArray(kDocDichiarazione), &errore), qPrintable(errore));
    QVERIFY2(doc.setContent(QByteArray(kDocDichiarazioneUtf8), &errore), qPrintable(errore));
    const QDomElement radice = doc.documentElement();
    QString valore = QStringLiteral("xxx");
    XmlSerialiser::XmlToString(radice, QStringLiteral("value1"), valore);
    QCOMPARE(valore, QString::fromUtf8("Testo <\xC3\xA9\xC3\xBC\xC3\xA8>"));
    valore = QStringLiteral("xxx");
    XmlSerialiser::XmlToString(radice, QStringLiteral("value2"), valore);
    QCOMPARE(valore, QString());
    valore = QStringLiteral("xxx");
    XmlSerialiser::XmlToString(radice, QStringLiteral("value3"), valore);
    QCOMPARE(valore, QString());
    valore = QString();
    XmlSerialiser::XmlToString(radice, QStringLiteral("valueX"), valore);
    QCOMPARE(valore, QString());
    valore = QStringLiteral("xxx");
    XmlSerialiser::XmlToString(radice, QStringLiteral("valueX"), valore);
    QCOMPARE(valore, QString("xxx"));
    XmlSerialiser::XmlToString(QDomNode(), QStringLiteral("value1"), valore);
    QCOMPARE(valore, QString("xxx"));
}

namespace {

template<typename T, typename Lettore>
void LeggiInteri(const QString &radiceNome, Lettore lettore)
{
    const QString testo = QStringLiteral("<%1><value1>1204</value1><value2>-34</value2>"
                                         "<value3></value3><value4 /></%1>")
                              .arg(radiceNome);
    QDomDocument doc;
    QString errore;
    QVERIFY2(doc.setContent(testo, &errore), qPrintable(errore));
    const QDomElement radice = doc.documentElement();
    const struct
    {
        const char *nome;
        T preset;
        T atteso;
    } righe[] = {{"value1", 999, 1204},
                 {"value2", 999, -34},
                 {"value3", 999, 0},
                 {"value4", 999, 0},
                 {"valueX", 0, 0},
                 {"valueX", -234, -234}};
    for (const auto &riga : righe) {
        T valore = riga.preset;
        lettore(radice, QString::fromLatin1(riga.nome), valore);
        QCOMPARE(valore, riga.atteso);
    }
    T valore = -234;
    lettore(QDomNode(), QStringLiteral("value1"), valore);
    QCOMPARE(valore, T(-234));
}

} // namespace

void TestXmlSerialiser::XmlToli()
{
    LeggiInteri<long>(QStringLiteral("long"), &XmlSerialiser::XmlToli);
}

void TestXmlSerialiser::XmlToi()
{
    LeggiInteri<int>(QStringLiteral("int"), &XmlSerialiser::XmlToi);
}
