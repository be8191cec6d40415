#pragma once

#include "report/basenode.h"

namespace Report {

// A list item ("li"); its content flows.
class ListNode : public BaseNode
{
public:
    ListNode() = default;
    // Always adds a text child, also for an empty text.
    explicit ListNode(const QString &text);
    // Adds a text child only for a non-empty text.
    ListNode(const QString &text, const QString &classes);

    QString TagName() const override { return QStringLiteral("li"); }
};

} // namespace Report
