#pragma once

#include <QMessageBox>
#include <QString>

// The box that a self-test run asks when a test fails or a fatal error
// arrives. The program installs the real box when it has a window; until
// then, and in headless runs, the null answerer lets the run go on.
class IDialoghiTest
{
public:
    virtual ~IDialoghiTest();

    // The critical box "Test fatal error" with Abort and Ignore (default
    // Ignore); the button chosen.
    virtual QMessageBox::StandardButton TestFatalError(const QString &testo) = 0;

    // The installed answerer, or the null one that answers Ignore.
    static IDialoghiTest *Get();
    // Not owned; null returns to the null answerer.
    static void Set(IDialoghiTest *dialoghi);
};
