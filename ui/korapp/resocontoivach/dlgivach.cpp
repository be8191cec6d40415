/*
 * Assembles the two dialogs of the Swiss VAT return from tab pages that edit the dialog's own copy
 * of the parameters. The pages get pointers into that copy, so the caller's data changes only if
 * the caller reads the result back through GetPeriodo or GetParametri. The accounting's period
 * travels separately, as periodoLimiti, to the period page.
 */
#include "ui/korapp/resocontoivach/dlgivach.h"

#include "base/services/korhelp.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/resocontoivach/tabivachasaldo.h"

DlgIvaCh::DlgIvaCh(const DatiSelezionaPeriodo &periodo,
                   const DatiSelezionaPeriodo &periodoContabile,
                   const QString &idAiuto,
                   QWidget *parent)
    : DlgTabBase(parent)
    , periodoCopia(periodo)
    , periodoLimiti(periodoContabile)
    , idAiuto(idAiuto)
{
    // A virtual call inside a constructor runs this class's own version, even when a derived class
    // overrides TitoloDialog.
    setWindowTitle(TitoloDialog());
    paginaPeriodo = new TabSelezionaPeriodo(&periodoCopia, periodoLimiti, this);
    AggiungiTab(paginaPeriodo);
}

QString DlgIvaCh::TitoloDialog()
{
    return tr("Swiss VAT tax report - effective method");
}

void DlgIvaCh::helpRequested()
{
    if (!idAiuto.isEmpty())
        ApriHelpTopic(idAiuto);
}

DlgIvaChASaldo::DlgIvaChASaldo(const QString &idAiuto,
                               const ResocontoIvaChASaldoParam &parametri,
                               const DatiSelezionaPeriodo &periodoContabile,
                               QWidget *parent)
    : DlgTabBase(parent)
    , copia(parametri)
    , periodoLimiti(periodoContabile)
    , idAiuto(idAiuto)
{
    setWindowTitle(TitoloDialog());
    // Both pages point into the same copia, one at its rates and the other at its periodo.
    // TabIvaChASaldo reads the rates while it is being built, so copia must already be filled.
    paginaAliquote = new TabIvaChASaldo(&copia, this);
    paginaPeriodo = new TabSelezionaPeriodo(&copia.periodo, periodoLimiti, this);
    AggiungiTab(paginaAliquote);
    AggiungiTab(paginaPeriodo);
}

QString DlgIvaChASaldo::TitoloDialog()
{
    return tr("Swiss VAT tax report - flat tax rate method");
}

void DlgIvaChASaldo::helpRequested()
{
    if (!idAiuto.isEmpty())
        ApriHelpTopic(idAiuto);
}

// The valid range of figura is 0 to 3; the page ignores other values, since its lookups return
// null for them.
void DlgIvaChASaldo::Disabilita(int figura)
{
    if (paginaAliquote)
        paginaAliquote->DisabilitaAliquota(figura);
}
