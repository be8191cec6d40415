#include "base/services/pr2app.h"

#include "system/cprogrversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kPrefissoRisorse = QStringLiteral(":/korvel/resources/");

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
    const QSettings comune(QSettings::IniFormat,
                           QSettings::SystemScope,
                           QCoreApplication::organizationName(),
                           QCoreApplication::applicationName());
    QString cartella = QFileInfo(comune.fileName()).absolutePath();
    const QString organizzazione = QCoreApplication::organizationName();
    const QString applicazione = QCoreApplication::applicationName();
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

} // namespace

QString Pr2App::GetCartellaRisorse()
{
    const QDir programma(CartellaProgramma());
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
    case PATH_PROGRAMMA_DIR:
        return CartellaProgramma();
    case PATH_ESEMPI:
        percorso = InCartellaRisorse("Examples/");
        break;
    case PATH_DOC:
        percorso = InCartellaRisorse("Doc/");
        break;
    case PATH_APPS:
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
    for (int lato : {16, 24, 32, 64, 128, 256, 512}) {
        const QString file =
            base + QLatin1Char('_') + QString::number(lato) + QStringLiteral(".png");
        if (QFile::exists(file))
            icona.addFile(file, QSize(lato, lato), QIcon::Normal, QIcon::Off);
    }
    const QString file = base + QStringLiteral(".png");
    if (QFile::exists(file))
        icona.addFile(file);
    return icona;
}

QIcon Pr2App::GetIconaProgramma()
{
    return GetIcon(QStringLiteral("korico"));
}

QIcon Pr2App::GetIconaRisorsa(const QString &nome)
{
    return QIcon(kPrefissoRisorse + nome);
}

QPixmap Pr2App::GetPixmapRisorsa(const QString &nome)
{
    return QPixmap(kPrefissoRisorse + nome, "PNG");
}
