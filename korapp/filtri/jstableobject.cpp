#include "korapp/filtri/jstableobject.h"

#include "base/table/kdtabdati.h"

#include <QJSEngine>

namespace JsScripts {

JsTableObject::JsTableObject(KDTabDati *tabella, QJSEngine *engine, int idLista)
    : ScriptApi::Table(tabella, idLista, ScriptApi::TabellaJs(), engine)
    , m_engine(engine)
{
    if (tabella)
        connect(tabella, &KDTabDati::DataModified, this, &JsTableObject::dataChanged);
}

JsTableObject::JsTableObject(KorCartella *cartella,
                             const QString &nomeXml,
                             const Vista &colonne,
                             const RigaList &righe,
                             QJSEngine *engine)
    : ScriptApi::Table(cartella, nomeXml, colonne, righe, ScriptApi::TabellaJs(), engine)
    , m_engine(engine)
{}

QJSValue JsTableObject::NuovaRiga(int indice)
{
    // Without parent, newQObject gives it to the script alone: the collector
    // deletes a row no script holds, so a script touching every row of a large
    // table keeps only those it holds.
    return m_engine->newQObject(
        new ScriptApi::Row(GetTabDati(), GetIdLista(), indice, GetMotore()));
}

QJSValue JsTableObject::rows()
{
    return ScriptApi::SchieraRighe(m_engine, rowCount(), [this](int i) { return NuovaRiga(i); });
}

QVector<int> JsTableObject::Seleziona(const QJSValue &callback)
{
    if (!m_engine || !callback.isCallable())
        return {};
    const QJSValue questa = m_engine->newQObject(this);
    const QJSValue globale = m_engine->globalObject();
    QJSValue funzione = callback;
    return GetCore().Seleziona([&](int i) {
        const QJSValue esito =
            funzione.callWithInstance(globale, {NuovaRiga(i), QJSValue(i), questa});
        return esito.isBool() && esito.toBool();
    });
}

void JsTableObject::extractRows(const QJSValue &callback, const QString &tableHeader)
{
    if (PuoEstrarre() && callback.isCallable())
        GetCore().Estrai(Seleziona(callback), tableHeader);
}

QJSValue JsTableObject::findRows(const QJSValue &callback)
{
    const QVector<int> scelte = Seleziona(callback);
    return ScriptApi::SchieraRighe(
        m_engine, scelte.size(), [&](int i) { return NuovaRiga(scelte.at(i)); });
}

QJSValue JsTableObject::findRowByValue(const QString &colName, const QString &findValue)
{
    const int indice = m_engine ? GetCore().TrovaPerValore(colName, findValue) : -1;
    return indice >= 0 ? NuovaRiga(indice) : QJSValue();
}

QJSValue JsTableObject::list(const QString &listName)
{
    const int id = m_engine ? GetCore().IdListaEsistente(listName) : 0;
    return id > 0 ? m_engine->newQObject(new JsTableObject(GetTabDati(), m_engine, id))
                  : QJSValue();
}

QJSValue JsTableObject::row(int rowNr)
{
    return m_engine && HaRiga(rowNr) ? NuovaRiga(rowNr) : QJSValue();
}

} // namespace JsScripts
