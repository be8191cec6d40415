#pragma once

#include "report/basenode.h"

namespace Report {

class ListNode;

// An ordered list ("ol") of ListNode items.
class OrderedListNode : public BaseNode
{
public:
    OrderedListNode() = default;
    explicit OrderedListNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("ol"); }
    ListNode *AddItem(const QString &text, const QString &classes = QString());
    // An item without content.
    ListNode *AddItem();
};

} // namespace Report
