/*
 * Checks how StrutturaGruppi links rows by group name: a row may define a group and may name a
 * parent group, and the structure resolves that name to the row defining it. Rows come in all at
 * once through Costruisci or singly through AggiungiRiga, and the links are then read back as row
 * numbers, with -1 for no row. Names can be used before they are defined and can move to a later
 * row, so links change while rows are added. The row that closes a circle is reported as an error
 * and loses its parent, which keeps the remaining chains finite.
 */
#include "korapp/contbase/strutturagruppi.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/appmsg.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kGruppo = 1010;
constexpr int kGr = 1014;

// An empty gruppo means that the row defines no group, an empty padre that it names no parent.
struct RigaGruppo
{
    const char *gruppo;
    const char *padre;
};

// The position in the vector becomes the row number that the expected results refer to.
RigaList Righe(const std::vector<RigaGruppo> &righe)
{
    RigaList lista;
    for (const RigaGruppo &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(kGruppo, QString::fromUtf8(r.gruppo));
        riga.CampoDatiSetString(kGr, QString::fromUtf8(r.padre));
        lista.AppendRiga(riga, true);
    }
    return lista;
}

QList<int> RigheErrori(const StrutturaGruppi &struttura)
{
    QList<int> righe;
    for (const MsgItem &msg : struttura.GetErrori())
        righe.append(msg.riga);
    return righe;
}

struct CasoCatene
{
    const char *nome;
    std::vector<RigaGruppo> righe;
    QList<int> righeErrori; // rows of the circle errors, in the order found
    QList<int> padri;       // GetRigaPadre of every row after the build
};

class StrutturaGruppiCatene : public ::testing::TestWithParam<CasoCatene>
{};

TEST_P(StrutturaGruppiCatene, circles_are_reported_once_and_cut)
{
    const CasoCatene &c = GetParam();
    StrutturaGruppi struttura;

    const bool esito = struttura.Costruisci(Righe(c.righe), kGruppo, kGr);

    // The result is false exactly when a circle was reported.
    EXPECT_EQ(esito, c.righeErrori.isEmpty());
    EXPECT_EQ(struttura.HasErrori(), !c.righeErrori.isEmpty());
    EXPECT_EQ(RigheErrori(struttura), c.righeErrori);
    for (const MsgItem &msg : struttura.GetErrori()) {
        EXPECT_EQ(msg.testo, AppMsg(AppMsg::ERR_RICORSIONEINF).GetTextProgramma());
        // The error points at the parent column, since the parent link is what closes the circle.
        // Document and table stay null because Costruisci receives only the rows.
        EXPECT_EQ(msg.colonna, kGr);
        EXPECT_TRUE(msg.testoExtra.isEmpty());
        EXPECT_EQ(msg.cartella, nullptr);
        EXPECT_EQ(msg.dataUnit, nullptr);
    }
    QList<int> padri;
    for (int i = 0; i < int(c.righe.size()); ++i)
        padri.append(struttura.GetRigaPadre(i));
    EXPECT_EQ(padri, c.padri);
}

// In circle_of_three_above_a_member row 1 names B before row 2 defines it, and the link is made
// later. Row 3 closes A, B, C, so it alone is reported and gets -1, while rows 0 to 2 keep parents
// 1, 2 and 3. In later_definition_closes_a_circle row 2 takes over A, so row 1 now hangs below row
// 2, whose own parent B is row 1. A parent that no row defines gives -1 without an error.
const CasoCatene kCasiCatene[] = {
    {"chain_of_three", {{"A", ""}, {"B", "A"}, {"C", "B"}}, {}, {-1, 0, 1}},
    {"two_groups_in_a_circle", {{"A", "B"}, {"B", "A"}}, {1}, {1, -1}},
    {"own_group_as_parent", {{"A", "A"}}, {0}, {-1}},
    {"parent_defined_by_no_row", {{"A", "X"}}, {}, {-1}},
    {"circle_of_three_above_a_member",
     {{"", "A"}, {"A", "B"}, {"B", "C"}, {"C", "A"}},
     {3},
     {1, 2, 3, -1}},
    {"later_definition_closes_a_circle", {{"A", ""}, {"B", "A"}, {"A", "B"}}, {2}, {-1, 2, -1}},
    {"two_separate_circles", {{"A", "B"}, {"B", "A"}, {"C", "C"}}, {1, 2}, {1, -1, -1}},
};

INSTANTIATE_TEST_SUITE_P(Catene,
                         StrutturaGruppiCatene,
                         ::testing::ValuesIn(kCasiCatene),
                         korvel::NomiCasi(&CasoCatene::nome));

TEST(StrutturaGruppi, group_defined_twice_is_the_later_row)
{
    StrutturaGruppi struttura;
    // Row 1 was linked to row 0 when it was added; once row 2 defines A again, the child moves
    // there and row 0 stands for no group.
    ASSERT_TRUE(struttura.Costruisci(Righe({{"A", ""}, {"B", "A"}, {"A", ""}}), kGruppo, kGr));

    EXPECT_EQ(struttura.GetRigaGruppo(QStringLiteral("A")), 2);
    EXPECT_FALSE(struttura.IsRigaGruppo(0));
    EXPECT_TRUE(struttura.IsRigaGruppo(2));
    EXPECT_EQ(struttura.GetGruppoDiRiga(0), QString());
    EXPECT_EQ(struttura.GetRigaPadre(1), 2);
    EXPECT_EQ(struttura.GetRigheFiglie(2), QList<int>{1});
    EXPECT_TRUE(struttura.GetRigheFiglie(0).isEmpty());
    EXPECT_EQ(struttura.GetRigaGruppo(QString()), -1);
    EXPECT_EQ(struttura.GetRigaGruppo(QStringLiteral("X")), -1);
}

// A row added again moves between groups and parents; an empty parent
// keeps the one it had.
TEST(StrutturaGruppi, a_row_added_again_leaves_its_old_group_and_parent)
{
    StrutturaGruppi struttura;
    const auto aggiungi = [&struttura](int riga, const char *gruppo, const char *padre) {
        struttura.AggiungiRiga(
            riga, QString::fromLatin1(gruppo), QString::fromLatin1(padre), nullptr);
    };
    aggiungi(0, "P", "");
    aggiungi(1, "Q", "");
    aggiungi(2, "B", "P");
    aggiungi(2, "A", "Q"); // row 2 defines A and B, its parent is now Q
    aggiungi(3, "", "A");
    aggiungi(4, "B", ""); // B moves to row 4
    aggiungi(3, "", "");  // keeps parent A

    // Row 2 had defined both B and A. After B moved to row 4, only A is left to it.
    EXPECT_EQ(struttura.GetGruppoDiRiga(2), QStringLiteral("A"));
    EXPECT_EQ(struttura.GetGruppoDiRiga(4), QStringLiteral("B"));
    // Adding row 2 again with parent Q also removed it from the children of P, so no row is listed
    // under two parents.
    EXPECT_TRUE(struttura.GetRigheFiglie(0).isEmpty());
    EXPECT_EQ(struttura.GetRigheFiglie(1), QList<int>{2});
    EXPECT_EQ(struttura.GetRigheFiglie(2), QList<int>{3});
    EXPECT_TRUE(struttura.HasFigliSotto(2));
    EXPECT_FALSE(struttura.HasFigli(4));
    EXPECT_EQ(struttura.GetRigaPadre(3), 2);

    aggiungi(5, "A", ""); // A moves away: row 2 is left with no group
    EXPECT_EQ(struttura.GetGruppoDiRiga(2), QString());
    EXPECT_FALSE(struttura.IsRigaGruppo(2));
    // Children follow the name of the group and not the row number: row 3 was added below A and
    // moves with it from row 2 to row 5.
    EXPECT_EQ(struttura.GetRigheFiglie(5), QList<int>{3});
}

struct CasoFigli
{
    const char *nome;
    std::vector<RigaGruppo> righe;
    int riga;
    QList<int> figlie;
    // True when the children stand below the group row. One child above it is enough for false, as
    // with rows 0 and 2 around group row 1, and so is having no children.
    bool figliSotto;
};

class StrutturaGruppiFigli : public ::testing::TestWithParam<CasoFigli>
{};

TEST_P(StrutturaGruppiFigli, children_of_a_group_row)
{
    const CasoFigli &c = GetParam();
    StrutturaGruppi struttura;
    struttura.Costruisci(Righe(c.righe), kGruppo, kGr);

    EXPECT_EQ(struttura.GetRigheFiglie(c.riga), c.figlie);
    EXPECT_EQ(struttura.HasFigli(c.riga), !c.figlie.isEmpty());
    EXPECT_EQ(struttura.HasFigliSotto(c.riga), c.figliSotto);
}

// The last two cases ask for a row that defines no group and for row -1. Both give an empty list,
// so callers need no check beforehand.
const CasoFigli kCasiFigli[] = {
    {"children_below", {{"G", ""}, {"", "G"}, {"", "G"}}, 0, {1, 2}, true},
    {"one_above_one_below", {{"", "G"}, {"G", ""}, {"", "G"}}, 1, {0, 2}, false},
    {"children_above", {{"", "G"}, {"G", ""}}, 1, {0}, false},
    {"group_without_children", {{"G", ""}, {"", "H"}}, 0, {}, false},
    {"row_defining_no_group", {{"", "G"}, {"G", ""}}, 0, {}, false},
    {"no_row", {{"G", ""}}, -1, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Figli,
                         StrutturaGruppiFigli,
                         ::testing::ValuesIn(kCasiFigli),
                         korvel::NomiCasi(&CasoFigli::nome));

TEST(StrutturaGruppi, rebuilding_forgets_errors_and_cut_rows)
{
    StrutturaGruppi struttura;
    // The first build leaves an error and a cut link at row 1. Costruisci has to drop both, or the
    // same row would have no parent in the second build, where no circle exists.
    ASSERT_FALSE(struttura.Costruisci(Righe({{"A", "B"}, {"B", "A"}}), kGruppo, kGr));
    ASSERT_EQ(struttura.GetRigaPadre(1), -1);

    EXPECT_TRUE(struttura.Costruisci(Righe({{"A", ""}, {"B", "A"}}), kGruppo, kGr));
    EXPECT_FALSE(struttura.HasErrori());
    EXPECT_EQ(struttura.GetRigaPadre(1), 0);
}

TEST(StrutturaGruppi, rows_carry_the_attached_object_and_row_minus_one_is_refused)
{
    StrutturaGruppi struttura;
    int elemento = 0;

    // A refused row leaves no trace: the group A it carried stays unknown until row 0 defines it.
    EXPECT_FALSE(struttura.AggiungiRiga(-1, QStringLiteral("A"), QString(), &elemento));
    EXPECT_EQ(struttura.GetRigaGruppo(QStringLiteral("A")), -1);
    EXPECT_TRUE(struttura.AggiungiRiga(0, QStringLiteral("A"), QString(), &elemento));
    EXPECT_TRUE(struttura.AggiungiRiga(1, QString(), QStringLiteral("A"), nullptr));

    EXPECT_EQ(struttura.GetElemento(0), &elemento);
    EXPECT_EQ(struttura.GetElemento(1), nullptr);
    // A row that was never added gives null, just like row 1, which was added with a null object,
    // so null does not tell whether the row exists.
    EXPECT_EQ(struttura.GetElemento(5), nullptr);
    EXPECT_EQ(struttura.GetRigaPadre(1), 0);

    // A circle made by adding rows one by one is found at once.
    EXPECT_TRUE(struttura.AggiungiRiga(2, QStringLiteral("B"), QStringLiteral("C"), nullptr));
    // Adding the closing row still returns true. The circle shows only in GetErrori, unlike
    // Costruisci, whose result turns false.
    EXPECT_TRUE(struttura.AggiungiRiga(3, QStringLiteral("C"), QStringLiteral("B"), nullptr));
    EXPECT_EQ(RigheErrori(struttura), QList<int>{3});
}

} // namespace
