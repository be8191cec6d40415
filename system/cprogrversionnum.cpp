/*
 * Reads a dotted version text into four integers and gives them back as text, as an order or as
 * one number.
 */
#include "system/cprogrversionnum.h"

#include <QStringList>

CProgrVersionNum::CProgrVersionNum(const QString &testo)
{
    const QStringList parti = testo.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // Filled in order, so absent parts keep their initial 0 and "8.0" equals "8.0.0".
    qint32 *campi[] = {&m_major, &m_sub, &m_minor, &m_build};
    const int n = qMin(parti.size(), 4);
    for (int i = 0; i < n; ++i)
        *campi[i] = parti.at(i).toInt(nullptr, 10); // 0 when not a number
}

CProgrVersionNum::CProgrVersionNum(int major, int sub, int minor, int build)
    : m_major(major)
    , m_sub(sub)
    , m_minor(minor)
    , m_build(build)
{}

QString CProgrVersionNum::GetVersionString() const
{
    if (!IsValid())
        return QString();
    QString testo = QStringLiteral("%1.%2.%3").arg(m_major).arg(m_sub).arg(m_minor);
    if (m_build > 0)
        testo += QLatin1Char('.') + QString::number(m_build);
    return testo;
}

int CProgrVersionNum::Confronta(const CProgrVersionNum &altra) const
{
    const qint32 a[] = {m_major, m_sub, m_minor, m_build};
    const qint32 b[] = {altra.m_major, altra.m_sub, altra.m_minor, altra.m_build};
    // The first part that differs decides, so 8.0.10 ranks above 8.0.7.
    for (int i = 0; i < 4; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

int CProgrVersionNum::GetNumero() const
{
    // 64-bit so that absurd parts read from files wrap instead of overflowing.
    return static_cast<int>(qint64(m_major) * 10000 + qint64(m_sub) * 100 + m_minor);
}
