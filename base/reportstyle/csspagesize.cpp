/*
 * Reads a page size word by word and answers with dimensions in points or millimetres. Parse
 * starts from the A4 default and lets each known word overwrite part of the state, so an
 * orientation may stand before or after the format. Orientation never swaps the stored sides: it
 * is kept in separate flags that GetSize applies when asked.
 */
#include "base/reportstyle/csspagesize.h"

#include "base/reportstyle/csslength.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace Report {

namespace {

// The ISO formats are whole millimetres (A5 148 x 210 ... B4 250 x 353), written in points.
struct NamedFormat
{
    const char *keyword;
    int format;
    double width;  // points, portrait
    double height; // points, portrait
};

constexpr NamedFormat kFormats[] = {
    {"A5", CssPageSize::FormatA5, 419.5275590551182, 595.2755905511812},
    {"A4", CssPageSize::FormatA4, 595.2755905511812, 841.8897637795277},
    {"A3", CssPageSize::FormatA3, 841.8897637795277, 1190.5511811023623},
    {"B5", CssPageSize::FormatB5, 498.8976377952756, 708.6614173228347},
    {"B4", CssPageSize::FormatB4, 708.6614173228347, 1000.6299212598426},
    {"letter", CssPageSize::FormatLetter, 612, 792},
    {"legal", CssPageSize::FormatLegal, 612, 1008},
    {"ledger", CssPageSize::FormatLedger, 792, 1224},
};

constexpr double kPointsToMm = 25.4 / 72.0;

} // namespace

// The field defaults describe a page of 0 x 0; Clear puts the A4 dimensions in place.
CssPageSize::CssPageSize()
{
    CssPageSize::Clear();
}

CssPageSize::CssPageSize(const QString *text)
{
    CssPageSize::Parse(text);
}

CssPageSize::CssPageSize(int format, int orientation)
{
    CssPageSize::Clear();
    SetFormat(format);
    SetOrientation(orientation);
}

void CssPageSize::Clear()
{
    CssBaseValue::Clear();
    m_valid = true;
    SetFormat(FormatAuto);
    m_landscape = false;
    m_portrait = false;
}

// After Clear neither flag is set; once this has run exactly one is.
void CssPageSize::SetOrientation(int orientation)
{
    m_landscape = orientation == OrientationLandscape;
    m_portrait = !m_landscape;
}

void CssPageSize::SetSize(double width, double height)
{
    m_width = width;
    m_height = height;
    m_format = FormatCustom;
}

void CssPageSize::SetFormat(int format)
{
    for (const NamedFormat &named : kFormats) {
        if (named.format == format) {
            m_width = named.width;
            m_height = named.height;
            m_format = format;
            return;
        }
    }
    // The A4 row of kFormats ends this recursion after one step, so it must stay in the table. The
    // format is set afterwards because the inner call stores FormatA4.
    SetFormat(FormatA4);
    m_format = FormatAuto;
}

void CssPageSize::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    int lengths = 0;
    const QStringList words = text->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const CssLength length(&word);
        // The word "inherit" parses as an absolute length of 0, so without the second test it
        // would set a page of 0 x 0.
        if (length.Absolute() && !length.Inherit()) {
            // One length makes a square page, a second replaces the height, and further ones are
            // ignored.
            if (lengths == 0)
                SetSize(length.Value(), length.Value());
            else if (lengths == 1)
                m_height = length.Value();
            ++lengths;
            continue;
        }
        // The comparison is case-sensitive: "A4" is known, "a4" makes the value invalid.
        const auto named =
            std::find_if(std::begin(kFormats), std::end(kFormats), [&](const NamedFormat &f) {
                return word == QLatin1String(f.keyword);
            });
        if (named != std::end(kFormats)) {
            SetFormat(named->format);
        } else if (word == QLatin1String("auto")) {
            SetFormat(FormatAuto);
        } else if (word == QLatin1String("portrait")) {
            SetOrientation(OrientationPortrait);
        } else if (word == QLatin1String("landscape")) {
            SetOrientation(OrientationLandscape);
        } else {
            // The remaining words still set what they name.
            m_valid = false;
            m_inherit = false;
        }
    }
}

// With 300 x 200 stored, landscape gives 300 x 200 and anything else 200 x 300, so the order of
// two lengths in the text does not decide the result.
QSizeF CssPageSize::GetSize() const
{
    const double shorter = std::min(m_width, m_height);
    const double longer = std::max(m_width, m_height);
    return m_landscape ? QSizeF(longer, shorter) : QSizeF(shorter, longer);
}

QSizeF CssPageSize::GetSizeMm() const
{
    return GetSize() * kPointsToMm;
}

} // namespace Report
