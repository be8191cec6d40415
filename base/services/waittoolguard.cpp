/*
 * Scope objects that pair calls on a WaitTool: open and close a level, pause and resume, block and
 * restore signals. Each holds the tool through a QPointer, so when the tool is destroyed first,
 * the destructor does nothing.
 */
#include "base/services/waittoolguard.h"

#include "system/textdef.h"

WaitToolGuard::WaitToolGuard(const QString &text, qlonglong maxCount)
    : WaitToolGuard(WaitTool::Instance(), text, maxCount)
{}

WaitToolGuard::WaitToolGuard(const TextDef &text, qlonglong maxCount)
    : WaitToolGuard(WaitTool::Instance(), text.GetTextProgramma(), maxCount)
{}

WaitToolGuard::WaitToolGuard(qlonglong maxCount)
    : WaitToolGuard(WaitTool::Instance(), QString(), maxCount)
{}

WaitToolGuard::WaitToolGuard(WaitTool *tool, const QString &text, qlonglong maxCount)
    : m_tool(tool)
{
    if (m_tool.isNull())
        return;
    m_tool->Inizia(text, maxCount);
    // Read after Inizia, so the depth includes this level: on a tool with two open levels the
    // guard stores 3.
    m_livello = m_tool->GetLivelli();
}

WaitToolGuard::~WaitToolGuard()
{
    Rilascia();
}

void WaitToolGuard::Rilascia()
{
    const int livello = m_livello;
    // Zeroed before closing, so the destructor finds nothing left to close after an explicit
    // release.
    m_livello = 0;
    // A level already dropped (Svuota) is not closed again at someone else's cost.
    if (livello > 0 && !m_tool.isNull() && m_tool->GetLivelli() >= livello)
        m_tool->Fine();
}

WaitToolPausa::WaitToolPausa(WaitTool *tool)
    : m_tool(tool)
{
    if (m_tool.isNull() || !m_tool->IsActive())
        return;
    m_tool->Pausa();
    m_inPausa = true;
}

WaitToolPausa::~WaitToolPausa()
{
    if (m_inPausa && !m_tool.isNull())
        m_tool->Riprendi();
}

WaitToolBloccaSegnali::WaitToolBloccaSegnali(WaitTool *tool)
    : m_tool(tool)
{
    if (!m_tool.isNull())
        m_bloccatiPrima = m_tool->blockSignals(true);
}

WaitToolBloccaSegnali::~WaitToolBloccaSegnali()
{
    if (m_tool.isNull())
        return;
    // Restores the earlier state, so an inner blocker leaves signals blocked for the outer one.
    m_tool->blockSignals(m_bloccatiPrima);
    m_tool->Refresh();
}
