#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/dlgtabbase.h"

class ContBase;
class ListaContCampo;
class TabSelezionaDaLista;
class TabSelezionaPeriodo;

// "Journal by period": the period and the sort column of the journal, on a
// copy of the caller's period; the caller reads the result back.
class DlgGiornalePerPeriodo : public DlgTabBase
{
    Q_OBJECT

public:
    DlgGiornalePerPeriodo(ContBase *conta,
                          const DatiSelezionaPeriodo &periodo,
                          QWidget *parent = nullptr);

    QString TitoloDialog() override;

    DatiSelezionaPeriodo GetPeriodo() const { return periodoCopia; }
    // The chosen sort column as the decimal text of its data field; empty
    // for "None".
    QString GetValoreSelezionato() const;

    // "None", then the date columns of the transactions table; empty without
    // that table.
    static ListaContCampo CreaListaSort(ContBase *conta);

    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    TabSelezionaDaLista *PaginaLista() const { return paginaLista; }

private:
    DatiSelezionaPeriodo periodoCopia;
    DatiSelezionaPeriodo periodoLimiti;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabSelezionaDaLista *paginaLista = nullptr;
};
