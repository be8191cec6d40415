/*
 * Moves the options of the import and export records between member variables and a numbered field
 * store. Each import record has a constant table pairing field offsets with members, and one
 * template walks that table for both reading and writing, so the two directions cannot drift
 * apart. The overrides run the base class part first, then the table, or the nested period for the
 * export record. The transactions record also clears the results of a bank statement and computes
 * balances from them.
 */
#include "korapp/contbase/selection/importa_parametri.h"

#include "korapp/contbase/selection/importamov_parametri.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <utility>

namespace {

// Offsets from here on are added to the caller's base: with base 5000, opCentriCosto (offset 1003)
// lives in field 6003. The import tables reuse the same offsets for different options, so two such
// records need separate bases.
constexpr int kPrimoCampo = 1000;
// The period adds its own offsets to this one, so its start date lands at base + 1120 and its end
// date at base + 1121, clear of the import tables' offsets.
constexpr int kOffsetPeriodo = 1100;

// A member pointer rather than an address lets one constant table serve every instance of R.
template<typename R>
using Flag = std::pair<int, bool R::*>;
template<typename R>
using Testo = std::pair<int, QString R::*>;

template<typename R, std::size_t NF, std::size_t NT = 0>
struct Campi
{
    Flag<R> flag[NF];
    // An array cannot have zero elements, so a table without texts holds one dummy entry whose
    // member pointer is null.
    Testo<R> testi[NT == 0 ? 1 : NT];

    void Leggi(R &record, const ContCampo &campi, int base) const
    {
        // Every flag in the table is overwritten, so a flag added later reads false from records
        // stored before it existed, even if its default is true.
        for (const auto &f : flag)
            record.*f.second = campi.GetInt(base + f.first) != 0;
        // Without this test the dummy entry of a table with no texts would be dereferenced through
        // its null member pointer.
        if constexpr (NT > 0)
            for (const auto &t : testi)
                record.*t.second = campi.GetValore(base + t.first);
    }
    // False and an empty text remove the field.
    void Scrivi(const R &record, ContCampo &campi, int base) const
    {
        for (const auto &f : flag)
            campi.SetBool(base + f.first, record.*f.second);
        if constexpr (NT > 0)
            for (const auto &t : testi)
                campi.SetValore(base + t.first, record.*t.second);
    }
};

const Campi<ImportaCambi_Parametri, 2> kCambi{
    {{kPrimoCampo, &ImportaCambi_Parametri::opSostCambi},
     {kPrimoCampo + 1, &ImportaCambi_Parametri::opAddRighe}},
    {}};
const Campi<ImportaCodIva_Parametri, 2> kCodIva{
    {{kPrimoCampo, &ImportaCodIva_Parametri::opAggNuovi},
     {kPrimoCampo + 1, &ImportaCodIva_Parametri::opRimpiazzaRighe}},
    {}};
// These offsets are the stored format: renumbering one makes existing records load into the wrong
// option.
const Campi<ImportaConti_Parametri, 5> kConti{
    {{kPrimoCampo, &ImportaConti_Parametri::opSostDescrizione},
     {kPrimoCampo + 1, &ImportaConti_Parametri::opSostSaldoAper},
     {kPrimoCampo + 2, &ImportaConti_Parametri::opAggNuovi},
     {kPrimoCampo + 3, &ImportaConti_Parametri::opCentriCosto},
     {kPrimoCampo + 4, &ImportaConti_Parametri::opRiservato}},
    {}};
// Field 1006 is not used.
const Campi<ImportaMov_Parametri, 6, 2> kMov{
    {{kPrimoCampo + 1, &ImportaMov_Parametri::escludiCopie},
     {kPrimoCampo + 2, &ImportaMov_Parametri::fileUtf8},
     {kPrimoCampo + 3, &ImportaMov_Parametri::completaRighe},
     {kPrimoCampo + 4, &ImportaMov_Parametri::completaContropartita},
     {kPrimoCampo + 5, &ImportaMov_Parametri::raggruppaPerFattura},
     {kPrimoCampo + 8, &ImportaMov_Parametri::ordinaPerData}},
    {{kPrimoCampo, &ImportaMov_Parametri::csContoDestinazione},
     {kPrimoCampo + 7, &ImportaMov_Parametri::csContoArrotondamento}}};

} // namespace

ImportaCambi_Parametri::~ImportaCambi_Parametri() = default;

void ImportaCambi_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    kCambi.Leggi(*this, campi, base);
}

void ImportaCambi_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    kCambi.Scrivi(*this, campi, base);
}

ImportaCodIva_Parametri::~ImportaCodIva_Parametri() = default;

void ImportaCodIva_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    kCodIva.Leggi(*this, campi, base);
}

void ImportaCodIva_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    kCodIva.Scrivi(*this, campi, base);
}

ImportaConti_Parametri::~ImportaConti_Parametri() = default;

void ImportaConti_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    kConti.Leggi(*this, campi, base);
}

void ImportaConti_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    kConti.Scrivi(*this, campi, base);
}

EsportaMov_Parametri::~EsportaMov_Parametri() = default;

void EsportaMov_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    periodo.LeggiDaContCampo(campi, base + kOffsetPeriodo);
}

void EsportaMov_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    periodo.ScriviInContCampo(campi, base + kOffsetPeriodo);
}

ImportaMov_Parametri::~ImportaMov_Parametri() = default;

void ImportaMov_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    kMov.Leggi(*this, campi, base);
}

void ImportaMov_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    kMov.Scrivi(*this, campi, base);
}

void ImportaMov_Parametri::AzzeraRisultati()
{
    nrRighe = 0;
    stato = STATO_NESSUNO;
    // Options stay untouched. A result text added to the class must also be listed here, or it
    // keeps the value of the previous statement.
    for (QString *testo : {&csSaldoApertura,
                           &csDataSaldoApertura,
                           &csSaldoChiusura,
                           &csDataSaldoChiusura,
                           &csTotaleMovimenti,
                           &csDivisa,
                           &csIdEstratto,
                           &csContoEstratto,
                           &csTitolare,
                           &csDataCreazione,
                           &csIdMessaggio,
                           &csIban})
        testo->clear();
}

QString ImportaMov_Parametri::DifferenzaSaldi(const CArrotonda &arrotonda) const
{
    // Uses the opening balance as read, not the one GetSaldoApertura can derive.
    return CStringNumero::ImportoSottrae(csSaldoChiusura, csSaldoApertura, arrotonda);
}

QString ImportaMov_Parametri::GetSaldoApertura(const CArrotonda &arrotonda) const
{
    // A date with an empty balance counts as known, so the empty text is returned instead of a
    // derived amount.
    if (!csSaldoApertura.isEmpty() || !csDataSaldoApertura.isEmpty())
        return csSaldoApertura;
    // Works back from the end: closing 150.00 with movements of -20.00 gives an opening balance of
    // 170.00.
    if (!csSaldoChiusura.isEmpty())
        return CStringNumero::ImportoSottrae(csSaldoChiusura, csTotaleMovimenti, arrotonda);
    return QString();
}
