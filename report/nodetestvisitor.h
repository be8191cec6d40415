#pragma once

#include "report/idocvisitor.h"

#include <QString>
#include <QStringList>

namespace Report {

// Extracts the test markers of a document body as lines "section_sub name value".
class NodeTestVisitor : public IDocVisitor
{
public:
    bool VisitPageAreas() override { return false; }
    void VisitLeaf(INode *node) override;
    bool VisitEnter(INode *node) override;
    void VisitLeave(INode *node) override;
    void VisitText(INode *) override {}

    QString GetResult() const { return m_result; }

private:
    void WriteLine(const QString &name, const QString &value);

    QStringList m_sections;
    QString m_result;
};

} // namespace Report
