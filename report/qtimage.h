#pragma once

#include "base/reportstyle/ibaseimage.h"

#include <QImage>

#include <memory>

class QIODevice;

namespace Report {

// An image decoded by Qt (format guessed from the bytes).
class QtImage : public IBaseImage
{
public:
    // No image.
    QtImage();
    // Found when the source opens read-only; then all its bytes are decoded.
    explicit QtImage(QIODevice *source);
    ~QtImage() override;

    bool IsFound() const override { return m_found; }
    // The QImage*.
    void *GetNativeImage() const override { return m_image.get(); }
    QString GetName() const override { return m_name; }
    // Pixels; 18 x 20 without a decoded image.
    QSizeF GetSize() const override;
    bool IsValid() const override { return m_image && !m_image->isNull(); }
    QImage *GetQImage() const { return m_image.get(); }

    void SetName(const QString &name) { m_name = name; }

private:
    std::unique_ptr<QImage> m_image;
    QString m_name;
    bool m_found = false;
};

} // namespace Report
