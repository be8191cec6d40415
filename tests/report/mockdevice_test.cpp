/*
 * Checks the two halves of the mock device: measuring by fixed formulas, with no native font
 * behind a font object, and recording drawing calls as maps that are read back by key. Fonts and
 * images come from caches, so the tests compare pointers. The missing-image test builds on the
 * recording: it lets DrawMissingImage draw on the mock and reads the calls back in order.
 */
#include "report/mockdevice.h"

#include "report/missingimage.h"

#include <gtest/gtest.h>

using namespace Report;

TEST(MockDevice, FontsAreCachedByFamilySizeAndFlags)
{
    MockDevice device;
    IBaseFont *font = device.GetFont(QStringLiteral("Arial"), 10, true, false);
    EXPECT_EQ(device.GetFont(QStringLiteral("Arial"), 10, true, false), font);
    // A different size or a different bold flag alone is enough for another font object.
    EXPECT_NE(device.GetFont(QStringLiteral("Arial"), 11, true, false), font);
    EXPECT_NE(device.GetFont(QStringLiteral("Arial"), 10, false, false), font);
    EXPECT_EQ(font->GetName(), QStringLiteral("Arial"));
    EXPECT_EQ(font->GetSize(), 10);
    EXPECT_TRUE(font->IsBold());
    EXPECT_FALSE(font->IsItalic());
    EXPECT_TRUE(font->IsValid());
    EXPECT_EQ(font->GetNativeFont(), nullptr);
}

TEST(MockDevice, MeasuresWithFixedRules)
{
    MockDevice device;
    IBaseFont *font = device.GetFont(QStringLiteral("Arial"), 10, false, false);
    // Ten characters at size 10 measure 60, so each counts 6, and the height is the font size.
    EXPECT_EQ(device.GetTextSize(font, QStringLiteral("0123456789")), QSizeF(60, 10));
    // 35 / 6 is 5.83, and only whole characters count, so 5 fit.
    EXPECT_EQ(device.GetFittingLength(font, QStringLiteral("abcdefghijkl"), 35), 5);
    EXPECT_EQ(device.GetFittingLength(font, QStringLiteral("abcdefghijkl"), 1000), 12);
    EXPECT_EQ(device.GetFittingLength(font, QString(), 1000), 0);
    // At size 10 the line height is 1.5 times the size and the ascent 0.67 times.
    EXPECT_DOUBLE_EQ(device.GetLineHeight(font), 15);
    EXPECT_DOUBLE_EQ(device.GetAscent(font), 6.7);
}

TEST(MockDevice, RecordsDrawingCalls)
{
    MockDevice device;
    // With nothing recorded yet the last call is an empty map.
    EXPECT_TRUE(device.LastCall().isEmpty());
    const QRectF rect(1, 2, 30, 40);
    device.DrawFill(Qt::red, rect);
    QVariantMap call = device.LastCall();
    EXPECT_EQ(call.value(QStringLiteral("function")).toString(), QStringLiteral("DrawFill"));
    EXPECT_EQ(call.value(QStringLiteral("color")).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(call.value(QStringLiteral("rect")).toRectF(), rect);

    device.DrawLine(Qt::blue, 0.5, 1, QPointF(0, 0), QPointF(10, 0));
    call = device.LastCall();
    EXPECT_EQ(call.value(QStringLiteral("function")).toString(), QStringLiteral("DrawLine"));
    EXPECT_EQ(call.value(QStringLiteral("width")).toDouble(), 0.5);
    EXPECT_EQ(call.value(QStringLiteral("style")).toInt(), 1);
    EXPECT_EQ(call.value(QStringLiteral("p2")).toPointF(), QPointF(10, 0));

    device.DrawText(QStringLiteral("t"), rect, nullptr, Qt::black, true);
    call = device.LastCall();
    EXPECT_EQ(call.value(QStringLiteral("text")).toString(), QStringLiteral("t"));
    // A null font is recorded as a value that converts to false.
    EXPECT_FALSE(call.value(QStringLiteral("font")).toBool());
    EXPECT_TRUE(call.value(QStringLiteral("clip")).toBool());

    device.DrawEllipse(Qt::green, rect);
    device.DrawImage(device.GetImage(QStringLiteral("a.png")), rect, true, false);
    // The image is recorded by its name, so the check needs no pointer.
    EXPECT_EQ(device.LastCall().value(QStringLiteral("image")).toString(), QStringLiteral("a.png"));
    // Operations outside drawing record nothing.
    device.SaveState();
    device.SetClipRect(rect);
    device.AddUrlLink(QStringLiteral("https://example.com"), rect);
    // DrawFill, DrawLine, DrawText, DrawEllipse and DrawImage make the five; the three calls just
    // above add none.
    EXPECT_EQ(device.GetCalls().size(), 5);

    device.ClearCalls();
    EXPECT_TRUE(device.LastCall().isEmpty());
}

TEST(MockDevice, ImagesAreNeverNull)
{
    MockDevice device;
    IBaseImage *image = device.GetImage(QStringLiteral("logo.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(device.GetImage(QStringLiteral("logo.png")), image);
    EXPECT_FALSE(image->IsFound());
    EXPECT_FALSE(image->IsValid());
    EXPECT_EQ(image->GetSize(), QSizeF(18, 20));
}

TEST(MissingImage, FrameThenTextInGray)
{
    MockDevice device;
    const QRectF rect(10, 20, 100, 50);
    DrawMissingImage(&device, device.GetImage(QStringLiteral("x.png")), rect);
    const QList<QVariantMap> &calls = device.GetCalls();
    ASSERT_EQ(calls.size(), 5);
    // Clockwise from the top left. The index (i + 1) % 4 leads the fourth line from the bottom
    // left back to the first corner and closes the frame.
    const QPointF corners[] = {
        rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].value(QStringLiteral("function")).toString(),
                  QStringLiteral("DrawLine"));
        EXPECT_EQ(calls[i].value(QStringLiteral("color")).value<QColor>(),
                  QColor(QStringLiteral("gray")));
        EXPECT_EQ(calls[i].value(QStringLiteral("p1")).toPointF(), corners[i]) << i;
        EXPECT_EQ(calls[i].value(QStringLiteral("p2")).toPointF(), corners[(i + 1) % 4]) << i;
    }
    EXPECT_EQ(calls[4].value(QStringLiteral("text")).toString(),
              QStringLiteral("Image not found: 'x.png'"));
    EXPECT_EQ(calls[4].value(QStringLiteral("color")).value<QColor>(), QColor(Qt::gray));
    EXPECT_FALSE(calls[4].value(QStringLiteral("clip")).toBool());

    device.ClearCalls();
    // A null image is accepted too, and the message then has an empty name.
    DrawMissingImage(&device, nullptr, rect);
    EXPECT_EQ(device.LastCall().value(QStringLiteral("text")).toString(),
              QStringLiteral("Image not found: ''"));
}
