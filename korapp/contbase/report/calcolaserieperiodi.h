#pragma once

#include "base/table/parserrighe.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/carrotonda.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

class ContBase;
class CreaListaSerie_Parametri;
class ListaConti;
class ListaContCampo;
class JournalTransactions;
class JournalTransactionsParam;
class KDTabDati;
class TipoRiga;
class Vista;

// One series of a period-series computation: which journal rows it reads
// (kind, year key, period, segments) and where its columns start.
struct SerieCalcolo
{
    static constexpr int TIPO_EFFETTIVO = 1;
    static constexpr int TIPO_BUDGET = 2;

    int tipo = TIPO_EFFETTIVO;
    int id = 0;
    int differenza = 0;
    int valuta = 0; // 1: amounts in the account's currency
    DatiSelezionaPeriodo periodo;
    int livelloSegmento = 0; // 0: no segment filter
    QStringList segmentiSelezionati;
    QString chiaveAnno; // "C" the current file, "P1" ... previous years
    int ncdBase = 0;
    QString abbreviazionePeriodo;
    QString titolo; // empty: the computation's own header
    // Journal rows pass only when the value of condizione.campoChiave
    // satisfies the condition; off: every row.
    ParserRighe condizione;
    bool condizioneAttiva = false;
    int serieA = 0; // difference series: first operand
    int serieB = 0; // difference series: second operand
};

// Series of period amounts per account and category, computed from a
// journal into working copies of the accounts table (151) and of the
// categories table (152) and totalled into their groups. Each plain series
// owns the columns ncdBase + 0 (opening), 1 (debit), 2 (credit), 3 (balance)
// and 4 (movement), then 5 to 7 the row percentages of opening, balance and
// movement; a difference series owns 0 (balance A - B), 1 (its percentage),
// 2 (movement A - B), 3 (its percentage) and the row percentages 5 to 7.
class CalcolaSeriePeriodi
{
public:
    static constexpr int ID_TAB_CONTI = 151;
    static constexpr int ID_TAB_CATEGORIE = 152;
    static constexpr int PrimoNcdSerie = 25000;
    static constexpr int NcdPerSerie = 10;
    enum Offset : int {
        OFFSET_APERTURA = 0,
        OFFSET_DARE = 1,
        OFFSET_AVERE = 2,
        OFFSET_SALDO = 3,
        OFFSET_MOVIMENTO = 4,
        OFFSET_PERC_APERTURA = 5,
        OFFSET_PERC_SALDO = 6,
        OFFSET_PERC_MOVIMENTO = 7,
        OFFSET_DIFF_SALDO = 0,
        OFFSET_DIFF_SALDO_PERC = 1,
        OFFSET_DIFF_MOVIMENTO = 2,
        OFFSET_DIFF_MOVIMENTO_PERC = 3,
    };
    // Row field holding the index of the row that counts as 100 %.
    static constexpr int NcdRigaRiferimento = 24002;

    explicit CalcolaSeriePeriodi(ContBase *contabilita);
    ~CalcolaSeriePeriodi();
    CalcolaSeriePeriodi(const CalcolaSeriePeriodi &) = delete;
    CalcolaSeriePeriodi &operator=(const CalcolaSeriePeriodi &) = delete;

    // Forgets the series and the totals; the working tables and the journal stay.
    void Azzera();
    // The document's shared journal for the parameters.
    void ImpostaJournal(const JournalTransactionsParam &parametri);
    // A journal the caller built for this computation.
    void ImpostaJournal(const QSharedPointer<JournalTransactions> &journalCalcolato);
    // Registers a copy with the next id and column block; answers the id.
    int AggiungiSerie(SerieCalcolo serieNuova);
    // 0 when the id is not registered.
    int GetNcdSerie(int id, int offset) const;

    // Registers the series the report columns need for the period, writes
    // their ids into the columns and sorts the columns into the three group
    // lists. The column list is consumed (emptied) in every case. A null
    // condition passes every journal row; a level of 1 or more filters the
    // rows by the segments of that level.
    void CreaSerieDaColonne(const DatiSelezionaPeriodo &periodo,
                            QList<ColonnaReport> &colonne,
                            const ParserRighe *condizione,
                            bool conSoloTotale,
                            bool conSconosciute,
                            int livello,
                            const QStringList &segmenti);
    // The visible text and virtual columns go to the list of their group;
    // the list is consumed.
    void AggiungiColonneTesto(QList<ColonnaReport> &colonne);
    // Segment ids (without the leading ':') of the settings' level that the
    // settings select, from the accounts and categories tables; lista is
    // refilled with them. Empty for a level of 0 or less.
    QStringList ListaSegmentiLivello(const CreaListaSerie_Parametri &impostazioni,
                                     ListaConti &lista) const;
    // True when the journal holds the current year ("C").
    bool HaAnnoCorrente() const;
    // Requests, over copies of the columns, the series of the settings'
    // subdivision: one period; a run of periods, each restricted to the
    // segment of the ":X" filter, with their total; or one series per segment
    // of the settings' level, with their total. Sets the settings' whole
    // period. False without a document or current year, for a period that
    // does not complete, a run without period length or count, a segment
    // level below 1, and with controllaDurata also for one period or segments
    // without period length or count. Another kind requests nothing and
    // answers true. richieste receives the number of periods or segments.
    bool CreaSerieSuddivisione(CreaListaSerie_Parametri &impostazioni,
                               const QList<ColonnaReport> &colonne,
                               const ParserRighe *condizione,
                               bool controllaDurata,
                               int *richieste = nullptr);
    // Series of one segment take its description (field 2 of its entry, whose
    // field 1 is the id with the level's ':' prefix) as title; a segment
    // without entry keeps its title.
    void TitoliSegmenti(int livello, const ListaContCampo &righeSegmenti);
    // ncdBase + offset of every plain series not in the accounts' currency,
    // in id order; tipo 0 takes every kind.
    QList<int> GetListaNcd(int offset, int tipo) const;

    // Reloads the working tables from the journal and fills every series;
    // nothing without a journal or without account tables.
    void Calcola();
    // Transactions without date count before every period (in the opening
    // and the balance); with this set they are left out of every series.
    void SetEscludiMovimentiSenzaData(bool escludi) { escludiSenzaData = escludi; }
    // Every amount added into its account's field at once, each step
    // rounded (the road before the fixed-point sums); kept for the tests
    // that compare the two.
    static inline bool sommeInCampi = false;
    // Each series read on its own, also where several read the same rows,
    // and every date classified (the road before they were read in one
    // pass); kept for the tests that compare the two.
    static inline bool serieUnaAUna = false;
    // True when the two series let the same journal rows and postings
    // through, read then in one pass: kind, year, period and segments alike,
    // no condition. They may differ in the amount they sum (valuta) and
    // their columns.
    static bool SerieStesseRighe(const SerieCalcolo &a, const SerieCalcolo &b);
    // Group totals of both working tables again.
    void RicalcolaGruppi();
    // A further column the group totals of the accounts working table sum.
    void AggiungiTotaleConti(int ncd, const CArrotonda &arrotonda)
    {
        totaliConti.insert(ncd, arrotonda);
    }
    // Row percentages of every series against the row whose index the row
    // holds in field 24002 (empty: no reference row).
    void CalcolaPercentualiRiga();

    // a * 100 / b with 2 decimals; empty for an empty or zero b, or a zero result.
    QString Percentuale(const QString &a, const QString &b) const;
    // The same over abs(b): the result has the sign of the difference a.
    QString PercentualeDifferenza(const QString &a, const QString &b) const;

    // The document's tables 151 and 152 (added when missing) with the
    // computed rows; null without a journal or without the working table.
    KDTabDati *CreaTabellaRisultato();
    KDTabDati *CreaTabellaRisultatoCategorie();

    // 2 opening (an opening row, or a date before the period), 3 inside the
    // period or without one, 0 after it.
    static int ClassificaData(const QString &data,
                              const QString &apertura,
                              const DatiSelezionaPeriodo &periodo);

    KDTabDati *GetTabellaConti() const { return tabellaConti.get(); }
    // Replaces the accounts working table (a table computed elsewhere); answers it.
    KDTabDati *ImpostaTabellaConti(std::unique_ptr<KDTabDati> tabella);
    KDTabDati *GetTabellaCategorie() const { return tabellaCategorie.get(); }
    const QMap<int, SerieCalcolo> &GetSerie() const { return serie; }
    const QSharedPointer<JournalTransactions> &GetJournal() const { return journal; }
    QList<ColonnaReport> &GetColonneBilancio() { return colonneBilancio; }
    QList<ColonnaReport> &GetColonneEconomico() { return colonneEconomico; }
    QList<ColonnaReport> &GetColonneNote() { return colonneNote; }

    // Views of the working tables, report-column headers, journal balance
    // check columns and the subdivision texts of a computed table.
    // Journal balance check: 40 columns per journal year from 24050, 50 apart.
    static constexpr int NcdPrimoControllo = 24050;
    static constexpr int NcdPerAnnoControllo = 50;
    static constexpr int NcdColonneControllo = 40;
    // Views "Complete", "Balances", "Totals", "Budget Balances", "Budget Totals".
    static constexpr int NrVistaCompleta = 2;
    static constexpr int NrVistaSaldi = 202;
    static constexpr int NrVistaTotali = 201;
    static constexpr int NrVistaBudgetSaldi = 204;
    static constexpr int NrVistaBudgetTotali = 203;

    // The views of both working tables; budget views only with a budget series.
    void CreaViste();
    // The views of one table for the series of one kind (1 actual, 2 budget).
    void CreaVisteTabella(KDTabDati *tabella, const Vista &campi, int tipo);
    // Fills the view with the columns of campi that the report columns name,
    // in their order; landscape print with more than 8 visible columns.
    void CompilaVista(const Vista &campi, Vista &vista, const QList<ColonnaReport> &colonne) const;
    // Data-field numbers, segment headers and period header of the columns
    // of registered series.
    void CompletaColonneReport(QList<ColonnaReport> &colonne) const;
    // The check columns of every journal year that has room below the series
    // columns; nothing without a journal built with the check amounts.
    void AggiungiColonneControllo(KDTabDati *tabella);
    void AggiungiColonnaControllo(KDTabDati *tabella, int baseAnno, int d, int e);
    // The four check views of every journal year with check columns.
    void CreaVisteControllo(KDTabDati *tabella, const Vista &campi);
    // Journal years whose check columns fit below the series columns, in key
    // order: year key and first data-field number.
    QList<QPair<QString, int>> AnniControllo() const;
    // Header, property 17 and page texts of a computed table for the subdivision.
    void ImpostaTitoloSuddivisione(KDTabDati *tabella,
                                   const CreaListaSerie_Parametri &impostazioni);
    void ScriviProprietaSuddivisione(KDTabDati *tabella,
                                     const CreaListaSerie_Parametri &impostazioni) const;
    QString DescrizioneSuddivisione(const CreaListaSerie_Parametri &impostazioni, bool breve) const;

private:
    // The steps of a run after the amounts: check columns, views, report columns.
    void CompletaRisultati();
    // The journal's check amounts of the years without check columns would
    // lie in series columns: they leave the working rows.
    void RimuoviImportiControlloEsclusi();
    // Description of an account in the accounts working table, else in the categories one.
    QString DescrizioneContoLavoro(const QString &conto) const;

private:
    static void Passo();
    void PreparaTabelle();
    void PreparaTabella(std::unique_ptr<KDTabDati> &tabella, int idTabella);
    void CalcolaSerieImporti();
    void AggiungiColonneSerie(const SerieCalcolo &s);
    void CaricaMovimentiSerie(const SerieCalcolo &s);
    // The sums of one series per account row, in fixed point: exact while
    // every amount has no more decimals than the rounding prints, so that
    // rounding each step would change nothing.
    struct SommeConto
    {
        TipoRiga *riga = nullptr;
        QString conto;
        std::array<SommaFissa, 5> campi;
        unsigned toccati = 0; // bit per offset that took an amount
    };
    struct SommeSerie
    {
        int decimali = 0;
        // False for a part of the rows: the sums leave out what the fields
        // held, which the joining of the parts adds once per account.
        bool conIniziali = true;
        QHash<QString, int> perConto; // index into conti; -1: no such account
        std::vector<SommeConto> conti;
    };
    // Reads the journal rows of the series into somme, or, without somme,
    // adds each amount into its row's field. False when an amount (or a
    // value already in a field) does not fit the fixed sums. With mancanti,
    // the accounts not found go there, in the order read, instead of being
    // reported, and the wait tool is not stepped (for a reading in another
    // thread). da and a limit the reading to those places of the rows and
    // postings in their order (PostiMovimenti; a < 0: to the end).
    bool LeggiMovimentiSerie(const SerieCalcolo &s,
                             SommeSerie *somme,
                             QStringList *mancanti = nullptr,
                             int da = 0,
                             int a = -1);
    // One series of a reading in one pass: where its sums and missing
    // accounts go; inCorso ends false where its own reading would have
    // answered false, and the series reads no further.
    struct LettoreSerie
    {
        const SerieCalcolo *s = nullptr;
        SommeSerie *somme = nullptr;
        QStringList *mancanti = nullptr;
        bool inCorso = true;
    };
    // The reading of LeggiMovimentiSerie for series that pass the same rows
    // (SerieStesseRighe) in one pass over them: each series gets what its
    // own reading gives. The first one's mancanti decides the wait tool's
    // steps.
    void LeggiMovimentiGruppo(LettoreSerie *lettori, int quanti, int da, int a);
    // The places LeggiMovimentiSerie reads: the journal rows and postings.
    int PostiMovimenti() const;
    // Adds what the account's fields of the series hold into its sums; false
    // when a value does not fit them.
    static bool SommaIniziali(const SommeSerie &somme, const SerieCalcolo &s, SommeConto *conto);
    // The amount valore, read from a text that is not empty, into the
    // account's sums. voce, when given, holds the account's index in
    // somme.perConto once found (-2 before), so that it is not looked up again.
    bool SommaFisso(SommeSerie &somme,
                    const SerieCalcolo &s,
                    const QString &conto,
                    const ImportoFisso &valore,
                    int classe,
                    QStringList *mancanti,
                    int *voce = nullptr);
    // The fixed sums of one series read ahead, with the accounts not found.
    struct LetturaSerie
    {
        SommeSerie somme;
        QStringList mancanti;
        bool riuscita = false;
    };
    // The fixed sums of every plain series, read side by side, by series
    // id; empty where they are read one by one (a series with a condition,
    // the sums in the fields).
    std::map<int, LetturaSerie> LeggiSerieInParallelo();
    // The readings of the parts of one series, in their order, as the
    // reading of the whole: the accounts missing in the order met, the sums
    // of each account with what its fields held; not riuscita from the
    // first part that was not.
    static LetturaSerie UnisciParti(const SerieCalcolo &s, LetturaSerie *parti, int numero);
    static bool SommeValide(const SommeSerie &somme);
    void ScriviSommeSerie(const SerieCalcolo &s, const SommeSerie &somme);
    void SegnalaContoMancante(const QString &conto);
    void
    SommaImporto(const SerieCalcolo &s, const QString &conto, const QString &importo, int classe);
    void RicalcolaTotaliTabella(KDTabDati *tabella, const QMap<int, CArrotonda> &totali);
    QList<ColonnaReport> *ListaGruppo(const QString &gruppo);
    void CalcolaSerieDifferenze();
    void CalcolaDifferenza(const SerieCalcolo &d, KDTabDati *tabella);
    void AggiungiColonnaDifferenza(const SerieCalcolo &d, KDTabDati *tabella, int offset);
    void CalcolaPercentualiRigaTabella(KDTabDati *tabella);
    // The row of the account in the accounts working table, else in the
    // categories one, by their key index; null when neither has it.
    TipoRiga *TrovaRigaConto(const QString &conto);
    KDTabDati *CreaTabellaDocumento(int idTabella, const KDTabDati *sorgente);
    CArrotonda ArrotondaDocumento() const;

    ContBase *contabilita;
    CArrotonda arrotondamento;
    QSharedPointer<JournalTransactions> journal;
    std::unique_ptr<KDTabDati> tabellaConti;
    std::unique_ptr<KDTabDati> tabellaCategorie;
    QMap<int, CArrotonda> totaliConti;
    QMap<int, CArrotonda> totaliCategorie;
    QMap<int, SerieCalcolo> serie;
    int prossimoNcd = PrimoNcdSerie;
    QList<ColonnaReport> colonneBilancio;
    QList<ColonnaReport> colonneEconomico;
    QList<ColonnaReport> colonneNote;
    // Accounts already reported missing in this run.
    QSet<QString> contiSegnalati;
    // While CreaSerieSuddivisione sets up the series: the document's period.
    const DatiSelezionaPeriodo *periodoDocumento = nullptr;
    bool escludiSenzaData = false;
};
