#pragma once

#include <hpdf.h>

#include <QByteArray>

namespace Report {

// Compresses the content of a finished PDF page in memory at once, instead of keeping it
// plain until the document is saved: a long report holds one page's plain content at a time.
class PdfPageCompressor
{
public:
    // For a page no more is drawn on. Leaves the page as it is and answers false where the
    // library would still append to its content when saving (an open path or text object,
    // graphics states not restored) or would not compress it.
    static bool Compress(HPDF_Page page);

    // The same in three steps, so that the compression itself may run in another thread
    // while the next page is drawn: Take copies the plain content of a page Compress would
    // compress (false, and nothing taken, where it would not); Pack is qCompress's zlib
    // stream, callable from any thread; Put replaces the content of the page, in the
    // library's thread, unless the page has changed since Take.
    static bool Take(HPDF_Page page, QByteArray *plain);
    static QByteArray Pack(const QByteArray &plain);
    static bool Put(HPDF_Page page, int plainSize, const QByteArray &packed);
};

} // namespace Report
