/*
 * Creates list items, appends each one to the list and returns it so that the caller can fill it
 * further.
 */
#include "report/orderedlistnode.h"

#include "report/listnode.h"

namespace Report {

ListNode *OrderedListNode::AddItem(const QString &text, const QString &classes)
{
    auto *item = new ListNode(text, classes);
    AppendChild(item);
    return item;
}

ListNode *OrderedListNode::AddItem()
{
    auto *item = new ListNode();
    AppendChild(item);
    return item;
}

} // namespace Report
