#pragma once

#include "report/basenode.h"

namespace Report {

// Classes and an inline style for one table column ("col"); a leaf for visitors.
class TableColumnNode : public BaseNode
{
public:
    TableColumnNode() = default;
    explicit TableColumnNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("col"); }
    void Accept(IDocVisitor *visitor) override;
};

} // namespace Report
