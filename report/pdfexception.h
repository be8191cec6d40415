#pragma once

#include <QString>

#include <hpdf.h>

#include <exception>

namespace Report {

// A libHaru error that the device does not ignore, raised by PdfErrorHandler from inside the
// failing libHaru call. Copied by value when rethrown.
class PdfException : public std::exception
{
public:
    PdfException(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void *userData)
        : m_errorNo(errorNo)
        , m_detailNo(detailNo)
        , m_userData(userData)
    {}

    const char *what() const noexcept override { return "HPDF Error"; }

    HPDF_STATUS GetErrorNo() const { return m_errorNo; }
    HPDF_STATUS GetDetailNo() const { return m_detailNo; }
    void *GetUserData() const { return m_userData; }

private:
    HPDF_STATUS m_errorNo;
    HPDF_STATUS m_detailNo;
    void *m_userData;
};

// The name of libHaru's error macro for the code ("HPDF_FILE_OPEN_ERROR"), or
// "error_no=0x...." for a code the library does not define.
QString PdfErrorName(HPDF_STATUS errorNo);
// Whether the handler lets the libHaru call return its failure value: undecodable image data and
// unusable font files, which the device replaces by a placeholder or a built-in font.
bool IsIgnoredPdfError(HPDF_STATUS errorNo);
// The handler given to HPDF_New: logs "LibHaru: <name>, detail_no=<n>" and throws PdfException
// for every code that is not ignored.
void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void *userData);

} // namespace Report
