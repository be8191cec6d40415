/*
 * Sets up a simple-table document: registers its file type, creates the first user table and
 * refreshes the rules when tables are created or linked, when the structure changes and before a
 * recalculation. No table pointer is kept; the methods ask the document for a table when they need
 * one. After a read the base class does its own update first, and then the contacts table, if
 * there is one, has its old column numbers converted.
 */
#include "korapp/companions/tables/fgeneral.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/flextext.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flexcolumns.h"

FGeneral::FGeneral(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : Flex(cartella, &parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_INIZIALE);
}

FGeneral::~FGeneral() = default;

bool FGeneral::Registra()
{
    // 400.110 and 400.130 open as 400.100.
    return FabbricaApplicazioni::Registra(
        {TipoFileApp(400, 100, TipoFileApp::VERSIONE_CORRENTE)},
        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FGeneral(cartella, parametri);
        });
}

bool FGeneral::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    // The name is the localised word plus the digit 1, so it follows the document's language, as
    // in "Table1".
    const QString nome =
        FlexText(FlexText::TABLE_NAME).GetText(cartella->GetLangModule()) + QLatin1Char('1');
    KDTabDati *tabella = TabelleCartella::AggiungiTabellaUtente(*cartella, nome, nome);
    AggiornaRegole();
    return tabella != nullptr;
}

void FGeneral::AggiornaApplicazione(bool strutturaModificata)
{
    if (strutturaModificata)
        AggiornaRegole();
}

void FGeneral::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella && cartella->GetDataUnit(posizione.idTabella))
        Flex::RecuperaInfo(info, posizione);
}

void FGeneral::Ricalcola()
{
    AggiornaRegole();
    Flex::Ricalcola();
}

bool FGeneral::CollegaTabelle()
{
    AggiornaRegole();
    return true;
}

bool FGeneral::AggiornaDopoLettura()
{
    const bool esito = Flex::AggiornaDopoLettura();
    ConvertiColonne();
    return esito;
}

void FGeneral::ConvertiColonne()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    // The presence of the first catalogue code means that the conversion is done, so a second call
    // changes nothing.
    if (!tabella || tabella->NcdExist(FlexColumns::CD_SELECTION_CODE1))
        return;
    // Free numbers are first reserved on a copy of the columns. Each number found is added to the
    // copy at once, so that the next request counts it as taken; without this the ten requests
    // could all get the same number.
    Vista copia = tabella->GetListaViste().GetCampi();
    int nuovi[10];
    for (int &numero : nuovi) {
        numero = copia.GetNcdNuovo();
        if (numero > 0) {
            TipoColonna riserva;
            riserva.SetNrCampoDati(numero);
            copia.AggiungiColonna(riserva);
        }
    }
    // Field 1010 + i moves to the number reserved at index i, so 1013 takes nuovi[3]. Where no
    // free number was found, the field keeps its old one.
    for (int i = 0; i < 10; ++i) {
        if (nuovi[i] > 0)
            tabella->CambiaNcd(1010 + i, nuovi[i]);
    }
    tabella->CambiaNcd(1000, FlexColumns::CD_SELECTION_CODE1);
    tabella->CambiaNcd(1001, FlexColumns::CD_SELECTION_CODE2);
    tabella->CambiaNcd(1002, FlexColumns::CD_SELECTION_CODE3);
    tabella->CambiaNcd(1050, 140);
}
