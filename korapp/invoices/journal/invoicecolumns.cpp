/*
 * Holds the catalogue of the columns of the invoice journal table: for each id a translatable
 * text, a field type and two further numbers. The constructor looks the id up and loads the
 * definition into the ColumnDef base, which then makes the view's column.
 * JournalInvoices::CreateTable() walks the ids from CD_REFCOUNTERPARTY to CD_STATUS one by one, so
 * the catalogue must stay without gaps.
 */
#include "korapp/invoices/journal/invoicecolumns.h"

#include "base/table/tipodefcampo.h"

#include <QCoreApplication>

#include <iterator>

namespace {
// Must stay equal to the literal in the QT_TRANSLATE_NOOP rows: the texts are collected for
// translation under that literal, and a different context here would not find them.
constexpr const char *kContext = "InvoiceColumns";

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {12000, "CD_REFCOUNTERPARTY", QT_TRANSLATE_NOOP("InvoiceColumns", "CounterpartyId;Counterparty Id;Counterparty Id"), TipoDefCampo::TESTO, 5, 0},
    {12001, "CD_REFINVOICE", QT_TRANSLATE_NOOP("InvoiceColumns", "Invoice;Invoice;Invoice"), TipoDefCampo::TESTO, 5, 0},
    {12002, "CD_OBJECTTYPE", QT_TRANSLATE_NOOP("InvoiceColumns", "ObjectType;Object Type;Object Type"), TipoDefCampo::TESTO, 5, 0},
    {12003, "CD_OBJECTINDEX", QT_TRANSLATE_NOOP("InvoiceColumns", "ObjectIndex;Object Index;Object Index"), TipoDefCampo::TESTO, 5, 0},
    {12004, "CD_JSONDATA", QT_TRANSLATE_NOOP("InvoiceColumns", "ObjectJSonData;Object Json Content;Object Json Content"), TipoDefCampo::TESTO, 0x10000, 0},
    {12005, "CD_DATE", QT_TRANSLATE_NOOP("InvoiceColumns", "Date;Date;Date"), TipoDefCampo::DATA, 5, 0},
    {12006, "CD_DESCRIPTION", QT_TRANSLATE_NOOP("InvoiceColumns", "Description;Description;Description"), TipoDefCampo::TESTO, 5, 0},
    {12007, "CD_DEBITCURRENCY", QT_TRANSLATE_NOOP("InvoiceColumns", "Debit;Debit;Debit"), TipoDefCampo::IMPORTO, 5, 0},
    {12008, "CD_CREDITCURRENCY", QT_TRANSLATE_NOOP("InvoiceColumns", "Credit;Credit;Credit"), TipoDefCampo::IMPORTO, 5, 0},
    {12009, "CD_BALANCECURRENCY", QT_TRANSLATE_NOOP("InvoiceColumns", "Balance;Balance;Balance"), TipoDefCampo::IMPORTO, 5, 0},
    {12010, "CD_CURRENCY", QT_TRANSLATE_NOOP("InvoiceColumns", "Currency;Currency;Currency"), TipoDefCampo::TESTO, 5, 0},
    {12011, "CD_INVOICEEXPECTEDDATE", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceExpectedDate;Inv.Expected Date;Invoice Expected Date"), TipoDefCampo::DATA, 5, 0},
    {12012, "CD_INVOICEDUEDATE", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceDueDate;Inv.Due Date;Invoice Due Date"), TipoDefCampo::DATA, 5, 0},
    {12013, "CD_INVOICEDUEPERIOD", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceDuePeriod;Inv.Due Period;Invoice Due Period"), TipoDefCampo::TESTO, 5, 0},
    {12014, "CD_INVOICEDAYSPASTDUE", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceDaysPastDue;Inv.Due Days;Invoice Days Past Due"), TipoDefCampo::TESTO, 5, 0},
    {12015, "CD_INVOICEPAYMENTDATE", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoicePaymentDate;Inv.Paym. Date;Invoice Payment Date"), TipoDefCampo::DATA, 5, 0},
    {12016, "CD_INVOICELASTREMINDER", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceLastReminder;Last Reminder;Invoice Last Reminder"), TipoDefCampo::TESTO, 5, 0},
    {12017, "CD_INVOICELASTREMINDERDATE", QT_TRANSLATE_NOOP("InvoiceColumns", "InvoiceLastReminderDate; Last Reminder Date; Invoice Last Reminder Date"), TipoDefCampo::DATA, 5, 0},
    {12018, "CD_STATUS", QT_TRANSLATE_NOOP("InvoiceColumns", "Status;Status;Status"), TipoDefCampo::TESTO, 5, 0},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

// An object stands for one column; CreateTable() makes one for an id, calls createColumn() on it
// and drops it.
InvoiceColumns::InvoiceColumns(int id, int number)
{
    // The count comes from the array itself. A new column needs a row at its place in id order and
    // a value in the enum; one placed after CD_STATUS also needs the end of the loop in
    // CreateTable() moved.
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), id, number);
}
