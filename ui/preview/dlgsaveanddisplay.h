#pragma once

#include "ui/dialog/dlgbase.h"
#include "ui_dlgsaveanddisplay.h"

#include <QString>

// Asks for the name of a file about to be written, relative to a folder, and
// whether to open the file once it is written.
class DlgSaveAndDisplay : public DlgBase, public Ui::DlgSaveAndDisplay
{
    Q_OBJECT

public:
    DlgSaveAndDisplay(const QString &fileName,
                      const QString &filter,
                      const QString &folder,
                      QWidget *parent = nullptr);

    // The edited name joined with the folder; an absolute name stays as it
    // is, and without a folder the text is returned unchanged.
    QString GetFileName() const;
    bool IsDisplayChecked() const;

protected slots:
    void BrowseFile();
    void AggiornaDatiDlg();

private:
    QString folder;
    QString filter;
};
