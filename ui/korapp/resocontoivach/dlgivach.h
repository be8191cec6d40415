#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/resocontoivach/resocontoivachasaldoparam.h"
#include "ui/dialog/dlgtabbase.h"

class TabIvaChASaldo;
class TabSelezionaPeriodo;

// "Swiss VAT tax report - effective method": the period of the return, on
// a copy of the caller's period.
class DlgIvaCh : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaCh(const DatiSelezionaPeriodo &periodo,
             const DatiSelezionaPeriodo &periodoContabile,
             const QString &idAiuto,
             QWidget *parent = nullptr);

    QString TitoloDialog() override;
    DatiSelezionaPeriodo GetPeriodo() const { return periodoCopia; }

public slots:
    void helpRequested() override;

private:
    DatiSelezionaPeriodo periodoCopia;
    DatiSelezionaPeriodo periodoLimiti;
    QString idAiuto; // the creator's composition id; empty: no help
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
};

// "Swiss VAT tax report - flat tax rate method": the flat rates and the
// period, on a copy of the caller's record.
class DlgIvaChASaldo : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaChASaldo(const QString &idAiuto,
                   const ResocontoIvaChASaldoParam &parametri,
                   const DatiSelezionaPeriodo &periodoContabile,
                   QWidget *parent = nullptr);

    QString TitoloDialog() override;
    const ResocontoIvaChASaldoParam &GetParametri() const { return copia; }
    TabIvaChASaldo *PaginaAliquote() const { return paginaAliquote; }

    void DisabilitaAliquota1() { Disabilita(0); }
    void DisabilitaAliquota2() { Disabilita(1); }
    void DisabilitaAliquota1_2010() { Disabilita(2); }
    void DisabilitaAliquota2_2010() { Disabilita(3); }

public slots:
    void helpRequested() override;

private:
    void Disabilita(int figura);

    ResocontoIvaChASaldoParam copia;
    DatiSelezionaPeriodo periodoLimiti;
    QString idAiuto; // the creator's composition id; empty: no help
    TabIvaChASaldo *paginaAliquote = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
};
