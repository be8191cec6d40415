#pragma once

// The decNumber library as this program uses it: decNumber sized for the 34
// digits of a decimal128, and the library's decimal128 conversions. The
// library's own header declares these with C's _Decimal128, which C++ lacks,
// so they are declared here once with an opaque 16-byte type. The encoding
// inside those 16 bytes belongs to the library: only ever pass them back to it.

#if defined(DECNUMDIGITS) && DECNUMDIGITS != 34
#error "decnumberdecl.h needs DECNUMDIGITS 34"
#endif
#ifndef DECNUMDIGITS
#define DECNUMDIGITS 34
#endif

#include <decContext.h>
#include <decNumber.h>

struct alignas(16) KorDecimal128
{
    unsigned char bytes[16];
};
static_assert(sizeof(KorDecimal128) == 16, "decimal128 is 16 bytes");

extern "C" {
decNumber *decimal128ToNumber(const KorDecimal128 *value, decNumber *number);
KorDecimal128 *decimal128FromNumber(KorDecimal128 *result, const decNumber *number, decContext *set);
KorDecimal128 *decimal128FromString(KorDecimal128 *result, const char *text, decContext *set);
char *decimal128ToString(const KorDecimal128 *value, char *text);
}

// Longest to-scientific-string of a decimal128, with its terminating zero.
constexpr int kDecimal128StringLength = 43;
