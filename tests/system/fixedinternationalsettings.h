#pragma once

#include "system/impostazioniinternazionali.h"

#include <gtest/gtest.h>

// Gives a test the shared international settings with known values and puts
// back what was there before: a copy of the previous values, or no shared
// instance at all when there was none.
class InternationalSettingsScope
{
public:
    InternationalSettingsScope()
        : m_created(ImpostazioniInternazionali::Shared() == nullptr)
    {
        InitSystemGlobals();
        m_saved = *ImpostazioniInternazionali::Shared();
    }
    ~InternationalSettingsScope()
    {
        if (m_created)
            FreeSystemGlobals();
        else
            *ImpostazioniInternazionali::Shared() = m_saved;
    }
    InternationalSettingsScope(const InternationalSettingsScope &) = delete;
    InternationalSettingsScope &operator=(const InternationalSettingsScope &) = delete;

    ImpostazioniInternazionali &Settings() { return *ImpostazioniInternazionali::Shared(); }

    // "'" groups, "." decimal point, "dd.mm.yy", ";" lists, "_" filler, 2 currency digits.
    void SetFixed()
    {
        ImpostazioniInternazionali &s = Settings();
        s.SetGroupSeparator(QLatin1Char('\''));
        s.SetDecimalPoint(QLatin1Char('.'));
        s.SetDateFormat(QStringLiteral("dd.mm.yy"));
        s.SetListSeparator(QLatin1Char(';'));
        s.SetFiller(QLatin1Char('_'));
        s.SetCurrencyDigits(2);
    }

private:
    bool m_created;
    ImpostazioniInternazionali m_saved;
};

// Fixture with the fixed values of InternationalSettingsScope::SetFixed.
class FixedInternationalSettings : public ::testing::Test
{
protected:
    FixedInternationalSettings() { m_scope.SetFixed(); }
    ImpostazioniInternazionali &Settings() { return m_scope.Settings(); }

private:
    InternationalSettingsScope m_scope;
};
