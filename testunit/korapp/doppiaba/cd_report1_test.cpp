/*
 * Runs the balance sheet report over three documents, each for the whole period and for February
 * 2013, and compares the message keys with those expected for the row. The table drives it all: a
 * row names the document, the period and the keys joined by ", ", where an empty text means no
 * message. The document stays open between its two rows, while options and report are built anew
 * for each.
 */
#include "testunit/korapp/doppiaba/cd_report1_test.h"

#include "base/services/msgmgr.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancio.h"
#include "testunit/korapp/doppiaba/chiavimessaggi.h"
#include "testunit/scopedcartella.h"

#include <QtTest/QTest>

void TestReportBilancio::testVerificaUtileBilancio()
{
    // The comparison with the Totals table runs only over the whole period:
    // the mismatched document has one error fewer over February.
    struct Caso
    {
        const char *documento;
        bool periodo; // February 2013, else the whole period
        const char *chiavi;
    };
    const char *const kUtile = "unittest/test_bilancio_errore_utile.ac2";
    const char *const kSenzaGruppi = "unittest/test_bilancio_senza_gruppi_2013.ac2";
    const char *const kCorretto = "unittest/test_bilancio_senza_gruppi_2013b.ac2";
    const Caso casi[] = {
        {kUtile, false, "REP_ERR_DIFFUTILEATTUALE, REP_ERR_DIFFUTILETOT"},
        {kUtile, true, "REP_ERR_DIFFUTILEATTUALE"},
        {kSenzaGruppi, false, "wrnRegistrazioneSenzaDataNonInclusaInStampa"},
        {kSenzaGruppi, true, "wrnRegistrazioneSenzaDataNonInclusaInStampa"},
        {kCorretto, false, ""},
        {kCorretto, true, ""},
    };

    // The dates are written straight into the fields, so the flag that marks the period as
    // specified is set by hand as well.
    DatiSelezionaPeriodo febbraio;
    febbraio.periodoSpecificato = true;
    febbraio.csPeriodo_DataInizio = QStringLiteral("20130201");
    febbraio.csPeriodo_DataFine = QStringLiteral("20130228");

    ScopedCartella cartella;
    QString aperto;
    ContDoppia *contDoppia = nullptr;
    for (const Caso &caso : casi) {
        const QString nome = QString::fromLatin1(caso.documento);
        // Rows of one document stand next to each other, so six rows need three openings;
        // separating them would only cost more openings.
        if (nome != aperto) {
            contDoppia = testreport::ApriDoppia(cartella, nome);
            aperto = nome;
        }
        QVERIFY2(cartella.IsOpen(), caso.documento);
        // A document of another kind would make every report below crash.
        QVERIFY2(contDoppia, caso.documento);

        // Fresh options for each row keep the February of one row out of the whole-period run of
        // the next.
        ReportBilancioOpzioni opzioni(cartella.Cartella());
        if (caso.periodo)
            opzioni.periodo = febbraio;
        ReportBilancio report(contDoppia, &opzioni);
        report.Calcola();
        const QList<MsgItem> errori = report.GetErrori();
        const QString contesto = QStringLiteral("%1 %2").arg(
            nome, caso.periodo ? QStringLiteral("February") : QStringLiteral("whole period"));
        // The yes-or-no answer and the list must agree: errors are told exactly when the list
        // holds a message.
        QVERIFY2(report.Errori() == !errori.isEmpty(), qUtf8Printable(contesto));
        // QCOMPARE takes no message of its own, so the document and period are added to both
        // sides; they show up on a failure and do not affect equality.
        QCOMPARE(testreport::Chiavi(errori) + QLatin1String(" <- ") + contesto,
                 QString::fromLatin1(caso.chiavi) + QLatin1String(" <- ") + contesto);
    }
}
