/*
 * Adds block jumps, measured row heights and column resize reports to a table view with its own
 * headers. A key goes first to the receivers of beforeKeyPress; what they leave is tried against
 * the jumps, the extension of whole rows or columns and the new-line request before the standard
 * handling. Row heights follow the style and wrap roles of the vertical header data, and are
 * recomputed when rows arrive, when that data changes or on updateRowHeights. Header presses and
 * releases, caught on the header's viewport, bracket a column drag so that its final width is what
 * gets reported.
 */
#include "ui/korvelplugins/kortableview.h"

#include "base/services/impostazionibase.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/table/stileriga.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScroller>
#include <QScrollerProperties>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionHeader>

#include <climits>

namespace {

// Roles of the table model read here (see KorTableModel::Ruolo).
constexpr int kRuoloStileRiga = Qt::UserRole + 4;
constexpr int kRuoloACapo = Qt::UserRole + 7;

int ZoomProgramma()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni ? impostazioni->Zoom : 100;
}

bool IsFrecciaBlocco(const QKeySequence &sequenza)
{
    for (int id : {ShortcutEdgeDown, ShortcutEdgeUp, ShortcutEdgeRight, ShortcutEdgeLeft}) {
        if (sequenza.matches(shortcutKeySequence(id)) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

// A drag that started on the header goes on past the header's start.
bool ContinuaTrascinamento(QHeaderView *header, QMouseEvent *event, bool orizzontale)
{
    const QPoint pos = event->pos();
    // True means the move is used up here; false makes the caller pass it to QHeaderView.
    if (header->rect().contains(pos) || !(event->buttons() & Qt::LeftButton))
        return false;
    if ((orizzontale ? pos.x() : pos.y()) >= -1)
        return false;
    const int sezione = header->logicalIndexAt(pos);
    const auto aggiorna = [header](int s) {
        // updateSection is a protected slot of QHeaderView, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(header, "updateSection", Qt::DirectConnection, Q_ARG(int, s));
    };
    aggiorna(sezione);
    if (sezione < 0)
        return true;
    // QTableView selects the entered row or column on this signal, so the drag goes on selecting;
    // the section is then repainted in its new state.
    emit header->sectionEntered(sezione);
    aggiorna(sezione);
    return true;
}

// Draws the header titles so that a word wider than its section ends in
// "…" ("Acco…") where the style would cut it ("Accoun", both ends when
// centred); titles that fit are drawn as the base style draws them.
class StileIntestazione : public QProxyStyle
{
public:
    explicit StileIntestazione(QStyle *base)
        : QProxyStyle(base)
    {}

    void drawControl(ControlElement elemento,
                     const QStyleOption *opzione,
                     QPainter *pittore,
                     const QWidget *widget) const override
    {
        const auto *intestazione = qstyleoption_cast<const QStyleOptionHeader *>(opzione);
        if (elemento != CE_HeaderLabel || !intestazione || !pittore) {
            QProxyStyle::drawControl(elemento, opzione, pittore, widget);
            return;
        }
        // The icon and one margin take their share first: a 60 pixel section with a 16 pixel icon
        // and a margin of 4 leaves 40 for a word.
        int larghezza = intestazione->rect.width();
        if (!intestazione->icon.isNull())
            larghezza -= pixelMetric(PM_SmallIconSize, opzione, widget)
                         + pixelMetric(PM_HeaderMargin, opzione, widget);
        const QFontMetrics metrica = pittore->fontMetrics();
        // The title wraps at spaces: each word has the whole width.
        QStringList parole = intestazione->text.split(QLatin1Char(' '));
        bool accorciato = false;
        for (QString &parola : parole) {
            // With 40 pixels, "Account number" becomes "Acco… number" if the first word needs 50
            // and the second 38. The qMax keeps a section narrower than its icon from asking for a
            // negative width.
            if (metrica.horizontalAdvance(parola) > larghezza) {
                parola = metrica.elidedText(parola, Qt::ElideRight, qMax(larghezza, 0));
                accorciato = true;
            }
        }
        if (!accorciato) {
            QProxyStyle::drawControl(elemento, opzione, pittore, widget);
            return;
        }
        QStyleOptionHeader copia(*intestazione);
        copia.text = parole.join(QLatin1Char(' '));
        QProxyStyle::drawControl(elemento, &copia, pittore, widget);
    }
};

} // namespace

KorHorizontalHeaderView::KorHorizontalHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // A fresh instance of the program's style, owned by the proxy, owned by the header.
    QStyle *base = QStyleFactory::create(QApplication::style()->objectName());
    if (!base)
        return;
    auto *stile = new StileIntestazione(base);
    // setStyle does not take ownership, so this parent is what deletes the style together with the
    // header.
    stile->setParent(this);
    setStyle(stile);
}

// The event is reported and then passed on, since the base filter returns false; the header still
// does its own resizing and clicking.
bool HeaderMouseEventsCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit MousePressed(watched);
    else if (event->type() == QEvent::MouseButtonRelease)
        emit MouseReleased(watched);
    return QObject::eventFilter(watched, event);
}

void KorHorizontalHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    if (!ContinuaTrascinamento(this, event, true))
        QHeaderView::mouseMoveEvent(event);
}

QSize KorHorizontalHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant variantFont = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    QFont carattere = variantFont.canConvert<QFont>() && variantFont.type() == QVariant::Font
                          ? qvariant_cast<QFont>(variantFont)
                          : font();
    carattere.setWeight(75);
    const QString testo =
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString().trimmed();
    const int margine = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The room for the text is the section width less a margin; an icon takes its own width and
    // two more margins. With a margin of 4 and a 16 pixel icon, a section of 100 leaves 72.
    int spazio = sectionSize(logicalIndex) - margine;
    const QVariant decorazione =
        model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    if (decorazione.isValid())
        spazio -= style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 2 * margine;
    const QFontMetrics metrica(carattere);
    QSize dimensione = metrica.size(Qt::TextSingleLine, testo);
    bool composto = false;
    for (const QChar c : testo) {
        if (!c.isLetterOrNumber()) {
            composto = true;
            break;
        }
    }
    // Two lines are measured when the title has a character that is neither letter nor digit, such
    // as a space, and exceeds the room by more than 2 pixels: a 100 pixel title does so with a
    // room of 97 but not with 98. A single word stays on one line, since StileIntestazione
    // shortens it.
    if (composto && spazio < dimensione.width() - 2)
        dimensione = metrica.size(Qt::TextWordWrap, QStringLiteral("W\nW"));
    dimensione.setWidth(-1);
    QStyleOptionHeader opzione;
    initStyleOption(&opzione);
    opzione.section = logicalIndex;
    opzione.fontMetrics = metrica;
    dimensione = style()->sizeFromContents(QStyle::CT_HeaderSection, &opzione, dimensione, this);
    dimensione.setHeight(dimensione.height() + 2 * margine);
    return dimensione;
}

// The width follows the digits of the row count: 1000 rows reserve room for "1000" plus a margin
// on both sides. The font is that of row 0's header data when the model gives one.
QSize KorVerticalHeaderView::sizeHint() const
{
    const QString testo = QString::number(count());
    QFontMetrics metrica = fontMetrics();
    if (model()) {
        const QVariant variantFont = model()->headerData(0, orientation(), Qt::FontRole);
        if (variantFont.type() == QVariant::Font)
            metrica = QFontMetrics(qvariant_cast<QFont>(variantFont));
    }
    QSize dimensione = metrica.size(Qt::AlignCenter | Qt::TextSingleLine, testo);
    dimensione.setWidth(dimensione.width()
                        + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this));
    return dimensione;
}

void KorVerticalHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    if (!ContinuaTrascinamento(this, event, false))
        QHeaderView::mouseMoveEvent(event);
}

KorTableView::KorTableView(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setSortingEnabled(false);

    setHorizontalHeader(new KorHorizontalHeaderView(this));
    setVerticalHeader(new KorVerticalHeaderView(this));
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setHighlightSections(true);
        header->setCascadingSectionResizes(false);
        header->setSelectionMode(QAbstractItemView::NoSelection);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsClickable(true);
    }

    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);

    installEventFilter(this);
    m_catcher = new HeaderMouseEventsCatcher(this);
    horizontalHeader()->viewport()->installEventFilter(m_catcher);
    connect(m_catcher,
            &HeaderMouseEventsCatcher::MouseReleased,
            this,
            &KorTableView::mouseHeaderReleased);
    connect(
        m_catcher, &HeaderMouseEventsCatcher::MousePressed, this, &KorTableView::mouseHeaderPressed);
    connect(horizontalHeader(),
            &QHeaderView::sectionHandleDoubleClicked,
            this,
            &KorTableView::headerDoubleClicked);

    // QTableView has no accessor for its corner button, so it is looked up by type; eventFilter
    // turns a right click on it into a context menu request.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);

    grabGesture(Qt::PinchGesture);
    QScroller::grabGesture(this, QScroller::TouchGesture);
    QScroller *scroller = QScroller::scroller(this);
    QScrollerProperties proprieta = scroller->scrollerProperties();
    // DragStartDistance is in metres, so one millimetre of finger travel starts scrolling.
    proprieta.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    proprieta.setScrollMetric(QScrollerProperties::FrameRate,
                              QVariant::fromValue(QScrollerProperties::Fps30));
    scroller->setScrollerProperties(proprieta);
}

KorTableView::~KorTableView() = default;

void KorTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // Row heights depend on the header data, so headerChanged listens to the model. The unique
    // connection keeps a model that is set twice from being measured twice per change.
    if (model)
        connect(model,
                &QAbstractItemModel::headerDataChanged,
                this,
                &KorTableView::headerChanged,
                Qt::UniqueConnection);
}

// Gives the smallest rectangle around the whole selection, gaps included: rows 2 to 4 in column 1
// together with row 7 in column 3 give rows 2 to 7 and columns 1 to 3. With nothing selected the
// limits keep the initial values of Limiti.
KorTableView::Limiti KorTableView::LimitiSelezione() const
{
    Limiti limiti;
    if (!selectionModel())
        return limiti;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        limiti.rigaMin = qMin(limiti.rigaMin, range.top());
        limiti.rigaMax = qMax(limiti.rigaMax, range.bottom());
        limiti.colonnaMin = qMin(limiti.colonnaMin, range.left());
        limiti.colonnaMax = qMax(limiti.colonnaMax, range.right());
    }
    return limiti;
}

void KorTableView::keyPressEvent(QKeyEvent *event)
{
    // Receivers get prima by reference and set handled to keep the key for themselves, so they
    // must run before the emit returns.
    beforeQKeyEvent prima;
    prima.event = event;
    emit beforeKeyPress(prima);
    if (prima.handled)
        return;

    bool colonneIntere = false;
    bool righeIntere = false;
    if (selectionModel()) {
        colonneIntere = !selectionModel()->selectedColumns(0).isEmpty();
        righeIntere = !selectionModel()->selectedRows(0).isEmpty();
    }
    const Limiti limiti = LimitiSelezione();

    Qt::KeyboardModifiers modificatori = event->modifiers();
    const bool estendi = modificatori.testFlag(Qt::ShiftModifier);
    // Shift lives on as the extend flag and the keypad flag is dropped, so keypad arrows and
    // shifted shortcuts match the same sequences.
    modificatori &= ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event->key();
    const QKeySequence sequenza(int(modificatori) | key);

    if (modificatori.testFlag(Qt::ControlModifier) && (key == Qt::Key_Home || key == Qt::Key_End)) {
        CtrlHomeEnd(key, estendi);
        return;
    }
    if (IsFrecciaBlocco(sequenza)) {
        SaltaBlocco(key, estendi);
        return;
    }
    // With just one kind of whole selection the extension keeps it whole; when rows and columns
    // are both complete, as after selecting everything, the standard handling is used.
    if (estendi && colonneIntere != righeIntere) {
        switch (key) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (EstendiIntere(key, righeIntere, colonneIntere, limiti))
                return;
            break;
        default:
            break;
        }
    }
    if (key == Qt::Key_Tab) {
        // On the last cell the signal takes the place of the move; elsewhere Tab goes on to the
        // standard handling below.
        if (isLastCell(currentIndex())) {
            emit newLineRequired();
            return;
        }
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The base class acts on the key first. The current index is read again afterwards, so the
        // test and the move start from wherever that left it.
        QAbstractItemView::keyPressEvent(event);
        if (isLastCell(currentIndex())) {
            emit newLineRequired();
        } else {
            const QModelIndex prossimo = moveCursor(MoveNext, Qt::NoModifier);
            if (prossimo.isValid())
                setCurrentIndex(prossimo);
        }
        return;
    }
    // Characters typed with AltGr start an edit, which the standard handling
    // refuses for modified keys.
    if (!event->text().isEmpty() && event->modifiers().testFlag(Qt::AltModifier)
        && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        // When no editor opens, for example on a read-only cell, the character is used to search
        // the table instead.
        if (!QAbstractItemView::edit(currentIndex(), AnyKeyPressed, event))
            keyboardSearch(event->text());
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

// Jumps to the edge of a block of filled cells. With A, B, empty, empty, C down a column, the jump
// from A stops at B, the last filled cell, and the next one goes from B over the gap to C. Hidden
// rows and columns are stepped over without ending a block.
void KorTableView::SaltaBlocco(int key, bool estendi)
{
    const QModelIndex corrente = currentIndex();
    if (!corrente.isValid() || !model())
        return;
    int dr = 0;
    int dc = 0;
    switch (key) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    default:
        return;
    }
    const auto testo = [](const QModelIndex &i) { return i.data(Qt::DisplayRole).toString(); };
    QModelIndex precedente = corrente;
    QModelIndex bersaglio;
    int riga = corrente.row() + dr;
    int colonna = corrente.column() + dc;
    for (;;) {
        const QModelIndex cella = model()->index(riga, colonna, rootIndex());
        if (!cella.isValid())
            break;
        if (!isRowHidden(riga) && !isColumnHidden(colonna)) {
            const bool vuota = testo(cella).isEmpty();
            const bool precedenteVuota = testo(precedente).isEmpty();
            // An empty cell ends the block at the cell before it. When that cell is the start
            // itself there is no block left to finish, so the walk goes on through the gap to the
            // next filled cell.
            if (vuota && !precedenteVuota && precedente != corrente) {
                bersaglio = precedente;
                break;
            }
            if (!vuota && precedenteVuota) {
                bersaglio = cella;
                break;
            }
            precedente = cella;
        }
        riga += dr;
        colonna += dc;
    }
    // The walk ran off the table: the last visible cell is the target if it is filled, while empty
    // cells up to the edge, or no cell at all, leave the cursor where it was.
    if (!bersaglio.isValid()) {
        if (precedente == corrente || testo(precedente).isEmpty())
            return;
        bersaglio = precedente;
    }
    // The scroll comes first because the press below is placed by the cell's position on screen.
    // That press, posted to the viewport, makes the target current through the usual mouse path
    // and with Shift extends the selection.
    scrollTo(bersaglio, EnsureVisible);
    const QPoint centro = visualRect(bersaglio).center();
    QCoreApplication::postEvent(viewport(),
                                new QMouseEvent(QEvent::MouseButtonPress,
                                                centro,
                                                viewport()->mapToGlobal(centro),
                                                Qt::LeftButton,
                                                Qt::LeftButton,
                                                estendi ? Qt::ShiftModifier : Qt::NoModifier));
}

// Grows or shrinks a selection of whole rows or columns. With columns 2 to 4 selected and the
// current cell in column 4, Shift+Right moves to 5, which is not selected, so the range becomes 2
// to 5; Shift+Left moves to 3, which is, so it becomes 2 to 3. False means that the cell did not
// move and the key is still to be handled. A selection model is required; the caller has one when
// either flag is true.
bool KorTableView::EstendiIntere(int key, bool righeIntere, bool colonneIntere, Limiti limiti)
{
    CursorAction azione = MoveDown;
    bool orizzontale = false;
    switch (key) {
    case Qt::Key_Home:
        azione = MoveHome;
        orizzontale = true;
        break;
    case Qt::Key_Left:
        azione = MovePrevious;
        orizzontale = true;
        break;
    case Qt::Key_End:
        azione = MoveEnd;
        orizzontale = true;
        break;
    case Qt::Key_Right:
        azione = MoveNext;
        orizzontale = true;
        break;
    case Qt::Key_Down:
        azione = MoveDown;
        break;
    case Qt::Key_PageDown:
        azione = MovePageDown;
        break;
    case Qt::Key_Up:
        azione = MoveUp;
        break;
    case Qt::Key_PageUp:
        azione = MovePageUp;
        break;
    default:
        return false;
    }
    const QModelIndex corrente = currentIndex();
    // moveCursor just computes the target. MoveNext and MovePrevious wrap to another row at a
    // row's end, which must not count as a sideways step, so a change of row cancels the move.
    QModelIndex spostato = moveCursor(azione, Qt::NoModifier);
    if (orizzontale && spostato.row() != corrente.row())
        spostato = corrente;
    // A target inside the selection means the cursor is coming back, so the edge behind it
    // follows; outside, the edge ahead is pushed out.
    const bool contenuto = selectionModel()->isSelected(spostato);
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_Left:
        (contenuto ? limiti.colonnaMax : limiti.colonnaMin) = spostato.column();
        break;
    case Qt::Key_End:
    case Qt::Key_Right:
        (contenuto ? limiti.colonnaMin : limiti.colonnaMax) = spostato.column();
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        (contenuto ? limiti.rigaMin : limiti.rigaMax) = spostato.row();
        break;
    default:
        (contenuto ? limiti.rigaMax : limiti.rigaMin) = spostato.row();
        break;
    }
    // The range changes when the move goes across the selected lines: sideways for columns, up or
    // down for rows. Along them, as with Shift+Right over whole rows, just the current cell moves.
    const bool ricostruisci = orizzontale ? colonneIntere : righeIntere;
    if (spostato == corrente)
        return false;
    if (ricostruisci && spostato.isValid()) {
        // The rectangle is built from nothing, since Select alone could add cells but not drop
        // those left behind.
        selectionModel()->clearSelection();
        selectionModel()->select(
            QItemSelection(model()->index(limiti.rigaMin, limiti.colonnaMin, rootIndex()),
                           model()->index(limiti.rigaMax, limiti.colonnaMax, rootIndex())),
            QItemSelectionModel::Select);
    }
    selectionModel()->setCurrentIndex(spostato, QItemSelectionModel::Select);
    return true;
}

// With Control, MoveHome and MoveEnd go to the first and last cell of the table, not just of the
// row. With Shift the selection becomes the rectangle between the current cell and that one: from
// row 5, column 3, Home gives rows 0 to 5 and columns 0 to 3.
void KorTableView::CtrlHomeEnd(int key, bool estendi)
{
    const QModelIndex bersaglio =
        moveCursor(key == Qt::Key_End ? MoveEnd : MoveHome, Qt::ControlModifier);
    if (!bersaglio.isValid() || !selectionModel())
        return;
    scrollTo(bersaglio);
    const QModelIndex corrente = currentIndex();
    selectionModel()->clearSelection();
    if (estendi && corrente.isValid()) {
        const int r0 = qMin(corrente.row(), bersaglio.row());
        const int r1 = qMax(corrente.row(), bersaglio.row());
        const int c0 = qMin(corrente.column(), bersaglio.column());
        const int c1 = qMax(corrente.column(), bersaglio.column());
        selectionModel()->select(QItemSelection(model()->index(r0, c0, rootIndex()),
                                                model()->index(r1, c1, rootIndex())),
                                 QItemSelectionModel::Select);
        selectionModel()->setCurrentIndex(bersaglio, QItemSelectionModel::Select);
    } else {
        setCurrentIndex(bersaglio);
    }
}

// Blocks just the edit that a click on an already selected cell would open; other triggers go
// straight to the base class.
bool KorTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (trigger == SelectedClicked) {
        if (m_tempDisableEditOnClick)
            return false;
        if (m_blockEditOnMultiSelection) {
            const Limiti limiti = LimitiSelezione();
            if (limiti.rigaMin != limiti.rigaMax || limiti.colonnaMin != limiti.colonnaMax)
                return false;
        }
    }
    return QAbstractItemView::edit(index, trigger, event);
}

bool KorTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && qobject_cast<QAbstractButton *>(watched)
        && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            emit customContextMenuRequested(mouse->pos());
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The old selection goes first, so a Shift click leaves the new range instead of adding to it.
// clearSelection does not move the current cell.
void KorTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier))
        clearSelection();
    QTableView::mousePressEvent(event);
}

void KorTableView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // Cleared after the base class, because QAbstractItemView starts the click edit from its
    // release handling and edit must still see the flag set then. The block thus ends with one
    // click.
    m_tempDisableEditOnClick = false;
}

void KorTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    beforeQEvent prima;
    prima.event = event;
    // A receiver that sets handled stops the base class, and with it the doubleClicked signal and
    // a possible edit.
    emit beforeDoubleClick(currentIndex(), prima);
    if (!prima.handled)
        QTableView::mouseDoubleClickEvent(event);
}

void KorTableView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
}

// QWidget's version ignores the event, and an ignored wheel event travels on to the parent.
void KorTableView::wheelEvent(QWheelEvent *event)
{
    // With Control the parent zooms.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        QWidget::wheelEvent(event);
    else
        QTableView::wheelEvent(event);
}

void KorTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    emit resized();
}

void KorTableView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    // Without this, inserted rows would keep the default height even with a larger style or
    // wrapped text.
    for (int riga = start; riga <= end; ++riga)
        verticalHeader()->resizeSection(riga, sizeHintForRow(riga));
}

void KorTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current != previous)
        emit indexChanged();
}

void KorTableView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    QTableView::setSelection(rect, command);
}

// Connected between a header press and its release, so resizes made by code outside a drag are not
// recorded. Each call overwrites the last, which leaves the final width.
void KorTableView::sectionResizing(int logicalIndex, int, int newSize)
{
    m_resizingColumn = logicalIndex;
    m_resizingWidth = newSize;
}

// The row style and wrap flag come through the vertical header data, so a change there can mean
// new heights. The range is clamped to existing rows: with 10 rows, a report of 8 to 12 resizes 8
// and 9.
void KorTableView::headerChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation != Qt::Vertical || !model())
        return;
    const int ultima = qMin(last, model()->rowCount(rootIndex()) - 1);
    for (int riga = qMax(first, 0); riga <= ultima; ++riga)
        verticalHeader()->resizeSection(riga, sizeHintForRow(riga));
}

void KorTableView::headerDoubleClicked(int logicalIndex)
{
    if (m_resizingColumn != -1)
        emit columnMouseResized(logicalIndex, m_resizingWidth);
}

// The recorded column and width stay until the next press, while the connection ends here.
void KorTableView::mouseHeaderReleased(QObject *)
{
    if (m_resizingColumn != -1)
        emit columnMouseResized(m_resizingColumn, m_resizingWidth);
    disconnect(m_resizeConnection);
}

// The old connection is dropped first, so a press whose release was not seen does not leave two.
// The -1 marks that this press has resized nothing yet.
void KorTableView::mouseHeaderPressed(QObject *)
{
    disconnect(m_resizeConnection);
    m_resizeConnection = connect(
        horizontalHeader(), &QHeaderView::sectionResized, this, &KorTableView::sectionResizing);
    m_resizingColumn = -1;
    m_resizingWidth = -1;
}

// A row is one margin, a line of text in the style 0 font at the current zoom, and half a margin:
// a margin of 4 and a line of 15 give 4 + 15 + 2 = 21. sizeHintForRow pads in the same way, so the
// two must change together.
int KorTableView::DefaultRowHeight() const
{
    const int margine = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return margine + QFontMetrics(StileRiga::GetFont(0, ZoomProgramma())).height() + margine / 2;
}

int KorTableView::sizeHintForRow(int row) const
{
    if (!model())
        return QTableView::sizeHintForRow(row);
    const int stile = model()->headerData(row, Qt::Vertical, kRuoloStileRiga).toInt();
    const bool aCapo = model()->headerData(row, Qt::Vertical, kRuoloACapo).toBool();
    // Plain rows take the header's default, which updateRowHeights sets, without measuring
    // anything.
    if (!aCapo && stile == 0)
        return verticalHeader()->defaultSectionSize();
    const QFontMetrics metrica(StileRiga::GetFont(stile, ZoomProgramma()));
    int altezza = metrica.height();
    if (aCapo) {
        // The tallest of multiLineColumns decides the height, and empty cells still leave one
        // line. The huge height of the measuring rectangle lets the text wrap at the column width
        // without a limit on its lines.
        for (int colonna : multiLineColumns) {
            const QString testo =
                model()->index(row, colonna, rootIndex()).data(Qt::DisplayRole).toString();
            const QRect spazio(0, 0, columnWidth(colonna), INT_MAX / 2);
            altezza = qMax(altezza, metrica.boundingRect(spazio, Qt::TextWordWrap, testo).height());
        }
    }
    const int margine = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return margine + margine / 2 + altezza;
}

// Sets the default height first and then corrects the rows that differ from it; in the other order
// the default would overwrite them. The zoom is read again here, so a new zoom reaches the rows
// through this call.
void KorTableView::updateRowHeights()
{
    QHeaderView *header = verticalHeader();
    if (!model()) {
        header->setDefaultSectionSize(20);
        header->resizeSections(QHeaderView::Fixed);
        return;
    }
    {
        // A new default resizes every visible row: one repaint below instead
        // of a sectionResized per row.
        const QSignalBlocker blocco(header);
        header->setDefaultSectionSize(DefaultRowHeight());
    }
    // Every visible row now has the default size, already bounded by the
    // header's minimum and maximum, so a Fixed resize can only change a
    // stretched last row; elsewhere it would just ask the font-derived
    // minimum size once per row.
    if (header->stretchLastSection())
        header->resizeSections(QHeaderView::Fixed);
    // The blocked header did not tell the view of the new sizes, so the geometry and both
    // viewports are refreshed by hand.
    updateGeometries();
    viewport()->update();
    header->viewport()->update();
    // Unwrapped rows of one style have the same height, so a style is measured once: a thousand
    // rows of style 3 cost one measurement. Wrapped rows depend on their text and are measured
    // singly; plain rows already have the default.
    QHash<int, int> altezzaStile;
    const int righe = model()->rowCount(rootIndex());
    for (int riga = 0; riga < righe; ++riga) {
        const int stile = model()->headerData(riga, Qt::Vertical, kRuoloStileRiga).toInt();
        const bool aCapo = model()->headerData(riga, Qt::Vertical, kRuoloACapo).toBool();
        if (aCapo) {
            header->resizeSection(riga, sizeHintForRow(riga));
        } else if (stile != 0) {
            auto trovato = altezzaStile.find(stile);
            if (trovato == altezzaStile.end())
                trovato = altezzaStile.insert(stile, sizeHintForRow(riga));
            if (header->sectionSize(riga) != trovato.value())
                header->resizeSection(riga, trovato.value());
        }
    }
}

void KorTableView::refreshHorizontalHeader()
{
    if (!model())
        return;
    const int colonne = model()->columnCount(rootIndex());
    if (colonne > 0)
        horizontalHeader()->headerDataChanged(Qt::Horizontal, 0, colonne - 1);
    // A title that now needs another height changes the header's size, and this makes room for it.
    updateGeometries();
}

// Walks from start by direction, 0 up, 1 down, 2 left and 3 right, to the first visible editable
// cell. If the walk leaves the table it returns the first visible cell it passed, or start if
// there was none, so the result may be read-only.
QModelIndex KorTableView::nextEditableCell(const QModelIndex &start, int direction, bool wrap) const
{
    if (!isEnabled() || !model() || !start.isValid())
        return start;
    const int righe = model()->rowCount(rootIndex());
    const int colonne = model()->columnCount(rootIndex());
    int riga = start.row();
    int colonna = start.column();
    QModelIndex primaVisibile;
    for (;;) {
        switch (direction) {
        case 0:
            --riga;
            break;
        case 1:
            ++riga;
            break;
        case 2:
            if (--colonna < 0 && wrap) {
                colonna = colonne - 1;
                --riga;
            }
            break;
        case 3:
            // Going right from column 4 of row 2 in a table of 5 columns, 5 is past the end, so
            // with wrap the walk goes on at column 0 of row 3; without it the range test below
            // ends the walk.
            if (++colonna >= colonne && wrap) {
                colonna = 0;
                ++riga;
            }
            break;
        default:
            return start;
        }
        if (riga < 0 || riga >= righe || colonna < 0 || colonna >= colonne)
            break;
        if (isRowHidden(riga) || isColumnHidden(colonna))
            continue;
        const QModelIndex cella = model()->index(riga, colonna, rootIndex());
        if (!primaVisibile.isValid())
            primaVisibile = cella;
        if (cella.flags().testFlag(Qt::ItemIsEditable))
            return cella;
    }
    return primaVisibile.isValid() ? primaVisibile : start;
}

// Rows below count when visible, columns to the right when visible and editable too. With a
// read-only last column, the cell before it in the last row is therefore the last one, and Tab or
// Enter there asks for a new line.
bool KorTableView::isLastCell(const QModelIndex &index) const
{
    if (!model() || !index.isValid())
        return false;
    const int righe = model()->rowCount(rootIndex());
    for (int riga = index.row() + 1; riga < righe; ++riga) {
        if (!isRowHidden(riga))
            return false;
    }
    const int colonne = model()->columnCount(rootIndex());
    for (int colonna = index.column() + 1; colonna < colonne; ++colonna) {
        if (!isColumnHidden(colonna)
            && model()->index(index.row(), colonna, rootIndex()).flags().testFlag(Qt::ItemIsEditable))
            return false;
    }
    return true;
}

// Rows come in the order the selection lists them, not sorted; the set drops repeats, so a row
// with three selected cells appears once.
QList<int> KorTableView::selectedRowList() const
{
    QList<int> righe;
    QSet<int> viste;
    for (const QModelIndex &indice : korSelectedIndexes()) {
        if (!viste.contains(indice.row())) {
            viste.insert(indice.row());
            righe.append(indice.row());
        }
    }
    return righe;
}

void KorTableView::selectFirstVisibleCell(int row)
{
    if (!model())
        return;
    const int colonne = model()->columnCount(rootIndex());
    for (int colonna = 0; colonna < colonne; ++colonna) {
        if (!isColumnHidden(colonna)) {
            const QModelIndex cella = model()->index(row, colonna, rootIndex());
            setCurrentIndex(cella);
            scrollTo(cella);
            return;
        }
    }
}

// Compares the current cell with those at two opposite corners of the viewport. The comparisons
// are strict, since an edge cell may be cut off: with corners at row 3, column 0 and row 12,
// column 5, rows 4 to 11 and columns 1 to 4 pass.
bool KorTableView::isCurrentCellInside() const
{
    const QModelIndex corrente = currentIndex();
    if (!corrente.isValid())
        return false;
    const QModelIndex alto = indexAt(QPoint(0, 0));
    const QModelIndex basso = indexAt(QPoint(viewport()->width() - 1, viewport()->height() - 1));
    // Where the table ends before the viewport does, there is no cell at the corner; the row and
    // column counts stand in, so the last row or column can pass.
    const int rigaBasso = basso.isValid() ? basso.row() : model()->rowCount(rootIndex());
    const int colonnaBasso = basso.isValid() ? basso.column() : model()->columnCount(rootIndex());
    return corrente.row() > alto.row() && corrente.row() < rigaBasso
           && corrente.column() > alto.column() && corrente.column() < colonnaBasso;
}

bool KorTableView::isCursorInsideWidget(const QWidget *widget)
{
    return widget && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

// Taken from the selection model, so cells in hidden rows and columns are included, which
// QTableView::selectedIndexes leaves out.
QModelIndexList KorTableView::korSelectedIndexes() const
{
    return selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
}

// Lists the rows selected in full, through their cells in column 0; selectedRowList also counts
// partly selected ones.
QModelIndexList KorTableView::korSelectedRows() const
{
    return selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
}

void KorTableView::selectNextCell(KorTableView::selectNextDirection direction)
{
    switch (direction) {
    case selectNextUp:
    case selectNextDown:
    case selectNextLeft:
    case selectNextRight: {
        // The cast relies on the selectNext values being equal to the matching CursorAction ones;
        // a new direction needs such a value and a case here.
        const QModelIndex prossimo = moveCursor(CursorAction(direction), Qt::NoModifier);
        if (prossimo.isValid())
            setCurrentIndex(prossimo);
        break;
    }
    default:
        break;
    }
}
