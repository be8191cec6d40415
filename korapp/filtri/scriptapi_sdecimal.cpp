/*
 * Offers decimal arithmetic on texts to scripts. The slots hand their texts unchanged to
 * ScriptSDecimalCore; what is done here is reading the optional context, whose form differs
 * between the engines. Chiavi brings it to a map, Intero makes integers of its numbers and
 * Contesto builds the core's context from them. The object keeps no state, so its calls do not
 * affect one another.
 */
#include "korapp/filtri/scriptapi_sdecimal.h"

#include "korapp/filtri/scriptsdecimalcore.h"

#include <QJSValue>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace ScriptApi {

namespace {

// A script number as its integer, as both engines take one: the fraction cut
// off, not-a-number 0.
int Intero(const QVariant &valore)
{
    // A text is read as a number too, so "2" counts as 2; one that is no number gives 0.
    const double numero = valore.toDouble();
    // Infinity also ends here as 0 and is not clamped to the largest integer.
    if (!std::isfinite(numero))
        return 0;
    const double intero = std::trunc(numero);
    // The limits are tested before the cast because converting a double outside the range of int
    // is undefined. So 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647.
    if (intero >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (intero <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(intero);
}

// The keys of a script object: QtScript hands it over as a map, the
// JavaScript engine as its own value. A key left undefined comes as an
// invalid value.
QVariantMap Chiavi(const QVariant &oggetto)
{
    if (oggetto.userType() == qMetaTypeId<QJSValue>()) {
        const QJSValue valore = qvariant_cast<QJSValue>(oggetto);
        // A number, a text or undefined is no object and gives an empty map, which Contesto treats
        // as no context.
        return valore.isObject() ? valore.toVariant().toMap() : QVariantMap();
    }
    return oggetto.userType() == QMetaType::QVariantMap ? oggetto.toMap() : QVariantMap();
}

ScriptSDecimalCore::Contesto Contesto(const QVariant &context)
{
    const QVariantMap mappa = Chiavi(context);
    // An object without keys counts the same as no context at all, and Leggi is not called for it.
    if (mappa.isEmpty())
        return {};
    const QVariant decimali = mappa.value(QStringLiteral("decimals"));
    const QVariant modo = mappa.value(QStringLiteral("mode"));
    // Presence is passed apart from the value, so that decimals: 0 is not mistaken for a missing
    // key. For { decimals: 2 } the call is Leggi(true, 2, false, 0), and the core decides what a
    // missing mode means.
    return ScriptSDecimalCore::Leggi(decimali.isValid(),
                                     decimali.isValid() ? Intero(decimali) : 0,
                                     modo.isValid(),
                                     modo.isValid() ? Intero(modo) : 0);
}

} // namespace

SDecimal::SDecimal(QObject *parent)
    : QObject(parent)
{}

int SDecimal::halfUp() const
{
    // Scripts pass this number back as the mode of a context, where it is read through Intero, so
    // it has to be the core's own constant.
    return ScriptSDecimalCore::kHalfUp;
}

int SDecimal::halfEven() const
{
    return ScriptSDecimalCore::kHalfEven;
}

QString SDecimal::abs(const QString &v1, const QVariant &context) const
{
    return ScriptSDecimalCore::Abs(v1, Contesto(context));
}

QString SDecimal::add(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Add(v1, v2, Contesto(context));
}

QString SDecimal::subtract(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Subtract(v1, v2, Contesto(context));
}

QString SDecimal::multiply(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Multiply(v1, v2, Contesto(context));
}

QString SDecimal::divide(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Divide(v1, v2, Contesto(context));
}

QString SDecimal::remainder(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Remainder(v1, v2, Contesto(context));
}

QString SDecimal::invert(const QString &v1, const QVariant &context) const
{
    return ScriptSDecimalCore::Invert(v1, Contesto(context));
}

QString SDecimal::max(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Max(v1, v2, Contesto(context));
}

QString SDecimal::min(const QString &v1, const QString &v2, const QVariant &context) const
{
    return ScriptSDecimalCore::Min(v1, v2, Contesto(context));
}

QString SDecimal::round(const QString &v1, const QVariant &context) const
{
    return ScriptSDecimalCore::Round(v1, Contesto(context));
}

QString
SDecimal::roundNearest(const QString &v1, const QString &nearest, const QVariant &context) const
{
    // The step is an amount text like v1, not a number of decimals; those come only from the
    // context.
    return ScriptSDecimalCore::RoundNearest(v1, nearest, Contesto(context));
}

int SDecimal::compare(const QString &v1, const QString &v2) const
{
    // Takes no context, so the two amounts are compared as given, without being rounded first.
    return ScriptSDecimalCore::Compare(v1, v2);
}

bool SDecimal::isZero(const QString &v1) const
{
    return ScriptSDecimalCore::IsZero(v1);
}

int SDecimal::sign(const QString &v1) const
{
    return ScriptSDecimalCore::Sign(v1);
}

} // namespace ScriptApi
