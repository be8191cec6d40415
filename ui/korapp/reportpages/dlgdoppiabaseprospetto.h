#pragma once

#include "base/table/vista.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class ProspettoParam;
class QStandardItemModel;
class TabSelezionaPeriodo;
class TabSelezionaSuddivisionePeriodo;

namespace Ui {
class TabDoppiabaseProspetto;
}

// The "Base" page of the accounting report: the kind of statement, the
// external report file and its grouping column, and the row options.
class TabDoppiabaseProspetto : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the page.
    TabDoppiabaseProspetto(ContBase *conta, ProspettoParam *parametri, QWidget *parent);
    ~TabDoppiabaseProspetto() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void AggiornaListaCampi();
    void AggiornaControlliAttivi();
    void CmButtonReportNormale();
    void CmButtonReportPerClasse();
    void CmButtonReportEsterno();
    void CmButtonSoloTotali();
    // Chooses the report file; one outside the document's folder is refused.
    void CmButtonSfoglia();

private:
    std::unique_ptr<Ui::TabDoppiabaseProspetto> ui;
    ContBase *conta;
    ProspettoParam *parametri;
    QStandardItemModel *modelloCampi = nullptr;
    Vista campi;
};

// "Accounting report" of a double-entry file: the base page, the period
// and the subdivision over the caller's record.
class DlgDoppiabaseProspetto : public DlgTabBase
{
    Q_OBJECT

public:
    DlgDoppiabaseProspetto(ContBase *conta, ProspettoParam *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Accounting report"); }

    TabDoppiabaseProspetto *PaginaBase() const { return paginaBase; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    TabSelezionaSuddivisionePeriodo *PaginaSuddivisione() const { return paginaSuddivisione; }

public slots:
    // A new subdivision gives the result table other columns.
    void ResetViewsToDefault();

private:
    ProspettoParam *parametri;
    TabDoppiabaseProspetto *paginaBase = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabSelezionaSuddivisionePeriodo *paginaSuddivisione = nullptr;
};
