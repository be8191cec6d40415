/*
 * Puts modal dialogs over the accounting record and answers true when the user accepts them. In
 * the methods that build their own dialog, the options are written back to the caller's parameters
 * after Accepted, so a false answer comes before any assignment. The export options are handed to
 * the general table dialogs instead, which work on the record's folder.
 */
#include "ui/korapp/idialoghiconta.h"

#include "base/document/idialoghitabelle.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "ui/dlgbase.h"
#include "ui/korapp/dlgcontrollaconta.h"
#include "ui/korapp/dlgdoppiariprendicassa.h"
#include "ui/korapp/dlgimportamov.h"
#include "base/model/korpairmodel.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"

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
    // A null conta or one without a folder answers false, which the caller sees just like Cancel.
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return false;
    return IDialoghiTabelle::Get()->OpzioniEsporta(
        cartella, parametri, true, preferiti, nomePreferito, genitore);
}

bool DialoghiContaFinestra::ImportaMovimenti(ContBase *destinazione,
                                             ImportaMov_Parametri &parametri,
                                             bool mostraContoDestinazione,
                                             bool conFatture,
                                             bool escludiAbilitato,
                                             QWidget *genitore)
{
    DlgImportaMov dialogo({destinazione, parametri, mostraContoDestinazione, conFatture, genitore});
    // Must come before exec(), which blocks until the user closes the dialog.
    dialogo.AbilitaEscludiDuplicati(escludiAbilitato);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

bool DialoghiContaFinestra::DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                                   CD_RiprendiCassa_Parametri &parametri,
                                                   const KorPairModel &conti,
                                                   const KorPairModel &documenti,
                                                   QWidget *genitore)
{
    // The empty choice first: no destination account.
    KorPairModel destinazioni;
    destinazioni.korAddPair(QString(), QString());
    // The accounts follow the empty pair in their own order: with two accounts korAddPair runs
    // three times in all.
    for (int i = 0; i < conti.rowCount(); ++i)
        destinazioni.korAddPair(conti.korGetKey(i), conti.korGetValue(i));
    // The dialog gets a pointer to this copy, so Cancel leaves the caller's parametri untouched.
    // The copy and destinazioni are declared before the dialog and therefore outlive it.
    CD_RiprendiCassa_Parametri copia(parametri);
    ::DlgDoppiaRiprendiCassa dialogo(&copia, &destinazioni, &documenti, genitore, destinazione);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = copia;
    return true;
}
