#pragma once

// The roads that the faster number reading of a recalculation replaced: the
// sign of an amount read through the decimal parser, and amount texts added
// to a decimal after parsing them into a decimal of their own; a field's
// number check through the decimal arithmetic also for a text already in the
// stored form; the rows of an import converted by looking up every column of
// the target, and each rate conversion computed even when it repeats the last
// one. Kept so that the tests can compare the figures of both roads; off in
// the program.
struct StradePrecedenti
{
    static bool attive;
};
