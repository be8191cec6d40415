#include "base/reportstyle/csstransformorigin.h"

#include "base/reportstyle/csslength.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>

namespace Report {

CssTransformOrigin::CssTransformOrigin(const QString *text)
{
    CssTransformOrigin::Parse(text);
}

void CssTransformOrigin::Parse(const QString *text)
{
    ParseWithSize(text, 0.0, 0.0);
}

void CssTransformOrigin::Clear()
{
    CssBaseValue::Clear();
    m_x = 0.0;
    m_y = 0.0;
    m_text.clear();
    m_resolved = true;
}

void CssTransformOrigin::ParseWithSize(const QString *text, double width, double height)
{
    Clear();
    if (!text || text->isEmpty())
        return;
    m_text = *text;
    // The blanks are optional, so one longer token splits before its last character.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(" *([^ ]+) *([^ ]+) *")));
    const QRegularExpressionMatch match = pattern.match(m_text);
    if (!match.hasMatch()) {
        qWarning().noquote().nospace() << "CSS Transform origin: invalid syntax: " << m_text;
        return;
    }

    double coordinates[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QString token = match.captured(i + 1);
        const CssLength length(&token);
        if (!length.Valid() || length.Auto() || length.Inherit()) {
            qWarning().noquote().nospace()
                << (i == 0 ? "CSS Transform origin: invalid origin value x: "
                           : "CSS Transform origin: invalid origin value y: ")
                << token;
            return;
        }
        coordinates[i] = length.Value();
        if (length.Percentage()) {
            coordinates[i] *= i == 0 ? width : height;
            m_resolved = false;
        }
    }
    m_x = coordinates[0];
    m_y = coordinates[1];
    m_valid = true;
}

QPointF CssTransformOrigin::Value() const
{
    if (!m_resolved)
        qWarning("CSS transformation  origin is relative");
    return QPointF(m_x, m_y);
}

bool CssTransformOrigin::IsNull() const
{
    return std::abs(m_x) <= 1e-12 && std::abs(m_y) <= 1e-12;
}

void CssTransformOrigin::Resolve(double width, double height)
{
    if (!m_valid || m_resolved)
        return;
    const QString text = m_text;
    ParseWithSize(&text, width, height);
    m_resolved = true;
}

} // namespace Report
