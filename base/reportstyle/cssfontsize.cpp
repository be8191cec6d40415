/*
 * Looks up size keywords first and passes other text to CssLength, then applies one positivity
 * check to both results.
 */
#include "base/reportstyle/cssfontsize.h"

#include <QString>

namespace Report {

namespace {

// The kind tells how to read the value: points for the absolute keywords, a factor of the font
// size for "smaller" and "larger".
struct SizeKeyword
{
    const char *name;
    int kind;
    double value;
};

// The relative factors are single-precision constants on purpose: stored as 0.85f and 1.2f.
const SizeKeyword kSizeKeywords[] = {
    {"xx-small", CssLength::KindAbsolute, 5},
    {"x-small", CssLength::KindAbsolute, 7},
    {"small", CssLength::KindAbsolute, 9},
    {"medium", CssLength::KindAbsolute, 11},
    {"large", CssLength::KindAbsolute, 13},
    {"x-large", CssLength::KindAbsolute, 15},
    {"xx-large", CssLength::KindAbsolute, 17},
    {"smaller", CssLength::KindRelativeToFont, double(0.85f)},
    {"larger", CssLength::KindRelativeToFont, double(1.2f)},
};

} // namespace

CssFontSize::CssFontSize(const QString *text)
{
    CssFontSize::Parse(text);
}

void CssFontSize::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    bool keyword = false;
    for (const SizeKeyword &k : kSizeKeywords) {
        if (*text == QLatin1String(k.name)) {
            m_kind = k.kind;
            m_value = k.value;
            m_valid = true;
            keyword = true;
            break;
        }
    }
    if (!keyword)
        CssLength::Parse(text);
    // A size must be above zero, so "0pt" is not valid; "inherit" is exempt because it carries no
    // size of its own. ExpandFont depends on this flag to tell a size from a family name.
    if (!m_inherit && m_value <= 0.0)
        m_valid = false;
}

} // namespace Report
