/*
 * Builds and serves a document with two linked tables, a list of items and a journal that carries
 * the id and description of an item. CreaTabelle makes both for a new document, and CollegaTabelle
 * finds them again by id in an existing one. Either way the document owns the tables, the members
 * only refer to them, and the rules are refreshed last. Since the members are QPointers, they turn
 * null if a table is destroyed.
 */
#include "korapp/companions/tables/finventory.h"

#include "base/document/korcartella.h"
#include "base/services/flextext.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flexcolumns.h"

FInventory::FInventory(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(KorCartella::IdPrimaTabellaUtente);
}

FInventory::~FInventory() = default;

bool FInventory::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    using C = FlexColumns;
    using B = BaseColumns;

    // The unique_ptr owns the table while it is being filled, so an early exit or an exception
    // would not leak it.
    std::unique_ptr<KDTabDati> articoli =
        CreaTabella(ID_TAB_ARTICOLI, FlexText(FlexText::TAB_ITEMS));
    {
        Vista colonne;
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
        colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_ROW_KIND, cartella, 0, 0, QString()));
        colonne.AggiungiColonna(
            CreaColonnaCatalogo(C::CD_GROUPING_BELONGTO1, cartella, 0, 0, QString()));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_DESCRIPTION));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_NOTES));
        AggiungiColonneCatalogo({C::CD_OPERA_SUBTITLE,
                                 C::CD_GENERAL_LANGUAGE,
                                 C::CD_PRODUCT_DATE_ENTRY,
                                 C::CD_PRODUCT_DATE_RETURN},
                                colonne);
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_DATE));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_NOTES));
        // The columns go into the table before the views are added, because the views name their
        // columns by id.
        ImpostaColonne(*articoli, colonne);
        AggiungiVista(articoli.get(),
                      VISTA_BASE,
                      {B::CD_BASE_ROW_ID,
                       C::CD_OPERA_TITLE,
                       C::CD_OPERA_CATEGORY,
                       C::CD_GENERAL_LOCATION,
                       C::CD_PRODUCT_DATE_ENTRY,
                       B::CD_BASE_NOTES,
                       C::CD_PRODUCT_DATE_RETURN},
                      0);
        AggiungiVista(articoli.get(),
                      VISTA_ARCHIVIO,
                      {B::CD_BASE_ROW_ID, C::CD_OPERA_TITLE, C::CD_OPERA_AUTHOR},
                      0);
        AggiungiVista(articoli.get(), VISTA_COMPLETA, {}, 0);
        articoli->SetOrdine(1);
    }
    // The member is set before release(), which empties the unique_ptr and hands the table to the
    // document; after it, get() would return null.
    m_articoli = articoli.get();
    cartella->AggiungiDataUnit(articoli.release());

    std::unique_ptr<KDTabDati> giornale =
        CreaTabella(ID_TAB_GIORNALE_ARTICOLI, FlexText(FlexText::TAB_JOURNAL));
    {
        Vista colonne;
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
        colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_DATE, cartella, 0, 0, QString()));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_TYPE, 0x20));
        colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_JOIN_ITEM_ID, cartella, 0, 0, QString()));
        colonne.AggiungiColonna(
            CreaColonnaCatalogo(C::CD_JOIN_ITEM_DESCRIPTION, cartella, 0x5, 0, QString()));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_NOTES));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_DATE));
        colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_NOTES));
        ImpostaColonne(*giornale, colonne);
        // The base and archive views share this list. The row id, the type and the archive columns
        // belong to the table but are not named here.
        const QList<int> visibili = {
            C::CD_DATE, C::CD_JOIN_ITEM_ID, C::CD_JOIN_ITEM_DESCRIPTION, B::CD_BASE_NOTES};
        AggiungiVista(giornale.get(), VISTA_BASE, visibili, 0);
        AggiungiVista(giornale.get(), VISTA_ARCHIVIO, visibili, 0);
        AggiungiVista(giornale.get(), VISTA_COMPLETA, {}, 0);
        giornale->SetOrdine(1);
    }
    m_giornale = giornale.get();
    cartella->AggiungiDataUnit(giornale.release());

    // The rules are refreshed once both tables are in the document, the same state in which
    // CollegaTabelle refreshes them.
    AggiornaRegole();
    return true;
}

void FInventory::AggiornaApplicazione(bool strutturaModificata)
{
    if (strutturaModificata)
        Ricalcola();
}

// Messages are requested from the base class only for a table that the document has; otherwise
// info stays as it came.
void FInventory::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella && cartella->GetDataUnit(posizione.idTabella))
        Flex::RecuperaInfo(info, posizione);
}

// The rules come first, so that the base recalculation works with the current ones.
void FInventory::Ricalcola()
{
    AggiornaRegole();
    Flex::Ricalcola();
}

bool FInventory::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    // Both lookups run before the check, so after a false result one of the two pointers may still
    // be set. The rules are left untouched in that case.
    m_articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    m_giornale = cartella ? cartella->GetDataUnit(ID_TAB_GIORNALE_ARTICOLI) : nullptr;
    if (!m_articoli || !m_giornale)
        return false;
    AggiornaRegole();
    return true;
}

bool FInventory::Importa()
{
    return false;
}

bool FInventory::Esporta()
{
    return false;
}
