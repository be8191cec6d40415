/*
 * Connects the converter for old files with the accounting applications: it identifies the
 * application in a document, reports its options and carries old settings, rates and VAT data into
 * the current structures. The methods look the application up on each call and return false,
 * leaving the document alone, when it or a required option or table is absent. Changes to rows end
 * by marking the table modified, while settings pass through datiBaseConta and are stored with
 * ScriviImpostazioni, which SetDivisaBase and SetContiDifferenzaCambio do not call themselves.
 */
#include "korapp/doppiaba/convertitorecontabilita.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"

namespace {

// Transactions.

// Old map 10: the accounting period (both kinds), then three double-entry texts.
constexpr int kMappa10DataInizio = 1;
constexpr int kMappa10DataFine = 2;
constexpr int kMappa10DivisaBase = 30;
constexpr int kMappa10ContoUtili = 32;
constexpr int kMappa10ContoPerdite = 33;

// Old maps 12, 13 and 14 fill the report settings of a double-entry application.
void MappeReport(ContBase &conta, const ConvertitoreFileVecchi::MappeVecchie &mappe)
{
    // The order must follow maps 12, 13 and 14, since position i is paired with map 12 + i.
    ContCampo *const report[] = {&conta.variabiliReport, &conta.marginiReport, &conta.testiReport};
    for (int i = 0; i < 3; ++i) {
        // The list begins with old map 10, so index 2 is map 12 and the last round, i = 2, reads
        // index 4, map 14.
        const int indice = 2 + i;
        // A short list or an empty map leaves the current report setting as it is.
        if (indice < mappe.size() && !mappe.at(indice).IsEmpty())
            *report[i] = mappe.at(indice);
    }
}

// Has static lifetime because Registra hands out its address, which must stay valid as long as the
// base class may use it.
ConvertitoreContabilita g_convertitore;

} // namespace

void ConvertitoreContabilita::Registra()
{
    ConvertitoreFileVecchi::Registra(&g_convertitore);
}

// Gives null when the document's application is not an accounting one, so callers must test the
// result.
ContBase *ConvertitoreContabilita::Contabilita(KorCartella &documento)
{
    return qobject_cast<ContBase *>(documento.GetApplicazione());
}

// The exchange rate history is tested on its own class first, before the accounting lookup. Altro
// covers both a document without accounting and an accounting type that none of the three tests
// recognises.
ConvertitoreFileVecchi::Tipo ConvertitoreContabilita::GetTipo(KorCartella &documento)
{
    if (qobject_cast<StoricoCambi *>(documento.GetApplicazione()))
        return Tipo::StoricoCambi;
    ContBase *conta = Contabilita(documento);
    if (!conta)
        return Tipo::Altro;
    if (conta->IsContDoppia())
        return Tipo::ContDoppia;
    if (conta->IsEntrateUscite())
        return Tipo::EntrateUscite;
    if (conta->IsLibroCassa())
        return Tipo::LibroCassa;
    return Tipo::Altro;
}

bool ConvertitoreContabilita::IsMultiDivisa(KorCartella &documento)
{
    ContBase *conta = Contabilita(documento);
    return conta && conta->datiBaseConta.conMultiDivisa;
}

bool ConvertitoreContabilita::HasIva(KorCartella &documento)
{
    ContBase *conta = Contabilita(documento);
    return conta && conta->datiBaseConta.conIva;
}

// Refreshes the exchange multiplier of each foreign-currency row from the rate history, using the
// row's own date. Rows without a currency, in the base currency or without a matching rate keep
// their multiplier.
bool ConvertitoreContabilita::RicalcolaCambiMovimenti(KorCartella &documento)
{
    auto *doppia = qobject_cast<ContDoppia *>(documento.GetApplicazione());
    KDTabDati *movimenti = documento.GetDataUnit(ID_TAB_MOVIMENTI);
    if (!doppia || !movimenti || !doppia->datiBaseConta.conMultiDivisa)
        return false;
    const QString base = doppia->datiBaseConta.divisaBase;
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString divisa = riga.CampoDatiGetString(CampiMovDoppia::ExchangeCurrency);
        if (divisa.isEmpty() || divisa == base)
            continue;
        TipoRiga cambio;
        if (doppia->CambioStoricoTrovaRiga(divisa, riga.CampoDatiGetString(CampiMov::Date), cambio))
            riga.CampoDatiSetString(CampiMovDoppia::ExchangeMultiplier,
                                    cambio.CampoDatiGetString(CAMPO_CAMBI_MOLTIPLICATORE));
    }
    movimenti->SetModificato(true);
    return true;
}

// Fills in the VAT amount type of the transactions from the VAT codes table. The codes are first
// collected in a hash, so the table is read once and not again for each transaction.
bool ConvertitoreContabilita::CompletaCodiciIvaMovimenti(KorCartella &documento)
{
    ContBase *conta = Contabilita(documento);
    KDTabDati *movimenti = documento.GetDataUnit(ID_TAB_MOVIMENTI);
    KDTabDati *codici = documento.GetDataUnit(ID_TAB_CODICIIVA);
    if (!conta || !conta->datiBaseConta.conIva || !movimenti || !codici)
        return false;
    QHash<QString, QString> tipi;
    const RigaList &righeCodici = codici->GetRighe();
    for (int i = 0; i < righeCodici.Count(); ++i) {
        const TipoRiga &codice = righeCodici.At(i);
        const QString chiave = codice.CampoDatiGetString(CampiCodIva::VatCode);
        // The first row wins when a code occurs twice; rows without a code are ignored.
        if (!chiave.isEmpty() && !tipi.contains(chiave))
            tipi.insert(chiave, codice.CampoDatiGetString(CampiCodIva::AmountType));
    }
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        QString codice = riga.CampoDatiGetString(CampiMov::VatCode);
        if (codice.isEmpty())
            continue;
        // Works on a local copy: the normalised code serves the lookup only, and the row keeps the
        // code as entered.
        NormalizzaSegnoCodice(codice);
        const auto trovato = tipi.constFind(codice);
        // An unknown code leaves the amount type already in the row.
        if (trovato != tipi.constEnd())
            riga.CampoDatiSetString(CampiMov::VatAmountType, trovato.value());
    }
    movimenti->SetModificato(true);
    return true;
}

bool ConvertitoreContabilita::SetDivisaBase(KorCartella &documento, const QString &divisa)
{
    ContBase *conta = Contabilita(documento);
    if (!conta || !conta->IsContDoppia() || !conta->datiBaseConta.conMultiDivisa)
        return false;
    conta->datiBaseConta.divisaBase = divisa;
    return true;
}

bool ConvertitoreContabilita::ImpostazioniDa400(KorCartella &documento, const MappeVecchie &mappe)
{
    ContBase *conta = Contabilita(documento);
    if (!conta)
        return false;
    // The old settings rows carry the sections and keys read today.
    conta->LeggiImpostazioni();
    // The report maps go in between reading and writing: reading later could replace them, and
    // writing earlier would not store them.
    if (conta->IsContDoppia())
        MappeReport(*conta, mappe);
    conta->ScriviImpostazioni();
    return true;
}

// Only values present in the old map replace those of the new document, so its defaults survive
// for the rest.
bool ConvertitoreContabilita::ImpostazioniDa300(KorCartella &nuovo, const MappeVecchie &mappe)
{
    ContBase *conta = Contabilita(nuovo);
    if (!conta)
        return false;
    DatiBaseConta &d = conta->datiBaseConta;
    // An empty list is replaced by an empty map, so the tests below need no check of their own.
    const ContCampo mappa10 = mappe.isEmpty() ? ContCampo() : mappe.at(0);
    if (mappa10.HasValore(kMappa10DataInizio))
        d.dataInizio = mappa10.GetValore(kMappa10DataInizio);
    if (mappa10.HasValore(kMappa10DataFine))
        d.dataFine = mappa10.GetValore(kMappa10DataFine);
    if (conta->IsContDoppia()) {
        // The old base currency is taken over only if the new document handles several currencies.
        if (mappa10.HasValore(kMappa10DivisaBase) && d.conMultiDivisa)
            d.divisaBase = mappa10.GetValore(kMappa10DivisaBase);
        if (mappa10.HasValore(kMappa10ContoUtili))
            d.contoUtiliDiCambio = mappa10.GetValore(kMappa10ContoUtili);
        if (mappa10.HasValore(kMappa10ContoPerdite))
            d.contoPerditeDiCambio = mappa10.GetValore(kMappa10ContoPerdite);
        MappeReport(*conta, mappe);
    }
    conta->ScriviImpostazioni();
    return true;
}

bool ConvertitoreContabilita::SetContiDifferenzaCambio(KorCartella &documento,
                                                       const QString &contoUtili,
                                                       const QString &contoPerdite)
{
    ContBase *conta = Contabilita(documento);
    if (!conta || !conta->IsContDoppia() || !conta->datiBaseConta.conMultiDivisa)
        return false;
    // An empty account means keep the current one, so either account can be set alone.
    if (!contoUtili.isEmpty())
        conta->datiBaseConta.contoUtiliDiCambio = contoUtili;
    if (!contoPerdite.isEmpty())
        conta->datiBaseConta.contoPerditeDiCambio = contoPerdite;
    return true;
}

bool ConvertitoreContabilita::AttivaCentriCosto(KorCartella &documento, const QList<int> &colonne)
{
    ContBase *conta = Contabilita(documento);
    KDTabDati *movimenti = documento.GetDataUnit(ID_TAB_MOVIMENTI);
    if (!conta || !movimenti || !(conta->IsLibroCassa() || conta->IsEntrateUscite()))
        return false;
    // Edited as a copy and written back only if at least one column qualified; otherwise table and
    // settings stay unchanged.
    ListaViste viste = movimenti->GetListaViste();
    bool attivato = false;
    for (const int ncd : colonne) {
        // Numbers outside the range Cc1 to Cc3 are skipped, not treated as an error, so a list of
        // 0 and Cc2 still activates Cc2.
        if (ncd < CampiMov::Cc1 || ncd > CampiMov::Cc3)
            continue;
        viste.SetColonnaVisibileVista(1, ncd, true);
        attivato = true;
    }
    if (!attivato)
        return false;
    movimenti->SetListaViste(viste);
    movimenti->SetModificato(true);
    // Showing the columns is not enough: the option is switched on and stored too, so that
    // settings and view agree.
    conta->datiBaseConta.conCentriDiCosto = true;
    conta->ScriviImpostazioni();
    return true;
}
