/*
 * Runs one export from a document to a device and keeps its settings as a favourite under a
 * reserved name. SetParametri must supply the settings first, since loading, saving and running
 * return false without them. Esegui creates the converter, recalculates the document if asked and
 * hands over to EseguiConversione, while GetNumeroVista turns the view chosen in the settings into
 * a view number of a table.
 */
#include "base/convert/converttobase.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/apptext.h"

#include <QTextStream>

// The format given here selects only the favourites; the conversion itself follows
// tipoEsportazione in the settings.
ConvertToBase::ConvertToBase(KorCartella *cartella, int formato)
    : m_cartella(cartella)
{
    switch (formato) {
    case ConvertTo_Parametri::FORMATO_XML:
        m_chiavePreferiti = QStringLiteral("ArchiviaXml");
        m_nomePreferiti = QStringLiteral("xml");
        break;
    case ConvertTo_Parametri::FORMATO_EXCEL:
        m_chiavePreferiti = QStringLiteral("ArchiviaExcel");
        m_nomePreferiti = QStringLiteral("excel");
        break;
    case ConvertTo_Parametri::FORMATO_PDF:
        m_chiavePreferiti = QStringLiteral("ArchiviaPdf");
        m_nomePreferiti = QStringLiteral("pdf");
        break;
    case ConvertTo_Parametri::FORMATO_JCSV:
        m_chiavePreferiti = QStringLiteral("ArchiviaJCsv");
        m_nomePreferiti = QStringLiteral("jcsv");
        break;
    // Formats without a case, text and ODS among them, share the HTML favourites.
    default:
        m_chiavePreferiti = QStringLiteral("ArchiviaHtml");
        m_nomePreferiti = QStringLiteral("html");
        break;
    }
}

ConvertToBase::~ConvertToBase() = default;

// Takes ownership and destroys the settings held before, so pointers to their items end here.
void ConvertToBase::SetParametri(std::unique_ptr<ConvertTo_Parametri> parametri)
{
    m_parametri = std::move(parametri);
}

namespace {

IPreferiti Preferiti(KorCartella *cartella, const QString &chiave, const QString &nome)
{
    return IPreferiti(cartella, chiave, AppText(AppText::ARCHIVIA).GetText() + nome);
}

} // namespace

bool ConvertToBase::CaricaParametriUsati()
{
    if (!m_parametri)
        return false;
    m_parametri->Inizializza();
    const IPreferiti preferiti = Preferiti(m_cartella, m_chiavePreferiti, m_nomePreferiti);
    if (preferiti.EsistePreferito(ListaPreferiti::NomeRiservato())) {
        m_parametri->Inizializza();
        preferiti.LeggiPreferito(ListaPreferiti::NomeRiservato(), *m_parametri);
    }
    // True also when no favourite was stored; the format's defaults are then in place.
    return true;
}

bool ConvertToBase::SalvaParametriUsati(bool conUndo)
{
    if (!m_parametri)
        return false;
    IPreferiti preferiti = Preferiti(m_cartella, m_chiavePreferiti, m_nomePreferiti);
    preferiti.SalvaPreferito(ListaPreferiti::NomeRiservato(), *m_parametri);
    preferiti.SetIndiceSelezionato(0);
    preferiti.Salva(conUndo);
    return true;
}

// The item id is separate from the table because the two can differ, as with ID_ITEM_INFO_FILE.
// The result is 0 when no view is chosen or the name matches none.
int ConvertToBase::GetNumeroVista(int idItem, const KDTabDati *tabella) const
{
    const ConvertTo_Parametri::Item *item = m_parametri ? m_parametri->TrovaItem(idItem) : nullptr;
    if (!item || !tabella || item->GetVistaSelezionata().isEmpty())
        return 0;
    for (const Vista &vista : tabella->GetListaViste().GetViste()) {
        if (vista.GetNomeVistaXML() == item->GetVistaSelezionata())
            return vista.GetNrVista();
    }
    return 0;
}

int ConvertToBase::GetNumeroVista(const KDTabDati *tabella) const
{
    return tabella ? GetNumeroVista(tabella->GetId(), tabella) : 0;
}

// False until Esegui has created the converter.
bool ConvertToBase::AggiungiBlocco(KDTabDati *tabella, int vista)
{
    return m_convertitore && m_convertitore->AggiungiBloccoTabella(tabella, vista);
}

bool ConvertToBase::Esegui(QIODevice &device)
{
    WaitToolGuard attesa(AppMsg(AppMsg::ESPORTADATI), 2);
    if (!m_parametri)
        return false;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->SetMsgDisplay(true);

    // Works on a copy so that the title composed for PDF does not stay in m_parametri. Headings
    // "One", "Two" and an empty third give "One Two " with the last space kept.
    ConvertTo_Parametri copia = *m_parametri;
    if (copia.tipoEsportazione == ConvertTo_Parametri::FORMATO_PDF)
        copia.csTitolo = copia.csIntestazione1 + QLatin1Char(' ') + copia.csIntestazione2
                         + QLatin1Char(' ') + copia.csIntestazione3;
    m_convertitore = ConverterToBase::Crea(copia.tipoEsportazione, copia);
    // Tested before the recalculation, so a format without a converter does not cost one.
    if (!m_convertitore)
        return false;

    if (m_parametri->ricalcolaTutto && m_cartella && m_cartella->GetApplicazione()) {
        PrimaDelRicalcolo();
        m_cartella->GetApplicazione()->Ricalcola();
    }
    // The first of the guard's two steps, taken even when nothing was recalculated.
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
    return EseguiConversione(device);
}
