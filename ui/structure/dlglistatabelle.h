#pragma once

#include "base/document/idialoghitabelle.h"
#include "base/table/listaviste.h"
#include "ui/dialog/dlgbase.h"

#include <QMap>
#include <QModelIndex>

class KorAction;
class KorCartella;
class KDTabDati;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTreeView;
namespace strutturadlg {
class UscitaVersoOk;
}

// "Tables setup": the tables of a document as a tree with their views. Every
// change goes into a pending record per table; the caller applies them after OK.
class DlgListaTabelle : public DlgBase
{
    Q_OBJECT

public:
    static constexpr int RuoloId = Qt::UserRole + 1;
    static constexpr int RuoloVista = Qt::UserRole + 2;
    static constexpr int RuoloXml = Qt::UserRole + 3;

    DlgListaTabelle(KorAction *applicazione, int idTabella, int nrVista, QWidget *parent = nullptr);

    const QMap<int, StruTabelleModificate> &GetTabelleModificate() const { return m_modificate; }

protected slots:
    void AggiornaDatiDlg();
    void CmdAggiungiVista();
    void CmdAttivaVista();
    void CmdEliminaVista();
    void CmdModificaCampiVista();
    void CmdModificaIntestazioneTabella();
    void CmdModificaNome();
    void CmdModificaNomeXml();
    void CmdModificaParametriStampaVista();
    void CmdModificaVisibile();
    bool LeggiDatiDialog();
    void TreeViewCurrentRowChanged(QModelIndex _index);
    void TreeViewItemChanged(QStandardItem *item);

private:
    // The table as the dialog sees it: its pending record filled up from the table.
    struct Stato
    {
        QString intestazione;
        QString nome;
        QString nomeXml;
        bool visibile = true;
        ListaViste viste;
    };

    void CreaForm();
    KorCartella *Cartella() const;
    KDTabDati *Tabella(int id) const;
    // False when there is no table, document or application.
    bool LeggiStato(int id, Stato &stato) const;
    // The index of the selected view in the working views; -1 on a table row or without a row.
    int VistaCorrente(Stato &stato) const;
    StruTabelleModificate &Voce(int id);
    void MemorizzaViste(int id, const ListaViste &viste);
    QStandardItem *
    CreaRiga(int id, int nrVista, const QString &nome, const QString &xml, bool visibile);
    void ImpostaTooltip(QStandardItem *riga) const;
    void CaricaAlbero();
    void Seleziona(int idTabella, int nrVista);
    QStandardItem *RigaCorrente() const;
    QStandardItem *RigaTabella(int id) const;
    void SetGrassetto(QStandardItem *riga, bool grassetto);
    bool IsGrassetto(const QStandardItem *riga) const;
    // The rules on visible tables and views; true when anything was stored.
    void ControllaCoerenza();
    bool NomeXmlTabellaLibero(int id, const QString &nomeXml) const;

    KorAction *m_applicazione = nullptr;
    QStandardItemModel *m_modello = nullptr;
    int m_idTabella = -1;
    int m_nrVista = -1;
    QMap<int, StruTabelleModificate> m_modificate;
    bool m_senzaModifiche = false;
    // A name was refused as the focus went to OK: that click keeps the dialog open.
    bool m_rifiutoVersoOk = false;
    strutturadlg::UscitaVersoOk *m_uscitaVersoOk = nullptr;

    QTreeView *treeView = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab_base = nullptr;
    QLineEdit *nameLineEdit = nullptr;
    QLineEdit *xmlNameLineEdit = nullptr;
    QLineEdit *headerLineEdit = nullptr;
    QLabel *headerLabel = nullptr;
    QLabel *numberValue = nullptr;
    QCheckBox *systemCheckBox = nullptr;
    QCheckBox *visibleCheckBox = nullptr;
    QPushButton *editFieldsButton = nullptr;
    QPushButton *editPageFormatButton = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *activateButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// "New view": the names of a view about to join a view set.
class DlgNuovaVista : public DlgBase
{
    Q_OBJECT

public:
    DlgNuovaVista(Vista &vista, const ListaViste &viste, QWidget *parent = nullptr);

    virtual QString TitoloDialog() const;

protected slots:
    virtual void AggiornaDatiDialog() {}
    // Accepts when both names pass; otherwise posts why and stays open.
    virtual bool LeggiDatiDialog();
    void NameChanged();

private:
    Vista &m_vista;
    const ListaViste &m_viste;
    bool m_seguiNome = true;
    QLineEdit *nameLineEdit = nullptr;
    QLineEdit *xmlNameLineEdit = nullptr;
};
