/*
 * Recalculates one row of the account, transaction or budget tables after a cell or a whole row
 * changes, and posts transaction amounts to the accounts they refer to. A row is copied, completed
 * from items, accounts and VAT codes, checked into a TipoContiCassa or TipoMovCassa, and written
 * back if it differs. The applica flag steers the row methods: true writes cells, messages and
 * markers, while false stops short of that, and for transactions it takes the posted amounts away
 * again. Postings of accounts, categories, VAT and cost centres meet in RegistraRiferimento, which
 * also keeps the running difference in datiBaseConta. That shared state also holds the flags
 * asking for groups or budget to be recalculated.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Transactions.
constexpr int kMovCampiBlocco[] = {1050, 1052, 1051, 1053};

// Items.
constexpr int kItemUnita = 1018;
constexpr int kItemPrezzo = 1019;

// Value of TipoRiga::protezione at which a transaction row keeps its cells: it is still checked,
// marked and posted, but nothing is derived into it.
constexpr int kProtezioneBloccata = 2;
constexpr int kImposta = 0;

bool In(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

// An empty cell becomes a default CDecimal instead of going through the parsing constructor.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// Positions that stand for the whole row rather than one column; they pass the column filters of
// the three row methods.
bool RigaIntera(int campo)
{
    return campo == PosizioneCella::CAMPO_RIGA || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
}

// The row holds nothing but, perhaps, its account id.
bool VuotaSenzaConto(const TipoRiga &riga)
{
    // A row without any data also passes, since no entry is there to fail the test.
    const ContCampo campi = riga.GetCampiDati();
    for (const auto &voce : campi.Voci()) {
        if (voce.colonna != CampiConti::Account && !voce.testo.isEmpty())
            return false;
    }
    return true;
}

// Does nothing unless segnato is set, so callers can list all their checks in a row without an if
// around each one.
void MessaggioConto(KorCartella *cartella,
                    KDTabDati *tabella,
                    int riga,
                    bool segnato,
                    int id,
                    int colonna,
                    const QString &valore)
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (!segnato || msg == nullptr)
        return;
    const ContaMsg testo(id);
    msg->AggiungiMsgCella(testo, valore, cartella, tabella, riga, colonna, 3);
}

} // namespace

// Fills conto from the row and adds the one check that needs both tables: the same account id,
// ignoring case, in the other table. With only one table present that check is skipped.
// SegnaErroreRigaConto comes last so that it receives conto with contoDoppio already decided. The
// result is true in every case; errors are found in conto.
bool ContCassa::ControllaConto(KDTabDati *tabella,
                               int riga,
                               const TipoRiga &dati,
                               TipoContiCassa &conto)
{
    CompilaRigaConto(tabella, riga, dati, &conto);
    if (!conto.conto.isEmpty() && tabConti != nullptr && tabCategorie != nullptr) {
        KDTabDati *altra = tabella == tabConti ? tabCategorie : tabConti;
        if (altra->TrovaRighe(CampiConti::Account, conto.conto, Qt::CaseInsensitive) > 0)
            conto.contoDoppio = true;
    }
    SegnaErroreRigaConto(&conto);
    return true;
}

void ContCassa::MessaggiConto(KDTabDati *tabella, const TipoContiCassa &conto)
{
    KorCartella *c = GetCartella();
    const int r = conto.riga;
    // The row's old messages go first, even when no flag is set now, so a corrected row loses its
    // message and a repeated check does not pile up copies. Clearing later would also wipe the
    // messages added below.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->ClearList(c, tabella, r);
    using M = ContaMsg;
    MessaggioConto(c, tabella, r, conto.contoDoppio, M::errContoDoppio, CampiConti::Account, conto.conto);
    MessaggioConto(c, tabella, r, conto.gruppoDoppio, M::errGruppoDoppio, CampiConti::Group, conto.gruppo);
    MessaggioConto(c, tabella, r, conto.gruppoEConto, M::errContoENomeGruppo, CampiConti::Account, QString());
    MessaggioConto(c, tabella, r, conto.grUgualeGruppo, M::errGruppoEGrUguale, CampiConti::Group, conto.gr);
    MessaggioConto(c, tabella, r, conto.grNonTrovato, M::errGruppoNonTrovato, CampiConti::Gr, conto.gr);
    MessaggioConto(
        c, tabella, r, conto.aperturaSenzaConto, M::errAperturaSenzaConto, CampiConti::Opening, QString());
    MessaggioConto(
        c, tabella, r, conto.contoConJolly, M::errIdContoConCaratteriNonAmmessi, CampiConti::Account, QString());
}

// Returns true on every path, including an unknown table or a row index out of range, where
// nothing is done. Columns that matter to the account are checked again; others at most ask for
// the groups to be recalculated.
bool ContCassa::RicalcolaRigaConto(const PosizioneCella &posizione, bool applica)
{
    KDTabDati *tabella = GetTabellaConti(posizione.idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    const int c = posizione.campo;
    const int r = posizione.riga;
    DatiBaseConta &d = datiBaseConta;
    // These columns only affect the groups, so the row itself is neither checked nor written.
    if (In(c, {1035, 1037, 1039})) {
        d.gruppiDaRicalcolare = true;
        return true;
    }
    // For the remaining columns, only user columns of amount type can change group totals.
    // UltimoCampoUtente itself is outside the range.
    if (!RigaIntera(c) && !In(c, {CampiConti::Group, CampiConti::Account, CampiConti::Gr, CampiConti::Opening})) {
        if (c >= TipoRiga::PrimoCampoUtente && c < TipoRiga::UltimoCampoUtente
            && tabella->GetColonnaByNcd(c).GetTipoCampo() == TipoDefCampo::IMPORTO)
            d.gruppiDaRicalcolare = true;
        return true;
    }
    d.gruppiDaRicalcolare = true;
    if (tabBudget != nullptr && c == CampiConti::Opening)
        d.budgetDaRicalcolare = true;

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    TipoContiCassa conto;
    ControllaConto(tabella, r, righe.At(r), conto);
    // Up to here only the recalculation flags and the local conto were set by this method; cells,
    // messages and markers are touched below.
    if (!applica)
        return true;

    // A newly typed account id on an otherwise blank row takes its Gr from the nearest row above
    // that has data. For r = 5 with rows 4 and 3 empty, row 2 is the source; if row 2 lacks an
    // account or a Gr, nothing is copied and the search does not go further up. Row 0 is never
    // used as a source, hence the limits at 1.
    if (c == CampiConti::Account && r > 0 && VuotaSenzaConto(righe.At(r))) {
        int sopra = r - 1;
        while (sopra >= 1 && righe.At(sopra).GetCampiDati().IsEmpty())
            --sopra;
        if (sopra >= 1) {
            const TipoRiga &precedente = righe.At(sopra);
            if (!precedente.CampoDatiGetRef(CampiConti::Account).isEmpty()
                && !precedente.CampoDatiGetRef(CampiConti::Gr).isEmpty()) {
                TipoRiga nuova = righe.At(r);
                nuova.CampoDatiCopia(CampiConti::Gr, precedente);
                righe.SetRiga(r, nuova);
                tabella->SetModificato(true);
                tabella->NotifyViewRowsDataChanged(r);
                // The first check saw the row without its Gr, so it is repeated; otherwise the
                // messages and marker below would describe the old content.
                ControllaConto(tabella, r, righe.At(r), conto);
            }
        }
    }

    // Balance is Opening plus Income minus Expenses, rounded after each step: 100 + 50 - 30 gives
    // 120. It is redone here only for a changed opening or a whole row.
    if (c == CampiConti::Opening || RigaIntera(c)) {
        const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
        const TipoRiga &riga = righe.At(r);
        CDecimal saldo =
            (Decimale(riga.CampoDatiGetRef(CampiConti::Opening)) + Decimale(riga.CampoDatiGetRef(CampiContiCassa::Income)))
                .Arrotonda(arrotonda);
        saldo = (saldo - Decimale(riga.CampoDatiGetRef(CampiContiCassa::Expenses))).Arrotonda(arrotonda);
        // The comparison is on the formatted text, so an unchanged balance causes no write.
        if (riga.CampoDatiGetRef(CampiConti::Balance) != CStringNumero::ConvFromDecimal(saldo, arrotonda))
            tabella->CampoDatiOperazione(r, CampiConti::Balance, saldo, arrotonda, kImposta);
    }

    MessaggiConto(tabella, conto);
    // Written only when the value differs, which spares a needless marker update.
    if (tabella->GetMarcatoreRiga(r) != conto.valoreApplicazione)
        tabella->SetMarcatoreRiga(r, conto.valoreApplicazione);
    return true;
}

// With applica true the row is completed, checked, saved and its amounts are added; with false the
// row is read as it stands and the same amounts are subtracted. To replace a posted row, the false
// call must therefore see the old content and the true call the new one. A missing table, a column
// outside the list or an invalid row index returns true with nothing done.
bool ContCassa::RicalcolaRigaMovimento(const PosizioneCella &posizione, bool applica)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (tabella == nullptr)
        return true;
    const int c = posizione.campo;
    if (!RigaIntera(c)
        && !In(c,
               {1010,
                1020,
                1021,
                1022,
                1035,
                1037,
                1038,
                1111,
                1113,
                1116,
                1131,
                1350,
                1351,
                1352,
                1357}))
        return true;
    // A list id of zero or less means the base list. Other lists are recalculated too, but they
    // are neither posted nor shown through view notifications.
    const int idLista = posizione.idLista > 0 ? posizione.idLista : RigaList::IdListaBase;
    RigaList &righe = tabella->GetRigaList(idLista);
    const int r = posizione.riga;
    if (!righe.IsIndiceValido(r))
        return true;
    const DatiBaseConta &d = datiBaseConta;
    TipoRiga riga = righe.At(r);
    // Kept to tell at the end whether anything changed, because all edits go to the copy in riga
    // and not to the list.
    const TipoRiga originale = riga;
    const bool protetta = riga.protezione == kProtezioneBloccata;

    if (applica && !protetta) {
        // The lock number alone decides: when it is filled, all fields of kMovCampiBlocco are
        // dropped together; when it is empty, they are left alone.
        if (!riga.CampoDatiGetRef(CampiMov::LockNumber).isEmpty()) {
            for (const int ncd : kMovCampiBlocco)
                riga.CampoDatiRemove(ncd);
        }
        bool item = false;
        // Item data is fetched only when the item cell itself changes, so recalculating a whole
        // row does not overwrite a description or price edited by hand.
        if (tabItems != nullptr && c == CampiMov::ItemsId) {
            // Brackets are stripped and the sign normalized on a local copy used for the lookup;
            // the cell keeps the text as entered.
            QString codice = TogliParentesiOvunque(riga.CampoDatiGetString(CampiMov::ItemsId));
            NormalizzaSegnoCodice(codice);
            int trovata = -1;
            if (!codice.isEmpty() && tabItems->TrovaRiga(CampiItems::ItemsId, codice, trovata)
                && trovata >= 0) {
                item = true;
                const TipoRiga &rigaItem = tabItems->GetRighe().At(trovata);
                const auto copia = [&riga, &rigaItem](int daNcd, int aNcd) {
                    // An empty item cell is skipped, so it never erases what the transaction
                    // already holds.
                    const QString &valore = rigaItem.CampoDatiGetRef(daNcd);
                    if (!valore.isEmpty())
                        riga.CampoDatiSetString(aNcd, valore);
                };
                copia(CampiItems::Description, CampiMov::Description);
                const QString &contoItem = rigaItem.CampoDatiGetRef(CampiItems::Account);
                int idTabella = 0;
                int rigaConto = -1;
                // The table where the item's account is found picks the column: the accounts table
                // fills Account, any other fills Category. An account that is not found changes
                // neither.
                if (!contoItem.isEmpty() && TrovaConto(contoItem, idTabella, rigaConto))
                    riga.CampoDatiSetString(idTabella == ID_TAB_CONTI ? CampiMovCassa::Account : CampiMovCassa::Category,
                                            contoItem);
                copia(kItemUnita, CampiMov::ReferenceUnit);
                copia(kItemPrezzo, CampiMov::UnitPrice);
                CompletaDaCodiceIva(riga, true, true);
            }
        }
        if (d.conIva || item) {
            if (c == CampiMovCassa::Category || c == CampiMovCassa::Account) {
                // The account comes first, so that the VAT completion works on the row as the
                // account has left it.
                CompletaDaConto(riga, posizione, true);
                CompletaDaCodiceIva(riga, true, true);
            } else if (c == CampiMov::VatCode) {
                CompletaDaCodiceIva(riga, true, true);
            }
        }
        // One filled cell of the two is enough to make both amounts derived, replacing amounts
        // typed by hand. The sign picks the column: 3 x 20 gives income 60 and empties expenses,
        // -3 x 20 gives expenses 60 and empties income. A zero product takes the expenses branch.
        if (!riga.CampoDatiGetRef(CampiMov::Quantity).isEmpty()
            || !riga.CampoDatiGetRef(CampiMov::UnitPrice).isEmpty()) {
            const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
            const CDecimal prodotto = (Decimale(riga.CampoDatiGetRef(CampiMov::Quantity))
                                       * Decimale(riga.CampoDatiGetRef(CampiMov::UnitPrice)))
                                          .Arrotonda(arrotonda);
            QString entrate;
            QString uscite;
            if (prodotto.GetSign() > 0)
                entrate = CStringNumero::ConvFromDecimal(prodotto, arrotonda);
            else
                uscite = CStringNumero::ConvFromDecimal(-prodotto, arrotonda);
            riga.CampoDatiSetSeDiverso(CampiMovCassa::Income, entrate);
            riga.CampoDatiSetSeDiverso(CampiMovCassa::Expenses, uscite);
        }
        // Follows the product so that it receives the row with its income and expenses already
        // updated.
        CalcolaImportiMovimento(riga);
    }

    TipoMovCassa mov;
    // Needed with applica false as well, since the postings at the end take their references and
    // amounts from mov.
    ControllaMovimento(posizione, riga, mov);

    bool marcatoreCambiato = false;
    if (applica) {
        MessaggiMovimento(tabella, mov);
        // Protected rows get their marker too; only the cell updates below are withheld from them.
        marcatoreCambiato = riga.SetMarcatore(mov.stato);
        if (!protetta) {
            ScriviImportiExtra(riga, mov);
            if (d.conEntrateUscite)
                AggiornaDescrizioneConto(mov.conto.riga, mov.conto.tipoTabella, riga, CampiMovCassa::AccountDes);
            AggiornaDescrizioneConto(
                mov.categoria.riga, mov.categoria.tipoTabella, riga, CampiMovCassa::CategoryDes);
            if (d.conIva)
                AggiornaDescrizioneConto(
                    mov.contoIva.riga, mov.contoIva.tipoTabella, riga, CampiMov::VatAccountDes);
            const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
            for (int i = 0; i < 3; ++i) {
                // A cost centre description is refreshed when its column exists, or when old text
                // is stored without the column and could otherwise go stale.
                if (tabella->NcdExist(CampiMov::CcDes[i])
                    || !riga.CampoDatiGetRef(CampiMov::CcDes[i]).isEmpty())
                    AggiornaDescrizioneConto(
                        centri[i]->riga, centri[i]->tipoTabella, riga, CampiMov::CcDes[i]);
            }
        }
        // The marker needs its own test because the comparison covers cell data only. An unchanged
        // row is not written, so it does not mark the table as modified.
        if (marcatoreCambiato || riga.GetCampiDati() != originale.GetCampiDati()) {
            righe.SetRiga(r, riga);
            tabella->SetModificato(true);
            if (idLista == RigaList::IdListaBase) {
                tabella->NotifyViewRowsDataChanged(r);
                if (marcatoreCambiato)
                    tabella->NotifyViewHeaderDataChanged(Qt::Vertical, r);
            }
        }
    }

    // Excluded rows and rows of other lists never reach the accounts. Here applica becomes the
    // direction of the posting, true to add and false to subtract.
    if (!mov.escluso && idLista == RigaList::IdListaBase) {
        datiBaseConta.gruppiDaRicalcolare = true;
        RegistraConto(mov, applica);
        RegistraCategoria(mov, applica);
        RegistraCc3(mov, applica);
        RegistraCc1(mov, applica);
        RegistraCc2(mov, applica);
        if (d.conIva)
            RegistraContoIva(mov, applica);
    }
    return true;
}

bool ContCassa::RicalcolaRigaBudget(const PosizioneCella &posizione, bool applica)
{
    if (tabBudget == nullptr)
        return true;
    // Set before the column filter, so a change in any budget column asks for a new budget
    // calculation.
    datiBaseConta.budgetDaRicalcolare = true;
    const int c = posizione.campo;
    if (!RigaIntera(c)
        && !In(c,
               {1010,
                1020,
                1021,
                1022,
                1035,
                1037,
                1060,
                1061,
                1066,
                1111,
                1113,
                1116,
                1350,
                1351,
                1352,
                1357}))
        return true;
    const int idLista = posizione.idLista > 0 ? posizione.idLista : RigaList::IdListaBase;
    RigaList &righe = tabBudget->GetRigaList(idLista);
    const int r = posizione.riga;
    if (!righe.IsIndiceValido(r))
        return true;
    TipoRiga riga = righe.At(r);
    const TipoRiga originale = riga;
    // Unlike transactions, budget rows have no protection test and no item lookup here.
    if (datiBaseConta.conIva) {
        if (c == CampiMovCassa::Category || c == CampiMovCassa::Account) {
            CompletaDaConto(riga, posizione, true);
            CompletaDaCodiceIva(riga, true, true);
        } else if (c == CampiMov::VatCode) {
            CompletaDaCodiceIva(riga, true, true);
        }
    }
    CalcolaImportiMovimento(riga);
    TipoMovCassa mov;
    ControllaMovimento(posizione, riga, mov);
    // Without applica the completed copy is discarded; no amount has to be taken back, because
    // budget rows are not posted to accounts here.
    if (!applica)
        return true;
    MessaggiMovimento(tabBudget, mov);
    const bool marcatoreCambiato = riga.SetMarcatore(mov.stato);
    ScriviImportiExtra(riga, mov);
    if (datiBaseConta.conEntrateUscite)
        AggiornaDescrizioneConto(mov.conto.riga, mov.conto.tipoTabella, riga, CampiMovCassa::AccountDes);
    AggiornaDescrizioneConto(mov.categoria.riga, mov.categoria.tipoTabella, riga, CampiMovCassa::CategoryDes);
    if (datiBaseConta.conIva)
        AggiornaDescrizioneConto(
            mov.contoIva.riga, mov.contoIva.tipoTabella, riga, CampiMov::VatAccountDes);
    const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
    for (int i = 0; i < 3; ++i)
        AggiornaDescrizioneConto(centri[i]->riga, centri[i]->tipoTabella, riga, CampiMov::CcDes[i]);
    if (marcatoreCambiato || riga.GetCampiDati() != originale.GetCampiDati()) {
        righe.SetRiga(r, riga);
        tabBudget->SetModificato(true);
        if (idLista == RigaList::IdListaBase) {
            tabBudget->NotifyViewRowsDataChanged(r);
            if (marcatoreCambiato)
                tabBudget->NotifyViewHeaderDataChanged(Qt::Vertical, r);
        }
    }
    return true;
}

// Common end point of all postings. The differenza switch governs two things at once: the accounts
// and categories difference and the segment amounts. Cost centres pass false and so reach neither.
bool ContCassa::RegistraRiferimento(
    const RiferimentoConto &ref, const QString &importo, bool aggiungi, int modo, bool differenza)
{
    // Read once for the difference and the sign.
    const CDecimal valore(importo);
    if (differenza && modo == REGISTRA_DARE_AVERE) {
        CDecimal &diff = datiBaseConta.differenzaContiCategorie;
        // Accounts count positive and everything else negative, with the sign reversed on removal.
        // Adding 100 to an account and 100 to a category moves the difference to 100 and back to
        // 0; removing both goes to -100 and back to 0.
        const bool somma = (ref.tipoTabella == ID_TAB_CONTI) == aggiungi;
        if (somma)
            diff += valore;
        else
            diff -= valore;
    }
    RegistraImportoConto(importo, valore.GetSign(), ref.tipoTabella, ref.riga, aggiungi, modo);
    // Segments are posted from the full code, not from ref.riga, which names the account row
    // alone.
    if (differenza)
        RegistraImportoSegmenti(ref.codiceCompleto, importo, aggiungi, modo);
    return true;
}

// Returns false, with nothing posted, when the transaction yields no account amount.
bool ContCassa::RegistraConto(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    QString importo;
    if (!mov.GetImportoConto(importo))
        return false;
    return RegistraRiferimento(mov.conto, importo, aggiungi, modo, true);
}

bool ContCassa::RegistraCategoria(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    QString importo;
    if (!mov.GetImportoCategoria(importo))
        return false;
    return RegistraRiferimento(mov.categoria, importo, aggiungi, modo, true);
}

bool ContCassa::RegistraImportiRiferimento(const TipoMovCassa &mov,
                                           const RiferimentoConto &ref,
                                           ImportiRiferimento importi,
                                           bool centroCosto,
                                           bool aggiungi,
                                           int modo)
{
    QString importo;
    QString importoDivisa;
    // The getter is called through a member pointer, so one body serves VAT and the three cost
    // centres. An empty amount counts as nothing to post, even if the getter succeeds;
    // importoDivisa is only there to satisfy its signature.
    if (!(mov.*importi)(importo, importoDivisa) || importo.isEmpty())
        return false;
    // The VAT account makes the difference between accounts and categories;
    // cost centres do not.
    return RegistraRiferimento(ref, importo, aggiungi, modo, !centroCosto);
}

bool ContCassa::RegistraContoIva(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(
        mov, mov.contoIva, &TipoMovBase::GetImportiContoIva, false, aggiungi, modo);
}

bool ContCassa::RegistraCc1(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc1, &TipoMovBase::GetImportiCc1, true, aggiungi, modo);
}

bool ContCassa::RegistraCc2(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc2, &TipoMovBase::GetImportiCc2, true, aggiungi, modo);
}

bool ContCassa::RegistraCc3(const TipoMovCassa &mov, bool aggiungi, int modo)
{
    return RegistraImportiRiferimento(mov, mov.cc3, &TipoMovBase::GetImportiCc3, true, aggiungi, modo);
}
