#pragma once

#include "testunit/korapp/filtri/scriptprova.h"

// Self-test of the accounting document object: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptObjectsContaBase : public TestScriptProva
{
    Q_OBJECT

public:
    TestScriptObjectsContaBase();

private:
    void runScript(ScriptFilter &filtro) override;
};
