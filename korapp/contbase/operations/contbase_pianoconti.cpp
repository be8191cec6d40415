/*
 * Checks a chart of accounts and compares account balances between two documents, with the
 * findings sent to the message manager. The check runs a structure analysis chosen by the kind of
 * accounting, then its own passes over the rows for gaps and suspect groupings. The comparisons
 * share one path: collect the account codes, find each code's row in both documents, bring the
 * amounts to a common rounding and compare them as text. Without a message manager the check stops
 * at once, while the comparison of a conversion still works out its result.
 */
#include "base/document/korcartella.h"
#include "base/table/parametridlgcc.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/contbase/strutturapianoconti.h"
#include "korapp/contbase/report/strutturapianocontisemplice.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kDare = 1026;
constexpr int kAvere = 1027;
constexpr int kPrecedente = 1037;

// The three entries of the carry-forward parameters that the opening
// comparison reads: each an account and the amount added to its balance.
class RiportoSaldi : public ParametriDlgCC
{
public:
    // The base reading runs first so the inherited values are filled as well. The three entries
    // lie ten ids apart, the amount right after its account: k = 2 reads base + 1120 and base +
    // 1121.
    void LeggiDaContCampo(const ContCampo &campi, int base) override
    {
        ParametriDlgCC::LeggiDaContCampo(campi, base);
        for (int k = 0; k < 3; ++k) {
            conti[size_t(k)] = campi.GetValore(base + 1100 + 10 * k);
            importi[size_t(k)] = campi.GetValore(base + 1101 + 10 * k);
        }
    }

    // Parallel arrays: conti[k] belongs to importi[k]. An empty account marks an entry that
    // ConfrontaAperture passes over.
    std::array<QString, 3> conti;
    std::array<QString, 3> importi;
};

// The rounding with more amount decimals of the two documents.
CArrotonda ArrotondaComune(const ContBase &a, const ContBase &b)
{
    // Amounts are later compared as text, so both sides need the same number of decimals. With 2
    // decimals in one document and 0 in the other, both are rounded to 2; on a tie the rounding of
    // the first document is used.
    const CArrotonda ra = a.GetParametriColonne().arrotondamentoImporti;
    const CArrotonda rb = b.GetParametriColonne().arrotondamentoImporti;
    return ra.GetDecimals() >= rb.GetDecimals() ? ra : rb;
}

QString Arrotonda(const QString &importo, const CArrotonda &arrotonda)
{
    return CStringNumero::ArrotondaSNum(importo, arrotonda);
}

// Ordinary accounts of the tables, in order, each once; with classi only
// those whose BClass is 1 or 2.
QStringList ContiDaConfrontare(std::initializer_list<KDTabDati *> tabelle,
                               bool soloClassi12,
                               bool conCentriCosto)
{
    QStringList conti;
    QSet<QString> visti;
    for (KDTabDati *tabella : tabelle) {
        if (tabella == nullptr)
            continue;
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
            const int tipo = GetTipoContoDaCodice(conto);
            // The cost centres are accepted by range, which relies on the three
            // CODICE_CENTRO_COSTO constants being consecutive.
            const bool accettato =
                tipo == CODICE_CONTO
                || (conCentriCosto && tipo >= CODICE_CENTRO_COSTO1 && tipo <= CODICE_CENTRO_COSTO3);
            if (!accettato)
                continue;
            // The class is tested before the code is noted as seen. An account with class 3 in the
            // first table and class 1 in the second is therefore still taken, from the second.
            if (soloClassi12) {
                const int classe = riga.CampoDatiGetInt(kClasse);
                if (classe != 1 && classe != 2)
                    continue;
            }
            if (visti.contains(conto))
                continue;
            visti.insert(conto);
            conti.append(conto);
        }
    }
    return conti;
}

// A row of -1 means the account was not found and gives an empty text without touching the table,
// so callers can compare a missing side like an empty amount.
QString Valore(KDTabDati *tabella, int riga, int ncd)
{
    return riga >= 0 ? tabella->GetRighe().At(riga).CampoDatiGetString(ncd) : QString();
}

struct IntervalloGr
{
    // Starting at the largest int lets the first member set the minimum, whatever its row; 0 does
    // the same for the maximum because row indexes are not negative.
    int primo = 2147483647;
    int ultimo = 0;
    int conteggio = 0;
    int rigaGruppo = -1; // none: no row may be taken for the group's own
};

} // namespace

// Reports findings only through messages, so it returns at once without a table or a message
// manager. The table's content is read, not changed.
void ContBase::ControllaPianoConti(KDTabDati *tabella, const Parametri_ControllaConta &parametri)
{
    Q_UNUSED(parametri);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (tabella == nullptr || messaggi == nullptr)
        return;
    KorCartella *cartella = GetCartella();
    const RigaList &righe = tabella->GetRighe();
    const int n = righe.Count();

    // Structure.
    QList<MsgItem> problemi;
    // Only the first analysis takes the class column; the simple one works on group, Gr and
    // account alone.
    if (IsContDoppia()) {
        StrutturaPianoConti struttura(kGruppo, kGr, kClasse, CampiConti::Account);
        struttura.AnalizzaPianoConti(righe);
        problemi = struttura.GetErrori();
    } else {
        StrutturaPianoContiSemplice struttura(kGruppo, kGr, CampiConti::Account);
        struttura.AnalizzaPianoConti(righe);
        problemi = struttura.GetErrori();
    }
    // The analysers are given nothing but rows, so their messages get the document and table here.
    // Each message is copied by value for that reason.
    for (MsgItem msg : problemi) {
        msg.cartella = cartella;
        msg.dataUnit = tabella;
        messaggi->AggiungiMsg(msg);
    }

    // Cost centres and segments without Gr next to rows that have one.
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        if (conto.isEmpty() || !riga.CampoDatiGetRef(kGr).isEmpty())
            continue;
        // One neighbour with a Gr is enough. In a run of three rows without Gr between filled
        // ones, the outer two qualify and the middle one does not, since both its neighbours are
        // empty.
        const bool prima = i > 0 && !righe.At(i - 1).CampoDatiGetRef(kGr).isEmpty();
        const bool dopo = i + 1 < n && !righe.At(i + 1).CampoDatiGetRef(kGr).isEmpty();
        if (!prima && !dopo)
            continue;
        // Other kinds of account are left without a message in this pass.
        const int tipo = GetTipoContoDaCodice(conto);
        if (tipo >= CODICE_CENTRO_COSTO1 && tipo <= CODICE_CENTRO_COSTO3)
            messaggi->AggiungiMsgRiga(
                ContaMsg(ContaMsg::CONTROLLOCONTA_MANCA_GR_CC), conto, tabella, i, kGr);
        else if (tipo == CODICE_SEGMENTO || tipo == CODICE_SEGMENTO_VUOTO)
            messaggi->AggiungiMsgRiga(
                ContaMsg(ContaMsg::CONTROLLOCONTA_MANCA_GR_SEGMENTO), conto, tabella, i, kGr);
    }

    // Missing descriptions.
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!riga.CampoDatiGetRef(kDescrizione).isEmpty())
            continue;
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        // The account goes first: a row with both an account and a group code gets the account
        // message only, and a row with neither gets none.
        if (!conto.isEmpty())
            messaggi->AggiungiMsgRiga(ContaMsg(ContaMsg::CONTROLLOCONTA_MANCA_DESCRIZIONE_CONTO),
                                      conto,
                                      tabella,
                                      i,
                                      kDescrizione);
        else if (!gruppo.isEmpty())
            messaggi->AggiungiMsgRiga(ContaMsg(ContaMsg::CONTROLLOCONTA_MANCA_DESCRIZIONE_GRUPPO),
                                      gruppo,
                                      tabella,
                                      i,
                                      kDescrizione);
    }

    // Opening difference.
    if (!datiBaseConta.differenzaSaldiIniziali.IsZero())
        messaggi->AggiungiMsgRiga(ContaMsg(ContaMsg::TOT_TEID11DES),
                                  ImportoToString(datiBaseConta.differenzaSaldiIniziali),
                                  tabella,
                                  -1,
                                  kApertura);

    // Suspect Gr values: a group's own row inside its members' range, or
    // the member ranges of two groups interleaving.
    QHash<QString, IntervalloGr> intervalli;
    QStringList codici; // first-seen order, so the walk is repeatable
    // Returns the entry for a code and creates it on first use, which also records the code's
    // place in the order. The reference must be used up before the next call, as a further
    // insertion into the QHash can move the entries.
    const auto intervallo = [&](const QString &codice) -> IntervalloGr & {
        auto it = intervalli.find(codice);
        if (it == intervalli.end()) {
            codici.append(codice);
            it = intervalli.insert(codice, IntervalloGr());
        }
        return it.value();
    };
    for (int i = 0; i < n; ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (conto.isEmpty() && gruppo.isEmpty())
            continue;
        const QString &gr = riga.CampoDatiGetRef(kGr);
        // A row plays two separate parts: its Gr makes it a member of that group, and its group
        // code makes it the group's own row. It can do both at once, for two different codes.
        if (!gr.isEmpty()) {
            IntervalloGr &r = intervallo(gr);
            ++r.conteggio;
            r.primo = std::min(r.primo, i);
            r.ultimo = std::max(r.ultimo, i);
        }
        // When several rows carry the same group code, the last one is kept.
        if (!gruppo.isEmpty())
            intervallo(gruppo).rigaGruppo = i;
    }
    // Holds pointers into intervalli, so nothing may be inserted there from here on. The lookup in
    // the loop finds existing codes only. Groups with fewer than two members are left out because
    // they span no range.
    std::vector<const IntervalloGr *> multipli;
    for (const QString &codice : codici) {
        const IntervalloGr &r = intervalli[codice];
        if (r.conteggio > 1)
            multipli.push_back(&r);
    }
    std::vector<int> contatori(size_t(n), 0);
    // Adds a mark to a row, except when that row is the group's own. The bounds test keeps the
    // index inside the counters.
    const auto segna = [&](int riga, const IntervalloGr &proprio) {
        if (riga != proprio.rigaGruppo && riga >= 0 && riga < n)
            ++contatori[size_t(riga)];
    };
    for (size_t a = 0; a < multipli.size(); ++a) {
        const IntervalloGr &ra = *multipli[a];
        // With members at rows 3 to 9 and the group's own row at 6, rows 3 and 9 get a mark each.
        // A group without its own row holds -1 and cannot meet the condition, as the first member
        // is at 0 or later.
        if (ra.primo < ra.rigaGruppo && ra.rigaGruppo < ra.ultimo) {
            ++contatori[size_t(ra.primo)];
            ++contatori[size_t(ra.ultimo)];
        }
        for (size_t b = a + 1; b < multipli.size(); ++b) {
            const IntervalloGr &rb = *multipli[b];
            // True when one range starts inside the other and ends after it. Ranges 2 to 6 and 4
            // to 9 interleave, and rows 2, 6, 4 and 9 are marked; 4 to 6 within 2 to 9 is plain
            // nesting and passes.
            const bool intrecciati =
                (ra.primo < rb.primo && rb.primo < ra.ultimo && ra.ultimo < rb.ultimo)
                || (rb.primo < ra.primo && ra.primo < rb.ultimo && rb.ultimo < ra.ultimo);
            if (!intrecciati)
                continue;
            segna(ra.primo, ra);
            segna(ra.ultimo, ra);
            segna(rb.primo, rb);
            segna(rb.ultimo, rb);
        }
    }
    std::vector<std::pair<int, int>> segnati;
    for (int i = 0; i < n; ++i) {
        if (contatori[size_t(i)] > 0)
            segnati.emplace_back(contatori[size_t(i)], i);
    }
    // Sorted by marks, then by row, and read backwards, so the most suspect rows come first. Row 3
    // with 1 mark, row 5 with 2 and row 8 with 1 are reported as 5, 8, 3.
    std::sort(segnati.begin(), segnati.end());
    for (auto it = segnati.rbegin(); it != segnati.rend(); ++it) {
        ContaMsg testo(ContaMsg::CONTROLLOCONTA_TABCONTI_GR_ERROREPOSSIBILE);
        // The text shows the row counted from 1, while the message itself keeps the index counted
        // from 0.
        testo.ArgNumber(it->second + 1);
        messaggi->AggiungiMsgRecord(testo, tabella, it->second, kGr);
    }
}

// Compares the openings of this document with the closing balances of the previous one. Returns -1
// when either accounts table is missing and 0 otherwise, however many differences were found:
// those appear only as messages.
int ContBase::ConfrontaAperture(ContBase *precedente)
{
    KDTabDati *altra = precedente != nullptr ? precedente->GetTabellaConti(ID_TAB_CONTI) : nullptr;
    if (tabConti == nullptr || altra == nullptr)
        return -1;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    RiportoSaldi riporto;
    riporto.LeggiDaDocumento(
        GetCartella(), QStringLiteral("CONTA"), QStringLiteral("RIPRENDISALDI"));
    const CArrotonda arrotonda = ArrotondaComune(*this, *precedente);
    const ContaMsg testo(ContaMsg::CONTROLLOCONTA_SALDIDIVERSI_APERTURA);

    // Codes are gathered from both tables, so accounts that exist on one side only are examined
    // too.
    for (const QString &conto : ContiDaConfrontare({tabConti, altra}, true, false)) {
        int riga = -1;
        int rigaAltra = -1;
        const bool qui = TrovaRigaChiave(tabConti, conto, riga);
        const bool la = TrovaRigaChiave(altra, conto, rigaAltra);
        const QString apertura =
            qui ? Arrotonda(Valore(tabConti, riga, kApertura), arrotonda) : QString();
        const QString saldo =
            la ? Arrotonda(Valore(altra, rigaAltra, kSaldo), arrotonda) : QString();
        bool avviso = false;
        if (qui && la) {
            if (apertura == saldo)
                continue;
            // A difference is accepted if a carry-forward entry explains it. With a balance of
            // 100.00 and an entry of 50.00 for the same account, an opening of 150.00 gives no
            // message.
            QString atteso;
            for (size_t k = 0; k < riporto.conti.size(); ++k) {
                if (!riporto.conti[k].isEmpty() && riporto.conti[k] == conto)
                    atteso = Arrotonda(
                        CStringNumero::ImportoAddiziona(saldo, riporto.importi[k], arrotonda),
                        arrotonda);
            }
            avviso = apertura != atteso;
        } else if (qui) {
            // An account present on one side only is worth a message just when its amount there is
            // not empty.
            avviso = !apertura.isEmpty();
        } else {
            avviso = !saldo.isEmpty();
        }
        if (!avviso || messaggi == nullptr)
            continue;
        // Messages always refer to this document's table. An account that exists only in the
        // previous year has no row here, hence row -1 and column 0.
        if (qui)
            messaggi->AggiungiMsgRigaTipo3(testo, conto, tabConti, riga, kApertura);
        else
            messaggi->AggiungiMsgRigaTipo3(testo, conto, tabConti, -1, 0);
    }
    return 0;
}

// Sets the previous-year column of this document against the balances of the other. Unlike
// ConfrontaAperture it takes accounts of every class and knows no carry-forward entries. It
// returns 0 in all cases, so the outcome is visible only in the messages.
int ContBase::ConfrontaAnnoPrecedente(ContBase *precedente)
{
    KDTabDati *altra = precedente != nullptr ? precedente->GetTabellaConti(ID_TAB_CONTI) : nullptr;
    if (tabConti == nullptr || altra == nullptr)
        return 0;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const CArrotonda arrotonda = ArrotondaComune(*this, *precedente);
    const ContaMsg testo(ContaMsg::CONTROLLOCONTA_SALDIDIVERSI_ANNOPRECEDENTE);
    for (const QString &conto : ContiDaConfrontare({tabConti, altra}, false, false)) {
        int riga = -1;
        int rigaAltra = -1;
        const bool qui = TrovaRigaChiave(tabConti, conto, riga);
        const bool la = TrovaRigaChiave(altra, conto, rigaAltra);
        const QString prior =
            qui ? Arrotonda(Valore(tabConti, riga, kPrecedente), arrotonda) : QString();
        const QString saldo =
            la ? Arrotonda(Valore(altra, rigaAltra, kSaldo), arrotonda) : QString();
        // A missing row counts as an empty text, so an account absent on one side and empty on the
        // other passes without a message.
        if (prior == saldo || messaggi == nullptr)
            continue;
        if (qui)
            messaggi->AggiungiMsgRigaTipo3(testo, conto, tabConti, riga, kPrecedente);
        else
            messaggi->AggiungiMsgRigaTipo3(testo, conto, tabConti, -1, 0);
    }
    return 0;
}

// Checks that a converted document kept the balances of its source. The result is false if either
// document is null or if a compared amount differs, and true otherwise, even when there was no
// account to compare.
bool ConfrontaConversione(ContBase *sorgente, ContBase *convertito, bool conDareAvere)
{
    if (sorgente == nullptr || convertito == nullptr)
        return false;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi != nullptr)
        messaggi->SetMsgDisplay(true);
    const CArrotonda arrotonda = ArrotondaComune(*sorgente, *convertito);
    const ContaMsg testo(ContaMsg::CONVERSIONE_SALDODIVERSO);
    bool uguali = true;
    const QStringList conti =
        ContiDaConfrontare({sorgente->GetTabellaConti(ContBase::ID_TAB_CONTI),
                            sorgente->GetTabellaConti(ContBase::ID_TAB_CATEGORIE)},
                           false,
                           true);
    // The codes come from the source's two tables only. TrovaConto supplies both table and row,
    // since the conversion may have moved an account from one table to the other; codes not found
    // in both documents are passed over.
    for (const QString &conto : conti) {
        int idSorgente = 0;
        int rigaSorgente = -1;
        int idConvertito = 0;
        int rigaConvertito = -1;
        if (!sorgente->TrovaConto(conto, idSorgente, rigaSorgente)
            || !convertito->TrovaConto(conto, idConvertito, rigaConvertito))
            continue;
        KDTabDati *tabSorgente = sorgente->GetTabellaConti(idSorgente);
        KDTabDati *tabConvertito = convertito->GetTabellaConti(idConvertito);
        if (tabSorgente == nullptr || tabConvertito == nullptr)
            continue;
        QString saldo = Arrotonda(Valore(tabSorgente, rigaSorgente, kSaldo), arrotonda);
        QString dare = Arrotonda(Valore(tabSorgente, rigaSorgente, kDare), arrotonda);
        QString avere = Arrotonda(Valore(tabSorgente, rigaSorgente, kAvere), arrotonda);
        // An account that changed table is expected with the opposite sign. A source balance of
        // 100.00 with kDare 150.00 and kAvere 50.00 is compared as -100.00, 50.00 and 150.00. Cost
        // centres keep their values whichever table they are in.
        if (!IsCodiceCentroCosto(conto) && idSorgente != idConvertito) {
            saldo = CStringNumero::ImportoInvertiSegno(saldo);
            std::swap(dare, avere);
        }
        // Counts up to two differences for an account: one for the balance and, if conDareAvere is
        // set, one for kDare and kAvere taken together. Each gives its own message on the source
        // row.
        int risultati = 0;
        if (saldo != Arrotonda(Valore(tabConvertito, rigaConvertito, kSaldo), arrotonda))
            ++risultati;
        if (conDareAvere
            && (dare != Arrotonda(Valore(tabConvertito, rigaConvertito, kDare), arrotonda)
                || avere != Arrotonda(Valore(tabConvertito, rigaConvertito, kAvere), arrotonda)))
            ++risultati;
        for (int k = 0; k < risultati; ++k) {
            // Set before the message manager is tested, so the returned result is right without
            // one.
            uguali = false;
            if (messaggi != nullptr)
                messaggi->AggiungiMsgRigaTipo3(testo, conto, tabSorgente, rigaSorgente, CampiConti::Account);
        }
    }
    return uguali;
}
