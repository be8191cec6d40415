/*
 * Resets a double-entry account row and answers questions about it from its own fields and, where
 * needed, the table row. The class is held twice: the balance-sheet tests read classeNumero, while
 * IsClasseValida parses the text in classe, so both must be filled before asking.
 */
#include "korapp/contbase/tipocontidoppia.h"

#include "base/table/tiporiga.h"

namespace {

constexpr int kCampoDare = 1026;
constexpr int kCampoAvere = 1027;
constexpr int kCampoDifferenzaCambio = 1062;

} // namespace

TipoContiDoppia::~TipoContiDoppia() = default;

void TipoContiDoppia::Azzera(int nrRiga)
{
    TipoContiBase::Azzera(nrRiga);
    classe.clear();
    divisa.clear();
    aperturaBase.clear();
    aperturaDivisa.clear();
    saldoDivisa.clear();
    saldoBase.clear();
    saldoCalcolato.SetZero();
    cambio.clear();
    cambioApertura.clear();
    moltiplicatore.clear();
    cambioFisso = false;
    rigaClasse = -1;
    classeNumero = 0;
    divisaNonTrovata = classeNonTrovata = divisaSenzaConto = cambioNonTrovato = false;
    senzaClasse = false;
}

bool TipoContiDoppia::IsClasseBilancio(int classe)
{
    return classe == 1 || classe == 2 || classe == 5 || classe == 6;
}

bool TipoContiDoppia::IsContoBilancio() const
{
    return isConto && IsClasseBilancio(classeNumero);
}

// Balance-sheet classes are in unless the cell holds exactly "0;0", the others only when it holds
// something: with an empty cell, class 1 gives true and class 3 false.
bool TipoContiDoppia::DaRivalutare(const QString &divisaBase, const TipoRiga &riga) const
{
    const QString &differenzaCambio = riga.CampoDatiGetRef(kCampoDifferenzaCambio);
    if (conto.isEmpty() || divisa == divisaBase || !isConto)
        return false;
    if (IsClasseBilancio(classeNumero))
        return differenzaCambio != QLatin1String("0;0");
    return !differenzaCambio.isEmpty();
}

bool TipoContiDoppia::HaSaldi() const
{
    return !saldo.isEmpty() || !saldoDivisa.isEmpty();
}

bool TipoContiDoppia::HaMovimenti(const TipoRiga &riga) const
{
    return !apertura.isEmpty() || !aperturaDivisa.isEmpty()
           || !riga.CampoDatiGetRef(kCampoDare).isEmpty()
           || !riga.CampoDatiGetRef(kCampoAvere).isEmpty();
}

bool TipoContiDoppia::IsClasseValida() const
{
    // Empty or non-numeric text leaves ok false. Classes 5 and 6 fail here though IsClasseBilancio
    // accepts them.
    bool ok = false;
    const int n = classe.toInt(&ok);
    return ok && n >= 1 && n <= 4;
}
