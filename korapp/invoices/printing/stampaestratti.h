#pragma once

#include "korapp/invoices/printing/stampaclientidati.h"

#include <QJsonObject>
#include <QStringList>

class StampaEstratti_Parametri;

// The account statements of the customers as JSON documents for a layout
// script: per customer its open (or all, or only overdue) invoices, the
// opening balance when asked, and a total line; customers below the minimum
// balance or at zero are left out when asked. A statement balance that
// differs from the account's is reported.
class StampaEstratti : public StampaClientiDati
{
    Q_OBJECT

public:
    // Neither is owned.
    StampaEstratti(KorCartella *cartella, const StampaEstratti_Parametri *parametri);
    ~StampaEstratti() override;

    QJsonArray CreaJson() override;
    // The invoice numbers to list for the customer, in row order.
    QStringList SelezionaFatture(const QString &cliente) const;

private:
    QJsonObject Riga(int riga, const QString &numero, const QString &tipo) const;

    const StampaEstratti_Parametri *m_parametri;
};
