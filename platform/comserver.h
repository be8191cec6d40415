#pragma once

#include <QWidget>

class QObject;
class QStringList;

// The automation object of the program. This system has no COM: the program
// never runs as an automation server, and the object is a hidden widget that
// main keeps while the program runs. Files dropped on the program arrive as
// file-open events of the application, as the main window expects them.
class ComServer : public QWidget
{
public:
    explicit ComServer(QWidget *parent = nullptr);

    // Never started as automation server here.
    static bool isServer() { return false; }

    // "-activex", "-embedding", "-regserver", "-unregserver" or "-dumpidl",
    // also with "/" in place of "-", in any case; the whole argument.
    static bool isComSwitch(const char *argument);
    // The first COM switch after the program path makes this print
    // "COM automation is not available on this system" on stderr and answer
    // true: main then exits with 1 before creating any window.
    static bool refuseComSwitches(int argc, char *argv[]);

    // Posts one QFileOpenEvent per non-empty name, in order, to the receiver
    // (the application object when null). They are handled later, in the
    // receiver's thread.
    static void postDroppedFiles(const QStringList &names, QObject *receiver = nullptr);
};
