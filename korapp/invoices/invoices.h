#pragma once

#include "base/services/koraction.h"
#include "korapp/invoices/jsoninvoice.h"
#include "korapp/rubrica/flex.h"

#include <QJsonDocument>
#include <QString>

class KorCartella;
class ParametriNuovaCartella;

// The invoice application: contacts in table 100, products in table 101 and
// one invoice a row, as JSON text, in table 106.
class Invoices : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_CONTATTI = 100;
    static constexpr int ID_TAB_PRODOTTI = 101;
    static constexpr int ID_TAB_FATTURE = 106;

    explicit Invoices(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~Invoices() override;

    // The stored JSON text of the invoice of that row of table 106; empty for
    // a row that does not exist.
    virtual QString GetInvoiceJson(int riga);
    // The highest integer RowId of table 106 plus 1, as decimal text: "1" for
    // no invoice.
    QString GetNewInvoiceId() const;
    // The texts of the templates table, "XmlName;Header".
    static QString TestiTemplates();
};
