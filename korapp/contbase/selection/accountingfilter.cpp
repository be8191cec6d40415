#include "korapp/contbase/selection/accountingfilter.h"

namespace {

bool IsSlot(int slot)
{
    return slot >= 0 && slot < AccountingFilter::SlotCount;
}

} // namespace

bool AccountingFilter::isWildcard(const QString &text)
{
    return text.contains(QLatin1Char('?')) || text.contains(QLatin1Char('*'))
           || text.contains(QLatin1Char('['));
}

QRegularExpression AccountingFilter::wildcard(const QString &pattern)
{
    // The conversion is made for file paths: "*" and "?" stop at "/". Codes
    // and texts are no paths, so "/" is hidden from it and both match any
    // character.
    const QChar segnaposto(0xE000);
    QString espressione = QRegularExpression::wildcardToRegularExpression(
        QString(pattern).replace(QLatin1Char('/'), segnaposto));
    espressione.replace(QLatin1String("[^/]"), QLatin1String("."));
    espressione.replace(segnaposto, QLatin1Char('/'));
    return QRegularExpression(QRegularExpression::anchoredPattern(espressione),
                              QRegularExpression::DotMatchesEverythingOption);
}

void AccountingFilter::addValue(const QString &text, int slot, bool caseSensitive)
{
    if (!IsSlot(slot))
        return;
    QString valore = text.trimmed();
    if (!caseSensitive)
        valore = valore.toUpper();
    const auto s = size_t(slot);
    if (isWildcard(valore)) {
        if (patternTexts[s].contains(valore))
            return;
        patterns[s].append(wildcard(valore));
        patternTexts[s].append(valore);
    } else {
        values[s].insert(valore);
    }
}

bool AccountingFilter::matches(const QString &text, int slot, bool caseSensitive) const
{
    if (isEmpty(slot))
        return true;
    const auto s = size_t(slot);
    const QString valore = caseSensitive ? text : text.toUpper();
    if (valore.isEmpty() && values[s].contains(QStringLiteral("{}")))
        return true;
    if (values[s].contains(valore))
        return true;
    for (const QRegularExpression &pattern : patterns[s]) {
        if (pattern.match(valore).hasMatch())
            return true;
    }
    return false;
}

bool AccountingFilter::isEmpty(int slot) const
{
    if (!IsSlot(slot))
        return true;
    const auto s = size_t(slot);
    return values[s].isEmpty() && patterns[s].isEmpty();
}
