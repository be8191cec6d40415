/*
 * Gives QtScript apps their view of a table's row list. Answers that need no script types come
 * from m_comune; the code here adds what works with QScriptValue: row and list objects, callbacks
 * and the wrapped value(). Avvolgi puts a script function in front of the value slot and gives it
 * ColonnaValori to read whole columns and a state object to keep them in. The hook set with
 * SetSvuotaCopia empties that state.
 */
#include "korapp/filtri/scriptobjects_table.h"

#include "base/table/kdtabdati.h"
#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QStringList>
#include <QVariant>

namespace ScriptObjects {

namespace {

constexpr char kFabbricaValore[] = "korvelValoreVeloce";

} // namespace

Table::Table(KDTabDati *tabella, QScriptEngine *engine)
    : Table(tabella, RigaList::IdListaBase, engine)
{}

Table::Table(KDTabDati *tabella, int idLista, QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_comune(tabella, idLista, ScriptApi::TabellaQtScript(engine), nullptr)
{
    // Values copied from the table go stale when it changes, so a change reported by SeguiCambi
    // drops them.
    m_comune.GetCore().SeguiCambi(this, [this] { m_comune.GetCore().SvuotaCopia(); });
}

Table::Table(KorCartella *cartella,
             const QString &nomeXml,
             const Vista &colonne,
             const RigaList &righe,
             QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_comune(cartella, nomeXml, colonne, righe, ScriptApi::TabellaQtScript(engine), nullptr)
{}

QScriptValue Table::Avvolgi(Table *tabella)
{
    QScriptEngine *engine = tabella->m_engine;
    QScriptValue nativo =
        engine->newQObject(tabella, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
    // The maker of the script's value() is built once per engine.
    QScriptValue fabbrica = engine->property(kFabbricaValore).value<QScriptValue>();
    // The maker is kept as a dynamic property of the engine; on the first call there is none, and
    // the empty value is no function.
    if (!fabbrica.isFunction()) {
        fabbrica = engine->evaluate(ScriptTabellaCore::FabbricaValore(true));
        // A maker that fails to evaluate must not leave its exception to the running app; the
        // plain object still works, with value() going to the slot.
        if (engine->hasUncaughtException() || !fabbrica.isFunction()) {
            engine->clearExceptions();
            return nativo;
        }
        engine->setProperty(kFabbricaValore, QVariant::fromValue(fabbrica));
    }
    const QScriptValue stato =
        ScriptTabellaCore::StatoValori<QScriptValue>(engine, tabella->rowCount());
    QScriptValue colonna = engine->newFunction(&Table::ColonnaValori, 3);
    // The function's data carries the native object, from which ColonnaValori gets the table back.
    colonna.setData(nativo);
    const QScriptValue valore = fabbrica.call(
        QScriptValue(),
        QScriptValueList() << nativo.property(QStringLiteral("value")) << colonna << stato);
    if (!valore.isFunction())
        return nativo;
    // The state holds no way back to the table: the script still owns it.
    tabella->m_comune.GetCore().SetSvuotaCopia([stato] {
        // This may run after the engine has let go of its values; engine() is then null and the
        // state must not be touched.
        if (stato.engine())
            ScriptTabellaCore::SvuotaStatoValori(stato);
    });
    // The wrapper looks a name up among the object's members before its own
    // properties: value() sits in front of it, every other member is the
    // wrapper's, reached through the prototype. A variant of the object, so
    // that what takes a QObject from the script still gets the table.
    QScriptValue oggetto = engine->newVariant(QVariant::fromValue<QObject *>(tabella));
    oggetto.setPrototype(nativo);
    oggetto.setProperty(QStringLiteral("value"), valore, QScriptValue::SkipInEnumeration);
    return oggetto;
}

QScriptValue Table::ColonnaValori(QScriptContext *context, QScriptEngine *engine)
{
    auto *tabella = qobject_cast<Table *>(context->callee().data().toQObject());
    const QStringList nomi = qscriptvalue_cast<QStringList>(context->argument(0));
    QScriptValue lette = engine->newArray(uint(nomi.size()));
    if (!tabella)
        return lette;
    // Missing arguments mean all rows from the first. With 10 and 5, at most rows 10 to 14 are
    // read.
    const int da = context->argumentCount() > 1 ? context->argument(1).toInt32() : 0;
    const int quante = context->argumentCount() > 2 ? context->argument(2).toInt32() : -1;
    const QVector<ScriptTabellaCore::ColonnaLetta> colonne = tabella->m_comune.GetCore().LeggiColonne(
        nomi, tabella->m_comune.GetMotore()->Mime(), da, quante);
    for (int c = 0; c < colonne.size(); ++c) {
        const ScriptTabellaCore::ColonnaLetta &letta = colonne.at(c);
        QScriptValue colonna = engine->nullValue();
        // A column flagged unita goes over as one string, otherwise as a list; a name not found
        // stays null, so the results keep the positions of the names.
        if (letta.trovata)
            colonna = letta.unita ? QScriptValue(engine, letta.testo)
                                  : engine->toScriptValue(letta.valori);
        lette.setProperty(quint32(c), colonna);
    }
    return lette;
}

QScriptValue Table::NuovaRiga(int indice)
{
    // Owned by the script alone: the collector deletes it, also when the
    // engine ends; without a Qt parent a row costs no child bookkeeping.
    auto *riga = new ScriptApi::Row(GetTabDati(), GetIdLista(), indice, m_comune.GetMotore());
    return m_engine->newQObject(riga, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

QScriptValue Table::rows()
{
    return ScriptApi::SchieraRighe(m_engine, rowCount(), [this](int i) { return NuovaRiga(i); });
}

QVector<int> Table::Seleziona(const QScriptValue &callback)
{
    if (!m_engine || !callback.isFunction())
        return {};
    // The callback's third argument is only another wrapper of this object; with Qt ownership,
    // collecting it does not delete the table object.
    const QScriptValue questa =
        m_engine->newQObject(this, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
    QScriptValue funzione = callback;
    return m_comune.GetCore().Seleziona([&](int i) {
        const QScriptValue esito =
            funzione.call(m_engine->globalObject(),
                          QScriptValueList() << NuovaRiga(i) << QScriptValue(i) << questa);
        // Cleared after each row, so an exception in one call does not end the search or reach the
        // app.
        if (m_engine->hasUncaughtException())
            m_engine->clearExceptions();
        // Only a real boolean true selects: a callback returning 1 or a text leaves the row out.
        return esito.isBool() && esito.toBool();
    });
}

void Table::extractRows(const QScriptValue &callback, const QString &tableHeader)
{
    if (m_comune.PuoEstrarre() && callback.isFunction())
        m_comune.GetCore().Estrai(Seleziona(callback), tableHeader);
}

QScriptValue Table::findRows(const QScriptValue &callback)
{
    const QVector<int> scelte = Seleziona(callback);
    // Here i counts the matches, not the table's rows: with matches 2 and 5, i = 1 builds row 5.
    return ScriptApi::SchieraRighe(
        m_engine, scelte.size(), [&](int i) { return NuovaRiga(scelte.at(i)); });
}

QScriptValue Table::findRowByValue(const QString &colName, const QString &findValue)
{
    const int indice = m_engine ? m_comune.GetCore().TrovaPerValore(colName, findValue) : -1;
    return indice >= 0 ? NuovaRiga(indice) : QScriptValue();
}

QScriptValue Table::list(const QString &listName)
{
    const int id = m_engine ? m_comune.GetCore().IdListaEsistente(listName) : 0;
    if (id <= 0)
        return QScriptValue();
    // The constructor makes the new Table a child of the engine, so Qt ownership leaves its
    // deletion to the engine. Each successful call creates another one.
    return m_engine->newQObject(new Table(GetTabDati(), id, m_engine),
                                QScriptEngine::QtOwnership,
                                Korvel::OpzioniOggetti());
}

QScriptValue Table::row(int rowNr)
{
    return m_engine && m_comune.HaRiga(rowNr) ? NuovaRiga(rowNr) : QScriptValue();
}

} // namespace ScriptObjects
