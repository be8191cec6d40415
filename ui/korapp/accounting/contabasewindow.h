#pragma once

#include "ui/docwindow/kordatawindow.h"

#include <QSharedPointer>

class ActionPreferiti;
class ClientiFornitori_Parametri;
class ContBase;
class IReportCreator;
class MenuAddonsDatev;
class MenuAddonsEtichette;
class MenuAddonsItalia;
class ProspettoEditorBase;
class TipoFileApp;
class QAction;
class QMenu;
class RiassuntoIva_Parametri;
class SchedaConto_Parametri;

// The document window of an accounting file (a document whose application is
// a ContBase): the menus "Account&1" and "Account&2" with their actions, the
// accounting commands and the accounting compositions. The window manager
// makes its double-entry and cash-book subclasses, never this class.
class ContaBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    ContaBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ContaBaseWindow() override;

    ContBase *GetContBase() const;
    QMenu *GetMenuAccount1() const { return m_menuAccount1; }
    QMenu *GetMenuAccount2() const { return m_menuAccount2; }
    // The action of the composition id among the accounting ones, or null.
    ActionPreferiti *GetAzionePreferiti(const QString &id) const;
    QAction *GetAzioneControllaConta() const { return m_azioneControllaConta; }
    QAction *GetAzioneRicalcolaTotali() const { return m_azioneRicalcolaTotali; }

    // The file flags of the accounting (false without one).
    bool HaIva() const;
    bool HaMultiDivisa() const;

    // A selector of an account card from a cell of column ncd of table
    // idTabella: the account, "Gr=", "GrC=", "BClass=" or a cost centre with
    // its sign character; empty when the column gives none.
    QString SelettoreCella(int idTabella, int ncd, const QString &testo) const;

    using KorDataWindow::SchedaContoVisualizza;

    // The file and accounting properties on copies, applied on OK as one undo
    // step "Edit basic data"; the page left current is remembered. False on
    // Cancel or without an accounting.
    virtual bool ModificaProprietaConta(ContBase *conta, int setTabIndex);
    virtual TabDatiView *
    RiassuntoIvaCreaVista(RiassuntoIva_Parametri &parametri, const QString &nome, int ncd, int row);
    virtual bool SchedaContoVisualizzaConto(const QString &conto, int row);
    virtual TabDatiView *
    SchedaContoCreaVista(SchedaConto_Parametri &parametri, const QString &nome, int rigaCollegata);

public slots:
    void CreaMenu() override;
    void ProprietaFileModifica(int setTabIndex) override;
    void AggiornaActions() override;
    void AggiornaViewActions() override;
    bool EsportaFile(const QString &nomePreferito, int tipo, int flag) override;
    void EsportaFilePdf() override;
    bool EsportaFilePdf(const QString &nomePreferito, int flag) override
    {
        return KorDataWindow::EsportaFilePdf(nomePreferito, flag);
    }
    void RicalcolaTotali() override;
    void RicontrollaContabilita() override;
    void SchedaVisualizza(int dataId, int row, int ncd, QString csText) override;
    bool SchedaContoVisualizza(const QString &nomePreferito, int flag) override;
    IParametriEditor *PreferitiGetEditor(const QString &id) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome, int flag) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome) override
    {
        return KorDataWindow::PreferitiVisualizza(id, nome);
    }
    void CreateAppsMenuItems() override;

    virtual bool BilancioVisualizza(const QString &) { return false; }
    virtual bool BilancioConGruppiVisualizzaJC(const QString &) { return false; }
    // Lock: the dialog over the lock state, proposing the later date of the
    // first and last selected transaction rows; then the check lock.
    virtual void BloccaMovimenti();
    // Check lock: a broken chain posted at the row of its first invalid
    // number, and the "Lock info" table shown.
    virtual void BloccoInfoVisualizza();
    virtual void CreaMovimentiDifferenzeCambio() {}
    virtual KorCartella *CreaNuovoAnno() { return nullptr; }
    virtual void GiornaleVisualizza();
    // The import comes with the import dialogs.
    virtual void ImportaFile();
    virtual void LinkAdd();
    virtual void LinkOpen();
    virtual bool LinkRemove();
    virtual void MovimentiRicorrentiVisualizza();
    virtual void OrdinaMovimentiPerData();
    virtual bool ResocontoVisualizza(const QString &) { return false; }
    // The Swiss VAT returns: the dialog on the composition "__default__",
    // then the preview; false when the command stops.
    virtual bool RiassuntoIvaCHVisualizza(const QString &, int, int);
    bool RiassuntoIvaCHVisualizza() { return RiassuntoIvaCHVisualizza(QString(), -1, -1); }
    virtual bool RiassuntoIvaCHASaldoVisualizza(const QString &, int, int);
    bool RiassuntoIvaCHASaldoVisualizza()
    {
        return RiassuntoIvaCHASaldoVisualizza(QString(), -1, -1);
    }
    virtual bool RiassuntoIvaCHIncassatoVisualizza(const QString &, int, int) { return false; }
    virtual bool RiassuntoIvaVisualizza(const QString &nomePreferito, int flag);
    // The summary of one VAT code; an empty code gives the whole summary.
    virtual bool RiassuntoIvaVisualizza(const QString &csCodiceIVA, int ncd, int row);
    bool RiassuntoIvaVisualizza() { return RiassuntoIvaVisualizza(QString(), -1, -1); }
    // Unlock from the dialog's date (nothing without a lock date), then the check lock.
    virtual void SbloccaMovimenti();
    // The copy options asked, the copy made and shown in its own window,
    // unsaved, proposing this file's folder; null on Cancel.
    KorCartella *CreaCopiaFile() override;
    virtual void ScadenzeVisualizza();
    virtual void SchedaContoVisualizza_noPreferiti();
    virtual bool SchedaContoSelezioneVisualizza();
    virtual void ControllaConta();
    // Customers and suppliers (contabasewindow_clienti.cpp): the invoice
    // tables of a side, after the question when its group is missing, and the
    // side's settings as one undo step.
    virtual void Clienti_Estratto(int flag);
    virtual void Clienti_FattureAperte();
    virtual void Clienti_FattureApertePerScadenza();
    virtual bool Clienti_Impostazioni();
    // The payment reminder letters, and the reminders through a layout app,
    // after their dialogs in the print preview; false on Cancel.
    virtual bool Clienti_Richiami();
    // The statements, and the invoices (those selected in the invoice column
    // of the transactions proposed), in the print preview; false on Cancel.
    virtual bool Clienti_StampaEstratti();
    virtual bool Clienti_StampaFatture();
    virtual bool Clienti_StampaRichiami();
    virtual void Fornitori_Estratto(int flag);
    virtual void Fornitori_FattureAperte();
    virtual void Fornitori_FattureApertePerScadenza();
    virtual bool Fornitori_Impostazioni();
    virtual TabDatiView *SchedaFatturaVisualizza(ClientiFornitori_Parametri &, int)
    {
        return nullptr;
    }
    void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText) override
    {
        KorDataWindow::SchedaFatturaVisualizza(dataId, row, ncd, csText);
    }
    virtual void mobileActionHandling(QAction *azione);
    virtual void CreateMenuAccounting1();
    virtual void CreateMenuAccounting2();
    virtual void UpdateMenuAccounting1();
    virtual void UpdateMenuAccounting2();
    virtual void CreateMenuToolsMobile();
    virtual void UpdateMenuToolsMobile();

protected:
    void CreaActions() override;
    // Closes and commits the open cell editor of the current page.
    void ChiudiEditor();
    // The check lock, with or without the transaction check first.
    void MostraInfoBlocco(bool controllaMovimenti);
    // The text of the action without its "&" and "..." marks, for progress.
    static QString TestoAttesa(const QAction *azione);
    // The opening and closing dates are set; otherwise the information box
    // of the missing dates and false.
    bool ControllaDate() const;
    // Prepares a computed table that shows a composition's result: the
    // composition recorded, read-only, every row protected.
    static void PreparaTabellaRisultato(KDTabDati *tabella, const QString &id, const QString &nome);
    // The accounting report with the editor of the file's kind: the dates
    // checked, the composition (its dialog first with flag bit 1), the result
    // table prepared and shown, the pages of both result tables given their
    // composition's views. False, with a beep, without a result table.
    bool ResocontoCon(ProspettoEditorBase &editor, const QString &nomePreferito, int flag);
    // A balance or statement report of the composition id: the composition
    // (its dialog first with flag bit 1, false when cancelled), then the
    // shared print preview on the creator.
    bool ReportCon(QSharedPointer<IReportCreator> creatore,
                   const QString &id,
                   const QString &nomePreferito,
                   int flag);
    // The conversion list in this order, the current type chosen; the new
    // unsaved document in the folder of this one, or null.
    KorCartella *ConvertiInTipo(const QList<TipoFileApp> &tipi);

    QMenu *m_menuAccount1 = nullptr;
    QMenu *m_menuAccount2 = nullptr;
    QMenu *m_menuIvaSvizzera = nullptr;
    QMenu *m_menuLinks = nullptr;
    QMenu *m_menuBlocco = nullptr;
    QAction *m_azioneMenuCompatto = nullptr; // not made by this window
    ActionPreferiti *m_azioneSchedaConto = nullptr;
    ActionPreferiti *m_azioneResoconto = nullptr;
    QAction *m_azioneImporta = nullptr;
    QAction *m_azioneGiornale = nullptr;
    QAction *m_azioneRicalcolaTotali = nullptr;
    QAction *m_azioneControllaConta = nullptr;
    ActionPreferiti *m_azioneBilancio = nullptr;
    ActionPreferiti *m_azioneBilancioGruppi = nullptr;
    ActionPreferiti *m_azioneRiassuntoIva = nullptr;
    QAction *m_azioneIvaCH = nullptr;
    QAction *m_azioneIvaCHASaldo = nullptr;
    QAction *m_azioneOrdina = nullptr;
    QAction *m_azioneScadenze = nullptr;
    QAction *m_azioneRicorrenti = nullptr;
    QAction *m_azioneLinkAdd = nullptr;
    QAction *m_azioneLinkOpen = nullptr;
    QAction *m_azioneLinkRemove = nullptr;
    QAction *m_azioneBlocca = nullptr;
    QAction *m_azioneBloccoInfo = nullptr;
    QAction *m_azioneSblocca = nullptr;
    QAction *m_azioneDiffCambio = nullptr;
    QAction *m_azioneNuovoAnno = nullptr;
    QAction *m_azioneSaldiApertura = nullptr;
    QAction *m_separatore = nullptr;
    QMenu *m_menuClienti = nullptr;
    QMenu *m_menuFornitori = nullptr;
    // The built-in apps menus of the enabled groups, made again at each
    // showing of the Apps menu; null when not listed.
    MenuAddonsItalia *m_menuAddonsItalia = nullptr;
    MenuAddonsEtichette *m_menuAddonsEtichette = nullptr;
    MenuAddonsDatev *m_menuAddonsDatev = nullptr;
    QAction *m_azioneClientiAperte = nullptr;
    QAction *m_azioneClientiScadenza = nullptr;
    QAction *m_azioneClientiEstratto = nullptr;
    QAction *m_azioneClientiImpostazioni = nullptr;
    QAction *m_azioneClientiStampaEstratti = nullptr;
    QAction *m_azioneClientiStampaFatture = nullptr;
    QAction *m_azioneClientiRichiami = nullptr;
    QAction *m_azioneClientiStampaRichiami = nullptr;
    QAction *m_azioneFornitoriAperte = nullptr;
    QAction *m_azioneFornitoriScadenza = nullptr;
    QAction *m_azioneFornitoriEstratto = nullptr;
    QAction *m_azioneFornitoriImpostazioni = nullptr;

    // The invoice commands of a row (contabasewindow_fatture.cpp) over the
    // window's two account fields and the CC3 field. The invoice document
    // opens only from inside the document's folder.
    struct CampiFattura
    {
        int primoConto;
        int secondoConto;
        bool doppia; // double entry: card targets and message form
    };
    void ApriDocumentoFattura(int dataId, int row, const CampiFattura &campi);
    void MostraSchedaFattura(
        int dataId, int row, int ncd, const QString &csText, const CampiFattura &campi);
    TabDatiView *
    CreaSchedaFattura(ClientiFornitori_Parametri &param, int rigaCollegata, bool doppia);

private:
    QList<QAction *> AzioniConta() const;
    // The side's group is set, or the user went on (after the settings on Yes).
    bool ControllaGruppo(bool fornitori);
    bool ImpostazioniLato(bool fornitori);
    void MostraTabellaFatture(KDTabDati *tabella, const QString &id);
    // The invoices of one side, after the card dialog when flag has bit 1.
    void EstrattoLato(bool fornitori, int flag);
};
