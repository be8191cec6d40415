#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class ReportSempliceOpzioni;
class TabReportSemplice;
class TabSelezionaPeriodo;
class TabTesti;

// "Enhanced statement" of an income and expense file or a cash book: the
// options, period, style, texts and margins over the caller's record. An
// empty first header row gets the document's headers and the default
// column headers.
class DlgReportSemplice : public DlgTabBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the dialog.
    DlgReportSemplice(ContBase *conta, ReportSempliceOpzioni *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Enhanced statement"); }

    TabReportSemplice *PaginaOpzioni() const { return paginaOpzioni; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    TabTesti *PaginaTesti() const { return paginaTesti; }

protected:
    void PrimaDiAggiornaDatiDialog() override;

private:
    ContBase *conta;
    ReportSempliceOpzioni *parametri;
    TabReportSemplice *paginaOpzioni = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabTesti *paginaTesti = nullptr;
};
