#pragma once

#include <QJSValue>
#include <QString>

class FilterContext;
class KDTabDati;
class QJSEngine;

namespace JsScripts {

// Runs one function of a script file in the caller's engine: the root object
// (with the context's document), the script's includes and its text are
// evaluated, then the function is called with the arguments. Failures show
// a critical message box and give -1; an error thrown by the function is
// shown and given back. Subject to the script's time-out; the root object is
// destroyed before returning, the script's globals stay in the engine. A
// caller with many calls of one file keeps a ChiamateScript instead.
QJSValue callScriptFunction(QJSEngine *engine,
                            const QString &scriptFile,
                            const QString &functionName,
                            const QJSValueList &args,
                            FilterContext context);

// True when the script file (a valid app) defines the function; shows
// nothing. The engine keeps the script's globals.
bool hasScriptFunction(QJSEngine *engine,
                       const QString &scriptFile,
                       const QString &functionName,
                       FilterContext context);

// The text of a cell as the JavaScript objects read it: as the QtScript
// CellText, and a Mime cell's text attachment as its text.
bool CellText(const KDTabDati *tabella, int idLista, int riga, int ncd, QString &testo);
bool CellText(
    const KDTabDati *tabella, int idLista, int riga, const QString &colonna, QString &testo);
bool CellText(const KDTabDati *tabella, int riga, const QString &colonna, QString &testo);

} // namespace JsScripts
