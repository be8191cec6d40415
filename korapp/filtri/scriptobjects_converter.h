#pragma once

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QString>

namespace ScriptObjects {

// Korvel.Converter: conversions between the program's texts and script values.
class Converter : public QObject, protected QScriptable
{
    Q_OBJECT

public:
    explicit Converter(QObject *parent = nullptr);

public slots:
    // A script date from "yyyymmdd" or "yyyy-mm-dd", at the time "hh:mm[:ss]"
    // when given; null for any other text or an invalid date.
    QScriptValue toDate(const QString &data);
    QScriptValue toDate(const QString &data, const QString &ora);
};

} // namespace ScriptObjects
