#pragma once

#include "base/table/listacontcampo.h"
#include "base/table/vista.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QModelIndex>

#include <memory>

class ContBase;
class IReportItem;
class KorPairModel;
class QStandardItemModel;
class ReportBilancioPerGruppi_Parametri;
class ReportSezioniModelIndex;

namespace Ui {
class TabDoppiabaseStampaSezioniJC;
}

// The "Sections" page of the balance by groups: the item tree of a section
// report with the print options of the current item (hide the section, its
// child rows or the row, show a group as an account, a new page, an
// alternative text, the group of the percentages), and in a double-entry
// file the choice of an external accounting report with its grouping
// column. Item options go straight into the report items.
class TabDoppiabaseStampaSezioniJC : public TabWidgetBase
{
    Q_OBJECT

public:
    // All three belong to the caller and outlive the page.
    TabDoppiabaseStampaSezioniJC(ContBase *conta,
                                 ReportBilancioPerGruppi_Parametri *parametri,
                                 IReportItem *radice,
                                 QWidget *parent);
    ~TabDoppiabaseStampaSezioniJC() override;

    ReportSezioniModelIndex *Modello() const { return modello; }
    IReportItem *ItemCorrente() const { return corrente; }

signals:
    void listaColonneChanged();
    void sezioniChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaDatiDialogItem();
    void AggiornaDatiDialogoRiga();
    void AggiornaDatiDialogoSezione();
    void AggiornaListaCampi();
    void AggiornaControlsStampaAvanzata();
    void VisualizzaControlsRiga();
    void VisualizzaControlsSezione();
    void VisualizzaControlsStampaAvanzata();
    void AggiornaVisualizzazione(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void AggiornaRigheNascoste(const QModelIndex &topLeft = QModelIndex(),
                               const QModelIndex &bottomRight = QModelIndex());
    void CreaListaGruppi();
    void CreaListaLivelli() {}
    // Chooses the report file; one outside the document's folder is refused.
    void CmdButtonSfoglia();
    void EvSelChange_TreeItem(const QModelIndex &index);
    void EvClicked_HideSection(bool checked);
    void EvClicked_HideChilds(bool checked);
    void EvClicked_HideRow(bool checked);
    void EvClicked_GroupShowAsAccount();
    void EvClicked_NewPage();
    void EvChange_AltText(const QString &testo);
    void EvSelChange_PercRef();
    void EvSelChange_HideLevel() {}
    void EvValueChanged_HideLevel(int) {}
    void EvClicked_ExternalReport();

private:
    // The refresh of the box after a change of data: only when the current
    // row is in the changed range.
    void DatiCambiati(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void ModelloAzzerato();
    // The indexes to visit: the range when both ends are valid, else every
    // top-level row.
    QModelIndexList Indici(const QModelIndex &topLeft, const QModelIndex &bottomRight) const;
    void Espandi(const QModelIndex &indice);
    void Nascondi(const QModelIndex &indice);
    bool IsEsternoScelto() const;

    std::unique_ptr<Ui::TabDoppiabaseStampaSezioniJC> ui;
    ContBase *conta;
    ReportBilancioPerGruppi_Parametri *parametri;
    IReportItem *radice;
    IReportItem *corrente = nullptr;
    ReportSezioniModelIndex *modello = nullptr;
    QStandardItemModel *modelloCampi = nullptr;
    Vista campi;
    ListaContCampo listaGruppi;
    KorPairModel *modelloGruppi = nullptr;
};
