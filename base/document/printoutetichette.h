#pragma once

// Layout of one label record: field 1 holds the index of the source row in the
// extracted rows (absent for 0), the text lines follow from NCD_BEGIN_TEXT up,
// one line per field, without gaps.
struct PrintoutEtichette
{
    static constexpr int NCD_INDICE_RIGA = 1;
    static constexpr int NCD_BEGIN_TEXT = 10;
};
