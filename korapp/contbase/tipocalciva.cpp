/*
 * Turns one amount and a VAT code into the full set of VAT figures of a transaction row. The free
 * functions do the arithmetic on number texts, where an empty text stands for zero or no value.
 * The class feeds them: a code is read from the table, or values already set are prepared, then
 * Calcola works on the unsigned amount and puts the signs on last. CalcolaRiga runs the whole path
 * and ends by writing the results or clearing them. Flags and texts live in the object between the
 * steps, so it needs Azzera(true) before it serves another row.
 */
#include "korapp/contbase/tipocalciva.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <initializer_list>

namespace {

// TipoRiga::protezione of a row under the registration lock.
constexpr int kProtezioneBloccata = 2;

// Result columns removed whenever the results are cleared.
constexpr int kColonneRisultato[] = {CampiMov::VatRate,
                                     CampiMov::VatRateEffective,
                                     CampiMov::VatTaxable,
                                     CampiMov::VatAmount,
                                     CampiMov::ImportoTrattCC,
                                     CampiMov::VatNonDeductible,
                                     CampiMov::VatAccount,
                                     CampiMov::IvaNegativa,
                                     CampiMov::VatPosted,
                                     CampiMov::IvaDovuta,
                                     CampiMov::ArrotMinimo,
                                     CampiMov::PercAlLordo,
                                     CampiMov::RegContoCompleto,
                                     CampiMov::RegContoSenzaIva};

QString Testo(const CDecimal &valore, const CArrotonda &arrot)
{
    return CStringNumero::ConvFromDecimal(valore, arrot);
}

// A VAT result: to a multiple of the step first, then to the amount's decimals.
QString TestoPasso(const CDecimal &valore, const CArrotonda &arrot, const QString &passo)
{
    // An empty or non-numeric step means no step rounding, so the amount is only rounded to its
    // decimals.
    if (passo.isEmpty() || !CDecimal::IsStringNumberValid(passo))
        return Testo(valore, arrot);
    return CStringNumero::ConvFromDecimalNearest(valore, arrot, passo);
}

const CDecimal &Cento()
{
    static const CDecimal cento(100);
    return cento;
}

// Null when there is no accounting object, no open document or no such table; callers test for it
// before reading codes.
KDTabDati *TabellaCodiciIva(const ContBase *cont)
{
    if (cont == nullptr || cont->GetCartella() == nullptr)
        return nullptr;
    return cont->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
}

} // namespace

bool CalcolaDaImportoLordo(const QString &lordo,
                           const QString &perc,
                           QString &iva,
                           QString &imponibile,
                           const CArrotonda &arrotImporti,
                           const QString &arrotMinimo)
{
    iva.clear();
    imponibile = lordo;
    if (lordo.isEmpty() || perc.isEmpty())
        return true;
    const CDecimal k = (CDecimal(1) + CDecimal(perc) / Cento()).Abs();
    // Zero only for a rate of -100, which would divide by zero below; the defaults set above then
    // stand.
    if (k.IsZero())
        return true;
    const CDecimal g(lordo);
    iva = TestoPasso(g - g / k, arrotImporti, arrotMinimo);
    imponibile = Testo(g - CDecimal(iva), arrotImporti);
    return true;
}

// The gross is built from the VAT already rounded, not from the raw product, so the three figures
// agree: 100 at 8 gives VAT 8 and gross 108. Without a rate the gross equals the net. The sign of
// the rate is dropped; direction is applied later by Calcola.
bool CalcolaDaImportoNetto(const QString &netto,
                           const QString &perc,
                           QString &iva,
                           QString &lordo,
                           const CArrotonda &arrotImporti,
                           const QString &arrotMinimo)
{
    lordo = netto;
    iva.clear();
    if (netto.isEmpty() || perc.isEmpty())
        return true;
    const CDecimal r = (CDecimal(perc) / Cento()).Abs();
    if (r.IsZero())
        return true;
    const CDecimal n(netto);
    iva = TestoPasso(n * r, arrotImporti, arrotMinimo);
    lordo = Testo(n + CDecimal(iva), arrotImporti);
    return true;
}

// Works backwards from the VAT: 8 at a rate of 8 gives 8 / 0.08 = 100 taxable and 108 gross. Here
// the rounding step falls on the taxable amount, because the VAT is the given figure and stays as
// entered. With an empty or zero rate no base can be derived and both results stay empty.
bool CalcolaDaImportoIva(const QString &iva,
                         const QString &perc,
                         QString &imponibile,
                         QString &lordo,
                         const CArrotonda &arrotImporti,
                         const QString &arrotMinimo)
{
    imponibile.clear();
    lordo.clear();
    if (iva.isEmpty() || perc.isEmpty())
        return true;
    const CDecimal r = (CDecimal(perc) / Cento()).Abs();
    if (r.IsZero())
        return true;
    const CDecimal v(iva);
    imponibile = TestoPasso(v / r, arrotImporti, arrotMinimo);
    lordo = Testo(CDecimal(imponibile) + v, arrotImporti);
    return true;
}

// The commission is a percentage of the gross, not of the amount received, hence the division by 1
// - p/100: 97 received at 3 gives 97 / 0.97 = 100 gross and 3 commission. An empty, invalid, zero
// or negative percentage leaves the amount as it is and counts as success. The rounding step is
// not used here.
bool CalcolaImportoConCommissione(const QString &importo,
                                  const QString &percTrattCC,
                                  QString &lordo,
                                  QString &commissione,
                                  const CArrotonda &arrotImporti,
                                  const QString &)
{
    lordo = importo;
    commissione.clear();
    if (percTrattCC.isEmpty() || !CDecimal::IsStringNumberValid(percTrattCC))
        return true;
    const CDecimal p(percTrattCC);
    if (!(p > CDecimal(0)))
        return true;
    const CDecimal f = CDecimal(1) - p / Cento();
    if (!(f > CDecimal(0))) {
        // No gross amount exists for a commission of the whole amount or more.
        lordo.clear();
        return false;
    }
    const CDecimal a(importo);
    const CDecimal g = a / f;
    lordo = Testo(g, arrotImporti);
    commissione = Testo(g - a, arrotImporti);
    return true;
}

// Keeps the deductible share of the VAT: 8 with 25 non-deductible posts 8 * 75 / 100 = 6. Without
// a percentage the whole VAT is posted, unrounded because it is copied as text.
bool CalcolaIvaContabilizzata(const QString &iva,
                              const QString &percNonDed,
                              QString &ivaContab,
                              const CArrotonda &arrotImporti,
                              const QString &arrotMinimo)
{
    ivaContab = iva;
    if (iva.isEmpty() || percNonDed.isEmpty())
        return true;
    const CDecimal p = CDecimal(percNonDed).Abs();
    if (p.IsZero())
        return true;
    ivaContab = TestoPasso(CDecimal(iva) * (Cento() - p) / Cento(), arrotImporti, arrotMinimo);
    return true;
}

// Any non-empty percAlLordo switches the conversion on; its value is not used. A rate of 20 on the
// gross becomes 20 * 100 / 80 = 25 on the net, and taking 25 out of a gross of 100 gives back a
// VAT of 20. Rounding the converted rate would shift that result, so it is kept unrounded.
bool CalcolaPercAlLordo(const QString &percAlLordo,
                        const QString &perc,
                        QString &percPerCalcolo,
                        const CArrotonda &,
                        const QString &)
{
    percPerCalcolo = perc;
    if (percAlLordo.isEmpty())
        return true;
    const CDecimal r(perc);
    // Both bounds are excluded: 100 would divide by zero, and 0 gives an empty rate, which the
    // calculations treat as no VAT.
    if (r > CDecimal(0) && r < Cento())
        percPerCalcolo = (r * Cento() / (Cento() - r)).GetAsQString();
    else
        percPerCalcolo.clear();
    return true;
}

// Amounts follow the document's own rounding when there is one, and percentages use two decimals
// with the same mode, so the amount rounding has to be set first. Without a document the defaults
// from the class stay in force.
TipoCalcIva::TipoCalcIva(ContBase *cont_)
    : cont(cont_)
{
    if (cont != nullptr && cont->GetCartella() != nullptr)
        arrotImporti = cont->GetCartella()->GetParametri().arrotonda;
    arrotPerc = CArrotonda(2, arrotImporti.GetMode());
    ivaContabSegnoImporto = cont != nullptr && cont->IsContDoppia();
    Azzera(false);
}

// Flags, row number and amount type are reset in both cases. With false the texts survive, but the
// flags derived from them do not: a caller that keeps its texts has to run PreparaDaValori before
// Calcola. Rounding and the double-entry setting are untouched.
void TipoCalcIva::Azzera(bool ancheTesti)
{
    errCodiceIvaNonTrovato = false;
    errCodiceIvaDisabilitato = false;
    errIvaMaggioreImportoReg = false;
    errImpossibileCalcolare = false;
    csErrCalcoloInfo.clear();
    nrRigaCodIva = -1;
    rigaModificata = false;
    codIvaInverti = false;
    codIvaDovuta = false;
    ivaNegativa = false;
    importoBaseIs = IMPORTO_CON_IVA;
    if (!ancheTesti)
        return;
    for (QString *testo : {&csPercTrattCC,
                           &csPercNonDed,
                           &csCodIva,
                           &csPercIva,
                           &csPercAlLordo,
                           &csContoIva,
                           &csImportoBaseIs,
                           &csDovuta,
                           &csArrotMinimo,
                           &csImportoReg,
                           &csImportoLordo,
                           &csImportoTrattCC,
                           &csImponibile,
                           &csImportoIva,
                           &csImportoIvaContab,
                           &csImportoNonDed,
                           &csPercIvaPerCalcolo,
                           &csPercivaEffettiva,
                           &csImportoRegContoCompleto,
                           &csImportoRegContoSenzaIva,
                           &csIvaNegativa,
                           &csErrore})
        testo->clear();
}

bool TipoCalcIva::UtenteModificaTipoImporto() const
{
    return cont != nullptr && cont->datiBaseConta.utenteModificaIvaImportoBaseIs;
}

bool TipoCalcIva::LeggiCodiceIva(const TipoRiga &riga)
{
    return LeggiCodice(&riga, riga.CampoDatiGetString(CampiMov::VatCode));
}

bool TipoCalcIva::LeggiCodiceIvaDaTesto(const QString &codice)
{
    return LeggiCodice(nullptr, codice);
}

// Copies the code's settings into the object. The error flags tell an unknown code from a disabled
// one; an empty or bracketed code returns false with neither flag set, since it simply means no
// VAT. Passing a null row leaves the two row percentages as they were.
bool TipoCalcIva::LeggiCodice(const TipoRiga *riga, const QString &codice)
{
    KDTabDati *tabIva = TabellaCodiciIva(cont);
    if (tabIva == nullptr)
        return false;
    csCodIva = codice.startsWith(QLatin1Char('[')) ? QString() : codice;
    if (csCodIva.isEmpty())
        return false;
    codIvaInverti = NormalizzaSegnoCodice(csCodIva);
    int rigaIva = -1;
    // Tested for empty a second time because the sign handling works on the text itself. The
    // lookup therefore uses the normalised code.
    if (csCodIva.isEmpty() || !tabIva->TrovaRiga(CampiCodIva::VatCode, csCodIva, rigaIva) || rigaIva < 0) {
        errCodiceIvaNonTrovato = true;
        return false;
    }
    nrRigaCodIva = rigaIva;
    const TipoRiga &codiceIva = tabIva->GetRighe().At(rigaIva);
    if (codiceIva.CampoDatiGetRef(CampiCodIva::Disable) == QLatin1String("2")) {
        errCodiceIvaDisabilitato = true;
        return false;
    }
    if (riga != nullptr)
        csPercTrattCC = riga->CampoDatiGetString(CampiMov::PercTrattCC);
    csPercIva = codiceIva.CampoDatiGetString(CampiCodIva::VatRate);
    csPercAlLordo = codiceIva.CampoDatiGetString(CampiCodIva::VatRateOnGross);
    csContoIva = codiceIva.CampoDatiGetString(CampiCodIva::VatAccount);
    // The code's own account wins; the one in the accounting base data fills in when it has none.
    // The rounding step below follows the same rule.
    if (csContoIva.isEmpty())
        csContoIva = cont->datiBaseConta.contoIva;
    csDovuta = codiceIva.CampoDatiGetString(CampiCodIva::IsDue);
    csArrotMinimo = codiceIva.CampoDatiGetString(CampiCodIva::RoundMin);
    if (csArrotMinimo.isEmpty())
        csArrotMinimo = cont->datiBaseConta.roundingIva;
    codIvaDovuta = !csDovuta.isEmpty();
    if (riga != nullptr) {
        csPercNonDed = riga->CampoDatiGetString(CampiMov::VatPercentNonDeductible);
        csImportoBaseIs = riga->CampoDatiGetString(CampiMov::VatAmountType);
    }
    // The row's own amount type survives only if the user may edit it; otherwise the code's type
    // replaces it, even with an empty text.
    if (riga == nullptr || !UtenteModificaTipoImporto())
        csImportoBaseIs = codiceIva.CampoDatiGetString(CampiCodIva::AmountType);
    // With an empty type importoBaseIs keeps its value, which after Azzera means an amount
    // including VAT.
    if (!csImportoBaseIs.isEmpty())
        importoBaseIs = CStringNumero::ConvToi(csImportoBaseIs);
    // Comes after the rate and the on-gross marker are loaded. csPercIva remains the rate stored
    // in the row, while csPercIvaPerCalcolo is the one used in the arithmetic.
    CalcolaPercAlLordo(csPercAlLordo, csPercIva, csPercIvaPerCalcolo, arrotImporti, csArrotMinimo);
    return true;
}

// Does the part of LeggiCodice that derives flags and rate, without touching the table. The caller
// fills the texts first and calls Calcola afterwards.
void TipoCalcIva::PreparaDaValori()
{
    codIvaInverti = NormalizzaSegnoCodice(csCodIva);
    codIvaDovuta = !csDovuta.isEmpty();
    if (!csImportoBaseIs.isEmpty())
        importoBaseIs = CStringNumero::ConvToi(csImportoBaseIs);
    CalcolaPercAlLordo(csPercAlLordo, csPercIva, csPercIvaPerCalcolo, arrotImporti, csArrotMinimo);
}

// Runs in a fixed order: split the unsigned amount, check it, find the posted share, derive the
// account amounts, then apply signs. The rate, code settings and row percentages are inputs and
// are not cleared. On false some work values may already be filled, so results are to be used only
// after true.
bool TipoCalcIva::Calcola(const QString &importo)
{
    for (QString *testo : {&csImportoLordo,
                           &csImportoTrattCC,
                           &csImponibile,
                           &csImportoIva,
                           &csImportoIvaContab,
                           &csImportoNonDed,
                           &csPercivaEffettiva,
                           &csImportoRegContoCompleto,
                           &csImportoRegContoSenzaIva,
                           &csIvaNegativa})
        testo->clear();
    errIvaMaggioreImportoReg = false;

    // The sign is dropped for the arithmetic and the comparison below; the parameter importo still
    // holds it for the last step.
    csImportoReg = CStringNumero::ImportoSetSegnoPositivo(importo);
    const QString &perc = csPercIvaPerCalcolo;
    switch (importoBaseIs) {
    case IMPORTO_CON_IVA:
        // Only this amount type takes the commission into account: the VAT is computed on the
        // grossed-up amount, not on the amount received.
        if (!CalcolaImportoConCommissione(csImportoReg,
                                          csPercTrattCC,
                                          csImportoLordo,
                                          csImportoTrattCC,
                                          arrotImporti,
                                          csArrotMinimo)) {
            errImpossibileCalcolare = true;
            csErrCalcoloInfo = csPercTrattCC;
            return false;
        }
        CalcolaDaImportoLordo(
            csImportoLordo, perc, csImportoIva, csImponibile, arrotImporti, csArrotMinimo);
        break;
    case IMPORTO_SENZA_IVA:
        csImponibile = csImportoReg;
        CalcolaDaImportoNetto(
            csImponibile, perc, csImportoIva, csImportoLordo, arrotImporti, csArrotMinimo);
        break;
    case IMPORTO_IVA:
        csImportoIva = csImportoReg;
        CalcolaDaImportoIva(
            csImportoIva, perc, csImponibile, csImportoLordo, arrotImporti, csArrotMinimo);
        break;
    default:
        break;
    }

    // Can happen with a net amount and a rate over 100: 100 at 150 gives a VAT of 150. Both sides
    // are still unsigned here, so the signs must not be applied earlier.
    if (CDecimal(csImportoReg) < CDecimal(csImportoIva)) {
        csImportoIva.clear();
        csImponibile.clear();
        errIvaMaggioreImportoReg = true;
        return false;
    }

    CalcolaIvaContabilizzata(
        csImportoIva, csPercNonDed, csImportoIvaContab, arrotImporti, csArrotMinimo);
    // Taken as a difference rather than computed from the percentage, so posted and non-deductible
    // VAT add up to the VAT: 8 less 6 leaves 2.
    csImportoNonDed = Testo(CDecimal(csImportoIva) - CDecimal(csImportoIvaContab), arrotImporti);

    // The complete amount for the account includes the VAT. It starts from the amount as
    // registered, so a commission gross-up is left out: 97 stays 97 even when the VAT was computed
    // on 100.
    switch (importoBaseIs) {
    case IMPORTO_CON_IVA:
        csImportoRegContoCompleto = csImportoReg;
        break;
    case IMPORTO_SENZA_IVA:
        csImportoRegContoCompleto =
            Testo(CDecimal(csImportoReg) + CDecimal(csImportoIva), arrotImporti);
        break;
    case IMPORTO_IVA:
        csImportoRegContoCompleto = csImportoIva;
        break;
    default:
        break;
    }
    // Only the posted VAT is taken off, so the non-deductible part stays with the account: net 100
    // with VAT 8, of which 6 is posted, gives 108 - 6 = 102.
    csImportoRegContoSenzaIva =
        Testo(CDecimal(csImportoRegContoCompleto) - CDecimal(csImportoIvaContab), arrotImporti);

    // A due code makes the VAT negative and so does an inverted one, but the two together cancel
    // out and leave it positive.
    ivaNegativa = codIvaDovuta != codIvaInverti;
    if (ivaNegativa) {
        csIvaNegativa = QStringLiteral("1");
        for (QString *testo : {&csPercIva, &csImportoIva, &csImportoIvaContab, &csImportoNonDed})
            *testo = CStringNumero::ImportoSetSegnoNegativo(*testo);
    }

    // The effective rate can differ from the nominal one through rounding: 7.40 on 92.60 gives
    // 7.99 for a rate of 8. It is computed after the VAT has its sign and before the taxable
    // amount gets one, so a negative VAT shows a negative rate. The empty tests also keep a zero
    // taxable amount out of the division.
    csPercivaEffettiva = csPercIva;
    if (!csImportoIva.isEmpty() && !csImponibile.isEmpty())
        csPercivaEffettiva =
            Testo(CDecimal(csImportoIva) / CDecimal(csImponibile) * Cento(), arrotPerc);

    // Depends on the inverted code alone, not on ivaNegativa: a due code that is not inverted has
    // negative VAT on a positive taxable amount.
    if (codIvaInverti)
        csImponibile = CStringNumero::ImportoSetSegnoNegativo(csImponibile);
    // Flips the sign the code has given instead of setting one, so a negative amount with a due
    // code posts positive VAT.
    if (ivaContabSegnoImporto && CStringNumero::ImportoGetSign(importo) < 0)
        csImportoIvaContab = CStringNumero::ImportoInvertiSegno(csImportoIvaContab);
    return true;
}

// Without a VAT codes table the row is left exactly as it is. Otherwise a failure in either step
// clears the old results, so that a row does not keep figures of a former code or amount.
bool TipoCalcIva::CalcolaRiga(TipoRiga &riga, const QString &importo)
{
    if (TabellaCodiciIva(cont) == nullptr)
        return false;
    if (LeggiCodiceIva(riga) && Calcola(importo)) {
        // The lock's hash covers the stored texts: a locked row keeps the
        // posted VAT it was locked with before it took the amount's sign.
        if (riga.protezione == kProtezioneBloccata && ivaContabSegnoImporto
            && CStringNumero::ImportoGetSign(importo) < 0 && !csImportoIvaContab.isEmpty()) {
            const QString &salvata = riga.CampoDatiGetRef(CampiMov::VatPosted);
            // Compares with the posted VAT as it was before the flip: with -8 computed and 8
            // stored, the stored 8 is kept and this column causes no rewrite.
            if (salvata == CStringNumero::ImportoInvertiSegno(csImportoIvaContab))
                csImportoIvaContab = salvata;
        }
        rigaModificata = ScriviRisultatiInRiga(riga);
        return true;
    }
    // The marker has to be set before the clearing call, which writes csErrore to the row. An
    // unknown or disabled code sets its own flag but not this marker.
    if (errIvaMaggioreImportoReg)
        csErrore = QStringLiteral("1");
    rigaModificata = CancellaRisultatiInRiga(riga);
    return false;
}

// Compares all columns before writing any, so an unchanged row is not touched and the return value
// can serve as a change mark. Empty texts are written too, which replaces values left from an
// earlier calculation.
bool TipoCalcIva::ScriviRisultatiInRiga(TipoRiga &riga)
{
    const std::pair<int, const QString *> colonne[] = {
        {CampiMov::VatPercentNonDeductible, &csPercNonDed},
        {CampiMov::VatAmountType, &csImportoBaseIs},
        {CampiMov::VatRate, &csPercIva},
        {CampiMov::VatRateEffective, &csPercivaEffettiva},
        {CampiMov::VatTaxable, &csImponibile},
        {CampiMov::VatAmount, &csImportoIva},
        {CampiMov::ImportoTrattCC, &csImportoTrattCC},
        {CampiMov::VatNonDeductible, &csImportoNonDed},
        {CampiMov::VatPosted, &csImportoIvaContab},
        {CampiMov::VatAccount, &csContoIva},
        {CampiMov::IvaNegativa, &csIvaNegativa},
        {CampiMov::IvaErrore, &csErrore},
        {CampiMov::IvaDovuta, &csDovuta},
        {CampiMov::PercAlLordo, &csPercAlLordo},
        {CampiMov::ArrotMinimo, &csArrotMinimo},
        {CampiMov::RegContoCompleto, &csImportoRegContoCompleto},
        {CampiMov::RegContoSenzaIva, &csImportoRegContoSenzaIva},
    };
    bool diverso = false;
    for (const auto &c : colonne)
        diverso = diverso || riga.CampoDatiGetRef(c.first) != *c.second;
    if (!diverso)
        return false;
    for (const auto &c : colonne)
        riga.CampoDatiSetString(c.first, *c.second);
    return true;
}

// Checks first and changes the row only if something would differ, like the writing counterpart.
// The amount type goes when the user may not edit it or the row has no real code; the
// non-deductible percentage goes only without a code.
bool TipoCalcIva::CancellaRisultatiInRiga(TipoRiga &riga)
{
    const QString &codice = riga.CampoDatiGetRef(CampiMov::VatCode);
    const bool senzaCodice = codice.isEmpty() || codice.startsWith(QLatin1Char('['));
    // Only the columns this clear would change count: a kept amount type or
    // non-deductible percentage is the user's input, not a result.
    const bool togliTipoImporto = !UtenteModificaTipoImporto() || senzaCodice;
    // The error column is compared rather than tested for content, because it is set to csErrore
    // at the end and not simply removed.
    bool presente = riga.CampoDatiGetRef(CampiMov::IvaErrore) != csErrore;
    for (const int ncd : kColonneRisultato)
        presente = presente || !riga.CampoDatiGetRef(ncd).isEmpty();
    if (togliTipoImporto)
        presente = presente || !riga.CampoDatiGetRef(CampiMov::VatAmountType).isEmpty();
    if (senzaCodice)
        presente = presente || !riga.CampoDatiGetRef(CampiMov::VatPercentNonDeductible).isEmpty();
    if (!presente)
        return false;
    for (const int ncd : kColonneRisultato)
        riga.CampoDatiRemove(ncd);
    if (togliTipoImporto)
        riga.CampoDatiRemove(CampiMov::VatAmountType);
    if (senzaCodice)
        riga.CampoDatiRemove(CampiMov::VatPercentNonDeductible);
    riga.CampoDatiSetString(CampiMov::IvaErrore, csErrore);
    return true;
}

// Everything is reset first, so nothing from a previous row remains and an empty amount type
// column falls back to an amount including VAT. The figures come from the row as stored, signs
// included; only the code flags, the amount type and the calculation rate are derived again.
bool TipoCalcIva::LeggiRisultatiDaRiga(const TipoRiga &riga)
{
    Azzera(true);
    csCodIva = riga.CampoDatiGetString(CampiMov::VatCode);
    codIvaInverti = NormalizzaSegnoCodice(csCodIva);
    const std::pair<int, QString *> colonne[] = {
        {CampiMov::VatRate, &csPercIva},
        {CampiMov::VatRateEffective, &csPercivaEffettiva},
        {CampiMov::VatTaxable, &csImponibile},
        {CampiMov::VatAmount, &csImportoIva},
        {CampiMov::ImportoTrattCC, &csImportoTrattCC},
        {CampiMov::IvaNegativa, &csIvaNegativa},
        {CampiMov::IvaErrore, &csErrore},
        {CampiMov::VatNonDeductible, &csImportoNonDed},
        {CampiMov::VatPosted, &csImportoIvaContab},
        {CampiMov::VatAccount, &csContoIva},
        {CampiMov::IvaDovuta, &csDovuta},
        {CampiMov::VatAmountType, &csImportoBaseIs},
        {CampiMov::PercAlLordo, &csPercAlLordo},
        {CampiMov::ArrotMinimo, &csArrotMinimo},
        {CampiMov::RegContoCompleto, &csImportoRegContoCompleto},
        {CampiMov::RegContoSenzaIva, &csImportoRegContoSenzaIva},
    };
    for (const auto &c : colonne)
        *c.second = riga.CampoDatiGetString(c.first);
    if (!csImportoBaseIs.isEmpty())
        importoBaseIs = CStringNumero::ConvToi(csImportoBaseIs);
    codIvaDovuta = !csDovuta.isEmpty();
    CalcolaPercAlLordo(csPercAlLordo, csPercIva, csPercIvaPerCalcolo, arrotImporti, csArrotMinimo);
    return true;
}

// Removes the effect of the amount's sign on the posted VAT: a stored -8 without the marker is
// returned as 8, and a stored 8 with it as -8. Any non-empty marker counts as negative, and an
// empty posted VAT is returned empty.
QString TipoCalcIva::IvaContabSegnoCodice(const TipoRiga &riga)
{
    const QString &ivaContab = riga.CampoDatiGetRef(CampiMov::VatPosted);
    if (ivaContab.isEmpty())
        return ivaContab;
    return riga.CampoDatiGetRef(CampiMov::IvaNegativa).isEmpty()
               ? CStringNumero::ImportoSetSegnoPositivo(ivaContab)
               : CStringNumero::ImportoSetSegnoNegativo(ivaContab);
}
