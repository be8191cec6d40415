#pragma once

#include "korapp/contbase/contbase.h"
#include "system/cdecimal.h"

#include <QString>

#include <memory>

class IndiceChiavi;
class InfoMessages;
class KDTabDati;
class KorCartella;
class ParametriNuovaCartella;
class SmartListModel;
class TipoContiCassa;
class TipoMovCassa;
class TipoRiga;
class Vista;
struct FormatoTesto;
struct PosizioneCella;

// The application object of an income and expense document (file group 110)
// and of a cash book (file group 130). Every number of group 110 is income and
// expense (conEntrateUscite set); every number of group 130 is a cash book,
// whose transactions all move the one cash account, the Accounts row with
// SysCod "ACCOUNT".
class ContDoppia;
class RigaList;

class ContCassa : public ContBase
{
    Q_OBJECT

public:
    ContCassa(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContCassa() override;
    ContCassa(const ContCassa &) = delete;
    ContCassa &operator=(const ContCassa &) = delete;

    // --- Application class ---

    // Joins the application factory for the numbers of groups 110 and 130.
    static bool Registra();
    // Categories, Accounts, Transactions and the card, then Budget and Items
    // when chosen, VAT codes and the VAT report with VAT, the second-currency
    // columns with currencies.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // The settings, with the cost centres always signed by the amount.
    void LeggiImpostazioni() override;
    // The journal rows of the file are built by JournalCalc.
    std::unique_ptr<ICalcoloJournal> CreaCalcoloJournal(JournalTransactions *journal,
                                                        const QString &etichetta) override;

    // Rounds the entered amounts of Categories, Accounts and Transactions to
    // the document's decimals.
    void ArrotondaImporti();
    // a - b in the document's rounding.
    QString ImportoSottrai(const QString &a, const QString &b) const;
    // Between the base currency and the second currency at the document's
    // rate for it. An empty amount gives an empty result and true; a zero
    // rate an empty result, true into the second currency, false from it.
    bool ConvertiInDivisa2(const QString &importo, QString &risultato) const;
    bool ConvertiDaDivisa2(const QString &importo, QString &risultato) const;
    // The shared extra amounts, then AccountAmount (1400) and CategoryAmount
    // (1401), each written only when it differs; true when any changed.
    bool ScriviImportiExtra(TipoRiga &riga, const TipoMovCassa &mov) const;
    // The cash account row (SysCod "ACCOUNT"); -1 and empty texts without one.
    int GetRigaContoCassa() const;
    QString GetContoCassa() const;
    QString GetCampoContoCassa(int ncd) const;

    // --- Tables and columns ---

    static constexpr int VISTA_DIVISA2 = 19;
    // Accounts (100) or Categories (101), with views and starting rows.
    std::unique_ptr<KDTabDati> CreaTabellaConti(int idTabella) const;
    void ColonneConti(Vista &vista, int idTabella) const;
    void ColonneMovimenti(Vista &vista, bool conSaldo, bool budget) const;
    // Hides the category, income, expenses and balance columns in the view.
    void ColonneIva(Vista &vista) const;
    std::unique_ptr<KDTabDati> CreaTabMovimenti() const;
    std::unique_ptr<KDTabDati> CreaTabBudget() const override;
    std::unique_ptr<KDTabDati> CreaTabSchedaConto() const;
    // The second-currency columns, added once.
    void AggiungiDivisa2();

    // --- Transaction check ---

    // Fields 1359, 1354, 1355 and 1123 from the amounts and the VAT; true
    // when they were written.
    bool CalcolaImportiMovimento(TipoRiga &riga) override;
    // Reads and checks a Transactions or Budget row; never changes it; true.
    bool
    ControllaMovimento(const PosizioneCella &posizione, const TipoRiga &riga, TipoMovCassa &mov);
    // VAT code and VAT number from the category and the account; true when
    // either was written.
    bool CompletaDaConto(TipoRiga &riga, const PosizioneCella &posizione, bool forza);
    // The row's messages: the base ones, then those of the record.
    bool MessaggiMovimento(KDTabDati *tabella, const TipoMovCassa &mov);
    // Every transaction checked with the date required: rows in error get
    // their messages and marker 2; errori tells whether any had one.
    bool VerificaMovimenti(bool &errori) override;

    // --- Row recalculation and posting ---

    // apply false before an edit (old postings out), true after it.
    bool RicalcolaRigaConto(const PosizioneCella &posizione, bool applica);
    bool RicalcolaRigaMovimento(const PosizioneCella &posizione, bool applica);
    bool RicalcolaRigaBudget(const PosizioneCella &posizione, bool applica);
    // The base check plus the id sought in the other table; true.
    bool ControllaConto(KDTabDati *tabella, int riga, const TipoRiga &dati, TipoContiCassa &conto);
    void MessaggiConto(KDTabDati *tabella, const TipoContiCassa &conto);
    // One reference of a checked transaction posted (aggiungi) or taken out;
    // true when something was posted.
    bool RegistraConto(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);
    bool RegistraCategoria(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);
    bool RegistraContoIva(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);
    bool RegistraCc1(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);
    bool RegistraCc2(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);
    bool RegistraCc3(const TipoMovCassa &mov, bool aggiungi, int modo = REGISTRA_DARE_AVERE);

    // --- Row hooks and recalculation ---

    void NotificaModifica(int idTabella, int riga) override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    void AggiornaDopoComando() override;
    void Ricalcola() override;
    // File information: base, differences, accounts, categories,
    // transactions, VAT codes, budget, other tables.
    void AggiungiInfoFile(ListaInfo &info) override;
    // Completion of the Section column: the section kinds of the report
    // items whose code begins with the text (case-sensitive).
    virtual void SuggerisciSezioniReport(const QString &testo, KorPairModel *modello);

    // --- Information pane ---

    using ContBase::InfoConto;
    using ContBase::InfoMovimento;
    // The lines of the current row, by table; the pane only reads.
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    virtual void InfoConto(InfoMessages &info, const PosizioneCella &posizione);
    virtual void
    InfoStatoConto(InfoMessages &info, const KDTabDati *tabella, const TipoContiCassa &conto);
    virtual void InfoMovimento(InfoMessages &info, const PosizioneCella &posizione);
    // The issue date and balance of the row's invoice (Transactions, account
    // card and VAT report); not called by the lines above.
    virtual void InfoFattura(InfoMessages &info, const PosizioneCella &posizione);
    virtual void InfoStatoMovimento(InfoMessages &info,
                                    const PosizioneCella &posizione,
                                    const TipoMovCassa &mov);

    // The running balance (1353) of a cash book; nothing in income and expense.
    void RicalcolaSaldiCassa(bool conMessaggi);
    // The document-wide passes; with soloPendenti only those flagged, silently.
    void RicalcoloDifferito(bool soloPendenti);
    void RicalcolaGruppi(KDTabDati *tabella, const IndiceChiavi *chiaviExtra = nullptr);
    void RegistraColonneTotali(IndiceChiavi &indice) const;
    void RicalcolaDivisa2(KDTabDati *tabella);
    // Rebuilds the key indexes of Accounts, Categories and VAT codes.
    void AggiornaIndiciConti();
    void AggiornaTipiRiga(KDTabDati *tabella, bool conMessaggi);

    // --- Conversion from a double-entry document (contcassa_convertidoppia.cpp) ---

    // A new income and expense document made from the double-entry one,
    // through the new-document dialog when dialogo is set; null when it is
    // cancelled or its application is of another kind (the document is then
    // given back).
    static KorCartella *
    CreaDaDoppia(ContDoppia *sorgente, const ParametriNuovaCartella &parametri, bool dialogo = true);
    // Accounts and categories, VAT codes, transactions and budget of the
    // double-entry document into this document's tables.
    bool ConvertiDaDoppia(ContDoppia *sorgente);
    // The double-entry rows as Account, Category, Income and Expenses rows; a
    // move between two income-statement headings gives two rows.
    RigaList ConvertiMovimentiDoppia(ContDoppia *sorgente, const RigaList &righe, int idTabella);
    // Every transaction row unprotected, without SysCod, its Income and
    // Expenses netted.
    void NettaEntrateUscite();
    // A signed amount into Income (positive) or Expenses (negative, unsigned),
    // as far as the Transactions table has the columns; zero empties both.
    void ScriviImportoNetto(TipoRiga &riga, const QString &importo) const;

    // --- New documents of another type (contcassa_nuovacartella.cpp) ---

    // Group 100: a double-entry document made from this one; 110 and 130: an
    // income and expense document or a cash book; null for another group.
    KorCartella *CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri) override;
    // An income and expense document or a cash book with this one's tables
    // and rows, the features the new type lacks taken away, recalculated.
    KorCartella *CreaDaCassa(const ParametriNuovaCartella &parametri, bool dialogo = true);
    // The old cash book's cash account into the Account of every transaction
    // with an amount or a category; nothing without a cash account.
    void AssegnaContoCassa(const ContCassa *vecchia);
    // --- Commands and other slots (contcassa_comandi.cpp, contcassa_sezioni.cpp) ---

    // F6 on Income or Expenses of Transactions or Budget inverts the row's
    // net amount, as one undo step; the rest is the base's.
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;
    bool EseguiMacro(StruEseguiMacro &macro) override;
    // Income (1351) and Expenses (1352) of the row from income - expenses:
    // with usciteVisibili a negative net goes unsigned to Expenses
    // (dividiPerSegno) or the net with its sign inverted does; otherwise it
    // stays in Income. False, the row untouched, when both flags are off.
    bool ImportoNetto(TipoRiga &riga,
                      const QString &entrate,
                      const QString &uscite,
                      bool dividiPerSegno,
                      bool usciteVisibili) const;
    // After reading or merging: the cash account of another cash book, the
    // fields of the features the document lacks emptied, then a full
    // recalculation. Always true.
    bool CompletaStruttura(KorCartella *cartella) override;
    // "ReportEnhancedSemplice" and "ReportEnhancedSempliceGruppiJC"; any
    // other id is the base's.
    void CreaPreferiti(IPreferiti &preferiti, const QString &idComando) override;
    // ProbableIndexGroup (1200) of the rows without account: the number,
    // counted from 1, of the last row above with one.
    void RicalcolaMovimenti() override;
    // A payment from an open invoice: income for a positive balance, an
    // expense for a negative one; one undo step.
    bool CompletaRigaDaTesto(const PosizioneCella &posizione,
                             const QString &testo,
                             const QString &testoPrecedente) override;
    // Makes sure the chart of Accounts or Categories has sections, asking
    // first when chiedi is set (and clearing it); only Yes goes on. One undo
    // step. True when the table has sections afterwards.
    bool AggiungiSezioni(KDTabDati *tabella, bool &chiedi);
    // The row where the section of the kind starting at riga begins: the
    // highest title (description, no ids) above it and below the nearest row
    // of another kind, else the nearest empty row there; -1 when none.
    int TrovaInizioSezione(const KDTabDati *tabella, int riga, int tipo);
    // A bold title row with Section "*" at the top (and an empty row after it
    // unless the former first row is empty); the number of rows inserted.
    int InserisciTitoloSezione(KDTabDati *tabella, const QString &titolo);
    // Opening (Accounts only), Prior and BudgetPrior from the previous
    // year's balances (table id 100 Accounts, else Categories), as one undo
    // step; accounts missing here are reported.
    void RiprendiSaldiAnnoPrecedente(ContCassa *precedente, int idTabella);
    // For the new year's copy: Balance, Opening and Prior emptied, Prior and
    // BudgetPrior (and Opening when asked) from the old balance and budget.
    void PreparaNuovoAnno(KDTabDati *tabella, bool conApertura);
    // The new-year work of the enhanced report's compositions
    // (contcassa_nuovoanno.cpp).
    void AggiornaNuovoAnno() override;
    // In every composition of the enhanced report: the period reset and each
    // year of the start date in its texts advanced by one; written back only
    // when something changed.
    void AggiornaAnnoReport(KorCartella *cartella);
    // The export's balance sheet and accounts by periods, with the reports of
    // this kind (contcassa_esporta.cpp).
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

protected:
    ContCassa *ComeContCassa() override;
    // ControllaConto and ControllaMovimento for records of this kind.
    bool LeggiTipoConto(KDTabDati *tabella,
                        int riga,
                        const TipoRiga &dati,
                        TipoContiBase &record) override;
    bool LeggiTipoMov(const PosizioneCella &posizione,
                      const TipoRiga &dati,
                      TipoMovBase &record) override;

private:
    using ImportiRiferimento = bool (TipoMovBase::*)(QString &, QString &) const;
    // The posting of the VAT account or a cost centre through its amounts.
    bool RegistraImportiRiferimento(const TipoMovCassa &mov,
                                    const RiferimentoConto &ref,
                                    ImportiRiferimento importi,
                                    bool centroCosto,
                                    bool aggiungi,
                                    int modo);
    bool RegistraRiferimento(const RiferimentoConto &ref,
                             const QString &importo,
                             bool aggiungi,
                             int modo,
                             bool differenza);
};
