#pragma once

#include "report/basenode.h"

namespace Report {

class ListNode;

// An unordered list ("ul") of ListNode items.
class UnorderedListNode : public BaseNode
{
public:
    UnorderedListNode() = default;
    explicit UnorderedListNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("ul"); }
    ListNode *AddItem(const QString &text, const QString &classes = QString());
    // An item without content.
    ListNode *AddItem();
};

} // namespace Report
