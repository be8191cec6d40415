/*
 * Checks how program texts are looked up, filled with arguments and translated, and how captions
 * lose their shortcut marks. An id given to AppMsg, AppText, SystemText or SystemMsg selects a
 * row, which supplies a context, a key and a source text. Arg and ArgNumber collect arguments, and
 * the markers are filled when the text is read. GetTextProgramma goes through the translators
 * installed in the application, while GetText asks a LangModule first and falls back to the
 * program language. MapTranslator supplies known translations for both routes.
 */
#include "system/textdef.h"

#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/langmodule.h"
#include "system/systemmsg.h"
#include "system/systemtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
// Translates from a fixed map keyed by "context|source".
class MapTranslator : public QTranslator
{
public:
    explicit MapTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {}
    // The base class counts loaded catalogue data, so without this override the translator would
    // report itself empty although the map holds texts.
    bool isEmpty() const override { return false; }
    // A text that is not in the map gives a null string, which Qt takes as "no translation", so
    // the lookup moves on to the source text. The disambiguation and the plural number are
    // ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(QString::fromLatin1(context) + QLatin1Char('|')
                             + QString::fromUtf8(source));
    }

private:
    // A key joins context and source, for example "SystemText|Korvel Accounting", so the same
    // source text can have different translations in two contexts.
    QHash<QString, QString> m_texts;
};
} // namespace

TEST(TextDef, EmptyItem)
{
    const TextDef item;
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_TRUE(item.GetTextProgramma().isEmpty());
    EXPECT_TRUE(item.GetSourceText().isEmpty());
    EXPECT_TRUE(item.GetHelpId().isEmpty());
    // -1 stands for "no id", since 0 is a valid row number.
    EXPECT_EQ(item.GetNumber(), -1);
}

TEST(TextDef, TableRowsGiveTextKeyAndHelpIds)
{
    struct Case
    {
        // Items of four classes are stored as TextDef, so everything the lookup found has to
        // survive that conversion.
        TextDef item;
        const char *text;
        const char *helpId;
        // Empty when the row has no help for the error case. The wording does not decide this:
        // "Error: No file name" has none, while the question about an existing value has one.
        const char *helpIdErrore;
    };
    // The help id is context, "::" and key, so row 0 of AppMsg gives "AppMsg::ERR_FILENONVALIDO".
    // A text with a semicolon, such as "FileInfo;Info file", comes back whole.
    const Case cases[] = {
        {AppMsg(0),
         "Invalid file format",
         "AppMsg::ERR_FILENONVALIDO",
         "AppMsg::ERR_FILENONVALIDO"},
        {AppMsg(1), "Error: No file name", "AppMsg::ERR_MANCANOMEFILE", ""},
        {AppMsg(85), "Data conversion", "AppMsg::CONVERSIONEDATI", ""},
        {AppText(38), "FileInfo;Info file", "AppText::STATISTICA_NOMETAB", ""},
        {AppText(170),
         "The value already exists. Do you want to continue anyway?",
         "AppText::RINOMINA_VALOREESISTENTE",
         "AppText::RINOMINA_VALOREESISTENTE"},
        {SystemText(0), "Korvel Accounting", "SystemText::NAME_APP", ""},
        {SystemText(SystemText::CAPTION_APP_STAMPA),
         "Korvel",
         "SystemText::CAPTION_APP_STAMPA",
         ""},
        {SystemMsg(0),
         "File not found",
         "SystemMsg::ERR_FILENONTROVATO",
         "SystemMsg::ERR_FILENONTROVATO"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.item.IsEmpty()) << c.text;
        EXPECT_EQ(c.item.GetTextProgramma(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.item.GetHelpId(), QLatin1String(c.helpId));
        EXPECT_EQ(c.item.GetHelpIdErrore(), QLatin1String(c.helpIdErrore));
    }
}

TEST(TextDef, MessageTextKeepsLineBreaks)
{
    EXPECT_EQ(AppMsg(AppMsg::WRN_AUTOBACKUP_FOUND).Arg(QStringLiteral("a.ac2")).GetTextProgramma(),
              QStringLiteral("Warning: An autosave file with unsaved changes was found.\n"
                             "You can recover the autosave file 'a.ac2' renaming it manually."));
}

TEST(TextDef, IdsWithoutRowGiveEmptyItems)
{
    // Ids that match no row, the negative one included, have to give an empty item that can still
    // be queried.
    const TextDef items[] = {AppText(5),
                             AppText(100),
                             AppText(175),
                             AppText(-1),
                             AppMsg(5),
                             AppMsg(61),
                             AppMsg(113),
                             SystemText(6),
                             SystemMsg(1)};
    for (const TextDef &item : items) {
        EXPECT_TRUE(item.IsEmpty()) << item.GetContext();
        EXPECT_TRUE(item.GetTextProgramma().isEmpty());
        EXPECT_TRUE(item.GetHelpId().isEmpty());
        // The key comes from the row, so it is null here, while the context is known from the
        // class alone. Reset, by contrast, clears the context too.
        EXPECT_EQ(item.GetKey(), nullptr);
        EXPECT_NE(item.GetContext(), nullptr);
    }
}

TEST(TextDef, RowWithEmptySourceIsEmpty)
{
    // This id does have a row, hence the key, but its source text is empty. IsEmpty goes by the
    // text and not by the key, and the help id stays empty as well.
    const AppText item(AppText::EMPTY);
    EXPECT_STREQ(item.GetKey(), "EMPTY");
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_TRUE(item.GetHelpId().isEmpty());
}

TEST(TextDef, ArgumentsReplaceMarkersInOrder)
{
    AppMsg msg(AppMsg::ERR_WEBSERVER_CANNOTSTART);
    // The calls chain on one item and their order matters: "localhost" goes to %1, 8081 to %2 and
    // "in use" to %3.
    msg.Arg(QStringLiteral("localhost")).ArgNumber(8081).Arg(QStringLiteral("in use"));
    EXPECT_EQ(msg.GetTextProgramma(),
              QStringLiteral("Could not start web server on host localhost, port 8081: in use"));
    // The arguments are kept apart from the source, so reading the filled text does not use up the
    // markers.
    EXPECT_EQ(msg.GetSourceText(),
              QStringLiteral("Could not start web server on host %1, port %2: %3"));
}

// All arguments are matched against the markers of the original text. Filling them one after
// another with QString::arg would differ: "%1 rows" would bring in a new %1, and "Sort" would then
// replace it.
TEST(TextDef, ArgumentEdgeCases)
{
    // Text an argument brings in is never scanned again.
    EXPECT_EQ(AppText(AppText::UNDO_COMPOSE)
                  .Arg(QStringLiteral("%1 rows"))
                  .Arg(QStringLiteral("Sort"))
                  .GetTextProgramma(),
              QStringLiteral("&Undo: %1 rows"));
    // The %2 brought in by the first argument stays as written, and 1000 goes to the marker that
    // the source text itself holds.
    EXPECT_EQ(
        AppText(AppText::IMPORTA_VALOREESISTENTE)
            .Arg(QStringLiteral("cost %2 centre"))
            .Arg(QStringLiteral("1000"))
            .GetTextProgramma(),
        QStringLiteral("A cost %2 centre with the name 1000 already exist. Select the desired "
                       "action."));
    // Extra arguments change nothing.
    EXPECT_EQ(AppText(AppText::UNDO_MODIFICA)
                  .Arg(QStringLiteral("x"))
                  .Arg(QStringLiteral("y"))
                  .GetTextProgramma(),
              QStringLiteral("Edit"));
    // A floating-point number is written with six significant digits, so one third becomes
    // 0.333333.
    EXPECT_EQ(AppText(AppText::ARCHIVIA_TO).ArgNumber(1.0 / 3.0).GetTextProgramma(),
              QStringLiteral("Export to 0.333333"));
    EXPECT_EQ(AppText(AppText::ARCHIVIA_TO).ArgNumber(-7LL).GetTextProgramma(),
              QStringLiteral("Export to -7"));
}

TEST(TextDef, ArgumentsTakeTheLowestMarkerLeft)
{
    struct Case
    {
        const char *source;
        QStringList arguments;
        const char *expected;
    };
    // The lowest number takes the next argument, wherever it stands. In "%10 %9" the 9 takes
    // "nine" and the 10 takes "ten", which gives "ten nine"; so two-digit markers must be read
    // whole, not as %1 followed by 0. One argument fills every marker with its number, and %L1
    // counts as number 1.
    const Case cases[] = {
        // A file name that looks like a marker shows as written.
        {"File %1 not found", {QStringLiteral("%1.ac2")}, "File %1.ac2 not found"},
        // A translation may reorder the markers: numbers, not positions, decide.
        {"%2 before %1", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
        {"%1 and again %1", {QStringLiteral("x")}, "x and again x"},
        // Gaps in the numbering: the lowest number left takes the next argument.
        {"%3 %7", {QStringLiteral("a"), QStringLiteral("b")}, "a b"},
        {"%10 %9", {QStringLiteral("nine"), QStringLiteral("ten")}, "ten nine"},
        {"%L1 items", {QStringLiteral("12")}, "12 items"},
        // Markers without an argument and lone "%" stay.
        {"%1 of %2", {QStringLiteral("3")}, "3 of %2"},
        {"100% of %1", {QStringLiteral("%2")}, "100% of %2"},
        {"ends with %", {QStringLiteral("x")}, "ends with %"},
    };
    for (const Case &c : cases) {
        // The item is put together through its setters, so the sources of this table need no id of
        // their own.
        TextDef item;
        item.SetContext("Test");
        item.SetSource(c.source);
        item.SetKey("TEST");
        for (const QString &argument : c.arguments)
            item.Arg(argument);
        EXPECT_EQ(item.GetTextProgramma(), QString::fromUtf8(c.expected)) << c.source;
    }
}

TEST(TextDef, ResetDropsEverything)
{
    // Starts from an error message with an argument, so that the checks below show the context,
    // the arguments and the error state all being cleared.
    AppMsg msg(AppMsg::ERR_FILENONAPRE);
    msg.Arg(QStringLiteral("reason"));
    msg.Reset();
    EXPECT_TRUE(msg.IsEmpty());
    EXPECT_EQ(msg.GetContext(), nullptr);
    EXPECT_TRUE(msg.GetArguments().isEmpty());
    EXPECT_FALSE(msg.IsErrore());
}

TEST(TextDef, TranslatesThroughModule)
{
    // The key holds the source with %1 still in it: the translation is looked up before the
    // arguments are filled in. Looking up the finished text would never match once an argument is
    // set.
    const LangModule module(new MapTranslator({
                                {QStringLiteral("AppMsg|Error: cannot open file due to '%1'."),
                                 QStringLiteral("Errore: impossibile aprire il file: '%1'.")},
                            }),
                            QString());
    AppMsg msg(AppMsg::ERR_FILENONAPRE);
    msg.Arg(QStringLiteral("locked"));
    EXPECT_EQ(msg.GetText(&module),
              QStringLiteral("Errore: impossibile aprire il file: 'locked'."));
    // The same item still gives the English text, because GetTextProgramma does not use the
    // module.
    EXPECT_EQ(msg.GetTextProgramma(), QStringLiteral("Error: cannot open file due to 'locked'."));
    // A text the module lacks falls back to the program language.
    EXPECT_EQ(AppMsg(AppMsg::ERR_SCONOSCIUTO).GetText(&module), QStringLiteral("Undefined error"));
}

TEST(TextDef, ProgramLanguageUsesInstalledTranslators)
{
    MapTranslator translator(
        {{QStringLiteral("SystemText|Korvel Accounting"), QStringLiteral("Korvel Contabilita")}});
    // Installed translators act on the whole application, so both texts are read between this call
    // and the removal.
    QCoreApplication::installTranslator(&translator);
    const QString text = SystemText(SystemText::NAME_APP).GetTextProgramma();
    // The map has no entry for this source, which shows that an installed translator does not
    // blank the texts it lacks.
    const QString other = SystemText(SystemText::CAPTION_APP).GetTextProgramma();
    // Removed before the checks, so that the translator cannot change what later tests read.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QStringLiteral("Korvel Contabilita"));
    EXPECT_EQ(other, QStringLiteral("Korvel"));
    EXPECT_EQ(SystemText(SystemText::NAME_APP).GetSourceText(),
              QStringLiteral("Korvel Accounting"));
}

TEST(TextDef, EmptyModuleAnswerFallsBackToProgramLanguage)
{
    // The map does contain this key, but with an empty value. An empty answer has to count as a
    // missing translation, or the caption would vanish.
    const LangModule module(new MapTranslator({{QStringLiteral("AppText|Replace"), QString()}}),
                            QString());
    EXPECT_EQ(AppText(AppText::UNDO_SOSTITUISCI).GetText(&module), QStringLiteral("Replace"));
}

TEST(RimuoviAcceleratori, Captions)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // A double "&" stands for a literal one and a single "&" is dropped. "&&&x" is read from the
    // left: the first two give "&", the third marks the x and goes, leaving "&x". Closing dots go
    // together with the spaces around them, so "  &Open ...  " becomes "Open".
    const Case cases[] = {
        {"&Undo", "Undo"},
        {"&Redo: %1", "Redo: %1"},
        {"Save &as...", "Save as"},
        {"Fish && &Chips", "Fish & Chips"},
        {"&&&x", "&x"},
        {"Trailing&", "Trailing"},
        {"  &Open ...  ", "Open"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RimuoviAcceleratori(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
    // One caption is placed inside the other before the cleaning, so marks and closing dots from
    // either are removed in a single pass.
    EXPECT_EQ(
        RimuoviAcceleratori(
            AppText(AppText::UNDO_COMPOSE).Arg(AppText(61).GetTextProgramma()).GetTextProgramma()),
        QStringLiteral("Undo: Sort rows"));
}
