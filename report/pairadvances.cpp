#include "report/pairadvances.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

namespace Report {

namespace {

int Units(qreal pixels)
{
    return int(std::lround(pixels * 64.0));
}

// The width of the text on one line as Qt lays it out, and its glyphs.
qreal NaturalWidth(const QString &text, const QFont &font, QPaintDevice *device, int *glyphs)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    if (glyphs) {
        *glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            *glyphs += run.glyphIndexes().size();
    }
    return line.naturalTextWidth();
}

} // namespace

std::unique_ptr<PairAdvances>
PairAdvances::Build(const QFont &font, QPaintDevice *device, const QFontMetrics &metrics)
{
    auto table = std::unique_ptr<PairAdvances>(new PairAdvances);
    const QFontMetricsF advances(font, device);
    const QSize zero = metrics.size(Qt::TextSingleLine, QStringLiteral("0"));
    if (zero.isEmpty())
        return nullptr;
    table->m_height = zero.height();

    // Alone: the advance and the width ending a line; the space never ends a covered text.
    std::vector<int> alone(size_t(kCount), kMissing);
    int usable = 0;
    for (int c = kFirst; c < kFirst + kCount; ++c) {
        const QChar ch(c);
        if (!metrics.inFont(ch))
            continue;
        const QString text(ch);
        int glyphs = 0;
        const int last = Units(NaturalWidth(text, font, device, &glyphs));
        if (glyphs != 1)
            continue;
        if (c != ' ') {
            const QSize real = metrics.size(Qt::TextSingleLine, text);
            if (real.height() != table->m_height || real.width() != int(std::ceil(last / 64.0)))
                continue;
            table->m_last[size_t(c - kFirst)] = last;
        }
        alone[size_t(c - kFirst)] = Units(advances.horizontalAdvance(text));
        ++usable;
    }
    if (usable < 2)
        return nullptr;

    QString pair(2, QChar());
    for (int a = kFirst; a < kFirst + kCount; ++a) {
        if (alone[size_t(a - kFirst)] == kMissing)
            continue;
        pair[0] = QChar(a);
        for (int b = kFirst; b < kFirst + kCount; ++b) {
            if (alone[size_t(b - kFirst)] == kMissing)
                continue;
            pair[1] = QChar(b);
            int glyphs = 0;
            NaturalWidth(pair, font, device, &glyphs);
            if (glyphs != 2)
                continue;
            table->m_pairs[size_t((a - kFirst) * kCount + b - kFirst)] =
                Units(advances.horizontalAdvance(pair)) - alone[size_t(b - kFirst)];
        }
    }
    return table;
}

bool PairAdvances::Size(const QString &text, QSize *size) const
{
    const int length = text.size();
    if (length == 0)
        return false;
    const QChar *chars = text.constData();
    const ushort first = chars[0].unicode();
    const ushort end = chars[length - 1].unicode();
    if (first == ' ' || end <= ' ' || end >= kFirst + kCount)
        return false;
    qint64 units = 0;
    for (int i = 0; i + 1 < length; ++i) {
        const ushort a = chars[i].unicode();
        const ushort b = chars[i + 1].unicode();
        if (a < kFirst || a >= kFirst + kCount || b < kFirst || b >= kFirst + kCount)
            return false;
        const int advance = Advance(a, b);
        if (advance == kMissing)
            return false;
        units += advance;
    }
    const int last = m_last[size_t(end - kFirst)];
    if (last == kMissing)
        return false;
    units += last;
    *size = QSize(int(std::ceil(double(units) / 64.0)), m_height);
    return true;
}

} // namespace Report
