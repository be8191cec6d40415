/*
 * Checks Posizione, a column and row pair: how it is built, how it is read from a Qt model index,
 * and how its comparison operators behave.
 */
#include "system/posizione.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

TEST(Posizione, ConstructionAndSet)
{
    const Posizione p(2, 3);
    EXPECT_EQ(p.colonna, 2);
    EXPECT_EQ(p.riga, 3);

    Posizione q;
    EXPECT_EQ(q, Posizione(0, 0));
    q.SetPosizione(7, 9);
    EXPECT_EQ(q.colonna, 7);
    EXPECT_EQ(q.riga, 9);
}

TEST(Posizione, FromModelIndex)
{
    QStandardItemModel model(5, 4);
    // Qt takes the row first and Posizione the column first, so index(3, 2) becomes column 2, row
    // 3.
    const Posizione valida(model.index(3, 2));
    EXPECT_EQ(valida.colonna, 2);
    EXPECT_EQ(valida.riga, 3);

    // An invalid index has row and column -1, yet the result must be 0, 0.
    const Posizione nonValida{QModelIndex()};
    EXPECT_EQ(nonValida.colonna, 0);
    EXPECT_EQ(nonValida.riga, 0);
}

// Both coordinates must be smaller for a < b. (2,4) and (3,4) differ but neither is less, so "not
// less either way" does not mean equal.
TEST(Posizione, PartialOrder)
{
    const struct
    {
        Posizione a;
        Posizione b;
        bool minore, maggiore, diverso;
    } cases[] = {
        {{2, 3}, {3, 4}, true, false, true},
        {{2, 5}, {3, 4}, false, false, true},
        {{4, 3}, {3, 4}, false, false, true},
        {{3, 4}, {2, 3}, false, true, true},
        {{2, 4}, {3, 4}, false, false, true},
        {{3, 4}, {3, 4}, false, false, false},
        {{-1, -1}, {0, 0}, true, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a < c.b, c.minore) << c.a.colonna << "," << c.a.riga;
        EXPECT_EQ(c.a > c.b, c.maggiore) << c.a.colonna << "," << c.a.riga;
        EXPECT_EQ(c.a != c.b, c.diverso) << c.a.colonna << "," << c.a.riga;
    }
}

} // namespace
