#pragma once

#include "base/file/convertitorefilevecchi.h"

class ContBase;

// The accounting steps of the older-format conversions, for the documents of
// the accounting applications (double entry, income and expense, cash book)
// and the exchange-rate history.
class ConvertitoreContabilita : public ConvertitoreFileVecchi
{
public:
    // Makes the program's converter the one of this library (once; idempotent).
    static void Registra();

    Tipo GetTipo(KorCartella &documento) override;
    bool IsMultiDivisa(KorCartella &documento) override;
    bool HasIva(KorCartella &documento) override;
    bool RicalcolaCambiMovimenti(KorCartella &documento) override;
    bool CompletaCodiciIvaMovimenti(KorCartella &documento) override;
    bool SetDivisaBase(KorCartella &documento, const QString &divisa) override;
    bool ImpostazioniDa400(KorCartella &documento, const MappeVecchie &mappe) override;
    bool ImpostazioniDa300(KorCartella &nuovo, const MappeVecchie &mappe) override;
    bool SetContiDifferenzaCambio(KorCartella &documento,
                                  const QString &contoUtili,
                                  const QString &contoPerdite) override;
    bool AttivaCentriCosto(KorCartella &documento, const QList<int> &colonne) override;

    // The accounting application of the document, or null.
    static ContBase *Contabilita(KorCartella &documento);
};
