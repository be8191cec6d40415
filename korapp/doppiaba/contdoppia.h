#pragma once

#include "korapp/contbase/contbase.h"
#include "korapp/contbase/messaggirimandati.h"
#include "korapp/contbase/sommeregistrazioni.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CArrotonda;
class CD_RiportaSaldi_Parametri;
class IndiceChiavi;
class InfoMessages;
class ContCassa;
class KDTabDati;
class KorCartella;
class KorPairModel;
class SmartListModel;
class ParametriNuovaCartella;
class Parametri_CalcolaDiffCambio;
class TipoContiDoppia;
class TipoMovDoppia;
class TipoRiga;
struct FormatoTesto;
struct PosizioneCella;

// The application object of a double-entry document (file group 100).
class ContDoppia : public ContBase
{
    Q_OBJECT

public:
    ContDoppia(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContDoppia() override;

    // --- Application class: tables, structure, payment completion ---

    // Joins the application factory for 100.100 to 100.150.
    static bool Registra();
    // Accounts, Transactions, Totals, then Budget and Items when chosen, VAT
    // codes and the VAT report with VAT, Exchange rates with currencies, the
    // account card; the DATEV columns when chosen.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // Empties the fields of the features the file type does not have.
    bool CompletaStruttura(KorCartella *cartella) override;
    // The journal rows of the file are built by JournalCalc.
    std::unique_ptr<ICalcoloJournal> CreaCalcoloJournal(JournalTransactions *journal,
                                                        const QString &etichetta) override;
    // A payment from an open invoice: the row takes the account, the
    // description and, when it has none, the amount; one undo step.
    bool CompletaRigaDaTesto(const PosizioneCella &posizione,
                             const QString &testo,
                             const QString &testoPrecedente) override;

    // --- Tables and columns ---

    static constexpr int NUMERO_RIGHE_TOTALI = 12;
    // Column sets of the double-entry tables; account and group columns are
    // upper case unless the document allows lower-case accounts.
    void CreaColonneConti(Vista &vista) const;
    void CreaColonneMovimentiDoppia(Vista &vista) const;
    // New tables, not yet added to the document.
    std::unique_ptr<KDTabDati> CreaTabConti() const;
    std::unique_ptr<KDTabDati> CreaTabMovimenti() const;
    std::unique_ptr<KDTabDati> CreaTabBudget() const override;
    std::unique_ptr<KDTabDati> CreaTabCambi() const;
    std::unique_ptr<KDTabDati> CreaTabTotali() const;
    std::unique_ptr<KDTabDati> CreaTabSchedaConto() const;
    // The base view of the VAT report table.
    Vista CreaVistaRiassuntoIva() const;
    Vista CreaVistaMovimenti(bool budget) const;

    // --- Row types ---

    // --- Transaction check and row recalculation ---

    // Reads and checks a Transactions or Budget row into the record: the
    // posted amounts of both sides, the currency data and one flag per
    // problem, with the row's check state. Never changes the row; true.
    bool
    ControllaMovimento(const PosizioneCella &posizione, const TipoRiga &riga, TipoMovDoppia &mov);
    // As ControllaMovimento for a reader of the postings alone (the journal):
    // the rate, VAT-base, segment and VAT-side checks, which only add
    // warnings and errors to the state, are left out, and so is the record's
    // debit-minus-credit difference (DifferenzaRegistrata gives it). The
    // posted sides, their amounts and the exclusion are those of the complete
    // check; the state and the flags of the checks left out are not.
    bool ControllaRegistrazioniMovimento(const PosizioneCella &posizione,
                                         const TipoRiga &riga,
                                         TipoMovDoppia &mov);
    // While one lives, this thread's transaction checks read each account text once, as in a
    // full recalculation: for a pass over the rows during which the accounts stay as they
    // are. It starts with nothing read, or, given the number of a pass (NuovaPassata), with
    // what this thread read in that pass before; within such a pass it changes nothing.
    class LettureContiPerPassata
    {
    public:
        explicit LettureContiPerPassata(const ContDoppia &app, quint64 passata = 0);
        // A number no pass had before.
        static quint64 NuovaPassata();
        ~LettureContiPerPassata();
        LettureContiPerPassata(const LettureContiPerPassata &) = delete;
        LettureContiPerPassata &operator=(const LettureContiPerPassata &) = delete;

    private:
        bool m_iniziata = false;
    };
    // The debit-minus-credit difference of the posted sides of a checked
    // record, as the complete check stores it in TipoMovBase::importo.
    static CDecimal DifferenzaRegistrata(const TipoMovDoppia &mov);
    // While set, the next full recalculation keeps the posting check of each
    // Transactions row for the journal of the same run to read back
    // (LeggiControlloTenuto) instead of checking the rows again; cleared, the
    // kept checks go. Only for a run that changes nothing between the two
    // (an export).
    void SetTieniControlli(bool tieni) override;
    // Row riga's check as ControllaRegistrazioniMovimento gives it, from the
    // kept ones: false when none is kept for that row of sorgente (a row with
    // VAT or cost centres is checked again). The fields those rows set must
    // be initial in mov (as after Inizializza, or a read before).
    bool LeggiControlloTenuto(int riga, const TipoRiga &sorgente, TipoMovDoppia &mov) const;
    // The row's messages: the base ones, then those of the record.
    void SegnalaMovimento(KDTabDati *tabella, const TipoMovDoppia &mov);
    // Every transaction checked with the date required: rows in error get
    // their messages and marker 2; errori tells whether any had one.
    bool VerificaMovimenti(bool &errori) override;
    // Fields 1353, 1354 and 1123 from the amount and the VAT; true when changed.
    bool CalcolaImportiLati(TipoRiga &riga);
    // CalcolaImportiLati.
    bool CalcolaImportiMovimento(TipoRiga &riga) override;
    // VAT code and VAT number of a transaction from its accounts; true when
    // the row changed.
    bool CompletaIvaDaConti(TipoRiga &riga, const PosizioneCella &posizione, bool forzato);
    // The completion of the currency fields on the row's check, as read
    // before it; true when the row changed.
    bool ControllaECompletaDivisa(TipoRiga &riga, const PosizioneCella &posizione);
    // Row recalculation of Transactions, Budget and transaction-like user
    // tables: aggiungi false before an edit removes the row's postings, true
    // after it recomputes the row and posts it again.
    bool RicalcolaMovimento(bool aggiungi, const PosizioneCella &posizione);
    bool RicalcolaMovimentoBudget(bool aggiungi, const PosizioneCella &posizione);
    bool RicalcolaMovimentoJournal(bool aggiungi, const PosizioneCella &posizione);
    // Cell commands (F6) of the currency columns of a transaction row.
    bool CalcolaCambioDaImporti(const PosizioneCella &posizione, const QString &testo);
    bool CalcolaImportoBaseDaCambio(const PosizioneCella &posizione, const QString &testo);
    bool CalcolaImportoBaseDaDivisa(const PosizioneCella &posizione, const QString &testo);
    bool EseguiMacro(StruEseguiMacro &macro) override;
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;

    // --- Imbalance checks ---

    // True when the opening balances do not balance.
    bool Verifica_CiSonoSbilanci_Apertura();
    // The same check on a copy of the document recomputed with other
    // roundings (amounts, amounts in currency); the copy is always released.
    bool Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(const CArrotonda &arrotonda,
                                                             const CArrotonda &arrotondaDivisa);
    // True when the accounting has imbalances.
    bool Verifica_CiSonoSbilanci();
    // True when exchange-rate differences are not yet booked.
    bool Verifica_CiSonoDifferenzeCambio();
    // The balance of Totals group "01".
    QString GetUtileBilancio();
    // The probable compound entry of every transaction row: consecutive
    // rows with one account each whose amounts add up to zero share the
    // start index (1200) and the first row's account (1201).
    void RicalcolaMovimenti() override;
    // Rate suggestions of a transaction row in currency: the opening rate of
    // an opening entry, the rate at the row's date, then the rate of the
    // latest transaction in that currency up to that date.
    virtual void
    CompletaListaCambi(const TipoRiga &riga, const QString &testo, KorPairModel *modello);
    // The section codes of the double-entry reports beginning with the
    // filter (any case).
    virtual void CompletaListaSezioni(const QString &filtro,
                                      int posizioneCursore,
                                      const TipoRiga &riga,
                                      KorPairModel *modello);

    // --- Exchange-rate difference transactions ---

    // Books one transaction per revalued account at the parameters' date,
    // in one undo step; false only when the old ones cannot be removed.
    bool CreaRegistrazioniDiffCambio(Parametri_CalcolaDiffCambio &parametri);
    // The transactions that revalue the accounts in currency; always true.
    bool CalcolaRegistrazioniDiffCambio(Parametri_CalcolaDiffCambio &parametri, RigaList &righe);
    // Earlier transactions of this command at the parameters' date, in
    // table order; rigaIdPrima is the row id before the first, else -1.
    void TrovaRegistrazioniDiffCambio(QList<int> &trovate,
                                      Parametri_CalcolaDiffCambio &parametri,
                                      int &rigaIdPrima);

    // --- Accounts, balances and totals ---

    // Fixed rows of the Totals table.
    enum RigaTotali : int {
        TOTALI_CLASSE1 = 0,
        TOTALI_CLASSE2 = 1,
        TOTALI_CLASSI12 = 2,
        TOTALI_CLASSE3 = 3,
        TOTALI_CLASSE4 = 4,
        TOTALI_CLASSI34 = 5,
        TOTALI_CLASSI1234 = 6,
        TOTALI_CLASSE5 = 7, // classes 5 to 9 follow in order
    };
    // Row recalculation of the Accounts table: with aggiungi false before an
    // edit (the row's opening leaves the sums and totals), true after it
    // (balances recomputed, opening back in, messages and marker).
    bool RicalcolaConto(bool aggiungi, const PosizioneCella &posizione);
    // Fills the record from an Accounts row and sets its state; true.
    bool LeggiConto(KDTabDati *tabella, int riga, const TipoRiga &dati, TipoContiDoppia &conto);
    // Replaces the row's messages with one per problem of the record.
    void SegnalaConto(KDTabDati *tabella, const TipoContiDoppia &conto);
    // Post one side of a checked transaction: mode 1 (REGISTRA_DARE_AVERE)
    // the year's Debit, Credit and Balance with the Totals rows, the
    // transactions difference and the currency columns; modes 2 and 3 the
    // period columns. True when something was posted.
    bool RegistraContoDare(const TipoMovDoppia &mov, bool aggiungi, int modo);
    bool RegistraContoAvere(const TipoMovDoppia &mov, bool aggiungi, int modo);
    bool RegistraContoIva(const TipoMovDoppia &mov, bool aggiungi, int modo);
    // A cost centre posts into its own row only: no segments, no Totals.
    bool RegistraCc1(const TipoMovDoppia &mov, bool aggiungi, int modo);
    bool RegistraCc2(const TipoMovDoppia &mov, bool aggiungi, int modo);
    bool RegistraCc3(const TipoMovDoppia &mov, bool aggiungi, int modo);
    // Adds or subtracts the amount in the Opening (apertura) or Balance
    // column of the Totals rows of a class; an empty amount posts nothing.
    // letta, when given, is the reading of importo.
    void AggiornaTotaliClasse(int classe,
                              const QString &importo,
                              bool aggiungi,
                              bool apertura,
                              const LetturaImporto *letta = nullptr);
    // The document becomes multi-currency: every amount in the basic currency.
    bool ConvertiInMultiDivisa();
    // Empties the currency fields of accounts, transactions and budget.
    bool RimuoviDatiDivisa();
    // Fills the new document's accounts and transactions from an income and
    // expense document or a cash book: accounts of class 1 (2 with a negative
    // balance), categories of class 4 (3 with a negative balance) with their
    // budget and prior-year amounts negated, and every transaction as debit
    // and credit of its account and category.
    static bool ConvertiDaEntrateUscite(ContDoppia *nuova, ContCassa *sorgente);
    // A new double-entry document made from the income and expense
    // application; null when the dialog is cancelled or the new document is
    // of another kind.
    static KorCartella *
    CreaDaEntrateUscite(ContCassa *sorgente, const ParametriNuovaCartella &parametri, bool dialogo);
    // A new document of the file type of parametri made from this one
    // (contdoppia_nuovacartella.cpp): group 100 takes this document's tables
    // and rows, group 110 is converted into income and expense; null for
    // another group, a cancelled dialog or an application of another kind.
    KorCartella *CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri) override;
    // The compositions of the older balance sheet with groups join those of
    // the balance by groups, which the report reads (contdoppia_nuovoanno.cpp).
    void ConvertiReportGruppiVersione6() override;

    // --- Currencies and exchange rates ---

    // The rate row of a transaction currency against the basic currency from
    // the document's Exchange rates table: the current one, or the one valid
    // at a date (yyyymmdd).
    bool CambioTrovaRiga(const QString &divisa, TipoRiga &rigaCambio) const override;
    bool CambioStoricoTrovaRiga(const QString &divisa,
                                const QString &data,
                                TipoRiga &rigaCambio) const override;
    // The same without a copy: the table's row, else the one built in
    // appoggio; null when there is none.
    const TipoRiga *CambioStoricoRiga(const QString &divisa,
                                      const QString &data,
                                      std::optional<TipoRiga> &appoggio) const;
    // An amount in currency to the basic currency, in the document's amount
    // rounding; false for a zero rate.
    bool CambioConverti(const TipoRiga &rigaCambio,
                        const QString &importoDivisa,
                        QString &risultato) const override;
    // The same with a rate row's Rate and Multiplier texts.
    bool CambioConverti(const QString &cambio,
                        const QString &moltiplicatore,
                        const QString &importoDivisa,
                        QString &risultato) const;
    // The same at the row's opening rate. The caller's row keeps its Rate.
    bool CambioConvertiApertura(const TipoRiga &rigaCambio,
                                const QString &importoDivisa,
                                QString &risultato) const;
    // An amount in basic currency to the currency, in the rounding of amounts
    // in currency.
    bool CambioConvertiInDivisa(const TipoRiga &rigaCambio,
                                const QString &importoBase,
                                QString &risultato) const override;
    bool CambioConvertiInDivisa(const QString &cambio,
                                const QString &moltiplicatore,
                                const QString &importoBase,
                                QString &risultato) const;
    // The basic-currency amount of an amount in currency, for an account or
    // transaction in the basic currency. Always true.
    bool ImportoBaseDaDivisa(const QString &importoDivisa, QString &risultato) const;
    // The rate turning the amount in currency into the amount in basic
    // currency, 12 decimals in the document's rounding mode; false and an
    // empty rate when either amount is zero.
    bool CalcolaCambio(const QString &moltiplicatore,
                       QString &cambio,
                       const QString &importoDivisa,
                       const QString &importo) const;
    // Completes the currency fields of a new transaction row from its
    // accounts and the rate valid at its date; only empty amounts are
    // computed. Always true.
    bool CompletaDivisaNuovaRiga(TipoRiga &riga, const TipoMovDoppia &mov) const override;
    // After a change of amount, amount in currency, currency or rate: the
    // amount is derived from the amount in currency (at the opening rate for
    // an opening transaction). False when there is nothing to complete or no
    // currency can be decided (the row keeps its amount); true otherwise,
    // also when no rate is found and the row stays unchanged.
    bool CompletaDivisaMovimento(TipoRiga &riga, const TipoMovDoppia &mov) const;
    // The same; cambiato tells whether the row's data fields changed.
    bool CompletaDivisaMovimento(TipoRiga &riga, const TipoMovDoppia &mov, bool &cambiato) const;
    // The shared extra amounts, then the amounts posted on the debit and
    // credit accounts (1400, 1402; in currency 1401, 1403), each written only
    // when it differs; true when any field changed.
    bool ScriviImportiExtra(TipoRiga &riga, const TipoMovDoppia &mov) const;
    // Row recalculation of the Exchange rates table, after an edit (ricalcola
    // true; false does nothing): flags the totals, and the whole accounting
    // when an undated row's multiplier or opening rate changes or one is
    // inserted (field -2); a currency typed into a row without multiplier
    // and rate takes the multiplier and description of its pair's undated
    // row; the row's marker and error messages follow its check.
    void RicalcolaRigaCambi(bool ricalcola, const PosizioneCella &posizione);

    // --- Row hooks ---

    using KorAction::NotificaModifica;
    // A transaction row about to be added, in a document with VAT or
    // currencies: VAT from its accounts, then the currency fields.
    void NotificaModifica(int idTabella, TipoRiga &riga) override;
    // Dispatch by table id; never refuse a change. RicalcolaRiga runs the
    // row recalculation, ControllaModificaRiga the check before an edit.
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    // For every document: at most that many threads check the Transactions
    // rows of a full recalculation; 0 lets the machine decide (at most eight), 1
    // keeps them in the calling thread. The document is the same either way.
    static inline int threadRicalcoloMassimi = 0;
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    // Completion flags of the account, currency and rate cells of the
    // transaction-like tables, then the base's.
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    // Suggestions of the cell being edited; modo non-zero filters by the
    // typed text.
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    // The currencies of the Exchange rates table, with the basic currency and
    // the reference currencies it lacks; nothing without the table.
    void SuggerisciDivise(const QString &testo, KorPairModel *modello) const;

    // --- Recalculation ---

    // With true: the caches are dropped and the pending passes run silently.
    void AggiornaApplicazione(bool strutturaModificata) override;
    // Budget, group totals, account markers and items, with progress.
    void AggiornaDopoComando() override;
    // Every computed column emptied and every row recalculated, table by
    // table, under a cancellable progress; then the document-wide passes.
    void Ricalcola() override;
    // File information: base, second currency and differences, accounts,
    // transactions, VAT codes, exchange rates, budget, other tables.
    void AggiungiInfoFile(ListaInfo &info) override;
    // The exchange-rates table's section, when present.
    void AggiungiInfoCambi(ListaInfo &info);

    // --- Information pane ---

    using ContBase::InfoConto;
    using ContBase::InfoMovimento;
    // The lines of the current row, by table; the pane only reads.
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    virtual void InfoCambio(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoConto(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoStatoConto(InfoMessages &info, const TipoContiDoppia &conto);
    virtual void InfoMovimento(InfoMessages &info, const PosizioneCella &posizione);
    // The issue date and balance of the row's invoice (Transactions, account
    // card and VAT report); not called by the lines above.
    virtual void InfoFattura(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoStatoMovimento(InfoMessages &info,
                                    const PosizioneCella &posizione,
                                    const TipoMovDoppia &mov);
    // soloPendenti: only the passes whose flags are set, with the progress
    // signals blocked; nothing while updates are suspended.
    void RicalcoloDifferito(bool soloPendenti);
    // Group totals of an account table (the exchange differences first for
    // Accounts with currencies), the difference columns, the views told per
    // column. The second argument is not used.
    void RicalcolaGruppi(KDTabDati *tabella,
                         int nonUsato,
                         const QMap<int, CArrotonda> *chiaviExtra,
                         bool marcaGruppi);
    void RegistraColonneTotali(IndiceChiavi &indice) const;
    // Row markers of the table from the account check, with its messages
    // when asked.
    void AggiornaTipiRiga(KDTabDati *tabella, bool conMessaggi);
    // BalanceCalculated and ExchangeDifference of every account in currency,
    // their total on the exchange profit or loss account, and the currency-2
    // columns; null means Accounts.
    void RicalcolaDifferenzeCambio(KDTabDati *tabella, bool segnalaContoMancante);
    // Looks up the multiplier and rate of currency 2.
    void PreparaDivisa2() override;
    // An amount into currency 2: the amount itself for currency 2, the
    // basic amount when currency 2 is the basic one, else the basic amount
    // at the currency-2 rate. False only when not prepared; an empty result
    // when no currency 2, currency or amount is given or no rate was found.
    bool ConvertiInDivisa2(const QString &divisa,
                           const QString &importoDivisa,
                           const QString &importoBase,
                           QString &risultato) const;
    // The entered amounts rounded again after the decimals changed.
    void ArrotondaImporti();
    // The account cards convert into currency 2 through PreparaDivisa2 and
    // ConvertiInDivisa2 (contdoppia_schedaconto.cpp).
    bool PreparaDivisa2Scheda() override;
    bool ConvertiDivisa2Scheda(const QString &divisa,
                               const QString &importoDivisa,
                               const QString &importoBase,
                               QString &risultato) const override;

    // The export's balance sheet and accounts by periods, with the reports of
    // this kind (contdoppia_esporta.cpp).
    bool CreaBilancioComposizione(const IPreferiti &composizioni,
                                  const QString &nome,
                                  int ncdOpzioni,
                                  Report::DocumentNode *documento,
                                  Report::CssStyleSheet *sheet,
                                  QString &errore) override;
    bool CalcolaContiPeriodi(
        const ProspettoParam &prospetto,
        bool conti,
        const std::function<bool(KDTabDati *conti, KDTabDati *categorie)> &scrivi) override;

    // --- New year (contdoppia_nuovoanno.cpp) ---

    // The new year's document: a copy of this one emptied of the year's
    // movements, with the balances carried as param says; null when no
    // double-entry copy can be made. The copy keeps this file's password.
    ContDoppia *CreaNuovoAnno(CD_RiportaSaldi_Parametri &param);
    // Called on the new year's application: openings and prior-year amounts
    // from the closed year's document; nothing for a null one.
    void RiprendiSaldi(ContDoppia *precedente, const CD_RiportaSaldi_Parametri &param);
    // Transactions and every balance and opening of the accounts emptied.
    void AzzeraSaldiNuovoAnno();
    // Only the undated rows of the Exchange rates table stay.
    void RimuoviCambiStorici();
    // The year in the enhanced balance sheet compositions, then the base's.
    void AggiornaNuovoAnno() override;

    // The rate and multiplier of currency 2 have been looked up.
    bool divisa2Pronta = false;
    // A full recalculation left marking a table modified, row after row, to
    // its end.
    bool modificaRimandata = false;

protected:
    ContDoppia *ComeContDoppia() override;
    // LeggiConto and ControllaMovimento for records of this kind.
    bool LeggiTipoConto(KDTabDati *tabella,
                        int riga,
                        const TipoRiga &dati,
                        TipoContiBase &record) override;
    bool LeggiTipoMov(const PosizioneCella &posizione,
                      const TipoRiga &dati,
                      TipoMovBase &record) override;

private:
    // What the lookup of an account cell gives a side of a check, shared by
    // the rows with that text.
    struct LetturaTenuta
    {
        QString codice;
        QString codiceCompleto;
        QString codiceSenzaParentesi;
        QString testo5;
    };
    // A kept check: its sides' readings, what they post and where their
    // amount in currency comes from; the rest the row holds.
    struct ControlloTenuto
    {
        int id = -1;   // the row's id; -1: not kept
        int dare = -1; // in lettureTenute.letture
        int avere = -1;
        quint8 registraDare : 1;
        quint8 registraAvere : 1;
        quint8 escluso : 1;
        quint8 divisaDare : 2; // DivisaLato
        quint8 divisaAvere : 2;
    };
    // The amount in currency of a side: none, the side's amount, the row's.
    enum DivisaLato : quint8 { DIVISA_NESSUNA, DIVISA_IMPORTO, DIVISA_RIGA };
    // The readings of cell texts, one per text, in the order they were met.
    struct LettureDiTesti
    {
        std::vector<LetturaTenuta> letture;
        // The text of each reading, where asked for.
        std::vector<QString> testi;
        QHash<QString, int> perTesto;
        // The readings last found, by where the characters of their text
        // lie: the reader hands out one text for a repeated account code.
        // The text is held so that its characters stay those of the reading.
        struct Recente
        {
            QString testo;
            int indice = -1;
        };
        static constexpr int kRecenti = 64; // a power of two
        Recente recenti[kRecenti];
        // The index of testo's reading, -1 when there is none; posto is
        // where the reading found or added next is remembered.
        int Trova(const QString &testo, Recente *&posto);
        int Aggiungi(const QString &testo, LetturaTenuta letta, Recente *posto, bool conTesto);
        // The readings stay; what finds them goes.
        void AzzeraRicerca();
    };
    // Row r's check of a full recalculation, kept in controlliInCorso, its
    // sides' readings in letture (with their texts when conTesti). Made
    // where the row was checked: in ApplicaMovimento, or by the thread that
    // checked it in a pass side by side, into the readings of its part.
    void TieniControllo(int r,
                        const TipoRiga &riga,
                        const TipoMovDoppia &mov,
                        LettureDiTesti &letture,
                        bool conTesti);
    // The checks kept for rows inizio .. inizio + righe - 1 of a pass side
    // by side, with the readings of their part, join those of the
    // recalculation: given in the rows' order, they meet the texts as one
    // thread does.
    void UnisciControlliTenuti(int inizio, int righe, LettureDiTesti &parte);
    bool tieniControlli = false;
    // One check per row of the Transactions table, made not kept side by
    // side: the rows are many and their memory is fresh.
    class ControlliTenuti
    {
    public:
        ControlliTenuti() = default;
        ControlliTenuti(ControlliTenuti &&altri) noexcept { *this = std::move(altri); }
        ControlliTenuti &operator=(ControlliTenuti &&altri) noexcept
        {
            voci = std::move(altri.voci);
            numero = std::exchange(altri.numero, 0);
            return *this;
        }
        void Prepara(size_t righe);
        size_t size() const { return numero; }
        ControlloTenuto &operator[](size_t i) { return voci.get()[i]; }
        const ControlloTenuto &operator[](size_t i) const { return voci.get()[i]; }

    private:
        struct Libera
        {
            void operator()(ControlloTenuto *p) const { ::operator delete(p); }
        };
        std::unique_ptr<ControlloTenuto, Libera> voci;
        size_t numero = 0;
    };
    // Filled by the recalculation under way, then kept once it is complete.
    ControlliTenuti controlliInCorso;
    ControlliTenuti controlliTenuti;
    // Their readings; found by the text while the recalculation keeps them.
    LettureDiTesti lettureTenute;
    // Tells the readings kept apart from any kept before, in any document:
    // the threads reading them make their own copies once per set.
    quint64 generazioneLetture = 0;
    // No readings kept, under a new generation.
    void AzzeraLettureTenute();

public:
    // --- Enhanced balance sheets and automatic sections (contdoppia_sezioni.cpp) ---

    // The stores of "ReportEnhancedSemplice" and "ReportEnhancedGruppiJC";
    // any other id is the base's.
    void CreaPreferiti(IPreferiti &preferiti, const QString &idComando) override;
    void CreaPreferitiBilancioAvanzato(IPreferiti &preferiti);
    void CreaPreferitiBilancioAvanzatoGruppi(IPreferiti &preferiti);
    // When no account row has a section, asks and writes the sections derived
    // from the titles, classes and groups of the chart, as one undo step.
    // Only Yes goes on. True when the sections were added.
    bool AggiungiSezioni();
    // From the last row up: the section codes of the title rows, with the
    // rows the codes need.
    void AssegnaSezioni();
    // From the first row down: one title per kind of class, one row per code.
    void NormalizzaSezioni();
    // Below row riga (-1: at the top), the heading of the balance sheet or
    // income statement where the class kind changes from classe; ultimoCodice
    // is emptied then.
    void InserisciTitoloSezione(const QString &classe, QString &ultimoCodice, int riga);

    // For every document: the checks of transactions copy the rate row of
    // each lookup, as CambioStoricoTrovaRiga does, instead of reading it in
    // place (slower; kept to check the in-place road against).
    static inline bool cambiInCopia = false;

private:
    // Steps of the transaction check and of the row recalculation.
    // completo false: only what the postings read (ControllaRegistrazioniMovimento).
    // differenza false: the sides' registered amounts (the journal's) and the
    // record's debit-minus-credit difference stay initial, for the
    // recalculation of a row, which never reads them.
    bool ControllaMovimento(const PosizioneCella &posizione,
                            const TipoRiga &riga,
                            TipoMovDoppia &mov,
                            bool completo,
                            bool differenza = true);
    void LeggiLatoMovimento(const TipoRiga &riga,
                            int campoConto,
                            int campoImporto,
                            bool ivaSulLato,
                            TipoMovDoppia &mov,
                            RiferimentoConto &lato,
                            bool completo = true);
    void ControllaDivisaMovimento(const PosizioneCella &posizione,
                                  const TipoRiga &riga,
                                  TipoMovDoppia &mov,
                                  bool completo = true);
    void ControllaCentriCosto(TipoMovDoppia &mov);
    // Only what the currency completion reads of the check (the date, the
    // amount in currency, the rows and currencies of the accounts that decide
    // the currency), read as ControllaMovimento reads it; the rest of the
    // record stays initial.
    void LeggiMovimentoPerDivisa(const PosizioneCella &posizione,
                                 const TipoRiga &riga,
                                 TipoMovDoppia &mov);
    // Item, VAT, quantity and currency completion of an edited row, then the
    // amounts of the sides; true when the row changed.
    bool CompletaRigaMovimento(TipoRiga &riga, const PosizioneCella &posizione);
    bool RicalcolaMovimentoTabella(bool aggiungi,
                                   const PosizioneCella &posizione,
                                   KDTabDati *tabella,
                                   bool budget);
    // The two halves of RicalcolaMovimentoTabella. The first reads the row
    // and the tables and changes nothing of the document: the row completed
    // into nuova (true when it differs from the stored one) and checked into
    // mov. The second gives the document what they found: the messages, the
    // row, its marker and the postings.
    bool PreparaMovimento(bool aggiungi,
                          const PosizioneCella &posizione,
                          const KDTabDati &tabella,
                          bool budget,
                          TipoRiga &nuova,
                          TipoMovDoppia &mov);
    // The same from salvata, the row as stored before the recalculation.
    bool PreparaMovimento(const TipoRiga &salvata,
                          bool aggiungi,
                          const PosizioneCella &posizione,
                          bool budget,
                          TipoRiga &nuova,
                          TipoMovDoppia &mov);
    // segnaModificata false: a changed row leaves marking the table modified
    // to the caller, which does it once for a batch of rows. registraAParte:
    // the caller gives the postings (RegistraMovimento) itself; with
    // `messaggi`, the messages are those kept from SegnalaMovimento.
    void ApplicaMovimento(bool aggiungi,
                          const PosizioneCella &posizione,
                          KDTabDati &tabella,
                          bool budget,
                          TipoRiga &nuova,
                          bool cambiato,
                          const TipoMovDoppia &mov,
                          bool segnaModificata = true,
                          bool registraAParte = false,
                          const MessaggiRimandati *messaggi = nullptr);
    // The postings of a transaction into the accounts, the cost centres, the
    // class totals and the running difference.
    void RegistraMovimento(const TipoMovDoppia &mov, bool aggiungi);
    // The Transactions rows of a full recalculation: the first halves of a
    // batch of rows side by side, then the second halves in the rows' order.
    bool RicalcolaRigheInBlocco(KDTabDati *tabella, WaitTool *attesa, bool &completo) override;
    // F6 on an account column: swaps the accounts, the cell's text standing
    // for its own side.
    bool ScambiaConti(const PosizioneCella &posizione, const QString &testo);
    // F6 on the currency column: the currency taken and the fields completed.
    bool CompletaDivisaDaTesto(const PosizioneCella &posizione, const QString &testo);
    // The table of a cell command: Transactions or Budget, else null.
    KDTabDati *TabellaMacro(int idTabella) const;
};
