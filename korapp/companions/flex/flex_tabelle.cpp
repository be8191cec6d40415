/*
 * Builds table objects, their columns and the views that show a selection of them. The usual path,
 * seen in CreaTabellaDiario, starts with CreaTabella, gathers columns in a Vista, stores it with
 * ImpostaColonne as view 1, and derives further views with AggiungiVista. That order is needed
 * because AggiungiVista copies the column set the table already holds. New tables are handed over
 * as unique_ptr: the caller owns them, and nothing here adds them to the document. Without a
 * document the code still works, with default rounding and no language module.
 */
#include "base/document/korcartella.h"
#include "base/services/flextext.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/apptext.h"

namespace {

// Columns take rounding and language from the document; without one, a default CArrotonda is used.
ParametriColonne Parametri(const KorCartella *cartella)
{
    return cartella
               ? ParametriColonne(cartella->GetParametri().arrotonda, cartella->GetLangModule())
               : ParametriColonne(CArrotonda());
}

// The view's name text and its own columns, by kind; false for an unknown kind.
bool DatiVista(int tipo, TextDef &nome, QList<int> &proprie)
{
    // proprie stays as it was for the kinds without columns of their own. For those AggiungiVista
    // needs ids from its caller, except for VISTA_COMPLETA, which shows the full column set.
    switch (tipo) {
    case Flex::VISTA_BASE:
        nome = AppText(AppText::NOMEVISTABASE);
        return true;
    case Flex::VISTA_COMPLETA:
        nome = AppText(AppText::NOMEVISTACOMPLETA);
        return true;
    case Flex::VISTA_ARCHIVIO:
        nome = AppText(AppText::NOMEVISTAARCHIVIO);
        // Appended after the caller's ids, so the archive columns are listed last.
        proprie = {BaseColumns::CD_BASE_ARCHIVED_DATE, BaseColumns::CD_BASE_ARCHIVED_NOTES};
        return true;
    case Flex::VISTA_DETTAGLI:
        nome = FlexText(FlexText::NOME_VISTA_DETAILS);
        return true;
    case Flex::VISTA_MAGAZZINO:
        nome = FlexText(FlexText::NOME_VISTA_WAREHOUSE);
        return true;
    case Flex::VISTA_INDIRIZZO:
        nome = FlexText(FlexText::NOME_VISTA_ADDRESS);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_INDIRIZZO);
        return true;
    case Flex::VISTA_INDIRIZZO2:
        nome = FlexText(FlexText::NOME_VISTA_ADDRESS2);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_INDIRIZZO2);
        return true;
    case Flex::VISTA_NOME:
        nome = FlexText(FlexText::NOME_VISTA_NOME);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_NOME);
        return true;
    case Flex::VISTA_COMUNICAZIONE:
        nome = FlexText(FlexText::NOME_VISTA_COMMUNICATION);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_COMUNICAZIONE);
        return true;
    case Flex::VISTA_CONTATTO:
        nome = FlexText(FlexText::NOME_VISTA_CONTACT);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_CONTATTO);
        return true;
    case Flex::VISTA_ORGANIZZAZIONE:
        nome = FlexText(FlexText::NOME_VISTA_ORGANISATION);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_ORGANIZZAZIONE);
        return true;
    case Flex::VISTA_OPERA:
        nome = FlexText(FlexText::NOME_VISTA_OPERABASE);
        proprie = Flex::ColonneGruppo(Flex::GRUPPO_OPERE);
        return true;
    default:
        return false;
    }
}

} // namespace

// Gives the table its name and a first row but no columns; the caller must supply them before
// adding views.
std::unique_ptr<KDTabDati> Flex::CreaTabella(int idTabella, const TextDef &nome) const
{
    KorCartella *cartella = GetCartella();
    auto tabella = std::make_unique<KDTabDati>(cartella, idTabella);
    tabella->SetTesti(ColumnTexts(nome, cartella ? cartella->GetLangModule() : nullptr));
    // The main list starts with one blank row.
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);
    // As the document's own user tables: saved and shown.
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    return tabella;
}

TipoColonna Flex::CreaColonnaCatalogo(int idColonna,
                                      const KorCartella *cartella,
                                      int flagsExtra,
                                      int larghezza,
                                      const QString &argomento) const
{
    // A null cartella falls back to the current document, so callers can pass GetCartella()
    // without testing it.
    return FlexColumns::createFlexColumn(idColonna,
                                         Parametri(cartella ? cartella : GetCartella()),
                                         flagsExtra,
                                         larghezza,
                                         argomento);
}

TipoColonna Flex::ColonnaBase(int idColonna, int flagsExtra, int larghezza) const
{
    // Base and catalogue columns come from different factories. BaseColumns ids go through here,
    // FlexColumns ids through CreaColonnaCatalogo.
    return BaseColumns::createBaseColumn(
        idColonna, Parametri(GetCartella()), flagsExtra, larghezza);
}

void Flex::AggiungiColonneCatalogo(const QList<int> &ids, Vista &colonne) const
{
    for (int id : ids) {
        // Lets groups that share ids go into one view. With GRUPPO_OPERE and then
        // GRUPPO_OPERE_COMPLETO, the ids 3308, 3310 and 3329 occur in both and are added once, at
        // their first position.
        if (colonne.NcdExist(id))
            continue;
        const TipoColonna colonna = CreaColonnaCatalogo(id, GetCartella(), 0, 0, QString());
        // A column that comes back without a positive number is dropped, so the view may gain
        // fewer columns than ids were passed.
        if (colonna.GetNrCampoDati() > 0)
            colonne.AggiungiColonna(colonna);
    }
}

// Takes the view by value because it renumbers it; the caller's object keeps its own number.
void Flex::ImpostaColonne(KDTabDati &tabella, Vista colonne)
{
    // As first key, the row id can be looked up through the table's key index, which the rule
    // checks use when it is up to date.
    tabella.SetNcdChiave1(BaseColumns::CD_BASE_ROW_ID);
    colonne.SetNrVista(1);
    // This is a copy, so the changes count once SetListaViste writes it back.
    ListaViste viste = tabella.GetListaViste();
    viste.SetVista(colonne);
    viste.SetVistaCorrente(1);
    tabella.SetListaViste(viste);
}

QList<int> Flex::ColonneGruppo(int gruppo)
{
    using C = FlexColumns;
    // Callers get ids in the order listed, which is also the order AggiungiColonneCatalogo adds
    // them. An unknown group gives an empty list, so nothing is added.
    switch (gruppo) {
    case GRUPPO_INDIRIZZO:
        return {C::CD_ADDRESS_TYPE,
                C::CD_ADDRESS_STREET,
                C::CD_ADDRESS_EXTRA,
                C::CD_ADDRESS_POBOX,
                C::CD_ADDRESS_POSTALCODE,
                C::CD_ADDRESS_LOCALITY,
                C::CD_ADDRESS_REGION,
                C::CD_ADDRESS_COUNTRY_CODE,
                C::CD_ADDRESS_COUNTRY};
    case GRUPPO_INDIRIZZO2:
        return {3250, 3253, 3252, 3251, 3256, 3254, 3255, 3258, 3257};
    case GRUPPO_COMUNICAZIONE:
        return {3183, 3180, 3181, 3182, 3184, 3185, 3186, 3187, 3188, 3189, 3190, 3191, 3192, 3193};
    case GRUPPO_CONTATTO:
        return {3121, 3127, 3128, 3129, 3136, 3137, 3143, 3131, 3132, 3133};
    case GRUPPO_ASSOCIAZIONE:
        return {3160, 3412, 3413, 3163, 3164};
    case GRUPPO_NOME:
        return {3100, 3101, 3102, 3103, 3104, 3105, 3106, 3107};
    case GRUPPO_OPERE:
        return {3335, 3305, 3306, 3307, 3308, 3323, 3331, 3326, 3057, 3324, 3329, 3333, 3310};
    case GRUPPO_OPERE_COMPLETO:
        // Not a superset of GRUPPO_OPERE: ids such as 3335 and 3305 are found just there, so a
        // table wanting both sets needs both groups.
        return {3308,
                3309,
                3310,
                3311,
                3320,
                3321,
                3322,
                3327,
                3328,
                3329,
                3325,
                3334,
                3344,
                3330,
                3336};
    case GRUPPO_ORGANIZZAZIONE:
        return {3155, 3156, 3157, 3158, 3159};
    default:
        return {};
    }
}

bool Flex::AggiungiVista(KDTabDati *tabella, int tipo, const QList<int> &ids, int valore) const
{
    // On each false return the table is unchanged, since the work is done on copies until the
    // final SetListaViste.
    if (!tabella)
        return false;
    TextDef nome;
    QList<int> proprie;
    if (!DatiVista(tipo, nome, proprie))
        return false;
    // Starts from a copy of the table's columns, so the new view has the same columns and differs
    // in which are shown.
    Vista vista = tabella->GetListaViste().GetCampi();
    // Hidden first, so that SetColonneVisibili below decides alone what is shown.
    vista.NascondiTutteColonne(true);
    // The kind doubles as the view's number, so a view can be found again by its Flex constant.
    vista.SetNrVista(tipo);
    vista.SetSequenzaVisualizza(valore);
    vista.SetDiSistema(true);
    KorCartella *cartella = GetCartella();
    vista.SetNomi(ColumnTexts(nome, cartella ? cartella->GetLangModule() : nullptr), true);
    if (tipo == VISTA_COMPLETA) {
        // ids is ignored for this kind, which is why callers may pass an empty list.
        vista.NascondiTutteColonne(false);
    } else {
        // The caller's columns come first, then those of the kind. A view with nothing to show is
        // refused.
        const QList<int> visibili = ids + proprie;
        if (visibili.isEmpty())
            return false;
        vista.SetColonneVisibili(visibili);
    }
    ListaViste viste = tabella->GetListaViste();
    // Read before SetVista, which moves the current view.
    const int corrente = viste.GetNrVistaCorrente();
    viste.SetVista(vista);
    // Storing makes the view the working copy; the table stays on the view it showed.
    if (corrente > 0)
        viste.SetVistaCorrente(corrente);
    tabella->SetListaViste(viste);
    return true;
}

std::unique_ptr<KDTabDati> Flex::CreaTabellaGruppi() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_GRUPPI, FlexText(FlexText::TAB_CONTACTS_GROUPS));
    KorCartella *cartella = GetCartella();
    // The columns view itself carries the base view's name, as this table gets no further views
    // through AggiungiVista.
    Vista colonne(ColumnTexts(AppText(AppText::NOMEVISTABASE),
                              cartella ? cartella->GetLangModule() : nullptr));
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_ROW_ID));
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_DESCRIPTION));
    colonne.SetNrVista(1);
    // Begins with an empty list instead of the table's own, so this is the single view stored.
    ListaViste viste;
    viste.SetVista(colonne);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    return tabella;
}

std::unique_ptr<KDTabDati> Flex::CreaTabellaDiario(int idTabella, const TextDef &nome) const
{
    std::unique_ptr<KDTabDati> tabella = CreaTabella(idTabella, nome);
    const KorCartella *cartella = GetCartella();
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_ROW_ID));
    colonne.AggiungiColonna(CreaColonnaCatalogo(FlexColumns::CD_DATE, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_DESCRIPTION));
    colonne.AggiungiColonna(
        CreaColonnaCatalogo(FlexColumns::CD_DATE_EXPIRATION, cartella, 0, 0, QString()));
    // The contact columns refer to rows of the contacts table, so they are created just when the
    // document has one.
    if (cartella && cartella->GetDataUnit(ID_TAB_CONTATTI)) {
        for (int id : {FlexColumns::CD_JOIN_CONTACT_ID, FlexColumns::CD_JOIN_CONTACT_DESCRIPTION})
            colonne.AggiungiColonna(CreaColonnaCatalogo(id, cartella, 0x5, 0, QString()));
    }
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_ARCHIVED_DATE));
    colonne.AggiungiColonna(ColonnaBase(BaseColumns::CD_BASE_ARCHIVED_NOTES));
    // Must come before the AggiungiVista calls, which copy their columns from what is stored here.
    ImpostaColonne(*tabella, colonne);
    const QList<int> visibili = {FlexColumns::CD_DATE,
                                 FlexColumns::CD_JOIN_CONTACT_ID,
                                 FlexColumns::CD_JOIN_CONTACT_DESCRIPTION,
                                 BaseColumns::CD_BASE_DESCRIPTION,
                                 FlexColumns::CD_DATE_EXPIRATION,
                                 FlexColumns::CD_DATE_RETURN};
    AggiungiVista(tabella.get(), VISTA_BASE, visibili, 0);
    // Same selection as the base view plus the archive date and notes that DatiVista supplies: 6
    // ids become 8.
    AggiungiVista(tabella.get(), VISTA_ARCHIVIO, visibili, 0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    return tabella;
}
