#pragma once

#include <QStringList>

namespace Report {

// Hands out one shared copy of each small word list (classes, pseudo-classes), so the many
// nodes and views that carry the same words hold one list between them. Copy-on-write keeps a
// later change to one holder's list private to it. Per thread; the pool stops taking new
// lists once full.
class StringListPool
{
public:
    // Replaces list with the pool's equal copy; an empty list stays as it is.
    static void Share(QStringList &list);
    // Appends the word and shares the result, as append and Share would, without copying a
    // shared list that the pool already holds with the word.
    static void Append(QStringList &list, const QString &word);
};

} // namespace Report
