#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

// The program-wide progress and cancel tool. Operations open nested levels; an
// inner level counts as a fraction of one step of its outer level. Displays
// follow its signals; it sets the busy cursor while a level is open.
class WaitTool : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalloRefreshMs = 80;

    WaitTool();
    ~WaitTool() override;

    // The program's one tool, or null; set by whoever creates it (not owned).
    static WaitTool *Instance();
    static void SetInstance(WaitTool *tool);

    // A maximum of 0 or less counts as 1.
    void Inizia(const QString &text, qlonglong maxCount);
    void Inizia(qlonglong maxCount) { Inizia(QString(), maxCount); }
    void Fine();
    // A pause level stands for a modal question; its time is not working time.
    void Pausa();
    // Ends the pause opened by Pausa(); does nothing unless a pause is innermost.
    void Riprendi();
    void Svuota();

    bool IsCanceled() const { return m_canceled; }
    // The operation was stopped by its time limit; cleared when the next
    // operation starts.
    void SegnaScaduto() { m_scaduto = true; }
    bool IsScaduto() const { return m_scaduto; }
    bool IsActive() const { return !m_livelli.isEmpty(); }
    bool IsInPausa() const { return IsActive() && m_livelli.last().pausa; }
    int GetLivelli() const { return m_livelli.size(); }

    // Emits the state now (finished with no level open).
    void Refresh();

    // Thousandths, 0 to 999; 999 once canceled.
    int GetProgress() const;
    QString GetStato() const;
    bool IsShowStatusDetails() const { return m_showDetails; }

    // Swallows key and mouse-button presses while active (Escape cancels);
    // presses on the cancel button, in a modal dialog or during a pause pass.
    // Installed on the application while a progress display processes events.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The progress display's cancel button (or null): its presses pass the filter.
    void SetPulsanteAnnulla(QObject *pulsante) { m_pulsanteAnnulla = pulsante; }

    // Work that touches documents from a timer, a queued call or a request:
    // run now when no level is open, else once the last level has ended (in
    // the order asked, after the operation returns to the event loop, as long
    // as contesto lives), so it never runs in the middle of an operation that
    // processes events. GUI thread only.
    static void EseguiFuoriAttesa(QObject *contesto, std::function<void()> lavoro);
    int GetNumeroRinviati() const { return m_rinviati.size(); }

    // Monotonic milliseconds; tests replace the clock.
    void SetOrologio(std::function<qint64()> orologio);
    void SetFunzioneBeep(std::function<void()> beep);

public slots:
    void Cancel();
    void SetActualCount(qlonglong count);
    void SetMaxCount(qlonglong _maxCount);
    void SetShowStatusDetails(bool showDetails);
    void SetText(QString cs);
    // False once the operation was canceled.
    bool Step(qlonglong incr = 1);
    bool Step(QString cs, qlonglong incr = 1);
    int TimeElapsed();
    int TimeToCompletion();

signals:
    void canceled();
    void detailsEnabled(bool enabled);
    void started();
    // Progress in thousandths.
    void stateChanged(QString state, int progress);
    void finished(QString operation);

private:
    struct Livello
    {
        QString testo;
        bool pausa = false;
        qlonglong maxCount = 1;
        qlonglong actualCount = 0;
    };

    void RefreshSeScaduto();
    qint64 Trascorsi() const;
    void RiavviaTimer();
    void AccumulaLavoro();
    void SetCursoreOccupato(bool on);
    // Posts the deferred work once no level is open.
    void RilasciaRinviati();

    QList<Livello> m_livelli;
    bool m_canceled = false;
    bool m_scaduto = false;
    bool m_showDetails = false;
    std::function<qint64()> m_orologio;
    qint64 m_avvioTimer = 0;
    qint64 m_totale = 0; // working ms accumulated before the last timer restart
    bool m_cursoreImpostato = false;
    std::function<void()> m_beep;
    QPointer<QObject> m_pulsanteAnnulla;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_rinviati;
};
