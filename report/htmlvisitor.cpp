#include "report/htmlvisitor.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/inode.h"
#include "report/htmlstylevisitor.h"
#include "report/nodeattributes.h"
#include "system/cstringconversione.h"

#include <QTextStream>

namespace Report {

namespace {
const QLatin1String kDocType("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">");
}

HtmlVisitor::HtmlVisitor(QTextStream *stream)
    : m_stream(stream)
{}

QString HtmlVisitor::Escape(const QString &text)
{
    return CStringConversione::StringToXMLText(text);
}

void HtmlVisitor::WriteBreak()
{
    if (m_indent)
        *m_stream << QLatin1Char('\n') << QString(3 * m_depth, QLatin1Char(' '));
}

void HtmlVisitor::WriteStartTag(INode *node, bool selfClosed)
{
    QTextStream &out = *m_stream;
    out << QLatin1Char('<') << node->TagName();
    const QStringList &classes = node->GetClasses();
    if (!classes.isEmpty())
        out << QLatin1String(" class=\"") << Escape(classes.join(QLatin1Char(' ')))
            << QLatin1Char('"');
    if (node->GetColumnSpan() > 1)
        out << QLatin1String(" colspan=\"") << node->GetColumnSpan() << QLatin1Char('"');
    const QStringList names = node->GetAttributeNames();
    for (const QString &name : names) {
        const QString *value = node->GetAttribute(name);
        out << QLatin1Char(' ') << name << QLatin1String("=\"")
            << Escape(value ? *value : QString()) << QLatin1Char('"');
    }
    if (const CssStyle *style = node->GetStyle()) {
        QString styleText;
        QTextStream styleStream(&styleText);
        HtmlStyleVisitor styleVisitor(&styleStream);
        style->Accept(&styleVisitor);
        styleStream.flush();
        // A quoted font family would otherwise end the attribute.
        out << QLatin1String(" style=\"") << Escape(styleText) << QLatin1Char('"');
    }
    if (selfClosed)
        out << QLatin1String(" /");
    out << QLatin1Char('>');
}

void HtmlVisitor::VisitLeaf(INode *node)
{
    WriteBreak();
    WriteStartTag(node, true);
    m_lastWritten = EndTag;
}

bool HtmlVisitor::VisitEnter(INode *node)
{
    WriteBreak();
    WriteStartTag(node, false);
    if (const QString *url = node->GetUrlLink())
        *m_stream << QLatin1String("<a href=\"") << Escape(*url) << QLatin1String("\">");
    ++m_depth;
    m_lastWritten = StartTag;
    return !(m_pruneZero && node->GetClasses().contains(QLatin1String("zero")));
}

void HtmlVisitor::VisitText(INode *node)
{
    const QString text = node->GetText();
    if (text.trimmed().isEmpty())
        *m_stream << QLatin1String("&nbsp;");
    else
        *m_stream << Escape(text);
    m_lastWritten = Text;
}

void HtmlVisitor::VisitLeave(INode *node)
{
    --m_depth;
    if (m_lastWritten == EndTag)
        WriteBreak();
    if (node->GetUrlLink())
        *m_stream << QLatin1String("</a>");
    *m_stream << QLatin1String("</") << node->TagName() << QLatin1Char('>');
    m_lastWritten = EndTag;
}

void HtmlVisitor::Begin(const QString &title, const QString &styleText, bool indent, bool writeBody)
{
    m_indent = indent;
    m_writeBody = writeBody;
    QTextStream &out = *m_stream;
    out << kDocType << QLatin1Char('\n');
    out << QLatin1String("<html>\n<head>\n");
    out << QLatin1String("<title>") << Escape(title) << QLatin1String("</title>\n");
    out << QLatin1String(
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n");
    out << QLatin1String("<meta http-equiv=\"Content-Language\" content=\"") << Escape(m_language)
        << QLatin1String("\" />\n");
    if (!styleText.isEmpty()) {
        const QString indentation(3 * m_depth, QLatin1Char(' '));
        out << QLatin1String("<style type=\"text/css\">\n");
        out << indentation << QLatin1String("table{border-collapse:collapse;}\n");
        out << indentation << QLatin1String("td{vertical-align: top;}\n");
        out << indentation << QLatin1String("caption{text-align: left;}\n");
        out << styleText << QLatin1String("</style>");
    }
    out << QLatin1String("</head>\n");
    if (m_writeBody)
        out << QLatin1String("<body>\n");
}

void HtmlVisitor::End()
{
    if (m_writeBody)
        *m_stream << QLatin1String("</body>\n");
    *m_stream << QLatin1String("</html>\n");
}

} // namespace Report
