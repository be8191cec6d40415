/*
 * Renders the tables ticked in the parameters into blocks of the writer one after another, then
 * has the writer send the result to the device in a single call.
 */
#include "base/convert/converttofilecompleto.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"

ConvertToFileCompleto::ConvertToFileCompleto(KorCartella *cartella, int formato)
    : ConvertToBase(cartella, formato)
{
    SetParametri(std::make_unique<ConvertTo_Parametri>(formato, cartella));
}

ConvertToFileCompleto::~ConvertToFileCompleto() = default;

bool ConvertToFileCompleto::EseguiConversione(QIODevice &device)
{
    ConverterToBase *convertitore = GetConvertitore();
    ConvertTo_Parametri *parametri = GetParametri();
    if (!convertitore || !parametri || !m_cartella)
        return false;
    // The info table must exist before the loop, since the blocks are rendered from the same
    // parameters that carry it.
    if (parametri->includiStat) {
        m_tabellaInfoFile = m_cartella->CreaTabellaInfoFile();
        parametri->tabellaInfoFile = m_tabellaInfoFile;
    }
    for (KDTabDati *tabella : m_cartella->GetListaDataUnit(false, false)) {
        if (!parametri->IsItemPrint(tabella->GetId()))
            continue;
        if (!AggiungiBlocco(tabella, GetNumeroVista(tabella)))
            return false;
    }
    return convertitore->Converti(device, m_cartella);
}
