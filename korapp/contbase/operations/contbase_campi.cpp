/*
 * Gives access to account and category fields, creates the account and transaction type objects
 * that fit the kind of accounting, and puts currency names in the headings of amount columns. The
 * heading update first saves the view lists for undo, then works out the label texts, applies them
 * by table and column, and finally resets views. Which columns are relabelled depends on the kind
 * of accounting, on the use of several currencies and on VAT.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"

#include <initializer_list>

namespace {

// Label of a group of columns: the basic one, the second one or the basic
// currency code itself.
enum Etichetta { BASE, SECONDA, CODICE };

// One relabelling step: a table, the kind of label and the columns that receive it. The
// initializer_list does not own its numbers, so an object like this is for use within the call
// that creates it and must not be stored.
struct Colonne
{
    int tabella;
    Etichetta etichetta;
    std::initializer_list<int> colonne;
};

void ImpostaEtichetta(KDTabDati *tabella, std::initializer_list<int> colonne, const QString &testo)
{
    if (!tabella)
        return;
    // Labels are set on this local list, so they reach the table only through the SetListaViste
    // call after the loop.
    ListaViste viste = tabella->GetListaViste();
    for (const int ncd : colonne)
        viste.SetAttributo2Colonna(ncd, testo);
    tabella->SetListaViste(viste);
}

} // namespace

bool ContBase::GetCampoConto(int tipoTabella, int riga, int campo, QString &testo) const
{
    // Cleared first, so a caller never sees text from an earlier lookup when the table type is not
    // supported or the table is absent.
    testo.clear();
    KDTabDati *tabella = nullptr;
    if (tipoTabella == ID_TAB_CONTI)
        tabella = tabConti;
    else if (tipoTabella == ID_TAB_CATEGORIE)
        tabella = tabCategorie;
    if (!tabella)
        return false;
    return tabella->CampoDatiGet(riga, campo, testo);
}

// The caller owns the returned object and must check it: the result is null when the accounting is
// neither double entry nor one of the cash and income types.
std::unique_ptr<TipoContiBase> ContBase::CreaTipoConti() const
{
    if (IsContDoppia())
        return std::make_unique<TipoContiDoppia>();
    if (IsContCassa() || IsEntrateUscite() || IsLibroCassa())
        return std::make_unique<TipoContiCassa>();
    return nullptr;
}

// Uses the same conditions as CreaTipoConti, so the two objects match. A new kind of accounting
// has to be added to both.
std::unique_ptr<TipoMovBase> ContBase::CreaTipoMov() const
{
    if (IsContDoppia())
        return std::make_unique<TipoMovDoppia>();
    if (IsContCassa() || IsEntrateUscite() || IsLibroCassa())
        return std::make_unique<TipoMovCassa>();
    return nullptr;
}

void ContBase::AggiornaIntestazioniDivisa(ListaOperazioniUndo *undo)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    // May return null for a table the document does not have; the uses below check for that.
    const auto tabella = [cartella](int id) {
        return cartella->GetDataUnit(id);
    };
    // Has to name each table relabelled further down. One left out would keep its new headings
    // after an undo.
    const std::initializer_list<int> tabelleEtichette = {ID_TAB_CONTI,
                                                         ID_TAB_CATEGORIE,
                                                         ID_TAB_MOVIMENTI,
                                                         ID_TAB_BUDGET,
                                                         ID_TAB_TOTALI,
                                                         ID_TAB_SCHEDACONTO,
                                                         ID_TAB_RIASSUNTOIVA};
    // The view lists are saved before any label changes, otherwise undo would restore the new
    // headings.
    if (undo) {
        for (const int id : tabelleEtichette) {
            if (KDTabDati *t = tabella(id)) {
                OperazioneUndo *operazione = undo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, t);
                operazione->SetListaVisteSalvata(t->GetListaViste());
            }
        }
    }

    const LangModule *lingua = cartella->GetLangModule();
    const QString &divisaBase = datiBaseConta.divisaBase;
    // Without a basic currency a generic text in the document's language takes its place.
    const QString base = divisaBase.isEmpty()
                             ? DoppiaText(DoppiaText::PRO_TXT_DIVISABASE).GetText(lingua)
                             : divisaBase;
    // The asterisk sets the second currency apart from the basic one: USD is shown as USD*.
    const QString seconda = datiBaseConta.divisa2.isEmpty()
                                ? DoppiaText(DoppiaText::PRO_TXT_DIVISA2).GetText(lingua)
                                : datiBaseConta.divisa2 + QLatin1Char('*');
    const bool divise = datiBaseConta.conMultiDivisa;
    // CODICE uses the currency code as it is, without the generic text. With no basic currency
    // set, BASE columns show that text and CODICE columns get an empty label.
    const auto applica = [&](const Colonne &c) {
        const QString testo = c.etichetta == BASE      ? base
                              : c.etichetta == SECONDA ? seconda
                                                       : divisaBase;
        ImpostaEtichetta(tabella(c.tabella), c.colonne, testo);
    };

    // The column numbers differ between the two branches because the same id can have another
    // role: 1360 and 1361 on the account card take the basic label in double entry and the second
    // currency label in the cash types.
    if (IsContDoppia()) {
        applica({ID_TAB_CONTI, BASE, {1024, 1026, 1027, 1025, 1035, 1036, 1037, 1038, 1039}});
        if (divise) {
            applica({ID_TAB_CONTI, SECONDA, {1055, 1056, 1057, 1058, 1059}});
            applica({ID_TAB_CONTI, BASE, {1053, 1054}});
        }
        applica({ID_TAB_MOVIMENTI, CODICE, {1352}});
        applica({ID_TAB_BUDGET, CODICE, {1352, 1066, 1064}});
        applica({ID_TAB_TOTALI, BASE, {1025, 1024}});
        applica({ID_TAB_SCHEDACONTO, BASE, {1352, 1360, 1361, 1362}});
        if (divise)
            applica({ID_TAB_SCHEDACONTO, SECONDA, {1378, 1379, 1380}});
    } else if (IsContCassa() || IsEntrateUscite() || IsLibroCassa()) {
        applica({ID_TAB_CONTI, BASE, {1026, 1027, 1025, 1035, 1036}});
        if (divise)
            applica({ID_TAB_CONTI, SECONDA, {1055, 1056, 1057, 1058}});
        applica({ID_TAB_CATEGORIE, SECONDA, {1055}});
        applica({ID_TAB_CATEGORIE, BASE, {1026, 1027, 1025, 1035, 1036}});
        if (divise)
            applica({ID_TAB_CATEGORIE, SECONDA, {1056, 1057, 1058}});
        applica({ID_TAB_MOVIMENTI, CODICE, {1351, 1352, 1353}});
        if (IsLibroCassa() && divise)
            applica({ID_TAB_MOVIMENTI, SECONDA, {1360, 1361}});
        applica({ID_TAB_BUDGET, CODICE, {1351, 1352, 1064}});
        applica({ID_TAB_SCHEDACONTO, BASE, {1351, 1352, 1353}});
        if (divise)
            applica({ID_TAB_SCHEDACONTO, SECONDA, {1360, 1361}});
    }

    // VAT columns are added on top of either branch above, whatever the kind of accounting.
    if (datiBaseConta.conIva) {
        applica({ID_TAB_MOVIMENTI, BASE, {1100, 1115, 1117}});
        applica({ID_TAB_SCHEDACONTO, BASE, {1100, 1115, 1117}});
        applica({ID_TAB_RIASSUNTOIVA, BASE, {1100, 1115, 1117, 1132, 1133, 1134}});
        if (divise)
            applica({ID_TAB_RIASSUNTOIVA, SECONDA, {1137, 1138, 1139, 1140}});
    }

    // Done last, when all labels are in place, so the views reload with the final headings.
    for (const int id :
         {ID_TAB_SCHEDACONTO, ID_TAB_MOVIMENTI, ID_TAB_CONTI, ID_TAB_CATEGORIE, ID_TAB_TOTALI}) {
        if (KDTabDati *t = tabella(id))
            t->NotifyViewResetTable();
    }
}
