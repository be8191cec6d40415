/*
 * Turns tri-state answers into short comparable texts and counts change signals. The overloads of
 * TestoOpzione differ in how they print a value and what they take as its default; Indefinito then
 * adds the "undef" forms.
 */
#include "tests/korapp/contbase/report/parametrireporttestsupport.h"

namespace korvel {

namespace {

QString Indefinito(bool indefinito, bool valoreDefault, const QString &valore)
{
    if (!indefinito)
        return valore;
    return valoreDefault ? QStringLiteral("undef") : QStringLiteral("undef:") + valore;
}

} // namespace

QString TestoOpzione(const TriStateBool &v)
{
    return Indefinito(v.IsIndefinito(),
                      !v.GetValore(),
                      v.GetValore() ? QStringLiteral("true") : QStringLiteral("false"));
}

QString TestoOpzione(const TriStateInt &v)
{
    return Indefinito(v.IsIndefinito(), v.GetValore() == 0, QString::number(v.GetValore()));
}

QString TestoOpzione(const TriStateQString &v)
{
    return Indefinito(v.IsIndefinito(),
                      v.GetValore().isEmpty(),
                      QLatin1Char('\'') + v.GetValore() + QLatin1Char('\''));
}

QString TestoOpzione(const TriState<ElementiReport::Visualizzazione> &v)
{
    return Indefinito(v.IsIndefinito(), v.GetValore() == 0, QString::number(v.GetValore()));
}

ContaDataChanged::ContaDataChanged(ParametriReport &parametri)
{
    // The connection has no context object and the lambda holds this, so the counter must stay
    // alive and in place while the set can still emit.
    QObject::connect(&parametri, &ParametriReport::DataChanged, [this] { ++m_conteggio; });
}

} // namespace korvel
