/*
 * Sends one table straight from the document to the device through view 0, with no blocks gathered
 * first. The constructor settles the parameters and the store key; the conversion then only needs
 * the writer.
 */
#include "base/convert/converttosingolatabella.h"

#include "base/table/kdtabdati.h"

// A null table is accepted here: document and name stay empty, and EseguiConversione then returns
// false.
ConvertToSingolaTabella::ConvertToSingolaTabella(KDTabDati *tabella, int formato)
    : ConvertToBase(tabella ? tabella->GetDocumento() : nullptr, formato)
    , m_tabella(tabella)
{
    auto parametri = std::make_unique<ConvertTo_Parametri>(formato, m_cartella);
    // Until the record is next reset: cell names in Excel, and a PDF of the
    // table alone without cover, index and opening bookmarks.
    if (formato == ConvertTo_Parametri::FORMATO_EXCEL) {
        parametri->creaNomiCelle = true;
    } else if (formato == ConvertTo_Parametri::FORMATO_PDF) {
        parametri->conCopertina = false;
        parametri->conIndice = false;
        parametri->mostraSegnalibri = false;
        parametri->pdfTabellaSingola = true;
    }
    SetParametri(std::move(parametri));
    // A key "ArchiviaHtml" and a table named "Conti" give "ArchiviaHtmlTabConti".
    SetChiavePreferiti(GetChiavePreferiti() + QStringLiteral("Tab")
                       + (tabella ? tabella->GetNomeXml() : QString()));
}

ConvertToSingolaTabella::~ConvertToSingolaTabella() = default;

bool ConvertToSingolaTabella::EseguiConversione(QIODevice &device)
{
    ConverterToBase *convertitore = GetConvertitore();
    if (!convertitore || !m_tabella)
        return false;
    return convertitore->ConvertiTabella(device, m_cartella, m_tabella, 0);
}
