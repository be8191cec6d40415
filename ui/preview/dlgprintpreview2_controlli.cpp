// The print preview's actions, tool bars, page navigation, zoom and enabling.
#include "base/document/ipreferiti.h"
#include "base/services/pr2app.h"
#include "base/services/waittool.h"
#include "base/table/korpairmodel.h"
#include "system/apptext.h"
#include "ui/dialog/menupreferiti.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/preview/dlgprintpreview2_p.h"
#include "ui/preview/printpreviewview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGestureEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QPinchGesture>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Steps multiply or divide by this, so one step out undoes one step in: 100% goes to 110% and
// back.
constexpr double kZoomPasso = 1.1;

} // namespace

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    origText = text();
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent *event)
{
    // Text set by the program clears the modified flag, so only typing is rolled back. This must
    // happen before the base handler, which emits editingFinished when the text is acceptable: the
    // slots then read the restored text, not the rejected one.
    if (isModified() && !hasAcceptableInput())
        setText(origText);
    QLineEdit::focusOutEvent(event);
}

QValidator::State ZoomFactorValidator::validate(QString &input, int &pos) const
{
    // QDoubleValidator would not take the percent sign, so it is removed for the check and put
    // back afterwards, because input is the caller's own string.
    const bool percento = input.endsWith(QLatin1Char('%'));
    if (percento)
        input.chop(1);
    State stato = QDoubleValidator::validate(input, pos);
    if (percento)
        input.append(QLatin1Char('%'));
    // An out-of-range number is merely Intermediate to the base class, so typing could go on
    // without end. Counting the characters before the decimal point stops it: "12345%" has 6
    // characters less the sign, 5, and becomes Invalid, while "5000%" has 4 and stays
    // Intermediate.
    if (stato == Intermediate) {
        const int punto = input.indexOf(QLocale::system().decimalPoint());
        const int interi = punto < 0 ? (percento ? input.size() - 1 : input.size()) : punto;
        if (interi > 4)
            stato = Invalid;
    }
    return stato;
}

QMainWindow *DlgPrintPreview2::innerWindow() const
{
    return mainWindow;
}

// Builds the actions first, then the inner main window and the tool bars that show them; only then
// can widgetForAction() find the zoom buttons. The view itself is not touched here, and the report
// tool bar stays empty until fillReportToolBar() runs.
void DlgPrintPreview2::createControls()
{
    const auto icona = [](const char *nome) {
        return Pr2App::GetIcon(QLatin1String(nome));
    };

    navigationGroup = new QActionGroup(this);
    navigationGroup->setExclusive(false);
    nextPageAction_ = navigationGroup->addAction(icona("Printing/go-next"), tr("Next page"));
    prevPageAction_ =
        navigationGroup->addAction(icona("Printing/go-previous"), tr("Previous page"));
    firstPageAction_ = navigationGroup->addAction(icona("Printing/go-first"), tr("First page"));
    lastPageAction_ = navigationGroup->addAction(icona("Printing/go-last"), tr("Last page"));
    connect(navigationGroup, &QActionGroup::triggered, this, &DlgPrintPreview2::_q_navigate);

    // This group is exclusive only while the view is fitting; setFitting() switches that.
    fitGroup = new QActionGroup(this);
    fitWidthAction_ = fitGroup->addAction(icona("Printing/fit-width"), tr("Fit width"));
    fitWidthAction_->setObjectName(QStringLiteral("fitWidthAction"));
    fitWidthAction_->setCheckable(true);
    fitPageAction_ = fitGroup->addAction(icona("Printing/fit-page"), tr("Fit page"));
    fitPageAction_->setObjectName(QStringLiteral("fitPageAction"));
    fitPageAction_->setCheckable(true);
    connect(fitGroup, &QActionGroup::triggered, this, &DlgPrintPreview2::_q_fit);

    zoomGroup = new QActionGroup(this);
    zoomInAction_ = zoomGroup->addAction(icona("zoomin"), tr("Zoom +"));
    zoomOutAction_ = zoomGroup->addAction(icona("zoomout"), tr("Zoom -"));

    outputGroup = new QActionGroup(this);
    outputGroup->setExclusive(false);
    exportAction_ = outputGroup->addAction(icona("pdfex"), tr("Export"));
    exportMenu = new QMenu(tr("Export"), this);
    pdfAction_ = exportMenu->addAction(icona("pdfex"), tr("Create P&df..."));
    const QString esportaIn = AppText(AppText::ARCHIVIA_TO).GetTextProgramma();
    htmlAction_ = exportMenu->addAction(esportaIn.arg(tr("&Html")) + QStringLiteral("..."));
    excelAction_ = exportMenu->addAction(esportaIn.arg(tr("&Excel")) + QStringLiteral("..."));
    clipboardAction_ = exportMenu->addAction(tr("Copy to &Clipboard"));
    exportMenu->setDefaultAction(pdfAction_);
    exportAction_->setMenu(exportMenu);
    connect(exportAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_exportPdf);
    connect(pdfAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_exportPdf);
    connect(htmlAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_exportHtml);
    connect(excelAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_exportExcel);
    connect(clipboardAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_exportClipboard);
    printAction_ = outputGroup->addAction(icona("print"), tr("Print"));
    connect(printAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_print);
    pageNumberingAction_ = outputGroup->addAction(icona("page_numbering"), tr("Page numbering..."));
    connect(
        pageNumberingAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_editPageNumbering);

    reportGroup = new QActionGroup(this);
    reportGroup->setExclusive(false);
    settingsAction_ = reportGroup->addAction(icona("properties"), tr("Settings..."));
    connect(settingsAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_editParameters);
    refreshAction_ = reportGroup->addAction(icona("rectutto"), tr("Refresh..."));
    connect(refreshAction_, &QAction::triggered, this, &DlgPrintPreview2::_q_editRefresh);

    compositionMenu = new MenuPreferiti(this);
    compositionMenu->SetPreferiti(compositions.data());
    compositionMenu->SetTutti(true);
    compositionMenu->SetPuntini(false);
    compositionAction = new QAction(this);
    compositionAction->setMenu(compositionMenu);
    connect(compositionMenu,
            &MenuPreferiti::PreferitoClicked,
            this,
            &DlgPrintPreview2::_q_selezionaPreferito);

    closeAction_ = outputGroup->addAction(icona("exit"), tr("Close"));
    connect(closeAction_, &QAction::triggered, this, &DlgPrintPreview2::close);

    // setChecked() emits toggled, not triggered, so this marks the starting mode without running
    // _q_fit().
    fitPageAction_->setChecked(true);

    mainWindow = new PrintPreviewMainWindow(this);
    // A QMainWindow is a top-level window by default; plain widget flags let it sit inside the
    // dialog.
    mainWindow->setWindowFlags(Qt::Widget);

    pageToolBar = new QToolBar(tr("Page"), mainWindow);
    pageToolBar->addAction(firstPageAction_);
    pageToolBar->addAction(prevPageAction_);
    pageToolBar->addAction(nextPageAction_);
    pageToolBar->addAction(lastPageAction_);

    auto *paginaWidget = new QWidget(pageToolBar);
    auto *verticale = new QVBoxLayout(paginaWidget);
    verticale->setContentsMargins(0, 0, 0, 0);
    verticale->setAlignment(Qt::AlignVCenter);
    auto *riga = new QFormLayout;
    riga->setContentsMargins(0, 0, 0, 0);
    pageNumEdit = new LineEdit(paginaWidget);
    pageNumEdit->setAlignment(Qt::AlignRight);
    pageNumEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pageNumLabel = new QLabel(paginaWidget);
    riga->addRow(pageNumEdit, pageNumLabel);
    verticale->addLayout(riga);
    connect(pageNumEdit, &QLineEdit::editingFinished, this, &DlgPrintPreview2::_q_pageNumEdited);
    pageToolBar->addWidget(paginaWidget);
    pageToolBar->addSeparator();
    pageToolBar->addAction(zoomOutAction_);
    pageToolBar->addAction(zoomInAction_);

    zoomFactor = new QComboBox(pageToolBar);
    zoomFactor->setEditable(true);
    zoomFactor->setMinimumContentsLength(7);
    zoomFactor->setInsertPolicy(QComboBox::NoInsert);
    auto *zoomEdit = new LineEdit(zoomFactor);
    zoomEdit->setValidator(new ZoomFactorValidator(zoomEdit));
    zoomFactor->setLineEdit(zoomEdit);
    // The numbers are twice the percentage so that 12.5 fits in a list of integers: 25 gives
    // "12.5%" and 1600 gives "800%". The first item added to an empty combo box becomes current,
    // so the list is filled before currentIndexChanged is connected; otherwise the slot would
    // already set a zoom here.
    for (const int fattore : {25, 50, 100, 200, 250, 300, 400, 800, 1600})
        zoomFactor->addItem(QString::number(fattore / 2.0, 'g', 6) + QLatin1Char('%'));
    connect(zoomEdit, &QLineEdit::editingFinished, this, &DlgPrintPreview2::_q_zoomFactorChanged);
    connect(zoomFactor,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DlgPrintPreview2::_q_zoomFactorChanged);
    pageToolBar->addWidget(zoomFactor);
    pageToolBar->addAction(fitWidthAction_);
    pageToolBar->addAction(fitPageAction_);

    // Held down, the zoom buttons repeat.
    for (QAction *azione : {zoomInAction_, zoomOutAction_}) {
        if (auto *pulsante = qobject_cast<QToolButton *>(pageToolBar->widgetForAction(azione))) {
            pulsante->setAutoRepeat(true);
            pulsante->setAutoRepeatDelay(200);
            pulsante->setAutoRepeatInterval(200);
            // clicked is emitted again at each repeat, so holding the button down zooms one step
            // about every 200 milliseconds.
            connect(pulsante,
                    &QToolButton::clicked,
                    this,
                    azione == zoomInAction_ ? &DlgPrintPreview2::_q_zoomIn
                                            : &DlgPrintPreview2::_q_zoomOut);
        }
    }

    outputToolBar = new QToolBar(tr("Output"), mainWindow);
    outputToolBar->addAction(printAction_);
    outputToolBar->addAction(exportAction_);

    reportToolBar = new QToolBar(tr("Report"), mainWindow);

    mainWindow->addToolBar(pageToolBar);
    mainWindow->addToolBar(outputToolBar);
    mainWindow->addToolBar(reportToolBar);
}

// Navigation

void DlgPrintPreview2::_q_previewChanged()
{
    // Copies the view's state into the controls. Setting a text from code does not emit
    // editingFinished, so this causes no new page jump or zoom.
    updateNavActions();
    updatePageNumLabel();
    updateZoomFactor();
}

void DlgPrintPreview2::updateNavActions()
{
    updateNavEnabled();
    pageNumEdit->setText(QString::number(preview->currentPage()));
}

// Pages still to be laid out count as pages after the current one.
void DlgPrintPreview2::updateNavEnabled()
{
    // On page 3 of 3, Next and Last stay enabled while the layout goes on, and are switched off
    // once it is complete.
    const int corrente = preview->currentPage();
    const bool avanti = corrente < preview->pageCount() || !preview->isComplete();
    nextPageAction_->setEnabled(avanti);
    lastPageAction_->setEnabled(avanti);
    prevPageAction_->setEnabled(corrente > 1);
    firstPageAction_->setEnabled(corrente > 1);
}

void DlgPrintPreview2::updatePageNumLabel()
{
    const int pagine = preview->pageCount();
    // The edit gets a fixed width with room for one digit more than the page count has: 120 pages
    // measure four eights plus the edit's minimum width.
    const int cifre = QString::number(pagine).size();
    pageNumLabel->setText(QStringLiteral("/ %1").arg(pagine));
    const int larghezza = fontMetrics().horizontalAdvance(QString(cifre + 1, QLatin1Char('8')))
                          + pageNumEdit->minimumSizeHint().width();
    pageNumEdit->setMinimumWidth(larghezza);
    pageNumEdit->setMaximumWidth(larghezza);
    // An existing validator is changed in place, so repeated calls while the count grows do not
    // pile up validators owned by the edit.
    if (auto *validatore =
            qobject_cast<QIntValidator *>(const_cast<QValidator *>(pageNumEdit->validator())))
        validatore->setRange(1, pagine);
    else
        pageNumEdit->setValidator(new QIntValidator(1, pagine, pageNumEdit));
}

void DlgPrintPreview2::_q_pageNumEdited()
{
    bool ok = false;
    const int pagina = pageNumEdit->text().toInt(&ok);
    if (ok)
        preview->setCurrentPage(pagina);
}

void DlgPrintPreview2::_q_navigate(QAction *action)
{
    // Neighbouring page numbers go out unchecked, since the view refuses those out of range; one
    // past the end while the layout is incomplete makes it ask for that page.
    const int corrente = preview->currentPage();
    if (action == prevPageAction_)
        preview->setCurrentPage(corrente - 1);
    else if (action == nextPageAction_)
        preview->setCurrentPage(corrente + 1);
    else if (action == firstPageAction_)
        preview->setCurrentPage(1);
    else if (action == lastPageAction_) {
        // The layout call comes first because it may raise the page count that the jump then
        // reads.
        layoutUntil(0);
        preview->setCurrentPage(preview->pageCount());
    }
    // The view sets its current page before scrolling, so a jump may send no previewChanged; the
    // buttons and the number are therefore refreshed here.
    updateNavActions();
}

// Fit and zoom

void DlgPrintPreview2::setFitting(bool on)
{
    // Fitting is read from the group itself: exclusive, with one of its buttons checked. A call
    // that changes nothing leaves early.
    const bool fitting =
        fitGroup->isExclusive() && (fitWidthAction_->isChecked() || fitPageAction_->isChecked());
    if (on == fitting)
        return;
    fitGroup->setExclusive(on);
    if (!on) {
        fitWidthAction_->setChecked(false);
        fitPageAction_->setChecked(false);
        return;
    }
    // Width wins if its button has just been clicked; with neither checked, fitting the page is
    // the default.
    QAction *azione = fitWidthAction_->isChecked() ? fitWidthAction_ : fitPageAction_;
    azione->setChecked(true);
    // A group does not follow checks made while it was not exclusive. Removing and adding the
    // checked action registers it as the current one, so that clicking the other button releases
    // it.
    if (fitGroup->checkedAction() != azione) {
        fitGroup->removeAction(azione);
        fitGroup->addAction(azione);
    }
}

void DlgPrintPreview2::_q_fit(QAction *action)
{
    // The clicked button is already checked at this point, so setFitting() keeps it and makes the
    // pair exclusive again.
    setFitting(true);
    if (action == fitPageAction_)
        preview->fitInView();
    else
        preview->fitToWidth();
}

void DlgPrintPreview2::zoomBy(double factor, bool in)
{
    if (in)
        preview->zoomIn(factor);
    else
        preview->zoomOut(factor);
}

void DlgPrintPreview2::_q_zoomIn()
{
    // A chosen zoom ends fitting, so the fit buttons are released. The text is refreshed by hand
    // because the view sends previewChanged on a zoom only if the current page changes.
    setFitting(false);
    zoomBy(kZoomPasso, true);
    updateZoomFactor();
}

void DlgPrintPreview2::_q_zoomOut()
{
    setFitting(false);
    zoomBy(kZoomPasso, false);
    updateZoomFactor();
}

void DlgPrintPreview2::_q_zoomFactorChanged()
{
    // A choice from the list has already put its text into the edit, so the slot can serve both
    // signals from there.
    QString testo = zoomFactor->lineEdit()->text();
    testo.remove(QLatin1Char('%'));
    bool ok = false;
    // The decimal point is tried first, as in "12.5", then the system's own format, so that "12,5"
    // works where the comma is the decimal sign.
    double valore = testo.toDouble(&ok);
    if (!ok)
        valore = QLocale::system().toDouble(testo, &ok);
    if (!ok)
        return;
    // An entry of "5000" is cut to 1000, sets a factor of 10 and is written back as "1000%".
    valore = qMax(1.0, qMin(1000.0, valore));
    preview->setZoomFactor(valore / 100.0);
    zoomFactor->setEditText(QStringLiteral("%1%").arg(valore));
    setFitting(false);
}

void DlgPrintPreview2::updateZoomFactor()
{
    // asprintf() writes a decimal point whatever the locale, which _q_zoomFactorChanged() parses
    // at the first try: a factor of 0.125 shows "12.5%".
    zoomFactor->lineEdit()->setText(QString::asprintf("%.1f%%", preview->zoomFactor() * 100));
}

// Mouse wheel, gesture and keys

void DlgPrintPreview2::wheelEvent(QWheelEvent *event)
{
    if (!(QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        QDialog::wheelEvent(event);
        return;
    }
    zoomBy(kZoomPasso, event->angleDelta().y() < 0);
    updateZoomFactor();
    event->accept();
}

bool DlgPrintPreview2::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gesto = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gesto->gesture(Qt::PinchGesture))) {
            // scaleFactor() is the change since the last gesture event, so successive steps
            // multiply up to the whole pinch; a value below 1, such as 0.9, makes zoomIn() shrink
            // the view.
            zoomBy(pinch->scaleFactor(), true);
            updateZoomFactor();
            event->setAccepted(false);
            return false;
        }
    }
    return QDialog::event(event);
}

void DlgPrintPreview2::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        close();
        event->accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

// Enabling

void DlgPrintPreview2::setLayoutRunning(bool running)
{
    // Close is not in the list, so a running layout leaves it as it is.
    for (QAction *azione : {nextPageAction_,
                            prevPageAction_,
                            firstPageAction_,
                            lastPageAction_,
                            fitWidthAction_,
                            fitPageAction_,
                            zoomInAction_,
                            zoomOutAction_,
                            exportAction_,
                            pdfAction_,
                            htmlAction_,
                            excelAction_,
                            clipboardAction_,
                            printAction_,
                            pageNumberingAction_,
                            settingsAction_,
                            refreshAction_})
        azione->setEnabled(!running);
    compositionAction->setEnabled(!running);
    compositionMenu->setEnabled(!running);
    // The loop has enabled all four navigation actions; the view's position now decides which stay
    // so, and on the only page of a finished report none do.
    if (!running)
        updateNavActions();
}

void DlgPrintPreview2::updateActionsEnabled()
{
    WaitTool *tool = WaitTool::Instance();
    // Having no wait tool at all counts as free. Navigation, fit and zoom are left alone, while
    // Close goes with the output group.
    const bool libero = !tool || !tool->IsActive();
    outputGroup->setEnabled(libero);
    reportGroup->setEnabled(libero);
}

// The report tool bar

void DlgPrintPreview2::fillReportToolBar()
{
    compositionMenu->SetPreferiti(compositions.data());
    updateCompositionButton();
    // clear() takes the actions off the bar without deleting them, so they can be added again.
    // Their buttons are new each time, hence the popup mode and style are set again below.
    reportToolBar->clear();
    if (compositions) {
        if (QLayout *layout = reportToolBar->layout())
            layout->setSpacing(5);
        KorPairModel modello;
        compositions->RiempiModello(modello, true, false);
        // A single composition offers no choice, so its button is left out.
        if (modello.rowCount() > 1) {
            reportToolBar->addAction(compositionAction);
            if (auto *pulsante = qobject_cast<QToolButton *>(
                    reportToolBar->widgetForAction(compositionAction))) {
                // The action has no slot, only a menu, so a press opens it at once; the text shown
                // comes from updateCompositionButton().
                pulsante->setPopupMode(QToolButton::InstantPopup);
                pulsante->setToolButtonStyle(Qt::ToolButtonTextOnly);
            }
        }
    }
    if (creator) {
        reportToolBar->addAction(settingsAction_);
        reportToolBar->addAction(pageNumberingAction_);
        reportToolBar->addAction(refreshAction_);
    } else {
        reportToolBar->addAction(pageNumberingAction_);
        if (asyncCreator)
            reportToolBar->addAction(refreshAction_);
    }
    reportToolBar->addSeparator();
    reportToolBar->addAction(closeAction_);
}

void DlgPrintPreview2::updateCompositionButton()
{
    if (!compositions) {
        compositionAction->setText(QString());
        return;
    }
    const QString ultimo = compositions->GetUltimoSelezionato();
    // "__default__" is an internal mark, so the name of the predefined composition is shown in its
    // place.
    compositionAction->setText(
        ultimo == QLatin1String("__default__") ? compositions->GetNomePredefinito() : ultimo);
}
