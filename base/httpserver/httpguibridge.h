#pragma once

#include <functional>

class HttpResponse;

// Runs the document work of the web server's handlers on the GUI thread, which
// owns the documents. A task waits while a progress level (WaitTool) is open,
// so it never runs inside a nested event loop of a running operation, and
// runs without the user (SenzaUtente): it opens no box, shows no progress and
// processes no events, so the user's input waits for the task's end.
class HttpGuiBridge
{
public:
    // Default wait of Esegui: the server setting "guiTimeout", 30000 ms unless set.
    static constexpr int kTimeoutPredefinitoMs = 30000;

    // Runs fn on the GUI thread and returns once it ran: true. False when it did
    // not run within timeoutMs (0: the default wait, see SetTimeoutPredefinito) or
    // the bridge was closed; the caller then answers 503 (RispondiOccupato).
    // Called on the GUI thread, fn runs at once.
    static bool Esegui(const std::function<void()> &fn, int timeoutMs = 0);

    // Writes the 503 reply of a task that did not run.
    static void RispondiOccupato(HttpResponse &response);

    static void SetTimeoutPredefinito(int timeoutMs);
    static int TimeoutPredefinito();

    // GUI thread. Chiudi makes queued and later tasks fail at once, without
    // running them; Apri accepts tasks again. The server closes it on Stop.
    static void Chiudi();
    static void Apri();
    static bool IsAperto();
};
