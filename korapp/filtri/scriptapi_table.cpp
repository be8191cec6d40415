/*
 * Shows the program's tables and their rows to scripts of both engines. Row and Table leave
 * reading, messages and output to their cores and ask an ITabellaMotore where the engines differ:
 * whether writing is refused, how values are read, and what to do before a long text is returned.
 * TabellaQtScript and TabellaJs make that object, which is then shared by the rows and tables
 * built with it. A Table works either on a table it was given or on one it builds and deletes
 * itself.
 */
#include "korapp/filtri/scriptapi_table.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptEngine>
#include <QScriptValue>

namespace ScriptApi {

namespace {

class MotoreQtScript : public ITabellaMotore
{
public:
    explicit MotoreQtScript(QScriptEngine *engine)
        : m_engine(engine)
    {}

    bool Mime() const override { return false; }
    bool RifiutaScrittura(const char *operazione) const override
    {
        return ScriptObjects::RifiutaScrittura(m_engine, operazione);
    }
    bool SoloPrimeTreListe() const override { return false; }
    // QtScript copies a returned text into memory of its own, and collects
    // the texts of earlier calls only after that copy. A long text is
    // preceded by a collection: the copy then takes the memory of the texts
    // no longer used instead of fresh memory, and the process holds one
    // such text at a time instead of two.
    void PrimaDiRendere(const QString &testo) const override
    {
        // The limit is 4194304 characters, 8 MiB in UTF-16. A text of 5000000 characters starts a
        // collection, one of 4000000 does not, which spares small results the cost.
        if (m_engine && testo.size() >= kTestoLungo)
            m_engine->collectGarbage();
    }

private:
    static constexpr int kTestoLungo = 1 << 22;

    // Not owned and possibly null; this object must not be used once the engine is gone.
    QScriptEngine *m_engine;
};

// Has no engine to keep: writing is never refused, and PrimaDiRendere stays as the interface
// defines it.
class MotoreJs : public ITabellaMotore
{
public:
    bool Mime() const override { return true; }
    bool RifiutaScrittura(const char *) const override { return false; }
    bool SoloPrimeTreListe() const override { return true; }
};

QScriptValue SempreValido(QScriptContext *, QScriptEngine *)
{
    return true;
}

} // namespace

TabellaMotore TabellaQtScript(QScriptEngine *engine)
{
    const int tipo = qMetaTypeId<Row *>();
    // The prototype is set up once per engine; later calls find it and leave it alone. With a null
    // engine this step is skipped and a motore is still returned.
    if (engine && !engine->defaultPrototype(tipo).isValid()) {
        QScriptValue prototipo = engine->newObject();
        // Chaining to the prototype of QObject pointers keeps what scripts can already call on
        // such objects; without it the new prototype would hide that.
        prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
        // As a getter it is read without parentheses: row.isValid gives true.
        prototipo.setProperty(QStringLiteral("isValid"),
                              engine->newFunction(SempreValido),
                              QScriptValue::PropertyGetter);
        engine->setDefaultPrototype(tipo, prototipo);
    }
    return TabellaMotore(new MotoreQtScript(engine));
}

TabellaMotore TabellaJs()
{
    return TabellaMotore(new MotoreJs);
}

Row::Row(KDTabDati *tabella, int idLista, int indice, const TabellaMotore &motore)
    : m_core(tabella, idLista, indice)
    , m_motore(motore)
{}

void Row::addMessage(const QString &msg, const QString &colName, const QString &idMsg)
{
    // The refusal comes before the core is touched, so a refused call leaves no message. The
    // shorter overloads end up here and need no test of their own.
    if (m_motore->RifiutaScrittura("addMessage"))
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

QVariant Row::value(const QString &colName)
{
    QString testo;
    // An invalid value means that the core found none, while an empty text that was found comes
    // back as a valid, empty text.
    return m_core.Valore(colName, m_motore->Mime(), testo) ? QVariant(testo) : QVariant();
}

QString Row::toJSON(const QStringList &colXmlNames)
{
    return m_core.ToJson(colXmlNames);
}

QString Row::toJSON()
{
    return toJSON(QStringList());
}

Table::Table(KDTabDati *tabella, int idLista, const TabellaMotore &motore, QObject *parent)
    : QObject(parent)
    , m_core(tabella, idLista)
    , m_motore(motore)
{}

Table::Table(KorCartella *cartella,
             const QString &nomeXml,
             const Vista &colonne,
             const RigaList &righe,
             const TabellaMotore &motore,
             QObject *parent)
    : QObject(parent)
    , m_core(nullptr, RigaList::IdListaBase)
    , m_motore(motore)
    , m_propria(true)
{
    // The table is filled with name, view and rows before the core gets it. The core starts with a
    // null table and the base list, the list meant by the rows set here.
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
    // Deletes whichever table the core holds at this moment, so an owning Table must not have its
    // core pointed at somebody else's table.
    if (m_propria)
        delete m_core.GetTabDati();
}

bool Table::PuoEstrarre() const
{
    // Asked first, so a refused script gets the refusal whether or not there is a table.
    // Extraction then also needs a table that belongs to a document.
    if (m_motore->RifiutaScrittura("extractRows"))
        return false;
    const KDTabDati *tabella = m_core.GetTabDati();
    return tabella && tabella->GetDocumento();
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg)
{
    if (m_motore->RifiutaScrittura("addMessage"))
        return;
    m_core.Messaggio(msg, rowNr, colName, idMsg);
}

QVariant Table::value(int rowNr, const QString &colName)
{
    QString testo;
    return m_core.Valore(rowNr, colName, m_motore->Mime(), testo) ? QVariant(testo) : QVariant();
}

QString Table::toLatex(const QStringList &colXmlNames)
{
    return m_core.ToLatex(colXmlNames);
}

QString Table::toJSON(const QStringList &colXmlNames, bool includeEmptyValues)
{
    QString json = m_core.ToJson(colXmlNames, includeEmptyValues);
    // Must come after the text is built, as its length decides, and before the return, as the
    // engine copies it afterwards. The collection cannot free json, which is still a C++ string.
    m_motore->PrimaDiRendere(json);
    return json;
}

QString Table::toHtml(const QStringList &colXmlNames, bool formatValues)
{
    return m_core.ToHtml(colXmlNames, formatValues);
}

QString Table::toTsv(const QStringList &colXmlNames)
{
    return m_core.ToTsv(colXmlNames);
}

} // namespace ScriptApi
