/*
 * Runs small scripts through two engines, ScriptFilter and JsScriptFilter, and checks which files
 * they may read or write, which error text they get and which bytes are on disk afterwards. The
 * fixture replaces the application's dialogs with an object that answers from a queue: each dialog
 * call in a script takes the next answer, and the returned path decides what the script may touch
 * later. Every run rebuilds the folder and the queue, so the second engine starts from the same
 * state as the first. Scripts report through the return value of exec.
 */
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Answers the file dialogs from a list of names in the test folder: an empty
// name is a cancelled dialog; "link:NAME>TARGET" puts a link NAME to TARGET
// in place and answers as on cancel.
class DialoghiFile : public DialoghiNulli
{
public:
    // Caption, folder and filter are ignored. Open and save dialogs draw on the same queue, so the
    // answers must be listed in the order in which the script asks, whichever dialog it uses.
    QString getOpenFileName(const QString &, const QString &, const QString &) override
    {
        return Risposta();
    }
    QString getSaveFileName(const QString &, const QString &, const QString &) override
    {
        return Risposta();
    }

    QString cartella;
    QStringList risposte;

private:
    QString Risposta()
    {
        // A script that asks more often than planned gets a cancelled dialog; takeFirst must not
        // be called on an empty list.
        if (risposte.isEmpty())
            return QString();
        const QString risposta = risposte.takeFirst();
        if (risposta.startsWith(QLatin1String("link:"))) {
            // mid(5) drops the prefix "link:", so "link:link.csv>target.csv" leaves "link.csv" as
            // the link and "target.csv" as its target.
            const QStringList parti = risposta.mid(5).split(QLatin1Char('>'));
            const QString link = QDir(cartella).filePath(parti.at(0));
            // The name may already be taken, and QFile::link does not replace an existing file.
            QFile::remove(link);
            QFile::link(QDir(cartella).filePath(parti.at(1)), link);
            return QString();
        }
        // An empty name has to be caught here, because QDir::filePath would turn it into the path
        // of the folder itself.
        return risposta.isEmpty() ? QString() : QDir(cartella).filePath(risposta);
    }
};

struct CasoIO
{
    const char *nome;
    // The dialog answers, separated by "|".
    const char *risposte;
    // The body of exec; DIR is the test folder.
    const char *corpo;
    // Each engine has its own expected text because they differ in places: after a save dialog
    // QtScript can also read the file while the JavaScript engine is refused, and the message
    // about extensions says "unsecure" in one and "insecure" in the other.
    const char *attesoQs;
    const char *attesoJs;
    // A file of the folder and its bytes after the run, in hexadecimal.
    const char *file;
    const char *byteQs;
    const char *byteJs;
};

class ScriptIO : public ::testing::TestWithParam<CasoIO>
{
protected:
    ScriptIO()
    {
        cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("scriptio"));
        dialoghi.cartella = cartella;
        // ToolMgr hands the dialogs to the whole program, so the earlier object is remembered and
        // put back afterwards.
        precedenti = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&dialoghi);
    }
    ~ScriptIO() override
    {
        // Has to happen before the members are destroyed, or ToolMgr would keep a pointer to a
        // dialog object that no longer exists.
        ToolMgr::SetDialoghi(precedenti);
        QDir(cartella).removeRecursively();
    }

    // A fresh folder with old.csv ("old") and target.csv ("tgt").
    void Prepara()
    {
        // Each run starts here, so nothing written by one engine is left for the next. A test must
        // therefore read its result files before it calls Esegui again.
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
        Scrivi(QStringLiteral("old.csv"), "old");
        Scrivi(QStringLiteral("target.csv"), "tgt");
    }
    void Scrivi(const QString &nome, const QByteArray &byte) const
    {
        QFile file(QDir(cartella).filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(byte);
    }
    // "missing" cannot be confused with contents, because hexadecimal text has no letters beyond
    // f. An empty file gives an empty text instead.
    QByteArray Byte(const QString &nome) const
    {
        QFile file(QDir(cartella).filePath(nome));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray("missing");
    }

    // The type parameter selects the engine. The type must be constructible from a path and offer
    // Esegui and GetErrorMsg. Without a document the context is built from a null pointer.
    template<class Filtro>
    QString Esegui(const CasoIO &caso, KorCartella *documento = nullptr)
    {
        Prepara();
        const QString risposte = QString::fromUtf8(caso.risposte);
        // Empty text means no answers at all, while "|" splits into two empty names, that is two
        // cancelled dialogs.
        dialoghi.risposte = risposte.isEmpty() && !QByteArray(caso.risposte).contains('|')
                                ? QStringList()
                                : risposte.split(QLatin1Char('|'));
        const QString percorso =
            QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("io.js"));
        QFile script(percorso);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        QString corpo = QString::fromUtf8(caso.corpo);
        // Replaces every "DIR" in the body, so a script cannot use these three capitals for
        // anything else.
        corpo.replace(QLatin1String("DIR"), cartella);
        script.write(QStringLiteral("// @id = suite.io\nfunction exec(inData) {\n%1\n}\n")
                         .arg(corpo)
                         .toUtf8());
        // Closing flushes the buffered text to disk before the filter opens the same path.
        script.close();
        Filtro filtro(percorso);
        FilterContext contesto(documento);
        const bool riuscito = filtro.Esegui(contesto);
        QFile::remove(percorso);
        // The prefix keeps a run that failed as a whole apart from a script that ran and returned
        // an error text itself.
        return riuscito ? contesto.outData : QStringLiteral("failed: ") + filtro.GetErrorMsg();
    }

    QString cartella;
    DialoghiFile dialoghi;
    IDialoghi *precedenti = nullptr;
};

TEST_P(ScriptIO, both_engines_touch_only_the_files_the_dialogs_returned)
{
    const CasoIO &caso = GetParam();
    const QString qs = Esegui<ScriptFilter>(caso);
    // Read between the two runs, because the second call of Esegui empties the folder.
    const QByteArray byteQs = caso.file ? Byte(QString::fromUtf8(caso.file)) : QByteArray();
    const QString js = Esegui<JsScriptFilter>(caso);
    const QByteArray byteJs = caso.file ? Byte(QString::fromUtf8(caso.file)) : QByteArray();
    EXPECT_EQ(qs, QString::fromUtf8(caso.attesoQs)) << "QtScript";
    EXPECT_EQ(js, QString::fromUtf8(caso.attesoJs)) << "JavaScript";
    if (caso.file) {
        EXPECT_EQ(byteQs, QByteArray(caso.byteQs)) << "QtScript";
        EXPECT_EQ(byteJs, QByteArray(caso.byteJs)) << "JavaScript";
    }
}

// Three rounds match the three answers of the case that uses it: an upper-case extension, one that
// is not in the list and none at all. Each round adds "false" and the error text.
const char kTreRifiuti[] = "var out = [];"
                           "for (var i = 0; i < 3; i++) {"
                           "    var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
                           "    out.push(f.write('a') + ' ' + f.errorString);"
                           "}"
                           "return out.join('|');";

// Bytes are in hexadecimal: 6f6c64 is "old" and 746774 is "tgt", the contents the folder starts
// with, so these values mean an untouched file. 610a620a is "a" and "b", each with a line break:
// the first write replaced "old", the second appended. The euro sign does not exist in Latin-1,
// and that case expects "old" afterwards, so text must be encoded before the file is truncated.
// Backslashes are doubled so that the script, not the C++ literal, interprets the escape.
INSTANTIATE_TEST_SUITE_P(
    Script,
    ScriptIO,
    ::testing::Values(
        CasoIO{"no_dialog_no_access",
               "",
               "var f = Korvel.IO.getLocalFile('DIR/old.csv');"
               "return f.read() + '|' + f.errorString + '|' + f.write('x') + '|' + f.errorString;",
               "|not allowed to read file|false|not allowed to write file",
               "|not allowed to read file|false|not allowed to write file",
               "old.csv",
               "6f6c64",
               "6f6c64"},
        CasoIO{"open_dialog_grants_reading_only",
               "old.csv",
               "var f = Korvel.IO.getLocalFile(Korvel.IO.getOpenFileName('c', '', 'CSV (*.csv)'));"
               "return f.read() + '|' + f.write('x') + '|' + f.errorString;",
               "old|false|not allowed to write file",
               "old|false|not allowed to write file",
               "old.csv",
               "6f6c64",
               "6f6c64"},
        CasoIO{"save_dialog_truncates_then_appends",
               "old.csv",
               "var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
               "var r = f.write('a\\n') + '|' + f.write('b\\n', true);"
               "return r + '|' + f.read().replace(/\\n/g, '<N>') + '|' + f.errorString;",
               "true|true|a<N>b<N>|",
               "true|true||not allowed to read file",
               "old.csv",
               "610a620a",
               "610a620a"},
        CasoIO{"save_dialog_creates_the_file",
               "new.csv",
               "return Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName()).write('n');",
               "true",
               "true",
               "new.csv",
               "6e",
               "6e"},
        CasoIO{"only_the_six_lower_case_extensions",
               "x.TXT|x.xlsx|x",
               kTreRifiuti,
               "false can't write to an unsecure file extention, secure file extentions are "
               "'txt,csv,html,pdf,xml,json'|false can't write to an unsecure file extention, "
               "secure file extentions are 'txt,csv,html,pdf,xml,json'|false can't write to an "
               "unsecure file extention, secure file extentions are 'txt,csv,html,pdf,xml,json'",
               "false can't write to an insecure file extention, secure file extentions are "
               "'txt,csv,html,pdf,xml,json'|false can't write to an insecure file extention, "
               "secure file extentions are 'txt,csv,html,pdf,xml,json'|false can't write to an "
               "insecure file extention, secure file extentions are 'txt,csv,html,pdf,xml,json'",
               "x.TXT",
               "missing",
               "missing"},
        CasoIO{"cancelled_dialog_grants_nothing",
               "|",
               "var p = Korvel.IO.getOpenFileName('c'), q = Korvel.IO.getSaveFileName('c');"
               "var f = Korvel.IO.getLocalFile('DIR/old.csv');"
               "return '[' + p + q + ']' + f.read() + '|' + f.write('x') + ' ' + f.errorString;",
               "[]|false not allowed to write file",
               "[]|false not allowed to write file",
               "old.csv",
               "6f6c64",
               "6f6c64"},
        CasoIO{"default_codec",
               "e.txt",
               "return Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c')).write('\\u00e9');",
               "true",
               "true",
               "e.txt",
               "c3a9",
               "e9"},
        CasoIO{"unknown_codec_is_utf8",
               "u.txt",
               "var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
               "f.codecName = 'no-such-codec';"
               "return f.write('\\u00e9');",
               "true",
               "true",
               "u.txt",
               "c3a9",
               "c3a9"},
        CasoIO{"character_outside_the_codec_keeps_the_old_bytes",
               "old.csv",
               "var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
               "f.codecName = 'latin-1';"
               "return f.write('a\\u20ac') + '|' + f.errorString;",
               "false|the text codec 'ISO-8859-1' cannot encode every character",
               "false|the text codec 'ISO-8859-1' cannot encode every character",
               "old.csv",
               "6f6c64",
               "6f6c64"},
        CasoIO{"link_put_in_place_after_the_grant_is_not_followed",
               "link.csv|link:link.csv>target.csv",
               "var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
               "Korvel.IO.getOpenFileName('swap');"
               "return f.write('x') + ' ' + f.errorString + '|' + f.read();",
               "false not allowed to write file|",
               "false not allowed to write file|",
               "target.csv",
               "746774",
               "746774"},
        CasoIO{"dotted_path_resolves_to_the_granted_file",
               "old.csv",
               "Korvel.IO.getOpenFileName('c');"
               "return Korvel.IO.getLocalFile('DIR/./../scriptio/old.csv').read();",
               "old",
               "old",
               nullptr,
               nullptr,
               nullptr},
        CasoIO{"openUrl_and_openPath_do_nothing",
               "",
               "return Korvel.IO.openUrl('file:///tmp') + '|' + Korvel.IO.openPath('/tmp') + '|'"
               "    + Korvel.IO.openUrl('https://example.org');",
               "false|false|false",
               "false|false|false",
               nullptr,
               nullptr,
               nullptr}),
    korvel::NomiCasi(&CasoIO::nome));

// A table written by an app through the save dialog reads back with
// Python's csv module: quoted separators and line breaks stay in their field.
TEST_F(ScriptIO, csv_written_through_the_save_dialog_reads_back_with_python)
{
    // The expected texts and bytes stay null: Esegui reads just the answers and the body, and this
    // test makes its own checks.
    const CasoIO caso{"csv",
                      "tabella.csv",
                      "var f = Korvel.IO.getLocalFile(Korvel.IO.getSaveFileName('c'));"
                      "var t = [['Account', 'Description', 'Balance'],"
                      "         ['1000', 'Cash, main', '1250.50'],"
                      "         ['2000', 'two\\nlines', '-3.00']];"
                      "return String(f.write(Korvel.Converter.arrayToCsv(t)));",
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr};
    for (const bool js : {false, true}) {
        const QString esito = js ? Esegui<JsScriptFilter>(caso) : Esegui<ScriptFilter>(caso);
        EXPECT_EQ(esito, "true") << js;
        QProcess python;
        // An empty newline argument passes line breaks to the csv module unchanged, as it needs to
        // rebuild quoted fields that span lines.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, sys\n"
                                     "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                     "print(repr(rows))"),
                      QDir(cartella).filePath(QStringLiteral("tabella.csv"))});
        // Fails as well when python3 cannot be started. The exit code and the output below mean
        // something just for a process that has ended.
        ASSERT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // repr shows the line break inside the field as a backslash and an n, hence the doubled
        // backslash here. "Cash, main" must come back as one field, and trimmed removes the line
        // break that print adds.
        EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                  "[['Account', 'Description', 'Balance'], ['1000', 'Cash, main', '1250.50'], "
                  "['2000', 'two\\nlines', '-3.00']]")
            << js;
    }
}

// A relative name means a file in the folder of the script's document; the
// grant of the dialog's answer then covers it.
TEST_F(ScriptIO, relative_name_resolves_into_the_documents_folder)
{
    // Declared outside the loop so that it outlives both runs, which receive a plain pointer to
    // its folder object.
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    // The script discards the dialog's answer and opens the file by its bare name, so the write
    // succeeds just when that name resolves to the path that was granted.
    const CasoIO caso{"relative",
                      "rel.csv",
                      "Korvel.IO.getSaveFileName('c');"
                      "return String(Korvel.IO.getLocalFile('rel.csv').write('r'));",
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr};
    for (const bool js : {false, true}) {
        // Puts the document's path into the test folder, where "rel.csv" has to resolve. It must
        // be set before the run. A doc.ac2 need not exist on disk, and Prepara does not create
        // one.
        ASSERT_TRUE(doc.cartella->GetTipoFile().SetNomeFile(
            QDir(cartella).filePath(QStringLiteral("doc.ac2"))));
        const QString esito = js ? Esegui<JsScriptFilter>(caso, doc.cartella.get())
                                 : Esegui<ScriptFilter>(caso, doc.cartella.get());
        EXPECT_EQ(esito, "true") << js;
        // 72 is "r" in hexadecimal. Finding it in the test folder shows where the relative name
        // led, which the script's "true" alone would not.
        EXPECT_EQ(Byte(QStringLiteral("rel.csv")), "72") << js;
    }
}

} // namespace
