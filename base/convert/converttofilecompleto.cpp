#include "base/convert/converttofilecompleto.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"

#include <QTextStream>

ConvertToFileCompleto::ConvertToFileCompleto(KorCartella *cartella, int formato)
    : ConvertToBase(cartella, formato)
{
    SetParametri(std::make_unique<ConvertTo_Parametri>(formato, cartella));
}

ConvertToFileCompleto::~ConvertToFileCompleto() = default;

bool ConvertToFileCompleto::EseguiConversione(QIODevice &device)
{
    ConverterToBase *convertitore = GetConvertitore();
    const ConvertTo_Parametri *parametri = GetParametri();
    if (!convertitore || !parametri || !m_cartella)
        return false;
    for (KDTabDati *tabella : m_cartella->GetListaDataUnit(false, false)) {
        const ConvertTo_Parametri::Item *item = parametri->TrovaItem(tabella->GetId());
        if (!item || !item->IsPrint())
            continue;
        QString testo;
        QTextStream stream(&testo);
        if (!convertitore->AggiungiTabella(stream, tabella, 0))
            return false;
        stream.flush();
        convertitore->AggiungiBlocco(testo);
    }
    return convertitore->Converti(device, m_cartella);
}
