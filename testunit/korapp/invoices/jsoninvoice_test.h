#pragma once

#include "korapp/invoices/jsoninvoice.h"
#include "testunit/testtostring.h"

#include <QObject>
#include <QtTest/QTest>

// Self-test of the JSON invoice model: parsing, one item's arithmetic, item
// lists with their sums and total rows. Everything is built in memory.
class TestJSonInvoice : public QObject
{
    Q_OBJECT

private slots:
    void testParseInvoice();
    void testInvoiceItem();
    void testInvoiceItemList();
    void testInvoiceItemListTotals();
};

namespace QTest {
// A triple prints as "[without VAT,VAT,with VAT]", zero as "0".
template<>
inline char *toString(const JsonVatAmounts &importi)
{
    const QString testo = QStringLiteral("[%1,%2,%3]")
                              .arg(importi.GetAmountVatExclusive().GetAsQString(true),
                                   importi.GetAmountVat().GetAsQString(true),
                                   importi.GetAmountVatInclusive().GetAsQString(true));
    return qstrdup(testo.toUtf8().constData());
}

inline bool qCompare(const JsonVatAmounts &t1,
                     const JsonVatAmounts &t2,
                     const char *actual,
                     const char *expected,
                     const char *file,
                     int line)
{
    return compare_helper(t1 == t2, "Compared values are not the same", toString(t1), toString(t2),
                          actual, expected, file, line);
}
} // namespace QTest
