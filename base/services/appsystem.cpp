#include "base/services/appsystem.h"

#include "base/document/korcartella.h"

#include <QStandardPaths>
#include <QSysInfo>

AppSystem::AppSystem(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{
    if (cartella != nullptr)
        cartella->SetTipoSpeciale(TIPO_SPECIALE);
}

AppSystem::~AppSystem() = default;

bool AppSystem::CreaTabelle(const ParametriNuovaCartella &)
{
    // TODO(document, table engine): build table 100 (texts of AppText 161, the
    // base view, values in CAMPO_VALORE) and table 101 (texts of AppText 38,
    // columns and views of the document's information table) at positions 1
    // and 2. Nothing can be created before documents and tables exist.
    return false;
}

bool AppSystem::CollegaTabelle()
{
    // TODO(document): look tables 100 and 101 up in the loaded document.
    return m_tabDati != nullptr && m_tabInfo != nullptr;
}

QList<QPair<QString, QString>> AppSystem::GetValoriSistema()
{
    using Riga = QPair<QString, QString>;
    const auto cartella = [](QStandardPaths::StandardLocation dove) {
        return QStandardPaths::writableLocation(dove);
    };
#ifdef Q_OS_WIN
    const QString sistema = QStringLiteral("Windows");
#else
    const QString sistema = QSysInfo::kernelType();
#endif
    return {
        Riga(QStringLiteral("cslocalHostName"), QSysInfo::machineHostName()),
        // The domain name needs the network module, which the program does not use.
        Riga(QStringLiteral("cslocalDomainName"), QString()),
        Riga(QStringLiteral("csDesktopLocation"), cartella(QStandardPaths::DesktopLocation)),
        Riga(QStringLiteral("csDocumentsLocation"), cartella(QStandardPaths::DocumentsLocation)),
        Riga(QStringLiteral("csFontsLocation"), cartella(QStandardPaths::FontsLocation)),
        Riga(QStringLiteral("csApplicationsLocation"),
             cartella(QStandardPaths::ApplicationsLocation)),
        Riga(QStringLiteral("csTempLocation"), cartella(QStandardPaths::TempLocation)),
        Riga(QStringLiteral("csHomeLocation"), cartella(QStandardPaths::HomeLocation)),
        Riga(QStringLiteral("csDataLocation"), cartella(QStandardPaths::AppDataLocation)),
        Riga(QStringLiteral("csCacheLocation"), cartella(QStandardPaths::CacheLocation)),
        Riga(QStringLiteral("csPlatformOs"), sistema),
        Riga(QStringLiteral("dwPlatformVersion"), QSysInfo::kernelVersion()),
        Riga(QStringLiteral("dwPlatformPtrSize"), QString::number(int(sizeof(void *)))),
        Riga(QStringLiteral("csQtRunTimeVersion"), QString::fromLatin1(qVersion())),
    };
}
