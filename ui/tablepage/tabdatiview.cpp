/*
 * Shows one table in a grid and keeps its views, selection, copied area, compositions and
 * remembered position in step with the model. The constructor builds the form, then model and
 * delegate, then the actions; a model reset rebuilds the view labels and column layout. Columns go
 * by model index or by field number (ncd), and NcdColonna and ColonnaDaNcd translate, because an
 * index has meaning only within one view. RilasciaDataUnit drops the model while the page lives
 * on, so many methods test for it first.
 */
#include "ui/tablepage/tabdatiview.h"

#include "base/document/impostazionicartella.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametrivistexml.h"
#include "base/document/storiaundo.h"
#include "base/model/korsortfilterproxymodel.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/koraction.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/righecopiate.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/ctime.h"
#include "ui/dialog/menupreferiti.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortablefloatingtoolbar.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui_tabdatiview.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <climits>

namespace {

// Group name shared by SalvaPosizione and RipristinaPosizione; with a different name, positions
// stored earlier would no longer be found.
const QString kGruppoPosizione = QStringLiteral("PARAMSHOWDATAUNIT");
// In the order they are written.
const char *const kChiaviPosizione[] = {"vista", "riga", "col", "scrollRiga"};

} // namespace

TabDatiView::TabDatiView(KDTabDati *tabDati, QWidget *parent)
    : KorUnitView(tabDati, parent)
    , m_ui(std::make_unique<Ui::TabDatiView>())
{
    m_ui->setupUi(this);
    // The form's own label is not used: aggiornaViste creates one label per visible view. Clearing
    // the pointer keeps it from dangling after the delete.
    m_ui->lblVista1->hide();
    delete m_ui->lblVista1;
    m_ui->lblVista1 = nullptr;
    setObjectName(QStringLiteral("TabDatiView"));

    // Needed before CreaModello, which calls preferitiAggiornaMenu, and that method uses this menu
    // without a null test.
    m_menuPreferiti = new MenuPreferiti(this);
    m_menuPreferiti->SetTutti(true);
    m_menuPreferiti->SetPuntini(false);
    m_ui->selectFavoriteButton->setMenu(m_menuPreferiti);
    // The composition buttons start hidden; preferitiAggiornaWidgets shows those that apply once
    // the table is known.
    m_ui->selectFavoriteButton->hide();
    m_ui->editFavoriteButton->hide();
    m_ui->refreshReportButton->hide();
    m_ui->txtFiltro->hide();

    m_ui->editFavoriteButton->setIcon(Pr2App::GetIcon(QStringLiteral("properties")));
    m_ui->editFavoriteButton->setText(QString());
    m_ui->refreshReportButton->setIcon(Pr2App::GetIcon(QStringLiteral("rectutto")));
    m_ui->refreshReportButton->setShortcut(QKeySequence::Refresh);
    m_ui->refreshReportButton->setText(QString());

    connect(
        m_menuPreferiti, &MenuPreferiti::PreferitoClicked, this, &TabDatiView::preferitoClicked);
    connect(m_ui->editFavoriteButton,
            &QPushButton::clicked,
            this,
            &TabDatiView::preferitoModificaClicked);
    connect(m_ui->refreshReportButton,
            &QPushButton::clicked,
            this,
            &TabDatiView::preferitiAggiornaClicked);
    connect(m_ui->txtFiltro, &QLineEdit::textChanged, this, &TabDatiView::filterTextChanged);

    uiStyleKorvel::instance()->setWidgetStyle(m_ui->tbvVista, QStringLiteral("tableView.qss"));

    // Comes before the connections further down, which need the delegate and the model. Both stay
    // null when the page was given no table, hence the tests there.
    CreaModello();
    CreaActions();
    CollegaActionsComandi();
    CollegaAzioniOrdina();
    CreaFloatingToolbar();
    CreaMenus();
    CreaMenu();

    // Two separate links to the clipboard: this one erases the copied-area marks and can be cut
    // for a while by MostraAreaCopiata, the next one refreshes the edit actions and stays for the
    // life of the page.
    ConnettiClipboard(true);
    connect(QApplication::clipboard(),
            &QClipboard::dataChanged,
            this,
            &TabDatiView::AggiornaEditActions);

    connect(m_ui->tbvVista, &KorTableView::indexChanged, this, &TabDatiView::editBarUpdate);
    if (m_delegate) {
        connect(m_delegate,
                &QAbstractItemDelegate::closeEditor,
                this,
                &TabDatiView::delegateEditorClosed);
        connect(m_delegate, &KorDelegate::editorCreated, this, &TabDatiView::delegateEditorCreated);
        connect(m_delegate,
                &KorDelegate::moveCursorRequired,
                m_ui->tbvVista,
                &KorTableView::selectNextCell);
        // EseguiMacro is overloaded, so the version without arguments has to be picked explicitly.
        connect(m_delegate,
                &KorDelegate::eseguiMacro,
                this,
                QOverload<>::of(&TabDatiView::EseguiMacro));
        connect(m_delegate,
                &KorDelegate::requestExternalEditor,
                this,
                &TabDatiView::editFloatingTriggered);
    }
    // The copied area is kept as row numbers, which go stale when rows shift. With rows 5 to 6
    // marked, a row inserted at 2 moves the data to 6 to 7 while the marks would stay on 5 to 6,
    // so the area is dropped.
    if (m_modello) {
        connect(
            m_modello, &QAbstractItemModel::rowsInserted, this, &TabDatiView::ClipboardAreaReset);
        connect(m_modello, &QAbstractItemModel::rowsMoved, this, &TabDatiView::ClipboardAreaReset);
        connect(
            m_modello, &QAbstractItemModel::rowsRemoved, this, &TabDatiView::ClipboardAreaReset);
    }
    m_ui->tbvVista->installEventFilter(this);

    if (WaitTool *attesa = StrumentoAttesa()) {
        connect(attesa, &WaitTool::started, this, &TabDatiView::AggiornaActions);
        connect(attesa, &WaitTool::finished, this, &TabDatiView::AggiornaActions);
    }
    // currentChanged is the common trigger: CreaModello forwards selection changes and model
    // resets into it, and modelDataHasChanged emits it for edits on the current row, so these
    // actions follow all three.
    connect(this, &TabDatiView::currentChanged, this, &TabDatiView::AggiornaFormatActions);
    connect(this, &TabDatiView::currentChanged, this, &TabDatiView::AggiornaDataActions);
    if (KDTabDati *tabella = GetTabDati()) {
        if (KorCartella *documento = tabella->GetDocumento())
            connect(documento->GetStoriaUndo(),
                    &StoriaUndo::undoChanged,
                    this,
                    &TabDatiView::AggiornaUndoRedoActions);
    }
    // The signals above report only later changes, so the first state is set by a direct call.
    AggiornaActions();
}

KorTableView *TabDatiView::GetTableView() const
{
    return m_ui->tbvVista;
}

QPushButton *TabDatiView::GetSelectFavoriteButton() const
{
    return m_ui->selectFavoriteButton;
}

QPushButton *TabDatiView::GetEditFavoriteButton() const
{
    return m_ui->editFavoriteButton;
}

QPushButton *TabDatiView::GetRefreshReportButton() const
{
    return m_ui->refreshReportButton;
}

TabDatiView::~TabDatiView()
{
    ScollegaEditBar();
    delete m_floatingToolbar;
    m_floatingToolbar = nullptr;
    // These labels are children of topFrame. Deleting them here also removes them from their
    // parent, so Qt does not delete them a second time.
    qDeleteAll(m_labelViste);
    m_labelViste.clear();
    // Drops the pointers only; the menus themselves are not deleted here.
    m_listaMenu.clear();
}

// Creates model and delegate and connects the grid to the page. Without a data unit it returns
// early and leaves both pointers null, which the rest of the class treats as an empty page.
void TabDatiView::CreaModello()
{
    // The unchecked cast holds because the constructor accepts only a KDTabDati and hands that
    // same pointer to the base class.
    KDTabDati *tabella = static_cast<KDTabDati *>(m_dataUnit);
    if (!tabella)
        return;
    m_modello = new KorTableModel(tabella, m_ui->tbvVista);
    m_delegate = new KorDelegate(m_ui->tbvVista);
    // Must precede the connections to selectionModel() below: setModel gives the grid a new
    // selection model, and links made to the former one would not carry over.
    m_ui->tbvVista->setModel(m_modello);
    m_ui->tbvVista->setItemDelegate(m_delegate);
    m_ui->tbvVista->setBlockEditOnMultiSelection(true);
    // Fixed mode stops the user from dragging row heights, which updateRowHeights sets instead.
    m_ui->tbvVista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_ui->tbvVista->horizontalHeader()->setStretchLastSection(false);
    // Also the limit at which columnMouseResized hides a column: dragging one down to 12 pixels
    // removes it from the view.
    m_ui->tbvVista->horizontalHeader()->setMinimumSectionSize(12);
    // Reads the table through m_modello, so it can run only after the model has been assigned.
    aggiornaViste();
    m_ui->tbvVista->updateRowHeights();

    connect(tabella, &KorDataUnit::NameChanged, this, &TabDatiView::headerChanged);
    connect(m_ui->tbvVista->selectionModel(),
            &QItemSelectionModel::selectionChanged,
            this,
            &TabDatiView::currentChanged);
    connect(m_ui->tbvVista->selectionModel(),
            &QItemSelectionModel::selectionChanged,
            this,
            &TabDatiView::tableSelectionChanged);
    connect(m_modello, &QAbstractItemModel::dataChanged, this, &TabDatiView::modelDataHasChanged);
    connect(m_modello, &QAbstractItemModel::modelReset, this, &TabDatiView::currentChanged);
    connect(m_modello, &QAbstractItemModel::modelReset, this, &TabDatiView::headerChanged);
    connect(m_modello, &QAbstractItemModel::modelReset, this, &TabDatiView::aggiornaViste);
    connect(m_modello,
            &KorTableModel::RigaAppendedOnSetCampoDati,
            this,
            &TabDatiView::RigaAppendedOnEdit);
    connect(m_ui->tbvVista, &KorTableView::beforeKeyPress, this, &TabDatiView::TableBeforeKeyPress);
    connect(
        m_ui->tbvVista, &KorTableView::columnMouseResized, this, &TabDatiView::columnMouseResized);
    connect(m_ui->tbvVista, &KorTableView::newLineRequired, this, &TabDatiView::addNewLine);

    // Called once by hand for the starting state; from then on PreferitiChanged repeats both.
    preferitiAggiornaMenu();
    preferitiAggiornaWidgets();
    connect(tabella, &KDTabDati::PreferitiChanged, this, &TabDatiView::preferitiAggiornaMenu);
    connect(tabella, &KDTabDati::PreferitiChanged, this, &TabDatiView::preferitiAggiornaWidgets);

    connect(m_ui->tbvVista,
            &KorTableView::beforeDoubleClick,
            this,
            &TabDatiView::tableBeforeDoubleClick);
    connect(m_ui->tbvVista, &QAbstractItemView::clicked, this, &TabDatiView::tableClicked);
    connect(m_ui->tbvVista->verticalHeader(),
            &QHeaderView::sectionDoubleClicked,
            this,
            &TabDatiView::tableHeaderDoubleClick);

    // Grid and headers are separate widgets, so each needs this policy; without it
    // customContextMenuRequested is not emitted and the three menu slots below would not run.
    m_ui->tbvVista->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ui->tbvVista->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ui->tbvVista->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        m_ui->tbvVista, &QWidget::customContextMenuRequested, this, &TabDatiView::tableContextMenu);
    connect(m_ui->tbvVista->verticalHeader(),
            &QWidget::customContextMenuRequested,
            this,
            &TabDatiView::tableVertHeaderContextMenu);
    connect(m_ui->tbvVista->horizontalHeader(),
            &QWidget::customContextMenuRequested,
            this,
            &TabDatiView::tableHorizHeaderContextMenu);
    connect(m_modello,
            &QAbstractItemModel::headerDataChanged,
            m_ui->tbvVista->horizontalHeader(),
            &QHeaderView::headerDataChanged);
}

// Goes through the model instead of m_dataUnit, so a non-null result also proves that m_modello
// exists. Methods such as aggiornaViste and columnMouseResized rely on this and test only the
// table.
KDTabDati *TabDatiView::GetTabDati() const
{
    return m_modello ? m_modello->GetTabDati() : nullptr;
}

KorCartella *TabDatiView::GetCartella() const
{
    KDTabDati *tabDati = GetTabDati();
    return tabDati ? tabDati->GetDocumento() : nullptr;
}

// Empties the page without destroying it. Model and delegate are first detached from the grid and
// then deleted, so the grid does not keep a pointer to a dead object; afterwards GetTabDati
// returns null.
void TabDatiView::RilasciaDataUnit()
{
    KorUnitView::RilasciaDataUnit();
    if (m_modello) {
        m_ui->tbvVista->setModel(nullptr);
        delete m_modello;
        m_modello = nullptr;
    }
    if (m_delegate) {
        m_ui->tbvVista->setItemDelegate(nullptr);
        delete m_delegate;
        m_delegate = nullptr;
    }
}

QString TabDatiView::GetTitolo() const
{
    const KDTabDati *tabella = GetTabDati();
    return tabella ? tabella->GetIntestazioneONome() : QString();
}

// Returns the row and the field number, not the column index. With no current cell the row is -1.
QPair<int, int> TabDatiView::GetPosizioneCorrente() const
{
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    return {corrente.row(), NcdColonna(corrente.column())};
}

// Row -1 and field number 0 act as wildcards. For example (-1, 7) is true on any row while the
// current column shows field 7, and (4, 0) is true anywhere in row 4.
bool TabDatiView::IsPosizioneCorrente(int riga, int ncd) const
{
    const QPair<int, int> posizione = GetPosizioneCorrente();
    if (riga != -1 && riga != posizione.first)
        return false;
    return ncd == 0 || ncd == posizione.second;
}

// An area flagged intera does not count as a selection, so no row is inside it. Otherwise both
// ends belong to it: for rows 3 to 5, rows 3 and 5 give true and row 6 false.
bool TabDatiView::IsRigaInSelezione(int riga)
{
    const IntervalloTabella area = GetAreaSelezione();
    return !area.intera && riga >= area.primaRiga && riga <= area.ultimaRiga;
}

bool TabDatiView::IsChiudibile() const
{
    // The flag that gives a table its append row, whether or not it is read-only now.
    const KDTabDati *tabella = GetTabDati();
    if (!tabella || !tabella->IsSalvaDati())
        return true;
    // Among the tables that carry the flag, only the settings table may be closed.
    return tabella->GetId() == ImpostazioniCartella::IdTabella;
}

void TabDatiView::VaiAllaPrimaCellaVisibile()
{
    // A point just inside the top left corner. On an empty grid the index is invalid and the
    // current cell stays as it was.
    const QModelIndex indice = m_ui->tbvVista->indexAt(QPoint(1, 1));
    if (indice.isValid())
        m_ui->tbvVista->setCurrentIndex(indice);
}

// Expects a row and a model column index, not a field number; callers holding a field number
// convert it with ColonnaDaNcd. A position outside the model is ignored.
void TabDatiView::SetPosizioneCorrente(Posizione posizione)
{
    if (!m_modello)
        return;
    const QModelIndex indice = m_modello->index(posizione.first, posizione.second);
    if (!indice.isValid())
        return;
    // Tells whether setting the cell made the grid scroll. With rows 10 to 30 in sight, going to
    // row 20 leaves the top row alone and nothing more happens; going to row 200 changes it, and
    // the row is then centred.
    const int primaVisibile = m_ui->tbvVista->rowAt(0);
    m_ui->tbvVista->setCurrentIndex(indice);
    if (m_ui->tbvVista->rowAt(0) != primaVisibile)
        m_ui->tbvVista->scrollTo(indice, QAbstractItemView::PositionAtCenter);
}

// Takes a field number and always looks for a visible column: the wanted one, else the current
// one, else the one at the left edge. The row is therefore reached even when the field is missing
// or hidden in this view.
void TabDatiView::VaiAllaCella(int riga, int ncd)
{
    if (!m_modello)
        return;
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    int colonna = ColonnaDaNcd(ncd);
    if (colonna < 0 || m_ui->tbvVista->isColumnHidden(colonna)) {
        colonna = m_ui->tbvVista->currentIndex().column();
        if (colonna < 0 || m_ui->tbvVista->isColumnHidden(colonna))
            colonna = ColonnaBordoSinistro();
    }
    SetPosizioneCorrente({riga, colonna});
}

void TabDatiView::SelezionaCella(Posizione posizione, QItemSelectionModel::SelectionFlags flags)
{
    if (!m_modello)
        return;
    const QModelIndex indice = m_modello->index(posizione.first, posizione.second);
    if (!indice.isValid())
        return;
    // With the Current flag the cell becomes current and is scrolled into sight; without it only
    // the selection changes, and the current cell and the scroll position stay.
    if (flags & QItemSelectionModel::Current) {
        m_ui->tbvVista->selectionModel()->setCurrentIndex(indice, flags);
        m_ui->tbvVista->scrollTo(indice);
    } else {
        m_ui->tbvVista->selectionModel()->select(indice, flags);
    }
}

SelezioneTabella TabDatiView::GetSelezione() const
{
    return SelezioneTabella(m_ui->tbvVista->selectionModel());
}

QList<QPair<int, int>> TabDatiView::GetCelleSelezionate() const
{
    QList<QPair<int, int>> celle;
    if (!m_modello)
        return celle;
    // The selection model also lists cells in hidden columns when whole rows are selected, so
    // those are filtered out below. The pairs hold row and field number, in the order of the
    // selection model.
    for (const QModelIndex &indice : m_ui->tbvVista->selectionModel()->selectedIndexes()) {
        const TipoColonna colonna = m_modello->GetColonna(indice.column());
        if (colonna.IsValid() && colonna.IsVisible())
            celle.append({indice.row(), colonna.GetNrCampoDati()});
    }
    return celle;
}

// Translates the selection into rows and column positions of a view without its hidden columns. No
// selection, a single cell or a shape that is not a rectangle gives the whole table, where INT_MAX
// stands for an open end.
IntervalloTabella TabDatiView::GetAreaSelezione()
{
    if (!m_modello)
        return IntervalloTabella();
    Vista vista = m_modello->GetVista();
    // Works on a local copy, so the model's own view keeps its hidden columns.
    vista.RimuoviColonneNascoste();
    const SelezioneTabella selezione = GetSelezione();
    if (selezione.IsVuota() || selezione.IsCellaSingola() || !selezione.IsRettangolare())
        return IntervalloTabella(vista, 0, INT_MAX, 0, INT_MAX);
    if (selezione.IsRigheIntere())
        return IntervalloTabella(vista, selezione.GetRigaMin(), selezione.GetRigaMax(), 0, INT_MAX);
    // Grid column indexes count hidden columns, positions in the reduced view do not, so the field
    // number serves as the bridge. If model column 1 is hidden, a selection starting at column 2
    // starts at position 1 here.
    return IntervalloTabella(vista,
                             selezione.GetRigaMin(),
                             selezione.GetRigaMax(),
                             vista.GetPosByNcd(NcdColonna(selezione.GetColonnaMin())),
                             vista.GetPosByNcd(NcdColonna(selezione.GetColonnaMax())));
}

// Like GetAreaSelezione, but columns that cannot be printed are removed too, and a ragged
// selection is not widened to the whole table: its lowest and highest row and column set the
// limits.
IntervalloTabella TabDatiView::GetAreaStampa()
{
    if (!m_modello)
        return IntervalloTabella();
    Vista vista = m_modello->GetVista();
    vista.RimuoviColonneNascoste();
    vista.RimuoviColonneNonStampabili();
    const SelezioneTabella selezione = GetSelezione();
    if (selezione.IsVuota() || selezione.IsCellaSingola())
        return IntervalloTabella(vista, 0, INT_MAX, 0, INT_MAX);
    if (selezione.IsRigheIntere())
        return IntervalloTabella(vista, selezione.GetRigaMin(), selezione.GetRigaMax(), 0, INT_MAX);
    int prima = INT_MAX;
    int ultima = INT_MAX;
    // The selection's edge columns may have been removed from this view, so the limits are
    // searched instead of looked up. Say model columns 0, 2, 3 and 5 remain and the selection
    // covers 1 to 4: position 1 (column 2) is the first at or after 1, position 2 (column 3) the
    // last at or before 4, so the range is 1 to 2.
    for (int i = 0; i < vista.Count(); ++i) {
        const int posizione = ColonnaDaNcd(vista.GetColonna(i).GetNrCampoDati());
        if (prima == INT_MAX && posizione >= selezione.GetColonnaMin())
            prima = i;
        if (posizione <= selezione.GetColonnaMax())
            ultima = i;
    }
    return IntervalloTabella(vista, selezione.GetRigaMin(), selezione.GetRigaMax(), prima, ultima);
}

void TabDatiView::SetBarraSuperioreVisibile(bool visibile)
{
    m_ui->topFrame->setVisible(visibile);
}

// Gives 0 without a model, the same value IsPosizioneCorrente reads as any column.
int TabDatiView::NcdColonna(int colonna) const
{
    return m_modello ? m_modello->GetColonna(colonna).GetNrCampoDati() : 0;
}

// The reverse of NcdColonna for the view now shown. Callers take a negative result to mean that
// the field has no column here.
int TabDatiView::ColonnaDaNcd(int ncd) const
{
    return m_modello ? m_modello->GetVista().GetPosByNcd(ncd) : -1;
}

// Depends on horizontal scrolling, so it is not always the first column. Qt reports -1 when no
// column lies there, and this becomes 0.
int TabDatiView::ColonnaBordoSinistro() const
{
    const int colonna = m_ui->tbvVista->columnAt(0);
    return colonna < 0 ? 0 : colonna;
}

// A percentage that is always above zero: missing settings or a value of 0 or less give 100.
// columnMouseResized divides by it.
int TabDatiView::Zoom() const
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->Zoom > 0 ? impostazioni->Zoom : 100;
}

WaitTool *TabDatiView::StrumentoAttesa()
{
    WaitTool *attesa = ToolMgr::GetWaitTool();
    return attesa ? attesa : WaitTool::Instance();
}

bool TabDatiView::IsBusy() const
{
    const WaitTool *attesa = StrumentoAttesa();
    return attesa && attesa->IsActive();
}

void TabDatiView::Messaggio(int idMsg)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgRecord(AppMsg(idMsg), GetTabDati());
}

// Views

void TabDatiView::aggiornaViste()
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    m_ui->hlyListaViste->setSpacing(12);
    // m_labelCorrente points at one of these labels, so it is cleared along with them and set
    // again in the loop.
    qDeleteAll(m_labelViste);
    m_labelViste.clear();
    m_labelCorrente = nullptr;
    const ListaViste &viste = tabella->GetListaViste();
    for (int i = 0; i < viste.Count(); ++i) {
        const int nrVista = viste.GetNrVista(i, true);
        // A number of 0 marks a position without a view to show, so no label is made for it.
        if (nrVista == 0)
            continue;
        QString nome;
        viste.GetNomeVista(nrVista, nome);
        KorLabel *label = new KorLabel(m_ui->topFrame);
        label->setText(nome);
        // Carries the view number on the label itself; vistaClicked reads it back from there.
        label->setProperty("nrVista", nrVista);
        label->setLinkActive();
        m_ui->hlyListaViste->addWidget(label);
        m_labelViste.append(label);
        if (nrVista == m_modello->GetNrVista()) {
            m_labelCorrente = label;
            label->setLinkInactive();
        }
        label->show();
        // Queued because vistaClicked leads to a model reset that deletes this very label. A
        // direct call would destroy the label while it is still inside its own signal.
        connect(
            label,
            &KorLabel::linkClicked,
            this,
            [this, label] { vistaClicked(label); },
            Qt::QueuedConnection);
    }
    aggiornaColonneVista();
}

void TabDatiView::vistaClicked(KorLabel *label)
{
    // Because the call is queued, the label may have been deleted in the meantime. contains
    // compares addresses only, so a stale pointer is rejected before anything is read through it.
    if (!label || !m_labelViste.contains(label) || label == m_labelCorrente)
        return;
    if (m_labelCorrente)
        m_labelCorrente->setLinkActive();
    label->setLinkInactive();
    // The view change resets the model, which rebuilds the labels.
    QPointer<KorLabel> cliccata(label);
    CambiaVista(label->property("nrVista").toInt());
    // When the labels were rebuilt the clicked one is gone, and aggiornaViste has already set
    // m_labelCorrente. Assigning the raw pointer here would leave it dangling.
    if (cliccata)
        m_labelCorrente = cliccata;
}

void TabDatiView::aggiornaComboViste(QComboBox *combo)
{
    KDTabDati *tabella = GetTabDati();
    if (!combo || !tabella)
        return;
    int corrente = -1;
    {
        // Refilling moves the combo's current item; only a user's choice switches the view.
        const QSignalBlocker blocco(combo);
        combo->clear();
        const ListaViste &viste = tabella->GetListaViste();
        // The item index must equal the position among the visible views, since
        // comboVisteIndexChanged turns it back into a view number with the same GetNrVista call.
        // Skipping an entry would shift the ones after it.
        for (int i = 0; i < viste.NumeroVisteVisibili(); ++i) {
            const int nrVista = viste.GetNrVista(i, true);
            QString nome;
            viste.GetNomeVista(nrVista, nome);
            combo->addItem(QIcon(), nome);
            if (nrVista == m_modello->GetNrVista())
                corrente = i;
        }
        // Stays at -1, with no item chosen, when the current view is not among the visible ones.
        combo->setCurrentIndex(corrente);
    }
    // This method can run repeatedly for the same combo box. Without the unique flag each run
    // would add a connection, and one choice would switch the view several times.
    connect(combo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabDatiView::comboVisteIndexChanged,
            Qt::UniqueConnection);
}

void TabDatiView::comboVisteIndexChanged(int indice)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    const int nrVista = tabella->GetListaViste().GetNrVista(indice, true);
    if (nrVista == 0)
        return;
    m_modello->SetVista(nrVista);
    aggiornaColonneVista();
}

void TabDatiView::ImpostaVista(int nrVista)
{
    CambiaVista(nrVista);
    aggiornaViste();
}

// Switches the view and keeps the cursor on the same row and at the same place among the visible
// columns, whatever field stands there. Afterwards it decides whether the copied-area marks belong
// to the new view.
void TabDatiView::CambiaVista(int nrVista)
{
    if (!m_modello)
        return;
    // Row and column must be read before SetVista, because the model reset clears the current
    // index.
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int riga = corrente.row();
    const int ncd = NcdColonna(corrente.column());
    int posizioneVisibile = 0;
    // Counts the visible columns left of the current one. For A, B (hidden), C, D with the cursor
    // on D the count is 2. In a new view X, Y, Z (hidden), W the loop below then passes X and Y
    // and stops at W, index 3.
    for (const TipoColonna &colonna : m_modello->GetVista().GetColonne()) {
        if (colonna.GetNrCampoDati() == ncd)
            break;
        if (colonna.IsVisible())
            ++posizioneVisibile;
    }

    m_modello->SetVista(nrVista);
    aggiornaColonneVista();

    int nuovaColonna = -1;
    int visibili = 0;
    const QVector<TipoColonna> &colonne = m_modello->GetVista().GetColonne();
    for (int i = 0; i < colonne.size(); ++i) {
        if (!colonne.at(i).IsVisible())
            continue;
        if (visibili == posizioneVisibile) {
            nuovaColonna = i;
            break;
        }
        ++visibili;
    }
    // The new view has fewer visible columns than the cursor's place requires, so the last visible
    // one is taken.
    if (nuovaColonna < 0)
        nuovaColonna = m_modello->UltimaColonnaVisibile();
    if (riga >= 0 && nuovaColonna >= 0)
        SetPosizioneCorrente({riga, nuovaColonna});

    if (m_delegate) {
        // m_vistaCopiata holds the view number the copy was made in, -1 for no copy, or -2 for an
        // area that is marked in any view across the visible columns. In other views only the
        // delegate's marks go; the stored area remains, so coming back to its view shows them
        // again.
        if (m_vistaCopiata >= 0 && m_vistaCopiata == nrVista)
            m_delegate->setCopiedCells(
                m_colonnaInizioCopia, m_colonnaFineCopia, m_rigaInizioCopia, m_rigaFineCopia);
        else if (m_vistaCopiata == -2)
            m_delegate->setCopiedCells(ColonnaBordoSinistro(),
                                       m_modello->UltimaColonnaVisibile(),
                                       m_rigaInizioCopia,
                                       m_rigaFineCopia);
        else
            m_delegate->resetCopiedCells();
    }
    ClipboardAreaUpdate();
}

void TabDatiView::aggiornaColonneVista()
{
    if (!m_modello)
        return;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // SelectedClicked starts editing on a click on a cell that is already selected, so the first
    // click still only selects.
    if (impostazioni && impostazioni->EditWithSingleClick)
        m_ui->tbvVista->setEditTriggers(QAbstractItemView::AnyKeyPressed
                                        | QAbstractItemView::SelectedClicked);
    else
        m_ui->tbvVista->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    // The set holds column indexes of the view shown before, which may mean other columns now.
    m_ui->tbvVista->multiLineColumns.clear();
    const int zoom = Zoom();
    const int dpi = m_ui->tbvVista->logicalDpiX();
    const QVector<TipoColonna> &colonne = m_modello->GetVista().GetColonne();
    for (int i = 0; i < colonne.size(); ++i) {
        const TipoColonna &colonna = colonne.at(i);
        if (colonna.IsWordWrap())
            m_ui->tbvVista->multiLineColumns.insert(i);
        if (colonna.IsValid() && colonna.IsVisible()) {
            // Hidden state belongs to the grid's column index and outlives a change of view, so it
            // is set both ways for every column.
            m_ui->tbvVista->setColumnHidden(i, false);
            // Turns the stored width into pixels: 254 units fill one logical inch, then the zoom
            // applies. A width of 254 at 96 dpi is 96 pixels, and 144 at zoom 150.
            m_ui->tbvVista->setColumnWidth(i, zoom * (colonna.GetLarghezza() * dpi / 254) / 100);
        } else {
            m_ui->tbvVista->setColumnHidden(i, true);
        }
    }
}

// Stores a width dragged by the user in the view definition and, if the table has a composition,
// there too.
void TabDatiView::columnMouseResized(int colonna, int nuovaLarghezza)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    const TipoColonna definizione = m_modello->GetColonna(colonna);
    if (!definizione.IsValid())
        return;
    if (KorCartella *documento = tabella->GetDocumento()) {
        // The undo step takes the list of views before anything below alters it, so undoing
        // restores the former width or visibility.
        auto passo =
            std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICAVISTA));
        OperazioneUndo *operazione = passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella);
        operazione->SetListaVisteSalvata(tabella->GetListaViste());
        documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }
    const int ncd = definizione.GetNrCampoDati();
    // The header allows no section narrower than its minimum, so reaching it is taken as a wish to
    // hide the column. The empty attribute value marks it as not visible.
    if (nuovaLarghezza <= m_ui->tbvVista->horizontalHeader()->minimumSectionSize()) {
        m_modello->SetAttributoColonna(ncd, TipoColonna::ATTR_VISIBILE, QString());
        m_ui->tbvVista->setColumnHidden(colonna, true);
    } else if (definizione.IsVisible()) {
        // The reverse of the calculation in aggiornaColonneVista, in whole numbers. 100 pixels at
        // 96 dpi and zoom 150: 25400 / 96 is 264, and 26400 / 150 gives 176. Multiplying before
        // each division limits the rounding loss.
        const int larghezza = nuovaLarghezza * 254 / m_ui->tbvVista->logicalDpiX() * 100 / Zoom();
        m_modello->SetAttributoColonna(
            ncd, TipoColonna::ATTR_LARGHEZZA, QString::number(larghezza));
    }
    SalvaVistePreferito();
}

// Compositions

namespace {

// The named composition of the table's composition id, read into its views record.
bool LeggiVistePreferito(KDTabDati *tabella, IPreferiti &preferiti, ParametriVisteXML &parametri)
{
    // The application object creates the list of compositions, so without a table, document or
    // application there is nothing to read.
    if (!tabella || !tabella->GetDocumento() || !tabella->GetDocumento()->GetApplicazione())
        return false;
    const QString id = tabella->GetPreferitoCorrente();
    const QString nome = tabella->GetParametriPreferito();
    if (id.isEmpty() || nome.isEmpty())
        return false;
    // Also leaves preferiti set up for the caller, since SalvaVistePreferito writes back through
    // the same object.
    tabella->GetDocumento()->GetApplicazione()->CreaPreferiti(preferiti, id);
    return preferiti.LeggiPreferito(nome, parametri);
}

} // namespace

void TabDatiView::SalvaVistePreferito()
{
    KDTabDati *tabella = GetTabDati();
    IPreferiti preferiti;
    ParametriVisteXML parametri;
    // Reads the stored record before changing it, so whatever SalvaDaTabella leaves alone is
    // written back as it was. The null test for the table is inside this call.
    if (!LeggiVistePreferito(tabella, preferiti, parametri))
        return;
    parametri.SalvaDaTabella(tabella);
    preferiti.SalvaPreferito(tabella->GetParametriPreferito(), parametri);
    preferiti.Salva(false);
}

void TabDatiView::ApplicaVistePreferito()
{
    KDTabDati *tabella = GetTabDati();
    IPreferiti preferiti;
    ParametriVisteXML parametri;
    // A composition that has no entry for this table leaves the current views untouched.
    if (!LeggiVistePreferito(tabella, preferiti, parametri)
        || parametri.TrovaNodoTabella(tabella->GetId()).isNull())
        return;
    // The views are replaced between these two notifications, so they must stay paired: a return
    // added in between would leave the reset open.
    tabella->NotifyViewBeginResetTable();
    parametri.ApplicaAllaTabella(tabella);
    tabella->NotifyViewEndResetTable();
}

void TabDatiView::preferitiAggiornaWidgets()
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || tabella->GetPreferitoCorrente().isEmpty()) {
        m_ui->selectFavoriteButton->hide();
        m_ui->editFavoriteButton->hide();
        m_ui->refreshReportButton->hide();
        return;
    }
    const QString nome = tabella->GetParametriPreferito();
    IPreferiti preferiti;
    if (KorCartella *documento = tabella->GetDocumento()) {
        if (KorAction *applicazione = documento->GetApplicazione())
            applicazione->CreaPreferiti(preferiti, tabella->GetPreferitoCorrente());
    }
    KorPairModel voci;
    preferiti.RiempiModello(voci, true, false);
    // The selector needs a current name and at least two entries, as with one there is nothing to
    // choose.
    if (!nome.isEmpty() && voci.rowCount() > 1) {
        // The reserved name is internal, so its display name is shown in its place.
        m_ui->selectFavoriteButton->setText(
            nome == ListaPreferiti::NomeRiservato() ? preferiti.GetNomePredefinito() : nome);
        m_ui->selectFavoriteButton->show();
    } else {
        m_ui->selectFavoriteButton->hide();
    }
    m_ui->editFavoriteButton->setVisible(tabella->IsPreferitoDefault());
    m_ui->refreshReportButton->show();
}

void TabDatiView::preferitiAggiornaMenu()
{
    KDTabDati *tabella = GetTabDati();
    KorAction *applicazione =
        tabella && tabella->GetDocumento() ? tabella->GetDocumento()->GetApplicazione() : nullptr;
    // The menu is tied to an application only when both the composition id and the current name
    // are set; otherwise a null application and an empty id detach it.
    if (!tabella || tabella->GetPreferitoCorrente().isEmpty()
        || tabella->GetParametriPreferito().isEmpty())
        m_menuPreferiti->SetApplicazione(nullptr, QString());
    else
        m_menuPreferiti->SetApplicazione(applicazione, tabella->GetPreferitoCorrente());
}

// Common path of the three composition requests: the caller passes the signal to emit, and a null
// nome stands for the table's current composition name.
void TabDatiView::RichiestaPreferito(void (TabDatiView::*segnale)(QString, QString),
                                     const QString *nome)
{
    // Comes before the signal, since whoever receives it may reload the table and the position
    // would then be lost.
    SalvaPosizione();
    KDTabDati *tabella = GetTabDati();
    if (!tabella || tabella->GetPreferitoCorrente().isEmpty())
        return;
    emit(this->*segnale)(tabella->GetPreferitoCorrente(),
                         nome ? *nome : tabella->GetParametriPreferito());
}

// The id sent by the menu is ignored; RichiestaPreferito takes it from the table.
void TabDatiView::preferitoClicked(const QString &, const QString &nome)
{
    RichiestaPreferito(&TabDatiView::PreferitoVisualizzaRequested, &nome);
}

void TabDatiView::preferitoModificaClicked()
{
    RichiestaPreferito(&TabDatiView::PreferitoModificaRequested, nullptr);
}

void TabDatiView::preferitiAggiornaClicked()
{
    RichiestaPreferito(&TabDatiView::PreferitoAggiornaRequested, nullptr);
}

void TabDatiView::preferitiAggiornaActions()
{
    const bool libero = !IsBusy();
    m_ui->selectFavoriteButton->setEnabled(libero);
    m_ui->editFavoriteButton->setEnabled(libero);
    m_ui->refreshReportButton->setEnabled(libero);
}

// Stored position

void TabDatiView::SalvaPosizione()
{
    // The model is tested before GetTabDati is dereferenced, so the order of these conditions
    // matters.
    if (!m_dataUnit || !m_modello || !GetTabDati()->GetDocumento())
        return;
    SalvaPosizione(GetTabDati()->GetChiaveImpostazioni());
}

void TabDatiView::SalvaPosizione(const QString &chiave)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !tabella->GetDocumento())
        return;
    KDTabDati *impostazioni = tabella->GetDocumento()->GetDataUnit(ImpostazioniCartella::IdTabella);
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    Vista vista = m_modello->GetVista();
    vista.RimuoviColonneNascoste();
    // Stores the place among the visible columns, 0 when there is no current cell.
    // RipristinaPosizione counts in the same way.
    const int colonna = corrente.isValid() ? vista.GetPosByNcd(NcdColonna(corrente.column())) : 0;
    // The order must match kChiaviPosizione: view, row, column, topmost row in sight.
    const int valori[] = {
        m_modello->GetNrVista(), corrente.row(), colonna, m_ui->tbvVista->rowAt(0)};
    for (int i = 0; i < 4; ++i)
        ImpostazioniCartella::ScriviImpostazioneInt(
            impostazioni, valori[i], chiave, kGruppoPosizione, QLatin1String(kChiaviPosizione[i]));
}

void TabDatiView::RipristinaPosizione()
{
    KDTabDati *tabella = GetTabDati();
    if (!m_dataUnit || !tabella || !tabella->GetDocumento())
        return;
    const KDTabDati *impostazioni =
        tabella->GetDocumento()->GetDataUnit(ImpostazioniCartella::IdTabella);
    const QString chiave = tabella->GetChiaveImpostazioni();
    // Starting values for keys whose read leaves the target alone: the page then opens at the
    // first row and column.
    int valori[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        ImpostazioniCartella::LeggiImpostazioneInt(
            impostazioni, &valori[i], chiave, kGruppoPosizione, QLatin1String(kChiaviPosizione[i]));
    const int nrVista = valori[0];
    const int riga = valori[1];
    const int col = valori[2];
    const int scrollRiga = valori[3];

    // The view has to be set first, because the stored column counts the visible columns of that
    // view.
    CambiaVista(nrVista);
    Vista vista = m_modello->GetVista();
    vista.RimuoviColonneNascoste();
    // From visible place to field number to model column. With A, B (hidden), C, a stored 1 means
    // C, which is model column 2.
    int colonna = ColonnaDaNcd(vista.GetColonna(col).GetNrCampoDati());
    if (colonna < 0)
        colonna = m_modello->ColonnaVisibileSuccessiva(-1);
    // Scrolling comes before the cursor. SetPosizioneCorrente then finds the cell already in sight
    // and leaves the restored top row where it is, or centres the cell if it is not.
    if (scrollRiga >= 0) {
        const QModelIndex cima = m_modello->index(scrollRiga, ColonnaBordoSinistro());
        if (cima.isValid())
            m_ui->tbvVista->scrollTo(cima, QAbstractItemView::PositionAtTop);
        // The table may have fewer rows than when the position was stored; the grid then goes back
        // to its start.
        if (!cima.isValid() || !m_ui->tbvVista->indexAt(QPoint(1, 1)).isValid())
            m_ui->tbvVista->scrollTo(m_modello->index(0, 0), QAbstractItemView::PositionAtTop);
    }
    SetPosizioneCorrente({riga, colonna < 0 ? 0 : colonna});
}

// Redisplay

void TabDatiView::RifareVisualizzazione()
{
    if (!m_modello)
        return;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), m_modello->rowCount());
    // Painting is off while widths and heights change, so the half-finished layout is not drawn.
    // It must be switched on again on every way out.
    m_ui->tbvVista->viewport()->setUpdatesEnabled(false);
    aggiornaColonneVista();
    m_ui->tbvVista->updateRowHeights();
    m_ui->tbvVista->viewport()->setUpdatesEnabled(true);
}

void TabDatiView::RifareZoom()
{
    if (!m_modello)
        return;
    m_ui->tbvVista->viewport()->setUpdatesEnabled(false);
    // The model does not change here, so this plain index stays valid through the clearing of the
    // selection. Only the current cell comes back afterwards, not the wider selection.
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    m_ui->tbvVista->selectionModel()->clear();
    m_ui->tbvVista->updateRowHeights();
    aggiornaColonneVista();
    // Comes after updateRowHeights, so the buttons take their size from the new row height.
    if (m_floatingToolbar)
        m_floatingToolbar->setButtonSize(m_ui->tbvVista->verticalHeader()->defaultSectionSize());
    m_ui->tbvVista->viewport()->update();
    m_ui->tbvVista->setCurrentIndex(corrente);
    m_ui->tbvVista->scrollTo(corrente);
    m_ui->tbvVista->viewport()->setUpdatesEnabled(true);
}

bool TabDatiView::OpenHelp()
{
    InfoMessages info;
    RecuperaInfo(&info);
    // False tells the caller that no topic was found and no help was opened.
    const QString topic = info.GetHelpIdPrioritario();
    if (topic.isEmpty())
        return false;
    ApriHelpTopic(topic);
    return true;
}

int TabDatiView::GetStileCorrente()
{
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (!corrente.isValid())
        return 0;
    return corrente.data(KorTableModel::RuoloStileRiga).toInt();
}

// Selection summary and copied area

void TabDatiView::tableSelectionChanged()
{
    // Cleared before the early return, so no old sum survives when the setting is off or a single
    // cell is selected.
    m_sommaSelezione.clear();
    m_numeroSelezione = 0;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!m_modello || !impostazioni || !impostazioni->SumSelection)
        return;
    const QModelIndexList indici = m_ui->tbvVista->selectionModel()->selectedIndexes();
    if (indici.size() > 1)
        m_sommaSelezione = m_modello->SommaSelezione(indici, &m_numeroSelezione);
}

void TabDatiView::ConnettiClipboard(bool connetti)
{
    // Always disconnects first, so repeated calls with true never leave two connections; on a
    // connection not yet made this does nothing.
    disconnect(m_connessioneClipboard);
    if (connetti)
        m_connessioneClipboard = connect(QApplication::clipboard(),
                                         &QClipboard::dataChanged,
                                         this,
                                         &TabDatiView::ClipboardAreaReset);
}

void TabDatiView::MostraAreaCopiata()
{
    if (!m_modello)
        return;
    // Writing to the clipboard emits dataChanged, which would call ClipboardAreaReset and wipe the
    // marks being set here.
    ConnettiClipboard(false);
    m_modello->copyToClipboard(GetSelezione());
    if (m_delegate)
        m_delegate->setCopiedCells(
            m_colonnaInizioCopia, m_colonnaFineCopia, m_rigaInizioCopia, m_rigaFineCopia);
    ClipboardAreaUpdate();
    // Lets a pending clipboard notification arrive while the link is still cut; after reconnecting
    // it would erase the marks. Other waiting events are handled here as well.
    QCoreApplication::processEvents();
    ConnettiClipboard(true);
}

void TabDatiView::CopiaRigheNelBuffer()
{
    RigheCopiate *righe = ToolMgr::GetRigheCopiate();
    if (!righe)
        return;
    righe->Azzera();
    // Uses the stored row limits, so it must run after they are set and before ClipboardAreaReset
    // puts them back to -1.
    righe->CopiaDaTabella(GetTabDati(), m_rigaInizioCopia, m_rigaFineCopia);
    if (m_actInsertCopiedRows)
        m_actInsertCopiedRows->setEnabled(!righe->IsVuoto());
}

void TabDatiView::ClipboardAreaReset()
{
    if (m_delegate)
        m_delegate->resetCopiedCells();
    // Must come before the members are cleared: the repaint needs the old rectangle and does
    // nothing once m_vistaCopiata is -1.
    ClipboardAreaUpdate();
    m_vistaCopiata = -1;
    m_rigaInizioCopia = -1;
    m_rigaFineCopia = -1;
    m_colonnaInizioCopia = -1;
    m_colonnaFineCopia = -1;
}

void TabDatiView::ClipboardAreaUpdate()
{
    if (m_vistaCopiata == -1 || !m_modello)
        return;
    const int ultimaColonna = m_colonnaFineCopia;
    // Only the border cells are repainted. For rows 2 to 4 and columns 1 to 3, this loop covers
    // columns 1 and 3, the next one rows 2 and 4, and the inner cell (3, 2) is left out.
    for (int riga = m_rigaInizioCopia; riga <= m_rigaFineCopia; ++riga) {
        m_ui->tbvVista->update(m_modello->index(riga, m_colonnaInizioCopia));
        m_ui->tbvVista->update(m_modello->index(riga, ultimaColonna));
    }
    for (int colonna = m_colonnaInizioCopia; colonna <= ultimaColonna; ++colonna) {
        m_ui->tbvVista->update(m_modello->index(m_rigaInizioCopia, colonna));
        m_ui->tbvVista->update(m_modello->index(m_rigaFineCopia, colonna));
    }
}

void TabDatiView::modelDataHasChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_editBar) {
        const QModelIndex corrente = m_ui->tbvVista->currentIndex();
        const QString testo =
            corrente.isValid() ? corrente.data(Qt::EditRole).toString() : QString();
        // Text and starting text get the same value, so the edit bar matches the current cell
        // after each change of data.
        m_editBar->setText(testo);
        m_editBar->setStartingText(testo);
    }
    const int riga = m_ui->tbvVista->currentIndex().row();
    // Reports the change only if this page has the focus and the current row is among the changed
    // ones: for rows 4 to 6, row 5 does and row 7 does not. Without a current cell the row is -1
    // and never matches.
    if ((hasFocus() || m_ui->tbvVista->hasFocus()) && riga >= topLeft.row()
        && riga <= bottomRight.row())
        emit currentChanged();
}

void TabDatiView::setIndexAllaRigaCollegata(int riga, int ncd)
{
    if (!m_modello)
        return;
    // Searches for the first row whose origin is the requested one. If none matches, the cursor
    // goes to row 0.
    int destinazione = 0;
    for (int i = 0; i < m_modello->rowCount(); ++i) {
        if (m_modello->GetRiga(i).GetOrigine().riga == riga) {
            destinazione = i;
            break;
        }
    }
    int colonna = ColonnaDaNcd(ncd);
    if (colonna < 0 || m_ui->tbvVista->isColumnHidden(colonna))
        colonna = ColonnaBordoSinistro();
    m_ui->tbvVista->setCurrentIndex(m_modello->index(destinazione, colonna));
}

void TabDatiView::addNewLine()
{
    RigheInsert(true, 1);
}

void TabDatiView::showEvent(QShowEvent *event)
{
    KorUnitView::showEvent(event);
    // Only when no cell is current, so a position set before the page is shown is kept.
    if (!m_ui->tbvVista->currentIndex().isValid()) {
        const QModelIndex indice = m_ui->tbvVista->indexAt(QPoint(1, 1));
        if (indice.isValid())
            m_ui->tbvVista->setCurrentIndex(indice);
    }
}

void TabDatiView::focusInEvent(QFocusEvent *event)
{
    KorUnitView::focusInEvent(event);
    // Hands the keyboard focus on to the grid, so keys typed after the page is activated reach the
    // cells.
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
}
