#pragma once

#include <QList>
#include <QMarginsF>

class MsgItem;
class ReportBilancio;
class ReportBilancioPerGruppi_Parametri;
class ReportSemplice;
class ReportSezioniDoppiaGruppi;
class ReportSezioniSempliceGruppi;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The build steps of the balance sheets and statements, shared by their
// report creators and by the export of a whole accounting file: compute,
// show the errors in the message pane, write the report. A report with
// errors is written all the same. The printer margins are in points.
class CreaReportBilancio
{
public:
    // The enhanced balance sheet of a double-entry file.
    static bool Bilancio(ReportBilancio &report,
                         Report::DocumentNode *documento,
                         Report::CssStyleSheet *sheet,
                         const QMarginsF &margini = QMarginsF());
    // The balance by groups: the sections from the accounting report file
    // when the options ask for it (no errors shown then), else from the
    // chart, unless the series are kept unchanged.
    static bool BilancioPerGruppi(ReportSezioniDoppiaGruppi &sezioni,
                                  const ReportBilancioPerGruppi_Parametri &parametri,
                                  Report::DocumentNode *documento,
                                  Report::CssStyleSheet *sheet,
                                  const QMarginsF &margini = QMarginsF());
    // The enhanced statement of an income and expense file or a cash book.
    static bool Semplice(ReportSemplice &report,
                         Report::DocumentNode *documento,
                         Report::CssStyleSheet *sheet,
                         const QMarginsF &margini = QMarginsF());
    // The enhanced statement with groups.
    static bool SempliceGruppi(ReportSezioniSempliceGruppi &sezioni,
                               Report::DocumentNode *documento,
                               Report::CssStyleSheet *sheet,
                               const QMarginsF &margini = QMarginsF());
    // Switches the message display on and adds the messages in order.
    static void MostraErrori(const QList<MsgItem> &errori);
};
