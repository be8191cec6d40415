// Find, replace and go to row on the table page. The walk over the cells and
// the comparison belong to the model and the search record; the page supplies
// the start, the selection and what the user sees.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "base/table/tipocolonna.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <memory>

namespace {

// The search position of an index; (-1, -1) for none.
::Posizione PosizioneRicerca(const QModelIndex &indice)
{
    // Posizione takes the column first, the reverse of QModelIndex: row 7, column 2 becomes
    // Posizione(2, 7).
    return indice.isValid() ? ::Posizione(indice.column(), indice.row()) : ::Posizione(-1, -1);
}

} // namespace

// Opens the dialog with a new record for this table. Options and histories are taken over from the
// last search; start, search text and area come from the page's present state.
void TabDatiView::ApriFinestraRicerca(bool sostituisci)
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return;
    StruFindReplace ultima;
    StruFindReplace::InitPosizioneRicerca(ultima);
    StruFindReplace ricerca(tabella->GetId(), sostituisci);
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    ricerca.start = PosizioneRicerca(corrente);
    ricerca.matchCase = ultima.matchCase;
    ricerca.wholeWordsOnly = ultima.wholeWordsOnly;
    ricerca.allTables = ultima.allTables;
    ricerca.findHistory = ultima.findHistory;
    ricerca.replaceHistory = ultima.replaceHistory;
    ricerca.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    const TipoColonna colonna = m_modello->GetColonna(corrente.column());
    if (corrente.isValid() && colonna.IsValid()) {
        QString valore;
        tabella->CampoDatiGet(corrente.row(), colonna.GetNrCampoDati(), valore);
        // The stored value is turned into text in the program's language, which fits the
        // TESTO_VISUALIZZATO form set above: the preset text is what the cell shows, not its raw
        // value.
        ricerca.searchText = colonna.GetDefCampo().ValoreInTesto(
            valore, LanguageDll::Instance()->GetLangModuleProgramma());
    }
    // A single selected cell is merely the cursor and does not limit the search; from two cells on
    // the selection is preset as the area.
    ricerca.selectedAreaOnly = m_ui->tbvVista->selectionModel()->selectedIndexes().size() > 1;
    IDialoghiTabelle::Get()->FindAndReplace(ricerca, window());
}

void TabDatiView::TestoFind()
{
    ApriFinestraRicerca(false);
}

void TabDatiView::TestoReplace()
{
    ApriFinestraRicerca(true);
}

// Each call starts again from the current cell, so repeated calls advance only if the found cell
// is made current. With selectFoundIndex false the view stays put and the caller reads the hit
// from datiFiRe.found. A failed search adds a message naming the text.
bool TabDatiView::TestoFindNext(StruFindReplace &datiFiRe, bool toPrevious, bool selectFoundIndex)
{
    if (!m_modello)
        return false;
    datiFiRe.start = PosizioneRicerca(m_ui->tbvVista->currentIndex());
    if (m_modello->TrovaSuccessivo(datiFiRe, GetSelezione(), toPrevious)) {
        if (selectFoundIndex) {
            const QModelIndex trovato =
                m_modello->index(datiFiRe.found.riga, datiFiRe.found.colonna);
            m_ui->tbvVista->selectionModel()->setCurrentIndex(trovato,
                                                              QItemSelectionModel::ClearAndSelect);
            m_ui->tbvVista->scrollTo(trovato);
        }
        return true;
    }
    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        KDTabDati *tabella = GetTabDati();
        msg->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_TESTONONTROV),
                                   datiFiRe.searchText,
                                   tabella ? tabella->GetDocumento() : nullptr);
    }
    return false;
}

void TabDatiView::RipetiRicerca(bool indietro)
{
    StruFindReplace ricerca;
    StruFindReplace::InitPosizioneRicerca(ricerca);
    TestoFindNext(ricerca, indietro, true);
    // ricerca is a local record, so its state after the search has to be passed on here, before
    // the method returns.
    StruFindReplace::GetPosizioneRicerca(ricerca);
}

void TabDatiView::TestoFindNext()
{
    RipetiRicerca(false);
}

void TabDatiView::TestoFindPrevious()
{
    RipetiRicerca(true);
}

// Shares the model's TrovaTutti() with TestoReplaceAll; the last argument, false here and true
// there, separates finding from replacing.
int TabDatiView::TestoFindAll(StruFindReplace &datiFiRe)
{
    if (!m_modello)
        return 0;
    datiFiRe.start = PosizioneRicerca(m_ui->tbvVista->currentIndex());
    return m_modello->TrovaTutti(datiFiRe, GetSelezione(), false);
}

// Works on the current cell alone and does not move on. False means that nothing was replaced: no
// current cell, no match, or a protected cell, and only the last of these adds a message.
bool TabDatiView::TestoReplace(StruFindReplace &datiFiRe)
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return false;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    datiFiRe.start = PosizioneRicerca(corrente);
    if (!corrente.isValid()
        || !m_modello->CellaCorrisponde(corrente.row(), corrente.column(), datiFiRe))
        return false;
    // The role delivers the number of the blocking message as text; a missing or non-numeric value
    // becomes 0. Only the two protection reasons stop the replacement.
    const int motivo = corrente.data(KorTableModel::RuoloNonEditabile).toString().toInt();
    if (motivo == AppMsg::ERR_RIGHEPROT || motivo == AppMsg::ERR_COLPROT) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgRecord(AppMsg(AppMsg::ERR_CELLAPROT),
                                   tabella,
                                   corrente.row(),
                                   NcdColonna(corrente.column()));
        return false;
    }
    KorCartella *documento = tabella->GetDocumento();
    // Stays null without a document or with undo switched off, and the model is then given a null
    // step.
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (documento && documento->GetStoriaUndo()->IsAbilitato())
        passo =
            std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_SOSTITUISCI));
    // The model fills the step through a plain pointer while this method still owns it; only
    // afterwards is it moved into the history.
    m_modello->SostituisciInCella(corrente.row(), corrente.column(), datiFiRe, passo.get());
    if (documento) {
        if (passo)
            documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
        // Outside the test for passo, so the application is refreshed even when no undo step was
        // recorded.
        documento->AggiornaApplicazione();
    }
    return true;
}

int TabDatiView::TestoReplaceAll(StruFindReplace &datiFiRe)
{
    if (!m_modello)
        return 0;
    datiFiRe.start = PosizioneRicerca(m_ui->tbvVista->currentIndex());
    return m_modello->TrovaTutti(datiFiRe, GetSelezione(), true);
}

void TabDatiView::VaiAllaRiga()
{
    if (!m_modello)
        return;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    // Users count rows from 1, the model from 0: with row 4 current the dialog proposes 5, and
    // entering 12 leads to model row 11.
    int riga = corrente.isValid() ? corrente.row() + 1 : 1;
    if (!ToolMgr::GetDialoghi()->getInt(tr("Go to row"), riga, 1, m_modello->rowCount()))
        return;
    const int colonna = corrente.isValid() ? corrente.column() : 0;
    const QModelIndex destinazione = m_modello->index(riga - 1, colonna);
    // An empty model has no such index, and the current cell is then left alone.
    if (!destinazione.isValid())
        return;
    m_ui->tbvVista->selectionModel()->setCurrentIndex(destinazione,
                                                      QItemSelectionModel::ClearAndSelect);
    m_ui->tbvVista->scrollTo(destinazione);
}
