#pragma once

#include "ui/dialog/dlgbase.h"

#include <QFileDialog>

namespace Ui {
class DlgApplicaScript;
}

// Asks for a script and the folder whose files it is applied to. Its size,
// position and both lines are kept in the "Test" settings group, sub-group
// "DlgApplicaScript", when it is closed or accepted.
class DlgApplicaScript : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgApplicaScript(QWidget *parent = nullptr);
    ~DlgApplicaScript() override;

    QString GetScript() const;
    QString GetCartella() const;
    Ui::DlgApplicaScript *GetUi() const { return ui; }

public slots:
    void accept() override;

protected slots:
    void CmBrowseScript();
    void CmBrowseFolder();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ScriviImpostazioni() const;

    Ui::DlgApplicaScript *ui;
};

// A file dialog that picks a file or a folder: a highlighted folder turns it
// into a folder choice.
class DlgOpenDirExt : public QFileDialog
{
    Q_OBJECT

public:
    DlgOpenDirExt(QWidget *parent, Qt::WindowFlags flags);
    explicit DlgOpenDirExt(QWidget *parent = nullptr,
                           const QString &caption = QString(),
                           const QString &directory = QString(),
                           const QString &filter = QString());

protected slots:
    void currentFileChanged(const QString &path);
};
