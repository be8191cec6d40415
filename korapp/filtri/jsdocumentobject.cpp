/*
 * Supplies the JavaScript side of the shared document classes. The two constructors at the end
 * give Document and DocContaBase a DocumentoJs, through which tables, row lists and other
 * documents reach a script as QJSValues held in QVariants. Script callbacks go the other way:
 * Funzione sorts out what can be called, and Filtro turns such a function into a C++ row test.
 */
#include "korapp/filtri/jsdocumentobject.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/jstableobject.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QJSEngine>
#include <QJSValue>

namespace ScriptApi {

namespace {

using JsScripts::JsTableObject;

class DocumentoJs : public IDocumentoMotore
{
public:
    explicit DocumentoJs(QJSEngine *engine)
        : m_engine(engine)
    {}

    QObject *Motore() const override { return m_engine; }
    QVariant Undefined() const override { return QVariant::fromValue(QJSValue()); }
    bool RifiutaScrittura(const char *) const override { return false; }
    bool CasoMime() const override { return true; }
    QString NomeFornitori() const override { return QStringLiteral("JournalSuppliers"); }

    QVariant Tabella(KDTabDati *tabella) const override
    {
        return QVariant::fromValue(JsTableObject::Fronte(new JsTableObject(tabella, m_engine)));
    }

    QVariant Lista(KDTabDati *tabella, const QString &lista) const override
    {
        // Only a positive id counts as an existing list; any other result gives the script
        // undefined instead of a table.
        const int id = ScriptTabellaCore(tabella, RigaList::IdListaBase).IdListaEsistente(lista);
        return id > 0 ? Avvolgi(new JsTableObject(tabella, m_engine, id)) : Undefined();
    }

    QVariant Righe(KorCartella *cartella,
                   const QString &nome,
                   const Vista &colonne,
                   const RigaList &righe) const override
    {
        return Avvolgi(NuovaTabella<JsTableObject>(cartella, nome, colonne, righe, m_engine));
    }

    QVariant Documento(ContBase *applicazione, const QString &scriptId) const override
    {
        // The engine is passed twice, as the engine to use and as the Qt parent, so the new object
        // lives as long as the engine unless it is deleted earlier.
        return Avvolgi(new DocContaBase(applicazione, scriptId, m_engine, m_engine));
    }

    QVariant Funzione(const QVariant &valore, int argomento) const override
    {
        // An invalid QVariant means "not a function". Filtro uses the engine and the function
        // without checking either, so its argument has to be one that passed here.
        Q_UNUSED(argomento)
        const bool funzione = m_engine && valore.userType() == qMetaTypeId<QJSValue>()
                              && valore.value<QJSValue>().isCallable();
        return funzione ? valore : QVariant();
    }

    ScriptContaBaseCore::FiltroRighe
    Filtro(const QVariant &funzione,
           KorCartella *cartella,
           const QSharedPointer<JournalTransactions> &journal) const override
    {
        const auto tabella = TabellaCalcolo<JsTableObject>(cartella, *journal, m_engine);
        const QJSValue oggetto = m_engine->newQObject(tabella.get());
        const QJSValue chiamata = funzione.value<QJSValue>();
        // The lambda holds the table as well as its script wrapper, because the wrapper alone does
        // not keep the C++ object alive while rows are being tested.
        return [tabella, oggetto, chiamata](int n) {
            // Captures are const in this lambda, so the call goes through a copy, which still
            // refers to the same function. The script receives the row, its number and the table.
            const QJSValue esito = QJSValue(chiamata).call({tabella->row(n), QJSValue(n), oggetto});
            // Only a real true keeps the row. A result of 1 or "yes" is no bool and drops it, and
            // so does the error value that comes back when the function throws an Error.
            return esito.isBool() && esito.toBool();
        };
    }

private:
    // Children of the engine: its collector leaves them alone.
    QVariant Avvolgi(QObject *oggetto) const
    {
        return QVariant::fromValue(m_engine->newQObject(oggetto));
    }

    QJSEngine *m_engine;
};

} // namespace

Document::Document(KorCartella *cartella,
                   const QString &scriptId,
                   QJSEngine *engine,
                   QObject *parent)
    : Document(cartella, scriptId, DocumentoMotore(new DocumentoJs(engine)), parent)
{}

DocContaBase::DocContaBase(ContBase *applicazione,
                           const QString &scriptId,
                           QJSEngine *engine,
                           QObject *parent)
    : DocContaBase(applicazione, scriptId, DocumentoMotore(new DocumentoJs(engine)), parent)
{}

} // namespace ScriptApi
