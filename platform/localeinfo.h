#pragma once

#include <QChar>

// User-locale facts that the host system provides beside QLocale: the list
// separator and the number of currency decimals. Each returns false when the
// system has no answer, so callers keep their own fallback.
namespace PlatformLocaleInfo {
bool ListSeparator(QChar *separator);
bool CurrencyDigits(int *digits);
} // namespace PlatformLocaleInfo
