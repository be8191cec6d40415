/*
 * Counts the cells that find all and replace all report for the transactions of one document and
 * compares them with the numbers known for its file. The document is opened once and its window
 * serves all the tests; around each test the international settings go to de_CH and back to the
 * system's. A test describes its searches in one options object that it changes from step to step,
 * so a step keeps whatever the one before has set. Each replacement is undone before the next one,
 * which keeps the counts valid.
 */
#include "testunit/ui/korapp/contbase/tabdatiview_findandreplace_test.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/findmgr.h"
#include "base/table/selezionetabella.h"
#include "base/table/strufindreplace.h"
#include "korapp/contbase/contbase.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/testsuite.h"
#include "testunit/ui/areadocumenti.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QLocale>
#include <QtTest/QTest>

namespace {

// The description of the transactions.
constexpr int kNcdDescrizione = 1012;

void ClearFind(KorCartella *cartella)
{
    if (FindMgr *findMgr = ToolMgr::GetFindMgr())
        findMgr->ClearList(cartella);
}

// The description cells of rows 2, 3 and 4 selected, the first one current.
void SelezionaTreCelle(TabDatiView *tdView)
{
    tdView->VaiAllaCella(2, kNcdDescrizione);
    // VaiAllaCella takes the column's id, SelezionaCella its position in the view, so the position
    // is read back from the cell just selected.
    const int colonna = tdView->GetSelezione().GetColonnaMin();
    for (int riga : {3, 4})
        tdView->SelezionaCella(TabDatiView::Posizione(riga, colonna), QItemSelectionModel::Select);
}

// The transactions page of the window in view 1, or null.
TabDatiView *PaginaMovimenti(KorDataWindow *kdWindow)
{
    auto *tdView = kdWindow ? qobject_cast<TabDatiView *>(
                                  kdWindow->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, -1, 0))
                            : nullptr;
    // Set on every call, as a test that stopped early may have left the page in view 15.
    if (tdView)
        tdView->CambiaVista(1);
    return tdView;
}

} // namespace

void TestTabDatiViewFindAndReplace::init()
{
    // Qt Test calls this before each test function but after initTestCase. The amounts and dates
    // that testFindAll looks for are written the de_CH way.
    ImpostazioniInternazionali::Shared()->SetFromLocale(QLocale(QStringLiteral("de_CH")));
}

void TestTabDatiViewFindAndReplace::cleanup()
{
    ImpostazioniInternazionali::Shared()->SetFromSystem();
}

void TestTabDatiViewFindAndReplace::initTestCase()
{
    const QString fileName = TestSuite::UnitTest()->GetTestDir()
                             + QStringLiteral("uitest/test_tabdatiview_findandreplace.ac2");
    KorCartMgr *cartMgr = ToolMgr::GetCartMgr();
    QVERIFY(cartMgr);
    korCartella = cartMgr->LeggiDaFile(fileName, QString(), false);
    QVERIFY2(korCartella, qUtf8Printable(fileName));
    contaBase = qobject_cast<ContBase *>(korCartella->GetApplicazione());
    QVERIFY(contaBase);
    kdWindow = AreaDocumenti::MostraFinestra(korCartella);
    // The window holds the document from here on.
    cartMgr->RilasciaCartella(korCartella, false);
    // Checked only after the release, so a window that failed to open does not keep the manager's
    // hold on the document.
    QVERIFY(kdWindow);
}

void TestTabDatiViewFindAndReplace::cleanupTestCase()
{
    QVERIFY(korCartella);
    QVERIFY(contaBase);
    QVERIFY(kdWindow);
    // Replace and undo have touched the document; the flag is cleared before the window closes, so
    // that it closes as unmodified.
    korCartella->SetModificata(false);
    AreaDocumenti::ChiudiFinestra(kdWindow);
    kdWindow = nullptr;
}

void TestTabDatiViewFindAndReplace::testFindAll()
{
    QVERIFY(korCartella);
    QVERIFY(contaBase);
    TabDatiView *tdView = PaginaMovimenti(kdWindow);
    QVERIFY(tdView);

    StruFindReplace datiFiRe(ContBase::ID_TAB_MOVIMENTI, false);
    datiFiRe.matchCase = 0;
    datiFiRe.wholeWordsOnly = false;
    datiFiRe.selectedAreaOnly = false;
    datiFiRe.allTables = false;
    datiFiRe.replaceMode = false;
    datiFiRe.textForm = StruFindReplace::TESTO_VISUALIZZATO;

    // A count is of cells, not of occurrences; the text is literal; a page
    // searches the columns of its view; amounts and dates in the text that
    // de_CH shows.
    struct Caso
    {
        const char *testo;
        int matchCase;
        bool wholeWords;
        bool allTables;
        int atteso;
    };
    // The counts fit together: 3 cells with Paga and 4 with paga make the 7 found without regard
    // to case, and of the 3 with the whole word 2 have paga, which leaves the 1 that
    // testReplaceAll expects. P2 stays last, because the search in view 15 after the loop takes up
    // its options.
    const Caso casi[] = {
        {"Paga", 0, false, false, 7},
        {"Paga", 0, true, false, 3},
        {"Paga", 1, false, false, 3},
        {"paga", 1, false, false, 4},
        {"paga", 1, true, false, 2},
        {"&", 1, false, false, 1},
        {"*", 1, false, false, 1},
        {"10.00", 1, false, false, 2},
        {"10.00", 1, true, false, 1},
        {"04.2015", 1, false, false, 4},
        {"31.12.2015", 1, false, false, 1},
        {" p", 0, false, true, 27},
        {"xywz!!!", 0, false, true, 0},
        {"P2", 1, false, false, 0},
    };
    for (const Caso &caso : casi) {
        ClearFind(korCartella);
        datiFiRe.searchText = QString::fromLatin1(caso.testo);
        datiFiRe.matchCase = caso.matchCase;
        datiFiRe.wholeWordsOnly = caso.wholeWords;
        datiFiRe.allTables = caso.allTables;
        QCOMPARE(QStringLiteral("%1: %2").arg(datiFiRe.searchText).arg(kdWindow->TestoFindAll(datiFiRe)),
                 QStringLiteral("%1: %2").arg(datiFiRe.searchText).arg(caso.atteso));
    }
    // The original document numbers are a column of view 15 only.
    tdView->CambiaVista(15);
    // Still P2 with matching case from the last row above: 0 cells in view 1, 2 here.
    QCOMPARE(kdWindow->TestoFindAll(datiFiRe), 2);
    tdView->CambiaVista(1);
    ClearFind(korCartella);
    datiFiRe.searchText = QStringLiteral("cassa");
    datiFiRe.matchCase = 0;
    QCOMPARE(kdWindow->TestoFindAll(datiFiRe), 3);

    auto *ktView = tdView->findChild<KorTableView *>(QStringLiteral("tbvVista"));
    QVERIFY(ktView);
    // The search below is limited to the selection, which has to exist by then. Each of its three
    // cells holds the text, so 3 of the 7 cells are counted.
    SelezionaTreCelle(tdView);
    ClearFind(korCartella);
    datiFiRe.searchText = QStringLiteral("Paga");
    datiFiRe.wholeWordsOnly = false;
    datiFiRe.selectedAreaOnly = true;
    datiFiRe.matchCase = 0;
    datiFiRe.allTables = false;
    QCOMPARE(kdWindow->TestoFindAll(datiFiRe), 3);
}

void TestTabDatiViewFindAndReplace::testFindAllLocale()
{
    // No page or view is chosen here; Qt Test runs the slots in the order declared, and
    // testFindAll ends in view 1.
    QVERIFY(kdWindow);
    StruFindReplace datiFiRe(ContBase::ID_TAB_MOVIMENTI, false);
    datiFiRe.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared();
    impostazioni->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    impostazioni->SetDecimalPoint(QLatin1Char(','));
    impostazioni->SetGroupSeparator(QLatin1Char('.'));

    // The same cells as under de_CH, shown with the other separators.
    struct Caso
    {
        const char *testo;
        bool wholeWords;
        int atteso;
    };
    // Both counts for 10,00 equal those for 10.00 under de_CH. The last row turns it round: the
    // text of the former settings is no longer found, as the search goes by what is shown.
    const Caso casi[] = {
        {"10,00", false, 2},
        {"10,00", true, 1},
        {"04/2015", false, 4},
        {"31/12/2015", false, 1},
        {"10.00", false, 0},
    };
    for (const Caso &caso : casi) {
        ClearFind(korCartella);
        datiFiRe.searchText = QString::fromLatin1(caso.testo);
        datiFiRe.matchCase = 1;
        datiFiRe.allTables = false;
        datiFiRe.wholeWordsOnly = caso.wholeWords;
        QCOMPARE(QStringLiteral("%1: %2").arg(datiFiRe.searchText).arg(kdWindow->TestoFindAll(datiFiRe)),
                 QStringLiteral("%1: %2").arg(datiFiRe.searchText).arg(caso.atteso));
    }
}

void TestTabDatiViewFindAndReplace::testReplaceAll()
{
    QVERIFY(korCartella);
    QVERIFY(contaBase);
    TabDatiView *tdView = PaginaMovimenti(kdWindow);
    QVERIFY(tdView);

    StruFindReplace datiFiRe(ContBase::ID_TAB_MOVIMENTI, false);
    datiFiRe.searchText = QStringLiteral("Paga");
    // Differs from the searched text in case only, so without regard to case the 4 cells that
    // already read paga are counted as replaced too: 7, not 3.
    datiFiRe.replaceWith = QStringLiteral("paga");
    datiFiRe.matchCase = 0;
    datiFiRe.wholeWordsOnly = false;
    datiFiRe.selectedAreaOnly = false;
    datiFiRe.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    datiFiRe.replaceMode = true;

    // Each undo takes the whole replace back, so the next step finds again
    // what the one before replaced.
    struct Caso
    {
        int matchCase;
        bool wholeWords;
        int atteso;
    };
    for (const Caso &caso : {Caso{0, false, 7}, Caso{1, false, 3}, Caso{0, true, 3},
                             Caso{1, true, 1}}) {
        ClearFind(korCartella);
        datiFiRe.matchCase = caso.matchCase;
        datiFiRe.wholeWordsOnly = caso.wholeWords;
        QCOMPARE(tdView->TestoReplaceAll(datiFiRe), caso.atteso);
        // Left in place, the first replacement would leave no Paga for the second case, which
        // expects 3.
        tdView->Undo();
    }

    ClearFind(korCartella);
    datiFiRe.searchText = QStringLiteral("Pagamento");
    datiFiRe.replaceWith = QStringLiteral("xxxxxxxxx");
    datiFiRe.matchCase = 1;
    datiFiRe.wholeWordsOnly = true;
    // Taken before the replace, to be compared once it is undone; with a count of 0 the checks
    // after it would show nothing.
    const int trovati = tdView->TestoFindAll(datiFiRe);
    QVERIFY(trovati > 0);
    QVERIFY(tdView->TestoReplaceAll(datiFiRe) > 0);
    QCOMPARE(tdView->TestoFindAll(datiFiRe), 0);
    tdView->Undo();
    // One undo brings every replaced cell back.
    QCOMPARE(tdView->TestoFindAll(datiFiRe), trovati);

    // Replace follows the page's view.
    ClearFind(korCartella);
    datiFiRe.searchText = QStringLiteral("P2");
    datiFiRe.replaceWith = QStringLiteral("P1");
    datiFiRe.matchCase = 0;
    datiFiRe.wholeWordsOnly = false;
    datiFiRe.allTables = false;
    QCOMPARE(tdView->TestoReplaceAll(datiFiRe), 0);
    tdView->Undo();
    tdView->CambiaVista(15);
    QCOMPARE(tdView->TestoReplaceAll(datiFiRe), 2);
    tdView->Undo();
    tdView->CambiaVista(1);

    // Protected rows are found but not replaced.
    datiFiRe.searchText = QStringLiteral("cassa");
    datiFiRe.replaceWith = QStringLiteral("cassa");
    // testFindAll counts 3 cells for this text in the same view; all of them must stay unwritten.
    QCOMPARE(tdView->TestoReplaceAll(datiFiRe), 0);
    tdView->Undo();

    SelezionaTreCelle(tdView);
    datiFiRe.searchText = QStringLiteral("Paga");
    datiFiRe.wholeWordsOnly = false;
    datiFiRe.selectedAreaOnly = true;
    datiFiRe.matchCase = 0;
    datiFiRe.allTables = false;
    // Same selection and same count as at the end of testFindAll, now with replaceMode set.
    QCOMPARE(kdWindow->TestoFindAll(datiFiRe), 3);
    tdView->Undo();
}
