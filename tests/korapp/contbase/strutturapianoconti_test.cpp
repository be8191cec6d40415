/*
 * Feeds small charts of accounts to StrutturaPianoConti and checks which rows it finds as the
 * group of classes 1 and 2, the group of classes 3 and 4 and the group common to both, and which
 * warnings it raises. Righe turns literal rows into the list to analyse, and Descrivi turns found
 * and expected messages into strings that can be compared. Expected row numbers are positions in
 * the literal list, counted from 0. Separate tests cover a circle in the groups, the default
 * fields and a second analysis on the same object.
 */
#include "korapp/contbase/strutturapianoconti.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/doppiamsg.h"
#include "system/appmsg.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Righe fills the rows under these field numbers and the tests pass the same numbers to
// StrutturaPianoConti, so both sides have to change together.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;

// An account row fills conto and classe, a group row fills gruppo. In both, gr names the group
// that the row adds up into, and an empty gr ends the chain.
struct RigaConto
{
    const char *gruppo;
    const char *conto;
    const char *classe;
    const char *gr;
};

RigaList Righe(const std::vector<RigaConto> &righe)
{
    RigaList lista;
    for (const RigaConto &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(kGruppo, QString::fromUtf8(r.gruppo));
        riga.CampoDatiSetString(kConto, QString::fromUtf8(r.conto));
        riga.CampoDatiSetString(kClasse, QString::fromUtf8(r.classe));
        riga.CampoDatiSetString(kGr, QString::fromUtf8(r.gr));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// The left side is taken by value, so kPiano itself stays unchanged. Its rows are 0 to 10, so the
// first row added to it is row 11 in the expected results.
std::vector<RigaConto> operator+(std::vector<RigaConto> a, const std::vector<RigaConto> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A sound chart: the balance sheet (BS) and profit and loss (PL) under the root R.
const std::vector<RigaConto> kPiano = {
    {"", "1000", "1", "A1"}, // 0
    {"", "2000", "2", "P1"}, // 1
    {"", "3000", "3", "C3"}, // 2
    {"", "4000", "4", "C4"}, // 3
    {"A1", "", "", "BS"},    // 4
    {"P1", "", "", "BS"},    // 5
    {"BS", "", "", "R"},     // 6
    {"C3", "", "", "PL"},    // 7
    {"C4", "", "", "PL"},    // 8
    {"PL", "", "", "R"},     // 9
    {"R", "", "", ""},       // 10
};

enum Avviso { ContoSenzaGr, ContoSenzaClasse, GruppoSenzaGr, GruppoNonTrovato };

struct MsgAtteso
{
    Avviso avviso;
    const char *extra;
    int riga;
};

// The message as text, key and location, so a failure shows which one differs.
QString Descrivi(const MsgItem &msg)
{
    // Both texts go in through one arg call, so a "%2" inside testo is not mistaken for the place
    // of testoExtra.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(msg.testo, msg.testoExtra)
        .arg(msg.riga)
        .arg(msg.colonna);
}

QString Descrivi(const MsgAtteso &m)
{
    MsgItem msg;
    msg.testoExtra = QString::fromUtf8(m.extra);
    msg.riga = m.riga;
    // Warnings point at the gr column unless the case below moves them: a missing class is
    // reported on the class column.
    msg.colonna = kGr;
    switch (m.avviso) {
    case ContoSenzaGr:
        msg.testo = DoppiaMsg(DoppiaMsg::wrnReportBClasse1234SenzaGr).GetTextProgramma();
        break;
    case ContoSenzaClasse:
        msg.testo = DoppiaMsg(DoppiaMsg::wrnContoNormaleSenzaClasse).GetTextProgramma();
        msg.colonna = kClasse;
        break;
    case GruppoSenzaGr:
        msg.testo = DoppiaMsg(DoppiaMsg::wrnReportGruppo1234SenzaGr).GetTextProgramma();
        break;
    case GruppoNonTrovato:
        msg.testo = ContaMsg(ContaMsg::errGruppoNonTrovato).GetTextProgramma();
        break;
    }
    return Descrivi(msg);
}

struct CasoPiano
{
    const char *nome;
    std::vector<RigaConto> righe;
    bool esito;
    std::vector<MsgAtteso> messaggi;
    QList<int> righe12;
    QList<int> righe34;
    QList<int> rigaComune;
};

class StrutturaPianoContiAnalisi : public ::testing::TestWithParam<CasoPiano>
{};

TEST_P(StrutturaPianoContiAnalisi, classes_groups_and_warnings)
{
    const CasoPiano &c = GetParam();
    // The order is group, gr, class, account. All four are plain integers, so the compiler would
    // not notice two of them swapped.
    StrutturaPianoConti piano(kGruppo, kGr, kClasse, kConto);

    // The result is checked apart from the messages because an analysis can fail without any, as
    // in no_ordinary_account_of_classes_1_to_4.
    EXPECT_EQ(piano.AnalizzaPianoConti(Righe(c.righe)), c.esito);

    QStringList messaggi;
    for (const MsgItem &msg : piano.GetErrori())
        messaggi.append(Descrivi(msg));
    QStringList attesi;
    for (const MsgAtteso &m : c.messaggi)
        attesi.append(Descrivi(m));
    EXPECT_EQ(messaggi, attesi);
    EXPECT_EQ(piano.GetRigheGruppiClassi12(), c.righe12);
    EXPECT_EQ(piano.GetRigheGruppiClassi34(), c.righe34);
    EXPECT_EQ(piano.GetRigheGruppoComune(), c.rigaComune);
}

// In sound_chart account 1000 climbs A1, BS, R and account 2000 climbs P1, BS, R. They first meet
// in BS, row 6; classes 3 and 4 meet in PL, row 9, and both sides meet in R, row 10. Where classes
// 1 and 2 meet no earlier than R, the list for classes 1 and 2 stays empty and R is still the
// common group.
const CasoPiano kCasiPiano[] = {
    {"sound_chart", kPiano, true, {}, {6}, {9}, {10}},
    {"classes_1_and_2_meet_only_in_the_root",
     {{"", "1000", "1", "A1"},
      {"", "2000", "2", "P1"},
      {"", "3000", "3", "C3"},
      {"", "4000", "4", "C4"},
      {"A1", "", "", "R"},
      {"P1", "", "", "R"},
      {"C3", "", "", "PL"},
      {"C4", "", "", "PL"},
      {"PL", "", "", "R"},
      {"R", "", "", ""}},
     true,
     {},
     {},
     {8},
     {9}},
    {"class_2_account_without_gr",
     kPiano + std::vector<RigaConto>{{"", "2100", "2", ""}},
     false,
     {{ContoSenzaGr, "2100", 11}},
     {},
     {9},
     {}},
    // A group that any class-2 chain reaches is no group of classes 3 and 4 alone.
    {"class_2_account_under_the_profit_and_loss_group",
     kPiano + std::vector<RigaConto>{{"", "2100", "2", "PL"}},
     true,
     {},
     {},
     {},
     {10}},
    {"account_without_class",
     kPiano + std::vector<RigaConto>{{"", "1500", "", "A1"}},
     false,
     {{ContoSenzaClasse, "1500", 11}},
     {6},
     {9},
     {10}},
    {"cost_centres_and_segments_need_no_class",
     kPiano
         + std::vector<RigaConto>{{"", ".C1", "", ""},
                                  {"", ",C2", "", ""},
                                  {"", ";C3", "", ""},
                                  {"", ":S1", "", ""}},
     true,
     {},
     {6},
     {9},
     {10}},
    {"second_class_1_top_beside_the_root",
     kPiano
         + std::vector<RigaConto>{{"", "1100", "1", "X1"},
                                  {"X1", "", "", "T2"},
                                  {"T2", "", "", ""}},
     false,
     {{GruppoSenzaGr, "", 13}},
     {},
     {9},
     {}},
    {"two_class_1_tops_apart_from_the_root",
     {{"", "2000", "2", "P1"},
      {"P1", "", "", "R"},
      {"R", "", "", ""},
      {"", "1000", "1", "T1"},
      {"", "1100", "1", "T2"},
      {"T1", "", "", ""},
      {"T2", "", "", ""}},
     false,
     {{GruppoSenzaGr, "", 5}, {GruppoSenzaGr, "", 6}},
     {},
     {},
     {}},
    {"class_1_chain_ends_in_an_undefined_group",
     kPiano + std::vector<RigaConto>{{"", "1100", "1", "X1"}, {"X1", "", "", "NONE"}},
     false,
     {{GruppoNonTrovato, "NONE", -1}},
     {},
     {9},
     {}},
    {"no_ordinary_account_of_classes_1_to_4",
     {{"", ".C1", "1", "A1"}, {"", "5000", "5", "A1"}, {"A1", "", "", ""}},
     false,
     {},
     {},
     {},
     {}},
    // The chain walk through first definitions runs B, C, A and back to B; the
    // base structure, which follows the later definition of A, sees no circle.
    {"group_defined_twice_closing_a_walk",
     {{"", "1000", "1", "B"},
      {"A", "", "", "B"},
      {"B", "", "", "C"},
      {"A", "", "", ""},
      {"C", "", "", "A"},
      {"", "2000", "2", "C"}},
     false,
     {},
     {4, 1},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Piani,
                         StrutturaPianoContiAnalisi,
                         ::testing::ValuesIn(kCasiPiano),
                         korvel::NomiCasi(&CasoPiano::nome));

TEST(StrutturaPianoConti, circle_in_the_groups_stops_after_the_base_build)
{
    StrutturaPianoConti piano(kGruppo, kGr, kClasse, kConto);
    // The added row 11 defines R a second time, now under BS, while BS already adds up into R: the
    // circle is BS, R, BS.
    const RigaList righe = Righe(kPiano + std::vector<RigaConto>{{"R", "", "", "BS"}});

    EXPECT_FALSE(piano.AnalizzaPianoConti(righe));

    // An assertion, because reading element 0 below needs a message to be there.
    ASSERT_EQ(piano.GetErrori().size(), 1);
    EXPECT_EQ(piano.GetErrori().at(0).testo, AppMsg(AppMsg::ERR_RICORSIONEINF).GetTextProgramma());
    EXPECT_TRUE(piano.GetRigheGruppoComune().isEmpty());
}

TEST(StrutturaPianoConti, default_fields_are_group_and_gr)
{
    StrutturaPianoConti piano;
    ASSERT_TRUE(piano.Costruisci(Righe(kPiano), kGruppo, kGr));
    // Row 4 is group A1, whose gr is BS, and BS is defined in row 6.
    EXPECT_EQ(piano.GetRigaPadre(4), 6);
    // Without class and account fields no account is seen.
    EXPECT_FALSE(piano.AnalizzaPianoConti(Righe(kPiano)));
    EXPECT_FALSE(piano.HasErrori());
}

TEST(StrutturaPianoConti, analysis_again_starts_afresh)
{
    StrutturaPianoConti piano(kGruppo, kGr, kClasse, kConto);
    // The first run has to fail and leave a warning, or the second run could not show that old
    // messages and rows are dropped.
    ASSERT_FALSE(
        piano.AnalizzaPianoConti(Righe(kPiano + std::vector<RigaConto>{{"", "2100", "2", ""}})));

    EXPECT_TRUE(piano.AnalizzaPianoConti(Righe(kPiano)));
    EXPECT_FALSE(piano.HasErrori());
    EXPECT_EQ(piano.GetGruppoComune(), QStringLiteral("R"));
    EXPECT_EQ(piano.GetRigheGruppoComune(), QList<int>{10});
}

} // namespace
