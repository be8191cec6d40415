/*
 * Arranges a double-entry statement in the accounts working copy. Calcola picks the arrangement by
 * report kind, and each one starts with ControlliIngresso, which runs the period series. Kinds 1
 * and 2 then append a layout table to the document for the length of the computation and merge its
 * rows with the accounts into a new list. SostituisciRighe puts that list into the working copy
 * and has the groups summed again, after which the row selection runs. parametri.ncdGRConti, set
 * on the way, decides which account field is matched with the layout's groups.
 */
#include "korapp/doppiaba/accountingreportdoppia.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tipofilecartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/filedocumento.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"

#include <QHash>
#include <QScopeGuard>
#include <QVector>

#include <memory>

namespace {

constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;
constexpr int kTieniRiga = 1019;
constexpr int kConMovimento = 1020;

// A table appended to the document for one computation; it leaves the
// document, and the document's modified state is restored, on every way out.
class TabellaTemporanea
{
public:
    // The modified state is read in the initializer list, before AggiungiDataUnit can change it.
    // After release() no unique_ptr frees the table any more, so it has to leave through
    // RimuoviDataUnit.
    TabellaTemporanea(KorCartella *cartella, std::unique_ptr<KDTabDati> nuova)
        : cartella(cartella)
        , modificata(cartella->IsModificata())
        , tabella(nuova.release())
    {
        tabella->SetSalvaDati(false);
        tabella->SetVisibile(false);
        cartella->AggiungiDataUnit(tabella);
    }
    // A table already appended, with the modified state from before it came.
    TabellaTemporanea(KorCartella *cartella, KDTabDati *aggiunta, bool modificata)
        : cartella(cartella)
        , modificata(modificata)
        , tabella(aggiunta)
    {}
    ~TabellaTemporanea()
    {
        if (tabella != nullptr)
            cartella->RimuoviDataUnit(tabella, false);
        // This also runs after Rilascia, when the table is still in the document. A document that
        // was already modified is left as it is.
        if (!modificata)
            cartella->SetModificata(false);
    }
    TabellaTemporanea(const TabellaTemporanea &) = delete;
    TabellaTemporanea &operator=(const TabellaTemporanea &) = delete;

    KDTabDati *Get() const { return tabella; }
    // The caller removes it.
    KDTabDati *Rilascia()
    {
        KDTabDati *t = tabella;
        tabella = nullptr;
        return t;
    }

private:
    KorCartella *cartella;
    bool modificata;
    KDTabDati *tabella;
};

// A single row with an account is enough; CalcolaDaFileProspetto chooses between its two ways of
// merging by this answer.
bool HaConti(const KDTabDati *tabella)
{
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (!righe.At(i).CampoDatiGetRef(CampiConti::Account).isEmpty())
            return true;
    }
    return false;
}

} // namespace

AccountingReportDoppia::AccountingReportDoppia(ContBase *contabilita,
                                               const ProspettoParam &parametri)
    : AccountingReport(contabilita, parametri)
{}

AccountingReportDoppia::~AccountingReportDoppia() = default;

// Null when there is no accounting object, so callers have to test the result.
ContDoppia *AccountingReportDoppia::Doppia() const
{
    return contabilita ? contabilita->GetContDoppia() : nullptr;
}

bool AccountingReportDoppia::Calcola()
{
    WaitToolGuard attesa(NomeReportConti(), 1);
    switch (parametri.tipoProspetto) {
    case ProspettoParam::ProspettoNormale:
        return CalcolaNormale();
    case ProspettoParam::ProspettoPerClasse:
        return CalcolaPerClasse();
    case ProspettoParam::ProspettoDaFile:
        return CalcolaDaFileProspetto();
    default:
        return false;
    }
}

bool AccountingReportDoppia::ControlliIngresso(bool soloDoppia)
{
    // Tested before the computation, so that a document of another kind is refused without
    // computing the series.
    if (soloDoppia && Doppia() == nullptr)
        return false;
    if (!CalcolaProspetto())
        return false;
    // The statement is arranged in the accounts copy alone, so with another visible table the
    // report fails even though the series succeeded.
    return parametri.tabIdVisibile == ContBase::ID_TAB_CONTI && GetTabella() != nullptr;
}

bool AccountingReportDoppia::CalcolaNormale()
{
    // Kind 0 keeps the rows of the accounts table and needs no layout from ContDoppia, so the
    // double-entry test is left out.
    if (!ControlliIngresso(false))
        return false;
    SelezionaRigheNormali(GetTabella());
    return true;
}

bool AccountingReportDoppia::CalcolaPerClasse()
{
    if (!ControlliIngresso(true))
        return false;
    ContDoppia *doppia = Doppia();
    KorCartella *cartella = doppia->GetCartella();
    KDTabDati *tabella = GetTabella();
    // No return may come between this call and NotifyViewEndResetTable, or the view would stay in
    // its reset.
    tabella->NotifyViewBeginResetTable();
    // InserisciContiNelProspetto matches the accounts by this field. Since it is not 0, the column
    // name in csParametro2 is not looked up.
    parametri.ncdGRConti = kClasse;
    parametri.opzioneSegnalaMancaRagr = true;

    TabellaTemporanea totali(cartella, doppia->CreaTabTotali());

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Runs backwards because RemoveAt moves the later rows up: going forwards, removing row 3
    // would bring row 4 to index 3 and ++i would skip it. Only plain accounts stay; the group rows
    // come from the Totals layout.
    for (int i = righe.Count() - 1; i >= 0; --i) {
        if (GetTipoContoDaCodice(righe.At(i).CampoDatiGetRef(CampiConti::Account)) != CODICE_CONTO)
            righe.RemoveAt(i);
    }
    // The document's own Totals table: the first unit with that id.
    if (const KDTabDati *reali = cartella->GetDataUnit(ContBase::ID_TAB_TOTALI))
        totali.Get()->SetRighe(reali->GetRighe());
    else
        totali.Get()->SetRighe(RigaList());

    InserisciContiNelProspetto(totali.Get());
    SelezionaRighe(tabella);
    tabella->NotifyViewEndResetTable();
    return true;
}

bool AccountingReportDoppia::CalcolaDaFileProspetto()
{
    if (!ControlliIngresso(true))
        return false;
    KorCartella *cartella = contabilita->GetCartella();
    // Read before the load, because the guard below must restore the state the document had before
    // the layout was appended.
    const bool modificata = cartella->IsModificata();
    KDTabDati *layout = CaricaFileProspetto(true);
    if (layout == nullptr)
        return false;
    const TabellaTemporanea rimuovi(cartella, layout, modificata);
    if (HaConti(layout)) {
        parametri.ncdGRConti = kGr;
        CompletaProspettoConConti(layout);
    } else {
        // ncdGRConti may still be 0 here; the grouping column is then looked up by the name in
        // csParametro2.
        InserisciContiNelProspetto(layout);
    }
    KDTabDati *tabella = GetTabella();
    // Marks come before the selection, which ends in SelezionaRigheSegnate. Sections are the one
    // row kind switched on.
    SegnaRighePerTipo(tabella, false, false, false, false, true);
    SelezionaRighe(tabella);
    return true;
}

bool AccountingReportDoppia::FileProspettoConConti()
{
    KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella == nullptr || parametri.csFileProsp.isEmpty())
        return false;
    const bool modificata = cartella->IsModificata();
    KDTabDati *layout = CaricaFileProspetto(false);
    if (layout == nullptr)
        return false;
    const TabellaTemporanea rimuovi(cartella, layout, modificata);
    // The answer is worked out before the guard's destructor takes the layout out of the document
    // again.
    return HaConti(layout);
}

KDTabDati *AccountingReportDoppia::CaricaFileProspetto(bool conMessaggi)
{
    ContDoppia *doppia = Doppia();
    KorCartella *cartella = doppia ? doppia->GetCartella() : nullptr;
    if (cartella == nullptr)
        return nullptr;
    MsgMgr *messaggi = conMessaggi ? ToolMgr::GetMsgMgr() : nullptr;
    const QString nome = parametri.csFileProsp;
    // Returns null in every case, so that a branch can report and leave in one statement. A path
    // that cannot be resolved and a file of another kind are reported this way; the other failures
    // return null without a message.
    const auto segnala = [&](const TextDef &testo) -> KDTabDati * {
        if (messaggi != nullptr)
            messaggi->AggiungiMsgTestoExtra(testo, nome, cartella);
        return nullptr;
    };

    // The name comes from a stored composition: only a regular document file,
    // a relative name inside the document's folder, never the document itself.
    const QString percorso = PercorsoFileCollegato(*cartella, nome);
    if (percorso.isEmpty())
        return segnala(DoppiaMsg(DoppiaMsg::PROSPNONTROVATO));
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (mgr == nullptr)
        return nullptr;
    KorCartella *prospetto =
        mgr->LeggiDaFile(percorso, QString(), false, false, false, false, false);
    if (prospetto == nullptr)
        return nullptr;
    // One use of the report file, given back on every way out.
    const auto uso = qScopeGuard([mgr, prospetto] { mgr->RilasciaCartella(prospetto, false); });
    // The guard already stands at this point, so the use taken is given back even when the manager
    // returns this same document.
    if (prospetto == cartella)
        return nullptr;
    if (GetTipoFileCartella(prospetto) != ContProsp1::TIPOFILE)
        return segnala(DoppiaMsg(DoppiaMsg::NON_PROSPETTO));
    // qobject_cast gives null for a null application as well as for one of another type, so one
    // test below covers both.
    auto *applicazione = qobject_cast<ContProsp1 *>(prospetto->GetApplicazione());
    KDTabDati *origine = applicazione ? applicazione->GetTabellaProspetto() : nullptr;
    if (origine == nullptr)
        return nullptr;

    // The rows are taken while the report file is still in use. Rilascia then leaves the table in
    // the document, and the caller must remove it with a guard of its own.
    TabellaTemporanea layout(cartella, doppia->CreaTabConti());
    layout.Get()->SetTesti(
        ColumnTexts(ContaText(ContaText::PROSP_NOMETAB), cartella->GetLangModule()));
    layout.Get()->SetRighe(origine->GetRighe());
    return layout.Rilascia();
}

void AccountingReportDoppia::SostituisciRighe(const RigaList &righe)
{
    KDTabDati *tabella = GetTabella();
    tabella->SetRighe(righe);
    const KorCartella *cartella = contabilita->GetCartella();
    const CArrotonda arrotonda = cartella ? cartella->GetParametri().arrotonda : CArrotonda();
    const Vista campi = tabella->GetListaViste().GetCampi();
    for (const TipoColonna &colonna : campi.GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        // Fields from PrimoNcdSerie upwards belong to the period series and are left out; the
        // table's own amount columns are added here.
        if (ncd < CalcolaSeriePeriodi::PrimoNcdSerie
            && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
            calcolo.AggiungiTotaleConti(ncd, arrotonda);
    }
    // Must come last: the new rows change which accounts stand under which group, and the columns
    // added above have to be part of the sums.
    calcolo.RicalcolaGruppi();
}

void AccountingReportDoppia::InserisciContiNelProspetto(KDTabDati *layout)
{
    KDTabDati *tabella = GetTabella();
    ContDoppia *doppia = Doppia();
    if (tabella == nullptr || doppia == nullptr || layout == nullptr)
        return;
    // 0 means that no grouping field is chosen yet. The name is tried as an XML name first, then
    // as a case-sensitive column name. If neither is found the field becomes -1, which leaves
    // every valore below empty, so no account is placed and the statement holds just the layout's
    // rows.
    if (parametri.ncdGRConti == 0 && !parametri.csParametro2.isEmpty()) {
        int ncd = layout->TrovaNcdDaNomeXml(parametri.csParametro2);
        if (ncd < 0)
            ncd = layout->TrovaNcd(parametri.csParametro2, Qt::CaseSensitive);
        parametri.ncdGRConti = ncd < 0 ? -1 : ncd;
    }
    const int ncdGr = parametri.ncdGRConti;
    const RigaList &righeLayout = layout->GetRighe();
    QHash<QString, int> gruppi;
    for (int i = 0; i < righeLayout.Count(); ++i) {
        const QString &gruppo = righeLayout.At(i).CampoDatiGetRef(kGruppo);
        // insert() would replace the earlier index, so the test makes the first row win when the
        // layout repeats a group.
        if (!gruppo.isEmpty() && !gruppi.contains(gruppo))
            gruppi.insert(gruppo, i);
    }

    // The accounts that go right before each layout row, in the working order.
    QVector<QVector<int>> davanti(righeLayout.Count());
    const RigaList &righe = tabella->GetRighe();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    KDTabDati *conti = doppia->GetTabellaConti(ContBase::ID_TAB_CONTI);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString valore = ncdGr > 0 ? riga.CampoDatiGetString(ncdGr) : QString();
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        // Rows without an account or without a grouping value drop out of the statement here, with
        // no message.
        if (valore.isEmpty() || conto.isEmpty())
            continue;
        const auto trovato = gruppi.constFind(valore);
        if (trovato != gruppi.constEnd()) {
            davanti[trovato.value()].append(i);
        } else if (parametri.opzioneSegnalaMancaRagr && messaggi != nullptr
                   && GetTipoContoDaCodice(conto) == CODICE_CONTO
                   && (HaAperturaOSaldo(tabella, i) || HaMovimentiOSaldo(tabella, i))) {
            // The message points into the document's accounts table, not to row i of the working
            // copy, whose indexes can differ. Without a match the row stays -1.
            int rigaConto = -1;
            if (conti != nullptr && !conti->TrovaRiga(CampiConti::Account, conto, rigaConto))
                rigaConto = -1;
            messaggi->AggiungiMsgRiga(
                DoppiaMsg(DoppiaMsg::CONTOSENZARAGR), conto, conti, rigaConto, kGr);
        }
    }

    // The indexes in davanti refer to the working copy, so the new order is built apart and
    // replaces it at the end. With layout groups A and B and accounts 1000 in B, 1010 in A and
    // 1020 in B, the result is 1010, A, 1000, 1020, B.
    RigaList nuova;
    for (int g = 0; g < righeLayout.Count(); ++g) {
        for (int i : qAsConst(davanti[g])) {
            TipoRiga copia(righe.At(i));
            // The match may have been made on another field, such as kClasse for kind 1, so kGr is
            // rewritten to tie the account to the group it now stands before.
            copia.CampoDatiSetString(kGr, righeLayout.At(g).CampoDatiGetString(kGruppo));
            nuova.AppendRiga(copia, true);
        }
        nuova.AppendRiga(righeLayout.At(g), true);
    }
    SostituisciRighe(nuova);
}

void AccountingReportDoppia::CompletaProspettoConConti(KDTabDati *layout)
{
    KDTabDati *tabella = GetTabella();
    if (tabella == nullptr || Doppia() == nullptr || layout == nullptr)
        return;
    const RigaList &righe = tabella->GetRighe();
    QHash<QString, int> conti;
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &conto = righe.At(i).CampoDatiGetRef(CampiConti::Account);
        // If an account occurs more than once, its first row supplies the amounts.
        if (!conto.isEmpty() && !conti.contains(conto))
            conti.insert(conto, i);
    }
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const KorCartella *cartella = contabilita->GetCartella();
    const RigaList &righeLayout = layout->GetRighe();
    RigaList nuova;
    // The layout leads: an account it does not name drops out without a message, and one it names
    // twice appears twice.
    for (int g = 0; g < righeLayout.Count(); ++g) {
        const TipoRiga &rigaLayout = righeLayout.At(g);
        const QString &conto = rigaLayout.CampoDatiGetRef(CampiConti::Account);
        // An empty account is not looked up; it takes the same road as one that is not found, but
        // without the message. Both kinds of row pass into the result unchanged.
        const auto trovato = conto.isEmpty() ? conti.constEnd() : conti.constFind(conto);
        if (trovato == conti.constEnd()) {
            if (!conto.isEmpty() && parametri.opzioneSegnalaMancaRagr && messaggi != nullptr)
                messaggi->AggiungiMsgTestoExtra(
                    ContaMsg(ContaMsg::CONTONONTR), conto, const_cast<KorCartella *>(cartella));
            nuova.AppendRiga(rigaLayout, true);
            continue;
        }
        TipoRiga copia(righe.At(trovato.value()));
        // These four fields come from the layout, so the report file decides text, grouping and
        // row options; the amounts stay those of the account.
        for (int ncd : {kDescrizione, kGr, kConMovimento, kTieniRiga})
            copia.CampoDatiSetString(ncd, rigaLayout.CampoDatiGetString(ncd));
        nuova.AppendRiga(copia, true);
    }
    SostituisciRighe(nuova);
}

void AccountingReportDoppia::SegnaRighePerTipo(KDTabDati *tabella,
                                               bool righeTesto,
                                               bool righeConti,
                                               bool righeGruppi,
                                               bool righeVuote,
                                               bool righeSezioni)
{
    SegnaRighe(tabella, righeTesto, righeConti, righeGruppi, righeVuote, righeSezioni);
}

void AccountingReportDoppia::SelezionaRighe(KDTabDati *tabella)
{
    // Without a double-entry document the table keeps all its rows.
    if (Doppia() == nullptr)
        return;
    SelezionaRigheSegnate(tabella, true);
}
