// The translation-file application with real .ts files: reading, importing
// and merging languages, writing a language back (read by Qt's own lconvert
// and lrelease), and the commands that rewrite many rows.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/smartlistmodel.h"
#include "base/services/infomessages.h"
#include "base/services/msgmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/strueseguimacro.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "korapp/companions/translations/qttsfilescolumns.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/korapp/companions/translations/qttstestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace flextest;

namespace {

using T = QtTsFilesColumns;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

using qttstest::Risposte;

// A source file (English, no translations) and its German file.
const char *const kSorgente = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Finestra</name>
    <message>
        <location filename="finestra.cpp" line="10"/>
        <location filename="finestra.cpp" line="30"/>
        <location filename="altra.cpp" line="5"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="finestra.cpp" line="12"/>
        <source>Two
lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="menu.cpp" line="4"/>
        <source>Close %1</source>
        <comment>window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)";

// The same three messages in the same order as the source file, with "Open" alone translated, plus
// a vanished one without a location. Several tests derive variants with replace() on exact pieces
// of this text; if a piece no longer matches, replace() changes nothing and the variant equals the
// original.
const char *const kTedesco = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Finestra</name>
    <message>
        <location filename="finestra.cpp" line="10"/>
        <location filename="finestra.cpp" line="30"/>
        <location filename="altra.cpp" line="5"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="finestra.cpp" line="12"/>
        <source>Two
lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="menu.cpp" line="4"/>
        <source>Close %1</source>
        <comment>window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
</TS>
)";

// gtest builds the fixture again for each test, so a test starts with a new document and new
// dialog answers. It sets the answers in risposte, calls a command on app, then reads back rows,
// posted messages and recorded questions.
class FileTs : public ::testing::Test
{
protected:
    FileTs()
    {
        // Risposte itself starts with Cancel, which makes an import give up when typed changes
        // would be lost.
        risposte.risposta = QMessageBox::Ok;
        ToolMgr::SetDialoghi(&risposte);
        documento = ambiente.Nuovo(Crea<QtTsFiles>());
        // Both pointers stay null when creation fails. A constructor cannot use ASSERT_, so app is
        // checked at the start of the tests instead.
        app = documento ? qobject_cast<QtTsFiles *>(documento->GetApplicazione()) : nullptr;
        if (documento)
            documento->GetStoriaUndo()->SetMassimoPassi(10);
    }
    // ToolMgr was given the address of risposte, which is destroyed with the fixture; the dialogs
    // of ambiente are put back here, before the members go, so that no dangling pointer stays
    // behind.
    ~FileTs() override { ToolMgr::SetDialoghi(&ambiente.strumenti.dialoghi); }

    // Truncate lets a test write the same name again with other contents and import it once more.
    // The local QFile closes, and so flushes, on return, before an import reads the path.
    QString Scrivi(const QString &nome, const QByteArray &testo) const
    {
        const QString percorso = ambiente.Percorso(nome);
        QFile file(percorso);
        // EXPECT_ and not ASSERT_, since ASSERT_ returns without a value and this method must
        // return one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(testo);
        return percorso;
    }
    // The file imported through the window command, its name answered.
    void Importa(const QString &percorso)
    {
        risposte.apri = percorso;
        app->ImportFile();
    }
    KDTabDati *Testi() const { return documento->GetDataUnit(QtTsFiles::ID_TAB_TESTI); }
    // A row holds one block of columns per language; LanguageMap gives the block and Leggi takes
    // the message from it. indice counts from 0 while the sequence field counts from 1, so row 2
    // has sequence "3".
    TsMessage Riga(int indice, const QString &lingua) const
    {
        TsMessage msg;
        msg.Leggi(Testi()->GetRighe().At(indice), app->LanguageMap().value(lingua));
        return msg;
    }
    // Reads the whole message first and replaces text and type alone, so that source, comment and
    // stored XML go back as they were. An empty tipo stands for a finished message. Tests read
    // checkMessage and changedFrom1 right after this call, with no recalculation in between.
    void Traduci(int indice, const QString &lingua, const QString &testo, const QString &tipo)
    {
        TipoRiga riga = Testi()->GetRighe().At(indice);
        TsMessage msg;
        const int blocco = app->LanguageMap().value(lingua);
        msg.Leggi(riga, blocco);
        msg.translation = testo;
        msg.type = tipo;
        msg.Scrivi(riga, blocco);
        Testi()->SetRiga(indice, riga);
    }
    QStringList Messaggi() const { return ambiente.Messaggi(); }
    // Each message with its extra text after "|".
    QString MessaggiCompleti() const
    {
        QStringList testi;
        const MsgMgr &msgMgr = ambiente.strumenti.msgMgr;
        for (const qulonglong id : msgMgr.GetListaMessaggi())
            testi << msgMgr.GetMessaggio(id).testo + QLatin1Char('|')
                         + msgMgr.GetMessaggio(id).testoExtra;
        return testi.join(QLatin1Char('\n'));
    }
    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // expects some text to be absent must also look for text that has to be there.
    static QByteArray Leggi(const QString &percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Ambiente ambiente;
    Risposte risposte;
    KorCartella *documento = nullptr;
    QtTsFiles *app = nullptr;
};

TEST_F(FileTs, a_source_and_a_german_file_merge_into_one_row_per_message)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    ASSERT_EQ(Testi()->GetRighe().Count(), 3);
    // The sequence runs on across contexts; two lines show "\n".
    EXPECT_EQ(Riga(2, U("en")).sequence, U("3"));
    EXPECT_EQ(Riga(2, U("en")).context, U("Menu"));
    EXPECT_EQ(Riga(1, U("en")).source, U("Two\\nlines"));
    EXPECT_EQ(Riga(0, U("en")).fileName, U("finestra.cpp"));
    EXPECT_EQ(Riga(0, U("en")).line, U("10"));

    Importa(Scrivi(U("app_de.ts"), kTedesco));
    // The vanished message without a row is only counted.
    EXPECT_EQ(risposte.critiche, QStringList());
    EXPECT_TRUE(Messaggi().contains(U("Total count for obsolete not matching 1 : language: de")))
        << Messaggi().join('|').toStdString();
    ASSERT_EQ(Testi()->GetRighe().Count(), 3);
    // Sorted by name, though English was imported first; the Languages table below keeps the order
    // of import, en before de.
    EXPECT_EQ(app->Languages(), QStringList({"de", "en"}));
    EXPECT_EQ(Riga(0, U("de")).translation, U("Öffnen"));
    EXPECT_EQ(Riga(2, U("de")).comment, U("window"));
    EXPECT_EQ(Riga(2, U("de")).type, U("unfinished"));
    EXPECT_TRUE(Testi()->IsModificato());

    // The Languages rows, relative to the document's folder.
    const RigaList &lingue = documento->GetDataUnit(QtTsFiles::ID_TAB_LINGUE)->GetRighe();
    QStringList file;
    for (int i = 0; i < lingue.Count(); ++i)
        if (!lingue.At(i).CampoDatiGetString(T::CD_FILES_FILE).isEmpty())
            file << lingue.At(i).CampoDatiGetString(T::CD_FILES_LANGUAGE) + U(":")
                        + lingue.At(i).CampoDatiGetString(T::CD_FILES_VERSION);
    EXPECT_EQ(file, QStringList({"en:2.1", "de:2.1"}));
}

TEST_F(FileTs, a_written_language_is_read_by_lconvert_and_lrelease_gives_the_typed_text)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    const QString tedesco = Scrivi(U("app_de.ts"), kTedesco);
    Importa(tedesco);
    // The empty type turns the unfinished message into a finished one. Row 1 below gets a typed
    // backslash and n, which must come out as a real line feed.
    Traduci(2, U("de"), U("%1 schließen"), QString());
    Traduci(1, U("de"), U("Zwei\\nZeilen"), QString());

    // Exported through the command, the proposed name kept.
    risposte.salva = ambiente.Percorso(U("uscita_de.ts"));
    app->WriteLanguageFile(U("de"), true);
    EXPECT_EQ(risposte.proposto, tedesco);
    const QByteArray scritto = Leggi(risposte.salva);
    ASSERT_FALSE(scritto.isEmpty());
    EXPECT_TRUE(scritto.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>"))
        << scritto.left(80).constData();
    // All three locations of the first message stay; the line feed is back.
    EXPECT_EQ(scritto.count("<location"), 5);
    EXPECT_TRUE(scritto.contains("altra.cpp"));
    EXPECT_TRUE(scritto.contains("<translation>Zwei\nZeilen</translation>"));
    // An unchanged message is written as stored.
    EXPECT_TRUE(scritto.contains(U("<translation>Öffnen</translation>").toUtf8()));

    QString po;
    ASSERT_TRUE(qttstest::ComePo(risposte.salva, po));
    EXPECT_TRUE(po.contains(U("%1 schließen")));

    QTranslator traduttore;
    ASSERT_TRUE(
        qttstest::Rilascia(risposte.salva, ambiente.Percorso(U("uscita_de.qm")), traduttore));
    // The lookup key is context, source text and disambiguation; the last is the comment "window"
    // of the message. The translator is asked directly and need not be installed in an application
    // object.
    EXPECT_EQ(traduttore.translate("Menu", "Close %1", "window"), U("%1 schließen"));
    EXPECT_EQ(traduttore.translate("Finestra", "Open"), U("Öffnen"));
}

TEST_F(FileTs, a_file_that_is_not_a_translation_file_changes_nothing)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    // The first import set the flag; clearing it lets the loop see whether a refused file sets it
    // again.
    Testi()->SetModificato(false);
    const RigaList prima = Testi()->GetRighe();
    // Refused for three different reasons: the name element is not closed, neither the file nor
    // the name rotto.ts gives a language, and the root element is not TS.
    for (const char *testo : {"<TS version=\"2.1\" language=\"de\"><context><name>x</context></TS>",
                              "<TS version=\"2.1\"></TS>",
                              "<html/>"}) {
        // Without this the message of the first refusal would satisfy the check for the next two.
        ambiente.strumenti.msgMgr.ClearList();
        const QString percorso = Scrivi(U("rotto.ts"), testo);
        Importa(percorso);
        EXPECT_TRUE(Messaggi().join('|').contains(U("Invalid file format"))) << testo;
        EXPECT_EQ(Testi()->GetRighe().Count(), prima.Count());
        EXPECT_EQ(Riga(0, U("en")).source, U("Open"));
        EXPECT_FALSE(Testi()->IsModificato()) << testo;
        EXPECT_EQ(app->Languages(), QStringList({"en"}));
    }
}

// Qt's own files may carry no language attribute: the file name's suffix
// names it, and the messages say so; a file naming none is refused.
TEST_F(FileTs, a_file_without_a_language_takes_it_from_its_name)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    QByteArray senzaLingua = kTedesco;
    senzaLingua.replace(" language=\"de\"", "");
    // qt_pt_PT.ts must give pt_PT and not PT, so language and territory are taken together.
    // translations.ts has no suffix after an underscore, and the suffix of app_xyz.ts is not
    // accepted as a language.
    const struct
    {
        const char *nome;
        const char *lingua; // empty: refused
    } casi[] = {
        {"qt_sv.ts", "sv"},
        {"qt_pt_PT.ts", "pt_PT"},
        {"translations.ts", ""},
        {"app_xyz.ts", ""},
    };
    for (const auto &c : casi) {
        ambiente.strumenti.msgMgr.ClearList();
        const QString percorso = Scrivi(U(c.nome), senzaLingua);
        Importa(percorso);
        const QString messaggi = MessaggiCompleti();
        if (*c.lingua) {
            EXPECT_TRUE(app->Languages().contains(U(c.lingua))) << c.nome;
            EXPECT_EQ(Riga(0, U(c.lingua)).translation, U("Öffnen")) << c.nome;
            EXPECT_TRUE(messaggi.contains(percorso
                                          + U(": the file names no language; the language ")
                                          + U(c.lingua) + U(" is taken from the file name")))
                << messaggi.toStdString();
        } else {
            EXPECT_TRUE(messaggi.contains(U("Invalid file format"))) << c.nome;
            EXPECT_TRUE(messaggi.contains(U("the file name names no language")))
                << messaggi.toStdString();
        }
    }
    EXPECT_EQ(app->Languages(), QStringList({"en", "pt_PT", "sv"}));
}

// The DOM reader recurses once per level: a file, or a stored message text,
// nested far deeper than a translation file can be is refused, not read
// into a stack overflow.
TEST_F(FileTs, deeply_nested_xml_is_refused_with_a_message)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    const int livelli = 50000;
    // Opening and closing tags balance, so the text is well-formed XML and the refusal comes from
    // its depth: 50000 levels against a limit of 16.
    const QByteArray profondo = QByteArray("<a>").repeated(livelli) + QByteArray("</a>").repeated(livelli);

    ambiente.strumenti.msgMgr.ClearList();
    QByteArray file = kTedesco;
    file.replace("<translation>Öffnen</translation>",
                 "<translation>Öffnen" + profondo + "</translation>");
    Importa(Scrivi(U("app_de.ts"), file));
    const QString messaggi = MessaggiCompleti();
    EXPECT_TRUE(messaggi.contains(U("Invalid file format"))) << messaggi.left(300).toStdString();
    EXPECT_TRUE(messaggi.contains(U("elements nested deeper than 16 levels")))
        << messaggi.left(300).toStdString();
    EXPECT_EQ(app->Languages(), QStringList({"en"}));

    // A stored text of that kind reads as none, and is left out of the
    // written file with a word.
    const QString profondoTesto = QString::fromLatin1("<message>" + profondo + "</message>");
    EXPECT_TRUE(QtTsFiles::StoredVersion(profondoTesto).source.isEmpty());
    TipoRiga riga = Testi()->GetRighe().At(1);
    TsMessage msg;
    // English is the sole language imported, so it has the first block. The text goes straight
    // into the row, past the check that an import makes.
    msg.Leggi(riga, QtTsFiles::PRIMO_BLOCCO);
    msg.messageXml = profondoTesto;
    msg.Scrivi(riga, QtTsFiles::PRIMO_BLOCCO);
    Testi()->SetRiga(1, riga);
    ambiente.strumenti.msgMgr.ClearList();
    risposte.salva = ambiente.Percorso(U("uscita_en.ts"));
    // One message that cannot be written does not make the export fail: the call returns true and
    // the rest of the file is written.
    ASSERT_TRUE(app->WriteLanguageFile(U("en"), true));
    const QByteArray scritto = Leggi(risposte.salva);
    // Guards the next check, which an empty or missing file would pass as well.
    EXPECT_TRUE(scritto.contains("<source>Open</source>"));
    EXPECT_FALSE(scritto.contains("<a>"));
    EXPECT_TRUE(MessaggiCompleti().contains(
        U("Context 'Finestra', source 'Two\\nlines': the stored message is nested deeper than 16 "
          "levels and was not written")))
        << Messaggi().join('|').toStdString();
}

TEST_F(FileTs, a_file_with_unmatched_messages_goes_back_to_the_snapshot)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    Importa(Scrivi(U("app_de.ts"), kTedesco));
    Testi()->SetModificato(false);
    // Two changes: "Auf" for row 0 could be merged, while "Quit" matches no row. The first stands
    // before the second in the file, so an import that merely stopped at the mismatch would leave
    // "Auf" behind in row 0.
    QByteArray altro = kTedesco;
    altro.replace("<translation>Öffnen</translation>", "<translation>Auf</translation>");
    altro.replace("<source>Close %1</source>", "<source>Quit</source>");
    Importa(Scrivi(U("app_de.ts"), altro));
    EXPECT_EQ(risposte.critiche, QStringList({"Can't import: Import file not sicronized."}));
    EXPECT_TRUE(Messaggi().join('|').contains(U("No text matching for Language: de")));
    // Not half-merged: the rows are as before the import.
    EXPECT_EQ(Riga(0, U("de")).translation, U("Öffnen"));
    EXPECT_EQ(Riga(2, U("de")).source, U("Close %1"));
}

TEST_F(FileTs, changed_translations_are_confirmed_before_they_are_replaced)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    const QString tedesco = Scrivi(U("app_de.ts"), kTedesco);
    Importa(tedesco);
    // Nothing changed against the stored messages: nothing asked.
    EXPECT_TRUE(app->ConfirmLoseChanges(U("de")));
    EXPECT_EQ(risposte.domande, QStringList());
    Traduci(0, U("de"), U("Auf"), QString());
    // With Cancel the import stops after the question, and the typed "Auf" stays although the file
    // says "Öffnen".
    risposte.risposta = QMessageBox::Cancel;
    Importa(tedesco);
    EXPECT_EQ(risposte.domande, QStringList({"You will loose all 1 changes. Continue?"}));
    EXPECT_EQ(Riga(0, U("de")).translation, U("Auf"));
    // Another language's changes do not count for it.
    EXPECT_TRUE(app->ConfirmLoseChanges(U("en")));
}

TEST_F(FileTs, re_importing_the_first_language_goes_by_location_and_plural_messages_are_flagged)
{
    ASSERT_TRUE(app);
    QByteArray doppio = kSorgente;
    doppio.replace(
        "</context>\n</TS>",
        "    <message>\n        <location filename=\"menu.cpp\" line=\"9\"/>\n"
        "        <source>Close %1</source>\n        <translation "
        "type=\"unfinished\"></translation>\n"
        "    </message>\n    <message numerus=\"yes\">\n        <source>%n files</source>\n"
        "        <translation "
        "type=\"unfinished\"><numerusform></numerusform><numerusform></numerusform></translation>\n"
        "    </message>\n</context>\n</TS>");
    const QString percorso = Scrivi(U("app_en.ts"), doppio);
    Importa(percorso);
    ASSERT_EQ(Testi()->GetRighe().Count(), 5);
    // The two "Close %1" rows differ by line; a re-import keeps each on its own row.
    QByteArray invertito = doppio;
    invertito.replace("line=\"4\"/>\n        <source>Close %1</source>\n        "
                      "<comment>window</comment>\n        <translation type=\"unfinished\">",
                      "line=\"4\"/>\n        <source>Close %1</source>\n        "
                      "<comment>window</comment>\n        <translation>Quattro");
    invertito.replace("line=\"9\"/>\n        <source>Close %1</source>\n        <translation "
                      "type=\"unfinished\">",
                      "line=\"9\"/>\n        <source>Close %1</source>\n        <translation>Nove");
    Importa(Scrivi(U("app_en.ts"), invertito));
    EXPECT_EQ(risposte.critiche, QStringList());
    EXPECT_EQ(Riga(2, U("en")).line, U("4"));
    EXPECT_EQ(Riga(2, U("en")).translation, U("Quattro"));
    EXPECT_EQ(Riga(3, U("en")).line, U("9"));
    EXPECT_EQ(Riga(3, U("en")).translation, U("Nove"));

    // The plural message: both forms written, one message posted.
    Traduci(4, U("en"), U("%n file"), QString());
    risposte.salva = ambiente.Percorso(U("plurali.ts"));
    // Cleared after the imports and the edit, so that the count below takes in what the writing
    // posts.
    ambiente.strumenti.msgMgr.ClearList();
    ASSERT_TRUE(app->WriteLanguageFile(U("en"), true));
    EXPECT_EQ(Messaggi().filter(U("Numerusform found")).size(), 1);
    EXPECT_TRUE(Leggi(risposte.salva).contains("<numerusform>%n file</numerusform>"));
}

TEST_F(FileTs, a_new_language_copies_the_messages_unfinished_and_obsolete_rows_go)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    Importa(Scrivi(U("app_de.ts"), kTedesco));
    // The blanks around the answer are removed: the language is listed as "fr".
    risposte.nuovaLingua = U(" fr ");
    app->CreateNewLanguage();
    EXPECT_EQ(app->Languages(), QStringList({"de", "en", "fr"}));
    EXPECT_EQ(Riga(0, U("fr")).source, U("Open"));
    EXPECT_EQ(Riga(0, U("fr")).type, U("unfinished"));
    EXPECT_EQ(Riga(0, U("fr")).translation, QString());
    EXPECT_EQ(Riga(0, U("fr")).fileName, QString());
    // Again: refused with a message, nothing changes.
    app->CreateNewLanguage();
    EXPECT_TRUE(Messaggi().join('|').contains(U("Language exist already")));
    EXPECT_EQ(app->Languages().size(), 3);

    // Obsolete in every language that has the message: deleted; obsolete in
    // one and unfinished in another: kept.
    Traduci(0, U("de"), U("Öffnen"), U("obsolete"));
    // Row 1 is marked in German, English and French, and "vanished" counts like "obsolete". Row 0
    // stays because English and French still have it unfinished. After the deletion "Close %1"
    // moves from row 2 to row 1.
    Traduci(1, U("de"), QString(), U("obsolete"));
    Traduci(1, U("en"), QString(), U("vanished"));
    Traduci(1, U("fr"), QString(), U("obsolete"));
    app->DeleteObsolete();
    ASSERT_EQ(Testi()->GetRighe().Count(), 2);
    EXPECT_EQ(Riga(0, U("en")).source, U("Open"));
    EXPECT_EQ(Riga(1, U("en")).source, U("Close %1"));
}

TEST_F(FileTs, a_saved_document_reloads_all_its_files)
{
    ASSERT_TRUE(app);
    Importa(Scrivi(U("app_en.ts"), kSorgente));
    Importa(Scrivi(U("app_de.ts"), kTedesco));
    KorCartella *riletto = ambiente.SalvaERiapri(documento, U("traduzioni.ac2"));
    ASSERT_NE(riletto, nullptr);
    // The helpers go through documento and app, so both must point to the reopened document from
    // here on.
    documento = riletto;
    app = qobject_cast<QtTsFiles *>(riletto->GetApplicazione());
    ASSERT_TRUE(app);
    const RigaList &lingue = riletto->GetDataUnit(QtTsFiles::ID_TAB_LINGUE)->GetRighe();
    // Imported before the document had a folder: the names as given.
    QByteArray tedesco = kTedesco;
    tedesco.replace("<translation>Öffnen</translation>", "<translation>Aufmachen</translation>");
    // Overwriting the file after the save tells the two sources apart: "Aufmachen" can come from a
    // new reading alone, since the document was saved with "Öffnen".
    Scrivi(U("app_de.ts"), tedesco);
    // The limit set in the fixture's constructor was given to the first document, so it is set
    // again for this one.
    riletto->GetStoriaUndo()->SetMassimoPassi(10);
    app->ImportAllFiles();
    EXPECT_EQ(risposte.critiche, QStringList());
    ASSERT_EQ(Testi()->GetRighe().Count(), 3) << lingue.Count();
    EXPECT_EQ(Riga(0, U("de")).translation, U("Aufmachen"));
    EXPECT_EQ(Riga(0, U("en")).source, U("Open"));
}

// The check, the suggestions and the search over the imported files.
class Controlli : public FileTs
{
protected:
    // ASSERT_ can be used here, unlike in the constructor, and a fatal failure in SetUp keeps the
    // test body from running on a null app.
    void SetUp() override
    {
        ASSERT_TRUE(app);
        Importa(Scrivi(U("app_en.ts"), kSorgente));
        Importa(Scrivi(U("app_de.ts"), kTedesco));
        de = app->LanguageMap().value(U("de"));
    }
    // Fills a list model for one cell and returns its entries as "key | value" in list order, so
    // that a test compares the whole list. testo is the text being typed.
    QStringList Lista(int riga,
                      int campo,
                      const QString &testo = QString(),
                      int tabella = QtTsFiles::ID_TAB_TESTI)
    {
        SmartListModel modello;
        app->AggiornaRigaModificata(FormatoTesto(tabella, riga, campo), testo, 0, 1, &modello);
        QStringList voci;
        for (int i = 0; i < modello.rowCount(); ++i)
            voci << modello.korGetKey(i) + U(" | ") + modello.korGetValue(i);
        return voci;
    }
    // Appends a row to the Parameters table. The rule counts at once: the tests ask for its effect
    // right after, without a reload.
    void Regola(const char *id, const char *contesto, const char *valore)
    {
        KDTabDati *parametri = documento->GetDataUnit(QtTsFiles::ID_TAB_PARAMETRI);
        TipoRiga riga;
        riga.CampoDatiSetString(T::CD_PARAMETERS_ID, U(id));
        riga.CampoDatiSetString(T::CD_PARAMETERS_CONTEXT, U(contesto));
        riga.CampoDatiSetString(T::CD_PARAMETERS_VALUE, U(valore));
        parametri->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }
    // Start of the German block. The tests reach its cells by offset: + 14 is the type and + 16
    // the translation.
    int de = 0;
};

TEST_F(Controlli, the_check_compares_the_tokens_and_the_stored_translation)
{
    // The source is "Close %1". A token found on one side alone is listed after ">": "schließen"
    // lacks %1 and gives ">%1", while "%1; schließen..." has it but adds a semicolon and an
    // ellipsis, giving ">; >...". An empty translation is not compared.
    struct Caso
    {
        const char *traduzione;
        const char *controllo;
    } casi[] = {
        {"%1 schließen", ""},
        {"schließen", ">%1"},
        {"%1; schließen...", ">; >..."},
        {"", ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.traduzione);
        // "Close %1" gets "...".
        Traduci(2, U("de"), U(c.traduzione), QString());
        EXPECT_EQ(Riga(2, U("de")).checkMessage, U(c.controllo));
    }
    Traduci(2, U("en"), U("Close..."), QString());
    EXPECT_EQ(Riga(2, U("en")).checkMessage, U(">... >%1"));

    // A marked message must be translated.
    Regola("doNotTranslateText", "", "Close %1");
    // The same empty translation passed without a remark in the table above; the rule added just
    // before makes it a finding.
    Traduci(2, U("de"), QString(), QString());
    EXPECT_EQ(Riga(2, U("de")).checkMessage, U("translation was empty"));
    EXPECT_EQ(app->DoNotTranslateRule(U("Menu"), U("Close %1")), U("doNotTranslateText"));
    // A context rule needs no text: it covers "Open" in Finestra, while a context named in no rule
    // gives an empty string.
    Regola("doNotTranslateContext", "Finestra", "");
    EXPECT_EQ(app->DoNotTranslateRule(U("Finestra"), U("Open")), U("doNotTranslateContext"));
    EXPECT_EQ(app->DoNotTranslateRule(U("Altro"), U("Open")), QString());

    // Changed from the stored translation, and back.
    Traduci(0, U("de"), U("Auf"), QString());
    // Holds the stored translation while the typed one differs, and is empty again once they
    // agree. With no stored translation a fixed text takes its place, as for row 1 below.
    EXPECT_EQ(Riga(0, U("de")).changedFrom1, U("Öffnen"));
    Traduci(0, U("de"), U("Öffnen"), QString());
    EXPECT_EQ(Riga(0, U("de")).changedFrom1, QString());
    Traduci(1, U("de"), U("Zwei"), QString());
    EXPECT_EQ(Riga(1, U("de")).changedFrom1, U(">original empty"));
}

TEST_F(Controlli, suggestions_list_exact_cleared_and_word_matches)
{
    // Words are lower-cased and lose the accelerator mark and the punctuation. Two-letter words
    // are dropped: of "Go to it, now" the three-letter "now" is left.
    EXPECT_EQ(QtTsFiles::SplitWords(U("Open &the File...")), QStringList({"open", "the", "file"}));
    EXPECT_EQ(QtTsFiles::SplitWords(U("Go to it, now")), QStringList({"now"}));

    // Row 2 ("Close %1") asks; row 0 is the only translated row.
    EXPECT_EQ(Lista(2, de + 16), QStringList());
    // A typed text starting with a blank is the key: "open" matches
    // "Open" once cleared, and by its word.
    EXPECT_EQ(Lista(2, de + 16, U(" open")), QStringList({"Öffnen | <match cleared> Finestra"}));
    // The blank stays part of the key, so only the cleared form matches.
    EXPECT_EQ(Lista(2, de + 16, U(" Open")), QStringList({"Öffnen | <match cleared> Finestra"}));
    // Cleared, the key is "open more", which equals no source; its word "open" still matches, and
    // the value names that word instead of the context.
    EXPECT_EQ(Lista(2, de + 16, U(" Open more")), QStringList({"Öffnen | <word match> open"}));
    EXPECT_EQ(Lista(0, de + 14),
              QStringList({"unfinished | Text to be translated",
                           "vanished | Not to translate",
                           "obsolete | Not to translate"}));
    EXPECT_EQ(Lista(0, T::CD_PARAMETERS_LANGUAGE, QString(), QtTsFiles::ID_TAB_PARAMETRI),
              QStringList({"de | de", "en | en"}));
    EXPECT_EQ(Lista(0, T::CD_PARAMETERS_CONTEXT, QString(), QtTsFiles::ID_TAB_PARAMETRI),
              QStringList({"Finestra | Finestra", "Menu | Menu"}));
    FormatoTesto formato(QtTsFiles::ID_TAB_TESTI, 0, de + 16);
    app->CompletaFormatoTesto(formato.Posizione(), formato);
    EXPECT_TRUE(formato.completamento);
    FormatoTesto sorgente(QtTsFiles::ID_TAB_TESTI, 0, de + 13);
    app->CompletaFormatoTesto(sorgente.Posizione(), sorgente);
    EXPECT_FALSE(sorgente.completamento);
}

TEST_F(Controlli, search_next_and_the_information_panel)
{
    // Type column: the next "unfinished" row after the current one, wrapping.
    StruEseguiMacro macro(QtTsFiles::ID_TAB_TESTI, 2, de + 14, QString());
    // From row 2 the search wraps to row 0, whose type is empty, and goes on to row 1, the next
    // unfinished one.
    ASSERT_TRUE(app->EseguiMacro(macro));
    EXPECT_EQ(macro.rigaDestinazione, 1);
    ASSERT_TRUE(app->EseguiMacroEnabled(macro));
    EXPECT_TRUE(macro.testoComando.endsWith(U(" Search next unfinished")));
    // None left unfinished: the next row with any type.
    Traduci(1, U("de"), U("Zwei"), U("obsolete"));
    Traduci(2, U("de"), U("%1 zu"), U("obsolete"));
    StruEseguiMacro tipo(QtTsFiles::ID_TAB_TESTI, 1, de + 14, QString());
    // Rows 1 and 2 are now obsolete and row 0 has no type, so from row 1 the search lands on row
    // 2.
    ASSERT_TRUE(app->EseguiMacro(tipo));
    EXPECT_EQ(tipo.rigaDestinazione, 2);
    StruEseguiMacro sorgente(QtTsFiles::ID_TAB_TESTI, 0, de + 13, QString());
    EXPECT_FALSE(app->EseguiMacroEnabled(sorgente));

    Traduci(0, U("de"), U("Auf..."), QString());
    InfoMessages info;
    app->RecuperaInfo(info, PosizioneCella(QtTsFiles::ID_TAB_TESTI, 1, 0, de + 16, 0));
    QStringList righe;
    for (const InfoRiga &r : info.GetRighe())
        righe << r.valore + U(": ") + r.testo;
    // The order is part of the expectation, and a line without content is kept: the type was
    // cleared by Traduci above, and "Type: " still appears.
    EXPECT_EQ(righe,
              QStringList({"Check: >...",
                           "Original: Öffnen",
                           "Context: Finestra",
                           "File: finestra.cpp",
                           "Type: ",
                           "Source: Open"}));
}

} // namespace
