/*
 * Runs the section report by groups over documents with a faulty chart of accounts and checks the
 * messages it leaves. A helper opens the document, builds parameters and report, runs it and
 * copies the outcome into a plain struct, which the two test functions then judge. One function
 * compares the exact message keys; the other looks for the infinite-loop message and limits the
 * running time.
 */
#include "testunit/korapp/doppiaba/cd_report3_test.h"

#include "base/services/msgmgr.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "testunit/korapp/doppiaba/chiavimessaggi.h"
#include "testunit/scopedcartella.h"

#include <QElapsedTimer>
#include <QtTest/QTest>

namespace {

// The parameter set of the section report.
constexpr int kIdParametri = 24000;

// Holds copies of what the report told, because the report and its parameters end with the helper
// that made them. The defaults describe a document that did not open as double-entry: no errors,
// no messages, no time.
struct Esito
{
    bool doppia = false; // opened as a double-entry document
    bool errori = false;
    QList<MsgItem> lista;
    qint64 ms = 0;
};

// The section report by groups over the document, held open in the holder.
Esito Aggiorna(ScopedCartella &cartella, const char *documento)
{
    Esito esito;
    ContDoppia *contDoppia = testreport::ApriDoppia(cartella, QString::fromLatin1(documento));
    if (!contDoppia)
        return esito;
    esito.doppia = true;
    // The report is given a pointer to the parameters, so they are declared first and destroyed
    // last.
    ReportBilancioPerGruppi_Parametri parametri(contDoppia, kIdParametri);
    ReportSezioniDoppiaGruppi report(contDoppia, &parametri, kIdParametri);
    QElapsedTimer tempo;
    // The clock starts after the document is open and the report is built, so only the calculation
    // counts towards the limit.
    tempo.start();
    report.Aggiorna();
    esito.ms = tempo.elapsed();
    esito.errori = report.Errori();
    esito.lista = report.GetErrori();
    return esito;
}

} // namespace

void TestReportSezioniDoppiaJC::testVerificaErroriPianoConti()
{
    ScopedCartella cartella;
    const Esito senzaSezioni = Aggiorna(cartella, "unittest/test_bilancio_errore_senza_sezioni.ac2");
    // Tested apart from the next line to tell a document that did not open from one of another
    // kind.
    QVERIFY(cartella.IsOpen());
    QVERIFY(senzaSezioni.doppia);
    QVERIFY(senzaSezioni.errori);
    QCOMPARE(testreport::Chiavi(senzaSezioni.lista),
             QStringLiteral("wrnPianoSenzaSezioni, wrnPianoSenzaDiffZero"));

    // The holder is used again for a second document; the first outcome is already copied and
    // judged.
    const Esito piano = Aggiorna(cartella, "unittest/test_bilancio_errore_piano_conti.ac2");
    QVERIFY(cartella.IsOpen());
    QVERIFY(piano.doppia);
    QVERIFY(piano.errori);
    QCOMPARE(testreport::Chiavi(piano.lista),
             QStringLiteral("errSezioneDoppia, errSezioneDoppia, errSezioneDoppia, "
                            "errSezioneDoppia, errSezioneDoppia"));
    QCOMPARE(piano.lista.size(), 5);
}

void TestReportSezioniDoppiaJC::testVerificaErroriRicursivita()
{
    // A group that sums into itself is told, not followed for ever.
    for (const char *documento : {"unittest/test_bilancio_errore_ricursione.ac2",
                                  "unittest/test_bilancio_errore_ricursione_2.ac2"}) {
        ScopedCartella cartella;
        const Esito esito = Aggiorna(cartella, documento);
        QVERIFY2(cartella.IsOpen(), documento);
        QVERIFY2(esito.doppia, documento);
        QVERIFY2(esito.errori, documento);
        bool infinito = false;
        // The text is searched for a part, so a message may carry more words around it; the part
        // is in English, so the messages have to be in English too.
        for (const MsgItem &msg : esito.lista)
            infinito = infinito
                       || msg.testo.contains(
                           QLatin1String("Infinite loop: impossible to calculate totals"));
        QVERIFY2(infinito, qUtf8Printable(testreport::Chiavi(esito.lista)));
        // Judged once the report has returned, so it catches a recursion that is cut off only
        // after long work.
        QVERIFY2(esito.ms < 1000, qUtf8Printable(QStringLiteral("%1 ms").arg(esito.ms)));
    }
}
