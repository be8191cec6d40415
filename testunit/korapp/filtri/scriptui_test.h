#pragma once

#include "korapp/filtri/filtercontext.h"

#include <QObject>

// Self-test of the dialogs of scripts (Korvel.Ui): QML views only from a
// package, a form from a .ui file, and the boxes of a script, answered at
// once by the test answerer. The eight box functions call Korvel.Ui of the
// QtScript engine directly and show real dialogs; they run only when the run
// has the test option INTERACTIVE, and skip otherwise.
class TestScriptUi : public QObject
{
    Q_OBJECT

private slots:
    void testCaricaQmlDaJs();
    void testCaricaQmlDaRcc();
    void testCaricaUi();
    void testDialoghi();
    void testGetDouble();
    void testGetInt();
    void testGetItem();
    void testGetPeriod();
    void testGetText();
    void testShowInformation();
    void testShowQuestion();
    void testShowText();
    void initTestCase();

private:
    bool interactive = false;
    FilterContext filterContextJs{nullptr, QString(), -1, QString()};
    FilterContext filterContextQml{nullptr, QString(), -1, QString()};
    FilterContext filterContext{nullptr, QString(), -1, QString()};
};
