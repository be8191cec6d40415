// Sorting the page's table, the work table of extracted rows and the way back
// from an extracted row to its source row.
#include "base/document/estrairighe_motore.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/waittoolguard.h"
#include "base/table/estrairighe_condizione.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tipocolonna.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/struccampichiavisort.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QAction>
#include <QRect>

#include <memory>

namespace {

// Reorders the rows of the shown table in place, or fills the work table with some of them and
// asks for that table to be displayed. The two directions meet in the origin kept by each row, a
// table id and a row number: RigaConOrigine goes from a source row to its extracted copy,
// VaiAllaRigaCollegata from the copy back to the source. Neither extraction nor the way back opens
// a page directly; both emit ShowKorDataUnitRequested, where -1 stands for a row or column that is
// not known. Sorting stays on the same page, so it has to record its own undo step and put the
// selection back after the views are reset.
const QString kPrefissoEstrai = QStringLiteral("EstraiRighe");

// The row of the table whose origin is that source row; -1 when none.
int RigaConOrigine(const KDTabDati *tabella, int rigaOrigine)
{
    if (!tabella || rigaOrigine < 0)
        return -1;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).GetOrigine().riga == rigaOrigine)
            return i;
    }
    return -1;
}

// Text, mime and document columns compare as texts, every other type by value.
bool IsConfrontoNumerico(int tipoCampo)
{
    return tipoCampo != 0 && tipoCampo != 22 && tipoCampo != 24;
}

} // namespace

void TabDatiView::CollegaAzioniOrdina()
{
    using Slot = void (TabDatiView::*)();
    // Actions that were not created are skipped. Each call adds new connections, so running this
    // method twice would make one trigger run its slot twice.
    const auto collega = [this](QAction *azione, Slot slot) {
        if (azione)
            connect(azione, &QAction::triggered, this, slot);
    };
    // The lambda drops the returned table: the method does not have the void signature that Slot
    // requires.
    connect(m_actExtractRows, &QAction::triggered, this, [this] { RigheEstraiStessoContentuto(); });
    // The cast picks the overload without arguments; the name alone is ambiguous because another
    // overload takes a row.
    collega(m_actGoToOrigin, static_cast<Slot>(&TabDatiView::VaiAllaRigaCollegata));
    collega(m_actGoTo, &TabDatiView::VaiAllaRiga);
    collega(m_actFind, static_cast<Slot>(&TabDatiView::TestoFind));
    collega(m_actReplace, static_cast<Slot>(&TabDatiView::TestoReplace));
    collega(m_actFindNext, static_cast<Slot>(&TabDatiView::TestoFindNext));
    collega(m_actFindPrevious, &TabDatiView::TestoFindPrevious);
    collega(m_actStyleDefault, &TabDatiView::StileSetDefault);
    collega(m_actStyle8, &TabDatiView::StileSet8Points);
    collega(m_actStyle10, &TabDatiView::StileSet10Points);
    collega(m_actStyle12, &TabDatiView::StileSet12Points);
    collega(m_actStyle14, &TabDatiView::StileSet14Points);
    collega(m_actStyle12Bold, &TabDatiView::StileSet12PointsBold);
    collega(m_actStyle14Bold, &TabDatiView::StileSet14PointsBold);
    collega(m_actBold, &TabDatiView::StileSetBold);
    collega(m_actItalic, &TabDatiView::StileSetItalic);
    collega(m_actModifyDefaultStyle, &TabDatiView::StileModificaDefault);
    collega(m_actPageBreak, &TabDatiView::TogglePageBreak);
}

// The range that is really sorted is written back into scs, so the caller's structure may come
// back changed. Every early return happens before the undo step is added, so a refused sort leaves
// no empty step in the history.
void TabDatiView::RigheSort(StruCampiChiaviSort &scs)
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return;
    if (tabella->IsSolaLettura()) {
        Messaggio(AppMsg::ERR_TABPROT);
        return;
    }
    SelezioneTabella selezione;
    if (!SelezioneRettangolare(selezione))
        return;
    const int numeroRighe = tabella->GetNumeroRighe();
    if (numeroRighe == 0)
        return;
    // A selection of several rows replaces the range given by the caller. A single cell, a single
    // row or whole columns say nothing about which rows are meant, so in those cases the caller's
    // range is kept if it has one.
    if (scs.sortParziale && !selezione.IsCellaSingola() && selezione.NumeroRighe() > 1
        && !selezione.IsColonneIntere()) {
        // Both ends are included. In a table of 40 rows a selection from 10 to 45 becomes 10 to
        // 39, the last existing row.
        scs.daRigaCompresa = selezione.GetRigaMin();
        scs.aRigaCompresa = std::min(selezione.GetRigaMax(), numeroRighe - 1);
    } else if (scs.sortParziale && (scs.daRigaCompresa < 0 || scs.aRigaCompresa < 0)) {
        // No range from the caller and none in the selection: the whole table.
        scs.sortParziale = false;
    }

    // Without a document, or with its undo history disabled, the sort still runs but cannot be
    // undone.
    KorCartella *documento = tabella->GetDocumento();
    if (documento && documento->GetStoriaUndo()->IsAbilitato()) {
        // The step must be filled before the sort, while the rows are still in their old order.
        auto passo =
            std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_RIGHESORT));
        if (scs.sortParziale) {
            const int prima = std::max(0, scs.daRigaCompresa);
            const int ultima = std::min(scs.aRigaCompresa, numeroRighe - 1);
            // Only the rows inside the range can move, so only they are copied, each with its
            // position. A range from 2 to 5 records 5 - 2 + 1 = 4 rows.
            OperazioneUndo *operazione = passo->AggiungiOperazioneRiga(
                OperazioneUndo::RIGHE_MODIFICATE, tabella, prima, ultima - prima + 1);
            operazione->modificatoPrima = tabella->IsModificato();
            const RigaList &righe = tabella->GetRighe();
            for (int riga = prima; riga <= ultima; ++riga)
                operazione->AggiungiRiga(righe.At(riga), riga);
        } else {
            // A full sort can move any row, so the whole list is kept instead of single rows.
            OperazioneUndo *operazione =
                passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
            operazione->modificatoPrima = tabella->IsModificato();
            operazione->SetRighe(tabella->GetRighe());
        }
        // Ownership of the step passes to the history here; passo is empty afterwards.
        documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }
    // The reset of the views drops the current cell and the selection: the
    // same places are taken again afterwards.
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int rigaCorrente = corrente.row();
    const int colonnaCorrente = corrente.column();
    // Kept as plain row and column numbers, because the model indexes inside a selection range
    // become invalid when the model is reset. A QRect built from two corner points gives the same
    // four numbers back through top, left, bottom and right.
    QList<QRect> blocchi;
    for (const QItemSelectionRange &blocco : selezione.GetSelezione())
        blocchi << QRect(QPoint(blocco.left(), blocco.top()),
                         QPoint(blocco.right(), blocco.bottom()));
    // The sort has to stay between these two notifications, so that the views drop their indexes
    // before the rows move and read the table again afterwards.
    tabella->NotifyViewBeginResetTable();
    tabella->RigheSort(scs);
    tabella->NotifyViewEndResetTable();
    // Runs only if the reset really lost the current cell. Positions are restored, not contents:
    // if row 4 was current, row 4 is current again, whatever row the sort has put there.
    if (rigaCorrente >= 0 && !m_ui->tbvVista->currentIndex().isValid()) {
        // NoUpdate moves the current cell without touching the selection, which is then replaced
        // as a whole by ClearAndSelect below.
        m_ui->tbvVista->selectionModel()->setCurrentIndex(
            m_modello->index(rigaCorrente, colonnaCorrente), QItemSelectionModel::NoUpdate);
        QItemSelection ripristinata;
        for (const QRect &blocco : blocchi)
            ripristinata.select(m_modello->index(blocco.top(), blocco.left()),
                                m_modello->index(blocco.bottom(), blocco.right()));
        m_ui->tbvVista->selectionModel()->select(ripristinata, QItemSelectionModel::ClearAndSelect);
    }
    if (documento)
        documento->AggiornaApplicazione();
}

KDTabDati *TabDatiView::RigheEstrai(StruRigheEstrai &structEstr)
{
    // With -1 no origin can match, so the work table is requested without a row or column to go
    // to.
    return RigheEstrai(structEstr, -1);
}

// Builds the work table from the shown table and asks for it to be displayed, on the copy of
// rigaOrigine if that row was extracted. Returns null, and emits nothing, when there is no table
// or document or when the engine gives no result.
KDTabDati *TabDatiView::RigheEstrai(StruRigheEstrai &structEstr, int rigaOrigine)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !tabella->GetDocumento())
        return nullptr;
    // The engine without conditions or keys only rebuilds the work table
    // (and, for the selection, keeps the selected rows).
    const EstraiRighe_Parametri nessuno;
    // The engine is given the address of the parameters, so they are declared first and outlive
    // it.
    EstraiRighe_Motore motore(&nessuno);
    KDTabDati *estratta = nullptr;
    // tutteLeRighe wins over copiaSelezione: with both set, all the rows are taken and no filter
    // follows.
    if (structEstr.copiaSelezione && !structEstr.tutteLeRighe) {
        estratta = motore.EseguiSelezione(tabella, GetSelezione());
    } else {
        estratta = motore.Esegui(tabella);
        // The filter runs on the work table just built, not on the source, whose rows stay as they
        // are.
        if (estratta && !structEstr.tutteLeRighe)
            estratta->RigheEstrai(structEstr);
    }
    if (!estratta)
        return nullptr;
    // The work table's page opens where this one is.
    SalvaPosizione(estratta->GetChiaveImpostazioni());
    const int riga = RigaConOrigine(estratta, rigaOrigine);
    // The column goes with the row: if the row was not extracted, both are sent as -1.
    emit ShowKorDataUnitRequested(estratta->GetId(), riga, riga >= 0 ? structEstr.campoChiave : -1);
    return estratta;
}

// With whole rows selected it extracts those rows; otherwise it extracts the rows whose value in
// the current column equals that of the current cell. The new condition joins those loaded from
// the favourite, so repeating the command can narrow the result step by step.
KDTabDati *TabDatiView::RigheEstraiStessoContentuto()
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    KorAction *applicazione = documento ? documento->GetApplicazione() : nullptr;
    if (!applicazione || !m_modello)
        return nullptr;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 0);

    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int rigaCorrente = corrente.row();
    const int ncd = corrente.isValid() ? NcdColonna(corrente.column()) : 0;
    // On the work table the source is the table it was extracted from, so that a further
    // extraction searches the full set of rows again and not the previous result.
    const bool daLavoro = tabella->GetId() == KorCartella::IdTabellaLavoro;
    const int idSorgente = daLavoro ? tabella->GetTabellaOrigine() : tabella->GetId();
    KDTabDati *sorgente = documento->GetDataUnit(idSorgente);

    EstraiRighe_Parametri parametri;
    QString idPreferito = tabella->GetPreferitoCorrente();
    QString nomePreferito = tabella->GetParametriPreferito();
    // A favourite of another kind is not reused: an id is built from the source, such as
    // EstraiRighe_Clienti for a table named Clienti, or EstraiRighe_12 when only the id 12 is
    // known. Clearing the name makes the read below use the default one.
    if (!idPreferito.startsWith(kPrefissoEstrai)) {
        idPreferito = kPrefissoEstrai + QLatin1Char('_')
                      + (sorgente ? sorgente->GetNome() : QString::number(idSorgente));
        nomePreferito.clear();
    }
    parametri.tabDatiId = idSorgente;
    IPreferiti preferiti;
    applicazione->InitPreferitiEstraiRighe(preferiti, idPreferito);
    // Must come before the condition on the current cell is added, since it fills parametri with
    // the stored settings.
    preferiti.LeggiPreferito(
        nomePreferito.isEmpty() ? preferiti.GetNomePredefinito() : nomePreferito, parametri);

    KDTabDati *risultato = nullptr;
    const SelezioneTabella selezione = GetSelezione();
    if (selezione.IsRigheIntere()) {
        parametri.copiaSelezione = true;
        EstraiRighe_Motore motore(&parametri);
        // Works on the shown table, because the selected row numbers refer to it and not to the
        // source.
        risultato = motore.EseguiSelezione(tabella, selezione);
        if (risultato)
            risultato->AzzeraPreferito();
    } else {
        const TipoColonna colonna = m_modello->GetColonna(corrente.column());
        const LangModule *lingua = LanguageDll::Instance()->GetLangModuleProgramma();
        QString valore;
        tabella->CampoDatiGet(rigaCorrente, ncd, valore);
        EstraiRighe_Condizione condizione;
        condizione.campoChiave = ncd;
        condizione.tipoConfronto = StruRigheEstrai::Uguale;
        // And means that a row must satisfy this condition together with the loaded ones.
        condizione.tipoOperatore = EstraiRighe_Condizione::OperatoreAnd;
        // The stored form of the edit text, as a typed value would be stored.
        condizione.testoConfronto = colonna.GetDefCampo().TestoInValore(
            colonna.GetDefCampo().ValoreInTesto(valore, lingua), lingua);
        condizione.confrontoNumerico = IsConfrontoNumerico(colonna.GetTipoCampo());
        parametri.AggiungiCondizione(condizione);
        EstraiRighe_Motore motore(&parametri);
        risultato = motore.Esegui(sorgente ? sorgente : tabella);
        // nomePreferito is still filled only when the table already had a favourite of this kind,
        // so an extraction started from an ordinary table saves nothing.
        if (risultato && !idPreferito.isEmpty() && !nomePreferito.isEmpty()
            && (!daLavoro || !risultato->GetPreferitoCorrente().isEmpty())) {
            preferiti.Salva(false);
            risultato->SetPreferitoCorrente(idPreferito, nomePreferito);
        }
    }
    if (!risultato)
        return nullptr;
    const int origine = m_modello->GetRiga(rigaCorrente).GetOrigine().riga >= 0 && daLavoro
                            ? m_modello->GetRiga(rigaCorrente).GetOrigine().riga
                            : rigaCorrente;
    const int riga = RigaConOrigine(risultato, origine);
    emit ShowKorDataUnitRequested(risultato->GetId(), riga, riga >= 0 ? ncd : -1);
    return risultato;
}

void TabDatiView::VaiAllaRigaCollegata()
{
    VaiAllaRigaCollegata(-1);
}

// A currentRiga of zero or more is taken as a row number of the origin table and is sent without a
// column. A negative one means the current cell, whose row supplies the origin.
void TabDatiView::VaiAllaRigaCollegata(int currentRiga)
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !m_modello)
        return;
    int ncd = -1;
    int destinazione = tabella->GetTabellaOrigine();
    if (currentRiga < 0) {
        const QModelIndex corrente = m_ui->tbvVista->currentIndex();
        if (!corrente.isValid())
            return;
        ncd = NcdColonna(corrente.column());
        const TipoRiga riga = m_modello->GetRiga(corrente.row());
        currentRiga = riga.GetOrigine().riga;
        // The origin of the single row comes before that of the table. With table origin 12, a row
        // with origin table 15 and row 7 leads to row 7 of table 15; if its table id is 0, to row
        // 7 of table 12.
        if (riga.GetOrigine().idTabella != 0)
            destinazione = riga.GetOrigine().idTabella;
    }
    // Rows without an origin, such as those added by hand, and tables without a source have
    // nowhere to lead, so nothing is requested.
    if (currentRiga < 0 || destinazione == 0)
        return;
    emit ShowKorDataUnitRequested(destinazione, currentRiga, ncd);
}
