/*
 * Puts a block of table cells on the clipboard and writes clipboard content back into the table.
 * Copying reads the visible cells of a range through data() and collects them in AppuntiTabella,
 * tagged with this model's id. Pasting goes through ContenutoAppunti: it settles the target block
 * and the refusals first, then writes row by row between a begin and an end notification of the
 * table, gathering a single undo step. The id written by a copy lets a later paste recognise a
 * whole-column block taken from the same model.
 */
#include "base/model/appuntitabella.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/languagedll.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/table/selezionetabella.h"
#include "base/table/stileriga.h"
#include "base/document/storiaundo.h"
#include "base/services/koraction.h"
#include "system/apptext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Rows from which a paste recalculates the document once instead of each row.
constexpr int kRigheIncollaInBlocco = 5000;

// A pasted cell is one line; tabs go the same way, as the field types would
// drop them and join the words around them.
QString UnaRiga(QString testo)
{
    // Must come before the single characters: "a\r\nb" gives "a b", while replacing \r and \n one
    // by one would leave two spaces.
    testo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const char c : {'\n', '\r', '\t'})
        testo.replace(QLatin1Char(c), QLatin1Char(' '));
    return testo;
}

} // namespace

qulonglong KorTableModel::NuovoIdAppunti()
{
    // The count is incremented before it is returned, so ids start at 1. The atomic keeps them
    // distinct even when models are created on different threads.
    static std::atomic<qulonglong> ultimo{0};
    return ++ultimo;
}

void KorTableModel::copyToClipboard(const SelezioneTabella &selezione)
{
    // An empty selection leaves the clipboard content as it was.
    if (selezione.IsVuota())
        return;
    copyRangeToClipboard(selezione.GetRigaMin(),
                         selezione.GetRigaMax(),
                         selezione.GetColonnaMin(),
                         selezione.GetColonnaMax());
}

void KorTableModel::copyRangeToClipboard(int primaRiga,
                                         int ultimaRiga,
                                         int primaColonna,
                                         int ultimaColonna)
{
    QMimeData *dati = CreaMimeDataAppunti(primaRiga, ultimaRiga, primaColonna, ultimaColonna);
    // The clipboard takes ownership of the mime data here, so it is not deleted in this method.
    if (dati != nullptr)
        QGuiApplication::clipboard()->setMimeData(dati, QClipboard::Clipboard);
}

QMimeData *KorTableModel::CreaMimeDataAppunti(int primaRiga,
                                              int ultimaRiga,
                                              int primaColonna,
                                              int ultimaColonna) const
{
    if (!m_tabDati)
        return nullptr;
    const int numeroRighe = NumeroRigheTabella();
    // For an empty table the limit is -1, so a range that starts at row 0 and holds just the
    // append row does not count as whole columns.
    const int primaRigaTabella = numeroRighe > 0 ? 0 : -1;
    // Whole columns means from the top through the last model row, the append row included. With 3
    // table rows plus the append row, 0..3 qualifies and is then cut to 0..2, while 0..2 does not
    // qualify.
    const bool colonneIntere = primaRiga <= primaRigaTabella && ultimaRiga >= getLastVisibleRow();
    if (colonneIntere)
        ultimaRiga = std::min(ultimaRiga, numeroRighe - 1);
    // Clamped only now, because the whole-column test above needs the original value, which may be
    // -1.
    primaRiga = std::max(primaRiga, 0);

    AppuntiTabella blocco;
    // An upper bound, as hidden columns are counted here but skipped below. The max with 0 covers
    // an empty range, such as an ultimaRiga of -1 after the cut above.
    blocco.Riserva(std::max(ultimaRiga - primaRiga + 1, 0),
                   std::max(ultimaColonna - primaColonna + 1, 0));
    // The font of each row style, made once: most cells share a few.
    QHash<int, QFont> fonts;
    // One cell filled again for each: a fresh one would make the application
    // font again, under its lock, for every cell.
    AppuntiTabella::Cella cella;
    for (int riga = primaRiga; riga <= ultimaRiga; ++riga) {
        const TipoRiga *record = Riga(riga);
        // The append row has no record and goes in with id 0.
        blocco.IniziaRiga(record ? record->id : 0);
        for (int c = primaColonna; c <= ultimaColonna; ++c) {
            const TipoColonna *colonna = Colonna(c);
            if (!colonna || !colonna->IsVisible())
                continue;
            const QModelIndex indice = index(riga, c);
            cella.ncd = colonna->GetNrCampoDati();
            cella.testoVisualizzato = data(indice, Qt::DisplayRole).toString();
            cella.testoModifica = data(indice, Qt::EditRole).toString();
            cella.valore = TestoInterno(riga, *colonna);
            const int stile = StileFont(riga, *colonna);
            // The first cell met with a style supplies the font for the later cells of that style,
            // so the font role is asked for once per style.
            auto font = fonts.constFind(stile);
            if (font == fonts.constEnd())
                font = fonts.insert(stile, data(indice, Qt::FontRole).value<QFont>());
            cella.font = *font;
            cella.tipoCampo = colonna->GetTipoCampo();
            cella.nomeXml = colonna->GetNomeCampoXML();
            blocco.AggiungiCella(cella);
        }
    }
    return blocco.CreaMimeData(StileRiga::GetFont(0, 100).family(), m_idAppunti, colonneIntere);
}

KorTableModel::RisultatoIncolla KorTableModel::pasteFromClipboard(const QModelIndex &corrente,
                                                                  const SelezioneTabella &selezione,
                                                                  bool inserisci,
                                                                  QModelIndex &indiceFinale)
{
    return IncollaMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard),
                           corrente,
                           selezione,
                           inserisci,
                           indiceFinale);
}

QList<QStringList> KorTableModel::parseTabText(const QString &testo)
{
    return AppuntiTabella::parseTabText(testo);
}

QList<QStringList> KorTableModel::parseHtmlTable(const QString &testo)
{
    return AppuntiTabella::parseHtmlTable(testo);
}

// pasteOk also covers the cases where nothing was written: no table, no usable content or no valid
// start cell. indiceFinale is set only when the paste changed something, so the caller must give
// it a sensible value beforehand.
KorTableModel::RisultatoIncolla KorTableModel::IncollaMimeData(const QMimeData *dati,
                                                               const QModelIndex &corrente,
                                                               const SelezioneTabella &selezione,
                                                               bool inserisci,
                                                               QModelIndex &indiceFinale)
{
    if (!m_tabDati)
        return pasteOk;
    const ContenutoAppunti contenuto = ContenutoAppunti::Leggi(dati);
    // Rows without cells write nothing; dropping them here keeps the repeat
    // loops below moving.
    QList<QStringList> righe;
    for (const QStringList &riga : contenuto.righe) {
        if (!riga.isEmpty())
            righe.append(riga);
    }
    if (contenuto.vuoto || righe.isEmpty())
        return pasteOk;

    // Target block: unbounded from a single cell; a larger selection bounds the
    // block it can hold and repeats a smaller one until it is full.
    const bool cellaSingola = selezione.IsVuota() || selezione.IsCellaSingola();
    int rigaInizio = corrente.row();
    int colonnaInizio = corrente.column();
    bool righeLimitate = false;
    bool colonneLimitate = false;
    const int rigaFine = selezione.GetRigaMax();
    const int colonnaFine = selezione.GetColonnaMax();
    if (!cellaSingola) {
        rigaInizio = selezione.GetRigaMin();
        colonnaInizio =
            selezione.IsRigheIntere() ? ColonnaVisibileSuccessiva(-1) : selezione.GetColonnaMin();
        int n = 0;
        for (int riga = selezione.GetRigaMin(); riga < rigaFine; ++riga) {
            if (IsRigaProtetta(riga))
                return protectedRow;
            ++n;
        }
        // n leaves out the last selected row, so this holds only for a block with fewer rows than
        // the selection. With rows 2..5 selected n is 3: 3 rows are repeated up to row 5, 4 rows
        // fit exactly, and 5 rows are all written, running past the selection.
        righeLimitate = righe.size() <= n;
        int m = 0;
        for (int c = selezione.GetColonnaMin(); c < colonnaFine; ++c) {
            const TipoColonna *colonna = Colonna(c);
            if (colonna && colonna->IsVisible())
                ++m;
        }
        // The same test across, counting visible columns. The width of the first clipboard row
        // stands for the whole block.
        colonneLimitate = righe.first().size() <= m;
    }
    if (rigaInizio < 0 || colonnaInizio < 0)
        return pasteOk;

    // A whole-column block copied from this same model is accepted only from row 0. In the other
    // cases it is written once from the start row, never repeated down the selection.
    if (contenuto.colonneIntere) {
        if (contenuto.stessoProcesso && contenuto.idTabella == QString::number(m_idAppunti)
            && rigaInizio > 0)
            return beyondLimits;
        righeLimitate = false;
    }

    const int numeroRighe = NumeroRigheTabella();
    // Existing target rows are tested for protection. The first position past the main list asks
    // instead whether the table takes new rows, and that one answer holds for the rest.
    for (int i = 0; i < righe.size(); ++i) {
        const int riga = rigaInizio + i;
        if (riga < numeroRighe) {
            if (IsRigaProtetta(riga))
                return protectedRow;
            continue;
        }
        if (m_tabDati->IsSolaLettura())
            return protectedTable;
        break;
    }
    // Inserted rows need a table that takes new rows just as appended ones do.
    if (inserisci && m_tabDati->IsSolaLettura())
        return protectedTable;

    // Rows that come or go need a model reset; cell changes alone one all-data
    // refresh at the end.
    const int ultimaRigaScritta = righeLimitate ? rigaFine : rigaInizio + int(righe.size()) - 1;
    // Decided before the first write, because the begin notification has to precede the changes.
    // With 10 rows, a start at row 8 and 3 clipboard rows, the last row written is 10, so a row is
    // appended and a reset is needed.
    const bool cambiaRighe = inserisci || ultimaRigaScritta >= numeroRighe;
    if (cambiaRighe)
        m_tabDati->NotifyViewBeginResetTable();
    else
        m_tabDati->NotifyViewBeginAllDataChange();

    // A paste over many rows writes its cells without the application's
    // recalculation of each row and recalculates the document once at the
    // end: the same result, without a row-by-row update of every balance.
    const bool inBlocco = righeLimitate ? rigaFine - rigaInizio + 1 >= kRigheIncollaInBlocco
                                        : righe.size() >= kRigheIncollaInBlocco;
    KorAction *applicazione = m_tabDati->GetApplicazione();
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_INCOLLA));
    // Read before any write, so that the undo operations carry the state from before the paste.
    const bool modificatoPrima = m_tabDati->IsModificato();
    const LangModule *lingua = LanguageDll::Instance()->GetLangModuleProgramma();
    const int ultimaVisibile = UltimaColonnaVisibile();
    bool cambiato = false;
    int riga = std::min(rigaInizio, NumeroRigheTabella());
    int colonnaSuccessiva = colonnaInizio;
    int indiceRiga = 0;
    // One pass per target row. A bounded paste restarts the block when it runs out: 2 clipboard
    // rows over rows 4..8 are written as 1, 2, 1, 2, 1.
    while (true) {
        if (indiceRiga >= righe.size()) {
            if (!righeLimitate || riga > rigaFine)
                break;
            indiceRiga = 0;
        }
        const QStringList &celle = righe.at(indiceRiga++);

        if (inserisci || riga >= NumeroRigheTabella()) {
            riga = std::min(riga, NumeroRigheTabella());
            // The row position is clamped to the end of the list first, so the undo operation and
            // the insertion name the same row.
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, m_tabDati, riga, 1);
            insertRow(riga);
            // An inserted row is a change even when none of its cells takes a value.
            cambiato = true;
        }
        // Copy of the row before its cells are written; it becomes the old content in the undo
        // operation below.
        TipoRiga prima;
        m_tabDati->GetRiga(riga, prima);

        bool rigaCambiata = false;
        int colonna = colonnaInizio;
        int indiceCella = 0;
        while (true) {
            if (indiceCella >= celle.size()) {
                if (!colonneLimitate || colonna > colonnaFine)
                    break;
                indiceCella = 0;
            }
            const QString testo = UnaRiga(celle.at(indiceCella++));
            if (colonna > ultimaVisibile)
                break;
            const TipoColonna *definizione = Colonna(colonna);
            // A cell that cannot be edited is skipped but still uses up its clipboard text, so the
            // texts after it stay in their columns.
            if (definizione && definizione->IsValid() && IsEditabile(index(riga, colonna))
                && (!colonneLimitate || colonna <= colonnaFine)) {
                const QString valore = definizione->GetDefCampo().TestoInValore(testo, lingua);
                const PosizioneCella posizione(m_tabDati->GetId(),
                                               RigaList::IdListaBase,
                                               riga,
                                               definizione->GetNrCampoDati(),
                                               PosizioneCella::OP_MODIFICA_CELLA);
                const bool scritto = inBlocco && applicazione
                                         ? m_tabDati->CampoDatiSetSenzaRicalcolo(posizione, valore)
                                         : m_tabDati->CampoDatiSet(posizione, valore);
                if (scritto)
                    rigaCambiata = true;
            }
            const int successiva = ColonnaVisibileSuccessiva(colonna);
            // At the last visible column the search returns the column itself. Adding 1 moves past
            // it and ends the row; otherwise the remaining texts would overwrite that same cell.
            colonna = successiva == colonna ? colonna + 1 : successiva;
            if (colonneLimitate && colonna > colonnaFine)
                break;
        }
        colonnaSuccessiva = colonna;

        if (rigaCambiata) {
            cambiato = true;
            // With inserisci the row is new and its insertion is already recorded, so there is no
            // older content to keep.
            if (!inserisci) {
                OperazioneUndo *operazione = passo->AggiungiOperazioneRiga(
                    OperazioneUndo::RIGHE_MODIFICATE, m_tabDati, riga, 1);
                operazione->AggiungiRiga(prima, riga);
                operazione->modificatoPrima = modificatoPrima;
            }
        }
        ++riga;
        // Ends a bounded paste in the middle of the block too; the test at the top of the loop
        // runs only when the block is used up.
        if (righeLimitate && riga > rigaFine)
            break;
    }

    if (cambiato) {
        // Both counters stand one step past the last position. After a last row filling columns 2
        // and 3, with 4 visible, the column counter is 4 and the index falls on column 3.
        indiceFinale = index(riga - 1, ColonnaVisibilePrecedente(colonnaSuccessiva));
        if (KorCartella *documento = m_tabDati->GetDocumento())
            documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
        // Same condition as the writes without recalculation above; the two must stay in step, or
        // those cells would never be recalculated.
        if (inBlocco && applicazione)
            applicazione->Ricalcola();
        AggiornaApplicazione();
    }
    // Closes the notification opened before the writes, using the same flag. A return added
    // between the two would leave it open.
    if (cambiaRighe)
        m_tabDati->NotifyViewEndResetTable(false);
    else
        m_tabDati->NotifyViewEndAllDataChange(false);
    return pasteOk;
}
