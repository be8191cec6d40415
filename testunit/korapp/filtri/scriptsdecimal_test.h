#pragma once

#include "testunit/korapp/filtri/scriptprova.h"

// Self-test of the decimal arithmetic object: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptSDecimal : public TestScriptProva
{
    Q_OBJECT

public:
    TestScriptSDecimal();

private:
    void runScript(ScriptFilter &filtro) override;
};
