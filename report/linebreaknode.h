#pragma once

#include "report/basenode.h"

namespace Report {

// A forced line break ("br"); a leaf for visitors.
class LineBreakNode : public BaseNode
{
public:
    LineBreakNode() = default;
    explicit LineBreakNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("br"); }
    void Accept(IDocVisitor *visitor) override;
};

} // namespace Report
