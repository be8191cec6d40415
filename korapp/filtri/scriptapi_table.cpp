#include "korapp/filtri/scriptapi_table.h"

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

private:
    QScriptEngine *m_engine;
};

class MotoreJs : public ITabellaMotore
{
public:
    bool Mime() const override { return true; }
    bool RifiutaScrittura(const char *) const override { return false; }
};

QScriptValue SempreValido(QScriptContext *, QScriptEngine *)
{
    return true;
}

} // namespace

TabellaMotore TabellaQtScript(QScriptEngine *engine)
{
    const int tipo = qMetaTypeId<Row *>();
    if (engine && !engine->defaultPrototype(tipo).isValid()) {
        QScriptValue prototipo = engine->newObject();
        prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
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

} // namespace ScriptApi
