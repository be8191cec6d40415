#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CDecimal;

// The conversions of Korvel.Converter that need no script engine; the
// objects of both engines turn their arguments into these texts.
namespace DataConvertionCore {

// "yyyymmdd" from an ISO date, an internal date or an ISO date-time; else "".
QString DataInterna(const QString &testo);

// The internal number of a text read with the decimal separator (only its
// first character counts; empty: the program's number settings).
QString NumeroDaTesto(const QString &testo, const QString &separatoreDecimale);
// The internal number of a script number given in the engine's shortest text
// form; zero gives "".
QString NumeroDaTestoScript(const QString &testoNumero);

QString toInternalDateFormat(const QString &testo, const QString &formato);
// From an internal date.
QString toLocaleDateFormat(const QString &dataInterna, const QString &formato);
// A number already read; NaN gives "".
QString toLocaleNumberFormat(const CDecimal &valore, int decimali, bool convZeroValues);
QString toInternalTimeFormat(const QString &testo);
QString toLocaleTimeFormat(const QString &testo, const QString &formato);

QString jsonToXml(const QString &json);
QString xmlToJson(const QString &xml, int formato);
int naturalCompare(const QString &a, const QString &b, bool caseSensitive);

// One transaction of an MT940 statement: booking date (ISO), description,
// information text, amount credited, amount debited.
using TransazioneMt940 = QStringList;
// Empty, with "Invalid file format" in the message list, when the text holds
// no statement.
QList<TransazioneMt940> mt940(const QString &testo);

// True when some JSON object of the text repeats a member name.
bool JsonNomiDoppi(const QString &json);

} // namespace DataConvertionCore
