#pragma once

// The roads that faster ones replaced, kept so that the tests can compare the
// figures of both; off in the program. Number reading in a recalculation: the
// sign of an amount through the decimal parser, amount texts added to a
// decimal after parsing them into one of their own, a running difference
// computed in decimal arithmetic for each amount, a field's number check
// through the decimal arithmetic also for a text already in the stored form,
// the amount of a posting read again for each cell, a credit amount inverted
// again for each use, the sides' amount rounded even when already rounded,
// an amount converted by a rate in decimal arithmetic also where integers
// give its value, a field compared and then set by two searches for its
// column.
// Records: a transaction record made for each row's check and currency
// completion; the account cells of every transaction row looked up again;
// both accounts of a row read for its currency completion.
// Imports: the rows converted by looking up every column of the target, each
// rate conversion computed even when it repeats the last one, each rate
// parsed and divided by its multiplier again for every conversion, the
// currency multiplier of each merged row looked up again.
struct StradePrecedenti
{
    static bool attive;
};
