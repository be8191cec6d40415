/*
 * Runs script snippets that open dialogs and checks both the dialog and the value the script gets
 * back. Each snippet is evaluated on a QScriptEngine or a QJSEngine, and many tests loop over the
 * two so that both give the same text. A script call blocks inside the dialog's own event loop, so
 * the reaction to the dialog has to be scheduled before the script is evaluated. The package tests
 * work on a folder, a compiled resource file and a loopback server that are built once and shared
 * through static fields. Those tests check what a script may load from its package and that a QML
 * view reaches no network.
 */
#include "base/file/fileproviderkorvel.h"
#include "base/services/idialoghiscript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jsapplicationobject.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"
#include "ui/korapp/reportdialogs/dialoghiscript.h"
#include "ui/korapp/reportdialogs/dlgselectperiod.h"
#include "ui/viewers/dlgtextviewer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QJSEngine>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickView>
#include <QResource>
#include <QScriptEngine>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The real dialogs installed, and both engines with Korvel.Ui.
class DialoghiVeri : public ::testing::Test
{
protected:
    // The member is fully constructed before this body runs, so the global pointer never refers to
    // a half-built object. The destructor clears it before the member goes away.
    DialoghiVeri() { IDialoghiScript::Set(&dialoghi); }
    ~DialoghiVeri() override { IDialoghiScript::Set(nullptr); }

    // Evaluates on a fresh engine of the kind; the result as text.
    static QString
    Valuta(bool js, const QString &testo, const QSharedPointer<FileProviderKorvel> &provider = {})
    {
        // The two engines report failure differently: here an error comes back as a value, so it
        // is recognised with isError. The same test also marks a script whose normal result is an
        // Error object, which is why scripts that inspect such an object end in a string or a
        // boolean.
        if (js) {
            QJSEngine motore;
            QJSValue radice = motore.newObject();
            JsScripts::InstallaOggettiJs(&motore, radice, nullptr, QString(), provider);
            // The object is filled first and then published under the global name that every
            // snippet starts from. Without this property the snippets would fail with a reference
            // error.
            motore.globalObject().setProperty(QStringLiteral("Korvel"), radice);
            const QJSValue v = motore.evaluate(testo);
            // A leading "!" keeps a failure apart from a normal result with the same text. The
            // text is made here because the engine, and with it the value, ends with this block.
            return v.isError() ? QStringLiteral("!") + v.toString() : v.toString();
        }
        QScriptEngine motore;
        auto *korvel = new ScriptObjects::Korvel(&motore);
        korvel->setFileProvider(provider);
        const QScriptValue v = motore.evaluate(testo);
        // With this engine a thrown error is a state of the engine, not a property of the value,
        // so the engine is asked. The value then holds what was thrown.
        return motore.hasUncaughtException() ? QStringLiteral("!") + v.toString() : v.toString();
    }

    // Runs the action on the next modal widget once it shows.
    static void AllaFinestra(std::function<void(QWidget *)> azione)
    {
        // A polling timer is used because the dialog does not exist yet when this is called. The
        // script call that follows blocks in the dialog's event loop, and that loop is what lets
        // the timer fire.
        auto *timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, azione] {
            if (QWidget *modale = QApplication::activeModalWidget()) {
                // Stopped before the action runs: the action may process events while the dialog
                // is still active, and a further tick would then run it a second time. The timer
                // is released with deleteLater because this code is running inside its own signal.
                timer->stop();
                timer->deleteLater();
                azione(modale);
            }
        });
        timer->start();
    }

    static void Premi(QWidget *dialogo, QDialogButtonBox::StandardButton pulsante)
    {
        // Clicks a standard button found by its role, so the test does not depend on the button's
        // text. The assertions return from the function, which is why this helper and the lambdas
        // that use them return nothing.
        auto *scatola = dialogo->findChild<QDialogButtonBox *>();
        ASSERT_TRUE(scatola);
        QPushButton *p = scatola->button(pulsante);
        ASSERT_TRUE(p);
        QTest::mouseClick(p, Qt::LeftButton);
    }

    DialoghiScript dialoghi;
};

// One row of the table below: a call to evaluate, the button to press and the text expected back.
struct CasoPeriodo
{
    // The part after "Korvel.Ui.". The title must be the first argument and in single quotes,
    // because the test cuts it out of this text by position.
    const char *chiamata;
    // True presses OK, false presses Cancel.
    bool ok;
    // Start date, end date, flag and the type of the flag, joined by "|"; or "undefined" when the
    // dialog was cancelled.
    const char *atteso;
};

TEST_F(DialoghiVeri, get_period_gives_the_chosen_dates_and_the_flag_as_text)
{
    // The rows cover dates with and without dashes, a Date object and a date with a time, of which
    // only the day is kept. With an empty selection start the start of the whole period is used:
    // '' with '20130630' gives 2013-01-01 to 2013-06-30. The last row repeats the first call and
    // cancels it.
    const CasoPeriodo casi[] = {
        {"getPeriod('Year', '20130101', '20131231')", true, "2013-01-01|2013-12-31|false|string"},
        {"getPeriod('Selection', '2013-01-01', '2013-12-31', '2013-03-01', '2013-06-30', true)",
         true,
         "2013-03-01|2013-06-30|true|string"},
        {"getPeriod('Empty start', '20130101', '20131231', '', '20130630', true)",
         true,
         "2013-01-01|2013-06-30|true|string"},
        {"getPeriod('', new Date(2013, 0, 1), '2013-12-31T10:00:00')",
         true,
         "2013-01-01|2013-12-31|false|string"},
        {"getPeriod('Year', '20130101', '20131231')", false, "undefined"},
    };
    for (const CasoPeriodo &caso : casi) {
        for (const bool js : {false, true}) {
            // A start value that no row uses as a title. With an empty string here, the row with
            // the empty title would pass even if no dialog had appeared.
            QString titolo = QStringLiteral("not shown");
            AllaFinestra([&](QWidget *w) {
                EXPECT_TRUE(qobject_cast<ScriptObjects::DlgSelectPeriod *>(w));
                titolo = w->windowTitle();
                Premi(w, caso.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            });
            // The type of the flag is part of the result because the flag is text: in a script the
            // string 'false' counts as true in a condition, so scripts have to compare it.
            const QString esito = Valuta(
                js,
                QStringLiteral("var r = Korvel.Ui.%1; r === undefined ? 'undefined' : "
                               "[r.startDate, r.endDate, r.hasSelection, typeof r.hasSelection]"
                               ".join('|')")
                    .arg(QString::fromLatin1(caso.chiamata)));
            EXPECT_EQ(esito, QString::fromLatin1(caso.atteso)) << caso.chiamata << " js " << js;
            const QString chiamata = QString::fromLatin1(caso.chiamata);
            // "getPeriod('" is 11 characters long, so the title starts at index 11. For 'Year' the
            // closing quote is at 15 and 15 - 11 = 4 characters are taken; for '' the quote is at
            // 11 itself and the result is empty.
            const QString titoloScript =
                chiamata.mid(11, chiamata.indexOf(QLatin1Char('\''), 11) - 11);
            // The script's title replaces the page's, an empty one too.
            EXPECT_EQ(titolo, titoloScript) << caso.chiamata;
        }
    }
}

TEST_F(DialoghiVeri, input_boxes_cancel_gives_undefined_and_ok_their_value)
{
    for (const bool js : {false, true}) {
        // Starts as true so that the later check for false also proves that the lambda ran and
        // read the combo box.
        bool modificabile = true;
        QString corrente;
        AllaFinestra([&](QWidget *w) {
            auto *combo = w->findChild<QComboBox *>();
            ASSERT_TRUE(combo);
            corrente = combo->currentText();
            modificabile = combo->isEditable();
            // The mask keeps three flags and expects two of them: a title and a close button, but
            // no context help button.
            EXPECT_EQ(w->windowFlags()
                          & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                             | Qt::WindowContextHelpButtonHint),
                      Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            Premi(w, QDialogButtonBox::Cancel);
        });
        // No current item is passed, so the first entry, 'a', has to be the selected one. Cancel
        // must give undefined and not that preselected text.
        EXPECT_EQ(Valuta(js, QStringLiteral("typeof Korvel.Ui.getItem('T', 'L', ['a', 'b'])")),
                  QStringLiteral("undefined"));
        EXPECT_EQ(corrente, QStringLiteral("a"));
        EXPECT_FALSE(modificabile);

        AllaFinestra([&](QWidget *w) {
            auto *dialogo = qobject_cast<QInputDialog *>(w);
            ASSERT_TRUE(dialogo);
            // The box opens with 'x' and is emptied before OK. The expected "string:" shows that
            // an accepted empty text stays a string and is not confused with the undefined of a
            // cancelled box.
            dialogo->setTextValue(QString());
            Premi(w, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(Valuta(js,
                         QStringLiteral("var t = Korvel.Ui.getText('T', 'L', 'x');"
                                        " typeof t + ':' + t")),
                  QStringLiteral("string:"));

        AllaFinestra([&](QWidget *w) {
            auto *dialogo = qobject_cast<QInputDialog *>(w);
            ASSERT_TRUE(dialogo);
            // The script passes only a title and a label, so these are the defaults for decimals
            // and range.
            EXPECT_EQ(dialogo->doubleDecimals(), 2);
            EXPECT_EQ(dialogo->doubleMinimum(), -2147483647.0);
            EXPECT_EQ(dialogo->doubleMaximum(), 2147483647.0);
            dialogo->setDoubleValue(12.5);
            Premi(w, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(Valuta(js, QStringLiteral("Korvel.Ui.getDouble('T', 'L')")),
                  QStringLiteral("12.5"));
    }
}

TEST_F(DialoghiVeri, a_question_closed_by_the_window_is_no)
{
    for (const bool js : {false, true}) {
        AllaFinestra([](QWidget *w) {
            EXPECT_TRUE(qobject_cast<QMessageBox *>(w));
            // Closing the window without choosing a button has to count as a refusal, so a script
            // never takes it for consent.
            w->close();
        });
        EXPECT_EQ(Valuta(js, QStringLiteral("Korvel.Ui.showQuestion('T', 'Go on?')")),
                  QStringLiteral("false"));
        AllaFinestra([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_TRUE(box);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        EXPECT_EQ(Valuta(js, QStringLiteral("Korvel.Ui.showQuestion('T', 'Go on?')")),
                  QStringLiteral("true"));
    }
}

TEST_F(DialoghiVeri, show_text_takes_the_html_title_unless_the_script_gives_one)
{
    // The title comes from the page when the script passes only the html, and from the script when
    // it passes a title too. The last row adds an options object after plain text and must still
    // show the script's title.
    const struct
    {
        const char *chiamata;
        const char *titolo;
    } casi[] = {
        {"Korvel.Ui.showText('<html><head><title>Page</title></head><body>x</body></html>')",
         "Page"},
        {"Korvel.Ui.showText('Mine', "
         "'<html><head><title>Page</title></head><body>x</body></html>')",
         "Mine"},
        {"Korvel.Ui.showText('Mine', 'plain', {outputFileName: 'out.txt'})", "Mine"},
    };
    for (const auto &caso : casi) {
        for (const bool js : {false, true}) {
            QString titolo;
            AllaFinestra([&](QWidget *w) {
                EXPECT_TRUE(qobject_cast<DlgTextViewer *>(w));
                titolo = w->windowTitle();
                w->close();
            });
            // The returned text is not looked at; the title recorded while the window was open is
            // what this test checks.
            Valuta(js, QString::fromLatin1(caso.chiamata));
            EXPECT_EQ(titolo, QString::fromLatin1(caso.titolo)) << caso.chiamata << " js " << js;
        }
    }
}

TEST_F(DialoghiVeri, off_the_gui_thread_every_call_answers_at_once_without_a_window)
{
    // The call is written as a script expression that gives text. The one that begins with a quote
    // turns a boolean into text and is expected to give "false"; the others give the type of their
    // result, "undefined".
    const char *chiamate[] = {
        "typeof Korvel.Ui.getInt('T', 'L')",
        "typeof Korvel.Ui.getDouble('T', 'L')",
        "typeof Korvel.Ui.getItem('T', 'L', ['a'])",
        "typeof Korvel.Ui.getText('T', 'L')",
        "typeof Korvel.Ui.getPeriod('T', '20130101', '20131231')",
        "typeof Korvel.Ui.showInformation('T', 'I')",
        "typeof Korvel.Ui.showText('T', 'text')",
        "'' + Korvel.Ui.showQuestion('T', 'Q')",
        "typeof Korvel.Ui.createQml('view.qml')",
        "typeof Korvel.application.openDocument('*.ac2')",
    };
    int finestreAperte = 0;
    // Counts each modal window it finds and closes it. Closing matters as much as counting: a
    // window left open would keep its call waiting and the loop below would not end.
    auto *sentinella = new QTimer;
    QObject::connect(sentinella, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            ++finestreAperte;
            w->close();
        }
    });
    sentinella->start(10);
    for (const char *chiamata : chiamate) {
        for (const bool js : {false, true}) {
            // The engine is created, used and destroyed inside the worker, because Valuta builds
            // it locally. Nothing but a flag and a pointer to a literal crosses the thread
            // boundary.
            QFuture<QString> futuro = QtConcurrent::run(
                [js, chiamata] { return Valuta(js, QString::fromLatin1(chiamata)); });
            // The GUI thread keeps handling events instead of blocking on the future. A window
            // requested from the worker could then really appear, and the sentinel timer would see
            // it.
            while (!futuro.isFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QString atteso = QString::fromLatin1(chiamata).startsWith(QLatin1String("'"))
                                       ? QStringLiteral("false")
                                       : QStringLiteral("undefined");
            EXPECT_EQ(futuro.result(), atteso) << chiamata << " js " << js;
        }
    }
    delete sentinella;
    EXPECT_EQ(finestreAperte, 0);
}

// A compiled resource package, and files outside it.
class PacchettoUi : public DialoghiVeri
{
protected:
    // Runs once before the first test of this class, so everything it makes is static. Sources go
    // into "src", the compiled package and the files meant to stay outside go one level up.
    static void SetUpTestSuite()
    {
        s_cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("pacchettoui"));
        // Files left by an interrupted run are removed first. The "src" folder is then made
        // explicitly, because opening a file for writing does not create its folder.
        QDir(s_cartella).removeRecursively();
        QDir().mkpath(s_cartella + QStringLiteral("/src"));
        s_server = std::make_unique<QTcpServer>();
        // The port is chosen by the system and written into view.qml below, so the server has to
        // listen before that file is written. A request from the view would therefore find a real
        // listener.
        ASSERT_TRUE(s_server->listen(QHostAddress::LocalHost));
        const QByteArray porta = QByteArray::number(s_server->serverPort());
        Scrivi(QStringLiteral("src/form.ui"), kForm);
        // The same form is written inside and outside the package. Its content is valid in both
        // places, so a refusal of the outer one can only come from where it lies.
        Scrivi(QStringLiteral("form.ui"), kForm);
        Scrivi(QStringLiteral("src/bad.ui"), "<ui version=\"4.0\"><widget class=\"NoSuch");
        // Pushes five texts in a fixed order: the form's name, its title, and the messages for the
        // broken form, the outside form and the missing view. The path of the outside form arrives
        // as inData.
        Scrivi(QStringLiteral("src/main.js"),
               "// @id = ui.test\n"
               "function exec(inData) {\n"
               "  var out = [];\n"
               "  var w = Korvel.Ui.createUi('form.ui');\n"
               "  out.push(w.objectName, w.windowTitle);\n"
               "  try { Korvel.Ui.createUi('bad.ui'); out.push('no error'); }\n"
               "  catch (e) { out.push(e.message); }\n"
               "  try { Korvel.Ui.createUi(inData); out.push('outside loaded'); }\n"
               "  catch (e) { out.push(e.message); }\n"
               "  try { Korvel.Ui.createQml('missing.qml'); out.push('no error'); }\n"
               "  catch (e) { out.push(e.message); }\n"
               "  return out.join('|');\n"
               "}\n");
        // The result is a binding on "args" and "stato", so it changes when the request ends. With
        // args 'hi' it is "ret:hi:none" at first and "ret:hi:status0" once the request has ended
        // without an answer.
        Scrivi(QStringLiteral("src/view.qml"),
               "import QtQuick 2.0\n"
               "Item {\n"
               "  id: root; width: 100; height: 50\n"
               "  property string args\n"
               "  property string retValue: 'ret:' + args + ':' + stato\n"
               "  property string stato: 'none'\n"
               "  Component.onCompleted: {\n"
               "    var x = new XMLHttpRequest();\n"
               "    x.onreadystatechange = function() {\n"
               "      if (x.readyState === XMLHttpRequest.DONE) root.stato = 'status' + x.status;\n"
               "    };\n"
               "    x.open('GET', 'http://127.0.0.1:"
                   + porta
                   + "/secret');\n"
                     "    x.send();\n"
                     "  }\n"
                     "}\n");
        Scrivi(QStringLiteral("outside.qml"), "import QtQuick 2.0\nItem {}\n");
        // The address of the outside file is written into the Loader as a file URL. The view
        // itself is in the package, so this tests what a permitted view may load in turn.
        Scrivi(QStringLiteral("src/escape.qml"),
               "import QtQuick 2.0\n"
               "Item {\n"
               "  property string retValue: loader.status === Loader.Ready ? 'loaded' : 'refused'\n"
               "  Loader { id: loader; source: '"
                   + QUrl::fromLocalFile(s_cartella + QStringLiteral("/outside.qml")).toEncoded()
                   + "' }\n"
                     "}\n");
        // The names are relative to this list, which is why it is written into "src". outside.qml
        // is not listed and so does not enter the package.
        Scrivi(QStringLiteral("src/pkg.qrc"),
               "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>"
               "<file>main.js</file><file>form.ui</file><file>bad.ui</file><file>view.qml</file>"
               "<file>escape.qml</file>"
               "</qresource></RCC>\n");
        s_rcc = s_cartella + QStringLiteral("/pkg.rcc");
        // The package is compiled with the rcc tool of the Qt installation in use, and a non-zero
        // exit code stops the set-up with the tool's error text.
        const korvel::EsitoProcesso esito = korvel::Esegui(
            QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
            {QStringLiteral("-binary"),
             s_cartella + QStringLiteral("/src/pkg.qrc"),
             QStringLiteral("-o"),
             s_rcc});
        ASSERT_EQ(esito.codice, 0) << esito.errori.toStdString();
    }
    static void TearDownTestSuite()
    {
        // A static object would otherwise live until after main has returned. The server is
        // destroyed here, with the suite that uses it.
        s_server.reset();
        QDir(s_cartella).removeRecursively();
    }

    // The name is relative to the suite's folder, so s_cartella has to be set first. An existing
    // file of that name is overwritten.
    static void Scrivi(const QString &nome, const QByteArray &testo)
    {
        QFile file(s_cartella + QLatin1Char('/') + nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    }

    // The name and the title in this form are the first two texts that main.js reports.
    static constexpr const char *kForm =
        "<ui version=\"4.0\"><class>Modulo</class>"
        "<widget class=\"QWidget\" name=\"Modulo\">"
        "<property name=\"windowTitle\"><string>Form title</string></property>"
        "<layout class=\"QVBoxLayout\"><item><widget class=\"QLabel\" name=\"etichetta\">"
        "<property name=\"text\"><string>Hello</string></property></widget></item></layout>"
        "</widget></ui>";

    static QString s_cartella;
    static QString s_rcc;
    static std::unique_ptr<QTcpServer> s_server;
};

QString PacchettoUi::s_cartella;
QString PacchettoUi::s_rcc;
std::unique_ptr<QTcpServer> PacchettoUi::s_server;

TEST_F(PacchettoUi, a_package_form_builds_and_other_forms_are_refused)
{
    // The filter is given the compiled file and runs the script in it. This is the whole path from
    // package to output text, without Valuta.
    ScriptFilter filtro(s_rcc);
    ASSERT_TRUE(filtro.IsValid()) << filtro.GetErrorMsg().toStdString();
    FilterContext contesto;
    contesto.SetInData(s_cartella + QStringLiteral("/form.ui"));
    ASSERT_TRUE(filtro.Esegui(contesto)) << filtro.GetErrorMsg().toStdString();
    const QStringList parti = contesto.outData.split(QLatin1Char('|'));
    // Checked with ASSERT because the lines below index the list: with fewer parts, at() would go
    // out of range.
    ASSERT_EQ(parti.size(), 5) << contesto.outData.toStdString();
    EXPECT_EQ(parti.at(0), QStringLiteral("Modulo"));
    EXPECT_EQ(parti.at(1), QStringLiteral("Form title"));
    EXPECT_EQ(parti.at(2), QStringLiteral("Ui file not valid: bad.ui"));
    // Read only through the run's provider: outside its folders it is denied.
    EXPECT_TRUE(parti.at(3).contains(QStringLiteral("Access denied"))) << parti.at(3).toStdString();
    EXPECT_EQ(
        parti.at(4),
        QStringLiteral("File not found: %1/missing.qml").arg(ScriptFilter::RadicePacchetto(s_rcc)));
}

TEST_F(PacchettoUi, a_qml_view_answers_its_result_and_sends_nothing)
{
    const QString radice = QStringLiteral(":/scripts/pacchettoui");
    // The map root given here and the path in "radice" have to agree: the file view.qml then
    // becomes ":/scripts/pacchettoui/view.qml", which is where the provider looks.
    ASSERT_TRUE(QResource::registerResource(s_rcc, QStringLiteral("/scripts/pacchettoui")));
    auto provider = QSharedPointer<FileProviderKorvel>::create();
    provider->SetScriptPath(radice);
    int connessioni = 0;
    QObject::connect(s_server.get(), &QTcpServer::newConnection, [&] { ++connessioni; });

    // The view closes itself a little after it shows, as a user would.
    QElapsedTimer aperta;
    // The view is a QQuickView, a window and not a widget, so AllaFinestra would not find it. This
    // timer searches the top-level windows instead.
    auto *chiusura = new QTimer;
    QObject::connect(chiusura, &QTimer::timeout, [&] {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            auto *vista = qobject_cast<QQuickView *>(w);
            if (!vista || !vista->isVisible())
                continue;
            // The stopwatch starts at the first tick that finds a visible view and is not reset.
            // The first view stays open for more than 400 ms, enough for its request to end; a
            // later view is closed by the first tick that finds it visible.
            if (!aperta.isValid())
                aperta.start();
            else if (aperta.elapsed() > 400)
                vista->close();
        }
    });
    chiusura->start(20);
    // The value of the script is its last expression, so v.result() is run but does not show in
    // the text. With this engine a missing view comes back as an Error object and is not thrown,
    // hence the instanceof check.
    const QString esito = Valuta(true,
                                 QStringLiteral("var v = Korvel.Ui.createQml('Title', 'view.qml');"
                                                "var r = v.exec('hi'); r + '|' + v.result();"
                                                "var e = Korvel.Ui.createQml('missing.qml');"
                                                "r + '|' + (e instanceof Error) + '|' + e.message"),
                                 provider);
    const QString fuga =
        Valuta(true, QStringLiteral("Korvel.Ui.createQml('escape.qml').exec()"), provider);
    delete chiusura;
    // Gives a late connection time to be announced through the event loop before the count is
    // checked.
    QTest::qWait(300);
    EXPECT_EQ(esito,
              QStringLiteral("ret:hi:status0|true|File not found: %1/missing.qml").arg(radice));
    EXPECT_EQ(connessioni, 0);
    // A file outside the package is never loaded by the view.
    EXPECT_EQ(fuga, QStringLiteral("refused"));
    // The true result also shows that nothing holds on to the package any more once the views are
    // gone.
    EXPECT_TRUE(QResource::unregisterResource(s_rcc, QStringLiteral("/scripts/pacchettoui")));

    // A script folder on disk is no package.
    auto disco = QSharedPointer<FileProviderKorvel>::create();
    // This folder holds the same view.qml that was accepted from the package, so only its location
    // can explain the refusal.
    disco->SetScriptPath(s_cartella + QStringLiteral("/src"));
    EXPECT_EQ(Valuta(true, QStringLiteral("Korvel.Ui.createQml('view.qml').message"), disco),
              QStringLiteral("Security error: qml outside a .rcc resource file"));
    // The same refusal is thrown by this engine, so the script needs a catch, while the call above
    // reads the message from a returned object.
    EXPECT_EQ(Valuta(false,
                     QStringLiteral("try { Korvel.Ui.createQml('view.qml'); 'no error' }"
                                    " catch (e) { e.message }"),
                     disco),
              QStringLiteral("Security error: qml outside a .rcc resource file"));
    // Without a provider: undefined.
    EXPECT_EQ(Valuta(true, QStringLiteral("typeof Korvel.Ui.createQml('view.qml')")),
              QStringLiteral("undefined"));
}

} // namespace
