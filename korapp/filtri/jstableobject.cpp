#include "korapp/filtri/jstableobject.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"

#include <QJSEngine>

namespace JsScripts {

JsTableObject::JsTableObject(KDTabDati *tabella, QJSEngine *engine)
    : JsTableObject(tabella, RigaList::IdListaBase, engine)
{}

JsTableObject::JsTableObject(KDTabDati *tabella, int idLista, QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_core(tabella, idLista)
{
    if (tabella)
        connect(tabella, &KDTabDati::DataModified, this, &JsTableObject::dataChanged);
}

JsTableObject::JsTableObject(KorCartella *cartella,
                             const QString &nomeXml,
                             const Vista &colonne,
                             const RigaList &righe,
                             QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_core(nullptr, RigaList::IdListaBase)
    , m_propria(true)
{
    auto *tabella = new KDTabDati(cartella, 0);
    tabella->SetNomeXml(nomeXml);
    ListaViste viste;
    viste.SetVista(colonne);
    tabella->SetListaViste(viste);
    tabella->SetRighe(righe);
    m_core.SetTabDati(tabella);
}

JsTableObject::~JsTableObject()
{
    if (m_propria)
        delete m_core.GetTabDati();
}

QJSValue JsTableObject::NuovaRiga(int indice)
{
    // Without parent, newQObject gives it to the script alone: the collector
    // deletes a row no script holds, so a script touching every row of a large
    // table keeps only those it holds.
    return m_engine->newQObject(
        new ScriptApi::Row(m_core.GetTabDati(), m_core.GetIdLista(), indice, m_motore));
}

QJSValue JsTableObject::rows()
{
    if (!m_engine)
        return QJSValue();
    const int quante = rowCount();
    QJSValue array = m_engine->newArray(quint32(quante));
    for (int i = 0; i < quante; ++i)
        array.setProperty(quint32(i), NuovaRiga(i));
    return array;
}

void JsTableObject::addMessage(const QString &msg,
                               int rowNr,
                               const QString &colName,
                               const QString &idMsg)
{
    m_core.Messaggio(msg, rowNr, colName, idMsg);
}

void JsTableObject::addMessage(const QString &msg, int rowNr, const QString &colName)
{
    addMessage(msg, rowNr, colName, QString());
}

void JsTableObject::addMessage(const QString &msg, int rowNr)
{
    addMessage(msg, rowNr, QString(), QString());
}

QVector<int> JsTableObject::Seleziona(const QJSValue &callback)
{
    if (!m_engine || !callback.isCallable())
        return {};
    const QJSValue questa = m_engine->newQObject(this);
    const QJSValue globale = m_engine->globalObject();
    QJSValue funzione = callback;
    return m_core.Seleziona([&](int i) {
        const QJSValue esito =
            funzione.callWithInstance(globale, {NuovaRiga(i), QJSValue(i), questa});
        return esito.isBool() && esito.toBool();
    });
}

void JsTableObject::extractRows(const QJSValue &callback, const QString &tableHeader)
{
    KDTabDati *tabella = m_core.GetTabDati();
    if (!tabella || !callback.isCallable() || !tabella->GetDocumento())
        return;
    m_core.Estrai(Seleziona(callback), tableHeader);
}

QJSValue JsTableObject::findRows(const QJSValue &callback)
{
    if (!m_engine)
        return QJSValue();
    const QVector<int> scelte = Seleziona(callback);
    QJSValue array = m_engine->newArray(quint32(scelte.size()));
    for (int i = 0; i < scelte.size(); ++i)
        array.setProperty(quint32(i), NuovaRiga(scelte.at(i)));
    return array;
}

QJSValue JsTableObject::findRowByValue(const QString &colName, const QString &findValue)
{
    if (!m_engine)
        return QJSValue();
    const int indice = m_core.TrovaPerValore(colName, findValue);
    return indice >= 0 ? NuovaRiga(indice) : QJSValue();
}

QJSValue JsTableObject::list(const QString &listName)
{
    const int id = m_engine ? m_core.IdListaEsistente(listName) : 0;
    return id > 0 ? m_engine->newQObject(new JsTableObject(m_core.GetTabDati(), id, m_engine))
                  : QJSValue();
}

QVariant JsTableObject::value(int rowNr, const QString &colName)
{
    QString testo;
    return m_core.Valore(rowNr, colName, true, testo) ? QVariant(testo) : QVariant();
}

QJSValue JsTableObject::row(int rowNr)
{
    if (!m_engine || !m_core.Righe() || rowNr >= rowCount())
        return QJSValue();
    return NuovaRiga(rowNr);
}

QString JsTableObject::toLatex(const QStringList &colXmlNames)
{
    return m_core.ToLatex(colXmlNames);
}

QString JsTableObject::toLatex()
{
    return toLatex(QStringList());
}

QString JsTableObject::toJSON(const QStringList &colXmlNames, bool includeEmptyValues)
{
    return m_core.ToJson(colXmlNames, includeEmptyValues);
}

QString JsTableObject::toJSON(const QStringList &colXmlNames)
{
    return toJSON(colXmlNames, true);
}

QString JsTableObject::toJSON()
{
    return toJSON(QStringList(), true);
}

QString JsTableObject::toHtml(const QStringList &colXmlNames, bool formatValues)
{
    return m_core.ToHtml(colXmlNames, formatValues);
}

QString JsTableObject::toHtml(const QStringList &colXmlNames)
{
    return toHtml(colXmlNames, false);
}

QString JsTableObject::toHtml()
{
    return toHtml(QStringList(), false);
}

QString JsTableObject::toTsv(const QStringList &colXmlNames)
{
    return m_core.ToTsv(colXmlNames);
}

QString JsTableObject::toTsv()
{
    return toTsv(QStringList());
}

} // namespace JsScripts
