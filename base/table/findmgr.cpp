/*
 * Holds the find results up to a fixed number and signals additions and deletions. Entries are
 * owned through pointers, so removing others moves the pointers and not the entries, and an id
 * based on the address stays valid.
 */
#include "base/table/findmgr.h"

#include <algorithm>

FindMgr::FindMgr() = default;

FindMgr::~FindMgr()
{
    m_risultati.clear();
    emit MessagesCleared();
}

void FindMgr::AggiungiRisultato(const InfoMessaggio &risultato)
{
    while (int(m_risultati.size()) >= MassimoRisultati) {
        // The 0 is not an entry's id: the entry dropped is the front one, the oldest. The signal
        // goes out while it is still listed.
        emit MessageDeleted(0);
        m_risultati.erase(m_risultati.begin());
    }
    m_risultati.push_back(std::make_unique<InfoMessaggio>(risultato));
    emit MessageAdded(Id(m_risultati.back().get()));
}

InfoMessaggio FindMgr::GetRisultato(qulonglong id) const
{
    for (const auto &risultato : m_risultati) {
        if (Id(risultato.get()) == id)
            return *risultato;
    }
    return InfoMessaggio();
}

QList<qulonglong> FindMgr::GetIdRisultati(const KorCartella *cartella) const
{
    QList<qulonglong> ids;
    for (const auto &risultato : m_risultati) {
        if (cartella == nullptr || risultato->cartella == cartella)
            ids.append(Id(risultato.get()));
    }
    return ids;
}

void FindMgr::ClearList()
{
    m_risultati.clear();
    emit MessagesCleared();
}

void FindMgr::ClearList(KorCartella *cartella)
{
    const auto prima = m_risultati.size();
    m_risultati.erase(std::remove_if(m_risultati.begin(),
                                     m_risultati.end(),
                                     [cartella](const std::unique_ptr<InfoMessaggio> &r) {
                                         return cartella == nullptr || r->cartella == cartella;
                                     }),
                      m_risultati.end());
    // Sent after the erase, so receivers that read the list back see only what is left.
    if (m_risultati.size() != prima)
        emit MessagesCleared();
}
