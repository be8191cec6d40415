/*
 * Makes the QVariants with which the shared API objects answer a script, one class for each
 * engine. An object is wrapped by Oggetto, which settles who deletes it before the engine sees it;
 * without an engine it falls back to Nessuno. The undefined values need no engine, so they can
 * still be given then.
 */
#include "korapp/filtri/scriptapi_valori.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>

namespace ScriptApi {

void AggiungiMembroQtScript(QScriptEngine *engine,
                            int tipo,
                            const QString &nome,
                            QScriptEngine::FunctionSignature funzione,
                            int argomenti)
{
    if (!engine)
        return;
    QScriptValue prototipo = engine->newObject();
    // Chaining to the QObject prototype keeps what objects inherit from there. The new prototype
    // replaces the one set for tipo, so a second call for the same tipo drops the member added by
    // the first.
    prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
    prototipo.setProperty(nome, engine->newFunction(funzione, argomenti));
    engine->setDefaultPrototype(tipo, prototipo);
}

ValoriQtScript::ValoriQtScript(QScriptEngine *engine,
                               QScriptEngine::ValueOwnership proprieta,
                               QScriptEngine::QObjectWrapOptions opzioni,
                               const QScriptValue &nessuno)
    : m_engine(engine)
    , m_proprieta(proprieta)
    , m_opzioni(opzioni)
    , m_nessuno(nessuno)
{}

QVariant ValoriQtScript::Oggetto(QObject *oggetto) const
{
    if (!m_engine)
        return Nessuno();
    // The engine alone frees a script-owned object.
    if (m_proprieta == QScriptEngine::ScriptOwnership)
        oggetto->setParent(nullptr);
    return QVariant::fromValue(m_engine->newQObject(oggetto, m_proprieta, m_opzioni));
}

QVariant ValoriQtScript::Nessuno() const
{
    return QVariant::fromValue(m_nessuno);
}

QVariant ValoriQtScript::Undefined() const
{
    // A default QScriptValue would be invalid, which is not the same as undefined.
    return QVariant::fromValue(QScriptValue(QScriptValue::UndefinedValue));
}

QObject *ValoriQtScript::Motore() const
{
    return m_engine;
}

QVariant ValoriQtScript::Dato(const QVariant &dato) const
{
    // A variant value: no QObject, no record of the engine's and nothing for
    // its collector to delete but the variant.
    if (!m_engine || !m_engine->defaultPrototype(dato.userType()).isValid())
        return QVariant();
    return QVariant::fromValue(m_engine->newVariant(dato));
}

ValoriJs::ValoriJs(QJSEngine *engine, bool cpp)
    : m_engine(engine)
    , m_cpp(cpp)
{}

QVariant ValoriJs::Oggetto(QObject *oggetto) const
{
    if (!m_engine)
        return Nessuno();
    // Must come before newQObject, which respects an ownership set explicitly but otherwise hands
    // a parentless object to the collector.
    if (m_cpp)
        QQmlEngine::setObjectOwnership(oggetto, QQmlEngine::CppOwnership);
    return QVariant::fromValue(m_engine->newQObject(oggetto));
}

QVariant ValoriJs::Nessuno() const
{
    return Undefined();
}

QVariant ValoriJs::Undefined() const
{
    return QVariant::fromValue(QJSValue());
}

QObject *ValoriJs::Motore() const
{
    return m_engine;
}

} // namespace ScriptApi
