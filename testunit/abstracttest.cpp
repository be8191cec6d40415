/*
 * Keeps the kind and name of a test and swaps the shared international settings for fixed values
 * while it runs. SetTestLocaleSettings stores the current values in m_saved before overwriting
 * them, and RestoreLocaleSettings writes them back; m_salvate ties the two together. Both do
 * nothing when there is no shared object.
 */
#include "testunit/abstracttest.h"

#include "system/impostazioniinternazionali.h"

AbstractTest::AbstractTest(int kind)
{
    SetKind(kind);
}

AbstractTest::AbstractTest(const QString &name, int kind)
    : m_name(name)
{
    SetKind(kind);
}

void AbstractTest::SetKind(int kind)
{
    m_kind = kind;
    // Kind 0 becomes the current kind but is left out of the list. Repeats are kept: SetKind(3),
    // SetKind(0), SetKind(3) gives 3, 3.
    if (kind != 0)
        m_kinds.append(kind);
}

void AbstractTest::SetTestLocaleSettings()
{
    ImpostazioniInternazionali *condivise = ImpostazioniInternazionali::Shared();
    if (!condivise)
        return;
    // Saving again would take the test values for the user's.
    if (!m_salvate) {
        m_saved.listSeparator = condivise->ListSeparator();
        m_saved.dateFormat = condivise->DateFormat();
        m_saved.groupSeparator = condivise->GroupSeparator();
        m_saved.decimalPoint = condivise->DecimalPoint();
        m_saved.filler = condivise->Filler();
        m_saved.currencyDigits = condivise->CurrencyDigits();
        m_salvate = true;
    }
    condivise->SetListSeparator(QLatin1Char(';'));
    condivise->SetDateFormat(QStringLiteral("dd.MM.yyyy"));
    condivise->SetGroupSeparator(QLatin1Char('\''));
    condivise->SetDecimalPoint(QLatin1Char('.'));
    condivise->SetFiller(QLatin1Char('_'));
    condivise->SetCurrencyDigits(2);
}

void AbstractTest::RestoreLocaleSettings()
{
    ImpostazioniInternazionali *condivise = ImpostazioniInternazionali::Shared();
    if (!condivise || !m_salvate)
        return;
    condivise->SetListSeparator(m_saved.listSeparator);
    condivise->SetDateFormat(m_saved.dateFormat);
    condivise->SetGroupSeparator(m_saved.groupSeparator);
    condivise->SetDecimalPoint(m_saved.decimalPoint);
    condivise->SetFiller(m_saved.filler);
    condivise->SetCurrencyDigits(m_saved.currencyDigits);
    // Lets the next SetTestLocaleSettings save afresh; a second restore in a row changes nothing.
    m_salvate = false;
}
