/*
 * Times typical operations on one large accounting document and fails those that reach their limit
 * in milliseconds. initTestCase opens the document once, and its window and accounting object are
 * shared by the timing functions, so changes that one function leaves behind are seen by those
 * after it. Each function starts with a Misura, which measures from that point and reports the
 * result in a signal. cleanupTestCase closes the window and puts back the zoom and smart-fill
 * settings.
 */
#include "testunit/ui/base/bigdata_test.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/strufindreplace.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/import/importaconti.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/selection/importa_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "testunit/testsuite.h"
#include "testunit/ui/areadocumenti.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QElapsedTimer>
#include <QtTest/QTest>

namespace {

// The data field that the transactions page is shown at.
constexpr int kNcdDescrizione = 1010;

// No separator is added, so the test directory's text must end with its own slash.
QString FileDati(const char *nome)
{
    return TestSuite::UnitTest()->GetTestDir() + QLatin1String(nome);
}

// The time of one timing function from its start. Emits the function's one
// testFunctionTerminated when the time is read, or, when a failed check
// leaves the function before, on the way out with false.
class Misura
{
public:
    // The clock starts here, so the object has to be the function's first statement for the
    // preparation to count as well.
    Misura(TestBigData *test, const char *funzione, qint64 limite)
        : m_test(test)
        , m_funzione(QString::fromLatin1(funzione))
        , m_limite(limite)
    {
        m_tempo.start();
    }
    ~Misura()
    {
        // A failed QVERIFY returns from the test function, which brings control here without
        // Entro. After Entro the flag prevents a second signal.
        if (!m_emesso)
            emit m_test->testFunctionTerminated(false, m_funzione, m_tempo.elapsed());
    }
    Misura(const Misura &) = delete;
    Misura &operator=(const Misura &) = delete;

    // All steps done: whether the time stayed under the limit. tempo, when
    // given, replaces the measured one.
    bool Entro(qint64 tempo = -1)
    {
        // Zero counts as a given time; only a negative value selects the own timer.
        const qint64 trascorso = tempo >= 0 ? tempo : m_tempo.elapsed();
        m_emesso = true;
        // The limit itself is too long: with 6000, a time of 5999 passes and 6000 fails.
        const bool entro = trascorso < m_limite;
        emit m_test->testFunctionTerminated(entro, m_funzione, trascorso);
        return entro;
    }

private:
    TestBigData *m_test;
    QString m_funzione;
    qint64 m_limite;
    QElapsedTimer m_tempo;
    bool m_emesso = false;
};

// Gives null when there is no window, so callers need just one check on the view.
TabDatiView *MostraMovimenti(KorDataWindow *finestra, int riga)
{
    return finestra ? finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, riga, kNcdDescrizione)
                    : nullptr;
}

// The search record of the find and replace timings.
StruFindReplace Ricerca(const char *testo, bool paroleIntere)
{
    StruFindReplace datiFiRe(ContBase::ID_TAB_MOVIMENTI, false);
    datiFiRe.searchText = QString::fromLatin1(testo);
    datiFiRe.matchCase = 0;
    datiFiRe.wholeWordsOnly = paroleIntere;
    datiFiRe.selectedAreaOnly = false;
    datiFiRe.replaceMode = false;
    datiFiRe.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    return datiFiRe;
}

// The typed texts of the smart-fill timings: "!$#" and U+FFFD.
QString Speciali()
{
    return QStringLiteral("!$#") + QChar(0xFFFD);
}

} // namespace

// When a check fails here, Qt Test runs none of the timing functions. The measured opening time
// covers the settings, the loading and the first showing of the window.
void TestBigData::initTestCase()
{
    QElapsedTimer tempo;
    tempo.start();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    QVERIFY(impostazioni);
    savedZoom = impostazioni->Zoom;
    savedLimitSmartFill = impostazioni->LimitSmartFill;
    // Set once both values are read, so the cleanup never writes back values that were not saved.
    impostazioniSalvate = true;
    // The smart-fill functions later check their row counts against this same constant.
    impostazioni->LimitSmartFill = LIMITE_SMART_FILL;

    KorCartMgr *cartMgr = ToolMgr::GetCartMgr();
    QVERIFY(cartMgr);
    const QString fileName = FileDati("unittest/test_bigdata_orsolanum.ac2");
    KorCartella *cartella = cartMgr->LeggiDaFile(fileName, QString(), false);
    QVERIFY2(cartella, qUtf8Printable(fileName));
    contaBase = qobject_cast<ContBase *>(cartella->GetApplicazione());
    // The release must come before the QVERIFY below, which returns from the function and would
    // leave the document held.
    if (!contaBase)
        cartMgr->RilasciaCartella(cartella, false);
    QVERIFY(contaBase);
    kdWindow = AreaDocumenti::MostraFinestra(cartella);
    // From here on the window alone holds the document.
    cartMgr->RilasciaCartella(cartella, false);
    QVERIFY(kdWindow);
    // Set last, after all checks, so it holds a time only when the document is open and shown.
    timeToOpenFile = tempo.elapsed();
}

void TestBigData::cleanupTestCase()
{
    if (kdWindow) {
        if (KorCartella *cartella = kdWindow->GetCartella())
            cartella->SetModificata(false);
        AreaDocumenti::ChiudiFinestra(kdWindow);
        kdWindow = nullptr;
    }
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
        impostazioni && impostazioniSalvate) {
        impostazioni->Zoom = savedZoom;
        impostazioni->LimitSmartFill = savedLimitSmartFill;
        // Tells listeners to take up the restored values; the assignments alone notify nobody.
        emit impostazioni->ImpostazioniChanged();
    }
}

void TestBigData::testTimeToOpenFile()
{
    Misura misura(this, "testTimeToOpenFile", 6000);
    // A value below zero means that no opening time was stored.
    QVERIFY(timeToOpenFile >= 0);
    QVERIFY2(misura.Entro(timeToOpenFile), "Time to open file exceeded");
}

void TestBigData::testTimeToRecheckAccounting()
{
    Misura misura(this, "testTimeToRecheckAccounting", 8000);
    QVERIFY(kdWindow);
    kdWindow->RicontrollaContabilita();
    QVERIFY2(misura.Entro(), "Time to recheck accounting exceeded");
}

void TestBigData::testTimeToAccountCard()
{
    Misura misura(this, "testTimeToAccountCard", 6000);
    QVERIFY(kdWindow && contaBase);
    SchedaConto_Parametri parametri;
    parametri.listaConti = ListaConti();
    parametri.listaConti.AggiungiConto(QStringLiteral("330000"));
    IPreferiti preferiti;
    contaBase->GetPreferitoSchedaConto(preferiti);
    // SchedaContoVisualizza takes the name of a favourite and not the parameters, so they must be
    // saved under that name first. Saving is part of the measured time.
    QVERIFY(preferiti.SalvaPreferito(QStringLiteral("__default__"), parametri));
    QVERIFY(preferiti.Salva(true));
    QVERIFY(kdWindow->SchedaContoVisualizza(QStringLiteral("__default__"), 0));
    QVERIFY2(misura.Entro(), "Time to calculate account card exceeded");
}

void TestBigData::testTimeToAccountingReport()
{
    Misura misura(this, "testTimeToAccountingReport", 18000);
    QVERIFY(contaBase);
    ProspettoParam parametri;
    parametri.tipoProspetto = 0;
    parametri.paramContiPeriodo.tipoSuddivisione = 1;
    parametri.paramContiPeriodo.contiPeriodiNrMesi = 3;
    parametri.paramContiPeriodo.colonnaTotalePeriodi = true;
    AccountingReportDoppia report(contaBase, parametri);
    // Only the calculation is timed; this function does not display the report.
    QVERIFY(report.Calcola());
    QVERIFY2(misura.Entro(), "Time to calculate accounting report exceeded");
}

void TestBigData::testTimeToFindAllText()
{
    Misura misura(this, "testTimeToFindAllText", 7000);
    QVERIFY(contaBase && contaBase->GetCartella());
    QVERIFY(contaBase->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
    TabDatiView *tabDatiView = MostraMovimenti(kdWindow, 0);
    QVERIFY(tabDatiView);
    StruFindReplace datiFiRe = Ricerca("natale", false);
    // At least one hit is required, so a search that finds nothing cannot pass as a fast one.
    QVERIFY(tabDatiView->TestoFindAll(datiFiRe) > 0);
    // Runs before the time is read, so the undo counts towards the limit.
    tabDatiView->Undo();
    QVERIFY2(misura.Entro(), "Time to find all text exceeded");
}

void TestBigData::testTimeToFindNextText()
{
    Misura misura(this, "testTimeToFindNextText", 5000);
    TabDatiView *tabDatiView = MostraMovimenti(kdWindow, 0);
    QVERIFY(tabDatiView);
    StruFindReplace datiFiRe = Ricerca("P-51128", true);
    QVERIFY(tabDatiView->TestoFindNext(datiFiRe, false, false));
    QVERIFY2(misura.Entro(), "Time to find text exceeded");
}

void TestBigData::testTimeToFindPreviousText()
{
    Misura misura(this, "testTimeToFindPreviousText", 5000);
    QVERIFY(contaBase && contaBase->GetCartella());
    KDTabDati *movimenti = contaBase->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    QVERIFY(movimenti);
    // Starts at the last row, since the search goes backward: with 100 rows the page is shown at
    // index 99.
    TabDatiView *tabDatiView = MostraMovimenti(kdWindow, movimenti->GetNumeroRighe() - 1);
    QVERIFY(tabDatiView);
    StruFindReplace datiFiRe = Ricerca("P-35775", true);
    datiFiRe.start = Posizione(0, 0);
    // Backward from the last row shown; the record's start cell is the first.
    QVERIFY(tabDatiView->TestoFindNext(datiFiRe, true, false));
    QVERIFY2(misura.Entro(), "Time to find text exceeded");
}

void TestBigData::testTimeToReplaceAllText()
{
    Misura misura(this, "testTimeToReplaceAllText", 7000);
    TabDatiView *tabDatiView = MostraMovimenti(kdWindow, 0);
    QVERIFY(tabDatiView);
    StruFindReplace datiFiRe = Ricerca("natale", false);
    datiFiRe.replaceWith = QStringLiteral("Natale");
    QVERIFY(tabDatiView->TestoReplaceAll(datiFiRe) > 0);
    // Takes the replacements back, so later functions do not work on the replaced texts. This too
    // is within the measured time.
    tabDatiView->Undo();
    QVERIFY2(misura.Entro(), "Time to replace all text exceeded");
}

void TestBigData::testTimeToImportAccountBalances()
{
    Misura misura(this, "testTimeToImportAccountBalances", 24000);
    QVERIFY(contaBase && contaBase->GetCartella());
    ImportaConti_Parametri parametri;
    parametri.opSostDescrizione = false;
    parametri.opSostSaldoAper = true;
    parametri.opAggNuovi = false;
    parametri.opCentriCosto = true;
    parametri.opRiservato = false;
    ImportaConti importa(
        contaBase, FileDati("unittest/test_bigdata_orsolanum_aperture.txt"), parametri, false);
    // The import is not undone: the imported values stay in the document until it is closed.
    QVERIFY(importa.ImportaTxtColHeader(
        contaBase->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI)));
    QVERIFY2(misura.Entro(), "Time to import accounts open balances exceeded");
}

void TestBigData::testTimeToGetSmartFillDescrMov()
{
    Misura misura(this, "testTimeToGetSmartFillDescrMov", 400);
    QVERIFY(contaBase);
    KorPairModel lista;
    for (const QString &testo : {QString(), QStringLiteral("a"), Speciali()}) {
        // Emptied for each text, so that rowCount does not include suggestions of the text before.
        lista.korClear();
        contaBase->SuggerisciDescrizione(testo, &lista, -1);
        QVERIFY2(lista.rowCount() <= LIMITE_SMART_FILL,
                 qUtf8Printable(QStringLiteral("\"%1\": %2").arg(testo).arg(lista.rowCount())));
    }
    // The 400 milliseconds cover all three requests together, not each one.
    QVERIFY2(misura.Entro(), "Time to get smart fill for description exceeded");
}

void TestBigData::testTimeToGetSmartFillAccount()
{
    Misura misura(this, "testTimeToGetSmartFillAccount", 200);
    QVERIFY(contaBase);
    KorPairModel lista;
    for (const QString &testo :
         {QString(), QStringLiteral("0"), QStringLiteral("it"), Speciali()}) {
        lista.korClear();
        contaBase->SuggerisciConti(testo, 0, true, false, &lista);
        // A count equal to the limit is accepted; the message names the typed text and its count.
        QVERIFY2(lista.rowCount() <= LIMITE_SMART_FILL,
                 qUtf8Printable(QStringLiteral("\"%1\": %2").arg(testo).arg(lista.rowCount())));
    }
    QVERIFY2(misura.Entro(), "Time to get smart fill for account number");
}

void TestBigData::testTimeToChangeDefaultStyle()
{
    Misura misura(this, "testTimeToChangeDefaultStyle", 4000);
    QVERIFY(contaBase && contaBase->GetCartella());
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    QVERIFY(impostazioni);
    KorCartella *cartella = contaBase->GetCartella();
    // Size 140, italic.
    cartella->GetParametri().StileDefault = 2188;
    // Changing the style field notifies nobody by itself; this call announces it. Slots connected
    // directly run within such calls and are therefore timed.
    cartella->EmettiDefaultFontChanged();
    impostazioni->Zoom += 20;
    emit impostazioni->ImpostazioniChanged();
    QVERIFY2(misura.Entro(), "Time to change default style");
}

void TestBigData::testTimeToChangeZoom()
{
    Misura misura(this, "testTimeToChangeZoom", 2500);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    QVERIFY(impostazioni);
    // Adds to the current zoom, which nothing resets between functions: from a saved 100, the
    // style function gives 120 and this one then 160, until the cleanup restores 100.
    impostazioni->Zoom += 40;
    emit impostazioni->ImpostazioniChanged();
    QVERIFY2(misura.Entro(), "Time to change zoom exceeded");
}
