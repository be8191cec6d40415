/*
 * Reads a source in one go and lets Qt decode it.
 */
#include "report/qtimage.h"

#include <QIODevice>

namespace Report {

QtImage::QtImage() = default;

QtImage::QtImage(QIODevice *source)
    : m_image(std::make_unique<QImage>())
{
    if (!source || !source->open(QIODevice::ReadOnly))
        return;
    // Set before decoding, so undecodable bytes give an image that is found but not valid.
    m_found = true;
    m_image->loadFromData(source->readAll());
    source->close();
}

QtImage::~QtImage() = default;

QSizeF QtImage::GetSize() const
{
    if (!m_image || m_image->isNull())
        return QSizeF(18, 20);
    return QSizeF(m_image->size());
}

} // namespace Report
