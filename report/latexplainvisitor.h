#pragma once

#include "report/idocvisitor.h"

#include <QString>

class QTextStream;

namespace Report {

// A plain LaTeX document of the tree, page header and footer included. Texts marked
// "data-test-exclude" are wrapped in \excltest{...} so comparisons can leave them out.
class LatexPlainVisitor : public IDocVisitor
{
public:
    explicit LatexPlainVisitor(QTextStream *stream);
    // Flushes the stream.
    ~LatexPlainVisitor() override;

    bool VisitPageAreas() override { return true; }
    void VisitLeaf(INode *) override {}
    bool VisitEnter(INode *node) override;
    void VisitText(INode *node) override;
    void VisitLeave(INode *node) override;

    void Begin(const QString &title);
    void End();

    // Every LaTeX special character escaped; tabs and line ends become blanks, since they would
    // otherwise end a paragraph or need a package.
    static QString Escape(const QString &text);

private:
    QTextStream *m_stream;
    bool m_cellWritten = false; // a cell was already written in this row
    bool m_needSpace = false;
};

} // namespace Report
