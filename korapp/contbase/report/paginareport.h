#pragma once

#include "base/table/marginipagina.h"

#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <array>

class ContBase;
class DatiStileReport;
class KorCartella;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// Page parts that the report builders write alike.
namespace PaginaReport {

// The margins raised to the output device's minimum (in points) when their
// option 11 asks to stay inside the printable area.
MarginiPagina MarginiStampabili(MarginiPagina margini, const QMarginsF &minimiPunti);
// The three footer boxes: "leftbox" empty, "printdate" with today's date
// when asked, "pagenr" with "-", the page number and "-" when asked.
void CreaPiePagina(Report::DocumentNode *documento, bool conData, bool conNumeriPagina);
// What the selected builder of the style settings adds: page style, rules,
// orientation ("landscape", else the alternative rule; with autoVerticale
// false "auto" adds neither), zoom, the page header hidden when all four
// header lines are empty, the footer when it shows neither date nor page
// number, and the hidden column classes. Nothing without a builder.
void ApplicaStileBuilder(Report::CssStyleSheet *sheet,
                         const MarginiPagina &margini,
                         const DatiStileReport &stile,
                         const std::array<QString, 4> &intestazioni,
                         bool conPiePagina,
                         const QStringList &colonneNascoste,
                         bool autoVerticale);
// The four header lines that are not empty, "header1" to "header4", in the page header.
void CreaIntestazionePagina(Report::DocumentNode *documento, const std::array<QString, 4> &testi);
// A "title cover-page" section with header lines 1 and 2, lines 3 and 4
// when not empty, then a page break.
void CreaPaginaIniziale(Report::DocumentNode *documento, const std::array<QString, 4> &testi);

// The period text of a series table when not empty, else the description of
// the accounting period of the document (its plain text when it has no
// description).
QString TestoPeriodo(ContBase *applicazione, const QString &testoSerie);
// Each row id of the document's Documents table whose content is HTML or
// plain text, converted after a page break; other and empty contents and
// missing rows are skipped. Scripts stay off.
void AggiungiAllegati(Report::DocumentNode *documento,
                      Report::CssStyleSheet *sheet,
                      KorCartella *cartella,
                      const QStringList &idRighe);

} // namespace PaginaReport
