/*
 * Joins a report output and a wait tool through signals: progress goes from the output to the
 * tool, and cancel goes back. Either may be null, and a connection that needs it is then left out.
 */
#include "report/waittoolreportout.h"

#include "report/ireportout.h"
#include "system/apptext.h"

namespace Report {

// The level counts to 1000, the full permille scale of SetProgress.
WaitToolReportOut::WaitToolReportOut(IReportOut *out, WaitTool *tool)
    : m_out(out)
    , m_level(tool, AppText(AppText::WAIT_LAYOUT_IN_PROGRESS).GetText(), 1000)
{
    if (out)
        connect(out, &IReportOut::LayoutProgressChanged, this, &WaitToolReportOut::SetProgress);
    if (tool && out)
        connect(tool, &WaitTool::canceled, out, &IReportOut::CancelTask);
}

WaitToolReportOut::~WaitToolReportOut() = default;

void WaitToolReportOut::SetProgress(int value)
{
    if (value <= m_lastProgress)
        return;
    m_lastProgress = value;
    if (WaitTool *tool = m_level.GetWaitTool())
        tool->SetActualCount(value);
}

void WaitToolReportOut::SetStatus(const QString &text)
{
    if (WaitTool *tool = m_level.GetWaitTool())
        tool->SetText(text);
}

} // namespace Report
