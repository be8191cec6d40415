#pragma once

#include "base/reportstyle/icssvisitor.h"

class QTextStream;

namespace Report {

// Writes a style's attributes as "name:text;" with no blanks, as in a style attribute.
class HtmlStyleVisitor : public ICssVisitor
{
public:
    explicit HtmlStyleVisitor(QTextStream *stream);

    void VisitAttribute(const QString &name, const QString &text) override;
    void VisitStyleBegin(const ICssStyle *) override {}
    void VisitSheetBegin(const ICssStyleSheet *) override {}
    int VisitStyleEnd(const ICssStyle *) override { return 0; }
    int VisitSheetEnd(const ICssStyleSheet *) override { return 0; }
    // No rule list: only styles are walked.
    int SheetMode() const override { return 3; }

protected:
    QTextStream *m_stream;
};

} // namespace Report
