/*
 * Runs the VAT calculation on a table of input settings and expected results, then tests two of
 * its steps alone: the conversion of a rate on the gross amount and the reading of the text
 * settings into flags. For each row, one TipoCalcIva receives the inputs, is prepared and
 * calculates, while a copy taken before the preparation receives the expected results by hand.
 * PreparaDaValori has to come before Calcola, as it derives the flags from the texts. A differing
 * row is reported and the loop goes on, so one run names all the rows that differ.
 */
#include "testunit/korapp/contbase/cb_calciva_test.h"

#include "korapp/contbase/tipocalciva.h"

#include <QtTest/QTest>

namespace {

// 8 on the gross amount as the rate on the net one: 8 x 100 / 92.
const char *const G = "8.695652173913043478260869565217391";

// One table row: the texts from dovuta to importo are inputs, the members from codIvaDovuta on are
// expected results.
struct Vettore
{
    // Used only to name the row in the warning.
    int riga;
    // "1" makes the expected effective rate negative: rows 1 and 32 expect -8.00, row 2 without it
    // 8.00.
    const char *dovuta;
    // Empty, "1" and "2" become 0, 1 and 2 in importoBaseIs: the amount includes VAT, excludes it,
    // or is the VAT itself.
    const char *tipoImporto;
    // "1" takes the 8 % as a share of the gross amount, so the calculation uses G instead of 8.00.
    const char *alLordo;
    // The 0.05 given in some rows leaves the expected values alone: row 32 expects the same as row
    // 1.
    const char *arrotMinimo;
    const char *percNonDed;
    // The 11.00 does not change the expected values either: row 28 equals row 8.
    const char *percTrattCC;
    // The sign does not reach the expected amounts: row 24 enters -108.70 and expects 108.70, the
    // same as row 4.
    const char *importo;
    bool codIvaDovuta;
    int importoBaseIs;
    const char *percPerCalcolo;
    // Follows the rounded VAT when that is calculated: row 8 has 8.70 on 100, rounded to 9. When
    // the amount is itself the VAT, it stays unrounded, as the 8.70 of row 9.
    const char *percEffettiva;
    const char *completo;
    // What remains after the deductible VAT. In row 3 the amount is all VAT and nothing remains,
    // given as an empty text; in row 23, 13 % of 8 is 1.04, 6.96 rounds to 7 and 1 remains.
    const char *senzaIva;
};

// Rows 12 to 22 are not used. Row 4: 108.70 on gross gives VAT 8.70, rounded
// 9, on 100 net: "9.00". Row 25: VAT 8, 13.00 % of it not deductible is
// 1.04, so 6.96 deductible, rounded 7; 108 less 7 is "101".
const Vettore kVettori[] = {
    {1, "1", "", "", "", "", "", "108.00", true, 0, "8.00", "-8.00", "108.00", "100"},
    {2, "", "1", "", "", "", "", "100.00", false, 1, "8.00", "8.00", "108", "100"},
    {3, "", "2", "", "", "", "", "8.00", false, 2, "8.00", "8.00", "8.00", ""},
    {4, "", "", "1", "", "", "", "108.70", false, 0, G, "9.00", "108.70", "100"},
    {5, "1", "1", "", "", "", "", "100.00", true, 1, "8.00", "-8.00", "108", "100"},
    {6, "1", "2", "", "", "", "", "8.00", true, 2, "8.00", "-8.00", "8.00", ""},
    {7, "1", "", "1", "", "", "", "108.70", true, 0, G, "-9.00", "108.70", "100"},
    {8, "", "1", "1", "", "", "", "100.00", false, 1, G, "9.00", "109", "100"},
    {9, "", "2", "1", "", "", "", "8.70", false, 2, G, "8.70", "8.70", ""},
    {10, "1", "1", "1", "", "", "", "100.00", true, 1, G, "-9.00", "109", "100"},
    {11, "1", "2", "1", "", "", "", "8.70", true, 2, G, "-8.70", "8.70", ""},
    {23, "", "2", "", "", "13.00", "", "8.00", false, 2, "8.00", "8.00", "8.00", "1"},
    {24, "", "", "1", "0.05", "", "", "-108.70", false, 0, G, "9.00", "108.70", "100"},
    {25, "1", "1", "", "", "13.00", "11.00", "100.00", true, 1, "8.00", "-8.00", "108", "101"},
    {26, "1", "2", "", "", "13.00", "", "-8.00", true, 2, "8.00", "-8.00", "8.00", "1"},
    {27, "1", "", "1", "0.05", "13.00", "", "108.70", true, 0, G, "-9.00", "108.70", "101"},
    {28, "", "1", "1", "", "", "11.00", "100.00", false, 1, G, "9.00", "109", "100"},
    {29, "", "2", "1", "", "", "11.00", "-8.70", false, 2, G, "8.70", "8.70", ""},
    {30, "1", "1", "1", "0.05", "13.00", "", "-100.00", true, 1, G, "-9.00", "109", "101"},
    {31, "1", "2", "1", "0.05", "13.00", "11.00", "-8.70", true, 2, G, "-8.70", "8.70", "1"},
    {32, "1", "", "", "0.05", "", "", "108.00", true, 0, "8.00", "-8.00", "108.00", "100"},
    {33, "", "1", "", "", "", "11.00", "-100.00", false, 1, "8.00", "8.00", "108", "100"},
};

// The eleven fields of one row; the first mismatch ends the row.
bool Confronta(const TipoCalcIva &calcResult, const TipoCalcIva &calcConfronto)
{
// QCOMPARE contains a plain return, which a function returning bool cannot use, so qCompare is
// called directly. The # operator puts the field's name into the failure message.
#define CONFRONTA(campo)                                                                           \
    if (!QTest::qCompare(calcResult.campo,                                                         \
                         calcConfronto.campo,                                                      \
                         "calcResult." #campo,                                                     \
                         "calcConfronto." #campo,                                                  \
                         __FILE__,                                                                 \
                         __LINE__))                                                                \
        return false;
    CONFRONTA(codIvaDovuta)
    CONFRONTA(codIvaInverti)
    CONFRONTA(importoBaseIs)
    CONFRONTA(csPercIvaPerCalcolo)
    CONFRONTA(csPercivaEffettiva)
    CONFRONTA(csImportoRegContoCompleto)
    CONFRONTA(csImportoRegContoSenzaIva)
    CONFRONTA(errIvaMaggioreImportoReg)
    CONFRONTA(errCodiceIvaNonTrovato)
    CONFRONTA(errImpossibileCalcolare)
    CONFRONTA(csErrCalcoloInfo)
#undef CONFRONTA
    return true;
}

} // namespace

void TestTipoCalcIva::testCalcolo()
{
    TipoCalcIva calcResult;
    TipoCalcIva calcConfronto;
    for (const Vettore &v : kVettori) {
        // The two objects are reused, so both are cleared to keep one row's values out of the
        // next.
        calcResult.Azzera(true);
        calcConfronto.Azzera(true);
        calcResult.csPercIva = QStringLiteral("8.00");
        calcResult.csContoIva = QStringLiteral("2001");
        calcResult.csDovuta = QString::fromLatin1(v.dovuta);
        calcResult.csImportoBaseIs = QString::fromLatin1(v.tipoImporto);
        calcResult.csPercAlLordo = QString::fromLatin1(v.alLordo);
        calcResult.csArrotMinimo = QString::fromLatin1(v.arrotMinimo);
        calcResult.csPercNonDed = QString::fromLatin1(v.percNonDed);
        calcResult.csPercTrattCC = QString::fromLatin1(v.percTrattCC);
        // Copied once the inputs are set and before anything is derived: the inputs are equal on
        // both sides, and a difference can come only from the results.
        calcConfronto = calcResult;
        calcResult.PreparaDaValori();
        calcResult.Calcola(QString::fromLatin1(v.importo));

        // No code is set in these rows, so there is no leading minus to invert the signs.
        calcConfronto.codIvaInverti = false;
        calcConfronto.codIvaDovuta = v.codIvaDovuta;
        calcConfronto.importoBaseIs = v.importoBaseIs;
        calcConfronto.csPercIvaPerCalcolo = QString::fromLatin1(v.percPerCalcolo);
        calcConfronto.csPercivaEffettiva = QString::fromLatin1(v.percEffettiva);
        calcConfronto.csImportoRegContoCompleto = QString::fromLatin1(v.completo);
        calcConfronto.csImportoRegContoSenzaIva = QString::fromLatin1(v.senzaIva);
        calcConfronto.errIvaMaggioreImportoReg = false;
        calcConfronto.errCodiceIvaNonTrovato = false;
        calcConfronto.errImpossibileCalcolare = false;
        calcConfronto.csErrCalcoloInfo.clear();
        if (!Confronta(calcResult, calcConfronto))
            qWarning("VAT calculation row %d differs", v.riga);
    }
}

void TestTipoCalcIva::testCalcolaPercIvaPerCalcolo()
{
    // Passed to each call below, yet the converted rate keeps all its decimals: rounding to whole
    // units would give 9 instead of G.
    const CArrotonda arrotImporti(0, CArrotonda::ARROT_HALF_UP);
    QString perc;
    // On gross, 8 becomes the full-precision rate on the net amount.
    QVERIFY(CalcolaPercAlLordo(QStringLiteral("1"), QStringLiteral("8"), perc, arrotImporti, {}));
    QCOMPARE(perc, QString::fromLatin1(G));
    // Not on gross, the rate is taken as it is.
    QVERIFY(CalcolaPercAlLordo(QString(), QStringLiteral("8"), perc, arrotImporti, {}));
    QCOMPARE(perc, QString("8"));
    // On gross, a rate outside 0..100 (100 included) gives none.
    for (const char *fuori : {"100", "120", "-5"}) {
        // The return value is left aside and only the text is checked. At the first pass perc
        // still holds "8", so an empty result shows that the old value was removed. At 100 the
        // divisor 100 - rate would be zero.
        CalcolaPercAlLordo(QStringLiteral("1"), QString::fromLatin1(fuori), perc, arrotImporti, {});
        QCOMPARE(perc, QString());
    }
}

void TestTipoCalcIva::testCompletaValoriLetti()
{
    TipoCalcIva calc;
    calc.csCodIva = QStringLiteral("-V80");
    calc.csPercIva = QStringLiteral("8.00");
    calc.PreparaDaValori();
    // A leading minus inverts the code's signs.
    QVERIFY(calc.codIvaInverti);
    QVERIFY(!calc.codIvaDovuta);
    // With no csImportoBaseIs the amount counts as including VAT, the 0 expected in the table rows
    // with an empty tipoImporto.
    QCOMPARE(calc.importoBaseIs, int(TipoCalcIva::IMPORTO_CON_IVA));

    // The same object goes on to the second case, which also checks that the inverted flag of the
    // first does not persist.
    calc.Azzera(true);
    calc.csCodIva = QStringLiteral("V80");
    calc.csDovuta = QStringLiteral("1");
    calc.csImportoBaseIs = QStringLiteral("2");
    calc.PreparaDaValori();
    QVERIFY(!calc.codIvaInverti);
    QVERIFY(calc.codIvaDovuta);
    QCOMPARE(calc.importoBaseIs, int(TipoCalcIva::IMPORTO_IVA));
}
