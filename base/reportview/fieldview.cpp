/*
 * Looks the node's text up as a variable name on every read, so a value set later shows at the
 * next read.
 */
#include "base/reportview/fieldview.h"

#include "base/reportstyle/inode.h"

namespace Report {

FieldView::FieldView(INode *node, CssStyleSheet *sheet, IView *parent, int start)
    : TextView(node, sheet, parent, start)
{}

QString FieldView::GetText() const
{
    return GetVariable(m_node->GetText());
}

const QString &FieldView::ReadText(QString *buffer) const
{
    *buffer = GetText();
    // The reference points into the caller's buffer and lives no longer than it.
    return *buffer;
}

TextView *FieldView::CreateContinuation(int start)
{
    return new FieldView(m_node, GetStyleSheet(), m_parent, start);
}

} // namespace Report
