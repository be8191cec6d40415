/*
 * Declares a dialog that shows its pages through a tree and a stack, with compositions managed by
 * a helper object. Callers build the tree through the IDlgTab methods, opening a group, adding
 * pages and closing it again, while subclasses hook into filling and reading the data.
 */
#pragma once

#include "ui/dialog/dlgbase.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QMap>
#include <QModelIndex>
#include <QVector>

class QAbstractButton;
class QDialogButtonBox;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
class TabPreferito;

// A page dialog showing its pages as a tree of (nested) groups beside a stack.
class DlgTreeTabBase : public DlgBase, public IDlgTab
{
    Q_OBJECT

public:
    explicit DlgTreeTabBase(QWidget *parent = nullptr);
    ~DlgTreeTabBase() override;

    void IniziaGruppo(const QString &titolo) override;
    void TerminaGruppo() override;
    void AggiungiTabConTitolo(QWidget *pagina, const QString &titolo) override;
    void AggiungiTab(QWidget *pagina) override;
    void AggiungiTabPreferito(IPreferiti *preferiti,
                              const QString &nome,
                              ParametriDlgXML *parametri) override;
    // The composition page is reported as -1, and ImpostaTabCorrente accepts the same value.
    int IndiceTabCorrente() const override;
    QString NomePreferito() const override;
    void ImpostaTabCorrente(int indice) override;
    void MostraTab(QWidget *pagina) override;

    QStackedWidget *GetStack() const { return m_stack; }
    QTreeView *GetTree() const { return m_tree; }
    QStandardItemModel *GetTreeModel() const { return m_treeModel; }
    QDialogButtonBox *GetButtonBox() const { return m_buttons; }
    TabPreferito *GetTabPreferito() const { return m_composizione.Pagina(); }
    QPushButton *GetApplyButton() const { return m_composizione.Applica(); }

signals:
    void applicaClicked();

public slots:
    void accept() override;

protected:
    // Called after the pages have been read; the base does nothing.
    virtual void DopoLeggiDatiDialog() {}
    // Called before the dialog is filled from the composition; the base does nothing.
    virtual void PrimaDiAggiornaDatiDialog() {}
    void showEvent(QShowEvent *event) override;

private slots:
    void buttonClicked(QAbstractButton *pulsante);
    void aggiornaDatiDialog();
    void createDocImage() override;
    void currentTabChanged(int indice);
    void currentFavoritoChanged(int riga);
    void evSelChange_TreeItem(const QModelIndex &corrente);
    void leggiDatiDialog();
    void helpRequested() override;
    void AggiornaSoloLettura();
    void AggiornaComboBoxPreferiti();

private:
    QList<QWidget *> Pagine() const;
    bool ValidaIndice(int indice);
    void AggiungiVoce(QStandardItem *voce);
    // The first item of the page in tree order, an item before its children.
    QModelIndex TrovaVoce(const QModelIndex &genitore, int indice) const;

    // Depths of the open groups, innermost last.
    QVector<int> m_gruppiAperti;
    // The item of each open group by depth; the model owns the items.
    QMap<int, QStandardItem *> m_gruppi;
    QDialogButtonBox *m_buttons = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTreeView *m_tree = nullptr;
    QStandardItemModel *m_treeModel = nullptr;
    // Must stay declared after m_layout and m_buttons: members are initialised in declaration
    // order and this one receives both pointers.
    dlgtab::Composizione m_composizione;
    // Stack index of the page to validate on the next switch; it starts at 0, the page a stack
    // shows first.
    int m_precedente = 0;
    // True while a page is being inserted, when stack changes are not the user's.
    bool m_aggiunta = false;
};
