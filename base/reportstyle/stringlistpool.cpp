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

} // namespace

void StringListPool::Append(QStringList &list, const QString &word)
{
    if (list.size() + 1 > kMaxWords) {
        list.append(word);
        return;
    }
    QHash<QString, QStringList> &pool = Pool();
    QString key = word;
    if (!list.isEmpty()) {
        key = list.join(kSeparator);
        key += kSeparator;
        key += word;
    }
    const auto found = pool.constFind(key);
    if (found != pool.constEnd()) {
        if (found->size() == list.size() + 1 && found->constLast() == word
            && std::equal(list.cbegin(), list.cend(), found->cbegin()))
            list = *found;
        else
            list.append(word);
        return;
    }
    list.append(word);
    if (pool.size() < kMaxLists)
        pool.insert(key, list);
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
