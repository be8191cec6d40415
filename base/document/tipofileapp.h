#pragma once

#include <QString>

class KorCartella;
class LangModule;
class ListaContCampo;

// File-type code of a document: group.number.version. The group and number
// choose the application; the version is carried along (100 for every code the
// program creates) but takes no part in comparisons.
class TipoFileApp
{
public:
    // Application group ids of the new-document lists.
    enum {
        GRUPPO_PARTITA_DOPPIA = 1,
        GRUPPO_ENTRATE_USCITE = 2,
        GRUPPO_MULTIVALUTA = 3,
        GRUPPO_LIBRO_CASSA = 4,
        GRUPPO_DATABASE = 5,
        GRUPPO_ALTRO = 6,
        GRUPPO_SVILUPPO = 7,
        GRUPPO_UTILITA = 8
    };
    static constexpr int VERSIONE_CORRENTE = 100;

    constexpr TipoFileApp() = default;
    constexpr TipoFileApp(int g, int n, int v)
        : gruppo(g)
        , numero(n)
        , versione(v)
    {}

    // Decimal numbers joined by ".", where 0 gives an empty part: (100, 110, 0)
    // is "100.110.".
    QString ToString() const;
    // Each of the first three "."-separated parts through its leading integer;
    // missing or non-numeric parts give 0.
    static TipoFileApp FromString(const QString &testo);
    void SetFromString(const QString &testo) { *this = FromString(testo); }

    constexpr bool operator==(const TipoFileApp &altro) const
    {
        return gruppo == altro.gruppo && numero == altro.numero;
    }
    constexpr bool operator!=(const TipoFileApp &altro) const { return !(*this == altro); }

    bool IsConIva() const;
    bool IsConValuta() const;
    bool IsContabilita() const;
    // Accounting with an accounts table that takes address columns and a budget table.
    bool IsContabilitaConConti() const;

    // Names of the known codes and groups, translated through the module or,
    // without one, into the program language; empty for unknown ones.
    static QString GetNomeApplicazione(const TipoFileApp &tipo, const LangModule *modulo = nullptr);
    static QString GetNomeGruppo(int gruppo, const LangModule *modulo = nullptr);

    // True when data of one document may be imported into the other; false
    // when either is missing.
    static bool CartelleCompatibili(const KorCartella *prima, const KorCartella *seconda);

    // List rows: field 1 the code's text (or the group id), field 3 the name.
    static void AggiungiTipoALista(const TipoFileApp &tipo, ListaContCampo &lista);
    static void AggiungiTipiGruppo(int gruppo, ListaContCampo &lista);
    // Replaces the list with the rows of the groups the new-document dialog shows.
    static void ListaGruppi(ListaContCampo &lista);
    static void ListaTuttiTipi(ListaContCampo &lista);

    int gruppo = 0;
    int numero = 0;
    int versione = 0;
};

// Codes the document manager tests by name.
inline constexpr TipoFileApp TIPOFILE_APPSYSTEM{600, 100, TipoFileApp::VERSIONE_CORRENTE};
inline constexpr TipoFileApp TIPOFILE_STORICOCAMBI{100, 200, TipoFileApp::VERSIONE_CORRENTE};
