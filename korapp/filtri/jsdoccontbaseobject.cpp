#include "korapp/filtri/jsdoccontbaseobject.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/jsdocinvoicesobject.h"
#include "korapp/invoices/invoices.h"

namespace JsScripts {

JsDocumentObject *
NuovoJsDocumento(KorCartella *cartella, const QString &scriptId, QJSEngine *engine, QObject *parent)
{
    if (!cartella || !engine)
        return nullptr;
    if (auto *app = qobject_cast<ContBase *>(cartella->GetApplicazione()))
        return new JsDocContBaseObject(app, scriptId, engine, parent);
    if (qobject_cast<Invoices *>(cartella->GetApplicazione()))
        return new JsDocInvoicesObject(cartella, scriptId, engine, parent);
    return new JsDocumentObject(cartella, scriptId, engine, parent);
}

} // namespace JsScripts
