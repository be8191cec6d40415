/*
 * Builds a report node tree and fills a style sheet from HTML or plain text. HTML is first
 * repaired and expanded as text, then parsed as XML; the style sources go to the sheet, and a
 * recursive walk turns the body into nodes, attaching a new node to its parent only after its own
 * content is done. Scripts take part at three points: HTML placeholders during expansion, head
 * scripts after parsing, and body script elements during the walk. They share one session, made of
 * the file provider and the evaluator, which Convert opens and closes around the work.
 */
#include "report/htmltoreport.h"

#include "base/document/korcartella.h"
#include "base/file/fileproviderkorvel.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "report/documentnode.h"
#include "report/headingnode.h"
#include "report/listnode.h"
#include "report/orderedlistnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/unorderedlistnode.h"
#include "report/virtualnode.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace Report {

namespace {

// Attribute numbers for CssStyle::SetAttribute, used by the default rules; they must agree with
// the numbering that CssStyle uses.
constexpr int kAttrMargin = 6;
constexpr int kAttrMarginTop = 7;
constexpr int kAttrMarginBottom = 8;
// Fields of the attachment table: a row is looked up by name in the first, and the second holds
// the attachment as JSON.
constexpr int kRowId = 100;
constexpr int kAllegati = 105;
// A wider span only makes a hostile text lay out for ever.
constexpr int kMaxColumnSpan = 1000;

const QLatin1String kDocuments("documents:");
const QLatin1String kFile("file:");

void AddRule(CssStyleSheet *styleSheet, const char *selector, int attribute, const char *value)
{
    auto *style = new CssStyle(QString::fromLatin1(selector));
    style->SetAttribute(attribute, QString::fromLatin1(value));
    styleSheet->AddStyle(style);
}

QString ReadText(QIODevice &device)
{
    QTextStream stream(&device);
    // UTF-8 unless the data starts with a UTF-16 or UTF-32 byte order mark, which then decides the
    // encoding.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

// Maps the size of a font element to a CSS keyword: "2" gives small, "7" gives xx-large. 3,
// numbers below 1 and text that is no number end as medium.
QString FontSize(const QString &value)
{
    bool ok = false;
    const int size = value.toInt(&ok);
    if (!ok)
        return QStringLiteral("medium");
    switch (size) {
    case 1:
        return QStringLiteral("x-small");
    case 2:
        return QStringLiteral("small");
    case 4:
        return QStringLiteral("large");
    case 5:
        return QStringLiteral("x-large");
    default:
        return size >= 6 ? QStringLiteral("xx-large") : QStringLiteral("medium");
    }
}

// Used when a node is created, so these values are in place before ApplyAttributes adds the
// element's own.
void SetInline(INode *node, std::initializer_list<std::pair<const char *, const char *>> values)
{
    for (const auto &value : values)
        node->SetStyleAttributeByName(QString::fromLatin1(value.first),
                                      QString::fromLatin1(value.second));
}

template<typename Heading>
INode *NewHeading()
{
    return new Heading();
}

// The node of an element, or null for an element that is skipped.
INode *CreateNode(const QString &tag)
{
    if (tag == QLatin1String("p"))
        return new ParagraphNode();
    if (tag == QLatin1String("span"))
        return new TextNode();
    if (tag == QLatin1String("table"))
        return new TableNode();
    if (tag == QLatin1String("col"))
        return new TableColumnNode();
    if (tag == QLatin1String("tr"))
        return new TableRowNode();
    if (tag == QLatin1String("td"))
        return new TableCellNode(1);
    if (tag == QLatin1String("th"))
        return new TableHeaderCellNode(1);
    if (tag == QLatin1String("h1"))
        return NewHeading<Heading1Node>();
    if (tag == QLatin1String("h2"))
        return NewHeading<Heading2Node>();
    if (tag == QLatin1String("h3"))
        return NewHeading<Heading3Node>();
    if (tag == QLatin1String("h4"))
        return NewHeading<Heading4Node>();
    if (tag == QLatin1String("h5"))
        return NewHeading<Heading5Node>();
    if (tag == QLatin1String("h6"))
        return NewHeading<Heading6Node>();
    if (tag == QLatin1String("ol"))
        return new OrderedListNode();
    if (tag == QLatin1String("ul"))
        return new UnorderedListNode();
    if (tag == QLatin1String("li"))
        return new ListNode();
    // Reached by each tag without a node class of its own, so the result is never null: "div", "a"
    // or "br" become plain sections, and the inline tags below get their look from style values or
    // a class.
    auto *section = new SectionNode();
    if (tag == QLatin1String("b") || tag == QLatin1String("strong")) {
        SetInline(section, {{"font-weight", "bold"}, {"display", "inline"}});
    } else if (tag == QLatin1String("i")) {
        SetInline(section, {{"font-style", "italic"}, {"display", "inline"}});
    } else if (tag == QLatin1String("u")) {
        SetInline(section, {{"text-decoration", "underline"}, {"display", "inline"}});
    } else if (tag == QLatin1String("strike")) {
        section->AddClasses(QStringLiteral("strike"));
        SetInline(section, {{"display", "inline"}});
    } else if (tag == QLatin1String("font")) {
        SetInline(section, {{"display", "inline"}});
    } else if (tag == QLatin1String("script")) {
        section->AddClasses(QStringLiteral("script"));
        SetInline(section, {{"display", "inline"}});
    }
    return section;
}

// Escapes the body of every script element, so that script text never breaks the XML.
QString EscapeScriptBodies(const QString &html)
{
    // A body "a<b" becomes "a&lt;b"; the XML parser turns the entity back, so the evaluator still
    // gets "a<b".
    static const QRegularExpression open(QStringLiteral("<script(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(QStringLiteral("</script\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch start = open.match(text, from);
        if (!start.hasMatch())
            break;
        // "<script .../>" has no body.
        if (start.captured(1).endsWith(QLatin1Char('/'))) {
            from = start.capturedEnd();
            continue;
        }
        const QRegularExpressionMatch end = close.match(text, start.capturedEnd());
        // Without an end tag the body has no known end, so the rest stays as written.
        if (!end.hasMatch())
            break;
        const int bodyStart = start.capturedEnd();
        const QString escaped =
            text.mid(bodyStart, end.capturedStart() - bodyStart).toHtmlEscaped();
        text.replace(bodyStart, end.capturedStart() - bodyStart, escaped);
        // Counts the escaped length, since escaping makes the text longer: "<" grows from one
        // character to four.
        from = bodyStart + escaped.size() + end.capturedLength();
    }
    return text;
}

// Linked sheets and style elements both pass here, so their px values are converted once. A second
// pass would shrink 12px to 9px and then to 6.75px.
void ParseStyle(CssStyleSheet *styleSheet, const QString &text)
{
    if (!text.isEmpty())
        styleSheet->Parse(HtmlToReport::ConvertPx(text));
}

} // namespace

const QLatin1String HtmlToReport::PageBreakMarker("${PAGEBREAK}");

HtmlToReport::HtmlToReport(KorCartella *document)
    : QObject(nullptr)
    , m_document(document)
{}

HtmlToReport::~HtmlToReport()
{
    // Closes a session left open by a direct call of ExpandPlaceholders, which begins one but does
    // not end it.
    EndSession();
}

// May be called repeatedly: it builds just what is missing, so later calls in a conversion reuse
// the provider and the evaluator. The evaluator is tested on its own, because a session begun
// without scripts has a provider but no evaluator.
void HtmlToReport::BeginSession()
{
    if (!m_provider) {
        m_provider = QSharedPointer<FileProviderKorvel>::create();
        // Holds a use of the document until the session ends, so nothing processed while a
        // script runs can close it under the conversion.
        m_provider->SetDocument(m_document);
    }
    if (!m_script && m_scriptFactory)
        m_script = m_scriptFactory(m_document, m_provider);
}

void HtmlToReport::EndSession()
{
    // The evaluator goes before the provider it was built with, the reverse of their creation.
    m_script.reset();
    m_provider.reset();
}

void HtmlToReport::AddDefaultStyles(CssStyleSheet *styleSheet)
{
    if (!styleSheet)
        return;
    AddRule(styleSheet, "@page", kAttrMargin, "20mm 20mm 20mm 20mm ");
    AddRule(styleSheet, "phead", kAttrMarginBottom, "10mm ");
    AddRule(styleSheet, "pfoot", kAttrMarginTop, "10mm ");
}

bool HtmlToReport::Convert(const QString &html, INode *root, CssStyleSheet *styleSheet)
{
    if (!root || !styleSheet)
        return false;
    // ConvertParsed returns from several places; wrapping it here ends the session for each of
    // them.
    BeginSession();
    const bool result = ConvertParsed(html, root, styleSheet);
    EndSession();
    return result;
}

bool HtmlToReport::ConvertParsed(const QString &html, INode *root, CssStyleSheet *styleSheet)
{
    // Tags are closed before the placeholders are expanded, so HTML that a script returns is not
    // repaired and must be well-formed as it comes.
    const QString text = ExpandPlaceholders(PrepareHtml(html));
    QDomDocument dom;
    // A text that cannot be parsed leaves here before the sheet or the root is touched, though its
    // HTML placeholders have run by then.
    if (!dom.setContent(text))
        return false;
    const QDomElement htmlElement = dom.documentElement();
    if (htmlElement.tagName().toLower() != QLatin1String("html"))
        return false;

    const QDomElement head = htmlElement.firstChildElement(QStringLiteral("head"));
    if (!head.isNull()) {
        // The results are discarded; what can last is the effect on the evaluator, which the body
        // scripts share. HTML placeholders were evaluated earlier, during expansion, so they run
        // before these scripts.
        if (ScriptsEnabled()) {
            for (QDomElement script = head.firstChildElement(QStringLiteral("script"));
                 !script.isNull();
                 script = script.nextSiblingElement(QStringLiteral("script"))) {
                const QString src = script.attribute(QStringLiteral("src"));
                if (!script.text().isEmpty() || !src.isEmpty())
                    EvaluateScript(script.text(), src);
            }
        }
        for (QDomElement link = head.firstChildElement(QStringLiteral("link")); !link.isNull();
             link = link.nextSiblingElement(QStringLiteral("link"))) {
            const QString href = link.attribute(QStringLiteral("href"));
            if (link.attribute(QStringLiteral("rel")) != QLatin1String("stylesheet")
                || link.attribute(QStringLiteral("type")) != QLatin1String("text/css")
                || href.isEmpty())
                continue;
            QString css;
            // A sheet that cannot be loaded is passed over, and the conversion goes on without it.
            if (LoadLinkedText(href, css))
                ParseStyle(styleSheet, css);
        }
        // Sheets are parsed in a fixed order: links first, then the style elements of the head,
        // then those directly under the body, even where a link follows a style element in the
        // head.
        for (QDomElement style = head.firstChildElement(QStringLiteral("style")); !style.isNull();
             style = style.nextSiblingElement(QStringLiteral("style")))
            ParseStyle(styleSheet, style.text());
    }

    const QDomElement body = htmlElement.firstChildElement(QStringLiteral("body"));
    if (!body.isNull()) {
        for (QDomElement style = body.firstChildElement(QStringLiteral("style")); !style.isNull();
             style = style.nextSiblingElement(QStringLiteral("style")))
            ParseStyle(styleSheet, style.text());
    }

    // Nodes are made only for a DocumentNode, which the walk needs for its page breaks. With
    // another root, or without a body, the styles are still read and the result is true.
    if (auto *document = dynamic_cast<DocumentNode *>(root)) {
        if (!body.isNull())
            ConvertChildren(document, document, body);
    }
    return true;
}

// Closes the tags that HTML leaves open and XML does not allow, so a meta tag ending in ">" then
// ends in "/>". When the text holds an end tag for a name, the tags of that name are left as they
// are.
QString HtmlToReport::PrepareHtml(const QString &html)
{
    QString text = html;
    text.replace(QLatin1String("<br>"), QLatin1String("<br/>"));
    for (const char *name : {"col", "meta", "link"}) {
        const QString tag = QString::fromLatin1(name);
        if (text.contains(QStringLiteral("</") + tag + QLatin1Char('>')))
            continue;
        // Inverted greediness stops the match at the first ">", so two tags in a row are not taken
        // as one. A blank must follow the name, which keeps "col" from matching "colgroup".
        const QRegularExpression element(QStringLiteral("<") + tag + QStringLiteral("\\s(.*)>"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::InvertedGreedinessOption
                                             | QRegularExpression::DotMatchesEverythingOption);
        int from = 0;
        for (;;) {
            const QRegularExpressionMatch match = element.match(text, from);
            if (!match.hasMatch())
                break;
            QString attributes = match.captured(1).trimmed();
            // Drops an existing closing slash, so that a tag already closed does not end in "//>".
            if (attributes.endsWith(QLatin1Char('/')) || attributes.endsWith(QLatin1Char('\\')))
                attributes.chop(1);
            const QString closed =
                QLatin1Char('<') + tag + QLatin1Char(' ') + attributes + QStringLiteral("/>");
            const QString whole = match.captured(0);
            text.replace(whole, closed);
            // The closed tag still matches the pattern; searching on behind it is what ends the
            // loop.
            from = match.capturedStart() + closed.size();
        }
    }
    return text;
}

// An "HTML" placeholder runs at once and leaves markup in its place, PAGEBREAK stays for
// ConvertChildren, and the others become script elements, which run during the walk and leave
// plain text.
QString HtmlToReport::ExpandPlaceholders(const QString &html)
{
    if (html.isEmpty())
        return html;
    QString text = html;
    if (ScriptsEnabled()) {
        BeginSession();
        // A placeholder ends at the first "}", so its script cannot contain one: "${f({})}" is
        // matched only as far as "${f({}".
        static const QRegularExpression placeholder(QStringLiteral("\\$\\{([^\\}]*)\\}"),
                                                    QRegularExpression::CaseInsensitiveOption);
        QStringList styles;
        int from = 0;
        for (;;) {
            const QRegularExpressionMatch match = placeholder.match(text, from);
            if (!match.hasMatch())
                break;
            const QString whole = match.captured(0);
            QString content = match.captured(1).trimmed();
            if (content.startsWith(QLatin1String("HTML"))) {
                content.remove(QLatin1String("HTML"));
                QString body;
                QString style;
                SplitHtmlResult(EvaluateScript(content, QString()), body, style);
                // Replaces all equal placeholders at once, so a repeated one is evaluated a single
                // time and shows the same result in each place.
                text.replace(whole, body);
                if (!style.isEmpty())
                    styles.append(style);
                // Goes on behind the result, so the search does not expand placeholder text that a
                // script returned.
                from = match.capturedStart() + body.size();
            } else if (content.startsWith(QLatin1String("PAGEBREAK"))) {
                from = match.capturedEnd();
            } else {
                const QString script =
                    QStringLiteral("<script>") + content + QStringLiteral("</script>");
                text.replace(whole, script);
                from = match.capturedStart() + script.size();
            }
        }
        // Put at the end of the head, where ConvertParsed reads them with the other style
        // elements.
        for (const QString &style : styles)
            text.replace(QLatin1String("</head>"), style + QStringLiteral("</head>"));
    }
    // Needed without scripts too: a bare "<" or "&" in a script body can make the XML parser
    // refuse the whole text.
    return EscapeScriptBodies(text);
}

QString HtmlToReport::ConvertPx(const QString &style)
{
    // Every number directly followed by "px", not the digits that end a name ("h1px").
    static const QRegularExpression px(QStringLiteral("(?<![\\w.#])([0-9]*\\.?[0-9]+) *px\\b"));
    // "-12px 10.5 px" becomes "-9px 7.875px": the sign lies outside the match and is copied, and
    // the blank before the unit goes.
    QString text;
    int last = 0;
    QRegularExpressionMatchIterator it = px.globalMatch(style);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        text += style.midRef(last, match.capturedStart() - last);
        const float points = match.captured(1).toFloat() * 0.75f;
        text += QString::number(points, 'g', 6) + QStringLiteral("px");
        last = match.capturedEnd();
    }
    text += style.midRef(last);
    return text;
}

// Takes the last title, body and style of the result. With title "A" and body "x" in a full HTML
// page, the body part is an h1 with "A" followed by a div with "x"; an empty title gives no h1.
void HtmlToReport::SplitHtmlResult(const QString &html, QString &body, QString &style)
{
    body.clear();
    style.clear();
    if (html.isEmpty())
        return;
    const int titleStart = html.lastIndexOf(QLatin1String("<title>"));
    const int titleEnd = html.lastIndexOf(QLatin1String("</title>"));
    if (titleStart > 0 && titleStart < titleEnd) {
        const int from = titleStart + int(qstrlen("<title>"));
        body = html.mid(from, titleEnd - from);
        if (!body.isEmpty())
            body = QStringLiteral("<h1>") + body + QStringLiteral("</h1>");
    }
    const int bodyStart = html.lastIndexOf(QLatin1String("<body"));
    const int bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    if (bodyStart > 0 && bodyStart < bodyEnd) {
        QString part = html.mid(bodyStart, bodyEnd + int(qstrlen("</body>")) - bodyStart);
        part.replace(QLatin1String("<body"), QLatin1String("<div style='body'"));
        part.replace(QLatin1String("</body>"), QLatin1String("</div>"));
        body += part;
    }
    const int styleStart = html.lastIndexOf(QLatin1String("<style"));
    const int styleEnd = html.lastIndexOf(QLatin1String("</style>"));
    // Keeps its style tags, because ExpandPlaceholders inserts this part into the head as it is.
    if (styleStart > 0 && styleStart < styleEnd)
        style = html.mid(styleStart, styleEnd - styleStart) + QStringLiteral("</style>");
}

bool HtmlToReport::LoadLinkedText(const QString &href, QString &text) const
{
    text.clear();
    return ReadDocumentFile(href, true, text);
}

// Finds the row by name and reads its JSON field. No document, no table, no such row, unreadable
// JSON or, with cssOnly, another content type give false and leave text untouched.
bool HtmlToReport::ReadAttachment(const QString &name, bool cssOnly, QString &text) const
{
    const KDTabDati *documents =
        m_document ? m_document->GetDataUnit(KorCartella::IdTabellaDocumenti) : nullptr;
    if (!documents)
        return false;
    int row = -1;
    if (!documents->GetRighe().TrovaRiga(kRowId, name, row) || row < 0)
        return false;
    CampoMimeType field;
    if (!field.FromJson(documents->GetRighe().At(row).CampoDatiGetString(kAllegati)))
        return false;
    if (cssOnly && field.GetContentType() != CampoMimeType::CT_TEXT_CSS)
        return false;
    text = field.GetTesto();
    return true;
}

// Text is cleared first and set only on success, so a failed call leaves it empty.
bool HtmlToReport::ReadDocumentFile(const QString &name, bool cssOnly, QString &text) const
{
    text.clear();
    if (name.startsWith(kDocuments))
        return ReadAttachment(name.mid(kDocuments.size()), cssOnly, text);
    const QString path = name.startsWith(kFile) ? name.mid(kFile.size()) : name;
    // Only names relative to the folder of a document, and only files that stay inside it.
    if (!m_document || path.isEmpty() || !QDir::isRelativePath(path))
        return false;
    const QString folder = m_document->GetCartellaFile();
    const QString realFolder = folder.isEmpty() ? QString() : QDir(folder).canonicalPath();
    if (realFolder.isEmpty())
        return false;
    const QFileInfo info(QDir(realFolder).filePath(path));
    // The canonical path has ".." and symbolic links resolved and is empty for a file that does
    // not exist, so the test below sees where the file really lies. With the folder /a/doc,
    // "../x.css" gives /a/x.css and is refused.
    const QString real = info.canonicalFilePath();
    // The added slash keeps out a sibling folder: /a/doc2/x.css starts with /a/doc but not with
    // /a/doc/.
    if (real.isEmpty() || !QFileInfo(real).isFile()
        || !real.startsWith(realFolder + QLatin1Char('/')))
        return false;
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = ReadText(file);
    return true;
}

QString HtmlToReport::EvaluateScript(const QString &script, const QString &path)
{
    if (!ScriptsEnabled())
        return QString();
    QString text = script;
    // A path wins over the inline text: the file's content replaces it, and an unreadable file
    // leaves nothing to run rather than the inline script.
    if (!path.isEmpty() && !ReadDocumentFile(path, false, text))
        text.clear();
    if (text.isEmpty())
        return QString();
    BeginSession();
    return m_script ? m_script->Evaluate(text) : QString();
}

void HtmlToReport::ConvertChildren(DocumentNode *document, INode *parent, const QDomNode &node)
{
    if (!document || !parent)
        return;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == QLatin1String("#text")) {
            const QString value = child.nodeValue();
            if (value.isEmpty())
                continue;
            // A text node holds its text itself; other parents get a child for it.
            if (auto *textNode = dynamic_cast<TextNode *>(parent))
                textNode->SetText(value);
            else
                parent->AddChild(new TextNode(value));
            continue;
        }
        if (!child.isElement())
            continue;
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        // CSS must not print as text; ConvertParsed has already read the style elements directly
        // under the body.
        if (tag == QLatin1String("style"))
            continue;

        // "tbody", "thead" and "tfoot" fill the body of their table; elsewhere their content
        // is dropped.
        const bool tableSection = tag == QLatin1String("tbody") || tag == QLatin1String("thead")
                                  || tag == QLatin1String("tfoot");
        // Owns the new node until a parent takes it. It stays empty for a section inside a table,
        // since that body belongs to the table.
        std::unique_ptr<INode> owned;
        INode *created = nullptr;
        if (tableSection) {
            if (auto *table = dynamic_cast<TableNode *>(parent)) {
                created = table->GetBody();
            } else {
                // A temporary section lets the walk go on as usual and is deleted at the end of
                // this pass; scripts and page breaks inside it still take effect.
                owned = std::make_unique<SectionNode>();
                created = owned.get();
            }
            created->AddClasses(tag);
        } else {
            owned.reset(CreateNode(tag));
            created = owned.get();
        }

        // An element with child elements gets its text through the "#text" branch of the
        // recursion. One without them is handled whole below, the only place in the walk that
        // looks for the page-break marker.
        if (!element.firstChildElement().isNull()) {
            ApplyAttributes(created, element);
            ConvertChildren(document, created, element);
        } else {
            QString text = element.text();
            if (text.contains(PageBreakMarker)) {
                // Called before this element and its ancestors still being built are attached, so
                // the break precedes the whole text wherever the marker stands: "a${PAGEBREAK}b"
                // gives a break, then "ab".
                document->AddPageBreak();
                text.remove(PageBreakMarker);
            }
            if (auto *textNode = dynamic_cast<TextNode *>(created)) {
                textNode->SetText(text);
                ApplyAttributes(created, element);
            } else if (tag == QLatin1String("script")) {
                // The result goes in as plain text, so markup in it is not interpreted, unlike
                // that of an HTML placeholder. With scripts off the section stays empty.
                if (ScriptsEnabled())
                    created->AddChild(new TextNode(
                        EvaluateScript(text, element.attribute(QStringLiteral("src")))));
            } else {
                ApplyAttributes(created, element);
                // Added for an empty text too: "br" becomes a section holding an empty text.
                created->AddChild(new TextNode(text));
            }
        }

        // Nothing to attach: the body is already part of its table, and the temporary section is
        // to be dropped.
        if (tableSection)
            continue;
        // A column directly under a table goes to the table's columns, not its children. Inside
        // "colgroup", which becomes a plain section, it is an ordinary child.
        auto *column = dynamic_cast<TableColumnNode *>(created);
        auto *table = dynamic_cast<TableNode *>(parent);
        if (column && table)
            table->AddColumn(static_cast<TableColumnNode *>(owned.release()));
        else
            parent->AddChild(owned.release());
    }
}

// Turns the listed HTML attributes into style values, classes or a column span, and ignores the
// rest.
void HtmlToReport::ApplyAttributes(INode *node, const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString name = attribute.name();
        const QString value = attribute.value().trimmed();
        if (name == QLatin1String("style")) {
            if (!value.isEmpty())
                node->SetStyleAttributes(ConvertPx(value));
        } else if (name == QLatin1String("align")) {
            node->SetStyleAttributeByName(QStringLiteral("text-align"), value);
        } else if (name == QLatin1String("class")) {
            node->AddClasses(value);
        } else if (name == QLatin1String("color")) {
            node->SetStyleAttributeByName(QStringLiteral("color"), value);
        } else if (name == QLatin1String("colspan")) {
            bool ok = false;
            const int span = value.toInt(&ok);
            auto *cell = dynamic_cast<TableCellNode *>(node);
            // Zero, negative or unreadable spans leave the cell as it was created. The cap must
            // come before the cast: 70000 becomes 1000, where quint16 alone would wrap it to 4464.
            if (ok && span > 0 && cell)
                cell->SetColumnSpan(quint16(qMin(span, kMaxColumnSpan)));
        } else if (name == QLatin1String("face")) {
            node->SetStyleAttributeByName(QStringLiteral("font-family"), value);
        } else if (name == QLatin1String("size")) {
            node->SetStyleAttributeByName(QStringLiteral("font-size"), FontSize(value));
        }
    }
}

// A root that is no DocumentNode cannot take page breaks, so the marker then stays in its
// paragraph as written. An empty text gives one empty paragraph.
void HtmlToReport::ConvertPlainText(const QString &text, INode *root, CssStyleSheet *styleSheet)
{
    if (!root || !styleSheet)
        return;
    auto *document = dynamic_cast<DocumentNode *>(root);
    const auto paragraph = [](const QString &line) {
        auto *node = new ParagraphNode();
        node->AddChild(new TextNode(line));
        return node;
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!document || !line.contains(PageBreakMarker)) {
            root->AddChild(paragraph(line));
            continue;
        }
        // A break goes between two pieces, so "a${PAGEBREAK}b" gives paragraph "a", a break and
        // paragraph "b". A marker at the start or end of a line leaves an empty paragraph on that
        // side.
        const QStringList pieces = line.split(PageBreakMarker);
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                document->AddPageBreak();
            document->AddChild(paragraph(pieces.at(i)));
        }
    }
}

} // namespace Report
