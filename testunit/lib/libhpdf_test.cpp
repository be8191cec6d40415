/*
 * Loads the logo from the Qt resources and checks that libharu makes an image object from its
 * bytes in memory.
 */
#include "testunit/lib/libhpdf_test.h"

#include <QFile>
#include <QtTest/QTest>

#include <hpdf.h>

#include <memory>
#include <type_traits>

void TestLibHpdf::testPng()
{
    QFile imageFile(QStringLiteral(":/korvel/resources/korvel.png"));
    QVERIFY(imageFile.open(QIODevice::ReadOnly));
    const QByteArray dati = imageFile.readAll();

    // HPDF_Free also runs when a failed QVERIFY leaves early; the image belongs to the document,
    // so it is not released separately.
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> hdlPdf(
        HPDF_New(nullptr, nullptr), &HPDF_Free);
    QVERIFY(hdlPdf);
    const HPDF_Image pdfImg =
        HPDF_LoadPngImageFromMem(hdlPdf.get(),
                                 reinterpret_cast<const HPDF_BYTE *>(dati.constData()),
                                 static_cast<HPDF_UINT>(dati.size()));
    QVERIFY(pdfImg);
}
