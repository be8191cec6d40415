/*
 * Takes a report, either as a finished document with its style sheet or as a creator that builds
 * them, lays it out in pages, and shows, prints or exports it. A layout is prepared in the next
 * members, and paintDocument moves them to the shown members when the preview widget asks for its
 * pages. Callers clear reportBuilt or layoutDone, run layoutDocument, then emit
 * updatePreviewRequested. The first slice of a layout runs at once; layoutTimer drives the rest
 * through continueLayout, and pagesGrown passes the new page count on. Progress updates process
 * events in the middle of a layout, so layoutRunning and painting turn away calls that arrive
 * meanwhile.
 */
#include "ui/preview/dlgprintpreview2.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/file/ifileprovider.h"
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/appcommonfileext.h"
#include "base/services/impostastampante.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/reportqtout.h"
#include "report/waittoolreportout.h"
#include "system/appmsg.h"
#include "ui/boxes/korshell.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/dialog/menupreferiti.h"
#include "ui/dialog/screencapture.h"
#include "ui/korvelplugins/wdgprogress.h"
#include "ui/preview/printpreviewview.h"
#include "ui/structure/dlgdeftabstampa.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Becomes null by itself when the window is deleted, so a closed window is never handed out again.
QPointer<DlgPrintPreview2> s_preview;

// Name under which the settings are stored when no composition has been chosen. It is a key and
// not a text for the user: the window title shows the store's description in its place.
const QLatin1String kDefault("__default__");
// Each run of a layout going on behind the shown pages.
constexpr int kRunLayoutMs = 40;

constexpr Qt::WindowFlags kFlagsFinestra = Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                                           | Qt::WindowMaximizeButtonHint
                                           | Qt::WindowCloseButtonHint;

DlgPrintPreview2 *Condivisa()
{
    // The window has no parent to delete it. It goes when it is closed, or at once in
    // closePreview.
    if (!s_preview)
        s_preview = new DlgPrintPreview2(nullptr, Qt::Window | kFlagsFinestra);
    return s_preview.data();
}

DlgPrintPreview2 *Mostra(DlgPrintPreview2 *finestra)
{
    // The window may already be open behind others, and show() alone would then leave it there;
    // raise() and activateWindow() bring it to the front.
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

// Two lengths are the same when they differ by no more than 1e-12 of the smaller.
bool Uguali(double a, double b)
{
    // For 210 and 210.00000000001 the left side is about 10, below 210, so they are the same; for
    // 210 and 210.001 it is 1e9, so they differ. Zero equals nothing but zero, since the right
    // side is then 0.
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

// The shared pointer takes a reference of the standard one along.
template<typename T>
QSharedPointer<T> DaStd(std::shared_ptr<T> p)
{
    T *grezzo = p.get();
    if (!grezzo)
        return QSharedPointer<T>();
    // The deleter ignores the raw pointer and drops its captured reference instead. The object
    // therefore lives until the last owner of either kind is gone, and is never deleted twice.
    return QSharedPointer<T>(grezzo, [p](T *) mutable { p.reset(); });
}

} // namespace

DlgPrintPreview2::DlgPrintPreview2(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Pr2App::GetIconaProgramma());
    resize(800, 600);
    grabGesture(Qt::PinchGesture);

    // Made before the preview widget, which is given the raw pointer.
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    preview = new PrintPreviewView(printer.get(), this);
    ImpostaStampante(printer.get());
    // A layout needs a paper size and a resolution even when no usable printer is installed. An
    // invalid printer or a resolution of 0 switches to PDF output, which supplies both.
    if (!printer->isValid() || printer->logicalDpiX() == 0 || printer->logicalDpiY() == 0)
        printer->setOutputFormat(QPrinter::PdfFormat);

    // Queued, so the preview is refreshed from the event loop and not inside the call that asked
    // for it.
    connect(this,
            &DlgPrintPreview2::updatePreviewRequested,
            preview,
            &PrintPreviewView::updatePreview,
            Qt::QueuedConnection);
    connect(preview, &PrintPreviewView::paintRequested, this, &DlgPrintPreview2::paintDocument);
    connect(preview, &PrintPreviewView::previewChanged, this, &DlgPrintPreview2::_q_previewChanged);
    connect(preview, &PrintPreviewView::pageWanted, this, &DlgPrintPreview2::layoutUntil);
    connect(&layoutTimer, &QTimer::timeout, this, &DlgPrintPreview2::continueLayout);

    // mainWindow is still null before this call, and the lines below put the preview and the
    // progress bar into it.
    createControls();
    mainWindow->setCentralWidget(preview);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mainWindow);
    preview->setFocus(Qt::OtherFocusReason);

    progressWidget = new WdgProgress(this);
    progressWidget->hide();
    mainWindow->statusBar()->addPermanentWidget(progressWidget, 0);

    // Both ends of a long operation refresh the enabled state of the actions. The progress
    // widget's cancel request goes straight to the tool, which layouts share with other
    // operations.
    if (WaitTool *tool = WaitTool::Instance()) {
        connect(tool, &WaitTool::started, this, &DlgPrintPreview2::progressBarShowDelayed);
        connect(tool, &WaitTool::started, this, &DlgPrintPreview2::updateActionsEnabled);
        connect(tool, &WaitTool::stateChanged, this, &DlgPrintPreview2::progressBarUpdate);
        connect(tool, &WaitTool::finished, this, &DlgPrintPreview2::progressBarHide);
        connect(tool, &WaitTool::finished, this, &DlgPrintPreview2::updateActionsEnabled);
        connect(progressWidget, &WdgProgress::canceledRequested, tool, &WaitTool::Cancel);
    }
    // The same slot serves as the start handler and as the timer's check, so the bar appears once
    // the operation proves long enough.
    connect(&progressTimer, &QTimer::timeout, this, &DlgPrintPreview2::progressBarShowDelayed);

    exportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Needs the controls and the preview in place, because it restores the zoom and checks the fit
    // action.
    readWindowSettings();
    updateWindowTitle();

    if (QShortcut *scorciatoia = ScreenCapture::CreaShortcut(this))
        connect(scorciatoia, &QShortcut::activated, this, &DlgPrintPreview2::createDocImage);
}

DlgPrintPreview2::~DlgPrintPreview2()
{
    // The preview widget paints through the printer: it goes first.
    delete mainWindow;
    // The preview went with mainWindow as its central widget. With the pointer cleared,
    // GetNumeroPagine answers 0 instead of reaching a deleted widget.
    mainWindow = nullptr;
    preview = nullptr;
}

// The shared window

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<IReportCreator> creator,
                                                QSharedPointer<IPreferiti> compositions,
                                                const QString &folder)
{
    // The report is set before the window is shown, so a new window opens with its first pages
    // already laid out.
    DlgPrintPreview2 *finestra = Condivisa();
    finestra->setReportCreator(std::move(creator), std::move(compositions));
    finestra->setExportFolder(folder);
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<Report::DocumentNode> document,
                                                QSharedPointer<Report::CssStyleSheet> styleSheet,
                                                const QString &folder)
{
    DlgPrintPreview2 *finestra = Condivisa();
    finestra->setReport(std::move(document), std::move(styleSheet));
    finestra->setExportFolder(folder);
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<Report::DocumentNode> document,
                                                QSharedPointer<Report::CssStyleSheet> styleSheet,
                                                QSharedPointer<IFileProvider> fileProvider)
{
    DlgPrintPreview2 *finestra = Condivisa();
    // The provider comes first: setReport lays the report out at once and hands the provider to
    // that layout.
    finestra->setFileProvider(std::move(fileProvider));
    finestra->setReport(std::move(document), std::move(styleSheet));
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<Report::DocumentNode> document,
                                                QSharedPointer<Report::CssStyleSheet> styleSheet,
                                                QSharedPointer<IAsyncReportCreator> asyncCreator,
                                                const QString &folder)
{
    DlgPrintPreview2 *finestra = Condivisa();
    finestra->setReport(std::move(document), std::move(styleSheet));
    finestra->setExportFolder(folder);
    // Comes after setReport, whose layout fills the report tool bar; this call fills it again for
    // the asynchronous creator.
    finestra->setAsyncCreator(std::move(asyncCreator));
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<Report::DocumentNode> document,
                                                QSharedPointer<Report::CssStyleSheet> styleSheet,
                                                QSharedPointer<IAsyncReportCreator> asyncCreator,
                                                QSharedPointer<IFileProvider> fileProvider)
{
    DlgPrintPreview2 *finestra = Condivisa();
    finestra->setFileProvider(std::move(fileProvider));
    finestra->setReport(std::move(document), std::move(styleSheet));
    finestra->setAsyncCreator(std::move(asyncCreator));
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::showPreview(QSharedPointer<IReportCreator> creator,
                                                QSharedPointer<IPreferiti> compositions,
                                                QSharedPointer<IFileProvider> fileProvider)
{
    DlgPrintPreview2 *finestra = Condivisa();
    finestra->setFileProvider(std::move(fileProvider));
    finestra->setReportCreator(std::move(creator), std::move(compositions));
    return Mostra(finestra);
}

DlgPrintPreview2 *DlgPrintPreview2::previewWindow()
{
    return s_preview.data();
}

bool DlgPrintPreview2::closePreview()
{
    if (!s_preview)
        return true;
    // closeEvent refuses while a layout or a paint is under way. close() then returns false, the
    // window stays and the caller is told so.
    const bool chiusa = s_preview->close();
    // Gone at once, not at the next turn of the event loop: the main window
    // closes right after.
    if (chiusa && s_preview)
        delete s_preview.data();
    return chiusa;
}

int DlgPrintPreview2::GetNumeroPagine() const
{
    return preview ? preview->pageCount() : 0;
}

bool DlgPrintPreview2::IsLayoutComplete() const
{
    // An empty preview counts as complete, as there are no pages to wait for.
    return !shownOutput || !shownOutput->IsLayingOut();
}

// Taking a report

void DlgPrintPreview2::setReport(QSharedPointer<Report::DocumentNode> document,
                                 QSharedPointer<Report::CssStyleSheet> styleSheet)
{
    // The running layout reads the next members, so they can't be replaced under it. The report
    // given is ignored, not kept for later.
    if (layoutRunning)
        return;
    compositions.reset();
    // Without a creator, createReport returns at once and leaves the document set below in place.
    creator.reset();
    // Before the document is replaced, because a finished layout not yet shown still refers to the
    // old one.
    dropPendingLayout();
    nextDocument = std::move(document);
    nextStyleSheet = std::move(styleSheet);
    reportBuilt = false;
    layoutDone = false;
    layoutDocument();
    if (preview->isVisible())
        emit updatePreviewRequested();
}

void DlgPrintPreview2::setReport(std::shared_ptr<Report::DocumentNode> document,
                                 std::shared_ptr<Report::CssStyleSheet> styleSheet)
{
    setReport(DaStd(std::move(document)), DaStd(std::move(styleSheet)));
}

void DlgPrintPreview2::setReportCreator(QSharedPointer<IReportCreator> creator,
                                        QSharedPointer<IPreferiti> compositions)
{
    if (layoutRunning)
        return;
    // Others may keep the old creator alive. Still connected, its signals would rebuild or close a
    // window that now shows another report.
    if (this->creator)
        disconnect(this->creator.data(), nullptr, this, nullptr);
    this->creator = std::move(creator);
    this->compositions = std::move(compositions);
    dropPendingLayout();
    // Left empty on purpose: createReport makes a new document and style sheet for the creator to
    // fill.
    nextDocument.reset();
    nextStyleSheet.reset();
    if (this->creator) {
        connect(this->creator.data(),
                &IParametriEditor::ModificheApplicate,
                this,
                &DlgPrintPreview2::_q_editChangesApplied);
        // Once its source data is gone the creator can't build the report again, so the window
        // closes.
        connect(this->creator.data(),
                &IReportCreator::sourceDataDeleted,
                this,
                &DlgPrintPreview2::close);
    }
    reportBuilt = false;
    layoutDone = false;
    layoutDocument();
    if (preview->isVisible())
        emit updatePreviewRequested();
}

void DlgPrintPreview2::setAsyncCreator(QSharedPointer<IAsyncReportCreator> asyncCreator)
{
    if (layoutRunning)
        return;
    // The shown report stays as it is. From here on a refresh goes to the asynchronous creator,
    // which _q_editRefresh asks first.
    compositions.reset();
    creator.reset();
    this->asyncCreator = std::move(asyncCreator);
    fillReportToolBar();
}

void DlgPrintPreview2::setFileProvider(QSharedPointer<IFileProvider> fileProvider)
{
    this->fileProvider = std::move(fileProvider);
    // A null provider leaves the export folder alone. The shown pages aren't laid out again; the
    // provider counts from the next layout on.
    if (this->fileProvider)
        exportFolder = this->fileProvider->ToLocalFile(QStringLiteral("file:document"), QString());
}

void DlgPrintPreview2::setExportFolder(const QString &folder)
{
    if (!folder.isEmpty())
        exportFolder = folder;
}

// The layout pipeline

bool DlgPrintPreview2::layoutDocument()
{
    if (layoutRunning)
        return false;
    // Set before the wait tool starts, since its progress updates process events and a click could
    // otherwise start a second layout inside this one.
    layoutRunning = true;
    // The report that the last swap replaced is kept until now, so a pointer to it taken before
    // the swap outlives the swap itself.
    previousOutput.reset();
    previousDocument.reset();
    previousStyleSheet.reset();
    {
        WaitToolGuard livello(AppMsg(AppMsg::RICALCOLOINCORSO).GetTextProgramma(), 1);
        setLayoutRunning(true);
        // The two flags let a caller repeat just what is needed: new parameters clear both and
        // build the document again, while new page numbers clear layoutDone alone and keep the
        // document. The tool bar is filled here even without a creator.
        if (!reportBuilt) {
            createReport();
            fillReportToolBar();
            reportBuilt = true;
        }
        if (!layoutDone) {
            layoutReport();
            layoutDone = true;
        }
        // Cleared inside the guard's scope, so whatever reacts to the end of the operation already
        // finds no layout running.
        layoutRunning = false;
        setLayoutRunning(false);
    }
    // True means that the run took place, not that the layout succeeded: the result of
    // layoutReport isn't passed on.
    return true;
}

bool DlgPrintPreview2::newLayout(bool rebuild)
{
    if (layoutRunning)
        return false;
    // A rebuild needs a new layout too, so layoutDone is cleared in either case.
    if (rebuild)
        reportBuilt = false;
    layoutDone = false;
    layoutDocument();
    emit updatePreviewRequested();
    return true;
}

void DlgPrintPreview2::createReport()
{
    // A report given as a document has nothing to build and keeps its next members.
    if (!creator)
        return;
    dropPendingLayout();
    nextDocument.reset(new Report::DocumentNode);
    nextStyleSheet.reset(new Report::CssStyleSheet);
    // Worked out before the creator has filled the sheet, to give it a size to build for.
    // layoutReport works the size out again, as the creator may have put a page size into the
    // sheet.
    const QSizeF size = layoutSize(nextStyleSheet.data());
    const Report::PrinterMarginsPt m = Report::PrinterMargins(printer.get());
    // The report's messages stay in the message pane behind one box.
    const MsgMgrRaccolta raccolta;
    creator->CreaReport(nextDocument.data(),
                        nextStyleSheet.data(),
                        size,
                        QMarginsF(m.left, m.top, m.right, m.bottom));
}

// A finished layout not shown yet refers to the next document: it goes with
// it, so a paint never swaps in an output whose document is gone or whose
// layout is under way.
void DlgPrintPreview2::dropPendingLayout()
{
    newLayoutReady = false;
    // After a swap the next and the shown output are the same object, so this also ends the growth
    // of a report already on screen. The timer isn't stopped here: at its next timeout
    // continueLayout finds nothing to grow and stops it.
    if (growingOutput && growingOutput == nextOutput)
        growingOutput.reset();
    nextOutput.reset();
}

bool DlgPrintPreview2::layoutReport()
{
    ++layoutCount;
    // A paint can arrive while the layout below reports progress. With the flag down it keeps
    // showing the old report instead of an output that has barely begun.
    newLayoutReady = false;
    growingOutput.reset();
    layoutTimer.stop();
    // Started before the printer is set up, so that this work counts in the first slice as well.
    QElapsedTimer tempo;
    tempo.start();
    const Report::CssPageSize page = nextStyleSheet
                                         ? Report::PageSizeFromStyleSheet(nextStyleSheet.data())
                                         : Report::CssPageSize();
    // A page size in the style sheet changes the paper of the preview's printer; without one the
    // printer keeps its own.
    if (page.Valid() && page.GetStoredWidth() > 0 && page.GetStoredHeight() > 0)
        printer->setPageSize(
            QPageSize(QSizeF(page.GetStoredWidth(), page.GetStoredHeight()), QPageSize::Point));
    printer->setPageOrientation(pageOrientationKind(nextStyleSheet.data()) == 1
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    // Taken after the size and orientation are set, because without a page size in the sheet it is
    // read from the printer.
    const QSizeF size = layoutSize(nextStyleSheet.data());
    nextOutput.reset(
        new Report::ReportQtOut(nextDocument ? nextDocument->GetTitle() : QString(), size));
    // Start number and prefix are set before BeginLayout, so they hold for the pages laid out from
    // here on.
    if (nextDocument)
        nextOutput->SetStartPageNumber(nextDocument->GetStartNumbering());
    nextOutput->SetPageNumberPrefix(pageNumberPrefix);
    // The first pages now, the others on the event loop while the window shows these.
    {
        Report::WaitToolReportOut progresso(nextOutput.data());
        nextOutput->BeginLayout(
            nextDocument.data(), nextStyleSheet.data(), printer.get(), fileProvider.data());
        // Page 0 asks for the whole report, but the run stops when the clock reaches layoutSlice.
        // With 250, a short report is finished here and a long one goes on from the timer.
        nextOutput->LayoutMore(0, layoutSlice, &tempo);
    }
    const bool ok = !nextOutput->HasError();
    if (nextOutput->IsLayingOut()) {
        growingOutput = nextOutput;
        // An interval of 0 fires each time the event loop has nothing else waiting, so input and
        // painting go on between the runs.
        layoutTimer.start(0);
    } else {
        layoutFinished(nextOutput.data());
    }
    // Raised last, when the output has its first pages and can be swapped in.
    newLayoutReady = true;
    return ok;
}

// The layout's messages about the creator's rows go to the message list.
void DlgPrintPreview2::layoutFinished(Report::ReportQtOut *output)
{
    // Reached once for a finished output: from layoutReport when the first slice was enough,
    // otherwise from pagesGrown.
    const Report::LayoutNotes note = output->GetNotes();
    if (creator && !note.isEmpty()) {
        const QList<MsgItem> voci = creator->GetListaExtra();
        MsgMgr *messaggi = ToolMgr::GetMsgMgr();
        for (const Report::LayoutNote &nota : note) {
            // The note's value is an index into the creator's list. With 3 entries, 2 names the
            // last one, while 3 or a negative value is passed over.
            const int i = nota.value;
            if (messaggi && i >= 0 && i < voci.size())
                messaggi->AggiungiMsgTipo2(
                    AppMsg(AppMsg::LAYOUT_TEXT_EXCEEDS_SIZE), voci.at(i).dataUnit, voci.at(i).riga);
        }
    }
}

// A run of the layout behind the shown pages; none while another layout or a long operation
// is under way.
void DlgPrintPreview2::continueLayout()
{
    // The growing output must still be the pending or the shown one. If it has been dropped or
    // replaced, its growth ends here and the timer with it.
    if (!growingOutput || (growingOutput != nextOutput && growingOutput != shownOutput)) {
        growingOutput.reset();
        layoutTimer.stop();
        return;
    }
    WaitTool *tool = WaitTool::Instance();
    // The timer keeps running, so the layout is tried again at the next timeout once the other
    // work is over.
    if (layoutRunning || painting || (tool && tool->IsActive()))
        return;
    QElapsedTimer tempo;
    tempo.start();
    // With the usual slice of 250 each later run gets 40 ms, short enough to keep the window
    // responsive. A slice of 0 passes 0 on.
    growingOutput->LayoutMore(0, layoutSlice > 0 ? kRunLayoutMs : 0, &tempo);
    pagesGrown();
}

// Lays the shown report out up to the page (0: to its end) at once, as a layout run.
void DlgPrintPreview2::layoutUntil(int page)
{
    // Nothing to do for a finished report. A growing output that isn't the shown one belongs to a
    // report still waiting for its swap and is left to the timer.
    if (layoutRunning || painting || !shownOutput || !shownOutput->IsLayingOut()
        || growingOutput != shownOutput)
        return;
    layoutRunning = true;
    {
        WaitToolGuard livello(AppMsg(AppMsg::RICALCOLOINCORSO).GetTextProgramma(), 1);
        setLayoutRunning(true);
        {
            Report::WaitToolReportOut progresso(shownOutput.data());
            // Without a time limit: the page is there when the call returns, unless the layout
            // ended or was stopped first.
            shownOutput->LayoutMore(page);
        }
        layoutRunning = false;
        setLayoutRunning(false);
    }
    // After the guard, with layoutRunning down again, so the page label and the navigation are
    // updated in the normal state.
    pagesGrown();
}

void DlgPrintPreview2::pagesGrown()
{
    if (!growingOutput)
        return;
    // A second reference, because growingOutput may be reset just below while the output is still
    // needed.
    const QSharedPointer<Report::ReportQtOut> output = growingOutput;
    const bool finita = !output->IsLayingOut();
    if (finita) {
        growingOutput.reset();
        layoutTimer.stop();
        layoutFinished(output.data());
    }
    // An output not shown yet has no pages in the preview; paintDocument passes its count when it
    // is swapped in.
    if (output != shownOutput)
        return;
    preview->setPageCount(output->GetPageCount(), finita);
    updatePageNumLabel();
    updateNavEnabled();
}

int DlgPrintPreview2::pageOrientationKind(Report::CssStyleSheet *styleSheet) const
{
    // The creator's own kind comes before anything the style sheet says. The caller takes 1 as
    // landscape and every other value as portrait.
    if (creator)
        return creator->GetTipoReport();
    const Report::CssPageSize page =
        styleSheet ? Report::PageSizeFromStyleSheet(styleSheet) : Report::CssPageSize();
    // Landscape needs a page that is landscape and not also portrait. A page that is neither, as
    // without a style sheet, gives 2.
    return page.IsPortrait() || !page.IsLandscape() ? 2 : 1;
}

QSizeF DlgPrintPreview2::layoutSize(Report::CssStyleSheet *styleSheet) const
{
    const Report::CssPageSize page =
        styleSheet ? Report::PageSizeFromStyleSheet(styleSheet) : Report::CssPageSize();
    // The sheet's own page size wins; otherwise the printer's paper is used, turned to the
    // report's orientation.
    if (page.Valid())
        return page.GetSize();
    return Report::PageSizeFromPrinter(printer.get(), pageOrientationKind(styleSheet)).GetSize();
}

void DlgPrintPreview2::paintDocument(QPrinter *printer)
{
    // A paint that arrives inside another is dropped.
    if (painting)
        return;
    painting = true;
    // Output, document and sheet change together here, so exports and page numbering see the same
    // report as the pages. The next members keep pointing to the same objects, and a later
    // newLayout(false) lays out the very document on screen.
    if (newLayoutReady && nextOutput) {
        previousOutput = shownOutput;
        previousDocument = shownDocument;
        previousStyleSheet = shownStyleSheet;
        shownOutput = nextOutput;
        shownDocument = nextDocument;
        shownStyleSheet = nextStyleSheet;
        newLayoutReady = false;
    }
    if (shownOutput) {
        // The pages are painted as they come into view, on the paper of the layout's size.
        const QSizeF formato = shownOutput->GetLayoutSize();
        // This printer is the one passed in, not the member. A format of 842 by 595 gives
        // landscape; a square one gives portrait.
        printer->setPageOrientation(formato.width() > formato.height() ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
        Report::ReportQtOut *output = shownOutput.data();
        // The function keeps a raw pointer to the output and compares it before drawing: after a
        // later swap it draws nothing instead of pages of the old report. The count may still
        // grow, which the second argument tells the preview.
        preview->setPages(output->GetPageCount(),
                          !output->IsLayingOut(),
                          [this, output](QPainter *painter, int page) {
                              if (shownOutput.data() == output)
                                  output->DrawPage(painter, page);
                          });
        updateWindowTitle();
    } else {
        // Without a report the preview is emptied: no pages, none to come, and no painter.
        preview->setPages(0, true, PrintPreviewView::PagePainter());
    }
    painting = false;
}

// Parameters and compositions

void DlgPrintPreview2::applyParameters(const QString &name, bool withDialog)
{
    if (!creator)
        return;
    if (compositions) {
        QString n = name.isEmpty() ? QString(kDefault) : name;
        // The first use of the default composition: the parameters are initialized before they are
        // loaded and then stored below, so the entry exists for the editor.
        if (n == kDefault && !compositions->EsistePreferito(kDefault)) {
            creator->InizializzaParametri();
            creator->CaricaParametri(*compositions, n);
        }
        // Stored before the dialog opens, so the editor starts from the settings in use now. A
        // canceled dialog returns without a new layout.
        creator->SalvaParametri(*compositions, n);
        if (withDialog && !creator->ModificaParametriConNome(*compositions, n, this))
            return;
        updateCompositionButton();
    } else if (withDialog && !creator->ModificaParametri(this)) {
        return;
    }
    if (!layoutRunning)
        newLayout(true);
}

void DlgPrintPreview2::_q_editParameters()
{
    // With no composition chosen yet the name is empty, and applyParameters takes the default one.
    applyParameters(compositions ? compositions->GetUltimoSelezionato() : QString(), true);
}

void DlgPrintPreview2::_q_editRefresh()
{
    // The asynchronous creator just gets the request. Nothing is laid out here, and the shown
    // report stays until another is set.
    if (asyncCreator) {
        asyncCreator->CreateDocumentAsync();
        return;
    }
    applyParameters(compositions ? compositions->GetUltimoSelezionato() : QString(), false);
}

void DlgPrintPreview2::_q_selezionaPreferito(QString, QString nome)
{
    if (!compositions || !creator)
        return;
    // The chosen composition is loaded and becomes the current one; it is
    // never written over with the settings shown before: only Save stores.
    const QString n = nome.isEmpty() ? QString(kDefault) : nome;
    // A named composition that can't be loaded changes nothing. The default one is made from the
    // initial parameters instead, so choosing it works on an empty store too.
    if (!creator->CaricaParametri(*compositions, n)) {
        if (n != kDefault)
            return;
        creator->InizializzaParametri();
        creator->SalvaParametri(*compositions, n);
    }
    // Set before the new layout, because the window title is taken from the last selected name
    // when the new pages are painted.
    compositions->SetUltimoSelezionato(n);
    updateCompositionButton();
    if (!layoutRunning)
        newLayout(true);
}

void DlgPrintPreview2::_q_editChangesApplied()
{
    // The creator sends this signal itself. During a layout it is ignored, as the report is being
    // built from those parameters.
    if (layoutRunning)
        return;
    if (compositions)
        updateCompositionButton();
    newLayout(true);
}

// Page numbering

void DlgPrintPreview2::_q_editPageNumbering()
{
    if (!shownDocument || layoutRunning)
        return;
    DlgNumerazionePagina dialogo(this);
    dialogo.SetNumeroIniziale(shownDocument->GetStartNumbering());
    dialogo.SetPrefisso(pageNumberPrefix);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Leaves without a new layout when neither the number nor the prefix has changed.
    if (dialogo.GetNumeroIniziale() == shownDocument->GetStartNumbering()
        && dialogo.GetPrefisso() == pageNumberPrefix)
        return;
    // Changes the shown document itself, which after the swap is also nextDocument.
    // newLayout(false) therefore lays it out with the new number without building it again.
    shownDocument->SetStartNumbering(dialogo.GetNumeroIniziale());
    pageNumberPrefix = dialogo.GetPrefisso();
    newLayout(false);
}

// Exports

void DlgPrintPreview2::exportFile(ExportKind kind)
{
    if (!shownDocument || !shownStyleSheet)
        return;
    const int tipo = kind == ExportPdf    ? AppCommonFileExt::PDF
                     : kind == ExportHtml ? AppCommonFileExt::HTML
                                          : AppCommonFileExt::EXCEL;
    // The name comes from the creator or the document's title; the window title stands in when
    // both give nothing.
    QString base = reportName();
    if (base.isEmpty())
        base = windowTitle();
    base = TipoFile::NomeFileValido(base);
    const AppCommonFileExt genere(tipo);
    // The last extension is cut off before the new one is added: "rows.v2.txt" becomes "rows.v2"
    // with the extension of the chosen kind.
    QString nome =
        QFileInfo(base).completeBaseName() + QLatin1Char('.') + genere.GetPrimaEstensione();
    bool visualizza = false;
    if (!IDialoghiTabelle::Get()->DlgSaveAndDisplay(
            nome, visualizza, genere.GetFiltro(), exportFolder, this))
        return;
    // Works from the document and the style sheet, not from the pages laid out so far, so an
    // export needn't wait for a layout still going on.
    Report::ReportExporterTool strumento(shownDocument.data(),
                                         shownStyleSheet.data(),
                                         layoutSize(shownStyleSheet.data()),
                                         kind == ExportPdf ? fileProvider.data() : nullptr);
    bool ok = false;
    if (kind == ExportPdf) {
        // Page numbers are handed over for PDF alone; the other two kinds get the document without
        // them.
        strumento.SetStartNumbering(shownDocument->GetStartNumbering());
        strumento.SetPrefixNumbering(pageNumberPrefix);
        ok = strumento.ExportPdf(nome);
    } else if (kind == ExportHtml) {
        ok = strumento.ExportHtml(nome);
    } else {
        ok = strumento.ExportExcel(nome);
    }
    // The creator learns that the report was given out only after a successful export.
    if (ok && creator)
        creator->ReportEmesso();
    if (!ok || !visualizza)
        return;
    // Only files the program holds safe go to the desktop.
    KorShell::openWrittenFile(nome, nullptr);
}

void DlgPrintPreview2::_q_exportPdf()
{
    exportFile(ExportPdf);
}

void DlgPrintPreview2::_q_exportHtml()
{
    exportFile(ExportHtml);
}

void DlgPrintPreview2::_q_exportExcel()
{
    exportFile(ExportExcel);
}

void DlgPrintPreview2::_q_exportClipboard()
{
    if (!shownDocument || !shownStyleSheet)
        return;
    // Copying isn't counted as giving the report out, so the creator isn't told.
    Report::ReportExporterTool strumento(
        shownDocument.data(), shownStyleSheet.data(), layoutSize(shownStyleSheet.data()), nullptr);
    strumento.ExportClipboard();
}

// Printing

void DlgPrintPreview2::_q_print()
{
    if (layoutRunning)
        return;
    // A separate printer for this job: the number of copies or the page range chosen in the dialog
    // never reach the preview's printer, and just paper and orientation are taken over below.
    QPrinter p(QPrinter::HighResolution);
    ImpostaStampante(&p);
    if (p.outputFormat() != QPrinter::NativeFormat) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        return;
    }
    // The whole report is printed: its pages not laid out yet are laid out first.
    layoutUntil(0);
    // The range in the dialog starts as the whole report, so all of its pages must be laid out by
    // now.
    if (shownOutput && shownOutput->GetPageCount() > 0)
        p.setFromTo(1, shownOutput->GetPageCount());
    const bool accettato = IDialoghiTabelle::Get()->Stampante(p, false, this);

    bool changed = false;
    // Paper and orientation are compared whether the dialog was accepted or not.
    if (printer->pageLayout().orientation() != p.pageLayout().orientation()) {
        changed = true;
        printer->setPageOrientation(p.pageLayout().orientation());
    }
    const QSizeF mio = printer->paperRect(QPrinter::Millimeter).size();
    const QSizeF suo = p.paperRect(QPrinter::Millimeter).size();
    if (!Uguali(mio.width(), suo.width()) || !Uguali(mio.height(), suo.height())) {
        changed = true;
        const QPageSize formato = p.pageLayout().pageSize();
        // A custom format has no identifier that carries its size, so the size itself is copied,
        // in millimeters. The others are copied by identifier.
        if (formato.id() == QPageSize::Custom)
            printer->setPageSize(
                QPageSize(formato.size(QPageSize::Millimeter), QPageSize::Millimeter));
        else
            printer->setPageSize(QPageSize(formato.id()));
    }
    if (changed) {
        layoutDone = false;
        layoutDocument();
    }
    if (accettato) {
        // The page in view becomes a range of one: on page 3 it runs from 3 to 3.
        if (p.printRange() == QPrinter::CurrentPage)
            p.setFromTo(preview->currentPage(), preview->currentPage());
        if (shownOutput)
            shownOutput->PaintDocument(&p);
        MemorizzaStampante(&p);
        // Only a print of every page counts as the report given out.
        const int pagine = shownOutput ? shownOutput->GetPageCount() : 0;
        // For 12 pages the ranges 1 to 12 and 1 to 20 count as every page, 2 to 12 doesn't.
        const bool tutte = p.printRange() == QPrinter::AllPages
                           || (p.printRange() == QPrinter::PageRange && p.fromPage() <= 1
                               && p.toPage() >= pagine);
        if (creator && tutte)
            creator->ReportEmesso();
    }
    if (changed)
        emit updatePreviewRequested();
}

// Progress

void DlgPrintPreview2::progressBarShowDelayed()
{
    WaitTool *tool = WaitTool::Instance();
    if (!tool || !tool->IsActive())
        return;
    // The bar is shown at once when the operation expects 4000 or more to go, or has already taken
    // that long. Below both limits the question is asked again in 200 ms, so short operations
    // never flash a bar.
    if (tool->TimeToCompletion() >= 4000 || tool->TimeElapsed() >= 4000) {
        progressTimer.stop();
        progressWidget->show();
    } else {
        progressTimer.start(200);
    }
}

void DlgPrintPreview2::progressBarUpdate(QString text, int progress)
{
    // While the bar is hidden, each progress step checks again whether it is time to show it.
    if (!progressWidget->isVisible()) {
        updateActionsEnabled();
        progressBarShowDelayed();
    }
    progressWidget->SetProgress(text, progress);
    // The work runs in the window's own thread, so without this the bar wouldn't be repainted and
    // a click on cancel wouldn't arrive. It is also how other slots can be entered during a
    // layout.
    QCoreApplication::processEvents();
}

void DlgPrintPreview2::progressBarHide(QString text)
{
    // A check still waiting would otherwise run after the operation has ended.
    progressTimer.stop();
    progressWidget->hide();
    if (text.trimmed().isEmpty())
        return;
    WaitTool *tool = WaitTool::Instance();
    const QString messaggio = tool && tool->IsCanceled()
                                  ? tr("'%1' canceled.", "'Operation' canceled.").arg(text)
                                  : tr("'%1' done.", "'Operation' done.").arg(text);
    mainWindow->statusBar()->showMessage(messaggio, 2000);
}

// Title and window settings

QString DlgPrintPreview2::reportName() const
{
    if (creator)
        return creator->GetNomeFile();
    if (shownDocument)
        return shownDocument->GetTitle();
    return QString();
}

void DlgPrintPreview2::updateWindowTitle()
{
    QStringList parti;
    const QString nome = reportName();
    if (!nome.isEmpty())
        parti << nome;
    if (compositions) {
        const QString ultimo = compositions->GetUltimoSelezionato();
        // The default composition appears under its description and a named one under its name:
        // report "Sales" with composition "Yearly" gives "Sales - Yearly".
        if (ultimo == kDefault)
            parti << compositions->GetDescrizione();
        else if (!ultimo.isEmpty())
            parti << ultimo;
    }
    setWindowTitle(parti.isEmpty() ? tr("Print Preview") : parti.join(QStringLiteral(" - ")));
}

void DlgPrintPreview2::readWindowSettings()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni || impostazioni->PreviewWindow.isEmpty())
        return;
    // A copy, because the text stream needs a string it may write to.
    QString testo = impostazioni->PreviewWindow;
    QTextStream flusso(&testo, QIODevice::ReadOnly);
    int massimizzata = 0, x = 0, y = 0, larghezza = 0, altezza = 0, modo = 0;
    double fattore = 0;
    // The order must match writeWindowSettings. "0 100 80 900 700 0 1.5" places a window of 900 by
    // 700 at 100, 80 with a zoom of 1.5. Missing values stay 0.
    flusso >> massimizzata >> x >> y >> larghezza >> altezza >> modo >> fattore;
    if (massimizzata == 1) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        QRect desktop;
        for (QScreen *schermo : QGuiApplication::screens())
            desktop |= schermo->geometry();
        const QRect rettangolo(x, y, larghezza, altezza);
        // A position saved on a screen that is no longer connected would open the window out of
        // sight. It is then left out, and the constructor's size stays.
        if (rettangolo.intersects(desktop)) {
            resize(rettangolo.size());
            move(rettangolo.topLeft());
        }
    }
    if (modo == QPrintPreviewWidget::FitInView) {
        preview->fitInView();
    } else if (modo != 0) {
        preview->fitToWidth();
        fitWidthAction_->setChecked(true);
    } else if (fattore >= 1.0) {
        setFitting(false);
        preview->setZoomFactor(fattore);
    }
}

void DlgPrintPreview2::writeWindowSettings()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    QString testo;
    QTextStream flusso(&testo);
    flusso << (isMaximized() ? 1 : 0) << ' ' << pos().x() << ' ' << pos().y() << ' '
           << size().width() << ' ' << size().height() << ' ' << int(preview->zoomMode()) << ' '
           << preview->zoomFactor() << ' ';
    // The stream buffers its output, so the string is complete only after the flush.
    flusso.flush();
    impostazioni->PreviewWindow = testo;
}

void DlgPrintPreview2::closeEvent(QCloseEvent *event)
{
    // The window can't go while its layout or paint is on the stack. The running operation is
    // asked to stop and the close is refused, so it has to be requested again.
    if (layoutRunning || painting) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Cancel();
        event->ignore();
        return;
    }
    writeWindowSettings();
    event->accept();
}

void DlgPrintPreview2::createDocImage()
{
    ScreenCapture cattura;
    cattura.CatturaWidget(this, QString::fromLatin1(metaObject()->className()), true);
}
