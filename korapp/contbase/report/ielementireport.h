#pragma once

#include "base/table/listacontcampo.h"

class LangModule;

namespace ElementiReport {

// The part of a sectioned report an item belongs to; an undefined answer
// carries VisualizzazioneNessuna.
enum Visualizzazione {
    VisualizzazioneNessuna = 0,
    VisualizzazioneBilancio = 2,       // "VBALANCE"
    VisualizzazioneContoEconomico = 3, // "VINCOME"
    VisualizzazioneNote = 4,           // "VNOTES"
    VisualizzazioneIntestazione = 5,   // "VHEADER"
    VisualizzazionePrimaPagina = 6,    // "VFIRSTP"
};

} // namespace ElementiReport

// The lists a user picks from when typing report-item markers.
class IElementiReport
{
public:
    virtual ~IElementiReport() = default;

    // Field 1 the kind number, 2 the section text, 3 the description in the
    // language (the program's when null).
    virtual ListaContCampo GetTipiSezione(const LangModule *lingua = nullptr) const = 0;
    virtual ListaContCampo GetElencoAggiuntivo1() const = 0;
    virtual ListaContCampo GetElencoAggiuntivo2() const = 0;
};
