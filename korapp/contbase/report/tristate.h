/*
 * Pairs a value with a flag that tells whether it was defined, and provides named variants for
 * bool, int and QString. The variants add no state, and they convert implicitly from the matching
 * TriState.
 */
#pragma once

#include <QString>

// An option value that may be undefined. An undefined value still carries its
// value (false, zero, empty by default), and some callers compare it.
template<typename T>
class TriState
{
public:
    // Value-initialising m_valore matters for bool and int, which would otherwise be indeterminate
    // when read or compared.
    TriState()
        : m_indefinito(true)
        , m_valore()
    {}
    explicit TriState(const T &valore)
        : m_indefinito(false)
        , m_valore(valore)
    {}
    // Allows an undefined option to carry a chosen fallback value.
    TriState(const T &valore, bool indefinito)
        : m_indefinito(indefinito)
        , m_valore(valore)
    {}
    virtual ~TriState() = default;

    TriState(const TriState &) = default;
    TriState &operator=(const TriState &) = default;

    bool IsIndefinito() const { return m_indefinito; }
    const T &GetValore() const { return m_valore; }

    // Same definedness and same value.
    bool operator==(const TriState &altro) const
    {
        // Two undefined values with different contents are unequal: undefined 5 does not match
        // undefined 0.
        return m_indefinito == altro.m_indefinito && m_valore == altro.m_valore;
    }
    bool operator!=(const TriState &altro) const { return !(*this == altro); }

private:
    bool m_indefinito;
    T m_valore;
};

class TriStateBool : public TriState<bool>
{
public:
    using TriState<bool>::TriState;
    TriStateBool() = default;
    // Base copy constructors are not inherited by the using line, so this conversion has to be
    // declared.
    TriStateBool(const TriState<bool> &altro)
        : TriState<bool>(altro)
    {}
};

class TriStateInt : public TriState<int>
{
public:
    using TriState<int>::TriState;
    TriStateInt() = default;
    TriStateInt(const TriState<int> &altro)
        : TriState<int>(altro)
    {}
};

class TriStateQString : public TriState<QString>
{
public:
    using TriState<QString>::TriState;
    TriStateQString() = default;
    TriStateQString(const TriState<QString> &altro)
        : TriState<QString>(altro)
    {}
};
