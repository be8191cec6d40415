/*
 * Gives a document its starting table and keeps the table's rules current. CreaTabelle builds the
 * table in local ownership and hands it to the document once it is complete. AggiornaRegole then
 * runs, as it also does from CollegaTabelle and Ricalcola. The document comes from GetCartella and
 * may be null, so it is tested before use.
 */
#include "korapp/companions/tables/fcsveditor.h"

#include "base/document/korcartella.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "system/apptext.h"

#include <QCoreApplication>

FCsvEditor::FCsvEditor(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(KorCartella::IdPrimaTabellaUtente);
}

FCsvEditor::~FCsvEditor() = default;

bool FCsvEditor::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    int id = KorCartella::IdPrimaTabellaUtente;
    // Takes the first free id: if the first user id is already held by a data unit, the next one
    // up is tried, and so on.
    while (cartella->TrovaDataUnitId(id))
        ++id;
    auto tabella = std::make_unique<KDTabDati>(cartella, id);
    const QString nome = QCoreApplication::translate("FCsvEditor", "Table1");
    tabella->SetTesti(ColumnTexts(nome, nome, nome, QString()));
    tabella->SetNomeXml(nome);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);
    Vista vista(ColumnTexts(AppText(AppText::NOMEVISTABASE), cartella->GetLangModule()));
    vista.SetNrVista(1);
    vista.SetDiSistema(true);
    for (int ncd :
         {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION})
        vista.AggiungiColonna(ColonnaBase(ncd));
    ListaViste viste;
    viste.SetVista(vista);
    // Selects the view by the number set above, so the two values must agree.
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(OrdineTabella);
    cartella->AggiungiDataUnit(tabella.release());
    AggiornaRegole();
    return true;
}

void FCsvEditor::AggiornaApplicazione(bool strutturaModificata)
{
    // The qualified name bypasses virtual dispatch, so the override in this class, with its own
    // rule update, does not run here. Changes to data alone trigger nothing.
    if (strutturaModificata)
        KorAction::Ricalcola();
}

void FCsvEditor::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella && cartella->GetDataUnit(posizione.idTabella))
        Flex::RecuperaInfo(info, posizione);
}

void FCsvEditor::Ricalcola()
{
    AggiornaRegole();
    Flex::Ricalcola();
}

bool FCsvEditor::CollegaTabelle()
{
    AggiornaRegole();
    return true;
}

bool FCsvEditor::Importa()
{
    return false;
}

bool FCsvEditor::Esporta()
{
    return false;
}
