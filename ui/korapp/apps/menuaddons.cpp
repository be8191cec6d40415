#include "ui/korapp/apps/menuaddons.h"

#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "korapp/filtri/scriptreportcore.h"
#include "korapp/filtri/scriptuicore.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/docwindow/esecutoreapps.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korapp/apps/idialoghiaddons.h"
#include "ui/korapp/apps/vistaqml.h"
#include "ui/mainwindow/kor80.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QSignalMapper>
#include <QStandardPaths>

#include <algorithm>

IMenuAddons::IMenuAddons(QWidget *parent)
    : IMenuAddons(QString(), parent)
{}

IMenuAddons::IMenuAddons(const QString &titolo, QWidget *parent)
    : QMenu(titolo, parent)
    , m_mapper(new QSignalMapper(this))
{
    connect(m_mapper, &QSignalMapper::mappedString, this, &IMenuAddons::OnAddonClicked);
    connect(this, &QMenu::aboutToShow, this, &IMenuAddons::AggiornaMenu);
}

void IMenuAddons::AggiungiAzioneApp(const QString &descrizione, const QString &percorso)
{
    QAction *azione = addAction(descrizione);
    connect(azione, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(azione, percorso);
}

MenuAddons::MenuAddons(QWidget *finestraPrincipale)
    : MenuAddons(tr("Apps"), finestraPrincipale)
{}

MenuAddons::MenuAddons(const QString &titolo, QWidget *parent)
    : IMenuAddons(titolo, parent)
{
    m_eseguiScript = new QAction(tr("Run script..."), this);
    connect(m_eseguiScript, &QAction::triggered, this, &MenuAddons::EseguiAddon);
    m_debugScript = new QAction(tr("Debug script..."), this);
    connect(m_debugScript, &QAction::triggered, this, &MenuAddons::DebugAddon);
    AggiornaMenu();
}

void MenuAddons::Installa()
{
    static DialoghiAddonsFinestra dialoghi;
    IDialoghiAddons::Set(&dialoghi);
    MenuAppsFinestra::SetFabbrica([](QWidget *finestraPrincipale) -> MenuAppsFinestra * {
        return new MenuAddons(finestraPrincipale);
    });
    // A saved app composition runs its app through a fresh catalogue.
    SetEsecutoreApps([](KorDataWindow *finestra, const QString &percorso) {
        const SystemAddonsLibrary catalogo;
        auto *app = dynamic_cast<ScriptFilter *>(catalogo.TrovaFiltro(percorso));
        return app && FilterTools::EseguiTask(app, finestra);
    });
    // A report app made again: the installed app of that script path (or id).
    AsyncScriptReportCreator::SetEsecutore([](const QString &idApp, QWidget *finestra) {
        if (idApp.isEmpty())
            return false;
        const SystemAddonsLibrary catalogo;
        auto *app = dynamic_cast<ScriptFilter *>(catalogo.TrovaFiltro(idApp));
        for (IFilter *filtro : catalogo.GetApps()) {
            if (app)
                break;
            auto *candidato = dynamic_cast<ScriptFilter *>(filtro);
            if (candidato && candidato->GetId() == idApp)
                app = candidato;
        }
        return app && FilterTools::EseguiTask(app, qobject_cast<KorDataWindow *>(finestra));
    });
    // A script's report goes to the shared preview, which shares its document
    // and style sheet and can run the app again.
    ScriptReportCore::SetAnteprima([](QSharedPointer<Report::DocumentNode> documento,
                                      QSharedPointer<Report::CssStyleSheet> foglio,
                                      const QString &percorsoScript,
                                      QSharedPointer<IFileProvider> provider) {
        QSharedPointer<IAsyncReportCreator> creatore(new AsyncScriptReportCreator(percorsoScript));
        DlgPrintPreview2::showPreview(
            std::move(documento), std::move(foglio), std::move(creatore), std::move(provider));
    });
    // The rows a script extracts are shown in their document's window.
    ScriptObjects::Table::SetMostraTabella([](KDTabDati *tabella) {
        auto *principale = dynamic_cast<kor80 *>(ToolMgr::GetMainWindow());
        KDWindowMangager *gestore = principale ? principale->GetWindowManager() : nullptr;
        if (KorDataWindow *finestra =
                gestore ? gestore->findKorWindow(tabella->GetDocumento()) : nullptr)
            finestra->ShowKorDataUnit(tabella, -1, 0);
    });
}

void MenuAddons::SetDataWindow(KorDataWindow *finestra)
{
    m_finestra = finestra;
}

QList<QAction *> MenuAddons::AzioniSviluppo()
{
    m_eseguiScript->setText(tr("Run script..."));
    m_debugScript->setText(tr("Debug script..."));
    return {m_eseguiScript, m_debugScript};
}

void MenuAddons::AggiornaMenu()
{
    clear();
    KorCartella *cartella = m_finestra ? m_finestra->GetCartella() : nullptr;
    const SystemAddonsLibrary catalogo;
    QList<IFilter *> apps = catalogo.ListForDocument(cartella);
    std::sort(apps.begin(), apps.end(), IFilter::LessByDescription);
    for (IFilter *app : qAsConst(apps))
        if (catalogo.IsEnabled(app->GetFileName()))
            AggiungiAzioneApp(app->GetDescrizione(), app->GetFileName());
    if (!apps.isEmpty())
        addSeparator();
    if (m_finestra) {
        m_finestra->CreateAppsMenuItems();
        const QList<QMenu *> menu = m_finestra->ListaMenuApps();
        for (QMenu *sottomenu : menu)
            addMenu(sottomenu);
        if (!menu.isEmpty())
            addSeparator();
    }
    addAction(tr("Run &QML file..."), this, &MenuAddons::EseguiQml);
    addAction(tr("Run JavaScript file..."), this, &MenuAddons::EseguiJsScript);
    addAction(tr("&Manage Apps..."), this, &MenuAddons::GestisciAddons);
}

void MenuAddons::EseguiQml()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString percorso = ScriptUiCore::OpenFileDialog(
        tr("Select qml"),
        impostazioni ? impostazioni->ScriptExecutedLast : QString(),
        AppCommonFileExt(AppCommonFileExt::QML).GetFiltro(true));
    if (percorso.isEmpty())
        return;
    FilterContext contesto(nullptr, QString(), -1, QString());
    FilterTools::ImpostaContesto(contesto, m_finestra.data());
    QString errore;
    if (IVisteQml *viste = IVisteQml::Get();
        viste && !viste->MostraFileScelto(percorso, contesto, errore))
        qWarning("%s", qUtf8Printable(errore));
    if (impostazioni)
        impostazioni->ScriptExecutedLast = percorso;
}

void MenuAddons::EseguiJsScript()
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (!dialoghi)
        return;
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString percorso =
        dialoghi->getOpenFileName(tr("Select js"),
                                  impostazioni ? impostazioni->ScriptExecutedLast : QString(),
                                  AppCommonFileExt(AppCommonFileExt::JAVASCRIPT).GetFiltro());
    if (percorso.isEmpty())
        return;
    JsScriptFilter app(percorso);
    FilterTools::EseguiTask(&app, m_finestra.data());
    if (impostazioni)
        impostazioni->ScriptExecutedLast = percorso;
}

void MenuAddons::OnAddonClicked(const QString &nameAddon)
{
    const SystemAddonsLibrary catalogo;
    if (auto *app = dynamic_cast<ScriptFilter *>(catalogo.TrovaFiltro(nameAddon)))
        FilterTools::EseguiTask(app, m_finestra.data());
}

void MenuAddons::GestisciAddons()
{
    if (IDialoghiAddons::Get()->GestisciAddons(m_finestra.data(), parentWidget()))
        AggiornaMenu();
}

void MenuAddons::EseguiAddon()
{
    EseguiFileScript(false);
}

void MenuAddons::DebugAddon()
{
    EseguiFileScript(true);
}

void MenuAddons::EseguiFileScript(bool debug)
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (!dialoghi)
        return;
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    QString inizio = impostazioni ? impostazioni->ScriptExecutedLast : QString();
    if (inizio.isEmpty())
        inizio = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = dialoghi->getOpenFileName(
        tr("Select script"), inizio, AppCommonFileExt(AppCommonFileExt::SCRIPT).GetFiltro());
    if (file.isEmpty())
        return;
    ScriptFilter app(file);
    app.SetDebug(debug);
    FilterTools::EseguiTask(&app, m_finestra.data());
    app.SetDebug(false);
    // Also after a failed run: the next choice starts there.
    if (impostazioni)
        impostazioni->ScriptExecutedLast = file;
}

MenuAddonsResource::MenuAddonsResource(const QString &percorso,
                                       KorDataWindow *finestra,
                                       QWidget *parent)
    : MenuAddonsResource(QString(), percorso, finestra, parent)
{}

MenuAddonsResource::MenuAddonsResource(const QString &titolo,
                                       const QString &percorso,
                                       KorDataWindow *finestra,
                                       QWidget *parent)
    : IMenuAddons(titolo, parent)
    , m_percorso(percorso)
    , m_finestra(finestra)
{}

KorDataWindow *MenuAddonsResource::GetFinestra() const
{
    return m_finestra.data();
}

void MenuAddonsResource::AggiornaMenu()
{
    clear();
    const ResourceAddonsLibrary catalogo(m_percorso);
    QList<IFilter *> apps = catalogo.GetList();
    std::sort(apps.begin(), apps.end(), IFilter::LessByDescription);
    for (IFilter *app : qAsConst(apps))
        AggiungiAzioneApp(app->GetDescrizione(), app->GetFileName());
}

void MenuAddonsResource::OnAddonClicked(const QString &nameAddon)
{
    const ResourceAddonsLibrary catalogo(m_percorso);
    if (auto *app = dynamic_cast<ScriptFilter *>(catalogo.TrovaFiltro(nameAddon)))
        FilterTools::EseguiTask(app, m_finestra.data());
}
