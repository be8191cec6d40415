/*
 * Runs the chart-of-accounts checker over small plans of group, account and Gr codes and compares
 * what it reports. Each table case turns its rows into a RigaList, calls Verifica on a new
 * checker, then reads the messages and the shared chain back from that same object. Actual and
 * expected messages are flattened to strings of the same layout, so one list comparison covers
 * text, row and column. The last test looks at a checker before a run, at a circular chain and at
 * a second run on one object.
 */
#include "korapp/contbase/report/strutturapianocontisemplice.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/cassamsg.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Righe writes the cells under these column ids and the checker gets the same ids, so the two must
// agree. kGr is also the column expected in each message.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;

// An account row leaves gruppo empty and a group row leaves conto empty; gr names the group that
// the row totals into.
struct RigaConto
{
    const char *gruppo;
    const char *conto;
    const char *gr;
};

// Keeps the order of the vector, so the index of an entry is the row number used in the expected
// messages and chains.
RigaList Righe(const std::vector<RigaConto> &righe)
{
    RigaList lista;
    for (const RigaConto &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(kGruppo, QString::fromUtf8(r.gruppo));
        riga.CampoDatiSetString(kConto, QString::fromUtf8(r.conto));
        riga.CampoDatiSetString(kGr, QString::fromUtf8(r.gr));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

// Text, extra text, row and column of a message.
QString Descrivi(int id, const QString &extra, int riga)
{
    // The first arg call fills %1 and %2 and each later one the lowest marker left, so the order
    // of the calls fixes the layout. The test builds its actual messages in the same layout.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(CassaMsg(id).GetTextProgramma(), extra)
        .arg(riga)
        .arg(kGr);
}

struct MsgAtteso
{
    bool gruppo; // "Group without GR", else "Account without GR"
    const char *extra;
    int riga;
};

struct CasoVerifica
{
    const char *nome;
    std::vector<RigaConto> righe;
    bool esito;
    std::vector<MsgAtteso> messaggi;
    QString codiceComune;
    // Rows of the chain from the shared code up to the top group; rigaComune holds just the last
    // of them. For kPiano these are {4, 5} and {5}.
    QList<int> righeComuni;
    QList<int> rigaComune;
};

class StrutturaSempliceVerifica : public ::testing::TestWithParam<CasoVerifica>
{};

TEST_P(StrutturaSempliceVerifica, shared_chain_and_warnings)
{
    const CasoVerifica &c = GetParam();
    // The order is group, Gr, account, unlike the fields of RigaConto. All three are int, so a
    // swap would still compile.
    StrutturaPianoContiSemplice piano(kGruppo, kGr, kConto);
    EXPECT_EQ(piano.Verifica(Righe(c.righe)), c.esito);

    QStringList messaggi;
    for (const MsgItem &msg : piano.GetErrori()) {
        messaggi.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(msg.testo, msg.testoExtra)
                            .arg(msg.riga)
                            .arg(msg.colonna));
        EXPECT_EQ(msg.tipo, 2);
    }
    QStringList attesi;
    for (const MsgAtteso &m : c.messaggi)
        attesi.append(Descrivi(m.gruppo ? CassaMsg::REP_MESS_WARNING_GRUPPOSENZAGR
                                        : CassaMsg::REP_MESS_WARNING_CONTOSENZAGR,
                               QString::fromUtf8(m.extra),
                               m.riga));
    // Order counts here: two_top_groups expects B at row 7 before E at row 5.
    EXPECT_EQ(messaggi, attesi);
    EXPECT_EQ(piano.GetCodiceComune(), c.codiceComune);
    EXPECT_EQ(piano.GetRigheComuni(), c.righeComuni);
    EXPECT_EQ(piano.GetRigaComune(), c.rigaComune);
}

// Income (IN) and expenses (EX) under the profit P, which totals into the
// estate E.
const std::vector<RigaConto> kPiano = {
    {"", "3000", "IN"}, // 0
    {"", "4000", "EX"}, // 1
    {"IN", "", "P"},    // 2
    {"EX", "", "P"},    // 3
    {"P", "", "E"},     // 4
    {"E", "", ""},      // 5
};

// The left operand is a copy, so kPiano stays as it is. Rows added to it start at index 6.
std::vector<RigaConto> operator+(std::vector<RigaConto> a, const std::vector<RigaConto> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In kPiano, 3000 goes through IN and 4000 through EX; both meet at P (row 4), which goes on to E
// (row 5). An account without Gr fails in a plan with groups, yet no_groups, where no row defines
// a group, passes without messages.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    StrutturaSempliceVerifica,
    ::testing::Values(
        CasoVerifica{"one_top_group", kPiano, true, {}, "P", {4, 5}, {5}},
        // Both accounts in one group: the chain starts there.
        CasoVerifica{"one_group_for_every_account",
                     {{"", "1000", "A"}, {"", "1020", "A"}, {"A", "", "T"}, {"T", "", ""}},
                     true,
                     {},
                     "A",
                     {2, 3},
                     {3}},
        // The group at row 0 is a shared group like any other.
        CasoVerifica{"shared_group_at_row_0",
                     {{"T", "", ""}, {"", "1000", "T"}, {"", "1020", "T"}},
                     true,
                     {},
                     "T",
                     {0},
                     {0}},
        // Cost centres, segments and rows without account are not checked.
        CasoVerifica{"special_accounts_ignored",
                     kPiano
                         + std::vector<RigaConto>{{"", ".C1", ""},
                                                  {"", ":S", ""},
                                                  {"", ",C2", ""},
                                                  {"", ";C3", ""},
                                                  {"", "", ""}},
                     true,
                     {},
                     "P",
                     {4, 5},
                     {5}},
        CasoVerifica{"account_without_gr",
                     kPiano + std::vector<RigaConto>{{"", "5000", ""}},
                     false,
                     {{false, "5000", 6}},
                     "",
                     {},
                     {}},
        // 1000 ends in B, which has no Gr: both top groups are reported.
        CasoVerifica{"two_top_groups",
                     kPiano + std::vector<RigaConto>{{"", "1000", "B"}, {"B", "", ""}},
                     false,
                     {{true, "B", 7}, {true, "E", 5}},
                     "",
                     {},
                     {}},
        // A Gr that no row defines ends the chain at that code.
        CasoVerifica{"gr_without_row",
                     {{"", "1000", "X"}, {"", "1020", "X"}, {"T", "", ""}},
                     true,
                     {},
                     "X",
                     {-1},
                     {-1}},
        CasoVerifica{"no_groups", {{"", "1000", ""}, {"", "1020", ""}}, true, {}, "", {}, {}}),
    korvel::NomiCasi(&CasoVerifica::nome));

TEST(StrutturaSemplice, default_columns_and_circular_chain)
{
    StrutturaPianoContiSemplice piano;
    EXPECT_EQ(piano.GetNcdConto(), 0);
    EXPECT_TRUE(piano.GetRigaComune().isEmpty());

    StrutturaPianoContiSemplice circolare(kGruppo, kGr, kConto);
    // 1000 leads to A, A to B and B back to A, so no top group is ever reached. The run must end,
    // fail and leave no shared rows.
    EXPECT_FALSE(circolare.Verifica(Righe({{"", "1000", "A"}, {"A", "", "B"}, {"B", "", "A"}})));
    EXPECT_TRUE(circolare.HasErrori());
    EXPECT_TRUE(circolare.GetRigheComuni().isEmpty());

    // A second run forgets the first one's chain and messages.
    EXPECT_TRUE(circolare.Verifica(Righe(kPiano)));
    EXPECT_FALSE(circolare.HasErrori());
    EXPECT_EQ(circolare.GetRigheComuni(), QList<int>({4, 5}));
}

} // namespace
