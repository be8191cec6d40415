/*
 * Merges accounts or categories from another accounting file, or from text with column headers,
 * into a table of the open document. The reading methods bring the source rows into the layout of
 * the target table in m_righe, and ImportaRighe then matches them one by one, updating the rows it
 * finds and inserting the others near their source neighbours. Two indexes replace repeated table
 * scans and must follow each insertion. The former rows, and the former settings if options were
 * stored, form one undo step.
 */
#include "korapp/doppiaba/import/importaconti.h"

#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/doppiamsg.h"
#include "system/apptext.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace {

constexpr int kCambioRicalcolo = 6;

// The first character decides: ".P1", ",C1" and ";S1" are cost centres, "1000" and an empty
// account are not.
bool IsCentroCosto(const QString &conto)
{
    return !conto.isEmpty()
           && (conto.at(0) == QLatin1Char('.') || conto.at(0) == QLatin1Char(',')
               || conto.at(0) == QLatin1Char(';'));
}

// First row of a field value, in list order; kept up to date on inserts, so
// the result equals a scan of the table from the top.
class IndiceCampo
{
public:
    IndiceCampo(const RigaList &righe, int ncd)
        : m_righe(righe)
        , m_ncd(ncd)
    {
        Ricostruisci();
    }
    int Trova(const QString &testo) const { return m_prima.value(testo, -1); }
    // A row was inserted at indice: later rows move down by one.
    void Inserita(int indice)
    {
        // Call this once, right after the row is in the list. With A at 0 and B at 2, inserting
        // another B at 1 first moves the old B to 3; then, as 1 is less than 3, the new row
        // becomes the first B.
        for (auto it = m_prima.begin(); it != m_prima.end(); ++it)
            if (it.value() >= indice)
                ++it.value();
        const QString testo = m_righe.At(indice).CampoDatiGetString(m_ncd);
        const int attuale = Trova(testo);
        if (attuale < 0 || indice < attuale)
            m_prima.insert(testo, indice);
    }

private:
    void Ricostruisci()
    {
        m_prima.clear();
        // Runs from the bottom up, so that for duplicate values the topmost row is written last
        // and wins.
        for (int i = m_righe.Count() - 1; i >= 0; --i)
            m_prima.insert(m_righe.At(i).CampoDatiGetString(m_ncd), i);
    }
    // Must be the table's live list, since Inserita reads the new row from it; a copy would not
    // contain that row. The list has to outlive the index.
    const RigaList &m_righe;
    int m_ncd;
    QHash<QString, int> m_prima;
};

} // namespace

ImportaConti::ImportaConti(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti)
    : ImportaContaBase(destinazione, nomeSorgente, daAppunti)
{
    if (m_destinazione)
        parametri.LeggiDaDocumento(m_destinazione->GetCartella(), ImportaConti_Parametri::Chiave(),
                                   QStringLiteral("FILENAME_") + nomeSorgente);
    parametri.csNomeFile = nomeSorgente;
}

// For callers that bring their own options: no dialog is shown, and stored options are neither
// read nor written. The fields are copied one by one, so a new option has to be added here as
// well.
ImportaConti::ImportaConti(ContBase *destinazione,
                           const QString &nomeSorgente,
                           const ImportaConti_Parametri &dati,
                           bool daAppunti)
    : ImportaContaBase(destinazione, nomeSorgente, daAppunti)
    , m_mostraDialogo(false)
{
    parametri.lastPage = dati.lastPage;
    parametri.opSostDescrizione = dati.opSostDescrizione;
    parametri.opSostSaldoAper = dati.opSostSaldoAper;
    parametri.opAggNuovi = dati.opAggNuovi;
    parametri.opCentriCosto = dati.opCentriCosto;
    parametri.opRiservato = dati.opRiservato;
    parametri.csNomeFile = nomeSorgente;
}

bool ImportaConti::ImportaAc2(KDTabDati *tabella)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!tabella || !mgr)
        return false;
    KorCartella *sorgente =
        mgr->LeggiDaFile(m_nomeSorgente, QString(), false, false, false, false, false);
    if (!sorgente)
        return false;
    auto *app = qobject_cast<ContBase *>(sorgente->GetApplicazione());
    KDTabDati *tabSorgente = nullptr;
    if (app) {
        // For a categories target the source's categories are preferred; a source without that
        // table supplies its accounts instead.
        if (destinazioneCategorie)
            tabSorgente = app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
        if (!tabSorgente)
            tabSorgente = app->GetTabellaConti(ContBase::ID_TAB_CONTI);
    }
    if (!tabSorgente) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgTestoExtra(DoppiaMsg(DoppiaMsg::NON_DOPPIA),
                                          sorgente->GetNomeFile().isEmpty()
                                              ? m_nomeSorgente
                                              : sorgente->GetNomeFile());
        mgr->RilasciaCartella(sorgente, false);
        return false;
    }
    // The conversion needs the source table for its column layout, so it has to happen before the
    // source document is released.
    m_righe = ConvertiRighe(tabSorgente->GetRigaList(RigaList::IdListaBase), tabSorgente, tabella,
                            true);
    mgr->RilasciaCartella(sorgente, false);
    return ImportaRighe(tabella);
}

bool ImportaConti::ImportaTxtColHeader(KDTabDati *tabella)
{
    if (!tabella)
        return false;
    ListaContCampo record;
    if (!LeggiTesto(record))
        return false;
    ContCampo mappa;
    LeggiIntestazione(tabella, record, mappa);
    m_righe.Clear();
    RecordInRighe(record, mappa, m_righe);
    ConvertiValoriRighe(tabella, 1, m_righe);
    return ImportaRighe(tabella);
}

bool ImportaConti::ImportaRighe(KDTabDati *tabella)
{
    if (!tabella || !m_destinazione)
        return false;
    // Stays null when no options are stored, and then the undo step leaves the settings table
    // alone.
    std::unique_ptr<RigaList> impostazioniPrima;
    KorCartella *cartella = m_destinazione->GetCartella();
    if (m_mostraDialogo) {
        ImportaConti_Parametri copia(parametri);
        if (!IDialoghiConta::Get()->DlgImportaConti(m_destinazione, copia, destinazioneCategorie,
                                                    ToolMgr::GetMainWidget()))
            return false;
        parametri = copia;
        if (KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr) {
            impostazioniPrima =
                std::make_unique<RigaList>(impostazioni->GetRigaList(RigaList::IdListaBase));
            parametri.ScriviInDocumento(cartella, ImportaConti_Parametri::Chiave(),
                                        QStringLiteral("FILENAME_") + m_nomeSorgente);
            impostazioni->NotifyViewResetTable();
        }
    }
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), m_righe.Count());
    // Two different things: prima is a copy that keeps the old rows for undo, while righe refers
    // to the live list and sees each insertion, as the indexes need.
    const RigaList prima = tabella->GetRigaList(RigaList::IdListaBase);
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const bool multiDivisa = m_destinazione->GetDatiBaseConta().conMultiDivisa;
    // With multi-currency the opening balance is taken over in the account's currency, otherwise
    // in the plain opening column.
    const int ncdApertura =
        multiDivisa ? CampiConti::OpeningCurrency : CampiConti::Opening;
    IndiceCampo perGruppo(righe, CampiConti::Group);
    IndiceCampo perConto(righe, CampiConti::Account);
    int ancora = -1;
    bool modificato = false;
    QList<int> inserite;
    for (int i = 0; i < m_righe.Count(); ++i) {
        // Stopping keeps the rows handled so far; they are still recalculated and can be undone in
        // one step.
        if (WaitTool *tool = attesa.GetWaitTool())
            if (!tool->Step())
                break;
        const TipoRiga &nuova = m_righe.At(i);
        const QString conto = nuova.CampoDatiGetString(CampiConti::Account);
        const QString descrizione = nuova.CampoDatiGetString(CampiConti::Description);
        const QString gruppo = nuova.CampoDatiGetString(CampiConti::Group);
        const QString sezione = nuova.CampoDatiGetString(CampiConti::Section);
        int trovata = -1;
        // The group identifies a row first, then the section together with its description, then
        // the account. Sections need no index because TrovaRiga2 searches the live list.
        if (!gruppo.isEmpty()) {
            trovata = perGruppo.Trova(gruppo);
        } else if (!sezione.isEmpty()) {
            if (!righe.TrovaRiga2(CampiConti::Section, sezione, CampiConti::Description,
                                  descrizione, trovata))
                trovata = -1;
        } else if (!conto.isEmpty()) {
            trovata = perConto.Trova(conto);
        } else {
            // A source row without any of these keys is not inserted but moves the anchor on:
            // after an account found at 4 and one blank row, a new account goes in at 6, below the
            // row at 5.
            ++ancora;
            continue;
        }
        // The anchor follows a match even if the options then leave that row unchanged, so later
        // new rows keep their place.
        if (trovata >= 0)
            ancora = trovata;
        if (IsCentroCosto(conto) && !parametri.opCentriCosto)
            continue;
        if (trovata < 0) {
            if (!parametri.opAggNuovi)
                continue;
            const int posizione = std::min(ancora + 1, tabella->GetNumeroRighe());
            if (!tabella->RigaInserisci(posizione, nuova, true))
                continue;
            // Row numbers noted earlier have to follow the insertion, as they are used for the
            // recalculation after the loop.
            for (int &r : inserite)
                if (r >= posizione)
                    ++r;
            inserite.append(posizione);
            // Both indexes are told about each insertion, whichever key the new row has, because
            // the rows below it move in both.
            perGruppo.Inserita(posizione);
            perConto.Inserita(posizione);
            ancora = posizione;
            modificato = true;
            continue;
        }
        if (parametri.opSostDescrizione) {
            tabella->CampoDatiSet(trovata, CampiConti::Description, descrizione);
            modificato = true;
        }
        // Opening balances are replaced only in the accounts table. An empty opening in the source
        // overwrites the existing one.
        if (!destinazioneCategorie && parametri.opSostSaldoAper) {
            tabella->CampoDatiSet(trovata, ncdApertura, nuova.CampoDatiGetString(ncdApertura));
            modificato = true;
        }
    }
    for (int r : inserite)
        m_destinazione->RicalcolaRigaTabella(tabella->GetId(), r, kCambioRicalcolo);
    tabella->NotifyViewResetTable();
    // The result is true even when nothing changed; a step is added only for real changes and
    // while the history is enabled.
    if (modificato && cartella && cartella->GetStoriaUndo()->IsAbilitato()) {
        auto passo = std::make_unique<ListaOperazioniUndo>(ContaText(ContaText::UNDO_IMPORTACONTI));
        passo->AggiungiCopiaLista(tabella, RigaList::IdListaBase)->SetRighe(prima);
        // The options stored by this import go back with the rows.
        if (impostazioniPrima)
            passo->AggiungiOperazione(OperazioneUndo::RIGALIST_SOSTITUITA,
                                      cartella->TabellaImpostazioni())
                ->SetRighe(*impostazioniPrima);
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }
    return true;
}
