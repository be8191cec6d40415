/*
 * Checks TipoCampoConParti, which treats a text such as "xxx:yyy/rrr" as numbered parts with an
 * optional remark at the end. Parts are found by cursor position or by index, and TipoConPartiInfo
 * reports which part was found and where it lies. The editing methods change the QString passed to
 * them, so each case works on a fresh copy. Most tests run a table against two shared objects, one
 * with a remark separator and one without, to show how the same text reads differently.
 */
#include "system/tipocampoconparti.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Without a remark separator "/" is an ordinary character, so in "xxx:yyy/rrr" the second part is
// "yyy/rrr".
const TipoCampoConParti kPlain(QLatin1Char(':'));
// Here "/" starts the remark, and a ":" after it no longer separates parts: "x:nnn/s:s" has two
// parts and the remark "s:s".
const TipoCampoConParti kRemark(QLatin1Char(':'), QLatin1Char('/'));

TEST(TipoCampoConParti, ConstructIds)
{
    // The level is the number of colons in front, so level 2 gives "::A" and level 0 leaves the
    // name as it is.
    EXPECT_EQ(TipoCampoConParti::ConstructId(S("A"), 2), S("::A"));
    EXPECT_EQ(TipoCampoConParti::ConstructId(QString(), 1), S(":"));
    EXPECT_EQ(TipoCampoConParti::ConstructId(S("A"), 0), S("A"));
    // "{}" stands for an empty part, so its id can be told apart from a bare level prefix.
    EXPECT_EQ(TipoCampoConParti::ConstructIdEmpty(0), S("{}"));
    EXPECT_EQ(TipoCampoConParti::ConstructIdEmpty(2), S("::{}"));
    // The level prefix is ":" whatever the separator.
    EXPECT_EQ(TipoCampoConParti(QLatin1Char('-')).GetPartId(S("1000-01"), 1), S(":01"));
}

struct CountCase
{
    const char *text;
    int plain;
    int withRemark;
};

TEST(TipoCampoConParti, GetPartCount)
{
    // The count is the number of separators plus one, so ":" has two empty parts and "::zzz" has
    // three. An empty text is the exception, with no parts at all.
    const CountCase cases[] = {
        {"", 0, 0},
        {"xxx", 1, 1},
        {":", 2, 2},
        {"xxx:yyy", 2, 2},
        {"::zzz", 3, 3},
        {"xxx:yyy/rrr", 2, 2},
    };
    for (const CountCase &c : cases) {
        EXPECT_EQ(kPlain.GetPartCount(S(c.text)), c.plain) << c.text;
        EXPECT_EQ(kRemark.GetPartCount(S(c.text)), c.withRemark) << c.text;
    }
}

// Shared by the tables for position, index and id. The GetPartId test does not check the last
// field, so its rows leave it at 0.
struct PartCase
{
    const TipoCampoConParti *parts;
    const char *text;
    int where; // position or index
    const char *expected;
    // Index of the part found, or a negative value: -1 when there is no such part, -2 when the
    // position lies in the remark.
    int id;
};

TEST(TipoCampoConParti, GetPartAtPos)
{
    // A position is a cursor place between characters. In "xxx:yyy" place 3 still belongs to "xxx"
    // and place 4 begins "yyy"; in "xxx::zzz" place 4 is the empty part between the separators.
    // The text has 8 characters, so 9 is past the end.
    const PartCase cases[] = {
        {&kPlain, "xxx", 0, "xxx", 0},
        {&kPlain, "xxx", 3, "xxx", 0},
        {&kPlain, "xxx:yyy", 3, "xxx", 0},
        {&kPlain, "xxx:yyy", 4, "yyy", 1},
        {&kPlain, "xxx::zzz", 4, "", 1},
        {&kPlain, "xxx::zzz", 5, "zzz", 2},
        {&kPlain, "xxx::zzz", 9, "", -1},
        {&kRemark, "bbb:9ooo/aaa", 8, "9ooo", 1},
        {&kRemark, "bbb:9ooo/aaa", 9, "", -2},
        {&kRemark, "a/b:c", 0, "a", 0},
    };
    for (const PartCase &c : cases) {
        TipoConPartiInfo info;
        EXPECT_EQ(c.parts->GetPartAtPos(S(c.text), c.where, &info), S(c.expected))
            << c.text << " at " << c.where;
        EXPECT_EQ(info.id, c.id) << c.text << " at " << c.where;
        EXPECT_EQ(c.parts->GetPartIndexAtPos(S(c.text), c.where), c.id) << c.text;
    }
    // An empty text gives index 0 even for a position beyond its end, unlike a filled text, which
    // gives -1.
    EXPECT_EQ(kPlain.GetPartIndexAtPos(QString(), 3), 0);
}

TEST(TipoCampoConParti, GetPartByIndex)
{
    // An empty part and a missing one both return empty text; only the id tells them apart. In
    // "xxx::zzz" index 1 gives id 1, while index 3 gives -1.
    const PartCase cases[] = {
        {&kPlain, "xxx", 0, "xxx", 0},
        {&kPlain, "xxx", 1, "", -1},
        {&kPlain, "xxx:yyy", 1, "yyy", 1},
        {&kPlain, "xxx::zzz", 1, "", 1},
        {&kPlain, "xxx::zzz", 2, "zzz", 2},
        {&kPlain, "xxx::zzz", 3, "", -1},
        {&kPlain, "xxx", -1, "", -1},
        {&kRemark, "x:nnn/s:s", 1, "nnn", 1},
        {&kRemark, "x:nnn/s:s", 2, "", -1},
    };
    for (const PartCase &c : cases) {
        TipoConPartiInfo info;
        EXPECT_EQ(c.parts->GetPartByIndex(S(c.text), c.where, &info), S(c.expected))
            << c.text << " index " << c.where;
        EXPECT_EQ(info.id, c.id) << c.text << " index " << c.where;
    }
}

TEST(TipoCampoConParti, GetPartId)
{
    // The id is one colon per level followed by the part's text. A missing part leaves just the
    // colons, so "xxx" with index 3 gives ":::".
    const PartCase cases[] = {
        {&kPlain, "", 0, "", 0},
        {&kPlain, "xxx", 0, "xxx", 0},
        {&kPlain, "xxx", 3, ":::", 0},
        {&kPlain, "xxx:yyy", 1, ":yyy", 0},
        {&kPlain, "xxx::zzz", 2, "::zzz", 0},
        {&kPlain, "xxx::zzz", 5, ":::::", 0},
    };
    for (const PartCase &c : cases)
        EXPECT_EQ(c.parts->GetPartId(S(c.text), c.where), S(c.expected))
            << c.text << " " << c.where;
}

TEST(TipoCampoConParti, GetRemark)
{
    for (const char *text : {"", "xxx", "/", "/a", "bbb:9ooo/aaa"})
        EXPECT_TRUE(kPlain.GetRemark(S(text)).isEmpty()) << text;
    EXPECT_EQ(kRemark.GetRemark(QString()), QString());
    EXPECT_EQ(kRemark.GetRemark(S("xxx")), QString());
    EXPECT_EQ(kRemark.GetRemark(S("/")), QString());
    EXPECT_EQ(kRemark.GetRemark(S("/a")), S("a"));
    EXPECT_EQ(kRemark.GetRemark(S("bbb:9ooo/aaa")), S("aaa"));
}

// Shared by all the editing tables. The remark and Normalize tests do not read the position, so
// their rows hold 0 there.
struct EditCase
{
    const TipoCampoConParti *parts;
    const char *text;
    int where;
    const char *part;
    const char *expected;
};

TEST(TipoCampoConParti, SetPartByIndex)
{
    // Missing parts are added as empty ones, ahead of the remark. "x:nnn/ss" has parts 0 and 1, so
    // setting part 4 adds three separators and gives "x:nnn:::z/ss". Clearing the last part
    // removes its separator too, so "xxx:yyy" becomes "xxx".
    const EditCase cases[] = {
        {&kPlain, "", 3, "xxx", ":::xxx"},
        {&kPlain, "", 0, "xxx", "xxx"},
        {&kPlain, "zzz", 1, "nnn", "zzz:nnn"},
        {&kPlain, "xxx::zzz", 1, "yyy", "xxx:yyy:zzz"},
        {&kPlain, "xxx:yyy", 1, "", "xxx"},
        {&kRemark, "x:nnn/ss", 4, "z", "x:nnn:::z/ss"},
        {&kRemark, "x:nnn/s:s", 3, "z", "x:nnn::z/s:s"},
        {&kRemark, "/ss", 2, "z", "::z/ss"},
    };
    for (const EditCase &c : cases) {
        QString text = S(c.text);
        TipoConPartiInfo info;
        c.parts->SetPartByIndex(text, c.where, S(c.part), &info);
        EXPECT_EQ(text, S(c.expected)) << c.text << " index " << c.where;
        // Clearing a part can remove it from the text, so its index and range are checked just for
        // parts that were given a text.
        if (*c.part) {
            EXPECT_EQ(info.id, c.where) << c.text;
            // The range starts at the first character and ends one past the last, measured in the
            // text after the change.
            EXPECT_EQ(text.mid(info.start, info.end - info.start), S(c.part)) << c.text;
        }
    }
}

TEST(TipoCampoConParti, SetPartAtPos)
{
    // A position past the end changes nothing. In "aa:bb/rem" place 7 lies in the remark, so the
    // remark is replaced and the parts stay.
    const EditCase cases[] = {
        {&kPlain, "xxx::zzz", 5, "xxx", "xxx::xxx"},
        {&kPlain, "xxx::zzz", 10, "xxx", "xxx::zzz"},
        {&kPlain, "xxx::zzz", 4, "y", "xxx:y:zzz"},
        {&kRemark, "aa:bb/rem", 7, "new", "aa:bb/new"},
    };
    for (const EditCase &c : cases) {
        QString text = S(c.text);
        c.parts->SetPartAtPos(text, c.where, S(c.part));
        EXPECT_EQ(text, S(c.expected)) << c.text << " at " << c.where;
    }
}

TEST(TipoCampoConParti, RemoveParts)
{
    // Separators in front of later parts stay, so those parts keep their index: removing the first
    // part of "xxx::zzz" gives "::zzz". A position in the remark removes nothing.
    const EditCase atPos[] = {
        {&kPlain, "xxx::zzz", 1, "", "::zzz"},
        {&kPlain, "::zzz", 0, "", "::zzz"},
        {&kPlain, "", 0, "", ""},
        {&kPlain, "xxx:yyy", 5, "", "xxx"},
        {&kRemark, "xxx:yyy/r", 9, "", "xxx:yyy/r"},
    };
    for (const EditCase &c : atPos) {
        QString text = S(c.text);
        c.parts->RemovePartAtPos(text, c.where);
        EXPECT_EQ(text, S(c.expected)) << c.text << " at " << c.where;
    }
    // Removing the last part takes all the separators left at the end with it, so "xxx::zzz"
    // becomes "xxx" and not "xxx::". An index without a part leaves the text alone.
    const EditCase byIndex[] = {
        {&kPlain, "xxx::zzz", 2, "", "xxx"},
        {&kPlain, "xxx::zzz", 0, "", "::zzz"},
        {&kPlain, "xxx::zzz", 7, "", "xxx::zzz"},
    };
    for (const EditCase &c : byIndex) {
        QString text = S(c.text);
        c.parts->RemovePartByIndex(text, c.where);
        EXPECT_EQ(text, S(c.expected)) << c.text << " index " << c.where;
    }
}

TEST(TipoCampoConParti, Remarks)
{
    // An empty remark removes its separator but leaves the parts untouched, so "xxx:/eee" keeps
    // its last colon. Without a remark separator the call has no effect, even on an empty text.
    const EditCase setRemark[] = {
        {&kRemark, "xxx::zzz/eee", 0, "", "xxx::zzz"},
        {&kRemark, "xxx::zzz", 0, "mmm", "xxx::zzz/mmm"},
        {&kRemark, "xxx::zzz/eee", 0, "mmm", "xxx::zzz/mmm"},
        {&kRemark, "", 0, "xxx", "/xxx"},
        {&kRemark, "xxx:/eee", 0, "", "xxx:"},
        {&kPlain, "xxx::zzz/eee", 0, "", "xxx::zzz/eee"},
        {&kPlain, "", 0, "xxx", ""},
    };
    for (const EditCase &c : setRemark) {
        QString text = S(c.text);
        c.parts->SetRemark(text, S(c.part));
        EXPECT_EQ(text, S(c.expected)) << c.text << " remark " << c.part;
    }
    QString text = S("xxx:/eee");
    // Unlike setting an empty remark, this also drops separators left at the end of the parts, so
    // the result is "xxx" and not "xxx:".
    kRemark.RemoveRemark(text);
    EXPECT_EQ(text, S("xxx"));
    text = S("xxx:/eee");
    kPlain.RemoveRemark(text);
    EXPECT_EQ(text, S("xxx:/eee"));
}

TEST(TipoCampoConParti, Normalize)
{
    // Separators with nothing after them are dropped, also when both kinds meet: "xxx:/" loses the
    // slash and then the colon. The end of a remark is trimmed too, but kPlain keeps "/" because
    // it is plain text there.
    const EditCase cases[] = {
        {&kRemark, "xxx::", 0, "", "xxx"},
        {&kRemark, "xxx/", 0, "", "xxx"},
        {&kRemark, "xxx:/", 0, "", "xxx"},
        {&kRemark, "xxx/a:", 0, "", "xxx/a"},
        {&kPlain, "xxx/", 0, "", "xxx/"},
    };
    for (const EditCase &c : cases) {
        QString text = S(c.text);
        c.parts->Normalize(text);
        EXPECT_EQ(text, S(c.expected)) << c.text;
    }
}

} // namespace
