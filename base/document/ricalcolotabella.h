#pragma once

class IndiceChiavi;
class KDTabDati;
class RigaList;

// The group totals of a tree table written as flat rows: every row adds its
// total columns into the group its sums-into code names, groups into groups.
class RicalcoloTabella
{
public:
    // Temporary columns of the pass and the sequence column it reads.
    static constexpr int NcdLivello = 900;
    static constexpr int NcdChiaveSort = 901;
    static constexpr int NcdSequenza = 902;
    // Deepest level a group may reach; a deeper chain is taken for a loop.
    static constexpr int MaxLivelli = 99;

    RicalcoloTabella() = delete;

    // The pass over the table's main list; a null table does nothing.
    static void RicalcolaDataUnit(IndiceChiavi &indice, KDTabDati *tabella);
    // Messages are added only when a table is given. False when a loop of
    // groups stopped the pass.
    static bool RicalcolaRighe(IndiceChiavi &indice, RigaList &righe, KDTabDati *tabella);
    // The older pass by explicit levels 1 to 10 in a level column.
    static bool
    TotaliPerLivello(const IndiceChiavi &indice, KDTabDati *tabella, int colonnaLivello);
    static int StileLivello(int livello, int numeroLivelli);
};
