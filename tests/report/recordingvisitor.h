#pragma once

#include "base/reportstyle/inode.h"
#include "report/idocvisitor.h"

#include <QSet>
#include <QStringList>

// Records every visit as "enter td", "leave td", "leaf br" or "text 12"; prunes the given tags.
class RecordingVisitor : public Report::IDocVisitor
{
public:
    explicit RecordingVisitor(bool pageAreas = true, QSet<QString> pruned = {})
        : m_pageAreas(pageAreas)
        , m_pruned(std::move(pruned))
    {}

    bool VisitPageAreas() override { return m_pageAreas; }
    void VisitLeaf(Report::INode *node) override
    {
        m_calls << QStringLiteral("leaf ") + node->TagName();
    }
    bool VisitEnter(Report::INode *node) override
    {
        m_calls << QStringLiteral("enter ") + node->TagName();
        // The enter entry is already in the list at this point, so a pruned tag still shows up in
        // Calls(); the false result is what reports the pruning.
        return !m_pruned.contains(node->TagName());
    }
    void VisitLeave(Report::INode *node) override
    {
        m_calls << QStringLiteral("leave ") + node->TagName();
    }
    void VisitText(Report::INode *node) override
    {
        m_calls << QStringLiteral("text ") + node->GetText();
    }

    QString Calls() const { return m_calls.join(QStringLiteral(", ")); }

private:
    bool m_pageAreas;
    QSet<QString> m_pruned;
    QStringList m_calls;
};
