#pragma once

#include "base/table/marksdefinition.h"
#include "base/table/selezionetabella.h"
#include "base/table/tiporiga.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/korunitview.h"

#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class ActionPreferiti;
class ConvertTo_Parametri;
class KDTabDati;
class KorCartella;
class KorDelegate;
class KorTableFloatingToolbar;
class KorTableModel;
class MenuPreferiti;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class WaitTool;
class StruCampiChiaviSort;
class StruRigheEstrai;
struct StruFindReplace;
class ModificaStileRiga;

namespace Ui {
class TabDatiView;
}

// The page of one table in a document window: view labels and composition bar
// above the table view, the page's menus and actions, the key, mouse and edit
// bar flow of editing, and the row and cell commands.
class TabDatiView : public KorUnitView
{
    Q_OBJECT

public:
    // (row, column) of the model.
    using Posizione = QPair<int, int>;

    TabDatiView(KDTabDati *tabDati, QWidget *parent = nullptr);
    ~TabDatiView() override;

    KDTabDati *GetTabDati() const;
    // The document of the page's table; the composition actions ask it by name.
    Q_INVOKABLE KorCartella *GetCartella() const;
    KorTableModel *GetModello() const { return m_modello; }
    KorDelegate *GetDelegate() const { return m_delegate; }
    SelezioneTabella GetSelezione() const;
    IntervalloTabella GetAreaSelezione();
    IntervalloTabella GetAreaStampa() override;
    // (row, ncd) of every selected cell of a shown column, in selection order.
    QList<QPair<int, int>> GetCelleSelezionate() const;
    void SetEditBar(KorLineEdit *editBar);
    void ResetEditBar();
    KorLineEdit *GetEditBar() const { return m_editBar; }
    void SetBarraSuperioreVisibile(bool visibile);
    void ApplicaVistePreferito();
    void SalvaVistePreferito();
    void MostraAreaCopiata();
    void CopiaRigheNelBuffer();
    void ImpostaAltezzaRighe(int primaRiga, int ultimaRiga, bool azzera);
    void CancellaContenutoCelle(int idTestoUndo);
    // The view labels, in bar order.
    const QList<KorLabel *> &GetLabelViste() const { return m_labelViste; }
    KorLabel *GetLabelCorrente() const { return m_labelCorrente; }
    bool IsInModifica() const { return m_inModifica; }
    QString GetSommaSelezione() const { return m_sommaSelezione; }
    int GetNumeroSelezione() const { return m_numeroSelezione; }
    KorTableFloatingToolbar *GetFloatingToolbar() const { return m_floatingToolbar; }
    KorTableView *GetTableView() const;
    // The composition bar's buttons.
    QPushButton *GetSelectFavoriteButton() const;
    QPushButton *GetEditFavoriteButton() const;
    QPushButton *GetRefreshReportButton() const;
    // The action of the object name, or null.
    QAction *GetAction(const QString &nome) const;

    void RilasciaDataUnit() override;
    int GetStileCorrente() override;
    void RifareVisualizzazione() override;
    void RifareZoom() override;
    bool OpenHelp() override;
    void CreaMenu() override;
    void SalvaPosizione() override;
    void RipristinaPosizione() override;
    QList<QMenu *> ListaMenu() override;

    virtual QString GetTitolo() const;
    // (current row, ncd of the current column).
    virtual QPair<int, int> GetPosizioneCorrente() const;
    virtual bool IsPosizioneCorrente(int riga, int ncd) const;
    virtual bool IsRigaInSelezione(int riga);
    virtual bool IsChiudibile() const;
    virtual void VaiAllaPrimaCellaVisibile();
    virtual void SetPosizioneCorrente(Posizione posizione);
    virtual void VaiAllaCella(int riga, int ncd);
    virtual void SelezionaCella(Posizione posizione, QItemSelectionModel::SelectionFlags flags);
    virtual void ImpostaVista(int nrVista);
    virtual void SalvaPosizione(const QString &chiave);
    virtual void CambiaVista(int nrVista);

public slots:
    void AggiornaActions();
    void AggiornaEditActions();
    void AggiornaDataActions();
    void AggiornaFormatActions();
    void AggiornaUndoRedoActions();
    void preferitiAggiornaActions();
    void aggiornaViste();
    void aggiornaColonneVista();
    void tableSelectionChanged();
    void columnMouseResized(int colonna, int nuovaLarghezza);
    void addNewLine();
    void ClipboardAreaReset();
    void ClipboardAreaUpdate();

    void aggiornaComboViste(QComboBox *combo);
    void comboVisteIndexChanged(int indice);
    void setIndexAllaRigaCollegata(int riga, int ncd);
    void TableBeforeKeyPress(beforeQKeyEvent &evento);
    bool tableCheckBeforeEdit(QModelIndex indice);
    void editBarUpdate();
    void delegateEditorCreated();
    void delegateEditorClosed();
    void filterToggleQuickSort(int colonna);
    void filterTextChanged(const QString &testo);

    // Edit bar
    void editBarCellEditorTextChanged(const QString &testo);
    void editBarCellEditorClickOk(QEvent *e);
    void editBarCellEditorClickReset();
    void editBarCellEditorGotFocus();
    void editBarCellEditorInitialize(const QModelIndex &indice);
    void editBarCellEditorEditingFinished();
    void editBarCellEditorLeaveEdit();
    void editBarCellEditorCompletionDone();

    // Mouse, context menus, floating toolbar
    void tableBeforeDoubleClick(QModelIndex indice, beforeQEvent &e);
    void tableHeaderDoubleClick(int riga);
    void tableClicked(const QModelIndex &indice);
    void tableContextMenu(const QPoint &punto);
    void tableHorizHeaderContextMenu(const QPoint &punto);
    void tableVertHeaderContextMenu(const QPoint &punto);
    void tbrFloatingUpdate(bool &showFloatingBar);
    void editFloatingTriggered();
    void schedaVisualizzaTriggered();
    void apriDocInvoiceTriggered();

    // Views
    void vistaClicked(KorLabel *label);

    // Row commands
    void RigheInsert();
    void RigheInsert(bool dopo);
    void RigheInsert(bool dopo, int nrRighe);
    void RigheAdd();
    void RigheAddOne();
    void RigaAppendedOnEdit();
    void RigheCopyAction();
    void RigheDelete();
    void RigheCut();
    void RigheDuplica();
    void RighePaste();
    bool RighePaste(int insertDaRiga);
    void RigheProtezioneMettere();
    void RigheProtezioneTogliere();
    void RigheProtezioneImposta(int toSet);
    void RigaCalcolaAltezza();
    void RigheCalcolaAltezza();
    void RigheAzzeraAltezza();

    // Cell commands
    void Anteprima() override;
    void CloseAndCommitEditor() override;
    void EditCopy() override;
    void EditCut() override;
    void EditInsert() override;
    void EditPaste() override;
    void EditPaste(bool insertRows);
    void SelectAll() override;
    bool FormatoPaginaModifica() override;
    void RecuperaInfo(InfoMessages *info) override;
    void Redo() override;
    bool RedoEnabled(QString &testo) override;
    void Undo() override;
    bool UndoEnabled(QString &testo) override;
    void Stampa() override;
    void CampoRiprendiDaSopra();
    void CampoRiprendiDaSopraPoiNext();
    void CampoRinomina();
    void EseguiMacro();

    // Application commands, setup, print
    bool EseguiMacro(const QString &inputText, const QString &listBoxDescriptionText);
    bool EseguiMacroEnabled(QString &macroText);
    void ListaCampiModifica();
    void ListaTabelleModifica();

    // Row export and import
    void RigheEsportaHtml();
    void RigheEsportaXml();
    void RigheEsportaExcel();
    void RigheEsportaPdf();
    void RigheEsportaJCsv();
    void RigheEsportaTxt();
    void RigheEsportaLatex();
    void RigheImporta();

    // Sort, extract and linked rows
    void RigheSort(StruCampiChiaviSort &scs);
    KDTabDati *RigheEstrai(StruRigheEstrai &structEstr, int rigaOrigine);
    KDTabDati *RigheEstrai(StruRigheEstrai &structEstr);
    KDTabDati *RigheEstraiStessoContentuto();
    void VaiAllaRigaCollegata(int currentRiga);
    void VaiAllaRigaCollegata();

    // Find, replace and go to row
    void TestoFind();
    void TestoReplace();
    void TestoFindNext();
    void TestoFindPrevious();
    bool TestoFindNext(StruFindReplace &datiFiRe, bool toPrevious, bool selectFoundIndex);
    int TestoFindAll(StruFindReplace &datiFiRe);
    bool TestoReplace(StruFindReplace &datiFiRe);
    int TestoReplaceAll(StruFindReplace &datiFiRe);
    void VaiAllaRiga();

    // Marks, styles, page breaks and links
    void SetMarkColor(QColor toSet, MarksDetails::colorTypes detail);
    void FindNextMark();
    void TogglePageBreak();
    void StileSetBold();
    void StileSetItalic();
    void StileSet8Points();
    void StileSet10Points();
    void StileSet12Points();
    void StileSet14Points();
    void StileSet12PointsBold();
    void StileSet14PointsBold();
    void StileSetDefault();
    void StileModificaDefault();
    void LinkAdd();
    bool LinkAddEnabled();
    void LinkOpen();
    void LinkOpen(QString filePath);
    bool LinkOpenEnabled();
    void LinkRemove();
    bool LinkRemoveEnabled();

signals:
    void currentChanged();
    void gotoTab(bool next);
    void headerChanged();
    void PreferitoAggiornaRequested(QString id, QString nome);
    void PreferitoVisualizzaRequested(QString id, QString nome);
    void PreferitoModificaRequested(QString id, QString nome);
    void SchedaContoRequested(int tabDati, int row, int ncd, QString text);
    void ShowKorDataUnitRequested(int tabDati, int row, int ncd);
    void DocInvoiceOpenRequested(int tabDati, int row, int ncd, QString text);
    void ManageTagsRequested(int);

protected:
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void modelDataHasChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void preferitoClicked(const QString &id, const QString &nome);
    void preferitoModificaClicked();
    void preferitiAggiornaClicked();
    void preferitiAggiornaWidgets();
    void preferitiAggiornaMenu();

private:
    std::unique_ptr<Ui::TabDatiView> m_ui;

    // Stores the position and emits the signal with the table's composition id and the name.
    void RichiestaPreferito(void (TabDatiView::*segnale)(QString, QString), const QString *nome);
    void CreaModello();
    void CreaActions();
    void CreaFloatingToolbar();
    void CreaMenus();
    QAction *NuovaAction(const char *nome, void (TabDatiView::*slot)());
    QAction *
    NuovaActionScorciatoia(const char *nome, int idScorciatoia, void (TabDatiView::*slot)());
    // Posts the message to the program's list for this table.
    void Messaggio(int idMsg);
    // The current selection; false, with the message, when it is not one rectangle.
    bool SelezioneRettangolare(SelezioneTabella &selezione);
    // The program's wait tool, or null.
    static WaitTool *StrumentoAttesa();
    bool IsBusy() const;
    int Zoom() const;
    // The column shown at the viewport's left edge.
    int ColonnaBordoSinistro() const;
    // The ncd of the model column, 0 when none.
    int NcdColonna(int colonna) const;
    int ColonnaDaNcd(int ncd) const;
    // The count of rows a command works on, asked unless whole rows are selected; -1 on cancel.
    int ChiediNumeroRighe(const SelezioneTabella &selezione, const QString &etichetta, int max);
    void ConnettiEditBarFocus(bool connetti);
    void ScollegaEditBar();
    void ConnettiClipboard(bool connetti);
    int GetTipoColonnaCorrente() const;
    // The stored value of the current cell; empty when the selection spans rows.
    QString TestoCellaCorrente() const;
    bool EditBarHaFocus() const;

    // Commands, setup, print, export
    void CollegaActionsComandi();
    // The converter formats' export: options dialog, overwrite question.
    void RigheEsportaFormato(int formato);
    bool DialogoEsporta(ConvertTo_Parametri &parametri, int formato);
    void RigheEsportaTesto(bool latex);
    // One step of the history, then the recalculation, the view and the step's position.
    void EseguiUndoRedo(bool redo);

    // Sort, extract, find, styles and links
    void CollegaAzioniOrdina();
    void ApriFinestraRicerca(bool sostituisci);
    // A repeat of the last search, stored back as the last one.
    void RipetiRicerca(bool indietro);
    void ApplicaStile(const ModificaStileRiga &modifica);
    // Bold or italic set to the opposite of the current row's.
    void InvertiStile(int bit);
    // The row's link, made absolute against the document's folder; empty when none.
    QString LinkRiga(int riga) const;
    // The link cell of the current row passes the edit check.
    bool LinkModificabile();
    void LinkScrivi(int riga, const QString &link);

    QPointer<KorLabel> m_labelCorrente;
    QList<KorLabel *> m_labelViste;
    QPointer<KorLineEdit> m_editBar;
    QList<QMetaObject::Connection> m_connessioniEditBar;
    QMetaObject::Connection m_connessioneGotFocus;
    QMetaObject::Connection m_connessioneEditingFinished;
    QMetaObject::Connection m_connessioneClipboard;
    bool m_inModifica = false;
    bool m_editorCella = false; // a cell editor of the delegate is open
    // The cell of the row an edit in the append row created, where the
    // cursor goes once the editor has closed.
    QPersistentModelIndex m_cellaAppesa;
    QString m_sommaSelezione;
    int m_numeroSelezione = 0;

    int m_vistaCopiata = -1;
    int m_rigaInizioCopia = -1;
    int m_rigaFineCopia = -1;
    int m_colonnaInizioCopia = -1;
    int m_colonnaFineCopia = -1;

    KorTableModel *m_modello = nullptr;
    KorDelegate *m_delegate = nullptr;
    MenuPreferiti *m_menuPreferiti = nullptr;
    QList<QMenu *> m_listaMenu;
    KorTableFloatingToolbar *m_floatingToolbar = nullptr;

    QAction *m_actUndo = nullptr;
    QAction *m_actRedo = nullptr;
    QAction *m_actCut = nullptr;
    QAction *m_actCopy = nullptr;
    QAction *m_actPaste = nullptr;
    QAction *m_actInsertCopiedCells = nullptr;
    QAction *m_actSelectAll = nullptr;
    QAction *m_actCopyFromAbove = nullptr;
    QAction *m_actExecuteCommand = nullptr;
    QAction *m_actInsertRows = nullptr;
    QAction *m_actAddRows = nullptr;
    QAction *m_actAddRow = nullptr;
    QAction *m_actDuplicateRows = nullptr;
    QAction *m_actCopyRows = nullptr;
    QAction *m_actDeleteRows = nullptr;
    QAction *m_actInsertCopiedRows = nullptr;
    QAction *m_actProtectRows = nullptr;
    QAction *m_actUnprotectRows = nullptr;
    QAction *m_actFind = nullptr;
    QAction *m_actFindNext = nullptr;
    QAction *m_actFindPrevious = nullptr;
    QAction *m_actReplace = nullptr;
    QAction *m_actRename = nullptr;
    QAction *m_actGoTo = nullptr;
    QAction *m_actGoToOrigin = nullptr;
    ActionPreferiti *m_actSortRows = nullptr;
    ActionPreferiti *m_actExtractSortRows = nullptr;
    QAction *m_actExportExcel = nullptr;
    QAction *m_actExportHtml = nullptr;
    QAction *m_actExportJCsv = nullptr;
    QAction *m_actExportPdf = nullptr;
    QAction *m_actExportXml = nullptr;
    QAction *m_actExportTxt = nullptr;
    QAction *m_actImportRows = nullptr;
    QAction *m_actColumnsSetup = nullptr;
    QAction *m_actTablesSetup = nullptr;
    QAction *m_actStyleDefault = nullptr;
    QAction *m_actStyle8 = nullptr;
    QAction *m_actStyle10 = nullptr;
    QAction *m_actStyle12 = nullptr;
    QAction *m_actStyle14 = nullptr;
    QAction *m_actStyle12Bold = nullptr;
    QAction *m_actStyle14Bold = nullptr;
    QAction *m_actBold = nullptr;
    QAction *m_actItalic = nullptr;
    QAction *m_actModifyDefaultStyle = nullptr;
    QAction *m_actRowHeight = nullptr;
    QAction *m_actAllRowHeights = nullptr;
    QAction *m_actResetRowHeights = nullptr;
    QAction *m_actPageBreak = nullptr;
    QAction *m_actExtractRows = nullptr;
    QAction *m_actOpenInvoiceLink = nullptr;
    QAction *m_actContext = nullptr;
    QAction *m_actEdit = nullptr;
    QList<QAction *> m_actions;

    QMenu *m_menuEdit = nullptr;
    QMenu *m_menuData = nullptr;
    QMenu *m_menuFormat = nullptr;
    QMenu *m_menuExport = nullptr;
};
