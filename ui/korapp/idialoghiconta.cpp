#include "ui/korapp/idialoghiconta.h"

#include "base/document/idialoghitabelle.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "ui/dlgbase.h"
#include "ui/korapp/dlgcontbaseimpostazionibase.h"
#include "ui/korapp/dlgcontrollaconta.h"

#include <memory>

namespace {

IDialoghiConta *g_installati = nullptr;

} // namespace

IDialoghiConta::~IDialoghiConta() = default;

bool IDialoghiConta::ControllaConta(ContBase *, Parametri_ControllaConta &, QWidget *)
{
    return false;
}

bool IDialoghiConta::SchedaConto(
    ContBase *, SchedaConto_Parametri &, int, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::RiassuntoIva(
    ContBase *, RiassuntoIva_Parametri &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::GiornalePerPeriodo(ContBase *, DatiSelezionaPeriodo &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::Prospetto(
    ContBase *, ProspettoParam &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::OpzioniEsporta(
    ContBase *, ConvertTo_Parametri_ContaBase &, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::ProprietaConta(
    ContBase *, ParametriCartella &, DatiBaseConta &, int, int &, QWidget *)
{
    return false;
}

IDialoghiConta *IDialoghiConta::Get()
{
    static IDialoghiConta nulli;
    return g_installati ? g_installati : &nulli;
}

void IDialoghiConta::Set(IDialoghiConta *dialoghi)
{
    g_installati = dialoghi;
}

bool DialoghiContaFinestra::ControllaConta(ContBase *conta,
                                           Parametri_ControllaConta &parametri,
                                           QWidget *genitore)
{
    DlgControllaConta dialogo(conta, parametri, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

bool DialoghiContaFinestra::OpzioniEsporta(ContBase *conta,
                                           ConvertTo_Parametri_ContaBase &parametri,
                                           IPreferiti *preferiti,
                                           QString &nomePreferito,
                                           QWidget *genitore)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return false;
    return IDialoghiTabelle::Get()->OpzioniEsporta(
        cartella, parametri, true, preferiti, nomePreferito, genitore);
}

bool DialoghiContaFinestra::ProprietaConta(ContBase *conta,
                                           ParametriCartella &parametri,
                                           DatiBaseConta &dati,
                                           int tabIndex,
                                           int &paginaCorrente,
                                           QWidget *genitore)
{
    if (!conta)
        return false;
    std::unique_ptr<DlgContBaseImpostazioniBase> dialogo;
    if (conta->IsContDoppia())
        dialogo = std::make_unique<DlgDoppiaBaseImpostazioniBase>(&parametri, &dati, conta, genitore);
    else
        dialogo = std::make_unique<DlgContBaseImpostazioniBase>(&parametri, &dati, conta, genitore);
    dialogo->AggiungiTabSpecifiche();
    dialogo->ImpostaTabCorrente(tabIndex);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    paginaCorrente = dialogo->IndiceTabCorrente();
    return true;
}
