#pragma once

#include <QObject>

class ScriptFilter;

// Self-test of the accounting document object: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptObjectsContaBase : public QObject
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
