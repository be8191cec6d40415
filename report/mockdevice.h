#pragma once

#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/ibaseimage.h"
#include "report/devicefont.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace Report {

// The font the mock device hands out.
class MockFont : public DeviceFont
{
public:
    MockFont(const QString &family, double size, bool bold, bool italic);

    bool Matches(const QString &family, double size, bool bold, bool italic) const;
    void *GetNativeFont() const override { return nullptr; }
    bool IsValid() const override { return true; }
};

// The image the mock device hands out: never found, so drawing it shows the placeholder.
class MockImage : public IBaseImage
{
public:
    explicit MockImage(const QString &name)
        : m_name(name)
    {}

    bool IsFound() const override { return false; }
    void *GetNativeImage() const override { return nullptr; }
    QString GetName() const override { return m_name; }
    QSizeF GetSize() const override { return QSizeF(18, 20); }
    bool IsValid() const override { return false; }

private:
    QString m_name;
};

// A device for layout tests: measures with fixed rules (characters 0.6 of the size wide, lines
// 1.5 sizes high) and records every drawing call as a map whose "function" names the call.
class MockDevice : public IBaseDevice
{
public:
    MockDevice();
    ~MockDevice() override;

    // The same object for equal family, size and flags.
    IBaseFont *GetFont(const QString &name, double size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &name) override;
    QSizeF GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, double width) override;
    double GetLineHeight(IBaseFont *font) override;
    double GetAscent(IBaseFont *font) override;

    void DrawText(const QString &text,
                  const QRectF &rect,
                  IBaseFont *font,
                  const QColor &color,
                  bool clip) override;
    void DrawLine(const QColor &color,
                  double width,
                  int style,
                  const QPointF &from,
                  const QPointF &to) override;
    void DrawFill(const QColor &color, const QRectF &rect) override;
    void DrawEllipse(const QColor &color, const QRectF &rect) override;
    // "image" holds the image's name, empty for a null image.
    void DrawImage(IBaseImage *image, const QRectF &rect, bool stretch, bool clip) override;
    void SetTransform(const QTransform &) override {}
    void SaveState() override {}
    void RestoreState() override {}
    void SetClipRect(const QRectF &) override {}
    void SetFileProvider(IFileProvider *) override {}
    void AddAnchor(const QString &, const QPointF &) override {}
    void AddLink(const QString &, const QRectF &) override {}
    void AddUrlLink(const QString &, const QRectF &) override {}

    const QList<QVariantMap> &GetCalls() const { return m_calls; }
    // Empty when nothing was recorded.
    QVariantMap LastCall() const;
    // The texts of the DrawText calls, in order.
    QStringList GetDrawnTexts() const;
    void ClearCalls() { m_calls.clear(); }

private:
    QList<QVariantMap> m_calls;
    std::vector<std::unique_ptr<MockFont>> m_fonts;
    std::vector<std::unique_ptr<MockImage>> m_images;
};

} // namespace Report
