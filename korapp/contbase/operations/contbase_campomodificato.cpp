/*
 * Cleans what is typed into accounting cells and keeps Items and VAT code rows in step with their
 * edits. CampoModificato rewrites the text by table and field number. The two row methods take a
 * flag for before or after the change, compile the row into a record, store its state as the row's
 * marker and raise flags in datiBaseConta that tell what became stale. An edit of an item's
 * opening quantity needs both calls, before and after, because the current quantity is corrected
 * by taking off the old value and adding the new one.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <initializer_list>

namespace {

// Data fields of the cell hooks.
constexpr int kCampoCodice = 4;
constexpr int kGruppo = 1010;
constexpr int kId = 1011;
constexpr int kGrItems = 1013;
constexpr int kGrConti = 1014;
// 1014 stands for the account Gr in one table and for the disable field in Items, so a field
// number means something only together with its table.
constexpr int kDisabilitaItems = 1014;
constexpr int kContoItems = 1015;
constexpr int kCodiceIvaItems = 1016;
constexpr int kDivisaItems = 1017;
constexpr int kPrezzoVendita = 1019;
constexpr int kQuantitaInizio = 1040;
constexpr int kPrezzoInizio = 1041;
constexpr int kQuantitaCorrente = 1050;
constexpr int kPrezzoCorrente = 1051;
constexpr int kPrimaColonnaUtente = 4096;
constexpr int kUltimaColonnaUtente = 8191;
// An edit of 1015 to 1019, limits included, marks the VAT codes as modified when the row has an
// id.
constexpr int kPrimoParametroIva = 1015;
constexpr int kUltimoParametroIva = 1019;

bool Contiene(std::initializer_list<int> campi, int campo)
{
    for (const int c : campi)
        if (c == campo)
            return true;
    return false;
}

bool IsTabellaMovimenti(int idTabella)
{
    return idTabella == ContBase::ID_TAB_MOVIMENTI || idTabella == ContBase::ID_TAB_BUDGET
           || idTabella == ContBase::ID_TAB_SCHEDACONTO;
}

} // namespace

// Turns full-width and ideographic punctuation into the ASCII comma, colon, semicolon and full
// stop, after LocalNumberToAnsiNumber has run. Each character is replaced one for one, so the
// length does not change inside the loop.
void ContBase::NormalizzaCaratteriCodice(QString &testo)
{
    if (testo.isEmpty())
        return;
    testo = CStringNumero::LocalNumberToAnsiNumber(testo);
    for (QChar &c : testo) {
        switch (c.unicode()) {
        case 0xFF0C:
            c = QLatin1Char(',');
            break;
        case 0xFF1A:
            c = QLatin1Char(':');
            break;
        case 0xFF1B:
            c = QLatin1Char(';');
            break;
        case 0x3002:
        case 0xFF0E:
            c = QLatin1Char('.');
            break;
        default:
            break;
        }
    }
}

// Normalising comes before stripping because the strip sets hold ASCII signs only. In the account
// field 1014, a text of 1, a full-width colon and 0 first becomes "1:0" and then "10"; in the
// other order the colon would survive.
void ContBase::CampoModificato(const PosizioneCella &posizione, QString &testo)
{
    const int tabella = posizione.idTabella;
    const int campo = posizione.campo;
    // The kind of accounting matters for a few transaction fields only: asked
    // for those (each question looks for the accounting application).
    const bool secondoTipo =
        IsTabellaMovimenti(tabella) && Contiene({1350, 1351, 1352, 1357, 1371}, campo);
    // False for fields outside the list above, even in double-entry accounting, so use it only
    // next to a test on one of those fields.
    const bool doppia = secondoTipo && IsContDoppia();
    const bool cassa = secondoTipo && !doppia && IsContCassa();

    bool codice = campo == kCampoCodice;
    if (IsTabellaMovimenti(tabella))
        codice = codice || Contiene({1114, 1111, 1020, 1021, 1022, 1038}, campo)
                 || (doppia && (campo == 1350 || campo == 1351))
                 || (cassa && (campo == 1357 || campo == 1350));
    else if (tabella == ID_TAB_CONTI || tabella == ID_TAB_CATEGORIE)
        codice = codice || Contiene({1011, 1010, 1013, 1014, 1015, 1016, 1042, 1062}, campo);
    else if (tabella == ID_TAB_CODICIIVA)
        codice = codice || Contiene({1011, 1017, 1010, 1013, 1022, 1023}, campo);
    else if (tabella == ID_TAB_CAMBI)
        codice = codice || campo == 1010 || campo == 1018;
    else if (tabella == ID_TAB_ITEMS)
        codice = codice || Contiene({1011, 1015, 1010, 1013, 1017, 1018, 1016}, campo);
    if (codice) {
        NormalizzaCaratteriCodice(testo);
        testo = testo.trimmed();
    }

    // Characters stripped from the start and removed everywhere: a few
    // Latin-1 ones, kept without making texts for them.
    struct Caratteri
    {
        // Holds six signs at most and drops further ones silently. The fullest set built here is
        // ".,;" plus "-", four signs.
        char c[6] = {};
        int n = 0;
        void Aggiungi(const char *testo)
        {
            for (; *testo && n < 6; ++testo)
                c[n++] = *testo;
        }
        bool Contiene(QChar x) const
        {
            for (int i = 0; i < n; ++i)
                if (x == QLatin1Char(c[i]))
                    return true;
            return false;
        }
    };
    Caratteri iniziali;
    Caratteri ovunque;
    if (tabella == ID_TAB_CONTI || tabella == ID_TAB_CATEGORIE) {
        // Dashes go first, then opening brackets, then a dash that follows a leading full stop,
        // comma or semicolon, while that sign itself stays: "-[.-A1" becomes "[.-A1", then ".-A1"
        // and finally ".A1".
        if (campo == kId) {
            while (testo.startsWith(QLatin1Char('-')))
                testo.remove(0, 1);
            while (testo.startsWith(QLatin1Char('[')))
                testo.remove(0, 1);
            while (testo.size() >= 2 && QStringLiteral(".,;").contains(testo.at(0))
                   && testo.at(1) == QLatin1Char('-'))
                testo.remove(1, 1);
            testo = testo.trimmed();
        } else if (campo == kGrConti) {
            ovunque.Aggiungi(":");
        }
    } else if (IsTabellaMovimenti(tabella)) {
        if (Contiene({1114, 1020, 1021, 1022, 1038}, campo)
            || (doppia && (campo == 1350 || campo == 1351))
            || (cassa && (campo == 1357 || campo == 1350)))
            iniziali.Aggiungi(".,;");
        // Joined to ".,;" in one set, the minus goes in whatever mix it comes: with the flag on,
        // ".-C1" in field 1020 becomes "C1"; with it off, "-C1".
        if (tabella == ID_TAB_MOVIMENTI && datiBaseConta.segnoCCisSegnoImporto
            && Contiene({1020, 1021, 1022}, campo))
            iniziali.Aggiungi("-");
    } else if (tabella == ID_TAB_CODICIIVA) {
        if (campo == 1017 || campo == kId || campo == kGruppo) {
            iniziali.Aggiungi("-");
            ovunque.Aggiungi("[]");
        } else if (campo == kGrItems) {
            ovunque.Aggiungi(":");
        }
    }

    // Counts the leading signs first and cuts them in one go. A text made up of such signs alone
    // ends up empty.
    int togliere = 0;
    while (togliere < testo.size() && iniziali.Contiene(testo.at(togliere)))
        ++togliere;
    if (togliere > 0)
        testo.remove(0, togliere);
    for (int i = 0; i < ovunque.n; ++i)
        if (testo.contains(QLatin1Char(ovunque.c[i])))
            testo.remove(QLatin1Char(ovunque.c[i]));
}

bool ContBase::IsCellaProtetta(const PosizioneCella &posizione, TextDef &)
{
    if (posizione.idTabella == ID_TAB_ITEMS)
        return true;
    return posizione.idTabella == ID_TAB_MOVIMENTI
           && (posizione.campo == 1035 || posizione.campo == 1036 || posizione.campo == 1037);
}

// Returns true on every path, including a missing table or a row outside it. Price fields raise
// the recalculation flag and leave at the field filter, without compiling the row.
bool ContBase::AggiornaRigaItems(bool dopo, const PosizioneCella &posizione)
{
    if (tabItems == nullptr || !tabItems->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    const int campo = posizione.campo;
    if (Contiene({kPrezzoInizio, kPrezzoCorrente, kPrezzoVendita}, campo))
        datiBaseConta.gruppiDaRicalcolare = true;

    const bool rigaIntera =
        campo == PosizioneCella::CAMPO_RIGA || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
    if (!rigaIntera
        && !Contiene({kQuantitaInizio,
                      kId,
                      kCodiceIvaItems,
                      kContoItems,
                      kDisabilitaItems,
                      kGruppo,
                      kGrItems},
                     campo)) {
        if (campo >= kPrimaColonnaUtente && campo <= kUltimaColonnaUtente) {
            const TipoColonna colonna = tabItems->GetColonnaByNcd(campo);
            if (colonna.IsValid() && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
                datiBaseConta.gruppiDaRicalcolare = true;
        }
        return true;
    }

    datiBaseConta.gruppiDaRicalcolare = true;
    // Taken by value, so it still holds the row as found on entry while the steps below write to
    // the list.
    const TipoRiga riga = tabItems->GetRighe().At(posizione.riga);
    TipoRigaItems record;
    CompilaRigaItems(posizione.riga, riga, &record);
    if (tabItems->GetMarcatoreRiga(posizione.riga) != record.stato)
        tabItems->SetMarcatoreRiga(posizione.riga, record.stato);

    if (dopo) {
        // Replaces the row's messages, so a mended row loses its old errors.
        MessaggiRigaItems(record);
        // The id being the row's sole field means that no other entered value can be overwritten.
        if (campo == kId && !riga.CampoDatiGetRef(kId).isEmpty()
            && riga.GetCampiDati().Count() == 1) {
            // A new item takes Gr and currency from the nearest item above.
            RigaList &righe = tabItems->GetRigaList(RigaList::IdListaBase);
            for (int i = posizione.riga - 1; i >= 0; --i) {
                const TipoRiga &sopra = righe.At(i);
                if (sopra.IsVuota())
                    continue;
                if (!sopra.CampoDatiGetRef(kId).isEmpty()
                    && (!sopra.CampoDatiGetRef(kGrItems).isEmpty()
                        || !sopra.CampoDatiGetRef(kDivisaItems).isEmpty())) {
                    TipoRiga nuova = riga;
                    nuova.CampoDatiCopia(kGrItems, sopra);
                    nuova.CampoDatiCopia(kDivisaItems, sopra);
                    righe.SetRiga(posizione.riga, nuova);
                    tabItems->SetModificato(true);
                    tabItems->NotifyViewRowsDataChanged(posizione.riga);
                }
                // The first row with content ends the search, whether it gave values or not. An
                // item right under a title row without an id therefore gets nothing, even with a
                // filled item further up.
                break;
            }
            return true;
        }
    }
    // A whole row brings its own QuantityCurrent, and the full recalculation
    // rebuilds the quantities: only an edit of QuantityBegin moves it.
    if (campo == kQuantitaInizio && posizione.operazione != OP_RICALCOLO_COMPLETO) {
        // The default rounding stays in force when column 1050 is absent or not numeric.
        CArrotonda arrotonda;
        const TipoColonna colonna = tabItems->GetColonnaByNcd(kQuantitaCorrente);
        if (colonna.IsValid() && colonna.GetDefCampo().IsNumerico())
            arrotonda = colonna.GetDefCampo().arrotondamento;
        CDecimal corrente(riga.CampoDatiGetString(kQuantitaCorrente));
        const CDecimal inizio(riga.CampoDatiGetString(kQuantitaInizio));
        // With a current quantity of 12 and an opening one changed from 10 to 15, the call before
        // gives 12 - 10 = 2 and the call after gives 2 + 15 = 17.
        if (dopo)
            corrente += inizio;
        else
            corrente -= inizio;
        RigaList &righe = tabItems->GetRigaList(RigaList::IdListaBase);
        TipoRiga nuova = righe.At(posizione.riga);
        // An unchanged result writes nothing, so the table is not marked as modified and the view
        // is not told.
        if (nuova.CampoDatiSetSeDiverso(kQuantitaCorrente,
                                        corrente.GetAsQString(arrotonda, false))) {
            righe.SetRiga(posizione.riga, nuova);
            tabItems->SetModificato(true);
            tabItems->NotifyViewRowsDataChanged(posizione.riga);
        }
    }
    return true;
}

// Works on the call after the change alone. A whole inserted, deleted or replaced row marks the
// codes as modified even without an id, while an edit of a single parameter needs one. The full
// recalculation stops after marker and messages.
bool ContBase::AggiornaRigaCodIva(bool dopo, const PosizioneCella &posizione)
{
    if (!dopo || tabCodiciIva == nullptr
        || !tabCodiciIva->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    const TipoRiga &riga = tabCodiciIva->GetRighe().At(posizione.riga);
    TipoRigaCodIva record;
    CompilaRigaCodIva(posizione.riga, riga, &record);
    if (tabCodiciIva->GetMarcatoreRiga(posizione.riga) != record.stato)
        tabCodiciIva->SetMarcatoreRiga(posizione.riga, record.stato);
    MessaggiRigaCodIva(record);
    // The full recalculation visits every code; only an edit changes one.
    if (posizione.operazione == OP_RICALCOLO_COMPLETO)
        return true;
    // The journal carries the codes' data: any edited code, its id included,
    // makes the cached one stale.
    SvuotaCacheRigaModificata();
    // Rows inserted or deleted arrive as the whole row (-1): they change the
    // codes as much as a replaced row does.
    if (posizione.campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA
        || posizione.campo == PosizioneCella::CAMPO_RIGA
        || (posizione.campo >= kPrimoParametroIva && posizione.campo <= kUltimoParametroIva
            && !riga.CampoDatiGetRef(kId).isEmpty()))
        datiBaseConta.codiciIvaModificati = true;
    return true;
}
