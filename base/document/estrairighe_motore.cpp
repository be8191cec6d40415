/*
 * Builds the work table from a source table, drops the rows that fail the conditions, sorts what
 * is left and brings the total row up to date. PreparaTabellaLavoro opens a view reset on the
 * table it returns, and the public run that called it must close that reset. The selection and
 * interval runs first cut the work table down and then hand it to Esegui as its own source, so the
 * conditions, the sort and the total see just the remaining rows.
 */
#include "base/document/estrairighe_motore.h"

#include "base/table/contatextbase.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/selezionetabella.h"
#include "base/table/strurigheestrai.h"
#include "base/document/tabellecartella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "system/cdecimal.h"
#include "system/textdef.h"

#include <QVector>

#include <algorithm>
#include <vector>

const char *const EstraiRighe_Motore::MarcaTotale = "EstraiRigheTotale";

namespace {

// Unreadable amounts add nothing.
CDecimal Importo(const QString &testo)
{
    if (!CDecimal::IsStringNumberValid(testo))
        return CDecimal();
    const CDecimal valore(testo);
    // NaN is tested apart from the text check because it would otherwise enter the running sum of
    // the column.
    return valore.IsNaN() ? CDecimal() : valore;
}

// Rows indexed by their position before the conditions.
using InsiemeRighe = std::vector<bool>;

} // namespace

EstraiRighe_Motore::EstraiRighe_Motore(const EstraiRighe_Parametri *parametri)
    : m_parametri(parametri)
{}

KDTabDati *EstraiRighe_Motore::PreparaTabellaLavoro(KDTabDati *sorgente)
{
    if (!sorgente || !sorgente->GetDocumento())
        return nullptr;
    KorCartella &cartella = *sorgente->GetDocumento();
    KDTabDati *precedente = cartella.GetDataUnit(KorCartella::IdTabellaLavoro);
    if (precedente)
        precedente->NotifyViewBeginResetTable();
    // A source that already is the work table is used in place. The selection and interval runs
    // depend on this: a fresh copy would bring back the rows they have just removed.
    KDTabDati *lavoro = sorgente->GetId() == KorCartella::IdTabellaLavoro
                            ? sorgente
                            : TabelleCartella::CreaTabellaEstrai(cartella, sorgente->GetId());
    if (!lavoro) {
        // The caller gets null and has no table to close, so the reset opened on the previous work
        // table ends here.
        if (precedente)
            precedente->NotifyViewEndResetTable();
        return nullptr;
    }
    if (lavoro != precedente) {
        // A different table object starts its own reset before the previous one's ends, which
        // leaves the caller exactly one reset to close, on the returned table.
        lavoro->NotifyViewBeginResetTable();
        if (precedente)
            precedente->NotifyViewEndResetTable();
    }
    return lavoro;
}

KDTabDati *EstraiRighe_Motore::Esegui(KDTabDati *sorgente)
{
    KDTabDati *lavoro = PreparaTabellaLavoro(sorgente);
    if (!lavoro)
        return nullptr;
    Elabora(lavoro);
    lavoro->NotifyViewEndResetTable();
    return lavoro;
}

void EstraiRighe_Motore::Elabora(KDTabDati *risultato)
{
    // Without parameters the work table stays as it was prepared, neither filtered nor sorted.
    if (!m_parametri)
        return;
    // This test is needed: ApplicaCondizioni starts with no row kept, so running it without
    // conditions would empty the table.
    if (m_parametri->NumeroCondizioni() > 0)
        ApplicaCondizioni(risultato);
    // A partial sort would leave rows of the extract unsorted.
    StruCampiChiaviSort chiavi = m_parametri->struSort;
    // The flag is changed on a local copy, so the caller's sort settings stay as they were.
    chiavi.sortParziale = false;
    risultato->RigheSort(chiavi);
    // The total comes after the conditions, to sum just the kept rows, and after the sort, to stay
    // at the end.
    AggiornaRigaTotale(risultato);
}

// Rows are removed from the end backwards in three passes (after the selection, gaps inside it,
// before it), so the indexes still to be tested stay valid. With 10 rows and rows 2, 3 and 5
// selected, rows 9 to 6 go first, then 4, then 1 and 0.
KDTabDati *EstraiRighe_Motore::EseguiSelezione(KDTabDati *sorgente,
                                               const SelezioneTabella &selezione)
{
    KDTabDati *lavoro = PreparaTabellaLavoro(sorgente);
    if (!lavoro)
        return nullptr;
    if (!selezione.IsCellaSingola()) {
        RigaList &righe = lavoro->GetRigaList(RigaList::IdListaBase);
        const int prima = std::max(0, selezione.GetRigaMin());
        const int ultima = selezione.GetRigaMax();
        while (righe.Count() > ultima + 1)
            righe.RemoveAt(righe.Count() - 1);
        for (int riga = std::min(ultima, righe.Count() - 1); riga >= prima; --riga) {
            if (!selezione.ContieneRiga(riga))
                righe.RemoveAt(riga);
        }
        for (int riga = std::min(prima, righe.Count()) - 1; riga >= 0; --riga)
            righe.RemoveAt(riga);
        lavoro->SetModificato(true);
    }
    KDTabDati *risultato = Esegui(lavoro);
    // Esegui opens and closes a reset of its own; this call pairs with the one opened by
    // PreparaTabellaLavoro above.
    lavoro->NotifyViewEndResetTable();
    return risultato;
}

KDTabDati *EstraiRighe_Motore::EseguiIntervallo(KDTabDati *sorgente, int prima, int ultima)
{
    KDTabDati *lavoro = PreparaTabellaLavoro(sorgente);
    if (!lavoro)
        return nullptr;
    // The work table's rows are the source rows as the work table takes them
    // (protected, with their origin); copy before clearing, the source may be this table.
    RigaList &righe = lavoro->GetRigaList(RigaList::IdListaBase);
    std::vector<std::unique_ptr<TipoRiga>> copie = std::move(righe.righe);
    righe.righe.clear();
    // Bounds outside the table are clamped: -2 to 100 on five rows copies rows 0 to 4. A reversed
    // interval copies nothing and leaves the table empty.
    const int da = std::max(0, prima);
    const int a = std::min(ultima, int(copie.size()) - 1);
    for (int i = da; i <= a; ++i)
        righe.AppendRiga(*copie[size_t(i)], true);
    lavoro->SetModificato(true);
    KDTabDati *risultato = Esegui(lavoro);
    lavoro->NotifyViewEndResetTable();
    return risultato;
}

// Each condition is tested on all rows into one flag per row, and the flags are joined from left
// to right before any row moves. An operator other than the four handled leaves the result so far
// unchanged.
void EstraiRighe_Motore::ApplicaCondizioni(KDTabDati *risultato)
{
    if (!risultato || !m_parametri)
        return;
    RigaList &righe = risultato->GetRigaList(RigaList::IdListaBase);
    const int n = righe.Count();

    InsiemeRighe tenute(size_t(n), false);
    bool primo = true;
    for (const auto &voce : m_parametri->GetCondizioni()) {
        const EstraiRighe_Condizione &condizione = voce.second;
        // The rows' own test, without a copy of the list for each condition.
        const StruRigheEstrai prova = condizione.GetStruRigheEstrai(m_parametri->copiaSelezione);
        InsiemeRighe insieme(size_t(n), prova.tutteLeRighe);
        if (!prova.tutteLeRighe) {
            for (int i = 0; i < n; ++i)
                insieme[size_t(i)] =
                    prova.CondizioneVera(righe.At(i).CampoDatiGetRef(prova.campoChiave));
        }
        // "Not" inverts its own condition, then joins like "And".
        const int operatore = condizione.tipoOperatore;
        // The inversion comes before the test for the first condition, so a leading "Not" counts
        // too: if it is true for rows 0 and 1 of three, only row 2 is kept.
        if (operatore == EstraiRighe_Condizione::OperatoreNot)
            insieme.flip();
        // The first condition starts the result whatever its operator; no
        // precedence: A Or B And C is (A Or B) And C.
        if (primo) {
            tenute = insieme;
            primo = false;
        } else if (operatore == EstraiRighe_Condizione::OperatoreNessuno
                   || operatore == EstraiRighe_Condizione::OperatoreOr) {
            for (int i = 0; i < n; ++i)
                tenute[size_t(i)] = tenute[size_t(i)] || insieme[size_t(i)];
        } else if (operatore == EstraiRighe_Condizione::OperatoreAnd
                   || operatore == EstraiRighe_Condizione::OperatoreNot) {
            for (int i = 0; i < n; ++i)
                tenute[size_t(i)] = tenute[size_t(i)] && insieme[size_t(i)];
        }
    }

    std::vector<std::unique_ptr<TipoRiga>> vecchie = std::move(righe.righe);
    righe.righe.clear();
    // Only the rows kept get their index: writing a field copies the row's values.
    for (int i = 0; i < n; ++i) {
        if (!tenute[size_t(i)])
            continue;
        std::unique_ptr<TipoRiga> &riga = vecchie[size_t(i)];
        // The position refers to the list as it stands here. If a selection first left source rows
        // 2, 3 and 5, source row 5 gets index 2.
        riga->CampoDatiSetString(NcdIndiceRiga, QString::number(i));
        // Kept rows take a new id from the list, so ids read before this call must not be used to
        // find them afterwards.
        riga->id = righe.NuovoId();
        righe.righe.push_back(std::move(riga));
    }
    risultato->SetModificato(true);
}

void EstraiRighe_Motore::AggiornaRigaTotale(KDTabDati *risultato)
{
    if (!risultato || !m_parametri)
        return;
    RigaList &righe = risultato->GetRigaList(RigaList::IdListaBase);
    const QString marca = QString::fromLatin1(MarcaTotale);
    // An old total must go before the summing, or it would be counted as data: rows 10 and 20 with
    // an old total of 30 would give 60. It also goes when the option is now off. A run adds at
    // most one total, so the first match ends the search.
    for (int i = righe.Count() - 1; i >= 0; --i) {
        if (righe.At(i).CampoDatiGetRef(NcdMarcaTotale) == marca) {
            righe.RemoveAt(i);
            risultato->SetModificato(true);
            break;
        }
    }
    if (!m_parametri->aggiungiRigaTotale)
        return;

    TipoRiga totale;
    totale.CampoDatiSetString(NcdMarcaTotale, marca);
    totale.protezione = 1;
    totale.stile = 1024; // bold
    totale.tipoRiga = 2;
    if (risultato->NcdExist(NcdTestoTotale)) {
        const KorCartella *cartella = risultato->GetDocumento();
        const ContaTextBase testo(ContaTextBase::TXT_TOTALE);
        totale.CampoDatiSetString(NcdTestoTotale,
                                  cartella ? cartella->GetTesto(testo) : testo.GetTextProgramma());
    }
    for (const TipoColonna &colonna : risultato->GetListaViste().GetCampi().GetColonne()) {
        if (colonna.GetTipoCampo() != TipoDefCampo::IMPORTO)
            continue;
        const int ncd = colonna.GetNrCampoDati();
        CDecimal somma;
        for (int i = 0; i < righe.Count(); ++i)
            somma += Importo(righe.At(i).CampoDatiGetRef(ncd));
        // A zero total leaves the field empty.
        totale.CampoDatiSetDecimal(ncd, somma, colonna.GetDefCampo().arrotondamento, 0);
    }
    // The row joins the list after all columns are summed, so it is not part of its own totals.
    righe.AppendRiga(totale, true);
    risultato->SetModificato(true);
}
