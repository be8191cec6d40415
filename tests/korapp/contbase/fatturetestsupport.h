#pragma once

#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

// Double-entry documents with customers and suppliers for the invoice tests.
namespace fatturetest {

// Accounts 1000 Bank, 1100 and 1101 customers (group CUST), 2000 supplier
// (group SUPP), 3000 and 3001 revenue, 4000 costs; groups CUST and SUPP.
// Neither customers' nor suppliers' group is set.
struct DocFatture : journaltest::DocDoppia
{
    explicit DocFatture(const TipoFileApp &tipo = contbasetest::T(100, 100));
    // Sets the customers' and the suppliers' groups; the caches are dropped.
    void Gruppi(const QString &clienti, const QString &fornitori);
    // A transaction dated in 2024 with the fields, completed and posted as
    // after an edit, without the row hooks (the caches stay).
    int Movimento(const journaltest::Campi &campi);
};

} // namespace fatturetest
