#include "base/reportstyle/stringlistpool.h"

#include <QHash>

namespace Report {

namespace {

constexpr int kMaxLists = 1024;
constexpr int kMaxWords = 8;

} // namespace

void StringListPool::Share(QStringList &list)
{
    if (list.isEmpty() || list.size() > kMaxWords)
        return;
    thread_local QHash<QString, QStringList> pool;
    // A separator no class or pseudo-class name contains.
    const QString key = list.join(QChar(0x1f));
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
