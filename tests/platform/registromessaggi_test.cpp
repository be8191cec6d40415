/*
 * Checks a Qt message handler that writes to standard error, by pointing that descriptor at a
 * temporary file and reading the lines back. The fixture sets up the redirect and the handler
 * before each test and undoes both afterwards, since both hold for the whole process. One test has
 * eight threads log at once and looks for lost, torn or reordered lines; the other checks the text
 * format and that lines appear without a flush.
 */
#include "platform/registromessaggi.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(categoriaProva, "korvel.prova")

// Standard error into a file and the handler installed, both undone at the end.
class Registro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        percorso = cartella.filePath(QStringLiteral("stderr.txt"));
        RegistroMessaggi::Svuota();
        // Kept so that TearDown can put the real standard error back, because dup2 closes what the
        // descriptor held.
        m_salvato = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(percorso).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_APPEND,
                                0600);
        ASSERT_GE(file, 0);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
        m_prima = qInstallMessageHandler(&RegistroMessaggi::Gestore);
    }
    void TearDown() override
    {
        // The handler is taken out first and emptied while standard error still leads to the file,
        // so late lines do not reach the real one.
        qInstallMessageHandler(m_prima);
        RegistroMessaggi::Svuota();
        ::dup2(m_salvato, STDERR_FILENO);
        ::close(m_salvato);
    }
    QList<QByteArray> Righe() const
    {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray tutto = file.readAll();
        if (tutto.endsWith('\n'))
            tutto.chop(1);
        return tutto.isEmpty() ? QList<QByteArray>() : tutto.split('\n');
    }

    QTemporaryDir cartella;
    QString percorso;

private:
    QtMessageHandler m_prima = nullptr;
    int m_salvato = -1;
};

TEST_F(Registro, lines_of_many_threads_arrive_whole_once_and_in_order_before_a_warning)
{
    constexpr int kThread = 8;
    constexpr int kRighe = 2000;
    std::vector<std::thread> thread;
    for (int t = 0; t < kThread; ++t) {
        thread.emplace_back([t] {
            for (int n = 0; n < kRighe; ++n)
                qDebug("riga %d %d", t, n);
        });
    }
    for (std::thread &t : thread)
        t.join();
    // Written at once, after every debug line before it: no flush needed.
    qWarning("ultima");

    const QList<QByteArray> righe = Righe();
    ASSERT_EQ(righe.size(), kThread * kRighe + 1);
    EXPECT_EQ(righe.last(), "ultima");
    // Threads may interleave freely, but the numbers of each must run 0, 1, 2 and so on; with the
    // total of 8 * 2000 + 1 = 16001 lines this rules out losses and duplicates.
    std::vector<int> prossima(kThread, 0);
    for (int i = 0; i < righe.size() - 1; ++i) {
        const QList<QByteArray> parti = righe.at(i).split(' ');
        ASSERT_EQ(parti.size(), 3) << righe.at(i).constData();
        ASSERT_EQ(parti.at(0), "riga") << righe.at(i).constData();
        const int t = parti.at(1).toInt();
        ASSERT_TRUE(t >= 0 && t < kThread) << righe.at(i).constData();
        EXPECT_EQ(parti.at(2).toInt(), prossima[size_t(t)]) << righe.at(i).constData();
        prossima[size_t(t)] = parti.at(2).toInt() + 1;
    }
}

TEST_F(Registro, a_debug_line_is_written_in_qt_format_without_a_flush)
{
    qCDebug(categoriaProva) << "con categoria";
    qDebug() << "senza";
    qInfo("informazione");
    // The writer thread writes them by itself, soon.
    for (int i = 0; i < 500 && Righe().size() < 3; ++i)
        QThread::msleep(10);
    // The wait above gives up after about 5 seconds (500 times 10 ms). The default category adds
    // no prefix, so only the first line has one.
    EXPECT_EQ(Righe(),
              (QList<QByteArray>{"korvel.prova: con categoria", "senza", "informazione"}));
}

} // namespace
