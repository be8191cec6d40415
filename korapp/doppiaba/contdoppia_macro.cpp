/*
 * Runs and announces the command a user can call on a transaction or budget cell: swapping the
 * accounts, or working out the rate, the amount or the currency from the others.
 * EseguiMacroEnabled supplies the label and EseguiMacro does the work, first offering it to
 * ContBase. The calculations copy the row, change the copy and pass it to ScriviSeCambiata, so a
 * command that fails midway leaves the table as it was. Text being typed takes the place of the
 * cell's stored value.
 */
#include "base/document/korcartella.h"
#include "base/services/programshortcuts.h"
#include "base/table/strueseguimacro.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

// The program shortcut that runs a cell's command.
constexpr int kScorciatoiaComando = 4;

// An empty text removes the field instead of storing it, so that an empty result compares equal to
// a row that never had the field.
void Imposta(TipoRiga &riga, int ncd, const QString &testo)
{
    if (testo.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, testo);
}

// The typed text, or the cell's stored value when nothing was typed.
QString TestoOValore(const QString &testo, const TipoRiga &riga, int ncd)
{
    return testo.isEmpty() ? riga.CampoDatiGetString(ncd) : testo;
}

// Empty text becomes the default number without being parsed.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// The new row as one undo step; false when nothing changed.
bool ScriviSeCambiata(KorCartella *cartella,
                      KDTabDati *tabella,
                      int indice,
                      const TipoRiga &riga,
                      const TipoRiga &nuova)
{
    // Compares the fields alone; an unchanged row must not leave an empty undo step.
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return cartella->ModificaRiga(tabella, indice, nuova);
}

// The rate row of the transaction's currency valid at its date.
bool CambioDellaRiga(const ContDoppia &app, const TipoRiga &riga, TipoRiga &rigaCambio)
{
    const QString divisa = riga.CampoDatiGetString(CampiMovDoppia::ExchangeCurrency);
    // Without a currency the rate table is not searched, and the callers give up on false.
    return !divisa.isEmpty()
           && app.CambioStoricoTrovaRiga(divisa, riga.CampoDatiGetString(CampiMov::Date), rigaCambio);
}

} // namespace

KDTabDati *ContDoppia::TabellaMacro(int idTabella) const
{
    // Commands work on these two tables only. The null for others is what makes the calculations
    // below return false.
    if (idTabella == ID_TAB_MOVIMENTI)
        return tabMovimenti;
    if (idTabella == ID_TAB_BUDGET)
        return tabBudget;
    return nullptr;
}

bool ContDoppia::ScambiaConti(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    QString dare = riga.CampoDatiGetString(CampiMovDoppia::AccountDebit);
    QString avere = riga.CampoDatiGetString(CampiMovDoppia::AccountCredit);
    // The typed text replaces the account in its own cell before the swap. With 1000 and 2000
    // stored and 1020 typed in the debit cell, the row ends with debit 2000 and credit 1020.
    if (!testo.isEmpty()) {
        if (posizione.campo == CampiMovDoppia::AccountDebit)
            dare = testo;
        else
            avere = testo;
    }
    TipoRiga nuova(riga);
    Imposta(nuova, CampiMovDoppia::AccountDebit, avere);
    Imposta(nuova, CampiMovDoppia::AccountCredit, dare);
    return ScriviSeCambiata(GetCartella(), tabella, posizione.riga, riga, nuova);
}

bool ContDoppia::CalcolaCambioDaImporti(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    // The amount goes through the document's number formatting first, so the rate is derived from
    // the same text that is stored below.
    const QString importo = ImportoToString(Decimale(TestoOValore(testo, riga, CampiMovDoppia::Amount)));
    const QString divisa = riga.CampoDatiGetString(CampiMovDoppia::ExchangeCurrency);
    QString cambio;
    QString moltiplicatore;
    // In the basic currency the rate is 1 and the multiplier stays empty, which removes it from
    // the row; no rate row is needed.
    if (!divisa.isEmpty() && divisa == datiBaseConta.divisaBase) {
        cambio = QStringLiteral("1");
    } else {
        TipoRiga rigaCambio;
        // A currency without a rate row stops here, before anything is written, because the
        // multiplier comes from that row.
        if (!CambioDellaRiga(*this, riga, rigaCambio))
            return false;
        moltiplicatore = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
        // cambio goes in empty and receives the rate that leads from the amount in currency to
        // importo.
        CalcolaCambio(moltiplicatore, cambio, riga.CampoDatiGetString(CampiMovDoppia::AmountCurrency), importo);
    }
    TipoRiga nuova(riga);
    Imposta(nuova, CampiMovDoppia::Amount, importo);
    Imposta(nuova, CampiMovDoppia::ExchangeMultiplier, moltiplicatore);
    Imposta(nuova, CampiMovDoppia::ExchangeRate, cambio);
    return ScriviSeCambiata(GetCartella(), tabella, posizione.riga, riga, nuova);
}

bool ContDoppia::CalcolaImportoBaseDaCambio(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    const QString cambio = TestoOValore(testo, riga, CampiMovDoppia::ExchangeRate);
    const QString divisa = riga.CampoDatiGetString(CampiMovDoppia::ExchangeCurrency);
    const QString importoDivisa = riga.CampoDatiGetString(CampiMovDoppia::AmountCurrency);
    QString importo;
    QString moltiplicatore;
    // For the basic currency the amount is taken over without using the rate. The rate is still
    // stored, while the multiplier is removed.
    if (!divisa.isEmpty() && divisa == datiBaseConta.divisaBase) {
        ImportoBaseDaDivisa(importoDivisa, importo);
    } else {
        TipoRiga rigaCambio;
        if (!CambioDellaRiga(*this, riga, rigaCambio))
            return false;
        moltiplicatore = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
        // rigaCambio is a local copy: putting the user's rate in it makes CambioConverti use that
        // rate with the table's multiplier, and leaves the rate table unchanged.
        rigaCambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO, cambio);
        CambioConverti(rigaCambio, importoDivisa, importo);
    }
    TipoRiga nuova(riga);
    Imposta(nuova, CampiMovDoppia::Amount, importo);
    Imposta(nuova, CampiMovDoppia::ExchangeRate, cambio);
    Imposta(nuova, CampiMovDoppia::ExchangeMultiplier, moltiplicatore);
    return ScriviSeCambiata(GetCartella(), tabella, posizione.riga, riga, nuova);
}

bool ContDoppia::CalcolaImportoBaseDaDivisa(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    TipoRiga nuova(riga);
    // The new amount must be in the row before the check, since mov takes its amount in currency
    // from there.
    Imposta(nuova,
            CampiMovDoppia::AmountCurrency,
            ImportoDivisaToString(Decimale(TestoOValore(testo, riga, CampiMovDoppia::AmountCurrency))));
    TipoMovDoppia mov;
    // Checked while the row still has its currency and rate; the fields are cleared only
    // afterwards.
    ControllaMovimento(posizione, nuova, mov);
    // Old values are dropped so that the completion starts from the amount in currency and the
    // accounts held in mov, not from an earlier result.
    for (const int ncd : {CampiMovDoppia::ExchangeCurrency, CampiMovDoppia::ExchangeRate, CampiMovDoppia::Amount, CampiMovDoppia::ExchangeMultiplier})
        nuova.CampoDatiRemove(ncd);
    CompletaDivisaMovimento(nuova, mov);
    return ScriviSeCambiata(GetCartella(), tabella, posizione.riga, riga, nuova);
}

bool ContDoppia::CompletaDivisaDaTesto(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    TipoRiga nuova(riga);
    const QString divisa = TestoOValore(testo, riga, CampiMovDoppia::ExchangeCurrency);
    // The rate of another currency does not hold for this one.
    if (divisa != riga.CampoDatiGetRef(CampiMovDoppia::ExchangeCurrency)) {
        nuova.CampoDatiRemove(CampiMovDoppia::ExchangeRate);
        nuova.CampoDatiRemove(CampiMovDoppia::ExchangeMultiplier);
    }
    // The currency goes in before the completion reads the row. An empty typed text stands for the
    // stored currency, so this command cannot clear it.
    Imposta(nuova, CampiMovDoppia::ExchangeCurrency, divisa);
    // The returned flag is not needed: the comparison with the original row also catches the
    // change of currency made above.
    ControllaECompletaDivisa(nuova, posizione);
    return ScriviSeCambiata(GetCartella(), tabella, posizione.riga, riga, nuova);
}

bool ContDoppia::EseguiMacro(StruEseguiMacro &macro)
{
    // The base class comes first; a command it handles is not looked at again here.
    if (ContBase::EseguiMacro(macro))
        return true;
    KDTabDati *tabella = TabellaMacro(macro.idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(macro.riga))
        return false;
    const PosizioneCella posizione = macro.Posizione();
    // Swapping accounts needs no currency, so it is decided before the multi-currency test.
    if (macro.campo == CampiMovDoppia::AccountDebit || macro.campo == CampiMovDoppia::AccountCredit)
        return ScambiaConti(posizione, macro.testo);
    if (!datiBaseConta.conMultiDivisa)
        return false;
    // Typed numbers come in the local form.
    const QString numero = CStringNumero::ConvLocalToSNum(macro.testo);
    switch (macro.campo) {
    case CampiMovDoppia::Amount:
        return CalcolaCambioDaImporti(posizione, numero);
    case CampiMovDoppia::ExchangeCurrency:
        // A currency code is text: it skips the number conversion and only loses its outer spaces.
        return CompletaDivisaDaTesto(posizione, macro.testo.trimmed());
    case CampiMovDoppia::AmountCurrency:
        return CalcolaImportoBaseDaDivisa(posizione, numero);
    case CampiMovDoppia::ExchangeRate:
        return CalcolaImportoBaseDaCambio(posizione, numero);
    default:
        return false;
    }
}

bool ContDoppia::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    // Cleared at once so that a return without a label does not leave the one of an earlier cell.
    macro.testoComando.clear();
    if (macro.idTabella != ID_TAB_MOVIMENTI && macro.idTabella != ID_TAB_BUDGET)
        return ContBase::EseguiMacroEnabled(macro);
    if (TabellaMacro(macro.idTabella) == nullptr)
        return false;
    const bool multi = datiBaseConta.conMultiDivisa;
    // A negative label means no command of this class, and the question goes to ContBase. In a
    // single-currency document the amount cell therefore ends there, while the account cells still
    // offer the swap.
    int etichetta = -1;
    switch (macro.campo) {
    case CampiMovDoppia::AccountDebit:
    case CampiMovDoppia::AccountCredit:
        etichetta = DoppiaText::TXT_F6_SWAPCONTI;
        break;
    case CampiMovDoppia::Amount:
        etichetta = multi ? DoppiaText::TXT_F6_CALCCAMBIO : -1;
        break;
    case CampiMovDoppia::ExchangeCurrency:
    case CampiMovDoppia::AmountCurrency:
        etichetta = multi ? DoppiaText::TXT_F6_CAMBIOAUT : -1;
        break;
    case CampiMovDoppia::ExchangeRate:
        etichetta = multi ? DoppiaText::TXT_F6_CALCIMP : -1;
        break;
    default:
        break;
    }
    if (etichetta < 0)
        return ContBase::EseguiMacroEnabled(macro);
    // The label includes the shortcut that runs the command. Neither the row nor its rate is
    // examined here, so an offered command may still return false, for example when the currency
    // has no rate row.
    macro.testoComando =
        DoppiaText(etichetta).Arg(shortcutText(kScorciatoiaComando)).GetTextProgramma();
    return true;
}
