/*
 * Appends new items at the end of the list and returns them, so the caller can fill them further.
 */
#include "report/unorderedlistnode.h"

#include "report/listnode.h"

namespace Report {

ListNode *UnorderedListNode::AddItem(const QString &text, const QString &classes)
{
    auto *item = new ListNode(text, classes);
    AppendChild(item);
    return item;
}

ListNode *UnorderedListNode::AddItem()
{
    auto *item = new ListNode();
    AppendChild(item);
    return item;
}

} // namespace Report
