// Suggestion lists of the rate column of transactions and of the section
// column of the accounts.
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/cambitext.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

namespace {

// Transactions columns.
constexpr int kData = 1010;
constexpr int kDataValuta = 1018;
constexpr int kTipoDoc = 1030;
constexpr int kDivisa = 1370;
constexpr int kCambio = 1372;
constexpr int kMoltiplicatore = 1373;

const QString kTipoDocApertura = QStringLiteral("01");

// The value date, else the date.
QString DataRiferimento(const TipoRiga &riga)
{
    const QString &valuta = riga.CampoDatiGetRef(kDataValuta);
    return valuta.isEmpty() ? riga.CampoDatiGetString(kData) : valuta;
}

// A rate as a suggestion key: trailing zero decimals dropped down to two,
// in local number form.
QString ChiaveCambio(const QString &cambio)
{
    // So 1.20000 is offered as 1.20 and 1.08500 as 1.085, each then in local form.
    return CStringNumero::ConvSNumToLocal(CStringNumero::ImportoTogliDecimaliZero(cambio, 2));
}

// "Table %1 as %2" with a yyyymmdd date, or "Table %1" without one.
QString TestoTabella(const QString &tabella, const QString &data, const LangModule *lingua)
{
    if (data.isEmpty())
        return CambiText(CambiText::CAMBIODATABELLA).GetText(lingua).arg(tabella);
    return CambiText(CambiText::CAMBIODATABELLAALLADATA)
        .GetText(lingua)
        .arg(tabella, CStringNumero::ConvSNumToDate(data));
}

} // namespace

// Offers up to three rates, in this order: the opening rate for an opening transaction, the
// table's rate for the reference date, and the rate last used in another transaction. The typed
// text plays no part in the choice.
void ContDoppia::CompletaListaCambi(const TipoRiga &riga,
                                    const QString & /*testo*/,
                                    KorPairModel *modello)
{
    if (modello == nullptr || tabCambi == nullptr || tabMovimenti == nullptr)
        return;
    const QString divisa = riga.CampoDatiGetString(kDivisa);
    if (divisa.isEmpty())
        return;
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    const QString dataRif = DataRiferimento(riga);
    const QString tabellaCambi = tabCambi->GetIntestazioneONome();

    if (riga.CampoDatiGetRef(kTipoDoc) == kTipoDocApertura) {
        TipoRiga apertura;
        // The opening rate is looked up with no date, and its label shows the start date of the
        // accounting instead.
        if (CambioStoricoTrovaRiga(divisa, QString(), apertura))
            modello->korAddPair(
                ChiaveCambio(apertura.CampoDatiGetString(StoricoCambi::CD_CAMBI_APER)),
                CambiText(CambiText::CAMBIODATABELLAALLADATA)
                    .GetText(lingua)
                    .arg(tabellaCambi, CStringNumero::ConvSNumToDate(datiBaseConta.dataInizio)));
    }

    TipoRiga rigaCambio;
    const bool trovata = CambioStoricoTrovaRiga(divisa, dataRif, rigaCambio);
    if (trovata)
        modello->korAddPair(
            ChiaveCambio(rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO)),
            TestoTabella(
                tabellaCambi, rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_DATA), lingua));
    // A used rate is comparable only under the same multiplier. When the table has no rate this is
    // empty, and only transactions without a multiplier can match.
    const QString moltiplicatore =
        trovata ? rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT) : QString();

    // The latest transaction in the currency up to the reference date.
    const RigaList &movimenti = tabMovimenti->GetRighe();
    int presa = -1;
    QString dataPresa;
    // Going from the end, the lower row wins among transactions of the same date, since a later
    // find must have a strictly greater date to replace it.
    for (int i = movimenti.Count() - 1; i >= 0; --i) {
        const TipoRiga &altra = movimenti.At(i);
        // The row being edited must not suggest its own rate. It may be passed as a copy of the
        // stored row, so the id is compared as well as the address; an id of 0 identifies nothing.
        if (&altra == &riga || (riga.id != 0 && altra.id == riga.id))
            continue;
        if (altra.CampoDatiGetRef(kDivisa) != divisa
            || altra.CampoDatiGetRef(kMoltiplicatore) != moltiplicatore)
            continue;
        const QString data = DataRiferimento(altra);
        // No allowed date can be nearer than the reference date itself, so the search ends here.
        if (data == dataRif) {
            presa = i;
            dataPresa = data;
            break;
        }
        // The yyyymmdd texts sort as dates do. Without a reference date there is no upper limit.
        if (!dataRif.isEmpty() && data > dataRif)
            continue;
        // For a reference on the 15th and rows dated the 10th, 20th and 1st, the scan takes the
        // 1st, passes over the 20th and ends with the 10th.
        if (presa < 0 || data > dataPresa) {
            presa = i;
            dataPresa = data;
        }
    }
    if (presa >= 0)
        modello->korAddPair(ChiaveCambio(movimenti.At(presa).CampoDatiGetString(kCambio)),
                            TestoTabella(tabMovimenti->GetIntestazioneONome(), dataPresa, lingua));
}

void ContDoppia::CompletaListaSezioni(const QString &filtro,
                                      int /*posizioneCursore*/,
                                      const TipoRiga & /*riga*/,
                                      KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    const LangModule *lingua = GetCartella() ? GetCartella()->GetLangModule() : nullptr;
    const ListaContCampo sezioni = ParametriReportSezioniDoppia().GetTipiSezione(lingua);
    for (int i = 0; i < sezioni.Count(); ++i) {
        // Value 2 of an entry is the code that is offered and matched, value 3 the text shown
        // beside it.
        const QString codice = sezioni.At(i).GetValore(2);
        // An empty filter lets every section through; otherwise the code has to begin with it, in
        // upper or lower case.
        if (!filtro.isEmpty() && !codice.startsWith(filtro, Qt::CaseInsensitive))
            continue;
        modello->korAddPair(codice, sezioni.At(i).GetValore(3));
    }
}
