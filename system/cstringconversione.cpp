/*
 * Turns plain text into text that can be embedded in markup or string literals, and HTML back into
 * plain text. The escapers read the source once, one UTF-16 unit at a time, and append either the
 * unit or its escape to a new string, so escapes already written are not escaped again. The
 * attribute form builds on the XML text form, and the way back from HTML is left to QTextDocument.
 * No state is kept between calls.
 */
#include "system/cstringconversione.h"

#include <QTextDocument>

namespace {

const QString kNbsp = QStringLiteral("&nbsp;");

} // namespace

// Judges one UTF-16 unit, so i must lie within the text. Each half of a surrogate pair is checked
// against its neighbour: both halves of a pair pass in their own calls, and a lone half fails.
bool CStringConversione::CarattereXmlValido(const QChar *text, int size, int i)
{
    const ushort c = text[i].unicode();
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    if (c >= 0xFFFE)
        return false;
    if (QChar::isHighSurrogate(c))
        return i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode());
    if (QChar::isLowSurrogate(c))
        return i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
    return true;
}

QString CStringConversione::StringToXMLText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const QChar *data = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = data[i];
        // The neighbours are looked up in the source text, not in result, where dropped characters
        // would already be gone.
        if (!CarattereXmlValido(data, text.size(), i))
            continue; // XML 1.0 has no form for it, not even a reference
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString CStringConversione::StringToXMLAttributeText(const QString &text)
{
    QString result = StringToXMLText(text);
    // Has to follow the XML escaping: done before it, the "&" of "&apos;" would itself become
    // "&amp;".
    result.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return result;
}

QString CStringConversione::StringToHTMLText(const QString &text, bool plainBlanks)
{
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        default:
            // isSpace also covers tabs, line breaks and the no-break space, so plainBlanks turns
            // those into ordinary blanks as well.
            result += plainBlanks && c.isSpace() ? QChar(QLatin1Char(' ')) : c;
        }
    }
    const QChar blank = QLatin1Char(' ');
    // A text of one blank becomes a single "&nbsp;": after this replacement it ends in ";" and the
    // test for the last blank fails.
    if (result.startsWith(blank))
        result.replace(0, 1, kNbsp);
    if (result.endsWith(blank))
        result.replace(result.size() - 1, 1, kNbsp);
    // Each pair keeps one ordinary blank, so lines can still wrap there: three blanks between
    // words become " &nbsp; ", with no two plain blanks side by side for a browser to collapse.
    if (!plainBlanks)
        result.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    return result;
}

QString CStringConversione::HTMLTextToString(const QString &html)
{
    // The document parses the tags and decodes the entities; toPlainText gives non-breaking blanks
    // back as ordinary ones.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString CStringConversione::StringToJSONText(const QString &text)
{
    // Control characters must be escaped for the result to be valid JSON.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\b':
            result += QLatin1String("\\b");
            break;
        case '\f':
            result += QLatin1String("\\f");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result;
}

QString CStringConversione::StringToLatexText(const QString &text)
{
    QString result;
    result.reserve(text.size() + 8);
    // A single pass matters here, because the escapes contain backslashes and braces that later
    // replacements would escape again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '#':
            result += QLatin1String("\\#");
            break;
        case '$':
            result += QLatin1String("\\$");
            break;
        case '%':
            result += QLatin1String("\\%");
            break;
        case '^':
            // The empty group gives the accent command nothing to sit on; without it the accent
            // would land on the next character.
            result += QLatin1String("\\^{}");
            break;
        case '&':
            result += QLatin1String("\\&");
            break;
        case '_':
            result += QLatin1String("\\_");
            break;
        case '{':
            result += QLatin1String("\\{");
            break;
        case '}':
            result += QLatin1String("\\}");
            break;
        case '~':
            result += QLatin1String("\\~{}");
            break;
        case '\\':
            // The empty group ends the command name, so letters that follow do not become part of
            // it.
            result += QLatin1String("\\textbackslash{}");
            break;
        case '\t':
            result += QLatin1String("\\RightArrowBar");
            break;
        case '\n':
            result += QLatin1String("\\P");
            break;
        // Adds nothing, so CR LF gives the same output as a line feed alone.
        case '\r':
            break;
        default:
            result += c;
        }
    }
    return result;
}
