#pragma once

#include <QObject>

// Self-test of the opening-balance checks of a double-entry document whose
// openings balance with its version-4-compatible rounding only.
class TestContDoppia : public QObject
{
    Q_OBJECT

private slots:
    void testVerifica_CiSonoSbilanci_Apertura_Con_Arrotondamento();
};
