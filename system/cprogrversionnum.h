#pragma once

#include <QString>

// A program or file version of up to four numeric parts, major.sub.minor.build,
// compared part by part. A version whose major part is 0 is not valid.
class CProgrVersionNum
{
public:
    CProgrVersionNum() = default;
    // Parts separated by "."; empty parts are skipped, parts beyond the fourth
    // ignored, and a part that is not a number counts as 0.
    explicit CProgrVersionNum(const QString &testo);
    CProgrVersionNum(int major, int sub, int minor, int build = 0);

    int Major() const { return m_major; }
    int Sub() const { return m_sub; }
    int Minor() const { return m_minor; }
    int Build() const { return m_build; }

    bool IsValid() const { return m_major != 0; }
    // "major.sub.minor", plus ".build" when build > 0; empty when not valid.
    QString GetVersionString() const;
    // -1, 0 or 1.
    int Confronta(const CProgrVersionNum &altra) const;
    // major * 10000 + sub * 100 + minor.
    int GetNumero() const;

    bool operator<(const CProgrVersionNum &o) const { return Confronta(o) < 0; }
    bool operator<=(const CProgrVersionNum &o) const { return Confronta(o) <= 0; }
    bool operator>(const CProgrVersionNum &o) const { return Confronta(o) > 0; }
    bool operator>=(const CProgrVersionNum &o) const { return Confronta(o) >= 0; }
    bool operator==(const CProgrVersionNum &o) const { return Confronta(o) == 0; }
    bool operator!=(const CProgrVersionNum &o) const { return Confronta(o) != 0; }

private:
    qint32 m_major = 0;
    qint32 m_sub = 0;
    qint32 m_minor = 0;
    qint32 m_build = 0;
};
