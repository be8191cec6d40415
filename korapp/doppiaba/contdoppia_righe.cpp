/*
 * Routes row edits of a double-entry document to the handler of the table concerned, and supplies
 * the completion lists offered while a cell is being typed in. RicalcolaRiga and
 * ControllaModificaRiga share the same handlers and differ mainly in the flag they pass. For
 * completion, CompletaFormatoTesto first marks which cells offer a list, and
 * AggiornaRigaModificata then fills the model by table and column. Cells not handled here fall
 * through to ContBase. Several lists depend on optional tables, so the table pointers are tested
 * before use.
 */
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/model/smartfillbase.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/tipocampoconparti.h"

#include <QSet>

namespace {

// Accounts.
constexpr int kContoDifferenzaCambio = 1062;

// Transactions.
constexpr int kContoDare = 1350;
constexpr int kContoAvere = 1351;

// Items, Totals and VAT codes.
constexpr int kItemDivisa = 1017;
constexpr int kTotaliGruppo = 1010;
constexpr int kTotaliDescrizione = 1012;

} // namespace

// Completes a transaction row that is handed over directly: the position carries row -1, so the
// helpers have to work on riga and not on a table index. VAT completion comes before the currency
// steps, and ControllaMovimento fills mov, which CompletaDivisaNuovaRiga then needs.
void ContDoppia::NotificaModifica(int idTabella, TipoRiga &riga)
{
    if (idTabella != ID_TAB_MOVIMENTI || (!datiBaseConta.conIva && !datiBaseConta.conMultiDivisa))
        return;
    const PosizioneCella posizione(ID_TAB_MOVIMENTI, PosizioneCella::LISTA_PRINCIPALE, -1, 0, 0);
    if (datiBaseConta.conIva)
        CompletaIvaDaConti(riga, posizione, false);
    if (datiBaseConta.conMultiDivisa) {
        TipoMovDoppia mov;
        ControllaMovimento(posizione, riga, mov);
        CompletaDivisaNuovaRiga(riga, mov);
    }
}

// Passes true to the handlers, which asks them to recalculate. The modified-row cache is emptied
// before accounts and transactions are handled, so that these handlers do not start from values
// cached for an earlier row. The result is true on each path, also when the table does not exist.
bool ContDoppia::RicalcolaRiga(const PosizioneCella &posizione)
{
    if (TabellaDocumento(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
        SvuotaCacheRigaModificata();
        RicalcolaConto(true, posizione);
        break;
    case ID_TAB_MOVIMENTI:
        SvuotaCacheRigaModificata();
        RicalcolaMovimento(true, posizione);
        break;
    case ID_TAB_CAMBI:
        RicalcolaRigaCambi(true, posizione);
        break;
    case ID_TAB_BUDGET:
        RicalcolaMovimentoBudget(true, posizione);
        break;
    case ID_TAB_ITEMS:
        AggiornaRigaItems(true, posizione);
        break;
    case ID_TAB_CODICIIVA:
        AggiornaRigaCodIva(true, posizione);
        break;
    case 1001:
        AzzeraColonneCalcolate(posizione);
        break;
    default: // the account card holds copies
        break;
    }
    return true;
}

// Same dispatch as RicalcolaRiga with false passed on. For the exchange table this has no effect,
// since RicalcolaRigaCambi returns at once on false. Table 1001 has no case here, so its
// calculated columns are cleared only by RicalcolaRiga.
bool ContDoppia::ControllaModificaRiga(const PosizioneCella &posizione)
{
    if (GetCartella() == nullptr || GetCartella()->GetDataUnit(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
        SvuotaCacheRigaModificata();
        RicalcolaConto(false, posizione);
        break;
    case ID_TAB_MOVIMENTI:
        SvuotaCacheRigaModificata();
        RicalcolaMovimento(false, posizione);
        break;
    case ID_TAB_CAMBI:
        RicalcolaRigaCambi(false, posizione);
        break;
    case ID_TAB_BUDGET:
        RicalcolaMovimentoBudget(false, posizione);
        break;
    case ID_TAB_ITEMS:
        AggiornaRigaItems(false, posizione);
        break;
    case ID_TAB_CODICIIVA:
        AggiornaRigaCodIva(false, posizione);
        break;
    default:
        break;
    }
    return true;
}

void ContDoppia::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    const int id = posizione.idTabella;
    const bool movimenti = id == ID_TAB_MOVIMENTI || id == ID_TAB_BUDGET || id == ID_TAB_SCHEDACONTO
                           || IsTabellaMovimentiMemorizzati(id);
    // Column numbers have a meaning only within their table, so the table is tested before the
    // column.
    if (movimenti) {
        switch (posizione.campo) {
        case kContoDare:
        case kContoAvere:
            formato.conParti = true;
            formato.completamento = true;
            formato.chiaveIntera = true;
            break;
        case CampiMovDoppia::ExchangeCurrency:
            formato.completamento = true;
            formato.chiaveIntera = true;
            break;
        case CampiMovDoppia::ExchangeRate:
            if (tabCambi != nullptr)
                formato.completamento = true;
            break;
        default:
            break;
        }
    }
    // The base class runs for every cell, after the settings above, and receives them in formato.
    ContBase::CompletaFormatoTesto(posizione, formato);
}

// Fills modello for the cell described by richiesta. With modo 0 the filter is empty, whatever the
// cell holds; otherwise it is the upper-cased text. A branch whose table is absent clears the
// model before leaving, so suggestions from the previous cell do not stay visible.
void ContDoppia::AggiornaRigaModificata(const FormatoTesto &richiesta,
                                        const QString &testo,
                                        int posizioneCursore,
                                        int modo,
                                        SmartListModel *modello)
{
    if (modello == nullptr)
        return;
    const QString maiuscolo = testo.toUpper();
    const QString filtro = modo != 0 ? maiuscolo : QString();
    const int id = richiesta.idTabella;
    const int campo = richiesta.campo;
    const bool movimenti = id == ID_TAB_MOVIMENTI || id == ID_TAB_BUDGET || id == ID_TAB_SCHEDACONTO
                           || IsTabellaMovimentiMemorizzati(id);

    if (id == ID_TAB_CONTI && campo == CampiConti::BClass) {
        if (tabTotali == nullptr) {
            modello->korClear();
            return;
        }
        SmartFillBase fill(&tabTotali->GetRighe(), filtro, kTotaliGruppo, kTotaliDescrizione);
        fill.csCaratteriEsclusi = QStringLiteral("0");
        fill.TrovaRighe(modello);
    } else if ((id == ID_TAB_CONTI && campo == CampiConti::Currency)
               || (id == ID_TAB_ITEMS && campo == kItemDivisa)) {
        SuggerisciDivise(filtro, modello);
    } else if (id == ID_TAB_CONTI && campo == CampiConti::VatCode) {
        if (tabCodiciIva == nullptr) {
            modello->korClear();
            return;
        }
        SmartFillBase fill(&tabCodiciIva->GetRighe(), filtro, CampiCodIva::VatCode, CampiCodIva::Description);
        fill.nrColonnaDisabilita = CampiCodIva::Disable;
        fill.nrLimite = GetLimiteSuggerimenti();
        fill.TrovaRighe(modello);
    } else if (id == ID_TAB_CONTI && campo == kContoDifferenzaCambio) {
        // Up to two accounts, profit and loss, joined by ';'.
        const TipoCampoConParti parti{QLatin1Char(';')};
        // The cursor decides which part is being completed. In "3200;42" with the cursor in "42"
        // the index is 1 and only "42" is the search text, so the first account does not restrict
        // the search for the second.
        const int indiceParte = parti.GetPartIndexAtPos(maiuscolo, posizioneCursore);
        const QString parte =
            modo != 0 ? parti.GetPartAtPos(maiuscolo, posizioneCursore) : QString();
        SmartFillBase fill(
            tabConti != nullptr ? &tabConti->GetRighe() : nullptr, parte, CampiConti::Account, CampiConti::Description);
        fill.nrColonnaDisabilita = CampiConti::Disable;
        fill.csCaratteriEsclusi = QStringLiteral(".,;:");
        fill.nrLimite = GetLimiteSuggerimenti();
        if (indiceParte >= 1)
            fill.csPrefissoRisultato = QStringLiteral(";");
        modello->korClear();
        fill.TrovaRighe(modello);
        const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
        // Inserted after the search and at index 0, so this choice heads the list whatever has
        // been typed.
        modello->korInsertPair(
            0,
            QStringLiteral("0;0"),
            DoppiaText(DoppiaText::TXT_EXCLUDE_FROMREEVALUATION).GetText(lingua));
    } else if (movimenti && (campo == kContoDare || campo == kContoAvere)) {
        // Receives the whole upper-cased text and the cursor instead of filtro, because these
        // cells can hold several parts; modo does not blank the text here.
        SuggerisciConti(maiuscolo, posizioneCursore, true, false, modello);
    } else if (movimenti && campo == CampiMovDoppia::ExchangeCurrency && tabCambi != nullptr) {
        SuggerisciDivise(filtro, modello);
    } else if (id == ID_TAB_CONTI && campo == CampiConti::Section) {
        TipoRiga riga;
        // Without the table, riga stays an empty row and the section list is built from that.
        if (tabConti != nullptr)
            tabConti->GetRiga(richiesta.riga, riga);
        modello->korClear();
        CompletaListaSezioni(filtro, posizioneCursore, riga, modello);
    } else if (movimenti && campo == CampiMovDoppia::ExchangeRate && tabCambi != nullptr) {
        TipoRiga riga;
        if (KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(id) : nullptr)
            tabella->GetRiga(richiesta.riga, riga);
        modello->korClear();
        // The text goes on as typed here, neither upper-cased nor blanked by modo.
        CompletaListaCambi(riga, testo, modello);
    } else {
        ContBase::AggiornaRigaModificata(richiesta, testo, posizioneCursore, modo, modello);
    }
}

// Searches a temporary list made of the exchange table's rows, then the base currency, then the
// reference currencies, so currencies that occur only as a reference are offered too. With rows
// USD and CHF, both against EUR, and base EUR, the additions come to a single EUR.
void ContDoppia::SuggerisciDivise(const QString &testo, KorPairModel *modello) const
{
    if (modello == nullptr)
        return;
    modello->korClear();
    if (tabCambi == nullptr)
        return;
    RigaList divise;
    divise.AppendRighe(tabCambi->GetRighe(), false);
    QSet<QString> presenti;
    // The set only guards the additions below; a currency that has several rows in the exchange
    // table keeps them all in the temporary list.
    for (int i = 0; i < divise.Count(); ++i)
        presenti.insert(divise.At(i).CampoDatiGetString(StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA));
    const auto aggiungi = [&](const QString &divisa, const QString &descrizione) {
        if (divisa.isEmpty() || presenti.contains(divisa))
            return;
        presenti.insert(divisa);
        TipoRiga riga;
        riga.CampoDatiSetString(StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, divisa);
        riga.CampoDatiSetString(StoricoCambi::CD_CAMBI_DES, descrizione);
        divise.AppendRiga(riga, false);
    };
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    // The base currency goes in before the reference currencies: whichever comes first takes the
    // entry, and only this call supplies a description.
    aggiungi(datiBaseConta.divisaBase, DoppiaText(DoppiaText::PRO_TXT_DIVISABASE).GetText(lingua));
    const RigaList &cambi = tabCambi->GetRighe();
    for (int i = 0; i < cambi.Count(); ++i)
        aggiungi(cambi.At(i).CampoDatiGetString(StoricoCambi::CD_CAMBI_DIVISARIF), QString());
    SmartFillBase fill(&divise, testo, StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, StoricoCambi::CD_CAMBI_DES);
    fill.TrovaRighe(modello);
}
