/*
 * Fills the rows of the notes report, replacing the row step inherited from the series provider;
 * the sign argument is ignored because the cells hold plain texts.
 */
#include "korapp/contbase/selection/reportdatiserienote.h"

#include "korapp/contbase/report/ireportitem.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"

ReportDatiSerieNote::~ReportDatiSerieNote() = default;

Report::BaseNode *
ReportDatiSerieNote::CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool)
{
    auto *riga = new Report::TableRowNode();
    Aggiungi(nodo, riga);
    DecoraElemento(riga, item);
    // Without an item or a table the row is still returned, with no cells.
    if (!item || !tabella)
        return riga;
    const int id = item->GetId();
    for (const ColonnaReport &colonna : colonne) {
        if (!colonna.visibile)
            continue;
        // The description comes from the item, the other texts from the table by row id and column
        // number.
        const QString testo = colonna.idColonna == QLatin1String("VIRTUAL_DESCRIPTION")
                                  ? item->GetDescrizione()
                                  : GetTestoColonna(id, colonna.ncd);
        Report::TableCellNode *cella = riga->AddCell(testo, QString(), 1);
        cella->AddClass(colonna.listaClassi);
        cella->SetTestNode(colonna.idColonna);
    }
    return riga;
}
