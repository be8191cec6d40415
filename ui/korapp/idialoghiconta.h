#pragma once

#include <QString>

class ContBase;
class DatiBaseConta;
class ParametriCartella;
class ConvertTo_Parametri_ContaBase;
class DatiSelezionaPeriodo;
class IParametriEditor;
class IPreferiti;
class Parametri_ControllaConta;
class ProspettoParam;
class QWidget;
class RiassuntoIva_Parametri;
class SchedaConto_Parametri;

// The dialogs of the accounting commands. Each edits the record it is given
// and answers true when the user accepted; Cancel leaves the record as it
// was. A non-null preferiti adds the composition page over that store,
// showing nomePreferito and returning the name the user left; a non-null
// applica receives ModificheApplicate on Apply. Until a dialog is installed,
// and in tests that install none, every dialog answers Cancel.
class IDialoghiConta
{
public:
    virtual ~IDialoghiConta();

    // "Check Accounting" on the check options.
    virtual bool ControllaConta(ContBase *conta, Parametri_ControllaConta &parametri, QWidget *genitore);
    // The account cards settings; modo 0 with compositions, 1 a plain dialog.
    virtual bool SchedaConto(ContBase *conta,
                             SchedaConto_Parametri &parametri,
                             int modo,
                             IPreferiti *preferiti,
                             QString &nomePreferito,
                             IParametriEditor *applica,
                             QWidget *genitore);
    // The VAT summary settings.
    virtual bool RiassuntoIva(ContBase *conta,
                              RiassuntoIva_Parametri &parametri,
                              IPreferiti *preferiti,
                              QString &nomePreferito,
                              IParametriEditor *applica,
                              QWidget *genitore);
    // The journal's period and the sort column, as the number text of its
    // data field, in testoOrdine.
    virtual bool GiornalePerPeriodo(ContBase *conta,
                                    DatiSelezionaPeriodo &periodo,
                                    QString &testoOrdine,
                                    QWidget *genitore);
    // The accounting report settings of the file's kind.
    virtual bool Prospetto(ContBase *conta,
                           ProspettoParam &parametri,
                           IPreferiti *preferiti,
                           QString &nomePreferito,
                           IParametriEditor *applica,
                           QWidget *genitore);
    // The options of a whole accounting file export in the record's format.
    virtual bool OpzioniEsporta(ContBase *conta,
                                ConvertTo_Parametri_ContaBase &parametri,
                                IPreferiti *preferiti,
                                QString &nomePreferito,
                                QWidget *genitore);
    // "File and accounting properties" on copies of the document's base data
    // and of the accounting settings, opened at page tabIndex (-2 "Other");
    // when accepted, paginaCorrente is the page the user left it on.
    virtual bool ProprietaConta(ContBase *conta,
                                ParametriCartella &parametri,
                                DatiBaseConta &dati,
                                int tabIndex,
                                int &paginaCorrente,
                                QWidget *genitore);

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiConta *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiConta *dialoghi);
};

// The dialogs that exist: the check options in DlgControllaConta, the export
// options in the general export dialog over the accounting record. The others
// answer Cancel until their dialogs land.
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
};
