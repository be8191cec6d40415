#pragma once

#include "testunit/korapp/filtri/scriptprova.h"

// Self-test of the document, table, row and cursor objects: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptObjects : public TestScriptProva
{
    Q_OBJECT

public:
    TestScriptObjects();

private:
    int getOpenCartelleCount() const;
    void runScript(ScriptFilter &filtro) override;
};
