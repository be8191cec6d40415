/*
 * Keeps an ordered list of rows, each owned through its own heap pointer, with field access,
 * searches, indexes, sorting, extraction and hashing over them. Rows are addressed by position;
 * methods that take a row index check it and report a bad one by false or ErroreIndice, except
 * insertion, which clamps it. Sorting and extracting in place move only the pointers, so a row
 * stays at its address while its position changes. No pointer may be null between calls, because
 * the loops dereference them without a test.
 */
#include "base/table/rigalist.h"

#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/indicevalori.h"
#include "base/table/strurigheestrai.h"
#include "system/apptext.h"
#include "system/calcolatorehash.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringtesto.h"
#include "system/hashcalcola.h"
#include "system/lavoroparallelo.h"
#include "system/struccampichiavisort.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <vector>

namespace {

// Rows per part where a pass over a list's rows goes side by side.
constexpr int kRighePerParte = 8192;
// Rows between the steps of a pass's reads ahead.
constexpr int kRigheAvanti = 16;
// Rows per part where LiberaRighe frees a list side by side.
constexpr int kRigheLiberaPerParte = 32768;

} // namespace

// Makes a deep copy: the rows are duplicated, not shared, and ultimoId comes along with the ids
// they carry.
RigaList::RigaList(const RigaList &altra)
    : ultimoId(altra.ultimoId)
    , idLista(altra.idLista)
    , intestazione(altra.intestazione)
    , nomeXml(altra.nomeXml)
    , testo3(altra.testo3)
    , testo4(altra.testo4)
    , valore1(altra.valore1)
    , valore2(altra.valore2)
{
    CopiaRighe(altra);
}

RigaList &RigaList::operator=(const RigaList &altra)
{
    // Without this test a self-assignment would clear the very rows it is about to copy.
    if (this == &altra)
        return *this;
    // CopiaRighe appends, so the old rows have to go first.
    righe.clear();
    CopiaRighe(altra);
    ultimoId = altra.ultimoId;
    idLista = altra.idLista;
    intestazione = altra.intestazione;
    nomeXml = altra.nomeXml;
    testo3 = altra.testo3;
    testo4 = altra.testo4;
    valore1 = altra.valore1;
    valore2 = altra.valore2;
    return *this;
}

// In this thread: a document's rows come mostly from one thread's heap, and
// threads freeing them side by side would wait on it.
namespace {

std::atomic<bool> lasciaRighe{false};

} // namespace

// Normally the vector frees the rows after this body; only after LasciaRigheAllUscita are they
// moved out and left allocated.
RigaList::~RigaList()
{
    if (!lasciaRighe.load(std::memory_order_relaxed))
        return;
    // The vector is left with its rows: emptied one by one, a long list would
    // be written over in full only to be freed.
    new std::vector<std::unique_ptr<TipoRiga>>(std::move(righe));
}

// The switch holds for the lists of the whole process and nothing here turns it back. Lists
// destroyed afterwards keep their rows' memory until the process ends, so call it only when the
// program is about to exit.
void RigaList::LasciaRigheAllUscita()
{
    lasciaRighe.store(true, std::memory_order_relaxed);
}

void RigaList::CopiaRighe(const RigaList &altra)
{
    righe.reserve(altra.righe.size());
    for (const auto &riga : altra.righe)
        righe.push_back(std::make_unique<TipoRiga>(*riga));
}

// Renumbering takes the next id of this list, not of the list the row came from. Without it the
// copy keeps the row's id, so copying a row within one list gives two rows with the same id.
std::unique_ptr<TipoRiga> RigaList::Copia(const TipoRiga &riga, bool rinumera)
{
    auto copia = std::make_unique<TipoRiga>(riga);
    if (rinumera)
        copia->id = NuovoId();
    return copia;
}

void RigaList::AppendRiga(const TipoRiga &riga, bool rinumera)
{
    righe.push_back(Copia(riga, rinumera));
}

void RigaList::AppendRighe(const RigaList &altra, bool rinumera)
{
    // Appending a list to itself would grow the vector being walked and invalidate the loop's
    // iterators, so a copy serves as the source.
    if (&altra == this) {
        const RigaList copia(altra);
        AppendRighe(copia, rinumera);
        return;
    }
    righe.reserve(righe.size() + altra.righe.size());
    for (const auto &riga : altra.righe)
        righe.push_back(Copia(*riga, rinumera));
}

bool RigaList::InserisciRiga(int indice, const TipoRiga &riga, bool rinumera)
{
    // An index past either end appends or prepends, so the row is never lost.
    const int posizione = std::clamp(indice, 0, Count());
    // With 3 rows, index 10 becomes 3 and appends, and index -1 becomes 0 and prepends.
    righe.insert(righe.begin() + posizione, Copia(riga, rinumera));
    return true;
}

bool RigaList::GetRiga(int indice, TipoRiga &riga) const
{
    if (!IsIndiceValido(indice))
        return false;
    riga = At(indice);
    return true;
}

bool RigaList::SetRiga(int indice, const TipoRiga &riga)
{
    if (!IsIndiceValido(indice))
        return false;
    At(indice) = riga;
    return true;
}

bool RigaList::RemoveAt(int indice)
{
    if (!IsIndiceValido(indice))
        return false;
    righe.erase(righe.begin() + indice);
    return true;
}

// Unlike ClearRighe this also gives up the list's id, so a caller that refills the same list has
// to save it first, as CopiaRigheEstratte does.
void RigaList::Clear()
{
    ClearRighe();
    idLista = 0;
}

// Each part resets only the pointers of its own index range, so the parts need no lock. Until the
// final clear the vector holds null pointers, so nothing else may use the list meanwhile. The
// texts, the values and ultimoId stay, unlike in ClearRighe.
void RigaList::LiberaRighe()
{
    LavoroParallelo::PerIntervalli(
        Count(), LavoroParallelo::Minimo(kRigheLiberaPerParte), [this](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i)
                righe[size_t(i)].reset();
        });
    righe.clear();
}

void RigaList::ClearRighe()
{
    righe.clear();
    // Ids may start over because no row is left that could hold an old one.
    ultimoId = 0;
    intestazione.clear();
    nomeXml.clear();
    testo3.clear();
    testo4.clear();
    valore1 = 0;
    valore2 = 0;
}

bool RigaList::CampoDatiGet(int indice, int ncd, QString &testo) const
{
    if (!IsIndiceValido(indice)) {
        // Emptied so that a caller who ignores the result does not go on with text from an earlier
        // read.
        testo.clear();
        return false;
    }
    return At(indice).CampoDatiGet(ncd, testo);
}

int RigaList::CampoDatiSet(int indice, int ncd, const QString &testo)
{
    if (!IsIndiceValido(indice))
        return ErroreIndice;
    return At(indice).CampoDatiSetString(ncd, testo);
}

// The 0 returned says only that the row exists; the outcome of the operation itself is not
// reported.
int RigaList::CampoDatiOperazione(int indice,
                                  int ncd,
                                  const CDecimal &valore,
                                  const CArrotonda &arrotonda,
                                  int operazione,
                                  bool flag)
{
    if (!IsIndiceValido(indice))
        return ErroreIndice;
    At(indice).CampoDatiSetDecimal(ncd, valore, arrotonda, operazione, flag);
    return 0;
}

bool RigaList::CampoDatiRemove(int indice, int ncd)
{
    if (!IsIndiceValido(indice))
        return false;
    At(indice).CampoDatiRemove(ncd);
    return true;
}

int RigaList::CampoSecondarioSet(int indice, int ncd, const QString &testo)
{
    if (!IsIndiceValido(indice))
        return ErroreIndice;
    At(indice).CampiSecondari().SetValore(ncd, testo);
    return 0;
}

// Primary and secondary fields move together, so that a column's two values stay under the same
// number.
void RigaList::SpostaCampo(int daNcd, int aNcd)
{
    for (const auto &riga : righe) {
        riga->campiDati.SpostaValore(daNcd, aNcd);
        riga->CampiSecondari().SpostaValore(daNcd, aNcd);
    }
}

void RigaList::RimuoviCampo(int ncd)
{
    for (const auto &riga : righe) {
        riga->campiDati.Rimuovi(ncd);
        riga->CampiSecondari().Rimuovi(ncd);
    }
}

void RigaList::RimuoviCampi(const int *ncd, int quanti)
{
    // This also keeps minmax_element from an empty range, whose result must not be dereferenced.
    if (quanti <= 0)
        return;
    // The columns as bits, made once: a row holding none of them, as most
    // often, is read once and left as it is.
    const ContCampo::ColonneDaRimuovere colonne(ncd, quanti);
    // The numbers may come in any order: for 12, 3, 7 the range tested below is 3 to 12. It can
    // cover columns that are not to be removed, so it only rules rows out; the bits decide what
    // goes.
    const auto [minima, massima] = std::minmax_element(ncd, ncd + quanti);
    const int prima = *minima;
    const int ultima = *massima;
    LavoroParallelo::PerIntervalli(
        Count(), LavoroParallelo::Minimo(kRighePerParte), [&](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i) {
                // The row, its field block and the block's columns are a
                // miss each, one after the other: each is asked for a step
                // ahead of the next, which halves the pass over rows just read.
                if (i + 3 * kRigheAvanti < fine)
                    __builtin_prefetch(righe[size_t(i + 3 * kRigheAvanti)].get());
                // With kRigheAvanti at 16, the pass at row 0 asks for row 48, the field block of
                // row 32 and the columns of row 16. This step reads row 32 itself, which was asked
                // for 16 rows earlier. The limit is the part's end, not the list's, because rows
                // beyond it may be changing in another part.
                if (i + 2 * kRigheAvanti < fine)
                    righe[size_t(i + 2 * kRigheAvanti)]->campiDati.Precarica();
                if (i + kRigheAvanti < fine)
                    righe[size_t(i + kRigheAvanti)]->campiDati.PrecaricaColonne();
                TipoRiga &riga = *righe[size_t(i)];
                // One search of the row tells most rows hold nothing in the
                // columns' range: their fields are not walked one by one.
                if (riga.campiDati.ForseVociTra(prima, ultima))
                    riga.campiDati.RimuoviOrdinate(colonne);
                // Outside the range test, which looked at the primary fields only and says nothing
                // about the secondary ones.
                riga.CampiSecondari().RimuoviOrdinate(colonne);
            }
        });
}

// Blanks go from both ends, so a field of blanks only is set to an empty text.
void RigaList::TrimCampo(int ncd)
{
    for (const auto &riga : righe) {
        const QString &valore = riga->campiDati.GetValoreRef(ncd);
        if (!valore.isEmpty())
            riga->campiDati.SetValore(ncd, valore.trimmed());
    }
}

// Each value is read as a decimal and written back as rounded text. Empty fields are skipped, so
// that no number appears where there was none.
void RigaList::ArrotondaCampo(int ncd, const CArrotonda &arrotonda, bool flag)
{
    Q_UNUSED(flag)
    for (const auto &riga : righe) {
        const QString &valore = riga->campiDati.GetValoreRef(ncd);
        if (!valore.isEmpty())
            riga->campiDati.SetValore(ncd, CDecimal(valore).GetAsQString(arrotonda));
    }
}

bool RigaList::SostituisciValore(int ncd, const QString &vecchio, const QString &nuovo)
{
    bool cambiato = false;
    for (const auto &riga : righe) {
        // Equal old and new texts count as no change, so the result is true only when some row was
        // given a different text.
        if (riga->campiDati.GetValoreRef(ncd) == vecchio && vecchio != nuovo) {
            riga->campiDati.SetValore(ncd, nuovo);
            cambiato = true;
        }
    }
    return cambiato;
}

bool RigaList::SetMarcatore(int indice, int marcatore)
{
    return IsIndiceValido(indice) && At(indice).SetMarcatore(marcatore);
}

bool RigaList::EsisteRigaConCampi(int ncd1, int ncd2, int ncd3) const
{
    return std::any_of(righe.begin(), righe.end(), [&](const auto &riga) {
        return riga->campiDati.HasAnyValore(ncd1, ncd2, ncd3);
    });
}

bool RigaList::TrovaRiga(int ncd, const QString &testo, int &indice) const
{
    indice = TrovaRigaDa(ncd, testo, 0);
    return indice >= 0;
}

bool RigaList::TrovaRiga2(
    int ncd1, const QString &testo1, int ncd2, const QString &testo2, int &indice) const
{
    // The limit of 1 ends the search at the first match.
    const QList<int> trovati = TrovaIndici2(ncd1, testo1, ncd2, testo2, 1);
    indice = trovati.isEmpty() ? -1 : trovati.first();
    return indice >= 0;
}

bool RigaList::TrovaRiga3(int ncd1,
                          const QString &testo1,
                          int ncd2,
                          const QString &testo2,
                          int ncd3,
                          const QString &testo3,
                          int &indice) const
{
    const QList<int> trovati = TrovaIndici3(ncd1, testo1, ncd2, testo2, ncd3, testo3, 1);
    indice = trovati.isEmpty() ? -1 : trovati.first();
    return indice >= 0;
}

// To go on after a match, pass its index plus 1. A negative start counts as 0, and a start past
// the end gives -1.
int RigaList::TrovaRigaDa(int ncd, const QString &testo, int daIndice) const
{
    for (int i = std::max(daIndice, 0); i < Count(); ++i) {
        if (At(i).campiDati.GetValoreRef(ncd) == testo)
            return i;
    }
    return -1;
}

bool RigaList::TrovaRigaDaId(int idRiga, int &indice) const
{
    for (int i = 0; i < Count(); ++i) {
        if (At(i).id == idRiga) {
            indice = i;
            return true;
        }
    }
    indice = -1;
    return false;
}

int RigaList::TrovaRigaDaOrigine(int rigaOrigine) const
{
    // A negative origin matches no row, even if one holds that same number.
    if (rigaOrigine < 0)
        return -1;
    for (int i = 0; i < Count(); ++i) {
        if (At(i).GetOrigine().riga == rigaOrigine)
            return i;
    }
    return -1;
}

// Only the first row with the key counts. An empty result means either that there is no such row
// or that its value is empty; the caller cannot tell which.
QString RigaList::CercaValore(int ncdChiave,
                              const QString &chiave,
                              int ncdValore,
                              Qt::CaseSensitivity cs) const
{
    for (const auto &riga : righe) {
        if (riga->campiDati.GetValoreRef(ncdChiave).compare(chiave, cs) == 0)
            return riga->campiDati.GetValore(ncdValore);
    }
    return QString();
}

// A maxIndici of 0 or less sets no limit. With the values A, B, A a search for A gives 0 and 2,
// and with a limit of 1 only 0.
QList<int>
RigaList::TrovaIndici(int ncd, const QString &testo, int maxIndici, Qt::CaseSensitivity cs) const
{
    QList<int> trovati;
    if (ncd <= 0)
        return trovati;
    for (int i = 0; i < Count(); ++i) {
        if (At(i).campiDati.GetValoreRef(ncd).compare(testo, cs) == 0) {
            trovati.append(i);
            if (maxIndici > 0 && trovati.size() >= maxIndici)
                break;
        }
    }
    return trovati;
}

// Both texts must match in the same row, with case respected; the indexes come in ascending order,
// and maxIndici works as in TrovaIndici.
QList<int> RigaList::TrovaIndici2(
    int ncd1, const QString &testo1, int ncd2, const QString &testo2, int maxIndici) const
{
    QList<int> trovati;
    for (int i = 0; i < Count(); ++i) {
        const ContCampo &campi = At(i).campiDati;
        if (campi.GetValoreRef(ncd1) == testo1 && campi.GetValoreRef(ncd2) == testo2) {
            trovati.append(i);
            if (maxIndici > 0 && trovati.size() >= maxIndici)
                break;
        }
    }
    return trovati;
}

QList<int> RigaList::TrovaIndici3(int ncd1,
                                  const QString &testo1,
                                  int ncd2,
                                  const QString &testo2,
                                  int ncd3,
                                  const QString &testo3,
                                  int maxIndici) const
{
    QList<int> trovati;
    for (int i = 0; i < Count(); ++i) {
        const ContCampo &campi = At(i).campiDati;
        if (campi.GetValoreRef(ncd1) == testo1 && campi.GetValoreRef(ncd2) == testo2
            && campi.GetValoreRef(ncd3) == testo3) {
            trovati.append(i);
            if (maxIndici > 0 && trovati.size() >= maxIndici)
                break;
        }
    }
    return trovati;
}

// The first two kinds run crosswise to the marker's value: kind 0 takes marker 2 and kind 1 takes
// marker 1. Kinds 2 and 3 take protection 1 and 2. Only kind 4 uses ncd, and a value in either the
// primary or the secondary fields is enough.
QList<int> RigaList::GetIndiciRighe(int tipo, int ncd) const
{
    QList<int> indici;
    for (int i = 0; i < Count(); ++i) {
        const TipoRiga &riga = At(i);
        bool preso = false;
        switch (tipo) {
        case 0:
            preso = riga.marcatore == 2;
            break;
        case 1:
            preso = riga.marcatore == 1;
            break;
        case 2:
            preso = riga.protezione == 1;
            break;
        case 3:
            preso = riga.protezione == 2;
            break;
        case 4:
            preso = riga.campiDati.HasValore(ncd) || riga.CampiSecondari().HasValore(ncd);
            break;
        default:
            // An unknown kind ends at the first row, with the list still empty.
            return indici;
        }
        if (preso)
            indici.append(i);
    }
    return indici;
}

// A value found in several rows keeps the last one, since insert replaces: A, B, A gives A at 2
// and B at 1, whereas TrovaRiga would find A at 0. Empty values are left out. The indexes hold
// only until rows are added, removed or sorted. An empty list still gives true; false means field
// 0.
bool RigaList::IndicizzaCampo(QHash<QString, int> &indice, int ncd) const
{
    indice.clear();
    if (ncd == 0)
        return false;
    indice.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const QString &valore = At(i).campiDati.GetValoreRef(ncd);
        if (!valore.isEmpty())
            indice.insert(valore, i);
    }
    return true;
}

// Unlike IndicizzaCampo, each row with a non-empty value is handed to the index, repeated values
// included, in ascending row order.
bool RigaList::IndicizzaCampoValori(IndiceValori &indice, int ncd) const
{
    indice.Svuota();
    if (ncd == 0)
        return false;
    for (int i = 0; i < Count(); ++i) {
        const QString &valore = At(i).campiDati.GetValoreRef(ncd);
        if (!valore.isEmpty())
            indice.AggiungiMulti(valore, i);
    }
    return true;
}

// Sorts the whole list or, with sortParziale, only the rows from da to a; rows outside that range
// keep their places. The order is worked out on the field blocks alone, and the row pointers are
// moved afterwards.
void RigaList::Sort(const StruCampiChiaviSort &chiavi)
{
    const int n = Count();
    if (n == 0)
        return;
    // Done before the early returns, so every row gets its position even when nothing is sorted.
    // The numbers are those before the sort, and moving the rows does not renew them.
    for (int i = 0; i < n; ++i)
        At(i).campiDati.SetPosizione(i);

    int da = 0;
    int a = n - 1;
    // Both ends are inclusive and are pulled into the list: with 10 rows, 5 to 20 becomes 5 to 9.
    // A reversed range sorts nothing.
    if (chiavi.sortParziale) {
        da = std::clamp(chiavi.daRigaCompresa, 0, n - 1);
        a = std::clamp(chiavi.aRigaCompresa, 0, n - 1);
    }
    if (da >= a)
        return;

    // Without a first key there is nothing to sort by, whatever the further keys hold.
    if (chiavi.campoChiave[0] <= 0)
        return;

    const int m = a - da + 1;
    std::vector<const ContCampo *> campi(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        campi[size_t(i)] = &At(da + i).campiDati;
    // The result holds offsets into the range, not list indexes: with da 2 and the order 2, 0, 1,
    // old row 4 lands at 2, old row 2 at 3 and old row 3 at 4. Each offset must occur exactly
    // once, as a pointer moved out twice would leave a null row.
    const std::vector<int> ordine = chiavi.GetOrdine(campi);

    std::vector<std::unique_ptr<TipoRiga>> ordinate(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        ordinate[size_t(i)] = std::move(righe[size_t(da + ordine[size_t(i)])]);
    std::move(ordinate.begin(), ordinate.end(), righe.begin() + da);
}

// Keeps the rows that meet the condition and drops the others, in unchanged order. True means at
// least one row was dropped, even if the user stopped the pass.
bool RigaList::EstraiRighe(const StruRigheEstrai &condizione)
{
    if (condizione.tutteLeRighe)
        return false;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), Count());
    WaitTool *tool = attesa.GetWaitTool();
    std::vector<std::unique_ptr<TipoRiga>> rimaste;
    rimaste.reserve(righe.size());
    bool rimossa = false;
    size_t i = 0;
    for (; i < righe.size(); ++i) {
        if (tool && !tool->Step())
            break;
        // A kept row leaves a null pointer behind in righe, so the list must not be read again
        // before the new vector takes over. Dropped rows stay where they are and are freed by that
        // assignment.
        if (condizione.CondizioneVera(righe[i]->campiDati.GetValoreRef(condizione.campoChiave)))
            rimaste.push_back(std::move(righe[i]));
        else
            rimossa = true;
    }
    // After a stop the remaining rows are kept untested: if the step for row 3 of 5 is refused,
    // rows 3 and 4 stay whatever they hold.
    for (; i < righe.size(); ++i)
        rimaste.push_back(std::move(righe[i]));
    righe = std::move(rimaste);
    return rimossa;
}

void RigaList::CopiaRigheEstratte(const RigaList &sorgente, const StruRigheEstrai &condizione)
{
    // Clear below would empty the source as well, so extracting from the list itself works on a
    // copy.
    if (&sorgente == this) {
        const RigaList copia(sorgente);
        CopiaRigheEstratte(copia, condizione);
        return;
    }
    // This is a plain assignment: it takes over the source's list id, texts and row ids and marks
    // no origin, unlike the extraction below.
    if (condizione.tutteLeRighe) {
        *this = sorgente;
        return;
    }
    const int lista = idLista;
    Clear();
    idLista = lista;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), sorgente.Count());
    WaitTool *tool = attesa.GetWaitTool();
    for (int i = 0; i < sorgente.Count(); ++i) {
        // A stop leaves the rows copied so far, a shorter list and not the former content.
        if (tool && !tool->Step())
            break;
        const TipoRiga &riga = sorgente.At(i);
        if (!condizione.CondizioneVera(riga.campiDati.GetValoreRef(condizione.campoChiave)))
            continue;
        // Clear has set ultimoId back to 0, so the copies are numbered afresh. The index in the
        // source is stored as the origin, counting the skipped rows too: if rows 1 and 4 match,
        // the origins are 1 and 4.
        auto copia = Copia(riga, true);
        copia->protezione = 1;
        copia->SetRigaOrigine(i);
        righe.push_back(std::move(copia));
    }
}

void RigaList::CalcolaHash(CalcolatoreHash &calcolatore) const
{
    for (const auto &riga : righe)
        riga->CalcolaHash(calcolatore);
}

// Chains the rows: the hash so far is put before the next row's values and hashed again, so two
// rows give H(H(a) + b) and their order matters. With no row to take, the result is empty.
QString
RigaList::CalcolaHashCampi(const ContCampo &listaCampi, bool soloRigheBloccate, int metodo) const
{
    QList<int> campi;
    // The field numbers stand in entries 1, 2, 3 and so on, up to the first gap: entries 1, 2 and
    // 4 give only the first two.
    for (int i = 1; listaCampi.HasValore(i); ++i)
        campi.append(listaCampi.GetInt(i));
    QString hash;
    for (const auto &riga : righe) {
        if (soloRigheBloccate && riga->protezione != 2)
            continue;
        for (int ncd : campi)
            hash += riga->campiDati.GetValoreRef(ncd);
        hash = HashCalcola::HashString(hash, metodo);
    }
    return hash;
}

void RigaList::ImpostaTesti(bool conDocumento, const LangModule *linguaDocumento)
{
    int idTesto = 0;
    switch (idLista) {
    case 0:
        return;
    case IdListaBase:
        idTesto = AppText::RIGALIST_LIST_BASE;
        break;
    case IdListaTemplates:
        idTesto = AppText::RIGALIST_LIST_TEMPLATES;
        break;
    case IdListaArchivio:
        idTesto = AppText::RIGALIST_LIST_ARCHIVIO;
        break;
    default:
        // An id without a text of its own serves as both names: list 7 becomes "_7", even when
        // conDocumento is false.
        intestazione = QLatin1Char('_') + QString::number(idLista);
        nomeXml = intestazione;
        return;
    }
    const AppText testo(idTesto);
    // Made from the source text, not the translated one, so the XML name does not change with the
    // document's language.
    nomeXml = CStringTesto::GetValidIdName(testo.GetSourceText());
    if (conDocumento)
        intestazione = testo.GetText(linguaDocumento);
}
