#include "korapp/filtri/jsscriptmsg.h"

#include <QCoreApplication>
#include <QScriptValue>

QString JsScriptMsg::ERROR_SCRIPT_ENGINE(const QScriptValue &errore)
{
    const QScriptValue riga = errore.property(QStringLiteral("lineNumber"));
    return ERROR_SCRIPT_ENGINE(errore.toString(), riga.isNumber() ? riga.toInt32() : 0);
}

QString JsScriptMsg::ERROR_SCRIPT_ENGINE(const QString &testo, int riga)
{
    return QCoreApplication::translate("JsScriptMsg", "%1 line %2").arg(testo).arg(riga);
}
