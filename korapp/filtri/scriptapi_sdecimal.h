#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace ScriptApi {

// Korvel.SDecimal, the same object for both engines: exact decimal arithmetic
// on amount texts ("." as decimal point). The optional context is an object
// with "decimals" and "mode" (HALF_UP or HALF_EVEN) that rounds the result;
// without it the result comes back unrounded. Failures give the empty text,
// never a script error.
class SDecimal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int HALF_UP READ halfUp CONSTANT)
    Q_PROPERTY(int HALF_EVEN READ halfEven CONSTANT)

public:
    explicit SDecimal(QObject *parent);

    int halfUp() const;
    int halfEven() const;

public slots:
    QString abs(const QString &v1, const QVariant &context = QVariant()) const;
    QString add(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString
    subtract(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString
    multiply(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString
    divide(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString
    remainder(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString invert(const QString &v1, const QVariant &context = QVariant()) const;
    QString max(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString min(const QString &v1, const QString &v2, const QVariant &context = QVariant()) const;
    QString round(const QString &v1, const QVariant &context = QVariant()) const;
    QString roundNearest(const QString &v1,
                         const QString &nearest,
                         const QVariant &context = QVariant()) const;
    int compare(const QString &v1, const QString &v2) const;
    bool isZero(const QString &v1) const;
    int sign(const QString &v1) const;
};

} // namespace ScriptApi
