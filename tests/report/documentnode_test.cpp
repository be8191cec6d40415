/*
 * Checks DocumentNode's starting state, its keyword string and its ownership of header, footer and
 * watermark nodes. Ownership is measured with TrackedNode, whose destructions are counted in a
 * variable declared outside the document's block, so that it can still be read after the document
 * is gone.
 */
#include "report/documentnode.h"

#include "report/paragraphnode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"
#include "trackednode.h"

#include <gtest/gtest.h>

using namespace Report;

TEST(DocumentNode, NewDocumentHasDetachedPageAreas)
{
    // Read before construction, so that the creation time can be bracketed between two clock
    // readings.
    const QDateTime before = QDateTime::currentDateTime();
    DocumentNode document(QStringLiteral("Balance"), QStringLiteral("report"));
    EXPECT_EQ(document.TagName(), QStringLiteral("body"));
    EXPECT_EQ(document.GetTitle(), QStringLiteral("Balance"));
    EXPECT_EQ(document.GetClasses(), QStringList{QStringLiteral("report")});
    EXPECT_EQ(document.GetHeader()->TagName(), QStringLiteral("phead"));
    EXPECT_EQ(document.GetFooter()->TagName(), QStringLiteral("pfoot"));
    EXPECT_EQ(document.GetHeader()->GetParent(), nullptr);
    EXPECT_TRUE(document.GetChildren().isEmpty());
    EXPECT_EQ(document.GetWatermark(), nullptr);
    EXPECT_EQ(document.GetStartNumbering(), 1);
    EXPECT_GE(document.GetCreationTime(), before);
    EXPECT_LE(document.GetCreationTime(), QDateTime::currentDateTime());
}

TEST(DocumentNode, KeywordsAreBlankSeparated)
{
    DocumentNode document;
    document.AddKeyword(QStringLiteral("balance"));
    document.AddKeyword(QStringLiteral("2026"));
    EXPECT_EQ(document.GetKeywords(), QStringLiteral("balance 2026"));
}

TEST(DocumentNode, OwnsPageAreaContentAndWatermark)
{
    int destroyed = 0;
    {
        DocumentNode document;
        document.AddToHeader(new TrackedNode(&destroyed));
        document.AddToFooter(new TrackedNode(&destroyed));
        document.AddToHeader(nullptr);
        auto *first = new TrackedNode(&destroyed);
        document.SetWatermark(first);
        // Setting the current watermark again must not destroy it; only a different node replaces
        // and frees the old one, raising the count to 1.
        document.SetWatermark(first);
        EXPECT_EQ(destroyed, 0);
        document.SetWatermark(new TrackedNode(&destroyed));
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(document.GetHeader()->GetChildren().size(), 1);
        EXPECT_EQ(document.GetHeader()->GetChildren()[0]->GetParent(), document.GetHeader());
    }
    // Four in all: one header node, one footer node, the replaced watermark and the last one.
    EXPECT_EQ(destroyed, 4);
}
