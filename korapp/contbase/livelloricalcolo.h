#pragma once

#include "base/services/waittoolguard.h"

#include <memory>

class TextDef;

// A progress level of a recalculation pass: "Recalculation in progress" on
// the program's progress tool, with the tool's signals blocked while it lives
// when the pass is to run silently (the deferred recalculation after edits).
class LivelloRicalcolo
{
public:
    LivelloRicalcolo(bool silenzioso, qlonglong massimo);
    LivelloRicalcolo(const LivelloRicalcolo &) = delete;
    LivelloRicalcolo &operator=(const LivelloRicalcolo &) = delete;

    // One step; false once the user asked to cancel.
    bool Passo();
    WaitTool *GetWaitTool() const { return m_livello.GetWaitTool(); }

private:
    // Declared first: the signals are unblocked after the level has closed.
    std::unique_ptr<WaitToolBloccaSegnali> m_blocco;
    WaitToolGuard m_livello;
};
