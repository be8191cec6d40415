#pragma once

#include "report/devicefont.h"

#include <hpdf.h>

namespace Report {

// A libHaru font in one code page. Real bold and real italic say whether the face itself has the
// style; a requested style the face lacks is simulated when drawing.
class PdfFont : public DeviceFont
{
public:
    PdfFont(const QString &name,
            double size,
            bool bold,
            bool italic,
            int encoding,
            HPDF_Doc document,
            HPDF_Font font,
            bool realBold,
            bool realItalic);

    void *GetNativeFont() const override { return m_font; }
    bool IsValid() const override { return m_font != nullptr; }

    // A FontEncoding type; 13 (UTF-8) for TrueType files.
    int GetEncoding() const { return m_encoding; }
    HPDF_Doc GetDocument() const { return m_document; }
    HPDF_Font GetHandle() const { return m_font; }
    bool IsRealBold() const { return m_realBold; }
    bool IsRealItalic() const { return m_realItalic; }

private:
    int m_encoding;
    HPDF_Doc m_document;
    HPDF_Font m_font;
    bool m_realBold;
    bool m_realItalic;
};

} // namespace Report
