/*
 * Checks the text, number, date, time and amount conversions of CStringNumero and the text helpers
 * of CStringTesto through Qt Test slots, together with a few plain QString calls. Numbers and
 * dates meet in one neutral text form, with '.' as the decimal point and dates as yyyymmdd, and
 * several slots turn a text into that form and then write it back. A failed QCOMPARE or QVERIFY
 * returns from its slot at once, so the later checks of that slot do not run. Most slots use local
 * values; international() changes the shared ImpostazioniInternazionali and relies on a guard
 * object to bring the system settings back.
 */
#include "testunit/system/cstringnumero_test.h"

#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/impostazioniinternazionali.h"
#include "system/langmodule.h"
#include "testunit/testtostring.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <QtTest/QTest>

namespace {

// Builds a text of consecutive UTF-16 code units from a first one, so that a whole set of digits
// can be given by its zero. Codici(0xFF10, 10) gives U+FF10 to U+FF19. A count of zero or less
// leaves the text empty.
QString Codici(char16_t primo, int quanti)
{
    QString testo;
    // The sum primo + i is an int, so it is cast back to char16_t before it becomes a QChar. One
    // QChar holds one code unit, which limits this helper to characters that need no surrogate
    // pair.
    for (int i = 0; i < quanti; ++i)
        testo.append(QChar(static_cast<char16_t>(primo + i)));
    return testo;
}

// Restores the shared settings from the system however the slot ends.
struct RipristinaImpostazioni
{
    // Being a destructor, it also runs when a failed QCOMPARE leaves the slot early, which a plain
    // call at the end of the slot would not do. It does not save what was set before: the settings
    // are read again from the system.
    ~RipristinaImpostazioni()
    {
        // Shared() is tested for null first, so the guard can also be left when there are no
        // shared settings; in that case nothing is restored.
        if (ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared())
            impostazioni->SetFromSystem();
    }
};

// Puts the shared settings on one language and country, so that the expected texts do not depend
// on the machine's own locale. The change stays in force for whatever runs next, so a slot that
// calls this needs a RipristinaImpostazioni declared before the first call.
void ImpostaLocale(QLocale::Language lingua, QLocale::Country paese)
{
    // With no shared settings the call does nothing and reports nothing; a wrong locale would then
    // show only in the comparisons that follow.
    if (ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared())
        impostazioni->SetFromLocale(QLocale(lingua, paese));
}

} // namespace

// Checks that a blank and ';' both start a new word, while '_' does not: "qu_a" becomes "Qu_a" and
// not "Qu_A". The flag decides what happens to the letters after the first of a word.
void TestCStringNumero::camelCase()
{
    // The letter after '_' keeps its case unless the rest goes to lower case.
    QString cs1 = CStringTesto::GetCamelCasedString(QString("apertura dopo;qu_a"), false);
    QCOMPARE(cs1, QString("Apertura Dopo;Qu_a"));
    // With false the other letters are left as they are, so a text all in capitals stays in
    // capitals and only the 'q' after ';' changes.
    cs1 = CStringTesto::GetCamelCasedString(QString("APERTURA DOPO;qu_a"), false);
    QCOMPARE(cs1, QString("APERTURA DOPO;Qu_a"));
    // With true the letters after the first go to lower case, so "APERTURA DOPO" gives the same
    // result as "apertura dopo" did above.
    cs1 = CStringTesto::GetCamelCasedString(QString("APERTURA DOPO;qu_a"), true);
    QCOMPARE(cs1, QString("Apertura Dopo;Qu_a"));
}

// Checks that digits of other scripts become the ASCII digits with their order and count kept.
// Three sets are tried: fullwidth digits from U+FF10, Arabic-Indic digits from U+0660 and the
// extended Arabic-Indic digits from U+06F0.
void TestCStringNumero::chineseNumberToOccidental()
{
    // The fullwidth minus U+FF0D is put in front to check that the sign is converted too and not
    // dropped: eleven characters go in and the eleven of "-0123456789" come out.
    QString ch = QChar(0xFF0D) + Codici(0xFF10, 10);
    QCOMPARE(CStringNumero::LocalNumberToAnsiNumber(ch), QString("-0123456789"));
    ch = Codici(0x0660, 10);
    QCOMPARE(CStringNumero::LocalNumberToAnsiNumber(ch), QString("0123456789"));
    ch = Codici(0x06F0, 10);
    QCOMPARE(CStringNumero::LocalNumberToAnsiNumber(ch), QString("0123456789"));
}

// Checks the order given by compareString. Only the sign of the result is tested, since the caller
// may rely on less than, equal or greater than zero but not on a given value. The third argument
// true makes case count; without it case counts as well, as the accented pairs at the end show.
// Many pairs are checked both ways round, so that a result right in one direction alone does not
// pass.
void TestCStringNumero::compareString()
{
    // Empty texts sort before every other text, a blank included.
    QVERIFY(CStringTesto::compareString(QString(), QString()) == 0);
    // The null text is on the left here and on the right in the checks below, so the sign has to
    // turn with the order of the arguments.
    QVERIFY(CStringTesto::compareString(QString(), QString(" ")) < 0);
    QVERIFY(CStringTesto::compareString(QString(), QString("4")) < 0);
    QVERIFY(CStringTesto::compareString(QString(), QString("X")) < 0);
    QVERIFY(CStringTesto::compareString(QString(" "), QString()) > 0);
    QVERIFY(CStringTesto::compareString(QString("4"), QString()) > 0);
    QVERIFY(CStringTesto::compareString(QString("X"), QString()) > 0);

    // Digits in the order of their value, before every letter.
    QVERIFY(CStringTesto::compareString(QString("0"), QString("0"), true) == 0);
    // Digit against digit and digit against letter are tried with the lowest, a middle and the
    // highest digit, so both ends of the range 0 to 9 are covered.
    QVERIFY(CStringTesto::compareString(QString("0"), QString("2"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("0"), QString("9"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("0"), QString("X"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("3"), QString("0"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("3"), QString("2"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("3"), QString("3"), true) == 0);
    QVERIFY(CStringTesto::compareString(QString("3"), QString("9"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("3"), QString("X"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("9"), QString("0"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("9"), QString("3"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("9"), QString("9"), true) == 0);
    QVERIFY(CStringTesto::compareString(QString("9"), QString("X"), true) < 0);

    // Letters: lower case first; equal without case.
    QVERIFY(CStringTesto::compareString(QString("a"), QString("9"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("9"), true) > 0);
    // This is the reverse of the order by character code, where 'A' (0x41) comes before 'a'
    // (0x61). Replacing the comparison by a plain one of QString would break this check.
    QVERIFY(CStringTesto::compareString(QString("a"), QString("A"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("A"), true) == 0);
    // The letter decides before its case. By code 'B' (0x42) would come before 'a' (0x61); here
    // "a" comes before "B" just as "A" does.
    QVERIFY(CStringTesto::compareString(QString("a"), QString("B"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("B"), true) < 0);
    // From here the flag is false: the order against digits and between different letters stays
    // the same, and only the pairs that differ in case alone become equal.
    QVERIFY(CStringTesto::compareString(QString("a"), QString("9"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("9"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("a"), QString("A"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("A"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("a"), QString("B"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString("B"), false) < 0);

    // A word between "aaaa" and "cc"; its upper case after it, before the longer word.
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bb"), true) > 0);
    // The length decides before the case: the first two letters match apart from case, and the
    // third 'b' makes "bbb" the greater one. The same holds for "BBB" against "bb" further down.
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BB"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("aaa"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("AAA"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("aaaa"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("AAAA"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bbb"), true) == 0);
    // The letters are the same and so is the length, so case is left to break the tie, with lower
    // case first. "bbb" against "BBBA" below is also less, but there the extra letter decides.
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BBB"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bbba"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BBBA"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("cc"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("CC"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("ccc"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("CCC"), true) < 0);
    // The same words again with the left text in capitals. The signs match those for "bbb" except
    // against "bbb" and "BBB", which shows that case matters only when the letters are otherwise
    // equal.
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bb"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BB"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("aaa"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("AAA"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("aaaa"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("AAAA"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bbb"), true) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BBB"), true) == 0);
    // "BBB" comes before "bbba" although upper case sorts after lower case: the missing fourth
    // letter is weighed first, and case would be looked at only if the words were otherwise alike.
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bbba"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BBBA"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("cc"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("CC"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("ccc"), true) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("CCC"), true) < 0);
    // Without case "bbb" and "BBB" are equal to each other and behave alike against the other
    // words, so the two blocks that follow expect the same signs for both.
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bb"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BB"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("aaa"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("AAA"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("aaaa"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("AAAA"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bbb"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BBB"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("bbba"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("BBBA"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("cc"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("CC"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("ccc"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("bbb"), QString("CCC"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bb"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BB"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("aaa"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("AAA"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("aaaa"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("AAAA"), false) > 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bbb"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BBB"), false) == 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("bbba"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("BBBA"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("cc"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("CC"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("ccc"), false) < 0);
    QVERIFY(CStringTesto::compareString(QString("BBB"), QString("CCC"), false) < 0);

    // Accents weigh before case: "A" before "à".
    QVERIFY(CStringTesto::compareString(QString("a"), QString::fromUtf8("à")) < 0);
    // The literals are read as UTF-8, so this source has to stay in that encoding: in another one
    // the two bytes of an accented letter would no longer arrive as one character.
    QVERIFY(CStringTesto::compareString(QString("a"), QString::fromUtf8("À")) < 0);
    // Upper case "A" comes before lower case "à", so the missing accent counts for more than the
    // capital. If case were weighed first this sign would be the other way round.
    QVERIFY(CStringTesto::compareString(QString("A"), QString::fromUtf8("à")) < 0);
    QVERIFY(CStringTesto::compareString(QString("A"), QString::fromUtf8("À")) < 0);
    // An accented letter stays with its base letter: "à" is before "b", although its code U+00E0
    // is higher than that of 'b', U+0062. An order by code would put it after "z".
    QVERIFY(CStringTesto::compareString(QString("b"), QString::fromUtf8("à")) > 0);
    QVERIFY(CStringTesto::compareString(QString("b"), QString::fromUtf8("À")) > 0);
    QVERIFY(CStringTesto::compareString(QString("B"), QString::fromUtf8("à")) > 0);
    QVERIFY(CStringTesto::compareString(QString("B"), QString::fromUtf8("À")) > 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("à"), QString("a")) > 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("à"), QString::fromUtf8("à")) == 0);
    // With the same letter and the same accent case breaks the tie, lower case first. No third
    // argument is passed, which shows that case counts by default; the next check passes false and
    // gets equality.
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("à"), QString::fromUtf8("À")) < 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("à"), QString::fromUtf8("À"), false)
            == 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("À"), QString("A")) > 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("À"), QString::fromUtf8("À")) == 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("À"), QString::fromUtf8("à")) > 0);
    QVERIFY(CStringTesto::compareString(QString::fromUtf8("À"), QString::fromUtf8("à"), false)
            == 0);
}

// Checks compareStringAlphaNumeric, which takes a run of digits as one number. The first part
// repeats the cases of compareString, since for single digits, words and accents both must give
// the same order. The later parts mix digits with letters, dots and blanks, where the value of a
// run decides. Without the third argument case counts here too.
void TestCStringNumero::compareStringAlphaNumeric()
{
    // Empty texts sort before every other text, a blank included.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(), QString()) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(), QString(" ")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(), QString("4")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(), QString("X")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(" "), QString()) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("4"), QString()) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("X"), QString()) > 0);

    // Digits in the order of their value, before every letter.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("0"), QString("0"), true) == 0);
    // Single digits cannot tell an order by value from an order by character; the cases that can,
    // such as "250" against "4", come further down.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("0"), QString("2"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("0"), QString("9"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("0"), QString("X"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("3"), QString("0"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("3"), QString("2"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("3"), QString("3"), true) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("3"), QString("9"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("3"), QString("X"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("9"), QString("0"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("9"), QString("3"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("9"), QString("9"), true) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("9"), QString("X"), true) < 0);

    // Letters: lower case first; equal without case.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("9"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("9"), true) > 0);
    // Case, length and accent are expected to weigh as in compareString. A change in how digit
    // runs are read must leave this part and the blocks below it as they are.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("A"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("A"), true) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("B"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("B"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("9"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("9"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("A"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("A"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString("B"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString("B"), false) < 0);

    // A word between "aaaa" and "cc"; its upper case after it, before the longer word.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bb"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BB"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("aaa"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("AAA"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("aaaa"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("AAAA"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bbb"), true) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BBB"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bbba"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BBBA"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("cc"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("CC"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("ccc"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("CCC"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bb"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BB"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("aaa"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("AAA"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("aaaa"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("AAAA"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bbb"), true) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BBB"), true) == 0);
    // As in compareString, the extra letter of "bbba" is weighed before the capitals of "BBB", so
    // the shorter word comes first.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bbba"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BBBA"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("cc"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("CC"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("ccc"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("CCC"), true) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bb"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BB"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("aaa"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("AAA"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("aaaa"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("AAAA"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bbb"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BBB"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("bbba"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("BBBA"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("cc"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("CC"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("ccc"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("bbb"), QString("CCC"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bb"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BB"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("aaa"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("AAA"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("aaaa"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("AAAA"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bbb"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BBB"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("bbba"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("BBBA"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("cc"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("CC"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("ccc"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("BBB"), QString("CCC"), false) < 0);

    // Accents weigh before case: "A" before "à".
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString::fromUtf8("à")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a"), QString::fromUtf8("À")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString::fromUtf8("à")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A"), QString::fromUtf8("À")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("b"), QString::fromUtf8("à")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("b"), QString::fromUtf8("À")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("B"), QString::fromUtf8("à")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("B"), QString::fromUtf8("À")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("à"), QString("a")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("à"), QString::fromUtf8("à"))
            == 0);
    // No flag is passed, so case counts and "à" comes before "À"; with false, just below, the two
    // are equal.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("à"), QString::fromUtf8("À"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(
                QString::fromUtf8("à"), QString::fromUtf8("À"), false)
            == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("À"), QString("A")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("À"), QString::fromUtf8("À"))
            == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("À"), QString::fromUtf8("à"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(
                QString::fromUtf8("À"), QString::fromUtf8("à"), false)
            == 0);

    // Digits against letters.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2aaa"), QString("2AAA")) < 0);
    // The leading runs are 2 and 2222, so the first text is less by number and its letters are not
    // reached. Character by character the second place would compare 'a' with '2' and give the
    // opposite sign, because letters come after digits.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2aaa"), QString("2222")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2AAA"), QString("2222")) < 0);
    // At the first place a digit meets a letter and the digit comes first, however large its run
    // is: 2222 comes before "a222".
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2222"), QString("a222")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2222"), QString("A222")) < 0);
    // After the common 'a' the run 222 meets a letter, and digits come first here too. The capital
    // in "A222" changes nothing, because the digit against the letter decides before case.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a222"), QString("aaaa")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a222"), QString("AAAA")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A222"), QString("aaaa")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A222"), QString("AAAA")) < 0);
    // Without case "2aaa" and "2AAA" are equal. The other pairs keep their sign, since numbers or
    // different kinds of character decide them.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2aaa"), QString("2AAA"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2aaa"), QString("2222"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2AAA"), QString("2222"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2222"), QString("a222"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2222"), QString("A222"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a222"), QString("aaaa"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("a222"), QString("AAAA"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A222"), QString("aaaa"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("A222"), QString("AAAA"), false) < 0);

    // Amounts with a currency: the number decides before the currency.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2")) == 0);
    // With equal numbers the text that ends first is the lesser one, so a bare amount stands
    // before the same amount with a currency.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2chf")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2")) > 0);
    // 20 against 2 is decided by value, and the "chf" after the 2 is not weighed. A comparison by
    // character would have to set '0' against 'c' at the second place and would put "20" first.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2chf")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("20chf")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2CHF")) < 0);
    // The numbers are equal, so the currency decides, and 'c' comes before 'u' whatever the case:
    // the sign is the same against "2USD" and "2usd".
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2USD")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2chf")) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2usd")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2CHF")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2USD")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2chf")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2usd")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2chf"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2chf"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("20chf"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2CHF"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2USD"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2chf"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2chf"), QString("2usd"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2CHF"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2USD"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2chf"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20chf"), QString("2usd"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2")) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2chf")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2chf")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("20chf")) < 0);
    // The same pairs with the left currency in capitals. Only those against "2CHF" and "2chf"
    // differ from the lower case ones: equal to the first, greater than the second.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2CHF")) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2USD")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2chf")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2usd")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2CHF")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2USD")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2chf")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2usd")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2"), QString("2chf"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("2chf"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20"), QString("20chf"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2CHF"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2USD"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2chf"), false) == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2CHF"), QString("2usd"), false) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2CHF"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2USD"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2chf"), false) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("20CHF"), QString("2usd"), false) > 0);

    // Runs of digits compare by value.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("X")) < 0);
    // By character '2' comes before '4' and "250" would be less than "4"; by value 250 is greater.
    // This is the shortest pair here that tells the two ways apart.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("4")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("25")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("48")) > 0);
    // The values 249, 250 and 251 are close neighbours of the same length, so the comparison has
    // to go to the last digit of the run and get the right sign on both sides of equality.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("249")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("250")) == 0);
    // The number is the same, and the 'a' left over makes the second text the greater one.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("250a")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("251")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("480")) < 0);
    // A longer run is the greater number: 250 is less than 1000, although its first digit is
    // higher.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("1000")) < 0);
    // 250 is set against 2, and the letter after the 2 is not reached. By character the second
    // place would compare '5' with 'a' and give the opposite sign.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("2a")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("2A")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("250"), QString("A50")) < 0);

    // The first letter decides, 'T' before 'X', and the number inside the text is not reached.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("X")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("0")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("150"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("Testo"))
            > 0);
    // After the common "Testo " the runs are 150 and 48, so the first text is greater. By
    // character '1' comes before '4' and the sign would be the other way round, which makes this a
    // check of runs inside a text and not only at its start.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("Testo 48"))
            > 0);
    // Everything matches up to the end of the shorter text, so the rest, " linee", makes the
    // longer one greater.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("Testo 150"))
        > 0);
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"), QString("Testo 480"))
        < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("Testo 150 linee"))
            == 0);
    // 150 is less than 1000. By character '1' matches '1' and then '5' is above '0', which would
    // give the wrong sign.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("Testo 1000 linee"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("Zzzzz 150 linee"))
            < 0);
    // 'T' comes after 'a' in spite of its lower code (0x54 against 0x61), and the next check shows
    // that the result does not depend on the case flag.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("aaaaa 150 linee"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(
                QString("Testo 150 linee"), QString("aaaaa 150 linee"), false)
            > 0);
    // Letters, blanks and number are all the same, so the capital 'T' alone decides and comes
    // second; with false the two texts are equal.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("testo 150 linee"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(
                QString("Testo 150 linee"), QString("testo 150 linee"), false)
            == 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("Testo 150 linee"),
                                                    QString("zzzzz 150 linee"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(
                QString("Testo 150 linee"), QString("zzzzz 150 linee"), false)
            < 0);

    // After "Testo " a digit meets the 'l' of "linee", and the digit comes first. The second
    // number and the accented "più" are not reached.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("Testo 150 linee più 85 e oltre"),
                                                QString::fromUtf8("Testo linee più e oltre"))
        < 0);
    // The first numbers are both 150, so the comparison goes on through the accented word to the
    // second ones: 85 is above 3, while by character '8' and '3' would happen to give the same
    // sign.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("Testo 150 linee più 85 e oltre"),
                                                QString::fromUtf8("Testo 150 linee più 3 e oltre"))
        > 0);
    // 85 is below 93, and against 14 further down it is above. With the equal pair in between, the
    // second run is tried in all three directions.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("Testo 150 linee più 85 e oltre"),
                                                QString::fromUtf8("Testo 150 linee più 93 e oltre"))
        < 0);
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("Testo 150 linee più 85 e oltre"),
                                                QString::fromUtf8("Testo 150 linee più 85 e oltre"))
        == 0);
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("Testo 150 linee più 85 e oltre"),
                                                QString::fromUtf8("Testo 150 linee più 14 e oltre"))
        > 0);

    // Dotted codes: a dot before a digit, a digit before a letter.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44.1.ZZZZ"), QString("800.44..ZZZZ"))
        > 0);
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44.1.ZZZZ"), QString("800.44..ZZZZ"))
        > 0);
    // After "800.44." the digit 2 meets a dot, and the dot comes first. An empty part of a code
    // therefore stands before a filled one.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44.2.ZZZZ"), QString("800.44..ZZZZ"))
        > 0);
    // The parts before are equal, and 2 against 1 is decided by value.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44.2.ZZZZ"), QString("800.44.1.ZZZZ"))
        > 0);
    // After "800." the letter 'Z' meets the number 44, and the digit comes first. Taken together,
    // these checks give the order 800.44..ZZZZ, 800.44.1.ZZZZ, 800.44.2.ZZZZ, 800.44.ZZZZ,
    // 800.ZZZZ.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.ZZZZ"), QString("800.44..ZZZZ"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.ZZZZ"), QString("800.44.2.ZZZZ"))
            > 0);
    // An empty literal comes before a code just as the null text does before other texts in the
    // first checks.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(""), QString("800.44..ZZZZ")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44..ZZZZ"), QString("")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("800.ZZZZ"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.ZZZZ"), QString("800.44.ZZZZ"))
            > 0);
    // The third part is "ZZZZ" against 2, so the code with letters comes after the one with a
    // number, even though it has fewer parts.
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("800.44.2.ZZZZ"))
        > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("800.ZZZZ"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.ZZZZ"), QString("800.44.ZZZZ"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("800.44.ZZZZ"), QString("800.44.ZZZZ"))
            == 0);
    QVERIFY(
        CStringTesto::compareStringAlphaNumeric(QString("800.44..ZZZZ"), QString("800.44..ZZZZ"))
        == 0);
    // At the first place a dot meets a digit here and a letter in the next check; in both cases
    // the dot comes first.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(".44..ZZZZ"), QString("800.44..ZZZZ"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString(".44..ZZZZ"), QString("XXX.44..ZZZZ"))
            < 0);

    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA45CBD88"))
            == 0);
    // The run 45 is equal, and the letters after it decide: 'B' before 'E' here, 'B' after 'A' in
    // the next check. The comparison has to go on with letters after a number.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA45CED88"))
            < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA45CAD88"))
            > 0);
    // The codes differ only in the case of one letter in the middle, so the capital 'B' makes the
    // first one greater. The next check swaps the two texts and expects the opposite sign.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA45CbD88"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CbD88"), QString("AAAA45CBD88"))
            < 0);
    // 45 against 43 decides before the difference between 'B' and 'b' is weighed.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA43CbD88"))
            > 0);
    // The run is 45 on one side and 4 on the other, so the number decides before the 'C' after it.
    // By character '5' would meet 'C' and the digit would come first, giving the opposite sign.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAAA4CBD88"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA452CBD88"), QString("AAAA4CBD88"))
            > 0);
    // At the fourth place 'A' meets the start of the run 45, and letters come after digits, so the
    // text with more letters before the number is the greater one.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAA45CBD88"), QString("AAA45CBD88"))
            > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("AAAAA45CBD88"), QString("AAAA45CBD88"))
            > 0);

    // The dots split the text into parts that are compared in turn: the first two are equal, and
    // the third decides with 2 against 1.
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.2.2"), QString("2.2.1.2")) > 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.2.2"), QString("2.2.3.2")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.2.2"), QString("2.2.A.2")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.2.2"), QString("2.2.AA.2")) < 0);
    // A number of two digits still comes before a letter, so the length of the run does not matter
    // against "A" or "AA".
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.22.2"), QString("2.2.A.2")) < 0);
    QVERIFY(CStringTesto::compareStringAlphaNumeric(QString("2.2.22.2"), QString("2.2.AA.2")) < 0);
}

// Checks the prefix test of QString itself, without CStringTesto, for an empty text, a short word
// and a text that starts with a mark. All the calls are case sensitive.
void TestCStringNumero::compareStringInizioUguale()
{
    // The empty literal is empty but not null.
    QString cs;
    cs = QString("");
    // An empty prefix matches at the start of an empty text; a blank or a letter does not, since
    // there is no character to compare it with.
    QCOMPARE(cs.startsWith("", Qt::CaseSensitive), true);
    QCOMPARE(cs.startsWith(" ", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("c", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("dd", Qt::CaseSensitive), false);

    cs = QString("xxxx");
    QCOMPARE(cs.startsWith("", Qt::CaseSensitive), true);
    QCOMPARE(cs.startsWith("x", Qt::CaseSensitive), true);
    QCOMPARE(cs.startsWith("X", Qt::CaseSensitive), false);
    // A prefix longer than the text does not match, even though all its characters are the same
    // 'x' as in the text.
    QCOMPARE(cs.startsWith("xxxxxxx", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("a", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("aa", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("aaa", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith(":", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith(":25:", Qt::CaseSensitive), false);

    cs = QString("Electricity");
    QCOMPARE(cs.startsWith("", Qt::CaseSensitive), true);
    QCOMPARE(cs.startsWith("E", Qt::CaseSensitive), true);
    // The first letter is a capital, so 'e' does not match. "Ee" fails in another way, at its
    // second letter, where the text has 'l'.
    QCOMPARE(cs.startsWith("e", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("ee", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("Ee", Qt::CaseSensitive), false);
    QCOMPARE(cs.startsWith("Eee", Qt::CaseSensitive), false);

    cs = QString(":25:8934223:42352345");
    QCOMPARE(cs.startsWith(":", Qt::CaseSensitive), true);
    // The whole mark, with its closing colon, has to match, which keeps ":25:" apart from a longer
    // number after the first colon.
    QCOMPARE(cs.startsWith(":25:", Qt::CaseSensitive), true);
}

// Checks how an integer becomes text. The flag matters for zero alone: with false it gives an
// empty text and with true "0". QCOMPARE takes a null and an empty QString as equal, so the check
// against QString() does not say which of the two comes back.
void TestCStringNumero::convFromli()
{
    QString cs1 = CStringNumero::ConvFromli(15, false);
    QCOMPARE(cs1, QString("15"));
    cs1 = CStringNumero::ConvFromli(-15, false);
    QCOMPARE(cs1, QString("-15"));
    cs1 = CStringNumero::ConvFromli(0, false);
    QCOMPARE(cs1, QString());
    cs1 = CStringNumero::ConvFromli(0, true);
    QCOMPARE(cs1, QString("0"));
}

// Checks decimals to text and back. One CArrotonda is changed step by step, first half up with two
// decimals, then with none, then the compatibility mode and at last half even, so each block
// depends on the settings made just before it and cannot be moved alone.
void TestCStringNumero::convToFromNum()
{
    CArrotonda arrot;
    arrot.SetDecimals(2);
    arrot.SetMode(CArrotonda::ARROT_HALF_UP);
    CDecimal dec;
    QString cs1;

    // 123.405 is a tie and goes up to 123.41. Half even, further down, gives 123.40 for the same
    // number, so CDecimal must take the double 123.405 as exactly that decimal value and not as
    // its binary neighbour.
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.405), arrot, false);
    QCOMPARE(cs1, QString("123.41"));
    // The text is filled up to the number of decimals asked for: 123.4 gives "123.40".
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.4), arrot, false);
    QCOMPARE(cs1, QString("123.40"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.415), arrot, false);
    QCOMPARE(cs1, QString("123.42"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.425), arrot, false);
    QCOMPARE(cs1, QString("123.43"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.355018587), arrot, false);
    QCOMPARE(cs1, QString("123.36"));
    // The third decimal is 4, so half up leaves -22.29. The compatibility mode below gives another
    // result for this same number.
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(-22.294981412639405), arrot, false);
    QCOMPARE(cs1, QString("-22.29"));
    // Rounds to the nearest multiple of the step: 123.405 / 0.05 is 2468.1, which goes to 2468 and
    // gives 123.40. For 123.43 the quotient is 2468.6, which goes to 2469 and gives 123.45.
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(123.405), arrot, QString("0.05"), false);
    QCOMPARE(cs1, QString("123.40"));
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(123.43), arrot, QString("0.05"), false);
    QCOMPARE(cs1, QString("123.45"));
    // A step above one rounds the integer part: 12.3405 tens go to 12, hence 120. The two decimals
    // of arrot are still written, as "120.00".
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(123.405), arrot, QString("10"), false);
    QCOMPARE(cs1, QString("120.00"));
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(152.43), arrot, QString("10"), false);
    QCOMPARE(cs1, QString("150.00"));

    // With no decimals the point is not written either: 123.5 gives "124" and not "124.". The
    // steps of ten give the same values as before, without ".00".
    arrot.SetDecimals(0);
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.5), arrot, false);
    QCOMPARE(cs1, QString("124"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.2), arrot, false);
    QCOMPARE(cs1, QString("123"));
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(123.405), arrot, QString("10"), false);
    QCOMPARE(cs1, QString("120"));
    cs1 = CStringNumero::ConvFromDecimalNearest(CDecimal(152.43), arrot, QString("10"), false);
    QCOMPARE(cs1, QString("150"));

    // Four decimals half even first: -22.2950, then half up to -22.30.
    arrot.SetDecimals(2);
    // For 123.355018587 the two roundings change nothing against plain half up: four decimals give
    // 123.3550, and then 123.36. The negative number after it is the one that tells the modes
    // apart, with -22.30 here and -22.29 above.
    arrot.SetMode(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.355018587), arrot, false);
    QCOMPARE(cs1, QString("123.36"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(-22.294981412639405), arrot, false);
    QCOMPARE(cs1, QString("-22.30"));

    // The decimals are still 2 from the block before; only the mode changes here.
    arrot.SetMode(CArrotonda::ARROT_HALF_EVEN);
    // A tie goes to the even last digit: 123.405 gives .40 because 0 is even, 123.415 gives .42
    // because 1 is odd, and 123.425 gives .42 because 2 is even. Half up gave .41, .42 and .43 for
    // the same three.
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.405), arrot, false);
    QCOMPARE(cs1, QString("123.40"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.4), arrot, false);
    QCOMPARE(cs1, QString("123.40"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.415), arrot, false);
    QCOMPARE(cs1, QString("123.42"));
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(123.425), arrot, false);
    QCOMPARE(cs1, QString("123.42"));
    // This number has 16 digits and lies below 2 to the power 53, so a double still holds it
    // exactly and the expected text can ask for each digit.
    cs1 = CStringNumero::ConvFromDecimal(CDecimal(1234567890123456.0), arrot, false);
    QCOMPARE(cs1, QString("1234567890123456.00"));
    // A number of 32 digits is beyond what a double can hold, so it has to be set from text. All
    // the digits must come back, which shows that the way to text does not pass through a double.
    dec.SetFromString("123456789012345678901234567890.12");
    cs1 = CStringNumero::ConvFromDecimal(dec, arrot, false);
    QCOMPARE(cs1, QString("123456789012345678901234567890.12"));
    dec.SetFromString("123456789012345678901234567890.123");
    cs1 = CStringNumero::ConvFromDecimal(dec, arrot, false);
    QCOMPARE(cs1, QString("123456789012345678901234567890.12"));
    // 33 integer digits and 2 decimals do not fit in 34 digits.
    dec.SetFromString("123456789012345678901234567890123");
    // The answer is an empty text and not a number with digits lost, so a caller can tell that the
    // value could not be written.
    cs1 = CStringNumero::ConvFromDecimal(dec, arrot, false);
    QCOMPARE(cs1, QString());

    // One text goes through the four conversions from text. The integer ones must accept a point
    // followed by zeros and not stop with an error at it. The expected values are written as 1L,
    // 1, 1.0 and CDecimal(1) so that both sides of QCOMPARE have the same type.
    cs1 = QString("1.00000000");
    QCOMPARE(CStringNumero::ConvToli(cs1), 1L);
    QCOMPARE(CStringNumero::ConvToi(cs1), 1);
    QCOMPARE(CStringNumero::ConvTod(cs1), 1.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(1));
    // The same with a sign, since the minus has to pass through all four conversions; the texts
    // without decimals follow at the end.
    cs1 = QString("-1.00000000");
    QCOMPARE(CStringNumero::ConvToli(cs1), -1L);
    QCOMPARE(CStringNumero::ConvToi(cs1), -1);
    QCOMPARE(CStringNumero::ConvTod(cs1), -1.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(-1));
    cs1 = QString("123.00000000");
    QCOMPARE(CStringNumero::ConvToli(cs1), 123L);
    QCOMPARE(CStringNumero::ConvToi(cs1), 123);
    QCOMPARE(CStringNumero::ConvTod(cs1), 123.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(123));
    cs1 = QString("-123.00000000");
    QCOMPARE(CStringNumero::ConvToli(cs1), -123L);
    QCOMPARE(CStringNumero::ConvToi(cs1), -123);
    QCOMPARE(CStringNumero::ConvTod(cs1), -123.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(-123));
    cs1 = QString("123");
    QCOMPARE(CStringNumero::ConvToli(cs1), 123L);
    QCOMPARE(CStringNumero::ConvToi(cs1), 123);
    QCOMPARE(CStringNumero::ConvTod(cs1), 123.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(123));
    cs1 = QString("-123");
    QCOMPARE(CStringNumero::ConvToli(cs1), -123L);
    QCOMPARE(CStringNumero::ConvToi(cs1), -123);
    QCOMPARE(CStringNumero::ConvTod(cs1), -123.0);
    QCOMPARE(CStringNumero::ConvToDecimal(cs1), CDecimal(-123));
}

// Checks how a date typed by hand becomes yyyymmdd. The three numbers at the end are a year, a
// month and a day that stand in for fields the text does not give or that cannot be read. The
// pattern gives the order of the fields, while its separators need not be those of the text.
void TestCStringNumero::ConvIntDateToSNum()
{
    const QString formato("dd-mm-yy");
    QString cs1;
    // Without separators the text is cut by the widths in the pattern: "01", "03" and "2004" are
    // put together as 20040301.
    cs1 = CStringNumero::ConvIntDateToSNum(QString("01032004"), QString("ddmmyyyy"), 2003, 10, 11);
    QCOMPARE(cs1, QString("20040301"));
    // A year of two digits gets its century: 04 becomes 2004.
    cs1 = CStringNumero::ConvIntDateToSNum(QString("040301"), QString("yymmdd"), 2003, 10, 11);
    QCOMPARE(cs1, QString("20040301"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("20040301"), QString("yyyymmdd"), 2003, 10, 11);
    QCOMPARE(cs1, QString("20040301"));
    // The text has dots and single digits while the pattern has dashes and dd, mm; the fields are
    // found by the separators present and filled with zeros, 1 to "01" and 3 to "03".
    cs1 = CStringNumero::ConvIntDateToSNum(QString("1.3.2004"), formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20040301"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("0.3.2.001"), formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20020311"));
    cs1 =
        CStringNumero::ConvIntDateToSNum(QString("10.3.001"), QString("dd.mm.yyyy"), 2003, 10, 11);
    // With yyyy in the pattern the three digits "001" are taken as the year 1 and not as 2001, so
    // the result starts with "0001".
    QCOMPARE(cs1, QString("00010310"));
    cs1 =
        CStringNumero::ConvIntDateToSNum(QString("10.3.001"), QString("yyyy/mm/dd"), 2003, 10, 11);
    // The same text with the year first: 10 becomes 2010, 3 is the month, and "001" is cut to the
    // day 01.
    QCOMPARE(cs1, QString("20100301"));
    // Fields cut to two digits, not checked against the calendar.
    cs1 = CStringNumero::ConvIntDateToSNum(QString("0.333333.2.001"), formato, 2003, 10, 11);
    // Day 0 again gives way to 11, while the long month becomes "33" and stays in the result. A
    // caller who needs a real date has to check it.
    QCOMPARE(cs1, QString("20023311"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("14.3.2001"), formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20010314"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("aaaaaa"), formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20031011"));
    // Only the month cannot be read, so only the month is replaced, by 10; the day 14 and the year
    // 2001 are kept.
    cs1 = CStringNumero::ConvIntDateToSNum(QString("14.AA.2001"), formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20011014"));
    // March named in the system locale.
    const QString marzoLungo = QLocale::system().monthName(3, QLocale::LongFormat);
    // The names are asked of QLocale::system() and not written out, so the checks hold on a system
    // in another language. The standalone forms are tried as well because some languages write a
    // month alone in another form than inside a date.
    const QString marzoBreve = QLocale::system().monthName(3, QLocale::ShortFormat);
    const QString marzoLungoSolo = QLocale::system().standaloneMonthName(3, QLocale::LongFormat);
    const QString marzoBreveSolo = QLocale::system().standaloneMonthName(3, QLocale::ShortFormat);
    cs1 = CStringNumero::ConvIntDateToSNum("14." + marzoLungo + ".2010", formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20100314"));
    cs1 = CStringNumero::ConvIntDateToSNum("14." + marzoBreve + ".2010", formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20100314"));
    cs1 = CStringNumero::ConvIntDateToSNum("14." + marzoLungoSolo + ".2010", formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20100314"));
    cs1 = CStringNumero::ConvIntDateToSNum("14." + marzoBreveSolo + ".2010", formato, 2003, 10, 11);
    QCOMPARE(cs1, QString("20100314"));

    const QString annoPrima("yyyy/mm/dd");
    // A single small number is the day, although the pattern starts with the year: "1" gives 1
    // October 2016. Separators before it, as in "/1" and "//1", do not change that.
    cs1 = CStringNumero::ConvIntDateToSNum(QString("1"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20161001"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("/1"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20161001"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("//1"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20161001"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("2.1"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20160201"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString(".2.1"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20160201"));
    cs1 = CStringNumero::ConvIntDateToSNum(QString("2015"), annoPrima, 2016, 10, 31);
    QCOMPARE(cs1, QString("20151031"));
}

// Checks how yyyymmdd is written by a pattern. Three variants are tried besides FormatDate: one
// follows the pattern as it is, one writes the year with four digits, and one reduces the pattern
// to plain numbers.
void TestCStringNumero::convToFromDate()
{
    LangModule lang;
    QString cs1;
    cs1 = CStringNumero::ConvSNumToDate(QString("20040301"), QString("dd-mm-yyyy"));
    QCOMPARE(cs1, QString("01-03-2004"));
    cs1 = CStringNumero::ConvSNumToDate(QString("20040301"), QString("dd-mm-yy"));
    QCOMPARE(cs1, QString("01-03-04"));
    cs1 = CStringNumero::ConvSNumToDate(QString("20040301"), QString("yyyy-mm-dd"));
    QCOMPARE(cs1, QString("2004-03-01"));
    cs1 = CStringNumero::ConvSNumToDate(QString("20040301"), QString("yy-dd-mm"));
    QCOMPARE(cs1, QString("04-01-03"));
    // Single letters write the number without a leading zero: day 1, month 3 and year 04 give
    // "1304", with no separator because the pattern has none.
    cs1 = CStringNumero::ConvSNumToDate(QString("20040301"), QString("dmyy"));
    QCOMPARE(cs1, QString("1304"));
    // A date that already has separators is not accepted as input and gives an empty text, so it
    // is not written in a wrong order.
    cs1 = CStringNumero::ConvSNumToDate(QString("2004-03-01"), QString("dd-mm-yy"));
    QCOMPARE(cs1, QString());
    // Names of days and months are written through the LangModule passed in; this one, made
    // without arguments, gives English names. The repeated letter chooses the form: dddd gives
    // "Monday", ddd "Mon" and mmm "Jul".
    cs1 = CStringNumero::FormatDate(QString("20090706"), QString("dddd dd-mm-yy"), &lang);
    QCOMPARE(cs1, QString("Monday 06-07-09"));
    cs1 = CStringNumero::FormatDate(QString("20090706"), QString("ddd dd-mm-yy"), &lang);
    QCOMPARE(cs1, QString("Mon 06-07-09"));
    cs1 = CStringNumero::FormatDate(QString("20090706"), QString("ddd dd-mmm-yy"), &lang);
    QCOMPARE(cs1, QString("Mon 06-Jul-09"));
    // The yy of the pattern is written as 2009, while the order and the separator stay those of
    // the pattern.
    cs1 = CStringNumero::ConvSNumToDateLongYear(QString("20090706"), QString("dd-mm-yy"));
    QCOMPARE(cs1, QString("06-07-2009"));
    cs1 = CStringNumero::ConvSNumToDateLongYear(QString("20090706"), QString("yy/mm/dd"));
    QCOMPARE(cs1, QString("2009/07/06"));
    // The month asked for by name, mmm, becomes two digits, and yy becomes four, so no LangModule
    // is needed.
    cs1 = CStringNumero::ConvSNumToDateEx(QString("20090706"), QString("dd-mmm-yy"));
    QCOMPARE(cs1, QString("06-07-2009"));
    cs1 = CStringNumero::ConvSNumToDateEx(QString("20090706"), QString("yy/mm/dd"));
    QCOMPARE(cs1, QString("2009/07/06"));
    // Only y, d, m and the first punctuation mark of the pattern are kept.
    cs1 = CStringNumero::ConvSNumToDateEx(
        QString("20090706"), QString::fromUtf8("yyyy'\xE5\xB9\xB4'm'\xE6\x9C\x88'd'\xE6\x97\xA5'"));
    // The single m and d give 7 and 6 without zeros, and the apostrophe is the mark that stays,
    // also after the day.
    QCOMPARE(cs1, QString("2009'7'6'"));
}

// Checks the step from text to QDate with the first and last day of a year and the last day of a
// short month. An empty or unreadable text gives the current date and not an invalid one, so a
// caller cannot use isValid() to find bad input.
void TestCStringNumero::convToFromQDate()
{
    QCOMPARE(CStringNumero::ConvSNumToQDate(QString("20140101")), QDate(2014, 1, 1));
    QCOMPARE(CStringNumero::ConvSNumToQDate(QString("20140228")), QDate(2014, 2, 28));
    QCOMPARE(CStringNumero::ConvSNumToQDate(QString("20141231")), QDate(2014, 12, 31));
    QCOMPARE(CStringNumero::ConvSNumToQDate(QString()), QDate::currentDate());
    QCOMPARE(CStringNumero::ConvSNumToQDate(QString("2014a")), QDate::currentDate());
}

// Checks the step from text to QTime, read as hhmmsszzz. Parts missing at the end count as zero,
// so "2301" is 23:01:00.000, and the last three digits are milliseconds: "005" is 5. An empty text
// gives a null QTime, unlike the date above, which falls back to today.
void TestCStringNumero::ConvSNumToQTime()
{
    QCOMPARE(CStringNumero::ConvSNumToQTime(QString("010000000")), QTime(1, 0, 0, 0));
    QCOMPARE(CStringNumero::ConvSNumToQTime(QString("2301")), QTime(23, 1, 0, 0));
    QCOMPARE(CStringNumero::ConvSNumToQTime(QString("230113005")), QTime(23, 1, 13, 5));
    QCOMPARE(CStringNumero::ConvSNumToQTime(QString()), QTime());
}

// Checks time texts in both directions. ConvTimeToSNum gives nine characters in the order
// hhmmsszzz and does not verify them; ConvSNumToTime writes them by a pattern and gives an empty
// text when they are no valid time. The variable cs1 carries the result of one step into the next,
// so the pairs must stay in order.
void TestCStringNumero::convToFromTime()
{
    QString cs1;
    // "0" gives an empty text and not midnight, and an empty text is then written as empty again.
    cs1 = CStringNumero::ConvTimeToSNum(QString("0"));
    QCOMPARE(cs1, QString());
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss.zzz"));
    QCOMPARE(cs1, QString());
    // A number alone is the hour: "1" is filled up to "01", with seven zeros behind it.
    cs1 = CStringNumero::ConvTimeToSNum(QString("1"));
    QCOMPARE(cs1, QString("010000000"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss"));
    QCOMPARE(cs1, QString("01:00:00"));
    // ".5" is five milliseconds; hours of 24 and above are not written.
    cs1 = CStringNumero::ConvTimeToSNum(QString("24:1:13.5"));
    QCOMPARE(cs1, QString("240113005"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:m:s"));
    QCOMPARE(cs1, QString());
    cs1 = CStringNumero::ConvTimeToSNum(QString("31"));
    QCOMPARE(cs1, QString("310000000"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm"));
    QCOMPARE(cs1, QString());
    // Each part is filled up to its own width, so "3:21:4.555" becomes 03, 21, 04 and 555. The
    // pattern hh:mm then writes hour and minutes and drops the rest without rounding.
    cs1 = CStringNumero::ConvTimeToSNum(QString("3:21:4.555"));
    QCOMPARE(cs1, QString("032104555"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm"));
    QCOMPARE(cs1, QString("03:21"));
    cs1 = CStringNumero::ConvTimeToSNum(QString("24:12:30.121"));
    QCOMPARE(cs1, QString("241230121"));
    // The nine digits were built without complaint, and the refusal comes only here: 24:12:30 is
    // past the end of the day.
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss.zzz"));
    QCOMPARE(cs1, QString());
    cs1 = CStringNumero::ConvTimeToSNum(QString("24:00"));
    QCOMPARE(cs1, QString("240000000"));
    // 24:00:00 exactly is the one time with hour 24 that is written here; with minutes or seconds
    // added, as in the cases above, the result is empty.
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss"));
    QCOMPARE(cs1, QString("24:00:00"));
    cs1 = CStringNumero::ConvTimeToSNum(QString("24:ab"));
    // Letters pass through the first step, filled up with zeros to nine characters. The check is
    // left to the second step, which gives an empty text.
    QCOMPARE(cs1, QString("24ab00000"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss"));
    QCOMPARE(cs1, QString());
    cs1 = CStringNumero::ConvTimeToSNum(QString("19:3:30.15"));
    // ".15" is fifteen milliseconds and becomes "015": the digits after the point are taken as a
    // whole number and not as a fraction of a second.
    QCOMPARE(cs1, QString("190330015"));
    // An empty pattern gives hours and minutes, and the seconds are left out.
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString());
    QCOMPARE(cs1, QString("19:03"));
    cs1 = CStringNumero::ConvTimeToSNum(QString("243:ab:05xx623874987"));
    // However long the input is, the result is cut to nine characters. It still contains letters,
    // so writing it gives an empty text.
    QCOMPARE(cs1, QString("2403ab05x"));
    cs1 = CStringNumero::ConvSNumToTime(cs1, QString("hh:mm:ss"));
    QCOMPARE(cs1, QString());

    cs1 = CStringNumero::ConvSNumToTime(QString("083328"), QString());
    QCOMPARE(cs1, QString("08:33"));
    // Six digits are enough for a time: the missing milliseconds are written as "000" when the
    // pattern asks for them.
    cs1 = CStringNumero::ConvSNumToTime(QString("083328"), QString("hh:mm:ss.zzz"));
    QCOMPARE(cs1, QString("08:33:28.000"));
}

// Checks the XML form, which takes no pattern and writes hh:mm:ss.zzz in both cases. Milliseconds
// that are missing in the input are written as zeros.
void TestCStringNumero::convToFromTimeXml()
{
    QString cs1 = CStringNumero::ConvSNumToTimeXml(QString("083328"));
    QCOMPARE(cs1, QString("08:33:28.000"));
    cs1 = CStringNumero::ConvSNumToTimeXml(QString("032104555"));
    QCOMPARE(cs1, QString("03:21:04.555"));
}

// Checks three ways from a typed number to one with '.' as the decimal point. ConvToSNum takes
// only the decimal separator, ConvToSNumSep takes the group separator as well, and
// ConvToSNumDigits keeps the digits and the decimal separator given. They differ most when the
// text has group separators.
void TestCStringNumero::convToSNum()
{
    const QChar apostrofo('\'');
    QString cs1;
    cs1 = CStringNumero::ConvToSNum(QString("1234,56"), QChar(','));
    QCOMPARE(cs1, QString("1234.56"));
    // The comma becomes the point even when '.' is the separator passed in, so this variant does
    // not need the right separator for a number without groups.
    cs1 = CStringNumero::ConvToSNum(QString("1234,56"), QChar('.'));
    QCOMPARE(cs1, QString("1234.56"));
    // A second point ends the number.
    cs1 = CStringNumero::ConvToSNum(QString("1'234,56"), QChar(','));
    // The apostrophe is taken as the point, so the comma would be a second one and ends the
    // number: "1'234,56" shrinks to 1.234. Texts with groups need one of the two variants below.
    QCOMPARE(cs1, QString("1.234"));
    cs1 = CStringNumero::ConvToSNum(QString("1.234,56"), QChar(','));
    QCOMPARE(cs1, QString("1.234"));

    cs1 = CStringNumero::ConvToSNumSep(QString("1234.56"), QChar('.'), QChar(','));
    QCOMPARE(cs1, QString("1234.56"));
    // The comma is neither the decimal nor the group separator given here, and it is still read as
    // the decimal point.
    cs1 = CStringNumero::ConvToSNumSep(QString("1234,56"), QChar('.'), apostrofo);
    QCOMPARE(cs1, QString("1234.56"));
    cs1 = CStringNumero::ConvToSNumSep(QString("1234,56"), QChar(','), QChar('.'));
    QCOMPARE(cs1, QString("1234.56"));
    cs1 = CStringNumero::ConvToSNumSep(QString("1234,56"), QChar('.'), apostrofo);
    QCOMPARE(cs1, QString("1234.56"));
    // Knowing the group separator makes the difference to ConvToSNum: the apostrophe is removed
    // and the comma becomes the point, so the value stays 1234.56.
    cs1 = CStringNumero::ConvToSNumSep(QString("1'234,56"), QChar(','), apostrofo);
    QCOMPARE(cs1, QString("1234.56"));
    cs1 = CStringNumero::ConvToSNumSep(QString("1.234,56"), QChar(','), QChar('.'));
    QCOMPARE(cs1, QString("1234.56"));

    cs1 = CStringNumero::ConvToSNumDigits(QString("1234,56"), QChar(','));
    QCOMPARE(cs1, QString("1234.56"));
    // Here the separator given matters: with '.' the comma is dropped like any other mark, and the
    // result is 123456, a hundred times the number typed. Compare ConvToSNum, which gives 1234.56
    // for the same arguments.
    cs1 = CStringNumero::ConvToSNumDigits(QString("1234,56"), QChar('.'));
    QCOMPARE(cs1, QString("123456"));
    // The apostrophe goes because it is neither a digit nor the separator given; the next check
    // shows the same for a dot used between groups.
    cs1 = CStringNumero::ConvToSNumDigits(QString("1'234,56"), QChar(','));
    QCOMPARE(cs1, QString("1234.56"));
    cs1 = CStringNumero::ConvToSNumDigits(QString("1.234,56"), QChar(','));
    QCOMPARE(cs1, QString("1234.56"));
}

// Checks the sum of two amounts kept as text, rounded by arrot to two decimals. Both signs are
// tried on either side, and a zero on either side has to leave the other amount unchanged.
void TestCStringNumero::ImportoAddiziona()
{
    const CArrotonda arrot(2, CArrotonda::ARROT_HALF_UP);
    QString cs;
    cs = CStringNumero::ImportoAddiziona(QString("10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("15.00"));
    // The result takes the sign of the larger amount: -10.00 and 5.00 give -5.00.
    cs = CStringNumero::ImportoAddiziona(QString("-10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("-5.00"));
    cs = CStringNumero::ImportoAddiziona(QString("10.00"), QString("-5.00"), arrot);
    QCOMPARE(cs, QString("5.00"));
    cs = CStringNumero::ImportoAddiziona(QString("-10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("-5.00"));
    cs = CStringNumero::ImportoAddiziona(QString("0.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("5.00"));
    cs = CStringNumero::ImportoAddiziona(QString("10.00"), QString("0.00"), arrot);
    QCOMPARE(cs, QString("10.00"));
}

// Checks the one entry point that sets, adds, subtracts or clears according to its last argument.
// The amount given, 10.00, is the same in all the calls, and each result is worked out from it and
// not from the result before.
void TestCStringNumero::ImportoSetNumber()
{
    // 0 sets the number unrounded, 1 adds, 2 subtracts, 3 clears.
    const CArrotonda arrot(2, CArrotonda::ARROT_HALF_UP);
    const QString importo("10.00");
    QString cs;
    cs = CStringNumero::ImportoSetNumber(importo, QString("5.00"), arrot, 0);
    QCOMPARE(cs, QString("5.00"));
    // 10.00 less 5.00 is 5.00, the same text that setting the number gave above, so this pair
    // alone would not tell 0 from 2. The negative number below does: -5.00 when set and 15.00 when
    // subtracted.
    cs = CStringNumero::ImportoSetNumber(importo, QString("5.00"), arrot, 2);
    QCOMPARE(cs, QString("5.00"));
    cs = CStringNumero::ImportoSetNumber(importo, QString("5.00"), arrot, 1);
    QCOMPARE(cs, QString("15.00"));
    // Clearing gives an empty text and not "0.00", whatever the number passed with it.
    cs = CStringNumero::ImportoSetNumber(importo, QString("5.00"), arrot, 3);
    QCOMPARE(cs, QString());
    cs = CStringNumero::ImportoSetNumber(importo, QString("-5.00"), arrot, 0);
    QCOMPARE(cs, QString("-5.00"));
    cs = CStringNumero::ImportoSetNumber(importo, QString("-5.00"), arrot, 2);
    QCOMPARE(cs, QString("15.00"));
    cs = CStringNumero::ImportoSetNumber(importo, QString("-5.00"), arrot, 1);
    QCOMPARE(cs, QString("5.00"));
    cs = CStringNumero::ImportoSetNumber(importo, QString("-5.00"), arrot, 3);
    QCOMPARE(cs, QString());
}

// Checks the difference, first amount less second, so the order of the arguments matters, unlike
// in the sum.
void TestCStringNumero::ImportoSottrae()
{
    const CArrotonda arrot(2, CArrotonda::ARROT_HALF_UP);
    QString cs;
    cs = CStringNumero::ImportoSottrae(QString("10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("5.00"));
    cs = CStringNumero::ImportoSottrae(QString("-10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("-15.00"));
    // Taking away a negative amount adds it: 10.00 less -5.00 is 15.00.
    cs = CStringNumero::ImportoSottrae(QString("10.00"), QString("-5.00"), arrot);
    QCOMPARE(cs, QString("15.00"));
    cs = CStringNumero::ImportoSottrae(QString("-10.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("-15.00"));
    // Zero on the left turns the sign of the other amount, and zero on the right leaves the first
    // one as it is.
    cs = CStringNumero::ImportoSottrae(QString("0.00"), QString("5.00"), arrot);
    QCOMPARE(cs, QString("-5.00"));
    cs = CStringNumero::ImportoSottrae(QString("10.00"), QString("0.00"), arrot);
    QCOMPARE(cs, QString("10.00"));
}

void TestCStringNumero::ImportoInvertiSegno()
{
    // The text alone decides: zero is not looked for.
    QString cs;
    // A minus is put in front or taken away, and the digits are not touched. Two calls give back
    // the first text, also for "00", which passes through "-00".
    cs = CStringNumero::ImportoInvertiSegno(QString("12.34"));
    QCOMPARE(cs, QString("-12.34"));
    cs = CStringNumero::ImportoInvertiSegno(QString("-12.34"));
    QCOMPARE(cs, QString("12.34"));
    cs = CStringNumero::ImportoInvertiSegno(QString("00"));
    QCOMPARE(cs, QString("-00"));
    cs = CStringNumero::ImportoInvertiSegno(QString("-00"));
    QCOMPARE(cs, QString("00"));
}

// Checks that the sign is given as 1, -1 or 0, with 0 for a zero amount and not 1.
void TestCStringNumero::ImportoGetSign()
{
    QCOMPARE(CStringNumero::ImportoGetSign(QString("12.34")), 1);
    QCOMPARE(CStringNumero::ImportoGetSign(QString("-12.34")), -1);
    QCOMPARE(CStringNumero::ImportoGetSign(QString("0")), 0);
}

// Checks that an amount is made negative whatever it was. A text that already has the minus stays
// as it is, so calling this twice is the same as calling it once, unlike ImportoInvertiSegno. Zero
// is not treated apart: "00" becomes "-00".
void TestCStringNumero::ImportoSetSegnoNegativo()
{
    QString cs;
    cs = CStringNumero::ImportoSetSegnoNegativo(QString("12.34"));
    QCOMPARE(cs, QString("-12.34"));
    cs = CStringNumero::ImportoSetSegnoNegativo(QString("-12.34"));
    QCOMPARE(cs, QString("-12.34"));
    cs = CStringNumero::ImportoSetSegnoNegativo(QString("00"));
    QCOMPARE(cs, QString("-00"));
    cs = CStringNumero::ImportoSetSegnoNegativo(QString("-00"));
    QCOMPARE(cs, QString("-00"));
}

void TestCStringNumero::ImportoSetSegnoPositivo()
{
    // Every leading '-' goes, whatever follows.
    QString cs;
    cs = CStringNumero::ImportoSetSegnoPositivo(QString("12.34"));
    QCOMPARE(cs, QString("12.34"));
    cs = CStringNumero::ImportoSetSegnoPositivo(QString("-12.34"));
    QCOMPARE(cs, QString("12.34"));
    // Two signs are given to show that the removal does not stop after the first; taking away one
    // alone would leave "-00".
    cs = CStringNumero::ImportoSetSegnoPositivo(QString("--00"));
    QCOMPARE(cs, QString("00"));
    cs = CStringNumero::ImportoSetSegnoPositivo(QString("00"));
    QCOMPARE(cs, QString("00"));
    // The rest of the text is not checked to be a number, so letters stay as they are.
    cs = CStringNumero::ImportoSetSegnoPositivo(QString("-AA"));
    QCOMPARE(cs, QString("AA"));
}

void TestCStringNumero::importoTogliDecimaliZero()
{
    // Removal stops at the first decimal that is not '0'.
    QString csBase("12.34500000000000000");
    // The second argument is not a number of decimals to round to: with 2 the three decimals of
    // 12.345 all stay, because the last of them is not zero. With 3 and 0 the result is the same
    // for that reason.
    QString cs = CStringNumero::ImportoTogliDecimaliZero(csBase, 2);
    QCOMPARE(cs, QString("12.345"));
    cs = CStringNumero::ImportoTogliDecimaliZero(csBase, 3);
    QCOMPARE(cs, QString("12.345"));
    cs = CStringNumero::ImportoTogliDecimaliZero(csBase, 0);
    QCOMPARE(cs, QString("12.345"));
    csBase = QString("12.00000000000000");
    // When all the decimals are zeros and 0 is asked for, the point goes with them: "12" and not
    // "12.".
    cs = CStringNumero::ImportoTogliDecimaliZero(csBase, 0);
    QCOMPARE(cs, QString("12"));
    // A negative argument switches the removal off, and the text comes back with all its zeros.
    cs = CStringNumero::ImportoTogliDecimaliZero(csBase, -2);
    QCOMPARE(cs, csBase);
}

// Checks how one part is taken from a text split by a separator. Parts are counted from 0, so
// index 3 is the fourth and last of "ddd/aaa/333/qqq".
void TestCStringNumero::CStringTestoGetToken()
{
    QString cs = QString("AAAA;Conto");
    QString csTest = CStringTesto::GetToken(cs, 0, QChar(';'));
    QCOMPARE(csTest, QString("AAAA"));
    csTest = CStringTesto::GetToken(cs, 1, QChar(';'));
    QCOMPARE(csTest, QString("Conto"));
    cs = QString("ddd/aaa/333/qqq");
    csTest = CStringTesto::GetToken(cs, 1, QChar('/'));
    QCOMPARE(csTest, QString("aaa"));
    csTest = CStringTesto::GetToken(cs, 3, QChar('/'));
    QCOMPARE(csTest, QString("qqq"));
    // An index past the last part gives an empty text and no error. A caller cannot tell this from
    // a part that is there but empty by comparing the text alone.
    csTest = CStringTesto::GetToken(cs, 5, QChar('/'));
    QCOMPARE(csTest, QString());
    // A text without the separator is its own first part.
    csTest = CStringTesto::GetToken(cs, 0, QChar(';'));
    QCOMPARE(csTest, cs);
    csTest = CStringTesto::GetToken(cs, 1, QChar(';'));
    QCOMPARE(csTest, QString());
}

// Checks dates and numbers in the format of several locales. For each one a local text is turned
// into the neutral form and written back, with toTest carrying the value from one step to the
// next. The conversions read the shared settings, so ImpostaLocale has to come before the calls
// that depend on it.
void TestCStringNumero::international()
{
    // Declared first, so that the system settings come back when the slot ends, also after a
    // failed comparison; otherwise later tests would run with the last locale set here.
    RipristinaImpostazioni ripristina;
    QString toTest;

    // On this platform's locale data the Swiss locales group with U+2019.
    const QString gruppoSvizzero(QChar(0x2019));

    ImpostaLocale(QLocale::Italian, QLocale::Switzerland);
    // In this format the day comes first, so 12.07.11 is 12 July 2011 and the year 11 becomes
    // 2011.
    toTest = CStringNumero::ConvLocalDateToSNum(QString("12.07.11"));
    QCOMPARE((QString)toTest, QString("20110712"));
    // An empty pattern stands for the local short date, so the text typed at the start has to come
    // back.
    toTest = CStringNumero::ConvSNumToDate(toTest, QString());
    QCOMPARE((QString)toTest, QString("12.07.11"));
    toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
    QCOMPARE((QString)toTest, QString("1" + gruppoSvizzero + "000.545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000.545"));
    // The month name comes from the system locale while the settings are Swiss Italian, so names
    // known to the system must be read whatever locale is set.
    toTest = CStringNumero::ConvLocalDateToSNum(
        "14." + QLocale::system().standaloneMonthName(3, QLocale::LongFormat) + ".2010");
    QCOMPARE((QString)toTest, QString("20100314"));
    // Ten digits before the point need three group separators, which checks that grouping goes on
    // past the first thousand. The way back has to remove all three.
    toTest = CStringNumero::ConvSNumToLocal(QString("1000000000.545"));
    QCOMPARE((QString)toTest,
             QString("1" + gruppoSvizzero + "000" + gruppoSvizzero + "000" + gruppoSvizzero
                     + "000.545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000000000.545"));

    // Setting the same locale a second time must give the same results as the first, so nothing
    // from the earlier conversions may be left over to change them.
    for (int volta = 0; volta < 2; ++volta) {
        ImpostaLocale(QLocale::German, QLocale::Switzerland);
        toTest = CStringNumero::ConvLocalDateToSNum(QString("12.07.11"));
        QCOMPARE((QString)toTest, QString("20110712"));
        toTest = CStringNumero::ConvSNumToDate(toTest, QString());
        QCOMPARE((QString)toTest, QString("12.07.11"));
        toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
        QCOMPARE((QString)toTest, QString("1" + gruppoSvizzero + "000.545"));
        toTest = CStringNumero::ConvLocalToSNum(toTest);
        QCOMPARE((QString)toTest, QString("1000.545"));
    }

    // Here the dot separates groups and the comma is the decimal separator, the reverse of the
    // neutral form. Reading "1.000,545" back has to drop the one and turn the other into a point.
    ImpostaLocale(QLocale::Italian, QLocale::Italy);
    toTest = CStringNumero::ConvLocalDateToSNum(QString("12/07/11"));
    QCOMPARE((QString)toTest, QString("20110712"));
    toTest = CStringNumero::ConvSNumToDate(toTest, QString());
    QCOMPARE((QString)toTest, QString("12/07/11"));
    toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
    QCOMPARE((QString)toTest, QString("1.000,545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000.545"));

    ImpostaLocale(QLocale::English, QLocale::UnitedStates);
    // The month comes first in this locale: 7/12/11 is 12 July. Read with the day first it would
    // be 7 December, so the expected 20110712 shows that the local order was used.
    toTest = CStringNumero::ConvLocalDateToSNum(QString("7/12/11"));
    QCOMPARE((QString)toTest, QString("20110712"));
    toTest = CStringNumero::ConvSNumToDate(toTest, QString());
    // The month is written back as "7" and not "07", as this locale's short date has it.
    QCOMPARE((QString)toTest, QString("7/12/11"));
    toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
    QCOMPARE((QString)toTest, QString("1,000.545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000.545"));
    // Thirteen digits before the point are more than a 32-bit integer can hold, so the grouping
    // has to work on longer numbers too, with four separators here.
    toTest = CStringNumero::ConvSNumToLocal(QString("1000000000000.545"));
    QCOMPARE((QString)toTest, QString("1,000,000,000,000.545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000000000000.545"));

    // This platform's short date for pt_BR has a four-digit year.
    ImpostaLocale(QLocale::Portuguese, QLocale::Brazil);
    toTest = CStringNumero::ConvLocalDateToSNum(QString("12/07/2011"));
    QCOMPARE((QString)toTest, QString("20110712"));
    toTest = CStringNumero::ConvSNumToDate(toTest, QString());
    QCOMPARE((QString)toTest, QString("12/07/2011"));
    toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
    QCOMPARE((QString)toTest, QString("1.000,545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000.545"));

    // Dates have the day first, as in Italy, while numbers are grouped with a comma, as in the
    // United States. The two parts of the settings must not be tied to each other.
    ImpostaLocale(QLocale::English, QLocale::Ireland);
    toTest = CStringNumero::ConvLocalDateToSNum(QString("12/07/2011"));
    QCOMPARE((QString)toTest, QString("20110712"));
    toTest = CStringNumero::ConvSNumToDate(toTest, QString());
    QCOMPARE((QString)toTest, QString("12/07/2011"));
    toTest = CStringNumero::ConvSNumToLocal(QString("1000.545"));
    QCOMPARE((QString)toTest, QString("1,000.545"));
    toTest = CStringNumero::ConvLocalToSNum(toTest);
    QCOMPARE((QString)toTest, QString("1000.545"));
}

void TestCStringNumero::convToFromUTF8()
{
    // Each pair of bytes is one accented letter in UTF-8. A hex escape runs on as long as hex
    // digits follow, so the character after the last one matters: '#' ends the escape, while a
    // letter from a to f would be taken into it.
    const char *utf8 = "Text \xC3\xA9\xC3\xBC\xC3\xA8#";
    const QString cs1 = QString::fromUtf8(utf8);
    // The text has to give back the same bytes, so nothing is lost or changed on the way from
    // UTF-8 to QString and back.
    QCOMPARE(cs1.toUtf8(), QByteArray(utf8));
}

// Checks the character searches of QString itself. Positions count characters from 0 and not
// bytes: 'a' is at 0, '/' at 4 and "è" at 5, and the second "abc" starts at 11.
void TestCStringNumero::findChar()
{
    const QString cs1 = QString::fromUtf8("abc /è 123 abc");
    QCOMPARE(cs1.contains(QChar('a')), true);
    QCOMPARE(cs1.contains(QString::fromUtf8("è")), true);
    QCOMPARE(cs1.contains(QChar('3')), true);
    QCOMPARE(cs1.contains(QChar('/')), true);
    QCOMPARE(cs1.contains(QChar(']')), false);
    QCOMPARE(cs1.contains(QChar('d')), false);
    QCOMPARE(cs1.indexOf(QChar('a')), 0);
    QCOMPARE(cs1.indexOf(QChar('/')), 4);
    QCOMPARE(cs1.indexOf(QString::fromUtf8("è")), 5);
    // The search starts at position 4, after the first 'a', so the one at 11 is found. Counted in
    // UTF-8 bytes it would be at 12, since "è" takes two.
    QCOMPARE(cs1.indexOf(QChar('a'), 4), 11);
}

void TestCStringNumero::findTesto()
{
    // A whole word has neither letters nor digits beside it; the ends of
    // the text count as blanks.
    const QString cs1("Testo da cercare per provare se funziona");
    QVERIFY(cs1.contains(QString("da cercare")));
    QVERIFY(CStringTesto::FindText(cs1, "cercare"));
    // The first flag makes case count and the second asks for a whole word. With case ignored
    // "testo" matches "Testo"; with case counted, in the next check, it does not.
    QVERIFY(CStringTesto::FindText(cs1, "testo", false, false));
    QVERIFY(!CStringTesto::FindText(cs1, "testo", true, false));
    QVERIFY(CStringTesto::FindText(cs1, "da", true, true));
    // "cerca" is the start of "cercare", so it is found as a part but refused as a whole word in
    // the next check, where the letter 'r' follows it.
    QVERIFY(CStringTesto::FindText(cs1, "cerca", true, false));
    QVERIFY(!CStringTesto::FindText(cs1, "cerca", true, true));
    QVERIFY(CStringTesto::FindText(cs1, "Testo", true, true));
    // The last word has nothing after it and still counts as whole, as "Testo" does at the start
    // of the text.
    QVERIFY(CStringTesto::FindText(cs1, "funziona", true, true));
}

// Checks that length() counts the characters of these texts and not their bytes. A null text has
// length 0 and can be asked without a test first.
void TestCStringNumero::len()
{
    QCOMPARE(QString().length(), 0);
    QCOMPARE(QString("Questa stringa ha 30 caratteri").length(), 30);
    // "è" is two bytes in UTF-8 and one character.
    QCOMPARE(QString::fromUtf8("E questa è di 16").length(), 16);
}

// Checks ReplaceText with its two flags, case first and whole word second, in all four
// combinations. The same source text is used for each, so the results differ by the flags alone.
void TestCStringNumero::replace()
{
    // Matched literally, every occurrence, left to right.
    const QString cs1("salari Salari ffffsalaridddd");
    QString cs2 = CStringTesto::ReplaceText(cs1, "salari", "x", false, false);
    QCOMPARE(cs2, QString("x x ffffxdddd"));
    cs2 = CStringTesto::ReplaceText(cs1, "salari", "x", true, false);
    QCOMPARE(cs2, QString("x Salari ffffxdddd"));
    // With both flags on only the first word goes: the second has a capital and the third stands
    // between other letters. With case ignored, just below, the second one goes as well.
    cs2 = CStringTesto::ReplaceText(cs1, "salari", "x", true, true);
    QCOMPARE(cs2, QString("x Salari ffffsalaridddd"));
    cs2 = CStringTesto::ReplaceText(cs1, "salari", "x", false, true);
    QCOMPARE(cs2, QString("x x ffffsalaridddd"));
    // The text is the word and nothing else, so both of its ends count as word limits; the
    // replacement may also be longer than what it replaces.
    cs2 = CStringTesto::ReplaceText(QString("a"), "a", "ciao", true, true);
    QCOMPARE(cs2, QString("ciao"));
    cs2 = CStringTesto::ReplaceText(QString("a"), "A", "ciao", true, true);
    QCOMPARE(cs2, QString("a"));
    // Brackets and asterisk have a meaning in regular expressions. They must be matched as they
    // stand here, so the searched text cannot be passed on as a pattern without escaping.
    cs2 = CStringTesto::ReplaceText(
        QString("salari Salari (*) ffffsalaridddd"), "(*)", "/", false, false);
    QCOMPARE(cs2, QString("salari Salari / ffffsalaridddd"));

    // A whole word: no letter or digit before it, a blank or the end after it.
    const QString cs3("cc (*)\bAd ccc/(*)\bAdccc ccc/(*)\badccc (*)\bad");
    // In a C++ literal \b is one backspace character, not a backslash and a 'b', and so not the
    // word limit of regular expressions either. All four occurrences are replaced, and the "Ad" or
    // "ad" after them stays.
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\b", "//", false, false);
    QCOMPARE(cs2, QString("cc //Ad ccc///Adccc ccc///adccc //ad"));
    // With case ignored "(*)\bAd" matches too, so all four go. Where the word ran on, the "ccc"
    // after it is left.
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bad", "//", false, false);
    QCOMPARE(cs2, QString("cc // ccc///ccc ccc///ccc //"));
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bad", "//", true, false);
    QCOMPARE(cs2, QString("cc (*)\bAd ccc/(*)\bAdccc ccc///ccc //"));
    // The first occurrence is followed by a blank and the last by the end of the text, so these
    // two go. The two in the middle are followed by 'c' and stay; the '/' before them would not
    // stop a match.
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bad", "//", false, true);
    QCOMPARE(cs2, QString("cc // ccc/(*)\bAdccc ccc/(*)\badccc //"));
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bad", "//", true, true);
    QCOMPARE(cs2, QString("cc (*)\bAd ccc/(*)\bAdccc ccc/(*)\badccc //"));
    // With capital 'A', case counted and whole word, only the first of the four is left: the
    // second has 'A' but runs on into "ccc", and the other two have a small 'a'.
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bAd", "//", true, true);
    QCOMPARE(cs2, QString("cc // ccc/(*)\bAdccc ccc/(*)\badccc (*)\bad"));
    cs2 = CStringTesto::ReplaceText(cs3, "(*)\bAd", "//", true, false);
    QCOMPARE(cs2, QString("cc // ccc///ccc ccc/(*)\badccc (*)\bad"));

    // No wildcards.
    const QString cs4("c*...**.c*..c");
    // Read as a wildcard "c*c" would match this text, and read literally it is not in it, so
    // nothing may change.
    cs2 = CStringTesto::ReplaceText(cs4, "c*c", "/", false, false);
    QCOMPARE(cs2, QString("c*...**.c*..c"));
    cs2 = CStringTesto::ReplaceText(cs4, "*", "/", false, false);
    QCOMPARE(cs2, QString("c/...//.c/..c"));
    // Only a 'c' with an asterisk right after it is replaced: two of them here, while the last 'c'
    // of the text stays.
    cs2 = CStringTesto::ReplaceText(cs4, "c*", "/", false, false);
    QCOMPARE(cs2, QString("/...**./..c"));
    cs2 = CStringTesto::ReplaceText(QString("\t"), "\t", "aaa", false, false);
    QCOMPARE(cs2, QString("aaa"));
    // "\\t" in the source is two characters, a backslash and a 't', unlike the tab of the check
    // before. Only the backslash is replaced, so the 't' is left at the end of "aaat".
    cs2 = CStringTesto::ReplaceText(QString("\\t"), "\\", "aaa", false, false);
    QCOMPARE(cs2, QString("aaat"));
}

// Checks insert() of QString with a character and with a text. The position counts from 0, and the
// new part goes before the character at that place: 2 splits "salari" into "sa" and "lari".
void TestCStringNumero::insert()
{
    QString cs1("salari");
    cs1.insert(2, QChar('a'));
    QCOMPARE(cs1, QString("saalari"));
    // The text is set again because insert() changes it in place; without this the second
    // insertion would work on "saalari".
    cs1 = QString("salari");
    cs1.insert(2, QString("lito sui "));
    QCOMPARE(cs1, QString("salito sui lari"));
}
