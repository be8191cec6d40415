#include "report/pdfimage.h"

#include <QByteArray>
#include <QIODevice>

namespace Report {

PdfImage::PdfImage(HPDF_Doc document)
    : m_document(document)
{}

PdfImage::PdfImage(HPDF_Doc document, QIODevice *source)
    : m_document(document)
{
    if (!document || !source || !source->open(QIODevice::ReadOnly))
        return;
    m_found = true;
    const QByteArray bytes = source->readAll();
    source->close();
    const auto *data = reinterpret_cast<const HPDF_BYTE *>(bytes.constData());
    const auto size = HPDF_UINT(bytes.size());
    m_image = HPDF_LoadJpegImageFromMem(document, data, size);
    if (!m_image) {
        // Not JPEG: the ignored error stays in the document until reset.
        HPDF_ResetError(document);
        m_image = HPDF_LoadPngImageFromMem(document, data, size);
        if (!m_image)
            HPDF_ResetError(document);
    }
}

QSizeF PdfImage::GetSize() const
{
    if (!m_image)
        return QSizeF(18, 20);
    const HPDF_Point size = HPDF_Image_GetSize(m_image);
    return QSizeF(size.x, size.y);
}

bool PdfImage::IsValid() const
{
    return m_image && HPDF_Image_GetWidth(m_image) != 0 && HPDF_Image_GetHeight(m_image) != 0;
}

} // namespace Report
