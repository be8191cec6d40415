#pragma once

#include <vector>

class ContCampo;

// Up to ten sort keys over ContCampo columns and an optional row range. The
// first key whose column is 0 or less ends the key list; rows equal on every
// key are ordered by their list position, so sorts by this rule are stable.
class StruCampiChiaviSort
{
public:
    static constexpr int NumeroChiavi = 10;

    StruCampiChiaviSort();
    StruCampiChiaviSort(const StruCampiChiaviSort &) = default;
    StruCampiChiaviSort &operator=(const StruCampiChiaviSort &) = default;
    virtual ~StruCampiChiaviSort();

    // True when a sorts before b.
    bool IsLessThan(const ContCampo &a, const ContCampo &b) const;
    // The indexes of the containers in the order of this rule, ties by index
    // (the order IsLessThan gives with positions set to the indexes). Each
    // distinct value is read and, for texts, collated once; the key range is
    // not applied here.
    std::vector<int> GetOrdine(const std::vector<const ContCampo *> &campi) const;

    int campoChiave[NumeroChiavi];
    bool ascendente[NumeroChiavi];
    // Kind 0 texts compared with digit runs by value.
    bool stringNumeric[NumeroChiavi];
    // 0 text, 1..5 numeric, any other value plain text.
    int tipoValoreCampo[NumeroChiavi];
    bool sortParziale = false;
    int daRigaCompresa = -1;
    int aRigaCompresa = -1;
};
