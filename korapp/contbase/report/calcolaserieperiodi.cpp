/*
 * Computes period series from a journal: the caller sets the journal, registers the series and
 * then calls Calcola. That loads the journal's rows into working tables, fills the amounts, totals
 * the groups, derives the differences and completes the results. CreaTabellaRisultato and its
 * categories counterpart then pass the working rows to the document's own tables. The series map,
 * the column totals and the working tables are shared by these steps, so their order matters.
 */
#include "korapp/contbase/report/calcolaserieperiodi.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/appmsg.h"

// ArrotondaDocumento reads contabilita during initialisation, so that member must stay declared
// before arrotondamento. Only the rounding mode comes from the document; the decimals are fixed at
// 2.
CalcolaSeriePeriodi::CalcolaSeriePeriodi(ContBase *contabilita)
    : contabilita(contabilita)
    , arrotondamento(2, ArrotondaDocumento().GetMode())
{}

CalcolaSeriePeriodi::~CalcolaSeriePeriodi() = default;

void CalcolaSeriePeriodi::Passo()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

CArrotonda CalcolaSeriePeriodi::ArrotondaDocumento() const
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella)
        return cartella->GetParametri().arrotonda;
    return contabilita ? contabilita->datiBaseConta.arrotondaDivisaBase : CArrotonda();
}

void CalcolaSeriePeriodi::Azzera()
{
    serie.clear();
    prossimoNcd = PrimoNcdSerie;
    // Columns added through AggiungiTotaleConti are dropped here too and must be added again.
    totaliConti.clear();
    totaliCategorie.clear();
    colonneBilancio.clear();
    colonneEconomico.clear();
    colonneNote.clear();
}

void CalcolaSeriePeriodi::ImpostaJournal(const JournalTransactionsParam &parametri)
{
    journal = contabilita ? contabilita->GetJournal(parametri, false)
                          : QSharedPointer<JournalTransactions>();
}

void CalcolaSeriePeriodi::ImpostaJournal(
    const QSharedPointer<JournalTransactions> &journalCalcolato)
{
    journal = journalCalcolato;
}

int CalcolaSeriePeriodi::AggiungiSerie(SerieCalcolo serieNuova)
{
    serieNuova.ncdBase = prossimoNcd;
    prossimoNcd += NcdPerSerie;
    // The third series gets id 3 and base 25020, so its balance is in 25023. Ids taken from the
    // map's size stay unique only while no single series is removed.
    serieNuova.id = serie.size() + 1;
    serie.insert(serieNuova.id, serieNuova);
    return serieNuova.id;
}

int CalcolaSeriePeriodi::GetNcdSerie(int id, int offset) const
{
    const auto it = serie.constFind(id);
    return it == serie.constEnd() ? 0 : it->ncdBase + offset;
}

QList<int> CalcolaSeriePeriodi::GetListaNcd(int offset, int tipo) const
{
    QList<int> lista;
    for (const SerieCalcolo &s : serie) {
        // Offsets mean something else in a difference series: 3 is the balance in a plain one but
        // a percentage there.
        if (s.differenza == 0 && s.valuta == 0 && (tipo == 0 || s.tipo == tipo))
            lista.append(s.ncdBase + offset);
    }
    return lista;
}

void CalcolaSeriePeriodi::Calcola()
{
    if (!journal || !contabilita
        || (!contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI)
            && !contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE)))
        return;
    PreparaTabelle();
    // Must come before the amounts are summed, because values already in a series field enter its
    // sums. Check columns start at 24050, 50 per year, so a twentieth year would begin at 25000,
    // the first series column.
    RimuoviImportiControlloEsclusi();
    contiSegnalati.clear();
    // The four steps match the Passo calls in this method; change both together.
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 4);
    CalcolaSerieImporti();
    Passo();
    RicalcolaTotaliTabella(tabellaConti.get(), totaliConti);
    Passo();
    RicalcolaTotaliTabella(tabellaCategorie.get(), totaliCategorie);
    Passo();
    // After the totals, so that a group's difference comes from its own totals.
    CalcolaSerieDifferenze();
    Passo();
    CompletaRisultati();
}

// Repeats only the totalling steps of Calcola, with no step for the difference series. Either
// working table may be null, as PreparaTabelle makes just those the document has.
void CalcolaSeriePeriodi::RicalcolaGruppi()
{
    RicalcolaTotaliTabella(tabellaConti.get(), totaliConti);
    RicalcolaTotaliTabella(tabellaCategorie.get(), totaliCategorie);
}

void CalcolaSeriePeriodi::PreparaTabelle()
{
    if (!journal)
        return;
    if (contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI))
        PreparaTabella(tabellaConti, ID_TAB_CONTI);
    if (contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE))
        PreparaTabella(tabellaCategorie, ID_TAB_CATEGORIE);
}

KDTabDati *CalcolaSeriePeriodi::CreaTabellaDocumento(int idTabella, const KDTabDati *sorgente)
{
    KorCartella *cartella = contabilita->GetCartella();
    const bool conti = idTabella == ID_TAB_CONTI;
    auto *tabella = new KDTabDati(cartella, idTabella);
    if (sorgente) {
        tabella->SetNcdChiave1(sorgente->GetNcdChiave1());
        tabella->SetNcdChiave2(sorgente->GetNcdChiave2());
    }
    tabella->SetTabellaOrigine(conti ? ContBase::ID_TAB_CONTI : ContBase::ID_TAB_CATEGORIE);
    tabella->SetOrdine(conti ? 98 : 99);
    tabella->SetTesti(ColumnTexts(
        ContaText(conti ? ContaText::PROSP_CONTI_NOMETAB : ContaText::PROSP_CATEGORIE_NOMETAB),
        cartella ? cartella->GetLangModule() : nullptr));
    return tabella;
}

// The source table is used without a null check, so the caller must first make sure that it
// exists.
void CalcolaSeriePeriodi::PreparaTabella(std::unique_ptr<KDTabDati> &tabella, int idTabella)
{
    const bool conti = idTabella == ID_TAB_CONTI;
    const KDTabDati *sorgente =
        contabilita->GetTabellaConti(conti ? ContBase::ID_TAB_CONTI : ContBase::ID_TAB_CATEGORIE);
    // A table from an earlier run is reused, with views and rows replaced; the key index is
    // refreshed last because it depends on the new rows.
    if (!tabella)
        tabella.reset(CreaTabellaDocumento(idTabella, sorgente));
    tabella->SetListaViste(sorgente->GetListaViste());
    tabella->SetRighe(conti ? journal->GetRigheConti() : journal->GetRigheCategorie());
    // The account lookups of the run go through the key index.
    tabella->AggiornaIndiciChiave(true);
}

KDTabDati *CalcolaSeriePeriodi::CreaTabellaRisultato()
{
    if (!journal || !tabellaConti || !contabilita->GetCartella())
        return nullptr;
    KorCartella *cartella = contabilita->GetCartella();
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_CONTI);
    if (!tabella) {
        tabella = CreaTabellaDocumento(ID_TAB_CONTI,
                                       contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI));
        // The document receives the new table, and later calls find and refill it; the returned
        // pointer is not the caller's to delete.
        cartella->AggiungiDataUnit(tabella);
    }
    tabella->SetListaViste(tabellaConti->GetListaViste());
    tabella->SetRighe(tabellaConti->GetRighe());
    return tabella;
}

KDTabDati *CalcolaSeriePeriodi::CreaTabellaRisultatoCategorie()
{
    // Null also when the document has no categories table, since no working table is then
    // prepared.
    if (!journal || !tabellaCategorie || !contabilita->GetCartella())
        return nullptr;
    KorCartella *cartella = contabilita->GetCartella();
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_CATEGORIE);
    if (!tabella) {
        tabella = CreaTabellaDocumento(ID_TAB_CATEGORIE,
                                       contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE));
        cartella->AggiungiDataUnit(tabella);
    }
    tabella->SetListaViste(tabellaCategorie->GetListaViste());
    tabella->SetRighe(tabellaCategorie->GetRighe());
    return tabella;
}

KDTabDati *CalcolaSeriePeriodi::ImpostaTabellaConti(std::unique_ptr<KDTabDati> tabella)
{
    // Destroys the previous working table, so pointers obtained earlier from GetTabellaConti
    // become invalid. A later Calcola reloads the rows of the new one if the document has
    // accounts.
    tabellaConti = std::move(tabella);
    return tabellaConti.get();
}
