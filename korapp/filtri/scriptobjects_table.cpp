#include "korapp/filtri/scriptobjects_table.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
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
    , m_core(tabella, idLista)
    , m_motore(ScriptApi::TabellaQtScript(engine))
{
    m_core.SeguiCambi(this, [this] { m_core.SegnaCambio(); });
}

Table::Table(KorCartella *cartella,
             const QString &nomeXml,
             const Vista &colonne,
             const RigaList &righe,
             QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_core(nullptr, RigaList::IdListaBase)
    , m_motore(ScriptApi::TabellaQtScript(engine))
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

Table::~Table()
{
    if (m_propria)
        delete m_core.GetTabDati();
}

bool Table::SetRiga(int indice, const TipoRiga &riga)
{
    return m_core.SetRiga(indice, riga);
}

QScriptValue Table::Avvolgi(Table *tabella)
{
    QScriptEngine *engine = tabella->m_engine;
    QScriptValue nativo =
        engine->newQObject(tabella, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
    // The maker of the script's value() is built once per engine.
    QScriptValue fabbrica = engine->property(kFabbricaValore).value<QScriptValue>();
    if (!fabbrica.isFunction()) {
        fabbrica = engine->evaluate(QString::fromLatin1(ScriptTabellaCore::FabbricaValore()));
        if (engine->hasUncaughtException() || !fabbrica.isFunction()) {
            engine->clearExceptions();
            return nativo;
        }
        engine->setProperty(kFabbricaValore, QVariant::fromValue(fabbrica));
    }
    QScriptValue stato = engine->newObject();
    stato.setProperty(QStringLiteral("soglia"),
                      ScriptTabellaCore::SogliaValori(tabella->rowCount()));
    QScriptValue colonna = engine->newFunction(&Table::ColonnaValori, 1);
    colonna.setData(nativo);
    const QScriptValue valore = fabbrica.call(
        QScriptValue(),
        QScriptValueList() << nativo.property(QStringLiteral("value"))
                           << engine->newFunction(&Table::VersioneValori, tabella) << colonna
                           << stato);
    if (!valore.isFunction())
        return nativo;
    // The wrapper looks a name up among the object's members before its own
    // properties: value() sits in front of it, every other member is the
    // wrapper's, reached through the prototype. A variant of the object, so
    // that what takes a QObject from the script still gets the table.
    QScriptValue oggetto = engine->newVariant(QVariant::fromValue<QObject *>(tabella));
    oggetto.setPrototype(nativo);
    oggetto.setProperty(QStringLiteral("value"), valore, QScriptValue::SkipInEnumeration);
    return oggetto;
}

// The table lives as long as the function: the function is held by the
// object the script sees, which holds the table's wrapper, and the script
// owns the table.
QScriptValue Table::VersioneValori(QScriptContext *, QScriptEngine *, void *dati)
{
    return static_cast<Table *>(dati)->m_core.VersioneValori();
}

QScriptValue Table::ColonnaValori(QScriptContext *context, QScriptEngine *engine)
{
    auto *tabella = qobject_cast<Table *>(context->callee().data().toQObject());
    QStringList valori;
    if (!tabella
        || !tabella->m_core.ValoriColonna(context->argument(0).toString(), false, valori))
        return engine->nullValue();
    return engine->toScriptValue(valori);
}

QString Table::name() const
{
    return m_core.Nome();
}

QStringList Table::headers() const
{
    return m_core.Colonne();
}

QString Table::listName() const
{
    return m_core.NomeLista();
}

QStringList Table::listNames() const
{
    return m_core.NomiListe(false);
}

QScriptValue Table::NuovaRiga(int indice)
{
    // Owned by the script alone: the collector deletes it, also when the
    // engine ends; without a Qt parent a row costs no child bookkeeping.
    auto *riga =
        new ScriptApi::Row(m_core.GetTabDati(), m_core.GetIdLista(), indice, m_motore);
    return m_engine->newQObject(riga, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

QScriptValue Table::rows()
{
    if (!m_engine)
        return QScriptValue();
    const int quante = rowCount();
    QScriptValue array = m_engine->newArray(quint32(quante));
    for (int i = 0; i < quante; ++i)
        array.setProperty(quint32(i), NuovaRiga(i));
    return array;
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg)
{
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    m_core.Messaggio(msg, rowNr, colName, idMsg);
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName)
{
    addMessage(msg, rowNr, colName, QString());
}

void Table::addMessage(const QString &msg, int rowNr)
{
    addMessage(msg, rowNr, QString(), QString());
}

QVector<int> Table::Seleziona(const QScriptValue &callback)
{
    if (!m_engine || !callback.isFunction())
        return {};
    const QScriptValue questa =
        m_engine->newQObject(this, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
    QScriptValue funzione = callback;
    return m_core.Seleziona([&](int i) {
        const QScriptValue esito =
            funzione.call(m_engine->globalObject(),
                          QScriptValueList() << NuovaRiga(i) << QScriptValue(i) << questa);
        if (m_engine->hasUncaughtException())
            m_engine->clearExceptions();
        return esito.isBool() && esito.toBool();
    });
}

void Table::extractRows(const QScriptValue &callback, const QString &tableHeader)
{
    if (RifiutaScrittura(m_engine, "extractRows"))
        return;
    KDTabDati *tabella = m_core.GetTabDati();
    if (!tabella || !callback.isFunction() || !tabella->GetDocumento())
        return;
    m_core.Estrai(Seleziona(callback), tableHeader);
}

QScriptValue Table::findRows(const QScriptValue &callback)
{
    if (!m_engine)
        return QScriptValue();
    const QVector<int> scelte = Seleziona(callback);
    QScriptValue array = m_engine->newArray(quint32(scelte.size()));
    for (int i = 0; i < scelte.size(); ++i)
        array.setProperty(quint32(i), NuovaRiga(scelte.at(i)));
    return array;
}

QScriptValue Table::findRowByValue(const QString &colName, const QString &findValue)
{
    if (!m_engine)
        return QScriptValue();
    const int indice = m_core.TrovaPerValore(colName, findValue);
    return indice >= 0 ? NuovaRiga(indice) : QScriptValue();
}

QScriptValue Table::list(const QString &listName)
{
    if (!m_engine)
        return QScriptValue();
    const int id = m_core.IdListaEsistente(listName);
    if (id <= 0)
        return QScriptValue();
    return m_engine->newQObject(new Table(m_core.GetTabDati(), id, m_engine),
                                QScriptEngine::QtOwnership,
                                Korvel::OpzioniOggetti());
}

QVariant Table::value(int rowNr, const QString &colName)
{
    QString testo;
    return m_core.Valore(rowNr, colName, false, testo) ? QVariant(testo) : QVariant();
}

QScriptValue Table::row(int rowNr)
{
    if (!m_engine || !m_core.Righe() || rowNr >= rowCount())
        return QScriptValue();
    return NuovaRiga(rowNr);
}

QString Table::toLatex(const QStringList &colXmlNames)
{
    return m_core.ToLatex(colXmlNames);
}

QString Table::toLatex()
{
    return toLatex(QStringList());
}

QString Table::toHtml(const QStringList &colXmlNames, bool formatValues)
{
    return m_core.ToHtml(colXmlNames, formatValues);
}

QString Table::toHtml(const QStringList &colXmlNames)
{
    return toHtml(colXmlNames, false);
}

QString Table::toHtml()
{
    return toHtml(QStringList(), false);
}

QString Table::toTsv(const QStringList &colXmlNames)
{
    return m_core.ToTsv(colXmlNames);
}

QString Table::toTsv()
{
    return toTsv(QStringList());
}

QString Table::toJSON(const QStringList &colXmlNames, bool includeEmptyValues)
{
    return m_core.ToJson(colXmlNames, includeEmptyValues);
}

QString Table::toJSON(const QStringList &colXmlNames)
{
    return toJSON(colXmlNames, true);
}

QString Table::toJSON()
{
    return toJSON(QStringList(), true);
}

} // namespace ScriptObjects
