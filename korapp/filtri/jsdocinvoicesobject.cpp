/*
 * Forwards the invoice calls of a script to the Invoices application behind the document. Each
 * slot looks that application up afresh through Fatture and picks its own fallback when there is
 * none, so no pointer to it is kept between calls.
 */
#include "korapp/filtri/jsdocinvoicesobject.h"

#include "base/document/korcartella.h"
#include "korapp/invoices/invoices.h"

#include <QJSEngine>

namespace JsScripts {

JsDocInvoicesObject::JsDocInvoicesObject(KorCartella *cartella,
                                         const QString &scriptId,
                                         QJSEngine *engine,
                                         QObject *parent)
    : JsDocumentObject(cartella, scriptId, engine, parent)
{}

JsDocInvoicesObject::~JsDocInvoicesObject() = default;

Invoices *JsDocInvoicesObject::Fatture() const
{
    // Null has two causes: no document, or an application of another type, which the cast turns
    // into null.
    KorCartella *cartella = GetCartella();
    return cartella ? qobject_cast<Invoices *>(cartella->GetApplicazione()) : nullptr;
}

QJSValue JsDocInvoicesObject::calculateInvoice(const QJSValue &invoice)
{
    Invoices *fatture = Fatture();
    // toString gives JSON only if the script passes JSON text: a plain object would arrive as
    // "[object Object]".
    return fatture ? QJSValue(fatture->CalculateInvoiceJson(invoice.toString())) : invoice;
}

QJSValue JsDocInvoicesObject::getInvoice(int invoiceRow)
{
    Invoices *fatture = Fatture();
    return fatture ? QJSValue(fatture->GetInvoiceJson(invoiceRow)) : QJSValue();
}

QJSValue JsDocInvoicesObject::getInvoiceNewId()
{
    const Invoices *fatture = Fatture();
    return fatture ? QJSValue(fatture->GetInvoiceNewId()) : QJSValue();
}

int JsDocInvoicesObject::saveInvoice(int invoiceRow, const QJSValue &invoice)
{
    Invoices *fatture = Fatture();
    return fatture ? fatture->SaveInvoice(invoiceRow, invoice.toString()) : -1;
}

} // namespace JsScripts
