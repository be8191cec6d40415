#pragma once

#include "base/reportstyle/ibasedevice.h"

#include <QHash>
#include <QSize>
#include <QStack>
#include <QString>
#include <QTransform>

#include <map>
#include <memory>
#include <vector>

class QFont;
class QFontMetrics;
class QPaintDevice;
class QPainter;

namespace Report {

class PairAdvances;
class QtFont;
class QtImage;

// Lays out and paints a report on a Qt paint device (printer, preview page). Points convert to
// the device's pixels by its logical resolution; without a device a point is a pixel. Every
// drawing call does nothing while no painter is active, so a layout pass can measure only.
// Anchors and links mean nothing on paper or screen.
class QtDevice : public IBaseDevice
{
public:
    explicit QtDevice(QPaintDevice *device = nullptr);
    ~QtDevice() override;

    QtDevice(const QtDevice &) = delete;
    QtDevice &operator=(const QtDevice &) = delete;

    // Null when Qt cannot make the font.
    IBaseFont *GetFont(const QString &name, double size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &name) override;
    QSizeF GetTextSize(IBaseFont *font, const QString &text) override;
    // An elided result counts its ellipsis character.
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
    void DrawImage(IBaseImage *image, const QRectF &rect, bool stretch, bool clip) override;
    void SetTransform(const QTransform &transform) override;
    // Only the transform is saved; restoring also switches clipping off.
    void SaveState() override;
    void RestoreState() override;
    void SetClipRect(const QRectF &rect) override;
    void SetFileProvider(IFileProvider *provider) override { m_fileProvider = provider; }
    void AddAnchor(const QString &, const QPointF &) override {}
    void AddLink(const QString &, const QRectF &) override {}
    void AddUrlLink(const QString &, const QRectF &) override {}

    // Ends the painter but keeps it: later drawing reaches an inactive painter.
    virtual void EndPaint();
    // Used for conversions and font metrics; the painter is not touched.
    virtual void SetPaintDevice(QPaintDevice *device) { m_paintDevice = device; }
    // On failure the device stays without painter.
    virtual void BeginPaint(QPaintDevice *device);

    QPaintDevice *GetPaintDevice() const { return m_paintDevice; }
    QPainter *GetPainter() const { return m_painter.get(); }
    // Texts sized from a font's table of pair advances instead of laid out by Qt.
    qint64 GetSummedTextCount() const { return m_summedTexts; }

    // The road before the tables of pair advances: every text laid out by Qt (and cached).
    // Kept so that the tests can compare both; off in the program.
    static bool measureEveryText;

private:
    double ToPixelsX(double points) const;
    double ToPixelsY(double points) const;
    double ToPointsX(double pixels) const;
    double ToPointsY(double pixels) const;
    QPointF ToPixels(const QPointF &point) const;
    QRectF ToPixels(const QRectF &rect) const;
    static QFont *QFontOf(IBaseFont *font);
    // The font's metrics on the paint device, made once per font and resolution, with the
    // ascent that every placed text asks for.
    struct Metrics
    {
        int dpi = -1;
        std::unique_ptr<QFontMetrics> metrics;
        int ascent = 0;
    };
    const Metrics &MetricsEntryOf(const QFont &font);
    const QFontMetrics &MetricsOf(const QFont &font) { return *MetricsEntryOf(font).metrics; }
    QSize TextPixels(const QFont &font, const QString &text);

    std::vector<std::unique_ptr<QtFont>> m_fonts; // also the font cache
    std::unique_ptr<QPainter> m_painter;
    QPaintDevice *m_paintDevice = nullptr;
    IFileProvider *m_fileProvider = nullptr;
    QStack<QTransform> m_savedTransforms;
    std::map<QString, std::unique_ptr<QtImage>> m_images;
    std::map<const QFont *, Metrics> m_metrics;
    // Text sizes by font and resolution: table layouts measure the same dates and amounts
    // again and again.
    // A font measuring many texts gets a table of pair advances: most texts of a table are
    // then summed, not laid out.
    struct TextSizes
    {
        TextSizes();
        ~TextSizes();
        TextSizes(TextSizes &&) noexcept;
        int dpi = -1;
        QHash<QString, QSize> sizes;
        int measured = 0;
        bool tableTried = false;
        std::unique_ptr<PairAdvances> advances;
    };
    std::map<const QFont *, TextSizes> m_textSizes;
    qint64 m_summedTexts = 0;
};

} // namespace Report
