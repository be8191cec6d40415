/*
 * Builds the journal on request and keeps the last complete one for later requests. Requests from
 * other threads are carried over to the object's own thread, where the build runs. mutexJournal
 * guards journalCache and journalInCalcolo, and journalCalcolato wakes the waiting threads when a
 * build ends. The build itself runs without the mutex but with the flag set, so a request
 * re-entering on the same thread gets null instead of blocking.
 */
#include "korapp/contbase/contbase.h"

#include "base/document/versionedocumenti.h"
#include "korapp/contbase/journal/icalcolojournal.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

void ContBase::SvuotaCacheJournal()
{
    // Declared outside the inner block so that, if this was the last reference, the old journal is
    // destroyed after the mutex has been released.
    QSharedPointer<JournalTransactions> vecchio;
    VersioneDocumenti::Avanza();
    {
        QMutexLocker blocco(&mutexJournal);
        vecchio.swap(journalCache);
    }
    righeClientiFornitoriValide = false;
    mappaClientiFornitoriValida = false;
}

QSharedPointer<JournalTransactions> ContBase::GetJournal(const JournalTransactionsParam &param,
                                                          bool ricostruisci)
{
    if (QThread::currentThread() == thread())
        return CalcolaJournal(param, ricostruisci);

    // Another thread: the tables are read only in this object's thread.
    for (;;) {
        {
            QMutexLocker blocco(&mutexJournal);
            // The wait releases the mutex while sleeping; the condition is tested again because a
            // wake-up does not prove that no build is running.
            while (journalInCalcolo)
                journalCalcolato.wait(&mutexJournal);
            if (!ricostruisci && journalCache && !journalCache->param.RichiedeNuovoCalcolo(param))
                return journalCache;
        }
        QSharedPointer<JournalTransactions> journal;
        bool eseguito = false;
        // The captures by reference hold because the caller blocks until the call has run.
        // eseguito stays false if it was not delivered, which ends the loop.
        QMetaObject::invokeMethod(
            this,
            [this, &param, ricostruisci, &journal, &eseguito]() {
                journal = CalcolaJournal(param, ricostruisci);
                eseguito = true;
            },
            Qt::BlockingQueuedConnection);
        // Null only when the request arrived inside a running build: wait
        // for that one.
        if (journal || !eseguito)
            return journal;
    }
}

QSharedPointer<JournalTransactions>
ContBase::GetJournalPerSomme(const JournalTransactionsParam &param)
{
    if (QThread::currentThread() != thread())
        return GetJournal(param);
    {
        QMutexLocker blocco(&mutexJournal);
        if (journalInCalcolo)
            return nullptr;
        if (journalCache && !journalCache->param.RichiedeNuovoCalcolo(param))
            return journalCache;
        // This build takes the same flag as a full one, but its journal holds transactions only
        // and is never put in the cache.
        journalInCalcolo = true;
    }
    auto journal = QSharedPointer<JournalTransactions>::create(this);
    journal->param = param;
    journal->SetSoloRegistrazioni(true);
    journal->Calcola();
    {
        QMutexLocker blocco(&mutexJournal);
        journalInCalcolo = false;
        journalCalcolato.wakeAll();
    }
    return journal;
}

QSharedPointer<JournalTransactions> ContBase::CalcolaJournal(const JournalTransactionsParam &param,
                                                              bool ricostruisci)
{
    {
        QMutexLocker blocco(&mutexJournal);
        // Re-entered from inside the build (an event, a script): no journal.
        if (journalInCalcolo)
            return nullptr;
        // The old journal is dropped even if the new build then turns out incomplete.
        if (ricostruisci)
            journalCache.reset();
        if (journalCache && !journalCache->param.RichiedeNuovoCalcolo(param))
            return journalCache;
        journalInCalcolo = true;
    }
    auto journal = QSharedPointer<JournalTransactions>::create(this);
    journal->param = param;
    journal->Calcola();
    if (journal->IsCompleto()) {
        // What was derived from the journal it replaces.
        righeClientiFornitoriValide = false;
        mappaClientiFornitoriValida = false;
    }
    {
        QMutexLocker blocco(&mutexJournal);
        // An incomplete journal goes back to the caller but not into the cache, so a later request
        // calculates again.
        if (journal->IsCompleto())
            journalCache = journal;
        journalInCalcolo = false;
        journalCalcolato.wakeAll();
    }
    return journal;
}

std::unique_ptr<ICalcoloJournal> ContBase::CreaCalcoloJournal(JournalTransactions *,
                                                              const QString &)
{
    return nullptr;
}
