#pragma once

#include "base/table/parametridlgcc.h"

#include <QChar>
#include <QString>

class QJsonDocument;
class QJsonObject;

// How a delimited text file is read: encoding, field separator, title row,
// date and number notation, and whether these are taken as given or detected.
// A null character means "not set yet" (detected by the reader).
class ParametriFileCSV : public ParametriDlgCC
{
public:
    ParametriFileCSV() = default;
    ~ParametriFileCSV() override;

    // Sets the member "parametersCSV" of the document's top-level object;
    // the other members stay.
    virtual void ScriviJson(QJsonDocument &documento) const;
    // Reads textCodec, delimiter, doubleQuote and header from the member
    // "parametersCSV" (missing members give empty text, null and false).
    virtual void LeggiJson(const QJsonObject &oggetto);

    // The JSON form as indented text.
    QString ScriviJsonTesto() const;
    // Text that does not parse reads as an empty object.
    void LeggiJsonTesto(const QString &testo);

    bool parametersFixed = false;                // true: no detection, the delimiter as given
    QString textCodec = QStringLiteral("UTF-8"); // exactly "UTF-8", else Latin-1
    QChar delimiter;
    bool doubleQuote = true; // carried in the JSON form only
    bool header = true;      // first row holds the column titles
    QString dateFormat;      // d, m and y letters; empty: none yet
    int decimals = 0;        // least decimals of a number column
    QChar decimalPoint;
    QChar groupSeparator;
};
