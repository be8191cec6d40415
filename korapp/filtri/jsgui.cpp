/*
 * Gives the shared Ui class its JavaScript answers: a period becomes a plain object, a loaded view
 * becomes a wrapped QObject or an Error, and undefined stands for no result or no engine.
 */
#include "korapp/filtri/jsgui.h"

#include <QJSEngine>

namespace ScriptApi {

namespace {

class UiJs : public IUiMotore
{
public:
    explicit UiJs(QJSEngine *engine)
        : m_engine(engine)
    {}

    QVariant Undefined() const override { return QVariant::fromValue(QJSValue()); }

    QVariant
    Periodo(const QString &inizio, const QString &fine, const QString &selezione) const override
    {
        if (!m_engine)
            return Undefined();
        QJSValue esito = m_engine->newObject();
        // All three values are set as texts, hasSelection included; a nonempty text such as "0"
        // counts as true in a JavaScript condition.
        for (const auto &voce : {qMakePair(QStringLiteral("startDate"), inizio),
                                 qMakePair(QStringLiteral("endDate"), fine),
                                 qMakePair(QStringLiteral("hasSelection"), selezione)})
            esito.setProperty(voce.first, voce.second);
        return QVariant::fromValue(esito);
    }

    QVariant Caricato(const ScriptUiCore::Caricamento &c) const override
    {
        if (!m_engine || c.esito == ScriptUiCore::Caricamento::Nessuno)
            return Undefined();
        if (c.esito == ScriptUiCore::Caricamento::Errore) {
            // The Error is built with the engine's global constructor and returned as a value.
            // Nothing is thrown here, so the script has to look at the result.
            QJSValue costruttore = m_engine->globalObject().property(QStringLiteral("Error"));
            return QVariant::fromValue(costruttore.callAsConstructor({QJSValue(c.errore)}));
        }
        // Parentless, so the JavaScript engine owns the view.
        return QVariant::fromValue(m_engine->newQObject(c.oggetto));
    }

    bool Js() const override { return true; }

private:
    QJSEngine *m_engine;
};

} // namespace

Ui::Ui(QJSEngine *engine)
    : Ui(engine, QSharedPointer<const IUiMotore>(new UiJs(engine)))
{}

} // namespace ScriptApi
