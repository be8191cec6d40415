#pragma once

#include "report/ihtmlscript.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class KorCartella;
class QDomElement;
class QDomNode;

namespace Report {

class CssStyleSheet;
class DocumentNode;
class INode;

// Turns the content of the text and HTML editors into a report document: the HTML that Qt's
// rich text writes (made parsable as XML first), or plain text. Understands the page-break
// marker "${PAGEBREAK}", style elements and linked style sheets from the document's folder
// or its attachments.
//
// Scripts ("${ script }", "${HTML script}" and "<script>" elements) run only after
// EnableScripts with a factory; otherwise placeholders print as they are written and script
// elements print nothing. Callers enable them only for a document the user allowed
// (ScriptHtmlAmmessi). Each evaluation is stopped after ScriptTimeOutMs.
class HtmlToReport : public QObject
{
    Q_OBJECT

public:
    static constexpr int ScriptTimeOutMs = 2000;
    static const QLatin1String PageBreakMarker;

    // The document resolves relative file names and "documents:" links; may be null.
    explicit HtmlToReport(KorCartella *document);
    ~HtmlToReport() override;

    // A null factory turns scripts off (the default).
    void EnableScripts(const HtmlScriptFactory &factory) { m_scriptFactory = factory; }
    bool ScriptsEnabled() const { return bool(m_scriptFactory); }

    // The page margins and the spacing of page header and footer; nothing for null.
    void AddDefaultStyles(CssStyleSheet *styleSheet);
    // False (nothing added to the root) for a null root or sheet, text that is not
    // well-formed XML, or a document element other than "html".
    bool Convert(const QString &html, INode *root, CssStyleSheet *styleSheet);
    // One paragraph a line; "${PAGEBREAK}" splits a line with a page break.
    void ConvertPlainText(const QString &text, INode *root, CssStyleSheet *styleSheet);

    // The steps of Convert, open for the editors' previews and for tests.
    static QString PrepareHtml(const QString &html);
    // Expands the placeholders and escapes the bodies of script elements. Without scripts
    // the placeholders stay as they are.
    QString ExpandPlaceholders(const QString &html);
    // Every "N px" becomes "N*0.75 px": the style parser reads "px" as points.
    static QString ConvertPx(const QString &style);
    // A script's HTML result: its title as "h1" and its body as a "div" (body part), and its
    // style element (style part).
    static void SplitHtmlResult(const QString &html, QString &body, QString &style);
    // A linked style sheet: "documents:name" is the CSS attachment of that name; any other
    // href is a file inside the document's folder, "file:" dropped when present.
    bool LoadLinkedText(const QString &href, QString &text) const;

private:
    // The file provider (holding a use of the document) and the script evaluator, alive from
    // the first need to the end of Convert.
    void BeginSession();
    void EndSession();
    QString EvaluateScript(const QString &script, const QString &path);
    // A file inside the document's folder (relative name, "file:" dropped when present) or
    // an attachment ("documents:" name; cssOnly asks for a CSS attachment).
    bool ReadDocumentFile(const QString &name, bool cssOnly, QString &text) const;
    bool ReadAttachment(const QString &name, bool cssOnly, QString &text) const;
    bool ConvertParsed(const QString &html, INode *root, CssStyleSheet *styleSheet);
    void ConvertChildren(DocumentNode *document, INode *parent, const QDomNode &node);
    void ApplyAttributes(INode *node, const QDomElement &element);

    KorCartella *m_document;
    HtmlScriptFactory m_scriptFactory;
    QSharedPointer<FileProviderKorvel> m_provider;
    std::unique_ptr<IHtmlScript> m_script;
};

} // namespace Report
