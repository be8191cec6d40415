/*
 * Checks the journal of a double-entry document in two currencies against its own accounts table
 * and against fixed figures. The fixture creates the document, recalculates it and fetches the
 * complete journal; the tests then add up the lines per account, once in the base amount and once
 * in the account currency.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdecimal.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/qstringprinter.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using J = JournalTransactions;

// The complete journal of the two-currency document after its recalculation.
class JournalDueDivise : public ::testing::Test
{
protected:
    JournalDueDivise()
    {
        msgMgr.SetFunzioneBeep([] {});
        // ToolMgr keeps this pointer globally, so it is set before the document is created.
        ToolMgr::SetMsgMgr(&msgMgr);
        cartella = contdoppiatest::CreaDocDueDivise();
        app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti());
    }
    // Runs before the members are destroyed, so ToolMgr does not keep a pointer to a msgMgr that
    // is gone.
    ~JournalDueDivise() override { ToolMgr::SetMsgMgr(nullptr); }

    MsgMgr msgMgr;
    std::unique_ptr<KorCartella> cartella;
    // Not owned: it points into cartella and is valid only as long as that is.
    ContDoppia *app = nullptr;
    QSharedPointer<JournalTransactions> journal;
};

TEST_F(JournalDueDivise, sums_per_account_equal_the_balances)
{
    ASSERT_NE(journal, nullptr);
    QMap<QString, CDecimal> somme;
    QMap<QString, CDecimal> sommeDivisa;
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const QString &conto = r.CampoDatiGetRef(J::J_ACCOUNT);
        // Only lines that come from transactions are added up.
        if (conto.isEmpty() || r.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI)
            continue;
        somme[conto] += CDecimal(r.CampoDatiGetString(J::J_AMOUNT));
        sommeDivisa[conto] += CDecimal(r.CampoDatiGetString(J::J_AMOUNT_ACCOUNT_CURRENCY));
    }
    const RigaList &conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
    int controllati = 0;
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &conto = conti.At(i);
        const QString id = conto.CampoDatiGetString(1011);
        if (id.isEmpty() || id.startsWith(QLatin1Char(':')))
            continue;
        // An account without lines is compared with a default CDecimal, since value does not
        // insert.
        EXPECT_EQ(somme.value(id), CDecimal(conto.CampoDatiGetString(1025))) << id.toStdString();
        EXPECT_EQ(sommeDivisa.value(id), CDecimal(conto.CampoDatiGetString(1052)))
            << id.toStdString();
        ++controllati;
    }
    // Without this the test would pass on an empty accounts table.
    EXPECT_GT(controllati, 0);
}

TEST_F(JournalDueDivise, account_1010_in_pounds)
{
    ASSERT_NE(journal, nullptr);
    CDecimal importo;
    CDecimal importoDivisa;
    int righeGbp = 0;
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (r.CampoDatiGetRef(J::J_ACCOUNT) != QLatin1String("1010"))
            continue;
        importo += CDecimal(r.CampoDatiGetString(J::J_AMOUNT));
        importoDivisa += CDecimal(r.CampoDatiGetString(J::J_AMOUNT_ACCOUNT_CURRENCY));
        // Lines in pounds must also have pounds as transaction currency; the counter proves that
        // there was at least one.
        if (r.CampoDatiGetRef(J::J_ACCOUNT_CURRENCY) == QLatin1String("GBP")) {
            EXPECT_EQ(r.CampoDatiGetString(J::J_TRANSACTION_CURRENCY), QStringLiteral("GBP"));
            ++righeGbp;
        }
    }
    EXPECT_EQ(importo, CDecimal(QStringLiteral("1575.00")));
    EXPECT_EQ(importoDivisa, CDecimal(QStringLiteral("1400.00")));
    EXPECT_GT(righeGbp, 0);
}

} // namespace
