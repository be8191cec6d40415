#include "report/pdfpagecompressor.h"

#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <QByteArray>

namespace Report {

namespace {

// Among the entries of a content stream compressed ahead.
HPDF_STATUS WriteFlateFilter(HPDF_Dict, HPDF_Stream stream)
{
    return HPDF_Stream_WriteStr(stream, "/Filter /FlateDecode\012");
}

} // namespace

bool PdfPageCompressor::Compress(HPDF_Page page)
{
    if (!page || !page->attr)
        return false;
    if (HPDF_Page_GetGMode(page) != HPDF_GMODE_PAGE_DESCRIPTION
        || HPDF_Page_GetGStateDepth(page) != 1)
        return false;
    auto *attr = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Dict contents = attr->contents;
    HPDF_Stream stream = attr->stream;
    if (!contents || !stream || stream->type != HPDF_STREAM_MEMORY
        || contents->filter != HPDF_STREAM_FILTER_FLATE_DECODE)
        return false;

    QByteArray plain;
    plain.reserve(int(stream->size));
    const HPDF_UINT count = HPDF_MemStream_GetBufCount(stream);
    for (HPDF_UINT i = 0; i < count; ++i) {
        HPDF_UINT length = 0;
        const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(stream, i, &length);
        if (!buffer)
            return false;
        plain.append(reinterpret_cast<const char *>(buffer), int(length));
    }
    if (plain.isEmpty() || plain.size() != int(stream->size))
        return false;

    // qCompress puts the plain length ahead of the zlib stream a FlateDecode filter reads.
    QByteArray packed = qCompress(plain);
    if (packed.size() <= 4)
        return false;
    packed.remove(0, 4);
    // The library writes a stream's filter entry only for a filter it applies itself.
    if (contents->write_fn)
        return false;
    HPDF_MemStream_FreeData(stream);
    if (HPDF_Stream_Write(stream, reinterpret_cast<const HPDF_BYTE *>(packed.constData()),
                          HPDF_UINT(packed.size()))
        != HPDF_OK)
        return false;
    contents->filter = HPDF_STREAM_FILTER_NONE;
    contents->write_fn = &WriteFlateFilter;
    return true;
}

} // namespace Report
