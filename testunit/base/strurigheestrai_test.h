#pragma once

#include <QObject>

// Self-test of the row-extraction condition: every comparison code on fixed
// values, as text and as decimal values.
class TestStruRigheEstrai : public QObject
{
    Q_OBJECT

private slots:
    void testConfrontoBase();
    void testConfrontoNumerico();
    void testConfrontoTestoUguale();
    void testConfrontoTestoDiverso();
    void testConfrontoTestoMinore();
    void testConfrontoTestoMinoreU();
    void testConfrontoTestoMaggiore();
    void testConfrontoTestoMaggioreU();
    void testConfrontoTestoContiene();
    void testConfrontoTestoNonContiene();
    void testConfrontoTestoContieneParola();
    void testConfrontoTestoIniziaCon();
    void testConfrontoTestoFinisceCon();
};
