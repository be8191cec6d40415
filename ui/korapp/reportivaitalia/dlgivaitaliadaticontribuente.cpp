#include "ui/korapp/reportivaitalia/dlgivaitaliadaticontribuente.h"

#include "ui/korapp/reportivaitalia/tabivaitaliadaticontribuente.h"

DlgIvaItaliaDatiContribuente::DlgIvaItaliaDatiContribuente(ContBase *conta,
                                                           DatiContribuente *dati,
                                                           QWidget *parent)
    : DlgTabBase(parent)
    , conta(conta)
    , dati(dati)
{
    setWindowTitle(TitoloDialog());
    AggiungiTab(new TabIvaItaliaDatiAnagraficiContribuente(conta, dati, this));
    AggiungiTab(new TabIvaItaliaDatiIvaContribuente(conta, dati, this));
}

QString DlgIvaItaliaDatiContribuente::TitoloDialog()
{
    return QStringLiteral("Dati contribuente");
}
