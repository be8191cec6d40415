#include "system/impostazioniinternazionali.h"

#include "platform/localeinfo.h"
#include "system/cstringtesto.h"

#include <QLocale>

namespace {

// Written only at start, at the end and by explicit reloads; read by the GUI
// and worker threads in between.
ImpostazioniInternazionali *g_shared = nullptr;

const QChar kFallbackListSeparator = QLatin1Char(';');
const QChar kFallbackGroupSeparator = QLatin1Char('\'');
const QChar kFallbackDecimalPoint = QLatin1Char('.');
const QChar kFallbackFiller = QLatin1Char('_');
constexpr int kFallbackCurrencyDigits = 2;

QString FallbackDateFormat()
{
    return QStringLiteral("dd.mm.yy");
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
    m_dateFormat = locale.dateFormat(QLocale::ShortFormat);
    m_groupSeparator = locale.groupSeparator();
    m_decimalPoint = locale.decimalPoint();
    m_filler = kFallbackFiller;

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
    if (g_shared == nullptr)
        return FallbackDateFormat();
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
    if (g_shared == nullptr)
        g_shared = new ImpostazioniInternazionali;
}

void FreeSystemGlobals()
{
    delete g_shared;
    g_shared = nullptr;
}
