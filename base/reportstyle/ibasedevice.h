#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <atomic>

class IFileProvider;

namespace Report {

class IBaseFont;
class IBaseImage;

// The one drawing contract of layout and painting. Lengths are points; the origin is the page's
// top left and y grows downwards (a device working in another space converts inside each
// operation). Fonts and images returned are owned and cached by the device: callers keep plain
// pointers and never use them after the device is gone.
class IBaseDevice
{
public:
    IBaseDevice() = default;
    virtual ~IBaseDevice() = default;

    // Program-wide unique and never reused, unlike the device's address: what is cached for a
    // device elsewhere is keyed by it.
    quint64 GetDeviceSerial() const { return m_deviceSerial; }

    virtual IBaseFont *GetFont(const QString &name, double size, bool bold, bool italic) = 0;
    // Never null; an image that cannot be read answers IsFound or IsValid false.
    virtual IBaseImage *GetImage(const QString &name) = 0;
    // Width of the text on one line and its height.
    virtual QSizeF GetTextSize(IBaseFont *font, const QString &text) = 0;
    // How many characters from the start of the text fit in the width.
    virtual int GetFittingLength(IBaseFont *font, const QString &text, double width) = 0;
    virtual double GetLineHeight(IBaseFont *font) = 0;
    // From the top of a text line to its baseline.
    virtual double GetAscent(IBaseFont *font) = 0;

    // One line whose top left is the rectangle's; no device clips, whatever the flag.
    virtual void DrawText(const QString &text,
                          const QRectF &rect,
                          IBaseFont *font,
                          const QColor &color,
                          bool clip) = 0;
    // Style 1 dashed, 2 dotted, anything else solid.
    virtual void DrawLine(
        const QColor &color, double width, int style, const QPointF &from, const QPointF &to) = 0;
    virtual void DrawFill(const QColor &color, const QRectF &rect) = 0;
    // Fills the ellipse inscribed in the rectangle.
    virtual void DrawEllipse(const QColor &color, const QRectF &rect) = 0;
    // Scales the image into the rectangle whatever the flags; a null or invalid image draws the
    // missing-image placeholder.
    virtual void DrawImage(IBaseImage *image, const QRectF &rect, bool stretch, bool clip) = 0;
    // Combines with the current transform; acts on the coordinates passed afterwards.
    virtual void SetTransform(const QTransform &transform) = 0;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    // Until the state is restored.
    virtual void SetClipRect(const QRectF &rect) = 0;
    // Through which GetImage opens image names; not owned.
    virtual void SetFileProvider(IFileProvider *provider) = 0;
    // Jump targets and clickable areas; only paper-less formats (PDF) keep them.
    virtual void AddAnchor(const QString &name, const QPointF &position) = 0;
    virtual void AddLink(const QString &anchorName, const QRectF &rect) = 0;
    virtual void AddUrlLink(const QString &url, const QRectF &rect) = 0;

private:
    static quint64 NextDeviceSerial()
    {
        static std::atomic<quint64> last{0};
        return ++last;
    }

    const quint64 m_deviceSerial = NextDeviceSerial();
};

} // namespace Report
