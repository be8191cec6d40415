#pragma once

#include <QObject>

class ScriptFilter;

// Self-test of the decimal arithmetic object: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptSDecimal : public QObject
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
