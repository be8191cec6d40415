// The translation-file application: language blocks, their views and the
// glossary export.
#include "korapp/companions/translations/qttsfiles.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/companions/translations/qttsfilescolumns.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace flextest;

namespace {

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// GoogleTest builds a new fixture for each test, so every test starts from its own document and
// block numbers begin again at 1100.
class Traduzioni : public ::testing::Test
{
protected:
    Traduzioni()
    {
        // ASSERT macros can't be used in a constructor, so a failed creation leaves app null and
        // the tests check it first. A non-null app also means documento is non-null, which Testi()
        // relies on.
        documento = ambiente.Nuovo(Crea<QtTsFiles>());
        app = documento ? qobject_cast<QtTsFiles *>(documento->GetApplicazione()) : nullptr;
    }
    KDTabDati *Testi() const { return documento->GetDataUnit(QtTsFiles::ID_TAB_TESTI); }
    // Visible columns of a view of the Texts table.
    QList<int> Visibili(int numero) const
    {
        const Vista vista = Testi()->GetListaViste().GetVista(numero);
        QList<int> visibili;
        for (int i = 0; i < vista.Count(); ++i) {
            if (vista.GetColonna(i).IsVisible())
                visibili << vista.GetColonna(i).GetNrCampoDati();
        }
        return visibili;
    }
    // A Texts row with one message per language: source, translation, type.
    void Messaggio(const QMap<int, QStringList> &blocchi)
    {
        // Each map key is the first column of a language block, as returned by LanguageBlock.
        // value() gives an empty string for a missing entry, so a two-item list writes a message
        // with no type.
        TipoRiga riga;
        for (auto it = blocchi.cbegin(); it != blocchi.cend(); ++it) {
            TsMessage msg;
            msg.source = it.value().value(0);
            msg.translation = it.value().value(1);
            msg.type = it.value().value(2);
            msg.messageXml = U("<message/>");
            msg.Scrivi(riga, it.key());
        }
        Testi()->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }

    Ambiente ambiente;
    KorCartella *documento = nullptr;
    QtTsFiles *app = nullptr;
};

TEST_F(Traduzioni, each_language_gets_the_next_block_and_its_own_view)
{
    ASSERT_TRUE(app);
    EXPECT_EQ(app->LanguageBlock(U("it")), 1100);
    const ListaViste viste = Testi()->GetListaViste();
    EXPECT_TRUE(viste.EsisteVista(1));
    EXPECT_TRUE(viste.EsisteVista(2));
    EXPECT_EQ(app->LanguageBlock(U("de")), 1150);
    // Asking again for a known language returns its existing block instead of taking a third one.
    EXPECT_EQ(app->LanguageBlock(U("it")), 1100);
    // The views are read again from the table, because viste was taken before de was added.
    EXPECT_TRUE(Testi()->GetListaViste().EsisteVista(101));
    // Offsets 0, 13, 14, 16, 21 and 23 from the start of the de block, 1150.
    EXPECT_EQ(Visibili(101), QList<int>({1150, 1163, 1164, 1166, 1171, 1173}));
    // The combined view in code order: de before it.
    EXPECT_EQ(Visibili(1), QList<int>({1100, 1113, 1114, 1116, 1164, 1166}));
    // Sorted by code, not by order of insertion: it was added first.
    EXPECT_EQ(app->Languages(), QStringList({"de", "it"}));
    const Vista campi = Testi()->GetListaViste().GetCampi();
    const TipoColonna contesto = campi.GetColonna(campi.GetPosByNcd(1150));
    EXPECT_EQ(contesto.GetNomeCampoXML(), U("ContextName_de"));
    EXPECT_EQ(contesto.GetIntestazione1(), U("Context de"));
}

TEST_F(Traduzioni, a_language_beyond_the_last_block_is_refused_with_a_message)
{
    ASSERT_TRUE(app);
    // Names are zero-padded, l00 to l57. ASSERT stops at the first language that gets no block.
    for (int i = 0; i < QtTsFiles::MASSIMO_LINGUE; ++i)
        ASSERT_GT(app->LanguageBlock(QStringLiteral("l%1").arg(i, 2, 10, QLatin1Char('0'))), 0);
    EXPECT_EQ(app->LanguageMap().size(), 58);
    // Blocks are 50 columns apart: 1100 + 57 * 50 = 3950.
    EXPECT_EQ(app->LanguageMap().value(U("l57")), 3950);
    EXPECT_EQ(app->LanguageBlock(U("zz")), -1);
    EXPECT_FALSE(app->LanguageMap().contains(U("zz")));
    // The next block would start at 3950 + 50 = 4000, so a refusal must leave no column there.
    EXPECT_FALSE(Testi()->GetListaViste().GetCampi().NcdExist(4000));
    EXPECT_TRUE(ambiente.Messaggi().contains(
        U("Language zz not added: a document holds at most 58 languages")))
        << ambiente.Messaggi().join(U("\n")).toStdString();
}

TEST_F(Traduzioni, the_glossary_text_of_a_message)
{
    // With two or three parts split by semicolons the last one is kept, while four parts stay
    // unchanged. Quotes come back doubled, as CSV needs inside a quoted field.
    const struct
    {
        const char *testo;
        const char *glossario;
    } casi[] = {
        {"&Open...", "Open"},
        {"Save &as", "Save as"},
        // Only the first ampersand before a letter goes.
        {"R&&D &File", "R&D &File"},
        {"Group;Groups", "Groups"},
        {"Name;Header;Description", "Description"},
        {"a;b;c;d", "a;b;c;d"},
        {"Say \"hi\"", "Say \"\"hi\"\""},
        {"", ""},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(QtTsFiles::GlossaryText(U(caso.testo)), U(caso.glossario)) << caso.testo;
}

TEST_F(Traduzioni, the_glossary_lists_kept_messages_in_language_code_order)
{
    ASSERT_TRUE(app);
    // Blocks are given in call order, it, de_CH, fr, while the export sorts its columns by code.
    const int it = app->LanguageBlock(U("it"));
    const int de = app->LanguageBlock(U("de_CH"));
    const int fr = app->LanguageBlock(U("fr"));
    Messaggio(
        {{it, {"&Open...", "&Apri..."}}, {de, {"&Open...", "Ö&ffnen..."}}, {fr, {"&Open...", ""}}});
    // Its source also reduces to "Open", and the export keeps the first translation, "Apri".
    Messaggio({{it, {"&Open...", "Apri di nuovo"}}});
    Messaggio({{it, {"x", "y"}}});
    // One vanished translation keeps the whole row out, including the Italian text that has no
    // type.
    Messaggio({{it, {"Gone", "Via"}}, {de, {"Gone", "Weg", "vanished"}}});
    Messaggio({{it, {"One;Two;Three", "Tre"}}});
    const QString percorso = QDir(ambiente.cartella.path()).filePath(U("glossary.csv"));
    ASSERT_TRUE(app->ScriviGlossario(percorso));
    QFile file(percorso);
    // Opened without the Text flag, so the \r\n line ends are compared exactly as written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header turns de_CH into de-CH. A missing or empty translation leaves nothing between the
    // commas, not even quotes.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              U("\"en\",\"de-CH\",\"fr\",\"it\"\r\n"
                "\"Open\",\"Öffnen\",,\"Apri\"\r\n"
                "\"Three\",,,\"Tre\"\r\n"));
}

TEST_F(Traduzioni, a_glossary_that_cannot_be_written_says_so)
{
    ASSERT_TRUE(app);
    app->LanguageBlock(U("it"));
    const QString cartella = ambiente.cartella.path();
    // The path is an existing directory, so it can't be opened as a file for writing.
    EXPECT_FALSE(app->ScriviGlossario(cartella));
    // Joining the messages lets the text match as part of a longer one; contains() on the list
    // itself would need a whole message to be equal.
    EXPECT_TRUE(ambiente.Messaggi().join(U("\n")).contains(U("Error: saving to disk not possible")))
        << ambiente.Messaggi().join(U("\n")).toStdString();
}

} // namespace
