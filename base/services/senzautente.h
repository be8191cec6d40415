#pragma once

#include <QPointer>

class QEvent;
class WaitTool;

// Work done on the GUI thread for a client that is not the user at the
// keyboard (a web request). While a guard lives nothing opens a window or
// waits for the user: message boxes and input boxes answer as a user who
// cancels, messages go to the message list without their box or beep, and
// progress levels show nothing and process no events. The user's input that
// a script engine's own event processing would deliver meanwhile is held and
// posted again, in the order it came, once the last guard has ended: it is
// never delivered inside the work, dropped or reordered. The guards nest.
class SenzaUtente
{
public:
    // GUI thread only.
    SenzaUtente();
    ~SenzaUtente();
    SenzaUtente(const SenzaUtente &) = delete;
    SenzaUtente &operator=(const SenzaUtente &) = delete;

    // True on the GUI thread while a guard lives; false on any other thread.
    static bool Attivo();

    // True for the user's input events that a guard holds.
    static bool IsInputUtente(const QEvent *event);

private:
    QPointer<WaitTool> m_attese[2];
    bool m_bloccatiPrima[2] = {false, false};
};
