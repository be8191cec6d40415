/*
 * Connects the document classes to QtScript. The constructors at the end delegate with an
 * IDocumentoMotore made by MotoreQtScript, and the tables, row lists, nested documents and row
 * filters of a document are turned into script objects there. Results travel as QVariants, which
 * keeps QtScript types out of that interface. Tables built from a list of rows are left to the
 * script engine's garbage collector, while nested documents stay under Qt ownership.
 */
#include "korapp/filtri/scriptobjects_document.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace ScriptApi {

namespace {

// Keeps the engine without owning it, so it must not be used after the engine is gone.
class DocumentoQtScript : public IDocumentoMotore
{
public:
    explicit DocumentoQtScript(QScriptEngine *engine)
        : m_engine(engine)
    {}

    QObject *Motore() const override { return m_engine; }
    QVariant Undefined() const override
    {
        // This is a valid QVariant that holds the script value undefined, which is not the same as
        // the empty QVariant that Funzione returns.
        return QVariant::fromValue(QScriptValue(QScriptValue::UndefinedValue));
    }
    bool RifiutaScrittura(const char *operazione) const override
    {
        return ScriptObjects::RifiutaScrittura(m_engine, operazione);
    }
    bool CasoMime() const override { return false; }
    QString NomeFornitori() const override { return QStringLiteral("journalSuppliers"); }

    QVariant Tabella(KDTabDati *tabella) const override
    {
        return QVariant::fromValue(
            ScriptObjects::Table::Avvolgi(new ScriptObjects::Table(tabella, m_engine)));
    }

    QVariant Lista(KDTabDati *tabella, const QString &lista) const override
    {
        // The wrapper sits on the stack and ends with this call, so it must have no parent that
        // could delete it.
        ScriptObjects::Table temporanea(tabella, m_engine);
        temporanea.setParent(nullptr);
        return QVariant::fromValue(temporanea.list(lista));
    }

    QVariant Righe(KorCartella *cartella,
                   const QString &nome,
                   const Vista &colonne,
                   const RigaList &righe) const override
    {
        return Avvolgi(
            NuovaTabella<ScriptObjects::Table>(cartella, nome, colonne, righe, m_engine));
    }

    // Shown with the members of the document class.
    QVariant Documento(ContBase *applicazione, const QString &scriptId) const override
    {
        // The engine is passed as parent as well, because under QtOwnership the garbage collector
        // never frees the document.
        auto *documento = new DocContaBase(applicazione, m_engine, m_engine);
        documento->SetScriptId(scriptId);
        return QVariant::fromValue(m_engine->newQObject(
            documento,
            QScriptEngine::QtOwnership,
            ScriptObjects::Korvel::OpzioniOggetti()
                & ~QScriptEngine::QObjectWrapOptions(QScriptEngine::ExcludeSuperClassContents)));
    }

    // A function reaches a QVariant argument as an empty map: the call's own
    // argument tells.
    QVariant Funzione(const QVariant &valore, int argomento) const override
    {
        Q_UNUSED(valore)
        QScriptContext *contesto = m_engine ? m_engine->currentContext() : nullptr;
        // Positions count from zero: in a call with two arguments, position 2 gives an empty
        // QVariant, as does an argument that is not a function.
        if (!contesto || argomento >= contesto->argumentCount())
            return QVariant();
        const QScriptValue funzione = contesto->argument(argomento);
        return funzione.isFunction() ? QVariant::fromValue(funzione) : QVariant();
    }

    ScriptContaBaseCore::FiltroRighe
    Filtro(const QVariant &funzione,
           KorCartella *cartella,
           const QSharedPointer<JournalTransactions> &journal) const override
    {
        QScriptEngine *engine = m_engine;
        // One table object serves all the calls of the filter. The returned function holds a copy
        // of this pointer, which keeps the table alive while the QtOwnership wrapper refers to it.
        // The journal is dereferenced here and must not be null.
        const auto tabella = TabellaCalcolo<ScriptObjects::Table>(cartella, *journal, engine);
        const QScriptValue oggetto = engine->newQObject(
            tabella.get(), QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti());
        const QScriptValue chiamata = qvariant_cast<QScriptValue>(funzione);
        return [engine, tabella, oggetto, chiamata](int n) {
            const QScriptValueList argomenti{tabella->row(n), QScriptValue(n), oggetto};
            // The captured value is const inside the lambda and call() is not, hence the copy.
            const QScriptValue esito =
                QScriptValue(chiamata).call(engine->globalObject(), argomenti);
            // Only a real boolean true passes: a function that returns 1 or a text, or that
            // throws, gives false.
            return esito.isBool() && esito.toBool();
        };
    }

private:
    QVariant Avvolgi(QObject *tabella) const
    {
        return QVariant::fromValue(m_engine->newQObject(
            tabella, QScriptEngine::ScriptOwnership, ScriptObjects::Korvel::OpzioniOggetti()));
    }

    QScriptEngine *m_engine;
};

// The prototype is installed with the engine's first document, and later ones find it in place. A
// null engine skips this step.
DocumentoMotore MotoreQtScript(QScriptEngine *engine)
{
    // isValid stands on the prototype of the engine's document objects: the
    // JavaScript engine's have none.
    const int tipo = qMetaTypeId<Document *>();
    if (engine && !engine->defaultPrototype(tipo).isValid()) {
        QScriptValue prototipo = engine->newObject();
        prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
        prototipo.setProperty(
            QStringLiteral("isValid"), true, QScriptValue::ReadOnly | QScriptValue::Undeletable);
        engine->setDefaultPrototype(tipo, prototipo);
    }
    return DocumentoMotore(new DocumentoQtScript(engine));
}

} // namespace

Document::Document(KorCartella *cartella, QScriptEngine *engine, QObject *parent)
    : Document(cartella, QString(), engine, parent)
{}

// MotoreQtScript runs before the delegated constructor, so isValid is in place before the document
// can be wrapped.
Document::Document(KorCartella *cartella,
                   const QString &scriptId,
                   QScriptEngine *engine,
                   QObject *parent)
    : Document(cartella, scriptId, MotoreQtScript(engine), parent)
{}

// The script id starts empty; whoever creates the object sets it with SetScriptId.
DocContaBase::DocContaBase(ContBase *applicazione, QScriptEngine *engine, QObject *parent)
    : DocContaBase(applicazione, QString(), MotoreQtScript(engine), parent)
{}

} // namespace ScriptApi
