#pragma once

#include "report/idocvisitor.h"

#include <QString>

class QTextStream;

namespace Report {

// Writes a document tree as XHTML 1.0 Strict elements; page header and footer are left out.
class HtmlVisitor : public IDocVisitor
{
public:
    explicit HtmlVisitor(QTextStream *stream);

    bool VisitPageAreas() override { return false; }
    void VisitLeaf(INode *node) override;
    // False (children skipped) for a "zero" element when pruning.
    bool VisitEnter(INode *node) override;
    void VisitText(INode *node) override;
    void VisitLeave(INode *node) override;

    // Keeps the tags of elements with the class "zero" but leaves out their content.
    void SetPruneZero(bool prune) { m_pruneZero = prune; }
    void SetLanguage(const QString &language) { m_language = language; }
    // The head up to "</head>"; the style text goes into a style element unescaped.
    void Begin(const QString &title, const QString &styleText, bool indent, bool writeBody);
    void End();

    // "&", "<", ">" and the double quote as entities.
    static QString Escape(const QString &text);

private:
    enum LastWritten { Nothing = 0, StartTag = 1, Text = 2, EndTag = 3 };

    void WriteStartTag(INode *node, bool selfClosed);
    void WriteBreak();

    int m_depth = 0;
    bool m_indent = false;
    bool m_writeBody = false;
    QString m_language = QStringLiteral("en");
    QTextStream *m_stream;
    bool m_pruneZero = false;
    int m_lastWritten = Nothing;
};

} // namespace Report
