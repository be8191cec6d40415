#include "report/latexplainvisitor.h"

#include "report/nodeattributes.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "system/cstringconversione.h"

#include <QTextStream>

namespace Report {

namespace {
quint16 SpanOf(INode *node)
{
    const auto *cell = dynamic_cast<TableCellNode *>(node);
    return cell ? cell->GetColumnSpan() : 1;
}
} // namespace

LatexPlainVisitor::LatexPlainVisitor(QTextStream *stream)
    : m_stream(stream)
{}

LatexPlainVisitor::~LatexPlainVisitor()
{
    m_stream->flush();
}

QString LatexPlainVisitor::Escape(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return CStringConversione::StringToLatexText(plain);
}

bool LatexPlainVisitor::VisitEnter(INode *node)
{
    const QString tag = node->TagName();
    if (tag == QLatin1String("td")) {
        if (m_cellWritten)
            *m_stream << QLatin1String(" & ");
        const quint16 span = SpanOf(node);
        if (span > 1)
            *m_stream << QLatin1String("\\multicolumn{") << span << QLatin1String("}{l}{");
    } else if (tag == QLatin1String("tr")) {
        m_cellWritten = false;
    } else if (tag == QLatin1String("table")) {
        if (const auto *table = dynamic_cast<TableNode *>(node)) {
            *m_stream << QLatin1String("\\begin{tabular}{");
            for (quint16 i = 0; i < table->ColumnCount(); ++i)
                *m_stream << QLatin1String(" l ");
            *m_stream << QLatin1String("}\n");
        }
    }
    return true;
}

void LatexPlainVisitor::VisitText(INode *node)
{
    if (m_needSpace)
        *m_stream << QLatin1Char(' ');
    const bool excluded = node->GetAttribute(NodeAttributes::TestExclude()) != nullptr;
    if (excluded)
        *m_stream << QLatin1String("\\excltest{");
    *m_stream << Escape(node->GetText());
    if (excluded)
        *m_stream << QLatin1Char('}');
    m_needSpace = true;
}

void LatexPlainVisitor::VisitLeave(INode *node)
{
    const QString tag = node->TagName();
    if (tag == QLatin1String("td")) {
        if (SpanOf(node) > 1)
            *m_stream << QLatin1Char('}');
        m_cellWritten = true;
    } else if (tag == QLatin1String("tr")) {
        *m_stream << QLatin1String("\\\\\n");
        m_cellWritten = false;
    } else if (tag == QLatin1String("table")) {
        if (dynamic_cast<TableNode *>(node))
            *m_stream << QLatin1String("\\end{tabular}\n");
    } else if (tag == QLatin1String("p") || tag == QLatin1String("div")) {
        *m_stream << QLatin1String("\\\\\n");
    } else if (tag == QLatin1String("body")) {
        *m_stream << QLatin1Char('\n');
    } else if (m_needSpace) {
        *m_stream << QLatin1Char(' ');
    }
    m_needSpace = false;
}

void LatexPlainVisitor::Begin(const QString &title)
{
    *m_stream << QLatin1String("\\documentclass{report}\n");
    *m_stream << QLatin1String("\\title{") << Escape(title) << QLatin1String("}\n");
    *m_stream << QLatin1String("\\begin{document}\n");
    *m_stream << QLatin1String("\\newcommand{\\excltest}[1]{#1}\n");
}

void LatexPlainVisitor::End()
{
    *m_stream << QLatin1String("\\end{document}\n");
}

} // namespace Report
