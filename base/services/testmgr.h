#pragma once

#include <QObject>

// The process-wide switch of the developer test menu: the developer options
// ask for it, the main window answers ShowTestMenuRequested.
class TestMgr : public QObject
{
    Q_OBJECT

public:
    // Created on the first call.
    static TestMgr *Instance();
    static void DestroyInstance();

signals:
    void ShowTestMenuRequested(bool show);

public slots:
    void showTestMenu();
    void hideTestMenu();

private:
    TestMgr() = default;
};
