#include "report/fontencoding.h"

#include "report/icjkfonttarget.h"

#include <QTextCodec>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Report;

namespace {
struct RecordingCjkTarget : ICjkFontTarget
{
    void EnableChineseFonts() override { calls << QStringLiteral("zh"); }
    void EnableJapaneseFonts() override { calls << QStringLiteral("ja"); }
    void EnableKoreanFonts() override { calls << QStringLiteral("ko"); }
    QStringList calls;
};
} // namespace

TEST(FontEncoding, CodePageTable)
{
    struct Case
    {
        int type;
        const char *codec;
        const char *encoder;
    };
    const Case cases[] = {
        {0, "windows-1252", "CP1252"},
        {1, "windows-1252", "CP1252"},
        {2, "windows-1251", "CP1251"},
        {3, "windows-1256", "CP1256"},
        {4, "windows-1253", "CP1253"},
        {5, "windows-1255", "CP1255"},
        {6, "TIS-620", "ISO8859-11"},
        {7, "windows-1258", "CP1258"},
        {8, "GBK", "GBK-EUC-H"},
        {9, "EUC-JP", "EUC-H"},
        {10, "EUC-KR", "KSC-EUC-H"},
        {11, "windows-1252", "CP1252"},
        {12, "windows-1252", "CP1252"},
        {13, "UTF-8", "UTF-8"},
        {-1, "windows-1252", "CP1252"},
        {99, "windows-1252", "CP1252"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(EncodingName(c.type), c.encoder) << c.type;
        QTextCodec *codec = CodecForEncoding(c.type);
        ASSERT_NE(codec, nullptr) << c.type;
        EXPECT_EQ(codec, QTextCodec::codecForName(c.codec)) << c.type;
        EXPECT_EQ(FontEncoding(c.type).codec, codec) << c.type;
    }
    const FontEncoding fallback;
    EXPECT_EQ(fallback.type, 0);
    EXPECT_EQ(fallback.codec, QTextCodec::codecForName("Windows-1252"));
}

TEST(FontEncoding, ChooseEncodingTakesTheFirstCodePageThatFits)
{
    struct Case
    {
        const char *text;
        int type;
        const char *cjkCall;
    };
    const Case cases[] = {
        {"", 1, ""},
        {"Plain ASCII", 1, ""},
        {"Caf\xc3\xa9", 1, ""},                      // é
        {"Total \xd0\x96", 2, ""},                   // Cyrillic Zhe
        {"\xce\xb1\xce\xb2", 4, ""},                 // Greek alpha beta
        {"\xe0\xb8\x81", 6, ""},                     // Thai ko kai
        {"\xe4\xb8\xad\xe6\x96\x87", 8, "zh"},       // Chinese
        {"\xed\x95\x9c\xea\xb8\x80", 10, "ko"},      // Hangul
        {"\xd0\x96\xe0\xb8\x81\xed\x95\x9c", 0, ""}, // Cyrillic, Thai and Hangul together
        {" ~", 1, ""},                               // the printable ends
        {"tab\tand\nline", 1, ""},
        {"del\x7f", 1, ""},
    };
    for (const Case &c : cases) {
        RecordingCjkTarget target;
        const FontEncoding encoding = ChooseEncoding(QString::fromUtf8(c.text), &target);
        EXPECT_EQ(encoding.type, c.type) << c.text;
        EXPECT_EQ(encoding.codec, CodecForEncoding(c.type)) << c.text;
        EXPECT_EQ(target.calls.join(QString()), QString::fromUtf8(c.cjkCall)) << c.text;
        // The type alone, found without trying the code pages for printable ASCII.
        RecordingCjkTarget typeTarget;
        EXPECT_EQ(ChooseEncodingType(QString::fromUtf8(c.text), &typeTarget), c.type) << c.text;
        EXPECT_EQ(typeTarget.calls, target.calls) << c.text;
    }
    EXPECT_EQ(ChooseEncoding(QString::fromUtf8("\xe4\xb8\xad"), nullptr).type, 8);
}

TEST(FontEncoding, EncodeText)
{
    QByteArray bytes("stale");
    EXPECT_TRUE(EncodeText(QString(), nullptr, &bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(EncodeText(QStringLiteral("a"), nullptr, &bytes));

    QTextCodec *western = CodecForEncoding(1);
    // "e" and a combining acute accent normalise to the one character 0xE9.
    EXPECT_TRUE(EncodeText(QString::fromUtf8("e\xcc\x81"), western, &bytes));
    EXPECT_EQ(bytes, QByteArray("\xe9"));
    EXPECT_FALSE(EncodeText(QString::fromUtf8("a\xd0\x96"), western, &bytes));
    EXPECT_EQ(bytes.size(), 2);
    EXPECT_EQ(bytes.at(0), 'a');
    EXPECT_TRUE(EncodeText(QStringLiteral("abc"), western, nullptr));
}

// Printable ASCII skips the codec where the code page keeps it byte for byte: the bytes must be
// the codec's own in every code page, and control characters still go through the codec.
TEST(FontEncoding, AsciiTextEncodesAsTheCodecDoes)
{
    QByteArray ascii;
    for (int c = 0x20; c < 0x7f; ++c)
        ascii.append(char(c));
    const QString printable = QString::fromLatin1(ascii);
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
        SCOPED_TRACE(type);
        QTextCodec *codec = CodecForEncoding(type);
        ASSERT_NE(codec, nullptr);
        QByteArray bytes;
        EXPECT_EQ(EncodeText(printable, codec, &bytes), codec->canEncode(printable));
        EXPECT_EQ(bytes, codec->fromUnicode(printable));
        // Twice, so a remembered probe answers the same.
        EXPECT_TRUE(EncodeText(QStringLiteral("1'250.50"), codec, &bytes));
        EXPECT_EQ(bytes, QByteArray("1'250.50"));
    }
    QByteArray bytes;
    const QString conControllo = QStringLiteral("a") + QChar(0) + QStringLiteral("\tb");
    EXPECT_TRUE(EncodeText(conControllo, CodecForEncoding(1), &bytes));
    EXPECT_EQ(bytes, QByteArray("a \tb"));
}

// The one-pass copy the PDF device takes for printable ASCII: it answers as the printable check
// does, gives the bytes every code page that keeps ASCII would give, and the type it stands for
// is the one the code pages give such a text.
TEST(FontEncoding, PrintableAsciiCopyIsTheCodePagesBytes)
{
    ASSERT_EQ(PrintableAsciiType(), 1);
    const QString texts[] = {QString(),
                             QStringLiteral("1'250.50"),
                             QStringLiteral(" ~(a)\\b{c}%"),
                             QStringLiteral("a\tb"),
                             QStringLiteral("a") + QChar(0x7f),
                             QString::fromUtf8("caf\xc3\xa9"),
                             QString::fromUtf8("\xf0\x9f\x98\x80"),
                             QStringLiteral("end") + QChar(0x1f)};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        QByteArray bytes("stale bytes");
        const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
        EXPECT_EQ(CopyPrintableAscii(text, &bytes), printable);
        if (!printable)
            continue;
        EXPECT_EQ(ChooseEncodingType(text), PrintableAsciiType());
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            SCOPED_TRACE(type);
            QByteArray encoded;
            EncodeText(text, CodecForEncoding(type), &encoded);
            if (KeepsPrintableAscii(type)) {
                EXPECT_EQ(bytes, encoded);
            }
        }
    }
    EXPECT_TRUE(KeepsPrintableAscii(1));
    EXPECT_TRUE(KeepsPrintableAscii(13));
}

// Longer texts are checked and copied several units at a time: a unit just outside printable
// ASCII at any place, in a block or in the units after the last block, is still found, and a
// printable text of any length keeps every byte in its place.
TEST(FontEncoding, PrintableAsciiCopyOfLongTextsFindsEveryUnit)
{
    const ushort outside[] = {0x00, 0x1f, 0x7f, 0x80, 0xa0, 0x120, 0x7f20, 0x8020, 0xff20, 0xffff};
    for (const int length : {7, 8, 9, 15, 16, 17, 31, 33, 64}) {
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(ushort(0x20 + (i * 37) % 0x5f)));
        QByteArray bytes;
        ASSERT_TRUE(CopyPrintableAscii(text, &bytes)) << length;
        EXPECT_EQ(bytes, text.toLatin1()) << length;
        for (int at = 0; at < length; ++at) {
            for (const ushort unit : outside) {
                QString changed = text;
                changed[at] = QChar(unit);
                EXPECT_FALSE(CopyPrintableAscii(changed, &bytes))
                    << length << ' ' << at << ' ' << unit;
            }
        }
    }
}
