// The table page's actions, menus, enable rules, floating toolbar and row heights.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/koraction.h"
#include "base/services/posizionecella.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/righecopiate.h"
#include "system/apptext.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/kortablefloatingtoolbar.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdatiview.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

namespace {

// Flag bits that share one row style number with the text size. Size 120 with bold is 1024 + 120 =
// 1144, and adding italic makes it 1144 + 2048 = 3192. AggiornaFormatActions masks both bits off
// to get 120 back, which works as long as a size stays below 1024.
constexpr int kBitGrassetto = 1 << 10;
constexpr int kBitCorsivo = 1 << 11;

} // namespace

// Makes an action owned by the page and records it in m_actions, the list that GetAction searches
// and that CreaActions hands to the widget. The object name is the key other code looks the action
// up by, so it must be unique, and renaming it breaks those lookups.
QAction *TabDatiView::NuovaAction(const char *nome, void (TabDatiView::*slot)())
{
    auto *azione = new QAction(this);
    azione->setObjectName(QString::fromLatin1(nome));
    // A null slot leaves triggered unconnected; such an action does nothing until a connect is
    // made for it separately.
    if (slot)
        connect(azione, &QAction::triggered, this, slot);
    m_actions.append(azione);
    return azione;
}

// Goes through NuovaAction, so the action is recorded in m_actions too. The id is one of the
// program's shortcut ids, not a key code; shortcutKeySequence turns it into the keys.
QAction *TabDatiView::NuovaActionScorciatoia(const char *nome,
                                             int idScorciatoia,
                                             void (TabDatiView::*slot)())
{
    QAction *azione = NuovaAction(nome, slot);
    azione->setShortcut(shortcutKeySequence(idScorciatoia));
    return azione;
}

// Linear search by exact, case-sensitive object name. The name can differ from the member's:
// m_actEdit is found as "EditFloating", not "Edit". "ExtractSortRows" gives null when the table
// has no application, because that action is then not created.
QAction *TabDatiView::GetAction(const QString &nome) const
{
    for (QAction *azione : m_actions) {
        if (azione->objectName() == nome)
            return azione;
    }
    return nullptr;
}

// Must run before CreaFloatingToolbar, CreaMenus and CreaMenu, which use the action pointers
// without testing them, apart from m_actExtractSortRows. Texts are not set here but in CreaMenu,
// so the actions stay unnamed until that has run.
void TabDatiView::CreaActions()
{
    using Slot = void (TabDatiView::*)();
    m_actUndo = NuovaAction("Undo", &TabDatiView::Undo);
    m_actUndo->setShortcut(QKeySequence::Undo);
    m_actUndo->setIcon(Pr2App::GetIcon(QStringLiteral("undo")));
    m_actRedo = NuovaAction("Redo", &TabDatiView::Redo);
    m_actRedo->setShortcut(QKeySequence::Redo);
    m_actRedo->setIcon(Pr2App::GetIcon(QStringLiteral("redo")));
    m_actCut = NuovaAction("Cut", &TabDatiView::EditCut);
    m_actCut->setShortcut(QKeySequence::Cut);
    m_actCut->setIcon(Pr2App::GetIcon(QStringLiteral("cut")));
    m_actCopy = NuovaAction("Copy", &TabDatiView::EditCopy);
    m_actCopy->setShortcut(QKeySequence::Copy);
    m_actCopy->setIcon(Pr2App::GetIcon(QStringLiteral("copy")));
    // EditPaste also has an overload taking a bool; the cast names the one without parameters, the
    // form a triggered action can call. RigheInsert and RighePaste below are cast for the same
    // reason.
    m_actPaste = NuovaAction("Paste", static_cast<Slot>(&TabDatiView::EditPaste));
    m_actPaste->setShortcut(QKeySequence::Paste);
    m_actPaste->setIcon(Pr2App::GetIcon(QStringLiteral("paste")));
    m_actInsertCopiedCells = NuovaAction("InsertCopiedCells", &TabDatiView::EditInsert);
    m_actSelectAll = NuovaAction("SelectAll", &TabDatiView::SelectAll);
    m_actSelectAll->setShortcut(QKeySequence::SelectAll);
    m_actCopyFromAbove = NuovaActionScorciatoia(
        "CopyFromAbove", ShortcutCopyCellAbove, &TabDatiView::CampoRiprendiDaSopra);
    // With this context the shortcut reacts while the focus is in the page or one of its children.
    // The default context would react anywhere in the window. ExecuteCommand below is limited in
    // the same way.
    m_actCopyFromAbove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_actCopyFromAbove->setIcon(Pr2App::GetIcon(QStringLiteral("ricopia")));
    m_actExecuteCommand =
        NuovaActionScorciatoia("ExecuteCommand", ShortcutColumnFunction, &TabDatiView::EseguiMacro);
    m_actExecuteCommand->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_actExecuteCommand->setIcon(Pr2App::GetIcon(QStringLiteral("execute")));
    m_actInsertRows = NuovaActionScorciatoia(
        "InsertRows", ShortcutInsertRows, static_cast<Slot>(&TabDatiView::RigheInsert));
    m_actAddRows = NuovaAction("AddRows", &TabDatiView::RigheAdd);
    m_actAddRows->setIcon(Pr2App::GetIcon(QStringLiteral("rigaadd")));
    // Key_Enter is the key of the numeric keypad and Key_Return the main one, so Ctrl with either
    // adds a row.
    m_actAddRow = NuovaAction("AddRow", &TabDatiView::RigheAddOne);
    // Two shortcuts: as one two-chord sequence the binding would need both keys in turn.
    m_actAddRow->setShortcuts(
        {QKeySequence(Qt::CTRL + Qt::Key_Enter), QKeySequence(Qt::CTRL + Qt::Key_Return)});
    m_actAddRow->setIcon(Pr2App::GetIcon(QStringLiteral("rigaadd")));
    m_actDuplicateRows = NuovaAction("DuplicateRows", &TabDatiView::RigheDuplica);
    m_actCopyRows =
        NuovaActionScorciatoia("CopyRows", ShortcutCopyRows, &TabDatiView::RigheCopyAction);
    m_actDeleteRows =
        NuovaActionScorciatoia("DeleteRows", ShortcutDeleteRows, &TabDatiView::RigheDelete);
    m_actDeleteRows->setIcon(Pr2App::GetIcon(QStringLiteral("rigadel")));
    m_actInsertCopiedRows = NuovaActionScorciatoia(
        "InsertCopiedRows", ShortcutPasteRows, static_cast<Slot>(&TabDatiView::RighePaste));
    // Starts disabled, as there may be no copied rows yet; AggiornaEditActions switches it on once
    // the buffer holds some.
    m_actInsertCopiedRows->setEnabled(false);
    m_actProtectRows = NuovaAction("ProtectRows", &TabDatiView::RigheProtezioneMettere);
    m_actUnprotectRows = NuovaAction("UnprotectRows", &TabDatiView::RigheProtezioneTogliere);
    // Created with a null slot, like many of the actions below. The shortcut and icon are set
    // here, but triggering runs nothing until a slot is connected to the action.
    m_actFind = NuovaAction("Find", nullptr);
    m_actFind->setShortcut(QKeySequence::Find);
    m_actFind->setIcon(Pr2App::GetIcon(QStringLiteral("find")));
    m_actFindNext = NuovaAction("FindNext", nullptr);
    m_actFindNext->setShortcut(QKeySequence::FindNext);
    m_actFindNext->setIcon(Pr2App::GetIcon(QStringLiteral("findnext")));
    m_actFindPrevious = NuovaAction("FindPrevious", nullptr);
    m_actFindPrevious->setShortcut(QKeySequence::FindPrevious);
    m_actReplace = NuovaAction("Replace", nullptr);
    m_actReplace->setShortcut(QKeySequence::Replace);
    m_actRename = NuovaAction("Rename", &TabDatiView::CampoRinomina);
    m_actGoTo = NuovaActionScorciatoia("GoTo", ShortcutGoToRow, nullptr);
    m_actGoToOrigin = NuovaActionScorciatoia("GoToOrigin", ShortcutGoToOriginalRow, nullptr);

    // The sort action's key is built from the table id, for example "OrdinaRighe_7" for table 7,
    // so two tables with different ids do not share it. Without a table only the prefix is left.
    KDTabDati *tabella = GetTabDati();
    const QString numero = tabella ? QString::number(tabella->GetId()) : QString();
    m_actSortRows = new ActionPreferiti(
        ActionPreferiti::Pagina, this, QStringLiteral("OrdinaRighe_") + numero, this);
    m_actSortRows->setObjectName(QStringLiteral("SortRows"));
    // ActionPreferiti objects do not pass through NuovaAction, so they are named and appended by
    // hand. Without the append GetAction would not find them and addActions at the end would miss
    // them.
    m_actions.append(m_actSortRows);
    KorAction *applicazione =
        tabella && tabella->GetDocumento() ? tabella->GetDocumento()->GetApplicazione() : nullptr;
    // A non-null applicazione implies a non-null tabella, since it was reached through it, so
    // tabella is used below without another test. When it is null, m_actExtractSortRows stays
    // null, and code that uses it has to check for that.
    if (applicazione) {
        const QString id = QStringLiteral("EstraiRighe_") + tabella->GetNomeXml();
        IPreferiti preferiti;
        // Has to come before GetNomePredefinito below: the application sets up the favourites
        // object that is then asked for its default name.
        applicazione->InitPreferitiEstraiRighe(preferiti, QStringLiteral("EstraiRighe"));
        m_actExtractSortRows = new ActionPreferiti(ActionPreferiti::Pagina, this, id, this);
        m_actExtractSortRows->setObjectName(QStringLiteral("ExtractSortRows"));
        m_actExtractSortRows->SetDefaultAction(QStringLiteral("__defaultreset__"),
                                               preferiti.GetNomePredefinito());
        m_actions.append(m_actExtractSortRows);
    }

    m_actExportExcel = NuovaAction("ExportExcel", nullptr);
    m_actExportHtml = NuovaAction("ExportHtml", nullptr);
    m_actExportJCsv = NuovaAction("ExportJCsv", nullptr);
    m_actExportPdf = NuovaAction("ExportPdf", nullptr);
    m_actExportXml = NuovaAction("ExportXml", nullptr);
    m_actExportTxt = NuovaAction("ExportTxt", nullptr);
    m_actImportRows = NuovaAction("ImportRows", nullptr);
    m_actColumnsSetup = NuovaAction("ColumnsSetup", nullptr);
    m_actColumnsSetup->setIcon(Pr2App::GetIcon(QStringLiteral("campi")));
    m_actTablesSetup = NuovaAction("TablesSetup", nullptr);
    m_actStyleDefault = NuovaAction("StyleDefault", nullptr);
    m_actStyle8 = NuovaAction("Style8", nullptr);
    m_actStyle10 = NuovaAction("Style10", nullptr);
    m_actStyle12 = NuovaAction("Style12", nullptr);
    m_actStyle14 = NuovaAction("Style14", nullptr);
    m_actStyle12Bold = NuovaAction("Style12Bold", nullptr);
    m_actStyle14Bold = NuovaAction("Style14Bold", nullptr);
    m_actBold = NuovaAction("Bold", nullptr);
    m_actBold->setShortcut(QKeySequence::Bold);
    m_actItalic = NuovaAction("Italic", nullptr);
    m_actItalic->setShortcut(QKeySequence::Italic);
    // Checkable because AggiornaFormatActions shows the current row's style in them. The 12 and 14
    // point bold actions are left out: a row in 12 point bold shows as two checks, Style12 and
    // Bold.
    for (QAction *azione : {m_actStyleDefault,
                            m_actStyle8,
                            m_actStyle10,
                            m_actStyle12,
                            m_actStyle14,
                            m_actBold,
                            m_actItalic})
        azione->setCheckable(true);
    m_actModifyDefaultStyle = NuovaAction("ModifyDefaultStyle", nullptr);
    m_actRowHeight = NuovaAction("RowHeight", &TabDatiView::RigaCalcolaAltezza);
    m_actAllRowHeights = NuovaAction("AllRowHeights", &TabDatiView::RigheCalcolaAltezza);
    m_actResetRowHeights = NuovaAction("ResetRowHeights", &TabDatiView::RigheAzzeraAltezza);
    m_actPageBreak = NuovaAction("PageBreak", nullptr);
    m_actPageBreak->setCheckable(true);
    m_actExtractRows = NuovaAction("ExtractRows", nullptr);
    m_actOpenInvoiceLink = NuovaAction("OpenInvoiceLink", &TabDatiView::apriDocInvoiceTriggered);
    m_actContext = NuovaAction("Context", &TabDatiView::schedaVisualizzaTriggered);
    m_actContext->setIcon(Pr2App::GetIcon(QStringLiteral("scheda_conto")));
    m_actEdit = NuovaAction("EditFloating", &TabDatiView::editFloatingTriggered);
    m_actEdit->setIcon(Pr2App::GetIcon(QStringLiteral("edit_floating")));
    // Attaching the actions to the page is what makes their shortcuts work even for those in no
    // menu, such as AddRow. An action appended to m_actions after this call would not be attached.
    addActions(m_actions);
}

// Needs the actions from CreaActions, and the delegate must already be set: without it the toolbar
// is built but stays hidden, since the delegate's signal is what leads to tbrFloatingUpdate.
void TabDatiView::CreaFloatingToolbar()
{
    m_floatingToolbar = new KorTableFloatingToolbar(m_ui->tbvVista);
    m_floatingToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar takes the focus by click but is not a stop for the Tab key.
    m_floatingToolbar->setFocusPolicy(Qt::ClickFocus);
    m_floatingToolbar->setFloatable(true);
    m_floatingToolbar->setMovable(false);
    m_floatingToolbar->setStyleSheet(QStringLiteral("spacing: 1px"));
    m_floatingToolbar->setCursor(Qt::PointingHandCursor);
    for (QAction *azione : {m_actContext, m_actEdit}) {
        m_floatingToolbar->addAction(azione);
        // widgetForAction returns null when the toolbar has no widget for the action. The event
        // filter sends the button's events through the page's eventFilter first.
        if (QWidget *pulsante = m_floatingToolbar->widgetForAction(azione)) {
            pulsante->setCursor(Qt::PointingHandCursor);
            pulsante->installEventFilter(this);
        }
    }
    // The button size follows the default row height, so the toolbar is sized to fit over a table
    // row.
    m_floatingToolbar->setButtonSize(m_ui->tbvVista->verticalHeader()->defaultSectionSize());
    m_floatingToolbar->update();
    m_floatingToolbar->hide();
    if (m_delegate) {
        m_delegate->setFloatingToolbar(m_floatingToolbar);
        // tbrFloatingUpdate takes its bool by reference, so the slot can hand an answer back to
        // the delegate while it is painting. That works only as a direct call, which the default
        // connection gives when both objects live in the same thread.
        connect(
            m_delegate, &KorDelegate::paintedCurrentIndex, this, &TabDatiView::tbrFloatingUpdate);
    }
}

// Arranges the actions into menus, with no titles or texts yet; CreaMenu fills those in. Where an
// action is put matters for its enabled state: those in the Format menu are enabled by walking the
// menu, while Edit and Data actions are named in lists in AggiornaEditActions and
// AggiornaDataActions, so a new one must be added there too.
void TabDatiView::CreaMenus()
{
    m_menuEdit = new QMenu(this);
    m_menuEdit->addActions({m_actUndo, m_actRedo});
    m_menuEdit->addSeparator();
    m_menuEdit->addActions({m_actCut, m_actCopy, m_actPaste});
    m_menuEdit->addSeparator();
    m_menuEdit->addAction(m_actInsertCopiedCells);
    m_menuEdit->addSeparator();
    m_menuEdit->addAction(m_actSelectAll);
    m_menuEdit->addSeparator();
    m_menuEdit->addActions({m_actCopyFromAbove, m_actExecuteCommand});
    m_menuEdit->addSeparator();
    m_menuEdit->addActions({m_actInsertRows,
                            m_actAddRows,
                            m_actDuplicateRows,
                            m_actCopyRows,
                            m_actDeleteRows,
                            m_actInsertCopiedRows});
    m_menuEdit->addSeparator();
    m_menuEdit->addActions({m_actProtectRows, m_actUnprotectRows});

    m_menuData = new QMenu(this);
    m_menuData->addActions({m_actFind, m_actFindNext, m_actFindPrevious, m_actReplace});
    m_menuData->addSeparator();
    m_menuData->addAction(m_actRename);
    m_menuData->addSeparator();
    m_menuData->addActions({m_actGoTo, m_actGoToOrigin});
    m_menuData->addSeparator();
    // Null when the table has no application, in which case the menu starts this group with the
    // sort action.
    if (m_actExtractSortRows)
        m_menuData->addAction(m_actExtractSortRows);
    m_menuData->addAction(m_actSortRows);
    m_menuData->addSeparator();
    // A submenu of Data and owned by it, which is why it does not appear in m_listaMenu below.
    m_menuExport = new QMenu(m_menuData);
    m_menuExport->addActions(
        {m_actExportHtml, m_actExportExcel, m_actExportXml, m_actExportTxt, m_actExportJCsv});
    m_menuData->addMenu(m_menuExport);
    m_menuData->addAction(m_actImportRows);
    m_menuData->addSeparator();
    m_menuData->addActions({m_actColumnsSetup, m_actTablesSetup});

    m_menuFormat = new QMenu(this);
    m_menuFormat->addActions(
        {m_actStyleDefault, m_actStyle8, m_actStyle10, m_actStyle12, m_actStyle14});
    m_menuFormat->addSeparator();
    m_menuFormat->addActions({m_actStyle12Bold, m_actStyle14Bold});
    m_menuFormat->addSeparator();
    m_menuFormat->addActions({m_actBold, m_actItalic});
    m_menuFormat->addSeparator();
    m_menuFormat->addAction(m_actModifyDefaultStyle);
    m_menuFormat->addSeparator();
    m_menuFormat->addActions({m_actRowHeight, m_actAllRowHeights, m_actResetRowHeights});
    m_menuFormat->addSeparator();
    m_menuFormat->addAction(m_actPageBreak);

    // The order here is the order ListaMenu hands out: Edit, Data, Format.
    m_listaMenu = {m_menuEdit, m_menuData, m_menuFormat};
}

QList<QMenu *> TabDatiView::ListaMenu()
{
    return m_listaMenu;
}

// Sets texts and titles on objects that already exist and creates none, so it can be run again to
// apply another language. CreaActions and CreaMenus must have run first.
void TabDatiView::CreaMenu()
{
    m_menuEdit->setTitle(tr("&Edit"));
    m_menuData->setTitle(tr("&Data"));
    m_menuFormat->setTitle(tr("F&ormat"));
    m_menuExport->setTitle(tr("&Export rows"));
    m_actUndo->setText(tr("&Undo"));
    m_actRedo->setText(tr("&Redo"));
    m_actCut->setText(tr("Cu&t"));
    m_actCopy->setText(tr("&Copy"));
    m_actPaste->setText(tr("&Paste"));
    m_actInsertCopiedCells->setText(tr("I&nsert copied cells"));
    m_actSelectAll->setText(tr("Select a&ll"));
    m_actCopyFromAbove->setText(tr("Copy from abo&ve"));
    m_actExecuteCommand->setText(tr("E&xecute command"));
    m_actInsertRows->setText(tr("&Insert rows..."));
    m_actAddRows->setText(tr("&Add rows..."));
    m_actAddRow->setText(tr("A&dd row"));
    m_actDuplicateRows->setText(tr("Duplicate ro&ws..."));
    m_actCopyRows->setText(tr("Cop&y rows"));
    m_actDeleteRows->setText(tr("&Delete rows..."));
    m_actInsertCopiedRows->setText(tr("In&sert copied rows"));
    m_actProtectRows->setText(tr("Pr&otect rows..."));
    m_actUnprotectRows->setText(tr("Unprot&ect rows..."));
    m_actFind->setText(tr("&Find..."));
    m_actFindNext->setText(tr("Find &next"));
    m_actFindPrevious->setText(tr("Find &previous"));
    m_actReplace->setText(tr("Find and &replace..."));
    m_actRename->setText(tr("Rena&me..."));
    m_actGoTo->setText(tr("&Go to..."));
    m_actGoToOrigin->setText(tr("Go to &original row"));
    m_actSortRows->setText(tr("Sort ro&ws..."));
    if (m_actExtractSortRows)
        m_actExtractSortRows->setText(tr("Ex&tract and sort rows..."));
    // Puts a format name into the shared program text and adds the dots. The name carries its own
    // mnemonic mark, so "&Excel" brings the shortcut letter E into the finished text.
    const auto esporta = [](const QString &formato) {
        AppText testo(166);
        testo.Arg(formato);
        return testo.GetTextProgramma() + QStringLiteral("...");
    };
    m_actExportExcel->setText(esporta(tr("&Excel")));
    m_actExportHtml->setText(esporta(tr("&Html")));
    m_actExportJCsv->setText(esporta(tr("&JCsv")));
    m_actExportPdf->setText(esporta(tr("&Pdf")));
    m_actExportXml->setText(esporta(tr("&Xml")));
    m_actExportTxt->setText(esporta(tr("&Txt")));
    m_actImportRows->setText(tr("&Import rows..."));
    m_actColumnsSetup->setText(tr("&Columns setup..."));
    m_actTablesSetup->setText(tr("&Tables setup..."));
    m_actStyleDefault->setText(tr("&Default style"));
    // The mnemonic sits on the digit that differs: 8, then 0, 2 and 4 for 10, 12 and 14 points.
    // Placed on the leading 1, three entries would compete for the same key.
    m_actStyle8->setText(tr("&8 points"));
    m_actStyle10->setText(tr("1&0 points"));
    m_actStyle12->setText(tr("1&2 points"));
    m_actStyle14->setText(tr("1&4 points"));
    m_actStyle12Bold->setText(tr("12 &points bold"));
    m_actStyle14Bold->setText(tr("14 p&oints bold"));
    m_actBold->setText(tr("&Bold"));
    m_actItalic->setText(tr("&Italic"));
    m_actModifyDefaultStyle->setText(tr("Modify default st&yle..."));
    m_actRowHeight->setText(tr("Calculate row &height"));
    m_actAllRowHeights->setText(tr("Calculate all &row heights"));
    m_actResetRowHeights->setText(tr("Re&set all row heights"));
    m_actPageBreak->setText(tr("Pa&ge break"));
    m_actExtractRows->setText(tr("Extract rows"));
    m_actOpenInvoiceLink->setText(tr("Open invoice link"));
    // Must stay after the texts above: it replaces the plain "Undo" and "Redo" with the text of
    // the step that can be undone or redone, or with the "nothing to do" text. Run earlier, it
    // would be overwritten.
    AggiornaUndoRedoActions();
}

// Enable rules

void TabDatiView::AggiornaEditActions()
{
    // While the page is busy the commands below are switched off together, so none of them can
    // start in the middle of another operation.
    const bool libero = !IsBusy();
    for (QAction *azione : {m_actCut,
                            m_actCopy,
                            m_actInsertCopiedCells,
                            m_actPaste,
                            m_actSelectAll,
                            m_actCopyFromAbove,
                            m_actExecuteCommand,
                            m_actInsertRows,
                            m_actAddRow,
                            m_actAddRows,
                            m_actDuplicateRows,
                            m_actCopyRows,
                            m_actDeleteRows,
                            m_actProtectRows,
                            m_actUnprotectRows})
        azione->setEnabled(libero);
    const RigheCopiate *righe = ToolMgr::GetRigheCopiate();
    // Follows the copied-rows buffer: a null or empty buffer disables the command.
    m_actInsertCopiedRows->setEnabled(righe && !righe->IsVuoto());
    AggiornaUndoRedoActions();
}

// UndoEnabled and RedoEnabled answer whether a step exists and fill in the text to show. While the
// page is busy the text is still refreshed, but the action stays disabled.
void TabDatiView::AggiornaUndoRedoActions()
{
    // Allows a call before CreaActions has made the actions. m_actRedo is created right after
    // m_actUndo, so the one test covers both.
    if (!m_actUndo)
        return;
    QString testo;
    if (UndoEnabled(testo)) {
        m_actUndo->setEnabled(!IsBusy());
        m_actUndo->setText(testo);
    } else {
        m_actUndo->setEnabled(false);
        m_actUndo->setText(AppText(AppText::UNDO_NIENTE).GetTextProgramma());
    }
    // The same string is reused, so it is emptied to keep the undo text from reaching the redo
    // query.
    testo.clear();
    if (RedoEnabled(testo)) {
        m_actRedo->setEnabled(!IsBusy());
        m_actRedo->setText(testo);
    } else {
        m_actRedo->setEnabled(false);
        m_actRedo->setText(AppText(AppText::REDO_NIENTE).GetTextProgramma());
    }
}

// Commands that depend just on the page being free are handled in the list; Rename and GoToOrigin
// also depend on the current cell and are worked out after it.
void TabDatiView::AggiornaDataActions()
{
    const bool libero = !IsBusy();
    for (QAction *azione : {m_actFind,
                            m_actFindNext,
                            m_actFindPrevious,
                            m_actReplace,
                            m_actGoTo,
                            static_cast<QAction *>(m_actExtractSortRows),
                            static_cast<QAction *>(m_actSortRows),
                            m_actExportExcel,
                            m_actExportHtml,
                            m_actExportJCsv,
                            m_actExportPdf,
                            m_actExportXml,
                            m_actExportTxt,
                            m_actImportRows,
                            m_actColumnsSetup,
                            m_actTablesSetup,
                            m_actExtractRows,
                            m_actOpenInvoiceLink}) {
        // m_actExtractSortRows is null for a table without an application. The two casts above
        // give the list one element type, QAction pointer.
        if (azione)
            azione->setEnabled(libero);
    }
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    bool rinominabile = false;
    KDTabDati *tabella = GetTabDati();
    if (libero && tabella && corrente.isValid() && tabella->GetDocumento()
        && tabella->GetDocumento()->GetApplicazione()) {
        // The application is asked about a cell by row and ncd, so the view column is converted
        // first; a column with no ncd is passed as 0. The application has the last word on whether
        // the value may be renamed.
        const PosizioneCella posizione(tabella->GetId(),
                                       PosizioneCella::LISTA_PRINCIPALE,
                                       corrente.row(),
                                       NcdColonna(corrente.column()),
                                       0);
        rinominabile =
            tabella->GetDocumento()->GetApplicazione()->ConsentiRinominaValore(posizione);
    }
    m_actRename->setEnabled(rinominabile);
    // An invalid index has row -1, and the test stops there before GetRiga is called with it. An
    // origin row of 0 or more counts as a link back: origin 12 enables the command, -1 disables
    // it.
    m_actGoToOrigin->setEnabled(libero && m_modello && corrente.row() >= 0
                                && m_modello->GetRiga(corrente.row()).GetOrigine().riga >= 0);
}

// Shows the style of the current row in the Format menu. With no current cell the style counts as
// 0, so "Default style" is checked and bold and italic are not.
void TabDatiView::AggiornaFormatActions()
{
    const bool libero = !IsBusy();
    const QModelIndex corrente = m_ui->tbvVista->currentIndex();
    const int stile = corrente.isValid() ? corrente.data(KorTableModel::RuoloStileRiga).toInt() : 0;
    // Clears the two flag bits and keeps the size, in tenths of a point. For 3192 this leaves 120,
    // so Style12, Bold and Italic are checked.
    const int dimensione = stile & ~(kBitGrassetto | kBitCorsivo);
    for (QAction *azione : m_menuFormat->actions())
        azione->setEnabled(libero);
    // The default entry is checked for a size that has no entry of its own, so a row with size 90
    // shows as default too. setChecked does not emit triggered, the signal NuovaAction connects,
    // so updating the checks runs no command.
    m_actStyleDefault->setChecked(dimensione != 80 && dimensione != 100 && dimensione != 120
                                  && dimensione != 140);
    m_actStyle8->setChecked(dimensione == 80);
    m_actStyle10->setChecked(dimensione == 100);
    m_actStyle12->setChecked(dimensione == 120);
    m_actStyle14->setChecked(dimensione == 140);
    m_actBold->setChecked(stile & kBitGrassetto);
    m_actItalic->setChecked(stile & kBitCorsivo);
    m_actPageBreak->setChecked(m_modello && corrente.isValid()
                               && m_modello->IsCambioPagina(corrente.row()));
}

void TabDatiView::AggiornaActions()
{
    // The refreshes below use the actions and the Format menu without testing them, so a call
    // before the model exists is dropped here.
    if (!m_modello)
        return;
    AggiornaDataActions();
    AggiornaEditActions();
    AggiornaFormatActions();
    preferitiAggiornaActions();
}

// Row heights

void TabDatiView::ImpostaAltezzaRighe(int primaRiga, int ultimaRiga, bool azzera)
{
    KDTabDati *tabella = GetTabDati();
    if (!m_modello || !tabella)
        return;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), ultimaRiga - primaRiga);
    // The wait tool is fetched again at each step because StrumentoAttesa may return null.
    const auto avanza = [] {
        if (WaitTool *strumento = StrumentoAttesa())
            strumento->Step();
    };
    KorCartella *documento = tabella->GetDocumento();
    // Stays empty when there is no document or its history is disabled; the heights are then
    // changed without an undo step.
    std::unique_ptr<ListaOperazioniUndo> passo;
    OperazioneUndo *operazione = nullptr;
    if (documento && documento->GetStoriaUndo()->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(documento, AppText(AppText::UNDO_RIGHESTILE));
        // operazione points into passo, which owns it, and must not be used after passo is moved
        // into the history below.
        operazione = passo->AggiungiOperazione(OperazioneUndo::STILE_RIGHE, tabella);
        // Saved before SetModificato(true) further down; read after that, it would lose the state
        // the table had before this change.
        operazione->modificatoPrima = tabella->IsModificato();
    }
    const bool automatica = !azzera;
    // Stops a repaint for each resized row. Nothing between here and setUpdatesEnabled(true) may
    // return early, or the view would stay frozen.
    m_ui->tbvVista->setUpdatesEnabled(false);
    for (int riga = primaRiga; riga <= ultimaRiga && riga < tabella->GetNumeroRighe(); ++riga) {
        // A copy, so it still holds the old flag for the undo step after the model row has been
        // changed.
        const TipoRiga record = m_modello->GetRiga(riga);
        // Rows that already have the wanted flag are neither recorded nor rewritten. With azzera
        // false and flags true, false, true in rows 4 to 6, only row 5 enters the undo step, while
        // the three rows are resized.
        if (record.aCapo != automatica) {
            if (operazione)
                operazione->AggiungiRiga(record, riga);
            m_modello->setHeaderData(
                riga, Qt::Vertical, automatica ? 1u : 0u, KorTableModel::RuoloACapo);
        }
        // Comes after the flag is written, so the height is measured with the new value in place.
        // Unchanged rows are measured as well, since their content may have changed since the last
        // time.
        m_ui->tbvVista->resizeRowToContents(riga);
        avanza();
    }
    if (documento) {
        if (passo)
            documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
        // Set after the step has stored the earlier state, and before the application is refreshed
        // so that it sees the table as modified.
        tabella->SetModificato(true);
        documento->AggiornaApplicazione();
    }
    avanza();
    m_ui->tbvVista->setUpdatesEnabled(true);
    // The new heights can push the current cell out of sight, so it is scrolled back into view
    // once updates are on again.
    m_ui->tbvVista->scrollTo(m_ui->tbvVista->currentIndex());
}
