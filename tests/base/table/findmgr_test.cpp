/*
 * Checks the result list's size cap, clearing by document, and removal when a document is
 * destroyed. Tests tell entries apart by the riga they pass in, and read them back through ids,
 * which stay in insertion order.
 */
#include "base/table/findmgr.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The n + 1 keeps Cartella(0) at 0x1000 rather than null, so it differs from the null cartella
// expected for a removed id.
KorCartella *Cartella(int n)
{
    // Documents are only compared, never dereferenced.
    return reinterpret_cast<KorCartella *>(quintptr(0x1000 * (n + 1)));
}

InfoMessaggio Risultato(int riga, KorCartella *cartella)
{
    return InfoMessaggio(QStringLiteral("found"), QString(), cartella, nullptr, riga, 4096);
}

TEST(FindMgr, ThirtyThousandAndFirstEntryDropsTheOldest)
{
    FindMgr mgr;
    for (int i = 0; i < FindMgr::MassimoRisultati; ++i)
        mgr.AggiungiRisultato(Risultato(i, Cartella(0)));
    // Attached after the filling loop, so the counts cover only the one insertion beyond the cap.
    QSignalSpy aggiunti(&mgr, &FindMgr::MessageAdded);
    QSignalSpy tolti(&mgr, &FindMgr::MessageDeleted);
    mgr.AggiungiRisultato(Risultato(-1, Cartella(0)));
    ASSERT_EQ(tolti.count(), 1);
    EXPECT_EQ(tolti.at(0).at(0).toULongLong(), 0u);
    ASSERT_EQ(aggiunti.count(), 1);
    EXPECT_EQ(mgr.Count(), FindMgr::MassimoRisultati);
    const QList<qulonglong> ids = mgr.GetIdRisultati();
    EXPECT_EQ(mgr.GetRisultato(ids.first()).riga, 1);
    EXPECT_EQ(mgr.GetRisultato(ids.last()).riga, -1);
    EXPECT_EQ(ids.last(), aggiunti.at(0).at(0).toULongLong());
}

TEST(FindMgr, ClearingADocumentKeepsTheOthersInOrder)
{
    FindMgr mgr;
    // Alternating owners gives rows 0, 2, 4 to Cartella(0) and 1, 3, 5 to Cartella(1), so clearing
    // one must remove non-adjacent entries.
    for (int i = 0; i < 6; ++i)
        mgr.AggiungiRisultato(Risultato(i, Cartella(i % 2)));
    QSignalSpy svuotati(&mgr, &FindMgr::MessagesCleared);

    mgr.ClearList(Cartella(5)); // no entries: nothing emitted
    EXPECT_EQ(svuotati.count(), 0);

    const QList<qulonglong> primo = mgr.GetIdRisultati(Cartella(0));
    ASSERT_EQ(primo.size(), 3);
    // Saved before clearing, because a stale id must still be accepted and yield a placeholder
    // entry.
    const qulonglong tolto = mgr.GetIdRisultati(Cartella(1)).first();
    mgr.ClearList(Cartella(1));
    EXPECT_EQ(svuotati.count(), 1);
    EXPECT_EQ(mgr.GetIdRisultati(), primo);
    EXPECT_EQ(mgr.GetRisultato(tolto).cartella, nullptr);
    EXPECT_EQ(mgr.GetRisultato(tolto).tipo, 1);

    mgr.ClearList();
    mgr.ClearList(); // always emits, even when empty
    // One emission from ClearList(Cartella(1)) plus two from the calls without an argument.
    EXPECT_EQ(svuotati.count(), 3);
    EXPECT_EQ(mgr.Count(), 0);
}

TEST(FindMgr, ClosingADocumentRemovesItsResults)
{
    FindMgr mgr;
    ToolMgr::SetFindMgr(&mgr);
    auto documento = std::make_unique<KorCartella>();
    mgr.AggiungiRisultato(Risultato(1, documento.get()));
    mgr.AggiungiRisultato(Risultato(2, Cartella(0)));
    documento.reset();
    // Reset before the ASSERT, whose early return would otherwise leave ToolMgr pointing at a
    // destroyed local.
    ToolMgr::SetFindMgr(nullptr);
    ASSERT_EQ(mgr.Count(), 1);
    EXPECT_EQ(mgr.GetRisultato(mgr.GetIdRisultati().first()).riga, 2);
}

} // namespace
