#pragma once

#include "korapp/contbase/datiselezionaperiodo.h"
#include "system/carrotonda.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ContBase;
class JournalTransactions;
class JournalTransactionsParam;
class KDTabDati;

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
};

// Series of period amounts per account and category, computed from a
// journal into working copies of the accounts table (151) and of the
// categories table (152) and totalled into their groups. Each plain series
// owns the columns ncdBase + 0 (opening), 1 (debit), 2 (credit), 3 (balance)
// and 4 (movement).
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
    };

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

    // Reloads the working tables from the journal and fills every series;
    // nothing without a journal or without account tables.
    void Calcola();
    // Group totals of both working tables again.
    void RicalcolaGruppi();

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
    KDTabDati *GetTabellaCategorie() const { return tabellaCategorie.get(); }
    const QMap<int, SerieCalcolo> &GetSerie() const { return serie; }
    const QSharedPointer<JournalTransactions> &GetJournal() const { return journal; }

private:
    void PreparaTabelle();
    void PreparaTabella(std::unique_ptr<KDTabDati> &tabella, int idTabella);
    void CalcolaSerieImporti();
    void AggiungiColonneSerie(const SerieCalcolo &s);
    void CaricaMovimentiSerie(const SerieCalcolo &s);
    void
    SommaImporto(const SerieCalcolo &s, const QString &conto, const QString &importo, int classe);
    void RicalcolaTotaliTabella(KDTabDati *tabella, const QMap<int, CArrotonda> &totali);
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
    // Account id -> (working table, row), the accounts table first; rebuilt
    // with the working tables.
    QHash<QString, QPair<KDTabDati *, int>> indiceConti;
    // Accounts already reported missing in this run.
    QSet<QString> contiSegnalati;
};
