#pragma once

#include "base/table/infomessaggio.h"

#include <QList>
#include <QObject>

#include <deque>
#include <memory>

class KorCartella;

// The program-wide list of find results: each cell a find-all search matched.
// An entry's id is the address of its owned copy, unique while it is listed.
class FindMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int MassimoRisultati = 30000;

    FindMgr();
    ~FindMgr() override;

    void AggiungiRisultato(const InfoMessaggio &risultato);
    // A copy of the entry, or a default entry when no entry has the id.
    InfoMessaggio GetRisultato(qulonglong id) const;
    // Ids in list order; with a document only its entries.
    QList<qulonglong> GetIdRisultati(const KorCartella *cartella = nullptr) const;
    int Count() const { return int(m_risultati.size()); }

public slots:
    void ClearList();
    // The entries of the document, or all of them for null; emits
    // MessagesCleared once when anything was deleted.
    void ClearList(KorCartella *cartella);

signals:
    void MessageAdded(qulonglong msgId);
    void MessageDeleted(qulonglong msgId);
    void MessagesCleared();

private:
    static qulonglong Id(const InfoMessaggio *risultato)
    {
        return qulonglong(reinterpret_cast<quintptr>(risultato));
    }

    // Oldest first; the oldest go when the list is full, so a deque.
    std::deque<std::unique_ptr<InfoMessaggio>> m_risultati;
};
