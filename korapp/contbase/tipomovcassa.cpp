/*
 * Resets a cash transaction row and gives the signed amounts its account and category post. Both
 * getters go through GetImporto, which reads registra and the base's escluso, so they are meant
 * for a record already checked.
 */
#include "korapp/contbase/tipomovcassa.h"

#include "system/cstringnumero.h"

namespace {

// The opposite of the amount; those of the references are texts without sign.
QString Negativo(const QString &importo)
{
    return CStringNumero::ImportoInvertiSegno(importo);
}

} // namespace

TipoMovCassa::~TipoMovCassa() = default;

void TipoMovCassa::Inizializza(int nrRiga)
{
    TipoMovBase::Inizializza(nrRiga);
    entrate.clear();
    uscite.clear();
    importoMovimento.clear();
    importoConto.clear();
    importoDivisa2.clear();
    importoDivisa2Calcolato.clear();
    erroreSaldo = false;
    erroreDivisa2 = false;
    conto.Azzera();
    categoria.Azzera();
}

bool TipoMovCassa::GetImporto(const RiferimentoConto &ref, QString &importoRef) const
{
    importoRef.clear();
    // Only the main amount is tested; no amount in currency is returned here. With importo "30.00"
    // and negativo set, the result is "-30.00".
    if (!ref.registra || escluso || ref.importo.isEmpty())
        return false;
    importoRef = ref.importo;
    if (ref.negativo)
        importoRef = Negativo(ref.importo);
    return true;
}

bool TipoMovCassa::GetImportoConto(QString &importoRef) const
{
    return GetImporto(conto, importoRef);
}

bool TipoMovCassa::GetImportoCategoria(QString &importoRef) const
{
    return GetImporto(categoria, importoRef);
}
