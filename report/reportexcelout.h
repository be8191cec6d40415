#pragma once

#include "report/reporthtmlout.h"

namespace Report {

// The HTML for spreadsheet programs: elements of the class "zero" keep their tags but lose
// their content.
class ReportExcelOut : public ReportHtmlOut
{
    Q_OBJECT

public:
    using ReportHtmlOut::ReportHtmlOut;

protected:
    void Configure(HtmlVisitor &visitor) override;
};

} // namespace Report
