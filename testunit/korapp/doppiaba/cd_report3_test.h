#pragma once

#include <QObject>

// Self-test of the structure checks of the section report by groups over
// documents whose chart of accounts is faulty or recursive.
class TestReportSezioniDoppiaJC : public QObject
{
    Q_OBJECT

private slots:
    void testVerificaErroriPianoConti();
    void testVerificaErroriRicursivita();
};
