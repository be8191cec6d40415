/*
 * Lets the user edit a list of file paths in a working copy and hands it over only when it is
 * applied. The list model holds full paths and derives the shown name, tooltip and colour from
 * them. Buttons, drags and drops change the model, whose signals enable Apply; CmApplyChanges then
 * copies the model into the applied list, unless it is too long. Open and a double click apply
 * first and close only if that succeeded. Folder opening and file choosing go through two
 * replaceable functions shared by the whole process.
 */
#include "ui/mainwindow/dlgfileslist.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/boxes/korshell.h"

#include <QApplication>
#include <QBrush>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns a reference to a function-local static, so SetApriCartella can assign through it. The
// replacement holds for every dialog of the process, and an empty function makes CmOpenFolder do
// nothing.
DlgFilesList::ApriCartella &ApriCorrente()
{
    static DlgFilesList::ApriCartella apri = [](const QUrl &url) {
        KorShell::openUrl(url);
    };
    return apri;
}

// Replaceable in the same way as the folder opener; with an empty function CmAdd behaves as if the
// user had chosen no file.
DlgFilesList::ScegliFile &ScegliCorrente()
{
    static DlgFilesList::ScegliFile scegli = [](const QString &cartella, const QString &filtro) {
        return QFileDialog::getOpenFileNames(
            QApplication::activeWindow(), QString(), cartella, filtro);
    };
    return scegli;
}

// Translates in the DlgFilesList context from a plain char pointer, which lets the button helper
// in the constructor pass its texts on as arguments.
QString Tr(const char *testo)
{
    return QCoreApplication::translate("DlgFilesList", testo);
}
} // namespace

QFileListModel::QFileListModel(const QStringList &files, QObject *parent)
    : QStringListModel(files, parent)
{}

QVariant QFileListModel::data(const QModelIndex &index, int role) const
{
    // The stored string is always the full path; the other roles are worked out from it. For
    // "/dati/conti.ac2" the list shows "conti.ac2".
    const QString percorso = QStringListModel::data(index, Qt::EditRole).toString();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(percorso).fileName();
    case Qt::ToolTipRole:
        // Existence is checked at each request and not cached, so a file deleted while the dialog
        // is open turns red at the next repaint.
        if (QFileInfo::exists(percorso))
            return percorso;
        return QCoreApplication::translate("QFileListModel", "File \"%1\" doesn't exist")
            .arg(percorso);
    case Qt::ForegroundRole:
        if (!QFileInfo::exists(percorso))
            return QBrush(Qt::red);
        return QVariant();
    // The full path under a role of its own, because DisplayRole gives only the name.
    // FileSelezionato reads it.
    case Qt::UserRole + 1:
        return percorso;
    default:
        return QStringListModel::data(index, role);
    }
}

// Only the invalid index, the space outside the items, takes drops. If items took them, a drop
// could land on an entry and overwrite its path. Leaving out the editable flag keeps the names
// from being edited in place.
Qt::ItemFlags QFileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QStringList QFileListModel::mimeTypes() const
{
    // The base type stays in the list because moves inside the view depend on it.
    return QStringListModel::mimeTypes() << QStringLiteral("text/uri-list");
}

bool QFileListModel::dropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    // A drag that starts in this list carries Qt's item data and no URLs, so the base class
    // handles reordering.
    if (!data || !data->hasUrls())
        return QStringListModel::dropMimeData(data, action, row, column, parent);
    int riga = row > 0 ? row : rowCount();
    for (const QUrl &url : data->urls()) {
        // toLocalFile is empty for a URL that is not a local file, so web links are skipped, as
        // are folders and missing files. The list is read again for each URL, so a path repeated
        // within one drop is also added once. The comparison is case-sensitive.
        const QString percorso = url.toLocalFile();
        if (percorso.isEmpty() || !QFileInfo(percorso).isFile()
            || stringList().contains(percorso, Qt::CaseSensitive))
            continue;
        insertRows(riga, 1);
        setData(index(riga), percorso);
        // Advancing keeps the dropped order: two files dropped at row 2 take rows 2 and 3.
        ++riga;
    }
    return true;
}

void DlgFilesList::SetApriCartella(const ApriCartella &apri)
{
    ApriCorrente() = apri;
}

void DlgFilesList::SetScegliFile(const ScegliFile &scegli)
{
    ScegliCorrente() = scegli;
}

// The starting list is kept twice: m_applicata is what callers get back, the model is what the
// user edits.
DlgFilesList::DlgFilesList(const QStringList &files, QWidget *parent)
    : DlgBase(parent)
    , m_applicata(files)
    , m_modello(new QFileListModel(files, this))
{
    setObjectName(QStringLiteral("DlgFilesList"));
    setWindowTitle(Tr("Favorites"));
    resize(447, 280);
    auto *layout = new QVBoxLayout(this);
    auto *alto = new QHBoxLayout;
    filesListView = new QListView(this);
    filesListView->setObjectName(QStringLiteral("filesListView"));
    filesListView->setAcceptDrops(true);
    filesListView->setDragEnabled(true);
    filesListView->setDragDropMode(QAbstractItemView::DragDrop);
    // Move as the default makes a drag inside the list reorder an entry instead of copying it.
    filesListView->setDefaultDropAction(Qt::MoveAction);
    // Without overwrite mode a drop inserts new rows, and the rows moved away are removed instead
    // of left blank.
    filesListView->setDragDropOverwriteMode(false);
    filesListView->setModel(m_modello);
    alto->addWidget(filesListView, 1);
    auto *pulsanti = new QVBoxLayout;
    const auto pulsante = [this, pulsanti](const char *nome, const char *testo) {
        auto *p = new QPushButton(Tr(testo), this);
        p->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a dialog are auto-default otherwise, and Enter could then trigger one of
        // these side buttons.
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
        return p;
    };
    addFileButton = pulsante("addFileButton", "&Add...");
    removeFileButton = pulsante("removeFileButton", "&Remove");
    pulsanti->addSpacing(12);
    moveUpButton = pulsante("moveUpButton", "Move &Up");
    moveDownButton = pulsante("moveDownButton", "Move &Down");
    pulsanti->addSpacing(12);
    openFolderButton = pulsante("openFolderButton", "&Open file location...");
    pulsanti->addStretch();
    alto->addLayout(pulsanti);
    layout->addLayout(alto);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::Help | QDialogButtonBox::Apply,
                                     this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgFilesList::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    // One slot for the double click: accept already applies, and a refused
    // apply shows its message once.
    connect(filesListView, &QAbstractItemView::doubleClicked, this, &DlgFilesList::accept);
    connect(addFileButton, &QPushButton::clicked, this, &DlgFilesList::CmAdd);
    connect(removeFileButton, &QPushButton::clicked, this, &DlgFilesList::CmRemove);
    connect(openFolderButton, &QPushButton::clicked, this, &DlgFilesList::CmOpenFolder);
    connect(moveUpButton, &QPushButton::clicked, this, &DlgFilesList::CmMoveUp);
    connect(moveDownButton, &QPushButton::clicked, this, &DlgFilesList::CmMoveDown);
    connect(filesListView->selectionModel(),
            &QItemSelectionModel::selectionChanged,
            this,
            &DlgFilesList::AggiornaStatoBottoni);
    // Insertions need no connection of their own, because setData follows each insertRows in this
    // code and emits dataChanged.
    connect(m_modello, &QAbstractItemModel::dataChanged, this, &DlgFilesList::CmDataChanged);
    // Removing rows changes no data; the list changed all the same.
    connect(m_modello, &QAbstractItemModel::rowsRemoved, this, &DlgFilesList::CmDataChanged);
    // Apply does not emit accepted, so its button is connected directly; Open does, and arrives
    // through accept.
    connect(buttonBox->button(QDialogButtonBox::Apply),
            &QPushButton::clicked,
            this,
            &DlgFilesList::CmApplyChanges);
    AggiornaStatoBottoni();
    // Nothing has been edited yet, so there is nothing to apply.
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
}

QString DlgFilesList::FileSelezionato() const
{
    const QModelIndexList selezionati = filesListView->selectionModel()->selectedIndexes();
    if (selezionati.isEmpty())
        return QString();
    return m_modello->data(selezionati.first(), Qt::UserRole + 1).toString();
}

void DlgFilesList::accept()
{
    if (CmApplyChanges())
        DlgBase::accept();
}

// Puts the last applied list back into the view. This resets the model without emitting
// dataChanged, so the Apply button keeps its state.
void DlgFilesList::AggiornaDatiDialog()
{
    m_modello->setStringList(m_applicata);
}

// With the limit of 16, a list of 16 is applied and one of 17 is refused. A refusal leaves both
// the applied list and the user's edits as they are, so entries can be removed and the apply
// repeated.
bool DlgFilesList::CmApplyChanges()
{
    if (m_modello->rowCount() > MassimoFile) {
        KorMessageBox::information(Tr("Can't have more than %1 files in the list").arg(MassimoFile),
                                   this);
        return false;
    }
    m_applicata = m_modello->stringList();
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    return true;
}

void DlgFilesList::CmAdd()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString cartella = impostazioni ? impostazioni->OpenFileLastDirectory : QString();
    const QString filtro = CProgrVersion::GetProgramName() + QStringLiteral(" (*.ac2)");
    const QStringList scelti =
        ScegliCorrente() ? ScegliCorrente()(cartella, filtro) : QStringList();
    // Each file goes in at row 0, so choosing A and then B leaves B above A, with B selected. The
    // remembered folder is that of the last file; its closing slash is added by hand because
    // absolutePath gives none.
    for (const QString &file : scelti) {
        if (impostazioni)
            impostazioni->OpenFileLastDirectory = QFileInfo(file).absolutePath() + QLatin1Char('/');
        m_modello->insertRows(0, 1);
        m_modello->setData(m_modello->index(0), file);
        filesListView->selectionModel()->setCurrentIndex(m_modello->index(0),
                                                         QItemSelectionModel::ClearAndSelect);
    }
}

void DlgFilesList::CmRemove()
{
    const QModelIndex corrente = filesListView->currentIndex();
    if (!corrente.isValid())
        return;
    m_modello->removeRows(corrente.row(), 1);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(true);
}

void DlgFilesList::Scambia(int riga, int altra)
{
    // Both paths are read before either is written; otherwise the first setData would destroy one
    // of them.
    const QString primo = m_modello->index(riga).data(Qt::EditRole).toString();
    const QString secondo = m_modello->index(altra).data(Qt::EditRole).toString();
    m_modello->setData(m_modello->index(riga), secondo);
    m_modello->setData(m_modello->index(altra), primo);
    // The selection follows the moved entry, so pressing Move Up again moves the same file: from
    // row 3 to 2, then to 1.
    filesListView->selectionModel()->setCurrentIndex(m_modello->index(altra),
                                                     QItemSelectionModel::ClearAndSelect);
}

void DlgFilesList::CmMoveUp()
{
    const QModelIndex corrente = filesListView->currentIndex();
    if (corrente.isValid() && corrente.row() > 0)
        Scambia(corrente.row(), corrente.row() - 1);
}

void DlgFilesList::CmMoveDown()
{
    const QModelIndex corrente = filesListView->currentIndex();
    if (corrente.isValid() && corrente.row() + 1 < m_modello->rowCount())
        Scambia(corrente.row(), corrente.row() + 1);
}

void DlgFilesList::CmOpenFolder()
{
    const QString file = FileSelezionato();
    if (file.isEmpty() || !ApriCorrente())
        return;
    // A local-file URL of the absolute folder; a relative path stays readable.
    ApriCorrente()(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

void DlgFilesList::CmDataChanged()
{
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(true);
}

void DlgFilesList::AggiornaStatoBottoni()
{
    const QString file = FileSelezionato();
    // The folder is tested, not the file, so the location of a missing file can still be opened as
    // long as its folder exists.
    openFolderButton->setEnabled(!file.isEmpty()
                                 && QFileInfo(QFileInfo(file).absolutePath()).isDir());
    const bool selezione = filesListView->selectionModel()->hasSelection();
    buttonBox->button(QDialogButtonBox::Open)->setEnabled(selezione);
    moveUpButton->setEnabled(selezione);
    moveDownButton->setEnabled(selezione);
}
