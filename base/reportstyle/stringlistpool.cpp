#include "base/reportstyle/stringlistpool.h"

#include <QHash>

#include <algorithm>

namespace Report {

namespace {

constexpr int kMaxLists = 1024;
constexpr int kMaxWords = 8;
// A separator no class or pseudo-class name contains.
constexpr QChar kSeparator(0x1f);

QHash<QString, QStringList> &Pool()
{
    thread_local QHash<QString, QStringList> pool;
    return pool;
}

// The last lists made by appending a word to a list: the views' pseudo-classes grow the same
// way again and again. A list holding the same data as `from` (its first word is the same
// object) has the same words.
struct Grown
{
    QStringList from;
    QString word;
    QStringList to;
};
constexpr int kGrown = 4;

} // namespace

void StringListPool::Append(QStringList &list, const QString &word)
{
    if (list.size() + 1 > kMaxWords) {
        list.append(word);
        return;
    }
    thread_local Grown grown[kGrown];
    thread_local int nextGrown = 0;
    // A view's first pseudo-class: the list of that word alone, made once.
    thread_local Grown single[kGrown];
    thread_local int nextSingle = 0;
    if (list.isEmpty()) {
        for (const Grown &known : single) {
            if (!known.to.isEmpty() && known.word == word) {
                list = known.to;
                return;
            }
        }
    } else {
        for (const Grown &known : grown) {
            if (known.from.size() == list.size() && &known.from.constFirst() == &list.constFirst()
                && known.word == word) {
                list = known.to;
                return;
            }
        }
    }
    const QStringList from = list;
    QHash<QString, QStringList> &pool = Pool();
    QString key = word;
    if (!list.isEmpty()) {
        int length = word.size();
        for (const QString &listed : list)
            length += listed.size() + 1;
        key = QString();
        key.reserve(length);
        for (const QString &listed : list) {
            key += listed;
            key += kSeparator;
        }
        key += word;
    }
    const auto found = pool.constFind(key);
    if (found != pool.constEnd()) {
        if (found->size() == list.size() + 1 && found->constLast() == word
            && std::equal(list.cbegin(), list.cend(), found->cbegin()))
            list = *found;
        else
            list.append(word);
    } else {
        list.append(word);
        if (pool.size() < kMaxLists)
            pool.insert(key, list);
    }
    if (!from.isEmpty()) {
        grown[nextGrown] = Grown{from, word, list};
        nextGrown = (nextGrown + 1) % kGrown;
    } else {
        single[nextSingle] = Grown{QStringList(), word, list};
        nextSingle = (nextSingle + 1) % kGrown;
    }
}

void StringListPool::Share(QStringList &list)
{
    if (list.isEmpty() || list.size() > kMaxWords)
        return;
    QHash<QString, QStringList> &pool = Pool();
    const QString key = list.size() == 1 ? list.constFirst() : list.join(kSeparator);
    const auto found = pool.constFind(key);
    if (found != pool.constEnd()) {
        if (*found == list)
            list = *found;
        return;
    }
    if (pool.size() < kMaxLists)
        pool.insert(key, list);
}

} // namespace Report
