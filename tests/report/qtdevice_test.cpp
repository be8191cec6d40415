/*
 * Checks how QtDevice measures and draws report content, against Qt's own metrics, image pixels
 * and a printed PDF. Measuring works with a font from GetFont and takes the resolution from the
 * paint device, given to the constructor or to SetPaintDevice. Drawing needs BeginPaint as well,
 * and EndPaint comes before the pixels or the file are read. Coordinates and sizes are in points,
 * so the drawing tests on images choose 72 dots per inch for one pixel a point and 144 for two.
 * Images come by name from a file provider.
 */
#include "report/qtdevice.h"

#include "report/qtfont.h"
#include "report/qtimage.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// A white image at the resolution, in dots per inch.
QImage WhiteImage(int dpi, int side = 100)
{
    QImage image(side, side, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre and an inch is 0.0254 metres: 144 dots per
    // inch become 5669.29, rounded to 5669.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Texts like a table report's cells: amounts, dates, account and document numbers, words
// with the kerned pairs of Latin fonts, random printable ASCII (inner spaces, doubled ones),
// and texts the pair tables leave to Qt (accents, tabs, edge spaces, empty).
QStringList CellTexts(int count)
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(20260);
    const auto digits = [&](int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QChar('0' + random.bounded(10));
        return text;
    };
    const QStringList words = {QStringLiteral("Transaction"), QStringLiteral("AVAWAY"),
                               QStringLiteral("Tr"), QStringLiteral("To."), QStringLiteral("LT"),
                               QStringLiteral("journal"), QStringLiteral("office"),
                               QStringLiteral("P.O."), QStringLiteral("fill"), QStringLiteral("11")};
    // These nine texts come first, whatever the count; a count below nine still returns all of
    // them.
    QStringList texts = {QString(), QStringLiteral(" "), QStringLiteral(" x"), QStringLiteral("x "),
                         QStringLiteral("caff\u00e8"), QStringLiteral("a\tb"),
                         QStringLiteral("\u20ac 12.50"), QStringLiteral("1111"), QStringLiteral("_")};
    while (texts.size() < count) {
        switch (random.bounded(7)) {
        case 0:
            texts << (random.bounded(3) == 0 ? QStringLiteral("-") : QString()) + digits(1 + random.bounded(7))
                         + QLatin1Char(random.bounded(2) ? '.' : ',') + digits(2);
            break;
        case 1:
            texts << digits(2) + QLatin1Char('.') + digits(2) + QLatin1Char('.') + digits(4);
            break;
        case 2:
            texts << digits(4) + QLatin1Char('-') + digits(2) + QLatin1Char('-') + digits(2);
            break;
        case 3:
            texts << digits(1 + random.bounded(4)) + QLatin1Char(random.bounded(2) ? '.' : '/')
                         + digits(1 + random.bounded(5));
            break;
        case 4: {
            QStringList picked;
            // n is drawn once, before the loop, which gives one to six parts. About two out of
            // three are words, the others numbers of three digits.
            for (int i = 0, n = 1 + random.bounded(6); i < n; ++i)
                picked << (random.bounded(3) ? words.at(random.bounded(words.size())) : digits(3));
            texts << picked.join(QLatin1Char(' '));
            break;
        }
        // Both 5 and 6 end here, so this kind comes up about twice as often as each of the others.
        // The characters run from 0x20, the space, to 0x7e, the tilde, as bounded(0x5f) gives at
        // most 0x5e.
        default: {
            QString text;
            for (int i = 0, n = 1 + random.bounded(30); i < n; ++i)
                text += QChar(0x20 + random.bounded(0x5f));
            texts << text;
            break;
        }
        }
    }
    return texts;
}

} // namespace

// The sizes summed from the fonts' pair advances are Qt's own, on the report's fonts at the
// preview's, a printer's and the screen's resolutions.
TEST(QtDevice, SummedTextSizesAreQtsLayout)
{
    const QStringList texts = CellTexts(5000);
    struct Font
    {
        const char *name;
        double size;
        bool bold;
        bool italic;
    };
    const Font fonts[] = {{"Helvetica", 9, false, false}, {"Helvetica", 10, true, false},
                          {"Helvetica", 8, false, true},  {"Times", 11, false, false},
                          {"Courier", 9, true, false},    {"", 12, false, false}};
    for (const int dpi : {1200, 600, 96}) {
        QImage target = WhiteImage(dpi, 10);
        for (const Font &f : fonts) {
            SCOPED_TRACE(testing::Message() << f.name << " " << f.size << " bold " << f.bold
                                            << " italic " << f.italic << " at " << dpi);
            const QString name = QString::fromLatin1(f.name);
            // A static switch, shared by all devices: it is on while the first device lays out
            // each text for the expected sizes, and off again before the second one measures.
            QtDevice::measureEveryText = true;
            QtDevice laidOut(&target);
            IBaseFont *oldFont = laidOut.GetFont(name, f.size, f.bold, f.italic);
            ASSERT_NE(oldFont, nullptr);
            std::vector<QSizeF> expected;
            for (const QString &text : texts)
                expected.push_back(laidOut.GetTextSize(oldFont, text));
            QtDevice::measureEveryText = false;
            EXPECT_EQ(laidOut.GetSummedTextCount(), 0);

            QtDevice summed(&target);
            IBaseFont *font = summed.GetFont(name, f.size, f.bold, f.italic);
            int wrong = 0;
            for (int i = 0; i < texts.size(); ++i) {
                const QSizeF size = summed.GetTextSize(font, texts.at(i));
                // wrong counts each difference, but only the first five for a font and resolution
                // are printed. The comparison is that of QSizeF, which lets tiny rounding
                // differences pass.
                if (size != expected.at(size_t(i)) && ++wrong <= 5)
                    ADD_FAILURE() << "\"" << texts.at(i).toStdString() << "\": "
                                  << size.width() << " x " << size.height() << " instead of "
                                  << expected.at(size_t(i)).width() << " x "
                                  << expected.at(size_t(i)).height();
            }
            EXPECT_EQ(wrong, 0);
            // The table comes after the first few thousand texts; most of the rest is summed.
            EXPECT_GT(summed.GetSummedTextCount(), 2000);
        }
    }
    // Without a paint device every text is still laid out.
    QtDevice bare;
    IBaseFont *font = bare.GetFont(QStringLiteral("Helvetica"), 9, false, false);
    for (const QString &text : texts)
        bare.GetTextSize(font, text);
    EXPECT_EQ(bare.GetSummedTextCount(), 0);
}

TEST(QtDevice, FontsAreWholePointsButMeasureTheRequestedHeight)
{
    QImage target = WhiteImage(72);
    QtDevice device(&target);
    IBaseFont *font = device.GetFont(QStringLiteral("Arial"), 10.5, false, false);
    ASSERT_NE(font, nullptr);
    auto *qfont = static_cast<QFont *>(font->GetNativeFont());
    ASSERT_NE(qfont, nullptr);
    // The font itself is cut to 10 whole points, while the text height below stays at the
    // requested 10.5.
    EXPECT_EQ(qfont->pointSize(), 10);
    EXPECT_EQ(qfont->weight(), int(QFont::Normal));
    EXPECT_EQ(device.GetTextSize(font, QStringLiteral("Text")).height(), 10.5);
    EXPECT_GT(device.GetTextSize(font, QStringLiteral("Text")).width(), 0);
    // The same request returns the same font object. The name counts with its case, so "arial"
    // gets an object of its own.
    EXPECT_EQ(device.GetFont(QStringLiteral("Arial"), 10.5, false, false), font);
    EXPECT_NE(device.GetFont(QStringLiteral("arial"), 10.5, false, false), font);
    IBaseFont *bold = device.GetFont(QStringLiteral("Arial"), 12, true, true);
    EXPECT_EQ(static_cast<QFont *>(bold->GetNativeFont())->weight(), int(QFont::Bold));
    EXPECT_TRUE(static_cast<QFont *>(bold->GetNativeFont())->italic());
    EXPECT_EQ(device.GetTextSize(nullptr, QStringLiteral("x")), QSizeF(0, 0));
}

TEST(QtDevice, MetricsConvertByTheDeviceResolution)
{
    QImage target = WhiteImage(144);
    QtDevice device(&target);
    IBaseFont *font = device.GetFont(QString(), 12, false, false);
    // The metrics are taken for the image, so they are in its pixels; at 144 dots per inch each is
    // half a point, hence the factor 0.5 below.
    const QFontMetrics metrics(*static_cast<QFont *>(font->GetNativeFont()), &target);
    // The ascent is one point less than Qt's: 24 pixels would give 12 - 1 = 11 points.
    EXPECT_DOUBLE_EQ(device.GetAscent(font), metrics.ascent() * 0.5 - 1);
    // This is the font's leading, the extra space between lines, and not the full line height.
    EXPECT_DOUBLE_EQ(device.GetLineHeight(font), metrics.leading() * 0.5);
    const QString text = QStringLiteral("A rather long line of text");
    EXPECT_EQ(device.GetFittingLength(font, text, 10000), text.size());
    const int fitting = device.GetFittingLength(font, text, 30);
    EXPECT_LT(fitting, text.size());
    EXPECT_GT(fitting, 0);
    // Without a paint device nothing is measured against pixels.
    QtDevice bare;
    IBaseFont *bareFont = bare.GetFont(QString(), 12, false, false);
    EXPECT_EQ(bare.GetAscent(bareFont), 0);
    EXPECT_EQ(bare.GetLineHeight(bareFont), 0);
    EXPECT_EQ(bare.GetFittingLength(bareFont, text, 1), text.size());
}

TEST(QtDevice, DrawingNeedsAnActivePainter)
{
    QImage target = WhiteImage(144);
    QtDevice device;
    device.SetPaintDevice(&target);
    // Pixel 25 is 12.5 points, inside this rectangle, so the white found there shows that nothing
    // was drawn: a paint device alone starts no painter.
    device.DrawFill(Qt::red, QRectF(10, 10, 10, 10));
    EXPECT_EQ(target.pixelColor(25, 25), QColor(Qt::white));

    device.BeginPaint(&target);
    ASSERT_NE(device.GetPainter(), nullptr);
    device.DrawFill(Qt::red, QRectF(10, 10, 10, 10)); // points: pixels 20 to 40
    // A colour with alpha 0 leaves the pixels alone. This rectangle covers pixels 0 to 100, so if
    // the alpha were ignored the checks at 15 and 41 would find blue.
    device.DrawFill(QColor(0, 0, 255, 0), QRectF(0, 0, 50, 50));
    device.EndPaint();
    EXPECT_EQ(target.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(15, 15), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(41, 41), QColor(Qt::white));

    // A null image cannot be painted on, so no painter is left, and the call of DrawFill below has
    // to return without drawing.
    QImage nothing;
    device.BeginPaint(&nothing);
    EXPECT_EQ(device.GetPainter(), nullptr);
    device.DrawFill(Qt::red, QRectF(0, 0, 10, 10));
}

TEST(QtDevice, StatesKeepTransformsAndRestoreDropsTheClip)
{
    QImage target = WhiteImage(72);
    QtDevice device(&target);
    device.BeginPaint(&target);
    QPainter *painter = device.GetPainter();
    ASSERT_NE(painter, nullptr);
    device.SaveState();
    device.SetTransform(QTransform::fromTranslate(30, 40));
    // At 72 dots per inch a point is a pixel, so the painter shows the shift of 30 unchanged.
    EXPECT_EQ(painter->transform().dx(), 30);
    // The clip follows the transform: it lies at 30 to 40 across and 40 to 50 down. The fill would
    // reach 50 and 60, so pixel 35, 45 turns blue and 45, 55 stays white.
    device.SetClipRect(QRectF(0, 0, 10, 10));
    EXPECT_TRUE(painter->hasClipping());
    device.DrawFill(Qt::blue, QRectF(0, 0, 20, 20));
    device.RestoreState();
    EXPECT_FALSE(painter->hasClipping());
    EXPECT_TRUE(painter->transform().isIdentity());
    device.RestoreState(); // nothing saved: only the clip goes
    device.EndPaint();
    EXPECT_EQ(target.pixelColor(35, 45), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(45, 55), QColor(Qt::white)) << "clipped";
}

TEST(QtDevice, ImagesFromTheProvider)
{
    MemoryFileProvider provider;
    provider.Add(QStringLiteral("red.png"), SquareImage(Qt::red, "PNG", 16));
    provider.Add(QStringLiteral("bad.bin"), QByteArray("garbage"));
    QtDevice device;
    device.SetFileProvider(&provider);
    struct Case
    {
        const char *name;
        bool found;
        bool valid;
        QSizeF size;
    };
    // An image that cannot be used reports 18 by 20, whether its data is bad or the file is
    // missing, so a caller has a size to work with in each case.
    const Case cases[] = {
        {"red.png", true, true, QSizeF(16, 16)},
        {"bad.bin", true, false, QSizeF(18, 20)},
        {"unopenable", false, false, QSizeF(18, 20)},
        {"absent.png", false, false, QSizeF(18, 20)},
    };
    for (const Case &c : cases) {
        IBaseImage *image = device.GetImage(QString::fromUtf8(c.name));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetName(), QString::fromUtf8(c.name));
        EXPECT_EQ(image->IsFound(), c.found) << c.name;
        EXPECT_EQ(image->IsValid(), c.valid) << c.name;
        EXPECT_EQ(image->GetSize(), c.size) << c.name;
        // A second request returns the same object, for failed images too.
        EXPECT_EQ(device.GetImage(QString::fromUtf8(c.name)), image);
    }
}

TEST(QtDevice, PdfPrinterReceivesTextAndPlaceholders)
{
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString path =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("qtdevice.pdf"));
    MemoryFileProvider provider;
    provider.Add(QStringLiteral("red.png"), SquareImage(Qt::red, "PNG"));
    {
        // The printer is declared before the device, so the device, which was given its address,
        // is destroyed first. Both are gone before the file is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QtDevice device;
        device.SetFileProvider(&provider);
        device.SetPaintDevice(&printer);
        IBaseFont *font = device.GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
        ASSERT_GT(device.GetTextSize(font, QStringLiteral("Printed")).width(), 0);
        device.BeginPaint(&printer);
        ASSERT_NE(device.GetPainter(), nullptr);
        device.SaveState();
        device.DrawText(QStringLiteral("Printed through the painter"),
                        QRectF(20, 20, 300, 20),
                        font,
                        Qt::black,
                        false);
        device.DrawImage(
            device.GetImage(QStringLiteral("red.png")), QRectF(20, 60, 40, 40), true, false);
        // The image is not found, so a message with its name is drawn as text, which the last
        // check looks for.
        device.DrawImage(
            device.GetImage(QStringLiteral("unopenable")), QRectF(20, 120, 300, 30), false, false);
        device.DrawLine(Qt::black, 1, 1, QPointF(20, 160), QPointF(300, 160));
        device.DrawEllipse(Qt::green, QRectF(20, 170, 30, 20));
        device.AddAnchor(QStringLiteral("ignored"), QPointF());
        device.RestoreState();
        device.EndPaint();
    }
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Printed through the painter"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Image not found: 'unopenable'")))
        << text.toStdString();
}
