/*
 * Builds a script filter of the chosen engine over a test script and runs it, turning a failed run
 * into a failed Qt Test function. The two test slots differ only in the engine they ask for; both
 * hand the filter to the subclass's runScript().
 */
#include "testunit/korapp/filtri/scriptprova.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/testsuite.h"

#include <QFile>
#include <QLocale>
#include <QtTest/QTest>

namespace scriptprova {

QString File(const QString &nome)
{
    return TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/scripts/") + nome;
}

std::unique_ptr<ScriptFilter> Filtro(bool js, const QString &scriptFileName)
{
    // QVERIFY expands to a bare return, which only a void function accepts, hence the lambda.
    [&] {
        QVERIFY(QFile::exists(scriptFileName));
    }();
    if (QTest::currentTestFailed())
        return nullptr;
    if (js)
        return std::make_unique<JsScriptFilter>(scriptFileName);
    return std::make_unique<ScriptFilter>(scriptFileName);
}

void Esegui(ScriptFilter &filtro, FilterContext &filterContext)
{
    // The run comes first, so that the message is read after the script has ended.
    const bool scriptResult = filtro.Esegui(filterContext);
    QVERIFY2(scriptResult, filtro.GetErrorMsg().toLatin1().constData());
}

} // namespace scriptprova

TestScriptProva::TestScriptProva(const QString &scriptFileName, bool deCh)
    : script(scriptFileName), deCh(deCh)
{
}

void TestScriptProva::testScriptFilter()
{
    auto filtro = scriptprova::Filtro(false, scriptprova::File(script));
    if (filtro)
        runScript(*filtro);
}

void TestScriptProva::testJsScriptFilter()
{
    auto filtro = scriptprova::Filtro(true, scriptprova::File(script));
    if (filtro)
        runScript(*filtro);
}

void TestScriptProva::initTestCase()
{
    if (deCh)
        ImpostazioniInternazionali::Shared()->SetFromLocale(QLocale(QStringLiteral("de_CH")));
}

void TestScriptProva::cleanupTestCase()
{
    // Goes back to the system's settings, not to those found at the start.
    if (deCh)
        ImpostazioniInternazionali::Shared()->SetFromSystem();
}
