#pragma once

#include "base/table/rigalist.h"

#include <QObject>

// Self-test of the smart fill: next values, the split of a value, excluded
// keys and the row search over the four kinds of account keys.
class TestSmartFillBase : public QObject
{
    Q_OBJECT

private slots:
    void testGetNextValoreAlphaNum();
    void testGetNextValoreAlphaNum_RigaList();
    void testKeysExclude();
    void testTrovaRighe_Generale();
    void testTrovaRighe_CentroCosto();
    void testTrovaRighe_ContiNormali();
    void testTrovaRighe_Segmenti();
    void testScomponiValoreAlphaNum();

private:
    // The 21 rows of the test accounts: key in field 1, description in 2,
    // the disabled mark in field 3 of "1200" only.
    RigaList creaListaConti();
};
