#pragma once

#include "ui/korapp/accounting/contabasewindow.h"

class ContCassa;

// The window of an income and expense file or a cash book: the enhanced
// statements, the accounting report into tables 151 and 152, the conversion
// into another accounting type and the help topics "incomeexpense::".
class CassaBaseWindow : public ContaBaseWindow
{
    Q_OBJECT

public:
    CassaBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    ContCassa *GetContCassa() const;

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

    // The statements through their report creators: the date check (and the
    // sections questions), the dialog with flag bit 1, then the preview.
    virtual bool BilancioVisualizza(const QString &nomePreferito, int flag);
    virtual bool BilancioConGruppiVisualizzaJC(const QString &nomePreferito, int flag);
    virtual bool ResocontoVisualizza(const QString &nomePreferito, int flag);

    // Year end without dialogs: the next year's file, the opening balances
    // again from last year's file (contabasewindow_annonuovo.cpp).
    KorCartella *CreaNuovoAnno() override;
    void AggiornaSaldiApertura() override;
    // The invoice document and the invoice card of a row.
    void DocInvoiceOpen(int dataId, int row, int ncd, QString csText) override;
    void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText) override;
    TabDatiView *SchedaFatturaVisualizza(ClientiFornitori_Parametri &param,
                                         int rigaCollegata = -1) override;
};
