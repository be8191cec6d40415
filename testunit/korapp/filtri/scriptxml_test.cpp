/*
 * Reads an XML file and hands its text to the script as input data, with no document behind the
 * context.
 */
#include "testunit/korapp/filtri/scriptxml_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "testunit/korapp/filtri/scriptprova.h"

#include <QFile>
#include <QtTest/QTest>

TestScriptXml::TestScriptXml()
    : TestScriptProva(QStringLiteral("korvel.test.script.xml.js"), false)
{
}

void TestScriptXml::runScript(ScriptFilter &filtro)
{
    QFile xmlFile(scriptprova::File(QStringLiteral("korvel.test.script.xml.camt054.xml")));
    QVERIFY(xmlFile.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(xmlFile.readAll());
    // An empty file fails here, not later as a wrong value in the script.
    QVERIFY(!xml.isEmpty());
    FilterContext filterContext(nullptr, QString(), -1, QString());
    filterContext.inData = xml;
    scriptprova::Esegui(filtro, filterContext);
}
