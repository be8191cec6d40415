#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class RiassuntoIva_Parametri;
class TabOpzioniIva;
class TabSelezionaPeriodo;

// The VAT summary dialog: the VAT options and the period, over the caller's
// record.
class DlgRiassuntoIva : public DlgTabBase
{
    Q_OBJECT

public:
    DlgRiassuntoIva(ContBase *conta, RiassuntoIva_Parametri *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override;

    TabOpzioniIva *PaginaOpzioni() const { return paginaOpzioni; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }

private:
    TabOpzioniIva *paginaOpzioni = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
};
