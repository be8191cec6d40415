/*
 * Turns on zero pruning in the visitor that ReportHtmlOut::Write configures.
 */
#include "report/reportexcelout.h"

#include "report/htmlvisitor.h"

namespace Report {

void ReportExcelOut::Configure(HtmlVisitor &visitor)
{
    visitor.SetPruneZero(true);
}

} // namespace Report
