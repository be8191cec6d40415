#pragma once

#include <QObject>
#include <QScriptEngine>
#include <QScriptValue>
#include <QSharedPointer>
#include <QVariant>

class QJSEngine;

// QtScript knows its own values under this name; declared here so that a
// QVariant can carry one to it.
Q_DECLARE_METATYPE(QScriptValue)

namespace ScriptApi {

// What an API object asks of the engine that runs it. The API objects answer
// QVariant; both engines unwrap a QVariant that holds one of their own
// values, so what is made here reaches the script unchanged.
class IValoriMotore
{
public:
    virtual ~IValoriMotore() = default;

    // The script's wrapper of a new object.
    virtual QVariant Oggetto(QObject *oggetto) const = 0;
    // The answer of a call that finds no object.
    virtual QVariant Nessuno() const = 0;
    // The script's undefined.
    virtual QVariant Undefined() const = 0;
    // The engine object, the parent of objects that live as long as it.
    virtual QObject *Motore() const = 0;
    // A plain script value that carries dato and has the prototype the
    // engine keeps for dato's type; invalid where the engine keeps none, and
    // then an object must stand for dato.
    virtual QVariant Dato(const QVariant &dato) const
    {
        Q_UNUSED(dato)
        return QVariant();
    }
};

using Valori = QSharedPointer<const IValoriMotore>;

// QtScript: new objects are wrapped with the given ownership and options.
class ValoriQtScript : public IValoriMotore
{
public:
    ValoriQtScript(QScriptEngine *engine,
                   QScriptEngine::ValueOwnership proprieta,
                   QScriptEngine::QObjectWrapOptions opzioni,
                   const QScriptValue &nessuno);

    QVariant Oggetto(QObject *oggetto) const override;
    QVariant Nessuno() const override;
    QVariant Undefined() const override;
    QObject *Motore() const override;
    QVariant Dato(const QVariant &dato) const override;

private:
    QScriptEngine *m_engine;
    QScriptEngine::ValueOwnership m_proprieta;
    QScriptEngine::QObjectWrapOptions m_opzioni;
    QScriptValue m_nessuno;
};

// A member only QtScript has: a native function on that engine's prototype
// of the objects of the meta type (a QObject subclass pointer), so the
// object shared by both engines keeps the same members on both.
void AggiungiMembroQtScript(QScriptEngine *engine,
                            int tipo,
                            const QString &nome,
                            QScriptEngine::FunctionSignature funzione,
                            int argomenti);

// The JavaScript engine: a parentless object belongs to its garbage
// collector unless cpp keeps it its owner's; none is undefined.
class ValoriJs : public IValoriMotore
{
public:
    explicit ValoriJs(QJSEngine *engine, bool cpp = false);

    QVariant Oggetto(QObject *oggetto) const override;
    QVariant Nessuno() const override;
    QVariant Undefined() const override;
    QObject *Motore() const override;

private:
    QJSEngine *m_engine;
    bool m_cpp;
};

} // namespace ScriptApi
