/*
 * Checks the path functions of TipoFile, each of which takes text and returns the new text. The
 * doubled backslash in the literals is a single one in the path, and the results must use '/'.
 */
#include "testunit/system/cfile_test.h"

#include "base/services/tipofile.h"

#include <QtTest/QTest>

void TestCFile::testAggiungiPath()
{
    // An empty name gives the folder without its final slash, and an empty folder gives the bare
    // name with no slash in front.
    QCOMPARE(TipoFile::AggiungiPath("", "C:/Temp/"), QString("C:/Temp"));
    QCOMPARE(TipoFile::AggiungiPath("test.ac2", ""), QString("test.ac2"));
    QCOMPARE(TipoFile::AggiungiPath("temp.ac2", "C:/Temp/"), QString("C:/Temp/temp.ac2"));
    QCOMPARE(TipoFile::AggiungiPath("temp.ac2", "C:\\Temp\\"), QString("C:/Temp/temp.ac2"));
}

void TestCFile::testCambiaPath()
{
    QCOMPARE(TipoFile::CambiaPath("", ""), QString());
    QCOMPARE(TipoFile::CambiaPath("temp.ac2", ""), QString("temp.ac2"));
    QCOMPARE(TipoFile::CambiaPath("C:/Temp/temp.ac2", ""), QString("C:/Temp/temp.ac2"));
    QCOMPARE(TipoFile::CambiaPath("C:/Temp/temp.ac2", "C:/Test"), QString("C:/Test/temp.ac2"));
    // An empty folder changes only the separators.
    QCOMPARE(TipoFile::CambiaPath("C:/Temp\\temp.ac2", ""), QString("C:/Temp/temp.ac2"));
    QCOMPARE(TipoFile::CambiaPath("C:/Temp\\temp.ac2", "C:\\Test"), QString("C:/Test/temp.ac2"));
}

void TestCFile::testEstraiPath()
{
    QCOMPARE(TipoFile::EstraiPath(""), QString());
    QCOMPARE(TipoFile::EstraiPath("temp.ac2"), QString());
    // The folder keeps its final slash here, while AggiungiPath drops it; a blank inside a folder
    // name is ordinary text.
    QCOMPARE(TipoFile::EstraiPath("C:/Temp x1/temp.ac2"), QString("C:/Temp x1/"));
    QCOMPARE(TipoFile::EstraiPath("C:/Temp/temp.ac2"), QString("C:/Temp/"));
    QCOMPARE(TipoFile::EstraiPath("C:/Temp x1/temp.ac2"), QString("C:/Temp x1/"));
    QCOMPARE(TipoFile::EstraiPath("C:\\Temp\\temp.ac2"), QString("C:/Temp/"));
}

void TestCFile::testRimuoviPath()
{
    QCOMPARE(TipoFile::RimuoviPath("", ""), QString());
    QCOMPARE(TipoFile::RimuoviPath("temp.ac2", ""), QString("temp.ac2"));
    QCOMPARE(TipoFile::RimuoviPath("C:/Temp/temp.ac2", "C:/Temp"), QString("temp.ac2"));
    // A folder that does not match leaves the path whole, though back-slashes are still turned
    // into '/', as the last check shows.
    QCOMPARE(TipoFile::RimuoviPath("C:/Temp/temp.ac2", "C:/Test"), QString("C:/Temp/temp.ac2"));
    QCOMPARE(TipoFile::RimuoviPath("C:\\Temp\\temp.ac2", "C:\\Temp"), QString("temp.ac2"));
    QCOMPARE(TipoFile::RimuoviPath("C:\\Temp\\temp.ac2", "C:\\Test"), QString("C:/Temp/temp.ac2"));
}
