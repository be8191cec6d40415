/*
 * Keeps a paragraph's text in a child TextNode, so an empty paragraph may have one child or none.
 */
#include "report/paragraphnode.h"

#include "report/textnode.h"

namespace Report {

ParagraphNode::ParagraphNode(const QString &text)
{
    AddChild(new TextNode(text));
}

ParagraphNode::ParagraphNode(const QString &text, const QString &classes)
    : BaseNode(classes)
{
    if (!text.isEmpty())
        AddChild(new TextNode(text));
}

} // namespace Report
