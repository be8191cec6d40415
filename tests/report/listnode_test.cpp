/*
 * Checks how list items are built: AddItem on either kind of list hands back the new item, which
 * joins the list's children in call order, and the text given to an item becomes a child node of
 * it.
 */
#include "report/listnode.h"

#include "report/orderedlistnode.h"
#include "report/textnode.h"
#include "report/unorderedlistnode.h"

#include <gtest/gtest.h>

using namespace Report;

TEST(ListNode, ItemsJoinTheirList)
{
    OrderedListNode ordered(QStringLiteral("steps"));
    ListNode *first = ordered.AddItem(QStringLiteral("one"), QStringLiteral("done"));
    ListNode *empty = ordered.AddItem();
    EXPECT_EQ(ordered.TagName(), QStringLiteral("ol"));
    EXPECT_EQ(ordered.GetChildren(), (QList<INode *>{first, empty}));
    EXPECT_EQ(first->GetParent(), &ordered);
    EXPECT_EQ(first->TagName(), QStringLiteral("li"));
    EXPECT_EQ(first->GetText(), QStringLiteral("one"));
    EXPECT_EQ(first->GetClasses(), QStringList{QStringLiteral("done")});
    EXPECT_TRUE(empty->GetChildren().isEmpty());

    UnorderedListNode unordered;
    EXPECT_EQ(unordered.TagName(), QStringLiteral("ul"));
    // A class without a text makes an empty item.
    EXPECT_TRUE(unordered.AddItem(QString(), QStringLiteral("x"))->GetChildren().isEmpty());
}

TEST(ListNode, TextConstructorAlwaysAddsText)
{
    // The one-argument constructor adds a text child even for a null string.
    EXPECT_EQ(ListNode(QString()).GetChildren().size(), 1);
    EXPECT_TRUE(ListNode(QString(), QStringLiteral("c")).GetChildren().isEmpty());
}
