#pragma once

#include "base/table/vista.h"

#include <limits>

// The part of a table that a print or PDF export covers: the columns of a view
// and a block of rows and columns. intera marks the whole table, the block
// 0..max by 0..max.
class IntervalloTabella
{
public:
    static constexpr int Fine = std::numeric_limits<int>::max();

    IntervalloTabella() = default;
    IntervalloTabella(
        const Vista &vista, int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna);

    // True when the first row plus the first column is 0 and both ends are Fine.
    static bool IsIntera(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna);

    Vista vista;
    int primaRiga = 0;
    int ultimaRiga = Fine;
    int primaColonna = 0;
    int ultimaColonna = Fine;
    bool intera = true;
};
