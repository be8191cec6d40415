/*
 * Keeps the names and labels of the companion tables in one constant table, from which the
 * constructor has the TextDef base class load a single row. Rows 1 to 31 hold two parts joined by
 * a semicolon; the parts are equal except in rows 2, 11 and 26, such as "ContactsArchived;Archived
 * contacts". Rows 38 to 41 contain a %1 still to be filled in, and row 42 is the ending of a file
 * name rather than a label.
 */
#include "base/services/flextext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "APP_NOME", {QT_TRANSLATE_NOOP("FlexText", "Flex")}, false},
    {1, "TAB_CONTACTS", {QT_TRANSLATE_NOOP("FlexText", "Contacts;Contacts")}, false},
    {2, "TAB_CONTACTS_ARCHIVED", {QT_TRANSLATE_NOOP("FlexText", "ContactsArchived;Archived contacts")}, false},
    {3, "TAB_CONTACTS_GROUPS", {QT_TRANSLATE_NOOP("FlexText", "Groups;Groups")}, false},
    {4, "TAB_PROJECTS", {QT_TRANSLATE_NOOP("FlexText", "Projects;Projects")}, false},
    {5, "TAB_PRODUCTS", {QT_TRANSLATE_NOOP("FlexText", "Products;Products")}, false},
    {6, "TAB_TRANSACTIONS", {QT_TRANSLATE_NOOP("FlexText", "Transactions;Transactions")}, false},
    {7, "TAB_JOURNAL", {QT_TRANSLATE_NOOP("FlexText", "Journal;Journal")}, false},
    {8, "TAB_LOANS", {QT_TRANSLATE_NOOP("FlexText", "Loans;Loans")}, false},
    {9, "TAB_DIARY", {QT_TRANSLATE_NOOP("FlexText", "Diary;Diary")}, false},
    {10, "TAB_INVOICES", {QT_TRANSLATE_NOOP("FlexText", "Invoices;Invoices")}, false},
    {11, "TAB_INVOICES_TEMPLATES", {QT_TRANSLATE_NOOP("FlexText", "InvoicesTemplates;Templates")}, false},
    {12, "TAB_MEMBERS", {QT_TRANSLATE_NOOP("FlexText", "Members;Members")}, false},
    {13, "TAB_ITEMS", {QT_TRANSLATE_NOOP("FlexText", "Items;Items")}, false},
    {14, "NOME_VISTA_ACCOUNTING", {QT_TRANSLATE_NOOP("FlexText", "Accounting;Accounting")}, false},
    {15, "NOME_VISTA_ADDRESS", {QT_TRANSLATE_NOOP("FlexText", "Address;Address")}, false},
    {16, "NOME_VISTA_ADDRESS2", {QT_TRANSLATE_NOOP("FlexText", "Address2;Address2")}, false},
    {17, "NOME_VISTA_ADDRESS3", {QT_TRANSLATE_NOOP("FlexText", "Address3;Address3")}, false},
    {18, "NOME_VISTA_DETAILS", {QT_TRANSLATE_NOOP("FlexText", "Details;Details")}, false},
    {19, "NOME_VISTA_COMMUNICATION", {QT_TRANSLATE_NOOP("FlexText", "Communication;Communication")}, false},
    {20, "NOME_VISTA_CONTACT", {QT_TRANSLATE_NOOP("FlexText", "Contact;Contact")}, false},
    {21, "NOME_VISTA_GROUPS", {QT_TRANSLATE_NOOP("FlexText", "Groups;Groups")}, false},
    {22, "NOME_VISTA_MEMBERSHIP", {QT_TRANSLATE_NOOP("FlexText", "Membership;Membership")}, false},
    {23, "NOME_VISTA_NOME", {QT_TRANSLATE_NOOP("FlexText", "Name;Name")}, false},
    {24, "NOME_VISTA_PHONES", {QT_TRANSLATE_NOOP("FlexText", "Phones;Phones")}, false},
    {25, "NOME_VISTA_OPERABASE", {QT_TRANSLATE_NOOP("FlexText", "Opera;Opera")}, false},
    {26, "NOME_VISTA_OPERACOMPLETE", {QT_TRANSLATE_NOOP("FlexText", "OperaComplete;Opera C.")}, false},
    {27, "NOME_VISTA_OTHER", {QT_TRANSLATE_NOOP("FlexText", "Other;Other")}, false},
    {28, "NOME_VISTA_ORGANISATION", {QT_TRANSLATE_NOOP("FlexText", "Organisation;Organisation")}, false},
    {29, "NOME_VISTA_QUANTITY", {QT_TRANSLATE_NOOP("FlexText", "Quantity;Quantity")}, false},
    {30, "NOME_VISTA_WAREHOUSE", {QT_TRANSLATE_NOOP("FlexText", "Warehouse;Warehouse")}, false},
    {31, "NOME_VISTA_INSURANCE", {QT_TRANSLATE_NOOP("FlexText", "Insurance;Insurance")}, false},
    {32, "TEXT_INFO_ADDRESS", {QT_TRANSLATE_NOOP("FlexText", "Address")}, false},
    {33, "TEXT_INFO_COMMUNICATION", {QT_TRANSLATE_NOOP("FlexText", "Communication")}, false},
    {34, "TEXT_INFO_CONTACTS", {QT_TRANSLATE_NOOP("FlexText", "Contacts")}, false},
    {35, "TEXT_INFO_NOTES", {QT_TRANSLATE_NOOP("FlexText", "Notes")}, false},
    {36, "TABLE_NAME", {QT_TRANSLATE_NOOP("FlexText", "Table")}, false},
    {37, "MENUITEM", {QT_TRANSLATE_NOOP("FlexText", "Flex")}, false},
    {38, "F6TEXT_FIRSTLASTNAME", {QT_TRANSLATE_NOOP("FlexText", "%1 Key = Invert or split first and last name")}, false},
    {39, "F6TEXT_SPOSTATELEFONO", {QT_TRANSLATE_NOOP("FlexText", "%1 Key = Move phone number here")}, false},
    {40, "F6TEXT_ISBNRIPRENDIDATI", {QT_TRANSLATE_NOOP("FlexText", "%1 Key = Get book data from internet")}, false},
    {41, "F6TEXT_AUTOPROGRESSIVENUMBER", {QT_TRANSLATE_NOOP("FlexText", "%1 Key = Autoprogressive number")}, false},
    {42, "DOCUMENTFILE_USERSCHECKS", {QT_TRANSLATE_NOOP("FlexText", "_checks.js")}, false},
};
// clang-format on
} // namespace

// Checks the order of this table alone, at compile time. A number changed only in the header's
// enum would still compile, and that name would then fetch another row's text or none, so change
// the enum and the table together.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Qt looks translations up by context and source text, not by row id. Rows with the same English
// text, such as 3 and 21 ("Groups;Groups") or 0 and 37 ("Flex"), therefore share one translation;
// to translate them differently, their source texts must differ.
FlexText::FlexText(int id, int number)
{
    // The context must stay the same as the one in the QT_TRANSLATE_NOOP entries, since the
    // translation tools file the texts under that name. The row count is computed from the array,
    // so adding a row needs no change here.
    CaricaRiga("FlexText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
