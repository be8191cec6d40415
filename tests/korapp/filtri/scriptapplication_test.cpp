/*
 * Runs the same scripts through QtScript and through QJSEngine and checks that the Korvel objects
 * give both the same results: progress levels, messages, parameters, document opening and the
 * cursor. Motori holds one engine of each kind and turns script results into strings, so that most
 * checks are plain string comparisons. The document tests share the fixture AperturaDocumenti,
 * which writes real files to disk, keeps one document open and gives the engines a provider built
 * on it. Several tests count open documents, so references taken by the C++ side have to be
 * released for the numbers to hold.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/fileproviderkorvel.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghiscript.h"
#include "base/services/msgmgr.h"
#include "base/services/waittool.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jsapplicationobject.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "system/cprogrversion.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QScriptEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A QtScript root and a bare JavaScript engine with the application objects.
class Motori
{
public:
    explicit Motori(const QSharedPointer<FileProviderKorvel> &provider = {})
        : qs(std::make_unique<QScriptEngine>())
        , js(std::make_unique<QJSEngine>())
    {
        // No step here puts this root on the QtScript global object, yet scripts find it as
        // Korvel; the JavaScript root below has to be set as a global property by hand.
        korvel = new ScriptObjects::Korvel(qs.get());
        korvel->setScriptInfo(QStringLiteral("x.y"), QString());
        korvel->setFileProvider(provider);
        QJSValue radice = js->newObject();
        oggetti = JsScripts::InstallaOggettiJs(
            js.get(), radice, nullptr, QStringLiteral("x.y"), provider);
        js->globalObject().setProperty(QStringLiteral("Korvel"), radice);
    }

    // The "!" prefix marks an uncaught exception, so a failing script cannot be mistaken for one
    // that returns the expected text.
    QString Qs(const QString &testo)
    {
        const QScriptValue v = qs->evaluate(testo);
        return qs->hasUncaughtException() ? QStringLiteral("!") + v.toString() : v.toString();
    }
    // The mark depends on the value being an Error object: a script that throws a plain string
    // comes back without "!".
    QString Js(const QString &testo)
    {
        const QJSValue v = js->evaluate(testo);
        return v.isError() ? QStringLiteral("!") + v.toString() : v.toString();
    }

    std::unique_ptr<QScriptEngine> qs;
    std::unique_ptr<QJSEngine> js;
    ScriptObjects::Korvel *korvel = nullptr;
    // Declared after the engines and so destroyed before them, since members go in reverse order.
    JsScripts::JsOggettiRun oggetti;
};

// The outer level has 10 steps and the inner one 5. After five steps and one finish only the outer
// level is left, and the inner one counts there as a single step, not five.
TEST(ScriptApplication, a_finished_inner_level_is_one_step_of_the_outer_one)
{
    // The result is "true:" plus a tail. The first part is what step() returns before any start;
    // the tail is "true" if a second read of progressBar gives the same object and "same" if not,
    // and the test accepts either.
    const QString script =
        QStringLiteral("var p = Korvel.application.progressBar;"
                       "var senza = p.step();"
                       "p.start(10); p.start(5);"
                       "for (var i = 0; i < 5; ++i) p.step();"
                       "p.finish();"
                       "senza + ':' + (Korvel.application.progressBar === p || 'same')");
    for (const bool js : {false, true}) {
        WaitTool attesa;
        WaitTool *precedente = WaitTool::Instance();
        WaitTool::SetInstance(&attesa);
        {
            // The inner scope makes the engines end while attesa is still the installed instance,
            // so the level left open can be seen closing afterwards.
            Motori motori;
            const QString esito = js ? motori.Js(script) : motori.Qs(script);
            EXPECT_TRUE(esito.startsWith(QStringLiteral("true:"))) << esito.toStdString() << js;
            EXPECT_EQ(attesa.GetLivelli(), 1) << js;
            EXPECT_EQ(attesa.GetProgress(), 100) << js;
        }
        // A forgotten finish: the engine's end closes the level.
        EXPECT_EQ(attesa.GetLivelli(), 0) << js;
        // attesa lives on the stack of this pass, so the previous instance must be back before it
        // goes away.
        WaitTool::SetInstance(precedente);
    }
}

TEST(ScriptApplication, messages_carry_the_app_id_and_no_document)
{
    korvel::StrumentiProgramma<> strumenti;
    Motori motori;
    motori.Qs(QStringLiteral("Korvel.application.addMessage('from qs', 'E1')"));
    motori.Js(QStringLiteral("Korvel.application.addMessage('from js', 'E1')"));
    motori.Js(QStringLiteral("Korvel.application.addMessage('no id')"));
    // Ids come in the order the messages were added, which the indexes below rely on.
    const QList<qulonglong> ids = strumenti.msgMgr.GetListaMessaggi();
    ASSERT_EQ(ids.size(), 3);
    const QStringList testi = {QStringLiteral("from qs"), QStringLiteral("from js")};
    for (int i = 0; i < 2; ++i) {
        const MsgItem msg = strumenti.msgMgr.GetMessaggio(ids.at(i));
        // The help id is the app id, "::" and the message id. Without a message id the separator
        // stays, giving "x.y::" for the third message.
        EXPECT_EQ(msg.helpId, QStringLiteral("x.y::E1"));
        EXPECT_EQ(msg.testo, testi.at(i));
        EXPECT_EQ(msg.cartella, nullptr);
        EXPECT_EQ(msg.riga, -1);
    }
    EXPECT_EQ(strumenti.msgMgr.GetMessaggio(ids.at(2)).helpId, QStringLiteral("x.y::"));

    // Starting from false proves that showMessages() without an argument turns the display on,
    // rather than finding it on already.
    strumenti.msgMgr.SetMsgDisplay(false);
    motori.Qs(QStringLiteral("Korvel.application.showMessages()"));
    EXPECT_TRUE(strumenti.msgMgr.IsMsgDisplay());
    motori.Js(QStringLiteral("Korvel.application.showMessages(false)"));
    EXPECT_FALSE(strumenti.msgMgr.IsMsgDisplay());
}

TEST(ScriptApplication, both_roots_offer_the_objects_with_the_running_app)
{
    korvel::StrumentiProgramma<> strumenti;
    const QString cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("param"));
    QDir().mkpath(cartella);
    const QString percorso = cartella + QStringLiteral("/app.js");
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The three param lines are deliberately out of alphabetical order: the expected "c|a|b" shows
    // that values keep the order of the file. An unknown name gives an empty list, hence the 0,
    // and '9:5' is padded to 09:05:00.
    file.write("// @id = x.y\n// @param = c\n// @param = a\n// @param = b\n"
               "function exec() {\n"
               "  Korvel.application.addMessage('m', 'E1');\n"
               "  return [Korvel.script.getParamValues('param').join('|'),\n"
               "          Korvel.script.getParamValues('none').length,\n"
               "          Korvel.script.getParamValue('id'),\n"
               "          Korvel.Converter.toInternalTimeFormat('9:5'),\n"
               "          typeof Korvel.Ui.getInt, typeof Korvel.console.warn,\n"
               "          Korvel.application.version].join(';');\n"
               "}\n");
    // Closing flushes the text to disk before the filters read the file by its path.
    file.close();
    const QString atteso = QStringLiteral("c|a|b;0;x.y;09:05:00;function;function;")
                           + CProgrVersion::GetProgramVersion();
    ScriptFilter qs(percorso);
    JsScriptFilter js(percorso);
    // The cast gives both list entries one type, which the braced list needs. The flag printed on
    // failure is true for the JavaScript filter.
    for (ScriptFilter *filtro : {&qs, static_cast<ScriptFilter *>(&js)}) {
        FilterContext contesto;
        ASSERT_TRUE(filtro->Esegui(contesto)) << filtro->GetErrorMsg().toStdString();
        EXPECT_EQ(contesto.outData, atteso) << (filtro == &js);
    }
    const QList<qulonglong> ids = strumenti.msgMgr.GetListaMessaggi();
    // One message from each filter, both carrying the id read from the @id line.
    ASSERT_EQ(ids.size(), 2);
    for (qulonglong id : ids)
        EXPECT_EQ(strumenti.msgMgr.GetMessaggio(id).helpId, QStringLiteral("x.y::E1"));
    QDir(cartella).removeRecursively();
}

// Documents in a folder of their own, another one in the folder above; both
// outside the system's temporary folder, whose files open without a name.
class AperturaDocumenti : public ::testing::Test
{
protected:
    // Leaves a.ac2 open as documento, with b.ac2 beside it and x.ac2 one folder up, both closed.
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        cartella = base.filePath(QStringLiteral("docs"));
        QDir().mkpath(cartella);
        for (const QString &nome : {QStringLiteral("a.ac2"), QStringLiteral("b.ac2")}) {
            KorCartella *doc = amb.Nuovo();
            ASSERT_TRUE(doc);
            ASSERT_TRUE(doc->SalvaFile(Percorso(nome), false, false));
            // Released so that only documento counts as open when a test starts; the expected
            // totals of 1 and 2 build on this.
            amb.mgr.RilasciaCartella(doc, false);
        }
        fuori = base.filePath(QStringLiteral("x.ac2"));
        KorCartella *doc = amb.Nuovo();
        ASSERT_TRUE(doc->SalvaFile(fuori, false, false));
        amb.mgr.RilasciaCartella(doc, false);
        // The link's own name lies in the allowed folder while its target is the file outside it.
        ASSERT_TRUE(QFile::link(fuori, Percorso(QStringLiteral("link.ac2"))));
        documento = amb.mgr.LeggiDaFile(
            Percorso(QStringLiteral("a.ac2")), QString(), false, false, false, false, false);
        ASSERT_TRUE(documento);
        // Guards the choice of folder: a document opened without a name would give the provider no
        // folder to work from.
        ASSERT_FALSE(documento->GetNomeFile().isEmpty());
        provider = QSharedPointer<FileProviderKorvel>::create();
        provider->SetDocument(documento);
    }
    void TearDown() override
    {
        // The provider was given documento, so it is dropped before the document is released.
        provider.reset();
        amb.mgr.RilasciaCartella(documento, false);
    }

    QString Percorso(const QString &nome) const { return QDir(cartella).filePath(nome); }

    journaltest::AmbienteFile amb;
    // QTemporaryDir replaces the X characters to get a unique name and deletes the folder with its
    // contents when the fixture is destroyed.
    QTemporaryDir base{QDir::currentPath() + QStringLiteral("/../opendoc-XXXXXX")};
    QString cartella;
    KorCartella *documento = nullptr;
    QSharedPointer<FileProviderKorvel> provider;
    QString fuori;
};

// Each call returns a new script object, as d1 !== d2 shows, while the manager holds the file
// once: a.ac2 and b.ac2 make 2.
TEST_F(AperturaDocumenti, the_same_name_twice_opens_the_file_once)
{
    Motori motori(provider);
    EXPECT_EQ(motori.Qs(QStringLiteral(
                  "var d1 = Korvel.application.openDocument('b.ac2');"
                  "var d2 = Korvel.application.openDocument('b.ac2');"
                  "typeof d1 + typeof d2 + (d1 !== d2) + (d2.tableNames.length > 0)")),
              QStringLiteral("objectobjecttruetrue"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 2);
    // The lookup hands out a reference that must be given back. b can still be compared further
    // down because d1 and d2 keep the document alive.
    KorCartella *b = amb.mgr.TrovaCartella(Percorso(QStringLiteral("b.ac2")));
    ASSERT_TRUE(b);
    amb.mgr.RilasciaCartella(b, false);

    // The JavaScript twin hands the document to its maker once per call.
    QList<KorCartella *> fatti;
    // Each wrapper takes its own reference and returns it when destroyed, at the latest with the
    // engine, which is its parent.
    motori.oggetti.application->setFabbricaDocumento([&](KorCartella *c) -> QObject * {
        fatti.append(c);
        c->AddRef();
        auto *o = new QObject(motori.js.get());
        QObject::connect(o, &QObject::destroyed, [c] { c->Release(); });
        return o;
    });
    EXPECT_EQ(motori.Js(QStringLiteral("typeof Korvel.application.openDocument('b.ac2') + "
                                       "typeof Korvel.application.openDocument('b.ac2')")),
              QStringLiteral("objectobject"));
    // The same pointer twice: the maker runs again for the second call, but on the document
    // already open.
    EXPECT_EQ(fatti, QList<KorCartella *>({b, b}));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 2);
}

TEST_F(AperturaDocumenti, names_outside_the_allowed_folders_are_refused)
{
    Motori motori(provider);
    // The first three names all lead to x.ac2, which exists, so they are refused for where it
    // lies; the last is in the right folder but has no file.
    const QStringList nomi = {QStringLiteral("../x.ac2"),
                              fuori,
                              QStringLiteral("link.ac2"),
                              QStringLiteral("missing.ac2")};
    for (const QString &nome : nomi) {
        // Passing the name as a global property avoids quoting a path inside the script text.
        motori.qs->globalObject().setProperty(QStringLiteral("nome"), nome);
        motori.js->globalObject().setProperty(QStringLiteral("nome"), nome);
        EXPECT_EQ(motori.Qs(QStringLiteral("typeof Korvel.application.openDocument(nome)")),
                  QStringLiteral("undefined"))
            << nome.toStdString();
        EXPECT_EQ(motori.Js(QStringLiteral("typeof Korvel.application.openDocument(nome)")),
                  QStringLiteral("undefined"))
            << nome.toStdString();
    }
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);

    // Without a provider no name qualifies.
    Motori senza;
    // Even the full path of b.ac2, a file that opens by name when there is a provider, gives
    // undefined here.
    EXPECT_EQ(senza.Qs(QStringLiteral("typeof Korvel.application.openDocument('%1')")
                           .arg(Percorso(QStringLiteral("b.ac2")))),
              QStringLiteral("undefined"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);
}

TEST_F(AperturaDocumenti, a_closed_document_is_opened_again)
{
    Motori motori(provider);
    ASSERT_EQ(motori.Qs(QStringLiteral("var d1 = Korvel.application.openDocument('b.ac2');"
                                       " typeof d1")),
              QStringLiteral("object"));
    KorCartella *prima = amb.mgr.TrovaCartella(Percorso(QStringLiteral("b.ac2")));
    ASSERT_TRUE(prima);
    // Gives back the reference from the lookup, leaving d1 as the holder.
    amb.mgr.RilasciaCartella(prima, false);
    // Still held by d1, so only marked closed.
    ASSERT_TRUE(amb.mgr.ChiudiCartella(prima, false));
    ASSERT_TRUE(prima->IsChiusa());
    EXPECT_EQ(motori.Qs(QStringLiteral("var d2 = Korvel.application.openDocument('b.ac2');"
                                       " typeof d2")),
              QStringLiteral("object"));
    KorCartella *dopo = amb.mgr.TrovaCartella(Percorso(QStringLiteral("b.ac2")));
    ASSERT_TRUE(dopo);
    // d1 still keeps the old document in memory, so a different address really means a new
    // document.
    EXPECT_NE(dopo, prima);
    EXPECT_FALSE(dopo->IsChiusa());
    amb.mgr.RilasciaCartella(dopo, false);
}

} // namespace

namespace {

TEST_F(AperturaDocumenti, the_cursor_shows_where_the_app_was_started)
{
    Motori motori(provider);
    motori.korvel->setDocument(documento);
    // Reads the cursor afresh on every run, so the same text shows the state before and after each
    // setCursor.
    const QString lettura = QStringLiteral(
        "var c = Korvel.document.cursor;"
        "[c.tableName, c.rowNr, c.columnName, c.selectionTop, c.selectionBottom].join('|')");
    // The initial cursor has empty names and -1 for the row and both selection ends.
    EXPECT_EQ(motori.Qs(lettura), QStringLiteral("|-1||-1|-1"));
    motori.korvel->setCursor(QStringLiteral("Transactions"), 4, QStringLiteral("Date"), -1, -1);
    // A selection of -1, -1 falls back to the cursor row, so row 4 gives 4|4. An explicit range
    // such as 1 to 3 is kept, even with the cursor on row 2.
    EXPECT_EQ(motori.Qs(lettura), QStringLiteral("Transactions|4|Date|4|4"));
    motori.korvel->setCursor(QStringLiteral("Accounts"), 2, QStringLiteral("Group"), 1, 3);
    EXPECT_EQ(motori.Qs(lettura), QStringLiteral("Accounts|2|Group|1|3"));
    // Documents opened by the script keep the initial cursor.
    EXPECT_EQ(motori.Qs(QStringLiteral("Korvel.application.openDocument('b.ac2').cursor.rowNr")),
              QStringLiteral("-1"));

    // The JavaScript root and its document objects.
    QJSEngine js;
    auto *radice = new JsScripts::JsKorvelObject(&js);
    radice->setFileProvider(provider);
    radice->setDocument(documento);
    radice->setCursor(QStringLiteral("Accounts"), 2, QStringLiteral("Group"), 1, 3);
    EXPECT_EQ(js.evaluate(lettura).toString(), QStringLiteral("Accounts|2|Group|1|3"));
    // The cursor set on the root belongs to its own document: b.ac2 reports row -1, not 2.
    EXPECT_EQ(js.evaluate(QStringLiteral("var d = Korvel.application.openDocument('b.ac2');"
                                         " d.cursor.rowNr + ':' + (d.tableNames.length > 0)"))
                  .toString(),
              QStringLiteral("-1:true"));
}

} // namespace

namespace {

// Picks the given file in the open dialog and remembers what it was asked.
class SceltaFile : public IDialoghiScript
{
public:
    QString
    OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        // Stored in the order title, folder, filter, which the test reads back as indexes 0, 1 and
        // 2.
        richieste << QStringList{titolo, cartella, filtro};
        return scelto;
    }
    // Left empty, it plays a dialog closed without a choice.
    QString scelto;
    QList<QStringList> richieste;
};

TEST_F(AperturaDocumenti, a_pattern_or_no_name_asks_the_user_in_the_document_folder)
{
    SceltaFile scelta;
    IDialoghiScript::Set(&scelta);
    Motori motori(provider);
    // The user's own choice is opened wherever it is.
    scelta.scelto = fuori;
    // The script gets x.ac2 here, although the same path is refused when the script names it
    // itself.
    EXPECT_EQ(
        motori.Qs(QStringLiteral("typeof Korvel.application.openDocument('*.ac2', '', 'Pick')")),
        QStringLiteral("object"));
    scelta.scelto.clear();
    EXPECT_EQ(motori.Js(QStringLiteral("typeof Korvel.application.openDocument('')")),
              QStringLiteral("undefined"));
    // Reset before the first ASSERT, which could leave the test early with a pointer to the local
    // scelta still installed.
    IDialoghiScript::Set(nullptr);
    ASSERT_EQ(scelta.richieste.size(), 2);
    EXPECT_EQ(scelta.richieste.at(0).at(0), QStringLiteral("Pick"));
    // Compared in canonical form because the base path contains "..", so the same folder can be
    // spelled in two ways.
    EXPECT_EQ(QDir(scelta.richieste.at(0).at(1)).canonicalPath(), QDir(cartella).canonicalPath());
    EXPECT_TRUE(scelta.richieste.at(0).at(2).contains(QStringLiteral("*.ac2")))
        << scelta.richieste.at(0).at(2).toStdString();
    // An empty name with no further arguments falls back to the default title and the program's
    // own file filter.
    EXPECT_EQ(scelta.richieste.at(1).at(0), QStringLiteral("Open file"));
    EXPECT_EQ(scelta.richieste.at(1).at(2),
              AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(true));
    // a.ac2 from the fixture and the chosen x.ac2; the empty choice opened nothing.
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 2);
}

} // namespace
