#include "ui/settings/tabsysteminfo.h"

#include "base/httpserver/httpserver.h"
#include "base/services/impostastampante.h"
#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/pr2app.h"
#include "base/services/secondidaavvio.h"
#include "base/services/statisticheuso.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "system/impostazioniinternazionali.h"
#include "system/langmodule.h"
#include "system/systeminfo.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QSysInfo>
#include <QTextStream>
#include <QTreeView>
#include <QVBoxLayout>

#include <hpdf_version.h>

void IInfoLogger::AddInfo(const QString &nome, double valore)
{
    AddInfo(nome, QString::number(valore, 'g', 6));
}

void IInfoLogger::AddInfo(const QString &nome, int valore)
{
    AddInfo(nome, QString::number(valore));
}

void IInfoLogger::AddInfo(const QString &nome, bool valore)
{
    AddInfo(nome, valore ? QStringLiteral("true") : QStringLiteral("false"));
}

void IInfoLogger::AddInfo(const QString &nome, const char *valore)
{
    AddInfo(nome, QString::fromLatin1(valore));
}

void IInfoLogger::AddInfo(const QString &nome, char *valore)
{
    AddInfo(nome, QString::fromLatin1(valore));
}

InfoLoggerString::InfoLoggerString(QTextStream *stream, int profondita, QObject *parent)
    : QObject(parent)
    , m_stream(stream)
    , m_profondita(profondita)
{}

QString InfoLoggerString::Rientro() const
{
    return QString(m_profondita * 3, QLatin1Char(' '));
}

IInfoLogger *InfoLoggerString::AddGroup(const QString &titolo)
{
    *m_stream << Rientro() << titolo << '\n';
    return new InfoLoggerString(m_stream, m_profondita + 1, this);
}

void InfoLoggerString::AddInfo(const QString &nome, const QString &valore)
{
    *m_stream << Rientro() << nome << ":\t" << valore << '\n';
}

InfoLoggerModel::InfoLoggerModel(QStandardItem *item, QObject *parent)
    : QObject(parent)
    , m_item(item)
{}

IInfoLogger *InfoLoggerModel::AddGroup(const QString &titolo)
{
    auto *titoloItem = new QStandardItem(titolo);
    m_item->appendRow({titoloItem, new QStandardItem()});
    return new InfoLoggerModel(titoloItem, this);
}

void InfoLoggerModel::AddInfo(const QString &nome, const QString &valore)
{
    m_item->appendRow({new QStandardItem(nome), new QStandardItem(valore)});
}

namespace {
TabSystemInfo::Fonti &FontiCorrenti()
{
    static TabSystemInfo::Fonti fonti = TabSystemInfo::FontiSistema();
    return fonti;
}

QString Carattere(QChar c)
{
    return QString(c) + QStringLiteral(" (0x%1)").arg(c.unicode(), 0, 16);
}
} // namespace

void TabSystemInfo::SetFonti(const Fonti &fonti)
{
    FontiCorrenti() = fonti;
}

TabSystemInfo::Fonti TabSystemInfo::FontiSistema()
{
    Fonti fonti;
    fonti.argomenti = [] {
        return QCoreApplication::arguments();
    };
    fonti.stampantePredefinita = [] {
        QPrinter stampante(QPrinter::ScreenResolution);
        ImpostaStampante(&stampante);
        return stampante.printerName();
    };
    fonti.stampanti = [] {
        QList<InfoStampante> elenco;
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
            QPrinter stampante(info, QPrinter::ScreenResolution);
            InfoStampante voce;
            voce.nome = info.printerName();
            voce.valida = stampante.isValid();
            voce.dpiX = stampante.logicalDpiX();
            voce.dpiY = stampante.logicalDpiY();
            voce.formato = stampante.outputFormat();
            voce.stato = stampante.printerState();
            elenco.append(voce);
        }
        return elenco;
    };
    return fonti;
}

QString TabSystemInfo::TestoArgomenti(const QStringList &argomenti)
{
    QStringList parti;
    for (int i = 1; i < argomenti.size(); ++i) {
        QString argomento = argomenti.at(i);
        // The switch is read as an optional "-", a name and "=value".
        QString nome = argomento.trimmed();
        if (nome.startsWith(QLatin1Char('-')))
            nome.remove(0, 1);
        const int uguale = nome.indexOf(QLatin1Char('='));
        if (uguale >= 0 && nome.left(uguale).trimmed().toLower() == QLatin1String("cmd_pw"))
            argomento =
                argomento.left(argomento.indexOf(QLatin1Char('=')) + 1) + QStringLiteral("***");
        parti << argomento;
    }
    return parti.join(QLatin1Char(';'));
}

TabSystemInfo::TabSystemInfo(QWidget *parent)
    : QWidget(parent)
    , m_modello(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("TabSystemInfo"));
    resize(521, 389);
    auto *layout = new QVBoxLayout(this);
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setDropIndicatorShown(false);
    treeView->setModel(m_modello);
    treeView->header()->hide();
    layout->addWidget(treeView);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    copyToClipboardPushButton = new QPushButton(this);
    copyToClipboardPushButton->setObjectName(QStringLiteral("copyToClipboardPushButton"));
    refreshPushButton = new QPushButton(this);
    refreshPushButton->setObjectName(QStringLiteral("refreshPushButton"));
    riga->addWidget(copyToClipboardPushButton);
    riga->addWidget(refreshPushButton);
    layout->addLayout(riga);
    Retranslate();
    connect(refreshPushButton, &QPushButton::clicked, this, &TabSystemInfo::AggiornaDatiDialog);
    connect(copyToClipboardPushButton,
            &QPushButton::clicked,
            this,
            &TabSystemInfo::CopyInfoToClipboard);
}

void TabSystemInfo::Retranslate()
{
    setWindowTitle(QCoreApplication::translate("TabSystemInfo", "System Info"));
    copyToClipboardPushButton->setText(
        QCoreApplication::translate("TabSystemInfo", "Copy to clipboard"));
    refreshPushButton->setText(QCoreApplication::translate("TabSystemInfo", "Refresh"));
}

void TabSystemInfo::AggiornaDatiDialog()
{
    m_modello->clear();
    InfoLoggerModel logger(m_modello->invisibleRootItem());
    CollectInfo(&logger);
    treeView->expandAll();
    treeView->resizeColumnToContents(0);
}

void TabSystemInfo::CopyInfoToClipboard()
{
    QString testo;
    QTextStream stream(&testo);
    {
        InfoLoggerString logger(&stream, 0);
        CollectInfo(&logger);
    }
    stream.flush();
    QApplication::clipboard()->setText(testo);
}

void TabSystemInfo::CollectInfo(IInfoLogger *il)
{
    CollectKorvelInfo(il);
    CollectInternationalSetupInfo(il);
    CollectOperatingSystemInfo(il);
    CollectLibraryInfo(il);
    CollectTranslationsInfo(il);
    CollectDisplayInfo(il);
    CollectPrinterInfo(il);
    CollectApplicationUsageInfo(il);
}

void TabSystemInfo::CollectKorvelInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("Application"));
    g->AddInfo(QStringLiteral("Name"), QStringLiteral("Korvel80"));
    g->AddInfo(QStringLiteral("Version"), CProgrVersion::GetProgramVersion());
    g->AddInfo(QStringLiteral("Word size"), QStringLiteral("%1 bit").arg(QSysInfo::WordSize));
    g->AddInfo(QStringLiteral("Application path"), QCoreApplication::applicationFilePath());
    g->AddInfo(QStringLiteral("Resources path"), Pr2App::GetPath(Pr2App::PATH_PROGRAMMA_DIR));
    g->AddInfo(QStringLiteral("User data path"), Pr2App::GetPath(Pr2App::PATH_DATI_UTENTE));
    g->AddInfo(QStringLiteral("All users data path"), Pr2App::GetPath(Pr2App::PATH_DATI_COMUNI));
    g->AddInfo(QStringLiteral("Settings path"), QSettings().fileName());
    const Fonti &fonti = FontiCorrenti();
    g->AddInfo(QStringLiteral("Arguments"),
               TestoArgomenti(fonti.argomenti ? fonti.argomenti() : QStringList()));
    g->AddInfo(QStringLiteral("Qt Framework"), qVersion());
    const LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma();
    g->AddInfo(QStringLiteral("Current language"), modulo ? modulo->LocaleName() : QString());
}

void TabSystemInfo::CollectInternationalSetupInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("International Setup"));
    g->AddInfo(QStringLiteral("System locale"), QLocale::system().name());
    g->AddInfo(QStringLiteral("Decimals"), ImpostazioniInternazionali::GetCurrencyDigits());
    g->AddInfo(QStringLiteral("Decimal separator"),
               Carattere(ImpostazioniInternazionali::GetDecimalPoint()));
    g->AddInfo(QStringLiteral("Thousand separator"),
               Carattere(ImpostazioniInternazionali::GetGroupSeparator()));
    g->AddInfo(QStringLiteral("List separator"),
               Carattere(ImpostazioniInternazionali::GetListSeparator()));
    g->AddInfo(QStringLiteral("Field separator"),
               Carattere(ImpostazioniInternazionali::GetCarattereRiempimento()));
    g->AddInfo(QStringLiteral("Date format"), ImpostazioniInternazionali::GetDateFormat());
}

void TabSystemInfo::CollectOperatingSystemInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("Operating system"));
    g->AddInfo(QStringLiteral("Name"), QSysInfo::prettyProductName());
    g->AddInfo(QStringLiteral("Details"), SystemInfo::GetOsName());
}

void TabSystemInfo::CollectLibraryInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("Libraries"));
    g->AddInfo(QStringLiteral("Qt Framework"), qVersion());
    g->AddInfo(QStringLiteral("Qt Architecture"), QSysInfo::buildAbi());
    g->AddInfo(QStringLiteral("LibHaru"), HPDF_VERSION_TEXT);
    g->AddInfo(HttpServer::NomeLibreria(), HttpServer::QtWebAppVersion());
    for (const QString &percorso : QCoreApplication::libraryPaths())
        g->AddInfo(QStringLiteral("Library path"), percorso);
}

void TabSystemInfo::CollectTranslationsInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("Translations"));
    for (const LangModule *modulo : LanguageDll::Instance()->GetListaLangModule()) {
        IInfoLogger *l = g->AddGroup(QStringLiteral("Language"));
        const QFileInfo file(modulo->FileName());
        l->AddInfo(QStringLiteral("File"), file.fileName());
        l->AddInfo(QStringLiteral("Path"), modulo->FileName().isEmpty() ? QString() : file.path());
        l->AddInfo(QStringLiteral("Qt translation"), modulo->QtTranslationFile());
        l->AddInfo(QStringLiteral("Locale"), modulo->LocaleName());
        l->AddInfo(QStringLiteral("Language"), modulo->LanguageName());
        l->AddInfo(QStringLiteral("English name"), modulo->LanguageNameEnglish());
        l->AddInfo(QStringLiteral("Abbreviation"), modulo->LanguageCode3());
        l->AddInfo(QStringLiteral("Version"), modulo->LanguageFileVersion());
    }
}

void TabSystemInfo::CollectDisplayInfo(IInfoLogger *il)
{
    IInfoLogger *g = il->AddGroup(QStringLiteral("Display"));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    g->AddInfo(QStringLiteral("Font"), impostazioni ? impostazioni->FontName : QString());
    if (const QScreen *schermo = QGuiApplication::primaryScreen()) {
        g->AddInfo(QStringLiteral("Size x"), schermo->size().width());
        g->AddInfo(QStringLiteral("Size y"), schermo->size().height());
        g->AddInfo(QStringLiteral("Logical dpi x"), schermo->logicalDotsPerInchX());
        g->AddInfo(QStringLiteral("Logical dpi y"), schermo->logicalDotsPerInchY());
        g->AddInfo(QStringLiteral("Phisical dpi x"), schermo->physicalDotsPerInchX());
        g->AddInfo(QStringLiteral("Phisical dpi y"), schermo->physicalDotsPerInchY());
    }
}

void TabSystemInfo::CollectPrinterInfo(IInfoLogger *il)
{
    const Fonti &fonti = FontiCorrenti();
    IInfoLogger *g = il->AddGroup(QStringLiteral("Printers"));
    g->AddInfo(QStringLiteral("Default printer"),
               fonti.stampantePredefinita ? fonti.stampantePredefinita() : QString());
    const QList<InfoStampante> stampanti =
        fonti.stampanti ? fonti.stampanti() : QList<InfoStampante>();
    if (stampanti.isEmpty()) {
        il->AddGroup(QStringLiteral("No printer available"));
        return;
    }
    for (const InfoStampante &stampante : stampanti) {
        IInfoLogger *p = g->AddGroup(QStringLiteral("Printer"));
        p->AddInfo(QStringLiteral("Name"), stampante.nome);
        p->AddInfo(QStringLiteral("Valid"), stampante.valida);
        p->AddInfo(QStringLiteral("Logical dpi x"), stampante.dpiX);
        p->AddInfo(QStringLiteral("Logical dpi y"), stampante.dpiY);
        QString formato = QStringLiteral("Unknow");
        if (stampante.formato == QPrinter::NativeFormat)
            formato = QStringLiteral("Native");
        else if (stampante.formato == QPrinter::PdfFormat)
            formato = QStringLiteral("PdfFormat");
        p->AddInfo(QStringLiteral("Output format"), formato);
        static const char *const stati[] = {"Idle", "Active", "Aborted", "Error"};
        p->AddInfo(QStringLiteral("State"),
                   stampante.stato >= 0 && stampante.stato < 4 ? stati[stampante.stato] : "Unknow");
    }
}

void TabSystemInfo::CollectApplicationUsageInfo(IInfoLogger *il)
{
    StatisticheUso letti;
    const StatisticheUso *uso = ToolMgr::GetAppUsageStats();
    if (!uso) {
        letti.Leggi();
        uso = &letti;
    }
    IInfoLogger *g = il->AddGroup(QStringLiteral("Application usage"));
    g->AddInfo(QStringLiteral("Current running time [sec]"), SecondiDaAvvio());
    g->AddInfo(QStringLiteral("Total running time [sec]"), uso->usageTimeTotal);
    g->AddInfo(QStringLiteral("Max running time [sec]"), uso->usageTimeMax);
    g->AddInfo(QStringLiteral("Current instances running"), uso->instanceCount);
    g->AddInfo(QStringLiteral("Max instances running"), uso->instanceCountMax);
    g->AddInfo(QStringLiteral("Application start count"), uso->appStartCount);
    g->AddInfo(QStringLiteral("Application stop count"), uso->appStopCount);
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni && impostazioni->EnableDeveloperOptions)
        g->AddInfo(QStringLiteral("Application start/stop times"),
                   uso->appStartStopTimes.join(QStringLiteral("; ")));
}
