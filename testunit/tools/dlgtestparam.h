#pragma once

#include "ui/dialog/dlgbase.h"

#include <QStringList>

#include <memory>

class TestParam;

namespace Ui {
class DlgTestParam;
}

// Edits the parameters of a self-test run in place: OK writes the caller's
// record, Cancel leaves it.
class DlgTestParam : public DlgBase
{
    Q_OBJECT

public:
    DlgTestParam(TestParam &param, QWidget *parent = nullptr);
    ~DlgTestParam() override;

    // Replace the items of the two lists; a non-empty record value stays the edit text.
    void SetInputDirList(const QStringList &list);
    void SetInputSubdirList(const QStringList &list);

    // The suffix of the proposed test names for a sub-directory text.
    static QString GetTestNameSuffix(const QString &subdir);
    // "WIN_" on Windows, "LINUX_" elsewhere: runs of two systems stay apart.
    static QString GetTestNamePrefix();

    Ui::DlgTestParam *GetUi() const { return m_ui.get(); }

protected slots:
    void AggiornaDatiDialog();
    void CmBrowseReferenceDir();
    void CmBrowsenInputDir();
    bool LeggiDatiDialog();
    void SetOptionsForCompleteTest();
    void UpdateCompare();
    void UpdateTestName();
    void UpdateOnlyTestedKeys();

private:
    QString SubdirText() const;

    std::unique_ptr<Ui::DlgTestParam> m_ui;
    TestParam &m_param;
    QString m_testNameIniziale;
};
