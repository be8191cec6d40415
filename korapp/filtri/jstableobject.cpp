#include "korapp/filtri/jstableobject.h"

#include "base/table/kdtabdati.h"

#include <QJSEngine>
#include <QPointer>
#include <QVariant>

namespace JsScripts {

namespace {

constexpr char kFabbricaFronte[] = "korvelFronteTabella";

// Given the maker of value(), the maker of the object in front of a table's
// wrapper: each of the wrapper's members, in its order, read from the
// wrapper (what the object does not show, such as toString, is reached
// through the wrapper as its prototype), value() in its place.
constexpr char kFronte[] =
    "(function (fabbricaValore) {\n"
    "    return function (nativo, lettore, stato) {\n"
    "        var valore = fabbricaValore(nativo.value,\n"
    "            function (nomi, da, quante) { return lettore.leggi(nomi, da, quante); }, stato);\n"
    "        var fronte = Object.create(nativo);\n"
    "        Reflect.ownKeys(nativo).forEach(function (nome) {\n"
    "            if (nome === 'value')\n"
    "                Object.defineProperty(fronte, nome, {value: valore, writable: true,\n"
    "                    enumerable: true, configurable: true});\n"
    "            else\n"
    "                Object.defineProperty(fronte, nome, {\n"
    "                    get: function () { return nativo[nome]; },\n"
    "                    set: function (v) { nativo[nome] = v; },\n"
    "                    enumerable: true, configurable: true});\n"
    "        });\n"
    "        return fronte;\n"
    "    };\n"
    "})";

} // namespace

JsTableObject::JsTableObject(KDTabDati *tabella, QJSEngine *engine, int idLista)
    : ScriptApi::Table(tabella, idLista, ScriptApi::TabellaJs(), engine)
    , m_engine(engine)
{
    if (tabella)
        connect(tabella, &KDTabDati::DataModified, this, &JsTableObject::dataChanged);
    GetCore().SeguiCambi(this, [this] { GetCore().SvuotaCopia(); });
}

QJSValue JsTableObject::Fronte(JsTableObject *tabella)
{
    QJSEngine *engine = tabella->m_engine;
    QJSValue nativo = engine->newQObject(tabella);
    // The maker is built once per engine.
    QJSValue fabbrica = engine->property(kFabbricaFronte).value<QJSValue>();
    if (!fabbrica.isCallable()) {
        const QJSValue valore = engine->evaluate(ScriptTabellaCore::FabbricaValore(false));
        QJSValue fronte = engine->evaluate(QString::fromLatin1(kFronte));
        if (valore.isError() || fronte.isError())
            return nativo;
        fabbrica = fronte.call({valore});
        if (!fabbrica.isCallable())
            return nativo;
        engine->setProperty(kFabbricaFronte, QVariant::fromValue(fabbrica));
    }
    const QJSValue stato = ScriptTabellaCore::StatoValori<QJSValue>(engine, tabella->rowCount());
    const QJSValue lettore = engine->newQObject(new LettoreColonne(tabella, engine));
    const QJSValue fronte = fabbrica.call({nativo, lettore, stato});
    if (!fronte.isObject() || fronte.isError())
        return nativo;
    // The state holds no way back to the table. The table object goes with
    // its engine, after the engine's own end: nothing is dropped then.
    const QPointer<QJSEngine> motore(engine);
    tabella->GetCore().SetSvuotaCopia([stato, motore] {
        if (motore)
            ScriptTabellaCore::SvuotaStatoValori(stato);
    });
    return fronte;
}

LettoreColonne::LettoreColonne(JsTableObject *tabella, QJSEngine *engine)
    : QObject(tabella)
    , m_tabella(tabella)
    , m_engine(engine)
{}

QJSValue LettoreColonne::leggi(const QStringList &nomi, int da, int quante)
{
    const QVector<ScriptTabellaCore::ColonnaLetta> colonne =
        m_tabella->GetCore().LeggiColonne(nomi, m_tabella->GetMotore()->Mime(), da, quante);
    QJSValue lette = m_engine->newArray(uint(colonne.size()));
    for (int c = 0; c < colonne.size(); ++c) {
        const ScriptTabellaCore::ColonnaLetta &letta = colonne.at(c);
        QJSValue colonna(QJSValue::NullValue);
        if (letta.trovata)
            colonna = letta.unita ? QJSValue(letta.testo) : m_engine->toScriptValue(letta.valori);
        lette.setProperty(quint32(c), colonna);
    }
    return lette;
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
