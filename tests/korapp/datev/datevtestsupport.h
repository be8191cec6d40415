/*
 * Turns a semicolon-separated export into lists of strings by passing it through two external
 * programs, iconv and then python3, and reading the JSON the second one prints. A failing step
 * ends the reading with its name and error output in the result and no rows, so both programs must
 * be on the machine that runs the tests. A separate helper gives the raw bytes, for checks that
 * decoding would hide.
 */
#pragma once

#include "tests/support/strumentiesterni.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the DATEV export files as their consumers do: iconv from
// Windows-1252, then Python's csv with ";" as delimiter.
namespace datevtest {

struct FileCsv
{
    QList<QStringList> righe;
    QString errore;
};

inline FileCsv LeggiCsv(const QString &file)
{
    FileCsv letto;
    const korvel::EsitoProcesso testo = korvel::Esegui(QStringLiteral("iconv"),
                                                       {QStringLiteral("-f"),
                                                        QStringLiteral("WINDOWS-1252"),
                                                        QStringLiteral("-t"),
                                                        QStringLiteral("UTF-8"),
                                                        file});
    if (testo.codice != 0) {
        letto.errore = QStringLiteral("iconv: ") + testo.errori;
        return letto;
    }
    // With newline='' Python leaves line ends to the csv module, so a quoted field that contains a
    // line break stays one field.
    const korvel::EsitoProcesso csv = korvel::Esegui(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import csv, io, json, sys\n"
                        "t = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')\n"
                        "print(json.dumps(list(csv.reader(t, delimiter=';'))))\n")},
        testo.uscita.toUtf8());
    if (csv.codice != 0) {
        letto.errore = QStringLiteral("python3: ") + csv.errori;
        return letto;
    }
    for (const QJsonValue &riga : QJsonDocument::fromJson(csv.uscita.toUtf8()).array()) {
        QStringList campi;
        for (const QJsonValue &campo : riga.toArray())
            campi << campo.toString();
        letto.righe << campi;
    }
    return letto;
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray Byte(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace datevtest
