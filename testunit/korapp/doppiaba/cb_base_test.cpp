/*
 * Checks that the openings of a double-entry document balance as they stand, yet show a difference
 * when recalculated with the standard rounding. The document is saved before and after the checks
 * and the two files are compared byte by byte, to show that asking changes nothing.
 */
#include "testunit/korapp/doppiaba/cb_base_test.h"

#include "base/document/korcartella.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "testunit/korapp/doppiaba/chiavimessaggi.h"
#include "testunit/scopedcartella.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Saves the document and gives back the bytes of the file; a failed save or a failed open gives an
// empty array.
QByteArray Salvato(KorCartella *cartella, const QString &percorso)
{
    if (!cartella->SalvaFile(percorso, false, false))
        return QByteArray();
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestContDoppia::testVerifica_CiSonoSbilanci_Apertura_Con_Arrotondamento()
{
    ScopedCartella scopedCartella;
    ContDoppia *contaDoppia = testreport::ApriDoppia(
        scopedCartella, QStringLiteral("unittest/test_sbilanci_arrotondamento.ac2"));
    QVERIFY(contaDoppia);
    KorCartella *korCartella = scopedCartella.Cartella();

    const CArrotonda arrotonda = korCartella->GetParametri().arrotonda.GetStandardRounding();
    const CArrotonda arrotondaDivisa =
        contaDoppia->datiBaseConta.arrotondaDivisaBase.GetStandardRounding();
    // The recalculation is meant to differ in rounding mode alone, so the mode is pinned to half
    // up and the decimals to those of the document.
    QCOMPARE(arrotonda.GetMode(), int(CArrotonda::ARROT_HALF_UP));
    QCOMPARE(arrotonda.GetDecimals(), korCartella->GetParametri().arrotonda.GetDecimals());

    QTemporaryDir cartellaProva;
    QVERIFY(cartellaProva.isValid());
    const QByteArray prima =
        Salvato(korCartella, cartellaProva.filePath(QStringLiteral("prima.ac2")));
    // Without this check two failed saves, both empty, would compare as equal at the end.
    QVERIFY(!prima.isEmpty());

    QVERIFY(!contaDoppia->Verifica_CiSonoSbilanci_Apertura());
    QVERIFY(contaDoppia->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(arrotonda,
                                                                             arrotondaDivisa));
    // The recalculation works on a copy: the document keeps its openings.
    QVERIFY(!contaDoppia->Verifica_CiSonoSbilanci_Apertura());
    // The comparison also needs two saves of an unchanged document to give the same bytes.
    QCOMPARE(Salvato(korCartella, cartellaProva.filePath(QStringLiteral("dopo.ac2"))), prima);
}
