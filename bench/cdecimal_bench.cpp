/*
 * Times parsing, arithmetic, rounding and formatting of decimal values twice: through decNumber
 * calls in the Baseline functions and through CDecimal in the others. Both sides start from the
 * same two text constants, and the names after the prefix tell which results to compare. Binary
 * operations go through one shared loop on each side, which takes the operation as an argument.
 * Rounding in compatibility mode and rounding while formatting are timed for CDecimal only.
 */
#include "system/cdecimal.h"
#include "system/decnumberdecl.h"

#include <QString>

#include <benchmark/benchmark.h>

// CDecimal beside the same work done straight on the library's decimal128
// functions, so the cost of the wrapper shows as the difference.

namespace {

// Four decimals give the rounding to two places real work: 12345.6789 becomes 12345.68. With
// kTextB the sum is 12248.5539, the product is -1199074.0631625, and the quotient does not
// terminate, so a division fills all 34 digits.
const char kTextA[] = "12345.6789";
const char kTextB[] = "-97.125";

decContext BaselineContext()
{
    // With no traps a decNumber error only sets a status bit in the context instead of raising a
    // signal. 34 digits is the full precision of decimal128.
    decContext ctx;
    decContextDefault(&ctx, DEC_INIT_DECIMAL128);
    ctx.traps = 0;
    ctx.digits = 34;
    return ctx;
}

// The context comes by reference because the conversion records its errors there; text that is not
// a number gives a NaN and sets DEC_Conversion_syntax.
KorDecimal128 BaselineParse(const char *text, decContext &ctx)
{
    KorDecimal128 q;
    decimal128FromString(&q, text, &ctx);
    return q;
}

using BinaryOp = decNumber *(*)(decNumber *, const decNumber *, const decNumber *, decContext *);

// The operands stay in packed form, and each pass unpacks both, applies op and packs the result,
// so these conversions count in the time. The decNumbers are plain locals, so their type must have
// room for the 34 digits of the context.
void BaselineBinary(benchmark::State &state, BinaryOp op)
{
    decContext ctx = BaselineContext();
    const KorDecimal128 a = BaselineParse(kTextA, ctx);
    const KorDecimal128 b = BaselineParse(kTextB, ctx);
    for (auto _ : state) {
        decNumber x;
        decNumber y;
        decNumber r;
        decimal128ToNumber(&a, &x);
        decimal128ToNumber(&b, &y);
        op(&r, &x, &y, &ctx);
        KorDecimal128 result;
        decimal128FromNumber(&result, &r, &ctx);
        benchmark::DoNotOptimize(result);
    }
}

void Baseline_Parse(benchmark::State &state)
{
    decContext ctx = BaselineContext();
    const QString text = QString::fromLatin1(kTextA);
    for (auto _ : state) {
        // Status bits stay set until cleared; without this a failed conversion would still show in
        // the test of later passes.
        decContextClearStatus(&ctx, DEC_Conversion_syntax);
        const QByteArray bytes = text.toLatin1();
        KorDecimal128 q = BaselineParse(bytes.constData(), ctx);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(decContextTestStatus(&ctx, DEC_Conversion_syntax));
    }
}
BENCHMARK(Baseline_Parse);

// Leaves out the QString to Latin-1 conversion and the status handling, so the difference from
// Baseline_Parse is their cost.
void Baseline_ParseBytes(benchmark::State &state)
{
    decContext ctx = BaselineContext();
    for (auto _ : state) {
        KorDecimal128 q = BaselineParse(kTextA, ctx);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(Baseline_ParseBytes);

void Baseline_Add(benchmark::State &state)
{
    BaselineBinary(state, &decNumberAdd);
}
BENCHMARK(Baseline_Add);

void Baseline_Multiply(benchmark::State &state)
{
    BaselineBinary(state, &decNumberMultiply);
}
BENCHMARK(Baseline_Multiply);

void Baseline_Divide(benchmark::State &state)
{
    BaselineBinary(state, &decNumberDivide);
}
BENCHMARK(Baseline_Divide);

void Baseline_Round2(benchmark::State &state)
{
    decContext ctx = BaselineContext();
    // Only the quantize step rounds half up; packing the result uses the unchanged context.
    decContext halfUp = ctx;
    halfUp.round = DEC_ROUND_HALF_UP;
    const KorDecimal128 a = BaselineParse(kTextA, ctx);
    decNumber quantum;
    // Quantize takes just the exponent of this number, -2, so the result keeps two decimals.
    decNumberFromString(&quantum, "0.01", &ctx);
    for (auto _ : state) {
        decNumber x;
        decNumber r;
        decimal128ToNumber(&a, &x);
        decNumberQuantize(&r, &x, &quantum, &halfUp);
        KorDecimal128 result;
        decimal128FromNumber(&result, &r, &ctx);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(Baseline_Round2);

void Baseline_ToString(benchmark::State &state)
{
    decContext ctx = BaselineContext();
    const KorDecimal128 a = BaselineParse(kTextA, ctx);
    for (auto _ : state) {
        // The library call takes no buffer length, so the constant must cover the longest
        // decimal128 text with its terminator.
        char buffer[kDecimal128StringLength];
        decimal128ToString(&a, buffer);
        QString text = QString::fromLatin1(buffer);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(Baseline_ToString);

void CDecimal_Parse(benchmark::State &state)
{
    const QString text = QString::fromLatin1(kTextA);
    for (auto _ : state) {
        CDecimal value(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(CDecimal_Parse);

void CDecimal_ParseBytes(benchmark::State &state)
{
    // Built once outside the loop, so the time holds the assignment from bytes and not a
    // construction, unlike in CDecimal_Parse.
    CDecimal value;
    for (auto _ : state) {
        value.SetFromString(kTextA);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(CDecimal_ParseBytes);

// Op is a template parameter, so the compiler sees the lambda's body and can inline it, while the
// baseline calls through a function pointer.
template<typename Op>
void CDecimalBinary(benchmark::State &state, Op op)
{
    const CDecimal a(QString::fromLatin1(kTextA));
    const CDecimal b(QString::fromLatin1(kTextB));
    for (auto _ : state) {
        // The compound operators change their left side, so each pass starts from a fresh copy.
        // Without it repeated additions would drift: 12248.5539, then 12151.4289.
        CDecimal result = a;
        op(result, b);
        benchmark::DoNotOptimize(result);
    }
}

void CDecimal_Add(benchmark::State &state)
{
    CDecimalBinary(state, [](CDecimal &r, const CDecimal &b) { r += b; });
}
BENCHMARK(CDecimal_Add);

void CDecimal_Multiply(benchmark::State &state)
{
    CDecimalBinary(state, [](CDecimal &r, const CDecimal &b) { r *= b; });
}
BENCHMARK(CDecimal_Multiply);

void CDecimal_Divide(benchmark::State &state)
{
    CDecimalBinary(state, [](CDecimal &r, const CDecimal &b) { r /= b; });
}
BENCHMARK(CDecimal_Divide);

void CDecimal_Round2(benchmark::State &state)
{
    const CDecimal a(QString::fromLatin1(kTextA));
    const CArrotonda rule(2, CArrotonda::ARROT_HALF_UP);
    for (auto _ : state) {
        CDecimal result = a.Arrotonda(rule);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CDecimal_Round2);

void CDecimal_Round2CompatibilityV4(benchmark::State &state)
{
    const CDecimal a(QString::fromLatin1(kTextA));
    // Same input and number of decimals as in CDecimal_Round2; only the rounding mode differs, so
    // the two times compare the modes.
    const CArrotonda rule(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    for (auto _ : state) {
        CDecimal result = a.Arrotonda(rule);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CDecimal_Round2CompatibilityV4);

void CDecimal_GetAsQString(benchmark::State &state)
{
    const CDecimal a(QString::fromLatin1(kTextA));
    for (auto _ : state) {
        QString text = a.GetAsQString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(CDecimal_GetAsQString);

void CDecimal_GetAsQStringRounded(benchmark::State &state)
{
    const CDecimal a(QString::fromLatin1(kTextA));
    const CArrotonda rule(2, CArrotonda::ARROT_HALF_UP);
    for (auto _ : state) {
        // Rounding and formatting happen in one call; compare with CDecimal_Round2 and
        // CDecimal_GetAsQString for the separate steps.
        QString text = a.GetAsQString(rule);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(CDecimal_GetAsQStringRounded);

} // namespace

BENCHMARK_MAIN();
