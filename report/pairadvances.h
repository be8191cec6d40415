#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSize>
#include <QString>

#include <limits>
#include <vector>

class QPaintDevice;

namespace Report {

// The single-line size that QFontMetrics::size gives a text of printable ASCII characters,
// summed from a table instead of laid out. Qt's width of such a text is the sum of the
// advances of its glyphs, each advance depending on the next character only (kerning), plus
// the overhang of the last glyph, rounded up to a whole pixel. The table holds, in Qt's
// 1/64-pixel units, the advance of each character when followed by each other one and the
// width of each character ending a line, each measured by Qt when a text first needs it. A
// character joins only when Qt's own size of it alone agrees and its height is the font's; a
// pair that Qt shapes into other than two glyphs (a ligature) is left out, and so is every text
// holding it.
class PairAdvances
{
public:
    // The metrics are those of the font on the device (not null); the device is not kept.
    PairAdvances(const QFont &font, QPaintDevice *device, const QFontMetrics &metrics);

    // False for a text the table does not cover: empty, starting or ending with a space,
    // holding a character or a pair left out.
    bool Size(const QString &text, QSize *size);

private:
    static constexpr int kFirst = 0x20;
    static constexpr int kCount = 0x7f - kFirst;
    static constexpr int kUnknown = std::numeric_limits<int>::min();
    static constexpr int kMissing = kUnknown + 1;

    static bool Covered(ushort c) { return c >= kFirst && c < kFirst + kCount; }
    int Alone(ushort c);
    int Last(ushort c);
    int Pair(ushort a, ushort b);
    qreal NaturalWidth(const QString &text, int *glyphs) const;

    QFont m_font; // resolved for the device
    QFontMetrics m_metrics;
    QFontMetricsF m_advances;
    int m_height = 0;
    std::vector<int> m_pairs = std::vector<int>(size_t(kCount * kCount), kUnknown);
    std::vector<int> m_alone = std::vector<int>(size_t(kCount), kUnknown);
    std::vector<int> m_last = std::vector<int>(size_t(kCount), kUnknown);
};

} // namespace Report
