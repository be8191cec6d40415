#pragma once

#include "ui/dialog/dlgbase.h"

#include <QString>

#include <memory>

namespace Ui {
class DlgSaveAndDisplay;
}

// Asks for the name of a file about to be written, relative to a folder, and
// whether to open the file once it is written.
class DlgSaveAndDisplay : public DlgBase
{
    Q_OBJECT

public:
    DlgSaveAndDisplay(const QString &fileName,
                      const QString &filter,
                      const QString &folder,
                      QWidget *parent = nullptr);
    ~DlgSaveAndDisplay() override;

    // The edited name joined with the folder; an absolute name stays as it
    // is, and without a folder the text is returned unchanged.
    QString GetFileName() const;
    bool IsDisplayChecked() const;

protected slots:
    void BrowseFile();
    void AggiornaDatiDlg();

private:
    std::unique_ptr<Ui::DlgSaveAndDisplay> m_ui;
    QString folder;
    QString filter;
};
