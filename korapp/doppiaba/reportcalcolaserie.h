#pragma once

#include "base/services/msgmgr.h"

#include <QList>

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
// copies of the accounts and categories tables.
class ReportCalcolaSerie
{
public:
    // Neither is owned.
    ReportCalcolaSerie(ContBase *applicazione, ReportBilancioPerGruppi_Parametri *opzioni);
    ~ReportCalcolaSerie();
    ReportCalcolaSerie(const ReportCalcolaSerie &) = delete;
    ReportCalcolaSerie &operator=(const ReportCalcolaSerie &) = delete;

    // Computes the series again from the current journal; false without an
    // application or document.
    bool Calcola();
    // For a report subdivided by segments, completes the segment headers of
    // the columns from the item tree; otherwise nothing.
    void CompletaSegmenti(ReportItemBase *root, KDTabDati *tabella);
    // A failed computation; the warnings about undated transactions are none.
    bool HaErrori() const { return m_errore || !m_messaggi.isEmpty(); }
    // The errors, then one warning per journal year with undated transactions.
    QList<MsgItem> GetMessaggi() const { return m_messaggi + m_avvisi; }

    CalcolaSeriePeriodi *GetCalcolo() const { return m_calcolo.get(); }
    // The working copies; null before a computation.
    KDTabDati *GetTabellaConti() const;
    KDTabDati *GetTabellaCategorie() const;

private:
    int AnniNecessari() const;

    ContBase *m_applicazione;
    ReportBilancioPerGruppi_Parametri *m_opzioni;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolo;
    QList<MsgItem> m_messaggi;
    QList<MsgItem> m_avvisi;
    bool m_errore = false;
};
