/*
 * Checks field values and table views against a stored document and against values built in the
 * test. The two view tests open test_colonne.ac2, take the transactions table from it and read its
 * views; the other two need no document. Columns are followed by two numbers: the ncd, which stays
 * with a column, and the position, which shifts as others are inserted or removed.
 */
#include "testunit/base/colonne_test.h"

#include "base/document/korcartella.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"

#include <QCoreApplication>
#include <QMap>
#include <QtTest/QTest>

namespace {

constexpr int kTabMovimenti = 103;
// testColonnaList proves this number against the name "Description"; testViste relies on it
// directly.
constexpr int kNcdDescription = 1012;
constexpr int kContentTypeTesto = 2;

// Takes Latin-1: each byte becomes the character of the same code, so \xE0 gives one accented
// letter whatever the encoding of the source file.
QString uText(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

QString TestoColonne()
{
    return TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_colonne.ac2");
}

} // namespace

void TestColonne::testContCampoMimeType()
{
    CampoMimeType cMime1;
    CampoMimeType cMime2;
    // The values hold accented letters and a line break, which the JSON text has to carry and give
    // back unchanged.
    QMap<QString, QString> mapText;
    mapText.insert(QStringLiteral("autore1"), QStringLiteral("Guido Valdrana"));
    mapText.insert(QStringLiteral("autore2"), uText("dom126\xE0\xE9\xE8\nllda"));
    if (QString::fromLatin1(qVersion()) >= QLatin1String("5.5.0"))
        mapText.insert(uText("auto1re\xE0\xE9\xE8"), uText("dom126\xE0\xE9\xE8\nllda1"));
    for (auto it = mapText.constBegin(); it != mapText.constEnd(); ++it)
        cMime1.SetMapValue(it.key(), it.value());

    // "dove", A tilde, no-break space, A tilde, copyright sign, "l".
    const QString text1_1 = uText("dove\xC3\xA0\xC3\xA9l");
    const QString text1_2 = uText("doxxxve\xC3\xA0\xC3\xA9l");
    // Counted as Latin-1: 4 letters, 4 bytes as 4 characters, 1 letter. Read as UTF-8 the four
    // bytes would make two letters and the size would be 7.
    QCOMPARE(text1_1.size(), 9);
    // Type and text are set per key: the empty key and "prova" must keep their own text, hence two
    // texts that differ.
    cMime1.SetContentType(kContentTypeTesto, QString());
    cMime1.SetTesto(text1_1, QString());
    cMime1.SetContentType(kContentTypeTesto, QStringLiteral("prova"));
    cMime1.SetTesto(text1_2, QStringLiteral("prova"));

    // cMime2 starts empty, so whatever it returns below came through the JSON.
    QVERIFY(cMime2.FromJson(cMime1.ToJson()));
    QCOMPARE(cMime2.GetTesto(QString()), text1_1);
    QCOMPARE(cMime2.GetTesto(QStringLiteral("prova")), text1_2);
    for (auto it = mapText.constBegin(); it != mapText.constEnd(); ++it)
        QCOMPARE(cMime2.GetMapValue(it.key()), it.value());
}

void TestColonne::testColonnaList()
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(TestoColonne(), QString(), false);
    QVERIFY(korCartella);
    KDTabDati *tabDati = korCartella->GetDataUnit(kTabMovimenti);
    QVERIFY(tabDati);
    Vista colonne = tabDati->GetListaViste().GetVista();
    const int originalLength = colonne.Count();
    // The count rests on the content of test_colonne.ac2; a change to that document must be
    // followed here.
    QCOMPARE(originalLength, 50);

    int ncdDescription = 0;
    QVERIFY(colonne.TrovaNcdDaNomeCampo(QStringLiteral("Description"), ncdDescription, true));
    QCOMPARE(ncdDescription, kNcdDescription);
    QCOMPARE(colonne.GetColonnaByNcd(ncdDescription).GetNomeCampo(), QStringLiteral("Description"));
    QVERIFY(colonne.GetColonnaByNcd(ncdDescription).IsVisible());
    int posDescription = colonne.GetPosByNcd(ncdDescription);

    const int ncdNuova = colonne.GetNcdNuovo();
    QVERIFY(ncdNuova != 0);
    QVERIFY(ncdNuova >= Vista::NcdUtenteMin && ncdNuova <= Vista::NcdUtenteMax);

    const QString base = QCoreApplication::translate("TestColonne", "Description");
    QString nomeNuovo = base;
    // The number is put after the base and not after the last try, so the names run Description1,
    // Description2. "Description" is taken by the table's own column, and the loop stops at n = 1.
    for (int n = 1; !colonne.NomeNuovoCampoValido(nomeNuovo, ncdNuova); ++n)
        nomeNuovo = base + QString::number(n);
    // Holds while translate returns the source text, as the expected name is not translated.
    QCOMPARE(nomeNuovo, QStringLiteral("Description1"));

    const TipoColonna laColNuova(nomeNuovo, ncdNuova, TipoDefCampo(TipoDefCampo::TESTO), 0);
    QVERIFY(colonne.NomeNuovoCampoValido(laColNuova.GetNomeCampo(), laColNuova.GetNrCampoDati()));
    QVERIFY(
        colonne.NomeNuovoCampoXMLValido(laColNuova.GetNomeCampoXML(), laColNuova.GetNrCampoDati()));

    // At a position, removed, after a column, moved.
    QVERIFY(colonne.InserisciColonna(laColNuova, posDescription));
    QVERIFY(colonne.NcdExist(ncdNuova));
    QCOMPARE(colonne.GetColonna(posDescription).GetNrCampoDati(), ncdNuova);
    // With Description at position p, the new column takes p and pushes it to p + 1; the removal
    // below brings it back to p.
    QCOMPARE(colonne.GetPosByNcd(ncdDescription), posDescription + 1);
    QCOMPARE(colonne.Count(), originalLength + 1);
    QVERIFY(colonne.RimuoviColonna(ncdNuova));
    QVERIFY(!colonne.NcdExist(ncdNuova));
    QCOMPARE(colonne.Count(), originalLength);
    QCOMPARE(colonne.GetPosByNcd(ncdDescription), posDescription);

    posDescription = colonne.GetPosByNcd(ncdDescription);
    QVERIFY(colonne.InserisciColonnaDopo(laColNuova, ncdDescription));
    QVERIFY(colonne.NcdExist(ncdNuova));
    QCOMPARE(colonne.GetPosByNcd(ncdNuova), posDescription + 1);
    // Starts from Description at p and the new column at p + 1; moving the latter to p swaps the
    // two.
    colonne.SpostaColonna(ncdNuova, posDescription);
    QCOMPARE(colonne.GetPosByNcd(ncdNuova), posDescription);
    QCOMPARE(colonne.GetPosByNcd(ncdDescription), posDescription + 1);
    QVERIFY(colonne.RimuoviColonna(ncdNuova));
    QVERIFY(colonne.NcdExist(ncdDescription));
    QCOMPARE(colonne.Count(), originalLength);

    // The program's own view of a double-entry transactions table: 50
    // columns, 6 of them visible, none of those excluded from print.
    colonne.RimuoviColonneNonStampabili();
    QCOMPARE(colonne.Count(), 6);
    QVERIFY(colonne.NcdExist(ncdDescription));
    // The view is asked of the table again instead of reusing colonne, which is already cut to 6
    // columns and would leave the next call nothing to prove.
    Vista nascoste = tabDati->GetListaViste().GetVista();
    nascoste.RimuoviColonneNascoste();
    QCOMPARE(nascoste.Count(), 6);

    // Attribute 3 is the column's description.
    Vista attributi = tabDati->GetListaViste().GetVista();
    attributi.SetAttributoColonna(ncdDescription, 3, QStringLiteral("CiaoZio"));
    QCOMPARE(attributi.GetColonnaByNcd(ncdDescription).GetDescrizione(), QStringLiteral("CiaoZio"));
}

void TestColonne::testViste()
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(TestoColonne(), QString(), false);
    QVERIFY(korCartella);
    KDTabDati *tabDati = korCartella->GetDataUnit(kTabMovimenti);
    QVERIFY(tabDati);
    const ListaViste viste = tabDati->GetListaViste();
    // Without this check an empty list would pass the loop below with nothing compared.
    QVERIFY(viste.Count() > 0);
    // Every stored view of the table holds the description column.
    for (int i = 0; i < viste.Count(); ++i)
        QVERIFY2(viste.GetVistaAt(i).NcdExist(kNcdDescription), qPrintable(QString::number(i)));
}

void TestColonne::testTipoDefCampo()
{
    const TipoDefCampo importo(TipoDefCampo::IMPORTO);
    const struct
    {
        const char *digitato;
        const char *valore;
    } casi[] = {
        {"12345", "12345"},
        {"-123.45", "-123.45"},
        // 1/5 - 3 = -2.8; 4 * -2.8 = -11.2; 1.1 - 11.2 = -10.1.
        {"1.1+4*(1/5 - 3)", "-10.1"},
    };
    // The result is compared as text, so its form counts too: -10.1 and not -10.10.
    for (const auto &caso : casi)
        QCOMPARE(importo.TestoInValore(QString::fromLatin1(caso.digitato)),
                 QString::fromLatin1(caso.valore));
}
