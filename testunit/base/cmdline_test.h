#pragma once

#include <QObject>

// Self-test of the program's command line: the program itself, started as a
// child process, opens a document whose name holds accented letters.
class TestCmdLine : public QObject
{
    Q_OBJECT

private slots:
    void testCmdLineApriFile();
};
