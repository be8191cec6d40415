/*
 * Checks which journal an accounting document hands out: the cached one, a new one, or none. The
 * fixture installs a WaitTool whose started signal marks the beginning of a build, and AllInizio
 * hangs a single action on it, such as a cancellation, a nested request or the start of a thread.
 * Journals are shared pointers, so comparing them tells whether two requests were served by the
 * same build. Requests from another thread need the document's thread to keep processing events,
 * which Attendi does.
 */
#include "base/services/waittool.h"
#include "base/services/posizionecella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using journaltest::DocDoppia;
using Journal = QSharedPointer<JournalTransactions>;

JournalTransactionsParam Aperture()
{
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    return param;
}

// A document with an opening, and the program's progress tool for its builds.
class JournalCache : public ::testing::Test
{
protected:
    JournalCache()
    {
        doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1024, "10.00"}});
        doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "2000"}, {1024, "-10.00"}});
        WaitTool::SetInstance(&tool);
    }
    // The tool is a member of the fixture, so the global pointer is cleared before the tool is
    // destroyed.
    ~JournalCache() override { WaitTool::SetInstance(nullptr); }

    // Runs the function once when the next build starts.
    template<typename F>
    void AllInizio(F funzione)
    {
        // The handle exists only once connect has returned, yet the lambda needs it, hence the
        // shared pointer. Disconnecting before the call keeps the action from running again if it
        // starts a build itself.
        auto connessione = std::make_shared<QMetaObject::Connection>();
        *connessione = QObject::connect(&tool, &WaitTool::started, [connessione, funzione]() {
            QObject::disconnect(*connessione);
            funzione();
        });
    }
    static void Attendi(QThread *thread)
    {
        // A plain wait would block the thread that may have to build the journal for the waiting
        // one. Short waits of 5 ms alternate with event processing, so the request can be carried
        // out here.
        while (!thread->wait(5))
            QCoreApplication::processEvents();
    }

    DocDoppia doc;
    WaitTool tool;
};

TEST_F(JournalCache, covered_requests_share_one_journal)
{
    const Journal primo = doc.app->GetJournal(Aperture());
    ASSERT_NE(primo, nullptr);
    EXPECT_TRUE(primo->IsCompleto());
    EXPECT_EQ(primo->GetRighe().Count(), 2);
    EXPECT_EQ(doc.app->GetJournal(Aperture()), primo);
    // Default parameters ask for less than the cached journal holds, so it serves them too.
    EXPECT_EQ(doc.app->GetJournal(JournalTransactionsParam()), primo);

    JournalTransactionsParam budget = Aperture();
    budget.addBudget = true;
    // primo has no budget, so this request needs a build. Its result takes the place of primo and
    // also covers the narrower request that follows.
    const Journal conBudget = doc.app->GetJournal(budget);
    EXPECT_NE(conBudget, primo);
    EXPECT_EQ(doc.app->GetJournal(Aperture()), conBudget);

    // The second argument forces a build although the cached journal would do. The older journals
    // are still held here, so a new one cannot reuse their address and the comparisons are
    // reliable.
    const Journal ricostruito = doc.app->GetJournal(Aperture(), true);
    EXPECT_NE(ricostruito, conBudget);
    doc.app->SvuotaCacheJournal();
    EXPECT_NE(doc.app->GetJournal(Aperture()), ricostruito);
    // A holder keeps its journal after the cache moved on.
    EXPECT_EQ(primo->GetRighe().Count(), 2);
}

TEST_F(JournalCache, cancelled_build_is_not_kept)
{
    // Cancelling at the start makes the build return an incomplete journal. The caller receives
    // it, but the same request afterwards builds again and gets both rows.
    AllInizio([this]() { tool.Cancel(); });
    const Journal annullato = doc.app->GetJournal(Aperture());
    ASSERT_NE(annullato, nullptr);
    EXPECT_FALSE(annullato->IsCompleto());

    const Journal completo = doc.app->GetJournal(Aperture());
    EXPECT_NE(completo, annullato);
    EXPECT_TRUE(completo->IsCompleto());
    EXPECT_EQ(completo->GetRighe().Count(), 2);
}

TEST_F(JournalCache, call_from_inside_a_build_gets_null)
{
    bool chiamato = false;
    // It starts out non-null, so the null found later can only come from the nested call. The
    // outer build goes on undisturbed and finishes with its two rows.
    Journal annidato = QSharedPointer<JournalTransactions>::create(doc.app);
    AllInizio([this, &chiamato, &annidato]() {
        chiamato = true;
        annidato = doc.app->GetJournal(Aperture());
    });
    const Journal journal = doc.app->GetJournal(Aperture());
    EXPECT_TRUE(chiamato);
    EXPECT_EQ(annidato, nullptr);
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->IsCompleto());
    EXPECT_EQ(journal->GetRighe().Count(), 2);
}

TEST_F(JournalCache, thread_asking_during_a_build_is_served_by_it)
{
    Journal delThread;
    std::atomic<bool> chiede{false};
    std::unique_ptr<QThread> thread(QThread::create([this, &delThread, &chiede]() {
        chiede = true;
        delThread = doc.app->GetJournal(Aperture());
    }));
    // The action runs inside the build and holds it up until the thread has announced its request.
    // The flag is raised just before GetJournal, so the 20 ms give the thread time to get into the
    // call.
    AllInizio([&thread, &chiede]() {
        thread->start();
        while (!chiede)
            QThread::yieldCurrentThread();
        QThread::msleep(20);
    });
    const Journal journal = doc.app->GetJournal(Aperture());
    // The thread must have ended before delThread is read, since it writes that pointer.
    Attendi(thread.get());
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(delThread, journal);
    EXPECT_EQ(delThread->GetRighe().Count(), 2);
}

TEST_F(JournalCache, thread_without_a_cached_journal_has_it_built_in_the_documents_thread)
{
    Journal delThread;
    QThread *costruttore = nullptr;
    // The connection has no context object, so the lambda runs in the thread that emits the
    // signal, and costruttore is the thread that builds.
    QObject::connect(
        &tool, &WaitTool::started, [&costruttore]() { costruttore = QThread::currentThread(); });
    std::unique_ptr<QThread> thread(
        QThread::create([this, &delThread]() { delThread = doc.app->GetJournal(Aperture()); }));
    thread->start();
    Attendi(thread.get());
    ASSERT_NE(delThread, nullptr);
    EXPECT_TRUE(delThread->IsCompleto());
    EXPECT_EQ(delThread->GetRighe().Count(), 2);
    EXPECT_EQ(costruttore, doc.app->thread());
    // The journal built for the other thread stays in the cache and serves the document's own
    // thread as well.
    EXPECT_EQ(doc.app->GetJournal(Aperture()), delThread);
}

} // namespace

namespace {

// A VAT code typed anew in its table (a rename by hand) leaves no cached
// journal that still carries the old code's rows.
TEST(JournalCacheIva, an_edited_vat_code_drops_the_cached_journal)
{
    DocDoppia doc(contbasetest::T(100, 110));
    doc.Aggiungi(ContBase::ID_TAB_CODICIIVA, {{1011, "V80"}, {1016, "8"}, {1017, "2200"}});
    for (const char *conto : {"1000", "2200", "3000"})
        doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, conto}});
    doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                 {{1010, "20240110"}, {1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V80"}});
    doc.app->Ricalcola();
    JournalTransactionsParam param = Aperture();
    param.addTransactions = true;
    const Journal prima = doc.app->GetJournal(param);
    ASSERT_NE(prima, nullptr);
    // Without proof that the journal was cached before the edit, the inequality at the end would
    // say nothing.
    ASSERT_EQ(doc.app->GetJournal(param), prima);
    KDTabDati *codici = doc.Tabella(ContBase::ID_TAB_CODICIIVA);
    // The edit goes through CampoDatiSet as a cell change in row 0, column 1011, and turns V80
    // into V81. The transaction keeps V80, and no recalculation is called before the next request.
    ASSERT_TRUE(codici->CampoDatiSet(PosizioneCella(ContBase::ID_TAB_CODICIIVA,
                                                    RigaList::IdListaBase,
                                                    0,
                                                    1011,
                                                    PosizioneCella::OP_MODIFICA_CELLA),
                                     QStringLiteral("V81")));
    EXPECT_NE(doc.app->GetJournal(param), prima);
}

} // namespace
