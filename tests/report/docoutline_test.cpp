/*
 * Checks the outline tree: an entry's level follows from its depth under the root, AddChildren
 * copies whole subtrees and AddCopy copies a single entry. The roots live on the stack, and the
 * tests delete none of the entries that Add returns.
 */
#include "report/docoutline.h"

#include <gtest/gtest.h>

using Report::DocOutline;

TEST(DocOutline, LevelCountsParents)
{
    DocOutline root;
    DocOutline *child = root.Add(QStringLiteral("a"), QStringLiteral("a00000"));
    DocOutline *grandChild = child->Add(QStringLiteral("b"), QStringLiteral("a00001"));
    EXPECT_EQ(root.GetLevel(), 0);
    EXPECT_EQ(child->GetLevel(), 1);
    EXPECT_EQ(grandChild->GetLevel(), 2);
    EXPECT_EQ(grandChild->GetParent(), child);
    EXPECT_EQ(child->Parent(), &root);
    EXPECT_TRUE(root.GetTitle().isEmpty());
    EXPECT_TRUE(root.GetId().isEmpty());
}

TEST(DocOutline, AddChildrenCopiesSubtreesDeeply)
{
    DocOutline source;
    DocOutline *first = source.Add(QStringLiteral("first"), QStringLiteral("1"));
    first->Add(QStringLiteral("inner"), QStringLiteral("2"));
    source.Add(QStringLiteral("second"), QStringLiteral("3"));

    DocOutline target;
    EXPECT_EQ(target.AddChildren(source.GetChildren()), &target);
    // Added to the source only after the copy: the copied "first" must still have one child, which
    // it would not if the two trees shared nodes.
    source.GetChildren().first()->Add(QStringLiteral("late"), QStringLiteral("4"));

    const QList<DocOutline *> copied = target.GetChildren();
    ASSERT_EQ(copied.size(), 2);
    EXPECT_EQ(copied[0]->GetTitle(), QStringLiteral("first"));
    EXPECT_EQ(copied[1]->GetId(), QStringLiteral("3"));
    ASSERT_EQ(copied[0]->GetChildren().size(), 1);
    EXPECT_EQ(copied[0]->GetChildren()[0]->GetTitle(), QStringLiteral("inner"));
    // Counted in the new tree: target is 0, "first" is 1, "inner" is 2.
    EXPECT_EQ(copied[0]->GetChildren()[0]->GetLevel(), 2);
    EXPECT_EQ(copied[0]->GetParent(), &target);
}

TEST(DocOutline, AddCopyTakesTitleAndIdOnly)
{
    DocOutline source(QStringLiteral("t"), QStringLiteral("id"));
    source.Add(QStringLiteral("child"), QStringLiteral("c"));
    DocOutline target;
    target.AddCopy(&source);
    // A null source adds nothing, so the size below stays 1.
    target.AddCopy(nullptr);
    ASSERT_EQ(target.GetChildren().size(), 1);
    EXPECT_EQ(target.GetChildren()[0]->GetTitle(), QStringLiteral("t"));
    EXPECT_EQ(target.GetChildren()[0]->GetId(), QStringLiteral("id"));
    EXPECT_TRUE(target.GetChildren()[0]->GetChildren().isEmpty());
}
