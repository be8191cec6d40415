#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class DatiContribuente;

// "Dati contribuente": the taxpayer's personal and VAT data on the record it
// is given (the answerer hands it a copy).
class DlgIvaItaliaDatiContribuente : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaItaliaDatiContribuente(ContBase *conta, DatiContribuente *dati, QWidget *parent);

    QString TitoloDialog() override;

private:
    ContBase *conta;
    DatiContribuente *dati;
};
