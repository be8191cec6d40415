#pragma once

#include <QLocale>

// Windows language identifiers: primary language in bits 0 to 9, sublanguage
// in bits 10 to 15. Documents store their language in this form.

// An unknown primary language gives the C locale.
QLocale LocaleDaLangId(int langId);
// A language without an identifier gives 0.
int LangIdDaLocale(const QLocale &locale);
