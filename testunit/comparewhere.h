#pragma once

#include <QByteArray>
#include <QtTest/QTest>

// QCOMPARE and QVERIFY for the rows of a table of cases: the expression text
// starts with the row's label, so a failure says which row it was.
#define QCOMPARE_AT(where, actual, expected)                                                      \
    do {                                                                                          \
        if (!QTest::qCompare(actual, expected,                                                    \
                             (QByteArray(where) + QByteArrayLiteral(": ") + #actual).constData(), \
                             #expected, __FILE__, __LINE__))                                      \
            return;                                                                               \
    } while (false)

#define QVERIFY_AT(where, statement)                                                              \
    do {                                                                                          \
        if (!QTest::qVerify(static_cast<bool>(statement),                                         \
                            (QByteArray(where) + QByteArrayLiteral(": ") + #statement).constData(), \
                            "", __FILE__, __LINE__))                                              \
            return;                                                                               \
    } while (false)
