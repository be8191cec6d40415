#include "report/listnode.h"

#include "report/textnode.h"

namespace Report {

ListNode::ListNode(const QString &text)
{
    AddChild(new TextNode(text));
}

ListNode::ListNode(const QString &text, const QString &classes)
    : BaseNode(classes)
{
    if (!text.isEmpty())
        AddChild(new TextNode(text));
}

} // namespace Report
