// Commands and other slots of an income and expense document or a cash book:
// the sign inversion of a row, the structure completion, the composition
// stores, the probable group index, the payment from an invoice and the
// carrying of balances into a new year.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/table/strueseguimacro.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/livelloricalcolo.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <memory>

namespace {

// Transactions and Budget.
constexpr int kDescrizione = 1012;
constexpr int kCc1 = 1020;
constexpr int kCc2 = 1021;
constexpr int kCc3 = 1022;
constexpr int kDocFattura = 1031;
constexpr int kGruppoProbabile = 1200;
constexpr int kCategoria = 1350;
constexpr int kEntrate = 1351;
constexpr int kUscite = 1352;

// Accounts and Categories.
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kBudget = 1035;
constexpr int kPrecedente = 1037;
constexpr int kBudgetPrecedente = 1039;

// Open-invoice list.
constexpr int kChiaveFattura = 903;
constexpr int kChiaveConto = 904;
constexpr int kFatturaConto = 2015;
constexpr int kFatturaSaldo = 2034;

// The program shortcut that runs a cell's command.
constexpr int kScorciatoiaComando = 4;

bool IsColonnaImporto(int campo)
{
    return campo == kEntrate || campo == kUscite;
}

// An empty amount field counts as zero.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// A column missing from the view counts as hidden, just like one that is present but not visible.
bool IsColonnaVisibile(const KDTabDati *tabella, int ncd)
{
    const TipoColonna colonna = tabella->GetListaViste().GetVista().GetColonnaByNcd(ncd);
    return colonna.IsValid() && colonna.IsVisible();
}

} // namespace

bool ContCassa::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    if ((macro.idTabella == ID_TAB_MOVIMENTI || macro.idTabella == ID_TAB_BUDGET)
        && IsColonnaImporto(macro.campo)) {
        KorCartella *cartella = GetCartella();
        // The command is offered only if the table exists; EseguiMacro tests the same condition
        // again before it acts.
        if (!cartella || !cartella->GetDataUnit(macro.idTabella))
            return false;
        macro.testoComando = ContaText(ContaText::TXT_INVERIIMPORTO)
                                 .Arg(shortcutText(kScorciatoiaComando))
                                 .GetTextProgramma();
        return true;
    }
    return ContBase::EseguiMacroEnabled(macro);
}

bool ContCassa::EseguiMacro(StruEseguiMacro &macro)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(macro.idTabella) : nullptr;
    // Another table, another column or a missing table leaves the command to the base class.
    if ((macro.idTabella != ID_TAB_MOVIMENTI && macro.idTabella != ID_TAB_BUDGET) || !tabella
        || !IsColonnaImporto(macro.campo))
        return ContBase::EseguiMacro(macro);
    TipoRiga riga;
    if (!tabella->GetRiga(macro.riga, riga))
        return false;
    // The amount still being edited counts for its column.
    if (!macro.testo.isEmpty())
        riga.CampoDatiSetString(macro.campo, CStringNumero::ConvLocalToSNum(macro.testo));
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    // The net is income minus expenses. With both columns visible, Income 100 gives a net of 100,
    // passed on as -100, and ImportoNetto writes 100 to Expenses. Running the command again gives
    // a net of -100, passed on as 100, and the amount returns to Income.
    const CDecimal netto =
        (Decimale(riga.CampoDatiGetString(kEntrate)) - Decimale(riga.CampoDatiGetString(kUscite)))
            .Arrotonda(arrotonda);
    const QString entrate = CStringNumero::ConvFromDecimal(-netto, arrotonda);
    // Column visibility decides where the amount may go. With both columns hidden nothing is
    // written and the command reports false.
    if (!ImportoNetto(riga,
                      entrate,
                      QString(),
                      IsColonnaVisibile(tabella, kEntrate),
                      IsColonnaVisibile(tabella, kUscite)))
        return false;
    return cartella->ModificaRiga(tabella, macro.riga, riga);
}

bool ContCassa::ImportoNetto(TipoRiga &riga,
                             const QString &entrate,
                             const QString &uscite,
                             bool dividiPerSegno,
                             bool usciteVisibili) const
{
    if (!dividiPerSegno && !usciteVisibili)
        return false;
    const KorCartella *cartella = GetCartella();
    const CArrotonda arrotonda =
        cartella ? cartella->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    // Rounding comes before the sign test, so a tiny negative net that rounds to zero is not
    // treated as an expense.
    CDecimal netto = (Decimale(entrate) - Decimale(uscite)).Arrotonda(arrotonda);
    CDecimal spese;
    // Take a net of -30. With both flags set, Expenses gets 30 and Income zero. With
    // usciteVisibili alone, Expenses also gets 30, but there a net of 30 becomes -30 because the
    // sign is inverted regardless. With dividiPerSegno alone, Income keeps -30.
    if (usciteVisibili) {
        if (!dividiPerSegno) {
            spese = -netto;
            netto = CDecimal();
        } else if (netto.GetSign() < 0) {
            spese = -netto;
            netto = CDecimal();
        }
    }
    const auto testo = [&arrotonda](const CDecimal &importo) {
        return CStringNumero::ConvFromDecimal(importo, arrotonda);
    };
    // Both columns are written each time, so the side left without an amount loses its former
    // value.
    riga.CampoDatiSetString(kEntrate, testo(netto));
    riga.CampoDatiSetString(kUscite, testo(spese));
    return true;
}

bool ContCassa::CompletaStruttura(KorCartella *cartella)
{
    // The cast gives null when the other document's application is of another kind, and the cash
    // account step is then skipped.
    auto *altra = cartella ? dynamic_cast<ContCassa *>(cartella->GetApplicazione()) : nullptr;
    if (altra && altra != this && IsLibroCassa() && altra->IsLibroCassa()) {
        const int qui = GetRigaContoCassa();
        const int la = altra->GetRigaContoCassa();
        // Both rows must exist. A row number of 0 or more also proves that the Accounts table
        // behind it is not null.
        if (qui >= 0 && la >= 0) {
            // A copy of the row is edited and put back whole. Account, description and opening are
            // the fields taken over, so the row keeps its own SysCod and GetRigaContoCassa still
            // finds it.
            TipoRiga riga = tabConti->GetRighe().At(qui);
            const TipoRiga &origine = altra->tabConti->GetRighe().At(la);
            for (const int ncd : {CampiConti::Account, kDescrizione, kApertura})
                riga.CampoDatiSetString(ncd, origine.CampoDatiGetString(ncd));
            tabConti->SetRiga(qui, riga);
        }
    }
    // Data of absent features is emptied before Ricalcola, so that the recalculation works on the
    // cleaned rows.
    RimuoviDatiNonUsati(!datiBaseConta.conIva, !datiBaseConta.conColonneQuantita);
    if (!datiBaseConta.conMultiDivisa) {
        RimuoviCampiTutte(tabCategorie, {1055, 1056, 1057, 1058});
        RimuoviCampiTutte(tabConti, {1056, 1057, 1058});
    }
    Ricalcola();
    return true;
}

void ContCassa::CreaPreferiti(IPreferiti &preferiti, const QString &idComando)
{
    // preferiti is an output: the whole object is replaced by one tied to this document and
    // command id.
    if (idComando == QLatin1String("ReportEnhancedSemplice"))
        preferiti = IPreferiti(GetCartella(), idComando, tr("Enhanced Report"));
    else if (idComando == QLatin1String("ReportEnhancedSempliceGruppiJC"))
        preferiti = IPreferiti(GetCartella(), idComando, tr("Enhanced Report with groups"));
    else
        ContBase::CreaPreferiti(preferiti, idComando);
}

void ContCassa::RicalcolaMovimenti()
{
    if (!tabMovimenti)
        return;
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    LivelloRicalcolo livello(false, righe.Count());
    // Holds the number of the last row with an account and stays empty until one is met. With
    // accounts in the rows at index 0 and 3, the rows at 1 and 2 get "1" and those from 4 on get
    // "4".
    QString indice;
    bool cambiato = false;
    for (int r = 0; r < righe.Count(); ++r) {
        livello.Passo(); // this pass cannot be cancelled
        const TipoRiga &riga = righe.At(r);
        TipoMovCassa mov;
        ControllaMovimento(
            PosizioneCella(ID_TAB_MOVIMENTI, RigaList::IdListaBase, r, 0, 0), riga, mov);
        // A row with its own account moves the number forward, and its own field 1200 is left as
        // it is. Empty rows are skipped so that they stay empty, and equal values are not
        // rewritten, so an unchanged table is not marked modified.
        if (!mov.conto.codice.isEmpty())
            indice = QString::number(r + 1);
        else if (!riga.IsVuota() && riga.CampoDatiGetRef(kGruppoProbabile) != indice)
            cambiato |= righe.CampoDatiSet(r, kGruppoProbabile, indice) == 0;
    }
    if (cambiato) {
        tabMovimenti->SetModificatoCampo(kGruppoProbabile);
        tabMovimenti->NotifyViewColumnDataChanged(kGruppoProbabile);
    }
}

bool ContCassa::CompletaRigaDaTesto(const PosizioneCella &posizione,
                                    const QString &testo,
                                    const QString &testoPrecedente)
{
    // During a recalculation the row is left alone and true is returned, so true does not prove
    // that an invoice was applied.
    if (ricalcoloInCorso || sommeRegistrazioni)
        return true;
    KorCartella *cartella = GetCartella();
    TipoRiga riga;
    if (!tabMovimenti || !tabConti || testo.isEmpty() || !cartella
        || posizione.idTabella != ID_TAB_MOVIMENTI || !tabMovimenti->GetRiga(posizione.riga, riga))
        return false;

    QString prefisso;
    // If something follows "];" in the previous text, the part up to and including the bracket is
    // added to the search key. A previous text of "[abc];12" and a new text of "77" look up
    // "77[abc]"; "[abc];" with nothing after it adds no suffix.
    const int fine = testoPrecedente.indexOf(QLatin1String("];"));
    if (fine >= 0 && fine + 2 < testoPrecedente.size())
        prefisso = testoPrecedente.left(fine + 1);
    const RigaList fatture = GetListaFatture();
    int indice = -1;
    // The second lookup runs if the first finds nothing, and it compares the whole previous text
    // with the other key field.
    if (!fatture.TrovaRiga(kChiaveFattura, testo + prefisso, indice)
        && !fatture.TrovaRiga(kChiaveConto, testoPrecedente, indice))
        return false;
    // This reference points into the local list fatture, which must outlive its use below.
    const TipoRiga &fattura = fatture.At(indice);
    const QString conto = fattura.CampoDatiGetString(kFatturaConto);
    const QString descrizione = fattura.CampoDatiGetString(kDescrizione);
    const QString importo = fattura.CampoDatiGetString(kFatturaSaldo);
    const CDecimal saldo = Decimale(importo);
    riga.CampoDatiSetString(kDocFattura, fattura.CampoDatiGetString(kDocFattura));

    int centro = 0;
    // The first character tells a cost centre from a category. A lone ".", "," or ";" has no code
    // after it and is therefore handled as a category.
    if (conto.size() > 1) {
        if (conto.startsWith(QLatin1Char(';')))
            centro = kCc3;
        else if (conto.startsWith(QLatin1Char(',')))
            centro = kCc2;
        else if (conto.startsWith(QLatin1Char('.')))
            centro = kCc1;
    }
    // A zero balance counts as income.
    const bool entrata = saldo.GetSign() >= 0;
    if (entrata) {
        riga.CampoDatiSetString(
            kDescrizione,
            ClientiFornitoriText(ClientiFornitoriText::TXT_DESCRIPTIONPREFIXFORPAYMENT)
                .Arg(descrizione)
                .GetText(cartella->GetLangModule()));
        riga.CampoDatiSetString(kEntrate, importo);
    } else {
        riga.CampoDatiSetString(kDescrizione, descrizione);
        // Expenses are entered unsigned, so a balance of -80 is written as 80.
        riga.CampoDatiSetString(kUscite, saldo.Abs().GetAsQString());
    }
    // The segment sign is dropped because the column already implies it, and income puts a minus
    // before the code. The account ";K1" becomes "-K1" in the third cost centre column for a
    // balance of 50, and "K1" for one of -50.
    if (centro)
        riga.CampoDatiSetString(centro, (entrata ? QStringLiteral("-") : QString()) + conto.mid(1));
    else
        riga.CampoDatiSetString(kCategoria, conto);
    return cartella->ModificaRiga(tabMovimenti, posizione.riga, riga);
}

void ContCassa::RiprendiSaldiAnnoPrecedente(ContCassa *precedente, int idTabella)
{
    // Any id other than Accounts is handled as Categories, in both the old and the new document.
    const int id = idTabella == ID_TAB_CONTI ? ID_TAB_CONTI : ID_TAB_CATEGORIE;
    KDTabDati *tabella = GetTabellaConti(id);
    KDTabDati *vecchia = precedente ? precedente->GetTabellaConti(id) : nullptr;
    KorCartella *cartella = GetCartella();
    if (!tabella || !vecchia || !cartella)
        return;
    const bool conti = id == ID_TAB_CONTI;

    // One step: the table as it was, openings, prior balances and all.
    auto passo =
        std::make_unique<ListaOperazioniUndo>(ContaText(ContaText::UNDO_RIPRENDISALDIAPERTURA));
    // The undo copy must be taken before the first field is cleared; otherwise undo would bring
    // back a table already emptied.
    cartella->RegistraUndoTabella(passo.get(), tabella, false, false);
    cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));

    // Old values are cleared first, so an account without a balance in the previous year does not
    // keep figures from an earlier run.
    RimuoviCampiTutte(tabella, {kPrecedente, kBudgetPrecedente});
    if (conti) {
        for (int r = 0; r < tabella->GetNumeroRighe(); ++r) {
            // Openings that are already empty are not written again.
            if (!tabella->GetRighe().At(r).CampoDatiGetRef(kApertura).isEmpty())
                tabella->CampoDatiSet(r, kApertura, QString());
        }
    }

    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const RigaList &righeVecchie = vecchia->GetRighe();
    for (int v = 0; v < righeVecchie.Count(); ++v) {
        const TipoRiga &origine = righeVecchie.At(v);
        const QString codice = origine.CampoDatiGetString(CampiConti::Account);
        const QString saldo = origine.CampoDatiGetString(kSaldo);
        // Rows without an account code or without a balance carry nothing over and give no
        // message.
        if (codice.isEmpty() || saldo.isEmpty())
            continue;
        int r = -1;
        // An account missing from this table is reported and skipped, and the rest still goes
        // through. The message has row -1 because there is no row here to point to.
        if (!tabella->GetRighe().TrovaRiga(CampiConti::Account, codice, r)) {
            if (messaggi)
                messaggi->AggiungiMsgRiga(ContaMsg(ContaMsg::CONTONONTR), codice, tabella, -1, 0);
            continue;
        }
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        // An old balance of 1200 with a budget of 1000 gives Prior 1200 and BudgetPrior 1000, and
        // in Accounts also Opening 1200. If the old table holds the same code twice, the later row
        // overwrites the earlier one.
        righe.CampoDatiSet(r, kPrecedente, saldo);
        righe.CampoDatiSet(r, kBudgetPrecedente, origine.CampoDatiGetString(kBudget));
        if (conti)
            tabella->CampoDatiSet(r, kApertura, saldo);
    }
    tabella->SetModificatoCampo(kPrecedente);
    tabella->NotifyViewAllDataChanged();
    cartella->SetModificata(true);
}

// Works on the rows directly and registers no undo step itself, unlike
// RiprendiSaldiAnnoPrecedente. Old and new values share the same rows here, so the order of
// reading and removing matters.
void ContCassa::PreparaNuovoAnno(KDTabDati *tabella, bool conApertura)
{
    if (!tabella)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); ++r) {
        TipoContiCassa conto;
        // The balance is read into the record and the budget into a local text before the fields
        // are removed, since both are written back below as prior values.
        ControllaConto(tabella, r, righe.At(r), conto);
        const QString budget = righe.At(r).CampoDatiGetString(kBudget);
        TipoRiga &riga = righe.At(r);
        riga.CampoDatiRemove(kSaldo);
        riga.CampoDatiRemove(kApertura);
        riga.CampoDatiRemove(kPrecedente);
        // Rows without an account id lose their old figures but receive no prior values.
        if (conto.conto.isEmpty())
            continue;
        // A row with balance 500 and budget 450 ends with Prior 500 and BudgetPrior 450, its
        // Balance removed and its Budget still in place; Opening becomes 500 if conApertura is set
        // and is otherwise absent.
        riga.CampoDatiSetString(kPrecedente, conto.saldo);
        riga.CampoDatiSetString(kBudgetPrecedente, budget);
        if (conApertura)
            riga.CampoDatiSetString(kApertura, conto.saldo);
    }
    tabella->SetModificato(true);
    tabella->NotifyViewAllDataChanged();
}
