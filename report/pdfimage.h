#pragma once

#include "base/reportstyle/ibaseimage.h"

#include <hpdf.h>

class QIODevice;

namespace Report {

// A PNG or JPEG image loaded into a libHaru document (which owns the image object).
class PdfImage : public IBaseImage
{
public:
    // No image: not found, no handle.
    explicit PdfImage(HPDF_Doc document);
    // Reads all bytes of the source and decodes them as JPEG, else as PNG. Found when the source
    // opens; a libHaru error other than undecodable data leaves as PdfException.
    PdfImage(HPDF_Doc document, QIODevice *source);

    bool IsFound() const override { return m_found; }
    void *GetNativeImage() const override { return m_image; }
    QString GetName() const override { return m_name; }
    // Pixels; 18 x 20 without an image.
    QSizeF GetSize() const override;
    bool IsValid() const override;

    void SetName(const QString &name) { m_name = name; }

private:
    HPDF_Doc m_document;
    HPDF_Image m_image = nullptr;
    QString m_name;
    bool m_found = false;
};

} // namespace Report
