/*
 * Fills a list with the apps of one catalogue and lets the user install, remove, configure and
 * update them. A row carries the app's path, and the slots use it to look the app up in the
 * catalogue again. Local files, downloads and drops all end in AggiungiFiltro(localFileName, uri),
 * which adds the apps, refills the list and selects the new row. Ticks and removals change the
 * catalogue in memory, and SalvaCatalogo stores it on OK and before an update starts. An update
 * runs while m_updater is set, and FiltriAggiornati then reloads the catalogue and the list.
 */
#include "ui/korapp/apps/dlggestiscifiltri.h"

#include "base/document/korcartella.h"
#include "base/portal/addonsupdater.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "cloud/filedownloader.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/chiamatescript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/cdate.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/boxes/korshell.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korapp/apps/idialoghiaddons.h"
#include "ui/mainwindow/kor80.h"
#include "ui_dlggestiscifiltri.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJSEngine>
#include <QListWidgetItem>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// The path is the key of a row: selection, reload, removal and the check state go through it. The
// list is sorted by text, so a row number says nothing about the place in the catalogue.
constexpr int kRuoloPercorso = Qt::UserRole;
constexpr int kRuoloId = Qt::UserRole + 1;
constexpr int kRuoloUri = Qt::UserRole + 2;
constexpr int kRuoloDescrizione = Qt::UserRole + 3;

constexpr int kTuttiITask = 2;
// The constructor tests this flag to choose the catalogue type, and CartellaDownload and the
// update later derive folder and updater from that type.
constexpr int kTaskFiltri = IFilter::TASK_IMPORT_TRANSACTIONS;

DlgGestisciFiltri::ApriDettagli &Dettagli()
{
    // Built on the first call and returned by reference, so SetDettagli can assign to it. Until
    // then it is an empty function, which DettagliFiltro tests before calling.
    static DlgGestisciFiltri::ApriDettagli apri;
    return apri;
}

// Without the all-tasks flag, the bits of the task must lie wholly inside the mask. With mask 12,
// task 4 passes, but task 20 fails because 20 & 12 is 4. Task 0 would pass that test with any
// mask, so it is let through only when the mask is 0 too.
bool TaskCompatibile(int task, int mask)
{
    if (mask & kTuttiITask)
        return true;
    return task == (task & mask) && (task != 0 || mask == 0);
}

void MostraCritico(const TextMsgBase &item)
{
    ToolMgr::GetDialoghi()->critical(KorMessageBox::TestoMessaggio(item));
}

JsScriptMsg Messaggio(JsScriptMsg::Id id)
{
    return JsScriptMsg(id);
}

} // namespace

DlgGestisciFiltri::DlgGestisciFiltri(int maskTask, KorCartella *cartella, QWidget *parent)
    : DlgBase(parent)
    , ui(std::make_unique<Ui::DlgGestisciFiltri>())
    , m_cartella(cartella)
    , m_maskTask(maskTask)
    , m_cartellaIniziale(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    // The type chosen here stays for the life of the window; other methods recognise the filters
    // catalogue by a dynamic_cast.
    if (maskTask & kTaskFiltri)
        m_catalogo = std::make_unique<FilterAddonsLibrary>();
    else
        m_catalogo = std::make_unique<SystemAddonsLibrary>();
    m_rete = new QNetworkAccessManager(this);
    m_watcher = new QFileSystemWatcher(this);
    ui->setupUi(this);
    // GetDlgTitle and AggiornaDatiDialog are virtual, but during construction the versions of this
    // class run, not those of a derived class.
    setWindowTitle(GetDlgTitle());
    ui->filtersListWidget->setSortingEnabled(true);
    // Needs the widgets of setupUi and the catalogue. It runs before the connections below, so the
    // first fill sets off no slot.
    AggiornaDatiDialog();

    // A catalogue that cannot be saved keeps the dialog open.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (LeggiDatiDialog())
            accept();
    });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(ui->deleteFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::RimuoviFiltro);
    connect(
        ui->detailsFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::DettagliFiltro);
    connect(ui->settingsFilterButton,
            &QPushButton::clicked,
            this,
            &DlgGestisciFiltri::ModificaParametriFiltro);
    connect(ui->helpFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::HelpFiltro);
    // AggiungiFiltro and AggiungiFiltroDaUrl are overloaded; qOverload picks the forms without
    // arguments, which ask the user for the file or address.
    connect(ui->importFilterButton,
            &QPushButton::clicked,
            this,
            qOverload<>(&DlgGestisciFiltri::AggiungiFiltro));
    connect(ui->importFromUrlButton,
            &QPushButton::clicked,
            this,
            qOverload<>(&DlgGestisciFiltri::AggiungiFiltroDaUrl));
    connect(
        ui->modifyFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::ModificaFiltro);
    // Emitted for failed requests as well, so DownloadFinished must look at the error first.
    connect(m_rete, &QNetworkAccessManager::finished, this, &DlgGestisciFiltri::DownloadFinished);
    connect(ui->updateAllFiltersButton,
            &QPushButton::clicked,
            this,
            &DlgGestisciFiltri::AggiornaFiltri);
    connect(ui->filtersListWidget,
            &QListWidget::currentRowChanged,
            this,
            &DlgGestisciFiltri::AggiornaControls);
    // itemChanged also fires when text or tooltip change, so FiltroEnabledChanged may store a
    // check state that has not changed.
    connect(ui->filtersListWidget,
            &QListWidget::itemChanged,
            this,
            &DlgGestisciFiltri::FiltroEnabledChanged);
    connect(
        m_watcher, &QFileSystemWatcher::fileChanged, this, &DlgGestisciFiltri::FilterFileChanged);

    // Without this the window gets no drag events, and dragEnterEvent and dropEvent would not run.
    setAcceptDrops(true);
    ui->buttonBox->setEnabled(true);
    ui->deleteFilterButton->setEnabled(true);
    ui->importFilterButton->setEnabled(true);
    ui->updateAllFiltersButton->setText(tr("&Update apps"));
}

// Defined here rather than in the header because the unique_ptr members need the complete types to
// delete what they hold. A window closed during an update stops the updater before the catalogue
// is destroyed.
DlgGestisciFiltri::~DlgGestisciFiltri()
{
    if (m_updater) {
        m_updater->Stop();
        delete m_updater;
    }
}

// The comparison is exact and the first match wins; with no match the current row stays. A change
// of row runs AggiornaControls through currentRowChanged.
void DlgGestisciFiltri::SelezionaFiltro(const QString &path)
{
    for (int i = 0; i < ui->filtersListWidget->count(); ++i) {
        if (ui->filtersListWidget->item(i)->data(kRuoloPercorso).toString() == path) {
            ui->filtersListWidget->setCurrentRow(i);
            return;
        }
    }
}

bool DlgGestisciFiltri::SuffissoScript(const QString &nomeFile)
{
    static const QStringList suffissi = {
        QStringLiteral("js"), QStringLiteral("rcc"), QStringLiteral("xkpa")};
    // suffix() takes what follows the last dot: "Report.JS" gives "js" and passes, "report.js.txt"
    // gives "txt" and does not.
    return suffissi.contains(QFileInfo(nomeFile).suffix().toLower());
}

QString DlgGestisciFiltri::NomeFileDownload(const QUrl &url)
{
    // The last segment as sent, decoded only then: a decoded path would hide
    // an encoded separator.
    const QString codificato = url.path(QUrl::FullyEncoded);
    // Decoding happens once, on the last segment alone: "/apps/a%2Fb.js" yields "a/b.js", which
    // the next test turns down, while "/apps/my%20app.js" yields "my app.js". Without a slash
    // lastIndexOf gives -1 and the whole path is taken.
    const QString decodificato = QUrl::fromPercentEncoding(
        codificato.mid(codificato.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    // An encoded separator or parent step would lead the name elsewhere.
    if (decodificato.contains(QLatin1Char('/')) || decodificato.contains(QLatin1Char('\\'))
        || decodificato.contains(QLatin1String("..")))
        return QString();
    const QString nome = TipoFile::NomeFileValido(decodificato);
    // Tested on the cleaned name, since that is the one written to disk. The leading dot needs its
    // own test: ".js" has the suffix "js" and would otherwise pass.
    if (nome.startsWith(QLatin1Char('.')) || !SuffissoScript(nome))
        return QString();
    return nome;
}

void DlgGestisciFiltri::Installa()
{
    // Details open the app details through the apps answerer.
    SetDettagli([](AddonsLibrary &catalogo, IFilter &app, QWidget *genitore) {
        return IDialoghiAddons::Get()->DettagliAddon(&catalogo, &app, genitore);
    });
    kor80::SetInstallatoreApps([](const QUrl &url, QWidget *genitore) {
        // The all-tasks mask makes TaskAmmesso accept whatever app arrives. With a null document,
        // ModificaParametriFiltro brings no document window forward.
        auto *dialogo = new DlgGestisciFiltri(kTuttiITask, nullptr, genitore);
        // No pointer to the window is kept, so it must delete itself when it ends. Both this
        // attribute and the finished connection may ask for that; repeated deleteLater calls still
        // delete once.
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
        dialogo->setWindowModality(Qt::NonModal);
        dialogo->show();
        if (url.isLocalFile())
            dialogo->AggiungiFiltro(url.toLocalFile(), url.toString());
        else
            dialogo->AggiungiFiltroDaUrl(url);
    });
}

void DlgGestisciFiltri::SetDettagli(ApriDettagli apri)
{
    Dettagli() = std::move(apri);
}

// Besides answering, it tells the user why an app is refused, so callers just stop without a
// message of their own. The message names the app's task and the tasks of the mask.
bool DlgGestisciFiltri::TaskAmmesso(const IFilter &app) const
{
    if (TaskCompatibile(app.GetTask(), m_maskTask))
        return true;
    JsScriptMsg msg(JsScriptMsg::Id::ERROR_FILTER_NOTALLOWED_TASK);
    msg.Arg(IFilter::GetTaskName(app.GetTask()));
    msg.Arg(IFilter::GetTaskNames(m_maskTask));
    ToolMgr::GetDialoghi()->informationMsg(msg);
    return false;
}

QString DlgGestisciFiltri::ToolTip(const IFilter *app, const QString &path)
{
    // FilterFileChanged passes the result of ReloadApp unchecked; a null app clears the tooltip.
    if (!app)
        return QString();
    QStringList righe{QStringLiteral("Id: %1").arg(app->GetId()),
                      QStringLiteral("Path: %1").arg(path)};
    if (auto *script = dynamic_cast<const ScriptFilter *>(app))
        righe += script->GetInfoList();
    // Header texts are shown as written, never as markup.
    QStringList escapate;
    for (const QString &riga : qAsConst(righe))
        escapate << riga.toHtmlEscaped();
    // The paragraph makes Qt read the text as rich text, and its style keeps the spacing and
    // prevents wrapping. The breaks are joined in after the escaping, or they would be escaped
    // too.
    return QStringLiteral("<p style='white-space:pre'>") + escapate.join(QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

void DlgGestisciFiltri::AggiornaDatiDialog()
{
    // Clearing and filling would otherwise call slots on a half-built list; AggiornaControls runs
    // once at the end instead. The earlier blocking state is restored, not simply switched off.
    // The refill loses the current row, so callers that need one select it again.
    const bool bloccati = ui->filtersListWidget->blockSignals(true);
    ui->filtersListWidget->clear();
    if (m_catalogo) {
        for (IFilter *app : m_catalogo->ListByTask(m_maskTask)) {
            auto *riga = new QListWidgetItem(app->GetDescrizione());
            riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            // The row stores the path, not the IFilter pointer, so it does not depend on that
            // object outliving a ReloadApp or a Load.
            riga->setData(kRuoloPercorso, app->GetFileName());
            riga->setData(kRuoloId, app->GetId());
            // Other kinds of app leave this role unset, and it then reads back as an empty string.
            if (auto *script = dynamic_cast<ScriptFilter *>(app))
                riga->setData(kRuoloUri, script->GetExtraText());
            riga->setData(kRuoloDescrizione, app->GetDescrizione());
            riga->setToolTip(ToolTip(app, app->GetFileName()));
            riga->setCheckState(m_catalogo->IsFilterEnabled(app) ? Qt::Checked : Qt::Unchecked);
            ui->filtersListWidget->addItem(riga);
        }
    }
    ui->filtersListWidget->blockSignals(bloccati);
    AggiornaControls();
}

void DlgGestisciFiltri::AggiornaControls()
{
    // No app code runs here: Params is offered for every valid app, evaluates
    // it only when pressed and says so when the app has no settings.
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    IFilter *app = riga && m_catalogo
                       ? m_catalogo->TrovaFiltro(riga->data(kRuoloPercorso).toString())
                       : nullptr;
    ui->settingsFilterButton->setEnabled(app && app->IsValid());
    // Watching starts when a row becomes current, not when the list is filled. Adding a path
    // already watched does no harm, so this may run often.
    if (riga && !riga->data(kRuoloPercorso).toString().isEmpty()
        && QFileInfo::exists(riga->data(kRuoloPercorso).toString()))
        m_watcher->addPath(riga->data(kRuoloPercorso).toString());
}

void DlgGestisciFiltri::AggiungiFiltro()
{
    // A start folder that is not there would put its name in the file-name
    // field: the nearest folder above it that exists is offered instead.
    QString cartella = QDir::cleanPath(m_cartellaIniziale);
    // With only "/a" present, "/a/b/c" goes to "/a/b" and then "/a". A root is its own parent; if
    // even that is missing, as with an absent drive, the folder becomes empty and the loop ends.
    while (!cartella.isEmpty() && !QFileInfo(cartella).isDir()) {
        const QString sopra = QFileInfo(cartella).absolutePath();
        cartella = sopra == cartella ? QString() : sopra;
    }
    const QString percorso = ToolMgr::GetDialoghi()->getOpenFileName(
        tr("Filter to import"),
        cartella,
        tr("Script (*.js *.rcc *.xkpa)") + QStringLiteral(";;") + tr("All files (*)"));
    if (percorso.isEmpty())
        return;
    AggiungiFiltro(percorso, QStringLiteral("file:///") + percorso);
}

// Installs either the scripts of a package or a single script, by bringing both to one list of
// path and app. The copies in the list serve to check the task and supply the description; the
// catalogue creates its own app from the path.
void DlgGestisciFiltri::AggiungiFiltro(QString localFileName, QString uri)
{
    if (localFileName.isEmpty() || !m_catalogo)
        return;
    QString pacchetto;
    QList<QPair<QString, ScriptFilter *>> scripts;
    const bool ePacchetto = AddonsLibrary::ListPackageScripts(localFileName, pacchetto, scripts);
    // The copies listed are ours until the loop below is done with them.
    const auto libera = qScopeGuard([&scripts] {
        for (auto &voce : scripts)
            delete voce.second;
    });
    if (ePacchetto && scripts.isEmpty()) {
        ToolMgr::GetDialoghi()->informationMsg(
            Messaggio(JsScriptMsg::Id::ERROR_FILTER_NOTVALID_APP));
        return;
    }
    if (!ePacchetto) {
        // Not yet in the list, so the guard does not cover it: an invalid app is deleted by hand.
        // Once appended, it is freed with the others.
        auto *app = new ScriptFilter(localFileName);
        if (!app->IsValid()) {
            delete app;
            ToolMgr::GetDialoghi()->informationMsg(
                Messaggio(JsScriptMsg::Id::ERROR_FILTER_NOTVALID_RESOURCEFILE));
            return;
        }
        scripts.append({QFileInfo(localFileName).absoluteFilePath(), app});
    }
    for (const auto &voce : qAsConst(scripts)) {
        // A refused task ends the whole loop, while a failed AddApp skips just that app. In a
        // package of three whose second app is refused, the first stays installed and the third is
        // not tried.
        if (!TaskAmmesso(*voce.second))
            break;
        IFilter *aggiunta = m_catalogo->AddApp(voce.first, voce.second->GetDescrizione(), uri);
        if (!aggiunta) {
            JsScriptMsg msg(JsScriptMsg::Id::ERROR_FILTER_UNABLE_TO_IMPORT);
            msg.Arg(AddonsLibrary::Cartella(Pr2App::PATH_FILTRI_UTENTE));
            MostraCritico(msg);
            continue;
        }
        // From here on the path is read from the app AddApp returned, not from the source file,
        // because that is the path the catalogue and the rows know. The list must be refilled
        // before the selection, or the new row would not exist yet.
        m_catalogo->SetEnabled(aggiunta->GetFileName(), true);
        AggiornaDatiDialog();
        SelezionaFiltro(aggiunta->GetFileName());
    }
}

void DlgGestisciFiltri::AggiungiFiltroDaDragDrop(QString localFileName)
{
    // The program's downloader also delivers other files.
    if (!SuffissoScript(localFileName))
        return;
    AggiungiFiltro(localFileName, m_ultimoUrlTrascinato.toString());
}

void DlgGestisciFiltri::AggiungiFiltroDaUrl()
{
    QString testo;
    // Cancelling and confirming an empty text both end here without a message.
    if (!ToolMgr::GetDialoghi()->getText(tr("Insert url"), testo) || testo.isEmpty())
        return;
    AggiungiFiltroDaUrl(QUrl(QString::fromLocal8Bit(testo.toLocal8Bit())));
}

void DlgGestisciFiltri::RifiutaDownload(const QUrl &url, const QString &motivo)
{
    JsScriptMsg msg(JsScriptMsg::Id::ERROR_FILTER_UNABLE_TO_DOWNLOAD);
    msg.Arg(url.toString());
    msg.Arg(motivo);
    MostraCritico(msg);
}

void DlgGestisciFiltri::AggiungiFiltroDaUrl(QUrl url)
{
    // Only addresses over TLS are fetched: code from a plain link could be
    // altered on the way.
    if (url.scheme() != QLatin1String("https")) {
        RifiutaDownload(url, tr("Only secure (https) addresses are installed."));
        return;
    }
    if (NomeFileDownload(url).isEmpty()) {
        RifiutaDownload(url, tr("Only app files (js, rcc, xkpa) are installed."));
        return;
    }
    QNetworkRequest richiesta(url);
    // Redirects are followed, but not from https to http. They can still change the file name,
    // which is why DownloadFinished checks the address anew.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    // Returns at once; the reply comes back through the finished signal to DownloadFinished, which
    // also disposes of it.
    m_rete->get(richiesta);
}

QString DlgGestisciFiltri::CartellaDownload() const
{
    const bool filtri = dynamic_cast<FilterAddonsLibrary *>(m_catalogo.get()) != nullptr;
    QString cartella =
        AddonsLibrary::Cartella(filtri ? Pr2App::PATH_FILTRI_UTENTE : Pr2App::PATH_APPS_UTENTE);
    // The result is not checked here: if the folder cannot be made, opening the file in
    // DownloadFinished fails and reports it.
    QDir().mkpath(cartella);
    // DownloadFinished appends the file name directly, so the folder must end in a slash.
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}

void DlgGestisciFiltri::DownloadFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply stays readable in this method and each early
    // return below still frees it.
    reply->deleteLater();
    const QUrl url = reply->url();
    if (reply->error() != QNetworkReply::NoError) {
        RifiutaDownload(url, reply->errorString());
        return;
    }
    // The final address after redirects is checked again.
    const QString nome = NomeFileDownload(url);
    if (url.scheme() != QLatin1String("https") || nome.isEmpty()) {
        RifiutaDownload(url, tr("Only app files (js, rcc, xkpa) over https are installed."));
        return;
    }
    const QByteArray corpo = reply->readAll();
    // NomeFileDownload lets three suffixes through, so what is not js is a package. A script can
    // be judged from its text in memory, and a refused one leaves no file behind. The apps of a
    // package are checked by AggiungiFiltro once it is on disk.
    const bool pacchetto = !nome.endsWith(QLatin1String(".js"), Qt::CaseInsensitive);
    if (!pacchetto && !TaskAmmesso(ScriptFilter(QString::fromUtf8(corpo), nome)))
        return;

    const QString cartella = CartellaDownload();
    QString percorso = cartella + nome;
    // An existing file is not overwritten; a number goes before the first dot. If "report.min.js"
    // exists, base is "report" and the suffix "min.js", so "report_1.min.js" is tried, then
    // "report_2.min.js", until a name is free.
    if (QFileInfo::exists(percorso)) {
        const QFileInfo info(nome);
        const QString base = info.baseName();
        const QString suffisso = info.completeSuffix();
        const QString assoluta = QDir(cartella).absolutePath() + QLatin1Char('/');
        for (int n = 1;; ++n) {
            percorso = assoluta + base + QLatin1Char('_') + QString::number(n)
                       + (suffisso.isEmpty() ? QString() : QLatin1Char('.') + suffisso);
            if (!QFileInfo::exists(percorso))
                break;
        }
    }
    QFile file(percorso);
    // A short write counts as a failure like a failed open, so an incomplete file is not passed on
    // to AggiungiFiltro.
    if (!file.open(QIODevice::WriteOnly) || file.write(corpo) != corpo.size()) {
        JsScriptMsg msg(JsScriptMsg::Id::ERROR_FILTER_UNABLE_TO_IMPORT);
        msg.Arg(cartella);
        MostraCritico(msg);
        return;
    }
    // Closing flushes the buffered bytes; AggiungiFiltro reads the file again by its path and
    // needs it complete.
    file.close();
    AggiungiFiltro(percorso, url.toString());
}

void DlgGestisciFiltri::dragEnterEvent(QDragEnterEvent *event)
{
    // A coarse test for the cursor: one local file or one address whose name has a suffix accepts
    // the drag. dropEvent then judges each address by itself.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()
            || !QFileInfo(url.fileName(QUrl::FullyDecoded)).completeSuffix().isEmpty()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void DlgGestisciFiltri::dropEvent(QDropEvent *event)
{
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            AggiungiFiltro(url.toLocalFile(), url.toString());
            // Each refusal or local file moves on to the next address, so one bad entry does not
            // stop the rest of the drop.
            continue;
        }
        if (url.scheme() != QLatin1String("https")) {
            RifiutaDownload(url, tr("Only secure (https) addresses are installed."));
            continue;
        }
        if (NomeFileDownload(url).isEmpty()) {
            RifiutaDownload(url, tr("Only app files (js, rcc, xkpa) are installed."));
            continue;
        }
        m_ultimoUrlTrascinato = url;
        FileDownloader *downloader = FileDownloader::Instance();
        // The downloader is a shared instance and the connection outlasts the drop. Without
        // UniqueConnection, a second drop would connect again and install each delivered file
        // twice.
        connect(downloader,
                &FileDownloader::FileDownloaded,
                this,
                &DlgGestisciFiltri::AggiungiFiltroDaDragDrop,
                Qt::UniqueConnection);
        downloader->Download(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             url);
    }
    event->acceptProposedAction();
}

void DlgGestisciFiltri::RimuoviFiltro()
{
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    const QString percorso = riga ? riga->data(kRuoloPercorso).toString() : QString();
    if (percorso.isEmpty() || !m_catalogo)
        return;
    // A single app is removed without a question. For a package this list is replaced by all its
    // apps, after the user agrees, because they share one file.
    QStringList percorsi{percorso};
    QString pacchetto;
    QList<QPair<QString, ScriptFilter *>> scripts;
    if (AddonsLibrary::ListPackageScripts(percorso, pacchetto, scripts)) {
        // Only the package path is needed here, so the listed copies are freed before the question
        // can return early.
        for (auto &voce : scripts)
            delete voce.second;
        JsScriptMsg msg(JsScriptMsg::Id::FILTER_REMOVE_PACKAGE);
        msg.Arg(pacchetto);
        if (!ToolMgr::GetDialoghi()->questionMsg(msg))
            return;
        // Every app of the package, as the catalogue holds them.
        percorsi.clear();
        // The paths are collected first because RemoveApp changes the list being read. The slash
        // in the prefix keeps similar names apart: "tools.rcc" matches "tools.rcc/a.js" but not
        // "tools.rcc2/a.js".
        for (IFilter *app : m_catalogo->GetApps())
            if (app->GetFileName() == pacchetto
                || app->GetFileName().startsWith(pacchetto + QLatin1Char('/')))
                percorsi << app->GetFileName();
    }
    for (const QString &p : qAsConst(percorsi)) {
        // If the catalogue refuses, both the row and the watch on its file stay.
        if (!m_catalogo->RemoveApp(p))
            continue;
        m_watcher->removePath(p);
        for (int i = 0; i < ui->filtersListWidget->count(); ++i) {
            if (ui->filtersListWidget->item(i)->data(kRuoloPercorso).toString() == p) {
                // takeItem hands the row over to the caller, so it must be deleted here. The rows
                // below it move up, and the search ends at once.
                delete ui->filtersListWidget->takeItem(i);
                break;
            }
        }
    }
    AggiornaControls();
}

void DlgGestisciFiltri::DettagliFiltro()
{
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    const QString percorso = riga ? riga->data(kRuoloPercorso).toString() : QString();
    if (percorso.isEmpty() || !m_catalogo || !Dettagli())
        return;
    IFilter *app = m_catalogo->TrovaFiltro(percorso);
    // The details window can switch the app on or off, so after acceptance the tick is read again
    // from the catalogue.
    if (app && Dettagli()(*m_catalogo, *app, this))
        riga->setCheckState(m_catalogo->IsFilterEnabled(app) ? Qt::Checked : Qt::Unchecked);
}

QString DlgGestisciFiltri::GetDlgTitle()
{
    return tr("Manage apps");
}

// Runs when a watched file is changed, renamed or deleted. It reloads the app in place, keeping
// the row and the selection; when ReloadApp gives null, the old text stays and the tooltip is
// cleared.
void DlgGestisciFiltri::FilterFileChanged(QString path)
{
    if (!m_catalogo)
        return;
    for (int i = 0; i < ui->filtersListWidget->count(); ++i) {
        QListWidgetItem *riga = ui->filtersListWidget->item(i);
        if (riga->data(kRuoloPercorso).toString() != path)
            continue;
        IFilter *app = m_catalogo->ReloadApp(
            path, riga->data(kRuoloDescrizione).toString(), riga->data(kRuoloUri).toString());
        if (app && app->GetDescrizione() != riga->text())
            riga->setText(app->GetDescrizione());
        riga->setToolTip(ToolTip(app, path));
    }
    // Editors that replace the file drop it from the watch.
    if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    AggiornaControls();
}

void DlgGestisciFiltri::HelpFiltro()
{
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    if (!riga)
        return;
    // The topic joins app id and window name: the id "my.app" gives "my.app::DlgGestisciFiltri".
    ApriHelpTopic(riga->data(kRuoloId).toString() + QStringLiteral("::DlgGestisciFiltri"));
}

// False keeps the window open on OK. Without a catalogue there is nothing to save and the answer
// is true.
bool DlgGestisciFiltri::LeggiDatiDialog()
{
    return !m_catalogo || FilterTools::SalvaCatalogo(*m_catalogo);
}

// Opens no editor: it shows the file in the system's file manager and watches it, so that a later
// change made there reaches FilterFileChanged.
void DlgGestisciFiltri::ModificaFiltro()
{
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    const QString percorso = riga ? riga->data(kRuoloPercorso).toString() : QString();
    if (percorso.isEmpty())
        return;
    if (QFileInfo::exists(percorso))
        m_watcher->addPath(percorso);
    // An app inside a package is shown as its package file.
    QString pacchetto;
    QList<QPair<QString, ScriptFilter *>> scripts;
    const bool inPacchetto = AddonsLibrary::ListPackageScripts(percorso, pacchetto, scripts);
    for (auto &voce : scripts)
        delete voce.second;
    KorShell::showInExplorer(inPacchetto ? pacchetto : percorso);
}

void DlgGestisciFiltri::ModificaParametriFiltro()
{
    QListWidgetItem *riga = ui->filtersListWidget->currentItem();
    const QString percorso = riga ? riga->data(kRuoloPercorso).toString() : QString();
    if (percorso.isEmpty() || !m_catalogo)
        return;
    if (QFileInfo::exists(percorso))
        m_watcher->addPath(percorso);
    if (m_cartella) {
        // The cast gives null when the main window is of another type, and the document window is
        // then not brought forward.
        if (auto *principale = dynamic_cast<kor80 *>(ToolMgr::GetMainWindow()))
            principale->GetWindowManager()->showKorWindow(m_cartella);
    }
    // The settings dialog may run an event loop: the row is read before.
    const QString descrizione = riga->data(kRuoloDescrizione).toString();
    // One evaluation of the app: its top level runs once, then settingsDialog.
    QJSEngine motore;
    // Set by the call when the app lacks settingsDialog. It starts as true so that the message
    // appears only if the call clears it.
    bool definita = true;
    JsScripts::ChiamateScript(&motore, percorso, FilterContext(m_cartella))
        .ChiamaSeDefinita(QStringLiteral("settingsDialog"), {}, definita);
    if (!definita)
        ToolMgr::GetDialoghi()->information(tr("The app '%1' has no settings.").arg(descrizione));
}

// One button starts and aborts, depending on m_updater. Before a start the catalogue must be
// saved, because FiltriAggiornati loads it again and unsaved changes would be lost; if saving
// fails, no update begins.
void DlgGestisciFiltri::AggiornaFiltri()
{
    if (m_catalogo && !m_updater && !FilterTools::SalvaCatalogo(*m_catalogo))
        return;
    if (m_updater) {
        m_updater->Stop();
        // Direct deletion is possible here because the call comes from the button, not from a
        // signal of the updater. It also removes the connection to FiltriAggiornati.
        delete m_updater;
        m_updater = nullptr;
        FineAggiornamento();
        return;
    }
    const bool filtri = dynamic_cast<FilterAddonsLibrary *>(m_catalogo.get()) != nullptr;
    m_updater = filtri ? CreateFiltersUpdater() : CreateAppsUpdater();
    if (!m_updater)
        return;
    // Connected before Start, so that the end of the update cannot go unnoticed.
    connect(m_updater, &AddOnsUpdater::finished, this, &DlgGestisciFiltri::FiltriAggiornati);
    m_updater->Start();
    ui->buttonBox->setEnabled(false);
    ui->deleteFilterButton->setEnabled(false);
    ui->importFilterButton->setEnabled(false);
    ui->updateAllFiltersButton->setText(tr("A&bort update"));
}

// Undoes the last four lines of AggiornaFiltri, for an abort and for a normal end alike; a control
// switched off there must be switched on here.
void DlgGestisciFiltri::FineAggiornamento()
{
    ui->buttonBox->setEnabled(true);
    ui->deleteFilterButton->setEnabled(true);
    ui->importFilterButton->setEnabled(true);
    ui->updateAllFiltersButton->setText(tr("&Update apps"));
}

void DlgGestisciFiltri::FiltriAggiornati()
{
    if (!m_updater)
        return;
    const int risultato = m_updater->GetError();
    if (risultato == AddOnsUpdater::RESULT_OK) {
        // The date is stored after full success only, so a failed or stopped update does not count
        // as the last one.
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->DateLastFiltersUpdate = CDate::Oggi();
    }
    // Reloaded whatever the result, since some apps may have been updated before an error.
    if (m_catalogo)
        m_catalogo->Load();
    AggiornaDatiDialog();
    const bool filtri = dynamic_cast<FilterAddonsLibrary *>(m_catalogo.get()) != nullptr;
    if (risultato == AddOnsUpdater::RESULT_OK) {
        ToolMgr::GetDialoghi()->information(tr("The upgrade was successful."));
    } else if (risultato == AddOnsUpdater::RESULT_ITEM_NOT_WRITTEN) {
        JsScriptMsg msg(JsScriptMsg::Id::ERROR_FILTER_UNABLE_TO_UPDATE);
        msg.Arg(AddonsLibrary::Cartella(filtri ? Pr2App::PATH_FILTRI_UTENTE
                                               : Pr2App::PATH_APPS_UTENTE));
        // A stopped update matches none of the branches and gives no message; the remaining
        // results are reported as a connection failure.
        MostraCritico(msg);
    } else if (risultato != AddOnsUpdater::RESULT_STOPPED) {
        MostraCritico(Messaggio(JsScriptMsg::Id::ERROR_FILTER_UNABLE_TO_CONNECT));
    }
    // This slot runs inside a signal of the updater, so deleting it directly would destroy the
    // sender while it is still emitting. Clearing the pointer lets the next press start a new
    // update.
    m_updater->deleteLater();
    m_updater = nullptr;
    FineAggiornamento();
}

void DlgGestisciFiltri::FiltroEnabledChanged(QListWidgetItem *item)
{
    if (!m_catalogo || !item)
        return;
    // Changes the catalogue in memory; the state is stored with the next SalvaCatalogo.
    m_catalogo->SetEnabled(item->data(kRuoloPercorso).toString(),
                           item->checkState() == Qt::Checked);
}
