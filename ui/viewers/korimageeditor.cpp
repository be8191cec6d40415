/*
 * Shows a picture in a scrollable label and lets it be replaced, zoomed or edited in another
 * program. New pictures arrive from the caller, from a chosen file or from the edited temporary
 * file, and they all go through MostraImmagine, which also resets the zoom. edit() writes the
 * picture to a temporary PNG, starts the program and watches the file; fileEdited then loads each
 * change. The constructor restores the window geometry from the program settings and the
 * destructor stores it there.
 */
#include "ui/viewers/korimageeditor.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "platform/programmiesterni.h"
#include "system/apptext.h"
#include "ui/boxes/korshell.h"
#include "ui/korvelplugins/geometriafinestra.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// Keeps the middle of the view in place when the content grows by fattore. With value 100, page
// 400 and factor 1.25 the result is 125 + 50 = 175: the middle was at 300 and is now at 375, which
// is 300 times 1.25.
void SpostaBarra(QScrollBar *barra, double fattore)
{
    barra->setValue(int(fattore * barra->value() + ((fattore - 1) * barra->pageStep() / 2)));
}

} // namespace

KorImageEditor::KorImageEditor(QWidget *parent)
    : DlgBase(parent)
{
    setObjectName(QStringLiteral("KorImageEditor"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_toolBar = new QToolBar(this);
    m_label = new QLabel(this);
    // The ignored size policy and the scaled contents let the label take any size and stretch the
    // picture to it; Zoom works by resizing the label alone.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_label->setScaledContents(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("border: 0px;"));
    m_label->setFocusPolicy(Qt::StrongFocus);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(m_label);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setStyleSheet(QStringLiteral("border: 0px;"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_scrollArea);
    m_layout->addWidget(m_buttonBox);
    setTabOrder(m_label, m_buttonBox);

    restoreWindowSettings();
    m_label->setFocus();

    m_open = m_toolBar->addAction(Pr2App::GetIcon(QStringLiteral("open")), tr("Open"));
    connect(m_open, &QAction::triggered, this, &KorImageEditor::openFromFile);
    m_edit = m_toolBar->addAction(Pr2App::GetIcon(QStringLiteral("editingtools")), tr("Edit"));
    connect(m_edit, &QAction::triggered, this, [this] { edit(); });
    const QList<ExternalProgram> programmi = openWithPrograms(QStringLiteral(".png"));
    // The menu appears only when there is a choice to make. With one program or none, the plain
    // Edit action opens the system's program.
    if (programmi.size() >= 2) {
        auto *menu = new QMenu(this);
        for (const ExternalProgram &programma : programmi) {
            QAction *azione = menu->addAction(programma.name);
            if (!programma.icon.isNull())
                azione->setIcon(programma.icon);
            azione->setProperty("appId", programma.id);
            // The id is copied into the lambda, since programma refers to the loop's list and is
            // gone when the action fires.
            connect(azione, &QAction::triggered, this, [this, id = programma.id] { edit(id); });
        }
        m_edit->setMenu(menu);
    }
    m_toolBar->addSeparator();
    m_zoomIn = m_toolBar->addAction(Pr2App::GetIcon(QStringLiteral("zoomin")), QString());
    connect(m_zoomIn, &QAction::triggered, this, &KorImageEditor::zoomIn);
    m_zoomOut = m_toolBar->addAction(Pr2App::GetIcon(QStringLiteral("zoomout")), QString());
    connect(m_zoomOut, &QAction::triggered, this, &KorImageEditor::zoomOut);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &KorImageEditor::fileEdited);
}

KorImageEditor::~KorImageEditor()
{
    saveWindowSettings();
}

void KorImageEditor::MostraImmagine(const QPixmap &picture)
{
    m_image = picture;
    m_label->setPixmap(m_image);
    m_scaleFactor = 1.0;
    // The scroll area does not resize its widget by itself, so the label has to be given the
    // picture's size.
    m_label->resize(m_image.size());
}

void KorImageEditor::setImage(const QPixmap &picture, const QByteArray &format)
{
    MostraImmagine(picture);
    m_imageFormat = format;
}

void KorImageEditor::setImage(const QPixmap &picture)
{
    // The format stays as it was; a caller whose picture has another format uses the other
    // overload or setImageFormat.
    MostraImmagine(picture);
}

QString KorImageEditor::editedFile() const
{
    return m_file ? m_file->fileName() : QString();
}

bool KorImageEditor::openFromFile()
{
    // Asked through the installed answerer, so that scripted and headless
    // runs choose the file without a window.
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString nome = dialoghi->getOpenFileName(
        AppText(AppText::CAPTION_APRI_FILE).GetTextProgramma(), cartella, QString());
    // A cancelled choice or an unreadable file returns false and leaves the current picture and
    // format untouched.
    if (nome.isEmpty())
        return false;
    const QPixmap immagine(nome);
    if (immagine.isNull()) {
        dialoghi->critical(
            tr("It is not possible to load %1.").arg(QDir::toNativeSeparators(nome)));
        return false;
    }
    m_imageFormat = QImageReader::imageFormat(nome);
    MostraImmagine(immagine);
    return true;
}

// Hands over a PNG copy, whatever m_imageFormat says. Until the program has started, the new file
// belongs to the local pointer: a failure on the way removes it and leaves an earlier edit with
// its file and watch intact.
void KorImageEditor::edit(const QString &appId)
{
    // Readable by the user alone, removed with the editor.
    auto file =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/korvel-XXXXXX.png"));
    if (!file->open())
        return;
    const QString nome = file->fileName();
    // Closing ends the access but keeps the file and its name; it is removed when the
    // QTemporaryFile is destroyed.
    file->close();
    if (!m_image.save(nome, "PNG"))
        return;
    const bool avviato = appId.isEmpty() ? KorShell::openUrl(QUrl::fromLocalFile(nome))
                                         : launchExternalEditor(nome, appId);
    if (!avviato)
        return;
    const QStringList osservati = m_watcher->files();
    // The old watch goes before the old file does: the assignment to m_file below deletes that
    // file, which would otherwise count as a change.
    if (!osservati.isEmpty())
        m_watcher->removePaths(osservati);
    m_watcher->addPath(nome);
    m_file = std::move(file);
}

void KorImageEditor::fileEdited(const QString &path)
{
    const QPixmap immagine(path);
    // A file caught half written may not load; the picture shown so far then stays until the next
    // change. A picture that loads is shown at zoom 1.0 again.
    if (!immagine.isNull())
        MostraImmagine(immagine);
    // A program that saves by replacing the file ends the watch: take it up again.
    if (!m_watcher->files().contains(path) && QFile::exists(path))
        m_watcher->addPath(path);
}

void KorImageEditor::Zoom(double fattore)
{
    const double nuovo = fattore * m_scaleFactor;
    // Steps that would leave the range between 0.333 and 3 are refused, not cut to the limit. From
    // 1.0 four steps in reach about 2.44 and a fifth would give 3.05; four steps out reach about
    // 0.41 and a fifth would give 0.328.
    if (!(nuovo > 0.333 && nuovo < 3))
        return;
    m_scaleFactor = nuovo;
    // Computed from the original picture and the total factor, so rounding does not add up over
    // many steps.
    m_label->resize(int(std::lround(m_image.width() * nuovo)),
                    int(std::lround(m_image.height() * nuovo)));
    // Must follow the resize, because setValue is limited to the bar's range and that range
    // depends on the label's new size.
    SpostaBarra(m_scrollArea->horizontalScrollBar(), fattore);
    SpostaBarra(m_scrollArea->verticalScrollBar(), fattore);
}

void KorImageEditor::zoomIn()
{
    Zoom(kZoomIn);
}

void KorImageEditor::zoomOut()
{
    Zoom(kZoomOut);
}

void KorImageEditor::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel keeps its ordinary meaning and goes to the base class.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        DlgBase::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() < 0)
        zoomIn();
    else
        zoomOut();
    event->accept();
}

void KorImageEditor::closeEvent(QCloseEvent *event)
{
    // Accepts directly without the base handler, so closing the window does not go through
    // reject() here.
    event->accept();
}

// The geometry lives in the program's settings for the run; it is never
// written to the settings file.
void KorImageEditor::saveWindowSettings()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    impostazioni->ImageEditorWindow = geometriafinestra::Testo(this);
}

void KorImageEditor::restoreWindowSettings()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    geometriafinestra::Ripristina(this, impostazioni ? impostazioni->ImageEditorWindow : QString());
}
