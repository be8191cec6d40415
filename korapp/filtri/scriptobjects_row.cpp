/*
 * Forwards a script's calls on one table row to the row core, with the shorter overloads filling
 * in empty arguments for the fuller ones.
 */
#include "korapp/filtri/scriptobjects_row.h"

#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptEngine>

namespace ScriptObjects {

Row::Row(KDTabDati *tabella, int indice, QScriptEngine *engine)
    : Row(tabella, RigaList::IdListaBase, indice, engine)
{}

Row::Row(KDTabDati *tabella, int idLista, int indice, QScriptEngine *engine)
    : QObject(engine)
    , m_core(tabella, idLista, indice)
    , m_engine(engine)
{}

void Row::addMessage(const QString &msg, const QString &colName, const QString &idMsg)
{
    // The refusal has already thrown the script error, so returning before the core is reached is
    // enough; the shorter overloads end up here too.
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    m_core.Messaggio(msg, colName, idMsg);
}

void Row::addMessage(const QString &msg, const QString &colName)
{
    addMessage(msg, colName, QString());
}

void Row::addMessage(const QString &msg)
{
    addMessage(msg, QString(), QString());
}

QScriptValue Row::value(const QString &colName)
{
    QString testo;
    // A failed read answers with an invalid QScriptValue, not an empty string.
    return m_core.Valore(colName, false, testo) ? QScriptValue(testo) : QScriptValue();
}

QString Row::toJSON(const QStringList &colXmlNames)
{
    return m_core.ToJson(colXmlNames);
}

QString Row::toJSON()
{
    return toJSON(QStringList());
}

} // namespace ScriptObjects
