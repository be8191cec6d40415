/*
 * Supplies the "div" element of the report tree, with or without CSS classes, leaving everything
 * else to BaseNode.
 */
#pragma once

#include "report/basenode.h"

namespace Report {

// A block container ("div").
class SectionNode : public BaseNode
{
public:
    SectionNode() = default;
    explicit SectionNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("div"); }
};

} // namespace Report
