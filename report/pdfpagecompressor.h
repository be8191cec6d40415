#pragma once

#include <hpdf.h>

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
};

} // namespace Report
