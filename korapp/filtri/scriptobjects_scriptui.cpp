#include "korapp/filtri/scriptobjects_scriptui.h"

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptdataconvertionfunctions.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace ScriptApi {

namespace {

// The script value of an argument of the running call; invalid when the
// script left it out.
QScriptValue Argomento(QScriptEngine *engine, int indice)
{
    QScriptContext *ctx = engine ? engine->currentContext() : nullptr;
    if (!ctx || indice >= ctx->argumentCount())
        return QScriptValue();
    return ctx->argument(indice);
}

class UiQtScript : public IUiMotore
{
public:
    explicit UiQtScript(QScriptEngine *engine)
        : m_engine(engine)
    {}

    QVariant Undefined() const override
    {
        return QVariant::fromValue(QScriptValue(QScriptValue::UndefinedValue));
    }

    QString Data(int indice, const QVariant &) const override
    {
        return ScriptObjects::ScriptDataConvertionFunctions::scriptValueToDate(
            Argomento(m_engine, indice));
    }

    QString Opzione(int indice, const QVariant &, const QString &nome) const override
    {
        const QScriptValue opzioni = Argomento(m_engine, indice);
        if (!opzioni.isObject())
            return QString();
        const QScriptValue valore = opzioni.property(nome);
        if (!valore.isValid() || valore.isUndefined() || valore.isNull())
            return QString();
        return valore.toString();
    }

    QVariant
    Periodo(const QString &inizio, const QString &fine, const QString &selezione) const override
    {
        QScriptValue risultato = m_engine->newObject();
        risultato.setProperty(QStringLiteral("startDate"), inizio);
        risultato.setProperty(QStringLiteral("endDate"), fine);
        risultato.setProperty(QStringLiteral("hasSelection"), selezione);
        return QVariant::fromValue(risultato);
    }

    QVariant Caricato(const ScriptUiCore::Caricamento &c) const override
    {
        if (c.esito == ScriptUiCore::Caricamento::Errore) {
            if (QScriptContext *ctx = m_engine->currentContext())
                return QVariant::fromValue(ctx->throwError(c.errore));
            return Undefined();
        }
        if (c.esito == ScriptUiCore::Caricamento::Nessuno)
            return Undefined();
        return QVariant::fromValue(m_engine->newQObject(c.oggetto, QScriptEngine::ScriptOwnership));
    }

    bool Js() const override { return false; }

private:
    QScriptEngine *m_engine;
};

// createUi exists only on this engine: it sits on the prototype of the
// dialog object, so the shared object keeps the same members on both.
QScriptValue CreaUi(QScriptContext *context, QScriptEngine *)
{
    auto *ui = qobject_cast<Ui *>(context->thisObject().toQObject());
    if (!ui)
        return QScriptValue(QScriptValue::UndefinedValue);
    const ScriptUiCore::Caricamento c =
        ScriptUiCore::CreateUi(ui->GetProvider(), context->argument(0).toString(), false);
    return qvariant_cast<QScriptValue>(ui->GetMotore().Caricato(c));
}

} // namespace

Ui::Ui(QScriptEngine *engine)
    : Ui(engine, QSharedPointer<const IUiMotore>(new UiQtScript(engine)))
{
    QScriptValue prototipo = engine->newObject();
    prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
    prototipo.setProperty(QStringLiteral("createUi"), engine->newFunction(CreaUi, 1));
    engine->setDefaultPrototype(qMetaTypeId<Ui *>(), prototipo);
}

} // namespace ScriptApi
