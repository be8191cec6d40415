#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

// Reading JSON text from outside. Qt 5.15's parser leaks memory on an object
// whose member names repeat, so such text is refused before Qt reads it.
namespace JsonSicuro {

// Byte offset of the first member name repeated within its object (escapes
// decoded, so "a" and "\u0061" are one name); -1 when none repeats. One pass;
// text that is no JSON at all is left for the parser to report.
int PrimoMembroRipetuto(const QByteArray &json);

// QJsonDocument::fromJson, except that repeated member names give the null
// document with an IllegalValue error at the repeated name.
QJsonDocument DaTesto(const QByteArray &json, QJsonParseError *errore = nullptr);

} // namespace JsonSicuro
