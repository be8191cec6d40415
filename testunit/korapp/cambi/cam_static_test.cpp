#include "testunit/korapp/cambi/cam_static_test.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QtTest/QTest>

#include <functional>

namespace {

constexpr int kTabMovimenti = 103;
constexpr int kMovDivisa = 1370;
constexpr int kMovData = 1010;
constexpr int kMovCambio = 1372;
constexpr int kMovMoltiplicatore = 1373;
// Where the walk notes the row number in its copy of a transaction, for messages.
constexpr int kMovRigaTabella = 32000;

// The transaction row and the rate and multiplier found, for a failed check.
QString Trovato(const TipoRiga &rigaMov, const TipoRiga &rigaCambio)
{
    return QStringLiteral("row %1: rate '%2', multiplier '%3'")
        .arg(rigaMov.CampoDatiGetString(kMovRigaTabella))
        .arg(rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO),
             rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT));
}

using PerRiga =
    std::function<void(const ContDoppia &, const KDTabDati *, const TipoRiga &, const QString &)>;

// Opens the document and calls perRiga for every transaction with a currency,
// in table order, until a check fails; the count of those transactions.
int PercorriMovimenti(const QString &nome, const PerRiga &perRiga)
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella =
        scopedCartella.Open(TestSuite::UnitTest()->GetTestDir() + nome, QString(), false);
    [&] {
        QVERIFY(korCartella);
    }();
    if (!korCartella)
        return -1;
    auto *contaDoppia = dynamic_cast<ContDoppia *>(korCartella->GetApplicazione());
    const KDTabDati *tabCambi = korCartella->GetDataUnit(ContBase::ID_TAB_CAMBI);
    const KDTabDati *tabMov = korCartella->GetDataUnit(kTabMovimenti);
    [&] {
        QVERIFY(contaDoppia);
        QVERIFY(tabCambi);
        QVERIFY(tabMov);
    }();
    if (QTest::currentTestFailed())
        return -1;
    int inDivisa = 0;
    for (int riga = 0; riga < tabMov->GetNumeroRighe() && !QTest::currentTestFailed(); ++riga) {
        QString divisaMov;
        tabMov->CampoDatiGet(riga, kMovDivisa, divisaMov);
        if (divisaMov.isEmpty())
            continue;
        ++inDivisa;
        TipoRiga laRigaMov;
        tabMov->GetRiga(riga, laRigaMov);
        laRigaMov.CampoDatiSetString(kMovRigaTabella, QString::number(riga));
        perRiga(*contaDoppia, tabCambi, laRigaMov, divisaMov);
    }
    return inDivisa;
}

} // namespace

bool TestStoricoCambi::comparaCambioConMov(const TipoRiga &rigaCambio,
                                           const TipoRiga &rigaMov) const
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
    const int inDivisa = PercorriMovimenti(
        QStringLiteral("unittest/test_cambi_diretto_inverso.ac2"),
        [this](const ContDoppia &contaDoppia,
               const KDTabDati *tabCambi,
               const TipoRiga &laRigaMov,
               const QString &divisaMov) {
            TipoRiga laRigaCambio;
            QVERIFY2(StoricoCambi::Cambio_TrovaRiga(
                         contaDoppia.datiBaseConta, tabCambi, divisaMov, laRigaCambio),
                     qPrintable(divisaMov));
            QVERIFY2(comparaCambioConMov(laRigaCambio, laRigaMov),
                     qPrintable(Trovato(laRigaMov, laRigaCambio)));
            TipoRiga laRigaCambioStorico;
            QVERIFY(StoricoCambi::Cambio_Storico_TrovaRiga(
                contaDoppia.datiBaseConta, tabCambi, QString(), divisaMov, laRigaCambioStorico));
            QVERIFY2(comparaCambioConMov(laRigaCambioStorico, laRigaMov),
                     qPrintable(Trovato(laRigaMov, laRigaCambioStorico)));
        });
    if (QTest::currentTestFailed())
        return;
    // Direct, reverse-only and cross currencies; the row of text alone is left out.
    QCOMPARE(inDivisa, 4);
}

// The document "test_cambi_storico": dated rows of the same pairs.
void TestStoricoCambi::testCambio_Storico_TrovaRiga()
{
    const int inDivisa = PercorriMovimenti(
        QStringLiteral("unittest/test_cambi_storico.ac2"),
        [this](const ContDoppia &contaDoppia,
               const KDTabDati *tabCambi,
               const TipoRiga &laRigaMov,
               const QString &divisaMov) {
            const QString dataMov = laRigaMov.CampoDatiGetString(kMovData);
            TipoRiga laRigaCambioStorico;
            QVERIFY2(
                StoricoCambi::Cambio_Storico_TrovaRiga(
                    contaDoppia.datiBaseConta, tabCambi, dataMov, divisaMov, laRigaCambioStorico),
                qPrintable(divisaMov + ' ' + dataMov));
            QVERIFY2(comparaCambioConMov(laRigaCambioStorico, laRigaMov),
                     qPrintable(Trovato(laRigaMov, laRigaCambioStorico)));
        });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(inDivisa, 6);
}
