#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// One part of an account expression: exact values and wildcard patterns per
// slot, slot 0 the account, cost centre or column value, slots 1 to 10 the
// segments 1 to 10.
class AccountingFilter
{
public:
    static constexpr int SlotCount = 11;

    // Trimmed and, unless caseSensitive, upper-cased; a text holding "?",
    // "*" or "[" becomes a pattern.
    void addValue(const QString &text, int slot, bool caseSensitive);
    // True for a slot outside 0 to 10 or without condition. An empty text
    // matches the value "{}"; patterns match the whole text.
    bool matches(const QString &text, int slot, bool caseSensitive) const;
    bool isEmpty(int slot) const;

    // An anchored regular expression for a wildcard pattern ("*", "?",
    // "[...]"); the pattern text is never read as a regular expression.
    static QRegularExpression wildcard(const QString &pattern);
    static bool isWildcard(const QString &text);

    QString key;
    int column = 0;
    std::array<QSet<QString>, SlotCount> values;
    std::array<QList<QRegularExpression>, SlotCount> patterns;
    // The pattern texts as added, in order, beside their expressions.
    std::array<QStringList, SlotCount> patternTexts;
};
