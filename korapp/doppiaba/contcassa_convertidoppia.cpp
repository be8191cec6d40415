/*
 * Turns a double-entry document into a cash-book one, and nets Income against Expenses within a
 * cash book. CreaDaDoppia creates the new document, imports the user and document tables, and
 * calls ConvertiDaDoppia, which splits the old Accounts rows between Accounts and Categories and
 * then passes transactions and budget through ConvertiMovimentiDoppia. Accounts go first because a
 * transaction side whose class is not known from the source is looked up in the new tables.
 * Amounts end up signed in Income or Expenses through ScriviImportoNetto, which NettaEntrateUscite
 * shares. Row counts taken before the copy decide later which empty starting rows may go.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/kordataunit.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/nuovacartellasimile.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/cstringnumero.h"
#include "system/hashcalcola.h"

#include <QMap>

namespace {

constexpr int kSysCod = 2;
constexpr int kSezione = 4;
constexpr int kClasse = 1013;
constexpr int kApertura = 1024;
constexpr int kCentriCosto[] = {1020, 1021, 1022};
constexpr int kFormulaBase = 1066;
constexpr int kFormulaDivisa = 1067;
constexpr int kCodIva = 1111;
constexpr int kCategoria = 1350;
constexpr int kEntrate = 1351;
constexpr int kUscite = 1352;
constexpr int kContoMov = 1357;
// Column numbers from here up count as the user's own; AggiungiColonneUtente copies no column
// below it.
constexpr int kPrimoNcdUtente = 4096;

// The kind of one side of a double-entry transaction.
enum class Lato { Nessuno, Bilancio, Economico };

// Classes 1, 2 and those above 4 belong to the balance sheet, 3 and 4 to the income statement.
// Zero and negative values, such as those of a row without a class, give Nessuno.
Lato LatoDaClasse(int classe)
{
    if (classe == 1 || classe == 2 || classe > 4)
        return Lato::Bilancio;
    if (classe == 3 || classe == 4)
        return Lato::Economico;
    return Lato::Nessuno;
}

// The complete code wins over the plain one, so what it carries beyond the plain code reaches the
// new row; the plain code is the fallback.
QString Codice(const RiferimentoConto &ref)
{
    return ref.codiceCompleto.isEmpty() ? ref.codice : ref.codiceCompleto;
}

// Empty text stays empty, so a missing amount does not become a number when its sign is turned.
QString Negato(const QString &testo)
{
    return testo.isEmpty() ? testo : CStringNumero::ImportoInvertiSegno(testo);
}

// Where an Accounts row of the double-entry document goes.
enum class Destinazione { Conti, Categorie };

// Writes destinazione for sections 1 to 4 and leaves it untouched otherwise. The Accounts loop
// relies on this: a row with no section of its own keeps the destination of the section above it.
bool DestinazioneDaSezione(const QString &sezione, Destinazione &destinazione)
{
    const int numero = CStringNumero::ConvToi(sezione);
    if (numero == 1 || numero == 2) {
        destinazione = Destinazione::Conti;
        return true;
    }
    if (numero == 3 || numero == 4) {
        destinazione = Destinazione::Categorie;
        return true;
    }
    return false;
}

// Empty text and a zero amount count the same, so "0.00" is treated like a blank field.
bool SenzaImporto(const QString &testo)
{
    return testo.isEmpty() || CStringNumero::ImportoGetSign(testo) == 0;
}

// The user columns of the old table that the new one lacks.
void AggiungiColonneUtente(KDTabDati *nuova, const KDTabDati *vecchia)
{
    if (!nuova || !vecchia)
        return;
    for (const TipoColonna &colonna : vecchia->GetListaViste().GetCampi().GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        if (ncd >= kPrimoNcdUtente && !nuova->NcdExist(ncd))
            nuova->AggiungiCampo(colonna);
    }
}

// The number of rows of every list before the copy.
QMap<int, int> RigheIniziali(const KDTabDati *tabella)
{
    // Keyed by list id. A null table gives an empty map, which later reads as zero starting rows
    // for every list.
    QMap<int, int> righe;
    if (tabella) {
        // The cast is needed because GetRigaList is called on a non-const table; the rows are
        // merely counted.
        for (const int idLista : tabella->GetListeIds())
            righe.insert(idLista, const_cast<KDTabDati *>(tabella)->GetRigaList(idLista).Count());
    }
    return righe;
}

// The row a table held before the copy goes when it is empty and rows came
// after it; a list that started empty keeps every copied row.
void TogliPrimaRigaVuota(KDTabDati *tabella, int idLista, const QMap<int, int> &iniziali)
{
    // A list missing from the map counts as zero rows, so lists created by the copy are left alone
    // here.
    if (!tabella || iniziali.value(idLista, 0) < 1 || !tabella->ListaEsiste(idLista))
        return;
    RigaList &righe = tabella->GetRigaList(idLista);
    // With a count of 1 nothing followed the starting row, and it stays so that the list does not
    // become empty.
    if (righe.Count() > 1 && righe.At(0).IsVuota()) {
        righe.RemoveAt(0);
        tabella->SetModificato(true);
    }
}

void AccodaLista(KDTabDati *tabella, const RigaList &nuove)
{
    // A list id the table does not have yet is added whole; an existing one keeps its rows and
    // gets the new ones after them.
    if (!tabella->ListaEsiste(nuove.idLista)) {
        tabella->SetRigaList(nuove);
        return;
    }
    RigaList &righe = tabella->GetRigaList(nuove.idLista);
    for (int i = 0; i < nuove.Count(); ++i)
        righe.AppendRiga(nuove.At(i), true);
}

} // namespace

// Writes one signed amount into Income or Expenses, depending on which columns the transactions
// table has. With no transactions table both are taken to exist.
void ContCassa::ScriviImportoNetto(TipoRiga &riga, const QString &importo) const
{
    const bool conEntrate = tabMovimenti == nullptr || tabMovimenti->NcdExist(kEntrate);
    const bool conUscite = tabMovimenti == nullptr || tabMovimenti->NcdExist(kUscite);
    // Both fields are cleared first, so an amount copied with the row cannot remain beside the new
    // one. A zero or empty amount therefore leaves both blank.
    riga.CampoDatiRemove(kEntrate);
    riga.CampoDatiRemove(kUscite);
    if (SenzaImporto(importo))
        return;
    // With both columns the amount goes to the one of its sign; with one, the
    // sign flips within it.
    ImportoNetto(riga, importo, QString(), conEntrate, conUscite);
}

// Converts one list of double-entry rows and returns it under the same list id. Each source row
// gives one row, or two when both sides are income-statement accounts. The debit and credit sides
// are read through the source document's own check, since the accounts are defined there.
RigaList
ContCassa::ConvertiMovimentiDoppia(ContDoppia *sorgente, const RigaList &origine, int idTabella)
{
    RigaList righe;
    righe.idLista = origine.idLista;
    const bool conIva = datiBaseConta.conIva;
    const bool multiDivisa = sorgente->datiBaseConta.conMultiDivisa;
    for (int i = 0; i < origine.Count(); ++i) {
        const TipoRiga &dati = origine.At(i);
        TipoMovDoppia mov;
        sorgente->ControllaMovimento(
            PosizioneCella(idTabella, origine.idLista, i, PosizioneCella::CAMPO_RIGA, 0),
            dati,
            mov);
        // Starting from a full copy carries over the fields that are not rewritten below, user
        // columns included.
        TipoRiga riga = dati;
        if (!conIva)
            riga.CampoDatiRemove(kCodIva);
        // Runs before the amounts are written, so that it cannot clear them.
        ContBase::AzzeraCampiCalcolati(riga);

        // Decides which side of the books an account is on. The class found by the source check is
        // preferred; without a usable one, the code is searched in this document and the table it
        // is found in decides. An empty or unknown code gives Nessuno.
        const auto tipoLato = [this](const RiferimentoConto &ref) {
            if (ref.riga >= 0 && !ref.senzaTipo)
                return LatoDaClasse(ref.classe);
            if (ref.codice.isEmpty())
                return Lato::Nessuno;
            int tabella = 0;
            int trovata = -1;
            if (!TrovaConto(ref.codice, tabella, trovata) || trovata < 0)
                return Lato::Nessuno;
            return tabella == ID_TAB_CONTI       ? Lato::Bilancio
                   : tabella == ID_TAB_CATEGORIE ? Lato::Economico
                                                 : Lato::Nessuno;
        };
        const Lato dare = tipoLato(mov.contoDare);
        const Lato avere = tipoLato(mov.contoAvere);
        const QString d = Codice(mov.contoDare);
        const QString c = Codice(mov.contoAvere);
        const QString &m = mov.importo;
        const bool ivaRegistrata = mov.contoIva.registra;
        const bool ivaPositiva = ivaRegistrata && !mov.ivaSegnoNegativo;
        QString conto;
        QString categoria;
        QString importo;
        bool dueRighe = false;
        QString categoria2;
        QString entrate2;
        // In the cash book a positive amount raises the account, so a debit to a balance account
        // keeps its sign and a credit is turned. Debit bank 1000, credit sales 4000, amount 100
        // gives account 1000, category 4000, +100. Debit rent 3000, credit bank 1000 gives account
        // 1000, category 3000, -100.
        if (dare == Lato::Nessuno) {
            if (avere == Lato::Bilancio) {
                conto = c;
                importo = Negato(m);
            } else if (avere == Lato::Economico) {
                categoria = c;
                importo = m;
            }
        } else if (dare == Lato::Bilancio) {
            // A transfer between two balance accounts puts the second one in the category field.
            // Normally debit 1000, credit 1010, amount 100 gives account 1000, category 1010,
            // +100. With registered VAT that is not negative the roles swap: account 1010,
            // category 1000, -100.
            if (avere == Lato::Bilancio && ivaPositiva) {
                conto = c;
                categoria = d;
                importo = Negato(m);
            } else {
                conto = d;
                categoria = avere == Lato::Nessuno ? QString() : c;
                importo = m;
            }
        } else if (avere == Lato::Nessuno) {
            categoria = d;
            importo = Negato(m);
        } else if (avere == Lato::Bilancio) {
            conto = c;
            categoria = d;
            importo = Negato(m);
        } else {
            // A move between two income-statement headings: one row each.
            dueRighe = true;
            // A side may carry an amount of its own that differs from the transaction's; the
            // second row uses it when present, while the first always takes the transaction
            // amount.
            const QString importoDare = mov.contoDare.importo.isEmpty() ? m : mov.contoDare.importo;
            const QString importoAvere =
                mov.contoAvere.importo.isEmpty() ? m : mov.contoAvere.importo;
            // The first row keeps the VAT code, so the sign of the VAT decides which side comes
            // first. With amount 100 and negative VAT the credit category leads with +100 and the
            // debit follows with -100; otherwise the debit leads with -100 and the credit follows
            // with +100.
            if (ivaRegistrata && mov.ivaSegnoNegativo) {
                categoria = c;
                importo = m;
                categoria2 = d;
                entrate2 = Negato(importoDare);
            } else {
                categoria = d;
                importo = Negato(m);
                categoria2 = c;
                entrate2 = importoAvere;
            }
        }

        if (!conto.isEmpty() || !categoria.isEmpty()) {
            riga.CampoDatiSetString(kContoMov, conto);
            riga.CampoDatiSetString(kCategoria, categoria);
            ScriviImportoNetto(riga, importo);
        } else if (d.isEmpty() && c.isEmpty() && ivaRegistrata && !m.isEmpty()) {
            ScriviImportoNetto(riga, m);
        }
        // The formula of the transaction currency moves to the base formula field, and the old
        // field is cleared so that it is not held twice. An empty one leaves the base formula as
        // it was.
        if (multiDivisa && !riga.CampoDatiGetRef(kFormulaDivisa).isEmpty()) {
            riga.CampoDatiSetString(kFormulaBase, riga.CampoDatiGetString(kFormulaDivisa));
            riga.CampoDatiRemove(kFormulaDivisa);
        }
        righe.AppendRiga(riga, true);
        if (dueRighe) {
            TipoRiga seconda = riga;
            // VAT code, account and cost centres stay on the first row alone; repeated here they
            // would be counted twice.
            seconda.CampoDatiRemove(kCodIva);
            seconda.CampoDatiRemove(kContoMov);
            for (const int ncd : kCentriCosto)
                seconda.CampoDatiRemove(ncd);
            seconda.CampoDatiSetString(kCategoria, categoria2);
            // Only its own side: the first row's Expenses stay with the first row.
            seconda.CampoDatiRemove(kUscite);
            seconda.CampoDatiSetString(kEntrate, entrate2);
            righe.AppendRiga(seconda, true);
        }
    }
    return righe;
}

// Fills this document's tables from the source and reads the source tables without writing to
// them. Returns false, before changing anything, when either document or the Accounts table is
// missing.
bool ContCassa::ConvertiDaDoppia(ContDoppia *sorgente)
{
    KorCartella *vecchio = sorgente ? sorgente->GetCartella() : nullptr;
    KorCartella *cartella = GetCartella();
    if (!vecchio || !cartella || !tabConti)
        return false;

    KDTabDati *contiVecchi = vecchio->GetDataUnit(ID_TAB_CONTI);
    // Without a Categories table the category rows go into Accounts as well.
    KDTabDati *categorie = tabCategorie ? tabCategorie : tabConti;
    // These counts must be taken before any row is added; afterwards the starting rows could not
    // be told from the copied ones.
    const QMap<int, int> inizialiConti = RigheIniziali(tabConti);
    const QMap<int, int> inizialiCategorie = RigheIniziali(tabCategorie);
    const QMap<int, int> inizialiMovimenti = RigheIniziali(tabMovimenti);
    const QMap<int, int> inizialiBudget = RigheIniziali(tabBudget);

    if (KDTabDati *iva = vecchio->GetDataUnit(ID_TAB_CODICIIVA); iva && tabCodiciIva) {
        // VAT codes replace the existing rows instead of being appended, so this table needs no
        // empty-row cleanup at the end.
        tabCodiciIva->SetRighe(iva->GetRighe());
        tabCodiciIva->SetModificato(true);
    }

    if (contiVecchi) {
        const RigaList &righe = contiVecchi->GetRighe();
        // Lives across iterations: the last section from 1 to 4 applies to the rows below it until
        // another one is met.
        Destinazione destinazione = Destinazione::Conti;
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga riga = righe.At(i);
            const QString sezione = riga.CampoDatiGetString(kSezione);
            DestinazioneDaSezione(sezione, destinazione);
            // A section starting with an asterisk takes its destination from the row after it. If
            // the next row has section 3, the asterisk row already goes to Categories instead of
            // closing the previous part.
            if (sezione.startsWith(QLatin1Char('*')) && i + 1 < righe.Count())
                DestinazioneDaSezione(righe.At(i + 1).CampoDatiGetString(kSezione), destinazione);
            // The class of an account can override the section for this row alone, so destinazione
            // stays unchanged for the rows that follow. A class 4 account with no opening amount
            // under section 1 goes to Categories, while a plain text row after it still goes to
            // Accounts.
            Destinazione dove = destinazione;
            if (!riga.CampoDatiGetRef(CampiConti::Account).isEmpty()) {
                const int classe = CStringNumero::ConvToi(riga.CampoDatiGetRef(kClasse));
                // An income-statement account with a nonzero opening amount does not take this
                // branch, because the opening field is dropped here and the amount would be lost.
                if ((classe == 3 || classe == 4) && SenzaImporto(riga.CampoDatiGetRef(kApertura))) {
                    dove = Destinazione::Categorie;
                    riga.CampoDatiRemove(kApertura);
                } else if (TipoContiDoppia::IsClasseBilancio(classe)) {
                    dove = Destinazione::Conti;
                }
            }
            ContBase::AzzeraCampiCalcolati(riga);
            // Removed only after the class has served to choose the table.
            riga.CampoDatiRemove(kClasse);
            KDTabDati *tabella = dove == Destinazione::Conti ? tabConti : categorie;
            tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
        tabConti->SetModificato(true);
        categorie->SetModificato(true);
    }

    const struct
    {
        int id;
        KDTabDati *destinazione;
    } movimenti[] = {{ID_TAB_MOVIMENTI, tabMovimenti}, {ID_TAB_BUDGET, tabBudget}};
    for (const auto &t : movimenti) {
        KDTabDati *origine = vecchio->GetDataUnit(t.id);
        if (!origine || !t.destinazione)
            continue;
        // Lists are matched by id, so rows of a separate list in the old table do not get mixed
        // into the main one.
        for (const int idLista : origine->GetListeIds())
            AccodaLista(t.destinazione,
                        ConvertiMovimentiDoppia(sorgente, origine->GetRigaList(idLista), t.id));
        t.destinazione->SetModificato(true);
    }

    // The old Accounts rows are now spread over two tables, so both receive its user columns.
    AggiungiColonneUtente(tabConti, contiVecchi);
    AggiungiColonneUtente(tabCategorie, contiVecchi);
    for (const int id : {ID_TAB_MOVIMENTI,
                         ID_TAB_SCHEDACONTO,
                         ID_TAB_CODICIIVA,
                         ID_TAB_RIASSUNTOIVA,
                         ID_TAB_BUDGET})
        AggiungiColonneUtente(cartella->GetDataUnit(id), vecchio->GetDataUnit(id));

    TogliPrimaRigaVuota(tabConti, RigaList::IdListaBase, inizialiConti);
    TogliPrimaRigaVuota(tabCategorie, RigaList::IdListaBase, inizialiCategorie);
    if (tabMovimenti) {
        // Goes through every list, since each may have had its own empty starting row.
        for (const int idLista : tabMovimenti->GetListeIds())
            TogliPrimaRigaVuota(tabMovimenti, idLista, inizialiMovimenti);
    }
    TogliPrimaRigaVuota(tabBudget, RigaList::IdListaBase, inizialiBudget);
    return true;
}

// Nets Income against Expenses in every transaction row and also clears the row protection and the
// system code. Income 100 and Expenses 130 give -30, which ScriviImportoNetto places by its sign;
// 50 against 50 leaves both fields blank.
void ContCassa::NettaEntrateUscite()
{
    if (!tabMovimenti)
        return;
    for (const int idLista : tabMovimenti->GetListeIds()) {
        RigaList &righe = tabMovimenti->GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga riga = righe.At(i);
            riga.protezione = 0;
            riga.CampoDatiRemove(kSysCod);
            const QString entrate = riga.CampoDatiGetString(kEntrate);
            const QString uscite = riga.CampoDatiGetString(kUscite);
            // Rows with neither amount, such as plain text rows, skip the netting.
            if (!entrate.isEmpty() || !uscite.isEmpty())
                ScriviImportoNetto(riga, ImportoSottrai(entrate, uscite));
            righe.SetRiga(i, riga);
        }
    }
    tabMovimenti->SetModificato(true);
}

// Creates the cash-book document and returns it, or null when it could not be created. Nothing
// here frees the returned document.
KorCartella *
ContCassa::CreaDaDoppia(ContDoppia *sorgente, const ParametriNuovaCartella &parametri, bool dialogo)
{
    KorCartella *vecchio = sorgente ? sorgente->GetCartella() : nullptr;
    // The document's settings, ending with the accounting ones.
    ContCassa *nuova = CreaCartellaSimileDi<ContCassa>(vecchio, parametri, dialogo);
    if (!nuova)
        return nullptr;
    KorCartella *cartella = nuova->GetCartella();

    for (KorDataUnit *unit : cartella->GetListaDataUnitOrdinata(false, false)) {
        const int id = unit->GetId();
        const KorDataUnit *origine = nullptr;
        // User tables are paired by name, as the same table may have another id in the new
        // document; the documents table has a fixed id. Tables without a match stay as created.
        if (id >= KorCartella::IdPrimaTabellaUtente && id <= KorCartella::IdUltimaTabellaUtente) {
            for (KorDataUnit *candidata : vecchio->GetListaDataUnitOrdinata(false, false)) {
                if (candidata->GetNome() == unit->GetNome()) {
                    origine = candidata;
                    break;
                }
            }
        } else if (id == KorCartella::IdTabellaDocumenti) {
            origine = vecchio->TrovaDataUnitId(id);
        }
        if (origine)
            unit->ImportaDati(*origine);
    }

    nuova->ConvertiDaDoppia(sorgente);
    nuova->ScriviRileggiImpostazioni();
    // The asterisk sections are marked once the rows are in place, and before the recalculation.
    ContBase::SegnaSezioniAsterisco(nuova->tabConti);
    ContBase::SegnaSezioniAsterisco(nuova->tabCategorie);
    nuova->Ricalcola();
    nuova->ScriviRileggiImpostazioni();
    return cartella;
}
