/*
 * Shows one report at a time in a single window. The report comes either from a creator or as a
 * ready document with its styles; setting one kind drops the other. aggiorna then asks the preview
 * widget to repaint, which reaches disegna through paintRequested. m_inLayout marks the time spent
 * in disegna, during which new reports are refused.
 */
#include "ui/dlgprintpreview2.h"

#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "ui/tabreportcreator.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>

// Becomes null by itself when WA_DeleteOnClose destroys the window, so the next showPreview makes
// a new one.
QPointer<DlgPrintPreview2> DlgPrintPreview2::s_istanza;

DlgPrintPreview2::DlgPrintPreview2(QWidget *parent, Qt::WindowFlags flags)
    : QPrintPreviewDialog(parent, flags)
{
    setObjectName(QStringLiteral("DlgPrintPreview2"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &DlgPrintPreview2::disegna);
}

DlgPrintPreview2::~DlgPrintPreview2() = default;

void DlgPrintPreview2::showPreview(std::shared_ptr<TabReportCreator> creator,
                                   const QString &cartella)
{
    if (!s_istanza)
        s_istanza = new DlgPrintPreview2(QApplication::activeWindow());
    s_istanza->setCreator(std::move(creator), cartella);
    s_istanza->show();
    s_istanza->raise();
    s_istanza->activateWindow();
}

QWidget *DlgPrintPreview2::GetInstance()
{
    return s_istanza.data();
}

bool DlgPrintPreview2::CloseInstance()
{
    if (!s_istanza)
        return true;
    const bool chiusa = s_istanza->close();
    // With WA_DeleteOnClose a successful close only schedules the deletion; deleting here makes
    // GetInstance return null at once. A refused close leaves the window alone.
    if (chiusa && s_istanza)
        delete s_istanza.data();
    return chiusa;
}

QPrintPreviewWidget *DlgPrintPreview2::GetPreviewWidget() const
{
    return findChild<QPrintPreviewWidget *>();
}

int DlgPrintPreview2::GetNumeroPagine() const
{
    const QPrintPreviewWidget *anteprima = GetPreviewWidget();
    return anteprima ? anteprima->pageCount() : 0;
}

void DlgPrintPreview2::setReport(std::shared_ptr<Report::DocumentNode> documento,
                                 std::shared_ptr<Report::CssStyleSheet> stili)
{
    // The call is dropped, not queued: replacing the shared pointers now could free the report
    // that disegna is printing.
    if (m_inLayout)
        return;
    m_creator.reset();
    m_documento = std::move(documento);
    m_stili = std::move(stili);
    aggiorna();
}

void DlgPrintPreview2::setCreator(std::shared_ptr<TabReportCreator> creator,
                                  const QString &cartella)
{
    if (m_inLayout)
        return;
    m_documento.reset();
    m_stili.reset();
    m_creator = std::move(creator);
    m_cartella = cartella;
    if (m_creator) {
        setWindowTitle(m_creator->GetTitolo());
        if (QPrintPreviewWidget *anteprima = GetPreviewWidget()) {
            // Only 1 means landscape; any other value gives portrait.
            if (m_creator->GetOrientamento() == 1)
                anteprima->setLandscapeOrientation();
            else
                anteprima->setPortraitOrientation();
        }
    }
    aggiorna();
}

void DlgPrintPreview2::aggiorna()
{
    // Before the first show no request is needed, as QPrintPreviewDialog then lays the pages out
    // itself.
    if (!isVisible())
        return;
    if (QPrintPreviewWidget *anteprima = GetPreviewWidget())
        anteprima->updatePreview();
}

void DlgPrintPreview2::disegna(QPrinter *printer)
{
    if (!printer || m_inLayout)
        return;
    m_inLayout = true;
    if (m_creator) {
        m_creator->Stampa(printer);
    } else if (m_documento && m_stili) {
        // The whole sheet in points, margins included: A4 portrait gives 595 x 842.
        const QSizeF pagina = printer->pageLayout().fullRectPoints().size();
        Report::ReportExporterTool strumento(m_documento.get(), m_stili.get(), pagina, nullptr);
        strumento.Print(printer);
    }
    m_inLayout = false;
}
