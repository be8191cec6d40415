#pragma once

#include <QSize>
#include <QString>

#include <limits>
#include <memory>
#include <vector>

class QFont;
class QFontMetrics;
class QPaintDevice;

namespace Report {

// The single-line size that QFontMetrics::size gives a text of printable ASCII characters,
// summed from a table instead of laid out. Qt's width of such a text is the sum of the
// advances of its glyphs, each advance depending on the next character only (kerning), plus
// the overhang of the last glyph, rounded up to a whole pixel. The table holds, in Qt's
// 1/64-pixel units, the advance of each character when followed by each other one and the
// width of each character ending a line, all measured by Qt. A character joins only when Qt's
// own size of it alone agrees and its height is the font's; a pair that Qt shapes into other
// than two glyphs (a ligature) is left out, and so is every text holding it.
class PairAdvances
{
public:
    // Null when the font has too few usable characters.
    static std::unique_ptr<PairAdvances>
    Build(const QFont &font, QPaintDevice *device, const QFontMetrics &metrics);

    // False for a text the table does not cover: empty, starting or ending with a space,
    // holding a character or a pair left out.
    bool Size(const QString &text, QSize *size) const;

private:
    static constexpr int kFirst = 0x20;
    static constexpr int kCount = 0x7f - kFirst;
    static constexpr int kMissing = std::numeric_limits<int>::min();

    int Advance(ushort a, ushort b) const { return m_pairs[size_t((a - kFirst) * kCount + b - kFirst)]; }

    std::vector<int> m_pairs = std::vector<int>(size_t(kCount * kCount), kMissing);
    std::vector<int> m_last = std::vector<int>(size_t(kCount), kMissing);
    int m_height = 0;
};

} // namespace Report
