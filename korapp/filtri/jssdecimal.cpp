/*
 * Offers the decimal functions of ScriptSDecimalCore to JavaScript. Amounts go in and come out as
 * text, so they never pass through a floating-point number here. For functions that can round, the
 * script's optional context object is converted anew on each call; nothing is remembered between
 * calls.
 */
#include "korapp/filtri/jssdecimal.h"

#include "korapp/filtri/scriptsdecimalcore.h"

#include <QJSEngine>

namespace JsScripts {

namespace {

// Only undefined counts as missing: a null property is taken as given and converts to 0.
bool Presente(const QJSValue &valore)
{
    return !valore.isUndefined();
}

ScriptSDecimalCore::Contesto Contesto(const QJSValue &context)
{
    // An omitted context arrives as undefined and, like null or a plain number, gives the default
    // context, which means no rounding.
    if (!context.isObject())
        return {};
    const QJSValue decimali = context.property(QStringLiteral("decimals"));
    const QJSValue modo = context.property(QStringLiteral("mode"));
    // The flags tell a missing property from a zero: {decimals: 0} passes true and 0, while {mode:
    // m} passes false and 0 for the decimals. The 0 after a false flag is only a filler.
    return ScriptSDecimalCore::Leggi(Presente(decimali),
                                     Presente(decimali) ? decimali.toInt() : 0,
                                     Presente(modo),
                                     Presente(modo) ? modo.toInt() : 0);
}

} // namespace

JsSDecimal::JsSDecimal(QJSEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

// Both mode numbers come from the core, so what a script reads here can go back unchanged as the
// context's "mode".
int JsSDecimal::halfUp() const
{
    return ScriptSDecimalCore::kHalfUp;
}

int JsSDecimal::halfEven() const
{
    return ScriptSDecimalCore::kHalfEven;
}

QString JsSDecimal::abs(const QString &v1, const QJSValue &context) const
{
    return ScriptSDecimalCore::Abs(v1, Contesto(context));
}

QString JsSDecimal::add(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Add(v1, v2, Contesto(context));
}

QString JsSDecimal::subtract(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Subtract(v1, v2, Contesto(context));
}

QString JsSDecimal::multiply(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Multiply(v1, v2, Contesto(context));
}

QString JsSDecimal::divide(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Divide(v1, v2, Contesto(context));
}

QString JsSDecimal::remainder(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Remainder(v1, v2, Contesto(context));
}

QString JsSDecimal::invert(const QString &v1, const QJSValue &context) const
{
    return ScriptSDecimalCore::Invert(v1, Contesto(context));
}

QString JsSDecimal::max(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Max(v1, v2, Contesto(context));
}

QString JsSDecimal::min(const QString &v1, const QString &v2, const QJSValue &context) const
{
    return ScriptSDecimalCore::Min(v1, v2, Contesto(context));
}

QString JsSDecimal::round(const QString &v1, const QJSValue &context) const
{
    return ScriptSDecimalCore::Round(v1, Contesto(context));
}

// The step is an amount text like the value, and the context is passed along with it.
QString
JsSDecimal::roundNearest(const QString &v1, const QString &nearest, const QJSValue &context) const
{
    return ScriptSDecimalCore::RoundNearest(v1, nearest, Contesto(context));
}

// Comparison, zero test and sign take no context: a script that wants them on rounded amounts
// calls round first.
int JsSDecimal::compare(const QString &v1, const QString &v2) const
{
    return ScriptSDecimalCore::Compare(v1, v2);
}

bool JsSDecimal::isZero(const QString &v1) const
{
    return ScriptSDecimalCore::IsZero(v1);
}

int JsSDecimal::sign(const QString &v1) const
{
    return ScriptSDecimalCore::Sign(v1);
}

} // namespace JsScripts
