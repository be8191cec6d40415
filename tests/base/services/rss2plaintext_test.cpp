/*
 * Checks the conversion of an RSS description to plain text: the link to the item itself becomes
 * "...", other tags go but their text stays, and runs of blanks shrink to one.
 */
#include "base/services/rss2plaintext.h"

#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(Rss2PlainText, LinkWithPatternCharactersMatchesLiterally)
{
    const QString link = QStringLiteral("https://example.org/a(1)+b?x=1");
    const QString testo = QStringLiteral("New   version <a href=\"") + link
                          + QStringLiteral("\">more</a> <i>now</i>  out");
    // Brackets, plus, dot and question mark in the link must not act as pattern characters, or
    // this anchor would not be found.
    EXPECT_EQ(Rss2PlainText(testo, link), QStringLiteral("New version ... now out"));
    // A link that only matches when read as a pattern is left alone.
    EXPECT_EQ(Rss2PlainText(QStringLiteral("<a href=\"aab\">x</a>"), QStringLiteral("a+b")),
              QStringLiteral("x"));
}

TEST(Rss2PlainText, GreedyFromTheItemLinkToTheLastAnchor)
{
    const QString testo = QStringLiteral("A <a href=\"L\">one</a>\nB <a href=\"M\">two</a> C");
    // The match runs across the line break to the last closing anchor, so "one", B and the second
    // link all vanish into the dots.
    EXPECT_EQ(Rss2PlainText(testo, QStringLiteral("L")), QStringLiteral("A ... C"));
}

TEST(Rss2PlainText, TagsDroppedAndBlanksCollapsed)
{
    EXPECT_EQ(Rss2PlainText(QStringLiteral("A <b>bold</b>   word"), QStringLiteral("x")),
              QStringLiteral("A bold word"));
    // The remembered blank survives a tag.
    EXPECT_EQ(Rss2PlainText(QStringLiteral("a <br/> b"), QString()), QStringLiteral("a b"));
    EXPECT_EQ(Rss2PlainText(QString(), QStringLiteral("x")), QString());
}

} // namespace
