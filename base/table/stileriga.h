#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class ContCampo;
class QFont;

// The text style of a row or column packed into one int, the style code:
// a size in tenths of a point (80, 100, 120 or 140; anything else means the
// default size) plus bit 10 for bold and bit 11 for italic. Every operation
// that builds a code stores an invalid size as 0.
class StileRiga
{
    Q_DECLARE_TR_FUNCTIONS(StileRiga)

public:
    StileRiga() = delete;

    static constexpr int Grassetto = 1024;
    static constexpr int Corsivo = 2048;

    static bool IsGrassetto(int codice) { return (codice & Grassetto) != 0; }
    static bool IsCorsivo(int codice) { return (codice & Corsivo) != 0; }
    static int BitGrassetto() { return Grassetto; }

    static bool IsDimensioneValida(int dimensione);
    // The valid size of the code, or 0.
    static int GetDimensione(int codice);
    // 8, 10, 12 or 14; 10 for the default size.
    static int GetPunti(int codice);

    static int Componi(int dimensione, bool grassetto, bool corsivo);
    // Keeps the valid size and the bold and italic bits; drops every other bit.
    static int Normalizza(int codice);
    static int SetGrassetto(int codice, bool grassetto);
    static int SetCorsivo(int codice, bool corsivo);
    static int SetDimensione(int codice, int dimensione);
    // Size of the first code when valid, else of the second; bold and italic
    // when either has them. The table model passes the column's code first.
    static int Combina(int primo, int secondo);

    // Family from the program setting "FontName" ("Arial" without one); points × zoom ÷ 100 in integers, 10 when
    // that is not positive.
    static QFont GetFont(int codice, int percZoom);

    // Short style name for exports: "s12b", "s8bi", "s0b"; empty for a code
    // without valid size, bold or italic.
    static QString GetCodiceTesto(int codice);

    // The styles a user can choose: field 1 the code, field 3 the label;
    // optionally "Default style" (code 0) first, then four entries per size.
    static QVector<ContCampo> GetListaStili(bool conDefault);
};
