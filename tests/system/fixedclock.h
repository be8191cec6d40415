#pragma once

#include "system/clock.h"

// Fixes CClock for the lifetime of the scope.
class FixedClockScope
{
public:
    explicit FixedClockScope(const QDate &today) { CClock::SetFixed(today); }
    FixedClockScope(const FixedClockScope &) = delete;
    FixedClockScope &operator=(const FixedClockScope &) = delete;
    ~FixedClockScope() { CClock::Reset(); }
};
