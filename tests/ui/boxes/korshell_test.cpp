// The desktop hand-overs, seen by a recording desktop shell.
#include "ui/boxes/korshell.h"

#include "platform/desktopshell.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Checks what KorShell hands over to the desktop by putting a recorder in the desktop's place. The
// recorder registers itself through DesktopShell::Set for the length of one test, stores the
// arguments of the calls it gets and answers from fields the test has set. A test calls a KorShell
// function and then reads the recorded lists, so an empty list proves that this way out was not
// taken.
class ShellRegistrato : public DesktopShell
{
public:
    ShellRegistrato() { DesktopShell::Set(this); }
    // The registration is global, so it ends with the object; a pointer left behind would refer to
    // a dead recorder in the next test.
    ~ShellRegistrato() override { DesktopShell::Set(nullptr); }

    bool ShowItems(const QStringList &uris) override
    {
        elementi << uris;
        // This answer steers showInExplorer: true ends the hand-over, false sends it on to OpenUrl
        // with the folder.
        return fileManager;
    }
    bool OpenUrl(const QUrl &url) override
    {
        aperti << url;
        return true;
    }
    bool
    StartDetached(const QString &program, const QStringList &arguments, const QString &) override
    {
        programmi << program;
        argomenti = arguments;
        return true;
    }
    QString FindExecutable(const QString &name) override
    {
        // A null string stands for a program that is not installed.
        return eseguibili.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }

    bool fileManager = true;
    QStringList eseguibili;
    QList<QStringList> elementi;
    QList<QUrl> aperti;
    QStringList programmi;
    QStringList argomenti;
};

TEST(KorShell, a_path_with_quotes_and_blanks_reaches_the_file_manager_as_one_item)
{
    ShellRegistrato shell;
    const QString file = QStringLiteral("/tmp/My \"books\" 2024/a b.ac2");
    KorShell::showInExplorer(file);
    ASSERT_EQ(shell.elementi.size(), 1);
    ASSERT_EQ(shell.elementi.first().size(), 1);
    // The item is a URI; toLocalFile undoes its encoding, so the quotes and blanks must come back
    // unchanged.
    EXPECT_EQ(QUrl(shell.elementi.first().first()).toLocalFile(), file);
    EXPECT_TRUE(shell.aperti.isEmpty());
    EXPECT_TRUE(shell.programmi.isEmpty());
}

TEST(KorShell, without_a_file_manager_the_folder_is_opened_and_an_empty_path_does_nothing)
{
    ShellRegistrato shell;
    shell.fileManager = false;
    KorShell::showInExplorer(QString());
    EXPECT_TRUE(shell.elementi.isEmpty());
    EXPECT_TRUE(shell.aperti.isEmpty());

    // The file name is dropped and the rest made absolute against the current directory, so only
    // "relative dir" is opened.
    KorShell::showInExplorer(QStringLiteral("relative dir/doc.ac2"));
    ASSERT_EQ(shell.aperti.size(), 1);
    EXPECT_EQ(shell.aperti.first().toLocalFile(),
              QDir::current().filePath(QStringLiteral("relative dir")));
}

TEST(KorShell, mail_links_carry_the_subject_and_the_body_lines)
{
    struct Caso
    {
        const char *oggetto;
        const char *corpo;
        const char *url;
    };
    // An empty part leaves out its query key altogether, and a line feed in the body travels as
    // %0A.
    const Caso casi[] = {
        {"", "", "mailto:help@example.org"},
        {"Question", "", "mailto:help@example.org?subject=Question"},
        {"", "first\nsecond", "mailto:help@example.org?body=first%0Asecond"},
    };
    for (const Caso &caso : casi) {
        ShellRegistrato shell;
        KorShell::openMailTo(QStringLiteral("help@example.org"),
                             QString::fromLatin1(caso.oggetto),
                             QString::fromUtf8(caso.corpo));
        ASSERT_EQ(shell.aperti.size(), 1);
        EXPECT_EQ(QString::fromLatin1(shell.aperti.first().toEncoded()),
                  QString::fromLatin1(caso.url));
    }
}

TEST(KorShell, a_file_goes_to_the_mail_program_as_arguments_or_reports_none)
{
    ShellRegistrato shell;
    // No executable is listed yet, so the search for a mail program fails.
    EXPECT_FALSE(
        KorShell::sendFileMapi(QStringLiteral("/tmp/a \"b\".ac2"), QStringLiteral("Books")));
    EXPECT_TRUE(shell.programmi.isEmpty());

    shell.eseguibili << QStringLiteral("xdg-email");
    EXPECT_TRUE(
        KorShell::sendFileMapi(QStringLiteral("/tmp/a \"b\".ac2"), QStringLiteral("Books; 2024")));
    EXPECT_EQ(shell.programmi, QStringList{QStringLiteral("/usr/bin/xdg-email")});
    // Each value is a list entry of its own, so quotes, blanks and the semicolon need no escaping.
    EXPECT_EQ(shell.argomenti,
              (QStringList{QStringLiteral("--subject"),
                           QStringLiteral("Books; 2024"),
                           QStringLiteral("--attach"),
                           QStringLiteral("/tmp/a \"b\".ac2")}));
    // No file: nothing to send, nothing started.
    shell.programmi.clear();
    EXPECT_TRUE(KorShell::sendFileMapi(QString(), QStringLiteral("Books")));
    EXPECT_TRUE(shell.programmi.isEmpty());
}

} // namespace
