#pragma once

#include "base/document/tipofileapp.h"

#include <QVector>

#include <functional>
#include <initializer_list>

class KorAction;
class KorCartella;
class ParametriNuovaCartella;

// The table behind KorAction::CreaApplicazione: each application joins it for
// its file-type codes (group and number) with a function that builds it. The
// codes that open as another one (135.100 as 130.110.100, 400.110 and 400.130
// as 400.100.100) follow whatever is registered for their target. Libraries
// above this one register their applications at program start; AppSystem is
// in the table from the first use. GUI thread only.
class FabbricaApplicazioni
{
public:
    // Builds the application of the document; the parameters are valid only
    // during the call. Ownership passes to the caller.
    using Creatore = std::function<KorAction *(KorCartella *, const ParametriNuovaCartella &)>;

    // Document property number of the VAT-report mark, and its text.
    static constexpr int PROPRIETA_DICHIVA = 2000;
    static const char *const TESTO_DICHIVA;

    // False, and nothing joins, for an empty creator, an empty list, a code
    // that opens as another one, or a code already in the table.
    static bool Registra(std::initializer_list<TipoFileApp> tipi, const Creatore &creatore);
    static bool Registra(const QVector<TipoFileApp> &tipi, const Creatore &creatore);
    static bool Rimuovi(const TipoFileApp &tipo);
    static bool IsRegistrato(const TipoFileApp &tipo);
    // The code a document of that code is given: the alias target or itself.
    static TipoFileApp TipoEffettivo(const TipoFileApp &tipo);
    static bool IsAlias(const TipoFileApp &tipo);

    static KorAction *
    Crea(KorCartella *cartella, const ParametriNuovaCartella &parametri, bool consentiSistema);
};
