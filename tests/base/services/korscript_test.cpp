/*
 * Checks that scripts end and that their results become text. The first tests run a bare
 * QScriptEngine under a guard that aborts it after a delay; the others go through KorScript, which
 * has a time limit of its own and answers errors with an empty text. Loops without an end are used
 * on purpose, so the lower time bounds show that the limit, and not some early error, ended them.
 */
#include "base/services/korscript.h"

#include "base/services/interrompiscriptengine.h"
#include "system/carrotonda.h"
#include "tests/support/casename.h"

#include <QElapsedTimer>
#include <QScriptEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InterrompiScriptEngine, EndlessLoopIsAbortedByTheGuard)
{
    QScriptEngine engine;
    // Guard and script share one thread. By default the engine processes no events while a script
    // runs, so the guard would get no chance to abort the loop.
    engine.setProcessEventsInterval(20);
    InterrompiScriptEngine guardia(&engine, 100);
    QElapsedTimer tempo;
    tempo.start();
    const QScriptValue risultato = engine.evaluate(QStringLiteral("while (true) {}"));
    EXPECT_TRUE(guardia.IsInterrotto());
    // An aborted evaluation gives an invalid value, whereas a script error would give a valid
    // error object.
    EXPECT_FALSE(risultato.isValid());
    EXPECT_GE(tempo.elapsed(), 100);
    // Only that the guard ends the loop: a loaded machine may be slow to.
    EXPECT_LT(tempo.elapsed(), 60000);
}

TEST(InterrompiScriptEngine, DelayedInterruptionDefaultsToTwoSeconds)
{
    QScriptEngine engine;
    engine.setProcessEventsInterval(20);
    InterrompiScriptEngine guardia(&engine, -1);
    // Called without a delay, so the loop has to last at least the predefined one.
    guardia.InterrompiRitardato();
    QElapsedTimer tempo;
    tempo.start();
    engine.evaluate(QStringLiteral("while (true) {}"));
    EXPECT_TRUE(guardia.IsInterrotto());
    EXPECT_GE(tempo.elapsed(), InterrompiScriptEngine::kRitardoPredefinitoMs);
}

TEST(InterrompiScriptEngine, GuardDestroyedFirstInterruptsNothing)
{
    QScriptEngine engine;
    engine.setProcessEventsInterval(20);
    {
        // The guard's 50 ms would run out well inside the 300 ms loop, so a countdown that
        // outlived it would show up as a missing 'done'.
        InterrompiScriptEngine guardia(&engine, 50);
    }
    // A loop that ends by itself after about 300 ms: nothing aborts it.
    const QScriptValue risultato = engine.evaluate(QStringLiteral(
        "var fine = Date.now() + 300; var n = 0; while (Date.now() < fine) { ++n; } 'done'"));
    EXPECT_EQ(risultato.toString(), QStringLiteral("done"));
}

struct DecimaleCase
{
    const char *formula;
    int decimali;
    const char *atteso;
};
class KorScriptDecimale : public ::testing::TestWithParam<DecimaleCase>
{};

TEST_P(KorScriptDecimale, ResultWrittenWithTheRounding)
{
    const DecimaleCase &c = GetParam();
    KorScript script;
    EXPECT_EQ(script.ValutaDecimale(QString::fromUtf8(c.formula), CArrotonda(c.decimali, 3)),
              QLatin1String(c.atteso));
}

// Zero, a syntax error, infinity, undefined and a thrown value all end as the empty text.
// Otherwise the decimals are fixed: 10 is padded to "10.00", and -7/8 = -0.875 becomes "-0.9" with
// one decimal.
const DecimaleCase kDecimali[] = {
    {"1/3", 2, "0.33"},
    {"0", 2, ""},
    {"1 +", 2, ""},
    {"2.5 * 4", 2, "10.00"},
    {"-7/8", 1, "-0.9"},
    {"1/0", 2, ""},
    {"undefined", 2, ""},
    {"throw 'x'", 2, ""},
};
INSTANTIATE_TEST_SUITE_P(Formule, KorScriptDecimale, ::testing::ValuesIn(kDecimali),
                         korvel::NomiCasi(&DecimaleCase::formula));

TEST(KorScript, TextResultAndErrors)
{
    KorScript script;
    EXPECT_EQ(script.ValutaTesto(QStringLiteral("'a' + 1")), QStringLiteral("a1"));
    EXPECT_TRUE(script.ValutaTesto(QStringLiteral("nope(")).isEmpty());
    EXPECT_TRUE(script.ValutaTesto(QStringLiteral("undefinedName + 1")).isEmpty());
    // The next evaluation is not spoilt by the previous error.
    EXPECT_EQ(script.ValutaTesto(QStringLiteral("Math.max(2, 3)")), QStringLiteral("3"));
}

TEST(KorScript, OnlyTheECMAScriptBuiltInsAreReachable)
{
    KorScript script;
    // typeof on an undeclared name gives "undefined" and does not throw, so an absent name cannot
    // be mistaken for a failed evaluation, which would give the empty text.
    for (const char *nome : {"print", "gc", "version", "qsTr", "importExtension"})
        EXPECT_EQ(script.ValutaTesto(QStringLiteral("typeof %1").arg(QLatin1String(nome))),
                  QStringLiteral("undefined"))
            << nome;
    EXPECT_EQ(script.ValutaTesto(QStringLiteral("typeof Math.floor")), QStringLiteral("function"));
}

TEST(KorScript, EndlessFormulaGivesTheEmptyText)
{
    KorScript script;
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_TRUE(script.ValutaDecimale(QStringLiteral("while (true) {}"), CArrotonda(2, 3)).isEmpty());
    EXPECT_GE(tempo.elapsed(), KorScript::kTimeOutMs);
    EXPECT_LT(tempo.elapsed(), KorScript::kTimeOutMs + 60000);
}

TEST(KorScript, KeepsItsOwner)
{
    QObject proprietario;
    KorScript script(&proprietario);
    EXPECT_EQ(script.GetProprietario(), &proprietario);
}

} // namespace
