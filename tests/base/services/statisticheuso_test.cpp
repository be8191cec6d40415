/*
 * Checks how StatisticheUso counts starts, stops and running time and how it keeps its start/stop
 * log, by reading back what it leaves in a QSettings store. The fixture supplies what a recording
 * depends on besides the store: program settings, reached through ToolMgr, that decide whether the
 * log is kept, and a clock that can be fixed. Calls often go to a fresh object, so what carries
 * over between them must have passed through the store. The last test instead registers one object
 * in ToolMgr and records starts on another thread, where the order of registering, recording and
 * reading matters.
 */
#include "base/services/statisticheuso.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// A private INI store and program settings whose developer option the test sets.
class StatisticheUsoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        m_store = std::make_unique<QSettings>(m_cartella.filePath(QStringLiteral("uso.ini")),
                                              QSettings::IniFormat);
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
    }
    void TearDown() override
    {
        // The pointer and the fixed clock both live outside the fixture. Left in place, ToolMgr
        // would point at a destroyed m_impostazioni and the next test would start with this test's
        // time.
        ToolMgr::SetImpostazioniBase(nullptr);
        CClock::Reset();
    }

    // Reads the stored key itself and not a field of the object under test. A missing key gives an
    // invalid QVariant, which toInt() turns into 0 and toStringList() into an empty list.
    QVariant Valore(const char *chiave)
    {
        return m_store->value(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE)
                              + QLatin1Char('/') + QLatin1String(chiave));
    }

    QTemporaryDir m_cartella;
    // Declared after m_cartella so that it is destroyed first: QSettings writes pending changes in
    // its destructor, and the folder must still exist then.
    std::unique_ptr<QSettings> m_store;
    ImpostazioniBase m_impostazioni;
};

TEST_F(StatisticheUsoTest, eleventh_start_keeps_ten_entries_newest_first)
{
    m_impostazioni.EnableDeveloperOptions = true;
    const QDateTime inizio(QDate(2024, 3, 1), QTime(8, 0, 0));
    for (int i = 0; i < 11; ++i) {
        CClock::SetFixed(inizio.addSecs(60 * i));
        StatisticheUso().RegistraAvvio(*m_store);
    }

    // The starts run from 08:00 to 08:10, eleven in all. The list holds ten, so the one at 08:00
    // has dropped off the end, while the counters still say 11. No stop was recorded, hence
    // instanceCount is 11 too.
    const QStringList registro = Valore("appStartStopTimes").toStringList();
    ASSERT_EQ(registro.size(), 10);
    EXPECT_EQ(registro.first(), QStringLiteral("Start@2024-03-01T08:10:00"));
    EXPECT_EQ(registro.last(), QStringLiteral("Start@2024-03-01T08:01:00"));
    EXPECT_EQ(Valore("appStartCount").toInt(), 11);
    EXPECT_EQ(Valore("instanceCount").toInt(), 11);
    EXPECT_EQ(Valore("instanceCountMax").toInt(), 11);
}

TEST_F(StatisticheUsoTest, stop_counts_the_run_and_logs_it)
{
    m_impostazioni.EnableDeveloperOptions = true;
    CClock::SetFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 30, 5)));
    StatisticheUso().RegistraAvvio(*m_store);
    StatisticheUso().RegistraAvvio(*m_store);
    StatisticheUso().RegistraChiusura(*m_store, 90);
    StatisticheUso().RegistraChiusura(*m_store, 30);

    // Two starts raise instanceCount to 2 and two stops bring it back to 0, but the maximum stays
    // at 2. The times add up, 90 + 30 = 120, and the longest run remains 90.
    EXPECT_EQ(Valore("instanceCount").toInt(), 0);
    EXPECT_EQ(Valore("instanceCountMax").toInt(), 2);
    EXPECT_EQ(Valore("appStopCount").toInt(), 2);
    EXPECT_EQ(Valore("usageTimeTotal").toInt(), 120);
    EXPECT_EQ(Valore("usageTimeMax").toInt(), 90);
    EXPECT_EQ(Valore("appStartStopTimes").toStringList().first(),
              QStringLiteral("Stop@2024-03-01T09:30:05"));
}

TEST_F(StatisticheUsoTest, without_developer_options_the_log_is_written_back_empty)
{
    m_impostazioni.EnableDeveloperOptions = true;
    StatisticheUso().RegistraAvvio(*m_store);
    ASSERT_EQ(Valore("appStartStopTimes").toStringList().size(), 1);

    m_impostazioni.EnableDeveloperOptions = false;
    StatisticheUso statistiche;
    statistiche.RegistraAvvio(*m_store);

    // The option governs the log and not the counters: the second start removes the entry written
    // by the first, yet appStartCount goes on to 2.
    EXPECT_TRUE(Valore("appStartStopTimes").toStringList().isEmpty());
    EXPECT_EQ(Valore("appStartCount").toInt(), 2);
    // An empty log is left out: QSettings would write it as "@Invalid()".
    EXPECT_FALSE(m_store->contains(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE)
                                   + QStringLiteral("/appStartStopTimes")));
    // QSettings may hold changes in memory, so they are forced to disk before the raw text of the
    // file is searched.
    m_store->sync();
    QFile file(m_store->fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("@Invalid"));
}

TEST_F(StatisticheUsoTest, without_program_settings_nothing_is_logged)
{
    ToolMgr::SetImpostazioniBase(nullptr);
    StatisticheUso().RegistraChiusura(*m_store, 5);
    EXPECT_TRUE(Valore("appStartStopTimes").toStringList().isEmpty());
    EXPECT_EQ(Valore("appStopCount").toInt(), 1);
    // A stop with no start before it counts down from the missing value 0 to -1; the counter isn't
    // held at zero.
    EXPECT_EQ(Valore("instanceCount").toInt(), -1);
}

TEST_F(StatisticheUsoTest, reset_leaves_the_running_instance)
{
    m_impostazioni.EnableDeveloperOptions = true;
    StatisticheUso().RegistraAvvio(*m_store);
    StatisticheUso().RegistraChiusura(*m_store, 40);

    StatisticheUso statistiche;
    statistiche.Leggi(*m_store);
    // The stop has already brought the stored instanceCount to 0. Azzera writes 1 and not that 0,
    // because the program doing the reset is itself running; the other values go back to zero or
    // empty.
    statistiche.Azzera(*m_store);

    StatisticheUso letta;
    letta.Leggi(*m_store);
    EXPECT_EQ(letta.instanceCount, 1);
    EXPECT_EQ(letta.instanceCountMax, 0);
    EXPECT_EQ(letta.usageTimeMax, 0);
    EXPECT_EQ(letta.usageTimeTotal, 0);
    EXPECT_EQ(letta.appStartCount, 0);
    EXPECT_EQ(letta.appStopCount, 0);
    EXPECT_TRUE(letta.appStartStopTimes.isEmpty());
}

TEST_F(StatisticheUsoTest, counters_at_the_limit_stay_there)
{
    const QString gruppo = ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE)
                           + QLatin1Char('/');
    const int massimo = std::numeric_limits<int>::max();
    for (const char *chiave : {"instanceCount", "appStartCount", "appStopCount", "usageTimeTotal"})
        m_store->setValue(gruppo + QLatin1String(chiave), massimo);

    StatisticheUso().RegistraAvvio(*m_store);
    EXPECT_EQ(Valore("instanceCount").toInt(), massimo);
    EXPECT_EQ(Valore("instanceCountMax").toInt(), massimo);
    EXPECT_EQ(Valore("appStartCount").toInt(), massimo);

    StatisticheUso().RegistraChiusura(*m_store, 90);
    EXPECT_EQ(Valore("appStopCount").toInt(), massimo);
    EXPECT_EQ(Valore("usageTimeTotal").toInt(), massimo);
    EXPECT_EQ(Valore("usageTimeMax").toInt(), 90);

    // The lower end is held as well: a stop at the smallest int must leave it there, since one
    // less would overflow.
    m_store->setValue(gruppo + QStringLiteral("instanceCount"), std::numeric_limits<int>::min());
    StatisticheUso().RegistraChiusura(*m_store, 5);
    EXPECT_EQ(Valore("instanceCount").toInt(), std::numeric_limits<int>::min());
}

// The program's own start: recorded on a thread of its own into the default
// settings, here redirected into the test's folder.
TEST_F(StatisticheUsoTest, a_start_recorded_aside_is_written_before_anything_reads_the_counters)
{
    // setPath affects QSettings objects created afterwards, so it has to come before the first
    // default-constructed one, here or on the recording thread.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_cartella.path());
    const auto ripristina = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat,
                           QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    m_impostazioni.EnableDeveloperOptions = true;
    CClock::SetFixed(QDateTime(QDate(2024, 3, 1), QTime(7, 15, 0)));
    StatisticheUso statistiche;
    ToolMgr::SetAppUsageStats(&statistiche);
    // Guards run in reverse order of declaration: the pointer is cleared first, then statistiche
    // is destroyed, and the settings path is restored last.
    const auto togli = qScopeGuard([] { ToolMgr::SetAppUsageStats(nullptr); });

    statistiche.RegistraAvvioInDisparte();
    // Changed while the start may still be under way: it keeps the log it was asked with.
    m_impostazioni.EnableDeveloperOptions = false;
    // The test does no waiting of its own. The fields are read straight after this call, so the
    // getter has to return with the recorded start already in them.
    const StatisticheUso *lette = ToolMgr::GetAppUsageStats();
    ASSERT_EQ(lette, &statistiche);
    EXPECT_EQ(lette->appStartCount, 1);
    EXPECT_EQ(lette->instanceCount, 1);
    EXPECT_EQ(lette->appStartStopTimes, QStringList{QStringLiteral("Start@2024-03-01T07:15:00")});

    // A second start, then the stop at once: the stop reads what both wrote.
    m_impostazioni.EnableDeveloperOptions = true;
    statistiche.RegistraAvvioInDisparte();
    // The temporary QSettings lives until the end of this statement, and its destructor writes the
    // changes out, so scritte below reads finished values: two starts, one stop, 2 - 1 = 1
    // instance.
    statistiche.RegistraChiusura(*std::make_unique<QSettings>().get(), 40);
    QSettings scritte;
    scritte.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_APPUSAGE));
    EXPECT_EQ(scritte.value(QStringLiteral("appStartCount")).toInt(), 2);
    EXPECT_EQ(scritte.value(QStringLiteral("instanceCount")).toInt(), 1);
    EXPECT_EQ(scritte.value(QStringLiteral("appStopCount")).toInt(), 1);
    EXPECT_EQ(scritte.value(QStringLiteral("usageTimeTotal")).toInt(), 40);
    // Proves that the redirection worked and the user's own settings were left alone.
    EXPECT_TRUE(QFileInfo(scritte.fileName()).absoluteFilePath().startsWith(m_cartella.path()));
}

} // namespace
