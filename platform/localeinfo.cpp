#include "platform/localeinfo.h"

#include <QLocale>

#include <clocale>
#include <climits>
#include <mutex>
#include <string>

namespace {

struct MonetaryInfo
{
    bool valid = false;
    int fracDigits = 0;
};

// The C library's monetary category of the user's locale; read once because
// setlocale is not thread safe.
MonetaryInfo ReadMonetary()
{
    MonetaryInfo info;
    const char *previous = std::setlocale(LC_MONETARY, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_MONETARY, "") != nullptr) {
        const lconv *lc = std::localeconv();
        if (lc != nullptr && lc->frac_digits != CHAR_MAX) {
            info.valid = true;
            info.fracDigits = lc->frac_digits;
        }
    }
    std::setlocale(LC_MONETARY, saved.c_str());
    return info;
}

} // namespace

namespace PlatformLocaleInfo {

bool ListSeparator(QChar *separator)
{
    // Linux has no list separator setting; like desktop systems that do, use
    // ";" where the decimal point is a comma and "," elsewhere.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return false;
    *separator = system.decimalPoint() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    return true;
}

bool CurrencyDigits(int *digits)
{
    static std::once_flag once;
    static MonetaryInfo info;
    std::call_once(once, [] { info = ReadMonetary(); });
    if (!info.valid)
        return false;
    *digits = info.fracDigits;
    return true;
}

} // namespace PlatformLocaleInfo
