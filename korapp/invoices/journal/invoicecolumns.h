#pragma once

#include "base/table/columndef.h"

// The columns of the journal of invoices, ids 12000 to 12018. Texts
// "Name;Header;Description" are translated in the context "InvoiceColumns".
class InvoiceColumns : public ColumnDef
{
public:
    enum Id : int {
        CD_REFCOUNTERPARTY = 12000,
        CD_REFINVOICE = 12001,
        CD_OBJECTTYPE = 12002,
        CD_OBJECTINDEX = 12003,
        CD_JSONDATA = 12004,
        CD_DATE = 12005,
        CD_DESCRIPTION = 12006,
        CD_DEBITCURRENCY = 12007,
        CD_CREDITCURRENCY = 12008,
        CD_BALANCECURRENCY = 12009,
        CD_CURRENCY = 12010,
        CD_INVOICEEXPECTEDDATE = 12011,
        CD_INVOICEDUEDATE = 12012,
        CD_INVOICEDUEPERIOD = 12013,
        CD_INVOICEDAYSPASTDUE = 12014,
        CD_INVOICEPAYMENTDATE = 12015,
        CD_INVOICELASTREMINDER = 12016,
        CD_INVOICELASTREMINDERDATE = 12017,
        CD_STATUS = 12018,
    };

    // An id the catalogue lacks leaves the data-field number at -1.
    explicit InvoiceColumns(int id, int number = -1);
};
