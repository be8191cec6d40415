#pragma once

#include "base/services/msgmgr.h"

#include <QList>
#include <QObject>

#include <memory>

class CalcolaSeriePeriodi;
class ContBase;
class CreaListaSerie_Parametri;
class KDTabDati;
class ReportBilancioPerGruppi_Parametri;
class ReportItemBase;

// The period series behind one run of the balance by groups: loads the
// document's journal with the previous years the visible columns need, sets
// up the series from the subdivision settings and computes them into working
// copies of the accounts and categories tables. An object computes once
// unless its computed flag is cleared; the journal is fetched again only
// after a change of the document.
class ReportCalcolaSerie : public QObject
{
    Q_OBJECT

public:
    // Neither is owned.
    ReportCalcolaSerie(ContBase *applicazione, ReportBilancioPerGruppi_Parametri *opzioni);
    ~ReportCalcolaSerie() override;
    ReportCalcolaSerie(const ReportCalcolaSerie &) = delete;
    ReportCalcolaSerie &operator=(const ReportCalcolaSerie &) = delete;

    // True when the computation ran; false without an application or
    // document, or when this object has already computed.
    bool Calcola();
    bool IsCalcolato() const { return m_calcolato; }
    // Cleared, the next Calcola computes again.
    void SetCalcolato(bool calcolato) { m_calcolato = calcolato; }
    bool IsJournalCaricato() const { return m_journalCaricato; }
    // For every computation: off, the series are read from the whole
    // journal rows even where the transactions' postings would do; kept for
    // the tests that compare the two.
    static inline bool journalPerSomme = true;

    // For a report subdivided by segments, fills the segment header texts of
    // the columns from the segment descriptions and the item tree.
    void ImpostaIntestazioniSegmenti(ReportItemBase *root, KDTabDati *tabella);
    // Any journal year with transactions without a date; false without a journal.
    bool HaRegistrazioniSenzaData() const;
    // One warning per such journal year, in the order of the year codes.
    QList<MsgItem> GetAvvisiSenzaData() const;
    // A series set-up that failed in the last computation (its columns stay empty).
    bool HaErroriSerie() const { return !m_errori.isEmpty(); }
    QList<MsgItem> GetErroriSerie() const { return m_errori; }

    CalcolaSeriePeriodi *GetCalcolo() const { return m_calcolo.get(); }
    // The working copies; null before a computation.
    KDTabDati *GetTabellaConti() const;
    KDTabDati *GetTabellaCategorie() const;

public slots:
    void CartellaChanged();

private:
    int AnniNecessari() const;
    // The series can be summed from the postings of the transactions.
    bool SommeBastano() const;

    ContBase *m_applicazione;
    ReportBilancioPerGruppi_Parametri *m_opzioni;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolo;
    QList<MsgItem> m_errori;
    bool m_journalCaricato = false;
    bool m_calcolato = false;
};
