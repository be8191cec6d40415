/*
 * Loads, updates and stores usage counters and a short event log through QSettings. A record is a
 * cycle of reading, changing and writing back: RegistraAvvio and RegistraChiusura both start from
 * the stored values. A start may run on a second thread that works on this same object, so the
 * public read and write methods join it first. The private overloads with a developer flag and
 * ScriviValori do not, because that thread itself runs through them.
 */
#include "base/services/statisticheuso.h"

#include "base/services/impostazionibase.h"
#include "base/services/secondidaavvio.h"
#include "base/services/toolmgr.h"
#include "system/clock.h"

#include <QDateTime>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

// Ties a settings key to a member, so that reading and writing loop over one table. A counter left
// out of the table is neither loaded nor saved.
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

// Counters stop at the ends of their range instead of wrapping round.
int Somma(int valore, int aggiunta)
{
    // The sum is made in 64 bits because int overflow is undefined: 2147483647 + 1 gives
    // 2147483648, which is clamped back to 2147483647.
    const long long somma = static_cast<long long>(valore) + aggiunta;
    return int(std::clamp<long long>(
        somma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString ChiaveRegistro()
{
    return QStringLiteral("appStartStopTimes");
}

} // namespace

bool StatisticheUso::OpzioniSviluppatore()
{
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
    AttendiScrittura();
    Leggi(store, OpzioniSviluppatore());
}

void StatisticheUso::Leggi(QSettings &store, bool sviluppatore)
{
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE));
    // A key not yet stored reads as 0.
    for (const Contatore &c : kContatori)
        this->*c.membro = store.value(QLatin1String(c.chiave), 0).toInt();
    // Without the developer options the log is not kept, so the next write clears it.
    appStartStopTimes =
        sviluppatore ? store.value(ChiaveRegistro()).toStringList() : QStringList();
    store.endGroup();
}

void StatisticheUso::Scrivi() const
{
    QSettings store;
    Scrivi(store);
}

void StatisticheUso::Scrivi(QSettings &store) const
{
    // The wait belongs here and not in ScriviValori, where the second thread would try to join
    // itself.
    m_inDisparte.Attendi();
    ScriviValori(store);
}

void StatisticheUso::ScriviValori(QSettings &store) const
{
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE));
    for (const Contatore &c : kContatori)
        store.setValue(QLatin1String(c.chiave), this->*c.membro);
    // QSettings stores an empty list as "@Invalid()": leave the key out instead.
    if (appStartStopTimes.isEmpty())
        store.remove(ChiaveRegistro());
    else
        store.setValue(ChiaveRegistro(), appStartStopTimes);
    store.endGroup();
    store.sync();
}

void StatisticheUso::Registra(const QString &evento, bool sviluppatore)
{
    if (!sviluppatore)
        return;
    // Room is made before the new entry goes in front: with 10 entries the last, oldest one is
    // dropped and 10 remain. The loop also shortens a longer stored list.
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
    AttendiScrittura();
    RegistraAvvio(store, OpzioniSviluppatore());
}

void StatisticheUso::RegistraAvvio(QSettings &store, bool sviluppatore)
{
    Leggi(store, sviluppatore);
    instanceCount = Somma(instanceCount, 1);
    // The maximum is taken after the increment: a stored count of 2 with maximum 2 becomes 3 and
    // 3.
    instanceCountMax = std::max(instanceCountMax, instanceCount);
    appStartCount = Somma(appStartCount, 1);
    Registra(QStringLiteral("Start@"), sviluppatore);
    ScriviValori(store);
}

void StatisticheUso::RegistraAvvioInDisparte()
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier one is
    // joined first.
    AttendiScrittura();
    // The program settings are read here: the thread touches only these counters.
    const bool sviluppatore = OpzioniSviluppatore();
    // The thread uses this object until it is joined and opens a QSettings of its own.
    m_inDisparte.thread = std::thread([this, sviluppatore] {
        QSettings store;
        RegistraAvvio(store, sviluppatore);
    });
}

void StatisticheUso::AttendiScrittura()
{
    m_inDisparte.Attendi();
}

void StatisticheUso::RegistraChiusura()
{
    QSettings store;
    RegistraChiusura(store, SecondiDaAvvio());
}

void StatisticheUso::RegistraChiusura(QSettings &store, int secondiUso)
{
    Leggi(store);
    instanceCount = Somma(instanceCount, -1);
    appStopCount = Somma(appStopCount, 1);
    usageTimeTotal = Somma(usageTimeTotal, secondiUso);
    usageTimeMax = std::max(usageTimeMax, secondiUso);
    Registra(QStringLiteral("Stop@"), OpzioniSviluppatore());
    Scrivi(store);
}

void StatisticheUso::Azzera()
{
    QSettings store;
    Azzera(store);
}

void StatisticheUso::Azzera(QSettings &store)
{
    // Before the counters are replaced: the write aside is assigned last.
    AttendiScrittura();
    *this = StatisticheUso();
    instanceCount = 1;
    Scrivi(store);
}
