/*
 * Produces computed tables for the accounting document, sorts its transactions by date and fills
 * the favourites for its commands. The journal of a period is built from copies of the transaction
 * rows, which are sorted and then filtered into a table of their own, so the source is not
 * reordered. The VAT summary is calculated by RiassuntoIva and then fetched from the document.
 * Both run under a WaitToolGuard and return null when they cannot finish.
 */
#include "base/convert/convertto_parametri.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/report/riassuntoiva.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "system/apptext.h"
#include "system/struccampichiavisort.h"

#include <memory>

namespace {

constexpr int kData = 1010;
// Order number the journal of a period takes among the document's tables.
constexpr int kOrdineGiornale = 97;

// One progress step; true when the user has cancelled.
bool PassoAnnullato(WaitToolGuard &attesa)
{
    // Without a wait tool there is nobody to cancel, so the work simply goes on.
    WaitTool *tool = attesa.GetWaitTool();
    if (!tool)
        return false;
    tool->Step();
    return tool->IsCanceled();
}

} // namespace

KDTabDati *ContBase::CreaDataUnitSpeciale(ParametriDlgCC *parametri)
{
    // The cast gives null for a null pointer as well as for parameters of another type, so one
    // test covers both.
    auto *parametriIva = dynamic_cast<RiassuntoIva_Parametri *>(parametri);
    KorCartella *cartella = GetCartella();
    if (parametriIva == nullptr || cartella == nullptr)
        return nullptr;
    WaitToolGuard attesa(
        ColumnTexts(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), cartella->GetLangModule()).nome,
        1);
    RiassuntoIva riassunto(this, *parametriIva);
    if (!riassunto.Calcola())
        return nullptr;
    // RiassuntoIva hands back only success or failure; the table itself is looked up in the
    // document by its id.
    return cartella->GetDataUnit(ID_TAB_RIASSUNTOIVA);
}

KDTabDati *ContBase::CreaGiornalePerPeriodo(const DatiSelezionaPeriodo &periodo, bool ricalcola)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return nullptr;
    WaitToolGuard attesa(3);
    // This has to come before the rows are copied, or the journal would hold the values from
    // before the recalculation.
    if (ricalcola && IsContCassa())
        RicalcolaMovimenti();
    if (PassoAnnullato(attesa))
        return nullptr;

    KDTabDati *movimenti = cartella->GetDataUnit(ID_TAB_MOVIMENTI);
    KDTabDati *giornale =
        movimenti
            ? TabelleCartella::AggiungiTabDatiCopia(*cartella, ID_TAB_GIORNALE, ID_TAB_MOVIMENTI)
            : nullptr;
    if (giornale == nullptr)
        return nullptr;
    giornale->SetTesti(
        ColumnTexts(ContaText(ContaText::CAPTION_GIORNALE), cartella->GetLangModule()));
    giornale->SetTabellaOrigine(ID_TAB_MOVIMENTI);

    // Sorting works on this separate list, so the transactions table keeps its own row order.
    const RigaList &sorgenti = movimenti->GetRighe();
    RigaList copie;
    for (int i = 0; i < sorgenti.Count(); ++i) {
        TipoRiga copia(sorgenti.At(i));
        // The origin is set before sorting and filtering, while i is still the row's index in the
        // transactions. The third transaction keeps origin row 2 even if it ends up first in the
        // journal.
        copia.SetOrigine(PosizioneCella(
            ID_TAB_MOVIMENTI, RigaList::IdListaBase, i, PosizioneCella::CAMPO_RIGA, 0));
        copia.protezione = 1;
        copie.AppendRiga(copia, false);
    }

    if (PassoAnnullato(attesa))
        return nullptr;
    // With zero or a negative column number the copies stay in the order of the transactions.
    if (periodo.ncdCampoPerSort > 0) {
        StruCampiChiaviSort chiavi;
        chiavi.campoChiave[0] = periodo.ncdCampoPerSort;
        chiavi.ascendente[0] = true;
        // The key takes the column's value type only if the column exists in the transactions;
        // otherwise it keeps the type it was constructed with.
        if (movimenti->NcdExist(periodo.ncdCampoPerSort))
            chiavi.tipoValoreCampo[0] =
                movimenti->GetColonnaByNcd(periodo.ncdCampoPerSort).GetTipoCampo();
        copie.Sort(chiavi);
    }

    if (PassoAnnullato(attesa))
        return nullptr;
    RigaList &righe = giornale->GetRigaList(RigaList::IdListaBase);
    // Filtering after the sort keeps the sorted order, because matching rows are appended one by
    // one. The date decides alone, whichever column was sorted on.
    for (int i = 0; i < copie.Count(); ++i) {
        const TipoRiga &copia = copie.At(i);
        if (periodo.IsNelPeriodo(copia.CampoDatiGetRef(kData)))
            righe.AppendRiga(copia, true);
    }

    if (PassoAnnullato(attesa))
        return nullptr;
    // A period without transactions still gives a table with one empty row, not a null result.
    if (righe.Count() == 0)
        righe.AppendRiga(TipoRiga(), true);
    giornale->SetIntestazione(giornale->GetNome());
    // ImpostaPeriodoTabella works on a copy, so the caller's periodo stays as it was.
    DatiSelezionaPeriodo titolo(periodo);
    ImpostaPeriodoTabella(titolo, giornale, false);
    giornale->SetOrdine(kOrdineGiornale);
    giornale->SetVisibile(true);
    giornale->NotifyViewResetTable();
    return giornale;
}

bool ContBase::OrdinaMovimentiPerData()
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || tabMovimenti == nullptr)
        return false;
    StoriaUndo *storia = cartella->GetStoriaUndo();
    if (storia != nullptr && storia->IsAbilitato()) {
        // The table is registered for undo before the sort, while the old order is still there.
        // RegistraUndoTabella borrows the step through a plain pointer, so it must run before the
        // move hands ownership to the history and leaves passo null.
        auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHESORT));
        cartella->RegistraUndoTabella(passo.get(), tabMovimenti, false, false);
        storia->AggiungiPasso(std::move(passo));
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = kData;
    chiavi.ascendente[0] = true;
    tabMovimenti->RigheSort(chiavi);

    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    // Only the unbroken run of empty rows at the top is counted. If the sorted list starts with
    // two empty rows and then a filled one, vuote is 2; a list of nothing but empty rows is
    // counted whole.
    int vuote = 0;
    while (vuote < righe.Count() && righe.At(vuote).IsVuota())
        ++vuote;
    if (vuote > 0) {
        // The erase goes straight to the inner container, so the views are notified by hand around
        // it and the table is marked as modified here.
        tabMovimenti->NotifyViewBeginRemoveRows(0, vuote);
        righe.righe.erase(righe.righe.begin(), righe.righe.begin() + vuote);
        tabMovimenti->NotifyViewEndRemoveRows();
        tabMovimenti->SetModificato(true);
    }
    cartella->AggiornaApplicazione();
    return true;
}

void ContBase::CreaPreferiti(IPreferiti &preferiti, const QString &idComando)
{
    // Identifiers must match exactly, including case. The four archive commands share one method
    // and differ only in the format; an unknown identifier goes on to KorAction.
    if (idComando == QLatin1String("SingleEntryJournal"))
        GetPreferitoSingleEntryJournal(preferiti);
    else if (idComando == QLatin1String("AccountingReport"))
        GetPreferitoReport(preferiti);
    else if (idComando == QLatin1String("RiassuntoIva"))
        GetPreferitoRiassuntoIva(preferiti);
    else if (idComando == QLatin1String("SchedaConto"))
        GetPreferitoSchedaConto(preferiti);
    else if (idComando == QLatin1String("ArchiviaExcel"))
        InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_EXCEL);
    else if (idComando == QLatin1String("ArchiviaHtml"))
        InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_HTML);
    else if (idComando == QLatin1String("ArchiviaPdf"))
        InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_PDF);
    else if (idComando == QLatin1String("ArchiviaXml"))
        InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_XML);
    else
        KorAction::CreaPreferiti(preferiti, idComando);
}

void ContBase::GetPreferitoRiassuntoIva(IPreferiti &preferiti)
{
    // The whole object is replaced. The identifier is the same text that CreaPreferiti compares
    // and is not translated, while the title is. Since the accounting report has the title
    // "Report" too, only the identifier tells the two apart.
    preferiti = IPreferiti(GetCartella(), QStringLiteral("RiassuntoIva"), tr("Report"));
}

void ContBase::GetPreferitoSchedaConto(IPreferiti &preferiti)
{
    preferiti = IPreferiti(GetCartella(), QStringLiteral("SchedaConto"), tr("Account card"));
}

void ContBase::GetPreferitoSingleEntryJournal(IPreferiti &preferiti)
{
    preferiti =
        IPreferiti(GetCartella(), QStringLiteral("SingleEntryJournal"), tr("Single entry journal"));
}

void ContBase::GetPreferitoReport(IPreferiti &preferiti)
{
    preferiti = IPreferiti(GetCartella(), QStringLiteral("AccountingReport"), tr("Report"));
}
