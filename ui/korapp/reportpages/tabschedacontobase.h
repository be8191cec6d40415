#pragma once

#include "korapp/contbase/selection/listaconti.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QHash>
#include <QModelIndex>
#include <QPoint>
#include <QSet>

#include <memory>

class ContBase;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class SchedaConto_Parametri;
class TapGestureHandler;

namespace Ui {
class TabSchedaContoBase;
}

// The account page of the account cards: the accounts, cost centres,
// segments, groups and classes to tick, with a kind filter, a search and a
// sort. An entry counts as selected only while it is ticked and shown.
class TabSchedaContoBase : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the page.
    TabSchedaContoBase(ContBase *conta, SchedaConto_Parametri *parametri, QWidget *parent);
    ~TabSchedaContoBase() override;

    // The entries ticked and shown, in list order.
    void GetListaContiSelezionati(ListaContCampo &listaConti);
    QString TestoRicerca() const;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaModelloListaConti();
    void ChiudiDialogo(QModelIndex index);
    void CreaListaConti();
    void CreaListaTipoConti();
    void Ev_AccountTapped(QPoint position);
    void Ev_ListaContiChanged(QStandardItem *item);
    void Ev_ListaTipoContiChanged(int currentIndex);
    void Ev_SearchTextChanged(QString text);
    void Ev_SearchTextEdited(QString text);
    void Ev_SortClicked(bool clicked);
    bool IncludiRiga(QString csContoId);
    void SalvaSelezioneConti(const QStandardItem *item);
    void SalvaSelezioneConti();
    void SalvaSelezioneConti_GetRigheProxyModel(QSet<QString> &mapConti);
    void ScrollListaConti();
    void TestOutputMsg(QString msg);

private:
    void ImpostaFiltroRicerca(const QString &testo);
    void Segna(const QString &id, bool segnato);
    void IndicizzaVoci();

    std::unique_ptr<Ui::TabSchedaContoBase> ui;
    ContBase *conta;
    SchedaConto_Parametri *parametri;
    ListaConti listaVoci;
    QHash<QString, int> indiceVoci; // id -> position in listaVoci
    QStandardItemModel *modelloConti = nullptr;
    QSortFilterProxyModel *proxyConti = nullptr;
    QStandardItemModel *modelloTipi = nullptr;
    std::unique_ptr<TapGestureHandler> tapHandler;
    const QString idSelezionaTutto = QStringLiteral("_selectAll_");
    QString testoSelezionaTutto;
    bool inModifica = false;
};
