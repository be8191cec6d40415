#pragma once

#include <QObject>

class ScriptFilter;

// Self-test of the XML object on a camt.054 notification: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptXml : public QObject
{
    Q_OBJECT

private:
    void runScript(ScriptFilter &filtro);

private slots:
    void testScriptFilter();
    void testJsScriptFilter();
    void initTestCase();
    void cleanupTestCase();
};
