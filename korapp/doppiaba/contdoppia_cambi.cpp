/*
 * Finds the exchange rate that applies to a currency and date, converts amounts to and from the
 * basic currency, and fills the currency fields of transaction rows. The small conversion methods
 * hand the accounting settings and the rate table to StoricoCambi, so the completion methods only
 * have to choose which rate and which amount count. CompletaDivisaNuovaRiga keeps what a new row
 * already holds and derives the rest, while CompletaDivisaMovimento works the basic currency
 * amount out again and reports whether the row changed. ScriviImportiExtra stores the debit and
 * credit amounts of the transaction record in columns of their own.
 */
#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringtesto.h"
#include "system/stradeprecedenti.h"

namespace {

// Transaction columns.
constexpr int kMovTipoDoc = 1030;
// The four amount columns ScriviImportiExtra writes; the two in currency are touched only when the
// accounting is multi-currency.
constexpr int kMovImportoDare = 1400;
constexpr int kMovImportoDareDivisa = 1401;
constexpr int kMovImportoAvere = 1402;
constexpr int kMovImportoAvereDivisa = 1403;

// Compared as text, so a document type of "1" without the zero does not count as an opening.
const QString kTipoDocApertura = QStringLiteral("01");

// The transaction currency: the row's, else the debit account's; while it is
// empty or the basic currency, the credit account's when that has one. One of
// the texts it is given, not a copy.
const QString &
DivisaMovimento(const QString &divisaRiga, const QString &divisaBase, const TipoMovDoppia &mov)
{
    const QString *divisa = &divisaRiga;
    // A negative row means the record points to no account row, and its currency text is then left
    // out of the choice.
    if (divisa->isEmpty() && mov.contoDare.riga >= 0)
        divisa = &mov.contoDare.testo5;
    // With EUR as basic currency, an empty row currency, a debit account in EUR and a credit
    // account in USD give USD. A debit account in USD gives USD whatever the credit account holds,
    // because the second step is skipped for a foreign currency.
    if ((divisa->isEmpty() || CStringTesto::Uguali(*divisa, divisaBase)) && mov.contoAvere.riga >= 0
        && !mov.contoAvere.testo5.isEmpty())
        divisa = &mov.contoAvere.testo5;
    return *divisa;
}

// The document's amount rounding; the basic currency's without a document.
CArrotonda ArrotondaImporti(const KorCartella *cartella, const DatiBaseConta &dati)
{
    return cartella ? cartella->GetParametri().arrotonda : dati.arrotondaDivisaBase;
}

} // namespace

bool ContDoppia::CambioTrovaRiga(const QString &divisa, TipoRiga &rigaCambio) const
{
    return StoricoCambi::Cambio_TrovaRiga(datiBaseConta, tabCambi, divisa, rigaCambio);
}

bool ContDoppia::CambioStoricoTrovaRiga(const QString &divisa,
                                        const QString &data,
                                        TipoRiga &rigaCambio) const
{
    // StoricoCambi takes the date before the currency, the reverse of this method. Both are plain
    // texts, so swapping them would still compile.
    return StoricoCambi::Cambio_Storico_TrovaRiga(
        datiBaseConta, tabCambi, data, divisa, rigaCambio);
}

// Gives the rate row without copying it where possible, or nullptr when there is none. The result
// may point into appoggio, so the caller has to keep appoggio alive and unchanged for as long as
// it reads the row.
const TipoRiga *ContDoppia::CambioStoricoRiga(const QString &divisa,
                                              const QString &data,
                                              std::optional<TipoRiga> &appoggio) const
{
    if (cambiInCopia) {
        // The lookup by copy fills an existing row, so one has to be made in appoggio first.
        appoggio.emplace();
        return CambioStoricoTrovaRiga(divisa, data, *appoggio) ? &*appoggio : nullptr;
    }
    return StoricoCambi::Cambio_Storico_TrovaRigaInPosto(
        datiBaseConta, tabCambi, data, divisa, appoggio);
}

bool ContDoppia::CambioConverti(const TipoRiga &rigaCambio,
                                const QString &importoDivisa,
                                QString &risultato) const
{
    return CambioConverti(rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_CAMBIO),
                          rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_MOLT),
                          importoDivisa,
                          risultato);
}

bool ContDoppia::CambioConverti(const QString &cambio,
                                const QString &moltiplicatore,
                                const QString &importoDivisa,
                                QString &risultato) const
{
    // The result is an amount in the basic currency, rounded as the document asks; the opposite
    // conversion below rounds with the basic currency's own rule instead.
    return StoricoCambi::Cambio_ConvertiInDivisaBase(
        ::ArrotondaImporti(GetCartella(), datiBaseConta),
        cambio,
        moltiplicatore,
        importoDivisa,
        risultato);
}

bool ContDoppia::CambioConvertiApertura(const TipoRiga &rigaCambio,
                                        const QString &importoDivisa,
                                        QString &risultato) const
{
    // The opening rate in place of the rate; the caller's row keeps its own.
    return CambioConverti(rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_APER),
                          rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_MOLT),
                          importoDivisa,
                          risultato);
}

bool ContDoppia::CambioConvertiInDivisa(const TipoRiga &rigaCambio,
                                        const QString &importoBase,
                                        QString &risultato) const
{
    return CambioConvertiInDivisa(rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_CAMBIO),
                                  rigaCambio.CampoDatiGetRef(StoricoCambi::CD_CAMBI_MOLT),
                                  importoBase,
                                  risultato);
}

bool ContDoppia::CambioConvertiInDivisa(const QString &cambio,
                                        const QString &moltiplicatore,
                                        const QString &importoBase,
                                        QString &risultato) const
{
    return StoricoCambi::Cambio_ConvertiDaDivisaBase(
        datiBaseConta.arrotondaDivisaBase, cambio, moltiplicatore, importoBase, risultato);
}

// No rate is involved: an amount already in the basic currency can differ from the document's
// amount only in its number of decimals.
bool ContDoppia::ImportoBaseDaDivisa(const QString &importoDivisa, QString &risultato) const
{
    const CArrotonda arrotonda = ::ArrotondaImporti(GetCartella(), datiBaseConta);
    // With equal decimals the text is taken over as it stands. With, say, 2 decimals for the basic
    // currency and 0 for the document, it is read as a number and rounded again.
    if (arrotonda.GetDecimals() == datiBaseConta.arrotondaDivisaBase.GetDecimals())
        CStringTesto::Copia(risultato, importoDivisa);
    else
        risultato = CDecimal(importoDivisa).GetAsQString(arrotonda);
    return true;
}

// Works out the rate that leads from importoDivisa to importo; cambio is the output, the other
// texts are only read.
bool ContDoppia::CalcolaCambio(const QString &moltiplicatore,
                               QString &cambio,
                               const QString &importoDivisa,
                               const QString &importo) const
{
    return StoricoCambi::Cambio_CalcolaCambio(::ArrotondaImporti(GetCartella(), datiBaseConta),
                                              moltiplicatore,
                                              cambio,
                                              importoDivisa,
                                              importo);
}

// Completes a row from what it already holds: texts present are kept and the empty ones derived
// from them. It writes its five fields without telling whether they changed, unlike
// CompletaDivisaMovimento.
bool ContDoppia::CompletaDivisaNuovaRiga(TipoRiga &riga, const TipoMovDoppia &mov) const
{
    QString importoDivisa = riga.CampoDatiGetString(CampiMovDoppia::AmountCurrency);
    QString importo = riga.CampoDatiGetString(CampiMovDoppia::Amount);
    // Taken as a copy, because DivisaMovimento may return the row's own text and the row is
    // written further down.
    const QString divisa =
        DivisaMovimento(riga.CampoDatiGetRef(CampiMovDoppia::ExchangeCurrency), datiBaseConta.divisaBase, mov);
    QString cambio = riga.CampoDatiGetString(CampiMovDoppia::ExchangeRate);
    QString moltiplicatore;

    if (divisa == datiBaseConta.divisaBase) {
        // The basic currency has rate 1 and no multiplier: moltiplicatore stays empty and is
        // written that way.
        cambio = QStringLiteral("1");
        // Each amount can stand in for the other: an Amount of 250 alone gives 250 in currency
        // too, and the reverse.
        if (importo.isEmpty())
            importo = ImportoToString(CDecimal(importoDivisa));
        if (importoDivisa.isEmpty())
            importoDivisa = ImportoDivisaToString(CDecimal(importo));
    } else {
        TipoRiga rigaCambio;
        if (!CambioStoricoTrovaRiga(divisa, mov.data, rigaCambio)) {
            // The row check reports the missing rate.
            cambio.clear();
        } else {
            moltiplicatore = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
            // An entered rate wins and is used only to fill a missing amount. Without a rate, an
            // entered amount fixes it: 100 in currency and 110 in basic currency give the rate
            // that links the two. With neither, the table's rate for the date serves for both.
            if (!cambio.isEmpty()) {
                // Only the local row takes the entered rate, so that CambioConverti uses it with
                // the table's multiplier.
                rigaCambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO, cambio);
                if (importo.isEmpty())
                    CambioConverti(rigaCambio, importoDivisa, importo);
            } else if (!importo.isEmpty()) {
                CalcolaCambio(moltiplicatore, cambio, importoDivisa, importo);
            } else {
                cambio = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO);
                CambioConverti(rigaCambio, importoDivisa, importo);
            }
        }
    }

    riga.CampoDatiSetString(CampiMovDoppia::AmountCurrency, importoDivisa);
    riga.CampoDatiSetString(CampiMovDoppia::ExchangeCurrency, divisa);
    riga.CampoDatiSetString(CampiMovDoppia::ExchangeRate, cambio);
    riga.CampoDatiSetString(CampiMovDoppia::ExchangeMultiplier, moltiplicatore);
    riga.CampoDatiSetString(CampiMovDoppia::Amount, importo);
    return true;
}

// For callers that do not need to know whether the row was changed.
bool ContDoppia::CompletaDivisaMovimento(TipoRiga &riga, const TipoMovDoppia &mov) const
{
    bool cambiato = false;
    return CompletaDivisaMovimento(riga, mov, cambiato);
}

namespace {

// As CampoDatiSetString; true when the fields changed.
bool ImpostaCampo(TipoRiga &riga, int ncd, const QString &testo)
{
    // An empty text takes the field out of the row instead of storing an empty one.
    if (testo.isEmpty())
        return riga.campiDati.Rimuovi(ncd);
    return riga.campiDati.CambiaValore(ncd, testo);
}

} // namespace

// The two results say different things. The return value is false when the row is not one to
// complete, and true otherwise, even when no rate is found and nothing is written. cambiato tells
// whether a field was really altered.
bool ContDoppia::CompletaDivisaMovimento(TipoRiga &riga,
                                         const TipoMovDoppia &mov,
                                         bool &cambiato) const
{
    cambiato = false;
    const QString &base = datiBaseConta.divisaBase;
    // Read in place: the row changes only once everything is worked out.
    const QString &importoRiga = riga.CampoDatiGetRef(CampiMovDoppia::Amount);
    const QString &importoDivisa = riga.CampoDatiGetRef(CampiMovDoppia::AmountCurrency);
    const QString &divisaRiga = riga.CampoDatiGetRef(CampiMovDoppia::ExchangeCurrency);
    const QString &cambioRiga = riga.CampoDatiGetRef(CampiMovDoppia::ExchangeRate);
    // Here the row itself names the basic currency; the same case with the currency coming from an
    // account can be told only once divisa is known.
    if (!importoRiga.isEmpty() && importoDivisa.isEmpty() && CStringTesto::Uguali(divisaRiga, base))
        return false;
    if (importoRiga.isEmpty() && importoDivisa.isEmpty() && divisaRiga.isEmpty()
        && cambioRiga.isEmpty())
        return false;

    // The row's own text or an account's, which the writes below leave in
    // place: the first write compares the row's currency with it.
    const QString &divisa = DivisaMovimento(divisaRiga, base, mov);
    // Without a currency there is no rate to derive the amount with: the
    // row, and the amount the user entered, stay as they are.
    if (divisa.isEmpty())
        return false;
    // In the basic currency the amount is its own amount in currency: an
    // Amount without AmountCurrency is the user's, not to be emptied.
    const bool inBase = CStringTesto::Uguali(divisa, base);
    if (inBase && !importoRiga.isEmpty() && importoDivisa.isEmpty())
        return false;

    // The amount worked out; in the basic currency at the document's
    // decimals, the amount in currency's own text.
    QString calcolato;
    // Points either to calcolato or to a text of mov, both of which outlive the writes to the row.
    const QString *importo = &calcolato;
    QString cambio;
    QString moltiplicatore;
    if (inBase) {
        cambio = QStringLiteral("1");
        // With equal decimals ImportoBaseDaDivisa would only copy the text, so the record's text
        // is used directly.
        if (!StradePrecedenti::attive
            && ::ArrotondaImporti(GetCartella(), datiBaseConta).GetDecimals()
                   == datiBaseConta.arrotondaDivisaBase.GetDecimals())
            importo = &mov.importoDivisa;
        else
            ImportoBaseDaDivisa(mov.importoDivisa, calcolato);
    } else {
        // rigaCambio may point into this, so the multiplier and rate needed later are copied out
        // before the block ends.
        std::optional<TipoRiga> appoggio;
        const TipoRiga *rigaCambio = CambioStoricoRiga(divisa, mov.data, appoggio);
        // Without a rate the row keeps all its fields and cambiato stays false.
        if (rigaCambio == nullptr)
            return true;
        // The row's own rate stands in for the table's.
        moltiplicatore = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
        const QString &apertura = rigaCambio->CampoDatiGetRef(StoricoCambi::CD_CAMBI_APER);
        // On an opening transaction the opening rate overrides even the row's own: with 1.20 in
        // the row and 1.15 as opening rate, the amount is converted at 1.15 and the row's rate
        // becomes 1.15. An empty opening rate falls back to the ordinary choice.
        if (riga.CampoDatiGetRef(kMovTipoDoc) == kTipoDocApertura && !apertura.isEmpty()) {
            CambioConverti(apertura, moltiplicatore, mov.importoDivisa, calcolato);
            cambio = apertura;
        } else {
            cambio = cambioRiga.isEmpty()
                         ? rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO)
                         : cambioRiga;
            CambioConverti(cambio, moltiplicatore, importoDivisa, calcolato);
        }
    }
    // A row with a basic currency but no amounts and no rate does not gain a rate of 1; the empty
    // text makes ImpostaCampo remove the field.
    if (inBase && mov.importoDivisa.isEmpty() && importo->isEmpty() && cambioRiga.isEmpty())
        cambio.clear();

    // A field that already holds its text is left alone, as the write would
    // leave it: told from the texts read above, before any write moves them.
    const auto uguale = [](const QString &attuale, const QString &testo) {
        // An empty text never counts as equal, so that ImpostaCampo still gets to remove the
        // field.
        return !StradePrecedenti::attive && !testo.isEmpty()
               && CStringTesto::Uguali(attuale, testo);
    };
    const bool divisaUguale = uguale(divisaRiga, divisa);
    const bool cambioUguale = uguale(cambioRiga, cambio);
    const bool importoUguale = uguale(importoRiga, *importo);
    // From the first write on, the references into the row are no longer read: rate, multiplier
    // and amount are all held outside it.
    if (!divisaUguale)
        cambiato |= ImpostaCampo(riga, CampiMovDoppia::ExchangeCurrency, divisa);
    if (!cambioUguale)
        cambiato |= ImpostaCampo(riga, CampiMovDoppia::ExchangeRate, cambio);
    cambiato |= ImpostaCampo(riga, CampiMovDoppia::ExchangeMultiplier, moltiplicatore);
    if (!importoUguale)
        cambiato |= ImpostaCampo(riga, CampiMovDoppia::Amount, *importo);
    return true;
}

bool ContDoppia::ScriviImportiExtra(TipoRiga &riga, const TipoMovDoppia &mov) const
{
    bool cambiato = ContBase::ScriviImportiExtra(riga, mov);
    // The debit side posts its amounts as they are (GetImportiContoDare):
    // the record's own texts are written, not copies of them.
    static const QString nessuno;
    const RiferimentoConto &dare = mov.contoDare;
    // A side that is not posted, or an excluded transaction, gets empty columns, which also clears
    // amounts left from before.
    const bool registraDare = dare.registra && !mov.escluso;
    // The writes are joined with |= so that each one is carried out even after an earlier one has
    // reported a change.
    cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoDare, registraDare ? dare.importo : nessuno);
    if (datiBaseConta.conMultiDivisa)
        cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoDareDivisa,
                                               registraDare ? dare.importoDivisa : nessuno);
    QString importo;
    QString importoDivisa;
    // The credit side turns the sign of the amount, so it needs texts of its own where the debit
    // side can use the record's.
    mov.GetImportiContoAvere(importo, importoDivisa);
    cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoAvere, importo);
    if (datiBaseConta.conMultiDivisa)
        cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoAvereDivisa, importoDivisa);
    return cambiato;
}
