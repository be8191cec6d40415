/*
 * Holds the column, label and message catalogues for the translations companion and loads single
 * entries from them by id. Three compile-time tables carry the data, and each class constructor
 * passes its own table, with a name, a row count and the requested id, to an inherited or shared
 * loader. Columns take one step more: a definition is loaded first and then turned into a table
 * column using the caller's parameters. The tables are constant and local to this source file, so
 * the objects share no changeable state here. Row order matters, because the build checks that ids
 * are sorted.
 */
#include "korapp/companions/translations/qttsfilescolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <iterator>

namespace {

// Flags: 0x1 system, 0x5 system protected, 0x20000 centred.
// clang-format off
constexpr ColumnDefRow kRows[] = {
    {1000, "CD_FILES_FILE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "FileName;File;Language file"), TipoDefCampo::TESTO, 0x20001, 600},
    {1002, "CD_FILES_LANGUAGE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "FileLang;Lang;Language code"), TipoDefCampo::TESTO, 0x20001, 100},
    {1004, "CD_FILES_VERSION", QT_TRANSLATE_NOOP("QtTsFilesColumns", "FileVersion;Version;Language version"), TipoDefCampo::TESTO, 0x20001, 100},
    {1005, "CD_FILES_DATE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "FileDate;Date;File date"), TipoDefCampo::TESTO, 0x20001, 0},
    {1007, "CD_FILES_FIRSTNCD", QT_TRANSLATE_NOOP("QtTsFilesColumns", "FileFirstNcd;Ncd;First ncd"), TipoDefCampo::NUMERO, 0x20001, 0},
    {1100, "CD_TEXTS_CONTEXT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ContextName;Context;Context name"), TipoDefCampo::TESTO, 0x20005, 0},
    {1102, "CD_TEXTS_MESSAGE_READ_SEQUENCE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "SequenceNumber;Sequence;Original sequence number"), TipoDefCampo::TESTO, 0x20005, 100},
    {1103, "CD_TEXTS_MESSAGE_ORI_XML", QT_TRANSLATE_NOOP("QtTsFilesColumns", "MessageXml;Xml;Message XML"), TipoDefCampo::TESTO, 0x20005, 100},
    {1105, "CD_TEXTS_MESSAGE_NUMERUS", QT_TRANSLATE_NOOP("QtTsFilesColumns", "Numberus;Numerus;Numerus"), TipoDefCampo::TESTO, 0x20005, 100},
    {1106, "CD_TEXTS_LOCATION_FILENAME", QT_TRANSLATE_NOOP("QtTsFilesColumns", "File name;File;File name"), TipoDefCampo::TESTO, 0x5, 0},
    {1107, "CD_TEXTS_LOCATION_LINE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "LineNumber;Line;Line number"), TipoDefCampo::TESTO, 0x5, 0},
    {1108, "CD_TEXTS_COMMENT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "Comment;Comment"), TipoDefCampo::TESTO, 0x5, 0},
    {1111, "CD_TEXTS_EXTRACOMMENT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ExtraComment;Extra;Extra comment"), TipoDefCampo::TESTO, 0x5, 0},
    {1112, "CD_TEXTS_TRANSLATORCOMMENT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslatorComment;Translator;Translator comment"), TipoDefCampo::TESTO, 0x1, 0},
    {1113, "CD_TEXTS_SOURCE_TEXT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "SourceText;Source;Source text"), TipoDefCampo::TESTO, 0x5, 600},
    {1114, "CD_TEXTS_TRANSLATION_TYPE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationType;Type;Translation type"), TipoDefCampo::TESTO, 0x1, 100},
    {1115, "CD_TEXTS_TRANSLATION_VARIANT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationVariant;Variant;Translation variant"), TipoDefCampo::TESTO, 0x5, 600},
    {1116, "CD_TEXTS_TRANSLATION_TEXT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationText;Translation;Translation text"), TipoDefCampo::TESTO, 0x1, 600},
    {1117, "CD_TEXTS_TRANSLATION_TEXT2", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationText2;Translation2;Translation text 2"), TipoDefCampo::TESTO, 0x1, 600},
    {1121, "CD_TEXTS_TRANSLATION_TEXT1_CHANGEDFROM", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationText1ChangedFrom;Changed1;Original text 1 before changes"), TipoDefCampo::TESTO, 0x5, 600},
    {1122, "CD_TEXTS_TRANSLATION_TEXT2_CHANGEDFROM", QT_TRANSLATE_NOOP("QtTsFilesColumns", "TranslationText1ChangedFrom;Changed2;Original text 2 before changes"), TipoDefCampo::TESTO, 0x5, 600},
    {1123, "CD_TEXTS_CHECK_MESSAGE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "CheckMessage;Check;Check message"), TipoDefCampo::TESTO, 0x5, 600},
    {1200, "CD_CHANGES_TYPE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ChangeType;Type;Change type"), TipoDefCampo::TESTO, 0x1, 250},
    {1201, "CD_CHANGES_CONTEXT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ChangeContext;Ev.Context;Change context"), TipoDefCampo::TESTO, 0x1, 250},
    {1202, "CD_CHANGES_BEFORE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ChangeBefore;Before;Text before"), TipoDefCampo::TESTO, 0x1, 600},
    {1203, "CD_CHANGES_AFTER", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ChangeAfter;After;Text after"), TipoDefCampo::TESTO, 0x1, 600},
    {1300, "CD_PARAMETERS_ID", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ParameterId;Id;Parameter id"), TipoDefCampo::TESTO, 0x1, 600},
    {1301, "CD_PARAMETERS_CONTEXT", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ParameterContext;Context;Context"), TipoDefCampo::TESTO, 0x1, 250},
    {1302, "CD_PARAMETERS_LANGUAGE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ParameterLanguage;Language;Language"), TipoDefCampo::TESTO, 0x1, 250},
    {1303, "CD_PARAMETERS_VALUE", QT_TRANSLATE_NOOP("QtTsFilesColumns", "ParameterValue;Value;Text value"), TipoDefCampo::TESTO, 0x1, 600},
};

// Each text packs several wordings into one string separated by semicolons, so a translation has
// to keep the separators and their order. QT_TRANSLATE_NOOP only marks the literal for extraction
// and leaves it untranslated, which is what lets it sit in a constexpr table. The actual
// translation has to happen at run time.
constexpr TextTableRow kTesti[] = {
    {0, "TAB_TEXTS_NOMETAB", {QT_TRANSLATE_NOOP("QtTsFilesText", "Texts;Texts;Translations text")}, false},
    {1, "TAB_FILES_NOMETAB", {QT_TRANSLATE_NOOP("QtTsFilesText", "Languages;Languages;Translations languages")}, false},
    {2, "TAB_CHANGES_NOMETAB", {QT_TRANSLATE_NOOP("QtTsFilesText", "Changes;Changes;Changes")}, false},
    {3, "TAB_PARAMETERS_NOMETAB", {QT_TRANSLATE_NOOP("QtTsFilesText", "Parameters;Parameters;Parameters")}, false},
    {4, "VISTA_TRANSLATION", {QT_TRANSLATE_NOOP("QtTsFilesText", "Translation;Translation;Translation")}, false},
};

// These are whole sentences with numbered placeholders rather than semicolon lists. For id 1, %1
// is the language and %2 the limit: the values "fr" and 5 give "Language fr not added: a document
// holds at most 5 languages". Translations may move the placeholders but must keep their numbers.
constexpr TextTableRow kMessaggi[] = {
    {0, "XBRL_MSG_ELEMENTNOTFOUND", {QT_TRANSLATE_NOOP("QtTsFilesMsg", "Xbrl element not found: %1")}, true},
    {1, "MSG_TOO_MANY_LANGUAGES", {QT_TRANSLATE_NOOP("QtTsFilesMsg", "Language %1 not added: a document holds at most %2 languages")}, true},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
// A new row goes at its place by id, not simply at the end: adding id 2 after id 4 stops the build
// here.
static_assert(TextTableOrdinata(kTesti), "rows must be sorted by id");
// The message table is checked separately, since its ids start again at 0 and are independent of
// those above.
static_assert(TextTableOrdinata(kMessaggi), "rows must be sorted by id");

} // namespace

// The id is a catalogue id, not a position in the table. Ids have gaps, so 1002 is the second row
// and 1001 has no row at all.
QtTsFilesColumns::QtTsFilesColumns(int id, int number)
{
    // The name is spelled exactly like the context in the QT_TRANSLATE_NOOP entries. Qt finds
    // translations by context plus source text, so rename both together. The row count comes from
    // the array itself and follows when rows are added.
    CaricaDefinizione("QtTsFilesColumns", kRows, int(std::size(kRows)), id, number);
}

// Shortcut for callers that need just the finished column and not the definition object. For
// example, id 1116 selects the CD_TEXTS_TRANSLATION_TEXT row, and the column is created from that
// definition and parametri.
TipoColonna QtTsFilesColumns::createTsColumn(int id, const ParametriColonne &parametri)
{
    // The definition is a temporary that lives until the end of this statement, long enough for
    // createColumn to run on it. The number argument is left to its default.
    return QtTsFilesColumns(id).createColumn(parametri);
}

// Ids here are those of the label table, so 0 means the texts label and 4 the translation view.
// They have nothing to do with column ids.
QtTsFilesText::QtTsFilesText(int id, int number)
{
    // Labels go through CaricaRiga because their rows are TextTableRow, without the field type and
    // flags that column rows have.
    CaricaRiga("QtTsFilesText", kTesti, int(std::size(kTesti)), id, number);
}

// Id 0 also exists in the label table, so the class chosen by the caller decides which text is
// meant.
QtTsFilesMsg::QtTsFilesMsg(int id, int number)
{
    // The text is loaded with no values for %1 or %2 passed along, so filling them in is a
    // separate step after construction.
    CaricaRiga("QtTsFilesMsg", kMessaggi, int(std::size(kMessaggi)), id, number);
}
