/*
 * Builds system names from Qt's platform queries, recognises compiled Qt resource files by their
 * first bytes and appends the installed font families to a container. The functions are static and
 * keep no state between calls. On Windows the running version is turned into a code and the code
 * into a name, with Qt's product name as the fallback; the step that finds the code is compiled
 * only there.
 */
#include "system/systeminfo.h"

#include "system/contcampo.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QOperatingSystemVersion>
#include <QSysInfo>

namespace {

#ifdef Q_OS_WIN
// The version code Qt used for the Windows releases that have a name of their own.
int CurrentWindowsVersionCode()
{
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    struct Release
    {
        int major;
        int minor;
        int code;
    };
    constexpr Release releases[] = {
        {6, 3, 0xB0}, {6, 2, 0xA0}, {6, 1, 0x90}, {6, 0, 0x80}, {5, 2, 0x40}, {5, 1, 0x30}};
    // Both numbers must match, so Windows 10 (10.0) finds no row and gives 0, for which
    // WindowsVersionName returns an empty text.
    for (const Release &release : releases) {
        if (version.majorVersion() == release.major && version.minorVersion() == release.minor)
            return release.code;
    }
    return 0;
}
#endif

QString SystemName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows");
#else
    QString name = QSysInfo::prettyProductName();
    if (name.isEmpty())
        name = QSysInfo::productType();
    // "; " separates the fields of the text.
    name.replace(QLatin1Char(';'), QLatin1Char(','));
    return name;
#endif
}

QString KernelName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows NT");
#else
    QString type = QSysInfo::kernelType();
    // Only the first letter is raised, so "linux" becomes "Linux"; an empty text has no first
    // letter to index.
    if (!type.isEmpty())
        type[0] = type.at(0).toUpper();
    return type;
#endif
}

} // namespace

QString SystemInfo::WindowsVersionName(int versionCode)
{
    // Only the high nibble of the low byte counts: 0x95 & 0xF0 is 0x90, which gives "Windows 7".
    switch (versionCode & 0xF0) {
    case 0xB0:
        return QStringLiteral("Windows 8.1");
    case 0xA0:
        return QStringLiteral("Windows 8");
    case 0x90:
        return QStringLiteral("Windows 7");
    case 0x80:
        return QStringLiteral("Windows Vista");
    case 0x40:
        return QStringLiteral("Windows 2003");
    case 0x30:
        return QStringLiteral("Windows XP");
    default:
        return QString();
    }
}

QString SystemInfo::GetWindowsVersionName()
{
#ifdef Q_OS_WIN
    const QString name = WindowsVersionName(CurrentWindowsVersionCode());
    if (!name.isEmpty())
        return name;
#endif
    return QSysInfo::prettyProductName();
}

QString SystemInfo::GetOsName()
{
    return SystemName() + QStringLiteral("; ") + KernelName() + QLatin1Char(' ')
           + QSysInfo::kernelVersion() + QStringLiteral("; ") + QLocale().name();
}

QLocale::Language SystemInfo::GetSystemLanguage()
{
    return QLocale::system().language();
}

QString SystemInfo::GetHomePath()
{
    return QDir::homePath();
}

bool SystemInfo::IsQtResourceFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(8);
    // The size test comes first because at() must not index past the end of a shorter file's data.
    return header.size() == 8 && header.startsWith("qres") && header.at(4) == 0 && header.at(5) == 0
           && header.at(6) == 0 && header.at(7) != 0;
}

int SystemInfo::AddFontFamilies(ContCampo &campi)
{
    int colonna = campi.GetUltimaColonna();
    const QStringList families = QFontDatabase().families();
    for (const QString &family : families) {
        // An empty text would leave a gap; past the last column nothing more fits.
        if (family.isEmpty())
            continue;
        if (!campi.SetValore(colonna + 1, family))
            break;
        // Advances only after a successful store, so the families fill consecutive columns: from a
        // highest column of 4 they go to 5, 6 and so on.
        ++colonna;
    }
    return campi.GetUltimaColonna();
}
