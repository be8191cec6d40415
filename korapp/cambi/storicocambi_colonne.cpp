/*
 * Builds the column layout of the exchange-rate table, in a form with dates and a form without
 * them. CreaColonneCambi names the given view, adds three base columns and then passes small
 * tables of definitions to Aggiungi, which turns each entry into a system column and appends it to
 * the same view. The order of the entries and of the calls is therefore the order of the columns.
 */
#include "base/table/basecolumns.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/cambi/contatextcambi.h"
#include "korapp/cambi/storicocambi.h"
#include "system/apptext.h"

#include <QLatin1String>

#include <initializer_list>

namespace {

using S = StoricoCambi;
using X = ContaTextCambi;

constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int D = TipoDefCampo::DATA;
constexpr int B = TipoDefCampo::VEROFALSO;

constexpr int SINISTRA = ColumnDef::FLAG_SINISTRA;
constexpr int CENTRO = ColumnDef::FLAG_CENTRO;
constexpr int NASCOSTA = ColumnDef::FLAG_NASCOSTA;
// Rates keep the 12 decimals of computed rates and codes are whole numbers,
// whatever the document's amount decimals.
constexpr int INTERO = ColumnDef::FLAG_DECIMALI_0;
constexpr int TASSO = ColumnDef::FLAG_DECIMALI_12;

// One column as a row of plain values, so that the layout below can be read as a table. A null
// formato leaves the column without a display pattern of its own.
struct DefColonna
{
    int ncd;
    int idTesto; // ContaTextCambi
    int tipo;
    int larghezza;
    int flags;
    const char *formato;
};

void Aggiungi(Vista &vista,
              std::initializer_list<DefColonna> colonne,
              const ParametriColonne &parametri)
{
    for (const DefColonna &c : colonne) {
        TipoDefCampo defCampo(c.tipo);
        // Numeric columns start with the rounding of the amounts, which must be in defCampo before
        // the column is constructed from it. ApplicaFlags runs afterwards, so that INTERO or TASSO
        // can replace those decimals.
        if (defCampo.IsNumerico())
            defCampo.arrotondamento = parametri.arrotondamentoImporti;
        TipoColonna colonna(ColumnTexts(ContaTextCambi(c.idTesto), parametri.langModule),
                            c.ncd,
                            defCampo,
                            c.larghezza);
        colonna.SetDiSistema(true);
        ColumnDef::ApplicaFlags(colonna, c.flags);
        if (c.formato)
            colonna.SetFormato(QLatin1String(c.formato));
        vista.AggiungiColonna(colonna);
    }
}

} // namespace

void StoricoCambi::CreaColonneCambi(Vista &vista,
                                    bool cambiConData,
                                    const ParametriColonne &parametri)
{
    vista.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTABASE), parametri.langModule), true);
    for (int id :
         {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(id, parametri));
    // The pattern has six decimals although TASSO keeps 12: a rate of 1.2345678 is held in full
    // and displayed as 1.234568.
    const char *const sei = "0.000000";
    // The date column is created in both forms and merely hidden without dates, so its number
    // exists either way.
    const int data = SINISTRA | (cambiConData ? 0 : NASCOSTA);
    // clang-format off
    Aggiungi(vista, {
        {S::CD_CAMBI_DATA, X::CD_CAMBI_DATA, D, 200, data, nullptr},
        {S::CD_CAMBI_DIVISARIF, X::CD_CAMBI_DIVISARIF, T, 200, CENTRO, nullptr},
        {S::CD_CAMBI_ID_SIGLA_DIVISA, X::CD_CAMBI_ID_SIGLA_DIVISA, T, 200, CENTRO, nullptr},
        {S::CD_CAMBI_DES, X::CD_CAMBI_DES, T, 500, 0, nullptr},
        {S::CD_CAMBI_FISSO, X::CD_CAMBI_FISSO, B, 100, CENTRO | NASCOSTA, nullptr},
        {S::CD_CAMBI_ARROT, X::CD_CAMBI_ARROT, N, 200, TASSO | NASCOSTA, sei},
        {S::CD_CAMBI_MOLT, X::CD_CAMBI_MOLT, N, 200, TASSO, "0.00"},
        {S::CD_CAMBI_CAMBIO, X::CD_CAMBI_CAMBIO, N, 200, TASSO, sei},
    }, parametri);
    // Separate calls put the opening rate right after the current rate. The view ends with 16
    // columns here and 15 with dates.
    if (!cambiConData)
        Aggiungi(vista, {{S::CD_CAMBI_APER, X::CD_CAMBI_APER, N, 200, TASSO, sei}}, parametri);
    Aggiungi(vista, {
        {S::CD_CAMBI_MIN, X::CD_CAMBI_MIN, N, 200, TASSO | NASCOSTA, sei},
        {S::CD_CAMBI_MAX, X::CD_CAMBI_MAX, N, 200, TASSO | NASCOSTA, sei},
        {S::CD_CAMBI_DECIMALI, X::CD_CAMBI_DECIMALI, N, 200, INTERO | NASCOSTA, nullptr},
        {S::CD_CAMBI_NAZIONE, X::CD_CAMBI_NAZIONE, N, 200, INTERO | NASCOSTA, nullptr},
    }, parametri);
    // clang-format on
}
