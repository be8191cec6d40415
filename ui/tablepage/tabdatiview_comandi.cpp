// Row and cell commands of the table page.
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/righecopiate.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QApplication>
#include <QClipboard>

#include <climits>

namespace {

// Number of the data field that RighePaste() strips from the rows it builds, so the inserted rows
// do not carry over the copied value of that field.
constexpr int kCampoDue = 2;

IDialoghi *Dialoghi()
{
    return ToolMgr::GetDialoghi();
}

} // namespace

// Whole-row selections already state how many rows are meant, so their count is returned without a
// question. For a block of cells the dialog starts from the rows the block spans and accepts 0 to
// max. A dismissed dialog gives -1, and since an entered 0 is possible too, callers stop on
// anything not above zero.
int TabDatiView::ChiediNumeroRighe(const SelezioneTabella &selezione,
                                   const QString &etichetta,
                                   int max)
{
    int numero = selezione.NumeroRighe();
    if (selezione.IsRigheIntere())
        return numero;
    if (!Dialoghi()->getInt(etichetta, numero, 0, max))
        return -1;
    return numero;
}

// Fills the argument even when it returns false, and shows the error itself, so callers just
// return. True speaks for the shape alone: callers still have to test IsVuota() before they use
// the row and column limits.
bool TabDatiView::SelezioneRettangolare(SelezioneTabella &selezione)
{
    selezione = GetSelezione();
    if (selezione.IsRettangolare())
        return true;
    Messaggio(AppMsg::ERR_SELEZIONENONCONTIGUA);
    return false;
}

// Rows

void TabDatiView::RigheInsert()
{
    RigheInsert(false, -1);
}

// The -1 leaves the number of rows open, to be worked out from the selection.
void TabDatiView::RigheInsert(bool dopo)
{
    RigheInsert(dopo, -1);
}

// A positive nrRighe is used as it is. Zero or less means that the number is worked out here: one
// row when nothing is selected, otherwise the answer of ChiediNumeroRighe(). With rows 3 to 5
// selected, inserting before them uses position 3 and inserting after them position 6.
void TabDatiView::RigheInsert(bool dopo, int nrRighe)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    if (tabella->IsSolaLettura()) {
        Messaggio(AppMsg::ERR_TABPROT);
        return;
    }
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    // Without a selection the cursor row stands in for it. An invalid current index has row -1,
    // which qMax turns into row 0.
    const int rigaMin = selezione.IsVuota() ? qMax(corrente.row(), 0) : selezione.GetRigaMin();
    const int rigaMax = selezione.IsVuota() ? rigaMin : selezione.GetRigaMax();
    const int posizione = dopo ? rigaMax + 1 : rigaMin;
    int numero = nrRighe;
    if (numero <= 0) {
        numero = selezione.IsVuota()
                     ? 1
                     : ChiediNumeroRighe(
                         selezione, dopo ? tr("Rows to add") : tr("Rows to insert"), INT_MAX);
        if (numero <= 0)
            return;
    }
    // The early returns are all above this line, so painting is sure to be switched on again
    // below. Keep it that way when adding a new exit.
    m_ui->tbvVista->setUpdatesEnabled(false);
    m_modello->RigheInserisci(posizione, numero, corrente);
    m_ui->tbvVista->selectionModel()->clearSelection();
    // The row count is read after the insertion and so includes the new rows. A position beyond
    // the end of the table falls back to its last row.
    m_ui->tbvVista->selectFirstVisibleCell(qMin(posizione, tabella->GetNumeroRighe() - 1));
    m_ui->tbvVista->setUpdatesEnabled(true);
    m_ui->tbvVista->viewport()->update();
}

void TabDatiView::RigheAdd()
{
    RigheInsert(true, -1);
}

// Adds as many rows as the selection spans, not necessarily one: with four rows selected, four are
// added below them. Because the count passed on is positive, RigheInsert() does not ask for a
// number.
void TabDatiView::RigheAddOne()
{
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    RigheInsert(true, selezione.IsVuota() ? 1 : selezione.NumeroRighe());
}

// Expects the row to be in the table already, since it takes the last table row as the new one:
// with 8 rows after the insertion, the new row is 7 and the append row is 8. The cursor column is
// kept.
void TabDatiView::RigaAppendedOnEdit()
{
    m_ui->tbvVista->selectionModel()->clearSelection();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    KDTabDati *tabella = GetTabDati();
    if (!corrente.isValid() || !tabella)
        return;
    // The new row comes before the append row, which the insertion moved one
    // down with the cursor (and an open editor): the cursor goes back to the
    // row just created. An open editor is still committing; moving the
    // cursor now would commit it again, into the append row.
    const QModelIndex nuova =
        m_ui->tbvVista->model()->index(tabella->GetNumeroRighe() - 1, corrente.column());
    if (m_editorCella)
        m_cellaAppesa = nuova;
    else
        m_ui->tbvVista->setCurrentIndex(nuova);
}

// Copies full rows: the selected columns play no part, because the area runs from the left border
// column to the last visible one. The limits must be set before CopiaRigheNelBuffer() and
// MostraAreaCopiata(), which take no arguments and depend on the members.
void TabDatiView::RigheCopyAction()
{
    if (!m_modello)
        return;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    if (selezione.IsVuota())
        return;
    ClipboardAreaReset();
    // Row copies store -2 where EditCopy() stores the number of the view, which keeps the two
    // kinds of copy apart.
    m_vistaCopiata = -2;
    m_rigaInizioCopia = selezione.GetRigaMin();
    m_rigaFineCopia = selezione.GetRigaMax();
    m_colonnaInizioCopia = ColonnaBordoSinistro();
    m_colonnaFineCopia = m_modello->UltimaColonnaVisibile();
    CopiaRigheNelBuffer();
    MostraAreaCopiata();
}

// Deletes from the first selected row downwards, after copying the selection. The checks and the
// question come before the copy, so a refused or cancelled command leaves the previously copied
// rows in place.
void TabDatiView::RigheDelete()
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    if (tabella->IsSolaLettura()) {
        Messaggio(AppMsg::ERR_TABPROT);
        return;
    }
    if (selezione.IsVuota())
        return;
    const int prima = selezione.GetRigaMin();
    // The selection may reach the append row, which is not a table row, so the range is cut at the
    // last real one. In a table of 8 rows, a selection of 5 to 8 is checked as 5 to 7.
    if (tabella->RigheProtette(prima,
                               qMin(selezione.GetRigaMax(), tabella->GetNumeroRighe() - 1))) {
        Messaggio(AppMsg::ERR_RIGHEPROT);
        return;
    }
    const int numero = ChiediNumeroRighe(selezione, tr("Rows to delete"), INT_MAX);
    if (numero <= 0)
        return;
    // The copy reads the selected rows, so it has to run while they still exist.
    RigheCopyAction();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (KorCartella *documento = tabella->GetDocumento()) {
        if (documento->EliminaRighe(tabella, prima, numero, true))
            documento->AggiornaApplicazione();
    }
    // The index is built again from its row and column because the old one dates from before the
    // deletion. If the table has become too short for that cell, the cursor is left where the view
    // put it.
    if (corrente.isValid() && m_modello->index(corrente.row(), corrente.column()).isValid())
        m_ui->tbvVista->setCurrentIndex(m_modello->index(corrente.row(), corrente.column()));
}

// Cutting needs no copy of its own, as RigheDelete() already copies the rows before removing them.
void TabDatiView::RigheCut()
{
    RigheDelete();
}

// Goes through the same copy buffer as the copy command, so whatever was copied before is
// replaced. The copies land directly below the originals: rows 2 to 4 are inserted again at
// position 5.
void TabDatiView::RigheDuplica()
{
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    if (selezione.IsVuota())
        return;
    RigheCopyAction();
    RighePaste(selezione.GetRigaMax() + 1);
}

void TabDatiView::RighePaste()
{
    RighePaste(-1);
}

// A negative insertDaRiga means that the position comes from the view: the cursor row for an empty
// or single-cell selection, otherwise the first selected row. Each false return happens before the
// table is touched, so false means nothing was inserted.
bool TabDatiView::RighePaste(int insertDaRiga)
{
    KDTabDati *tabella = GetTabDati();
    RigheCopiate *copiate = ToolMgr::GetRigheCopiate();
    if (!tabella || !copiate || copiate->IsVuoto())
        return false;
    if (tabella->IsSolaLettura()) {
        Messaggio(AppMsg::ERR_TABPROT);
        return false;
    }
    int posizione = insertDaRiga;
    if (posizione < 0) {
        const SelezioneTabella selezione = GetSelezione();
        if (!selezione.IsRettangolare()) {
            Messaggio(AppMsg::ERR_SELEZIONENONCONTIGUA);
            return false;
        }
        posizione = selezione.IsVuota() || selezione.IsCellaSingola()
                        ? qMax(m_ui->tbvVista->currentIndex().row(), 0)
                        : selezione.GetRigaMin();
    }
    // Positions past the end become an append: in a table of 10 rows, position 14 turns into 10.
    posizione = qMin(posizione, tabella->GetNumeroRighe());
    KorCartella *documento = tabella->GetDocumento();
    if (!documento)
        return false;
    RigaList righe;
    for (int i = 0; i < copiate->NumeroRighe(); ++i) {
        TipoRiga riga;
        // A copied row that cannot be turned into a row for this table is skipped, so fewer rows
        // may arrive than were copied. If none is left, the command ends without an undo step.
        if (!copiate->CreaRigaIncolla(i, riga, tabella))
            continue;
        // Protection does not travel with the copy: rows pasted from protected ones start out
        // unprotected.
        riga.protezione = 0;
        riga.CampoDatiRemove(kCampoDue);
        righe.AppendRiga(riga, true);
    }
    if (righe.IsEmpty())
        return false;
    // The step stays owned here while InserisciRighe() records into it through a plain pointer.
    // Ownership passes to the undo history further down, after which passo must not be used.
    auto passo =
        std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_RIGHEINCOLLA));
    m_ui->tbvVista->setUpdatesEnabled(false);
    // Clipboard handling is off just for the insertion. The two calls belong together, so no exit
    // may be added between them.
    ConnettiClipboard(false);
    documento->InserisciRighe(tabella, posizione, righe, true, passo.get());
    ConnettiClipboard(true);
    m_ui->tbvVista->setUpdatesEnabled(true);
    // Queued events are handled now, with the rows already inserted, before the copied area is
    // brought up to date and the selection moves.
    QCoreApplication::processEvents();
    ClipboardAreaUpdate();
    m_ui->tbvVista->selectionModel()->clearSelection();
    m_ui->tbvVista->selectFirstVisibleCell(posizione);
    documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    documento->AggiornaApplicazione();
    m_ui->tbvVista->viewport()->update();
    return true;
}

void TabDatiView::RigheProtezioneMettere()
{
    RigheProtezioneImposta(1);
}

void TabDatiView::RigheProtezioneTogliere()
{
    RigheProtezioneImposta(0);
}

// Sets the protection level of the rows, 1 to protect and 0 to remove it. The dialog limit is the
// number of model rows from the first selected one to the end.
void TabDatiView::RigheProtezioneImposta(int toSet)
{
    if (!m_modello)
        return;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    if (selezione.IsVuota())
        return;
    const int prima = selezione.GetRigaMin();
    const int numero = ChiediNumeroRighe(selezione,
                                         toSet ? tr("Rows to protect") : tr("Rows to unprotect"),
                                         m_modello->rowCount() - prima);
    if (numero <= 0)
        return;
    // The last row is included, hence the minus one: starting at row 4 with 3 rows gives 6. A
    // larger number stops at the last visible row.
    const int ultima = qMin(prima + numero - 1, m_modello->getLastVisibleRow());
    // Rows at level 2 cannot be released here. The whole range is scanned before anything changes,
    // so a single such row refuses the command for the others as well.
    if (toSet == 0) {
        for (int riga = prima; riga <= ultima; ++riga) {
            if (m_modello->GetRiga(riga).protezione == 2) {
                Messaggio(AppMsg::ERR_RIGHEBLOCCATE);
                return;
            }
        }
    }
    m_modello->RigheProtezioneImposta(prima, ultima, toSet);
}

// Works from the lowest to the highest selected row and does not ask for a rectangular selection,
// so rows lying between separate selected blocks are included.
void TabDatiView::RigaCalcolaAltezza()
{
    const SelezioneTabella selezione = GetSelezione();
    if (selezione.IsVuota())
        return;
    ImpostaAltezzaRighe(selezione.GetRigaMin(), selezione.GetRigaMax(), false);
}

void TabDatiView::RigheCalcolaAltezza()
{
    if (m_modello)
        ImpostaAltezzaRighe(0, m_modello->getLastVisibleRow(), false);
}

// Covers the same rows as RigheCalcolaAltezza(); the last argument, true here, is what makes it a
// reset.
void TabDatiView::RigheAzzeraAltezza()
{
    if (m_modello)
        ImpostaAltezzaRighe(0, m_modello->getLastVisibleRow(), true);
}

// Cells

void TabDatiView::EditCopy()
{
    if (!m_modello)
        return;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    if (selezione.IsVuota())
        return;
    ClipboardAreaReset();
    // Unlike a row copy, a cell copy remembers the view it was made in and keeps to the selected
    // columns.
    m_vistaCopiata = m_modello->GetNrVista();
    m_rigaInizioCopia = selezione.GetRigaMin();
    m_rigaFineCopia = selezione.GetRigaMax();
    m_colonnaInizioCopia = selezione.GetColonnaMin();
    m_colonnaFineCopia = selezione.GetColonnaMax();
    CopiaRigheNelBuffer();
    MostraAreaCopiata();
}

// The copy has to come first, because it reads the cells that CancellaContenutoCelle() then
// empties.
void TabDatiView::EditCut()
{
    EditCopy();
    ClipboardAreaReset();
    CancellaContenutoCelle(AppText::UNDO_TAGLIA);
}

void TabDatiView::EditPaste()
{
    EditPaste(false);
}

void TabDatiView::EditInsert()
{
    EditPaste(true);
}

// The model does the pasting and reports the last cell through fine; the view then selects the
// block from the starting cell to that one. When fine stays invalid, the selection is left as it
// was.
void TabDatiView::EditPaste(bool insertRows)
{
    if (!m_modello)
        return;
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    m_ui->tbvVista->setUpdatesEnabled(false);
    const QModelIndex inizio =
        selezione.IsVuota() ? m_ui->tbvVista->currentIndex() : selezione.GetIndiceInizio();
    QModelIndex fine;
    const KorTableModel::RisultatoIncolla risultato =
        m_modello->pasteFromClipboard(m_ui->tbvVista->currentIndex(), selezione, insertRows, fine);
    if (fine.isValid()) {
        m_ui->tbvVista->selectionModel()->clearSelection();
        m_ui->tbvVista->selectionModel()->select(QItemSelection(inizio, fine),
                                                 QItemSelectionModel::Select);
        // NoUpdate keeps the block selected just above; a plain setCurrentIndex() on the view
        // could replace it with the single cursor cell.
        m_ui->tbvVista->selectionModel()->setCurrentIndex(m_ui->tbvVista->currentIndex(),
                                                          QItemSelectionModel::NoUpdate);
        m_ui->tbvVista->scrollTo(fine);
    }
    m_ui->tbvVista->setUpdatesEnabled(true);
    m_ui->tbvVista->viewport()->update();
    // Messages wait until painting is back on, so the view is not frozen behind them. Other
    // results end without a message.
    if (risultato == KorTableModel::protectedRow)
        Messaggio(AppMsg::ERR_RIGHEPROT);
    else if (risultato == KorTableModel::protectedTable)
        Messaggio(AppMsg::ERR_TABPROT);
    else if (risultato == KorTableModel::beyondLimits)
        Messaggio(AppMsg::ERR_ZONACOPIAGRANDE);
}

void TabDatiView::SelectAll()
{
    m_ui->tbvVista->selectAll();
}

// Text can be in progress in two places, the editor inside the cell or the edit bar, and the focus
// decides which one counts. With the focus elsewhere there is nothing to commit and the model is
// not touched.
void TabDatiView::CloseAndCommitEditor()
{
    if (!m_modello)
        return;
    QString testo;
    QWidget *focus = QApplication::focusWidget();
    auto *editor = qobject_cast<KorLineEdit *>(focus);
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (editor && editor != m_editBar) {
        // The text must be taken before the editor is cleared and closed. The cell was noted
        // earlier still, so the value goes to the cell that was being edited even if closing moves
        // the cursor.
        testo = editor->text();
        editor->clear();
        m_ui->tbvVista->closePersistentEditor(corrente);
        m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    } else if (EditBarHaFocus()) {
        testo = m_editBar->text();
        editBarCellEditorLeaveEdit();
    } else {
        return;
    }
    m_modello->setData(corrente, testo, Qt::EditRole);
}

// Fills the selected cells, or the cursor cell if nothing is selected, from the row just above the
// selection. Row changes and a possibly added row share one undo step, so a single undo takes the
// whole command back.
void TabDatiView::CampoRiprendiDaSopra()
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella)
        return;
    if (EditBarHaFocus()) {
        editBarCellEditorLeaveEdit();
        m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    }
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    m_ui->tbvVista->closePersistentEditor(corrente);
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    int rigaMin = selezione.GetRigaMin();
    int rigaMax = selezione.GetRigaMax();
    int colonnaMin = selezione.GetColonnaMin();
    int colonnaMax = selezione.GetColonnaMax();
    if (selezione.IsVuota()) {
        if (!corrente.isValid())
            return;
        rigaMin = rigaMax = corrente.row();
        colonnaMin = colonnaMax = corrente.column();
    }
    // Checked for the whole range before the first write, so a protected row further down cannot
    // leave the command half done.
    for (int riga = rigaMin; riga <= rigaMax; ++riga) {
        if (m_modello->IsRigaProtetta(riga)) {
            Messaggio(AppMsg::ERR_RIGHEPROT);
            return;
        }
    }
    // One source row serves the whole range. With rows 4 to 6 selected, row 3 is copied into 4, 5
    // and 6; a selection starting at row 0 has nothing above it and ends here.
    const int sorgente = rigaMin - 1;
    if (sorgente < 0)
        return;
    KorCartella *documento = tabella->GetDocumento();
    if (!documento)
        return;
    auto passo = std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICA));
    bool aggiunta = false;
    // The selection reaches the append row, so a real row has to exist first. With 10 rows and
    // rows 8 to 10 selected, one empty row is inserted at 10, the count becomes 11 and rigaMax
    // stays 10. A range reaching further down is cut to the last row.
    if (rigaMax >= tabella->GetNumeroRighe()) {
        if (tabella->IsSolaLettura())
            return;
        RigaList vuota;
        vuota.AppendRiga(TipoRiga(), true);
        aggiunta =
            documento->InserisciRighe(tabella, tabella->GetNumeroRighe(), vuota, true, passo.get());
        rigaMax = qMin(rigaMax, tabella->GetNumeroRighe() - 1);
    }
    for (int riga = rigaMin; riga <= rigaMax; ++riga) {
        TipoRiga record;
        if (!tabella->GetRiga(riga, record))
            continue;
        // The undo operation needs the row as it was, so it is kept before the loop below changes
        // record.
        const TipoRiga prima = record;
        bool cambiata = false;
        for (int colonna = colonnaMin; colonna <= colonnaMax; ++colonna) {
            const QModelIndex indice = m_modello->index(riga, colonna);
            const TipoColonna definizione = m_modello->GetColonna(colonna);
            // Columns without a valid definition or with a cell that cannot be edited are passed
            // over, while the other columns of the row are still filled.
            if (!definizione.IsValid() || !m_modello->IsEditabile(indice))
                continue;
            const int ncd = definizione.GetNrCampoDati();
            QString valore;
            tabella->CampoDatiGet(sorgente, ncd, valore);
            const PosizioneCella posizione(tabella->GetId(),
                                           RigaList::IdListaBase,
                                           riga,
                                           ncd,
                                           PosizioneCella::OP_MODIFICA_CELLA);
            // The call stands to the left of the || on purpose: the other way round, the first
            // changed field would make the operator skip the remaining ones.
            cambiata = tabella->SetCampoRigaVerificato(record, posizione, valore) || cambiata;
        }
        if (!cambiata)
            continue;
        // Rows in which no field changed never get here, so they add nothing to the undo step. The
        // old row is recorded before SetRiga() replaces it.
        passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, tabella, riga, 1)
            ->AggiungiRiga(prima, riga);
        tabella->SetRiga(PosizioneCella(tabella->GetId(),
                                        RigaList::IdListaBase,
                                        riga,
                                        PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                        PosizioneCella::OP_MODIFICA_CELLA),
                         record,
                         false);
    }
    if (documento->GetStoriaUndo()->AggiungiPasso(std::move(passo)))
        documento->AggiornaApplicazione();
    // Adding a row shifts the append row, and a cursor standing on it, one down. Cursor and
    // selection are therefore put back on the cells the user had chosen.
    if (aggiunta) {
        m_ui->tbvVista->selectionModel()->clearSelection();
        m_ui->tbvVista->setCurrentIndex(corrente);
        m_ui->tbvVista->selectionModel()->select(
            QItemSelection(m_modello->index(rigaMin, colonnaMin),
                           m_modello->index(selezione.GetRigaMax(), colonnaMax)),
            QItemSelectionModel::Select);
    }
}

// Fills just the cursor cell from the cell above, whatever the selection, then moves right so that
// repeated use works along a row. In the first row, or when tableCheckBeforeEdit() refuses, the
// cursor does not advance.
void TabDatiView::CampoRiprendiDaSopraPoiNext()
{
    if (!GetTabDati())
        return;
    if (EditBarHaFocus()) {
        editBarCellEditorLeaveEdit();
        m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    }
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    m_ui->tbvVista->closePersistentEditor(corrente);
    if (!corrente.isValid() || corrente.row() == 0)
        return;
    if (!tableCheckBeforeEdit(corrente))
        return;
    m_modello->CampoRiprendiDaSopra(m_modello->index(corrente.row() - 1, corrente.column()),
                                    corrente);
    m_ui->tbvVista->selectionModel()->clearSelection();
    // The step to the right starts from the current cell, so the cursor is set on the filled one
    // first.
    m_ui->tbvVista->setCurrentIndex(corrente);
    m_ui->tbvVista->selectNextCell(KorTableView::selectNextRight);
}

// Replaces the value in the cursor cell through the application's RinominaValore(). The order is
// consent, question, checks and then the change, so each refusal leaves the stored value as it
// was.
void TabDatiView::CampoRinomina()
{
    KDTabDati *tabella = GetTabDati();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    if (!tabella || !tabella->GetDocumento() || corrente.row() < 0 || !corrente.isValid())
        return;
    KorCartella *documento = tabella->GetDocumento();
    KorAction *applicazione = documento->GetApplicazione();
    const TipoColonna colonna = m_modello->GetColonna(corrente.column());
    if (!applicazione || !colonna.IsValid())
        return;
    const PosizioneCella posizione(tabella->GetId(),
                                   PosizioneCella::LISTA_PRINCIPALE,
                                   corrente.row(),
                                   colonna.GetNrCampoDati(),
                                   0);
    // Asked before the dialog opens, so the user is not made to type a new name for a value that
    // may not be renamed.
    if (!applicazione->ConsentiRinominaValore(posizione))
        return;
    QString vecchio;
    tabella->CampoDatiGet(corrente.row(), colonna.GetNrCampoDati(), vecchio);
    if (vecchio.isEmpty())
        return;
    // The dialog works with the display text and the table with the stored value. The answer is
    // trimmed and converted back before it is compared with vecchio, so the comparison is between
    // two stored values.
    QString risposta = colonna.GetDefCampo().ValoreInTesto(vecchio);
    if (!Dialoghi()->getText(tr("Rename %1 %2 to").arg(colonna.GetDescrizione(), vecchio),
                             risposta))
        return;
    risposta = risposta.trimmed();
    QString nuovo = colonna.GetDefCampo().TestoInValore(risposta);
    // Runs ahead of the checks, which therefore judge nuovo as this call leaves it.
    applicazione->CampoModificato(posizione, nuovo);
    // Valida() returns 0 for an accepted value. This test comes before the one for an empty value,
    // so an empty answer that the field rejects gets the general message.
    if (colonna.GetDefCampo().Valida(nuovo) != 0
        || !applicazione->ConsentiRinominaCampo(posizione, nuovo)) {
        Dialoghi()->information(tr("New value not valid."));
        return;
    }
    if (nuovo == vecchio) {
        Dialoghi()->information(tr("New value same as precedent."));
        return;
    }
    if (nuovo.isEmpty()) {
        Dialoghi()->information(tr("New value can't be empty."));
        return;
    }
    documento->GetTabelleModificate();
    applicazione->RinominaValore(posizione, nuovo);
    // The derived tables are updated last, so that they start from the renamed value.
    documento->AggiornaTabelleDerivate(1001, 1);
    documento->AggiornaTabelleDerivate(1002, 1);
}
