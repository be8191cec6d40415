#include "base/document/appsystem.h"

#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/table/basecolumns.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "system/ctime.h"

#include <QHostInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <memory>

AppSystem::AppSystem(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{
    if (cartella != nullptr) {
        cartella->SetIdTabellaIniziale(TIPO_APPLICAZIONE);
        cartella->SetTipoSpeciale(TIPO_SPECIALE);
    }
}

AppSystem::~AppSystem() = default;

bool AppSystem::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    const LangModule *lingua = cartella->GetLangModule();

    auto dati = std::make_unique<KDTabDati>(cartella, ID_TABELLA_DATI);
    dati->SetTesti(ColumnTexts(AppText(AppText::APPSYSTEM_NOMETAB_TABDATA), lingua));
    Vista base(ColumnTexts(AppText(AppText::NOMEVISTABASE), lingua));
    base.SetNrVista(1);
    base.SetDiSistema(true);
    const ParametriColonne colonne(cartella->GetParametri().arrotonda, lingua);
    base.AggiungiColonna(BaseColumns::createBaseColumn(CAMPO_VALORE, colonne));
    ListaViste viste;
    viste.SetVista(base);
    viste.SetVistaCorrente(1);
    dati->SetListaViste(viste);
    dati->SetSalvaDati(true);
    dati->SetSalvaStruttura(true);
    dati->SetVisibile(true);
    dati->SetOrdine(1);

    auto info = std::make_unique<KDTabDati>(cartella, ID_TABELLA_INFO);
    info->SetTesti(ColumnTexts(AppText(AppText::STATISTICA_NOMETAB), lingua));
    cartella->ImpostaVisteInfo(info.get());
    info->SetSalvaDati(true);
    info->SetSalvaStruttura(true);
    info->SetVisibile(true);
    info->SetOrdine(2);

    m_tabDati = dati.get();
    m_tabInfo = info.get();
    cartella->AggiungiDataUnit(dati.release());
    cartella->AggiungiDataUnit(info.release());
    return true;
}

bool AppSystem::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    m_tabDati = cartella ? cartella->GetDataUnit(ID_TABELLA_DATI) : nullptr;
    m_tabInfo = cartella ? cartella->GetDataUnit(ID_TABELLA_INFO) : nullptr;
    return m_tabDati != nullptr && m_tabInfo != nullptr;
}

QString AppSystem::GetValore(int riga) const
{
    QString valore;
    if (m_tabDati != nullptr)
        m_tabDati->CampoDatiGet(riga, CAMPO_VALORE, valore);
    return valore;
}

bool AppSystem::SetValore(int riga, const QString &testo)
{
    if (m_tabDati == nullptr)
        return false;
    while (m_tabDati->GetNumeroRighe() < RIGHE_MINIME) {
        if (!m_tabDati->AggiungiRigaVuota())
            return false;
    }
    TipoRiga record;
    if (!m_tabDati->GetRiga(riga, record))
        return false;
    record.CampoDatiSetString(CAMPO_VALORE, testo);
    return m_tabDati->SetRiga(riga, record);
}

void AppSystem::GetInfoSistema(ListaInfo &info)
{
    info.AggiungiDataOra(AppText(AppText::STAT_DATE), CDate::Oggi(), ListaInfo::TipoData);
    info.AggiungiDataOra(AppText(AppText::STAT_TIME), CTime::CurrentTime(), ListaInfo::TipoOra);
    info.AggiungiTesto(AppText(AppText::STAT_PROGRAMVERSION), CProgrVersion::GetProgramVersion());
    for (const auto &voce : GetValoriSistema())
        info.AggiungiChiaveValore(voce.first, voce.second);
}

QList<QPair<QString, QString>> AppSystem::GetValoriSistema()
{
    using Riga = QPair<QString, QString>;
    const auto cartella = [](QStandardPaths::StandardLocation dove) {
        return QStandardPaths::writableLocation(dove);
    };
#if defined(Q_OS_WIN)
    const QString sistema = QStringLiteral("Windows");
    const QString versione = QString::number(int(QSysInfo::windowsVersion()));
#elif defined(Q_OS_LINUX)
    const QString sistema = QStringLiteral("Linux");
    const QString versione = QSysInfo::kernelVersion();
#else
    const QString sistema = QSysInfo::kernelType();
    const QString versione = QSysInfo::kernelVersion();
#endif
    return {
        Riga(QStringLiteral("cslocalHostName"), QHostInfo::localHostName()),
        Riga(QStringLiteral("cslocalDomainName"), QHostInfo::localDomainName()),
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
        Riga(QStringLiteral("dwPlatformVersion"), versione),
        Riga(QStringLiteral("dwPlatformPtrSize"), QString::number(int(sizeof(void *)))),
        Riga(QStringLiteral("csQtRunTimeVersion"), QString::fromLatin1(qVersion())),
    };
}
