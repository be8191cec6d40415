/*
 * Prints a style rule as CSS text: selector and opening brace, then the attributes, then the
 * closing brace. Begin and end share the depth, one raising and the other lowering it, so their
 * calls must come in pairs.
 */
#include "report/htmlcssvisitor.h"

#include "base/reportstyle/icssstyle.h"

#include <QString>
#include <QTextStream>

namespace Report {

HtmlCssVisitor::HtmlCssVisitor(QTextStream *stream, int depth, bool pretty, int sheetMode)
    : HtmlStyleVisitor(stream)
    , m_depth(depth)
    , m_pretty(pretty)
    , m_sheetMode(sheetMode)
{}

void HtmlCssVisitor::WriteIndent()
{
    // Three blanks a level: depth 2 gives six.
    if (m_pretty)
        *m_stream << QString(3 * m_depth, QLatin1Char(' '));
}

void HtmlCssVisitor::WriteLineEnd()
{
    if (m_pretty)
        *m_stream << QLatin1Char('\n');
}

void HtmlCssVisitor::VisitStyleBegin(const ICssStyle *style)
{
    WriteIndent();
    // The selector text ends with one blank.
    *m_stream << style->GetSelectorText() << QLatin1Char('{');
    WriteLineEnd();
    ++m_depth;
}

void HtmlCssVisitor::VisitAttribute(const QString &name, const QString &text)
{
    WriteIndent();
    HtmlStyleVisitor::VisitAttribute(name, text);
    WriteLineEnd();
}

int HtmlCssVisitor::VisitStyleEnd(const ICssStyle *)
{
    // Lowered before the indent, so that the brace lines up with its selector.
    --m_depth;
    WriteIndent();
    *m_stream << QLatin1Char('}');
    WriteLineEnd();
    return 0;
}

} // namespace Report
