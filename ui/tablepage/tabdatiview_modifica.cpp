// The editing flow of the table page: keys before the view, the edit check,
// the edit bar, mouse, context menus and the floating toolbar.
#include "base/document/korcartella.h"
#include "base/model/korsortfilterproxymodel.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/ctime.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortablefloatingtoolbar.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace {

// In columns of types 3 and 4 a typed point enters today's date or the current time.
constexpr int kTipoData = 3;
constexpr int kTipoOra = 4;
// Cells of this type are edited and shown through the delegate's external editor and viewer, not
// in the grid.
constexpr int kTipoDocumento = 24;
// The field read from the current row to decide whether the context menu offers the invoice
// commands.
constexpr int kCampoFattura = 1031;

// Qt reports the keypad's Enter and the main Return as different keys; here they count as one.
bool IsInvio(int key)
{
    return key == Qt::Key_Enter || key == Qt::Key_Return;
}

// The keypad modifier is removed so that a shortcut matches whether its key was pressed on the
// keypad or on the main keyboard.
QKeySequence Sequenza(const QKeyEvent *evento)
{
    return QKeySequence(int(evento->modifiers() & ~Qt::KeypadModifier) | evento->key());
}

} // namespace

// Gets each key before the view does. Setting handled to true keeps the key from the view; leaving
// it alone lets the view go on, which is how normal text opens an editor. The cases are tested in
// order and the first match returns, so their sequence matters: Enter fits both case 1 and case 2.
void TabDatiView::TableBeforeKeyPress(beforeQKeyEvent &evento)
{
    QKeyEvent *tasto = evento.event;
    if (!tasto || !m_modello)
        return;
    const int key = tasto->key();
    const Qt::KeyboardModifiers modificatori = tasto->modifiers();
    const QKeySequence sequenza = Sequenza(tasto);
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // With this setting plain Enter moves down; without it the key falls through to case 2 and
    // moves right. Alt with Enter goes down either way.
    const bool giuSuInvio = impostazioni && impostazioni->NextCellOnEnter;
    const Qt::KeyboardModifiers senzaKeypad = modificatori & ~Qt::KeypadModifier;

    // 1. Enter down.
    if (IsInvio(key)
        && ((senzaKeypad == Qt::AltModifier) || (senzaKeypad == Qt::NoModifier && giuSuInvio))) {
        // On a blank line below the data a row is added first. The current index is then read
        // again, as adding the row may have changed it.
        if (corrente.isValid() && GetTabDati() && corrente.row() >= GetTabDati()->GetNumeroRighe())
            addNewLine();
        const QModelIndex attuale = m_ui->tbvVista->currentIndex();
        m_ui->tbvVista->setCurrentIndex(
            m_ui->tbvVista->nextEditableCell(attuale, KorTableView::selectNextDown, true));
        evento.handled = true;
        return;
    }
    // 2. Tab, Backtab, Enter right.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab || IsInvio(key))
        && (senzaKeypad == Qt::NoModifier
            || (key == Qt::Key_Backtab && senzaKeypad == Qt::ShiftModifier))) {
        QModelIndex prossimo;
        if (key == Qt::Key_Backtab) {
            prossimo =
                m_ui->tbvVista->nextEditableCell(corrente, KorTableView::selectNextLeft, true);
        } else {
            // Moving forward from the last cell appends a line to move into; Backtab does not add
            // one.
            if (m_ui->tbvVista->isLastCell(corrente))
                addNewLine();
            prossimo = m_ui->tbvVista->nextEditableCell(
                m_ui->tbvVista->currentIndex(), KorTableView::selectNextRight, true);
        }
        // With no editable cell in that direction the cursor stays where it is. The key is still
        // consumed, so Tab does not move the focus out of the table.
        if (prossimo.isValid())
            m_ui->tbvVista->setCurrentIndex(prossimo);
        evento.handled = true;
        return;
    }
    // 3. Escape drops the copied frame with the clipboard.
    if (key == Qt::Key_Escape && modificatori == Qt::NoModifier) {
        // handled is not set, so the view receives Escape as well.
        if (m_delegate && m_delegate->hasCopiedCells())
            QApplication::clipboard()->clear();
        return;
    }
    // 4. Keys that open an editor.
    const bool f2 = sequenza == editKeySequence();
    if ((modificatori == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Backspace))
        || f2) {
        evento.handled = true;
        if (tableCheckBeforeEdit(corrente)) {
            // The delegate must know the key before edit creates the editor, because it is the key
            // that tells how the editing began.
            if (m_delegate)
                m_delegate->setLastKey(key, tasto->text());
            m_ui->tbvVista->edit(corrente);
        }
        if (f2)
            evento.handled = false;
        return;
    }
    // 5. Delete.
    if (tasto->matches(QKeySequence::Delete)) {
        CancellaContenutoCelle(AppText::UNDO_MODIFICA);
        evento.handled = true;
        return;
    }
    // 6. Tabs.
    if (sequenza == shortcutKeySequence(ShortcutNextTable)
        || sequenza == shortcutKeySequence(ShortcutPreviousTable)) {
        // The signal carries true for the next table and false for the previous one.
        emit gotoTab(sequenza == shortcutKeySequence(ShortcutNextTable));
        evento.handled = true;
        return;
    }
    // 7, 8. View labels, without wrapping.
    if (sequenza == shortcutKeySequence(ShortcutNextView)
        || sequenza == shortcutKeySequence(ShortcutPreviousView)) {
        const bool avanti = sequenza == shortcutKeySequence(ShortcutNextView);
        // With no current label either shortcut goes to the first view.
        if (!m_labelCorrente) {
            if (!m_labelViste.isEmpty())
                vistaClicked(m_labelViste.first());
        } else {
            const int posizione = m_labelViste.indexOf(m_labelCorrente);
            const int nuova = avanti ? posizione + 1 : posizione - 1;
            // With three labels and the last one current, going forward gives 3, which is out of
            // range, so nothing changes. The key is consumed all the same.
            if (m_labelViste.size() >= 2 && nuova >= 0 && nuova < m_labelViste.size())
                vistaClicked(m_labelViste.at(nuova));
        }
        evento.handled = true;
        return;
    }
    // 9. Copy from above and move on.
    if (sequenza == shortcutKeySequence(ShortcutCopyCellAboveNext)) {
        CampoRiprendiDaSopra();
        m_ui->tbvVista->selectNextCell(KorTableView::selectNextRight);
        // The cell reached is noted before the selection is cleared and then selected again, so
        // that it alone remains selected.
        const QModelIndex dopo = m_ui->tbvVista->currentIndex();
        m_ui->tbvVista->selectionModel()->clearSelection();
        m_ui->tbvVista->selectionModel()->setCurrentIndex(dopo, QItemSelectionModel::Select);
        evento.handled = true;
        return;
    }
    // 10. Text keys.
    const QString testo = tasto->text();
    // Only printable characters count as text. Combinations with Ctrl or Alt are left out, as they
    // are commands.
    if (!testo.isEmpty() && testo.at(0).isPrint()
        && !(modificatori & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!corrente.isValid())
            return;
        // On a cell that cannot be edited the check is called for its message alone; its result is
        // not needed, and the key is swallowed.
        if (!(m_modello->flags(corrente) & Qt::ItemIsEditable)) {
            tableCheckBeforeEdit(corrente);
            evento.handled = true;
            return;
        }
        // In a date or time column the point is a short way to enter the present date or time. In
        // other columns it is an ordinary character, and the view opens its editor with it.
        if (testo.startsWith(QLatin1Char('.'))) {
            const TipoColonna colonna = m_modello->GetColonna(corrente.column());
            if (colonna.GetTipoCampo() == kTipoData) {
                // The value is turned into text by the column's own definition and set with the
                // edit role, so it enters the model the same way as typed text.
                m_modello->setData(
                    corrente, colonna.GetDefCampo().ValoreInTesto(CDate::Oggi()), Qt::EditRole);
                evento.handled = true;
            } else if (colonna.GetTipoCampo() == kTipoOra) {
                m_modello->setData(corrente,
                                   colonna.GetDefCampo().ValoreInTesto(CTime::CurrentTime()),
                                   Qt::EditRole);
                evento.handled = true;
            }
        }
    }
}

// The one gate before any editing. The model gives its reason against editing as a number in text
// form, and an empty text means the cell is free. An invalid index also yields empty text and
// passes, so callers that need a real cell must test for one themselves.
bool TabDatiView::tableCheckBeforeEdit(QModelIndex indice)
{
    const QString motivo = indice.data(KorTableModel::RuoloNonEditabile).toString();
    if (motivo.isEmpty())
        return true;
    // The focus is taken out of the edit bar, so that the user does not go on typing for a cell
    // that refuses the text.
    if (EditBarHaFocus())
        m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    const int id = motivo.toInt();
    // Only these reasons are reported to the user. With any other number, or text that is not a
    // number and so converts to 0, the edit is refused without a message.
    if (id == 13 || id == 14 || id == 16 || id == 17 || id == 18) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgRecord(
                AppMsg(id), GetTabDati(), indice.row(), NcdColonna(indice.column()));
    }
    return false;
}

bool TabDatiView::EditBarHaFocus() const
{
    return m_editBar && m_editBar->hasFocus();
}

// Empties the selected cells. The id names the undo step and also decides, with 76, that the
// clipboard is to be left alone.
void TabDatiView::CancellaContenutoCelle(int idTestoUndo)
{
    if (!GetTabDati())
        return;
    if (m_delegate && m_delegate->hasCopiedCells() && idTestoUndo != 76)
        QApplication::clipboard()->clear();
    const SelezioneTabella selezione = GetSelezione();
    if (selezione.IsVuota())
        return;
    if (selezione.IsCellaSingola()) {
        const QModelIndex indice = selezione.GetIndiceInizio();
        // A cell that is already empty is not written again, so it causes no change to the model.
        if (tableCheckBeforeEdit(indice) && !indice.data(Qt::DisplayRole).toString().isEmpty())
            m_modello->setData(indice, QString(), Qt::EditRole);
    } else if (selezione.IsRettangolare()) {
        // The block goes to the model in one call with one undo text. Only visible cells are
        // passed, so hidden ones inside the block keep their content.
        m_ui->tbvVista->setUpdatesEnabled(false);
        m_modello->CelleCancella(selezione.GetIndiciVisibili(m_ui->tbvVista), idTestoUndo);
        // Painting has to be switched on again right after the change, since nothing else here
        // would do it.
        m_ui->tbvVista->setUpdatesEnabled(true);
    } else if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        msg->AggiungiMsgCartella(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA),
                                 GetTabDati()->GetDocumento());
    }
}

// Edit bar

void TabDatiView::ConnettiEditBarFocus(bool connetti)
{
    // The old connection is dropped first, so at most one is live however often this is called.
    // The handler switches it off when an edit starts, and the methods that end an edit switch it
    // on again through here.
    disconnect(m_connessioneGotFocus);
    if (connetti && m_editBar)
        m_connessioneGotFocus = connect(
            m_editBar, &KorLineEdit::gotFocus, this, &TabDatiView::editBarCellEditorGotFocus);
}

// Undoes all that SetEditBar and the running edit have attached to the bar. Only the stored
// connections are cut, so signals that the bar sends to other objects stay in place. It must be
// called while m_editBar still points to the old bar.
void TabDatiView::ScollegaEditBar()
{
    for (const QMetaObject::Connection &connessione : qAsConst(m_connessioniEditBar))
        disconnect(connessione);
    m_connessioniEditBar.clear();
    disconnect(m_connessioneGotFocus);
    disconnect(m_connessioneEditingFinished);
    if (m_editBar)
        m_editBar->removeEventFilter(this);
}

// Takes over an edit bar, or none if the pointer is null. The bar is not owned by this page.
void TabDatiView::SetEditBar(KorLineEdit *editBar)
{
    // Must come before the assignment: the event filter is removed from whatever m_editBar points
    // to.
    ScollegaEditBar();
    m_editBar = editBar;
    if (editBar) {
        m_connessioniEditBar << connect(
            editBar, &QLineEdit::textChanged, this, &TabDatiView::editBarCellEditorTextChanged)
                             << connect(editBar,
                                        &KorLineEdit::clickOk,
                                        this,
                                        &TabDatiView::editBarCellEditorClickOk)
                             << connect(editBar,
                                        &KorLineEdit::clickReset,
                                        this,
                                        &TabDatiView::editBarCellEditorClickReset)
                             << connect(editBar,
                                        &KorLineEdit::completionDone,
                                        this,
                                        &TabDatiView::editBarCellEditorCompletionDone);
        ConnettiEditBarFocus(true);
        // Through the filter the bar's Tab, Enter, Escape and move shortcuts reach eventFilter
        // before the bar handles them.
        editBar->installEventFilter(this);
    }
    if (m_delegate)
        m_delegate->setEditBar(editBar);
}

void TabDatiView::ResetEditBar()
{
    ScollegaEditBar();
    // 32767 is QLineEdit's default maximum length; with it a limit set for one column does not
    // follow the bar to its next use.
    if (m_editBar)
        m_editBar->setMaxLength(32767);
    m_editBar = nullptr;
    if (m_delegate)
        m_delegate->setEditBar(nullptr);
}

// Shows the current cell in the edit bar. The delegate's toolbar index is set first, because it is
// needed even on a page without an edit bar.
void TabDatiView::editBarUpdate()
{
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (m_delegate)
        m_delegate->setToolbarIndex(corrente);
    if (!m_editBar)
        return;
    if (corrente.isValid() && m_modello) {
        m_editBar->setTextKeepingStart(corrente.data(Qt::EditRole).toString());
        // The bar can be read but not typed in when the model does not flag the cell as editable.
        m_editBar->setReadOnly(!(m_modello->flags(corrente) & Qt::ItemIsEditable));
    } else {
        m_editBar->clear();
    }
}

// Marks the start of an edit inside the grid. m_inModifica is shared with the edit bar, while
// m_editorCella stands for the cell editor only.
void TabDatiView::delegateEditorCreated()
{
    m_inModifica = true;
    m_editorCella = true;
    if (m_floatingToolbar)
        m_floatingToolbar->hide();
}

void TabDatiView::delegateEditorClosed()
{
    m_inModifica = false;
    m_editorCella = false;
    if (m_cellaAppesa.isValid()) {
        // The waiting cell is copied and cleared before the cursor moves, so that anything
        // triggered by the move finds it already served. As a persistent index it still points to
        // the right cell if rows were inserted or removed meanwhile.
        const QModelIndex cella = m_cellaAppesa;
        m_cellaAppesa = QPersistentModelIndex();
        m_ui->tbvVista->setCurrentIndex(cella);
    }
    editBarUpdate();
}

// Starts an edit in the bar. From here on the model's edit index names the cell being edited, and
// the edit ends in editBarCellEditorClickOk, editBarCellEditorClickReset or
// editBarCellEditorLeaveEdit.
void TabDatiView::editBarCellEditorGotFocus()
{
    if (!isVisible() || !m_editBar || !m_modello)
        return;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (!corrente.isValid() || !tableCheckBeforeEdit(corrente))
        return;
    m_inModifica = true;
    // Cut for the length of the edit. If the bar lost and regained the focus, a second start would
    // load the cell's value again over what was typed.
    disconnect(m_connessioneGotFocus);
    editBarCellEditorInitialize(corrente);
    // The old connection is cut first, so that one end of editing does not run the handler twice.
    disconnect(m_connessioneEditingFinished);
    m_connessioneEditingFinished = connect(m_editBar,
                                           &QLineEdit::editingFinished,
                                           this,
                                           &TabDatiView::editBarCellEditorEditingFinished);
}

// Loads the bar with the cell's value and with the editor and completer that suit its column.
void TabDatiView::editBarCellEditorInitialize(const QModelIndex &indice)
{
    if (!m_editBar || !m_modello)
        return;
    const QString testo = indice.data(Qt::EditRole).toString();
    // The preview comes before the bar's text, because changing the text calls
    // editBarCellEditorTextChanged, which asks the model for the edit index set here.
    m_modello->SetEditPreview(indice, testo);
    m_editBar->setTextKeepingStart(testo);
    m_editBar->focusLost = false;
    m_editBar->dropCompleterOnFocusOut = false;
    if (m_delegate) {
        m_delegate->attachCompleter(indice, m_editBar, nullptr);
        KorDelegate::setupEditor(m_editBar, m_modello->GetColonna(indice.column()));
    }
    m_editBar->emitEditDataSetted(testo, false);
    // If the bar has lost the focus during these calls, its completer is removed at once;
    // otherwise it is marked to go when the focus leaves.
    if (!m_editBar->hasFocus())
        m_editBar->deleteCompleter();
    else
        m_editBar->dropCompleterOnFocusOut = true;
}

// Mirrors the typing in the cell. The test on the focus keeps out changes made by code, such as
// those of editBarUpdate when the cursor moves.
void TabDatiView::editBarCellEditorTextChanged(const QString &testo)
{
    if (!isVisible() || !m_editBar || !m_modello || !m_editBar->hasFocus())
        return;
    const QModelIndex indice = m_modello->GetEditIndex();
    if (!indice.isValid())
        return;
    m_modello->SetEditPreview(indice, testo);
    m_ui->tbvVista->update(indice);
    QCoreApplication::processEvents();
    // The bar, the table and the widgets around it are repainted at once, up to the main widget,
    // so the cell keeps pace with fast typing and does not wait for the event loop.
    for (QWidget *w = m_ui->tbvVista; w && w != ToolMgr::GetMainWidget(); w = w->parentWidget())
        w->repaint();
    m_editBar->repaint();
    if (m_editBar->parentWidget())
        m_editBar->parentWidget()->repaint();
}

// Confirms the edit and moves on according to the key that caused it. A null event, as from a
// click, keeps the cursor on the cell.
void TabDatiView::editBarCellEditorClickOk(QEvent *e)
{
    if (!isVisible())
        return;
    m_inModifica = false;
    if (!m_modello || !m_editBar)
        return;
    const QModelIndex indice = m_modello->GetEditIndex();
    if (!indice.isValid())
        return;
    m_ui->tbvVista->setUpdatesEnabled(false);
    // Must be cut before the focus moves to the table: leaving the bar emits editingFinished,
    // which would commit the same edit a second time.
    disconnect(m_connessioneEditingFinished);
    if (m_delegate)
        m_delegate->setModelData(m_editBar, m_modello, indice);
    // The preview goes only after the value is in the model. The cell stays known through the
    // local index, since the model's edit index is no longer to be used.
    m_modello->ClearEditPreview();
    ConnettiEditBarFocus(true);
    m_ui->tbvVista->selectionModel()->clearSelection();
    m_ui->tbvVista->setUpdatesEnabled(true);
    m_ui->tbvVista->setCurrentIndex(indice);
    QModelIndex prossimo = indice;
    // Tab goes right, Backtab left and Ctrl with Down goes down. Enter matches none of these, so
    // prossimo stays the edited cell.
    if (e && e->type() == QEvent::KeyPress) {
        const QKeyEvent *tasto = static_cast<QKeyEvent *>(e);
        if (tasto->key() == Qt::Key_Tab)
            prossimo =
                m_ui->tbvVista->nextEditableCell(indice, KorTableView::selectNextRight, true);
        else if (tasto->key() == Qt::Key_Backtab)
            prossimo = m_ui->tbvVista->nextEditableCell(indice, KorTableView::selectNextLeft, true);
        else if (tasto->key() == Qt::Key_Down && (tasto->modifiers() & Qt::ControlModifier))
            prossimo = m_ui->tbvVista->nextEditableCell(indice, KorTableView::selectNextDown, true);
    }
    m_ui->tbvVista->setCurrentIndex(prossimo);
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
}

// Drops the edit without writing anything to the cell.
void TabDatiView::editBarCellEditorClickReset()
{
    if (!isVisible())
        return;
    m_inModifica = false;
    if (!m_modello)
        return;
    const QModelIndex indice = m_modello->GetEditIndex();
    if (!indice.isValid())
        return;
    // The order is essential: if the focus left the bar with this connection still in place, the
    // discarded text would be saved.
    disconnect(m_connessioneEditingFinished);
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    m_modello->ClearEditPreview();
    // The cell is repainted to show its stored value again in place of the preview.
    m_ui->tbvVista->update(indice);
    ConnettiEditBarFocus(true);
}

void TabDatiView::editBarCellEditorEditingFinished()
{
    editBarCellEditorLeaveEdit();
}

// Commits when the bar loses the focus or a completion is chosen. It leaves the focus alone,
// because the user may already have gone to another widget.
void TabDatiView::editBarCellEditorLeaveEdit()
{
    if (!isVisible())
        return;
    m_inModifica = false;
    disconnect(m_connessioneEditingFinished);
    if (!m_modello || !m_editBar)
        return;
    const QModelIndex indice = m_modello->GetEditIndex();
    // No edit index means that the edit has already been closed, and there is nothing to save.
    if (!indice.isValid())
        return;
    // When the chosen entry is a command, the bar's text is its input and not a value for the
    // cell, so it is run and not stored.
    if (m_editBar->isMacroChosen()) {
        m_modello->ClearEditPreview();
        EseguiMacro();
    } else {
        if (m_delegate)
            m_delegate->setModelData(m_editBar, m_modello, indice);
        m_modello->ClearEditPreview();
    }
    m_ui->tbvVista->setCurrentIndex(indice);
    ConnettiEditBarFocus(true);
    // The bar is filled again from the model, so it shows the value as stored, which can differ
    // from the text typed.
    m_editBar->setTextKeepingStart(indice.data(Qt::EditRole).toString());
}

void TabDatiView::editBarCellEditorCompletionDone()
{
    editBarCellEditorLeaveEdit();
    // Moving the focus does not save twice, as the call above has already cut the connection to
    // editingFinished.
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
}

// Handles the bar's keys before the bar does, and the floating toolbar's double clicks. Returning
// true ends the event here; false lets the bar process it too.
bool TabDatiView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_editBar && watched == m_editBar && event->type() == QEvent::KeyPress) {
        QKeyEvent *tasto = static_cast<QKeyEvent *>(event);
        const QKeySequence sequenza = Sequenza(tasto);
        if (sequenza == shortcutKeySequence(ShortcutCopyCellAboveNext)) {
            CampoRiprendiDaSopraPoiNext();
            return true;
        }
        const bool giu = sequenza == shortcutKeySequence(ShortcutEdgeDown);
        if (giu || sequenza == shortcutKeySequence(ShortcutEdgeUp)) {
            m_editBar->deselect();
            // No key event is passed, so the confirmation itself does not move the cursor; the
            // step up or down follows on the next line.
            m_editBar->btnOkClicked(nullptr);
            m_ui->tbvVista->selectNextCell(giu ? KorTableView::selectNextDown
                                               : KorTableView::selectNextUp);
            return true;
        }
        if (tasto->key() == Qt::Key_Escape) {
            // The edit is dropped, yet the key is passed on, so the bar can still react to Escape
            // itself.
            m_editBar->btnResetClicked();
            return false;
        }
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab
            || IsInvio(tasto->key())) {
            m_editBar->deselect();
            // The key goes along with the confirmation, where it decides the next cell. Returning
            // true stops Qt from also using Tab to change the focus.
            m_editBar->btnOkClicked(tasto);
            return true;
        }
        return false;
    }
    // A double click on a button of the floating toolbar is swallowed; the test on the parent
    // leaves other tool buttons alone.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QToolButton *>(watched)
        && m_floatingToolbar && watched->parent() == m_floatingToolbar) {
        event->accept();
        return true;
    }
    return KorUnitView::eventFilter(watched, event);
}

// Mouse

void TabDatiView::tableBeforeDoubleClick(QModelIndex indice, beforeQEvent &e)
{
    if (tableCheckBeforeEdit(indice))
        m_ui->tbvVista->edit(indice);
    // Set even if the cell refuses the edit, so that the view does not try to open an editor on
    // its own.
    e.handled = true;
}

// An origin row of 0 or more means that the row is linked to another one, to which the cursor
// jumps. Rows without an origin ignore the double click.
void TabDatiView::tableHeaderDoubleClick(int riga)
{
    if (m_modello && m_modello->GetRiga(riga).GetOrigine().riga >= 0)
        VaiAllaRigaCollegata(m_modello->GetRiga(riga).GetOrigine().riga);
}

// Only a click with Alt held asks for the card of the clicked cell; plain clicks are left to the
// view.
void TabDatiView::tableClicked(const QModelIndex &indice)
{
    if (!(QApplication::keyboardModifiers() & Qt::AltModifier) || !GetTabDati())
        return;
    emit SchedaContoRequested(GetTabDati()->GetId(),
                              indice.row(),
                              NcdColonna(indice.column()),
                              indice.data(Qt::DisplayRole).toString());
}

// The application, not the table, decides what the current column means. 0 stands for no special
// meaning and is also the answer when there is no application to ask.
int TabDatiView::GetTipoColonnaCorrente() const
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !tabella->GetDocumento() || !tabella->GetDocumento()->GetApplicazione())
        return 0;
    return tabella->GetDocumento()->GetApplicazione()->GetTipoTabella(
        tabella->GetId(), NcdColonna(m_ui->tbvVista->currentIndex().column()));
}

// Builds the menu afresh each time from the selection, the origin of the row and the type of the
// column, then shows it and waits for the choice.
void TabDatiView::tableContextMenu(const QPoint &punto)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    QMenu menu(tabella->GetNome(), m_ui->tbvVista);
    const QModelIndexList righe = m_ui->tbvVista->selectionModel()->selectedRows();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    QString fattura;
    // The jump to the origin is offered for one row at most, since several rows could lead to
    // different places.
    if (righe.size() <= 1 && corrente.isValid()
        && m_modello->GetRiga(corrente.row()).GetOrigine().riga >= 0) {
        menu.addAction(m_actGoToOrigin);
    }
    // Without a current cell fattura stays empty and the invoice commands are left out.
    if (corrente.isValid())
        tabella->CampoDatiGet(corrente.row(), kCampoFattura, fattura);
    const int tipo = GetTipoColonnaCorrente();
    if (tipo == 0) {
        menu.addAction(m_actExtractRows);
    } else if (tipo == 11) {
        if (!fattura.isEmpty()) {
            // m_actContext is one action shared by the menu and the floating toolbar, so each user
            // has to set its text before showing it.
            m_actContext->setText(tr("Extract invoice rows"));
            menu.addAction(m_actContext);
            menu.addAction(m_actOpenInvoiceLink);
        }
    } else if (tipo == 10) {
        m_actContext->setText(tr("&Open link"));
        menu.addAction(m_actContext);
    } else {
        m_actContext->setText(tr("Account &cards..."));
        menu.addAction(m_actContext);
    }
    menu.addSeparator();
    // Commands for cells make no sense on entire rows, so they appear only when no row is selected
    // as a whole.
    if (righe.isEmpty()) {
        menu.addActions({m_actCut, m_actCopy, m_actPaste});
        menu.addSeparator();
        menu.addAction(m_actInsertCopiedCells);
        menu.addSeparator();
        menu.addActions({m_actCopyFromAbove, m_actExecuteCommand});
        menu.addSeparator();
    }
    menu.addAction(m_actSelectAll);
    menu.addSeparator();
    menu.addActions({m_actDeleteRows, m_actInsertRows, m_actDuplicateRows});
    menu.addSeparator();
    menu.addActions({m_actCopyRows, m_actInsertCopiedRows});
    menu.addSeparator();
    menu.addActions({m_actProtectRows, m_actUnprotectRows});
    // mapToGlobal counts from the corner of the view, headers included, so their size is added,
    // less 10 pixels each way. A row header 40 wide and a column header 24 high shift the menu by
    // 30 and 14.
    const QPoint spostamento(m_ui->tbvVista->verticalHeader()->width() - 10,
                             m_ui->tbvVista->horizontalHeader()->height() - 10);
    menu.exec(m_ui->tbvVista->mapToGlobal(punto + spostamento));
}

// A right click on a row that is not selected only selects it; the menu opens when the row is
// already selected. Below the last row the index is -1 and nothing happens.
void TabDatiView::tableVertHeaderContextMenu(const QPoint &punto)
{
    const int riga = m_ui->tbvVista->verticalHeader()->logicalIndexAt(punto);
    if (riga < 0)
        return;
    if (m_ui->tbvVista->selectionModel()->isRowSelected(riga, QModelIndex()))
        tableContextMenu(punto);
    else
        m_ui->tbvVista->selectRow(riga);
}

void TabDatiView::tableHorizHeaderContextMenu(const QPoint &punto)
{
    const int colonna = m_ui->tbvVista->horizontalHeader()->logicalIndexAt(punto);
    if (colonna < 0)
        return;
    // A model other than m_modello means that a filter proxy sits between table and view. The
    // right click then sorts; otherwise it selects the column.
    if (m_ui->tbvVista->model() != m_modello) {
        filterToggleQuickSort(colonna);
        return;
    }
    if (!m_ui->tbvVista->selectionModel()->isColumnSelected(colonna, QModelIndex()))
        m_ui->tbvVista->selectColumn(colonna);
}

// Clicks on the same column go round three states: ascending, descending and unsorted. Another
// column starts again at ascending.
void TabDatiView::filterToggleQuickSort(int colonna)
{
    auto *proxy = qobject_cast<KorSortfilterProxyModel *>(m_ui->tbvVista->model());
    if (!proxy)
        return;
    if (proxy->sortColumn() == colonna) {
        if (proxy->sortOrder() == Qt::AscendingOrder)
            proxy->sort(colonna, Qt::DescendingOrder);
        else
            proxy->sort(-1, Qt::AscendingOrder);
    } else {
        proxy->sort(colonna, Qt::AscendingOrder);
    }
    m_ui->tbvVista->scrollTo(m_ui->tbvVista->currentIndex(), QAbstractItemView::PositionAtTop);
}

void TabDatiView::filterTextChanged(const QString &testo)
{
    auto *proxy = qobject_cast<KorSortfilterProxyModel *>(m_ui->tbvVista->model());
    if (!proxy)
        return;
    // The text is searched literally, so characters such as a point or an asterisk have no special
    // meaning.
    proxy->setFilterFixedString(testo);
    // Pending events are handled first so that the view has taken in the filtered rows before it
    // scrolls to the current one.
    QCoreApplication::processEvents();
    m_ui->tbvVista->scrollTo(m_ui->tbvVista->currentIndex(), QAbstractItemView::PositionAtTop);
}

// Floating toolbar

void TabDatiView::tbrFloatingUpdate(bool &showFloatingBar)
{
    // Decides whether the floating toolbar appears for the current cell, and with which of its two
    // actions and texts. It only reports the result through showFloatingBar and does not show the
    // bar itself.
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (m_delegate)
        m_delegate->setToolbarIndex(corrente);
    // Set to false before the tests, so that each early return leaves the bar hidden, above all
    // while an edit is running.
    showFloatingBar = false;
    KDTabDati *tabella = GetTabDati();
    if (m_inModifica || !corrente.isValid() || m_ui->tbvVista->isColumnHidden(corrente.column())
        || !tabella || !tabella->GetDocumento() || !tabella->GetDocumento()->GetApplicazione())
        return;
    const int tipo = GetTipoColonnaCorrente();
    const QString testo = corrente.data(Qt::DisplayRole).toString();
    // The context action needs a text to work on and a column with a meaning; types 0 and 9 have
    // none to offer. An empty link cell of type 10 therefore gets only the edit action, and a
    // filled one gets both.
    bool contesto = !testo.isEmpty() && tipo > 0 && tipo != 9;
    if (tipo == 10)
        m_actContext->setText(tr("&Open link"));
    else if (tipo == 11)
        m_actContext->setText(tr("Extract invoice rows"));
    else
        m_actContext->setText(tr("Account &cards..."));
    bool modifica = tipo == 10;
    if (modifica)
        m_actEdit->setText(tr("Edit link"));
    // A document column overrides what was decided above. The edit action is offered even for an
    // empty cell, so the bar is shown there too.
    if (m_modello->GetColonna(corrente.column()).GetTipoCampo() == kTipoDocumento) {
        m_actEdit->setText(tr("Edit document"));
        modifica = true;
        contesto = false;
        if (!testo.isEmpty()) {
            const int tipoContenuto = int(m_modello->GetCampoMime(corrente).GetContentType());
            // The show action is offered only for these content types; other documents can just be
            // edited.
            if (tipoContenuto == 1 || tipoContenuto == 2 || tipoContenuto == 6) {
                m_actContext->setText(tr("Sh&ow..."));
                contesto = true;
            }
        }
        showFloatingBar = true;
    } else {
        showFloatingBar = contesto || modifica;
    }
    m_actContext->setVisible(contesto);
    m_actEdit->setVisible(modifica);
}

// Serves the edit action that tbrFloatingUpdate prepares, so its cases must match: links have
// their own dialog, other cells go to the delegate's external editor.
void TabDatiView::editFloatingTriggered()
{
    if (!m_delegate || !m_modello)
        return;
    if (GetTipoColonnaCorrente() == 10) {
        LinkAdd();
        return;
    }
    m_delegate->editCellExternally(this, m_modello, m_ui->tbvVista->currentIndex());
}

// Returns the field as the table holds it, not the text shown by the view. With more than one row
// selected the result is empty, as no single cell then stands for the selection.
QString TabDatiView::TestoCellaCorrente() const
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    QString testo;
    if (tabella && corrente.isValid() && m_ui->tbvVista->selectedRowList().size() <= 1)
        tabella->CampoDatiGet(corrente.row(), NcdColonna(corrente.column()), testo);
    return testo;
}

// Runs the shared context action: a document is shown by the delegate, while other columns send
// their position and text out as a request for a card.
void TabDatiView::schedaVisualizzaTriggered()
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (!tabella || !corrente.isValid())
        return;
    if (m_modello->GetColonna(corrente.column()).GetTipoCampo() == kTipoDocumento) {
        m_delegate->viewCellContent(this, m_modello, corrente);
        return;
    }
    emit SchedaContoRequested(
        tabella->GetId(), corrente.row(), NcdColonna(corrente.column()), TestoCellaCorrente());
}

// Sends the position even if the text is empty, which happens when several rows are selected.
void TabDatiView::apriDocInvoiceTriggered()
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (!tabella || !corrente.isValid())
        return;
    emit DocInvoiceOpenRequested(
        tabella->GetId(), corrente.row(), NcdColonna(corrente.column()), TestoCellaCorrente());
}
