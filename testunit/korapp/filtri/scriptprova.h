#pragma once

#include <QObject>
#include <QString>

#include <memory>

class FilterContext;
class ScriptFilter;

// What the object-model self-tests share: the path of a test script or its
// data below "unittest/scripts/", a filter of either engine over it, and
// one run whose failure fails the current test function with the filter's
// message. Check QTest::currentTestFailed() after a call.
namespace scriptprova {

QString File(const QString &nome);
// The file must exist; null, with the check failed, otherwise.
std::unique_ptr<ScriptFilter> Filtro(bool js, const QString &scriptFileName);
void Esegui(ScriptFilter &filtro, FilterContext &filterContext);

} // namespace scriptprova

// The self-test of one test script: the script runs on both script engines,
// each run failing its test function on a wrong value. The class's run is
// under de_CH international settings when asked, as they are otherwise.
class TestScriptProva : public QObject
{
    Q_OBJECT

protected:
    TestScriptProva(const QString &scriptFileName, bool deCh);
    // The script's document or data, and its run.
    virtual void runScript(ScriptFilter &filtro) = 0;

private slots:
    void testScriptFilter();
    void testJsScriptFilter();
    void initTestCase();
    void cleanupTestCase();

private:
    const QString script;
    const bool deCh;
};
