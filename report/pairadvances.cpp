/*
 * Computes text sizes from cached glyph measurements. Size adds one pair advance for each
 * character that has a successor, then the line-ending width of the last one. Missing table
 * entries are measured through Qt on first use and kept, failures included, so a refused character
 * or pair is not laid out again.
 */
#include "report/pairadvances.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

namespace Report {

namespace {

// Rounds to whole 1/64 pixels, so sums stay exact integers: 10.5 pixels become 672.
int Units(qreal pixels)
{
    return int(std::lround(pixels * 64.0));
}

} // namespace

PairAdvances::PairAdvances(const QFont &font, QPaintDevice *device, const QFontMetrics &metrics)
    : m_font(font, device)
    , m_metrics(metrics)
    , m_advances(font, device)
{
    const QSize zero = m_metrics.size(Qt::TextSingleLine, QStringLiteral("0"));
    // Without a height to agree with, no character joins.
    m_height = zero.isEmpty() ? -1 : zero.height();
}

// The width of the text on one line as Qt lays it out, and its glyphs.
qreal PairAdvances::NaturalWidth(const QString &text, int *glyphs) const
{
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text does not wrap, since only this one line is created and measured.
    line.setLineWidth(1e7);
    layout.endLayout();
    *glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        *glyphs += run.glyphIndexes().size();
    return line.naturalTextWidth();
}

// The advance of the character alone; its width ending a line with it.
int PairAdvances::Alone(ushort c)
{
    int &alone = m_alone[size_t(c - kFirst)];
    if (alone != kUnknown)
        return alone;
    // Recorded before the checks, so every early return below leaves the character marked as left
    // out.
    alone = kMissing;
    int &last = m_last[size_t(c - kFirst)];
    last = kMissing;
    const QChar ch(c);
    if (m_height < 0 || !m_metrics.inFont(ch))
        return alone;
    const QString text(ch);
    int glyphs = 0;
    const int width = Units(NaturalWidth(text, &glyphs));
    if (glyphs != 1)
        return alone;
    // The space never ends a covered text.
    if (c != ' ') {
        const QSize real = m_metrics.size(Qt::TextSingleLine, text);
        // The layout must reproduce Qt's own size: 650 units are 10.16 pixels, so Qt has to report
        // a width of 11.
        if (real.height() != m_height || real.width() != int(std::ceil(width / 64.0)))
            return alone;
        last = width;
    }
    alone = Units(m_advances.horizontalAdvance(text));
    return alone;
}

int PairAdvances::Last(ushort c)
{
    // Called for its side effect of filling m_last; the result stays kMissing for a space.
    Alone(c);
    return m_last[size_t(c - kFirst)];
}

// The advance of a followed by b.
int PairAdvances::Pair(ushort a, ushort b)
{
    int &advance = m_pairs[size_t((a - kFirst) * kCount + b - kFirst)];
    if (advance != kUnknown)
        return advance;
    advance = kMissing;
    const int following = Alone(b);
    if (Alone(a) == kMissing || following == kMissing)
        return advance;
    QString pair(2, QChar(a));
    pair[1] = QChar(b);
    int glyphs = 0;
    NaturalWidth(pair, &glyphs);
    // Subtracting b's own advance leaves a's share, kerning included: a pair of 1200 units with b
    // at 640 gives 560.
    if (glyphs == 2)
        advance = Units(m_advances.horizontalAdvance(pair)) - following;
    return advance;
}

bool PairAdvances::Size(const QString &text, QSize *size)
{
    const int length = text.size();
    if (length == 0)
        return false;
    const QChar *chars = text.constData();
    const ushort end = chars[length - 1].unicode();
    // Last indexes its table without a range check, and a single character skips the loop, so the
    // end is checked here.
    if (chars[0].unicode() == ' ' || end == ' ' || !Covered(end))
        return false;
    qint64 units = 0;
    ushort a = chars[0].unicode();
    for (int i = 1; i < length; ++i) {
        const ushort b = chars[i].unicode();
        if (!Covered(a) || !Covered(b))
            return false;
        // Row a, column b, 95 entries to a row: "AB" is 33 * 95 + 34 = 3169.
        int advance = m_pairs[size_t((a - kFirst) * kCount + b - kFirst)];
        if (advance == kUnknown)
            advance = Pair(a, b);
        if (advance == kMissing)
            return false;
        units += advance;
        a = b;
    }
    const int last = Last(end);
    if (last == kMissing)
        return false;
    // Rounded up once, on the total: 560 for the pair plus 650 for the end is 1210 units, or 19
    // pixels.
    units += last;
    *size = QSize(int(std::ceil(double(units) / 64.0)), m_height);
    return true;
}

} // namespace Report
