/*
 * Checks that export parameters survive a round trip: write to XML, parse the text, read it into a
 * second object, write again and compare. QtTest runs initTestCase before the test and
 * cleanupTestCase after it, and the document they load and release is shared through the
 * korCartella member.
 */
#include "testunit/korapp/contbase/cb_archiviato_test.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "testunit/testsuite.h"

#include <QDomDocument>
#include <QtTest/QTest>

namespace {

// The element is copied into a document of its own, which leaves the source tree as it was. Both
// sides of the comparison go through here and so get the same indentation.
QString Testo(const QDomElement &elemento)
{
    QDomDocument documento;
    documento.appendChild(documento.importNode(elemento, true));
    return documento.toString(1);
}

} // namespace

void TestCB_ArchiviaTo_parametri::initTestCase()
{
    korCartella = ToolMgr::GetCartMgr()->LeggiDaFile(
        TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_archivia_to.ac2"),
        QString(),
        false);
    QVERIFY(korCartella);
}

void TestCB_ArchiviaTo_parametri::archiviaExcel()
{
    QVERIFY(korCartella);
    for (const int formato : {int(ConvertTo_Parametri::FORMATO_HTML),
                              int(ConvertTo_Parametri::FORMATO_XML),
                              int(ConvertTo_Parametri::FORMATO_EXCEL),
                              int(ConvertTo_Parametri::FORMATO_PDF)}) {
        ConvertTo_Parametri_ContaBase parametri(formato, korCartella);
        parametri.Inizializza();
        // Values apart from the defaults, so that a value the reader drops shows.
        parametri.contiPeriodiNrMesi = 6;
        parametri.ivaPeriodiNrMesi = 1;
        parametri.periodiAnnoCompleto = false;
        const QString scritto = Testo(parametri.ScriviXml());
        QVERIFY2(!scritto.isEmpty(), qPrintable(QString::number(formato)));

        // A second object that has only its initial values: 6, 1 and false can reach it only
        // through the XML.
        ConvertTo_Parametri_ContaBase riletti(formato, korCartella);
        riletti.Inizializza();
        QDomDocument documento;
        QVERIFY(documento.setContent(scritto));
        riletti.LeggiXml(documento.documentElement());
        QCOMPARE(riletti.contiPeriodiNrMesi, 6);
        QCOMPARE(riletti.ivaPeriodiNrMesi, 1);
        QCOMPARE(riletti.periodiAnnoCompleto, false);
        // Covers whatever else is written, beyond the three fields checked by name.
        QCOMPARE(Testo(riletti.ScriviXml()), scritto);
    }
}

void TestCB_ArchiviaTo_parametri::cleanupTestCase()
{
    // The pointer is cleared after the release so that the member does not keep the address of a
    // released document.
    ToolMgr::GetCartMgr()->RilasciaCartella(korCartella, false);
    korCartella = nullptr;
}
