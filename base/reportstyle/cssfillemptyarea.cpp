/*
 * Splits the text into words and lets each set the colour, the line style or the width, whichever
 * value class accepts it first. Order is free, and a later word of the same kind replaces an
 * earlier one.
 */
#include "base/reportstyle/cssfillemptyarea.h"

#include "base/reportstyle/cssborderstyle.h"
#include "base/reportstyle/cssborderwidth.h"
#include "base/reportstyle/csscolor.h"

#include <QString>
#include <QStringList>

namespace Report {

CssFillEmptyArea::CssFillEmptyArea(const QString *text)
{
    CssFillEmptyArea::Parse(text);
}

void CssFillEmptyArea::Clear()
{
    CssBaseValue::Clear();
    // The same defaults as the member initialisers in the header; both must change together.
    m_color = Qt::black;
    m_lineStyle = LineDashed;
    m_width = 0.5;
}

void CssFillEmptyArea::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    // Any non-null text is valid, even an empty one, which leaves the defaults.
    m_valid = true;
    const QStringList words = text->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const CssColor color(&word);
        if (color.Valid()) {
            m_color = color.GetColor();
            continue;
        }
        // Accepted styles other than dashed and dotted, including "double", become a solid line.
        if (CssBorderStyle(&word).Valid()) {
            if (word == QLatin1String("dashed"))
                m_lineStyle = LineDashed;
            else if (word == QLatin1String("dotted"))
                m_lineStyle = LineDotted;
            else
                m_lineStyle = LineSolid;
            continue;
        }
        // The width is the bare number: a word with a unit or a keyword reads as 0.
        if (CssBorderWidth(&word).Valid())
            m_width = word.toDouble();
    }
}

} // namespace Report
