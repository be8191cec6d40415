#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContDoppia;
class ReportIvaItalia_Parametri;

// "Stampa totali clienti/fornitori": options, period and margins pages on
// the record it is given.
class DlgIvaItaliaClientiFornitori : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaItaliaClientiFornitori(ContDoppia *conta,
                                 ReportIvaItalia_Parametri *parametri,
                                 QWidget *parent);
    QString TitoloDialog() override;

private:
    ReportIvaItalia_Parametri *parametri;
};

// "Stampa riepilogo aliquote IVA clienti/fornitori": the same pages for the
// detail list.
class DlgIvaItaliaClientiFornitoriDettaglio : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaItaliaClientiFornitoriDettaglio(ContDoppia *conta,
                                          ReportIvaItalia_Parametri *parametri,
                                          QWidget *parent);
    QString TitoloDialog() override;

private:
    ReportIvaItalia_Parametri *parametri;
};
