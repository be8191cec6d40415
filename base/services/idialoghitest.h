#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class TestParam;
struct FiltroAnalizzaDati;

// The choice of the compare dialog of self-test runs.
struct TestCompareScelta
{
    QString resultDir;
    QString compareDir;
    QString diffFile; // relative to the folder that holds resultDir, when not absolute
    bool compareOnlyTestedKeys = false;
    bool compareGroupMainKeys = false;
};

// The box that a self-test run asks when a test fails or a fatal error
// arrives. The program installs the real box when it has a window; until
// then, and in headless runs, the null answerer lets the run go on
// and cancels the dialogs.
class IDialoghiTest
{
public:
    virtual ~IDialoghiTest();

    // The critical box "Test fatal error" with Abort and Ignore (default
    // Ignore); the button chosen.
    virtual QMessageBox::StandardButton TestFatalError(const QString &testo) = 0;
    // The run dialog over the record, which it edits in place; true on OK.
    virtual bool EditTestParam(TestParam &param);
    // The compare dialog with its settings; true on OK, with the choice.
    virtual bool GetTestCompare(TestCompareScelta &scelta);
    // The data-analysis dialog over the model (modal), with the named
    // predefined filter sets; nothing for the null answerer.
    virtual void AnalizzaDati(QAbstractItemModel *modello,
                              const QStringList &nomiPredefiniti,
                              const QList<QList<FiltroAnalizzaDati>> &predefiniti);
    // The script-apply dialog; true on OK, with the script and the folder.
    virtual bool GetApplicaScript(QString &script, QString &cartella);

    // The installed answerer, or the null one that answers Ignore.
    static IDialoghiTest *Get();
    // Not owned; null returns to the null answerer.
    static void Set(IDialoghiTest *dialoghi);
};
