// The translation checks over a small source tree written by the tests: its
// translation files and two sources.
#include "testunit/base/translationchecks.h"

#include "base/services/impostazionibase.h"
#include "system/cdate.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Builds one message of a translation file. The parts are inserted as they are, so callers must
// escape markup in them. All three are filled in by one arg call, which keeps a percent sign in
// one part from being taken as a place marker for the next.
QString
Messaggio(const QString &source, const QString &translation, const QString &extra = QString())
{
    return QStringLiteral("<message>%3<source>%1</source>%2</message>")
        .arg(source, translation, extra);
}

// A translation without a type attribute counts as finished; the other states are written out by
// the tests themselves.
QString Finita(const QString &testo)
{
    return QStringLiteral("<translation>%1</translation>").arg(testo);
}

// The path is relative to the folder of the translation file, and lines count from 1.
QString Posizione(const QString &file, int riga)
{
    return QStringLiteral("<location filename=\"%1\" line=\"%2\"/>").arg(file).arg(riga);
}

// Gives each test its own source tree in a temporary folder and points the source root setting at
// it, which is how the code under test finds the files. SetUp writes the two sources; translation
// files are left to the tests, which must write them before visiting.
class Traduzioni : public ::testing::Test
{
protected:
    // A failed ASSERT here makes the test body be skipped, so no test runs on a half-made tree.
    // TearDown is still called.
    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        ASSERT_TRUE(QDir(radice.path()).mkpath(QStringLiteral("resources/translations")));
        ASSERT_TRUE(QDir(radice.path()).mkpath(QStringLiteral("korapp")));
        QSettings().setValue(Chiave(), radice.path());
        Scrivi(QStringLiteral("korapp/testi.cpp"),
               "    CASE_HELPID(ERR_FILE, \"File error\")\n"
               "    CASE_HELPID( ERR_USED, \"Used\")\n"
               "    CASE_TEXTID(TXT_ONE, \"One\")\n"
               "\n"
               "    CASE_HELPID(ERR_SECOND, \"Second\")\n");
        // Two keys on one line: both are used.
        Scrivi(QStringLiteral("korapp/uso.c"),
               "a(AppText::TXT_ONE); b(AppMsg::err_used); c(appmsg::ERR_SECOND);\n");
    }
    // The setting outlives the fixture object, so it is removed here. Otherwise later code would
    // look for a folder that has been deleted.
    void TearDown() override { QSettings().remove(Chiave()); }
    // SetUp and TearDown both take the key from here, so what is removed is what was set.
    static QString Chiave()
    {
        return ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST)
               + QStringLiteral("/SourceRoot");
    }
    // Replaces a file of the same name, but doesn't create folders, so the path must be among
    // those made by SetUp. A failed ASSERT leaves just this function and the test continues. The
    // file is closed when the object goes out of scope.
    void Scrivi(const QString &relativo, const QByteArray &testo)
    {
        QFile file(QDir(radice.path()).filePath(relativo));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    }
    void ScriviTs(const QString &nome, const QString &contesto, const QStringList &messaggi)
    {
        const QString testo =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\">\n"
                           "<context><name>%1</name>\n%2\n</context>\n</TS>\n")
                .arg(contesto, messaggi.join(QLatin1Char('\n')));
        Scrivi(QStringLiteral("resources/translations/") + nome, testo.toUtf8());
    }
    // The messages of the text table, located in korapp/testi.cpp.
    void ScriviMessaggi(const QString &nome, const QString &prefisso)
    {
        // Two steps up from resources/translations is the source root. Of the messages below, File
        // error, Used, One and Second lead to an entry. Empty points at the blank line, Beyond
        // past the end of the file, Open is unfinished, and Outside climbs one folder too far, so
        // none of these four may produce an id. Second gets no prefix, so its text is the same in
        // each language.
        const QString file = QStringLiteral("../../korapp/testi.cpp");
        ScriviTs(
            nome,
            QStringLiteral("AppMsg"),
            {Messaggio(QStringLiteral("File error"),
                       Finita(prefisso + QStringLiteral("&lt;b&gt;file&lt;/b&gt;")),
                       Posizione(file, 1)),
             Messaggio(QStringLiteral("Used"),
                       Finita(prefisso + QStringLiteral("usato")),
                       Posizione(file, 2)),
             Messaggio(QStringLiteral("One"),
                       Finita(prefisso + QStringLiteral("uno")),
                       Posizione(file, 3)),
             Messaggio(QStringLiteral("Empty"), Finita(QStringLiteral("x")), Posizione(file, 4)),
             Messaggio(
                 QStringLiteral("Second"), Finita(QStringLiteral("secondo")), Posizione(file, 5)),
             Messaggio(QStringLiteral("Beyond"), Finita(QStringLiteral("x")), Posizione(file, 99)),
             Messaggio(QStringLiteral("Open"),
                       QStringLiteral("<translation type=\"unfinished\">aperto</translation>"),
                       Posizione(file, 1)),
             // Outside the source root: not read.
             Messaggio(QStringLiteral("Outside"),
                       Finita(QStringLiteral("fuori")),
                       Posizione(QStringLiteral("../../../fuori.cpp"), 1))});
    }

    // The folder is deleted with the fixture object, and googletest makes a new one for each test.
    QTemporaryDir radice;
};

// An unfinished or absent translation is just a warning of type 1, and an obsolete one is ignored.
// A finished but empty one is an error of type 2, unless a comment marks it as intended.
TEST_F(Traduzioni, the_check_visitor_finds_empty_translations_and_malformed_field_names)
{
    // This comment excuses an empty translation for plain text only. For Group;Group;Group name
    // one error of type 2 remains, against two when the comment is missing.
    const QString nonTradurre = QStringLiteral("<extracomment>Do not translate</extracomment>");
    // Semicolons separate the parts of a field name. Group name;Group gives type 3 although its
    // translation has two parts, so the fault lies in the source. For Debit;Debit;Total debit, the
    // translation Soll;Summe Soll passes, Soll;Soll Soll gives type 5, and Soll, Summe with a
    // comma gives 4 and 5. A semicolon within markup doesn't make a field name, so Totale is
    // accepted.
    const struct
    {
        QString messaggio;
        QList<int> errori;
        QList<int> avvisi;
    } casi[] = {
        {Messaggio(QStringLiteral("Plain"),
                   QStringLiteral("<translation type=\"unfinished\"></translation>")),
         {},
         {1}},
        {Messaggio(QStringLiteral("Plain"), QString()), {}, {1}},
        {Messaggio(QStringLiteral("Plain"),
                   QStringLiteral("<translation type=\"obsolete\"></translation>")),
         {},
         {}},
        {Messaggio(QStringLiteral("Plain"), Finita(QString())), {2}, {}},
        {Messaggio(QStringLiteral("Plain"), Finita(QString()), nonTradurre), {}, {}},
        {Messaggio(QStringLiteral("Plain"),
                   Finita(QString()),
                   QStringLiteral("<translatorcomment>empty on purpose</translatorcomment>")),
         {},
         {}},
        {Messaggio(QStringLiteral("Group;Group;Group name"), Finita(QString()), nonTradurre),
         {2},
         {}},
        {Messaggio(QStringLiteral("Group;Group;Group name"), Finita(QString())), {2, 2}, {}},
        {Messaggio(QStringLiteral("Group name;Group"), Finita(QStringLiteral("Gruppo;Gruppo"))),
         {3},
         {}},
        {Messaggio(QStringLiteral("Debit;Debit;Total debit"),
                   Finita(QStringLiteral("Soll;Soll Soll"))),
         {5},
         {}},
        {Messaggio(QStringLiteral("Debit;Debit;Total debit"),
                   Finita(QStringLiteral("Soll;Summe Soll"))),
         {},
         {}},
        {Messaggio(QStringLiteral("Debit;Debit;Total debit"),
                   Finita(QStringLiteral("Soll, Summe"))),
         {4, 5},
         {}},
        {Messaggio(QStringLiteral("&lt;b&gt;Total;all&lt;/b&gt;"),
                   Finita(QStringLiteral("Totale"))),
         {},
         {}},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(qUtf8Printable(caso.messaggio));
        // Each case overwrites the same file, so the visitor meets one message at a time and the
        // results can't mix.
        ScriviTs(QStringLiteral("kor8000it.ts"), QStringLiteral("Ctx"), {caso.messaggio});
        TranslationCheckVisitor visitor;
        VisitTranslationFiles(visitor);
        QList<int> errori;
        QList<int> avvisi;
        // Entries are split by their error flag and keep the order in which they were found, so
        // the expected lists depend on order: 4 has to come before 5.
        for (const TranslationError *voce : visitor.errors) {
            (voce->error ? errori : avvisi).append(voce->type);
            EXPECT_EQ(voce->context, QStringLiteral("Ctx"));
            EXPECT_EQ(voce->file, QStringLiteral("kor8000it.ts"));
            EXPECT_GT(voce->line, 0);
        }
        EXPECT_EQ(errori, caso.errori);
        EXPECT_EQ(avvisi, caso.avvisi);
    }
}

// The first run has a warning and must pass; the second adds a file with an error and must fail.
// The empty finished translation in altro.ts would be an error if that file were read, so the
// first run also proves the choice by file name.
TEST_F(Traduzioni, the_self_test_fails_on_errors_only)
{
    ScriviTs(QStringLiteral("kor8000it.ts"),
             QStringLiteral("Ctx"),
             {Messaggio(QStringLiteral("Plain"),
                        QStringLiteral("<translation type=\"unfinished\"></translation>"))});
    // Another file name is not a translation file.
    ScriviTs(QStringLiteral("altro.ts"),
             QStringLiteral("Ctx"),
             {Messaggio(QStringLiteral("Plain"), Finita(QString()))});
    EXPECT_EQ(GetTranslationFiles().size(), 1);
    {
        TestTranslations prova;
        // qExec returns the number of failed tests, so 0 means success. The first argument stands
        // for the program name, as in argv.
        EXPECT_EQ(QTest::qExec(&prova, {QStringLiteral("prova"), QStringLiteral("-silent")}), 0);
    }
    ScriviTs(
        QStringLiteral("kor8000de.ts"),
        QStringLiteral("Ctx"),
        {Messaggio(QStringLiteral("Group name;Group"), Finita(QStringLiteral("Gruppe;Gruppe")))});
    // A new object is used, and the files are read again during this run. The added message is the
    // one that gives an error of type 3 in the table of the previous test.
    TestTranslations prova;
    EXPECT_NE(QTest::qExec(&prova, {QStringLiteral("prova"), QStringLiteral("-silent")}), 0);
}

// Follows ids from the translation files through their source locations to the unused scan. The
// ids are made of the context and the key in lower case, so AppMsg and ERR_FILE give
// appmsg::err_file.
TEST_F(Traduzioni, message_ids_per_language_and_the_unused_ones)
{
    ScriviMessaggi(QStringLiteral("kor8000it.ts"), QStringLiteral("it:"));
    ScriviMessaggi(QStringLiteral("kor8000_DE.ts"), QStringLiteral("DE:"));
    ScriviMessaggi(QStringLiteral("kor8000_chs.ts"), QStringLiteral("zh:"));

    // Limited to Italian and to CASE_HELPID entries. Each id has an English row with the source
    // text and an Italian one with the translation, which makes six rows for three ids.
    TranslationErrorMessagesVisitor soloErrori;
    soloErrori.sourceLanguage = QStringLiteral("it");
    soloErrori.languages = QStringList{QStringLiteral("it")};
    VisitTranslationFiles(soloErrori);
    QStringList righe;
    for (int r = 0; r < soloErrori.model.rowCount(); ++r)
        righe << soloErrori.model.item(r, 0)->text() + QLatin1Char('|')
                     + soloErrori.model.item(r, 1)->text() + QLatin1Char('|')
                     + soloErrori.model.item(r, 2)->text();
    // Sorted because the order of the rows isn't what is being tested.
    righe.sort();
    EXPECT_EQ(righe,
              QStringList({QStringLiteral("appmsg::err_file|en|File error"),
                           QStringLiteral("appmsg::err_file|it|it:<b>file</b>"),
                           QStringLiteral("appmsg::err_second|en|Second"),
                           QStringLiteral("appmsg::err_second|it|secondo"),
                           QStringLiteral("appmsg::err_used|en|Used"),
                           QStringLiteral("appmsg::err_used|it|it:usato")}));
    // The text ids come in only with all messages; the unused scan sees every key of a line.
    EXPECT_EQ(FindUnusedMessageIds(soloErrori.GetMessageIds()),
              QSet<QString>{QStringLiteral("appmsg::err_file")});
    // With all messages, the CASE_TEXTID entry comes in too. Its id is built from the context of
    // the message and not from the macro, giving appmsg::txt_one. The source uses it as
    // AppText::TXT_ONE, so the scan reports it as unused.
    TranslationErrorMessagesVisitor tutti;
    tutti.allMessages = true;
    VisitTranslationFiles(tutti);
    EXPECT_TRUE(tutti.GetMessageIds().contains(QStringLiteral("apptext::txt_one")) == false);
    EXPECT_TRUE(tutti.GetMessageIds().contains(QStringLiteral("appmsg::txt_one")));
    EXPECT_EQ(
        FindUnusedMessageIds(tutti.GetMessageIds()),
        QSet<QString>({QStringLiteral("appmsg::err_file"), QStringLiteral("appmsg::txt_one")}));

    // The code may follow the number directly or after an underscore; ita and chs map to it and
    // zh. Upper case isn't matched, so kor8000_DE.ts has no language.
    const struct
    {
        const char *file;
        const char *lingua;
    } lingue[] = {{"kor8000_de.ts", "de"},
                  {"kor8000_chs.ts", "zh"},
                  {"kor8000_ita.ts", "it"},
                  {"kor8000fr.ts", "fr"},
                  {"kor8000_DE.ts", ""},
                  {"", ""},
                  {"other.ts", ""}};
    for (const auto &caso : lingue)
        EXPECT_EQ(TranslationErrorMessagesVisitor::GetLanguage(QLatin1String(caso.file)),
                  QLatin1String(caso.lingua))
            << caso.file;
}

// The Italian prefix contains curly quotes to show that the text export turns them into straight
// single ones, while the German and Chinese files supply the other languages to be ordered or left
// out.
TEST_F(Traduzioni, exports_in_language_order_and_escaped_html)
{
    ScriviMessaggi(QStringLiteral("kor8000it.ts"), QStringLiteral("it \u201Cq\u201D:"));
    ScriviMessaggi(QStringLiteral("kor8000de.ts"), QStringLiteral("de:"));
    ScriviMessaggi(QStringLiteral("kor8000_chs.ts"), QStringLiteral("zh:"));
    TranslationErrorMessagesVisitor visitor;
    visitor.sourceLanguage = QStringLiteral("it");
    VisitTranslationFiles(visitor);

    const QStringList righe = visitor.ExportText().split(QStringLiteral("\r\n"));
    // Stops here if there are too few lines, since the header checks below read fixed positions.
    // The export ends its lines with a carriage return and a line feed.
    ASSERT_GE(righe.size(), 5);
    EXPECT_EQ(righe.at(0), QStringLiteral("#CreationDate=") + CDate::Oggi());
    EXPECT_TRUE(righe.at(1).startsWith(QStringLiteral("#ApplicationName=")));
    EXPECT_TRUE(righe.at(2).startsWith(QStringLiteral("#ApplicationVersion=")));
    EXPECT_TRUE(righe.at(3).startsWith(QStringLiteral("#CurrentVersion=")));
    // Keeps the lines of one id so that the order of languages shows. It follows the codes de, en,
    // it, zh; sorting by the printed names would put Chinese first.
    QStringList fileErr;
    for (const QString &riga : righe)
        if (riga.startsWith(QStringLiteral("appmsg::err_file ")))
            fileErr << riga;
    EXPECT_EQ(fileErr,
              QStringList({QStringLiteral("appmsg::err_file German de:<b>file</b>"),
                           QStringLiteral("appmsg::err_file English File error"),
                           QStringLiteral("appmsg::err_file Italian it 'q':<b>file</b>"),
                           QStringLiteral("appmsg::err_file Chinese, Simplified zh:<b>file</b>")}));

    // The language is given in upper case and must still select Italian. The missing German prefix
    // shows that other languages are left out, and the escaped b tags show that markup in a
    // translation can't become part of the page.
    const QString html = visitor.ExportHtml(QStringLiteral("IT"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body><tr><td>appmsg::")))
        << qUtf8Printable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;file&lt;/b&gt;</a>")))
        << qUtf8Printable(html);
    EXPECT_FALSE(html.contains(QStringLiteral("<b>"))) << qUtf8Printable(html);
    EXPECT_FALSE(html.contains(QStringLiteral("de:"))) << qUtf8Printable(html);
    EXPECT_TRUE(html.endsWith(QStringLiteral("</body></html>")));
}

// The same four messages go through two visitors that count differently: one merges them by source
// text, the other lists each of them.
TEST_F(Traduzioni, side_by_side_and_data_tables)
{
    ScriviTs(QStringLiteral("kor8000it.ts"),
             QStringLiteral("Ctx"),
             {Messaggio(QStringLiteral("A"), Finita(QStringLiteral("a-it"))),
              Messaggio(QStringLiteral("A"), Finita(QStringLiteral("a-it2"))),
              Messaggio(QStringLiteral("B"),
                        QStringLiteral("<translation type=\"obsolete\">b</translation>"))});
    ScriviTs(QStringLiteral("kor8000de.ts"),
             QStringLiteral("Ctx"),
             {Messaggio(QStringLiteral("A"),
                        QStringLiteral("<translation type=\"unfinished\">a-de</translation>"))});
    TranslationSideBySideVisitor affiancate;
    VisitTranslationFiles(affiancate);
    // The two A messages of the Italian file share a row, in which the later text a-it2 replaces
    // the first, and the obsolete B is left out. An ASSERT is needed because item returns null for
    // a missing row.
    ASSERT_EQ(affiancate.model.rowCount(), 1);
    ASSERT_EQ(affiancate.model.columnCount(), 4);
    // Columns are looked up by file name, so the test doesn't depend on the order in which the
    // files are visited.
    const int it = affiancate.fileColumns.value(QStringLiteral("kor8000it.ts"));
    const int de = affiancate.fileColumns.value(QStringLiteral("kor8000de.ts"));
    EXPECT_EQ(affiancate.model.item(0, it)->text(), QStringLiteral("a-it2"));
    EXPECT_EQ(affiancate.model.item(0, de)->text(), QStringLiteral("a-de"));

    TranslationDataVisitor dati;
    VisitTranslationFiles(dati);
    // Three Italian messages and one German give four rows: here the repeated and the obsolete
    // message are both kept.
    EXPECT_EQ(dati.model.rowCount(), 4);
    EXPECT_EQ(dati.model.columnCount(), 9);
}

} // namespace
