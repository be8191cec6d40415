#pragma once

#include "base/services/waittool.h"

#include <QPointer>
#include <QString>

class TextDef;

// Opens a level of the program's WaitTool for its lifetime and closes it
// exactly once: at Rilascia() or at its end, whichever comes first. Without a
// program-wide tool it does nothing.
class WaitToolGuard
{
public:
    WaitToolGuard(const QString &text, qlonglong maxCount);
    WaitToolGuard(const TextDef &text, qlonglong maxCount);
    explicit WaitToolGuard(qlonglong maxCount);
    // On a given tool rather than the program's one.
    WaitToolGuard(WaitTool *tool, const QString &text, qlonglong maxCount);
    ~WaitToolGuard();

    WaitToolGuard(const WaitToolGuard &) = delete;
    WaitToolGuard &operator=(const WaitToolGuard &) = delete;

    void Rilascia();
    WaitTool *GetWaitTool() const { return m_tool; }

private:
    QPointer<WaitTool> m_tool;
    int m_livello = 0; // the tool's depth with this level open; 0 once closed
};

using WaitToolLock = WaitToolGuard;

// Pauses the program's WaitTool for a modal question while it lives; resumes
// only when it paused.
class WaitToolPausa
{
public:
    explicit WaitToolPausa(WaitTool *tool = WaitTool::Instance());
    ~WaitToolPausa();

    WaitToolPausa(const WaitToolPausa &) = delete;
    WaitToolPausa &operator=(const WaitToolPausa &) = delete;

private:
    QPointer<WaitTool> m_tool;
    bool m_inPausa = false;
};

// Runs a stretch silently: the tool's signals are blocked (and the cursor left
// alone) while it lives; at its end they are unblocked and the state refreshed.
class WaitToolBloccaSegnali
{
public:
    explicit WaitToolBloccaSegnali(WaitTool *tool = WaitTool::Instance());
    ~WaitToolBloccaSegnali();

    WaitToolBloccaSegnali(const WaitToolBloccaSegnali &) = delete;
    WaitToolBloccaSegnali &operator=(const WaitToolBloccaSegnali &) = delete;

private:
    QPointer<WaitTool> m_tool;
    bool m_bloccatiPrima = false;
};
