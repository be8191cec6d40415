#include "report/pdfimage.h"

#include <QByteArray>
#include <QIODevice>

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace Report {

namespace {

struct PngSource
{
    const png_byte *data;
    size_t size;
    size_t offset;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t length)
{
    auto *source = static_cast<PngSource *>(png_get_io_ptr(png));
    if (source->size - source->offset < length)
        png_error(png, "truncated");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

void PngFails(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarns(png_structp, png_const_charp) {}

// libHaru's PNG reader has no way back from a libpng error: libpng aborts the process. Data
// with the PNG signature is therefore decoded here first, every row of every pass; other data
// is left to libHaru, which rejects it with an ignored error.
bool PngReaderWouldFail(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const png_byte *>(bytes.constData());
    const auto size = size_t(bytes.size());
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return false;
    PngSource source{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFails, PngWarns);
    if (!png)
        return true;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return true;
    }
    // Written after setjmp and read after a longjmp back to it.
    png_bytep volatile row = nullptr;
    volatile bool fails = true;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, ReadPngBytes);
        png_read_info(png, info);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        row = static_cast<png_bytep>(std::malloc(png_get_rowbytes(png, info)));
        if (row) {
            for (int pass = 0; pass < passes; ++pass) {
                for (png_uint_32 y = 0; y < height; ++y)
                    png_read_row(png, row, nullptr);
            }
            fails = false;
        }
    }
    std::free(row);
    png_destroy_read_struct(&png, &info, nullptr);
    return fails;
}

// libHaru's JPEG reader stops at the end of the data and, when no frame header came before it,
// still adds an image object of 0 x 0 pixels with those bytes to the document; a viewer or
// checker of the file finds a broken stream there. Only data that starts a JPEG and reaches a
// complete frame header with a size is handed to it.
bool HasJpegFrameHeader(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    int at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return false;
        const int marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length field
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // image end or scan before any frame
            return false;
        const int length = (data[at + 2] << 8) | data[at + 3];
        if (length < 2 || at + 2 + length > size)
            return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8)
                return false;
            const int height = (data[at + 5] << 8) | data[at + 6];
            const int width = (data[at + 7] << 8) | data[at + 8];
            return height != 0 && width != 0;
        }
        at += 2 + length;
    }
    return false;
}

} // namespace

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
    if (HasJpegFrameHeader(bytes))
        m_image = HPDF_LoadJpegImageFromMem(document, data, size);
    if (!m_image) {
        // Not JPEG: the ignored error stays in the document until reset.
        HPDF_ResetError(document);
        if (!PngReaderWouldFail(bytes))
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
