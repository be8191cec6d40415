#pragma once

#include "base/table/marginipagina.h"

#include <QMarginsF>

namespace Report {
class DocumentNode;
}

// Page parts that the report builders write alike.
namespace PaginaReport {

// The margins raised to the output device's minimum (in points) when their
// option 11 asks to stay inside the printable area.
MarginiPagina MarginiStampabili(MarginiPagina margini, const QMarginsF &minimiPunti);
// The three footer boxes: "leftbox" empty, "printdate" with today's date
// when asked, "pagenr" with "-", the page number and "-" when asked.
void CreaPiePagina(Report::DocumentNode *documento, bool conData, bool conNumeriPagina);

} // namespace PaginaReport
