#pragma once

#include "report/htmlstylevisitor.h"

namespace Report {

// Writes the rules of a sheet as the content of a style element.
class HtmlCssVisitor : public HtmlStyleVisitor
{
public:
    HtmlCssVisitor(QTextStream *stream, int depth, bool pretty, int sheetMode);

    void VisitStyleBegin(const ICssStyle *style) override;
    void VisitAttribute(const QString &name, const QString &text) override;
    int VisitStyleEnd(const ICssStyle *style) override;
    int SheetMode() const override { return m_sheetMode; }

    int GetDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

private:
    void WriteIndent();
    void WriteLineEnd();

    int m_depth;
    bool m_pretty;
    int m_sheetMode;
};

} // namespace Report
