#pragma once

#include <memory>

class KorCartella;

namespace contdoppiatest {

// A two-currency double-entry document (100.120), not yet recalculated:
// basic currency EUR with 2 decimals, exchange profit account 4900 (none
// when conContoUtili is false) and loss account 3900; one undated GBP rate
// row (multiplier -1, Rate 1.20, RateOpening 1.10); accounts 1000 EUR,
// 1010 GBP, 2000, 3000, 3900, 4000 and 4900 with their classes and
// openings in currency; three transactions of 2026: 3000/1000 EUR 250.00,
// 1010/4000 GBP 500.00 without rate and 3000/1010 GBP 100.00 at 1.25.
std::unique_ptr<KorCartella> CreaDocDueDivise(bool conContoUtili = true);

} // namespace contdoppiatest
