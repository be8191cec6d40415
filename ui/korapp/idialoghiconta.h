#pragma once

#include "korapp/contbase/import/idialoghiconta.h"

// The dialogs that exist: the check options in DlgControllaConta, the export
// options in the general export dialog over the accounting record, the
// transactions import options in DlgImportaMov and the cash-book take-over in
// DlgDoppiaRiprendiCassa. The others answer Cancel until their dialogs land.
class DialoghiContaFinestra : public IDialoghiConta
{
public:
    bool ControllaConta(ContBase *conta, Parametri_ControllaConta &parametri, QWidget *genitore) override;
    bool OpzioniEsporta(ContBase *conta,
                        ConvertTo_Parametri_ContaBase &parametri,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        QWidget *genitore) override;
    // DlgDoppiaBaseImpostazioniBase for a double-entry file, else
    // DlgContBaseImpostazioniBase.
    bool ProprietaConta(ContBase *conta,
                        ParametriCartella &parametri,
                        DatiBaseConta &dati,
                        int tabIndex,
                        int &paginaCorrente,
                        QWidget *genitore) override;
    bool ImportaMovimenti(ContBase *destinazione,
                          ImportaMov_Parametri &parametri,
                          bool mostraContoDestinazione,
                          bool conFatture,
                          bool escludiAbilitato,
                          QWidget *genitore) override;
    bool DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                CD_RiprendiCassa_Parametri &parametri,
                                const KorPairModel &conti,
                                const KorPairModel &documenti,
                                QWidget *genitore) override;
};
