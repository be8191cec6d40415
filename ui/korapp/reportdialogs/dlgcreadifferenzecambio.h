#pragma once

#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "ui/dialog/dlgbase.h"

#include <QStringList>

class ContDoppia;
class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Create transactions for exchange rate variation": the date and document
// number of the difference transactions and whether the dated (historical)
// rates are used, with the rate date that applies. Edits a copy of the record.
class DlgCreaDifferenzeCambio : public DlgBase
{
    Q_OBJECT

public:
    DlgCreaDifferenzeCambio(Parametri_CalcolaDiffCambio parametri,
                            ContDoppia *doppia,
                            QWidget *parent = nullptr);

    const Parametri_CalcolaDiffCambio &GetParametri() const { return m_parametri; }
    // The distinct dates of the rate rows with a currency, latest first.
    const QStringList &GetDateStoriche() const { return m_dateStoriche; }

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmOk();
    void UdateHistoricalExchangeRatesDateValue();

private:
    Parametri_CalcolaDiffCambio m_parametri;
    ContDoppia *m_doppia = nullptr;
    QStringList m_dateStoriche;

    QDateEdit *exchangeRatesDateEdit = nullptr;
    QLineEdit *docNumTextEdit = nullptr;
    QCheckBox *historicalExchangeRatesCheckBox = nullptr;
    QLabel *historicalExchangeRatesDate = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
