#include "app/korvelmain.h"

#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "tests/app/processokorvel.h"
#include "tests/base/services/documentoprova.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The lines a binary tool prints about a file.
QStringList Righe(const QString &programma, const QStringList &argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
        return {QStringLiteral("(failed)")};
    return QString::fromLocal8Bit(processo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The program loads the web engine's HTML editor at the editor's first use,
// so a command-line run does not start the engine; the module takes what it
// calls of the program's own libraries from the program.
TEST(KorvelProgramma, html_editor_module_finds_all_it_calls_in_the_program)
{
    QSet<QString> definiti;
    for (const QString &riga : Righe(QStringLiteral("nm"),
                                     {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                      QStringLiteral(KORVEL_EXE)})) {
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (campi.size() == 3)
            definiti.insert(campi[2]);
    }
    ASSERT_GT(definiti.size(), 1000);
    QStringList mancanti;
    int chiesti = 0;
    for (const QString &riga : Righe(QStringLiteral("nm"),
                                     {QStringLiteral("-D"), QStringLiteral("--undefined-only"),
                                      QStringLiteral(KORVEL_EDITORE_MODULO)})) {
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Versioned names come from the system's libraries; weak ones may stay unset.
        if (campi.size() != 2 || campi[0] != QLatin1String("U") || campi[1].contains(QLatin1Char('@')))
            continue;
        ++chiesti;
        if (!definiti.contains(campi[1]))
            mancanti.append(campi[1]);
    }
    EXPECT_GT(chiesti, 10);
    EXPECT_EQ(mancanti, QStringList());
}

// The libraries of the web engine, Qt Quick, the XML queries, the script
// debugger and the session bus are loaded by the program's modules at their
// first use, never by a run that does not use them.
TEST(KorvelProgramma, a_run_loads_none_of_the_libraries_its_modules_load)
{
    const QStringList librerie = {QStringLiteral("libQt5WebEngine"),
                                  QStringLiteral("libQt5Quick."),
                                  QStringLiteral("libQt5QmlModels."),
                                  QStringLiteral("libQt5XmlPatterns."),
                                  QStringLiteral("libQt5ScriptTools."),
                                  QStringLiteral("libQt5DBus.")};
    QStringList caricate;
    for (const QString &riga : Righe(QStringLiteral("ldd"), {QStringLiteral(KORVEL_EXE)})) {
        for (const QString &libreria : librerie) {
            if (riga.contains(libreria))
                caricate.append(riga.trimmed());
        }
    }
    EXPECT_EQ(caricate, QStringList());
}

// The modules that call nothing of the program load on their own, each with
// its entry; they are found beside the program.
TEST(KorvelProgramma, the_modules_load_beside_the_program_with_their_entries)
{
    const struct
    {
        const char *nome;
        const char *entrata;
    } moduli[] = {
        {"korvel-vistaqml.so", "KorvelVisteQml"},
        {"korvel-debuggerscript.so", "KorvelDebuggerScript"},
        {"korvel-mostraelementi.so", "KorvelMostraElementi"},
    };
    const QDir cartella = QFileInfo(QStringLiteral(KORVEL_EXE)).dir();
    for (const auto &modulo : moduli) {
        QLibrary libreria(cartella.filePath(QString::fromLatin1(modulo.nome)));
        libreria.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        EXPECT_NE(libreria.resolve(modulo.entrata), nullptr)
            << modulo.nome << ": " << libreria.errorString().toStdString();
    }
}

TEST_F(KorvelProcesso, exiting_command_on_a_missing_file_ends_with_1_and_writes_no_settings)
{
    const Esito esito =
        Avvia(KORVEL_EXE,
              {QStringLiteral("-cmd=file_open"),
               QStringLiteral("-cmd_file=") + cartella.filePath(QStringLiteral("missing.ac2")),
               QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(esito.codice, 1) << esito.errori.toStdString();
    EXPECT_FALSE(esito.errori.contains(QStringLiteral("display")));
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("005: COMMAND ERROR:File not found: ")))
        << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

TEST_F(KorvelProcesso, exiting_command_on_a_document_ends_with_0_and_writes_no_settings)
{
    const QString documento = cartella.filePath(QStringLiteral("prova.ac2"));
    {
        MsgMgr messaggi;
        KorCartMgr mgr;
        ToolMgr::SetMsgMgr(&messaggi);
        ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
        ToolMgr::SetMsgMgr(nullptr);
    }
    const Esito esito = Avvia(KORVEL_PROVA_EXE,
                              {QStringLiteral("-cmd=file_open"),
                               QStringLiteral("-cmd_file=") + documento,
                               QStringLiteral("-cmd_exit=1")});
    EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

// Under a virtual X display the main window comes up with the document in
// its caption, and Ctrl+Q typed into it ends the program with 0.
TEST_F(KorvelProcesso, main_window_under_xvfb_shows_the_document_and_quits_on_ctrl_q)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xvfb-run and xdotool are installed by tools/install-deps.sh";
    const QString documento = cartella.filePath(QStringLiteral("a.ac2"));
    {
        MsgMgr messaggi;
        KorCartMgr mgr;
        ToolMgr::SetMsgMgr(&messaggi);
        ASSERT_TRUE(DocumentoProva::Scrivi(mgr, documento));
        ToolMgr::SetMsgMgr(nullptr);
    }
    // The program in the background; xdotool waits for its window, focuses it
    // and types Ctrl+Q; the script ends with the program's status. Every wait
    // is bounded (a program still running 30 s after Ctrl+Q is killed and
    // fails), and the program is killed on every way out of the script, so
    // that xvfb-run ends and takes its display server with it.
    const QString script = QStringLiteral(
        "\"$1\" -nonetwork \"$2\" & programma=$!\n"
        "trap 'kill $programma 2>/dev/null' EXIT\n"
        "finestra=$(timeout 40 xdotool search --sync --name '^Korvel - \\[a\\.ac2\\]$' | head -n 1)\n"
        "if [ -z \"$finestra\" ]; then\n"
        "  echo \"no window: $(xdotool search --name . getwindowname %@ 2>&1 | tr '\\n' '|')\" >&2; exit 3\n"
        "fi\n"
        "timeout 10 xdotool windowfocus --sync \"$finestra\" 2>/dev/null\n"
        "sleep 0.5\n"
        "xdotool key --clearmodifiers ctrl+q\n"
        "( sleep 30; kill $programma ) >/dev/null 2>&1 & guardia=$!\n"
        "wait $programma; esito=$?\n"
        "kill $guardia 2>/dev/null\n"
        "exit $esito\n");
    const Esito esito = Avvia("xvfb-run",
                              {QStringLiteral("-a"),
                               QStringLiteral("sh"),
                               QStringLiteral("-c"),
                               script,
                               QStringLiteral("sh"),
                               QString::fromUtf8(KORVEL_PROVA_EXE),
                               documento},
                              {},
                              120000);
    EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
}

TEST_F(KorvelProcesso, main_window_without_a_display_ends_with_1)
{
    const Esito esito = Avvia(KORVEL_EXE, {});
    EXPECT_EQ(esito.codice, 1);
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("needs a display")))
        << esito.errori.toStdString();
    EXPECT_EQ(ChiaviGenerali(), QStringList());
}

} // namespace

TEST_F(KorvelProcesso, automation_switches_end_with_1_before_any_window)
{
    for (const char *interruttore : {"-regserver", "/Embedding", "-DUMPIDL"}) {
        const Esito esito = Avvia(KORVEL_EXE, {QLatin1String(interruttore)});
        EXPECT_EQ(esito.codice, 1) << interruttore;
        EXPECT_TRUE(esito.errori.contains(
            QStringLiteral("COM automation is not available on this system")))
            << esito.errori.toStdString();
        EXPECT_FALSE(esito.errori.contains(QStringLiteral("needs a display"))) << interruttore;
        EXPECT_EQ(ChiaviGenerali(), QStringList());
    }
}
