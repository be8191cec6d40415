#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Writing JSON text without the round trip through UTF-8 bytes.
namespace JsonTesto {

// The text of QJsonDocument(oggetto).toJson(QJsonDocument::Compact) read
// back with QString::fromUtf8, character for character, written directly.
QString Compatto(const QJsonObject &oggetto);
QString Compatto(const QJsonArray &array);
// The text of one value as it stands within an object or an array.
QString Valore(const QJsonValue &valore);
// The same with the value of the member chiave given as its text already
// written (so that a large member written once can be reused).
QString Compatto(const QJsonObject &oggetto, const QString &chiave, const QString &testoValore);
// The text of the object of the one member chiave whose value has that text.
QString Oggetto(const QString &chiave, const QString &testoValore);

} // namespace JsonTesto
