// Account cards, the card of a cell, the VAT summary and the journal by
// period of the accounting window.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/services/segnocodice.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/tipocampoconparti.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/contaeditori.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>

namespace {

// Each key serves twice: it selects the stored compositions and it marks the result table with the
// composition it came from, so both uses must keep the same text.
const QString kSchedaConto = QStringLiteral("SchedaConto");
const QString kRiassuntoIva = QStringLiteral("RiassuntoIva");

// The tables from whose pages a card shows transactions.
bool IsTabellaMovimenti(int id)
{
    switch (id) {
    case ContBase::ID_TAB_CONTI:
    case ContBase::ID_TAB_CATEGORIE:
    case ContBase::ID_TAB_MOVIMENTI:
    case ContBase::ID_TAB_CODICIIVA:
    case ContBase::ID_TAB_RIASSUNTOIVA:
    case CalcolaSeriePeriodi::ID_TAB_CONTI:
    case CalcolaSeriePeriodi::ID_TAB_CATEGORIE:
        return true;
    default:
        return false;
    }
}

} // namespace

// Turns the text of a cell into the selector that the account list of the card parameters takes.
// The table and column give a type code, and the code decides the form; an empty result means that
// the cell selects nothing. For example, "100" in a cell of type 3 gives "GrC=100" in the
// categories table and "Gr=100" in any other, while a cell of type 4 gives "BClass=100".
QString ContaBaseWindow::SelettoreCella(int idTabella, int ncd, const QString &testo) const
{
    ContBase *conta = GetContBase();
    if (!conta)
        return QString();
    const QString senza = TogliParentesiTutti(testo);
    switch (conta->GetTipoTabella(idTabella, ncd)) {
    case 1:
        return senza;
    case 2:
        // A type 2 cell holds a text made of parts, and the part at index 0 is the one used.
        return conta->GetTipoCampoConParti().GetPartByIndex(senza, 0);
    case 3:
        if (senza.isEmpty())
            return QString();
        return (idTabella == ContBase::ID_TAB_CATEGORIE ? QStringLiteral("GrC=")
                                                        : QStringLiteral("Gr="))
               + senza;
    case 4:
        return senza.isEmpty() ? QString() : QStringLiteral("BClass=") + senza;
    case 5:
    case 6:
    case 7: {
        static const QChar segni[] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
        QString codice = testo;
        // The stripped text serves just for the emptiness test; what gets normalised is the text
        // as it stood in the cell.
        if (TogliParentesiTutti(codice).isEmpty())
            return QString();
        // The type doubles as an index into the signs: 5 - 5 = 0 gives the full stop, 6 the comma
        // and 7 the semicolon. A further type in this branch needs its own entry in the array.
        NormalizzaSegnoCodice(codice, segni[conta->GetTipoTabella(idTabella, ncd) - 5]);
        return codice;
    }
    default:
        return QString();
    }
}

// Dispatches on the type of the cell: 1 to 7 open an account card, 8 and 9 the VAT summary, 10 a
// link, 11 an invoice card. Other types, and a window without cartella or accounting, fall back to
// the base class.
void ContaBaseWindow::SchedaVisualizza(int dataId, int row, int ncd, QString csText)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta) {
        KorDataWindow::SchedaVisualizza(dataId, row, ncd, csText);
        return;
    }
    int riga = row;
    const KDTabDati *tabella = m_cartella->GetDataUnit(dataId);
    // A row of a derived table can carry the row it came from, and the card is positioned by that
    // one. For example, row 3 with origin row 57 passes 57. Without an origin, or with a row
    // outside the table, the given row is kept. The invoice and base class calls below still
    // receive the row as given.
    if (tabella && row >= 0 && row < tabella->GetNumeroRighe()
        && tabella->GetRighe().At(row).GetOrigine().riga >= 0)
        riga = tabella->GetRighe().At(row).GetOrigine().riga;
    const int tipo = conta->GetTipoTabella(dataId, ncd);
    if (tipo >= 1 && tipo <= 7) {
        SchedaContoVisualizzaConto(SelettoreCella(dataId, ncd, csText), riga);
    } else if (tipo == 8) {
        QString codice = csText;
        NormalizzaSegnoCodice(codice);
        // The two trailing arguments pick the overload that takes a VAT code; with a single int
        // the text would be read as the name of a composition.
        RiassuntoIvaVisualizza(codice, -1, -1);
    } else if (tipo == 9) {
        // An empty code asks for the summary without a restriction to one code.
        RiassuntoIvaVisualizza(QString(), -1, -1);
    } else if (tipo == 10) {
        if (csText.isEmpty())
            LinkAdd();
        else
            LinkOpen();
    } else if (tipo == 11) {
        SchedaFatturaVisualizza(dataId, row, ncd, csText);
    } else {
        KorDataWindow::SchedaVisualizza(dataId, row, ncd, csText);
    }
}

// Opens the card of one selector without a dialog, by rewriting the composition in use and
// building the view from it. An empty selector goes to the path that reads the selected cells and
// does open the dialog. A row of 0 or more is where the new page is positioned; a negative one
// leaves the position alone.
bool ContaBaseWindow::SchedaContoVisualizzaConto(const QString &conto, int row)
{
    ContBase *conta = GetContBase();
    if (!conta)
        return false;
    if (conto.isEmpty())
        return SchedaContoSelezioneVisualizza();
    IPreferiti preferiti;
    conta->CreaPreferiti(preferiti, kSchedaConto);
    const QString nome = preferiti.GetNomeInUso();
    SchedaConto_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    const TabDatiView *pagina = currentTabDatiView();
    const int idPagina = pagina && pagina->GetTabDati() ? pagina->GetTabDati()->GetId() : -1;
    // The origin of the card follows the page it is called from. On a page that is neither one of
    // the listed tables nor the budget, the origin read from the composition stays in force.
    if (!pagina || IsTabellaMovimenti(idPagina))
        parametri.originType = SchedaConto_Parametri::OrigineMovimenti;
    else if (idPagina == ContBase::ID_TAB_BUDGET)
        parametri.originType = SchedaConto_Parametri::OrigineBudget;
    // The stored account list is replaced, not extended, and the typed account text is switched
    // off and cleared, so that the card depends on this selector alone.
    parametri.listaConti.Svuota();
    parametri.listaConti.AggiungiConto(conto);
    parametri.usaTestoInputConti = false;
    parametri.csTestoInputConti.clear();
    preferiti.SetIndiceSelezionato(0);
    preferiti.SalvaPreferito(nome, parametri);
    // One undo step, so that the account list the composition held comes back.
    preferiti.Salva(true);
    return SchedaContoCreaVista(parametri, nome, row) != nullptr;
}

// Common end of the card commands: computes the table, marks it with its composition, selects the
// view, protects the rows and shows the page. It returns null when there is no accounting or no
// table could be made. The parameters must be complete by now, as no dialog is opened here.
TabDatiView *ContaBaseWindow::SchedaContoCreaVista(SchedaConto_Parametri &parametri,
                                                   const QString &nome,
                                                   int rigaCollegata)
{
    ContBase *conta = GetContBase();
    if (!conta)
        return nullptr;
    // The guard has to stay a named local: it covers the rest of the method and ends with it, on
    // the early return as well.
    WaitToolGuard attesa(TestoAttesa(m_azioneSchedaConto), 0);
    KDTabDati *tabella = conta->CreaSchedeConti(parametri);
    if (!tabella)
        return nullptr;
    tabella->SetPreferitoCorrente(kSchedaConto, nome);
    // A negative number keeps the current view of the table. The change sits between the begin and
    // end notifications, which must stay paired. The list is edited as a local value and written
    // back only when the requested view was accepted.
    if (parametri.nrVistaSelezionata >= 0) {
        tabella->NotifyViewBeginResetTable();
        ListaViste viste = tabella->GetListaViste();
        if (viste.SetVistaCorrente(parametri.nrVistaSelezionata))
            tabella->SetListaViste(viste);
        tabella->NotifyViewEndResetTable();
    }
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // The protection is set on each row of the base list before the page is shown, so rows added
    // to that list later do not get it from here.
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).protezione = 1;
    TabDatiView *pagina = ShowKorDataUnit(tabella, -1, 0);
    if (pagina && rigaCollegata >= 0)
        pagina->setIndexAllaRigaCollegata(rigaCollegata, 0);
    return pagina;
}

// The flag is a set of bits: 1 opens the settings dialog first, 2 restores the position of the
// page afterwards, and 3 does both. With 0 the named composition is computed at once. The result
// is false on cancel and when no page could be shown.
bool ContaBaseWindow::SchedaContoVisualizza(const QString &nomePreferito, int flag)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return false;
    IPreferiti preferiti;
    conta->CreaPreferiti(preferiti, kSchedaConto);
    QString nome = nomePreferito;
    SchedaConto_Parametri parametri;
    if (flag & 1) {
        ContaBaseSchedaContoEditor editor(conta);
        // The connector is declared after the composition list and the editor it points to, so it
        // is destroyed before them.
        ModificheApplicateConnector connettore(&preferiti, &editor, this);
        if (!editor.ModificaParametriConNome(preferiti, nome, this))
            return false;
        // The record belongs to the editor, which ends with this block, hence the copy.
        parametri = *editor.GetParametri();
    } else {
        // Without the dialog nothing else notes which composition was used, so the name is
        // recorded and saved here before its parameters are read.
        preferiti.SetUltimoSelezionato(nome);
        preferiti.Salva(false);
        preferiti.LeggiPreferito(nome, parametri);
    }
    TabDatiView *pagina = SchedaContoCreaVista(parametri, nome, -1);
    if (pagina && (flag & 2))
        pagina->RipristinaPosizione();
    return pagina != nullptr;
}

// Works on a fresh record and passes no composition list to the dialog, so the settings are not
// kept, and the table is not marked with a composition name.
void ContaBaseWindow::SchedaContoVisualizza_noPreferiti()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    SchedaConto_Parametri parametri;
    QString nome;
    if (!IDialoghiConta::Get()->SchedaConto(conta, parametri, 1, nullptr, nome, nullptr, this))
        return;
    if (KDTabDati *tabella = conta->CreaSchedeConti(parametri))
        ShowKorDataUnit(tabella, -1, 0);
}

// Builds the account list from the selected cells of the current page, puts it into the
// composition in use and lets the user adjust it in the dialog before the cards are computed.
bool ContaBaseWindow::SchedaContoSelezioneVisualizza()
{
    ContBase *conta = GetContBase();
    TabDatiView *pagina = currentTabDatiView();
    KDTabDati *tabella = pagina ? pagina->GetTabDati() : nullptr;
    if (!conta || !tabella)
        return false;
    QStringList selettori;
    for (const auto &cella : pagina->GetCelleSelezionate()) {
        const int tipo = conta->GetTipoTabella(tabella->GetId(), cella.second);
        QString testo;
        tabella->CampoDatiGet(cella.first, cella.second, testo);
        const QString selettore = SelettoreCella(tabella->GetId(), cella.second, testo);
        // Cells of type 1 to 4 count just when they give a selector, so blank cells in the
        // selection are skipped. Cells outside types 1 to 7 are ignored. Duplicates are not
        // filtered here.
        if ((tipo >= 1 && tipo <= 4 && !selettore.isEmpty()) || (tipo >= 5 && tipo <= 7))
            selettori << selettore;
    }
    IPreferiti preferiti;
    conta->CreaPreferiti(preferiti, kSchedaConto);
    QString nome = preferiti.GetNomeInUso();
    SchedaConto_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    parametri.listaConti.Svuota();
    for (const QString &selettore : selettori)
        parametri.listaConti.AggiungiConto(selettore);
    preferiti.SetIndiceSelezionato(0);
    // The list has to be written into the composition before the editor runs, because the editor
    // starts by reading the composition of that name and would otherwise show the old accounts.
    preferiti.SalvaPreferito(nome, parametri);
    ContaBaseSchedaContoEditor editor(conta);
    ModificheApplicateConnector connettore(&preferiti, &editor, this);
    if (!editor.ModificaParametriConNome(preferiti, nome, this))
        return false;
    parametri = *editor.GetParametri();
    return SchedaContoCreaVista(parametri, nome, -1) != nullptr;
}

// VAT summary.

TabDatiView *ContaBaseWindow::RiassuntoIvaCreaVista(RiassuntoIva_Parametri &parametri,
                                                    const QString &nome,
                                                    int ncd,
                                                    int row)
{
    // Computes and shows the summary for both overloads below, which differ in where the
    // parameters come from. A null result means no accounting or no table. A negative row leaves
    // the page where it opens; otherwise the page is moved to the linked row in the given column.
    ContBase *conta = GetContBase();
    if (!conta)
        return nullptr;
    KDTabDati *tabella = conta->CreaDataUnitSpeciale(&parametri);
    if (!tabella)
        return nullptr;
    PreparaTabellaRisultato(tabella, kRiassuntoIva, nome);
    TabDatiView *pagina = ShowKorDataUnit(tabella, -1, 0);
    if (pagina && row >= 0)
        pagina->setIndexAllaRigaCollegata(row, ncd);
    return pagina;
}

// Same scheme and same flag bits as the account card command: 1 for the dialog, 2 for restoring
// the position.
bool ContaBaseWindow::RiassuntoIvaVisualizza(const QString &nomePreferito, int flag)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return false;
    IPreferiti preferiti;
    conta->CreaPreferiti(preferiti, kRiassuntoIva);
    QString nome = nomePreferito;
    RiassuntoIva_Parametri parametri;
    if (flag & 1) {
        ContaBaseRiassuntoIvaEditor editor(conta);
        ModificheApplicateConnector connettore(&preferiti, &editor, this);
        if (!editor.ModificaParametriConNome(preferiti, nome, this))
            return false;
        // Copied out because the editor and its record go away at the end of the block.
        parametri = *editor.GetParametri();
    } else {
        preferiti.SetUltimoSelezionato(nome);
        preferiti.Salva(false);
        preferiti.LeggiPreferito(nome, parametri);
    }
    TabDatiView *pagina = RiassuntoIvaCreaVista(parametri, nome, -1, -1);
    if (pagina && (flag & 2))
        pagina->RipristinaPosizione();
    return pagina != nullptr;
}

// Opens the summary for a VAT code without a dialog. The two ints are not used and serve to tell
// this overload from the one taking a composition name.
bool ContaBaseWindow::RiassuntoIvaVisualizza(const QString &csCodiceIVA, int, int)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return false;
    IPreferiti preferiti;
    conta->CreaPreferiti(preferiti, kRiassuntoIva);
    const QString nome = preferiti.GetNomeInUso();
    RiassuntoIva_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    // No code: the summary of every code.
    parametri.csSingoloCodice = csCodiceIVA;
    // The switch is derived from the code, so the two cannot disagree. An empty code also turns
    // off a restriction that an earlier call had stored in the same composition.
    parametri.singoloCodice = !csCodiceIVA.isEmpty();
    preferiti.SetIndiceSelezionato(0);
    preferiti.SalvaPreferito(nome, parametri);
    preferiti.Salva(true);
    return RiassuntoIvaCreaVista(parametri, nome, -1, -1) != nullptr;
}

// Journal by period.

void ContaBaseWindow::GiornaleVisualizza()
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return;
    // The dialog edits this copy, so cancelling leaves the stored period untouched.
    DatiSelezionaPeriodo periodo = conta->GetDatiBaseConta().parametriGiornale;
    QString testoOrdine = QString::number(periodo.ncdCampoPerSort);
    if (!IDialoghiConta::Get()->GiornalePerPeriodo(conta, periodo, testoOrdine, this))
        return;
    // The sort column travels through the dialog as text: 12 goes in as "12" and " 12 " comes back
    // as 12. A text that is not a whole number becomes 0.
    periodo.ncdCampoPerSort = testoOrdine.trimmed().toInt();
    // The comparison must come before the assignment below, which would make both sides equal. An
    // unchanged period does not mark the cartella as modified.
    if (periodo != conta->GetDatiBaseConta().parametriGiornale)
        m_cartella->SetModificata(true);
    conta->datiBaseConta.parametriGiornale = periodo;
    if (KDTabDati *tabella = conta->CreaGiornalePerPeriodo(periodo, true))
        ShowKorDataUnit(tabella, -1, 0);
}

// Commands on the current page and the accounting's own tables.

void ContaBaseWindow::LinkAdd()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->LinkAdd();
}

void ContaBaseWindow::LinkOpen()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->LinkOpen();
}

// Returns false when there is no page or the page does not allow the removal; true tells that the
// removal was requested, not how it ended.
bool ContaBaseWindow::LinkRemove()
{
    TabDatiView *pagina = currentTabDatiView();
    if (!pagina || !pagina->LinkRemoveEnabled())
        return false;
    pagina->LinkRemove();
    return true;
}

void ContaBaseWindow::MovimentiRicorrentiVisualizza()
{
    if (!m_cartella || !GetContBase())
        return;
    // The recurring transactions are the second row list of the transactions.
    KDTabDati *tabella =
        TabelleCartella::CreaTabellaTestiMemorizzati(*m_cartella, ContBase::ID_TAB_MOVIMENTI);
    if (!tabella)
        return;
    // The table gets its own texts, in the language of the cartella, before it is shown.
    tabella->SetTesti(
        ColumnTexts(ContaText(ContaText::MOVRICORRENTI_NOMETAB), m_cartella->GetLangModule()));
    ShowKorDataUnit(tabella, -1, 0);
}

void ContaBaseWindow::OrdinaMovimentiPerData()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    // The editor is closed before the sort, as the rows may move under it.
    ChiudiEditor();
    if (conta->OrdinaMovimentiPerData())
        ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
}

void ContaBaseWindow::ScadenzeVisualizza()
{
    ContBase *conta = GetContBase();
    // The page is opened only after the table was created successfully, so a failure leaves the
    // window as it was.
    if (conta && conta->CreaTabellaScadenze())
        ShowKorDataUnit(1000);
}
