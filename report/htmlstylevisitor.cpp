/*
 * Writes a style attribute by attribute to the caller's stream, so "color" and "red" give
 * "color:red;", while "content" has a form of its own.
 */
#include "report/htmlstylevisitor.h"

#include <QString>
#include <QTextStream>

namespace Report {

HtmlStyleVisitor::HtmlStyleVisitor(QTextStream *stream)
    : m_stream(stream)
{}

void HtmlStyleVisitor::VisitAttribute(const QString &name, const QString &text)
{
    if (name == QLatin1String("content"))
        *m_stream << name << QLatin1String(": pending(") << text << QLatin1String(");");
    else
        *m_stream << name << QLatin1Char(':') << text << QLatin1Char(';');
}

} // namespace Report
