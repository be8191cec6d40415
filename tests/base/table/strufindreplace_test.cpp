#include "base/table/strufindreplace.h"

#include "base/services/toolmgr.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

void VerificaDefault(const StruFindReplace &r)
{
    EXPECT_EQ(r.start, Posizione(0, 0));
    EXPECT_EQ(r.found, Posizione(0, 0));
    EXPECT_TRUE(r.searchText.isEmpty());
    EXPECT_TRUE(r.replaceWith.isEmpty());
    EXPECT_TRUE(r.testedText.isEmpty());
    EXPECT_TRUE(r.findHistory.isEmpty());
    EXPECT_TRUE(r.replaceHistory.isEmpty());
    EXPECT_EQ(r.matchCase, 0);
    EXPECT_FALSE(r.wholeWordsOnly);
    EXPECT_FALSE(r.selectedAreaOnly);
    EXPECT_TRUE(r.allTables);
    EXPECT_EQ(r.textForm, 0);
}

TEST(StruFindReplace, DefaultsAndTheReplaceConstructor)
{
    const StruFindReplace vuoto;
    VerificaDefault(vuoto);
    EXPECT_FALSE(vuoto.replaceMode);
    EXPECT_EQ(vuoto.dataId, 0);

    const StruFindReplace sostituisci(103, true);
    VerificaDefault(sostituisci);
    EXPECT_TRUE(sostituisci.replaceMode);
    EXPECT_EQ(sostituisci.dataId, 103);
}

TEST(StruFindReplace, ProgramWideInstanceKeepsTheLastSearch)
{
    StruFindReplace record;
    record.searchText = QStringLiteral("old");
    StruFindReplace::InitPosizioneRicerca(record);
    if (ToolMgr::GetStruFindReplace() == nullptr)
        VerificaDefault(record);

    record.searchText = QStringLiteral("cassa");
    record.findHistory = QStringList{QStringLiteral("cassa")};
    record.found = Posizione(2, 4);
    StruFindReplace &istanza = StruFindReplace::GetPosizioneRicerca(record);
    EXPECT_EQ(ToolMgr::GetStruFindReplace(), &istanza);

    StruFindReplace copia;
    StruFindReplace::InitPosizioneRicerca(copia);
    EXPECT_EQ(copia.searchText, QStringLiteral("cassa"));
    EXPECT_EQ(copia.findHistory, QStringList{QStringLiteral("cassa")});
    EXPECT_EQ(copia.found, Posizione(2, 4));
}

struct TrovaCase
{
    const char *cella;
    const char *cerca;
    int matchCase;
    bool wholeWords;
    bool trovato;
};
class StruFindReplaceTrova : public ::testing::TestWithParam<TrovaCase>
{};

TEST_P(StruFindReplaceTrova, MatchesUnderCaseAndWholeWordOptions)
{
    const TrovaCase &c = GetParam();
    StruFindReplace record;
    record.searchText = QLatin1String(c.cerca);
    record.matchCase = c.matchCase;
    record.wholeWordsOnly = c.wholeWords;
    EXPECT_EQ(record.TrovaTesto(QLatin1String(c.cella)), c.trovato) << c.cella << " / " << c.cerca;
    EXPECT_EQ(record.testedText, QLatin1String(c.cella));
}

constexpr TrovaCase kTrova[] = {
    {"party", "art", 0, true, false},
    {"art, part", "art", 0, true, true},
    {"party", "art", 0, false, true},
    {"Cassa", "cassa", 0, false, true},
    {"Cassa", "cassa", 1, false, false},
    {"", "x", 0, false, false},
    {"text", "", 0, false, false},
};
INSTANTIATE_TEST_SUITE_P(Casi, StruFindReplaceTrova, ::testing::ValuesIn(kTrova),
                         korvel::NomiCasi(&TrovaCase::cella));

TEST(StruFindReplace, SostituisciTestoReplacesTheFindText)
{
    StruFindReplace record;
    record.searchText = QStringLiteral("cassa");
    record.replaceWith = QStringLiteral("banca");
    EXPECT_EQ(record.SostituisciTesto(QStringLiteral("Cassa e cassa")),
              QStringLiteral("banca e banca"));
    record.matchCase = 1;
    EXPECT_EQ(record.SostituisciTesto(QStringLiteral("Cassa e cassa")),
              QStringLiteral("Cassa e banca"));
}

} // namespace
