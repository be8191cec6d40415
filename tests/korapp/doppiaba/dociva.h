#pragma once

class KorCartella;

namespace contdoppiatest {

// The VAT file of 2017 in CHF: V80 due and M80 recoverable at 8 % of the
// gross amount; openings cash 1,000.00, bank 4,000.00, equity -5,000.00;
// bank/sales 1,080.00 V80, purchases/bank 540.00 M80, rent/cash 250.00,
// purchases/suppliers 200.00. Accounts 1000, 1020, 1170, 2000, 2200, 2800,
// 4000, 6000 and 3000 with their classes, no sections and no groups.
void FixtureIva(KorCartella *documento);

} // namespace contdoppiatest
