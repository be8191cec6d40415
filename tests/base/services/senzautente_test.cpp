// Work without the user: input held and given back in order, no box, no
// progress shown.
#include "base/services/senzautente.h"

#include "base/services/idialoghi.h"
#include "base/services/idialoghiscript.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Keys typed while work without the user processes events (as a script
// engine does) reach their widget only after the work, in the order typed,
// and keys typed before and after keep their place.
TEST(SenzaUtente, input_met_inside_the_work_is_held_and_given_back_in_order)
{
    QLineEdit campo;
    campo.show();
    QTest::keyClicks(&campo, QStringLiteral("ab"));
    {
        const SenzaUtente senzaUtente;
        {
            const SenzaUtente interno;
            QTest::keyClicks(&campo, QStringLiteral("cd"));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(campo.text(), QStringLiteral("ab")) << "the inner guard gave them back";
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QTest::keyClicks(&campo, QStringLiteral("e"));
        EXPECT_EQ(campo.text(), QStringLiteral("ab"));
    }
    EXPECT_EQ(campo.text(), QStringLiteral("ab"));
    QCoreApplication::processEvents();
    EXPECT_EQ(campo.text(), QStringLiteral("abce"));
    QTest::keyClicks(&campo, QStringLiteral("f"));
    EXPECT_EQ(campo.text(), QStringLiteral("abcef"));
    // Held for a widget gone meanwhile: dropped with it.
    auto breve = std::make_unique<QLineEdit>();
    {
        const SenzaUtente senzaUtente;
        QTest::keyClicks(breve.get(), QStringLiteral("x"));
        breve.reset();
    }
    QCoreApplication::processEvents();
}

// The answerers are the null ones while a guard lives on the GUI thread, a
// message is listed without its box, and the progress tool emits nothing.
TEST(SenzaUtente, no_box_or_progress_is_shown_and_other_threads_are_not_concerned)
{
    struct Risponde : DialoghiNulli
    {
        bool questionOkCancel(const QString &) override { return true; }
    } risponde;
    struct RispondeScript : IDialoghiScript
    {
        bool ShowQuestion(const QString &, const QString &) override { return true; }
    } rispondeScript;
    MsgMgr messaggi;
    WaitTool attesa;
    IDialoghi *primaDialoghi = ToolMgr::GetDialoghi();
    WaitTool *primaAttesa = ToolMgr::GetWaitTool();
    ToolMgr::SetDialoghi(&risponde);
    ToolMgr::SetWaitTool(&attesa);
    IDialoghiScript::Set(&rispondeScript);
    int scatole = 0;
    messaggi.SetFunzioneBeep([] {});
    messaggi.SetFunzioneDialogo([&scatole](const MsgItem &) {
        ++scatole;
        return false;
    });
    int stati = 0;
    QObject::connect(&attesa, &WaitTool::stateChanged, [&stati] { ++stati; });
    {
        const SenzaUtente senzaUtente;
        EXPECT_TRUE(SenzaUtente::Attivo());
        EXPECT_FALSE(ToolMgr::GetDialoghi()->questionOkCancel(QStringLiteral("Delete?")));
        EXPECT_FALSE(IDialoghiScript::Get()->ShowQuestion(QString(), QStringLiteral("Go on?")));
        messaggi.AggiungiMsgTesto(QStringLiteral("listed"));
        attesa.Inizia(QStringLiteral("work"), 1);
        attesa.Fine();
        bool altroThread = true;
        std::thread([&altroThread] { altroThread = SenzaUtente::Attivo(); }).join();
        EXPECT_FALSE(altroThread);
    }
    EXPECT_EQ(scatole, 0);
    EXPECT_EQ(messaggi.Count(), 1);
    EXPECT_EQ(stati, 0);
    EXPECT_FALSE(SenzaUtente::Attivo());
    EXPECT_TRUE(ToolMgr::GetDialoghi()->questionOkCancel(QStringLiteral("Delete?")));
    messaggi.AggiungiMsgTesto(QStringLiteral("shown"));
    EXPECT_EQ(scatole, 1);
    IDialoghiScript::Set(nullptr);
    ToolMgr::SetWaitTool(primaAttesa);
    ToolMgr::SetDialoghi(primaDialoghi == IDialoghi::Nullo() ? nullptr : primaDialoghi);
}

} // namespace
