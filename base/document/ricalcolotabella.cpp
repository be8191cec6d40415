/*
 * Sums flat rows into groups and groups into higher groups. RicalcolaRighe clears the old group
 * totals, indexes the group codes, resolves each row's group, derives levels by raising groups
 * round after round, then adds up level by level so that a group is complete before it is passed
 * on. Conditions and tree sorting come last, in that order, because the index holds row positions
 * that sorting changes. TotaliPerLivello is a separate pass that relies on level numbers in a
 * column and on the row order instead of codes.
 */
#include "base/document/ricalcolotabella.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QHash>

#include <array>
#include <vector>

namespace {

constexpr int kPassoAvanzamento = 256;

void AggiungiMessaggio(int id, const QString &extra, KDTabDati *tabella, int riga)
{
    if (!tabella)
        return;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgRiga(AppMsg(id), extra, tabella, riga);
}

// Moves the progress display only on every 256th call, to keep its cost out of the loops. With 600
// rows it steps twice, to 512; the rest is not reported.
void Avanza(WaitToolGuard &attesa, int &contatore)
{
    if (++contatore % kPassoAvanzamento != 0)
        return;
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step(kPassoAvanzamento);
}

// Row of the group a row sums into, or -1; negativo tells a subtracted row.
int TrovaGruppo(const IndiceChiavi &indice, const TipoRiga &riga, bool &negativo)
{
    // A copy is taken because LeggiCodice works on the string it is given and returns the sign;
    // what is left in it is the code to look up.
    QString codice = riga.CampoDatiGetString(indice.colonnaSommaIn);
    negativo = indice.LeggiCodice(codice);
    if (codice.isEmpty())
        return -1;
    return indice.indiceGruppi.value(codice, -1);
}

// Maps each group code to its row position. When two rows carry the same code the first one wins,
// so members add into that row only. The positions hold until rows are sorted, inserted or
// removed.
void CostruisciIndice(IndiceChiavi &indice, const RigaList &righe)
{
    indice.indiceGruppi.clear();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &codice = righe.At(i).CampoDatiGetRef(indice.colonnaGruppo);
        if (!codice.isEmpty() && !indice.indiceGruppi.contains(codice))
            indice.indiceGruppi.insert(codice, i);
    }
}

// A row without a sequence text falls back to its position, so it still gets a usable part of the
// sort key.
QString Sequenza(const RigaList &righe, int i)
{
    const QString &sequenza = righe.At(i).CampoDatiGetRef(RicalcoloTabella::NcdSequenza);
    return sequenza.isEmpty() ? QString::number(i) : sequenza;
}

// Path of a group: the sequence texts from the top group down, memoised.
class PercorsiGruppi
{
public:
    PercorsiGruppi(const IndiceChiavi &indice, const RigaList &righe)
        : m_indice(indice)
        , m_righe(righe)
    {}

    // Climbs from the group to its top group and joins the sequence texts on the way back. A group
    // with sequence 5 inside a group with sequence 2 gives "2.5". Results are cached by row
    // position, so the object must not outlive a change of the row order.
    QString Percorso(int rigaGruppo, int profondita = 0)
    {
        // Ends the climb if groups form a loop. The caller then leaves the empty part out of its
        // path.
        if (profondita > 100)
            return QString();
        auto it = m_cache.constFind(rigaGruppo);
        if (it != m_cache.constEnd())
            return it.value();
        bool negativo = false;
        const int superiore = TrovaGruppo(m_indice, m_righe.At(rigaGruppo), negativo);
        QString percorso = Sequenza(m_righe, rigaGruppo);
        if (superiore >= 0) {
            const QString sopra = Percorso(superiore, profondita + 1);
            if (!sopra.isEmpty())
                percorso = sopra + QLatin1Char('.') + percorso;
        }
        m_cache.insert(rigaGruppo, percorso);
        return percorso;
    }

private:
    const IndiceChiavi &m_indice;
    const RigaList &m_righe;
    QHash<int, QString> m_cache;
};

// Sorts rows so that numbered members come before their group's own row. With group 2 and its
// member 3 the keys are "2.3.ZZZZ" and "2.ZZZZ"; after the common "2." the digit sorts before the
// letter, so the group row closes its block. All keys are written before the sort, since the paths
// are looked up by row position.
void OrdinaAlbero(const IndiceChiavi &indice, RigaList &righe)
{
    const QString fine = QStringLiteral(".ZZZZ");
    PercorsiGruppi percorsi(indice, righe);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        bool negativo = false;
        const int gruppo = TrovaGruppo(indice, riga, negativo);
        if (gruppo >= 0)
            riga.CampoDatiSetString(RicalcoloTabella::NcdChiaveSort,
                                    percorsi.Percorso(gruppo) + QLatin1Char('.')
                                        + Sequenza(righe, i) + fine);
        else if (!riga.CampoDatiGetRef(indice.colonnaGruppo).isEmpty())
            riga.CampoDatiSetString(RicalcoloTabella::NcdChiaveSort, Sequenza(righe, i) + fine);
        else
            riga.CampoDatiRemove(RicalcoloTabella::NcdChiaveSort);
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = RicalcoloTabella::NcdChiaveSort;
    chiavi.ascendente[0] = true;
    // Digit runs by value, so member 3 comes before member 10.
    chiavi.tipoValoreCampo[0] = 0;
    chiavi.stringNumeric[0] = true;
    righe.Sort(chiavi);
    // The key column serves this sort alone and must not stay in the rows.
    righe.RimuoviCampo(RicalcoloTabella::NcdChiaveSort);
}

// Removes a field from a group row when its direct members disagree with it. In a condition the
// map value is the column compared and the map key is the field removed. With the pair 5 to 8, a
// group holding "A" in column 8 keeps field 5 only while each member also holds "A" there; one
// empty or different member is enough to remove it.
void ApplicaCondizioni(IndiceChiavi &indice, RigaList &righe)
{
    if (indice.indiceGruppi.isEmpty())
        CostruisciIndice(indice, righe);
    const QMap<int, int> &condizioni = indice.GetCondizioni();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        bool negativo = false;
        const int gruppo = TrovaGruppo(indice, riga, negativo);
        // A row without a group has nothing to compare, and a row that names itself would only be
        // compared with itself.
        if (gruppo < 0 || gruppo == i)
            continue;
        TipoRiga &rigaGruppo = righe.At(gruppo);
        for (auto it = condizioni.cbegin(); it != condizioni.cend(); ++it) {
            const QString &valore = riga.CampoDatiGetRef(it.value());
            if (valore.isEmpty() || valore != rigaGruppo.CampoDatiGetRef(it.value()))
                rigaGruppo.CampoDatiRemove(it.key());
        }
    }
}

} // namespace

void RicalcoloTabella::RicalcolaDataUnit(IndiceChiavi &indice, KDTabDati *tabella)
{
    if (!tabella)
        return;
    // The result is dropped here; a loop of groups shows only through the message added for the
    // table.
    RicalcolaRighe(indice, tabella->GetRigaList(RigaList::IdListaBase), tabella);
}

bool RicalcoloTabella::RicalcolaRighe(IndiceChiavi &indice, RigaList &righe, KDTabDati *tabella)
{
    // Both columns are needed to link rows to groups. Without them the rows stay untouched, and
    // this counts as success.
    if (indice.colonnaGruppo <= 0 || indice.colonnaSommaIn <= 0)
        return true;
    const QMap<int, CArrotonda> &colonne = indice.GetColonneTotali();
    const int numeroRighe = righe.Count();

    // Group rows lose their totals; groups without members stay empty.
    for (int i = 0; i < numeroRighe; ++i) {
        TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(indice.colonnaGruppo).isEmpty())
            continue;
        for (auto it = colonne.cbegin(); it != colonne.cend(); ++it)
            riga.CampoDatiRemove(it.key());
    }
    CostruisciIndice(indice, righe);

    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), numeroRighe);

    // Each row's group, looked up once.
    std::vector<int> gruppoDi(size_t(numeroRighe), -1);
    std::vector<char> sottratta(size_t(numeroRighe), 0);
    for (int i = 0; i < numeroRighe; ++i) {
        QString codice = righe.At(i).CampoDatiGetString(indice.colonnaSommaIn);
        sottratta[size_t(i)] = indice.LeggiCodice(codice) ? 1 : 0;
        if (codice.isEmpty())
            continue;
        // A row whose code names no group is left out of the totals. It keeps -1 like a row
        // without a code, and is reported only if the index asks for it.
        auto trovato = indice.indiceGruppi.constFind(codice);
        if (trovato != indice.indiceGruppi.constEnd())
            gruppoDi[size_t(i)] = trovato.value();
        else if (indice.segnalaGruppiMancanti)
            AggiungiMessaggio(AppMsg::GRUPPOTOTNONTR, codice, tabella, i);
    }

    // Levels: a group ends one above its deepest member. Only the rows raised
    // in one round are looked at in the next.
    std::vector<int> livelli(size_t(numeroRighe), 0);
    std::vector<int> daVedere(static_cast<size_t>(numeroRighe));
    for (int i = 0; i < numeroRighe; ++i)
        daVedere[size_t(i)] = i;
    std::vector<int> alzate;
    std::vector<char> inAlzate(size_t(numeroRighe), 0);
    int numeroLivelli = 0;
    int contatore = 0;
    // Round e raises the group of each row that stands at level e. Take the rows H, G, A, where A
    // sums into G and G into H. Round 0 puts both H and G at 1, round 1 lifts H to 2 through G,
    // and round 2 raises nothing. The levels are then A 0, G 1, H 2, and numeroLivelli is 3.
    for (int e = 0;; ++e) {
        alzate.clear();
        int ultimaRiga = -1;
        for (const int i : daVedere) {
            const int gruppo = gruppoDi[size_t(i)];
            // A group already raised in this round is skipped here; it is in alzate and gets its
            // turn in the next round.
            if (livelli[size_t(i)] != e || gruppo < 0)
                continue;
            livelli[size_t(gruppo)] = e + 1;
            ultimaRiga = i;
            // Several members may raise the same group, but it must enter the next round once.
            if (!inAlzate[size_t(gruppo)]) {
                inAlzate[size_t(gruppo)] = 1;
                alzate.push_back(gruppo);
            }
            Avanza(attesa, contatore);
        }
        if (alzate.empty()) {
            numeroLivelli = e + 1;
            break;
        }
        // In a loop the groups keep raising each other, so the rounds would not end by themselves.
        // The code in the message comes from the last row that raised a group. The group totals
        // were removed before this point and nothing has been written yet, so after a false result
        // they stay empty.
        if (e + 1 > MaxLivelli) {
            QString codice = righe.At(ultimaRiga).CampoDatiGetString(indice.colonnaSommaIn);
            indice.LeggiCodice(codice);
            AggiungiMessaggio(AppMsg::ERR_RICORSIONEINF, codice, tabella, -1);
            righe.RimuoviCampo(NcdLivello);
            return false;
        }
        for (const int gruppo : alzate)
            inAlzate[size_t(gruppo)] = 0;
        daVedere.swap(alzate);
    }

    // Rows of each level, in row order; a group is complete before its turn.
    std::vector<std::vector<int>> perLivello(static_cast<size_t>(numeroLivelli));
    for (int i = 0; i < numeroRighe; ++i)
        perLivello[size_t(livelli[size_t(i)])].push_back(i);

    // Group sums are kept exact until all members are in (they all sit on
    // lower levels), then rounded once to the column's rounding.
    struct Colonna
    {
        int ncd;
        CArrotonda arrotonda;
    };
    std::vector<Colonna> totali;
    for (auto it = colonne.cbegin(); it != colonne.cend(); ++it)
        totali.push_back({it.key(), it.value()});
    const size_t numeroTotali = totali.size();
    // One flat block with numeroTotali sums per row: with two total columns, column 1 of row 3 is
    // at 3 * 2 + 1 = 7. Only the slots of group rows are filled.
    std::vector<CDecimal> somme(size_t(numeroRighe) * numeroTotali);
    std::vector<CDecimal> valori(numeroTotali);
    std::vector<char> presenti(numeroTotali);

    if (WaitTool *tool = attesa.GetWaitTool())
        tool->SetActualCount(0);
    contatore = 0;
    for (int livello = 0; livello < numeroLivelli; ++livello) {
        for (const int i : perLivello[size_t(livello)]) {
            TipoRiga &riga = righe.At(i);
            const bool haGruppo = !riga.CampoDatiGetRef(indice.colonnaGruppo).isEmpty();
            if (indice.impostaStili) {
                // A group without members stands at level 0, where StileLivello would style it
                // like a detail row. Here it gets the style of level 1 as soon as the list has
                // more than one level.
                riga.stile = (haGruppo && livello == 0)
                                 ? StileRiga::Componi(100, numeroLivelli > 1, false)
                                 : StileLivello(livello, numeroLivelli);
            }
            const int gruppo = gruppoDi[size_t(i)];
            for (size_t c = 0; c < numeroTotali; ++c) {
                if (haGruppo) {
                    const CDecimal &somma = somme[size_t(i) * numeroTotali + c];
                    // A zero sum counts as no value: the field stays removed and nothing goes up
                    // to the next group.
                    presenti[c] = !somma.IsZero();
                    if (presenti[c]) {
                        // The next group receives the rounded figure, so it agrees with the totals
                        // shown below it. With two decimals, members 1.004 and 1.004 make 2.008,
                        // and 2.01 is both written and passed on.
                        valori[c] = somma.Arrotonda(totali[c].arrotonda);
                        riga.CampoDatiSetString(totali[c].ncd,
                                                somma.GetAsQString(totali[c].arrotonda));
                    }
                } else {
                    // Detail values go into the sum as they stand, unrounded. The text is parsed
                    // only if there is a group to take it.
                    const QString &testo = riga.CampoDatiGetRef(totali[c].ncd);
                    presenti[c] = gruppo >= 0 && !testo.isEmpty();
                    if (presenti[c])
                        valori[c] = CDecimal(testo);
                }
            }
            Avanza(attesa, contatore);
            if (gruppo < 0)
                continue;
            TipoRiga &rigaGruppo = righe.At(gruppo);
            for (size_t c = 0; c < numeroTotali; ++c) {
                if (!presenti[c])
                    continue;
                CDecimal &somma = somme[size_t(gruppo) * numeroTotali + c];
                if (sottratta[size_t(i)])
                    somma -= valori[c];
                else
                    somma += valori[c];
            }
            if (indice.colonnaFlags > 0) {
                // Flags are joined bit by bit, and the level order carries them up to the top
                // group. A member with 4 and a group with 2 give 6, or 7 when detail rows are
                // marked. This happens even if the member has no value to add.
                int flags = riga.CampoDatiGetInt(indice.colonnaFlags)
                            | rigaGruppo.CampoDatiGetInt(indice.colonnaFlags);
                if (indice.marcaRigheDettaglio && !haGruppo)
                    flags |= 1;
                // A zero is not written, so a group without flags does not gain the field.
                if (flags != 0)
                    rigaGruppo.CampoDatiSetInt(indice.colonnaFlags, flags);
            }
        }
    }

    // This has to run before the tree sort, because it finds the group rows by the positions in
    // the index.
    if (!indice.GetCondizioni().isEmpty())
        ApplicaCondizioni(indice, righe);
    if (indice.ordinaAlbero)
        OrdinaAlbero(indice, righe);
    righe.RimuoviCampo(NcdLivello);
    return true;
}

// Fills total rows that stand below the rows they add up. Accumulator 0 collects detail rows, and
// accumulators 1 to 10 hold the totals of each level not yet taken by a higher one. For details 10
// and 20, a level 2 row, detail 5, a level 2 row and a level 1 row, the totals are 30, 5 and 35.
bool RicalcoloTabella::TotaliPerLivello(const IndiceChiavi &indice,
                                        KDTabDati *tabella,
                                        int colonnaLivello)
{
    if (!tabella)
        return false;
    constexpr int kLivelli = 11;
    struct Colonna
    {
        int ncd;
        CArrotonda arrotonda;
        std::array<CDecimal, kLivelli> accumulatori;
    };
    // The column's decimals with the document's rounding mode.
    const KorCartella *documento = tabella->GetDocumento();
    std::vector<Colonna> colonne;
    for (const int ncd : indice.GetListaChiavi()) {
        CArrotonda arrotonda = tabella->GetColonnaByNcd(ncd).GetDefCampo().arrotondamento;
        if (documento)
            arrotonda.SetMode(documento->GetParametri().arrotonda.GetMode());
        colonne.push_back({ncd, arrotonda, {}});
    }

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    bool livelloUnoVisto = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const int livello = riga.CampoDatiGetInt(colonnaLivello);
        // A level outside 1 to 10, which includes an empty or zero level, marks a detail row.
        if (livello <= 0 || livello >= kLivelli) {
            for (Colonna &colonna : colonne)
                colonna.accumulatori[0] += riga.CampoDatiGetDecimal(colonna.ncd);
            continue;
        }
        if (livello == 1) {
            // A second level 1 row is reported but still filled; it gets only what has come in
            // since the first.
            if (livelloUnoVisto)
                AggiungiMessaggio(AppMsg::PIUDIUNLIVELLOUNO, QString(), tabella, i);
            livelloUnoVisto = true;
        }
        for (Colonna &colonna : colonne) {
            // The row takes the open details and the totals of all deeper levels, and clears them
            // so that the next total row does not count them again.
            CDecimal totale = colonna.accumulatori[0];
            colonna.accumulatori[0].SetZero();
            for (int l = livello + 1; l < kLivelli; ++l) {
                totale += colonna.accumulatori[size_t(l)];
                colonna.accumulatori[size_t(l)].SetZero();
            }
            // The unrounded total is kept for the higher level; rounding applies only to the
            // figure written to the row.
            colonna.accumulatori[size_t(livello)] += totale;
            riga.CampoDatiSetDecimal(colonna.ncd, totale, colonna.arrotonda, 0);
        }
    }
    return true;
}

// The first argument grows every two levels (100, 120, 140) and the last one tells the two apart.
// Levels from 6 up share one style, and a list with a single level has no distinction at all.
int RicalcoloTabella::StileLivello(int livello, int numeroLivelli)
{
    if (numeroLivelli <= 1 || livello <= 0)
        return StileRiga::Componi(100, false, false);
    switch (livello) {
    case 1:
        return StileRiga::Componi(100, true, false);
    case 2:
        return StileRiga::Componi(100, true, true);
    case 3:
        return StileRiga::Componi(120, true, false);
    case 4:
        return StileRiga::Componi(120, true, true);
    case 5:
        return StileRiga::Componi(140, true, false);
    default:
        return StileRiga::Componi(140, true, true);
    }
}
