/*
 * Checks what scripts get back from QML views, a form and input boxes, and lets a person try the
 * real boxes by hand. The first four test functions run whole scripts through the filters and
 * compare outData or the error message with fixed text. The box functions skip unless
 * initTestCase() has set the interactive flag; otherwise they call ScriptUi directly and print
 * answers instead of comparing them. The three filter contexts are members, so they last from one
 * test function to the next.
 */
#include "testunit/korapp/filtri/scriptui_test.h"

#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_scriptui.h"
#include "testunit/korapp/filtri/dialoghiscriptprova.h"
#include "testunit/selftestrunner.h"
#include "testunit/testsuite.h"

#include <QDebug>
#include <QFile>
#include <QScriptEngine>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr const char *kSoloInterattivo =
    "shows real dialogs: runs only with the test option INTERACTIVE";

QString BaseTestDir()
{
    return TestSuite::UnitTest()->GetTestDir();
}

// Returned as a QByteArray, which owns the text and converts to the const char * that QVERIFY2
// takes.
QByteArray Errore(const ScriptFilter &filtro)
{
    return filtro.GetErrorMsg().toLatin1();
}

// One debug line per answer: "TestScriptUi::<function> <answer>".
void Scrivi(const char *funzione, const QString &risposta)
{
    qDebug().noquote() << QStringLiteral("TestScriptUi::") + QString::fromLatin1(funzione)
                       << risposta;
}

// The script value of an answer of the dialog object.
QScriptValue Valore(QScriptEngine &engine, const QVariant &risposta)
{
    // An answer may already be a QScriptValue inside the variant and is then unwrapped; any other
    // type is converted by the engine, so callers can ask isUndefined() or isObject() of either.
    if (risposta.userType() == qMetaTypeId<QScriptValue>())
        return risposta.value<QScriptValue>();
    return engine.toScriptValue(risposta);
}

QString Testo(const QScriptValue &risposta)
{
    return risposta.isUndefined() ? QStringLiteral("undefined") : risposta.toString();
}

// Undefined is tested first because toNumber() would make it NaN. Fifteen significant digits keep
// 2147483647 whole; the default six would print 2.14748e+09.
QString Numero(const QScriptValue &risposta)
{
    return risposta.isUndefined() ? QStringLiteral("undefined")
                                  : QString::number(risposta.toNumber(), 'g', 15);
}

// Null gives an invalid QVariant, for a date left out; "20130301" stays a string and is not parsed
// here.
QVariant Data(const char *data)
{
    return data ? QVariant(QString::fromLatin1(data)) : QVariant();
}

} // namespace

void TestScriptUi::testCaricaQmlDaJs()
{
    GuardiaDialoghi guardia;
    DialoghiScriptProva dialoghi;
    const QString scriptFileNameJs =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.createqml.js");
    QVERIFY(QFile::exists(scriptFileNameJs));
    const QString rifiuto = QStringLiteral("Security error: qml outside a .rcc resource file");

    // Both engines must refuse the script: the run returns false and the message contains the
    // refusal, whatever text surrounds it.
    ScriptFilter scriptJs(scriptFileNameJs);
    QVERIFY(!scriptJs.Esegui(filterContextJs));
    QVERIFY2(scriptJs.GetErrorMsg().contains(rifiuto), Errore(scriptJs));
    JsScriptFilter scriptJs2(scriptFileNameJs);
    QVERIFY(!scriptJs2.Esegui(filterContextJs));
    QVERIFY2(scriptJs2.GetErrorMsg().contains(rifiuto), Errore(scriptJs2));
    // Refused before any view is built.
    QCOMPARE(dialoghi.VisteCreate(), 0);
}

void TestScriptUi::testCaricaQmlDaRcc()
{
    GuardiaDialoghi guardia;
    DialoghiScriptProva dialoghi;
    const QString scriptFileNameQml =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.createqml2.rcc");
    QVERIFY(QFile::exists(scriptFileNameQml));

    // The view shows offscreen and is accepted by its OK button. The
    // QtScript engine's view answers 0, the JavaScript engine's the
    // document's retValue.
    ScriptFilter scriptQml(scriptFileNameQml);
    // Both runs write to the same context, so outData is checked before the second run replaces
    // it, while the count of accepted views goes on from 1 to 2.
    QVERIFY2(scriptQml.Esegui(filterContextQml), Errore(scriptQml));
    QCOMPARE(dialoghi.VisteAccettate(), 1);
    QCOMPARE(filterContextQml.outData, QStringLiteral("0"));
    JsScriptFilter scriptQml2(scriptFileNameQml);
    QVERIFY2(scriptQml2.Esegui(filterContextQml), Errore(scriptQml2));
    QCOMPARE(dialoghi.VisteAccettate(), 2);
    QCOMPARE(filterContextQml.outData, QStringLiteral("accepted"));
    // The guard's list must be empty at the end; on failure its entries, joined with commas, are
    // the message.
    QVERIFY2(guardia.Chiuse().isEmpty(), qPrintable(guardia.Chiuse().join(QLatin1Char(','))));
}

// Only the QtScript filter runs here; the script's outData holds the title and the class with a
// bar between them.
void TestScriptUi::testCaricaUi()
{
    GuardiaDialoghi guardia;
    DialoghiScriptProva dialoghi;
    const QString scriptFileNameJs =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.createui.js");
    QVERIFY(QFile::exists(scriptFileNameJs));
    ScriptFilter scriptJs(scriptFileNameJs);
    QVERIFY2(scriptJs.Esegui(filterContext), Errore(scriptJs));
    // The form's title and class, read from the loaded form.
    QCOMPARE(filterContext.outData, QStringLiteral("Test form|ModuloProva"));
}

void TestScriptUi::testDialoghi()
{
    GuardiaDialoghi guardia;
    DialoghiScriptProva dialoghi;
    const QString scriptFileName =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.ui.js");
    QVERIFY(QFile::exists(scriptFileName));

    // The requests expected of one run, in order, each the function name and the box title, such
    // as "getDouble Title".
    QStringList chieste;
    for (const char *tipo : {"getDouble",
                             "getInt",
                             "getItem",
                             "getText",
                             "getPeriod",
                             "showInformation",
                             "showQuestion",
                             "showText"})
        chieste.append(QString::fromLatin1(tipo) + QStringLiteral(" Title"));

    // OK with the values offered, then Cancel on every box.
    const struct
    {
        bool annulla;
        // Six answers for eight requests: the information and text boxes add none. On Cancel the
        // value boxes answer undefined, but the question answers false.
        const char *risposte;
    } giri[] = {{false, "5|10|Item 3|Text|2013-03-01/2013-06-30/true|true"},
                {true, "undefined|undefined|undefined|undefined|undefined|false"}};
    for (const auto &giro : giri) {
        dialoghi.SetAnnulla(giro.annulla);
        for (const bool js : {false, true}) {
            // The answerer keeps the requests of all runs. With two rounds on two engines prima is
            // 0, 8, 16 and 24, and mid(prima) leaves only this run's eight; a box too many or too
            // few fails the comparison.
            const int prima = dialoghi.Richieste().size();
            std::unique_ptr<ScriptFilter> filtro;
            if (js)
                filtro = std::make_unique<JsScriptFilter>(scriptFileName);
            else
                filtro = std::make_unique<ScriptFilter>(scriptFileName);
            const bool scriptResult = filtro->Esegui(filterContext);
            QVERIFY2(scriptResult, Errore(*filtro));
            QCOMPARE(filterContext.outData, QString::fromLatin1(giro.risposte));
            QCOMPARE(dialoghi.Richieste().mid(prima), chieste);
        }
    }
}

void TestScriptUi::testGetDouble()
{
    // QSKIP records the skip and returns, so without the option no engine or dialog is created.
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // From the second case on, each changes one thing: the value, the minimum, the maximum, then
    // the decimals.
    const struct
    {
        double valore, minimo, massimo;
        int decimali;
    } casi[] = {{0, -2147483647, 2147483647, 2},
                {5, -2147483647, 2147483647, 2},
                {5, -100, 2147483647, 2},
                {5, -100, 100, 2},
                {5, -100, 100, 4}};
    for (const auto &c : casi)
        Scrivi("testGetDouble",
               Numero(Valore(engine,
                             ui->getDouble(QStringLiteral("Title"),
                                           QStringLiteral("Label"),
                                           c.valore,
                                           c.minimo,
                                           c.massimo,
                                           c.decimali))));
}

void TestScriptUi::testGetInt()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // Same progression as in testGetDouble(), with the step changed last, from 1 to 2.
    const struct
    {
        int valore, minimo, massimo, passo;
    } casi[] = {{0, -2147483647, 2147483647, 1},
                {10, -2147483647, 2147483647, 1},
                {10, -100, 2147483647, 1},
                {10, -100, 100, 1},
                {10, -100, 100, 2}};
    for (const auto &c : casi) {
        const QScriptValue risposta = Valore(engine,
                                             ui->getInt(QStringLiteral("Title"),
                                                        QStringLiteral("Label"),
                                                        c.valore,
                                                        c.minimo,
                                                        c.massimo,
                                                        c.passo));
        // toInt32() would turn undefined into 0, the same as a real answer of 0, so undefined is
        // tested first.
        Scrivi("testGetInt",
               risposta.isUndefined() ? Testo(risposta) : QString::number(risposta.toInt32()));
    }
}

void TestScriptUi::testGetItem()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    const QStringList voci = {QStringLiteral("Item 1"),
                              QStringLiteral("Item 2"),
                              QStringLiteral("Item 3"),
                              QStringLiteral("Item 4"),
                              QStringLiteral("Item 5")};
    // The list stays the same; first the current item changes from 0 to 2, then the editable flag.
    const struct
    {
        int corrente;
        bool modificabile;
    } casi[] = {{0, false}, {2, false}, {2, true}};
    for (const auto &c : casi)
        Scrivi("testGetItem",
               Testo(Valore(engine,
                            ui->getItem(QStringLiteral("Title"),
                                        QStringLiteral("Label"),
                                        voci,
                                        c.corrente,
                                        c.modificabile))));
}

void TestScriptUi::testGetPeriod()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // No dates, a start alone, both dates, then both with the selection flag; the first two dates
    // passed below stay 20130101 and 20131231.
    const struct
    {
        const char *inizio; // null: undefined
        const char *fine;
        bool selezione;
    } casi[] = {{nullptr, nullptr, false},
                {"20130301", nullptr, false},
                {"20130301", "20130630", false},
                {"20130301", "20130630", true}};
    for (const auto &c : casi) {
        const QScriptValue risposta = Valore(engine,
                                             ui->getPeriod(QStringLiteral("Title"),
                                                           Data("20130101"),
                                                           Data("20131231"),
                                                           Data(c.inizio),
                                                           Data(c.fine),
                                                           c.selezione));
        // An accepted period is an object whose three properties are printed with spaces between
        // them; an undefined answer is no object and goes through Testo().
        const QString testo =
            risposta.isObject()
                ? QStringList{risposta.property(QStringLiteral("startDate")).toString(),
                              risposta.property(QStringLiteral("endDate")).toString(),
                              risposta.property(QStringLiteral("hasSelection")).toString()}
                      .join(QLatin1Char(' '))
                : Testo(risposta);
        Scrivi("testGetPeriod", testo);
    }
}

void TestScriptUi::testGetText()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // A null text first, then a preset one. An accepted empty answer prints nothing after the
    // function name, a cancelled one "undefined".
    for (const QString &testo : {QString(), QStringLiteral("Text")})
        Scrivi("testGetText",
               Testo(Valore(engine,
                            ui->getText(QStringLiteral("Title"), QStringLiteral("Label"), testo))));
}

void TestScriptUi::testShowInformation()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // There is no answer to print: the function passes once the call returns.
    ui->showInformation(QStringLiteral("Title"), QStringLiteral("Information"));
}

void TestScriptUi::testShowQuestion()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // The answer is a plain bool, so it needs no Valore() and cannot be undefined.
    const bool risposta = ui->showQuestion(QStringLiteral("Title"), QStringLiteral("Question"));
    Scrivi("testShowQuestion", risposta ? QStringLiteral("true") : QStringLiteral("false"));
}

// Shows plain text, HTML without a title and HTML with one, in that order.
void TestScriptUi::testShowText()
{
    if (!interactive)
        QSKIP(kSoloInterattivo);
    QScriptEngine engine;
    auto *ui = new ScriptObjects::ScriptUi(&engine);
    // Without a title argument, so that an HTML title captions the viewer.
    for (const char *testo :
         {"Text",
          "<html><head></head><body>Html content</body></html>",
          "<html><head><title>Html title</title></head><body>Html content</body></html>"})
        ui->showText(QString::fromLatin1(testo));
}

void TestScriptUi::initTestCase()
{
    // Qt Test calls initTestCase() before the first test function wherever it is declared, so the
    // flag is set before any of them reads it.
    interactive = SelfTestRunner::HasRunOption(QString::fromLatin1(SelfTestRunner::kInteractive));
}
