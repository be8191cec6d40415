#pragma once

#include <QChar>
#include <QString>

class QLocale;

// The separators and the date pattern that number and date texts use. One
// shared instance lives between InitSystemGlobals and FreeSystemGlobals; the
// static getters read it and fall back to fixed values outside that span.
class ImpostazioniInternazionali
{
public:
    ImpostazioniInternazionali();
    explicit ImpostazioniInternazionali(const QLocale &locale);

    // The list separator and currency digits always come from the user's
    // system locale, whatever locale is given.
    void SetFromLocale(const QLocale &locale);
    void SetFromSystem();

    QChar ListSeparator() const { return m_listSeparator; }
    QString DateFormat() const { return m_dateFormat; }
    QChar GroupSeparator() const { return m_groupSeparator; }
    QChar DecimalPoint() const { return m_decimalPoint; }
    QChar Filler() const { return m_filler; }
    int CurrencyDigits() const { return m_currencyDigits; }

    void SetListSeparator(QChar separator) { m_listSeparator = separator; }
    void SetDateFormat(const QString &format) { m_dateFormat = format; }
    void SetGroupSeparator(QChar separator) { m_groupSeparator = separator; }
    void SetDecimalPoint(QChar point) { m_decimalPoint = point; }
    void SetFiller(QChar filler) { m_filler = filler; }
    void SetCurrencyDigits(int digits) { m_currencyDigits = digits; }

    // The shared instance, or nullptr outside InitSystemGlobals/FreeSystemGlobals.
    static ImpostazioniInternazionali *Shared();

    // The date pattern in lower case; with shortenNames a free-standing
    // "mmm" or "ddd" (followed by a blank or the end) loses one letter.
    static QString GetDateFormat(bool shortenNames = false);
    static QChar GetCarattereRiempimento();
    static QChar GetListSeparator();
    static QChar GetGroupSeparator();
    static QChar GetDecimalPoint();
    static int GetCurrencyDigits();

private:
    QChar m_listSeparator = QLatin1Char(';');
    QString m_dateFormat = QStringLiteral("dd.mm.yy");
    QChar m_groupSeparator = QLatin1Char('\'');
    QChar m_decimalPoint = QLatin1Char('.');
    QChar m_filler = QLatin1Char('_');
    int m_currencyDigits = 2;
};

// Create (first call only) and delete the shared international settings.
void InitSystemGlobals();
void FreeSystemGlobals();
