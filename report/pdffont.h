#pragma once

#include "report/devicefont.h"

#include <QString>

#include <hpdf.h>

class QRawFont;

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
    // Of a font loaded from a file: the file, and its characters as Qt reads them (owned by the
    // device); empty and null for a built-in font.
    QString GetFile() const { return m_file; }
    const QRawFont *GetCoverage() const { return m_coverage; }
    void SetFile(const QString &file, const QRawFont *coverage)
    {
        m_file = file;
        m_coverage = coverage;
    }

private:
    int m_encoding;
    HPDF_Doc m_document;
    HPDF_Font m_font;
    bool m_realBold;
    bool m_realItalic;
    QString m_file;
    const QRawFont *m_coverage = nullptr;
};

} // namespace Report
