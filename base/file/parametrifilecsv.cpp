/*
 * Stores four of the reading parameters as a JSON object under one member name and reads them
 * back; the text forms only wrap the document forms. The other fields do not travel and keep their
 * values across a read.
 */
#include "base/file/parametrifilecsv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {
const QString kMembro = QStringLiteral("parametersCSV");
}

ParametriFileCSV::~ParametriFileCSV() = default;

void ParametriFileCSV::ScriviJson(QJsonDocument &documento) const
{
    QJsonObject parametri;
    parametri.insert(QStringLiteral("textCodec"), textCodec);
    // A null delimiter travels as the one-character string U+0000.
    parametri.insert(QStringLiteral("delimiter"), QString(delimiter));
    parametri.insert(QStringLiteral("doubleQuote"), doubleQuote);
    parametri.insert(QStringLiteral("header"), header);
    // The top-level object is a copy, so it has to be set back after the change; a new document
    // gives an empty one to start from.
    QJsonObject radice = documento.object();
    radice.insert(kMembro, parametri);
    documento.setObject(radice);
}

void ParametriFileCSV::LeggiJson(const QJsonObject &oggetto)
{
    const QJsonObject parametri = oggetto.value(kMembro).toObject();
    textCodec = parametri.value(QStringLiteral("textCodec")).toString();
    const QString separatore = parametri.value(QStringLiteral("delimiter")).toString();
    // Only the first character counts: ";;" gives ';'. A written U+0000 is one character long and
    // comes back as the null character.
    delimiter = separatore.isEmpty() ? QChar() : separatore.at(0);
    doubleQuote = parametri.value(QStringLiteral("doubleQuote")).toBool(false);
    header = parametri.value(QStringLiteral("header")).toBool(false);
}

QString ParametriFileCSV::ScriviJsonTesto() const
{
    QJsonDocument documento;
    ScriviJson(documento);
    return QString::fromUtf8(documento.toJson(QJsonDocument::Indented));
}

void ParametriFileCSV::LeggiJsonTesto(const QString &testo)
{
    const QJsonDocument documento = QJsonDocument::fromJson(testo.toUtf8());
    LeggiJson(documento.object());
}
