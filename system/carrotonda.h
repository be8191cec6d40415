#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

class LangModule;

// A rounding rule for amounts: the number of decimal places and the mode.
class CArrotonda
{
    Q_DECLARE_TR_FUNCTIONS(CArrotonda)

public:
    enum Mode {
        ARROT_HALF_EVEN_COMPATIBILITYV4 = 0, // half-even to decimals + 2, then half-even
        ARROT_HALF_UP_COMPATIBILITYV4 = 1,   // half-even to decimals + 2, then half-up
        ARROT_HALF_EVEN = 2,
        ARROT_HALF_UP = 3, // ties away from zero, for negative values too
    };

    CArrotonda() = default;
    CArrotonda(int decimals, int mode)
        : m_decimals(decimals)
        , m_mode(mode)
    {
    }

    int GetDecimals() const { return m_decimals; }
    int GetMode() const { return m_mode; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    void SetMode(int mode) { m_mode = mode; }

    bool operator==(const CArrotonda &other) const
    {
        return m_decimals == other.m_decimals && m_mode == other.m_mode;
    }
    bool operator!=(const CArrotonda &other) const { return !(*this == other); }

    // Translated name of a mode; empty for a mode outside 0..3.
    static QString GetModeText(int mode, const LangModule *lm = nullptr);

    bool IsCompatibilityV4() const
    {
        return m_mode == ARROT_HALF_EVEN_COMPATIBILITYV4 || m_mode == ARROT_HALF_UP_COMPATIBILITYV4;
    }
    // The same rule with a compatibility mode replaced by its plain twin.
    CArrotonda GetStandardRounding() const { return CArrotonda(m_decimals, StandardMode(m_mode)); }
    static int StandardMode(int mode)
    {
        if (mode == ARROT_HALF_EVEN_COMPATIBILITYV4)
            return ARROT_HALF_EVEN;
        if (mode == ARROT_HALF_UP_COMPATIBILITYV4)
            return ARROT_HALF_UP;
        return mode;
    }

private:
    int m_decimals = 0;
    int m_mode = ARROT_HALF_UP;
};

Q_DECLARE_METATYPE(CArrotonda)
