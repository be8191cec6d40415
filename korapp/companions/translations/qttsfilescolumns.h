/*
 * Declares the numeric ids under which the translation-file application names its columns, texts
 * and messages, with one definition class for each of the three kinds. An id goes into the
 * constructor of its class, which takes it as a plain int together with an optional number that
 * defaults to -1. Columns have one more way in: a static function that builds a complete
 * TipoColonna from an id and a set of column parameters.
 */
#pragma once

#include "base/table/columndef.h"
#include "system/textdef.h"

#include <QString>

// A forward declaration is enough for a function that returns the type by value; code that calls
// createTsColumn needs the full definition.
class TipoColonna;

// The columns of the translation-file application; texts in the context
// "QtTsFilesColumns". Columns 1100 to 1123 are those of the first language
// block; each further language repeats them 50 numbers higher.
class QtTsFilesColumns : public ColumnDef
{
public:
    // The values are written out one by one and have gaps, so a new column can take a free number
    // without moving the others.
    enum Id : int {
        CD_FILES_FILE = 1000,
        CD_FILES_LANGUAGE = 1002,
        CD_FILES_VERSION = 1004,
        CD_FILES_DATE = 1005,
        CD_FILES_FIRSTNCD = 1007,
        CD_TEXTS_CONTEXT = 1100,
        CD_TEXTS_MESSAGE_READ_SEQUENCE = 1102,
        CD_TEXTS_MESSAGE_ORI_XML = 1103,
        CD_TEXTS_MESSAGE_NUMERUS = 1105,
        CD_TEXTS_LOCATION_FILENAME = 1106,
        CD_TEXTS_LOCATION_LINE = 1107,
        CD_TEXTS_COMMENT = 1108,
        CD_TEXTS_OLDCOMMENT = 1110,
        CD_TEXTS_EXTRACOMMENT = 1111,
        CD_TEXTS_TRANSLATORCOMMENT = 1112,
        CD_TEXTS_SOURCE_TEXT = 1113,
        CD_TEXTS_TRANSLATION_TYPE = 1114,
        CD_TEXTS_TRANSLATION_VARIANT = 1115,
        // In the second language block this column is 1116 + 50 = 1166.
        CD_TEXTS_TRANSLATION_TEXT = 1116,
        CD_TEXTS_TRANSLATION_TEXT2 = 1117,
        CD_TEXTS_TRANSLATION_TEXT1_CHANGEDFROM = 1121,
        CD_TEXTS_TRANSLATION_TEXT2_CHANGEDFROM = 1122,
        CD_TEXTS_CHECK_MESSAGE = 1123,
        CD_CHANGES_TYPE = 1200,
        CD_CHANGES_CONTEXT = 1201,
        CD_CHANGES_BEFORE = 1202,
        CD_CHANGES_AFTER = 1203,
        CD_PARAMETERS_ID = 1300,
        CD_PARAMETERS_CONTEXT = 1301,
        CD_PARAMETERS_LANGUAGE = 1302,
        CD_PARAMETERS_VALUE = 1303,
    };

    // Being explicit, it keeps a bare number from turning into a column definition unnoticed.
    explicit QtTsFilesColumns(int id, int number = -1);

    static TipoColonna createTsColumn(int id, const ParametriColonne &parametri);
};

// Texts of the translation-file application; context "QtTsFilesText".
class QtTsFilesText : public TextDef
{
public:
    enum Id : int {
        TAB_TEXTS_NOMETAB = 0,
        TAB_FILES_NOMETAB = 1,
        TAB_CHANGES_NOMETAB = 2,
        TAB_PARAMETERS_NOMETAB = 3,
        VISTA_TRANSLATION = 4,
    };

    explicit QtTsFilesText(int id, int number = -1);
};

// Messages of the translation-file application; context "QtTsFilesMsg".
class QtTsFilesMsg : public TextDef
{
public:
    enum Id : int {
        XBRL_MSG_ELEMENTNOTFOUND = 0,
        MSG_TOO_MANY_LANGUAGES = 1,
    };

    explicit QtTsFilesMsg(int id, int number = -1);
};
