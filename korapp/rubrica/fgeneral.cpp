/*
 * Registers, creates and reopens a document built on one user table: Registra hands the factory a
 * function that makes the application object, CreaTabelle adds the table to a new document, and
 * CollegaTabelle checks that it is there.
 */
#include "korapp/rubrica/fgeneral.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"

FGeneral::FGeneral(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : Flex(cartella, &parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_DATI);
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
    const QString nome = QStringLiteral("Table1");
    KDTabDati *tabella = TabelleCartella::AggiungiTabellaUtente(*cartella, nome, nome);
    // The added table must receive the id ID_TAB_DATI, because the constructor and CollegaTabelle
    // refer to it by that id.
    return tabella && tabella->GetId() == ID_TAB_DATI;
}

bool FGeneral::CollegaTabelle()
{
    const KorCartella *cartella = GetCartella();
    return cartella && cartella->GetDataUnit(ID_TAB_DATI);
}
