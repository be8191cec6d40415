// The application object's static services: folders by kind, icons, portal addresses.
#include "base/services/pr2app.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The leading ":" selects Qt's built-in resource system, so names appended here never touch the
// disk.
const QString kPrefissoRisorse = QStringLiteral(":/korvel/resources/");

// Callers can append a file name directly to the result. An empty path becomes "/".
QString ConBarra(QString percorso)
{
    if (!percorso.endsWith(QLatin1Char('/')))
        percorso += QLatin1Char('/');
    return percorso;
}

QString CartellaProgramma()
{
    return QCoreApplication::applicationDirPath();
}

// The folder ends in the short program version, so versions that differ there keep separate data.
// It is created on demand, which means that merely asking for the path can write to the disk.
QString CartellaDatiUtente()
{
    QDir cartella(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                  + QLatin1Char('/') + CProgrVersion::GetProgramVersionShort());
    if (!cartella.exists())
        cartella.mkpath(QStringLiteral("."));
    return cartella.absolutePath();
}

QString CartellaDatiComuni()
{
    // This object only serves to learn where Qt places the machine-wide INI file; no value is read
    // or written through it.
    const QSettings comune(QSettings::IniFormat,
                           QSettings::SystemScope,
                           QCoreApplication::organizationName(),
                           QCoreApplication::applicationName());
    QString cartella = QFileInfo(comune.fileName()).absolutePath();
    const QString organizzazione = QCoreApplication::organizationName();
    const QString applicazione = QCoreApplication::applicationName();
    // The directory found may already hold the organization level. With an INI file at
    // /etc/xdg/Org/App.ini the directory is /etc/xdg/Org, so only "/App" and then the version are
    // added. Unlike the per-user folder, the result is not created.
    if (!cartella.contains(organizzazione))
        cartella += QLatin1Char('/') + organizzazione;
    if (!cartella.endsWith(applicazione))
        cartella += QLatin1Char('/') + applicazione;
    return cartella + QLatin1Char('/') + CProgrVersion::GetProgramVersionShort();
}

QString InCartellaRisorse(const char *nome)
{
    return QDir(Pr2App::GetCartellaRisorse()).absoluteFilePath(QLatin1String(nome));
}

const QString kSitoPredefinito = QStringLiteral("https://www.korvel.org");

} // namespace

// These strings are the names under which the entries are stored, so a changed literal no longer
// finds entries written under the old one.
const char *const Pr2App::CHIAVE_CHECKUPDATE = "checkForProgramUpdate";
const char *const Pr2App::CHIAVE_DOWNLOADNEWS = "downloadNews";
const char *const Pr2App::CHIAVE_WEBSERVER = "startWebServer";
const char *const Pr2App::CHIAVE_NETWORKDISABLED = "networkDisabledFromPreviousCrash";

QString Pr2App::GetCartellaRisorse()
{
    const QDir programma(CartellaProgramma());
    // An executable in /opt/k/bin uses /opt/k/share/korvel, but only if that folder exists.
    // Otherwise the data is looked for beside the executable, as in a build or unpacked folder.
    if (programma.dirName() == QLatin1String("bin")) {
        const QDir condivisa(programma.absoluteFilePath(QStringLiteral("../share/korvel")));
        if (condivisa.exists())
            return condivisa.absolutePath();
    }
    return programma.absolutePath();
}

QString Pr2App::GetPath(int tipo)
{
    QString percorso;
    switch (tipo) {
    case PATH_PROGRAMMA:
        percorso = QDir(CartellaProgramma()).absolutePath();
        break;
    // Returns at once to skip the final ConBarra, which is what sets this kind apart from
    // PATH_PROGRAMMA.
    case PATH_PROGRAMMA_DIR:
        return CartellaProgramma();
    case PATH_ESEMPI:
        percorso = InCartellaRisorse("Examples/");
        break;
    case PATH_DOC:
        percorso = InCartellaRisorse("Doc/");
        break;
    case PATH_APPS:
        // Names with and without a final "/" are both fine here, since ConBarra adds one only
        // where it is missing.
        percorso = InCartellaRisorse("Apps");
        break;
    case PATH_FILTRI:
        percorso = InCartellaRisorse("Filters");
        break;
    case PATH_FONTS:
        percorso = InCartellaRisorse("Fonts/");
        break;
    case PATH_WWW:
        percorso = InCartellaRisorse("WWW/");
        break;
    case PATH_LINGUE:
        percorso = InCartellaRisorse("Lang/");
        break;
    case PATH_FATTURE:
        percorso = InCartellaRisorse("Invoices/");
        break;
    case PATH_APPS_COMUNI:
        percorso = CartellaDatiComuni() + QStringLiteral("/Apps");
        break;
    case PATH_FILTRI_COMUNI:
        percorso = CartellaDatiComuni() + QStringLiteral("/Filters");
        break;
    // For the per-user kinds only the versioned parent folder is sure to be attempted; the Apps,
    // Filters, WWW or Log folder below it is not created here.
    case PATH_APPS_UTENTE:
        percorso = CartellaDatiUtente() + QStringLiteral("/Apps");
        break;
    case PATH_FILTRI_UTENTE:
        percorso = CartellaDatiUtente() + QStringLiteral("/Filters");
        break;
    case PATH_WWW_UTENTE:
        percorso = CartellaDatiUtente() + QStringLiteral("/WWW");
        break;
    case PATH_LOG:
        percorso = CartellaDatiUtente() + QStringLiteral("/Log");
        break;
    case PATH_PORTALE: {
        // The inner GetPath result already ends in "/", so "Portal" is appended without a
        // separator.
        QDir portale(GetPath(PATH_CONFIG_UTENTE) + QStringLiteral("Portal"));
        if (!portale.exists())
            portale.mkpath(QStringLiteral("."));
        percorso = portale.absolutePath();
        break;
    }
    case PATH_DATI_UTENTE:
        percorso = CartellaDatiUtente();
        break;
    case PATH_CONFIG_UTENTE:
        // An alias that goes through GetPath again, so the result already has its final "/".
        return GetPath(PATH_DATI_UTENTE);
    case PATH_DATI_COMUNI:
        percorso = CartellaDatiComuni();
        break;
    case PATH_CONFIG_COMUNE:
        return GetPath(PATH_DATI_COMUNI);
    case PATH_TEMP:
        percorso = QDir::tempPath();
        break;
    case PATH_APPLICAZIONI:
        percorso = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    default:
        break;
    }
    return ConBarra(percorso);
}

QIcon Pr2App::GetIcon(const QString &nome)
{
    QIcon icona;
    const QString base = kPrefissoRisorse + nome;
    // For the name "korico" this tries korico_16.png, korico_24.png and so on up to
    // korico_512.png. The existence test keeps the icon null when no file matches.
    for (int lato : {16, 24, 32, 64, 128, 256, 512}) {
        const QString file =
            base + QLatin1Char('_') + QString::number(lato) + QStringLiteral(".png");
        if (QFile::exists(file))
            icona.addFile(file, QSize(lato, lato), QIcon::Normal, QIcon::Off);
    }
    // The file without a size suffix is added with no size hint, so the image's own dimensions
    // count.
    const QString file = base + QStringLiteral(".png");
    if (QFile::exists(file))
        icona.addFile(file);
    return icona;
}

QIcon Pr2App::GetIconaProgramma()
{
    return GetIcon(QStringLiteral("korico"));
}

// Unlike GetIcon, the name must include its extension, because it is used as it stands and no size
// variants are searched.
QIcon Pr2App::GetIconaRisorsa(const QString &nome)
{
    return QIcon(kPrefissoRisorse + nome);
}

QPixmap Pr2App::GetPixmapRisorsa(const QString &nome)
{
    return QPixmap(kPrefissoRisorse + nome, "PNG");
}

QPixmap Pr2App::GetPixmapSimbolo(int simbolo, const QColor &colore, int larghezza, int altezza)
{
    const int w = larghezza;
    const int h = altezza;
    // Values without a drawing of their own leave early with an opaque square and need no painter.
    if (simbolo != 0 && simbolo != 2 && simbolo != 3 && simbolo != 4) {
        QPixmap quadrato(w, h);
        quadrato.fill(colore);
        return quadrato;
    }
    QImage immagine(w, h, QImage::Format_ARGB32);
    // A new QImage has uninitialized pixels, so it must be cleared before anything is drawn on it.
    immagine.fill(Qt::transparent);
    {
        // The painter lives only in this block: its destructor ends the painting before the image
        // is converted below.
        QPainter pittore(&immagine);
        pittore.setPen(colore);
        pittore.setBrush(QBrush(colore, Qt::SolidPattern));
        switch (simbolo) {
        case 0:
            // The last two arguments are radii: a 16 x 16 image gets its centre at (8, 8) and
            // radii of 5 pixels.
            pittore.drawEllipse(QPoint(w / 2, h / 2), w / 3, h / 3);
            break;
        case 2: {
            // The corners are bottom left, top right and bottom right, so the lower right half is
            // filled.
            const QPoint angoli[] = {QPoint(0, h), QPoint(w, 0), QPoint(w, h)};
            pittore.drawPolygon(angoli, 3);
            break;
        }
        case 3:
            // The point is the left end of the text baseline, (4, 12) in a 16 x 16 image. The
            // painter's default font is used, so the sign does not grow with the image.
            pittore.drawText(QPoint(w / 4, h - h / 4), QStringLiteral("+"));
            break;
        default:
            pittore.drawText(QPoint(w / 4, h - h / 4), QStringLiteral("-"));
            break;
        }
    }
    return QPixmap::fromImage(immagine);
}

QSize Pr2App::GetDimensioneIcone()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dots per inch is assumed, which gives 32 pixels.
    return GetDimensioneIcone(schermo ? schermo->logicalDotsPerInchX() : 96.0);
}

QSize Pr2App::GetDimensioneIcone(qreal dpiLogici)
{
    const qreal pixelPerMm = dpiLogici / 25.4;
    if (pixelPerMm > 0) {
        for (int lato : {16, 24, 32, 64}) {
            // At 96 dpi there are about 3.78 pixels per mm: 16 pixels are 4.2 mm, 24 are 6.4 mm
            // and 32 are 8.5 mm, so 32 is chosen. At 192 dpi it is 64. The sizes must stay in
            // ascending order for the smallest fit to win.
            if (lato / pixelPerMm >= 7.5)
                return QSize(lato, lato);
        }
    }
    // Reached for a density of zero or less, and for one so high that even 64 pixels are under 7.5
    // mm, such as 300 dpi.
    return QSize(32, 32);
}

QString Pr2App::GetUrlPortale(int tipo)
{
    QString sito = kSitoPredefinito;
    // The setting is read at each call, so a change takes effect at once. A missing settings
    // object or a blank value keeps the default site.
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        if (!impostazioni->PortalSite.trimmed().isEmpty())
            sito = impostazioni->PortalSite.trimmed();
    }
    // Trailing slashes go first because the suffixes below bring their own.
    while (sito.endsWith(QLatin1Char('/')))
        sito.chop(1);
    switch (tipo) {
    case 0:
        return sito;
    case 1:
        return sito + QStringLiteral("/portal/");
    case 2:
        return sito + QStringLiteral("/redirect/korvel80.php");
    default:
        return QString();
    }
}

QString Pr2App::GetIndirizzoSupporto()
{
    return QStringLiteral("support@") + CProgrVersion::GetOrganizationDomain();
}

QString Pr2App::GetFileSysInfo()
{
    const QString lingue = GetPath(PATH_LINGUE);
    // Only the folder is tested; the returned file itself may not exist.
    if (!QDir(lingue).exists())
        return QString();
    return lingue + QStringLiteral("sysinfo.") + QStringLiteral("ac2");
}

QString Pr2App::GetFileMutex(bool globale)
{
    // The temporary folder serves the machine-wide mark and the user's runtime folder the per-user
    // one. The file name is the same in both, so only the folder tells the two apart.
    const QString cartella =
        globale ? QDir::tempPath()
                : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return cartella + QLatin1Char('/') + CProgrVersion::GetProgramId() + QStringLiteral(".lock");
}
