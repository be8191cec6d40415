/*
 * Measures and paints report content on a Qt paint device, taking points and turning them into
 * pixels at the last moment. Measuring needs only the paint device, drawing needs the painter that
 * BeginPaint makes. Fonts live as long as the device, and their addresses key the caches of
 * metrics and text sizes, so a font must not be dropped while its entries remain. Those entries
 * are renewed when the vertical resolution changes.
 */
#include "report/qtdevice.h"

#include "base/file/ifileprovider.h"
#include "report/missingimage.h"
#include "report/pairadvances.h"
#include "report/qtfont.h"
#include "report/qtimage.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace Report {

namespace {
constexpr double kPointsPerInch = 72.0;
// Texts a font measures before it gets its table of pair advances: each pair costs two
// layouts when first met, worth it only for a font that measures many texts.
constexpr int kTableAfter = 1024;
} // namespace

bool QtDevice::measureEveryText = false;

// These are defined here, where PairAdvances is a complete type, because the unique_ptr to it
// cannot be destroyed with the forward declaration alone.
QtDevice::TextSizes::TextSizes() = default;
QtDevice::TextSizes::~TextSizes() = default;
QtDevice::TextSizes::TextSizes(TextSizes &&) noexcept = default;

QtDevice::QtDevice(QPaintDevice *device)
    : m_paintDevice(device)
{}

// The painter goes first: ending it may still use the paint device, never the caches.
QtDevice::~QtDevice()
{
    m_painter.reset();
}

// At 96 dpi, 72 points become 96 pixels. The two axes are converted apart, as their resolutions
// may differ.
double QtDevice::ToPixelsX(double points) const
{
    return m_paintDevice ? points * m_paintDevice->logicalDpiX() / kPointsPerInch : points;
}

double QtDevice::ToPixelsY(double points) const
{
    return m_paintDevice ? points * m_paintDevice->logicalDpiY() / kPointsPerInch : points;
}

double QtDevice::ToPointsX(double pixels) const
{
    return m_paintDevice ? pixels * kPointsPerInch / m_paintDevice->logicalDpiX() : pixels;
}

double QtDevice::ToPointsY(double pixels) const
{
    return m_paintDevice ? pixels * kPointsPerInch / m_paintDevice->logicalDpiY() : pixels;
}

QPointF QtDevice::ToPixels(const QPointF &point) const
{
    return QPointF(ToPixelsX(point.x()), ToPixelsY(point.y()));
}

QRectF QtDevice::ToPixels(const QRectF &rect) const
{
    return QRectF(ToPixelsX(rect.left()),
                  ToPixelsY(rect.top()),
                  ToPixelsX(rect.width()),
                  ToPixelsY(rect.height()));
}

// The passed font is this device's or forwards to one of them.
QFont *QtDevice::QFontOf(IBaseFont *font)
{
    return font ? static_cast<QFont *>(font->GetNativeFont()) : nullptr;
}

// Metrics depend on the device only through its vertical resolution.
const QtDevice::Metrics &QtDevice::MetricsEntryOf(const QFont &font)
{
    const int dpi = m_paintDevice ? m_paintDevice->logicalDpiY() : 0;
    Metrics &entry = m_metrics[&font];
    if (!entry.metrics || entry.dpi != dpi) {
        entry.dpi = dpi;
        entry.metrics = std::make_unique<QFontMetrics>(font, m_paintDevice);
        entry.ascent = entry.metrics->ascent();
    }
    return entry;
}

QSize QtDevice::TextPixels(const QFont &font, const QString &text)
{
    // Room for every distinct text of a large table (dates, numbers, descriptions of each
    // row), so the placing after the column measuring finds them all; past it the cache starts
    // again.
    constexpr int kMaxSizes = 1 << 19;
    const int dpi = m_paintDevice ? m_paintDevice->logicalDpiY() : 0;
    TextSizes &cache = m_textSizes[&font];
    // Sizes and pair advances are pixels of one resolution, so a change discards both and the
    // count towards a table starts again. A new entry has dpi -1 and passes through here too.
    if (cache.dpi != dpi) {
        cache.dpi = dpi;
        cache.sizes.clear();
        cache.measured = 0;
        cache.tableTried = false;
        cache.advances.reset();
    } else if (cache.sizes.size() >= kMaxSizes) {
        cache.sizes.clear();
    }
    QSize pixels;
    // The table is asked before the cache, so the texts it can sum take no room there. A text it
    // declines falls through to the cache and, if need be, to a layout.
    if (cache.advances && !measureEveryText && cache.advances->Size(text, &pixels)) {
        ++m_summedTexts;
        return pixels;
    }
    const auto found = cache.sizes.constFind(text);
    if (found != cache.sizes.constEnd())
        return *found;
    const QFontMetrics &metrics = MetricsOf(font);
    pixels = metrics.size(Qt::TextSingleLine, text);
    cache.sizes.insert(text, pixels);
    // Without a device texts keep being laid out: they are few.
    if (m_paintDevice && !cache.tableTried && !measureEveryText
        && ++cache.measured >= kTableAfter) {
        // Set before the table is built, so there is one attempt per font and resolution. The
        // 1024th laid out text triggers it and still returns its own layout; the table serves from
        // the next call on.
        cache.tableTried = true;
        cache.advances = std::make_unique<PairAdvances>(font, m_paintDevice, metrics);
    }
    return pixels;
}

IBaseFont *QtDevice::GetFont(const QString &name, double size, bool bold, bool italic)
{
    // Sizes are compared exactly: 9 and 9.5 are two fonts here, though both hold a QFont of 9
    // points, because their text heights differ.
    for (const auto &font : m_fonts) {
        if (font->GetSize() == size && font->IsBold() == bold && font->IsItalic() == italic
            && font->GetName() == name)
            return font.get();
    }
    auto font = std::make_unique<QtFont>(name, size, bold, italic);
    if (!font->IsValid())
        return nullptr;
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

IBaseImage *QtDevice::GetImage(const QString &name)
{
    const auto cached = m_images.find(name);
    if (cached != m_images.end())
        return cached->second.get();
    // Without a provider or a source an empty image is stored all the same, so a missing name is
    // looked up once and later calls return the same object.
    QIODevice *source = m_fileProvider ? m_fileProvider->GetDevice(name) : nullptr;
    auto image = source ? std::make_unique<QtImage>(source) : std::make_unique<QtImage>();
    image->SetName(name);
    QtImage *result = image.get();
    m_images[name] = std::move(image);
    return result;
}

QSizeF QtDevice::GetTextSize(IBaseFont *font, const QString &text)
{
    QFont *qfont = QFontOf(font);
    if (!qfont)
        return QSizeF(0, 0);
    const QSize pixels = TextPixels(*qfont, text);
    // The height is the requested size, not the whole-point size of the QFont.
    const double height = font->GetSize() > 0 ? font->GetSize() : ToPointsY(pixels.height());
    return QSizeF(ToPointsX(pixels.width()), height);
}

int QtDevice::GetFittingLength(IBaseFont *font, const QString &text, double width)
{
    QFont *qfont = QFontOf(font);
    if (!m_paintDevice || !qfont)
        return text.size();
    // The width is cut to whole pixels, so a text may be elided for a fraction of a pixel. Without
    // a device the whole text counts as fitting.
    const int pixelWidth = int(ToPixelsX(width));
    return MetricsOf(*qfont).elidedText(text, Qt::ElideRight, pixelWidth).size();
}

double QtDevice::GetLineHeight(IBaseFont *font)
{
    QFont *qfont = QFontOf(font);
    if (!m_paintDevice || !qfont)
        return 0;
    return ToPointsY(MetricsOf(*qfont).leading());
}

double QtDevice::GetAscent(IBaseFont *font)
{
    QFont *qfont = QFontOf(font);
    if (!m_paintDevice || !qfont)
        return 0;
    // An ascent of 16 pixels at 96 dpi is 12 points, so 11 is returned. DrawText places its
    // baseline by this value, so a change here moves every text it draws.
    return ToPointsY(MetricsEntryOf(*qfont).ascent) - 1;
}

void QtDevice::DrawText(
    const QString &text, const QRectF &rect, IBaseFont *font, const QColor &color, bool)
{
    QFont *qfont = QFontOf(font);
    if (!m_painter || !qfont)
        return;
    const Qt::BGMode oldMode = m_painter->backgroundMode();
    const QPen oldPen = m_painter->pen();
    const QFont oldFont = m_painter->font();
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(color);
    m_painter->setFont(*qfont);
    // QPainter takes the point as the start of the baseline, not as the top left corner, hence the
    // ascent added to the top.
    m_painter->drawText(ToPixels(QPointF(rect.left(), rect.top() + GetAscent(font))), text);
    m_painter->setBackgroundMode(oldMode);
    m_painter->setPen(oldPen);
    m_painter->setFont(oldFont);
}

void QtDevice::DrawLine(
    const QColor &color, double width, int style, const QPointF &from, const QPointF &to)
{
    if (!m_painter)
        return;
    const QPen oldPen = m_painter->pen();
    QPen pen(color);
    // The cut to whole pixels makes thin lines hairlines: at 96 dpi 0.5 points are 0.67 pixels and
    // become 0, while 1 point is 1.33 and becomes 1.
    pen.setWidth(int(ToPixelsX(width))); // 0 is Qt's one-pixel line
    pen.setStyle(style == 1 ? Qt::DashLine : (style == 2 ? Qt::DotLine : Qt::SolidLine));
    m_painter->setPen(pen);
    m_painter->drawLine(ToPixels(from), ToPixels(to));
    m_painter->setPen(oldPen);
}

void QtDevice::DrawFill(const QColor &color, const QRectF &rect)
{
    if (!m_painter || !color.isValid() || color.alpha() == 0)
        return;
    m_painter->fillRect(ToPixels(rect), color);
}

void QtDevice::DrawEllipse(const QColor &color, const QRectF &rect)
{
    if (!m_painter || !color.isValid() || color.alpha() == 0)
        return;
    m_painter->setBrush(QBrush(color, Qt::SolidPattern));
    m_painter->setPen(Qt::NoPen);
    m_painter->drawEllipse(ToPixels(rect));
}

void QtDevice::DrawImage(IBaseImage *image, const QRectF &rect, bool, bool)
{
    if (!m_painter)
        return;
    if (!image || !image->IsValid() || !image->GetNativeImage()) {
        DrawMissingImage(this, image, rect);
        return;
    }
    m_painter->drawImage(ToPixels(rect), *static_cast<QImage *>(image->GetNativeImage()));
}

void QtDevice::SetTransform(const QTransform &transform)
{
    if (!m_painter)
        return;
    // Only the offsets are lengths in points; the linear part has no unit and passes unchanged.
    const QTransform converted(transform.m11(),
                               transform.m12(),
                               transform.m21(),
                               transform.m22(),
                               ToPixelsX(transform.dx()),
                               ToPixelsY(transform.dy()));
    // The true argument combines the transform with the current one instead of replacing it, so
    // moves add up until RestoreState brings back a saved transform.
    m_painter->setTransform(converted, true);
}

void QtDevice::SaveState()
{
    if (m_painter)
        m_savedTransforms.push(m_painter->transform());
}

void QtDevice::RestoreState()
{
    if (!m_painter)
        return;
    // Clipping goes off even when nothing was saved; the transform then stays as it is.
    m_painter->setClipping(false);
    if (!m_savedTransforms.isEmpty())
        m_painter->setTransform(m_savedTransforms.pop());
}

void QtDevice::SetClipRect(const QRectF &rect)
{
    if (!m_painter)
        return;
    m_painter->setClipping(true);
    // ReplaceClip means that a nested clip does not intersect the outer one but takes its place.
    m_painter->setClipRect(ToPixels(rect), Qt::ReplaceClip);
}

void QtDevice::EndPaint()
{
    if (m_painter)
        m_painter->end();
}

void QtDevice::BeginPaint(QPaintDevice *device)
{
    // The old painter must end before the new one begins, because a paint device accepts one
    // active painter at a time.
    m_painter.reset();
    auto painter = std::make_unique<QPainter>();
    if (!device || !painter->begin(device))
        return;
    // Reached only once painting has begun, so after a failure conversions and metrics still use
    // the former device.
    SetPaintDevice(device);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter = std::move(painter);
}

} // namespace Report
