/*
 * Keeps a report in three sets of output, document and style sheet: next is being prepared, shown
 * is on screen, previous was replaced by the last swap. Setting a report or a creator fills the
 * next set and lays it out, and paintDocument turns it into the shown one. The getters for output
 * and document answer from the shown set, so they change at that paint and not when the report is
 * set. The setters for reports and creators do nothing while IsLayoutRunning() is true.
 */
#pragma once

#include <QDialog>
#include <QPointer>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <memory>

class IAsyncReportCreator;
class IFileProvider;
class IPreferiti;
class IReportCreator;
class MenuPreferiti;
class PrintPreviewView;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPrinter;
class QToolBar;
class WdgProgress;

namespace Report {
class CssStyleSheet;
class DocumentNode;
class ReportQtOut;
} // namespace Report

// The print preview of a report: laid out in pages, paged through, zoomed,
// printed, exported (PDF, HTML, Excel, clipboard) and renumbered. A report of
// a creator can also have its parameters and compositions changed, and is then
// built and laid out again. One shared, non-modal window serves the document
// windows and the extensions; the editors run private modal instances.
class DlgPrintPreview2 : public QDialog
{
    Q_OBJECT

public:
    // Create it with new: the window deletes itself when it is closed, so a pointer kept beyond
    // that should be a QPointer.
    explicit DlgPrintPreview2(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DlgPrintPreview2() override;

    // The shared window, made when there is none, shown on the given report.
    static DlgPrintPreview2 *showPreview(QSharedPointer<IReportCreator> creator,
                                         QSharedPointer<IPreferiti> compositions,
                                         const QString &folder);
    // For a ready document. It has no parameters or compositions, and those of an earlier creator
    // are dropped.
    static DlgPrintPreview2 *showPreview(QSharedPointer<Report::DocumentNode> document,
                                         QSharedPointer<Report::CssStyleSheet> styleSheet,
                                         const QString &folder);
    static DlgPrintPreview2 *showPreview(QSharedPointer<Report::DocumentNode> document,
                                         QSharedPointer<Report::CssStyleSheet> styleSheet,
                                         QSharedPointer<IFileProvider> fileProvider);
    // As above, with an asynchronous creator that a refresh asks for a new document.
    static DlgPrintPreview2 *showPreview(QSharedPointer<Report::DocumentNode> document,
                                         QSharedPointer<Report::CssStyleSheet> styleSheet,
                                         QSharedPointer<IAsyncReportCreator> asyncCreator,
                                         const QString &folder);
    static DlgPrintPreview2 *showPreview(QSharedPointer<Report::DocumentNode> document,
                                         QSharedPointer<Report::CssStyleSheet> styleSheet,
                                         QSharedPointer<IAsyncReportCreator> asyncCreator,
                                         QSharedPointer<IFileProvider> fileProvider);
    static DlgPrintPreview2 *showPreview(QSharedPointer<IReportCreator> creator,
                                         QSharedPointer<IPreferiti> compositions,
                                         QSharedPointer<IFileProvider> fileProvider);
    // The shared window while it exists, else null.
    static DlgPrintPreview2 *previewWindow();
    // Closes the shared window; true when it closed or there was none.
    static bool closePreview();
    // Looks the shared window up without making one.
    static QWidget *GetInstance() { return previewWindow(); }
    static bool CloseInstance() { return closePreview(); }

    // Lays out the first pages before it returns; the rest may follow on the event loop. The
    // preview goes on showing the old report until its next paint.
    void setReport(QSharedPointer<Report::DocumentNode> document,
                   QSharedPointer<Report::CssStyleSheet> styleSheet);
    // Shares ownership with the standard pointers: the objects live as long as either side holds
    // them.
    void setReport(std::shared_ptr<Report::DocumentNode> document,
                   std::shared_ptr<Report::CssStyleSheet> styleSheet);
    // The store may be null.
    void setReportCreator(QSharedPointer<IReportCreator> creator,
                          QSharedPointer<IPreferiti> compositions);
    // Drops a creator and compositions set earlier. Call it after setReport, to which the new
    // creator belongs.
    void setAsyncCreator(QSharedPointer<IAsyncReportCreator> asyncCreator);
    // The export folder becomes the provider's "file:document" folder.
    void setFileProvider(QSharedPointer<IFileProvider> fileProvider);
    // An empty folder is ignored.
    void setExportFolder(const QString &folder);

    PrintPreviewView *GetPreviewWidget() const { return preview; }
    // Pages the preview shows: those laid out so far.
    int GetNumeroPagine() const;
    // False while the shown report's pages are still being laid out.
    bool IsLayoutComplete() const;
    // How long a layout runs before the window shows its pages, and each later run of the
    // layout on the event loop; 0 lays out one page at a time.
    void SetLayoutSlice(int msecs) { layoutSlice = qMax(0, msecs); }
    QString GetExportFolder() const { return exportFolder; }
    QString GetPageNumberPrefix() const { return pageNumberPrefix; }
    // Layout runs so far.
    int GetLayoutCount() const { return layoutCount; }
    // True during a run that blocks the caller. It is false between the timer's runs, when
    // IsLayoutComplete() may still be false.
    bool IsLayoutRunning() const { return layoutRunning; }
    // Null before the first paint with a report. The window keeps ownership, and a replaced output
    // is let go at the start of the next layout.
    Report::ReportQtOut *GetShownOutput() const { return shownOutput.data(); }
    Report::DocumentNode *GetShownDocument() const { return shownDocument.data(); }
    // The printer that pages are laid out for; a print job uses one of its own.
    QPrinter *GetPrinter() const { return printer.get(); }

    QAction *nextPageAction() const { return nextPageAction_; }
    QAction *prevPageAction() const { return prevPageAction_; }
    QAction *firstPageAction() const { return firstPageAction_; }
    QAction *lastPageAction() const { return lastPageAction_; }
    QAction *fitWidthAction() const { return fitWidthAction_; }
    QAction *fitPageAction() const { return fitPageAction_; }
    QAction *zoomInAction() const { return zoomInAction_; }
    QAction *zoomOutAction() const { return zoomOutAction_; }
    QAction *exportAction() const { return exportAction_; }
    QAction *pdfAction() const { return pdfAction_; }
    QAction *htmlAction() const { return htmlAction_; }
    QAction *excelAction() const { return excelAction_; }
    QAction *clipboardAction() const { return clipboardAction_; }
    QAction *printAction() const { return printAction_; }
    QAction *pageNumberingAction() const { return pageNumberingAction_; }
    QAction *settingsAction() const { return settingsAction_; }
    QAction *refreshAction() const { return refreshAction_; }
    QAction *closeAction() const { return closeAction_; }
    QAction *compositionButton() const { return compositionAction; }
    QLineEdit *pageNumberEdit() const { return pageNumEdit; }
    QLabel *pageNumberLabel() const { return pageNumLabel; }
    QComboBox *zoomBox() const { return zoomFactor; }
    QToolBar *reportBar() const { return reportToolBar; }
    QMainWindow *innerWindow() const;

signals:
    // Connected as queued to the preview: emitting it returns before anything is repainted.
    void updatePreviewRequested();

protected slots:
    void _q_exportPdf();
    void _q_exportHtml();
    void _q_exportExcel();
    void _q_exportClipboard();
    void _q_fit(QAction *action);
    void _q_navigate(QAction *action);
    void _q_editParameters();
    void _q_editPageNumbering();
    void _q_editRefresh();
    void _q_pageNumEdited();
    void _q_print();
    void _q_editChangesApplied();
    void _q_previewChanged();
    // The choice is made by the name alone; an empty name stands for the default composition.
    void _q_selezionaPreferito(QString id, QString nome);
    void _q_zoomIn();
    void _q_zoomOut();
    void _q_zoomFactorChanged();
    void createDocImage();
    // False when a layout was already running and nothing was done. True doesn't tell whether the
    // layout had errors.
    bool layoutDocument();
    void paintDocument(QPrinter *printer);
    void progressBarHide(QString text);
    void progressBarShowDelayed();
    void progressBarUpdate(QString text, int progress);
    void updateActionsEnabled();
    void continueLayout();
    void layoutUntil(int page);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Controls (tool bars, zoom and navigation).
    void createControls();
    void setFitting(bool on);
    void setLayoutRunning(bool running);
    void updateNavActions();
    void updateNavEnabled();
    void updatePageNumLabel();
    void updateZoomFactor();
    void fillReportToolBar();
    void updateCompositionButton();
    void zoomBy(double factor, bool in);

    // Report objects and runs.
    void createReport();
    // False when the output reports an error. The output is offered for showing all the same.
    bool layoutReport();
    // 1 stands for landscape; any other value is treated as portrait.
    int pageOrientationKind(Report::CssStyleSheet *styleSheet) const;
    QSizeF layoutSize(Report::CssStyleSheet *styleSheet) const;
    void applyParameters(const QString &name, bool withDialog);
    enum ExportKind { ExportPdf, ExportHtml, ExportExcel };
    void exportFile(ExportKind kind);
    QString reportName() const;
    void updateWindowTitle();
    void readWindowSettings();
    void writeWindowSettings();
    // With true the creator builds the document again first; with false the present document is
    // laid out once more.
    bool newLayout(bool rebuild);
    // Must run before nextDocument or nextStyleSheet is replaced, since the pending output refers
    // to them.
    void dropPendingLayout();
    // To be called after each LayoutMore on the growing output: it ends the growth of a finished
    // one and tells the preview the new count.
    void pagesGrown();
    void layoutFinished(Report::ReportQtOut *output);

    // Owned by mainWindow as its central widget. It uses the printer, so the destructor deletes it
    // while the printer still exists.
    PrintPreviewView *preview = nullptr;
    std::unique_ptr<QPrinter> printer;
    QMainWindow *mainWindow = nullptr;
    WdgProgress *progressWidget = nullptr;
    QTimer progressTimer;

    // Null for a report given as a document; building, parameters and compositions then have
    // nothing to act on.
    QSharedPointer<IReportCreator> creator;
    QSharedPointer<IPreferiti> compositions;
    QSharedPointer<IAsyncReportCreator> asyncCreator;
    QSharedPointer<IFileProvider> fileProvider;

    // These three belong together: the output refers to the document and sheet it was laid out
    // from. After the swap they point to the same objects as the shown three.
    QSharedPointer<Report::ReportQtOut> nextOutput;
    QSharedPointer<Report::DocumentNode> nextDocument;
    QSharedPointer<Report::CssStyleSheet> nextStyleSheet;
    // Changed in paintDocument alone, all three at once. Exports, page numbering and printing work
    // on these.
    QSharedPointer<Report::ReportQtOut> shownOutput;
    QSharedPointer<Report::DocumentNode> shownDocument;
    QSharedPointer<Report::CssStyleSheet> shownStyleSheet;
    // With the previous document and sheet below, holds the replaced report until the next layout
    // starts.
    QSharedPointer<Report::ReportQtOut> previousOutput;
    // The output whose pages are still being laid out on the event loop.
    QSharedPointer<Report::ReportQtOut> growingOutput;
    // Runs with an interval of 0 while growingOutput is set, and is stopped when that output is
    // finished or dropped.
    QTimer layoutTimer;
    // In milliseconds, for the first run. Later runs take a shorter fixed time, except that 0
    // applies to both.
    int layoutSlice = 250;
    QSharedPointer<Report::DocumentNode> previousDocument;
    QSharedPointer<Report::CssStyleSheet> previousStyleSheet;

    // Folder the export dialog is given. It starts as the user's documents folder.
    QString exportFolder;
    // Belongs to the window and not to the document, so it stays when another report is set.
    QString pageNumberPrefix;
    // False makes the next layoutDocument() call the creator again. Clear layoutDone with it, or
    // the new document isn't laid out.
    bool reportBuilt = false;
    bool layoutDone = false;
    // True between the end of a layout's first slice and the paint that swaps it in.
    bool newLayoutReady = false;
    // Guards the next members against a second run that starts from events processed during the
    // first.
    bool layoutRunning = false;
    bool painting = false;
    int layoutCount = 0;

    QActionGroup *navigationGroup = nullptr;
    QActionGroup *fitGroup = nullptr;
    QActionGroup *zoomGroup = nullptr;
    QActionGroup *outputGroup = nullptr;
    QActionGroup *reportGroup = nullptr;
    QMenu *exportMenu = nullptr;
    QAction *compositionAction = nullptr;
    MenuPreferiti *compositionMenu = nullptr;
    QLineEdit *pageNumEdit = nullptr;
    QLabel *pageNumLabel = nullptr;
    QComboBox *zoomFactor = nullptr;
    QToolBar *pageToolBar = nullptr;
    QToolBar *outputToolBar = nullptr;
    QToolBar *reportToolBar = nullptr;

    // The underscore keeps the fields apart from the accessors of the same name.
    QAction *nextPageAction_ = nullptr;
    QAction *prevPageAction_ = nullptr;
    QAction *firstPageAction_ = nullptr;
    QAction *lastPageAction_ = nullptr;
    QAction *fitWidthAction_ = nullptr;
    QAction *fitPageAction_ = nullptr;
    QAction *zoomInAction_ = nullptr;
    QAction *zoomOutAction_ = nullptr;
    QAction *exportAction_ = nullptr;
    QAction *pdfAction_ = nullptr;
    QAction *htmlAction_ = nullptr;
    QAction *excelAction_ = nullptr;
    QAction *clipboardAction_ = nullptr;
    QAction *printAction_ = nullptr;
    QAction *pageNumberingAction_ = nullptr;
    QAction *settingsAction_ = nullptr;
    QAction *refreshAction_ = nullptr;
    QAction *closeAction_ = nullptr;
};
