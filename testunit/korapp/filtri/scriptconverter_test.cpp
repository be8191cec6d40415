/*
 * Checks the script conversion library twice: loaded by hand into a bare QScriptEngine, and
 * through a test script run by either filter. QtTest calls init and cleanup around each test
 * function, so the engine and the two script values last for one function. The international
 * settings are shared state instead, set to Swiss German once for the whole class and put back at
 * its end.
 */
#include "testunit/korapp/filtri/scriptconverter_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/korapp/filtri/scriptprova.h"

#include <QFile>
#include <QLocale>
#include <QScriptEngine>
#include <QTextStream>
#include <QtTest/QTest>

void TestScriptConverter::init()
{
    scriptEngine = new QScriptEngine;
    QVERIFY(scriptEngine);
    QFile scriptLibraryFile(QStringLiteral(":/korvel/korapp/filtri/scriptdataconv.js"));
    QVERIFY(scriptLibraryFile.open(QIODevice::ReadOnly));
    QTextStream stream(&scriptLibraryFile);
    // evaluate does not throw into C++, so a script error shows only in the check below.
    scriptEngine->evaluate(stream.readAll(), QString(), 1);
    QVERIFY(!scriptEngine->hasUncaughtException());
    scriptLibraryFile.close();
    korScriptLib = scriptEngine->globalObject().property(QStringLiteral("Korvel"));
    QVERIFY(korScriptLib.isObject());
    korScriptConverter = korScriptLib.property(QStringLiteral("Converter"));
    QVERIFY(korScriptConverter.isObject());
}

void TestScriptConverter::cleanup()
{
    // The values refer to objects inside the engine, so they are released while it still exists.
    korScriptConverter = QScriptValue();
    korScriptLib = QScriptValue();
    delete scriptEngine;
    scriptEngine = nullptr;
}

void TestScriptConverter::initTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromLocale(QLocale(QStringLiteral("de_CH")));
}

void TestScriptConverter::cleanupTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromSystem();
}

void TestScriptConverter::runScript(ScriptFilter &filtro)
{
    FilterContext filterContext(nullptr, QString(), -1, QString());
    scriptprova::Esegui(filtro, filterContext);
}

void TestScriptConverter::testScriptFilter()
{
    // The library alone, in the bare engine of init, already has its functions.
    QVERIFY(korScriptConverter.property(QStringLiteral("csvToArray")).isFunction());
    auto filtro = scriptprova::Filtro(
        false, scriptprova::File(QStringLiteral("korvel.test.script.convert.js")));
    // Without a filter the function ends here and runs nothing.
    if (filtro)
        runScript(*filtro);
}

void TestScriptConverter::testJsScriptFilter()
{
    auto filtro = scriptprova::Filtro(
        true, scriptprova::File(QStringLiteral("korvel.test.script.convert.js")));
    if (filtro)
        runScript(*filtro);
}
