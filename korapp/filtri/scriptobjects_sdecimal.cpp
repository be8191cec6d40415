/*
 * Forwards decimal arithmetic from scripts to ScriptSDecimalCore. The operands stay QString from
 * slot to core, so this layer does no numeric conversion of amounts. The methods that take a
 * context first turn it with Contesto into the core's own type; compare, isZero and sign take none
 * and hand over the bare texts.
 */
#include "korapp/filtri/scriptobjects_sdecimal.h"

#include "korapp/filtri/scriptsdecimalcore.h"

#include <QScriptEngine>

namespace ScriptObjects {

namespace {

// A property the object lacks reads as an invalid value, so both tests are needed. A script null
// counts as present, and toInt32 then makes it 0.
bool Presente(const QScriptValue &valore)
{
    return valore.isValid() && !valore.isUndefined();
}

ScriptSDecimalCore::Contesto Contesto(const QScriptValue &context)
{
    // An omitted argument arrives as the default invalid QScriptValue, and a plain number or text
    // is no object either: they all yield the core's default context.
    if (!context.isObject())
        return {};
    const QScriptValue decimali = context.property(QStringLiteral("decimals"));
    const QScriptValue modo = context.property(QStringLiteral("mode"));
    // Presence travels beside the value because 0 is a usable number: { decimals: 0 } gives (true,
    // 0, false, 0), while an empty object gives (false, 0, false, 0).
    return ScriptSDecimalCore::Leggi(Presente(decimali),
                                     Presente(decimali) ? decimali.toInt32() : 0,
                                     Presente(modo),
                                     Presente(modo) ? modo.toInt32() : 0);
}

} // namespace

ScriptSDecimal::ScriptSDecimal(QScriptEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

// Read by scripts as the HALF_UP property and handed back as the mode of a context, so it comes
// from the core's own constant.
int ScriptSDecimal::halfUp() const
{
    return ScriptSDecimalCore::kHalfUp;
}

int ScriptSDecimal::halfEven() const
{
    return ScriptSDecimalCore::kHalfEven;
}

QString ScriptSDecimal::abs(const QString &v1, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Abs(v1, Contesto(context));
}

QString ScriptSDecimal::add(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Add(v1, v2, Contesto(context));
}

QString
ScriptSDecimal::subtract(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Subtract(v1, v2, Contesto(context));
}

QString
ScriptSDecimal::multiply(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Multiply(v1, v2, Contesto(context));
}

QString
ScriptSDecimal::divide(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Divide(v1, v2, Contesto(context));
}

QString
ScriptSDecimal::remainder(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Remainder(v1, v2, Contesto(context));
}

QString ScriptSDecimal::invert(const QString &v1, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Invert(v1, Contesto(context));
}

QString ScriptSDecimal::max(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Max(v1, v2, Contesto(context));
}

QString ScriptSDecimal::min(const QString &v1, const QString &v2, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Min(v1, v2, Contesto(context));
}

QString ScriptSDecimal::round(const QString &v1, const QScriptValue &context) const
{
    return ScriptSDecimalCore::Round(v1, Contesto(context));
}

QString ScriptSDecimal::roundNearest(const QString &v1,
                                     const QString &nearest,
                                     const QScriptValue &context) const
{
    return ScriptSDecimalCore::RoundNearest(v1, nearest, Contesto(context));
}

int ScriptSDecimal::compare(const QString &v1, const QString &v2) const
{
    return ScriptSDecimalCore::Compare(v1, v2);
}

bool ScriptSDecimal::isZero(const QString &v1) const
{
    return ScriptSDecimalCore::IsZero(v1);
}

int ScriptSDecimal::sign(const QString &v1) const
{
    return ScriptSDecimalCore::Sign(v1);
}

} // namespace ScriptObjects
