#include "testunit/base/reportview_test.h"

#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/textview.h"
#include "report/documentnode.h"
#include "testunit/comparewhere.h"

#include <QtTest/QTest>

#include <initializer_list>
#include <utility>

void TestTextView::init()
{
    m_documento = new Report::DocumentNode(QStringLiteral("test word break"));
    m_foglio = new Report::CssStyleSheet;
}

void TestTextView::cleanup()
{
    delete m_documento;
    m_documento = nullptr;
    delete m_foglio;
    m_foglio = nullptr;
}

void TestTextView::testWordBreak()
{
    const Report::TextView textView(m_documento, m_foglio, nullptr);
    // A line breaks before a blank, after a hyphen, and after a full stop or
    // comma not followed by a digit; the nearest break at or before the
    // position, else the first after it, else the length of the text.
    const struct
    {
        const char *testString;
        std::initializer_list<std::pair<int, int>> posizioni;
    } casi[] = {
        {"Una casa. Una citt\xe0.", {{6, 3}, {8, 3}, {9, 9}, {0, 3}, {19, 13}, {20, 20}, {21, 20}, {1, 3}}},
        {"Saldo 1000.45 o 1000,34. Test Numeri.", {{12, 5}, {13, 13}, {22, 15}, {24, 24}}},
        {"Cod.TVA", {{6, 4}, {0, 4}, {1, 4}}},
        {"Cod.010", {{6, 7}, {0, 7}, {1, 7}}},
        {"Cod-TVA", {{6, 4}, {0, 4}, {1, 4}}},
    };
    for (const auto &c : casi) {
        const QString testString = QString::fromLatin1(c.testString);
        for (const auto &p : c.posizioni) {
            const QByteArray dove = '"' + testString.toUtf8() + "\" at " + QByteArray::number(p.first);
            QCOMPARE_AT(dove, textView.WordBreak(testString, p.first), p.second);
        }
    }
}
