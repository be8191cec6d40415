#pragma once

#include <QObject>
#include <QScriptValue>

class QScriptEngine;

class ScriptFilter;

// Self-test of the data-conversion functions and the data-conversion script library: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptConverter : public QObject
{
    Q_OBJECT

private:
    QScriptEngine *scriptEngine = nullptr;
    QScriptValue korScriptLib;
    QScriptValue korScriptConverter;
    void runScript(ScriptFilter &filtro);

private slots:
    void init();
    void cleanup();
    void initTestCase();
    void cleanupTestCase();
    void testScriptFilter();
    void testJsScriptFilter();
};
