#pragma once

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class TabReportCreator;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The program's single print preview of a report: laid out again for the
// preview printer's page whenever the preview repaints.
class DlgPrintPreview2 : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit DlgPrintPreview2(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DlgPrintPreview2() override;

    // Shows the single preview window (made on first use, with the active
    // window as parent) on the creator's report.
    static void showPreview(std::shared_ptr<TabReportCreator> creator, const QString &cartella);
    // The preview window while it exists, else null.
    static QWidget *GetInstance();
    // Closes the preview window; true when it closed or did not exist.
    static bool CloseInstance();

    // A ready report in place of a creator's.
    void setReport(std::shared_ptr<Report::DocumentNode> documento,
                   std::shared_ptr<Report::CssStyleSheet> stili);
    void setCreator(std::shared_ptr<TabReportCreator> creator, const QString &cartella);
    QPrintPreviewWidget *GetPreviewWidget() const;
    // Pages of the last layout.
    int GetNumeroPagine() const;

private slots:
    void disegna(QPrinter *printer);

private:
    void aggiorna();

    std::shared_ptr<TabReportCreator> m_creator;
    std::shared_ptr<Report::DocumentNode> m_documento;
    std::shared_ptr<Report::CssStyleSheet> m_stili;
    QString m_cartella;
    bool m_inLayout = false;

    static QPointer<DlgPrintPreview2> s_istanza;
};
