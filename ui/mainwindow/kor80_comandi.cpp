// The main window's own commands: opening, creating and closing documents,
// the recent and favourite files, drag and drop, the resource compiler, apps,
// program options, help and the portal pages.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/portal/korvelportal.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "cloud/filedownloader.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"
#include "system/systeminfo.h"
#include "system/textdef.h"
#include "ui/boxes/korshell.h"
#include "ui/dialog/screencapture.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"
#include "ui_kor80.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputMethod>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QShortcut>
#include <QSignalMapper>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

// Time limit for the resource compiler in milliseconds. Like the path below it is shared by all
// main windows of the process, and it is changed through SetAttesaCompilatoreMs.
int s_attesaCompilatoreMs = kor80::kAttesaCompilatoreMs;
// A path set by the caller. While it is empty, PercorsoCompilatore searches for the program
// itself.
QString s_percorsoCompilatore;

// The remote kinds a dropped link may be, compared case-sensitively.
const QStringList &EstensioniScaricabili()
{
    static const QStringList estensioni{QStringLiteral("ac2"),
                                        QStringLiteral("bak"),
                                        QStringLiteral("xkp"),
                                        QStringLiteral("xml"),
                                        QStringLiteral("csv")};
    return estensioni;
}

// The file name is decoded before the extension is taken, so percent-encoded characters in a link
// do not end up in it. QUrl leaves the query out: a link ending in "dati.csv?x=1" has the file
// name "dati.csv".
QString SuffissoCompleto(const QUrl &url)
{
    return TipoFile::EstraiEstensione(url.fileName(QUrl::FullyDecoded));
}

// The installer is kept in a local static, which is built on first use, so a call to
// SetInstallatoreApps works however early it comes. The reference returned lets the setter replace
// it.
kor80::InstallatoreApps &Installatore()
{
    static kor80::InstallatoreApps installatore;
    return installatore;
}

} // namespace

// Entry point for a file chosen by the user, by dialog, list or drop. The last suffix decides:
// "qrc" goes to the resource compiler, "xkpa" to the app installer, anything else is read as a
// document. The comparison is case-sensitive, so "a.QRC" is treated as a document. For the first
// two kinds true means that the file was dealt with, not that the compilation or installation
// succeeded.
bool kor80::open(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffisso = info.suffix();
    if (suffisso == QLatin1String("qrc")) {
        compileResourceFile(fileName);
        return true;
    }
    if (suffisso == QLatin1String("xkpa")) {
        installApp(QUrl::fromLocalFile(fileName));
        return true;
    }
    // A symbolic link is replaced by its target, so the document is known by its real file name
    // and not by that of the link.
    return ApriFile(info.isSymLink() ? info.symLinkTarget() : fileName, false);
}

// Shows the file dialog, starting in the folder used last, and passes the choice to the overload
// above, so resource files and apps can be opened from here as well.
void kor80::open()
{
    // Three filters joined with ";;", the separator Qt expects between entries of the filter list.
    const QString filtro =
        AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro() + QStringLiteral(";;")
        + AppCommonFileExt(AppCommonFileExt::QRC).GetFiltro() + QStringLiteral(";;")
        + AppCommonFileExt(AppCommonFileExt::TUTTI).GetFiltro();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString nome = ToolMgr::GetDialoghi()->getOpenFileName(
        QString(), impostazioni ? impostazioni->OpenFileLastDirectory : QString(), filtro);
    // An empty name means that the dialog was cancelled.
    if (!nome.isEmpty())
        open(nome);
}

// Goes straight to the document reader: unlike open, it does not look at the suffix and does not
// resolve links.
void kor80::openFileReadOnly(const QString &fileName)
{
    openFile(fileName, true);
}

void kor80::openFile(const QString &fileName, bool readOnly)
{
    ApriFile(fileName, readOnly);
}

// Reads a document and shows it in a window. The steps depend on their order: read, show, release
// the hold taken by reading, then apply read-only. Returns true only if a document window is
// shown.
bool kor80::ApriFile(const QString &fileName, bool readOnly)
{
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (!documenti || !m_windowManager)
        return false;
    activateWindow();
    KorCartella *cartella = nullptr;
    KorDataWindow *finestra = nullptr;
    {
        // The wait level lasts until the end of this block, including an early return. The block
        // therefore ends before the status bar is updated below.
        WaitToolGuard livello(AppMsg(AppMsg::APERTURAFILE).GetText().arg(fileName), 1);
        cartella = documenti->LeggiDaFile(fileName, QString(), true);
        if (!cartella)
            return false;
        // Has to be asked before showKorWindow, after which a window would be found in any case. A
        // document that is already open is only brought up again, without repeating the notice.
        const bool nuova = !m_windowManager->findKorWindow(cartella);
        if (nuova)
            AvvisaAperturaTemporanea(cartella, fileName);
        // The cast gives null if the window is not a document window; the method then still
        // releases the document and returns false.
        finestra = qobject_cast<KorDataWindow *>(m_windowManager->showKorWindow(cartella));
        if (finestra)
            finestra->AggiornaTabelle();
    }
    // The table is shown: the status bar tells of it, not of the reading.
    m_messageHoldTimer.stop();
    updateInfoWindow();
    // Reading gave this method a hold on the document, and from here on the window is what keeps
    // it. Without this call the document would stay held after its window is closed.
    documenti->RilasciaCartella(cartella, true);
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->OpenFileLastDirectory = TipoFile::EstraiPath(fileName);
    // After the release the document may be gone, for example if no window was created for it, so
    // the pointer is used only if the manager still knows it.
    if (readOnly && documenti->EsisteCartella(cartella))
        cartella->SetSolaLettura(true);
    return finestra != nullptr;
}

// A document read from the temporary folder (a mail attachment, a download)
// opens untitled, so that its changes are saved elsewhere: the message pane
// says why Save asks for a name.
void kor80::AvvisaAperturaTemporanea(KorCartella *cartella, const QString &fileName)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // A document that has a file name can be saved in place and needs no notice.
    if (!messaggi || !cartella->GetNomeFile().isEmpty())
        return;
    const QString temp = QDir::cleanPath(QDir::tempPath());
    const QString cartellaFile = QDir::cleanPath(QFileInfo(fileName).absolutePath());
    // The slash keeps folders that merely begin with the same letters apart: with the temporary
    // folder "/tmp", "/tmp/mail" matches and "/tmpdati" does not. The folder itself is covered by
    // the first comparison.
    if (cartellaFile != temp && !cartellaFile.startsWith(temp + QLatin1Char('/')))
        return;
    // In the pane only: the document opens, nothing is wrong.
    const bool avvisi = messaggi->IsMsgDisplay();
    // The display is switched back on below only if it was on before, so a user who turned
    // messages off keeps that choice. The check mark in the Window menu follows MsgDisplayChanged.
    if (avvisi)
        messaggi->SetMsgDisplay(false);
    messaggi->AggiungiMsgTestoId(
        tr("opened from the temporary folder: save it elsewhere to keep it"), fileName, cartella);
    if (avvisi)
        messaggi->SetMsgDisplay(true);
}

QWidget *kor80::showKorCartella(KorCartella *cartella)
{
    return cartella && m_windowManager ? m_windowManager->showKorWindow(cartella) : nullptr;
}

KorDataWindow *kor80::showKorCartella(KorCartella *cartella, int dataId, int nrRiga, int ncd)
{
    return cartella && m_windowManager
               ? m_windowManager->showKorWindow(cartella, dataId, nrRiga, ncd)
               : nullptr;
}

// Creates an empty document, shows it and opens its properties at once. The document is released
// only at the end, so it is still held while the properties are being edited.
void kor80::newFile()
{
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (!documenti)
        return;
    KorCartella *cartella = documenti->CreaNuovaKorCartella();
    if (!cartella)
        return;
    if (auto *finestra = qobject_cast<KorDataWindow *>(showKorCartella(cartella)))
        finestra->ProprietaFileModifica(0);
    documenti->RilasciaCartella(cartella, true);
}

void kor80::newWindows()
{
    // currentWindow returns a window only if the window manager exists, so the manager needs no
    // test of its own here.
    if (KorDataWindow *finestra = currentWindow())
        m_windowManager->createNewKorWindow(finestra->GetCartella());
}

// Converts the current document into a new one and shows that. As in ApriFile, the new document is
// released once it has been shown, so that its window is what keeps it.
void kor80::convertFile()
{
    KorDataWindow *finestra = currentWindow();
    if (!finestra)
        return;
    // The action's own text, without its accelerator mark, describes the operation while it runs,
    // so it is already translated.
    WaitToolGuard livello(RimuoviAcceleratori(m_actConvertFile->text()), 1);
    if (KorCartella *nuova = finestra->ConvertiFile()) {
        showKorCartella(nuova);
        if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
            documenti->RilasciaCartella(nuova, true);
    }
}

void kor80::createFileCopy()
{
    if (KorDataWindow *finestra = currentWindow())
        finestra->CreaCopiaFile();
}

void kor80::closeFile()
{
    // Works on the active subwindow of the MDI area, whether it holds a document or something
    // else, unlike the commands that go through currentWindow.
    m_ui->mdiArea->closeActiveSubWindow();
}

void kor80::closeAll()
{
    if (m_windowManager)
        m_windowManager->closeAllKorWindows();
}

void kor80::saveAll()
{
    // The list is a copy taken at the start, so the loop does not depend on changes in the area
    // while files are being saved. Subwindows that do not show a document are skipped.
    for (QMdiSubWindow *sotto : m_ui->mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *finestra = qobject_cast<KorDataWindow *>(sotto->widget()))
            finestra->SalvaFile();
    }
    updateActions();
}

void kor80::clearRecentFileList()
{
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->SvuotaListaFile(ImpostazioniBase::LISTA_RECENTI);
}

void kor80::addFileToFavorites()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    // Several files can be picked at once; after a cancel the list is empty and nothing changes.
    const QStringList nomi = IDialoghiPrincipale::Get()->getOpenFileNames(
        impostazioni->OpenFileLastDirectory,
        AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(),
        this);
    for (const QString &nome : nomi) {
        // Overwritten for each file, so the folder of the last one is where the next dialog
        // starts.
        impostazioni->OpenFileLastDirectory = TipoFile::EstraiPath(nome);
        impostazioni->AggiungiFileLista(ImpostazioniBase::LISTA_PREFERITI, nome);
    }
}

void kor80::addCurrentFileToFavorites()
{
    KorDataWindow *finestra = currentWindow();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (finestra && impostazioni && finestra->GetCartella())
        impostazioni->AggiungiFileLista(ImpostazioniBase::LISTA_PREFERITI,
                                        finestra->GetCartella()->GetNomeFile());
}

// Lets the user edit the favourites and perhaps pick one to open. The dialog works on a copy of
// the list.
void kor80::manageFavoritesFiles()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    const QStringList prima = impostazioni->GetListaFile(ImpostazioniBase::LISTA_PREFERITI);
    QStringList lista = prima;
    QString selezionato;
    const bool accettato = IDialoghiTabelle::Get()->FilesList(lista, selezionato, this);
    // The edited list is saved even if the dialog was not accepted. Accepting only decides whether
    // the selected file is opened, and the comparison avoids writing an unchanged list.
    if (lista != prima)
        impostazioni->SetListaFile(ImpostazioniBase::LISTA_PREFERITI, lista);
    if (accettato && !selezionato.isEmpty())
        open(selezionato);
}

// Runs each time the submenu is about to open. With the recent list switched off it stays empty,
// without even the command to clear it.
void kor80::updateRecentFilesMenu()
{
    m_recentFilesMenu->clear();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni || !impostazioni->RecentUsedFileList)
        return;
    for (const QString &nome : impostazioni->GetListaFile(ImpostazioniBase::LISTA_RECENTI)) {
        QAction *voce = m_recentFilesMenu->addAction(nome);
        // The entries share one signal mapper, which turns a click on an entry into its file name.
        // Clearing the menu deletes the old entries, and the mapper drops the mapping of an object
        // that is destroyed.
        connect(voce, &QAction::triggered, m_fileMapper, QOverload<>::of(&QSignalMapper::map));
        m_fileMapper->setMapping(voce, nome);
    }
    m_recentFilesMenu->addSeparator();
    m_recentFilesMenu->addAction(m_actClearRecent);
}

void kor80::updateFavoriteFilesMenu()
{
    m_favoriteFilesMenu->clear();
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        for (const QString &nome : impostazioni->GetListaFile(ImpostazioniBase::LISTA_PREFERITI)) {
            QAction *voce = m_favoriteFilesMenu->addAction(nome);
            connect(voce, &QAction::triggered, m_fileMapper, QOverload<>::of(&QSignalMapper::map));
            m_fileMapper->setMapping(voce, nome);
        }
    }
    m_favoriteFilesMenu->addSeparator();
    // Adding to the favourites needs a current document, so the command is disabled without one;
    // editing the list remains possible.
    m_actAddToFavorites->setEnabled(currentWindow() != nullptr);
    m_favoriteFilesMenu->addActions({m_actAddToFavorites, m_actEditFavorites});
}

// Decides only whether the drag is welcome: one suitable address is enough for the whole group.
// Suitable is a local regular file, or an address whose file name has an extension. Which of them
// are really used is decided by dropUrls.
void kor80::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *dati = event->mimeData();
    if (!dati || !dati->hasUrls())
        return;
    for (const QUrl &url : dati->urls()) {
        if ((url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            || !SuffissoCompleto(url).isEmpty()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void kor80::dropEvent(QDropEvent *event)
{
    if (const QMimeData *dati = event->mimeData())
        dropUrls(dati->urls());
    event->acceptProposedAction();
}

// Handles the dropped addresses one by one; one that cannot be used is passed over and the rest
// are still processed. Local files go through open and so may also be resource files or apps.
void kor80::dropUrls(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (url.isLocalFile()) {
            const QFileInfo info(url.toLocalFile());
            // The link test comes first because exists() looks at the target and is false for a
            // broken link. This way the target's name reaches open, whose failure handling then
            // applies.
            if (info.isSymLink())
                open(info.symLinkTarget());
            else if (info.exists())
                open(info.filePath());
            continue;
        }
        if (QFileInfo(url.fileName(QUrl::FullyDecoded)).suffix() == QLatin1String("xkpa")) {
            installApp(url);
            continue;
        }
        // Links to other kinds of file are skipped without a message.
        if (!EstensioniScaricabili().contains(SuffissoCompleto(url)))
            continue;
        // Only links over TLS are fetched: a plain link could be altered on the way.
        if (url.scheme() != QLatin1String("https")) {
            // QUrl keeps the scheme in lower case, so the comparison does not depend on how the
            // link was written.
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgTesto(
                    tr("Only secure (https) links are downloaded: %1").arg(url.toString()));
            continue;
        }
        FileDownloader *downloader = FileDownloader::Instance();
        // Without a downloader, or if the temporary folder for downloads could not be created, the
        // link is skipped.
        if (!downloader || !m_download.isValid())
            continue;
        // Several links or several drops would otherwise connect the same slot again and again,
        // and one download would then open its file more than once. Qt can recognise duplicates
        // only for member functions, so this must not become a lambda.
        connect(downloader,
                &FileDownloader::FileDownloaded,
                this,
                &kor80::fileDownloaded,
                Qt::UniqueConnection);
        // The call only hands over the link. The document is opened later by fileDownloaded, when
        // the downloader reports the finished file.
        downloader->Download(m_download.path(), url);
    }
}

// Second half of a dropped link: receives the downloader's report and opens the file through
// openFile, which skips the suffix dispatch of open.
void kor80::fileDownloaded(const QString &fileName)
{
    // The shared downloader also serves others: only files of this window's folder.
    const QFileInfo info(fileName);
    // The file must lie directly in the download folder. With the folder "/tmp/a" the file
    // "/tmp/a/b.xml" passes, while "/tmp/a/c/b.xml" does not. Both sides are made absolute so that
    // they can be compared as text.
    if (!m_download.isValid()
        || info.absolutePath() != QFileInfo(m_download.path()).absoluteFilePath())
        return;
    // A downloaded file opens only as a document, never as a resource or an app.
    if (EstensioniScaricabili().contains(TipoFile::EstraiEstensione(info.fileName())))
        openFile(fileName, false);
}

// Looks for the resource compiler in a fixed order: the path that was set, then "rcc" beside the
// program, then Qt's own folder for binaries. The first and last are returned without checking
// that they exist; compileResourceFile does that.
QString kor80::PercorsoCompilatore()
{
    if (!s_percorsoCompilatore.isEmpty())
        return s_percorsoCompilatore;
    const QString accanto = QCoreApplication::applicationDirPath() + QStringLiteral("/rcc");
    if (QFileInfo(accanto).isFile())
        return accanto;
    return QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
}

// An empty path brings back the automatic search.
void kor80::SetPercorsoCompilatore(const QString &percorso)
{
    s_percorsoCompilatore = percorso;
}

void kor80::SetAttesaCompilatoreMs(int ms)
{
    // Zero or a negative number restores the default, so the limit is always positive.
    s_attesaCompilatoreMs = ms > 0 ? ms : kAttesaCompilatoreMs;
}

void kor80::MostraMessaggio(const QString &testo)
{
    // The text is stored before the dialog appears, so it can already be read while the dialog is
    // open.
    m_ultimoMessaggio = testo;
    ToolMgr::GetDialoghi()->informationMsgTesto(AppMsg(AppMsg::MSG_QRCCOMPILER), testo);
}

// Turns a resource file into an app package beside it, "dati.qrc" into "dati.xkpa", by running the
// external compiler. After the confirmations and the check that the compiler exists, it waits in a
// local event loop with a time limit, and from there on each way out shows one message.
void kor80::compileResourceFile(const QString &fileName)
{
    QString destinazione = fileName;
    TipoFile::CambiaEstensione(destinazione, QStringLiteral("xkpa"));
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (!dialoghi->questionMsgTesto(AppMsg(AppMsg::MSG_QRCCOMPILER),
                                    tr("Do you want to compile the resource file '%1'?")
                                        .arg(QFileInfo(fileName).fileName())))
        return;
    // The second question appears only if the result file already exists, since the compiler would
    // replace it.
    if (QFileInfo::exists(destinazione)
        && !dialoghi->questionMsgTesto(AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI), destinazione))
        return;
    const QString compilatore = PercorsoCompilatore();
    if (!QFileInfo(compilatore).isFile()) {
        MostraMessaggio(tr("QRC compiler not found: %1").arg(compilatore));
        return;
    }
    QProcess processo;
    QEventLoop attesa;
    QTimer limite;
    // Three events end the wait: the time limit, the end of the process, and a failure to start.
    // The state and error of the process are examined afterwards to find out which it was.
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &attesa, &QEventLoop::quit);
    connect(&processo,
            QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            &attesa,
            &QEventLoop::quit);
    // A process that cannot be started never emits finished, so without this the loop would run
    // until the time limit. Other errors are left alone: after a crash, for example, finished
    // still arrives.
    connect(&processo, &QProcess::errorOccurred, &attesa, [&attesa](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            attesa.quit();
    });
    // The arguments are passed as a list, so file names with spaces need no quotes.
    processo.start(compilatore,
                   {QStringLiteral("-binary"), fileName, QStringLiteral("-o"), destinazione},
                   QIODevice::ReadWrite);
    // The start may already have failed at this point. A quit sent before exec has no effect, so
    // entering the loop then would mean waiting for the whole time limit.
    if (processo.state() != QProcess::NotRunning) {
        limite.start(s_attesaCompilatoreMs);
        // The window goes on repainting, but clicks and keys are held back, so the user cannot
        // start another command or close the window in the middle of the compilation.
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (processo.state() != QProcess::NotRunning) {
        // Still running when the time is up: stopped, and reported as such.
        processo.kill();
        // Gives the killed process up to two seconds to end before the object is destroyed at the
        // end of this method.
        processo.waitForFinished(2000);
        // The limit is shown in seconds; dividing by 1000.0 keeps the fraction, so 1500 ms is
        // reported as 1.5.
        MostraMessaggio(
            tr("Error compiling resources: %1")
                .arg(tr("The resource compiler '%1' did not finish within %2 seconds and was "
                        "stopped.")
                         .arg(compilatore)
                         .arg(s_attesaCompilatoreMs / 1000.0)));
        return;
    }
    // Has to be tested before the exit code, which means something only for a process that started
    // and ended normally.
    if (processo.error() == QProcess::FailedToStart
        || processo.exitStatus() != QProcess::NormalExit) {
        MostraMessaggio(
            tr("Error compiling resources: %1")
                .arg(QStringLiteral("The programm '%1' failed to start.").arg(compilatore)));
    } else if (processo.exitCode() != 0) {
        // The compiler ran and refused the file; what it wrote on its error output is shown as the
        // reason.
        MostraMessaggio(tr("Error compiling resources: %1")
                            .arg(QString::fromUtf8(processo.readAllStandardError())));
    } else {
        MostraMessaggio(tr("Resources compiled to: %1").arg(destinazione));
    }
}

void kor80::installApp(const QUrl &url)
{
    if (!ToolMgr::GetDialoghi()->questionOkCancel(
            tr("Do you want to install the app '%1'?").arg(url.toString())))
        return;
    // The installation itself is done by a function registered through SetInstallatoreApps. If
    // none is registered, the user is told that the function is not available.
    if (InstallatoreApps &installatore = Installatore())
        installatore(url, this);
    else
        notImplemented();
}

// Replaces the previous installer; an empty function takes installing away again.
void kor80::SetInstallatoreApps(InstallatoreApps installatore)
{
    Installatore() = std::move(installatore);
}

// The dialog changes the settings object directly and the signal is emitted here, after
// acceptance, so listeners such as updateZoomEditor run once and see the complete new values.
void kor80::changeProgramOptions()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    if (IDialoghiTabelle::Get()->ImpostazioniProgramma(*impostazioni, false, this))
        emit impostazioni->ImpostazioniChanged();
    // Runs after a cancel too, which does no harm: the shortcut is simply created again from the
    // present state.
    updateScreenshotShortcut();
}

void kor80::openDevelopperTab()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    // Differs from changeProgramOptions only in the second argument passed to the dialog.
    if (IDialoghiTabelle::Get()->ImpostazioniProgramma(*impostazioni, true, this))
        emit impostazioni->ImpostazioniChanged();
    updateScreenshotShortcut();
}

void kor80::updateScreenshotShortcut()
{
    // The old shortcut has to go before the new one is created: two with the same key in one
    // window would be ambiguous, and neither would work. On the first call the pointer may be
    // null, which delete accepts.
    delete m_screenshot;
    m_screenshot = ScreenCapture::CreaShortcut(this);
    // CreaShortcut can return null, and then there is nothing to connect.
    if (m_screenshot)
        connect(m_screenshot, &QShortcut::activated, this, &kor80::createDocImage);
}

void kor80::createDocImage()
{
    ScreenCapture cattura;
    cattura.CatturaFinestraPrincipale(this, currentWindow(), QString());
}

void kor80::about()
{
    IDialoghiPrincipale::Get()->about(this);
}

// Chooses the help that fits where the user is: first the message pane if it has the focus, then
// the current document window, and finally the manual. Each of the first two can decline by
// returning false, and the next one is then tried.
void kor80::help()
{
    if (m_messagePane && m_messagePane->isAncestorOf(QApplication::focusWidget())
        && AiutoPannelloMessaggi())
        return;
    // isAncestorOf is false for the widget itself, so focus on the pane and not on one of its
    // children needs this separate test.
    if (m_messagePane && QApplication::focusWidget() == m_messagePane && AiutoPannelloMessaggi())
        return;
    if (KorDataWindow *finestra = currentWindow()) {
        if (finestra->OpenHelp())
            return;
    }
    ApriManuale();
}

// Recovers the original text of a clicked link in three attempts: the link under the mouse, then
// the first link in the document that gives the same URL, and last the URL itself as text.
void kor80::openTopicHelp(const QUrl &topic)
{
    // The link as written in the pane: as a URL "AppMsg:..." would read as a
    // scheme and come back in lower case.
    QString testo;
    // anchorAt expects coordinates of the viewport, while the cursor position is that of the
    // screen.
    const QString posizione =
        m_ui->infoWidget->anchorAt(m_ui->infoWidget->viewport()->mapFromGlobal(QCursor::pos()));
    // The mouse may be over another link or none, for example if the link was activated with the
    // keyboard, so the text found must give the same URL as the one received.
    if (!posizione.isEmpty() && QUrl(posizione) == topic)
        testo = posizione;
    // Walks through the text blocks and their fragments. The inner break leaves only the current
    // block; the outer loop then stops because testo is no longer empty.
    for (QTextBlock blocco = m_ui->infoWidget->document()->begin();
         testo.isEmpty() && blocco.isValid();
         blocco = blocco.next()) {
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            const QString ancora = it.fragment().charFormat().anchorHref();
            if (!ancora.isEmpty() && QUrl(ancora) == topic) {
                testo = ancora;
                break;
            }
        }
    }
    ApriHelpTopic(testo.isEmpty() ? topic.toString() : testo);
}

void kor80::openShortcutHelp()
{
    ApriPaginaShortcut(this);
}

void kor80::openSupportPage()
{
    KorvelPortal::ApriUrl(KorvelPortal::LINK_SUPPORT);
}

void kor80::openUpdatePage()
{
    KorvelPortal::ApriUrl(KorvelPortal::LINK_UPDATES);
}

void kor80::openContactFormPage()
{
    KorvelPortal::ApriUrl(KorvelPortal::LINK_CONTACTFORM);
}

// Opens a mail with the data support needs already filled in. The body starts with two line
// breaks, so the user can write above the technical details.
void kor80::emailToSupport()
{
    const QString corpo =
        QStringLiteral("\n\n")
        + QStringLiteral("Product: %1\n").arg(CProgrVersion::GetProgramLongNameVersion())
        + QStringLiteral("Version: %1, %2\n")
              .arg(CProgrVersion::GetProgramVersion(), CProgrVersion::GetProgramBuild())
        + QStringLiteral("Operating system: ") + SystemInfo::GetWindowsVersionName()
        + QStringLiteral(" (") + SystemInfo::GetOsName() + QStringLiteral(")\n")
        + QStringLiteral("Keyboard language: ") + QGuiApplication::inputMethod()->locale().name();
    KorShell::openMailTo(Pr2App::GetIndirizzoSupporto(),
                         QStringLiteral("Korvel80") + QStringLiteral(" Beta - Feedback"),
                         corpo);
}

// Shared answer for commands that have nothing behind them, such as installApp without a
// registered installer.
void kor80::notImplemented()
{
    ToolMgr::GetDialoghi()->information(tr("This function is not yet implemented"));
}
