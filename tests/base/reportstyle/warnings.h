/*
 * Records Qt warning messages by swapping the global message handler for as long as the object
 * lives, then restores the handler that was there before.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the qWarning texts written while alive (report style code runs in the GUI thread).
class ReportStyleWarnings
{
public:
    ReportStyleWarnings()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&ReportStyleWarnings::Handler);
    }
    ~ReportStyleWarnings()
    {
        qInstallMessageHandler(m_previous);
        // One slot serves the class, so only one collector may live at a time.
        s_current = nullptr;
    }
    ReportStyleWarnings(const ReportStyleWarnings &) = delete;
    ReportStyleWarnings &operator=(const ReportStyleWarnings &) = delete;

    const QStringList &Messages() const { return m_messages; }

private:
    // Static because Qt takes a plain function pointer; other message types are dropped, not
    // passed on.
    static void Handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_current && type == QtWarningMsg)
            s_current->m_messages.append(message);
    }

    static inline ReportStyleWarnings *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};
