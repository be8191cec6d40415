#pragma once

#include <QString>
#include <QStringList>

#include <thread>

class QSettings;

// How often and how long the program runs, kept in the per-user program
// settings (group "AppUsage" under the version prefix) so that every instance
// adds to the same numbers. Each record reads the stored values and writes
// them back at once; concurrent instances simply let the last write win.
// With the developer options on, a short start/stop log is kept as well.
class StatisticheUso
{
public:
    // Entries kept in the start/stop log, newest first.
    static constexpr int MassimoVociRegistro = 10;

    StatisticheUso() = default;

    // The six counters; the log only when the developer options are on.
    void Leggi();
    void Leggi(QSettings &store);
    // The counters and the log (an empty log too).
    void Scrivi() const;
    void Scrivi(QSettings &store) const;

    void RegistraAvvio();
    void RegistraAvvio(QSettings &store);
    // RegistraAvvio on a thread of its own: the settings file is written and
    // synced to disk while the program goes on. Reading or recording again
    // waits for it first, as ToolMgr::GetAppUsageStats does.
    void RegistraAvvioInDisparte();
    // Returns once a start recorded aside is written.
    void AttendiScrittura();
    // The run's length is the time since program start.
    void RegistraChiusura();
    void RegistraChiusura(QSettings &store, int secondiUso);

    // Every counter and the log cleared, then the running instance counted; written.
    void Azzera();
    void Azzera(QSettings &store);

    // Signed 32-bit counters; times in seconds.
    int instanceCount = 0;
    int instanceCountMax = 0;
    int usageTimeMax = 0;
    int usageTimeTotal = 0;
    int appStartCount = 0;
    int appStopCount = 0;
    // "Start@" or "Stop@" and the local date and time in ISO 8601 form.
    QStringList appStartStopTimes;

private:
    // A write under way aside; a copy of the counters has none, and the
    // counters are not replaced or destroyed before it ends.
    struct InDisparte
    {
        InDisparte() = default;
        InDisparte(const InDisparte &) {}
        InDisparte &operator=(const InDisparte &)
        {
            Attendi();
            return *this;
        }
        ~InDisparte() { Attendi(); }
        void Attendi()
        {
            if (thread.joinable())
                thread.join();
        }
        std::thread thread;
    };

    // The program settings' "EnableDeveloperOptions"; off without program settings.
    static bool OpzioniSviluppatore();
    void Leggi(QSettings &store, bool sviluppatore);
    void Registra(const QString &evento, bool sviluppatore);
    void RegistraAvvio(QSettings &store, bool sviluppatore);
    void ScriviValori(QSettings &store) const;

    mutable InDisparte m_inDisparte;
};
