#pragma once

#include "ui/dialog/dlgbase.h"

#include <QList>
#include <QString>

#include <memory>

class ColonnaReport;
class ContBase;
class KDTabDati;
class LangModule;
class ListaColonneReport;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class DlgDoppiabaseStampaColonne;
}

// "Print Columns": the columns one group of a balance report by groups can
// print, as a tree of the account tables' fields and of the predefined
// amount columns, ticked when the list has them. Ok adds the ticked columns
// the list lacks and removes the unticked ones it has; the columns it keeps
// are not touched. Cancel leaves the list as it was.
class DlgDoppiabaseStampaColonne : public DlgBase
{
    Q_OBJECT

public:
    // Roles of the tree items: the column id (-1 on a node) and its ncd.
    static constexpr int RuoloId = Qt::UserRole;
    static constexpr int RuoloNcd = Qt::UserRole + 1;

    // conta and lista belong to the caller and outlive the dialog; gruppo is
    // "BALANCE", "PL" or "NOTES".
    DlgDoppiabaseStampaColonne(ContBase *conta,
                               ListaColonneReport &lista,
                               const QString &gruppo,
                               QWidget *parent = nullptr);
    ~DlgDoppiabaseStampaColonne() override;

    QStandardItemModel *Modello() const { return m_modello; }

protected slots:
    void AggiornaDatiDialog();
    void CaricaColonne();
    // The predefined columns of the group whose second grouping is gruppo.
    void CaricaColonneGruppo(QStandardItem *item,
                             const QList<ColonnaReport> &listColonnaReport,
                             const QString &gruppo);
    void CaricaColonneTabella(QStandardItem *item, KDTabDati *tabDati);
    QString GetTranslation(const char *text, const LangModule *langModule) const;
    QString GetTranslation(const char *text) const;
    bool LeggiDatiDialog();
    void SalvaColonne(QStandardItem *item);

private:
    QStandardItem *NuovoNodo(const QString &testo);
    QStandardItem *NuovaColonna(const QString &testo, const QString &id, int ncd, bool spuntata);
    const LangModule *Lingua() const;

    std::unique_ptr<Ui::DlgDoppiabaseStampaColonne> ui;
    ContBase *m_conta;
    ListaColonneReport &m_lista;
    QString m_gruppo;
    QStandardItemModel *m_modello = nullptr;
};
