/*
 * Supplies what the shared Ui object needs from the QtScript engine: undefined, the period answer
 * and the outcome of loading a dialog, each a QScriptValue packed in a QVariant to pass through
 * IUiMotore. The Ui constructor installs a UiQtScript and then registers createUi, whose native
 * function loads the file through ScriptUiCore and lets that UiQtScript turn the outcome into a
 * script value.
 */
#include "korapp/filtri/scriptobjects_scriptui.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace ScriptApi {

namespace {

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

    QVariant
    Periodo(const QString &inizio, const QString &fine, const QString &selezione) const override
    {
        if (!m_engine)
            return Undefined();
        QScriptValue risultato = m_engine->newObject();
        risultato.setProperty(QStringLiteral("startDate"), inizio);
        risultato.setProperty(QStringLiteral("endDate"), fine);
        risultato.setProperty(QStringLiteral("hasSelection"), selezione);
        return QVariant::fromValue(risultato);
    }

    QVariant Caricato(const ScriptUiCore::Caricamento &c) const override
    {
        if (!m_engine)
            return Undefined();
        if (c.esito == ScriptUiCore::Caricamento::Errore) {
            // throwError raises the exception in the running context and returns the error object,
            // which goes back as the result.
            if (QScriptContext *ctx = m_engine->currentContext())
                return QVariant::fromValue(ctx->throwError(c.errore));
            return Undefined();
        }
        if (c.esito == ScriptUiCore::Caricamento::Nessuno)
            return Undefined();
        // Script ownership lets the collector delete the loaded object once no script refers to
        // it.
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
    // A function taken off the prototype can be called with another this; one that is not a Ui
    // gets undefined.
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
    AggiungiMembroQtScript(engine, qMetaTypeId<Ui *>(), QStringLiteral("createUi"), CreaUi, 1);
}

} // namespace ScriptApi
