#pragma once

#include "korapp/filtri/jsdocumentobject.h"

#include <QJSValue>
#include <QObject>
#include <QString>

class Invoices;
class KorCartella;
class QJSEngine;

namespace JsScripts {

// Korvel.document of an invoices document on the JavaScript engine: the
// document members and the invoices as JSON texts. Without an invoices
// application the slots answer as for no invoice, never with an exception.
class JsDocInvoicesObject : public JsDocumentObject
{
    Q_OBJECT

public:
    // Parent: the given one, else the engine.
    JsDocInvoicesObject(KorCartella *cartella,
                        const QString &scriptId,
                        QJSEngine *engine,
                        QObject *parent = nullptr);
    ~JsDocInvoicesObject() override;

public slots:
    // The invoice, read as text, calculated: compact JSON text; the argument
    // unchanged for a document that holds no invoices.
    QJSValue calculateInvoice(const QJSValue &invoice);
    // The stored JSON text of the row; the empty text for a negative row.
    QJSValue getInvoice(int invoiceRow);
    // The next free invoice number as text.
    QJSValue getInvoiceNewId();
    // The row of the saved invoice: a row outside the table appends one; -1
    // for a document that holds no invoices.
    int saveInvoice(int invoiceRow, const QJSValue &invoice);

private:
    Invoices *Fatture() const;
};

} // namespace JsScripts
