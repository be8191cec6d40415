#pragma once

#include <QObject>
#include <QString>

namespace ScriptObjects {

// Korvel.SDecimal: arithmetic on amount texts ("." as decimal point).
class SDecimal : public QObject
{
    Q_OBJECT

public:
    explicit SDecimal(QObject *parent = nullptr);

public slots:
    // -1, 0 or 1; 0 for an empty text.
    int sign(const QString &importo) const;
    // The amount without its sign.
    QString abs(const QString &importo) const;
};

} // namespace ScriptObjects
