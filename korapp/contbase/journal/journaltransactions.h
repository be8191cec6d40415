#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

class ContBase;
class KDTabDati;

// The computed journal of an accounting document: one row per posting to one
// account, from the opening amounts, the transactions, the budget and, when
// asked, previous accounting years. Filled once by Calcola, then only read.
class JournalTransactions
{
public:
    // Journal fields of a row; the fields of the source row keep their numbers.
    enum Campo : int {
        J_DATE = 2000,
        J_DESCRIPTION = 2002,
        J_TABLE_ORIGIN = 2003,
        J_ROW_ORIGIN = 2004,
        J_GROUP = 2005,
        J_GR = 2006,
        J_ACCOUNT_TYPE = 2007,
        J_ORIGIN_TYPE = 2008,
        J_REPEAT_NUMBER = 2009,
        J_OPERATION_TYPE = 2010,
        J_ORIGIN_FILE = 2011,
        J_CC1 = 2012,
        J_CC2 = 2013,
        J_CC3 = 2014,
        J_ACCOUNT = 2015,
        J_ACCOUNT_COMPLETE = 2016,
        J_ACCOUNT_CURRENCY = 2017,
        J_ACCOUNT_DESCRIPTION = 2018,
        J_ACCOUNT_CLASS = 2019,
        J_ACCOUNT_SECTION = 2020,
        J_ACCOUNT_GR = 2021,
        J_ACCOUNT_GR_DESCRIPTION = 2022,
        J_ACCOUNT_GR_PATH = 2023,
        J_AMOUNT = 2024,
        J_AMOUNT_SECTION = 2025,
        J_CONTRA_ACCOUNT = 2026,
        J_CONTRA_ACCOUNT_DES = 2027,
        J_CONTRA_ACCOUNT_TYPE = 2028,
        J_CONTRA_ACCOUNT_GROUP = 2029,
        J_DEBIT_AMOUNT = 2030,
        J_CREDIT_AMOUNT = 2031,
        J_BALANCE = 2034,
        J_AMOUNT_ACCOUNT_CURRENCY = 2035,
        J_DEBIT_AMOUNT_ACCOUNT_CURRENCY = 2036,
        J_CREDIT_AMOUNT_ACCOUNT_CURRENCY = 2037,
        J_BALANCE_ACCOUNT_CURRENCY = 2038,
        J_TRANSACTION_CURRENCY = 2040,
        J_AMOUNT_TRANSACTION_CURRENCY = 2041,
        J_TRANSACTION_CURRENCY_CONVERSION_RATE = 2042,
        J_SEGMENT1 = 2070, // JSegment1 .. JSegment10 are 2070 .. 2079
        J_VAT_IS_VAT_OPERATION = 2100,
        J_VAT_CODE_WITHOUT_SIGN = 2101,
        J_VAT_CODE_DESCRIPTION = 2102,
        J_VAT_CODE_WITH_MINUS = 2103,
        J_VAT_NEGATIVE = 2105,
        J_VAT_TAXABLE = 2106,
    };
    static constexpr int NumeroSegmenti = 10;
    // JOriginType
    static constexpr int ORIGINE_MOVIMENTI = 1;
    static constexpr int ORIGINE_BUDGET = 2;
    // JOperationType
    static constexpr int OPERAZIONE_APERTURA = 1;
    static constexpr int OPERAZIONE_MOVIMENTO = 3;
    static constexpr int OPERAZIONE_CHIUSURA = 20;
    // JAccountType
    static constexpr int CONTO_NORMALE = 1;
    static constexpr int CONTO_CC1 = 2;
    static constexpr int CONTO_CC2 = 4;
    static constexpr int CONTO_CC3 = 8;
    static constexpr int CONTO_SENZA_REGISTRAZIONE = 16;
    static constexpr int CONTO_TRA_PARENTESI = 257;
    static constexpr int ID_TAB_JOURNAL = 161;
    // Work fields of the account rows: 24050 + 50 x level.
    static constexpr int BaseCampiLavoro = 24050;

    // A transaction line without date that posts an amount: the lines that
    // flag their year as holding transactions without date.
    static bool IsMovimentoSenzaData(const TipoRiga &riga);
    // The same from the row's JDate, JOperationType, JAmount and
    // JAmountAccountCurrency.
    static bool IsMovimentoSenzaData(const QString &data,
                                     const QString &tipoOperazione,
                                     const QString &importo,
                                     const QString &importoDivisa);

    // The values of a row the calculations read most, built with the rows.
    struct DatiRiga
    {
        int data = -1;              // JDate as yyyymmdd when it is 8 digits, else -1
        int operazione = 0;         // JOperationType as CampoDatiGetInt reads it
        int origine = 0;            // JOriginType as CampoDatiGetInt reads it
        int tipoConto = 0;          // JAccountType: index into GetTestiDati
        int file = 0;               // JOriginFile: index into GetTestiDati
        int divisa = 0;             // JAccountCurrency: index into GetTestiDati
        ImportoFisso importo;       // JAmount
        ImportoFisso importoDivisa; // JAmountAccountCurrency
    };
    // A yyyymmdd date as a number; -1 for any other text.
    static int DataNumero(const QString &data);

    // One posting of a transaction line: the fields of the row it would
    // make that the period sums read.
    struct Registrazione
    {
        QString data;              // JDate
        QString conto;             // JAccount
        QString importo;           // JAmount
        QString importoDivisa;     // JAmountAccountCurrency
        QVector<QString> segmenti; // JSegment1 ... ; empty without segments
        quint8 operazione = 0;     // JOperationType
        quint8 origine = 0;        // JOriginType
        // The row's field; empty for the fields not kept. JOriginFile is the
        // current file's: only its transactions are kept as postings. In
        // line: the readers of the postings ask for fields known where they ask.
        const QString &Campo(int ncd) const
        {
            switch (ncd) {
            case J_DATE:
                return data;
            case J_OPERATION_TYPE:
                return TestoCodice(operazione);
            case J_ORIGIN_TYPE:
                return TestoCodice(origine);
            case J_ORIGIN_FILE:
                return EtichettaCorrente();
            case J_ACCOUNT:
                return conto;
            case J_AMOUNT:
                return importo;
            case J_AMOUNT_ACCOUNT_CURRENCY:
                return importoDivisa;
            default:
                break;
            }
            const int segmento = ncd - J_SEGMENT1;
            return segmento >= 0 && segmento < segmenti.size() ? segmenti.at(segmento)
                                                               : Vuoto();
        }
        static const QString &Vuoto();
        // A code's text as a row holds it, the empty text for 0; up to 255.
        static const QString &TestoCodice(int codice)
        {
            Q_ASSERT(codice >= 0 && codice < int(testiCodici.size()));
            return testiCodici[size_t(codice)];
        }
        // "C", the label of the current file.
        static const QString &EtichettaCorrente() { return etichettaCorrente; }
        // Read by every thread, never copied where they read.
        static const std::array<QString, 256> testiCodici;
        static const QString etichettaCorrente;
    };
    // The postings of one run of transactions, as built side by side.
    using ParteRegistrazioni = std::vector<Registrazione>;

    // What the journal knows of an account or a group.
    struct InfoConto
    {
        QString descrizione;
        QString gr;
        QString descrizioneGr;
        QString percorsoGr;
        QString classeBase;
        QString sezione;
        QString classeSezione;
        int tipoTabella = 0; // 100 Accounts, 101 Categories
    };

    // One file whose rows were added: "C" the current one, "P1", "P2" ... the
    // previous years.
    struct InfoFile
    {
        QString nomeFile;
        QString etichetta;
        DatiSelezionaPeriodo periodo;
        DatiSelezionaPeriodo periodo2; // periodoBudget for the current file
        int livello = 0;
        int baseCampi = BaseCampiLavoro;
        bool movimentiSenzaData = false;
    };

    explicit JournalTransactions(ContBase *applicazione);
    virtual ~JournalTransactions();
    JournalTransactions(const JournalTransactions &) = delete;
    // Every row list, file, account text and index and the parameters, so
    // that a copy can be changed without touching the journal it came from.
    JournalTransactions &operator=(const JournalTransactions &altro);
    // As operator=, with only the rows tenere keeps, in their order; the row
    // values and the account index are left out, as they describe the other
    // journal's rows.
    void CopiaConRighe(const JournalTransactions &altro,
                       const std::function<bool(const TipoRiga &)> &tenere);

    // Builds the journal from param; called once, on a new object. A cancel
    // through the progress tool ends it with the rows added so far.
    void Calcola();
    // Set before Calcola: the transactions of the current file are kept as
    // postings (GetRegistrazioni), in the order of their rows, instead of
    // rows; the rows of the other sources are built as always.
    void SetSoloRegistrazioni(bool solo) { soloRegistrazioni = solo; }
    bool IsSoloRegistrazioni() const { return soloRegistrazioni; }
    // The postings in the parts their runs built, in order; no part is empty.
    const std::vector<ParteRegistrazioni> &GetRegistrazioni() const { return registrazioni; }
    int GetNumeroRegistrazioni() const { return numeroRegistrazioni; }
    // Gives the postings numbered da .. a - 1 over all parts to leggi, in
    // order, until it answers false; false then.
    template <typename Leggi>
    bool PerRegistrazioni(int da, int a, Leggi &&leggi) const
    {
        int inizio = 0;
        for (const ParteRegistrazioni &parte : registrazioni) {
            if (inizio >= a)
                break;
            const int fine = inizio + int(parte.size());
            for (int k = std::max(da, inizio); k < std::min(a, fine); ++k)
                if (!leggi(parte[size_t(k - inizio)]))
                    return false;
            inizio = fine;
        }
        return true;
    }
    // Where in GetRighe the postings' rows would stand.
    int GetPosizioneRegistrazioni() const { return posizioneRegistrazioni; }
    // False when the build was cancelled or never ran.
    bool IsCompleto() const { return completo; }

    // The rows as the document's journal table 161, rebuilt in place; the
    // document is not marked modified.
    virtual KDTabDati *CreaTabDati(const RigaList &righeTabella);
    virtual KDTabDati *CreaTabDati();

    // Base class 1 to 4 of an account (kind 1), of a group of the accounts
    // (2) or of the categories (3), or of a class number (4); 0 when none.
    int GetClasseConto(const QString &testo, int tipo) const;
    // The label of the file whose period covers the range; empty when none.
    QString GetFileDelPeriodo(const QString &da, const QString &a) const;
    // Null when no file has that label.
    const InfoFile *GetInfoFile(const QString &etichetta) const;
    void Svuota();

    ContBase *GetApplicazione() const { return applicazione; }
    const RigaList &GetRighe() const { return righe; }
    // The rows to change in place: the row values and the account index are
    // dropped, as they no longer describe the rows.
    RigaList &GetRigheModificabili();
    const Vista &GetColonne() const { return colonne; }
    const RigaList &GetRigheBudget() const { return righeBudget; }
    const RigaList &GetRigheConti() const { return righeConti; }
    const RigaList &GetRigheCategorie() const { return righeCategorie; }
    const QMap<QString, InfoConto> &GetInfoConti() const { return infoConti; }
    const QMap<QString, InfoFile> &GetInfoFiles() const { return infoFile; }
    int GetMaxLivelloSegmento() const { return maxLivelloSegmento; }
    // Positions of the rows whose JAccount in upper case is the key, ascending.
    QVector<int> GetPosizioniConto(const QString &contoMaiuscolo) const
    {
        return posizioniConto.value(contoMaiuscolo);
    }

    // One entry per row of GetRighe, or none when the rows changed after the
    // build; the texts of the indexed fields, each once.
    const std::vector<DatiRiga> &GetDatiRighe() const { return datiRighe; }
    const QVector<QString> &GetTestiDati() const { return testiDati; }
    // Index of a text in GetTestiDati, -1 when no row holds it.
    int IndiceTestoDati(const QString &testo) const { return indiceTesti.value(testo, -1); }
    // Every JAccount in upper case with the positions of its rows.
    const QHash<QString, QVector<int>> &GetIndiceConti() const { return posizioniConto; }

    JournalTransactionsParam param;
    // Raised by the row builder; read by the consumers.
    int maxLivelloSegmento = 0;

    // For every journal: the rows are built as they were before the
    // allocation savings (each line's texts made anew, the working row copied
    // after its last line); slower, kept to check the quick road against.
    static inline bool righeInCopia = false;
    // For every journal: the account texts are written into the rows after
    // the build, as before, instead of into each row as it is appended.
    static inline bool infoDopo = false;

private:
    // The row builder of the accounting applications reads the parameters
    // and the account texts; its budget step hands the rows to the budget
    // formulas and back.
    friend class JournalCalc;

    // Every member but the rows, their values and the account index.
    void CopiaTranneRighe(const JournalTransactions &altro);
    bool AggiungiFile(ContBase *app, const QString &etichetta, int livello);
    bool AggiungiAnnoPrecedente(ContBase *app, int livello);
    void AggiungiAnnoDaConti(ContBase *app, const QString &etichetta, int livello);
    void AggiornaContiNoti();
    void AggiungiContiMancanti(ContBase *appPrecedente, const RigaList &righeFile);
    void CalcolaSaldiProgressivi(const RigaList &righeFile, const InfoFile &info);
    void CalcolaDifferenzeSaldi(RigaList &righeTabella, const InfoFile &info);
    void AggiungiChiusure(RigaList &righeFile, const RigaList &righeTabella, const InfoFile &info);
    // Closing-entry steps of one file; false on cancel when steps are counted.
    bool Chiusure(ContBase *app, RigaList &righeFile, const InfoFile &info, bool conPassi);
    void AggiungiInfoConti();
    // True when the rows of the current file get their account texts as they
    // are appended (ScriviInfoConto), instead of in AggiungiInfoConti.
    bool InfoDurante() const;
    void CaricaTuttiInfoConti(const RigaList &conti, const RigaList &categorie);
    const InfoConto *TrovaInfoConto(const QString &conto) const;
    // The texts of a row's account: its descriptions, class, section and
    // group, the amount with the section's sign and the contra account's
    // description, for the fields in campi.
    struct TestiConto
    {
        static constexpr int Numero = 8;
        static constexpr int campi[Numero] = {J_ACCOUNT_DESCRIPTION,
                                              J_ACCOUNT_CLASS,
                                              J_ACCOUNT_SECTION,
                                              J_ACCOUNT_GR,
                                              J_ACCOUNT_GR_DESCRIPTION,
                                              J_ACCOUNT_GR_PATH,
                                              J_AMOUNT_SECTION,
                                              J_CONTRA_ACCOUNT_DES};
        QString testi[Numero];
        bool contropartitaNota = false; // the last text is known
    };
    // False when the account has no texts.
    bool TestiInfoConto(const QString &conto,
                        const QString &importo,
                        const QString &avere,
                        const QString &contropartita,
                        TestiConto &testi) const;
    // The texts into the row's fields.
    void ScriviInfoConto(TipoRiga &riga) const;
    void CaricaInfoConti(const RigaList &righeTabella, int tipo);
    void CaricaSezioni(const RigaList &righeTabella, int tipo);
    void CaricaClassiConti(const RigaList &righeTabella);
    // Moves the builder's rows to the end of righe with new ids.
    void AccodaRighe(RigaList &righeFile);
    void CalcolaRighe();
    void CostruisciDatiRighe();
    int InternaTesto(const QString &testo);

    ContBase *applicazione;
    RigaList righe;
    Vista colonne;
    RigaList righeBudget;
    RigaList righeConti;
    RigaList righeCategorie;
    QSet<QString> contiNoti;
    QMap<QString, InfoConto> infoConti;
    QMap<QString, InfoConto> infoGruppi;
    QMap<QString, InfoConto> infoGruppiCategorie;
    QMap<QString, InfoFile> infoFile;
    // JAccount in upper case -> positions in righe.
    QHash<QString, QVector<int>> posizioniConto;
    std::vector<DatiRiga> datiRighe;
    QVector<QString> testiDati;
    QHash<QString, int> indiceTesti;
    // infoConti by hash, while the account texts are written.
    QHash<QString, const InfoConto *> infoPerConto;
    bool infoInCostruzione = false;
    // The first rows of righe, which got their account texts when built.
    int righeConInfo = 0;
    bool completo = false;
    bool soloRegistrazioni = false;
    std::vector<ParteRegistrazioni> registrazioni;
    int numeroRegistrazioni = 0;
    int posizioneRegistrazioni = 0;
};
