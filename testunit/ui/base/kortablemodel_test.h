#pragma once

#include <QObject>

// Self-test of a document table's clipboard through its view: blocks copied
// and pasted back, dates under changing formats, protected rows, whole columns.
class TestKorTableModel : public QObject
{
    Q_OBJECT

private slots:
    void TestClipboard();
    void cleanup();
};
