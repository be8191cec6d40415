#pragma once

#include <QHash>
#include <QString>

#include <vector>

// Values a table accepted during one pass over many rows, by slot (a column
// of the pass) and read text. A table's hooks and column checks give the
// same answer for the same text in the same column while the table stays
// as it is, and rows repeat their dates, codes and accounts. Keep only
// accepted values, so a refused text gives its message each time. Long
// texts (descriptions) seldom repeat and are not kept.
class ValoriAccettati
{
public:
    static constexpr int LunghezzaMassima = 32;

    // The accepted value (empty: nothing is stored), or null when unknown.
    const QString *Trova(int slot, const QString &testo) const
    {
        if (slot < 0 || testo.size() > LunghezzaMassima || slot >= int(m_slot.size()))
            return nullptr;
        const auto it = m_slot[size_t(slot)].constFind(testo);
        return it == m_slot[size_t(slot)].cend() ? nullptr : &it.value();
    }
    void Aggiungi(int slot, const QString &testo, const QString &valore)
    {
        if (slot < 0 || testo.size() > LunghezzaMassima)
            return;
        if (slot >= int(m_slot.size()))
            m_slot.resize(size_t(slot) + 1);
        m_slot[size_t(slot)].insert(testo, valore);
    }

private:
    std::vector<QHash<QString, QString>> m_slot;
};
