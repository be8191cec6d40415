#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "korapp/contbase/journal/icalcolojournal.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/iformulebudget.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/tipocampoconparti.h"

#include <QSet>
#include <QString>

#include <array>

class ContBase;
class JournalTransactions;
class KDTabDati;
struct PosizioneCella;
class RiferimentoConto;
class TipoMovBase;
class TipoRiga;

// Builds the journal rows of one accounting file for a journal: openings,
// previous-year amounts and transactions, each row completed with account,
// amounts, debit/credit split and segments. Lives for one file's build.
class JournalCalc final : public ICalcoloJournal
{
public:
    JournalCalc(ContBase *applicazione, JournalTransactions *journal, const QString &etichetta);
    JournalCalc(const JournalCalc &) = delete;
    JournalCalc &operator=(const JournalCalc &) = delete;

    // The whole build of the file, steered by the journal's parameters.
    void Calcola() override;

    // Fills the account and amount columns and appends the row; every row
    // producer ends here. The segment columns it writes are removed again.
    void AggiungiRigaConto(TipoRiga &riga,
                           const QString &conto,
                           const QString &divisa,
                           const QString &importo,
                           const QString &importoDivisa,
                           const QString &contoCompleto);
    // As above; opposti, when given, are texts that may be the amounts with
    // the other sign (the posted side's own amounts), shared when they are.
    void AggiungiRigaConto(TipoRiga &riga,
                           const QString &conto,
                           const QString &divisa,
                           const QString &importo,
                           const QString &importoDivisa,
                           const QString &contoCompleto,
                           const QString *opposti);
    // JDate and JOriginFile, then a copy of the row with a new id.
    void AggiungiRiga(TipoRiga &riga);

    // "Initial balance" rows of the accounts.
    void AggiungiAperture(int tipoOrigine);
    void AggiungiApertureDoppia(KDTabDati *tabella, int tipoOrigine);
    // Opening rows of the accounts of income and expense documents and cash
    // books; cost centres only with their separate lines.
    void AggiungiApertureCassa(KDTabDati *tabella, int tipoOrigine);

    // "Previous year amount" rows from the Prior column, dated data.
    void AggiungiAnnoPrecedente(const QString &data) override;
    void AggiungiAnnoPrecedenteTabella(KDTabDati *tabella, const QString &data);

    // Transaction rows (journalcalc_movimenti.cpp): one line per posting.
    void AggiungiMovimenti(int tipoOrigine, const RigaList &righeMovimenti);
    void AggiungiMovimentiDoppia(int tipoOrigine, const RigaList &righeMovimenti);
    // Account, category, VAT and cost-centre lines of the transactions of
    // income and expense documents and cash books.
    void AggiungiMovimentiCassa(int tipoOrigine, const RigaList &righeMovimenti);
    // VAT code columns of a row with a VatCode.
    void AggiungiDatiIva(TipoRiga &riga);

    // The budget rows (journalcalc_budget.cpp): the Budget table's rows,
    // expanded by their repetitions and evaluated by their formulas, or the
    // accounts' Budget amounts spread over the months of the period.
    void AggiungiBudget();
    // Moves the fields of the Budget rows to the ids the journal columns of
    // the same XML names have; Budget columns the journal lacks are added.
    void AllineaColonneBudget(RigaList &lista);
    // Keeps copies of the rows that pass the journal's budget-row filter,
    // with their origin table and row.
    void FiltraRigheBudget(int idTabella, const QString &nomeTabella, RigaList &lista);
    // The expanded budget rows: every row and its repetitions, by date.
    void EspandiRipetizioniBudget(const RigaList &lista);
    // Evaluates the expanded rows in a script engine and turns them into
    // journal rows. A previous year's document runs no script: its rows keep
    // their stored amounts.
    void CalcolaFormuleBudget();
    // The evaluation loop; a null engine evaluates no formula.
    void ValutaRigheBudget(IFormuleBudget::Motore *motore);
    // One formula into the target column of the row; true when a value was
    // written. Messages are posted once per key of segnalate.
    bool ValutaFormula(IFormuleBudget::Motore *motore,
                       const QString &formula,
                       TipoRiga &riga,
                       QSet<QString> &segnalate,
                       bool rifiutaNegativi,
                       int colonnaSorgente,
                       int colonnaDestinazione);
    // "Budget amount" rows from the Budget column of the account tables.
    void AggiungiBudgetConti();
    void AggiungiBudgetTabellaConti(KDTabDati *tabella);

    // For every journal: each transaction gets the complete check, and the
    // sums that group transactions are added in decimals, as before (slower;
    // kept to check the postings-only check and the fixed-point sums against).
    static inline bool controlliCompleti = false;
    // For every journal: at most that many threads build the lines of the
    // transactions, in runs of whole dates; 0 lets the machine decide, 1
    // builds them all in the calling thread. The rows are the same either way.
    static inline int threadMassimi = 0;
    // For every journal: the rows of transactions hold all their fields, as
    // before they rested on the transaction rows' entries; kept to check
    // that road against.
    static inline bool righeIntere = false;

    // How long one budget script may run before it is interrupted.
    static int GetTempoMassimoScriptMs();
    static void SetTempoMassimoScriptMs(int ms);

    // Transaction-currency columns of every row built so far.
    void AggiungiDatiDivisaMovimento();

    RigaList &GetRighe() override { return righe; }
    const RigaList &GetRighe() const { return righe; }
    const Vista &GetColonne() const override { return colonne; }
    const RigaList &GetRigheBudget() const override { return righeBudget; }
    bool HasMovimentiSenzaData() const override { return movimentiSenzaData; }
    // For a journal of postings: the transactions' postings, and how many
    // rows were built before them (-1: the transactions made rows).
    // Taken away: in the order of the rows, in parts none of which is empty.
    std::vector<JournalTransactions::ParteRegistrazioni> PrendiRegistrazioni() override;
    int GetInizioRegistrazioni() const override { return inizioRegistrazioni; }

private:
    // The table the transaction rows of that origin come from, and the VAT
    // prefix of their VAT lines.
    struct OrigineMovimenti
    {
        int idTabella;
        QString nomeTabella;
        QString prefissoIva;
    };
    OrigineMovimenti GetOrigineMovimenti(int tipoOrigine) const;
    // The lines of the transactions inizio..fine-1 (AggiungiMovimentiDoppia);
    // inizio starts a group. conPassi: one step of the wait tool per row.
    void AggiungiMovimentiDoppiaTratto(int tipoOrigine,
                                       const OrigineMovimenti &origine,
                                       const RigaList &righeMovimenti,
                                       int inizio,
                                       int fine,
                                       bool conPassi);
    // AggiungiMovimentiDoppia in runs of transactions built side by side,
    // then appended in their order; false, with nothing built, when the rows
    // are too few or all on one date.
    bool AggiungiMovimentiDoppiaInParallelo(int tipoOrigine,
                                            const OrigineMovimenti &origine,
                                            const RigaList &righeMovimenti);
    // The working row of a transaction: its fields, the origin and operation
    // types, the origin table when the row names none, and the description;
    // room for campiRiservati more fields when it is positive.
    void IniziaRigaMovimento(TipoRiga &riga,
                             const TipoRiga &sorgente,
                             int tipoOrigine,
                             const OrigineMovimenti &origine,
                             const PosizioneCella &posizione,
                             int campiRiservati = 0);
    // The columns every line of the transaction shares: its group's first
    // row, the VAT code columns and the cost centres.
    void AggiungiDatiComuniMovimento(TipoRiga &riga,
                                     const TipoRiga &sorgente,
                                     const TipoMovBase &mov,
                                     const QString &primaRigaGruppo);
    // The separate cost-centre lines, when the journal asks for them; true
    // when one was added.
    bool AggiungiLineeCentriCosto(TipoRiga &riga, const TipoMovBase &mov);
    // The one line of a transaction that posts nothing.
    void AggiungiRigaSenzaRegistrazione(TipoRiga &riga);
    // The VAT line of a transaction: a posted side whose amount has the
    // VAT's sign becomes its contra account (type 8), else the group's contra
    // account keeps the type so far; the description takes the VAT prefix.
    void AggiungiLineaIva(TipoRiga &riga,
                          const TipoMovBase &mov,
                          const RiferimentoConto *contoNegativo,
                          const RiferimentoConto *contoPositivo,
                          const QString &contoGruppo,
                          int &tipoContropartita,
                          const QString &prefissoIva,
                          const QString &codiceCompleto);
    // The transaction-currency columns of one row; the rate of the last
    // transaction is kept, since its lines follow each other.
    void DatiDivisaRiga(TipoRiga &riga);
    // Their texts from the fields valore(ncd) reads.
    template<typename Leggi>
    void CalcolaDatiDivisa(const Leggi &valore,
                           QString &divisa,
                           QString &importo,
                           QString &testoCambioRiga);

    // The journal fields one line sets over its working row, each at most
    // once; empty texts remove the field.
    class CampiLinea
    {
    public:
        // JDate .. JSegment10: the fields a line writes.
        static constexpr int Primo = 2000;
        static constexpr int Numero = 80;
        void Azzera();
        // The text is read when the line is written: it must live till then.
        void Imposta(int ncd, const QString &testo);
        // A text made for the line, kept by it.
        void ImpostaProprio(int ncd, QString testo);
        bool Usato(int ncd) const
        {
            const int k = ncd - Primo;
            return k >= 0 && k < Numero && (usati[size_t(k / 64)] >> (k % 64)) & 1;
        }
        const QString &Testo(int ncd) const { return *testi[size_t(ncd - Primo)]; }
        // The fields set, in ascending order; their count.
        int Modifiche(ContCampo::Modifica *modifiche) const;

    private:
        std::array<const QString *, Numero> testi{};
        std::array<quint64, (Numero + 63) / 64> usati{}; // one bit per field
        // Two credit amounts and ten segments at most.
        std::array<QString, 12> propri;
        int numeroPropri = 0;
    };
    // The segments of the complete account code into linea, when the
    // journal asks for them.
    void ImpostaSegmenti(const QString &contoCompleto);
    // A copy of the working row with JDate, JOriginFile, the currency and
    // account columns and the fields in linea, written in one step.
    void AggiungiLinea(const TipoRiga &riga);
    // The text of a small code, shared by every row; 0 gives the empty text,
    // which removes the field as CampoDatiSetInt does.
    static const QString &Codice(int valore);

    JournalTransactions *journal;
    ContBase *applicazione;
    RigaList righe;
    Vista colonne;
    RigaList righeBudget;
    QString etichetta;
    TipoCampoConParti parti; // the file's segment separator
    bool movimentiSenzaData = false;
    // Where the deepest segment level written goes: the journal's, or, for a
    // run built in another thread, livelloProprio.
    int *livelloSegmento;
    int livelloProprio = 0;
    // Set by Calcola: the currency columns are written as each row is
    // appended, and the appended rows are made tight unless the journal
    // adds the account information to them later.
    bool divisaInAggiunta = false;
    bool compattaRighe = false;
    // Set by Calcola: each appended row gets the journal's account texts.
    bool infoInAggiunta = false;
    QString divisaBase; // the file's base currency
    QString cambioImportoBase;
    QString cambioImportoDivisa;
    CDecimal cambio;
    QString testoCambio;
    bool cambioValido = false;
    CampiLinea linea;
    // While set, AggiungiLinea keeps a posting in registrate instead of a row.
    bool inRegistrazioni = false;
    // The transaction row the working row copies, while its lines are
    // appended: their rows rest on its entries. Null elsewhere.
    const TipoRiga *rigaSorgente = nullptr;
    // Makes the transaction rows tight before the lines rest on them.
    static void CompattaMovimenti(const RigaList &righeMovimenti);
    // The fields of the transaction row that its postings share, set while
    // its lines are built (IniziaRigaMovimento): its own texts are pointed at.
    struct BaseRegistrazione
    {
        const QString *data = nullptr; // JDate
        int operazione = 0;            // JOperationType
        int origine = 0;               // JOriginType
        // JSegment1 ... of the row that are not empty; null for the others.
        std::array<const QString *, JournalTransactions::NumeroSegmenti> segmenti{};
        int ultimoSegmento = 0; // the last one not null, from 1; 0 for none
    };
    BaseRegistrazione baseRegistrazione;
    // The posting a line of the transaction row makes, kept in registrate:
    // the fields AggiungiLinea would give its row.
    void AggiungiRegistrazione(const QString &conto,
                               const QString &importo,
                               const QString &importoDivisa,
                               const QString &contoCompleto);
    int inizioRegistrazioni = -1;
    std::vector<JournalTransactions::Registrazione> registrate;
    // Ends the postings' current part: registrate joins partiRegistrate.
    void ChiudiParteRegistrazioni();
    // The parts before registrate: the runs built side by side, moved here whole.
    std::vector<JournalTransactions::ParteRegistrazioni> partiRegistrate;
};
