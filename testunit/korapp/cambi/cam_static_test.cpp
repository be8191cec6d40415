#include "testunit/korapp/cambi/cam_static_test.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QtTest/QTest>

namespace {

constexpr int kTabMovimenti = 103;
constexpr int kMovDivisa = 1370;
constexpr int kMovData = 1010;
constexpr int kMovCambio = 1372;
constexpr int kMovMoltiplicatore = 1373;

// The transaction row and the rate and multiplier found, for a failed check.
QString Trovato(int riga, const TipoRiga &rigaCambio)
{
    return QStringLiteral("row %1: rate '%2', multiplier '%3'")
        .arg(riga)
        .arg(rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO),
             rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT));
}

} // namespace

bool TestStoricoCambi::comparaCambioConMov(const TipoRiga &rigaCambio, const TipoRiga &rigaMov) const
{
    if (rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO)
        != rigaMov.CampoDatiGetString(kMovCambio))
        return false;
    return rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT)
           == rigaMov.CampoDatiGetString(kMovMoltiplicatore);
}

// The document "test_cambi_diretto_inverso": undated rows only, so both
// lookups find the same row for each transaction.
void TestStoricoCambi::testCambio_TrovaRiga()
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(
        TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_cambi_diretto_inverso.ac2"),
        QString(), false);
    QVERIFY(korCartella);
    auto *contaDoppia = dynamic_cast<ContDoppia *>(korCartella->GetApplicazione());
    QVERIFY(contaDoppia);
    const KDTabDati *tabCambi = korCartella->GetDataUnit(ContBase::ID_TAB_CAMBI);
    QVERIFY(tabCambi);
    const KDTabDati *tabMov = korCartella->GetDataUnit(kTabMovimenti);
    QVERIFY(tabMov);
    int inDivisa = 0;
    for (int riga = 0; riga < tabMov->GetNumeroRighe(); ++riga) {
        QString divisaMov;
        tabMov->CampoDatiGet(riga, kMovDivisa, divisaMov);
        if (divisaMov.isEmpty())
            continue;
        ++inDivisa;
        TipoRiga laRigaMov;
        QVERIFY(tabMov->GetRiga(riga, laRigaMov));
        TipoRiga laRigaCambio;
        QVERIFY2(StoricoCambi::Cambio_TrovaRiga(contaDoppia->datiBaseConta, tabCambi, divisaMov, laRigaCambio),
                 qPrintable(divisaMov));
        QVERIFY2(comparaCambioConMov(laRigaCambio, laRigaMov),
                 qPrintable(Trovato(riga, laRigaCambio)));
        TipoRiga laRigaCambioStorico;
        QVERIFY(StoricoCambi::Cambio_Storico_TrovaRiga(
            contaDoppia->datiBaseConta, tabCambi, QString(), divisaMov, laRigaCambioStorico));
        QVERIFY2(comparaCambioConMov(laRigaCambioStorico, laRigaMov),
                 qPrintable(Trovato(riga, laRigaCambioStorico)));
    }
    // Direct, reverse-only and cross currencies, one transaction without a currency.
    QCOMPARE(inDivisa, 4);
}

// The document "test_cambi_storico": dated rows of the same pairs.
void TestStoricoCambi::testCambio_Storico_TrovaRiga()
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(
        TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_cambi_storico.ac2"),
        QString(), false);
    QVERIFY(korCartella);
    auto *contaDoppia = dynamic_cast<ContDoppia *>(korCartella->GetApplicazione());
    QVERIFY(contaDoppia);
    const KDTabDati *tabCambi = korCartella->GetDataUnit(ContBase::ID_TAB_CAMBI);
    QVERIFY(tabCambi);
    const KDTabDati *tabMov = korCartella->GetDataUnit(kTabMovimenti);
    QVERIFY(tabMov);
    int inDivisa = 0;
    for (int riga = 0; riga < tabMov->GetNumeroRighe(); ++riga) {
        QString divisaMov;
        tabMov->CampoDatiGet(riga, kMovDivisa, divisaMov);
        if (divisaMov.isEmpty())
            continue;
        ++inDivisa;
        TipoRiga laRigaMov;
        QVERIFY(tabMov->GetRiga(riga, laRigaMov));
        const QString dataMov = laRigaMov.CampoDatiGetString(kMovData);
        TipoRiga laRigaCambioStorico;
        QVERIFY2(StoricoCambi::Cambio_Storico_TrovaRiga(
                     contaDoppia->datiBaseConta, tabCambi, dataMov, divisaMov, laRigaCambioStorico),
                 qPrintable(divisaMov + ' ' + dataMov));
        QVERIFY2(comparaCambioConMov(laRigaCambioStorico, laRigaMov),
                 qPrintable(Trovato(riga, laRigaCambioStorico)));
    }
    QCOMPARE(inDivisa, 6);
}
