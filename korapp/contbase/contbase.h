#pragma once

#include "base/services/koraction.h"
#include "base/table/columndef.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/statoblocco.h"
#include "system/contcampo.h"
#include "system/tipocampoconparti.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <functional>
#include <initializer_list>
#include <memory>

class ContCassa;
class ContDoppia;
class DatiRinomina;
class ICalcoloJournal;
class InfoMessages;
class JournalTransactions;
class JournalTransactionsParam;
class KDTabDati;
class KorPairModel;
class ListaInfo;
class LetturaImporto;
class ListaOperazioniUndo;
class SmartListModel;
class SmartFillBase;
class WaitTool;
class KorCartella;
class ListaContCampo;
class ListaInfo;
class TipoColonna;
class ParametriNuovaCartella;
class ParametriCartella;
class RiferimentoConto;
class SommeRegistrazioni;
class TipoContiBase;
class TipoFileApp;
class TipoMovBase;
class TipoMovDoppia;
class TipoRiga;
class TipoRigaCodIva;
class TipoRigaItems;
class Vista;
class IPreferiti;
class ProspettoParam;
namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// Check accounting.
class Parametri_ControllaConta;

// The application object of every accounting document: its accounting
// settings, direct pointers to its accounting tables and the caches built from
// them. Never created alone: each subclass constructor runs this one, then
// sets the kind flags from the file type (ImpostaTipoContabilita).
class ContBase : public KorAction
{
    Q_OBJECT

public:
    // Table ids of accounting documents.
    static constexpr int ID_TAB_CONTI = 100;
    static constexpr int ID_TAB_CATEGORIE = 101;
    static constexpr int ID_TAB_MOVIMENTI = 103;
    static constexpr int ID_TAB_CAMBI = 105;
    static constexpr int ID_TAB_BUDGET = 106;
    static constexpr int ID_TAB_ITEMS = 107;
    static constexpr int ID_TAB_CODICIIVA = 110;
    static constexpr int ID_TAB_RIASSUNTOIVA = 111;
    static constexpr int ID_TAB_SCHEDACONTO = 120;
    static constexpr int ID_TAB_TOTALI = 150;

    // Kinds held in tipoContabilita.
    static constexpr int TIPO_DOPPIA = 1;
    static constexpr int TIPO_CASSA = 2;

    // Section and subsection of the report print settings.
    static QString SezioneReport() { return QStringLiteral("CONTBASE"); }
    static QString SottosezioneReport() { return QStringLiteral("REPORT1"); }

    ContBase(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    // Gives back the previous-year documents it opened.
    ~ContBase() override;

    // The kind of the document's application (this object while the
    // document has none); false for an application that is no accounting.
    bool IsContDoppia() const;
    bool IsContCassa() const;
    bool IsEntrateUscite() const;
    bool IsLibroCassa() const;
    // The document's application (this object while the document has none)
    // as that kind, or null.
    ContDoppia *GetContDoppia() const;
    ContCassa *GetContCassa() const;
    // The same as an accounting application of any kind, or null.
    ContBase *GetApplicazioneContabile() const;

    // Entries of the structure commands that apply to the document: field 1
    // the command, 3 its text, 4 its code.
    void GetListaAvvisi(ListaContCampo &avvisi) override;
    void GetCaratteristiche(ParametriNuovaCartella &parametri) override;
    // Merge rules for rows coming from the same table of another document:
    // locked transactions arrive unlocked, accounts and groups already present
    // and VAT codes with the same values are skipped.
    bool ConsentiAggiungi(KDTabDati *tabella, TipoRiga &riga) override;
    void Chiudi() override;
    // The rounding mode of the document, for both currency roundings too.
    void SetVersioneDati(int versione) override;
    void LeggiImpostazioni() override;
    void ScriviImpostazioni() override;
    QString GetTestoApplicazione() override;
    bool ConsentiLettura(bool interattivo) override;
    // Links the tables by id; false when one the kind needs is missing.
    bool CollegaTabelle() override;
    bool AggiornaDopoLettura() override;

    // Own operations. errori receives whether a row has an error.
    virtual bool VerificaMovimenti(bool &errori);
    virtual void RicalcolaMovimenti();
    // A payment completed from an open invoice; nothing in the base.
    virtual bool CompletaRigaDaTesto(const PosizioneCella &posizione,
                                     const QString &testo,
                                     const QString &testoPrecedente);

    // A copy of the row, or an empty row outside the list.
    static TipoRiga RigaAlIndice(const RigaList &righe, int indice);
    static QPair<QString, QString>
    CercaClienteFornitore(const QMap<QString, QPair<QString, QString>> &mappa,
                          const QString &chiave,
                          const QPair<QString, QString> &predefinito);

    // Tables and column sets shared by the accounting applications
    // (contbase_colonne.cpp). Texts come in the document's language; a column
    // builder appends its columns to the view in order, each a built-in column.
    static constexpr int ID_TAB_FATTURE = 162;
    enum TipoVistaIva : int {
        VISTAIVA_MINIMA = 1,
        VISTAIVA_PARZIALE = 2,
        VISTAIVA_COMPLETA = 3,
    };
    // The document's language and amount rounding (the program language and
    // the default rounding without a document).
    ParametriColonne GetParametriColonne() const;
    // The system columns and the columns of an accounting report file:
    // Group, Account (hidden), Description, Gr and the three printing flags.
    static void CreaColonneProspetto(Vista &vista, const ParametriColonne &parametri);
    // Date, the budget columns (budget only), documents, the item (with
    // quantity columns or for the budget), description (narrower with VAT), notes.
    void CreaColonneMovimentiBase(Vista &vista, bool budget) const;
    void CreaColonneBlocco(Vista &vista) const;
    void CreaColonneCentriCosto(Vista &vista) const;
    void CreaColonneScadenze(Vista &vista) const;
    // All hidden; the VAT amount type 1131 is protected unless the user may change it.
    void CreaColonneIvaMovimenti(Vista &vista) const;
    // On a view holding the transaction VAT columns: renames it and appends
    // the protected VAT report columns.
    void CreaColonneRiassuntoIva(Vista &vista) const;
    void CreaColonneCodiciIva(Vista &vista) const;
    void CreaColonneItems(Vista &vista) const;
    // The contact columns of the Accounts table, hidden, at their account ncd.
    void CreaColonneIndirizzi(Vista &vista) const;
    // The seventy columns of the journal, 2000 to 2106, 1200 and 1123.
    void CreaColonneJournal(Vista &vista) const;
    // New tables, not yet added to the document.
    std::unique_ptr<KDTabDati> CreaTabItems() const;
    std::unique_ptr<KDTabDati> CreaTabCodiciIva() const;
    // Views 1, 15, 12, 13, 14 and, with currencies, 16, each from the base view.
    std::unique_ptr<KDTabDati> CreaTabRiassuntoIva(const Vista &vistaBase) const;
    // Adds table 162 to the document, or empties and rebuilds the one there,
    // with views from the journal columns; null without a Transactions table.
    KDTabDati *CreaTabFatture();
    static void ImpostaVistaIndirizzi(Vista &vista);
    void ImpostaVistaIva(Vista &vista, TipoVistaIva tipo) const;

    // Structure operations on the rows of the tables (contbase_struttura.cpp).
    // The DATEV columns of the Accounts table, added to view 18 when missing;
    // sets conColonneDatev once both exist. 1 when both are there afterwards,
    // 0 when not (no Accounts table). No undo: new documents call it too.
    int CreaColonneDatev();
    bool HasColonneDatev() const;
    // The structure command: nothing (the present state) when the flag is set
    // and both columns exist, else one undo step around CreaColonneDatev.
    int AggiungiColonneDatev();
    // The structure command ran on this open document and left both columns
    // (not stored: a reopened file starts without it).
    bool IsColonneDatevAggiunte() const { return m_colonneDatevAggiunte; }
    // The fields 1350 to 1499 leave the row.
    static void AzzeraCampiCalcolati(TipoRiga &riga);
    // Section (4) of an Accounts or Categories table: a row following a
    // marker row (section 0 or below beginning with "*") loses its section,
    // any other row that is no marker gets "*"; null does nothing.
    static void SegnaSezioniAsterisco(KDTabDati *tabella);
    // Each removes its fields from every row of the tables it names; a
    // missing table is skipped.
    void RimuoviDatiIva();
    void RimuoviDatiBudgetMovimenti();
    // RimuoviDatiIva when iva, RimuoviDatiBudgetMovimenti when quantita, with
    // one pass over the transactions for both.
    void RimuoviDatiNonUsati(bool iva, bool quantita);
    void RimuoviDatiIndirizzi();
    // The account belongs to the group through its chain of Gr and Group;
    // false when either is empty or the account is unknown.
    bool IsContoInGruppo(const QString &conto, const QString &gruppo);
    bool IsCliente(const QString &conto);
    bool IsFornitore(const QString &conto);
    // A copy of the open invoices of customers and suppliers, built on first
    // use: 903 invoice and "[account]", 904 "[account];" and the descriptions,
    // 1031 the invoice, 2015 the account, 1012 the description, 2034 and 2038
    // the balance in basic and account currency, 2017 the account currency.
    RigaList GetListaFatture();

    // Set while the whole document is recalculated.
    bool ricalcoloInCorso = false;
    // Set while rows of a full recalculation are checked by several threads.
    bool righeInParallelo = false;
    // While set (a full recalculation), postings are summed here instead of
    // being written cell by cell through the row hooks.
    SommeRegistrazioni *sommeRegistrazioni = nullptr;
    // The full recalculation posts cell by cell through the row hooks, as an
    // edit does, instead of summing (slower; kept to check the sums against).
    bool registraPerCella = false;

    // Account lookup and posting (contbase_registra.cpp).
    // How RegistraImportoConto posts an amount.
    enum ModoRegistrazione : int {
        REGISTRA_DARE_AVERE = 1,         // Debit (1026) or Credit (1027), and Balance (1025)
        REGISTRA_INIZIO_PERIODO = 2,     // the signed amount into PeriodBegin (1030)
        REGISTRA_PERIODO_DARE_AVERE = 3, // PeriodDebit (1031) or PeriodCredit (1032)
    };
    // The categories table first, then the accounts table; tableId 101 or 100.
    bool TrovaConto(const QString &id, int &tableId, int &row);
    bool TrovaRigaConto(const QString &id, int &row);
    bool TrovaRigaCategoria(const QString &id, int &row);
    // An empty amount posts nothing and answers true; a table other than
    // accounts or categories, a row outside it or an unknown mode answers false. With add
    // false the operation is reversed. Zero results leave the field empty.
    bool RegistraImportoConto(
        const QString &amount, int tableId, int row, bool add, int modo = REGISTRA_DARE_AVERE);
    // The same with the amount's sign (-1, 0, 1) already known to the caller.
    bool RegistraImportoConto(
        const QString &amount, int segno, int tableId, int row, bool add, int modo);
    // The same with the amount without its leading minus signs too
    // (ImportoSetSegnoPositivo of it), for a caller that posts it elsewhere
    // as well, and maybe its reading (of amount).
    bool RegistraImportoConto(const QString &amount,
                              int segno,
                              const QString &senzaSegno,
                              int tableId,
                              int row,
                              bool add,
                              int modo,
                              const LetturaImporto *letta = nullptr);
    // Posts into the segment rows (:A, ::B ...) of the account text that
    // exist, at most ten levels; the account itself is not posted.
    bool RegistraImportoSegmenti(const QString &accountText,
                                 const QString &amount,
                                 bool add,
                                 int modo = REGISTRA_DARE_AVERE);
    // Writes the account row's description into the target's column; true
    // when the target changed.
    bool AggiornaDescrizioneConto(int accountRow, int tableId, TipoRiga &target, int columnId);
    // QuantityCurrent (1050) of the transaction's item, plus or minus its quantity.
    bool AggiornaQuantitaItem(const TipoMovBase &transaction, bool add);
    // Appends the segment ids of the text that no account row has, and every
    // empty segment "{}"; true when anything was appended.
    bool GetSegmentiMancanti(const QString &accountText, QStringList &missing);

    // Kinds, tables, periods and account ids (contbase_periodi.cpp).
    // Parts of account ids: separator '-' with usaSegnoMenoComeSeparatoreSegmenti, else ':'.
    TipoCampoConParti GetTipoCampoConParti() const;
    // The accounts table for 100, the categories table for 101, else null.
    KDTabDati *GetTabellaConti(int idTabella) const;
    // Base data of the accounting file as last recalculated.
    const DatiBaseConta &GetDatiBaseConta() const { return datiBaseConta; }
    // Table 1001 when present and holding transaction rows.
    bool IsTabellaMovimentiMemorizzati(int idTabella) const;
    // Dates counted from the opening date; an empty code gives the opening
    // date, respectively the closing date.
    QString GetInizioPeriodo(const QString &codicePeriodo) const;
    QString GetFinePeriodo(const QString &codicePeriodo) const;
    // What a cell refers to, for the context menu and the account cards:
    // 1 account, 2 account with segments, 3 group, 4 base class, 5 to 7 cost
    // centre 1 to 3, 8 VAT code, 9 VAT rate, 10 file link, 11 invoice, 0 none.
    int GetTipoTabella(int idTabella, int campo) override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    bool ConsentiOperazione(int operazione, int idTabella, int riga) override;

    // VAT defaults of a transaction row from its code: the non-deductible
    // percentage, and the amount type when the user may change it. False
    // only without VAT codes table.
    bool CompletaDaCodiceIva(TipoRiga &riga, bool tipoImporto, bool percNonDed);

    // Row checks: the record is filled and its problems marked; the
    // Messaggi operations replace the row's messages with one per mark.
    bool CompilaRigaConto(KDTabDati *tabella, int riga, const TipoRiga &dati, TipoContiBase *record);
    // Marker 2 when any error mark is set; always true.
    bool SegnaErroreRigaConto(TipoContiBase *record);
    bool CompilaRigaCodIva(int riga, const TipoRiga &dati, TipoRigaCodIva *record);
    bool MessaggiRigaCodIva(const TipoRigaCodIva &record);
    bool CompilaRigaItems(int riga, const TipoRiga &dati, TipoRigaItems *record);
    bool MessaggiRigaItems(const TipoRigaItems &record);
    bool MessaggiRigaMovimento(KDTabDati *tabella, const TipoMovBase &record);
    // The application of the record's kind fills it from the row; another
    // record is only reset for the row and the answer is false.
    bool CompilaTipoConto(KDTabDati *tabella, int riga, const TipoRiga &dati, TipoContiBase *record);
    bool CompilaTipoMov(const PosizioneCella &posizione, const TipoRiga &dati, TipoMovBase *record);

    // What the double-entry and cash-book applications do their own way; the
    // base does nothing, gives null or false and an empty result.
    // A new Budget table, not yet added to the document.
    virtual std::unique_ptr<KDTabDati> CreaTabBudget() const;
    // The amount fields a Transactions row derives from its amounts and VAT;
    // true when changed.
    virtual bool CalcolaImportiMovimento(TipoRiga &riga);
    // Looks up the multiplier and rate of currency 2.
    virtual void PreparaDivisa2();
    // Exchange rates of a document in currencies: the rate row of a currency,
    // the current one or the one valid at a date (yyyymmdd), and an amount
    // converted with it into the basic currency or into the currency.
    virtual bool CambioTrovaRiga(const QString &divisa, TipoRiga &rigaCambio) const;
    virtual bool
    CambioStoricoTrovaRiga(const QString &divisa, const QString &data, TipoRiga &rigaCambio) const;
    virtual bool CambioConverti(const TipoRiga &rigaCambio,
                                const QString &importoDivisa,
                                QString &risultato) const;
    virtual bool CambioConvertiInDivisa(const TipoRiga &rigaCambio,
                                        const QString &importoBase,
                                        QString &risultato) const;
    // The currency fields of a new transaction row from its accounts and the
    // rate valid at its date.
    virtual bool CompletaDivisaNuovaRiga(TipoRiga &riga, const TipoMovDoppia &mov) const;

    // Information pane: the rows of an item or VAT-code row, of an account a
    // row names, of a checked transaction's problems and of the segments of
    // account texts.
    void InfoRigaItems(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoRigaCodIva(InfoMessages &info, const PosizioneCella &posizione);
    virtual void
    InfoConto(InfoMessages &info, const PosizioneCella &posizione, const RiferimentoConto &ref);
    virtual void InfoMovimento(InfoMessages &info, const TipoMovBase &record);
    virtual void InfoSegmenti(InfoMessages &info, const QStringList &conti);
    // The transaction lines of the pane that follow the row check: the
    // explanations of the cell under the cursor (cost-centre sign with
    // spiegaSegnoCC, VAT code, VAT amount type), then the main accounts, the
    // VAT account and the cost centres, the VAT code and the segments of the
    // main and VAT accounts.
    void InfoCampiMovimento(InfoMessages &info,
                            const PosizioneCella &posizione,
                            const TipoRiga &riga,
                            const TipoMovBase &mov,
                            std::initializer_list<const RiferimentoConto *> principali,
                            bool spiegaSegnoCC);
    // The pane line that explains an Accounts or Categories row through its
    // Gr: the row (its account, or its group when it has none) and the row
    // rigaGr it sums into, each with the first 30 characters of its
    // description. Nothing without a Gr or its row.
    void InfoGruppoRiga(InfoMessages &info,
                        const KDTabDati *tabella,
                        const TipoRiga &riga,
                        const QString &conto,
                        const QString &gruppo,
                        const QString &gr,
                        int rigaGr);
    // The pane line of the invoice of a row of Transactions, the account card
    // or the VAT report: the invoice number, its issue date and its second
    // text (the balance); nothing without an invoice known to the customers'
    // and suppliers' lists.
    void InfoFatturaRiga(InfoMessages &info, const PosizioneCella &posizione);
    // Amount texts and the shared extra amounts of a transaction row
    // (contbase_importi.cpp).
    // In the document's amount rounding; zero gives an empty text.
    QString ImportoToString(const CDecimal &importo) const;
    // In the rounding of amounts in currency.
    QString ImportoDivisaToString(const CDecimal &importo) const;
    // The amounts the transaction posts on its VAT account (1205, with VAT)
    // and cost centres (1207, 1209, 1211; in currency 1208, 1210, 1212 with
    // currencies), each written only when it differs; true when any changed.
    bool ScriviImportiExtra(TipoRiga &riga, const TipoMovBase &movimento) const;

    // Account fields, row records, currency labels and the whole-file export
    // (contbase_campi.cpp, contbase_esporta.cpp).
    // The field of an account (100) or category (101) row; false, the text
    // empty, for another table kind or a missing table.
    bool GetCampoConto(int tipoTabella, int riga, int campo, QString &testo) const;
    // The account and transaction row records of the application's kind;
    // null for a document that is no double-entry, income-and-expense or
    // cash-book file.
    std::unique_ptr<TipoContiBase> CreaTipoConti() const;
    std::unique_ptr<TipoMovBase> CreaTipoMov() const;
    // The currency labels (second header line) of the amount columns; with
    // an undo step, the column and view lists of the tables are saved first.
    void AggiornaIntestazioniDivisa(ListaOperazioniUndo *undo);
    // As the base, through the accounting exporter.
    bool EsportaFile(const CmdExecute_param &parametri) override;
    // The exporter's parts of the application's kind; the base keeps no
    // checks and builds no report.
    // While set, a full recalculation keeps its transaction checks for the
    // journal read after it.
    virtual void SetTieniControlli(bool tieni);
    // The balance sheet of the composition nome (its options in field
    // ncdOpzioni): false, with the report's message in errore (it may stay
    // empty), when it cannot be built.
    virtual bool CreaBilancioComposizione(const IPreferiti &composizioni,
                                          const QString &nome,
                                          int ncdOpzioni,
                                          Report::DocumentNode *documento,
                                          Report::CssStyleSheet *sheet,
                                          QString &errore);
    // The accounts by periods (only when conti) and the categories by periods
    // computed and handed to scrivi, null for a table the kind has not; false
    // when the report cannot be computed or scrivi fails.
    virtual bool
    CalcolaContiPeriodi(const ProspettoParam &prospetto,
                        bool conti,
                        const std::function<bool(KDTabDati *conti, KDTabDati *categorie)> &scrivi);
    // The file properties edited on copies: the document's base data and the
    // accounting settings replace the current ones; with a step, the step
    // puts back the settings sections they are stored in. A change of the VAT
    // account, the VAT rounding or the cost-centre rules asks for the full
    // recheck; new currencies renew the amount headers; a new previous-year
    // source empties the smart fill's previous-year rows.
    virtual void ModificaDatiBase(const ParametriCartella &nuoviDati,
                                  const DatiBaseConta &nuoveImpostazioni,
                                  ListaOperazioniUndo *undo);
    // Export identifiers of the accounts, categories (and their reports), VAT
    // codes, exchange rates and VAT report rows: by account, group, code or
    // currency; the base's answer first. False for the other tables.
    bool GestisciTabellaSistema(KDTabDati *tabella,
                                const TipoRiga &riga,
                                const QString &prefisso,
                                QString &identificativo) override;

    // File-structure commands (contbase_modificastruttura.cpp). Each does
    // nothing when its feature is already there (or its table missing for a
    // removal); the table commands ask first, as they cannot be undone.
    // True for a known command name (compared exactly).
    bool EseguiModificaStruttura(const QString &comando) override;
    // Adds the address columns and the address view that are missing,
    // whatever the file's flag says.
    void AggiungiColonneIndirizzi();
    bool HaColonneIndirizzi() const;
    void AggiungiTabellaBudget();
    void RimuoviTabellaBudget();
    void AggiungiTabellaItems();
    void RimuoviTabellaItems();
    void ConsentiModificaTipoImportoIva();
    // Nothing while transactions are locked. With registraUndo one step keeps
    // the rows of every table when values are upper-cased, else the columns.
    void ImpostaContiMaiuscolo(bool registraUndo, bool maiuscolo);
    // Adds the item, quantity, unit and unit price columns that are missing,
    // whatever the file's flag says.
    void AggiungiColonneQuantita();
    bool HaColonneQuantita() const;
    // The budgets of the account rows become budget transactions dated the
    // opening date, appended to the Budget table without undo.
    void ConvertiBudgetConti(const RigaList &righe, bool categorie);
    // The "cannot be undone" question; true when confirmed.
    static bool ConfermaSenzaUndo();
    // Base data written, then a step holding the column and view lists of
    // the tables present (and the settings rows); null while undo is off.
    std::unique_ptr<ListaOperazioniUndo>
    CreaUndoStruttura(std::initializer_list<KDTabDati *> tabelle, bool conImpostazioni);
    void AggiungiUndo(std::unique_ptr<ListaOperazioniUndo> passo);
    // The document's window, through the window manager when one is set,
    // then the table in it.
    void MostraTabellaFinestra(KDTabDati *tabella);

    // Row recalculation of a transaction-like user table: without a named
    // column, the calculated built-in fields 1000 to 1999 leave the row.
    bool AzzeraColonneCalcolate(const PosizioneCella &posizione);

    // Cell hooks of the accounting tables (contbase_campomodificato.cpp).
    // Code columns are trimmed and lose full-width punctuation and the
    // prefixes and brackets that do not belong in them.
    void CampoModificato(const PosizioneCella &posizione, QString &testo) override;
    // Quantity, ReferenceUnit and UnitPrice of transactions and every cell of
    // the items table.
    bool IsCellaProtetta(const PosizioneCella &posizione, TextDef &motivo) override;
    // ASCII digits and ASCII punctuation for the full-width forms.
    static void NormalizzaCaratteriCodice(QString &testo);
    // Row hooks of the Items and VAT codes tables, before (dopo false) and
    // after a change. QuantityBegin leaves QuantityCurrent before its change
    // and joins it after. Always true.
    bool AggiornaRigaItems(bool dopo, const PosizioneCella &posizione);
    bool AggiornaRigaCodIva(bool dopo, const PosizioneCella &posizione);
    // Drops the cached journals; the next request builds anew.
    void SvuotaCacheJournal();

    // The previous year's document that the settings name (absolute, or in
    // this document's folder; a regular file with the document extension),
    // with one use for the caller; with mantieni the use belongs to this
    // object. A protected file asks its password once per binding of the two
    // files. Null when missing, unreadable, unsuitable or this document;
    // segnala then adds FILEANNOPREC_NONTROV.
    KorCartella *GetCartellaAnnoPrecedente(bool segnala, bool mantieni);
    // The same as its accounting application; another application is released.
    ContBase *GetContBaseAnnoPrecedente(bool segnala, bool mantieni);
    // The shared journal covering the request, built when the cached one does
    // not cover it or ricostruisci is set. Builds run in this object's thread:
    // another thread waits for a running build and is served by it, or has
    // its build run there. A call from within a build gets null. A cancelled
    // build is returned incomplete and never cached.
    QSharedPointer<JournalTransactions> GetJournal(const JournalTransactionsParam &param,
                                                    bool ricostruisci = false);
    // For sums by account and period: the cached journal when it covers the
    // request; else one built for the caller alone, not cached, whose
    // current transactions are postings instead of rows. From another thread,
    // GetJournal's.
    QSharedPointer<JournalTransactions> GetJournalPerSomme(const JournalTransactionsParam &param);
    // The builder of this file's rows for the journal, the file's rows labelled
    // etichetta ("C" the current file, "P1" ... the previous years). Null
    // here: the applications that keep accounts give theirs, and a file
    // without one adds no rows.
    virtual std::unique_ptr<ICalcoloJournal> CreaCalcoloJournal(JournalTransactions *journal,
                                                                const QString &etichetta);

    // Row hooks and recalculation shared by the accounting applications
    // (contbase_ricalcolo.cpp).
    // The operation code of the row hooks during the full recalculation.
    static constexpr int OP_RICALCOLO_COMPLETO = 8;
    // Steps of the passes that follow the rows: budget, groups, row markers.
    static constexpr int PASSI_RICALCOLO_FINALE = 3;
    // Suggestions of the cell editor (contbase_suggerisci.cpp), by table and
    // column; modo 0 builds the filtering lists with every candidate.
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    // Accounts and categories for the part of the text under the cursor:
    // ordinary accounts for the first part, segments of the part's level for
    // the others, never the empty segment (no accounts in a cash book).
    void SuggerisciConti(const QString &testo,
                         int posizioneCursore,
                         bool conti,
                         bool categorie,
                         KorPairModel *modello);
    // Cost centres of one level character ('.', ',' or ';'); a leading '-' stays.
    void SuggerisciCentriCosto(const QString &testo, QChar livello, KorPairModel *modello);
    void ImpostaColonneRicercaConti(const KDTabDati *tabella, SmartFillBase &ricerca) const;
    void SuggerisciData(const PosizioneCella &posizione,
                        const DatiBaseConta &dati,
                        const QString &testo,
                        KorPairModel *modello);
    void SuggerisciDescrizione(const QString &testo, KorPairModel *modello, int riga);
    void SuggerisciNumeroDocumento(const QString &testo, bool conRicorrenti, KorPairModel *modello);
    void SuggerisciNumeroProgressivo(const QString &testo, int ncd, KorPairModel *modello);
    void SuggerisciFattura(const QString &testo, KorPairModel *modello, int riga);
    void SuggerisciTipoDocumento(const PosizioneCella &posizione,
                                 const QString &testo,
                                 int posizioneCursore,
                                 bool filtro,
                                 KorPairModel *modello);
    void SuggerisciValoriColonna(const RigaList &righe,
                                 const PosizioneCella &posizione,
                                 const QString &testo,
                                 KorPairModel *modello,
                                 bool annoPrecedente);
    void SuggerisciTipoImporto(KorPairModel *modello) const;
    void SuggerisciNuovoAnno(KorPairModel *modello) const;
    void SuggerisciRipetizione(KorPairModel *modello) const;
    // The transactions of the previous year's file, read once per object; a
    // missing file is reported once and turns the option off.
    void CaricaMovimentiAnnoPrecedente();
    const RigaList &GetMovimentiAnnoPrecedente() const { return righeAnnoPrecedente; }
    // Entries of a suggestion list: the program's smart-fill limit when it
    // sets one, else 0 (the smart fill's own default).
    static int GetLimiteSuggerimenti();
    // Budget amounts and Items totals (contbase_budget.cpp). RicalcolaBudget,
    // with the Budget table on, evaluates the budget journal: Budget (1035)
    // of every account and category row gets its budget balance over the
    // accounting period, and the Budget rows their computed amounts.
    virtual void RicalcolaBudget();
    // ValueBegin and ValueCurrent of every item, then the group totals.
    virtual void RicalcolaItems();
    // Each Budget row named by a JRowOrigin of the journal's budget rows
    // gets the amount of its first repetition and, in AmountTotal, the sum
    // of its repetitions inside the period; every other row loses
    // AmountTotal. Written straight into the rows, without undo or hooks.
    void ScriviImportiBudget(const RigaList &righeJournal,
                             const Vista &colonneJournal,
                             const DatiSelezionaPeriodo &periodo);
    // Empties the period columns 1030 to 1034 of Accounts and Categories,
    // stores the default period selection in both tables and resets their
    // period headers.
    void AzzeraColonnePeriodo();
    // Empties header 2 and the period attributes of columns 1030 to 1034 in
    // every view of the table.
    static void AzzeraAttributiColonnePeriodo(KDTabDati *tabella);
    // The cached journal and the customer and supplier caches are dropped.
    void SvuotaCacheCalcolate();
    // The same for a row of transactions or accounts stored or removed
    // outside the full recalculation, which drops them once at its end.
    void SvuotaCacheRigaModificata();
    // Whether the deferred recalculation has anything to do.
    bool IsRicalcoloPendente() const;
    // Clears the pending groups and budget flags; completo also the recheck flag.
    void AzzeraFlagRicalcolo(bool completo);
    // The recalculation stopped: "Recalculation interrupted" and every
    // pending flag set, so the document asks for another one.
    void SegnalaRicalcoloInterrotto();
    // Rows of the VAT codes changed outside the editing: the next
    // recalculation runs in full.
    void SegnaRicalcoloCompleto();
    // Rows of the tables present (null ones are skipped).
    static qlonglong ContaRighe(std::initializer_list<KDTabDati *> tabelle);
    // Views of the tables present reset once around a document-wide change.
    static void InizioModificaTabelle(std::initializer_list<KDTabDati *> tabelle);
    static void FineModificaTabelle(std::initializer_list<KDTabDati *> tabelle);
    // Removes the fields from every row of the table; null does nothing.
    static void RimuoviCampiTutte(KDTabDati *tabella, std::initializer_list<int> campi);
    // Every row of the tables, in order, through RicalcolaRigaTabella with
    // OP_RICALCOLO_COMPLETO, one progress step each. A cancel or a false
    // result stops all tables and SegnalaRicalcoloInterrotto runs; false then.
    bool RicalcolaRigheTabelle(std::initializer_list<KDTabDati *> tabelle, WaitTool *attesa);
    // The document's table of that id (GetDataUnit), null without a document.
    // While RicalcolaRigheTabelle visits a table's rows, that table and the
    // items table come from its lookup for them all, as long as the
    // document's unit list stays as it was then.
    KDTabDati *TabellaDocumento(int id) const
    {
        const TabelleRicalcolo *tabelle = m_tabelleRicalcolo;
        if (tabelle != nullptr && tabelle->cartella == GetCartella()
            && *tabelle->versioneCartella == tabelle->versione) {
            if (id == tabelle->id)
                return tabelle->tabella;
            if (id == ID_TAB_ITEMS)
                return tabelle->items;
        }
        return TabellaDocumentoCercata(id);
    }

    // Computed tables, table commands and composition stores
    // (contbase_tabellecalcolate.cpp).
    static constexpr int ID_TAB_GIORNALE = 160;
    // The VAT summary into the VAT report table for RiassuntoIva_Parametri;
    // null for other parameters or when the summary cannot be computed.
    KDTabDati *CreaDataUnitSpeciale(ParametriDlgCC *parametri) override;
    // Table 160: protected copies of the transactions dated in the period,
    // each pointing back to its source row, sorted by the period's sort
    // column; one empty row when none. Null without transactions or on cancel.
    KDTabDati *CreaGiornalePerPeriodo(const DatiSelezionaPeriodo &periodo, bool ricalcola);
    // Sorts the transactions by date as one undo step; the empty rows that
    // then lead the table are removed.
    bool OrdinaMovimentiPerData();
    void CreaPreferiti(IPreferiti &preferiti, const QString &idComando) override;
    void GetPreferitoRiassuntoIva(IPreferiti &preferiti);
    void GetPreferitoSchedaConto(IPreferiti &preferiti);
    void GetPreferitoSingleEntryJournal(IPreferiti &preferiti);
    void GetPreferitoReport(IPreferiti &preferiti);

    // Account cards (contbase_schedaconto.cpp). The card of params.csConto
    // into the table, which is returned.
    virtual KDTabDati *CreaSchedaConto(SchedaConto_Parametri &params, KDTabDati *tabella);
    // The same on the document's account-card table.
    virtual KDTabDati *CreaSchedaContoTabella(SchedaConto_Parametri &params);
    // The cards of every selected account, in print sections, into the
    // document's account-card table, which is returned.
    virtual KDTabDati *CreaSchedeConti(const SchedaConto_Parametri &params);
    virtual void AggiornaIntestazioneScheda(const SchedaConto_Parametri &params, KDTabDati *tabella);
    // The period into the table's title, views and, with
    // intestazioneColonna, the second header line of Description.
    void ImpostaPeriodoTabella(DatiSelezionaPeriodo &periodo,
                               KDTabDati *tabella,
                               bool intestazioneColonna);
    // Steps of CreaSchedaConto. The sort column, the movement flag, the row
    // kind of the table, the undo steps of the card table and the key indexes.
    void PreparaSchedaConto(SchedaConto_Parametri &params, KDTabDati *tabella);
    // The currency-2 columns of the card rows from their running balance.
    void CalcolaDivisa2Scheda(RigaList &righe);
    // The totals of the quantity and amount columns into the last row, then
    // the card's balance checked against the account's.
    void TotaliScheda(const SchedaConto_Parametri &params, RigaList &righe, KDTabDati *tabella);
    // The currency-2 conversion of the cards: false when the application has
    // none (the base), else the amount in currency 2 as ConvertiInDivisa2 gives it.
    virtual bool PreparaDivisa2Scheda();
    virtual bool ConvertiDivisa2Scheda(const QString &divisa,
                                       const QString &importoDivisa,
                                       const QString &importoBase,
                                       QString &risultato) const;

    // Invoices of customers and suppliers (contbase_fatture.cpp). The
    // customer or supplier account of the invoice of a transaction row.
    bool TrovaContoFattura(KDTabDati *tabella, int riga, QString &conto, QString &fattura);
    void AggiornaIntestazioneFattura(const ClientiFornitori_Parametri &params, KDTabDati *tabella);
    // Table 1000: the transactions with an expiry date and no payment date.
    bool CreaTabellaScadenze();

    // Check accounting (contbase_controllaconta.cpp): the document is
    // recalculated, then the selected checks add their findings to the
    // message list. Returns 0.
    virtual int ControllaConta(const Parametri_ControllaConta &parametri);
    // Progress steps ControllaConta takes for the options.
    static int PassiControllaConta(const Parametri_ControllaConta &parametri);
    // Opening and closing dates, exchange profit and loss accounts, basic
    // currency; returns 1.
    int ControllaProprietaFile();
    // The first row of the final unbalanced run, -1 when the transactions balance.
    int ControllaDifferenzeRegistrazioni(const Parametri_ControllaConta &parametri);
    // Rows whose Description begins with "#checkbalance": the stated balance
    // of one account at the row's date, compared with its sign. Returns -1.
    int ControllaSaldiRegistrazioni();
    // The first row of a document number whose date differs from the
    // number's first date; -1 when none.
    int ControllaDocDateDiverse();
    // The check extension named by the options, only from within an Apps or
    // Filters folder (links followed); otherwise a message and nothing runs.
    // True when it was handed to the runner.
    bool EseguiEstensioneControllo(const QString &nomeFile);
    // Runs a check extension (the canonical path of the file) on the
    // document's window; false when the document has no window. Set by the
    // user interface; without it no extension runs.
    using FunzioneEstensioneControllo = std::function<bool(ContBase *, const QString &)>;
    static void SetFunzioneEstensioneControllo(FunzioneEstensioneControllo funzione);
    // Exchange differences computed on accounts in currency and not yet
    // posted (double entry with currencies only).
    bool HasDifferenzeCambioNonRegistrate() const;
    // Progress steps taken by the last ControllaConta.
    int passiControllaConta = 0;

    // Chart-of-accounts checks and comparisons with another accounting file
    // (contbase_pianoconti.cpp). Findings are messages; nothing changes.
    void ControllaPianoConti(KDTabDati *tabella, const Parametri_ControllaConta &parametri);
    // Opening balances against the previous year's balances; -1 without an
    // accounts table or another document, else 0.
    int ConfrontaAperture(ContBase *precedente);
    // Prior against the previous year's balances; returns 0.
    int ConfrontaAnnoPrecedente(ContBase *precedente);

    // Transaction lock (contbase_blocco.cpp). Dates are yyyymmdd texts.
    // The lock command: the transaction check and the verification first,
    // then BloccaRegistrazioni; a refusal posts its message.
    bool EseguiBloccoRegistrazioni(const QString &data, const QString &password);
    // Numbers, sums and hashes every unlocked dated row up to the date, then
    // stores the date and the password's verifier; one undo step.
    bool BloccaRegistrazioni(const QString &data, const QString &password);
    // The transaction fields of the row ordered by data-field number, as the
    // row hash reads them.
    QVector<int> GetColonneOrdinateBlocco() const;
    // The row's own hash (8 characters) and, from the incoming chained hash,
    // the next one; false (both empty) with an unsupported hash method. The
    // columns ascend, as GetColonneOrdinateBlocco gives them.
    bool CalcolaHashRiga(const QVector<int> &colonne,
                         const TipoRiga &riga,
                         QString &progressivo,
                         QString &hashRiga) const;
    // Recomputes the chain from number 1; false at the first break.
    bool VerificaBlocco(StatoBlocco &stato);
    // The unlock command: SbloccaRegistrazioni with undo, then the refresh.
    void EseguiSbloccoRegistrazioni(const QString &data);
    // Moves the lock date back (an empty date, or one not after the opening
    // date, removes the whole lock and the password).
    bool SbloccaRegistrazioni(const QString &data, bool registraUndo);
    // Clears the lock fields of a row that is not locked; true when it had some.
    bool RimuoviBloccoRiga(TipoRiga &riga) const;
    void AggiungiInfoBlocco(ListaInfo *info, const StatoBlocco &stato, bool conSezioneBase);
    // The transaction check (VerificaMovimenti); erroriTrovati when a row has errors.
    bool ControllaErroriRegistrazioni(StatoBlocco &stato);
    // For the lock dialogs: whether a lock password is set, and whether a text
    // matches it (case kept).
    bool HasPasswordBlocco() const;
    bool VerificaPasswordBlocco(const QString &password) const;
    // The extra amount columns of transactions, into an empty column set.
    virtual Vista &GetColonneExtra(Vista &colonne) const;

    // File information (contbase_infofile.cpp): each adds its rows at the
    // end of the list; a missing table adds nothing.
    void AggiungiInfoBase(ListaInfo &info);
    void AggiungiInfoConti(ListaInfo &info, KDTabDati *tabella);
    void AggiungiInfoMovimenti(ListaInfo &info, const ContCampo &campiHash);
    void AggiungiInfoCodiciIva(ListaInfo &info);
    void AggiungiInfoAltreTabelle(ListaInfo &info);
    // Sections of the budget table, when present.
    void AggiungiInfoBudget(ListaInfo &info);

    // Conversion of files saved by older versions (contbase_conversione.cpp).
    // Inserts the column into the column set and every view after dopo when
    // the table has it, else where a new column goes; nothing when the table
    // is null or already has the column's field.
    static void InserisciColonnaDopo(KDTabDati *tabella, const TipoColonna &colonna, int dopo);
    // The quantity columns missing in Transactions and the account card,
    // without undo (a new file with the option, and the command).
    void InserisciColonneQuantita();
    // The address columns missing in Accounts and the address view, without
    // undo.
    void InserisciColonneIndirizzi();
    bool ConvertiVersione590();
    bool ConvertiVersione690();
    bool ConvertiVersione805();
    // The exchange-rate columns of Transactions and Budget that a file keeps
    // with fewer decimals than a rate (the amounts' decimals of earlier
    // versions) take a rate's; no stored value changes.
    void DecimaliTassiMovimenti();
    // When the transactions table has 1113 or 1142 and no row holds either,
    // both leave the transactions, VAT report and account-card tables.
    void RimuoviColonneCartaCreditoNonUsate();
    // The credit-card columns 1113 and 1142 when the transactions lack them.
    void AggiungiColonneCartaCredito();
    // View number 15 leaves the accounts and categories tables.
    void RimuoviVistaNumero15();
    // Converts the old enhanced balance sheet settings into a composition of
    // the balance sheet with groups; the old settings stay in place.
    virtual void ConvertiReportGruppiVersione6();

    DatiBaseConta datiBaseConta;
    // Transactions of the previous year's file, for the description completion.
    RigaList righeAnnoPrecedente;
    // Report print settings, one whole record each.
    ContCampo variabiliReport;
    ContCampo marginiReport;
    ContCampo testiReport;
    ContCampo stileReport;

protected:
    // RicalcolaRigheTabelle's road for a whole table the application
    // recalculates in one go (rows side by side): true when it did, with
    // completo false after a cancel; false leaves the rows to the row by row
    // road. Only while the postings are summed and written once.
    virtual bool RicalcolaRigheInBlocco(KDTabDati *tabella, WaitTool *attesa, bool &completo);

    // This object as the application of its kind, for GetContDoppia and
    // GetContCassa; null in the base.
    virtual ContDoppia *ComeContDoppia();
    virtual ContCassa *ComeContCassa();
    // The application's reading of a row into a record of its kind, for
    // CompilaTipoConto and CompilaTipoMov; the base, and a record of another
    // kind, only reset the record for the row and give false.
    virtual bool
    LeggiTipoConto(KDTabDati *tabella, int riga, const TipoRiga &dati, TipoContiBase &record);
    virtual bool
    LeggiTipoMov(const PosizioneCella &posizione, const TipoRiga &dati, TipoMovBase &record);

    // Hands the table to the document and answers it.
    KDTabDati *AggiungiTabellaDocumento(std::unique_ptr<KDTabDati> tabella);
    // Kind flags from the file type (group and number) for a subclass of
    // that kind.
    void ImpostaTipoContabilita(int tipo, const TipoFileApp &tipoFile);
    // The document is usable after its indirect exchange rates were checked;
    // the conversion of older files takes this place.
    bool ControllaCambiIndiretti();

    // The document's tables; not owned, null when absent.
    KDTabDati *tabBudget = nullptr;
    KDTabDati *tabConti = nullptr;
    KDTabDati *tabCategorie = nullptr;
    KDTabDati *tabMovimenti = nullptr;
    KDTabDati *tabCodiciIva = nullptr;
    KDTabDati *tabCambi = nullptr;
    KDTabDati *tabItems = nullptr;
    KDTabDati *tabSchedaConto = nullptr;
    KDTabDati *tabRiassuntoIva = nullptr;
    KDTabDati *tabTotali = nullptr;
    bool m_colonneDatevAggiunte = false;

    // Built from the customers' and suppliers' invoices on first use; dropped
    // by SvuotaCacheCalcolate. The open invoices, and whether they are built:
    RigaList righeFattureAperte;
    bool righeClientiFornitoriValide = false;
    // Every invoice key (account + invoice) with its issue date and balance,
    // and whether it is loaded.
    QMap<QString, QPair<QString, QString>> mappaClientiFornitori;
    bool mappaClientiFornitoriValida = false;
    // Documents opened by this object, held by use count.
    QList<KorCartella *> cartelleAperte;

private:
    struct TabelleRicalcolo
    {
        const KorCartella *cartella;
        // The document's version of its unit list, and the one looked up in.
        const quint64 *versioneCartella;
        quint64 versione;
        int id;
        KDTabDati *tabella;
        KDTabDati *items;
    };
    const TabelleRicalcolo *m_tabelleRicalcolo = nullptr;
    KDTabDati *TabellaDocumentoCercata(int id) const;

    void CaricaMappaFatture();
    void CaricaListaFatture();
    QSharedPointer<JournalTransactions> CalcolaJournal(const JournalTransactionsParam &param,
                                                        bool ricostruisci);
    // The cached journal and the build state, under mutexJournal.
    QSharedPointer<JournalTransactions> journalCache;
    bool journalInCalcolo = false;
    QMutex mutexJournal;
    QWaitCondition journalCalcolato;

private:
    bool IsLinguaTedesca() const;

public:
    // Cell commands (F6) of the accounting tables (contbase_macro.cpp). Each
    // change is one undo step; a command that fails changes nothing.
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;
    bool EseguiMacro(StruEseguiMacro &macro) override;
    bool InvertiSegnoImporto(const StruEseguiMacro &macro);
    bool MacroData(const PosizioneCella &posizione, const QString &testo);
    bool MacroDataDocumento(const PosizioneCella &posizione);
    bool IncollaMovimentoRicorrente(const PosizioneCella &posizione, const QString &testo);
    bool MacroNumeroProgressivo(const PosizioneCella &posizione, const QString &testo);
    bool ImportaRigaSimile(const PosizioneCella &posizione, const QString &testo);
    bool MacroCodiceIva(const PosizioneCella &posizione, const QString &testo);

private:
    KDTabDati *TabellaComando(int idTabella) const;

public:
    // Renaming a key value through the document (contbase_rinomina.cpp): an
    // account or category id, a VAT code, a group or a currency, carried into
    // every table, setting and saved composition that refers to it, as one
    // undo step. A rename stopped by a protected row changes nothing.
    bool ConsentiRinominaValore(const PosizioneCella &posizione) override;
    bool RinominaValore(const PosizioneCella &posizione, const QString &nuovo) override;
    virtual bool RinominaConto(DatiRinomina &dati);
    bool RinominaCodiceIva(DatiRinomina &dati);
    bool RinominaDivisa(DatiRinomina &dati);
    bool RinominaGruppo(DatiRinomina &dati);
    // The references of an account (parte 0) or of a segment (its level).
    bool RinominaContoInMovimenti(DatiRinomina &dati, int parte);
    // Cost centre of level 1 to 3.
    bool RinominaCentroCosto(DatiRinomina &dati, int livello);
    // tipo 1 groups, 2 accounts, in the balance compositions with groups.
    bool RinominaInPreferiti(DatiRinomina &dati, int tipo);
    // Settings taken from another accounting document (contbase_copiaimpostazioni.cpp):
    // period, VAT, currencies and report settings that fit this kind of file,
    // then the saved compositions. opzione non-zero keeps this document's
    // print settings. Nothing happens when the other is no accounting document.
    void CopiaImpostazioniDa(KorCartella *altra, int opzione) override;
    // The accounting settings written to the settings rows and read back, so
    // that both agree after a conversion changed either.
    void ScriviRileggiImpostazioni();
    // Clearing and new year of a copied document (contbase_nuovoanno.cpp).
    // Empties the openings, the transactions and the recurring transactions
    // as asked; with none of them nothing changes. Always true.
    bool AzzeraDatiCalcolati(bool aperture, bool movimenti, bool ricorrenti) override;
    // Moves the period, the year in the headers and report variables and the
    // dated budget rows one year forward.
    virtual void AggiornaNuovoAnno();
    // The saved report compositions get their default period, the invoice
    // printing ones lose their date range; the stored exchange-rate
    // difference settings go.
    virtual void AzzeraPeriodiPreferiti();
    // Year of a full date; 0 for any other text.
    static int AnnoDataCompleta(const QString &data);
};

// Balances of the source and of its converted copy (with debit and credit
// when asked); true when every balance matches, false also when either is missing.
bool ConfrontaConversione(ContBase *sorgente, ContBase *convertito, bool conDareAvere);

// The row whose Account (1011) holds the id; false and -1 without a table.
bool TrovaRigaChiave(KDTabDati *table, const QString &id, int &row);

// From the last row up, skipping rigaEsclusa (-1: none): the row whose
// Description begins with testo (any case) and is the smallest; false when none.
bool TrovaRigaSimile(const RigaList &righe, int rigaEsclusa, const QString &testo, int &trovata);
