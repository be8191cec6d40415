/*
 * Takes over the accounting settings of another document, then its favourites. The report
 * variables, margins and texts come along with option 0 alone, while the basic data is assigned
 * field by field, since some fields depend on the kind of file or on both files using currencies.
 * The members are written to the settings rows and read back before the favourites are copied into
 * the same document. When the two files differ in kind, a last pass drops the reserved favourite
 * from the copied lists.
 */
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <QStringList>

namespace {

bool ConDivise(const DatiBaseConta &d)
{
    return d.conMultiDivisa || d.conDivisa2;
}

// The composition ids of the document's settings rows, each once, in order.
QStringList IdPreferiti(const KorCartella *cartella)
{
    QStringList ids;
    const KDTabDati *tabella = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!tabella)
        return ids;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const ContCampo &campi = righe.At(i).campiDati;
        if (campi.GetValoreRef(RigaList::NcdChiave1) != ListaPreferiti::Sezione())
            continue;
        const QString id = campi.GetValore(RigaList::NcdChiave2);
        // An empty id or one already collected is skipped, so the caller opens a list once however
        // many rows share its id.
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

void ContBase::CopiaImpostazioniDa(KorCartella *altra, int opzione)
{
    KorCartella *cartella = GetCartella();
    // Copying a document onto itself, or with either side absent, leaves the settings as they are.
    if (!altra || !cartella || altra == cartella)
        return;
    // The other document may run another kind of application; the cast then gives null and nothing
    // has been changed yet.
    auto *sorgente = dynamic_cast<ContBase *>(altra->GetApplicazione());
    if (!sorgente)
        return;

    if (opzione == 0) {
        variabiliReport = sorgente->variabiliReport;
        marginiReport = sorgente->marginiReport;
        testiReport = sorgente->testiReport;
    }

    const DatiBaseConta da = sorgente->datiBaseConta;
    DatiBaseConta &d = datiBaseConta;
    // tipoContabilita is compared but not copied: this document keeps its own kind.
    const bool stessoTipo = d.tipoContabilita == da.tipoContabilita;
    const bool doppia = d.tipoContabilita == 1;
    // If just one of the files uses currencies, the second currency and the exchange accounts keep
    // their present values.
    const bool divise = ConDivise(d) && ConDivise(da);
    d.aggiornamentoSospeso = da.aggiornamentoSospeso;
    d.dataInizio = da.dataInizio;
    d.dataFine = da.dataFine;
    d.contoIva = da.contoIva;
    d.roundingIva = da.roundingIva;
    d.cc1RegIvaUsaImporto = da.cc1RegIvaUsaImporto;
    d.cc2RegIvaUsaImporto = da.cc2RegIvaUsaImporto;
    d.cc3RegIvaUsaImporto = da.cc3RegIvaUsaImporto;
    d.dataRegistrazioneObbligatoria = da.dataRegistrazioneObbligatoria;
    d.usaSegnoMenoComeSeparatoreSegmenti = da.usaSegnoMenoComeSeparatoreSegmenti;
    d.parametriClienti = da.parametriClienti;
    d.parametriFornitori = da.parametriFornitori;
    if (!doppia)
        d.segnoCCisSegnoImporto = da.segnoCCisSegnoImporto;
    if (stessoTipo) {
        d.nomeFileAnnoPrecedente = da.nomeFileAnnoPrecedente;
        d.riprendiDesMovAnnoPrec = da.riprendiDesMovAnnoPrec;
    }
    d.divisaBase = da.divisaBase;
    if (divise) {
        d.divisa2 = da.divisa2;
        d.divisa2Molt = da.divisa2Molt;
        d.divisa2Cambio = da.divisa2Cambio;
        if (doppia) {
            d.contoUtiliDiCambio = da.contoUtiliDiCambio;
            d.contoPerditeDiCambio = da.contoPerditeDiCambio;
        }
    }
    d.parametriGiornale = da.parametriGiornale;
    d.parametriSchedaConto = da.parametriSchedaConto;
    ScriviRileggiImpostazioni();

    ListaPreferiti::CopiaPreferiti(altra, cartella);
    if (stessoTipo)
        return;
    // The built-in defaults of one kind of file do not fit the other kind.
    for (const QString &id : IdPreferiti(cartella)) {
        // The loop runs over a list of ids built beforehand, so rows can be rewritten or removed
        // here without disturbing it.
        ListaPreferiti lista(cartella, id);
        if (lista.EsistePreferito(ListaPreferiti::NomeRiservato()))
            lista.EliminaPreferito(ListaPreferiti::NomeRiservato());
        // A list that still has favourites is written back; one that held nothing but the reserved
        // entry loses its settings rows.
        if (lista.NumeroPreferiti() > 0) {
            lista.ScriviInCartella(cartella, id);
        } else if (KDTabDati *tabella = cartella->TabellaImpostazioni()) {
            tabella->GetRigaList(RigaList::IdListaBase)
                .RimuoviChiavi(ListaPreferiti::Sezione(), id, QString());
            tabella->SetModificato(true);
        }
    }
}

void ContBase::ScriviRileggiImpostazioni()
{
    // The order matters: the members go out to the rows before they are loaded again from them.
    ScriviImpostazioni();
    LeggiImpostazioni();
}
