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

// The content stream of the page, kept in memory for the library to compress when saving;
// null where the library would still append to it (an open path or text object, graphics
// states not restored) or would not compress it.
HPDF_Stream PlainContent(HPDF_Page page)
{
    if (!page || !page->attr)
        return nullptr;
    if (HPDF_Page_GetGMode(page) != HPDF_GMODE_PAGE_DESCRIPTION
        || HPDF_Page_GetGStateDepth(page) != 1)
        return nullptr;
    auto *attr = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Dict contents = attr->contents;
    HPDF_Stream stream = attr->stream;
    if (!contents || !stream || stream->type != HPDF_STREAM_MEMORY
        || contents->filter != HPDF_STREAM_FILTER_FLATE_DECODE)
        return nullptr;
    return stream;
}

} // namespace

bool PdfPageCompressor::Compress(HPDF_Page page)
{
    QByteArray plain;
    if (!Take(page, &plain))
        return false;
    return Put(page, plain.size(), Pack(plain));
}

bool PdfPageCompressor::Take(HPDF_Page page, QByteArray *plain)
{
    plain->clear();
    HPDF_Stream stream = PlainContent(page);
    if (!stream)
        return false;

    QByteArray bytes;
    bytes.reserve(int(stream->size));
    const HPDF_UINT count = HPDF_MemStream_GetBufCount(stream);
    for (HPDF_UINT i = 0; i < count; ++i) {
        HPDF_UINT length = 0;
        const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(stream, i, &length);
        if (!buffer)
            return false;
        bytes.append(reinterpret_cast<const char *>(buffer), int(length));
    }
    if (bytes.isEmpty() || bytes.size() != int(stream->size))
        return false;
    *plain = bytes;
    return true;
}

QByteArray PdfPageCompressor::Pack(const QByteArray &plain)
{
    // qCompress puts the plain length ahead of the zlib stream a FlateDecode filter reads.
    QByteArray packed = qCompress(plain);
    if (packed.size() <= 4)
        return QByteArray();
    packed.remove(0, 4);
    return packed;
}

bool PdfPageCompressor::Put(HPDF_Page page, int plainSize, const QByteArray &packed)
{
    HPDF_Stream stream = packed.isEmpty() ? nullptr : PlainContent(page);
    if (!stream || int(stream->size) != plainSize)
        return false;
    HPDF_Dict contents = static_cast<HPDF_PageAttr>(page->attr)->contents;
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
