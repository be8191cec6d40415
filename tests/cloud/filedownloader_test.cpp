// The file downloader against a loopback HTTPS server.
#include "cloud/filedownloader.h"

#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "tests/cloud/cloudtestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture that wires one downloader to the loopback server and to a recording dialog and wait
// tool. The destructor body clears the global pointers first; the members then go in reverse
// order, so the downloader is destroyed before the server, the wait tool and the dialogs it works
// with.
class Scaricatore : public ::testing::Test
{
protected:
    Scaricatore()
    {
        ToolMgr::SetDialoghi(&dialoghi);
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        // Without this configuration the handshake fails, as the untrusted case in the failures
        // test shows.
        downloader.setSslConfiguration(tls.fidato);
    }
    ~Scaricatore() override
    {
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        ToolMgr::SetDialoghi(nullptr);
    }

    // One download to its end: the written path, empty when none.
    QString Scarica(const QString &cartella, const QString &percorso)
    {
        // The spy and the message count are taken before the download starts, so an early outcome
        // is not missed and failures of earlier calls in the same test do not end the wait.
        QSignalSpy scaricati(&downloader, &FileDownloader::FileDownloaded);
        const int messaggi = dialoghi.critici.size();
        downloader.download(cartella, QUrl(tls.server.base() + percorso));
        // Either outcome ends the wait: a written file or one more critical message.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !scaricati.isEmpty() || dialoghi.critici.size() > messaggi; }, 10000));
        // Lets work still queued behind the outcome run, so that the wait level read next is the
        // final one.
        QCoreApplication::processEvents();
        // Success and failure alike must leave no wait level open.
        EXPECT_EQ(attesa.GetLivelli(), 0);
        return scaricati.isEmpty() ? QString() : scaricati.first().first().toString();
    }
    QStringList File(const QString &cartella) const
    {
        // Hidden files are listed too, so a leftover under a hidden name would also show.
        return QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    cloudtest::DialoghiMessaggi dialoghi;
    WaitTool attesa;
    cloudtest::ServerTls tls;
    FileDownloader downloader;
    QTemporaryDir temp;
};

TEST_F(Scaricatore, repeated_names_get_free_names_and_the_folder_is_made)
{
    tls.Risposta(QStringLiteral("/a.txt"), "alpha");
    tls.Risposta(QStringLiteral("/report.tar.gz"), "tar");
    tls.Risposta(QStringLiteral("/dir/"), "index");
    const QString cartella = temp.filePath(QStringLiteral("new/sub"));
    // The cases share one folder and run in order, each counting on the files left by those
    // before: the third /a.txt finds a.txt and a_1.txt and becomes a_2.txt. The number goes before
    // the first dot, so report.tar.gz gives report_1.tar.gz. An address ending in "/" has no file
    // name and falls back to Download.
    const struct
    {
        const char *percorso;
        const char *cartella; // with or without a final "/"
        const char *atteso;
    } casi[] = {
        {"/a.txt", "", "a.txt"},
        {"/a.txt", "/", "a_1.txt"},
        {"/a.txt", "", "a_2.txt"},
        {"/report.tar.gz", "", "report.tar.gz"},
        {"/report.tar.gz", "/", "report_1.tar.gz"},
        {"/dir/", "", "Download"},
        {"/dir/", "", "Download_1"},
    };
    for (const auto &c : casi) {
        const QString scritto =
            Scarica(cartella + QLatin1String(c.cartella), QLatin1String(c.percorso));
        // Exactly one "/" is expected between folder and name, whether or not the folder was
        // passed with a final one.
        EXPECT_EQ(scritto.toStdString(),
                  (cartella + QLatin1Char('/') + QLatin1String(c.atteso)).toStdString())
            << c.percorso;
    }
    QFile file(cartella + QStringLiteral("/a_2.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alpha"));
    EXPECT_TRUE(dialoghi.critici.isEmpty()) << dialoghi.critici.join('\n').toStdString();
}

TEST_F(Scaricatore, names_that_would_leave_the_folder_become_download)
{
    // %2E%2E decodes to ".." and %5C to a backslash, so the name has to be judged after decoding.
    const struct
    {
        const char *url;
        const char *nome;
    } casi[] = {
        {"https://h/x/a.txt", "a.txt"},
        {"https://h/x/", "Download"},
        {"https://h/x/.", "Download"},
        {"https://h/x/%2E%2E", "Download"},
        {"https://h/x/..%5Cevil.txt", "Download"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(FileDownloader::NomeFile(QUrl(QLatin1String(c.url))).toStdString(), c.nome)
            << c.url;
}

TEST_F(Scaricatore, failures_show_the_message_and_leave_no_file)
{
    tls.Risposta(QStringLiteral("/big.bin"), QByteArray(4096, 'x'));
    tls.Risposta(QStringLiteral("/a.txt"), "alpha");
    const QString cartella = temp.path();

    // Past the size limit.
    downloader.setMaxDownloadSize(1000);
    // 4096 bytes against a limit of 1000; the empty result means that no path was reported.
    EXPECT_TRUE(Scarica(cartella, QStringLiteral("/big.bin")).isEmpty());
    // The limit is put back because later downloads of this test go through the same downloader.
    downloader.setMaxDownloadSize(FileDownloader::maxDownloadSize);
    ASSERT_EQ(dialoghi.critici.size(), 1);
    EXPECT_TRUE(dialoghi.critici.last().startsWith(QStringLiteral("Could not download ")));
    EXPECT_TRUE(dialoghi.critici.last().contains(QStringLiteral("big.bin")));

    // A server error.
    EXPECT_TRUE(Scarica(cartella, QStringLiteral("/missing.txt")).isEmpty());
    ASSERT_EQ(dialoghi.critici.size(), 2);

    // A certificate nobody trusts (a downloader of its own: the network
    // manager keeps the TLS sessions it made).
    {
        // Gets no SSL configuration of its own, so the test certificate is unknown to it.
        FileDownloader altro;
        QSignalSpy scaricati(&altro, &FileDownloader::FileDownloaded);
        altro.download(cartella, QUrl(tls.server.base() + QStringLiteral("/a.txt")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialoghi.critici.size() == 3; }, 10000));
        // Leaves time for a late signal before checking that there was none.
        QTest::qWait(50);
        EXPECT_TRUE(scaricati.isEmpty());
        EXPECT_TRUE(dialoghi.critici.last().startsWith(QStringLiteral("Could not download ")));
        EXPECT_EQ(attesa.GetLivelli(), 0);
    }

    // A folder that cannot be made: a file stands in its place (folder
    // permissions do not hold for every user the tests run as).
    const QString occupata = temp.filePath(QStringLiteral("taken"));
    QFile ostacolo(occupata);
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    // The closed file stays on disk, so its name cannot become a folder.
    ostacolo.close();
    EXPECT_TRUE(Scarica(occupata, QStringLiteral("/a.txt")).isEmpty());
    ASSERT_EQ(dialoghi.critici.size(), 4);
    EXPECT_TRUE(dialoghi.critici.last().startsWith(QStringLiteral("Could not download ")));
    // Only the obstacle may remain: no part of big.bin or a.txt is left behind.
    EXPECT_EQ(File(cartella), QStringList{QStringLiteral("taken")});
}

} // namespace
