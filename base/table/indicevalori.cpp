/*
 * Maps texts to integers, with exact lookups going straight to the main hash and case-insensitive
 * counts to an upper-case copy made at the first need.
 */
#include "base/table/indicevalori.h"

void IndiceValori::Svuota()
{
    m_esatto.clear();
    m_maiuscolo.clear();
}

bool IndiceValori::Aggiungi(const QString &chiave, int valore)
{
    if (m_esatto.contains(chiave))
        return false;
    m_esatto.insert(chiave, valore);
    return true;
}

void IndiceValori::AggiungiMulti(const QString &chiave, int valore)
{
    m_esatto.insert(chiave, valore);
}

int IndiceValori::Conta(const QString &chiave, bool caseSensitive) const
{
    if (m_esatto.isEmpty())
        return 0;
    if (caseSensitive)
        return m_esatto.count(chiave);
    if (m_maiuscolo.isEmpty())
        CostruisciMaiuscolo();
    return m_maiuscolo.count(chiave.toUpper());
}

bool IndiceValori::Trova(const QString &chiave, int &valore) const
{
    // Among equal keys constFind gives the entry inserted last.
    const auto it = m_esatto.constFind(chiave);
    if (it == m_esatto.constEnd())
        return false;
    valore = it.value();
    return true;
}

void IndiceValori::CostruisciMaiuscolo() const
{
    m_maiuscolo.reserve(m_esatto.size());
    // Keys differing only in case merge here: "Ab" and "AB" become two entries under "AB", so
    // Conta gives 2.
    for (auto it = m_esatto.constBegin(); it != m_esatto.constEnd(); ++it)
        m_maiuscolo.insert(it.key().toUpper(), it.value());
}
