/*
 * Keeps usage counters and a start/stop log in QSettings. Recording a start or a stop reads the
 * stored values into the object, changes them and writes the whole set back, so whatever the
 * members held before is replaced. The overloads without a store open a default QSettings and pass
 * it on. The log gains entries only while the developer options are on.
 */
#include "base/statisticheuso.h"

#include "base/impostazionibase.h"
#include "base/secondidaavvio.h"
#include "base/toolmgr.h"
#include "system/clock.h"

#include <QDateTime>
#include <QSettings>

#include <algorithm>

namespace {

// Pairs a settings key with a pointer to the member it fills, so loading and saving walk the same
// table. A counter without a row would be neither read nor written.
struct Contatore
{
    const char *chiave;
    int StatisticheUso::*membro;
};

// Keys are named exactly as the members.
constexpr Contatore kContatori[] = {
    {"instanceCount", &StatisticheUso::instanceCount},
    {"instanceCountMax", &StatisticheUso::instanceCountMax},
    {"usageTimeMax", &StatisticheUso::usageTimeMax},
    {"usageTimeTotal", &StatisticheUso::usageTimeTotal},
    {"appStartCount", &StatisticheUso::appStartCount},
    {"appStopCount", &StatisticheUso::appStopCount},
};

QString ChiaveRegistro()
{
    return QStringLiteral("appStartStopTimes");
}

} // namespace

bool StatisticheUso::OpzioniSviluppatore()
{
    // Without a settings object the options count as off.
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->EnableDeveloperOptions;
}

void StatisticheUso::Leggi()
{
    QSettings store;
    Leggi(store);
}

void StatisticheUso::Leggi(QSettings &store)
{
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE));
    for (const Contatore &c : kContatori)
        this->*c.membro = store.value(QLatin1String(c.chiave), 0).toInt();
    // Without the developer options the log is not kept, so the next write clears it.
    appStartStopTimes =
        OpzioniSviluppatore() ? store.value(ChiaveRegistro()).toStringList() : QStringList();
    store.endGroup();
}

void StatisticheUso::Scrivi() const
{
    QSettings store;
    Scrivi(store);
}

void StatisticheUso::Scrivi(QSettings &store) const
{
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE));
    for (const Contatore &c : kContatori)
        store.setValue(QLatin1String(c.chiave), this->*c.membro);
    store.setValue(ChiaveRegistro(), appStartStopTimes);
    store.endGroup();
    store.sync();
}

void StatisticheUso::Registra(const QString &evento)
{
    if (!OpzioniSviluppatore())
        return;
    // Room is made before the new entry goes in front, so the entries dropped are the oldest and
    // the list never grows past MassimoVociRegistro here.
    while (appStartStopTimes.size() >= MassimoVociRegistro)
        appStartStopTimes.removeLast();
    appStartStopTimes.prepend(evento + CClock::Now().toString(Qt::ISODate));
}

void StatisticheUso::RegistraAvvio()
{
    QSettings store;
    RegistraAvvio(store);
}

void StatisticheUso::RegistraAvvio(QSettings &store)
{
    Leggi(store);
    ++instanceCount;
    // Compared after the increment, so this start counts too: a stored count and maximum of 1 both
    // become 2.
    instanceCountMax = std::max(instanceCountMax, instanceCount);
    ++appStartCount;
    Registra(QStringLiteral("Start@"));
    Scrivi(store);
}

void StatisticheUso::RegistraChiusura()
{
    QSettings store;
    RegistraChiusura(store, SecondiDaAvvio());
}

void StatisticheUso::RegistraChiusura(QSettings &store, int secondiUso)
{
    Leggi(store);
    --instanceCount;
    ++appStopCount;
    usageTimeTotal += secondiUso;
    // With a total of 500, a maximum of 300 and a session of 400 seconds, the total becomes 900
    // and the maximum 400.
    usageTimeMax = std::max(usageTimeMax, secondiUso);
    Registra(QStringLiteral("Stop@"));
    Scrivi(store);
}

void StatisticheUso::Azzera()
{
    QSettings store;
    Azzera(store);
}

void StatisticheUso::Azzera(QSettings &store)
{
    *this = StatisticheUso();
    // The running program counts itself, so its own RegistraChiusura brings the count back to 0.
    instanceCount = 1;
    Scrivi(store);
}
