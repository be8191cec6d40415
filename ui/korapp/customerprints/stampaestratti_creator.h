#pragma once

#include "korapp/invoices/printing/stampaestratti.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "ui/korapp/customerprints/stampascriptcreator.h"

class ListaContCampo;

// Prints the customers' account statements through a layout app of the
// task "report.customer.statement".
class StampaEstratti_Creator : public StampaScriptCreator
{
    Q_OBJECT

public:
    explicit StampaEstratti_Creator(ContBase *conta);
    ~StampaEstratti_Creator() override;

    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;

    StampaEstratti &GetDati() { return m_dati; }

protected:
    StampeClienti_Parametri &Parametri() override { return m_parametri; }
    StampaClientiDati &Dati() override { return m_dati; }
    bool CalcolaDocumento() const override { return true; }

private:
    StampaEstratti_Parametri m_parametri;
    StampaEstratti m_dati;
};

// The accounts of the customers group, directly or through subgroups, with
// the cost centres of it; empty without accounts table or customers group.
ListaContCampo ListaContiClienti(ContBase *conta);
