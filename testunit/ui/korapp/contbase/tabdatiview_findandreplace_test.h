#pragma once

#include <QObject>

class ContBase;
class KorCartella;
class KorDataWindow;

// Self-test of find all and replace all in the transactions page of a
// document window: the options, the views, the selection, protected rows,
// the international settings and undo.
class TestTabDatiViewFindAndReplace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initTestCase();
    void cleanupTestCase();
    void testFindAll();
    void testFindAllLocale();
    void testReplaceAll();

private:
    KorCartella *korCartella = nullptr;
    ContBase *contaBase = nullptr;
    KorDataWindow *kdWindow = nullptr;
};
