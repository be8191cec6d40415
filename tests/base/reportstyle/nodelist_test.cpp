/*
 * Runs the same edits on a NodeList and on a QList that serves as the model, and compares the two
 * after each step. Copies taken on the way are stored with the model's state at that moment and
 * checked again at the end, so an edit that leaked from a list into its copy would show. A second
 * test covers comparison and conversion between the two list types.
 */
#include "base/reportstyle/nodelist.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using Report::INode;
using Report::NodeList;

namespace {

// Distinct, never dereferenced addresses standing for nodes.
INode *Nodo(int i)
{
    // Static, so an index gives the same address on each call; valid indexes run from 0 to 63.
    static char pool[64 * 8];
    return reinterpret_cast<INode *>(pool + 8 * i);
}

// The step number just labels failures; -1 marks the final check of the copies.
void Confronta(const NodeList &list, const QList<INode *> &atteso, int passo)
{
    // Must stop here on a mismatch, or the loop below could index past the end of the shorter
    // list.
    ASSERT_EQ(list.size(), atteso.size()) << passo;
    EXPECT_EQ(list.isEmpty(), atteso.isEmpty()) << passo;
    EXPECT_TRUE(list == atteso) << passo;
    EXPECT_EQ(list.toList(), atteso) << passo;
    EXPECT_EQ(list.end() - list.begin(), atteso.size()) << passo;
    for (int i = 0; i < atteso.size(); ++i) {
        EXPECT_EQ(list.at(i), atteso.at(i)) << passo;
        EXPECT_EQ(list.indexOf(atteso.at(i)), atteso.indexOf(atteso.at(i))) << passo;
    }
    EXPECT_EQ(list.value(-1), nullptr) << passo;
    EXPECT_EQ(list.value(atteso.size()), nullptr) << passo;
    if (!atteso.isEmpty()) {
        EXPECT_EQ(list.first(), atteso.first()) << passo;
        EXPECT_EQ(list.last(), atteso.last()) << passo;
    }
}

} // namespace

// Appends, removals anywhere (also of absent nodes and repeated ones), reserve, clear, copies
// and moves, against a QList; the lists pass between one child in place and a block.
TEST(NodeList, RandomEditsMatchAQList)
{
    // A fixed seed repeats the same sequence on each run, so a failing step can be reached again.
    std::mt19937 random(7);
    NodeList list;
    QList<INode *> atteso;
    std::vector<std::pair<NodeList, QList<INode *>>> copie;
    for (int passo = 0; passo < 3000; ++passo) {
        const int scelta = int(random() % 100);
        if (scelta < 45) {
            INode *node = Nodo(int(random() % 12));
            list.append(node);
            atteso.append(node);
        } else if (scelta < 75) {
            // Appends draw from 12 nodes and removals from 14, so nodes 12 and 13 are never
            // present and exercise the failing removal.
            INode *node = Nodo(int(random() % 14));
            EXPECT_EQ(list.removeOne(node), atteso.removeOne(node)) << passo;
        } else if (scelta < 80) {
            list.reserve(int(random() % 10));
        } else if (scelta < 83) {
            list.clear();
            atteso.clear();
        } else if (scelta < 88) {
            copie.emplace_back(list, atteso);
        } else if (scelta < 91) {
            // Moves out and back: the source must be empty in between, and the model needs no
            // change.
            NodeList mossa(std::move(list));
            EXPECT_TRUE(list.isEmpty()) << passo;
            list = std::move(mossa);
        } else if (scelta < 94 && !copie.empty()) {
            // Assignment over a list that already holds a block or a child.
            const auto &copia = copie[size_t(random() % copie.size())];
            list = copia.first;
            atteso = copia.second;
        } else {
            // Appending null must add nothing, so the model is left alone.
            list.append(nullptr);
        }
        Confronta(list, atteso, passo);
    }
    // Guards against a run that made too few copies to mean anything; about 150 are expected from
    // 3000 steps at 5 percent.
    ASSERT_GT(copie.size(), 50u);
    for (const auto &copia : copie)
        Confronta(copia.first, copia.second, -1);
}

TEST(NodeList, ComparesWithQListBothWays)
{
    NodeList list;
    list.append(Nodo(1));
    list.append(Nodo(2));
    const QList<INode *> same{Nodo(1), Nodo(2)};
    // Same nodes in another order, since equality depends on position.
    const QList<INode *> other{Nodo(2), Nodo(1)};
    EXPECT_TRUE(list == same);
    EXPECT_TRUE(same == list);
    EXPECT_TRUE(list != other);
    NodeList single;
    single.append(Nodo(1));
    EXPECT_TRUE(single != list);
    EXPECT_TRUE(single == QList<INode *>{Nodo(1)});
    EXPECT_EQ(QList<INode *>(single), QList<INode *>{Nodo(1)});
}
