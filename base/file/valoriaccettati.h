#pragma once

#include <QHash>
#include <QString>

#include <vector>

// Values a table accepted during one pass over many rows, by slot (a column
// of the pass) and read text. A table's hooks and column checks give the
// same answer for the same text in the same column while the table stays
// as it is, and rows repeat their dates, codes and accounts. Keep only
// accepted values, so a refused text gives its message each time. Long
// texts (descriptions) seldom repeat and are not kept; nor is a slot whose
// values mostly differ (amounts, references), once that shows.
class ValoriAccettati
{
public:
    static constexpr int LunghezzaMassima = 32;
    // Values kept in a slot before its repeats are weighed.
    static constexpr int Prova = 512;

    // The accepted value (empty: nothing is stored), or null when unknown.
    const QString *Trova(int slot, const QString &testo)
    {
        if (slot < 0 || testo.size() > LunghezzaMassima || slot >= int(m_slot.size()))
            return nullptr;
        Slot &s = m_slot[size_t(slot)];
        if (s.chiuso)
            return nullptr;
        const auto it = s.valori.constFind(testo);
        if (it == s.valori.cend())
            return nullptr;
        ++s.trovati;
        return &it.value();
    }
    void Aggiungi(int slot, const QString &testo, const QString &valore)
    {
        if (slot < 0 || testo.size() > LunghezzaMassima)
            return;
        if (slot >= int(m_slot.size()))
            m_slot.resize(size_t(slot) + 1);
        Slot &s = m_slot[size_t(slot)];
        if (s.chiuso)
            return;
        // Fewer repeats than new values: the lookups cost more than they save.
        if (s.valori.size() >= Prova && s.trovati < s.valori.size()) {
            s.chiuso = true;
            s.valori.clear();
            return;
        }
        s.valori.insert(testo, valore);
    }

private:
    struct Slot
    {
        QHash<QString, QString> valori;
        int trovati = 0;
        bool chiuso = false;
    };
    std::vector<Slot> m_slot;
};
