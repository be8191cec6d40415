/*
 * Checks what SystemInfo reports about the machine, how it recognises Qt resource files, and how
 * it appends font families to a ContCampo. Some expected values are read from Qt on the running
 * system, so they vary with the machine. Others are fixed, such as the "en_US" locale and the
 * English language, so the tests need a run in which SystemInfo reports those.
 */
#include "system/systeminfo.h"

#include "system/contcampo.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, WindowsVersionNames)
{
    struct Case
    {
        int code;
        const char *name;
    };
    // Codes without a known high nibble, such as 0xC0 and 0x00, give an empty name and not a
    // guess.
    const Case cases[] = {
        {0xB0, "Windows 8.1"},
        {0xA0, "Windows 8"},
        {0x90, "Windows 7"},
        {0x80, "Windows Vista"},
        {0x40, "Windows 2003"},
        {0x30, "Windows XP"},
        {0x93, "Windows 7"}, // only the high nibble counts
        {0xC0, ""},
        {0x00, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SystemInfo::WindowsVersionName(c.code), QString::fromLatin1(c.name)) << c.code;
#ifndef Q_OS_WIN
    EXPECT_EQ(SystemInfo::GetWindowsVersionName(), QSysInfo::prettyProductName());
#endif
}

TEST(SystemInfo, OsNameHasSystemKernelAndLocale)
{
    const QStringList fields = SystemInfo::GetOsName().split(QStringLiteral("; "));
    // Has to stop the test on failure, because the lines below read fields 0 to 2 by index.
    ASSERT_EQ(fields.size(), 3) << qPrintable(SystemInfo::GetOsName());
    EXPECT_FALSE(fields.at(0).isEmpty());
    EXPECT_TRUE(fields.at(1).endsWith(QLatin1Char(' ') + QSysInfo::kernelVersion()))
        << qPrintable(fields.at(1));
    EXPECT_EQ(fields.at(2), QStringLiteral("en_US"));
#ifdef Q_OS_WIN
    EXPECT_EQ(fields.at(0), QStringLiteral("Windows"));
    EXPECT_TRUE(fields.at(1).startsWith(QStringLiteral("Windows NT ")));
#endif
}

TEST(SystemInfo, LanguageAndHome)
{
    EXPECT_EQ(SystemInfo::GetSystemLanguage(), QLocale::English);
    EXPECT_EQ(SystemInfo::GetHomePath(), QDir::homePath());
}

TEST(SystemInfo, IsQtResourceFile)
{
    struct Case
    {
        const char *label;
        QByteArray bytes;
        bool expected;
    };
    // The sizes are passed explicitly because the data holds zero bytes; without them QByteArray
    // would stop after "qres". A match needs at least eight bytes: the magic, three zeros and a
    // non-zero last byte.
    const Case cases[] = {
        {"format 1", QByteArray("qres\0\0\0\1", 8), true},
        {"format 3 with data", QByteArray("qres\0\0\0\3rest of file", 20), true},
        {"eighth byte zero", QByteArray("qres\0\0\0\0", 8), false},
        {"seven bytes", QByteArray("qres\0\0\0", 7), false},
        {"empty", QByteArray(), false},
        {"other magic", QByteArray("qrez\0\0\0\1", 8), false},
        {"non-zero padding", QByteArray("qres\0\1\0\1", 8), false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.label));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes the buffered bytes to disk, so the check that follows reads the complete
        // file.
        file.close();
        EXPECT_EQ(SystemInfo::IsQtResourceFile(path), c.expected) << c.label;
    }
    EXPECT_FALSE(SystemInfo::IsQtResourceFile(dir.filePath(QStringLiteral("missing"))));
}

TEST(SystemInfo, AddFontFamiliesAppendsAfterHighestColumn)
{
    QStringList families = QFontDatabase().families();
    // Families without a name are not expected in the row, so they must not count in the total
    // either.
    families.removeAll(QString());
    ContCampo campi;
    campi.SetValore(2, QStringLiteral("kept"));
    campi.SetValore(40, QStringLiteral("last"));
    // The result is the highest column in use: with three families it would be 43, and they would
    // fill columns 41 to 43. The free columns between 2 and 40 stay unused.
    EXPECT_EQ(SystemInfo::AddFontFamilies(campi), 40 + families.size());
    EXPECT_EQ(campi.GetValore(40), QStringLiteral("last"));
    EXPECT_EQ(campi.GetValore(2), QStringLiteral("kept"));
    for (int i = 0; i < families.size(); ++i)
        EXPECT_EQ(campi.GetValore(41 + i), families.at(i));

    // With the last column taken there is no room left, so nothing is added and the result stays
    // at the maximum.
    ContCampo full;
    full.SetValore(ContCampo::ColonnaMax, QStringLiteral("full"));
    EXPECT_EQ(SystemInfo::AddFontFamilies(full), ContCampo::ColonnaMax);
}

} // namespace
