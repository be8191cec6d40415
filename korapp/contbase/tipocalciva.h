#pragma once

#include "system/carrotonda.h"

#include <QString>

class ContBase;
class TipoRiga;

// The VAT calculation of one transaction row: reads the row's VAT code and
// the code's settings, computes taxable amount, VAT, commission, posted and
// non-deductible VAT, effective rate and signs, and writes the results into
// the row's VAT columns or removes them. A plain value, made for each row.
// Amounts and rates are number texts in the internal form; zero is empty.
class TipoCalcIva
{
public:
    // Amount type: what the transaction amount is.
    enum { IMPORTO_CON_IVA = 0, IMPORTO_SENZA_IVA = 1, IMPORTO_IVA = 2 };

    explicit TipoCalcIva(ContBase *cont = nullptr);

    void Azzera(bool ancheTesti);
    // False without VAT codes table, for an empty or bracketed code, an
    // unknown or an unusable one.
    bool LeggiCodiceIva(const TipoRiga &riga);
    // The same for a code given as text: no credit-card or non-deductible
    // percentage, the amount type always from the code.
    bool LeggiCodiceIvaDaTesto(const QString &codice);
    // Sign flags, amount type and rate for calculation from values already set.
    void PreparaDaValori();
    // False when the VAT exceeds the amount or cannot be computed.
    bool Calcola(const QString &importo);
    // Reads the code and computes; writes the results, or removes them when
    // either step fails. rigaModificata tells whether the row changed.
    bool CalcolaRiga(TipoRiga &riga, const QString &importo);
    // True when a written column differed (then all are written).
    bool ScriviRisultatiInRiga(TipoRiga &riga);
    // True when a result column held a value (then they are removed).
    bool CancellaRisultatiInRiga(TipoRiga &riga);
    // The results stored in the row, back into the record.
    bool LeggiRisultatiDaRiga(const TipoRiga &riga);
    // The row's posted VAT in its code's direction, as the VAT reports add it
    // up: without sign, negative when the row carries the negative-VAT marker.
    static QString IvaContabSegnoCodice(const TipoRiga &riga);

    ContBase *cont = nullptr;
    CArrotonda arrotImporti{0, CArrotonda::ARROT_HALF_UP};
    CArrotonda arrotPerc{2, CArrotonda::ARROT_HALF_UP};
    // From the transaction row.
    QString csPercTrattCC;
    QString csPercNonDed;
    QString csCodIva;
    // From the VAT code.
    QString csPercIva;
    QString csPercAlLordo;
    QString csContoIva;
    QString csImportoBaseIs;
    QString csDovuta;
    QString csArrotMinimo;
    // Work values.
    QString csImportoReg;   // the amount without its sign
    QString csImportoLordo; // grossed up by the commission when there is one
    // Results.
    QString csImportoTrattCC;
    QString csImponibile;
    QString csImportoIva;
    QString csImportoIvaContab;
    QString csImportoNonDed;
    QString csPercIvaPerCalcolo;
    QString csPercivaEffettiva;
    QString csImportoRegContoCompleto;
    QString csImportoRegContoSenzaIva;
    QString csIvaNegativa;
    QString csErrore;
    int nrRigaCodIva = -1;
    bool errCodiceIvaNonTrovato = false;
    bool errCodiceIvaDisabilitato = false;
    bool errIvaMaggioreImportoReg = false;
    bool errImpossibileCalcolare = false; // a credit-card percentage of 100 or more
    QString csErrCalcoloInfo;
    bool rigaModificata = false;
    bool codIvaInverti = false;
    bool codIvaDovuta = false;
    bool ivaNegativa = false;
    // The posted VAT also takes the amount's sign, as a double-entry posting
    // books it: a negative amount posts its VAT the other way.
    bool ivaContabSegnoImporto = false;
    int importoBaseIs = IMPORTO_CON_IVA;

private:
    bool LeggiCodice(const TipoRiga *riga, const QString &codice);
    bool UtenteModificaTipoImporto() const;
};

// Shared with the command that puts the VAT into a transaction's amount. Each
// takes the texts, the amount rounding and the VAT rounding step (results
// rounded to a multiple of the step first, then to the amount's decimals).

// VAT and taxable amount from a gross amount.
bool CalcolaDaImportoLordo(const QString &lordo,
                           const QString &perc,
                           QString &iva,
                           QString &imponibile,
                           const CArrotonda &arrotImporti,
                           const QString &arrotMinimo);
// VAT and gross amount from a net amount.
bool CalcolaDaImportoNetto(const QString &netto,
                           const QString &perc,
                           QString &iva,
                           QString &lordo,
                           const CArrotonda &arrotImporti,
                           const QString &arrotMinimo);
// Taxable and gross amount from a VAT amount.
bool CalcolaDaImportoIva(const QString &iva,
                         const QString &perc,
                         QString &imponibile,
                         QString &lordo,
                         const CArrotonda &arrotImporti,
                         const QString &arrotMinimo);
// The amount grossed up by a credit-card commission. False, with both
// results empty, for a percentage of 100 or more.
bool CalcolaImportoConCommissione(const QString &importo,
                                  const QString &percTrattCC,
                                  QString &lordo,
                                  QString &commissione,
                                  const CArrotonda &arrotImporti,
                                  const QString &arrotMinimo);
// The deductible VAT that is posted.
bool CalcolaIvaContabilizzata(const QString &iva,
                              const QString &percNonDed,
                              QString &ivaContab,
                              const CArrotonda &arrotImporti,
                              const QString &arrotMinimo);
// The rate a calculation uses: a rate on the gross amount becomes the rate on
// the net one, at full precision; on gross, a rate outside 0..100 gives none.
bool CalcolaPercAlLordo(const QString &percAlLordo,
                        const QString &perc,
                        QString &percPerCalcolo,
                        const CArrotonda &arrotImporti,
                        const QString &arrotMinimo);
