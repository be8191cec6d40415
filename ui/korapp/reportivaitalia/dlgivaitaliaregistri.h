#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContDoppia;
class ReportIvaItalia_Parametri;

// "Stampa registri iva": options, period, texts and margins on the record it
// is given.
class DlgIvaItaliaRegistri : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaItaliaRegistri(ContDoppia *conta, ReportIvaItalia_Parametri *parametri, QWidget *parent);
    QString TitoloDialog() override;

private:
    ReportIvaItalia_Parametri *parametri;
};
