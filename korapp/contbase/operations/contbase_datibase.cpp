/*
 * Applies new file properties to the document as one step that can be undone. The values in force
 * are written to the settings rows and the listed sections are copied into the undo step; then old
 * and new settings are compared, the new ones are assigned and the rows are written again. The
 * comparison decides whether a full recheck is flagged, the currency headings are renewed and the
 * previous year's rows are dropped.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametricartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"

namespace {

// The settings sections the file properties are stored in, in the order the
// undo step copies them.
const char *const kSezioni[][2] = {
    {"CONTADATIBASE", "CONTI"},
    {"CONTADATIBASE", "DIVISA"},
    {"CONTADATIBASE", "PERIODOCONTA"},
    {"CONTADATIBASE", "VARIA"},
    {"CONTADATIBASE", "ADDRESS"},
    {"CONTADATIBASE", "CLIENTI"},
    {"CONTADATIBASE", "FORNITORI"},
    {"CARTELLA", "DATIBASECARTELLA"},
};

// Changing just the closing date, for example, gives false, while another VAT rounding or VAT
// account gives true.
bool RichiedeRicalcoloCompleto(const DatiBaseConta &prima, const DatiBaseConta &dopo)
{
    return prima.cc1RegIvaUsaImporto != dopo.cc1RegIvaUsaImporto
           || prima.cc2RegIvaUsaImporto != dopo.cc2RegIvaUsaImporto
           || prima.cc3RegIvaUsaImporto != dopo.cc3RegIvaUsaImporto
           || prima.segnoCCisSegnoImporto != dopo.segnoCCisSegnoImporto
           || prima.roundingIva != dopo.roundingIva || prima.contoIva != dopo.contoIva;
}

} // namespace

void ContBase::ModificaDatiBase(const ParametriCartella &nuoviDati,
                                const DatiBaseConta &nuoveImpostazioni,
                                ListaOperazioniUndo *undo)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return;
    // The rows first hold the values in force, so that the step keeps them.
    cartella->ScriviDatiBase();
    KDTabDati *impostazioni = cartella->TabellaImpostazioni();
    // Without an undo list the change is still applied, but no earlier values are kept.
    if (undo != nullptr && impostazioni != nullptr) {
        const RigaList &attuali = impostazioni->GetRighe();
        RigaList salvate;
        for (const auto &sezione : kSezioni)
            salvate.SetValoreChiavi(
                attuali, QLatin1String(sezione[0]), QLatin1String(sezione[1]), QString());
        undo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
            ->SetImpostazioniSalvate(salvate);
    }

    // This is a reference to the member, so the three comparisons must come before the assignment
    // below; after it they would compare the new values with themselves.
    const DatiBaseConta &attuale = datiBaseConta;
    const bool ricalcolo = RichiedeRicalcoloCompleto(attuale, nuoveImpostazioni);
    const bool divise = attuale.divisaBase != nuoveImpostazioni.divisaBase
                        || attuale.divisa2 != nuoveImpostazioni.divisa2;
    const bool annoPrecedente =
        attuale.riprendiDesMovAnnoPrec != nuoveImpostazioni.riprendiDesMovAnnoPrec
        || attuale.nomeFileAnnoPrecedente != nuoveImpostazioni.nomeFileAnnoPrecedente;

    datiBaseConta = nuoveImpostazioni;
    cartella->GetParametri() = nuoviDati;
    // Set after the assignment, which replaces the whole structure and would overwrite a flag set
    // earlier.
    if (ricalcolo)
        datiBaseConta.codiciIvaModificati = true;
    // The second write puts the new values into the rows that held the old ones for the undo step.
    cartella->ScriviDatiBase();

    if (divise)
        AggiornaIntestazioniDivisa(undo);
    if (annoPrecedente)
        righeAnnoPrecedente.Clear();
    cartella->AggiornaApplicazione();
    cartella->SetModificata(true);
}
