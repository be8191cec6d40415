#pragma once

#include <QObject>

class ScriptFilter;

// Self-test of the document, table, row and cursor objects: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptObjects : public QObject
{
    Q_OBJECT

private:
    int getOpenCartelleCount() const;
    void runScript(ScriptFilter &filtro);

private slots:
    void testScriptFilter();
    void testJsScriptFilter();
    void initTestCase();
    void cleanupTestCase();
};
