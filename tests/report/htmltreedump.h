#pragma once

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/inode.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// A node tree written on one line: tag, ".classes", "[inline style]", "'text'" for runs and
// the children in parentheses, e.g. p('A' div[display:inline;font-weight:bold]('B')).
// Table bodies and columns are shown through the table's visible children.
inline QString DumpTree(const Report::INode *node)
{
    QString out;
    const QString tag = node->TagName();
    if (tag == QLatin1String("span")) {
        out = QLatin1Char('\'') + node->GetText() + QLatin1Char('\'');
    } else {
        out = tag;
    }
    const QStringList classes = const_cast<Report::INode *>(node)->GetClasses();
    if (!classes.isEmpty())
        out += QLatin1Char('.') + classes.join(QLatin1Char('.'));
    if (const Report::CssStyle *style = node->GetStyle()) {
        QStringList declarations;
        QList<int> ids = style->GetAttributeIds();
        std::sort(ids.begin(), ids.end(), [](int a, int b) {
            return Report::AttributeNameFromId(a) < Report::AttributeNameFromId(b);
        });
        for (int id : ids)
            declarations << Report::AttributeNameFromId(id) + QLatin1Char(':')
                                + *style->GetAttribute(id);
        if (!declarations.isEmpty())
            out += QLatin1Char('[') + declarations.join(QLatin1Char(';')) + QLatin1Char(']');
    }
    if (node->GetColumnSpan() > 1)
        out += QLatin1Char('/') + QString::number(node->GetColumnSpan());
    QStringList children;
    for (const Report::INode *child : node->GetChildren())
        children << DumpTree(child);
    if (!children.isEmpty())
        out += QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    return out;
}

// The children of a node, each as DumpTree writes it, separated by blanks.
inline QString DumpChildren(const Report::INode &node)
{
    QStringList children;
    for (const Report::INode *child : node.GetChildren())
        children << DumpTree(child);
    return children.join(QLatin1Char(' '));
}
