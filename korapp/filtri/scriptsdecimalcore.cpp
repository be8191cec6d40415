/*
 * Operands arrive as text, become CDecimal values for the calculation and leave as text through
 * one shared formatting step, which alone applies the rounding. The caller builds the rounding
 * context first and passes it to each arithmetic call, as nothing is kept between calls.
 * Comparison, zero test and sign skip the formatting step and look at the unrounded value.
 */
#include "korapp/filtri/scriptsdecimalcore.h"

#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <cstdlib>

namespace {

// Decimals from this count on are beyond the 34 digits: whole units.
constexpr int kDecimaliMassimi = 34;

CDecimal Numero(const QString &testo)
{
    return CDecimal(testo);
}

CArrotonda Regola(const ScriptSDecimalCore::Contesto &contesto)
{
    // A count of 33 is used as it is, while 34 or 40 becomes 0, so 12.7 then rounds to 13.
    const int decimali = contesto.decimali >= kDecimaliMassimi ? 0 : contesto.decimali;
    return CArrotonda(decimali,
                      contesto.modo == ScriptSDecimalCore::kHalfEven ? CArrotonda::ARROT_HALF_EVEN
                                                                     : CArrotonda::ARROT_HALF_UP);
}

QString Testo(const CDecimal &valore, const ScriptSDecimalCore::Contesto &contesto)
{
    if (valore.IsNaN() || valore.IsInfinite())
        return QString();
    if (!contesto.presente)
        return valore.GetAsQString(true);
    const CArrotonda regola = Regola(contesto);
    // An exact zero is written under the rule, unlike a value that only becomes zero by rounding.
    if (valore.IsZero())
        return valore.GetAsQString(regola, true);
    const CDecimal arrotondato = valore.Arrotonda(regola);
    // With 2 decimals, 0.004 and -0.004 both end here as a plain "0", without sign or decimals.
    if (arrotondato.IsZero())
        return QStringLiteral("0");
    return arrotondato.GetAsQString(regola, true);
}

} // namespace

ScriptSDecimalCore::Contesto
ScriptSDecimalCore::Leggi(bool conDecimali, int decimali, bool conModo, int modo)
{
    Contesto contesto;
    contesto.presente = conDecimali || conModo;
    // Any mode other than 1 leaves the default, half up. A mode without decimals still rounds, to
    // the default 2.
    if (conModo && modo == kHalfEven)
        contesto.modo = kHalfEven;
    // The sign is dropped: -3 asks for 3 decimals.
    if (conDecimali)
        contesto.decimali = std::abs(decimali);
    return contesto;
}

QString ScriptSDecimalCore::Abs(const QString &v1, const Contesto &contesto)
{
    return Testo(Numero(v1).Abs(), contesto);
}

QString ScriptSDecimalCore::Add(const QString &v1, const QString &v2, const Contesto &contesto)
{
    return Testo(Numero(v1) + Numero(v2), contesto);
}

QString ScriptSDecimalCore::Subtract(const QString &v1, const QString &v2, const Contesto &contesto)
{
    return Testo(Numero(v1) - Numero(v2), contesto);
}

QString ScriptSDecimalCore::Multiply(const QString &v1, const QString &v2, const Contesto &contesto)
{
    return Testo(Numero(v1) * Numero(v2), contesto);
}

QString ScriptSDecimalCore::Divide(const QString &v1, const QString &v2, const Contesto &contesto)
{
    const CDecimal divisore = Numero(v2);
    // An empty divisor counts as zero too, so it also gives the empty text.
    if (divisore.IsZero())
        return QString();
    return Testo(Numero(v1) / divisore, contesto);
}

QString
ScriptSDecimalCore::Remainder(const QString &v1, const QString &v2, const Contesto &contesto)
{
    const CDecimal divisore = Numero(v2);
    if (divisore.IsZero())
        return QString();
    return Testo(Numero(v1) % divisore, contesto);
}

QString ScriptSDecimalCore::Invert(const QString &v1, const Contesto &contesto)
{
    return Testo(-Numero(v1), contesto);
}

QString ScriptSDecimalCore::Max(const QString &v1, const QString &v2, const Contesto &contesto)
{
    const CDecimal a = Numero(v1);
    const CDecimal b = Numero(v2);
    // A comparison with not-a-number is false, so v2 is taken: an unreadable v1 yields v2, an
    // unreadable v2 the empty text.
    return Testo(b < a ? a : b, contesto);
}

QString ScriptSDecimalCore::Min(const QString &v1, const QString &v2, const Contesto &contesto)
{
    const CDecimal a = Numero(v1);
    const CDecimal b = Numero(v2);
    return Testo(a < b ? a : b, contesto);
}

QString ScriptSDecimalCore::Round(const QString &v1, const Contesto &contesto)
{
    // Without a context the number comes back unrounded, merely rewritten in the output form.
    return Testo(Numero(v1), contesto);
}

QString ScriptSDecimalCore::RoundNearest(const QString &v1,
                                         const QString &nearest,
                                         const Contesto &contesto)
{
    // The context acts twice, in the rounding to the nearest step and on the resulting text. When
    // absent, the first still gets the default rule of 2 decimals, half up, and the second leaves
    // the result as it is.
    return Testo(Numero(v1).ArrotondaNearest(Numero(nearest), Regola(contesto)), contesto);
}

int ScriptSDecimalCore::Compare(const QString &v1, const QString &v2)
{
    const CDecimal a = Numero(v1);
    const CDecimal b = Numero(v2);
    if (b < a)
        return 1;
    return a == b ? 0 : -1;
}

bool ScriptSDecimalCore::IsZero(const QString &v1)
{
    return Numero(v1).IsZero();
}

int ScriptSDecimalCore::Sign(const QString &v1)
{
    return Numero(v1).GetSign();
}
