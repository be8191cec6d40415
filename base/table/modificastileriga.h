#pragma once

// A partial change of a style code (StileRiga): each part applies only when
// it was given, so "bold" on a selection keeps every row's size and italic.
class ModificaStileRiga
{
public:
    ModificaStileRiga() = default;

    void Reset() { *this = ModificaStileRiga(); }

    void SetGrassetto(bool grassetto);
    void SetCorsivo(bool corsivo);
    void SetDimensione(int dimensione);
    // A complete code to start from instead of the current one; 0 = none.
    void SetStile(int codice);

    bool IsGrassettoDato() const { return m_grassettoDato; }
    bool IsCorsivoDato() const { return m_corsivoDato; }
    bool IsDimensioneData() const { return m_dimensioneData; }
    bool IsStileDato() const { return m_stileDato; }

    int Applica(int codiceCorrente) const;

private:
    bool m_grassettoDato = false;
    bool m_grassetto = false;
    bool m_corsivoDato = false;
    bool m_corsivo = false;
    bool m_dimensioneData = false;
    int m_dimensione = 0;
    bool m_stileDato = false;
    int m_stile = 0;
};
