#include "report/mockdevice.h"

namespace Report {

namespace {
constexpr double kCharWidth = 0.6; // of the font size
constexpr double kLineHeight = 1.5;
constexpr double kAscent = 0.67;

double SizeOf(const IBaseFont *font)
{
    return font ? font->GetSize() : 0.0;
}
} // namespace

MockFont::MockFont(const QString &family, double size, bool bold, bool italic)
    : DeviceFont(family, size, bold, italic)
{}

bool MockFont::Matches(const QString &family, double size, bool bold, bool italic) const
{
    return GetName() == family && GetSize() == size && IsBold() == bold && IsItalic() == italic;
}

MockDevice::MockDevice() = default;

MockDevice::~MockDevice() = default;

IBaseFont *MockDevice::GetFont(const QString &name, double size, bool bold, bool italic)
{
    for (const auto &font : m_fonts) {
        if (font->Matches(name, size, bold, italic))
            return font.get();
    }
    m_fonts.push_back(std::make_unique<MockFont>(name, size, bold, italic));
    return m_fonts.back().get();
}

IBaseImage *MockDevice::GetImage(const QString &name)
{
    for (const auto &image : m_images) {
        if (image->GetName() == name)
            return image.get();
    }
    m_images.push_back(std::make_unique<MockImage>(name));
    return m_images.back().get();
}

QSizeF MockDevice::GetTextSize(IBaseFont *font, const QString &text)
{
    const double size = SizeOf(font);
    return QSizeF(size * text.size() * kCharWidth, size);
}

int MockDevice::GetFittingLength(IBaseFont *font, const QString &text, double width)
{
    const double size = SizeOf(font);
    if (text.isEmpty() || size <= 0 || width <= 0)
        return 0;
    const double fitting = width / size / kCharWidth;
    return fitting >= text.size() ? text.size() : int(fitting);
}

double MockDevice::GetLineHeight(IBaseFont *font)
{
    return SizeOf(font) * kLineHeight;
}

double MockDevice::GetAscent(IBaseFont *font)
{
    return SizeOf(font) * kAscent;
}

void MockDevice::DrawText(
    const QString &text, const QRectF &rect, IBaseFont *font, const QColor &color, bool clip)
{
    m_calls.append({{QStringLiteral("function"), QStringLiteral("DrawText")},
                    {QStringLiteral("text"), text},
                    {QStringLiteral("rect"), rect},
                    {QStringLiteral("font"), font != nullptr},
                    {QStringLiteral("color"), color},
                    {QStringLiteral("clip"), clip}});
}

void MockDevice::DrawLine(
    const QColor &color, double width, int style, const QPointF &from, const QPointF &to)
{
    m_calls.append({{QStringLiteral("function"), QStringLiteral("DrawLine")},
                    {QStringLiteral("color"), color},
                    {QStringLiteral("width"), width},
                    {QStringLiteral("style"), style},
                    {QStringLiteral("p1"), from},
                    {QStringLiteral("p2"), to}});
}

void MockDevice::DrawFill(const QColor &color, const QRectF &rect)
{
    m_calls.append({{QStringLiteral("function"), QStringLiteral("DrawFill")},
                    {QStringLiteral("color"), color},
                    {QStringLiteral("rect"), rect}});
}

void MockDevice::DrawEllipse(const QColor &color, const QRectF &rect)
{
    m_calls.append({{QStringLiteral("function"), QStringLiteral("DrawEllipse")},
                    {QStringLiteral("color"), color},
                    {QStringLiteral("rect"), rect}});
}

void MockDevice::DrawImage(IBaseImage *image, const QRectF &rect, bool stretch, bool clip)
{
    m_calls.append({{QStringLiteral("function"), QStringLiteral("DrawImage")},
                    {QStringLiteral("image"), image ? image->GetName() : QString()},
                    {QStringLiteral("rect"), rect},
                    {QStringLiteral("stretch"), stretch},
                    {QStringLiteral("clip"), clip}});
}

QVariantMap MockDevice::LastCall() const
{
    return m_calls.isEmpty() ? QVariantMap() : m_calls.last();
}

QStringList MockDevice::GetDrawnTexts() const
{
    QStringList texts;
    for (const QVariantMap &call : m_calls) {
        if (call.value(QStringLiteral("function")) == QLatin1String("DrawText"))
            texts.append(call.value(QStringLiteral("text")).toString());
    }
    return texts;
}

} // namespace Report
