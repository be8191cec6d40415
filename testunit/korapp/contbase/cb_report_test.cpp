/*
 * Checks a flag text whose entries are separated by ";" and are a bare code, a code with "=" and a
 * value, or a code with digits right after it. Each function builds its own VariabileFlags, from a
 * literal or empty, changes or parses it, and reads the outcome back through the getters, so the
 * functions need no order among them. Codes are often written in one case and asked for in
 * another, and entries not touched are read again to show that a change stays within its own
 * entry.
 */
#include "testunit/korapp/contbase/cb_report_test.h"

#include "korapp/contbase/report/variabileflags.h"

#include <QStringList>
#include <QtTest/QTest>

void TestVariabileFlags::testCancellaFlag()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No;Ufficio"));
    // The entry at the head of the text goes first; the two reads of Tetto and ufficio that follow
    // show that its neighbours kept their value and presence.
    varReport.CancellaFlag("CASA");
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    QCOMPARE(varReport.GetStringFlag("Tetto"), QString("No"));
    QVERIFY(varReport.GetBooleanFlag("ufficio"));
    // Codes ignore case in removals too.
    varReport.CancellaFlag("ufficio");
    QVERIFY(!varReport.GetBooleanFlag("ufficio"));
    QCOMPARE(varReport.GetStringFlag("Tetto"), QString("No"));
    varReport.CancellaFlag("tetto");
    // CASA is already gone since the first removal, so this covers removing a code that is absent,
    // here from a text with no entries left.
    varReport.CancellaFlag("CASA");
    QVERIFY(!varReport.GetBooleanFlag("ufficio"));
}

void TestVariabileFlags::testGetBooleanFlag()
{
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=NO;Ufficio"));
    QVERIFY(varReport.GetBooleanFlag("CASA"));
    QVERIFY(varReport.GetBooleanFlag("casa"));
    QVERIFY(varReport.GetBooleanFlag("UFFICIO"));
    // The value is "NO" and the answer is still true: the boolean read tells that the code is
    // present, not what its value says.
    QVERIFY(varReport.GetBooleanFlag("TETTO"));
    // A prefix or an extension is another code.
    QVERIFY(!varReport.GetBooleanFlag("HOTEL"));
    QVERIFY(!varReport.GetBooleanFlag("CAS"));
    QVERIFY(!varReport.GetBooleanFlag("CASAX"));
    QVERIFY(!varReport.GetBooleanFlag("u"));
}

void TestVariabileFlags::testGetListFlag()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList listaValori;
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    // QCOMPARE wants both sides of one type, and in Qt 6 size() is wider than int, hence the cast.
    QCOMPARE((int)listaValori.size(), 3);
    QStringList::const_iterator valueIter = listaValori.constBegin();
    QCOMPARE(*valueIter, QString("No"));
    ++valueIter;
    QCOMPARE(*valueIter, QString("Si"));
    ++valueIter;
    QCOMPARE(*valueIter, QString("Forse"));

    // A new text drops every earlier entry.
    listaValori.clear();
    varReport.SetFlags(QStringLiteral("CASA;TETTO=Si"), true);
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    // The list was emptied before the call, so a count of 1 proves that No and Forse left the
    // flags, whether the getter replaces or appends to its output.
    QCOMPARE((int)listaValori.size(), 1);
    QCOMPARE(listaValori.front(), QString("Si"));
}

void TestVariabileFlags::testGetStringFlag()
{
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=No;Ufficio=1"));
    // A present code without a value and an absent code such as "tetton" both give an empty text,
    // so only GetBooleanFlag can tell them apart.
    QCOMPARE(varReport.GetStringFlag("CASA"), QString());
    QCOMPARE(varReport.GetStringFlag("UFFICIO"), QString("1"));
    QCOMPARE(varReport.GetStringFlag("TETTO"), QString("No"));
    QCOMPARE(varReport.GetStringFlag("tetto"), QString("No"));
    QCOMPARE(varReport.GetStringFlag("tetton"), QString());
    QCOMPARE(varReport.GetStringFlag("tett"), QString());
}

void TestVariabileFlags::testGetIntFlag()
{
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=-5;GR22;Ufficio=1"));
    // The start value differs from the expected 0, so a read that returned true without writing
    // its output would fail.
    int value = -1;
    // A bare code reads as 0.
    QVERIFY(varReport.GetIntFlag("CASA", value));
    QCOMPARE(value, 0);
    QVERIFY(varReport.GetIntFlag("UFFICIO", value));
    QCOMPARE(value, 1);
    // Set back to -1 so that neither the 1 just read nor an untouched output can pass for the -5
    // expected next.
    value = -1;
    QVERIFY(varReport.GetIntFlag("tetto", value));
    QCOMPARE(value, -5);
    // Digits right after the code are its value.
    QVERIFY(varReport.GetIntFlag("gr", value));
    QCOMPARE(value, 22);
    // A failed read leaves the output as it was.
    QVERIFY(!varReport.GetIntFlag("GRS", value));
    QCOMPARE(value, 22);
}

void TestVariabileFlags::testListFlagAdd()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList listaValori;
    // A new value goes to the end of the list: No,Si,Forse becomes No,Si,Forse,Parziale, which is
    // why back() is read.
    varReport.ListFlagAdd("tetto", QStringLiteral("Parziale"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE(listaValori.back(), QString("Parziale"));

    // A value already in the list is not added again.
    listaValori.clear();
    varReport.ListFlagAdd("tetto", QStringLiteral("Si"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    // Three values from the literal plus Parziale make 4; a second Si would make 5.
    QCOMPARE((int)listaValori.size(), 4);
    QCOMPARE(listaValori.back(), QString("Parziale"));

    // An absent flag is created.
    listaValori.clear();
    varReport.SetFlags(QString(), true);
    // The byte f9 is "ù" in Latin-1; the escape with fromLatin1 keeps the text independent of the
    // source file's encoding.
    varReport.ListFlagAdd("vuoto", QString::fromLatin1("non-pi\xf9"));
    QVERIFY(varReport.GetListFlag("vuoto", listaValori));
    QCOMPARE((int)listaValori.size(), 1);
    QCOMPARE(listaValori.front(), QString::fromLatin1("non-pi\xf9"));
}

void TestVariabileFlags::testListFlagRemove()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList listaValori;
    // Removing a value ignores its case.
    varReport.ListFlagRemove("tetto", QStringLiteral("no"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE((int)listaValori.size(), 2);
    QCOMPARE(listaValori.front(), QString("Si"));
    QCOMPARE(listaValori.back(), QString("Forse"));

    listaValori.clear();
    varReport.ListFlagRemove("tetto", QStringLiteral("si"));
    varReport.ListFlagRemove("tetto", QStringLiteral("forse"));
    // The return value is left unchecked, so the test does not settle what the getter answers for
    // a code whose list is empty.
    varReport.GetListFlag("TETTO", listaValori);
    QCOMPARE((int)listaValori.size(), 0);
    // The code stays, with an empty list.
    QVERIFY(varReport.GetBooleanFlag("TETTO"));
}

void TestVariabileFlags::testSetBooleanFlag()
{
    VariabileFlags varReport;
    // Clearing a code that was never set must not create it.
    varReport.SetBooleanFlag("CASA", false);
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    varReport.SetBooleanFlag("CASA", true);
    QVERIFY(varReport.GetBooleanFlag("CASA"));
    varReport.SetBooleanFlag("UFFICIO", true);
    QVERIFY(varReport.GetBooleanFlag("CASA"));
    QVERIFY(varReport.GetBooleanFlag("UFFICIO"));
    // Only the entry of CASA may go; UFFICIO, added after it, is read again below.
    varReport.SetBooleanFlag("CASA", false);
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    QVERIFY(varReport.GetBooleanFlag("UFFICIO"));
}

void TestVariabileFlags::testSetIntegerFlag()
{
    VariabileFlags varReport;
    int value = -1;
    varReport.SetIntegerFlag("AZ", 999);
    QVERIFY(varReport.GetIntFlag("AZ", value));
    QCOMPARE(value, 999);
    varReport.SetIntegerFlag("tetto", -45);
    QVERIFY(varReport.GetIntFlag("TETTO", value));
    QCOMPARE(value, -45);
    // Writing a code that exists replaces its value, 999 by 33, and the -45 of the other code must
    // survive the change.
    varReport.SetIntegerFlag("AZ", 33);
    QVERIFY(varReport.GetIntFlag("AZ", value));
    QCOMPARE(value, 33);
    QVERIFY(varReport.GetIntFlag("TETTO", value));
    QCOMPARE(value, -45);
}

void TestVariabileFlags::testSetStringFlag()
{
    VariabileFlags varReport;
    // Values keep their case.
    varReport.SetStringFlag("TESTO", QStringLiteral("aBc"));
    QCOMPARE(varReport.GetStringFlag("testo"), QString("aBc"));
    // The text starts like a number and holds a space; it has to come back character for
    // character, not cut to -4.
    varReport.SetStringFlag("tetto", QStringLiteral("-4 5"));
    QCOMPARE(varReport.GetStringFlag("TETTO"), QString("-4 5"));
    varReport.SetStringFlag("AZ", QStringLiteral("33"));
    QCOMPARE(varReport.GetStringFlag("AZ"), QString("33"));
    QCOMPARE(varReport.GetStringFlag("TETTO"), QString("-4 5"));
}
