#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace JsScripts {

// Korvel.SDecimal of the JavaScript engine, the twin of
// ScriptObjects::ScriptSDecimal: exact decimal arithmetic on amount texts ("." as decimal
// point). The optional context is an object with "decimals" and "mode"
// (HALF_UP or HALF_EVEN) that rounds the result; without it the result comes
// back unrounded. Failures give the empty text, never a script error.
class JsSDecimal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int HALF_UP READ halfUp CONSTANT)
    Q_PROPERTY(int HALF_EVEN READ halfEven CONSTANT)

public:
    JsSDecimal(QJSEngine *engine, QObject *parent);

    int halfUp() const;
    int halfEven() const;

public slots:
    QString abs(const QString &v1, const QJSValue &context = QJSValue()) const;
    QString add(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString
    subtract(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString
    multiply(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString
    divide(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString
    remainder(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString invert(const QString &v1, const QJSValue &context = QJSValue()) const;
    QString max(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString min(const QString &v1, const QString &v2, const QJSValue &context = QJSValue()) const;
    QString round(const QString &v1, const QJSValue &context = QJSValue()) const;
    QString roundNearest(const QString &v1,
                         const QString &nearest,
                         const QJSValue &context = QJSValue()) const;
    int compare(const QString &v1, const QString &v2) const;
    bool isZero(const QString &v1) const;
    int sign(const QString &v1) const;

private:
    QJSEngine *m_engine;
};

} // namespace JsScripts
