#pragma once

#include "korapp/filtri/jsdocumentobject.h"

class KorCartella;
class QJSEngine;
class QObject;
class QString;

namespace JsScripts {

// Korvel.document of an accounting document on the JavaScript engine; the
// suppliers' invoices table is "JournalSuppliers" here.
using JsDocContBaseObject = ScriptApi::DocContaBase;

// The document object of a document for the JavaScript engine: the
// accounting object for an accounting document, the invoices object for an
// invoices document, the plain one otherwise.
JsDocumentObject *NuovoJsDocumento(KorCartella *cartella,
                                   const QString &scriptId,
                                   QJSEngine *engine,
                                   QObject *parent);

} // namespace JsScripts
