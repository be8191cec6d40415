#pragma once

#include <QLocale>
#include <QString>

class ContCampo;

// Names the operating system for display and for texts sent to web services, and
// answers a few questions about the user's system.
class SystemInfo
{
public:
    SystemInfo() = delete;

    // On Windows the version name by the high nibble of the Windows version code;
    // elsewhere, and for unknown codes, the system's pretty product name.
    static QString GetWindowsVersionName();
    // The name for a Windows version code (0xB0 "Windows 8.1" ... 0x30 "Windows XP"),
    // empty for any other code.
    static QString WindowsVersionName(int versionCode);

    // "system name; kernel name and version; default locale name", for example
    // "Windows; Windows NT 6.1.7601; de_CH".
    static QString GetOsName();
    static QLocale::Language GetSystemLanguage();
    static QString GetHomePath();
    // True when the file starts with the header of a compiled Qt resource file:
    // "qres", three zero bytes and a non-zero format version byte.
    static bool IsQtResourceFile(const QString &filePath);
    // Stores the installed font families, one per column, after the container's
    // highest column; returns the new highest column. Needs a QGuiApplication.
    static int AddFontFamilies(ContCampo &campi);
};
