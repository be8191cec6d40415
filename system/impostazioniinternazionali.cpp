/*
 * Holds the separators, date pattern and currency digits used for number and date texts, taken
 * from a locale and the platform. Both constructors end in SetFromLocale, which fills all the
 * fields. InitSystemGlobals publishes one instance through g_shared, and the static getters read
 * it or return the fallback constants. There is no locking here, so creation, changes and deletion
 * must not overlap with reads from other threads.
 */
#include "system/impostazioniinternazionali.h"

#include "platform/localeinfo.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"

#include <QLocale>

namespace {

// Written only at start, at the end and by explicit reloads; read by the GUI
// and worker threads in between.
ImpostazioniInternazionali *g_shared = nullptr;

// These values match the default member initialisers in the header; change both together.
const QChar kFallbackListSeparator = QLatin1Char(';');
const QChar kFallbackGroupSeparator = QLatin1Char('\'');
const QChar kFallbackDecimalPoint = QLatin1Char('.');
const QChar kFallbackFiller = QLatin1Char('_');
constexpr int kFallbackCurrencyDigits = 2;

QString FallbackDateFormat()
{
    return QStringLiteral("dd.mm.yy");
}

// The locale's short date form, when every date shown in its edit form reads
// back as the same date; else (the C locales' "2032024" for 2 March 2024) the
// ISO form.
QString FormatoDateLeggibile(const QLocale &locale)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    if (locale.language() == QLocale::C)
        return iso;
    // The test runs on the lower-case, shortened pattern, the same form GetDateFormat(true)
    // produces, but the locale's original pattern is returned. The caller therefore still sees
    // "MM" for months.
    const QString formato = locale.dateFormat(QLocale::ShortFormat);
    QString ridotto = formato.toLower();
    ridotto = CStringTesto::ReplaceText(ridotto, QStringLiteral("mmm"), QStringLiteral("mm"), false, true);
    ridotto = CStringTesto::ReplaceText(ridotto, QStringLiteral("ddd"), QStringLiteral("dd"), false, true);
    // Days and months of one and two digits, in both orders.
    for (const char *data : {"20240302", "20241231", "20091009", "20310115", "19991102"}) {
        const QString sNum = QLatin1String(data);
        const QString testo = CStringNumero::ConvSNumToDateEx(sNum, ridotto);
        // One sample that yields no text or reads back differently rejects the whole pattern.
        // Samples such as 20240302 and 20091009 expose patterns in which one-digit and two-digit
        // fields run together.
        if (testo.isEmpty() || CStringNumero::ConvLocalDateToSNum(testo, ridotto) != sNum)
            return iso;
    }
    return formato;
}

} // namespace

ImpostazioniInternazionali::ImpostazioniInternazionali()
{
    SetFromSystem();
}

ImpostazioniInternazionali::ImpostazioniInternazionali(const QLocale &locale)
{
    SetFromLocale(locale);
}

void ImpostazioniInternazionali::SetFromLocale(const QLocale &locale)
{
    m_dateFormat = FormatoDateLeggibile(locale);
    m_groupSeparator = locale.groupSeparator();
    m_decimalPoint = locale.decimalPoint();
    m_filler = kFallbackFiller;

    // The fallback is assigned first, so a failed query or a null character leaves a usable
    // separator instead of the value from an earlier locale.
    m_listSeparator = kFallbackListSeparator;
    QChar listSeparator;
    if (PlatformLocaleInfo::ListSeparator(&listSeparator) && !listSeparator.isNull())
        m_listSeparator = listSeparator;

    m_currencyDigits = kFallbackCurrencyDigits;
    int digits = 0;
    if (PlatformLocaleInfo::CurrencyDigits(&digits))
        m_currencyDigits = digits;
}

void ImpostazioniInternazionali::SetFromSystem()
{
    SetFromLocale(QLocale::system());
}

ImpostazioniInternazionali *ImpostazioniInternazionali::Shared()
{
    return g_shared;
}

QString ImpostazioniInternazionali::GetDateFormat(bool shortenNames)
{
    // The fallback is already in lower case and has no three-letter group, so shortenNames would
    // not change it.
    if (g_shared == nullptr)
        return FallbackDateFormat();
    // Lower case is applied to a copy at each call: a stored "yyyy-MM-dd" is returned as
    // "yyyy-mm-dd", while DateFormat() still gives the stored spelling.
    QString format = g_shared->m_dateFormat.toLower();
    if (shortenNames) {
        format = CStringTesto::ReplaceText(
            format, QStringLiteral("mmm"), QStringLiteral("mm"), false, true);
        format = CStringTesto::ReplaceText(
            format, QStringLiteral("ddd"), QStringLiteral("dd"), false, true);
    }
    return format;
}

QChar ImpostazioniInternazionali::GetCarattereRiempimento()
{
    return g_shared ? g_shared->m_filler : kFallbackFiller;
}

QChar ImpostazioniInternazionali::GetListSeparator()
{
    return g_shared ? g_shared->m_listSeparator : kFallbackListSeparator;
}

QChar ImpostazioniInternazionali::GetGroupSeparator()
{
    return g_shared ? g_shared->m_groupSeparator : kFallbackGroupSeparator;
}

QChar ImpostazioniInternazionali::GetDecimalPoint()
{
    return g_shared ? g_shared->m_decimalPoint : kFallbackDecimalPoint;
}

int ImpostazioniInternazionali::GetCurrencyDigits()
{
    return g_shared ? g_shared->m_currencyDigits : kFallbackCurrencyDigits;
}

void InitSystemGlobals()
{
    // The pointer is set after the constructor has finished, so static getters called during
    // construction still return the fallbacks. A second call keeps the existing instance and its
    // settings.
    if (g_shared == nullptr)
        g_shared = new ImpostazioniInternazionali;
}

void FreeSystemGlobals()
{
    delete g_shared;
    // Clearing the pointer sends the getters back to the fallbacks and lets InitSystemGlobals
    // create a new instance. Pointers obtained earlier from Shared() are invalid from here on.
    g_shared = nullptr;
}
