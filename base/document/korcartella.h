#pragma once

#include "base/document/parametricartella.h"
#include "base/table/idocumentotabella.h"
#include "base/table/rigalist.h"
#include "base/services/tipofile.h"
#include "system/contcampo.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class CalcolatoreHash;
class KDTabDati;
class KorAction;
class KorDataUnit;
class LangModule;
class ListaInfo;
class ListaOperazioniUndo;
class Vista;
class MarksDefinition;
class ParametriNuovaCartella;
class StoriaUndo;
class TextDef;

// One open document: owns its data units, its undo history and its
// application object, and keeps the modified state that the units report into,
// its file state and its names. The document manager owns the document;
// everything else reaches it through the manager.
class KorCartella : public QObject, public IDocumentoTabella
{
    Q_OBJECT

public:
    // Table ids the document treats specially.
    static constexpr int IdTabellaSyskey = 50;
    static constexpr int IdTabellaDocumenti = 60;
    static constexpr int IdTabellaParametri = 61;
    static constexpr int IdTabellaLavoro = 1000;
    static constexpr int IdTabellaTestiMemorizzati = 1001;
    static constexpr int IdTabellaArchivio = 1002;
    static constexpr int IdPrimaTabellaUtente = 20000;
    static constexpr int IdUltimaTabellaUtente = 21998;
    static constexpr int IdPrimaTabellaCopia = 22000;
    // Order number below which GetDataUnitPrecedente(nullptr) looks.
    static constexpr int OrdineMassimo = 9999;
    // Special kind of the system-information document.
    static constexpr int TipoSpecialeInfoSistema = 10;
    // Further row lists kept with the document, ids 1 to NumeroListeCartella.
    static constexpr int NumeroListeCartella = 5;
    static constexpr int TentativiPassword = 3;
    static constexpr int LunghezzaMassimaTitolo = 90;

    // Base data with their defaults.
    KorCartella();
    // A new document: base data from the parameters.
    explicit KorCartella(const ParametriNuovaCartella &parametri);
    ~KorCartella() override;

    KorCartella(const KorCartella &) = delete;
    KorCartella &operator=(const KorCartella &) = delete;

    KorCartella *GetCartella() override { return this; }

    // Data units.
    // Takes ownership; null is ignored (false). Neither id nor presence is checked.
    bool AggiungiDataUnit(KorDataUnit *unit);
    // Takes the unit out (by pointer); differita hands it to KorDataUnit::Elimina,
    // else deletes it now.
    bool RimuoviDataUnit(KorDataUnit *unit, bool differita);
    // Every unit with that id; true when at least one was found.
    bool RimuoviDataUnitId(int id, bool differita);
    KorDataUnit *TrovaDataUnitId(int id) const;
    // The unit with that id when it is a table, else null.
    KDTabDati *GetDataUnit(int id) const;
    // Texts of the tables present in both documents, taken from the other
    // one: XML names of tables, columns and views always; table names,
    // column names and headers and view names when both use one language.
    void AggiornaTestiDa(const KorCartella *altro);
    // First unit whose XML name (or name) compares equal.
    KorDataUnit *TrovaDataUnit(const QString &nomeXml, bool senzaMaiuscole) const;
    KorDataUnit *TrovaDataUnitNome(const QString &nome, bool senzaMaiuscole) const;
    int GetNumeroDataUnit() const { return m_dataUnits.size(); }
    // Grows at every change of the unit list: a lookup kept while it stays
    // the same gives what a new one would. Lives as long as the document.
    const quint64 &GetVersioneDataUnit() const { return m_versioneDataUnit; }
    int GetNumeroTabelleVisibili() const;
    // Display order: by order number then id, or by id then order number;
    // equal keys keep the list order. soloSalvate skips units without salvaDati.
    QList<KorDataUnit *> GetListaDataUnitOrdinata(bool soloSalvate, bool perId) const;
    // The same reduced to the tables.
    QList<KDTabDati *> GetListaDataUnit(bool soloSalvate, bool perId) const;
    // The unit with the largest order number below that of unit (below
    // OrdineMassimo for null); the first in the list among equals.
    KorDataUnit *GetDataUnitPrecedente(const KorDataUnit *unit) const;
    void ResetViste();

    // Modification state.
    bool IsModificata() const { return m_modificata; }
    // False also clears the modified flag of every unit.
    void SetModificata(bool modificata) override;
    // Seconds since program start of the last change; 0 while unmodified.
    int GetOraModifica() const { return m_oraModifica; }
    // Seconds since program start of the last save or autosave; 0 without one.
    int GetOraSalvataggio() const { return m_oraSalvataggio; }
    void SetOraSalvataggio();
    bool IsSolaLettura() const { return m_solaLettura; }
    // Emits CartellaModified with the unchanged modified flag, so captions refresh.
    void SetSolaLettura(bool solaLettura);
    // Read from a file of an older format; cleared by a save and by SetSenzaNome.
    bool IsConvertita() const { return m_convertita; }
    void SetConvertita(bool convertita) { m_convertita = convertita; }
    // Makes the document untitled: unlocks and forgets the file name (kept as
    // source name when mantieniOrigine), clears read-only and converted, and
    // takes the next untitled sequence number.
    void SetSenzaNome(bool mantieniOrigine);
    // Sequence number of an untitled document (base data); 0 until SetSenzaNome.
    int GetNumeroSenzaNome() const { return m_parametri.numeroSenzaNome; }

    // Names and paths.
    // Holds the file name (empty for an untitled document) and the file lock.
    TipoFile &GetTipoFile() { return m_tipoFile; }
    const TipoFile &GetTipoFile() const { return m_tipoFile; }
    QString GetNomeFile() const { return m_tipoFile.GetNomeFile(); }
    // Folder of the file with its trailing "/", else the default folder.
    QString GetCartellaFile() const;
    QString GetCartellaDefault() const { return m_cartellaDefault; }
    // Refused (false) while the document has a file name.
    bool SetCartellaDefault(const QString &cartella);
    // The name moved into the document's folder.
    QString AggiungiPathCartella(const QString &nome) const;
    // nome taken relative to the folder of the file, else of the default
    // folder, else of the user's documents location.
    QString GetPercorsoAssoluto(const QString &nome) const;
    // nome relative to the folder of the file.
    QString GetPercorsoRelativo(const QString &nome) const;
    // The proposed file name from its parts: the file name; else the source
    // name's last component in the folder (the documents location when the
    // folder is inside the temporary folder); else the application name, " - "
    // and the untitled number above 0, and ".ac2" when conEstensione, made a
    // valid file name.
    static QString ComponiNomeFileProposto(const QString &nomeFile,
                                           const QString &nomeOrigine,
                                           const QString &cartella,
                                           const QString &nomeApplicazione,
                                           int numeroSenzaNome,
                                           bool conEstensione);
    // The caption from its parts: the file name (without folder unless
    // percorsoCompleto); else the left header and " - " right header; else the
    // proposed name without extension. Names are shortened to
    // LunghezzaMassimaTitolo; read only appends "[Read only]".
    static QString ComponiTitolo(const QString &nomeFile,
                                 bool percorsoCompleto,
                                 const QString &intestazioneSinistra,
                                 const QString &intestazioneDestra,
                                 const QString &nomeProposto,
                                 bool solaLettura);
    // The file name; else a name from the source file name; else the
    // application's name for the document's file type.
    QString GetNomeFileProposto(bool conEstensione) const;
    QString GetTitolo(bool percorsoCompleto) const;
    QString GetNomeFileOrigine() const { return m_nomeFileOrigine; }
    void SetNomeFileOrigine(const QString &nome) { m_nomeFileOrigine = nome; }
    QString GetFileAutosave() const { return m_fileAutosave; }
    void SetFileAutosave(const QString &path) { m_fileAutosave = path; }

    // Use count; the manager deletes the document when it falls to zero.
    void AddRef() { ++m_useCount; }
    void Release() { --m_useCount; }
    int GetRef() const { return m_useCount; }
    // Closed by the manager while it still had users: out of the list of open
    // documents, alive until its last user lets go. Its holders see it closed.
    bool IsChiusa() const { return m_chiusa; }
    void SetChiusa() { m_chiusa = true; }

    // Null until the application object is set.
    KorAction *GetApplicazione() const override { return m_applicazione.get(); }
    // Takes ownership; a previous application object is deleted.
    void SetApplicazione(KorAction *applicazione);
    void AggiornaApplicazione();
    // The application first, then every saved unit in display order by id.
    void AggiornaStato(CalcolatoreHash &calcolatore);

    // The document's undo history, made on first use.
    StoriaUndo *GetStoriaUndo();
    void ImpostaTabellaCancellazione(KDTabDati *tabella) override;

    // Base data, mirrored in the settings table.
    ParametriCartella &GetParametri() { return m_parametri; }
    const ParametriCartella &GetParametri() const { return m_parametri; }
    // Replaces the base data as one change and marks the document modified;
    // with a step, the step can put the previous base data back.
    virtual void ModificaImpostazioni(const ParametriCartella &nuovi, ListaOperazioniUndo *passo);
    // Fills new-document parameters from the document, then lets the application add its own.
    void GetParametriNuovaCartella(ParametriNuovaCartella *parametri) const;

    // Module of the document language (never null once the base data hold a locale).
    LangModule *GetLangModule() const { return m_parametri.GetLangModule(); }
    LangModule *GetLangModuleCreazione() const;
    // The item's text in the document language.
    QString GetTesto(const TextDef &testo) const;

    // Table a new window of the document shows first; 0 until the application sets it.
    int GetIdTabellaIniziale() const { return m_idTabellaIniziale; }
    void SetIdTabellaIniziale(int id) { m_idTabellaIniziale = id; }
    int GetSecondoIntero() const { return m_secondoIntero; }
    void SetSecondoIntero(int valore) { m_secondoIntero = valore; }
    int GetTipoSpeciale() const { return m_tipoSpeciale; }
    void SetTipoSpeciale(int tipo) { m_tipoSpeciale = tipo; }

    // Version texts carried by the file; creation starts as the running program's.
    QString GetVersioneCreazione() const { return m_versioneCreazione; }
    void SetVersioneCreazione(const QString &v) { m_versioneCreazione = v; }
    QString GetVersioneUltimoSalvataggio() const { return m_versioneUltimoSalvataggio; }
    void SetVersioneUltimoSalvataggio(const QString &v) { m_versioneUltimoSalvataggio = v; }
    QString GetVersioneMassimaSalvataggio() const { return m_versioneMassimaSalvataggio; }
    void SetVersioneMassimaSalvataggio(const QString &v) { m_versioneMassimaSalvataggio = v; }
    QString GetVersioneMinima() const { return m_versioneMinima; }
    void SetVersioneMinima(const QString &v) { m_versioneMinima = v; }
    // Highest of the oldest file version, the application's and the minimum version.
    QString GetVersioneCompatibilita() const;

    // Saving. SalvaFile writes the document to nomeFile through a save file,
    // keeping the previous version as ".bak" when backup and the program's
    // "CreateBackup" allow; a failure leaves the file on disk as it was.
    // False at once while another save runs.
    bool SalvaFile(const QString &nomeFile, bool mostraMessaggi, bool backup);
    bool Salva();
    // Writes a new autosave copy, then removes the previous one; the document
    // stays modified. True without writing for an untitled document.
    bool SalvaFileAutomatico();
    // Deletes the current autosave copy and takes the document out of the
    // program's autosave list; false (path kept) when the file stays.
    bool CancellaFileAutosave();
    void PreparaSalvataggio();

    // Held for the whole of a save; a save gives up at once when it is taken.
    QMutex &GetMutexSalvataggio() { return m_mutexSalvataggio; }
    bool IsInSalvataggio();

    // Numbered texts kept with the document; an empty text removes one.
    QString GetProprieta(int numero) const;
    void SetProprieta(int numero, const QString &testo);
    const ContCampo &GetListaProprieta() const { return m_proprieta; }
    void SetListaProprieta(const ContCampo &proprieta) { m_proprieta = proprieta; }

    // The further row lists 1..NumeroListeCartella; null for another id.
    RigaList *GetRigaListCartella(int idLista);

    // The settings table (id 50); null until created or linked. Until then the
    // settings and base-data roads use the table with id 50, if any.
    KDTabDati *GetTabellaImpostazioni() const { return m_tabellaImpostazioni; }
    // The linked settings table, else the unit with the settings id (before linking).
    KDTabDati *TabellaImpostazioni() const override;
    void SetTabellaImpostazioni(KDTabDati *tabella) { m_tabellaImpostazioni = tabella; }
    // Links the settings table after a file was read, then asks the
    // application; false without a table 50.
    bool CollegaTabelle();

    // Settings rows keyed by section, subsection and key. Without a settings
    // table nothing is found and nothing is written (false). The out-value is
    // reset first.
    bool LeggiImpostazione(QString *valore,
                           const QString &sezione,
                           const QString &sottosezione,
                           const QString &chiave) const;
    bool LeggiImpostazioneInt(int *valore,
                              const QString &sezione,
                              const QString &sottosezione,
                              const QString &chiave) const;
    bool LeggiImpostazioneLong(long *valore,
                               const QString &sezione,
                               const QString &sottosezione,
                               const QString &chiave) const;
    bool LeggiImpostazioneBool(bool *valore,
                               const QString &sezione,
                               const QString &sottosezione,
                               const QString &chiave) const;
    bool ScriviImpostazione(const QString &valore,
                            const QString &sezione,
                            const QString &sottosezione,
                            const QString &chiave);
    bool ScriviImpostazioneInt(int valore,
                               const QString &sezione,
                               const QString &sottosezione,
                               const QString &chiave);

    // Password check against the base data (a document without password
    // matches only an empty text).
    bool VerificaPassword(const QString &dato);
    // corrisponde answers whether an upper-cased text matches the password.
    // An empty dato asks with the password box up to TentativiPassword times;
    // every refusal is added to the message list for the document.
    bool VerificaPassword(const QString &dato,
                          const std::function<bool(const QString &)> &corrisponde);

    void EmettiDefaultFontChanged() { emit DefaultFontChanged(); }

    // Base data, then the application's and the units' settings, to and from
    // the settings table; reading a different default style emits DefaultFontChanged.
    void ScriviDatiBase();
    void LeggiDatiBase();
    // Writes the rows edited in the derived views 1001 and 1002 back into the
    // source list each was made from (source table in attributo23, list id in
    // attributoNonSalvato); a view whose source is gone stays as it is.
    void GetTabelleModificate();
    // Refreshes the derived views from their source lists: all of them with
    // idSorgente 0, else those made from that table and list.
    void AggiornaTabelleDerivate(int idSorgente, int lista);

    // File information (korcartella_info.cpp): the document's rows, then the
    // application's, shown in the read-only work table 1000.
    void GetInfoFile(ListaInfo *info);
    KDTabDati *CreaTabellaInfoFile();
    // Name, counts by row state and, over the fields listed in campiHash
    // (entries 1, 2 ... hold field numbers), the hashes of one table.
    void AggiungiInfoTabella(ListaInfo *info, KDTabDati *tabella, const ContCampo &campiHash);
    // Table 1000 made or reused, with fresh views and no rows.
    KDTabDati *CreaTabellaInfo(ListaInfo *info);
    // The columns and views of the file-information table, for another table
    // that shows information rows.
    void ImpostaVisteInfo(KDTabDati *tabella) const;
    void AggiornaTabellaInfo(ListaInfo *info);

    // Row editing with undo (korcartella_righe.cpp). Rows are copied in; the
    // application's row hooks run around every row change. A step given by the
    // caller is only filled; a step made here is pushed into the history on
    // success. With conUndo false (or undo disabled) nothing is recorded.
    // Copies of righe at the end, as one step described by testo.
    bool
    AggiungiRighe(KDTabDati *tabella, const RigaList &righe, bool conUndo, const TextDef &testo);
    // A position outside 0..rows appends. False for a null table or no rows.
    bool InserisciRighe(KDTabDati *tabella,
                        int posizione,
                        const RigaList &righe,
                        bool conUndo,
                        ListaOperazioniUndo *passo = nullptr);
    // The empty row a value written after the last row needs, appended without row hooks;
    // recorded in passo when given. False for a read-only table.
    static bool AggiungiRigaPerScrittura(KDTabDati *tabella, ListaOperazioniUndo *passo, int ncd);
    // The same as one step of the history.
    bool AggiungiRigaVuotaConUndo(KDTabDati *tabella, int ncd);
    // Rows prima..prima+numero-1 cut to the last row (numero < 1: just prima).
    // Refused (message, nothing changed) for a read-only table or a protected
    // row in the range. A table left empty gets one empty row.
    bool EliminaRighe(KDTabDati *tabella, int prima, int numero, bool conUndo);
    // Scattered rows, deleted run by run from the last run up. Refused when a
    // row between the lowest and highest index is protected.
    bool EliminaRigheSelezionate(KDTabDati *tabella,
                                 QList<int> indici,
                                 bool conUndo,
                                 ListaOperazioniUndo *passo = nullptr);
    // Each row replaces the table row with the same row id; rows whose id is
    // not in the table are skipped.
    bool SostituisciRighe(KDTabDati *tabella,
                          const RigaList &righe,
                          bool controllaProtette,
                          bool conUndo,
                          ListaOperazioniUndo *passo = nullptr);
    // One row replaced as one "Edit" step; false when the row does not exist or
    // the application refuses the change (then no step is recorded).
    bool ModificaRiga(KDTabDati *tabella, int riga, const TipoRiga &nuova);
    // Carries a columns setup of table idTabella over to the tables made from
    // it (their source table is idTabella): the columns deleted in vista lose
    // their data there and leave their views; each changed table's rows and
    // views go into passo first when one is given.
    void AdattaTabelleVista(int idTabella, const Vista &vista, ListaOperazioniUndo *passo);
    // Adds a snapshot of the table's main rows and view set (with the settings
    // rows, and with every further row list) to passo; returns passo.
    ListaOperazioniUndo *RegistraUndoTabella(ListaOperazioniUndo *passo,
                                             KDTabDati *tabella,
                                             bool conImpostazioni,
                                             bool conListe);
    // Pushes one step holding the settings rows and every table; null while
    // undo is disabled. Bulk commands call it before they change the document.
    ListaOperazioniUndo *RegistraUndoDocumento(const TextDef &testo);
    // Pushes one step holding the settings rows of that section and subsection
    // (and key), or all of them when either is empty; false while undo is disabled.
    bool RegistraUndoImpostazioni(const TextDef &testo,
                                  const QString &sezione,
                                  const QString &sottosezione,
                                  const QString &chiave);

    // Copying, merging and comparing with another open document
    // (korcartella_unisci.cpp). Messages go to the message list.
    // A new registered document of this one's type holding copies of its base
    // data, tables and rows; null when none could be made.
    KorCartella *CreaCartellaSimile();
    // The same, then the new application clears its computed data with the
    // negations of the three flags.
    KorCartella *CreaCartellaSimileAzzera(bool primo, bool secondo, bool terzo);
    // Headers, country, default style, hash method, address, extension
    // properties and row marks; free variables are added when their name is
    // new here. Decimals, locales and the password stay.
    void CopiaImpostazioniDa(KorCartella *altra, int opzione);
    // Adds the tables "Documents", "Parameters" and the user tables that
    // altra has and this document lacks, empty.
    void CopiaTabelleDa(KorCartella *altra);
    // Every unit takes the content of altra's unit with the same id (a user
    // table: with the same XML name).
    bool CopiaDatiDa(KorCartella *altra);
    // Merges altra into this document as one undoable step. Every question is
    // asked before anything changes; a Cancel leaves the document as it was,
    // No to the base-data question merges without them (row marks still come).
    bool UnisciCartella(KorCartella *altra,
                        int opzioneImporta,
                        bool chiediDatiBase,
                        int opzioneImpostazioni,
                        bool ricalcola);
    // The tables' part of a merge; opzione non-zero imports system fields too.
    void ImportaTabelleDa(KorCartella *altra, int opzione);
    // Records altra's file name and makes the empty differences table. The
    // caller's use of altra is given back on every way out.
    KDTabDati *ConfrontaCartella(KorCartella *altra);
    // The document-level tables of altra that this document lacks, added empty
    // (as CopiaTabelleDa), for a document made from altra.
    void AggiornaListaTabelle(KorCartella *altra);
    // Every table that altra has too (by id) takes its name, heading and
    // place in the order of tables.
    void RinominaTabelle(const KorCartella *altra);
    // Every saved table of this document but the settings and those in
    // escluse takes the row lists of altra's table with the same id (a user
    // table: with the same name) and the user columns it lacks; its own
    // columns and views stay. Other units import altra's data.
    void CopiaRigheDa(const KorCartella *altra, const QList<int> &escluse);

signals:
    // At the start of destruction, while the units still exist.
    void CartellaDeleted();
    // Closed by the manager while still in use; the holders let it go.
    void CartellaChiusa();
    void CartellaModified(bool isModified);
    void DefaultFontChanged();
    void DefaultStyleChanged();
    // Empty id: undo or redo put back the settings rows and the base data were read again.
    void PreferitiChanged(QString id);
    void TabVisibilityChanged();

private:
    void TogliDataUnit(KorDataUnit *unit);

    QList<KorDataUnit *> m_dataUnits;
    quint64 m_versioneDataUnit = 0;
    bool m_solaLettura = false;
    int m_oraSalvataggio = 0;
    int m_oraModifica = 0;
    bool m_modificata = false;
    int m_idTabellaIniziale = 0;
    int m_secondoIntero = 0;
    TipoFile m_tipoFile;
    QString m_fileAutosave;
    QString m_cartellaDefault;
    QString m_nomeFileOrigine;
    std::unique_ptr<StoriaUndo> m_storiaUndo;
    int m_useCount = 0;
    bool m_chiusa = false;
    QMutex m_mutexSalvataggio;
    QString m_versioneCreazione;
    QString m_versioneUltimoSalvataggio;
    QString m_versioneMassimaSalvataggio;
    QString m_versioneMinima;
    bool m_convertita = false;
    ParametriCartella m_parametri;
    ContCampo m_proprieta;
    std::array<RigaList, NumeroListeCartella> m_listeCartella;
    KDTabDati *m_tabellaImpostazioni = nullptr;
    std::unique_ptr<KorAction> m_applicazione;
    int m_tipoSpeciale = 0;

    // Row marks (korcartella_marks.cpp): the catalogue of the base data's JSON
    // text, read again only when that text changes. Setting it writes the text
    // and returns whether it changed; marking the document modified is the caller's.
public:
    const MarksDefinition &GetMarksDefinition() const override;
    bool SetMarksDefinition(const MarksDefinition &marks) override;

private:
    mutable std::shared_ptr<MarksDefinition> m_marks;
    mutable QString m_testoMarks; // the text m_marks was read from
};
