#include "korapp/contbase/report/reportdatisemplicegruppi.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"
#include "system/cstringnumero.h"

ReportDatiSempliceGruppi::~ReportDatiSempliceGruppi() = default;

Report::BaseNode *ReportDatiSempliceGruppi::CreaElementoRiga(Report::BaseNode *nodo,
                                                             const IReportItem *item,
                                                             bool invertiSegno)
{
    Report::TableRowNode *riga = CreaRigaTabella(nodo, item);
    if (!item || !tabella || !tabella->GetDocumento())
        return riga;

    const int id = item->GetId();
    const bool conto = IsConto(id);
    const bool gruppo = IsGruppo(id);
    const bool importi = conto || gruppo;

    for (const ColonnaReport &colonna : colonne) {
        if (!colonna.visibile)
            continue;
        QString valore = GetTestoColonna(id, colonna.ncd);

        if (colonna.gr2Colonna == QLatin1String("COLVIRTUAL")) {
            Report::TableCellNode *cella = nullptr;
            if (colonna.idColonna == QLatin1String("VIRTUAL_ACCOUNT")) {
                cella = CreaCellaConto(nullptr, item);
            } else if (colonna.idColonna == QLatin1String("VIRTUAL_ACCOUNTGROUP")) {
                const QString codice = !GetConto(id).isEmpty() ? GetConto(id) : GetGruppo(id);
                cella = new Report::TableCellNode(codice, QStringLiteral("accountnr"), 1);
            } else if (colonna.idColonna == QLatin1String("VIRTUAL_DESCRIPTION")) {
                cella = new Report::TableCellNode(item->GetDescrizione(), 1);
            } else {
                continue;
            }
            cella->AddClass(colonna.listaClassi);
            cella->SetTestNode(colonna.idColonna);
            riga->AddChild(cella);
            continue;
        }

        if (colonna.gr2Colonna != QLatin1String("COLTEXT")) {
            Report::TableCellNode *cella = nullptr;
            if (IsPercentualeRiga(colonna.idColonna)) {
                cella = importi ? CreaCellaPercentuale(riga, valore) : riga->AddCell();
            } else {
                if (invertiSegno)
                    valore = CStringNumero::ImportoInvertiSegno(valore);
                if (IsPercentualeDifferenza(colonna.idColonna))
                    cella = importi ? CreaCellaPercentuale(riga, valore) : riga->AddCell();
                else
                    cella = importi ? CreaCellaImporto(riga, valore) : riga->AddCell();
            }
            cella->SetTestNode(colonna.idColonna + QLatin1Char('_')
                               + QString::number(colonna.idSerie));
            cella->AddClass(colonna.listaClassi);
            continue;
        }

        CreaCellaTesto(riga, colonna, id, invertiSegno);
    }
    return riga;
}
