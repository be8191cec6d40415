/*
 * Takes pictures of widgets and of the main window and saves them as PNG files with the language
 * in the name. For the main window the user first picks a task: some only resize it, toggle its
 * bars or produce an Html preview, the others grab an area that ends in SalvaImmagine. Framed
 * pictures are read from the screen over a white full-screen backdrop, with a rendering of the
 * widget as fallback. The last folder used is read from the settings on construction and written
 * back on destruction.
 */
#include "ui/dialog/screencapture.h"

#include "base/document/idialoghitabelle.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"
#include "system/langmodule.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QToolBar>

namespace {

const char kContesto[] = "ScreenCapture";

// The constructor and destructor share this key, so the folder written by one object is found by
// the next.
QString ChiaveCartella()
{
    return ImpostazioniBase::GetChiaveGruppo(0) + QStringLiteral("directoryWriteImage");
}

// Holds the preview function for the whole process; it is empty until SetAnteprimaHtml installs
// one, so it has to be tested before it is called.
ScreenCapture::AnteprimaHtml &Anteprima()
{
    static ScreenCapture::AnteprimaHtml anteprima;
    return anteprima;
}

TextDef Testo(const char *sorgente)
{
    TextDef testo;
    testo.SetContext(kContesto);
    testo.SetSource(sorgente);
    return testo;
}

// The grabbed screen area, or the widget rendered where the screen gives
// nothing (the offscreen platform, Wayland).
QPixmap SchermoOppureRender(const QPixmap &schermo, QWidget *widget)
{
    if (!schermo.isNull() && schermo.width() > 0 && schermo.height() > 0)
        return schermo;
    return widget->grab();
}

// The main window's bars that task 3 hides and shows.
QList<QWidget *> Componenti(QMainWindow *principale)
{
    QList<QWidget *> componenti;
    // Bars are looked up by object name, and those the window does not have are left out.
    for (const char *nome : {"cellEditBar", "mainToolBar", "infoTabWidget"}) {
        if (QWidget *w = principale->findChild<QWidget *>(QLatin1String(nome)))
            componenti << w;
    }
    // QMainWindow::statusBar creates a status bar when there is none, so this entry is not null.
    componenti << principale->statusBar();
    return componenti;
}

} // namespace

ScreenCapture::ScreenCapture()
{
    QSettings store;
    m_cartella = store.value(ChiaveCartella()).toString();
}

ScreenCapture::~ScreenCapture()
{
    QSettings store;
    store.setValue(ChiaveCartella(), m_cartella);
}

// Returns null unless the developer options and the screenshot option are both on, so a caller
// must be ready for no shortcut.
QShortcut *ScreenCapture::CreaShortcut(QWidget *widget)
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!widget || !impostazioni || !impostazioni->EnableDeveloperOptions
        || !impostazioni->EnableScreenshot)
        return nullptr;
    QShortcut *tasto = createProgramShortcut(ShortcutScreenshot, widget);
    // The shortcut works while the window containing the widget is active, whichever child has the
    // focus.
    tasto->setContext(Qt::WindowShortcut);
    return tasto;
}

void ScreenCapture::SetAnteprimaHtml(const AnteprimaHtml &anteprima)
{
    Anteprima() = anteprima;
}

QString ScreenCapture::Lingua()
{
    const LanguageDll *lingue = LanguageDll::Instance();
    const LangModule *modulo = lingue ? lingue->GetLangModuleProgramma() : nullptr;
    // The program's language module decides; without one the system locale does. The first two
    // characters are kept, so "it_IT" becomes "it".
    const QString locale = modulo ? modulo->LocaleName() : QLocale::system().name();
    return locale.left(2);
}

QString ScreenCapture::NomeFileImmagine(const QString &nome)
{
    // "Main Window" with the language "it" becomes "main_window_it.png".
    QString file = nome.toLower();
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return file + QLatin1Char('_') + Lingua() + QStringLiteral(".png");
}

QList<QPair<QString, QString>> ScreenCapture::ListaTasks()
{
    const auto tr = [](const char *testo) {
        return QCoreApplication::translate(kContesto, testo);
    };
    // The first string of each pair is the task number as text; CatturaFinestraPrincipale turns
    // the chosen one back into a number for its switch.
    return {
        {QString::number(TASK_TUTTO), tr("Capture all")},
        {QString::number(TASK_TABELLA_INFO), tr("Capture table and info window")},
        {QString::number(TASK_TABELLA), tr("Capture table")},
        {QString::number(TASK_COLONNE), tr("Capture columns")},
        {QString::number(TASK_RIDIMENSIONA_800), tr("Resize window to %1 px").arg(800)},
        {QString::number(TASK_RIDIMENSIONA_670), tr("Resize window to %1 px").arg(670)},
        {QString::number(TASK_COMPONENTI), tr("Hide / Show window's components")},
        {QString::number(TASK_HTML), tr("Create Html file for preview")},
    };
}

// Expects the area in screen coordinates and a widget that is not null. The result can be a null
// pixmap, which is why callers pass it through SchermoOppureRender.
QPixmap ScreenCapture::CatturaSuSfondoBianco(QWidget *widget, const QRect &area)
{
    QDialog sfondo(widget->parentWidget());
    sfondo.setStyleSheet(QStringLiteral("background:white;"));
    sfondo.showFullScreen();
    sfondo.raise();
    // The backdrop was raised first, so the widget has to come up after it or the white would
    // cover it.
    widget->activateWindow();
    widget->raise();
    widget->repaint();
    // Raising and painting go through the window system and take time. Fifty rounds of 10 ms give
    // it at least half a second while events are still handled.
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    QPixmap immagine;
    if (QScreen *schermo = QGuiApplication::primaryScreen())
        immagine = schermo->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    sfondo.close();
    return immagine;
}

void ScreenCapture::CatturaWidget(QWidget *widget, const QString &nome, bool conCornice)
{
    if (!widget)
        return;
    // This rendering has no window frame; it is the final picture unless the frame is wanted.
    QPixmap immagine = widget->grab();
    if (conCornice) {
        QRect cornice = widget->frameGeometry();
        // The offset from the frame's corner to the content's corner, that is the left border and
        // the title bar. With an offset of (8, 31) and the content at (108, 131) on the screen,
        // the frame is placed at (100, 100).
        const QPoint scarto = widget->geometry().topLeft() - cornice.topLeft();
        cornice.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)) - scarto);
        immagine = SchermoOppureRender(CatturaSuSfondoBianco(widget, cornice), widget);
    }
    // Without a name the widget's class name is used.
    const QString nomeImmagine =
        nome.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : nome;
    // A window that stays on top could cover the save dialog opened next, so the flag is cleared
    // once the picture has been taken.
    if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        widget->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    SalvaImmagine(widget, immagine, nomeImmagine);
}

void ScreenCapture::CatturaFinestraPrincipale(QMainWindow *principale,
                                              QWidget *finestraDocumento,
                                              const QString &nome,
                                              const PaginaCattura &pagina)
{
    if (!principale)
        return;
    QStringList scelti;
    // Cancelling the list or choosing nothing ends the capture without touching the window.
    if (!IDialoghiTabelle::Get()->SceltaLista(QCoreApplication::translate(kContesto, "Choose task"),
                                              QStringLiteral("TabSviluppatori"),
                                              ListaTasks(),
                                              false,
                                              scelti)
        || scelti.isEmpty())
        return;
    const int task = scelti.first().toInt();
    switch (task) {
    case TASK_RIDIMENSIONA_800: {
        // The outer frame, whatever the frame width of the system.
        const QSize bordo = principale->frameGeometry().size() - principale->size();
        // resize sets the size without the frame, so the frame's share is taken off. With borders
        // adding 16 by 39 pixels the content becomes 784 by 451 and the outside 800 by 490.
        principale->resize(QSize(800, 490) - bordo);
        return;
    }
    case TASK_RIDIMENSIONA_670:
        // Here the size is that of the content; the frame comes on top of it.
        principale->resize(670, 410);
        return;
    case TASK_COMPONENTI: {
        const QList<QWidget *> componenti = Componenti(principale);
        QWidget *barraCella = principale->findChild<QWidget *>(QStringLiteral("cellEditBar"));
        // The cell bar alone decides for all the bars: if it is visible everything is hidden,
        // otherwise everything is shown. This brings bars that were in different states back in
        // step.
        const bool mostra = !(barraCella && barraCella->isVisible());
        for (QWidget *w : componenti)
            w->setVisible(mostra);
        return;
    }
    default:
        break;
    }
    // Both tasks grab from the document window below and would use a null pointer without it.
    if ((task == TASK_TABELLA || task == TASK_COLONNE) && !finestraDocumento)
        return;
    principale->repaint();
    // The view counts only when the page names a table; otherwise the column capture ends without
    // a picture.
    QTableView *vista = pagina.nomeTabella.isEmpty() ? nullptr : pagina.vista;
    if (task == TASK_HTML) {
        if (finestraDocumento && Anteprima())
            Anteprima()(finestraDocumento);
        return;
    }

    // Only a starting value; each task that gets as far as saving replaces it.
    QPixmap immagine = principale->grab();
    QString nomeImmagine = nome;
    if (nomeImmagine.isEmpty()) {
        // The proposed name joins the document's file name and the table name with an underscore;
        // without a table the window's class name is used.
        if (!pagina.nomeTabella.isEmpty())
            nomeImmagine = TipoFile::EstraiNomeFile(pagina.nomeFile, true) + QLatin1Char('_')
                           + pagina.nomeTabella;
        else
            nomeImmagine = QString::fromLatin1(principale->metaObject()->className());
    }

    switch (task) {
    case TASK_TUTTO: {
        // The window is made opaque for the grab, so the backdrop does not show through, and then
        // gets its former setting back.
        const bool traslucido = principale->testAttribute(Qt::WA_TranslucentBackground);
        principale->setAttribute(Qt::WA_TranslucentBackground, false);
        immagine = SchermoOppureRender(
            CatturaSuSfondoBianco(principale, principale->frameGeometry()), principale);
        principale->setAttribute(Qt::WA_TranslucentBackground, traslucido);
        principale->repaint();
        break;
    }
    case TASK_TABELLA_INFO: {
        QWidget *centrale = principale->centralWidget();
        if (!finestraDocumento || !centrale)
            return;
        immagine = centrale->grab(QRect(QPoint(0, 0), centrale->size()));
        break;
    }
    case TASK_TABELLA:
        immagine = finestraDocumento->grab(QRect(QPoint(0, 0), finestraDocumento->size()));
        break;
    case TASK_COLONNE: {
        if (!vista)
            return;
        int larghezza = vista->width();
        // columnAt gives -1 to the right of the last column, so the width shrinks until it meets
        // one. In a view 600 wide whose columns end at 449 it stops at 449.
        while (larghezza > 1 && vista->columnAt(larghezza) < 0)
            --larghezza;
        // Column positions do not include the row header, so its width is added after trimming:
        // 449 with a header of 30 gives 479. When columns reach the edge the full view width
        // already includes the header.
        if (larghezza < vista->width())
            larghezza += vista->verticalHeader()->width();
        int altezza = vista->height();
        // The same search from the bottom up, with the column header added to the height.
        while (altezza > 1 && vista->rowAt(altezza) < 0)
            --altezza;
        if (altezza < vista->height())
            altezza += vista->horizontalHeader()->height();
        // mapTo needs the document window to be an ancestor of the view.
        const QPoint origine = vista->mapTo(finestraDocumento, QPoint(0, 0));
        immagine = finestraDocumento->grab(QRect(origine, QSize(larghezza, altezza)));
        break;
    }
    default:
        return;
    }
    SalvaImmagine(principale, immagine, nomeImmagine);
}

bool ScreenCapture::SalvaImmagine(QWidget *, const QPixmap &immagine, const QString &nome)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // A warning only; the picture is still offered for saving at its full size.
    if (immagine.width() > kLarghezzaMassima && messaggi) {
        TextDef avviso = Testo(QT_TRANSLATE_NOOP("ScreenCapture", "Image larger than %1 px"));
        avviso.ArgNumber(kLarghezzaMassima);
        messaggi->AggiungiMsgTestoExtra(
            avviso, QCoreApplication::translate(kContesto, "%1 px").arg(immagine.width()));
    }
    const QString proposto = TipoFile::AggiungiPath(NomeFileImmagine(nome), m_cartella);
    const QString scelto = ToolMgr::GetDialoghi()->getSaveFileName(
        AppText(AppText::CAPTION_SALVA_FILE).GetText(),
        proposto,
        AppCommonFileExt(AppCommonFileExt::PNG).GetFiltro());
    // Cancelling leaves the remembered folder as it was.
    if (scelto.isEmpty())
        return false;
    const bool salvato = immagine.save(scelto, "png");
    if (!salvato && messaggi) {
        // Display is switched on before the error is added; without a message manager the failure
        // shows only in the return value.
        messaggi->SetMsgDisplay(true);
        messaggi->AggiungiMsgTestoExtra(
            Testo(QT_TRANSLATE_NOOP("ScreenCapture", "Error saving image")),
            TipoFile::EstraiNomeFile(scelto));
    }
    // The chosen folder is remembered even when writing failed, and is proposed for the next
    // picture.
    m_cartella = QFileInfo(scelto).absolutePath();
    return salvato;
}
