/*
 * Ties a libHaru font handle to the request and code page it serves, without calling libHaru.
 */
#include "report/pdffont.h"

namespace Report {

// A null font is accepted and makes IsValid false; file and coverage stay empty until SetFile.
PdfFont::PdfFont(const QString &name,
                 double size,
                 bool bold,
                 bool italic,
                 int encoding,
                 HPDF_Doc document,
                 HPDF_Font font,
                 bool realBold,
                 bool realItalic)
    : DeviceFont(name, size, bold, italic)
    , m_encoding(encoding)
    , m_document(document)
    , m_font(font)
    , m_realBold(realBold)
    , m_realItalic(realItalic)
{}

} // namespace Report
