#pragma once

#include <QObject>
#include <QScriptValue>
#include <QString>

class QScriptEngine;

namespace ScriptObjects {

// Korvel.SDecimal: exact decimal arithmetic on amount texts ("." as decimal
// point). The optional context is an object with "decimals" and "mode"
// (HALF_UP or HALF_EVEN) that rounds the result; without it the result comes
// back unrounded. Failures give the empty text, never a script error.
class ScriptSDecimal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int HALF_UP READ halfUp CONSTANT)
    Q_PROPERTY(int HALF_EVEN READ halfEven CONSTANT)

public:
    ScriptSDecimal(QScriptEngine *engine, QObject *parent);

    int halfUp() const;
    int halfEven() const;

public slots:
    QString abs(const QString &v1, const QScriptValue &context = QScriptValue()) const;
    QString
    add(const QString &v1, const QString &v2, const QScriptValue &context = QScriptValue()) const;
    QString subtract(const QString &v1,
                     const QString &v2,
                     const QScriptValue &context = QScriptValue()) const;
    QString multiply(const QString &v1,
                     const QString &v2,
                     const QScriptValue &context = QScriptValue()) const;
    QString divide(const QString &v1,
                   const QString &v2,
                   const QScriptValue &context = QScriptValue()) const;
    QString remainder(const QString &v1,
                      const QString &v2,
                      const QScriptValue &context = QScriptValue()) const;
    QString invert(const QString &v1, const QScriptValue &context = QScriptValue()) const;
    QString
    max(const QString &v1, const QString &v2, const QScriptValue &context = QScriptValue()) const;
    QString
    min(const QString &v1, const QString &v2, const QScriptValue &context = QScriptValue()) const;
    QString round(const QString &v1, const QScriptValue &context = QScriptValue()) const;
    QString roundNearest(const QString &v1,
                         const QString &nearest,
                         const QScriptValue &context = QScriptValue()) const;
    int compare(const QString &v1, const QString &v2) const;
    bool isZero(const QString &v1) const;
    int sign(const QString &v1) const;

private:
    QScriptEngine *m_engine;
};

} // namespace ScriptObjects
