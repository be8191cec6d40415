/*
 * Tests where a program module is looked for, how a function is taken from it, and what is warned
 * about when that fails. The loading case swaps in a message handler that gathers warnings in
 * g_avvisi and puts the old one back right after each call. The module folder is shared by the
 * whole process, so the case that changes it ends by setting the test folder.
 */
#include "platform/moduli.h"

#include "platform/desktopshell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry a list of its
// own.
QStringList g_avvisi;

void RaccogliAvvisi(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo == QtWarningMsg)
        g_avvisi.append(testo);
}

} // namespace

// The modules are looked for in the given order: a missing file is passed
// over in silence, a file that does not load or lacks the function is told
// and passed over.
TEST(ModuliProgramma, the_first_path_that_loads_with_the_function_gives_it)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString mancante = cartella.filePath(QStringLiteral("missing.so"));
    const QString guasto = cartella.filePath(QStringLiteral("broken.so"));
    QFile file(guasto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    // Closed here so that the bytes are on disk before the loader opens the file.
    file.close();
    const QString modulo = QStringLiteral(KORVEL_MODULO_PROVA);

    // Each row gives the paths, the function wanted, whether it is found and how many warnings
    // that costs. The broken file followed by the module gives true and 1: the failure is told,
    // and the search still goes on.
    const struct
    {
        const char *nome;
        QStringList percorsi;
        const char *simbolo;
        bool trovata;
        int avvisi;
    } casi[] = {
        {"missing, then the module", {mancante, modulo}, "KorvelMostraElementi", true, 0},
        {"not a library, then the module", {guasto, modulo}, "KorvelMostraElementi", true, 1},
        {"only missing", {mancante}, "KorvelMostraElementi", false, 0},
        {"a function the module lacks", {modulo}, "KorvelNessuna", false, 1},
    };
    for (const auto &caso : casi) {
        g_avvisi.clear();
        const QtMessageHandler prima = qInstallMessageHandler(&RaccogliAvvisi);
        const QFunctionPointer funzione =
            korvel::FunzioneModulo(caso.percorsi, caso.simbolo, "The test module");
        qInstallMessageHandler(prima);
        EXPECT_EQ(funzione != nullptr, caso.trovata) << caso.nome;
        // Fatal on purpose, since first() below must not be called on an empty list.
        ASSERT_EQ(g_avvisi.size(), caso.avvisi) << caso.nome;
        if (caso.avvisi > 0) {
            // The warning begins with the name passed as the third argument.
            EXPECT_TRUE(g_avvisi.first().startsWith(
                QStringLiteral("The test module could not be loaded: ")))
                << caso.nome << ": " << g_avvisi.first().toStdString();
        }
    }
}

// Beside the program, then in the installed layout's library folder.
TEST(ModuliProgramma, a_module_is_looked_for_beside_the_program_then_in_lib_korvel)
{
    // An empty folder selects the default, the program's own directory.
    korvel::SetCartellaModuli(QString());
    const QDir programma(QCoreApplication::applicationDirPath());
    EXPECT_EQ(korvel::PercorsiModulo(QStringLiteral("korvel-x.so")),
              QStringList({programma.filePath(QStringLiteral("korvel-x.so")),
                           programma.filePath(QStringLiteral("../lib/korvel/korvel-x.so"))}));
    korvel::SetCartellaModuli(QStringLiteral("/build/app"));
    // A set folder takes the first place in the list. value(0) gives an empty string if the list
    // is empty, so that would fail the comparison instead of stopping the program.
    EXPECT_EQ(korvel::PercorsiModulo(QStringLiteral("korvel-x.so")).value(0),
              QStringLiteral("/build/app/korvel-x.so"));
    korvel::SetCartellaModuli(QStringLiteral(KORVEL_CARTELLA_MODULI_PROVA));
}

// Without a session bus the file manager is not asked, through the module.
TEST(ModuliProgramma, show_items_without_a_session_bus_answers_false)
{
    // The variable stays unset for the rest of this process, and must be gone before ShowItems is
    // called.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    DesktopShell shell;
    EXPECT_FALSE(shell.ShowItems({QStringLiteral("file:///tmp")}));
}
