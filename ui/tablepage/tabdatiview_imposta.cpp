// The table page's application commands, information, page and columns
// setup, print and preview, undo and redo.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/model/kortablemodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/impostastampante.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/koraction.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/righecopiate.h"
#include "base/table/strueseguimacro.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "ui/korvelplugins/korcompleter.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui/tablepage/tabreportcreator.h"
#include "ui_tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace {

// Reported when a command would have to append a row to a read-only table.
constexpr int kTabellaSolaLettura = AppMsg::ERR_TABPROT;

// The menu text of the table's newest undo (redo) step; false, with the text
// for none, when the history has no step for the table.
bool TestoPasso(const KDTabDati *tabella, bool redo, QString &testo)
{
    // A missing table, document or history counts as having no step. The table test comes first
    // because GetTestoRedo and GetTestoUndo take no table: their text may be used only once the
    // step is known to concern this one.
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    StoriaUndo *storia = documento ? documento->GetStoriaUndo() : nullptr;
    if (!storia || !(redo ? storia->IsRedoTabella(tabella) : storia->IsUndoTabella(tabella))) {
        testo = AppText(redo ? AppText::REDO_NIENTE : AppText::UNDO_NIENTE).GetTextProgramma();
        return false;
    }
    const QString descrizione = redo ? storia->GetTestoRedo() : storia->GetTestoUndo();
    // A step without a description gets the default text; otherwise the description is put into
    // the placeholder of the composed text.
    if (descrizione.isEmpty()) {
        testo = AppText(redo ? AppText::REDO_DEFAULT : AppText::UNDO_DEFAULT).GetTextProgramma();
    } else {
        testo = AppText(redo ? AppText::REDO_COMPOSE : AppText::UNDO_COMPOSE)
                    .GetTextProgramma()
                    .arg(descrizione);
    }
    return true;
}

} // namespace

// Ties the export, import and setup actions to their slots. It should run once for each page: a
// second call would add a second set of connections, and one trigger would then run its command
// twice.
void TabDatiView::CollegaActionsComandi()
{
    const QList<QPair<QAction *, void (TabDatiView::*)()>> collegamenti = {
        {m_actExportHtml, &TabDatiView::RigheEsportaHtml},
        {m_actExportXml, &TabDatiView::RigheEsportaXml},
        {m_actExportExcel, &TabDatiView::RigheEsportaExcel},
        {m_actExportPdf, &TabDatiView::RigheEsportaPdf},
        {m_actExportJCsv, &TabDatiView::RigheEsportaJCsv},
        {m_actExportTxt, &TabDatiView::RigheEsportaTxt},
        {m_actImportRows, &TabDatiView::RigheImporta},
        {m_actColumnsSetup, &TabDatiView::ListaCampiModifica},
        {m_actTablesSetup, &TabDatiView::ListaTabelleModifica},
    };
    for (const auto &collegamento : collegamenti) {
        // Actions that do not exist are skipped, so a page may have only some of them.
        if (collegamento.first)
            connect(collegamento.first, &QAction::triggered, this, collegamento.second);
    }
}

// Application commands

void TabDatiView::EseguiMacro()
{
    // Collects the typed text from one of two places, the cell editor that has the focus or
    // otherwise the edit bar, and hands it to the overload that runs the command. With neither,
    // both texts are empty and the command runs on the cell alone.
    QString input;
    QString descrizione;
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    // The edit bar is a KorLineEdit too, so it has to be excluded by comparison; the cast alone
    // would take it for a cell editor.
    if (editor && editor != m_editBar) {
        if (KorCompleter *completer = editor->korCompleter()) {
            const int riga = completer->selectedSuggestionRow();
            // Column 1 of the suggestion list holds the description. A negative row means that no
            // suggestion is selected, and the description stays empty.
            if (riga >= 0 && completer->listModel())
                descrizione = completer->listModel()->index(riga, 1).data().toString();
        }
        // The text must be read before the editor is cleared and closed, since it is gone
        // afterwards.
        input = editor->text();
        editor->clear();
        m_ui->tbvVista->closePersistentEditor(m_ui->tbvVista->currentIndex());
        m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
        // While this flag is set tbrFloatingUpdate keeps the floating toolbar hidden, so it has to
        // fall once the editor is closed.
        m_inModifica = false;
    } else if (m_editBar) {
        // The cell that mirrors the edit bar's text is repainted, if there is one.
        input = m_editBar->text();
        if (m_modello && m_modello->GetEditIndex().isValid())
            m_ui->tbvVista->update(m_modello->GetEditIndex());
    }
    EseguiMacro(input, descrizione);
}

// Runs the command for the current cell and returns true only if the application carried it out.
// It may append a row first and move the cursor afterwards.
bool TabDatiView::EseguiMacro(const QString &inputText, const QString &listBoxDescriptionText)
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello)
        return false;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int ncd = NcdColonna(corrente.column());
    // With no current cell the column is -1, and a column without a field has no positive number;
    // a command needs both a cell and a field.
    if (!corrente.isValid() || ncd <= 0)
        return false;
    int riga = corrente.row();
    if (m_modello->IsRigaProtetta(riga)) {
        Messaggio(AppMsg::ERR_RIGHEPROT);
        return false;
    }
    if (m_modello->IsRigaNuova(riga)) {
        if (tabella->IsSolaLettura()) {
            Messaggio(kTabellaSolaLettura);
            return false;
        }
        if (!documento->AggiungiRigaVuotaConUndo(tabella, ncd))
            return false;
        riga = tabella->GetNumeroRighe() - 1;
        SetPosizioneCorrente({riga, corrente.column()});
    }
    KorAction *applicazione = documento->GetApplicazione();
    // The structure carries data both ways: table, row, field and text go in, and the destination
    // set by the command is read back below.
    StruEseguiMacro macro(tabella->GetId(), riga, ncd, inputText);
    macro.daPagina = true;
    macro.descrizioneSuggerimento = listBoxDescriptionText;
    // If this fails after a row was appended, the row stays in the table with its own undo step.
    if (!applicazione || !applicazione->EseguiMacro(macro))
        return false;
    // A field number counts from 1 and a row from 0, hence the two different tests. Either may be
    // missing: with row 4 and no field the cursor goes to row 4 in the present column.
    if (macro.campoDestinazione > 0 || macro.rigaDestinazione >= 0) {
        int colonna = m_ui->tbvVista->currentIndex().column();
        // A destination field that the view does not show has no column, and the cursor then keeps
        // its present one.
        if (macro.campoDestinazione > 0 && ColonnaDaNcd(macro.campoDestinazione) >= 0)
            colonna = ColonnaDaNcd(macro.campoDestinazione);
        const int nuovaRiga = macro.rigaDestinazione >= 0 ? macro.rigaDestinazione
                                                          : m_ui->tbvVista->currentIndex().row();
        SetPosizioneCorrente({nuovaRiga, colonna});
    }
    m_ui->tbvVista->setFocus(Qt::OtherFocusReason);
    documento->AggiornaApplicazione();
    return true;
}

// Tells whether a command exists for the current cell, without running it, and returns its caption
// in macroText. The text is cleared first, so a false result leaves it empty and not with an
// earlier caption.
bool TabDatiView::EseguiMacroEnabled(QString &macroText)
{
    macroText.clear();
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    KorAction *applicazione = documento ? documento->GetApplicazione() : nullptr;
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int ncd = NcdColonna(corrente.column());
    if (!applicazione || !corrente.isValid() || ncd <= 0)
        return false;
    StruEseguiMacro macro(tabella->GetId(), corrente.row(), ncd, QString());
    macro.daPagina = true;
    if (!applicazione->EseguiMacroEnabled(macro))
        return false;
    macroText = macro.testoComando;
    return true;
}

// Information

void TabDatiView::RecuperaInfo(InfoMessages *info)
{
    // Fills the information panel for the current cell: command button, the application's own
    // messages, row position and the selection's count and sum.
    KDTabDati *tabella = GetTabDati();
    if (!info || !tabella || !m_modello)
        return;
    QString testoMacro;
    if (EseguiMacroEnabled(testoMacro))
        info->AggiungiBottoneComando(testoMacro, QString());
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    // With no current cell the panel falls back to the first row, and the field number below falls
    // back to 0.
    const int riga = corrente.isValid() ? corrente.row() : 0;
    if (KorCartella *documento = tabella->GetDocumento()) {
        if (KorAction *applicazione = documento->GetApplicazione()) {
            const int ncd = std::max(NcdColonna(corrente.column()), 0);
            applicazione->RecuperaInfo(*info,
                                       PosizioneCella(tabella->GetId(),
                                                      PosizioneCella::LISTA_PRINCIPALE,
                                                      riga,
                                                      ncd,
                                                      PosizioneCella::OP_SCRITTURA));
        }
    }
    // Rows are shown from 1: row index 4 in a model of 20 rows reads 5/20. The total is the
    // model's row count, not the table's.
    info->SetLabelText(QString::number(riga + 1) + QLatin1Char('/')
                       + QString::number(m_modello->rowCount()));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // The sum appears only if the setting is on and more than one cell was counted. In other cases
    // the text is emptied, so an old sum does not stay on display.
    if (impostazioni && impostazioni->SumSelection && m_numeroSelezione > 1) {
        info->SetStatusText(tr("Count: %1").arg(m_numeroSelezione) + QStringLiteral("     ")
                            + tr("Sum: %1").arg(CStringNumero::ConvSNumToLocal(m_sommaSelezione)));
    } else {
        info->SetStatusText(QString());
    }
}

// Page format, columns and tables setup

bool TabDatiView::FormatoPaginaModifica()
{
    // Changes the page format of the view on show. The dialog works on local values, so cancelling
    // leaves the view, the table and the print setting as they were.
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !m_modello)
        return false;
    Vista vista = tabella->GetListaViste().GetVista(m_modello->GetNrVista());
    DefStruTabStampa definizione = vista.GetDefStampa();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    bool biancoNero = impostazioni && impostazioni->PrintAllBW;
    if (!IDialoghiTabelle::Get()->DefTabStampa(definizione, biancoNero, vista.GetNomeVista(), this))
        return false;
    if (impostazioni)
        impostazioni->PrintAllBW = biancoNero;
    KorCartella *documento = tabella->GetDocumento();
    if (documento) {
        auto passo =
            std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICAVISTA));
        // The step keeps the list of views as it is now, so it has to be filled before
        // SetListaViste below; afterwards it would hold the new format and undo would restore
        // nothing.
        passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella)
            ->SetListaVisteSalvata(tabella->GetListaViste());
        documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }
    tabella->SetModificato(true);
    vista.SetDefStampa(definizione);
    // The changed view goes back in two steps, first into a list of views and then with that list
    // into the table.
    ListaViste viste = tabella->GetListaViste();
    viste.SetVista(vista);
    tabella->SetListaViste(viste);
    if (documento)
        documento->AggiornaApplicazione();
    return true;
}

// Lets the user change the columns of the view and applies the result with one undo step. The
// order is strict: save the old state, set the new views, remove deleted fields, adapt the tables,
// then hand the step over.
void TabDatiView::ListaCampiModifica()
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello) {
        QApplication::beep();
        return;
    }
    Vista vista = m_modello->GetVista();
    // The dialog opens on the current column. When that is not found in the view, the position
    // falls back to 0.
    const int posizione =
        std::max(vista.GetPosByNcd(NcdColonna(m_ui->tbvVista->currentIndex().column())), 0);
    if (!IDialoghiTabelle::Get()->ListaCampi(tabella,
                                             vista,
                                             posizione,
                                             tabella->GetIntestazioneONome(),
                                             tabella->IsColonneFisse(),
                                             this))
        return;
    // Deleted columns decide how much the undo step must hold. RimuoviCampiCancellati will remove
    // those fields from the table, so the rows are saved as well; if only widths or order changed,
    // the list of views is enough.
    const bool conCancellate =
        std::any_of(vista.GetColonne().cbegin(),
                    vista.GetColonne().cend(),
                    [](const TipoColonna &colonna) { return colonna.IsCancellata(); });
    auto passo =
        std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_MODIFICAVISTA));
    OperazioneUndo *operazione = nullptr;
    if (conCancellate) {
        operazione = passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
        operazione->SetRighe(tabella->GetRighe());
    } else {
        operazione = passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella);
    }
    // Must be taken before the new list is set, and the rows above before the fields are removed,
    // or the step would keep the state after the change.
    operazione->SetListaVisteSalvata(tabella->GetListaViste());
    tabella->SetModificato(true);
    ListaViste viste = tabella->GetListaViste();
    viste.SetVista(vista);
    // The edited view also becomes the current one.
    viste.SetVistaCorrente(vista.GetNrVista());
    tabella->SetListaViste(viste);
    tabella->RimuoviCampiCancellati(vista);
    // The step is lent as a plain pointer while this method still owns it. The call must therefore
    // stay before AggiungiPasso: after the move passo is null.
    documento->AdattaTabelleVista(tabella->GetId(), vista, passo.get());
    documento->AggiornaApplicazione();
    documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    tabella->NotifyViewResetTable();
    SalvaVistePreferito();
    // Copied cells and rows were taken under the old columns, so both are dropped and the edit
    // actions brought up to date.
    ClipboardAreaReset();
    if (RigheCopiate *copiate = ToolMgr::GetRigheCopiate())
        copiate->Azzera();
    AggiornaEditActions();
    m_ui->tbvVista->refreshHorizontalHeader();
}

void TabDatiView::ListaTabelleModifica()
{
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello) {
        QApplication::beep();
        return;
    }
    // The favourite views are saved only when the dialog reports a change.
    if (TabelleCartella::ModificaTabelle(
            *documento, tabella->GetId(), m_modello->GetNrVista(), this))
        SalvaVistePreferito();
}

// Preview and print

void TabDatiView::Anteprima()
{
    // The preview shares ownership of the report creator through the QSharedPointer. The creator
    // receives this page, so the page has to outlive it.
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento)
        return;
    DlgPrintPreview2::showPreview(QSharedPointer<IReportCreator>(new TabReportCreator(this)),
                                  QSharedPointer<IPreferiti>(),
                                  documento->GetCartellaFile());
}

// Prints directly on a printer. The creator sits on the stack here and is used within this call,
// unlike the one given to the preview.
void TabDatiView::Stampa()
{
    KDTabDati *tabella = GetTabDati();
    if (!tabella || !tabella->GetDocumento())
        return;
    QPrinter stampante(QPrinter::HighResolution);
    ImpostaStampante(&stampante);
    // Without a usable printer QPrinter falls back to writing PDF, so any format other than the
    // native one is taken as no printer being installed.
    if (stampante.outputFormat() != QPrinter::NativeFormat) {
        Messaggio(AppMsg::STAMPANTE_NON_INSTALLATA);
        return;
    }
    TabReportCreator creator(this);
    // Orientation 1 means landscape and any other value portrait. It is set before the dialog, so
    // the dialog opens with it and the user can still change it.
    stampante.setPageOrientation(creator.GetOrientamento() == 1 ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    const IntervalloTabella area = GetAreaStampa();
    // The second argument tells the dialog whether there is a selection to offer, which is the
    // case when the print area is not the whole table.
    if (!IDialoghiTabelle::Get()->Stampante(stampante, !area.intera, this))
        return;
    // The printer is remembered only after the dialog was accepted.
    MemorizzaStampante(&stampante);
    // Only the selection range limits the print; the other ranges start from the whole table.
    creator.SetStampaTutto(stampante.printRange() != QPrinter::Selection);
    creator.Stampa(&stampante);
}

// Undo

bool TabDatiView::UndoEnabled(QString &testo)
{
    return TestoPasso(GetTabDati(), false, testo);
}

bool TabDatiView::RedoEnabled(QString &testo)
{
    return TestoPasso(GetTabDati(), true, testo);
}

void TabDatiView::Undo()
{
    EseguiUndoRedo(false);
}

void TabDatiView::Redo()
{
    EseguiUndoRedo(true);
}

// Shared body of Undo and Redo. It acts only if the newest step concerns this table, so a step
// made elsewhere in the document is not undone from this page.
void TabDatiView::EseguiUndoRedo(bool redo)
{
    // The selection goes first, because the rows it refers to may move or disappear with the step.
    m_ui->tbvVista->selectionModel()->clearSelection();
    KDTabDati *tabella = GetTabDati();
    KorCartella *documento = tabella ? tabella->GetDocumento() : nullptr;
    if (!documento || !m_modello)
        return;
    StoriaUndo *storia = documento->GetStoriaUndo();
    if (!(redo ? storia->IsRedoTabella(tabella) : storia->IsUndoTabella(tabella)))
        return;
    // Painting is held back until rows, view and cursor agree again. No return may be added before
    // the matching call at the end, or the view would stay frozen.
    m_ui->tbvVista->setUpdatesEnabled(false);
    if (redo ? storia->Ripeti() : storia->Annulla()) {
        // The deferred recalculation: balances and exchange differences follow the restored rows.
        documento->AggiornaApplicazione();
        // The view on show is applied anew, since the step may have changed its columns as well as
        // the rows.
        CambiaVista(m_modello->GetNrVista());
        // The cursor follows the step only if the last table touched is this one; otherwise its
        // position would refer to another table's rows.
        if (storia->GetUltimaTabella() == tabella) {
            const ::Posizione posizione = storia->GetUltimaPosizione();
            const QModelIndex corrente = m_ui->tbvVista->currentIndex();
            // A row below 0 or a field below 1 means that the step has no such position, and the
            // present one is kept. Row 4 with no field leads to row 4 in the current field.
            const int riga = posizione.riga >= 0 ? posizione.riga : corrente.row();
            const int ncd =
                posizione.colonna > 0 ? posizione.colonna : NcdColonna(corrente.column());
            VaiAllaCella(riga, ncd);
        }
    }
    m_ui->tbvVista->refreshHorizontalHeader();
    m_ui->tbvVista->setUpdatesEnabled(true);
}
