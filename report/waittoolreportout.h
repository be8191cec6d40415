#pragma once

#include "base/services/waittoolguard.h"

#include <QObject>
#include <QPointer>

namespace Report {

class IReportOut;

// Shows a report output's layout progress on the program's WaitTool for its lifetime (one
// layout), and passes the tool's cancel on to the output.
class WaitToolReportOut : public QObject
{
    Q_OBJECT

public:
    // Without a tool (none given and no program-wide one) it does nothing.
    explicit WaitToolReportOut(IReportOut *out, WaitTool *tool = WaitTool::Instance());
    // Closes the progress level.
    ~WaitToolReportOut() override;

protected slots:
    // Permille; values not above the last one are ignored, so the bar never moves back.
    void SetProgress(int value);
    void SetStatus(const QString &text);

private:
    int m_lastProgress = 0;
    QPointer<IReportOut> m_out;
    WaitToolGuard m_level;
};

} // namespace Report
