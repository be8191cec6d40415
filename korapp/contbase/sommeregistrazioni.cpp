/*
 * Sums amounts posted to table cells and to running decimals in memory, and writes them out only
 * in Scrivi. Registra first tries a group: a repeated set of cells under one rule takes the amount
 * once, and SvuotaGruppi later spreads it onto the cells' sums; otherwise RegistraCelle posts to
 * each cell. Sums are integers scaled by the rule's decimals until a text or a result does not
 * fit, then CDecimal rounded at each posting. While a Rimanda lives, its thread's postings go into
 * a Parziale instead, which Unisci adds to the main sums whole or refuses, and then the calls must
 * be made again.
 */
#include "korapp/contbase/sommeregistrazioni.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/cstringtesto.h"
#include "system/stradeprecedenti.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kMaxCifre = SommaImporti::kMaxCifre;
// A rule with more decimals than this is not read into units. At 8 decimals, a limit of 17 digits
// leaves 9 for the whole part.
constexpr int kMaxDecimali = 8;
// 10^kMaxCifre: sums in units stay below it, without their sign.
constexpr qint64 kLimiteUnita = 100000000000000000LL;
// The cells a run record keeps for the next run, their sums emptied.
constexpr size_t kCelleTenute = 1024;
// Times a run's groups may go before it posts cell by cell to the end.
constexpr int kMaxGruppiDimenticati = 8;

// A posting to a row that is there, in a field the cell index holds.
inline bool PostaValida(const RigaList &righe, const SommeRegistrazioni::Posta &posta)
{
    return righe.IsIndiceValido(posta.riga) && posta.ncd >= 0
           && posta.ncd <= SommeRegistrazioni::IndiceCelle::kMaxCampo;
}

qint64 Assoluto(qint64 unita)
{
    // The least qint64 has no positive counterpart, but units of at most kMaxCifre digits, as
    // LeggiUnita gives, stay far from it.
    return unita < 0 ? -unita : unita;
}

// The decimals the rule rounds to, as the decimal arithmetic counts them.
int DecimaliEffettivi(const CArrotonda &arrotonda)
{
    const int d = arrotonda.GetDecimals();
    // Outside 1 to 33 the count is taken as 0, so the sum is kept in whole units: a rule of 2
    // decimals gives 2, one of -1 or 40 gives 0.
    return d >= 1 && d < 34 ? d : 0;
}

// "-123.45" as units of 10^-decimali; false for any other form, for more
// decimals than that or for too many digits.
bool LeggiUnita(const QString &testo, int decimali, qint64 &unita)
{
    // With 2 decimals, "-123.4" is gathered as 1234 with one decimal seen, padded once to 12340
    // and returned as -12340. The sign is applied last, so the digit loop works on positive values
    // only.
    const QChar *c = testo.constData();
    const int n = testo.size();
    int i = 0;
    bool negativo = false;
    if (i < n && c[i] == QLatin1Char('-')) {
        negativo = true;
        ++i;
    }
    qint64 valore = 0;
    int cifre = 0;
    int cifreDecimali = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9') {
            // Checked before the multiplication, so valore cannot overflow. Leading zeros count as
            // digits too, so a long zero-padded text is refused even when its value would fit.
            if (++cifre > kMaxCifre)
                return false;
            valore = valore * 10 + (u - '0');
            // Trailing zeros are not forgiven: "1.500" with 2 decimals is refused, although it
            // equals 1.50.
            if (punto && ++cifreDecimali > decimali)
                return false;
        } else if (u == '.' && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    // The empty text counts as zero, but unita is left untouched, so the caller must pass it
    // already set to 0. A lone "-" or "." has no digits either and is refused.
    if (cifre == 0)
        return n == 0;
    // The padding zeros use up digits as well: with 2 decimals a whole number of 16 digits would
    // need 18, and is refused at a limit of 17.
    for (int k = cifreDecimali; k < decimali; ++k) {
        if (++cifre > kMaxCifre)
            return false;
        valore *= 10;
    }
    unita = negativo ? -valore : valore;
    return true;
}

// The text as units of the rule's decimals, when it has no more than those
// and they can be summed as scaled integers.
bool LeggiUnitaRegola(const QString &testo, const CArrotonda &arrotonda, qint64 &unita)
{
    const int decimali = DecimaliEffettivi(arrotonda);
    return decimali <= kMaxDecimali && LeggiUnita(testo, decimali, unita);
}

// a + b for kSomma, else a - b; false when the result does not fit the units.
bool SommaUnita(qint64 a, qint64 b, int operazione, qint64 &risultato)
{
    // The builtins store the wrapped value even on overflow, so risultato may be used only after a
    // true return. Any operation other than kSomma subtracts, here and wherever a group is spread
    // onto its cells.
    const bool traboccato = operazione == SommeRegistrazioni::kSomma
                                ? __builtin_add_overflow(a, b, &risultato)
                                : __builtin_sub_overflow(a, b, &risultato);
    return !traboccato && SommaImporti::EntroCifre(risultato);
}

// A plain text's reading gives its units as LeggiUnita reads them.
bool UnitaLette(const LetturaImporto &letta, int decimali, qint64 &unita)
{
    return decimali <= kMaxDecimali && letta.Unita(decimali, unita);
}

using Decimali = std::vector<std::pair<CDecimal *, SommaImporti>>;

// The decimal's address is its identity: it must stay alive and in place until Scrivi writes to
// it, since a moved or copied one would count as another destination.
Decimali::iterator CercaDecimale(Decimali &decimali, const CDecimal *destinazione)
{
    return std::find_if(decimali.begin(), decimali.end(), [destinazione](const auto &v) {
        return v.first == destinazione;
    });
}

void AggiungiLetto(SommaImporti &somma,
                   const QString &importo,
                   int operazione,
                   const LetturaImporto *letta)
{
    if (letta != nullptr && operazione == SommeRegistrazioni::kSomma)
        somma.Aggiungi(importo, *letta);
    else if (letta != nullptr)
        somma.Sottrai(importo, *letta);
    else if (operazione == SommeRegistrazioni::kSomma)
        somma.Aggiungi(importo);
    else
        somma.Sottrai(importo);
}

// Where this thread's postings are summed instead.
thread_local SommeRegistrazioni::Parziale *tParziale = nullptr;

} // namespace

void SommeRegistrazioni::IndiceCelle::TogliHashate()
{
    // Erasing moves the tables that follow a removed one, so no reference to a table may be held
    // across this call.
    m_tabelle.erase(std::remove_if(m_tabelle.begin(),
                                   m_tabelle.end(),
                                   [](const Tabella &t) { return t.IsHashata(); }),
                    m_tabelle.end());
}

SommeRegistrazioni::IndiceCelle::Tabella &
SommeRegistrazioni::IndiceCelle::Aggiungi(const KDTabDati *tabella)
{
    // Nothing here looks for an entry of the same table, so this is for a table already searched
    // for and not found; a second entry would split its cells between two numberings.
    m_tabelle.emplace_back();
    m_tabelle.back().m_tabella = tabella;
    return m_tabelle.back();
}

int SommeRegistrazioni::IndiceCelle::Tabella::NuovaColonna()
{
    // The block is laid out column after column, m_passo places each, with -1 for a cell without a
    // number. A new column therefore goes at the end and moves no offset: with a step of 64 and
    // two columns, the third takes places 128 to 191. Past kCelleDirette the cells go into the
    // hash instead.
    if (!m_hashata) {
        if (size_t(m_colonne + 1) * m_passo <= kCelleDirette)
            m_celle.resize(size_t(m_colonne + 1) * m_passo, -1);
        else
            Hasha();
    }
    return m_colonne++;
}

int &SommeRegistrazioni::IndiceCelle::Tabella::CellaFuori(int riga, int colonna)
{
    if (!m_hashata) {
        // The step at least doubles, so rows arriving one by one do not rebuild the block each
        // time. From a step of 64, row 70 gives max(71, 128, 64) = 128, while row 200 gives 201.
        const size_t passo = std::max({size_t(riga) + 1, 2 * m_passo, size_t(64)});
        if (size_t(m_colonne) * passo <= kCelleDirette) {
            std::vector<int> celle(size_t(m_colonne) * passo, -1);
            // Each column is copied on its own because its start depends on the step: row 5 of
            // column 1 moves from 64 + 5 = 69 to 128 + 5 = 133 when the step goes from 64 to 128.
            for (size_t c = 0; c < size_t(m_colonne); ++c)
                std::copy_n(m_celle.begin() + std::ptrdiff_t(c * m_passo), m_passo,
                            celle.begin() + std::ptrdiff_t(c * passo));
            m_celle.swap(celle);
            m_passo = passo;
            return m_celle[size_t(colonna) * m_passo + size_t(riga)];
        }
        Hasha();
    }
    // A cell already hashed keeps its number; a new one starts at -1, and the caller stores its
    // number through the returned reference.
    return m_hash.try_emplace(Chiave(riga, colonna), -1).first->second;
}

void SommeRegistrazioni::IndiceCelle::Tabella::Hasha()
{
    // Only numbered cells are carried over, with row and column worked back from the old step, so
    // this must run before m_passo and the block are reset.
    for (size_t c = 0; c < size_t(m_colonne); ++c) {
        for (size_t r = 0; r < m_passo; ++r) {
            const int numero = m_celle[c * m_passo + r];
            if (numero >= 0)
                m_hash.emplace(Chiave(int(r), int(c)), numero);
        }
    }
    // Swapping with an empty vector gives the block's memory back, which clear() would not do.
    std::vector<int>().swap(m_celle);
    m_passo = 0;
    m_hashata = true;
}

SommeRegistrazioni::Rimanda::Rimanda(Parziale &parziale)
    : m_prima(tParziale)
{
    // The target is kept per thread, so other threads' postings are not diverted. The previous one
    // is restored by the destructor, so nested Rimanda objects must end in reverse order, on the
    // thread that made them, and the Parziale must outlive its own.
    tParziale = &parziale;
}

SommeRegistrazioni::Rimanda::~Rimanda()
{
    tParziale = m_prima;
}

bool SommeRegistrazioni::UltimoImporto::Leggi(const QString &importo,
                                              int decimaliImporto,
                                              bool riusa,
                                              qint64 &unitaLette)
{
    // One amount is often posted to several cells in a row, so the last reading is kept, a failed
    // one included. It holds only for the same decimals: "12.30" is 1230 units at 2 decimals but
    // 12300 at 3.
    if (!riusa || decimaliImporto != decimali || !CStringTesto::StessiCaratteri(importo, testo)) {
        qint64 lette = 0;
        letto = decimaliImporto <= kMaxDecimali && LeggiUnita(importo, decimaliImporto, lette);
        unita = lette;
        testo = importo;
        decimali = decimaliImporto;
    }
    unitaLette = unita;
    return letto;
}

Q_ALWAYS_INLINE bool SommeRegistrazioni::Parziale::LeggiImporto(const QString &importo,
                                                                const CArrotonda &arrotonda,
                                                                const LetturaImporto *letta,
                                                                qint64 &unita)
{
    if (letta != nullptr && letta->IsSemplice())
        return UnitaLette(*letta, DecimaliEffettivi(arrotonda), unita);
    return m_ultimo.Leggi(importo, DecimaliEffettivi(arrotonda), true, unita);
}

void SommeRegistrazioni::Parziale::Svuota()
{
    m_ultimo.Svuota();
    // Noted before the reset, because the cells of a failed run are not kept: one held under a
    // rule that clashed with another would go on refusing that other rule in the next run.
    const bool valido = m_valido;
    m_valido = true;
    m_registrazioni = 0;
    m_chiuso = true;
    m_decimali.clear();
    // A run of the next rows posts mostly into the same cells: while they
    // are few, they and their groups are kept, their sums emptied.
    if (valido && m_celle.size() <= kCelleTenute && m_indice.CelleHashate() == 0
        && m_primiGruppi.CelleHashate() == 0) {
        // The position in m_celle is the cell's number in the index and in the groups, so the
        // entries stay where they are and only their sums go. Unisci passes over those still at
        // zero postings; their rule stays bound to them.
        for (Cella &cella : m_celle) {
            cella.unita = 0;
            cella.assoluto = 0;
            cella.registrazioni = 0;
            cella.ultima = 0;
        }
        for (Gruppo &gruppo : m_gruppi) {
            gruppo.unita = 0;
            gruppo.assoluto = 0;
            gruppo.registrazioni = 0;
            gruppo.ultima = 0;
        }
        return;
    }
    // Else only the cells used are unnumbered, a table's block keeps its
    // room. A hashed table goes: kept from run to run, it would come to hold
    // the cells of all.
    for (const Cella &cella : m_celle) {
        // The numbers must be taken back before m_celle is cleared, or the index would point at
        // entries that are gone. Walking the cells used costs less than refilling a large block.
        IndiceCelle::Tabella &celle = m_indice.DellaTabella(cella.tabella);
        if (!celle.IsHashata())
            celle.Cella(cella.riga, cella.ncd) = -1;
    }
    m_indice.TogliHashate();
    for (const Gruppo &gruppo : m_gruppi) {
        IndiceCelle::Tabella &primi = m_primiGruppi.DellaTabella(gruppo.tabella);
        if (!primi.IsHashata())
            primi.Cella(gruppo.poste[0].riga, gruppo.poste[0].ncd) = -1;
    }
    m_primiGruppi.TogliHashate();
    m_celle.clear();
    m_gruppi.clear();
}

void SommeRegistrazioni::Parziale::AggiungiDecimale(CDecimal *destinazione,
                                                   const QString &importo,
                                                   int operazione,
                                                   const LetturaImporto *letta)
{
    if (!m_valido)
        return;
    auto somma = CercaDecimale(m_decimali, destinazione);
    // The partial sum starts without the destination's value, which is not read here; Unisci
    // brings it in when the main sums hold no entry for that decimal.
    if (somma == m_decimali.end())
        somma = m_decimali.emplace(m_decimali.end(), destinazione, SommaImporti());
    AggiungiLetto(somma->second, importo, operazione, letta);
}

int SommeRegistrazioni::Parziale::TrovaCella(IndiceCelle::Tabella &celle,
                                             KDTabDati *tabella,
                                             const Posta &posta,
                                             const CArrotonda &arrotonda)
{
    int &indice = celle.Cella(posta.riga, posta.ncd);
    if (indice < 0) {
        indice = int(m_celle.size());
        Cella cella;
        cella.tabella = tabella;
        cella.riga = posta.riga;
        cella.ncd = posta.ncd;
        cella.arrotonda = arrotonda;
        m_celle.push_back(cella);
        return int(m_celle.size()) - 1;
    }
    // A single sum cannot stand for amounts rounded by two rules in turn, so -1 refuses the second
    // rule and Aggiungi then marks the whole run as not valid.
    return m_celle[size_t(indice)].arrotonda == arrotonda ? indice : -1;
}

Q_ALWAYS_INLINE int SommeRegistrazioni::Parziale::TrovaGruppo(KDTabDati *tabella,
                                                              const Posta *poste,
                                                              int quante,
                                                              const CArrotonda &arrotonda)
{
    // A row that is not there, a field the rows cannot hold: the calls are
    // made again.
    const RigaList &righe = tabella->GetRighe();
    if (!PostaValida(righe, poste[0]))
        return -1;
    // Groups are indexed by their first posting only; those that begin at the same cell form a
    // chain through prossimo, ended by -1, and Stesso compares the whole call.
    int &primo = m_primiGruppi.DellaTabella(tabella).Cella(poste[0].riga, poste[0].ncd);
    for (int g = primo; g >= 0; g = m_gruppi[size_t(g)].prossimo) {
        if (m_gruppi[size_t(g)].Stesso(tabella, poste, quante, arrotonda))
            return g;
    }
    return NuovoGruppo(primo, tabella, poste, quante, arrotonda);
}

// The reference primo points into m_primiGruppi, so nothing here may add to that index before the
// new head is written; the cells are numbered in m_indice, which is separate.
int SommeRegistrazioni::Parziale::NuovoGruppo(
    int &primo, KDTabDati *tabella, const Posta *poste, int quante, const CArrotonda &arrotonda)
{
    const RigaList &righe = tabella->GetRighe();
    Gruppo gruppo;
    gruppo.tabella = tabella;
    gruppo.arrotonda = arrotonda;
    gruppo.quante = quante;
    IndiceCelle::Tabella &celle = m_indice.DellaTabella(tabella);
    for (int i = 0; i < quante; ++i) {
        const Posta &posta = poste[i];
        // A cell of the run takes one rule.
        const int cella =
            PostaValida(righe, posta) ? TrovaCella(celle, tabella, posta, arrotonda) : -1;
        // One posting that cannot be held refuses the whole group. Cells already numbered for it
        // stay, without postings, in a run that Aggiungi then marks as not valid.
        if (cella < 0)
            return -1;
        gruppo.poste[i] = posta;
        gruppo.celle[i] = cella;
        gruppo.operazioni[i] = posta.operazione;
    }
    gruppo.valide = quante;
    // The new group goes to the head of the chain: if group 0 was the head and this one is number
    // 3, primo becomes 3 and its prossimo 0. The number is the size before push_back, so it must
    // be taken first.
    gruppo.prossimo = primo;
    primo = int(m_gruppi.size());
    m_gruppi.push_back(gruppo);
    return primo;
}

Q_ALWAYS_INLINE void SommeRegistrazioni::Parziale::Aggiungi(KDTabDati *tabella,
                                                            const Posta *poste,
                                                            int quante,
                                                            const QString &importo,
                                                            const CArrotonda &arrotonda,
                                                            const LetturaImporto *letta)
{
    // Once not valid, a run ignores further postings until Svuota, since it has to be repeated in
    // full anyway.
    if (!m_valido || quante <= 0)
        return;
    // No table, a text not in units: the calls are made again. The cells
    // share the rule, and so the reading.
    qint64 unita = 0;
    if (tabella == nullptr || quante > kMaxPoste
        || !LeggiImporto(importo, arrotonda, letta, unita)) {
        m_valido = false;
        return;
    }
    const int numero = TrovaGruppo(tabella, poste, quante, arrotonda);
    if (numero < 0) {
        m_valido = false;
        return;
    }
    // Below the limit without their signs, the amounts' sum is below it
    // at every step.
    Gruppo &gruppo = m_gruppi[size_t(numero)];
    // Amounts of +60 and -50 leave unita at 10 but assoluto at 110. Testing the 110 bounds each
    // intermediate sum, whatever the order of the postings.
    gruppo.assoluto += Assoluto(unita);
    if (gruppo.assoluto >= kLimiteUnita) {
        m_valido = false;
        return;
    }
    gruppo.unita += unita;
    ++gruppo.registrazioni;
    // Holds the count of cell postings before this call; the cell at place i gets ultima + i + 1
    // when spread. A first call of three cells keeps 0 and numbers them 1 to 3, the next keeps 3
    // and numbers them 4 to 6.
    gruppo.ultima = m_registrazioni;
    m_registrazioni += quint64(quante);
    m_chiuso = false;
}

void SommeRegistrazioni::Parziale::Chiudi()
{
    if (m_chiuso)
        return;
    m_chiuso = true;
    if (!m_valido)
        return;
    // Amounts reach the cells only here, so their sums are incomplete until the run is closed.
    // Posting may go on afterwards: the groups are emptied once spread, and a later Chiudi adds
    // only what is new.
    for (Gruppo &gruppo : m_gruppi) {
        if (gruppo.registrazioni == 0)
            continue;
        for (int i = 0; i < gruppo.valide; ++i) {
            Cella &cella = m_celle[size_t(gruppo.celle[i])];
            cella.assoluto += gruppo.assoluto;
            // Tested again for each cell, because several groups can share one and each was only
            // checked alone. Leaving halfway has the cells partly filled, which is why the run
            // must then be discarded.
            if (cella.assoluto >= kLimiteUnita) {
                m_valido = false;
                return;
            }
            cella.unita += gruppo.operazioni[i] == kSomma ? gruppo.unita : -gruppo.unita;
            cella.registrazioni += gruppo.registrazioni;
            // Groups are visited in the order they were made, not last posted to, so a later group
            // may carry an earlier number and the greater one is kept.
            cella.ultima = std::max(cella.ultima, gruppo.ultima + quint64(i) + 1);
        }
        gruppo.unita = 0;
        gruppo.assoluto = 0;
        gruppo.registrazioni = 0;
    }
}

bool SommeRegistrazioni::Unisci(Parziale &parziale)
{
    parziale.Chiudi();
    if (!parziale.m_valido || StradePrecedenti::attive)
        return false;
    // Amounts still waiting in groups must be in the sums first, or the checks below would start
    // from stale values. This changes no total, so it may precede a refusal.
    SvuotaGruppi();
    // Checked whole before anything changes: no step of the cell's sum
    // goes beyond the units.
    for (const Parziale::Cella &cella : parziale.m_celle) {
        // A cell kept from an earlier run, not posted to in this one.
        if (cella.registrazioni == 0)
            continue;
        qint64 inizio = 0;
        if (const Somma *somma = Cerca(cella.tabella, cella.riga, cella.ncd)) {
            // A sum already in decimals, or under another rule, depends on rounding at each step,
            // so a total cannot be added to it at once: the postings have to be repeated one by
            // one.
            if (!somma->intera || somma->arrotonda != cella.arrotonda)
                return false;
            inizio = somma->unita;
        } else {
            // The row was checked when posted to and is not checked again, so rows must not be
            // removed between the run and its merge.
            const QString &attuale = cella.tabella->GetRighe().At(cella.riga).CampoDatiGetRef(cella.ncd);
            if (!LeggiUnitaRegola(attuale, cella.arrotonda, inizio))
                return false;
        }
        if (Assoluto(inizio) + cella.assoluto >= kLimiteUnita)
            return false;
    }
    // The running decimals summed here, those without a sum yet last.
    Decimali decimali = m_decimali;
    // Worked on a copy, so a refusal halfway leaves m_decimali as it was; the copy replaces it
    // only after the last check has passed.
    for (const auto &[destinazione, somma] : parziale.m_decimali) {
        auto voce = CercaDecimale(decimali, destinazione);
        if (voce == decimali.end())
            voce = decimali.emplace(decimali.end(), destinazione, SommaImporti(*destinazione));
        if (!voce->second.Unisci(somma))
            return false;
    }
    const quint64 base = m_ordine;
    for (const Parziale::Cella &cella : parziale.m_celle) {
        if (cella.registrazioni == 0)
            continue;
        // This cannot fail any more: a sum made here reads the same cell text that was accepted
        // above, by the same rule.
        Somma &somma = Trova(cella.tabella, cella.riga, cella.ncd, cella.arrotonda);
        somma.unita += cella.unita;
        somma.registrazioni += cella.registrazioni;
        // Numbers inside a run start from 1 and carry on from the main count: with base 40, a cell
        // last posted to at 3 gets 43. They all exceed the earlier ones, so no maximum is needed.
        somma.ultima = base + cella.ultima;
        SegnaMassimo(somma.unita);
    }
    m_ordine += parziale.m_registrazioni;
    m_decimali = std::move(decimali);
    return true;
}

const SommeRegistrazioni::Somma *SommeRegistrazioni::Cerca(KDTabDati *tabella, int riga, int ncd) const
{
    const int indice = m_indice.Cerca(tabella, riga, ncd);
    // The pointer is good only until a new sum is added, which may move m_somme, and the value
    // leaves out what still waits in groups.
    return indice >= 0 ? &m_somme[size_t(indice)] : nullptr;
}

SommeRegistrazioni::Somma &
SommeRegistrazioni::Trova(KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda)
{
    return TrovaInTabella(m_indice.DellaTabella(tabella), tabella, riga, ncd, arrotonda);
}

Q_ALWAYS_INLINE SommeRegistrazioni::Somma &SommeRegistrazioni::TrovaInTabella(
    IndiceCelle::Tabella &celle, KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda)
{
    int &indice = celle.Cella(riga, ncd);
    if (indice >= 0) {
        Somma &somma = m_somme[size_t(indice)];
        // Another rule on the same cell: the decimal arithmetic rounds by each.
        if (Q_UNLIKELY(somma.arrotonda != arrotonda)) {
            // The units must be converted while they still match the decimals they were scaled by.
            // The sum then stays in decimals, even if later postings go back to the first rule.
            if (somma.intera)
                InDecimale(somma);
            somma.arrotonda = arrotonda;
        }
        return somma;
    }
    indice = int(m_somme.size());
    Somma somma;
    somma.tabella = tabella;
    somma.riga = riga;
    somma.ncd = ncd;
    somma.arrotonda = arrotonda;
    somma.decimali = DecimaliEffettivi(arrotonda);
    // The first posting to a cell starts from the text it holds now; later changes to that text
    // are not seen and Scrivi overwrites them.
    const QString &attuale = tabella->GetRighe().At(riga).CampoDatiGetRef(ncd);
    // A text such as "1.005" under a rule of 2 decimals does not fit the units, so the cell starts
    // in CDecimal with its full value, rounded only after an amount is added.
    somma.intera = LeggiUnitaRegola(attuale, arrotonda, somma.unita);
    if (!somma.intera)
        somma.valore = CDecimal(attuale);
    m_somme.push_back(std::move(somma));
    return m_somme.back();
}

void SommeRegistrazioni::InDecimale(Somma &somma)
{
    somma.valore = CDecimal::DaUnita(somma.unita, somma.decimali);
    somma.intera = false;
}

void SommeRegistrazioni::Registra(KDTabDati *tabella,
                                  int riga,
                                  int ncd,
                                  const QString &importo,
                                  const CArrotonda &arrotonda,
                                  int operazione)
{
    const Posta posta{riga, ncd, operazione};
    Registra(tabella, &posta, 1, importo, arrotonda);
}

void SommeRegistrazioni::Registra(KDTabDati *tabella,
                                  const Posta *poste,
                                  int quante,
                                  const QString &importo,
                                  const CArrotonda &arrotonda,
                                  const LetturaImporto *letta)
{
    // The diversion comes before the test on the table: a null table posts nothing on the direct
    // road, but makes a run not valid.
    if (Parziale *parziale = tParziale) {
        parziale->Aggiungi(tabella, poste, quante, importo, arrotonda, letta);
        return;
    }
    if (tabella != nullptr && !RegistraInGruppo(tabella, poste, quante, importo, arrotonda, letta))
        RegistraCelle(tabella, poste, quante, importo, arrotonda, letta);
}

void SommeRegistrazioni::RegistraCelle(KDTabDati *tabella,
                                       const Posta *poste,
                                       int quante,
                                       const QString &importo,
                                       const CArrotonda &arrotonda,
                                       const LetturaImporto *letta)
{
    const bool semplice = letta != nullptr && letta->IsSemplice();
    const RigaList &righe = tabella->GetRighe();
    // Found at the first cell of a row that is there, as Trova finds it.
    IndiceCelle::Tabella *celle = nullptr;
    // The reading's units, made once for the cells of the same decimals.
    int decimaliLetti = -1;
    bool lettiSemplici = false;
    qint64 unitaSemplici = 0;
    for (int i = 0; i < quante; ++i) {
        const Posta &posta = poste[i];
        // The rows hold no field beyond the index's.
        if (!PostaValida(righe, posta))
            continue;
        if (celle == nullptr)
            celle = &m_indice.DellaTabella(tabella);
        Somma &somma = TrovaInTabella(*celle, tabella, posta.riga, posta.ncd, arrotonda);
        qint64 unita = 0;
        bool letto = false;
        // A sum of units has decimals the units hold.
        if (somma.intera && semplice) {
            // The initial -1 matches no sum's decimals, so the first cell converts the reading. A
            // cell in decimals does not use these units and takes the amount's text in Aggiungi.
            if (somma.decimali != decimaliLetti) {
                lettiSemplici = UnitaLette(*letta, somma.decimali, unitaSemplici);
                decimaliLetti = somma.decimali;
            }
            letto = lettiSemplici;
            unita = unitaSemplici;
        } else if (somma.intera)
            letto = m_ultimo.Leggi(importo, somma.decimali, !StradePrecedenti::attive, unita);
        ++somma.registrazioni;
        somma.ultima = ++m_ordine;
        qint64 risultato = 0;
        // The result goes through a local, so a refused one leaves the sum intact. Aggiungi is
        // then told there is no reading, which makes it turn the sum into decimals before applying
        // the amount.
        if (letto && SommaUnita(somma.unita, unita, posta.operazione, risultato))
            somma.unita = risultato;
        else
            Aggiungi(somma, importo, arrotonda, posta.operazione, false, 0);
    }
}

Q_ALWAYS_INLINE bool SommeRegistrazioni::RegistraInGruppo(KDTabDati *tabella,
                                                          const Posta *poste,
                                                          int quante,
                                                          const QString &importo,
                                                          const CArrotonda &arrotonda,
                                                          const LetturaImporto *letta)
{
    // True means the call is dealt with, false that the caller must post it cell by cell.
    if (m_senzaGruppi)
        return false;
    // A call of no cells posts nothing (as an account of no class does to
    // the class totals); anything else goes cell by cell, the groups'
    // postings first in their cells.
    if (quante <= 0)
        return true;
    if (StradePrecedenti::attive || quante > kMaxPoste) {
        DimenticaGruppi();
        return false;
    }
    const int decimali = DecimaliEffettivi(arrotonda);
    qint64 unita = 0;
    const bool letto = letta != nullptr && letta->IsSemplice()
                           ? UnitaLette(*letta, decimali, unita)
                           : m_ultimo.Leggi(importo, decimali, true, unita);
    const int numero =
        letto ? TrovaGruppo(tabella, tabella->GetRighe(), poste, quante, arrotonda) : -1;
    if (numero < 0) {
        // The waiting amounts are spread while their cells are still in units: the cell-by-cell
        // posting may turn a cell into decimals, and units added after that would no longer count.
        DimenticaGruppi();
        return false;
    }
    Gruppo &gruppo = m_gruppi[size_t(numero)];
    // Counted once per valid posting, since one cell may appear at several places of the call: 500
    // units over three postings count as 1500.
    const qint64 assoluto = Assoluto(unita) * gruppo.valide;
    // The bound takes all waiting amounts as if they fell on the largest sum with one sign. With a
    // limit of 100, a largest sum of 40, 50 waiting and 15 new exceed it; after spreading, nothing
    // waits, and if the largest is then 45, the 15 fits. Only a second excess gives up the groups.
    if (m_massimo + m_inAttesa + assoluto >= kLimiteUnita) {
        SvuotaGruppi();
        if (m_massimo + assoluto >= kLimiteUnita) {
            DimenticaGruppi();
            return false;
        }
    }
    m_inAttesa += assoluto;
    gruppo.unita += unita;
    ++gruppo.registrazioni;
    gruppo.ultima = m_ordine;
    m_ordine += quint64(gruppo.valide);
    // The flag lists a group once between two emptyings, so SvuotaGruppi visits only those with
    // something to spread. It is read after the possible emptying above, which clears it.
    if (!gruppo.inAttesa) {
        gruppo.inAttesa = true;
        m_gruppiInAttesa.push_back(numero);
    }
    return true;
}

Q_ALWAYS_INLINE int SommeRegistrazioni::TrovaGruppo(KDTabDati *tabella,
                                                    const RigaList &righe,
                                                    const Posta *poste,
                                                    int quante,
                                                    const CArrotonda &arrotonda)
{
    // The rows hold no field beyond the index's.
    if (!PostaValida(righe, poste[0]))
        return -1;
    int &primo = m_primiGruppi.DellaTabella(tabella).Cella(poste[0].riga, poste[0].ncd);
    for (int g = primo; g >= 0; g = m_gruppi[size_t(g)].prossimo) {
        const Gruppo &gruppo = m_gruppi[size_t(g)];
        // Rows added since would change which cells the call posts to.
        if (gruppo.Stesso(tabella, poste, quante, arrotonda))
            return gruppo.righeTabella == righe.Count() ? g : -1;
    }
    return NuovoGruppo(primo, tabella, righe, poste, quante, arrotonda);
}

int SommeRegistrazioni::NuovoGruppo(int &primo,
                                    KDTabDati *tabella,
                                    const RigaList &righe,
                                    const Posta *poste,
                                    int quante,
                                    const CArrotonda &arrotonda)
{
    // Made of sums of units by its rule only, so that finding them changes
    // none: cell by cell, the other sums go into decimals.
    IndiceCelle::Tabella &celle = m_indice.DellaTabella(tabella);
    for (int i = 0; i < quante; ++i) {
        if (!PostaValida(righe, poste[i]))
            continue;
        const int cella = celle.Cerca(poste[i].riga, poste[i].ncd);
        // Only a search, which makes no sum, so a refusal here leaves the cells as they were.
        if (cella >= 0
            && (!m_somme[size_t(cella)].intera || m_somme[size_t(cella)].arrotonda != arrotonda))
            return -1;
    }
    Gruppo gruppo;
    gruppo.tabella = tabella;
    gruppo.arrotonda = arrotonda;
    gruppo.quante = quante;
    gruppo.righeTabella = righe.Count();
    for (int i = 0; i < quante; ++i) {
        const Posta &posta = poste[i];
        // All the postings are kept, those to missing rows too, because Stesso compares the whole
        // call; celle and operazioni are packed with the valid ones. In a table of 100 rows,
        // postings to rows 5, 900 and 7 give three poste but two celle.
        gruppo.poste[i] = posta;
        if (!PostaValida(righe, posta))
            continue;
        // A cell made here is posted to also cell by cell.
        const Somma &somma = TrovaInTabella(celle, tabella, posta.riga, posta.ncd, arrotonda);
        if (!somma.intera)
            return -1;
        // Kept as a position, not a pointer, because m_somme may move when the next cell is added.
        gruppo.celle[gruppo.valide] = int(&somma - m_somme.data());
        gruppo.operazioni[gruppo.valide] = posta.operazione;
        ++gruppo.valide;
        SegnaMassimo(somma.unita);
    }
    gruppo.prossimo = primo;
    primo = int(m_gruppi.size());
    m_gruppi.push_back(gruppo);
    return primo;
}

void SommeRegistrazioni::SvuotaGruppi()
{
    for (const int numero : m_gruppiInAttesa) {
        Gruppo &gruppo = m_gruppi[size_t(numero)];
        for (int i = 0; i < gruppo.valide; ++i) {
            Somma &somma = m_somme[size_t(gruppo.celle[i])];
            // Spreading is plain integer addition with no rounding, which is exact because a
            // group's cells are all in units under one rule.
            somma.unita += gruppo.operazioni[i] == kSomma ? gruppo.unita : -gruppo.unita;
            somma.registrazioni += gruppo.registrazioni;
            // The groups wait in the order of their first posting since the last emptying, so a
            // cell shared by two may meet the later number first.
            somma.ultima = std::max(somma.ultima, gruppo.ultima + quint64(i) + 1);
            SegnaMassimo(somma.unita);
        }
        gruppo.unita = 0;
        gruppo.registrazioni = 0;
        gruppo.inAttesa = false;
    }
    m_gruppiInAttesa.clear();
    m_inAttesa = 0;
}

void SommeRegistrazioni::DimenticaGruppi()
{
    if (m_gruppi.empty())
        return;
    // Spread first, since clearing the groups would lose what they hold. Their index is emptied
    // with them, or its heads would point at groups that are gone.
    SvuotaGruppi();
    m_primiGruppi.Svuota();
    m_gruppi.clear();
    // Making and dropping groups again and again costs more than it saves: at the eighth time they
    // are given up, and m_senzaGruppi sends each further call cell by cell until Scrivi.
    if (++m_gruppiDimenticati >= kMaxGruppiDimenticati)
        m_senzaGruppi = true;
}

void SommeRegistrazioni::Aggiungi(Somma &somma,
                                  const QString &importo,
                                  const CArrotonda &arrotonda,
                                  int operazione,
                                  bool letto,
                                  qint64 unita)
{
    if (somma.intera) {
        qint64 risultato = 0;
        if (letto && SommaUnita(somma.unita, unita, operazione, risultato)) {
            somma.unita = risultato;
            return;
        }
        InDecimale(somma);
    }
    const CDecimal valore(importo);
    if (operazione == kSomma)
        somma.valore += valore;
    else
        somma.valore -= valore;
    // Rounded after each amount, so the result depends on the steps: with rounding to the nearest
    // hundredth, adding 0.004 twice to zero leaves 0.00, while adding 0.008 at once gives 0.01.
    somma.valore = somma.valore.Arrotonda(arrotonda);
    // The stepwise road stores such a result as the empty text.
    if (somma.valore.IsNaN() || somma.valore.IsInfinite())
        somma.valore = CDecimal();
}

void SommeRegistrazioni::RegistraDecimale(CDecimal &destinazione,
                                          const QString &importo,
                                          int operazione,
                                          const LetturaImporto *letta)
{
    if (Parziale *parziale = tParziale) {
        parziale->AggiungiDecimale(&destinazione, importo, operazione, letta);
        return;
    }
    auto voce = CercaDecimale(m_decimali, &destinazione);
    if (voce == m_decimali.end())
        voce = m_decimali.emplace(m_decimali.end(), &destinazione, SommaImporti(destinazione));
    AggiungiLetto(voce->second, importo, operazione, letta);
}

std::vector<SommeRegistrazioni::RigaRegistrata>
SommeRegistrazioni::RigheRegistrate(const KDTabDati *tabella)
{
    // Waiting groups hold part of the counts and of the order numbers, so they are spread before
    // either is read.
    SvuotaGruppi();
    std::unordered_map<int, size_t> indice;
    std::vector<RigaRegistrata> righe;
    for (const Somma &somma : m_somme) {
        if (somma.tabella != tabella)
            continue;
        // Maps each row to its place in righe, so its cells add up in one entry. Sorted by last
        // posting, a row posted to at 1 and 9 comes after one posted to at 5.
        const auto [voce, nuova] = indice.emplace(somma.riga, righe.size());
        if (nuova)
            righe.push_back(RigaRegistrata{somma.riga, 0, 0});
        RigaRegistrata &riga = righe[voce->second];
        riga.registrazioni += somma.registrazioni;
        riga.ultima = std::max(riga.ultima, somma.ultima);
    }
    std::sort(righe.begin(), righe.end(), [](const RigaRegistrata &a, const RigaRegistrata &b) {
        return a.ultima < b.ultima;
    });
    return righe;
}

void SommeRegistrazioni::Scrivi()
{
    SvuotaGruppi();
    for (const auto &[destinazione, somma] : m_decimali)
        *destinazione = somma.Valore();
    m_decimali.clear();
    std::set<std::pair<KDTabDati *, int>> colonne;
    for (const Somma &somma : m_somme) {
        const CDecimal valore =
            somma.intera ? CDecimal::DaUnita(somma.unita, somma.decimali) : somma.valore;
        RigaList &righe = somma.tabella->GetRigaList(RigaList::IdListaBase);
        // Rows may have gone since the posting; their sums are dropped without an error.
        if (!righe.IsIndiceValido(somma.riga))
            continue;
        righe.At(somma.riga).CampoDatiSetString(somma.ncd, valore.GetAsQString(somma.arrotonda));
        colonne.emplace(somma.tabella, somma.ncd);
    }
    // Each column is marked and notified once, after all its texts are in place, however many of
    // its cells changed.
    for (const auto &[tabella, ncd] : colonne) {
        tabella->SetModificatoCampo(ncd);
        tabella->NotifyViewColumnDataChanged(ncd);
    }
    // Sums, groups and the indexes that number them are emptied together, as numbers left in an
    // index would refer to entries that are gone. Groups are allowed again, so the next postings
    // start from the cells' new texts with a fresh count.
    m_somme.clear();
    m_indice.Svuota();
    m_ordine = 0;
    m_primiGruppi.Svuota();
    m_gruppi.clear();
    m_massimo = 0;
    m_gruppiDimenticati = 0;
    m_senzaGruppi = false;
}
