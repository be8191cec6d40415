#pragma once

#include "testunit/korapp/filtri/scriptprova.h"

// Self-test of the XML object on a camt.054 notification: its test script runs on both script engines and
// fails its run on a wrong value.
class TestScriptXml : public TestScriptProva
{
    Q_OBJECT

public:
    TestScriptXml();

private:
    void runScript(ScriptFilter &filtro) override;
};
