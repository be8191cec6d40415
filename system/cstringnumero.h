#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QChar>
#include <QString>

class LangModule;
class QDate;
class QTime;

// Static conversions between the internal text forms of values (numbers:
// optional "-", digits, optional "." and decimals, no grouping) and the texts
// users type and see, CDecimal and the built-in types. The shared
// international settings give the local separators. Nothing here reports an
// error: text that does not fit is cut, invalid amounts print as empty text.
class CStringNumero
{
public:
    CStringNumero() = delete;

    // Numbers: to and from the built-in types and CDecimal.
    static QString ConvFromli(long value, bool zeroAsText = false);
    static QString ConvFromBool(bool value);
    static QString ConvFromd(double value, const CArrotonda &rule, bool zeroAsText = false);
    static QString
    ConvFromDecimal(const CDecimal &value, const CArrotonda &rule, bool zeroAsText = false);
    // Rounded to a multiple of step, then printed with the rule's decimals.
    static QString ConvFromDecimalNearest(const CDecimal &value,
                                          const CArrotonda &rule,
                                          const QString &step,
                                          bool zeroAsText = false);
    static QString
    ArrotondaSNum(const QString &text, const CArrotonda &rule, bool zeroAsText = false);
    static CDecimal ConvToDecimal(const QString &text);
    // The leading number in C notation; 0.0 when there is none.
    static double ConvTod(const QString &text);
    // The leading base-10 integer with optional sign, clamped to the type's range.
    static long ConvToli(const QString &text);
    static int ConvToi(const QString &text);

    // Numbers: local text to internal text.
    static QString ConvLocalToSNum(const QString &text);
    static QString ConvToSNumSep(const QString &text, QChar decimalSeparator, QChar groupSeparator);
    static QString ConvToSNum(const QString &text, QChar decimalSeparator);
    static QString ConvLocalDecimalToSNum(const QString &text);
    static QString ConvToSNumDigits(const QString &text, QChar decimalSeparator);
    static QString CleanSNum(const QString &text);
    // Digits of any script become "0".."9", the full-width minus "-"; with a
    // decimal separator given, the local full stops become that separator.
    static QString LocalNumberToAnsiNumber(const QString &text, QChar decimalSeparator = QChar());

    // Numbers: internal text to local text.
    static QString AnsiNumberToLocalNumber(const QString &text);
    static QString ConvSNumToLocal(const QString &text);
    // The format holds "#." or "0." followed by one "0" per decimal.
    static QString
    ConvSNumToLocalFormat(const QString &text, const QString &format, const CArrotonda &rule);
    static QString ConvSNumToLocalFormatNoGroup(const QString &text,
                                                const QString &format,
                                                const CArrotonda &rule);

    // Amounts held as internal number text. Operation 0 takes the number,
    // 1 adds it, 2 subtracts it, 3 clears; any other keeps the amount.
    static QString ImportoSetNumber(const QString &amount,
                                    const QString &number,
                                    const CArrotonda &rule,
                                    int operation);
    static QString
    ImportoAddiziona(const QString &amount, const QString &number, const CArrotonda &rule);
    static QString
    ImportoSottrae(const QString &amount, const QString &number, const CArrotonda &rule);
    static int ImportoGetSign(const QString &text);
    static QString ImportoInvertiSegno(const QString &text);
    // ImportoInvertiSegno(text), sharing the text of like when it is the
    // result.
    static QString ImportoInvertiSegnoCome(const QString &text, const QString &like);
    static QString ImportoSetSegnoNegativo(const QString &text);
    static QString ImportoSetSegnoPositivo(const QString &text);
    // Trailing zero decimals go while more than minDecimals remain; with 0
    // a final '.' goes too. A negative minDecimals keeps the text as it is.
    static QString ImportoTogliDecimaliZero(const QString &text, int minDecimals);

    // ---- Dates and times (internal forms yyyymmdd and hhmmsszzz) ----
    // Defaults of 0 take today's year, month or day. An empty pattern means
    // the shared date format.
    static QString ConvIntDateToSNum(const QString &testo,
                                     const QString &formato,
                                     int annoDefault,
                                     int meseDefault,
                                     int giornoDefault);
    static QString ConvLocalDateToSNum(const QString &testo, const QString &formato = QString());
    static QString ConvXmlDateToSNum(const QString &testo);
    static QString ConvToSNumDate(const QString &testo);
    static QString ConvTimeToSNum(const QString &testo);
    static QString ConvToSNumTime(const QString &testo);
    static QString ConvQDateToSNum(const QDate &date);
    static QString ConvQTimeToSNum(const QTime &time);
    static QDate ConvSNumToQDate(const QString &data);
    static QTime ConvSNumToQTime(const QString &ora);
    static QString FormatDate(const QString &data,
                              const QString &formato,
                              const LangModule *lang = nullptr);
    static QString ConvSNumToDate(const QString &data, const QString &formato = QString());
    static QString ConvSNumToDateLongYear(const QString &data, const QString &formato = QString());
    static QString ConvSNumToDateEx(const QString &data, const QString &formato = QString());
    static QString ConvSNumToDateXml(const QString &data);
    static QString FormatTime(const QString &ora,
                              const QString &formato,
                              const LangModule *lang = nullptr);
    static QString ConvSNumToTime(const QString &ora, const QString &formato = QString());
    static QString ConvSNumToTimeXml(const QString &ora);
    static QString ConvIsoDateTimeToLocal(const QString &isoDateTime,
                                          const QString &formato = QString(),
                                          const LangModule *lang = nullptr);
    // ---- end of dates and times ----

private:
    static QString
    FormatDecimals(const QString &text, const QString &format, const CArrotonda &rule, bool group);
};
