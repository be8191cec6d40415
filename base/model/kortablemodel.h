#pragma once

#include "base/table/campomimetype.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class KDTabDati;
class KorSortfilterProxyModel;
class LangModule;
class MarksDefinition;
class ModificaStileRiga;
class QBrush;
class QFont;
class SelezioneTabella;
class WaitToolGuard;

// The Qt table model of one table data unit. Model rows are the rows of the
// table's main list, followed by one empty append row when the table takes new
// rows; model columns are the columns of a private copy of the table's current
// view, hidden ones included. Cell writes go through the table with undo; the
// table's change signals come back as model signals. The table is not owned and
// must outlive the model.
class KorTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Custom item roles (Qt::UserRole is 256).
    enum Ruolo : int {
        RuoloColonna = Qt::UserRole + 1,      // TipoColonna, invalid for an invalid column
        RuoloIdTabella = Qt::UserRole + 2,    // int
        RuoloApplicazione = Qt::UserRole + 3, // KorAction *, invalid without one
        RuoloStileRiga = Qt::UserRole + 4,    // int style code
        RuoloCambioPagina = Qt::UserRole + 5, // uint 0/1
        RuoloNonEditabile = Qt::UserRole + 6, // AppMsg id as text, empty when editable
        RuoloACapo = Qt::UserRole + 7,        // uint 0/1 (word wrap)
        RuoloTestoInterno = Qt::UserRole + 9, // stored text, unconverted
    };

    // Result of a paste from the clipboard.
    enum RisultatoIncolla : int {
        pasteOk = 0,
        protectedRow = 1,
        protectedTable = 2,
        beyondLimits = 3,
    };

    explicit KorTableModel(QObject *parent = nullptr);
    explicit KorTableModel(KDTabDati *tabDati, QObject *parent = nullptr);
    ~KorTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant
    headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section,
                       Qt::Orientation orientation,
                       const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Connects the table's change signals and takes its current view. Called once,
    // by the constructor that takes a table.
    void SetTabDati(KDTabDati *tabDati);
    KDTabDati *GetTabDati() const { return m_tabDati; }
    const Vista &GetVista() const { return m_vista; }

    // An empty column definition out of range.
    TipoColonna GetColonna(int colonna) const;
    // An empty row without a table or outside the main list.
    TipoRiga GetRiga(int riga) const;
    // False without a table or for an invalid column.
    bool GetTestoCella(int riga, int colonna, QString &testo) const;
    // A row outside the main list is taken as 0; invalid when no column has the ncd.
    QModelIndex GetIndexDaNcd(int riga, int ncd) const;
    // The attachments of a Mime cell; empty for other types.
    CampoMimeType GetCampoMime(const QModelIndex &index) const;
    bool IsCambioPagina(int riga) const;
    bool IsEditabile(const QModelIndex &index) const;
    // At or past the end of the main list (the append row).
    bool IsRigaNuova(int riga) const;
    bool IsRigaProtetta(int riga) const;
    // 0 without a table.
    int GetNrVista() const;
    // Takes the stored view with that number and makes it current, inside a model reset.
    void SetVista(int nrVista);
    // In the working view and in the stored view of the same number; marks the
    // document modified.
    void SetAttributoColonna(int ncd, int nrAttributo, const QString &testo);
    // Each returns the given column when there is none.
    int ColonnaVisibileSuccessiva(int colonna) const;
    int ColonnaVisibilePrecedente(int colonna) const;
    // -1 when no column is visible.
    int UltimaColonnaVisibile() const;
    int RigaSuccessiva(int riga) const;
    int RigaPrecedente(int riga) const;
    // rowCount() - 1: the append row when shown; -1 for an empty table without one.
    int getLastVisibleRow() const;
    // Writes one cell (stored text) as one "Edit" step when conUndo; a write on
    // the append row appends a table row first.
    bool SetCampoDati(int riga, int colonna, const QString &testo, bool conUndo);
    // Made on first call with that parent, deleted with the model.
    KorSortfilterProxyModel *GetProxyModel(QObject *parent);

    // Edit-bar preview: the display text of that cell is the text until cleared.
    void SetEditPreview(const QModelIndex &index, const QString &testo);
    void ClearEditPreview() { SetEditPreview(QModelIndex(), QString()); }
    QModelIndex GetEditIndex() const { return m_editIndex; }
    QString GetEditText() const { return m_editText; }

    // Row commands (kortablemodel_righe.cpp). Each records at most one undo step;
    // the append row is skipped by all but RigheInserisci.
    void SetCambioPagina(int riga, bool flag);
    bool CampoRiprendiDaSopra(const QModelIndex &sorgente, const QModelIndex &destinazione);
    // The row is clamped to the end of the main list.
    bool RigheInserisci(int riga, int numero, const QModelIndex &corrente);
    // The returned wait level stays open until the caller drops it.
    std::unique_ptr<WaitToolGuard> RigheStileImposta(int rigaCorrente,
                                                     const SelezioneTabella &selezione,
                                                     const ModificaStileRiga &modifica);
    void RigheProtezioneImposta(int prima, int ultima, int valore);
    // A colour every selected row already has, or an invalid one, removes that colour.
    // tipoColore: 0 foreground, 1 background.
    void
    RigheMarkColoreImposta(const SelezioneTabella &selezione, const QColor &colore, int tipoColore);
    // Cyclic; the given row when no other row has a defined mark.
    int TrovaMarkSuccessivo(int riga) const;
    // idTesto: the AppText id describing the step.
    void CelleCancella(const QModelIndexList &indici, int idTesto);
    void RigheSvuota(const QModelIndexList &indici, int idTesto);
    // Sum of the Number and Amount cells and the count of non-empty ones; empty
    // text and 0 for fewer than two indexes.
    QString SommaSelezione(const QModelIndexList &indici, int *numero = nullptr) const;

signals:
    void RigaAppendedOnSetCampoDati();

protected slots:
    void bdtBeginInsertRows(int prima, int numero);
    void bdtBeginRemoveRows(int prima, int numero);
    void bdtBeginResetTable();
    void bdtColumnDataChanged(int ncd);
    void bdtFieldDataChanged(int riga, int ncd);
    void bdtEndInsertRows();
    void bdtEndRemoveRows();
    void bdtEndResetTable();
    void bdtHeaderDataChanged(Qt::Orientation orientamento, int prima, int numero);
    void bdtHeaderDataChanged(Qt::Orientation orientamento, int prima);
    void bdtResetTable();
    void bdtRowDataChanged(int riga, int numero);
    void bdtRowDataChanged(int riga);
    void bdtAllDataChanged();

private:
    int NumeroRigheTabella() const;
    // The column at a model position, or null out of range.
    const TipoColonna *Colonna(int colonna) const;
    // The row at a model row inside the main list, or null.
    const TipoRiga *Riga(int riga) const;
    // Stored text of a cell; empty for an invalid column or outside the list.
    QString TestoInterno(int riga, const TipoColonna &colonna) const;
    // Display text of a non-empty date cell, formatted once per row and kept
    // while the row's stored text and what the format depends on stay the same.
    QString TestoData(int riga, int colonna, const QString &testo, const TipoColonna &def) const;
    QString MotivoNonEditabile(int riga, const TipoColonna &colonna) const;
    // Copies the table's current view into m_vista and makes it current.
    void CopiaVistaCorrente();
    QVariant DataFont(int riga, const TipoColonna &colonna) const;
    // The row style whose font a cell shows.
    int StileFont(int riga, const TipoColonna &colonna) const;
    QVariant DataForeground(int riga, const TipoColonna &colonna) const;
    QBrush SfondoRiga(int riga) const;
    QFont FontIntestazione() const;
    void AggiornaApplicazione() const;
    // The colour of a type (0 text, 1 background) of the mark with that id in the
    // document's marks; invalid when there is none.
    QColor ColoreMark(int markId, int tipoColore) const;
    // The document's marks catalogue; null without a document.
    const MarksDefinition *Marks() const;
    // Deletes rows of the main list through the document, with undo.
    bool EliminaRigheDocumento(int prima, int numero);

    // The row count the views last heard of; rows that came or went inside a
    // held-back notification of the table show up as a difference here.
    void RicordaRighe() { m_righeAnnunciate = rowCount(); }

    KDTabDati *m_tabDati = nullptr;
    int m_righeAnnunciate = 0;
    QPointer<KorSortfilterProxyModel> m_proxy;
    Vista m_vista;
    QModelIndex m_editIndex;
    QString m_editText;

    // The date texts shown, by model column: each row's stored text with its
    // display text, valid for the format, language and shared date pattern
    // they were made with. The display text is a function of these alone, so
    // row and column changes need no invalidation: a row whose stored text
    // differs is formatted again.
    struct TestoMostrato
    {
        QString interno;
        QString mostrato;
    };
    struct TestiData
    {
        QString formato;
        const LangModule *lingua = nullptr;
        const void *impostazioni = nullptr;
        QString formatoCondiviso;
        std::vector<TestoMostrato> righe;
    };
    mutable std::vector<TestiData> m_testiData;

public:
    // Clipboard (kortablemodel_appunti.cpp)
    // Copies the bounding rectangle of the selection in every clipboard format.
    void copyToClipboard(const SelezioneTabella &selezione);
    void copyRangeToClipboard(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna);
    // The formats of one copy on new mime data that the caller owns; null without a table.
    class QMimeData *
    CreaMimeDataAppunti(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna) const;
    // Pastes the clipboard at the current index, or into the selection repeating
    // a smaller block; every refusal comes before any change. One undo step.
    RisultatoIncolla pasteFromClipboard(const QModelIndex &corrente,
                                        const SelezioneTabella &selezione,
                                        bool inserisci,
                                        QModelIndex &indiceFinale);
    // The paste of mime data that need not be the clipboard's.
    RisultatoIncolla IncollaMimeData(const class QMimeData *dati,
                                     const QModelIndex &corrente,
                                     const SelezioneTabella &selezione,
                                     bool inserisci,
                                     QModelIndex &indiceFinale);
    static QList<QStringList> parseTabText(const QString &testo);
    static QList<QStringList> parseHtmlTable(const QString &testo);
    // Tells this model from every other live model of the process on the clipboard.
    qulonglong GetIdAppunti() const { return m_idAppunti; }

private:
    static qulonglong NuovoIdAppunti();
    qulonglong m_idAppunti = NuovoIdAppunti();

public:
    // Find and replace (kortablemodel_trova.cpp)
    // The cell's text in the record's text form contains the find text; the
    // tested text stays in the record.
    bool CellaCorrisponde(int riga, int colonna, struct StruFindReplace &find) const;
    // Replaces in the text CellaCorrisponde left in the record: the stored value
    // as it is, the displayed form through its way back; the formatted form is
    // not written back. passo, when given, gets the row as it was.
    bool SostituisciInCella(int riga,
                            int colonna,
                            StruFindReplace &find,
                            class ListaOperazioniUndo *passo);
    // Finding: the matches, each listed in the program's FindMgr. Replacing:
    // the cells really changed, as one undo step.
    int TrovaTutti(StruFindReplace &find, const SelezioneTabella &selezione, bool sostituisci);
    // From the record's start cell through the area, wrapping once; the match
    // goes into the record's found position.
    bool TrovaSuccessivo(StruFindReplace &find, const SelezioneTabella &selezione, bool indietro);

private:
    struct AreaRicerca
    {
        int primaRiga = 0;
        int ultimaRiga = -1;
        int primaColonna = 0;
        int ultimaColonna = -1;
    };
    // The selection's rectangle with the selection-only flag and more than one
    // selected cell, else every row of the main list and every column.
    AreaRicerca GetAreaRicerca(const StruFindReplace &find,
                               const SelezioneTabella &selezione) const;
};
