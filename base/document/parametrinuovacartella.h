#pragma once

#include "base/document/tipofileapp.h"

#include <QLocale>

class ImpostazioniBase;
class KorCartella;

// The parameters from which a document is created. A new record holds the
// values below, then the program's new-file settings (ToolMgr's
// ImpostazioniBase; without one the values stay as they are).
class ParametriNuovaCartella
{
public:
    explicit ParametriNuovaCartella(const TipoFileApp &tipo = TipoFileApp());
    // The parameters of an open document: its file type, then the flags its
    // application reports. Without conservaArrotondamento the old rounding
    // modes 0 and 1 become 2 and 3.
    ParametriNuovaCartella(const KorCartella *cartella, bool conservaArrotondamento);
    static ParametriNuovaCartella DaCartella(const KorCartella *cartella,
                                             bool conservaArrotondamento)
    {
        return ParametriNuovaCartella(cartella, conservaArrotondamento);
    }

    // tabItems, contiMinuscolo and colonneQuantita have no setting and keep
    // their values; the language becomes that of a language module the
    // program has for the "LangNewFile" locale.
    void CaricaImpostazioni();
    void CaricaImpostazioni(const ImpostazioniBase &impostazioni);
    // The rounding mode is stored with the old modes 0 and 1 mapped to 2 and 3.
    void SalvaImpostazioni() const;
    void SalvaImpostazioni(ImpostazioniBase &impostazioni) const;
    void LeggiDefault() { CaricaImpostazioni(); }
    void SalvaDefault() const { SalvaImpostazioni(); }

    // Rounding modes 0 and 1 (kept by old documents) as their current forms 2 and 3.
    static int ArrotondamentoAttuale(int modo);

    TipoFileApp tipoFile;
    int decimaliImporto = 2;
    int decimaliValuta = 2;
    QLocale lingua;
    int nazione = 0;
    int arrotondamento = 0; // CArrotonda mode 0 to 3.
    bool indirizziInTabConti = false;
    bool centriCosto = true;
    bool utenteModificaIvaImportoBaseIs = true;
    bool colonneDatev = false;
    bool divisa2 = false;
    bool tabBudget = false;
    bool tabItems = false; // The document has the items table (107).
    bool contiMinuscolo = false;
    bool colonneQuantita = false;
};
