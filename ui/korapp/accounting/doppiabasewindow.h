#pragma once

#include "ui/korapp/accounting/contabasewindow.h"

class ContDoppia;

// The window of a double-entry accounting file: the enhanced balance sheets,
// the accounting report into table 151, the conversion into another
// accounting type and the help topics "doubleentry::" or "multicurrency::".
class DoppiaBaseWindow : public ContaBaseWindow
{
    Q_OBJECT

public:
    DoppiaBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    ContDoppia *GetContDoppia() const;

public slots:
    void CreaMenu() override;
    KorCartella *ConvertiFile() override;
    bool OpenHelp() override;
    IParametriEditor *PreferitiGetEditor(const QString &id) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome, int flag) override;
    bool PreferitiVisualizza(const QString &id, const QString &nome) override
    {
        return ContaBaseWindow::PreferitiVisualizza(id, nome);
    }

    // The balance sheets through their report creators: the date check (and
    // the sections question), the dialog with flag bit 1, then the preview.
    virtual bool BilancioVisualizza(const QString &nomePreferito, int flag);
    virtual bool BilancioConGruppiVisualizzaJC(const QString &nomePreferito, int flag);
    virtual bool ResocontoVisualizza(const QString &nomePreferito, int flag);

    // Year end: the next year's file with the carry-forward dialog, the
    // opening balances again from last year's file, the exchange-rate
    // difference transactions (contabasewindow_annonuovo.cpp).
    KorCartella *CreaNuovoAnno() override;
    void AggiornaSaldiApertura() override;
    void CreaMovimentiDifferenzeCambio() override;
    // The invoice document and the invoice card of a row.
    void DocInvoiceOpen(int dataId, int row, int ncd, QString csText) override;
    void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText) override;
    TabDatiView *SchedaFatturaVisualizza(ClientiFornitori_Parametri &param,
                                         int rigaCollegata = -1) override;

protected:
    void CreaActions() override {}
};
