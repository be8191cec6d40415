#pragma once

#include "base/table/marginipagina.h"

#include <QMarginsF>
#include <QString>

#include <array>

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
// The four header lines that are not empty, "header1" to "header4", in the page header.
void CreaIntestazionePagina(Report::DocumentNode *documento, const std::array<QString, 4> &testi);
// A "title cover-page" section with header lines 1 and 2, lines 3 and 4
// when not empty, then a page break.
void CreaPaginaIniziale(Report::DocumentNode *documento, const std::array<QString, 4> &testi);

} // namespace PaginaReport
