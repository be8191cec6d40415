#include "testunit/base/reporttab_test.h"

#include "report/textformatter.h"
#include "testunit/comparewhere.h"

#include <QtTest/QTest>

#include <initializer_list>

namespace {

const QString kPercorso = QStringLiteral("C:/Documenti/test.pdf"); // 21 characters

// One format and what it makes of the path, of "aaa" and of the empty text
// (which stays empty); a null text for "aaa" leaves both out.
struct Formato
{
    const char *formato;
    bool link;
    bool symbol;
    const char *percorso;
    const char *aaa;
};

void VerificaFormati(std::initializer_list<Formato> formati)
{
    TextFormatter textFormatter;
    QCOMPARE(textFormatter.Format(kPercorso), kPercorso);
    for (const Formato &f : formati) {
        const QByteArray dove = '"' + QByteArray(f.formato) + '"';
        QVERIFY_AT(dove, textFormatter.ParseFormat(QLatin1String(f.formato)));
        QVERIFY_AT(dove, textFormatter.IsValid());
        QCOMPARE_AT(dove, textFormatter.IsLink(), f.link);
        QCOMPARE_AT(dove, textFormatter.ShowSymbol(), f.symbol);
        QCOMPARE_AT(dove, textFormatter.Format(kPercorso), QString(QLatin1String(f.percorso)));
        // Formatting does not change the formatter.
        QCOMPARE_AT(dove, textFormatter.Format(kPercorso), QString(QLatin1String(f.percorso)));
        if (!f.aaa)
            continue;
        QCOMPARE_AT(dove, textFormatter.Format(QStringLiteral("aaa")), QString(QLatin1String(f.aaa)));
        QCOMPARE_AT(dove, textFormatter.Format(QString()), QString());
    }
}

} // namespace

void TestTextFormat::testConstructor()
{
    TextFormatter textFormatter;
    QVERIFY(textFormatter.IsValid());
    QVERIFY(!textFormatter.IsLink());
    QVERIFY(!textFormatter.ShowSymbol());
    QCOMPARE(textFormatter.Format("C:/test"), QString("C:/test"));
}

void TestTextFormat::testConstructorQString()
{
    TextFormatter textFormatter(":link:symbol:");
    QVERIFY(textFormatter.IsValid());
    QVERIFY(textFormatter.IsLink());
    QVERIFY(textFormatter.ShowSymbol());
    QCOMPARE(textFormatter.Format("C:/test"), QString(">>"));
}

void TestTextFormat::testFormatClip()
{
    // A positive clip keeps the start, a negative one the end; -1 the last
    // character. The empty format, ":0:" and "0" format nothing.
    VerificaFormati({{":6:", false, false, "C:/Doc", "aaa"},
                     {":6:", false, false, "C:/Doc", "aaa"},
                     {":-7:", false, false, "est.pdf", "aaa"},
                     {":-1:", false, false, "f", "a"},
                     {"", false, false, "C:/Documenti/test.pdf", "aaa"},
                     {":0:", false, false, "C:/Documenti/test.pdf", "aaa"},
                     {"0", false, false, "C:/Documenti/test.pdf", "aaa"}});
}

void TestTextFormat::testFormatEllipsis()
{
    // A cut text gives its last (first, for a negative clip) three kept characters
    // to "..."; a text that fits stays whole. The file name comes before the clip.
    VerificaFormati({{":6:ellipsis:", false, false, "C:/...", "aaa"},
                     {":-7:ellipsis:", false, false, "....pdf", "aaa"},
                     {":1:ellipsis:", false, false, "...", "..."},
                     {"::link:file:7:ellipsis:", true, false, "test...", "aaa"}});
}

void TestTextFormat::testFormatLink()
{
    VerificaFormati({{":link:", true, false, "C:/Documenti/test.pdf", nullptr},
                     {":link:symbol:", true, true, ">>", nullptr},
                     {":link:file:", true, false, "test.pdf", nullptr},
                     {":link:file:4:", true, false, "test", nullptr},
                     {":link:file:-4:", true, false, ".pdf", nullptr}});
}

void TestTextFormat::testFormatFile()
{
    VerificaFormati({{":file:", false, false, "test.pdf", nullptr},
                     {":file:3:", false, false, "tes", nullptr},
                     {":file:-5:", false, false, "t.pdf", nullptr}});
    if (QTest::currentTestFailed())
        return;
    // A path stored on Windows shows its file name on every system.
    TextFormatter textFormatter(":file:");
    QCOMPARE(textFormatter.Format("C:\\Documenti\\test.pdf"), QString("test.pdf"));
    QCOMPARE(textFormatter.Format("C:\\Documenti/sub\\test.pdf"), QString("test.pdf"));
    QCOMPARE(textFormatter.Format("test.pdf"), QString("test.pdf"));
}

void TestTextFormat::testParseFormat()
{
    // Each format starts from nothing: the empty one makes a new formatter again.
    TextFormatter textFormatter;
    QVERIFY(textFormatter.ParseFormat(":link:symbol:"));
    QVERIFY(textFormatter.IsValid());
    QVERIFY(textFormatter.IsLink());
    QVERIFY(textFormatter.ShowSymbol());
    QCOMPARE(textFormatter.Format("C:/test"), QString(">>"));
    QVERIFY(textFormatter.ParseFormat(QString()));
    QVERIFY(textFormatter.IsValid());
    QVERIFY(!textFormatter.IsLink());
    QVERIFY(!textFormatter.ShowSymbol());
    QCOMPARE(textFormatter.Format("C:/test"), QString("C:/test"));
}
