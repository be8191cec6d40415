/*
 * Checks the two ways to compress a page's content: Compress in one step, and Take, Pack and Put,
 * which split the work so that the packing needs no page. Documento draws simple lines and reads
 * the page's raw stream back, so the tests can compare bytes. Put is refused once the page has
 * been drawn on after Take.
 */
#include "report/pdfpagecompressor.h"

#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

using Report::PdfPageCompressor;

struct Documento
{
    Documento()
        : pdf(HPDF_New(nullptr, nullptr), &HPDF_Free)
    {
        HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
        page = HPDF_AddPage(pdf.get());
    }
    void Linea(double y)
    {
        HPDF_Page_MoveTo(page, 10, float(y));
        HPDF_Page_LineTo(page, 200, float(y));
        // The stroke ends the path, so the page is ready for Take again.
        HPDF_Page_Stroke(page);
    }
    HPDF_Stream Stream() const { return static_cast<HPDF_PageAttr>(page->attr)->stream; }
    QByteArray Contenuto() const
    {
        QByteArray bytes;
        // A memory stream keeps its bytes in a row of buffers, joined here in order.
        for (HPDF_UINT i = 0; i < HPDF_MemStream_GetBufCount(Stream()); ++i) {
            HPDF_UINT lunghezza = 0;
            const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(Stream(), i, &lunghezza);
            bytes.append(reinterpret_cast<const char *>(buffer), int(lunghezza));
        }
        return bytes;
    }
    // Owns the document; the page belongs to it and goes with it, so page is a plain pointer.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf;
    HPDF_Page page = nullptr;
};

// The content taken, packed elsewhere and put back is the zlib stream of the
// plain content, as the one-step compression writes it.
TEST(PdfPageCompressor, content_taken_packed_and_put_back_as_in_one_step)
{
    Documento tre;
    Documento uno;
    for (Documento *d : {&tre, &uno})
        for (int i = 0; i < 50; ++i)
            d->Linea(10 + i);
    const QByteArray chiaro = tre.Contenuto();
    QByteArray preso;
    ASSERT_TRUE(PdfPageCompressor::Take(tre.page, &preso));
    EXPECT_EQ(preso, chiaro);
    const QByteArray compresso = PdfPageCompressor::Pack(preso);
    ASSERT_TRUE(PdfPageCompressor::Put(tre.page, preso.size(), compresso));
    ASSERT_TRUE(PdfPageCompressor::Compress(uno.page));
    EXPECT_EQ(tre.Contenuto(), uno.Contenuto());
    EXPECT_EQ(tre.Contenuto(), compresso);
    // qUncompress wants the plain length in four bytes, highest first, before the zlib data. Only
    // the lower two are set, enough for lengths up to 65535: 1500 is 0x05DC and gives 05 and DC.
    QByteArray conLunghezza(4, '\0');
    conLunghezza[2] = char((chiaro.size() >> 8) & 0xff);
    conLunghezza[3] = char(chiaro.size() & 0xff);
    EXPECT_EQ(qUncompress(conLunghezza + compresso), chiaro);
    // Once compressed, nothing is taken again.
    EXPECT_FALSE(PdfPageCompressor::Take(tre.page, &preso));
    EXPECT_TRUE(preso.isEmpty());
}

// A page drawn on after its content was taken keeps its plain content, and a
// page with an open path gives nothing to take.
TEST(PdfPageCompressor, a_page_changed_or_still_open_stays_plain)
{
    Documento d;
    d.Linea(10);
    QByteArray preso;
    ASSERT_TRUE(PdfPageCompressor::Take(d.page, &preso));
    d.Linea(20);
    const QByteArray dopo = d.Contenuto();
    EXPECT_FALSE(PdfPageCompressor::Put(d.page, preso.size(), PdfPageCompressor::Pack(preso)));
    EXPECT_EQ(d.Contenuto(), dopo);
    // The length is right this time, but empty packed data is refused as well and the page stays
    // as it was.
    EXPECT_FALSE(PdfPageCompressor::Put(d.page, dopo.size(), QByteArray()));
    EXPECT_EQ(d.Contenuto(), dopo);

    HPDF_Page_MoveTo(d.page, 1, 1);
    EXPECT_FALSE(PdfPageCompressor::Take(d.page, &preso));
    EXPECT_FALSE(PdfPageCompressor::Compress(d.page));
    HPDF_Page_Stroke(d.page);
}

} // namespace
