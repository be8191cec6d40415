#pragma once

#include "ui/dialog/dlgbase.h"

#include <QStringList>

#include <memory>

class QSettings;

namespace Ui {
class DlgTestCompare;
}

// Asks for the results folder of a run, the reference to compare it with and
// the file of the differences; keeps its own histories in the settings.
class DlgTestCompare : public DlgBase
{
    Q_OBJECT

public:
    static constexpr int kMaxHistory = 5;

    explicit DlgTestCompare(QWidget *parent = nullptr);
    ~DlgTestCompare() override;

    void ReadSettings(QSettings &settings);
    void WriteSettings(QSettings &settings);

    QString GetResultDir() const;
    QString GetCompareDir() const;
    // As typed: relative to the folder that holds the results folder.
    QString GetDiffFile() const;
    bool GetCompareOnlyTestedKeys() const;
    bool GetCompareGroupMainKeys() const;

    // Newest first, at most kMaxHistory; an empty text is kept too.
    static void AddToHistory(QStringList &list, const QString &text);

    Ui::DlgTestCompare *GetUi() const { return m_ui.get(); }

protected slots:
    void CmBrowseInputDir();
    void CmBrowseReferenceDir();
    void CmBrowseOutputFile();
    void UpdateOutputFileName();

private:
    QString CartellaBase() const;

    std::unique_ptr<Ui::DlgTestCompare> m_ui;
    QStringList m_resultHistory;
    QStringList m_compareHistory;
};
