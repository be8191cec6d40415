/*
 * Tests the text functions of TipoCampoConParti, which treat a string as parts split by ':' and,
 * if the definition has a remark character, a remark after it. Reading, building, writing and
 * removing are each driven by small tables of a text, a position or index and the expected
 * outcome. The functions named AtPos take a character position, those named ByIndex count parts
 * from 0, and the two kinds differ beyond the end: a write by position is ignored, a write by
 * index extends the text. The write functions change the string passed to them, so each case works
 * on a fresh copy.
 */
#include "testunit/korapp/contbase/cb_mov_test.h"

#include "system/tipocampoconparti.h"

#include <QtTest/QTest>

namespace {

// Two definitions shared by the tests, differing only in the remark character. The same text run
// through both shows what '/' changes.
const TipoCampoConParti defCampo(QLatin1Char(':'));
const TipoCampoConParti defCampoConCommento(QLatin1Char(':'), QLatin1Char('/'));

QString T(const char *testo)
{
    return QString::fromLatin1(testo);
}

} // namespace

void TestTipoConPartiInfo::testGetRemark()
{
    // Without a remark character '/' is an ordinary character.
    for (const char *testo : {"", "xxx", "/", "/a", "bbb:9ooo/aaa"})
        QCOMPARE(defCampo.GetRemark(T(testo)), QString());
    // Qt treats a null and an empty string as equal, so the QString() expected here and in other
    // tests matches either.
    QCOMPARE(defCampoConCommento.GetRemark(QString()), QString());
    QCOMPARE(defCampoConCommento.GetRemark("xxx"), QString());
    // A remark character with nothing after it gives an empty remark, the same answer as no remark
    // at all.
    QCOMPARE(defCampoConCommento.GetRemark("/"), QString());
    QCOMPARE(defCampoConCommento.GetRemark("/a"), QString("a"));
    QCOMPARE(defCampoConCommento.GetRemark("bbb:9ooo/aaa"), QString("aaa"));
}

void TestTipoConPartiInfo::testSetRemark()
{
    // The definition is part of the case, so one loop covers both kinds.
    struct Caso
    {
        const TipoCampoConParti *campo;
        const char *prima;
        const char *commento;
        const char *dopo;
    };
    // An empty remark removes the remark and its character.
    const Caso casi[] = {{&defCampo, "", "xxx", ""},
                         {&defCampo, "xxx::zzz", "mmm", "xxx::zzz"},
                         {&defCampo, "xxx::zzz/eee", "", "xxx::zzz/eee"},
                         {&defCampoConCommento, "", "xxx", "/xxx"},
                         {&defCampoConCommento, "xxx::zzz", "mmm", "xxx::zzz/mmm"},
                         {&defCampoConCommento, "xxx::zzz/eee", "", "xxx::zzz"}};
    for (const Caso &c : casi) {
        QString text = T(c.prima);
        // Without a remark character the call leaves the text alone: "xxx::zzz" stays so even with
        // "mmm" given.
        c.campo->SetRemark(text, T(c.commento));
        QCOMPARE(text, T(c.dopo));
    }
}

void TestTipoConPartiInfo::testRemoveRemark()
{
    QString text;
    defCampoConCommento.RemoveRemark(text);
    QCOMPARE(text, QString());
    text = QStringLiteral("xxx::zzz/eee");
    // Gives the same text as SetRemark with an empty remark: the '/' goes together with "eee".
    defCampoConCommento.RemoveRemark(text);
    QCOMPARE(text, QString("xxx::zzz"));
}

void TestTipoConPartiInfo::testConstructId()
{
    struct Caso
    {
        const char *testo;
        int livello;
        const char *id;
    };
    // The level is the number of separators put in front, also when the text is empty: level 2
    // gives "::" or "::A".
    const Caso casi[] = {{"", 0, ""},
                         {"", 1, ":"},
                         {"", 2, "::"},
                         {"", 6, "::::::"},
                         {"A", 0, "A"},
                         {"A", 1, ":A"},
                         {"A", 2, "::A"},
                         {"A", 6, "::::::A"},
                         {"ZZZZ", 1, ":ZZZZ"},
                         {"AJUIMKNSHTZUJHZIMNSWLO", 3, ":::AJUIMKNSHTZUJHZIMNSWLO"}};
    for (const Caso &c : casi)
        QCOMPARE(TipoCampoConParti::ConstructId(T(c.testo), c.livello), T(c.id));
}

void TestTipoConPartiInfo::testConstructIdNotAssigned()
{
    // Same prefix as ConstructId, with "{}" in place of the text, so that an id with no account
    // differs from the bare separators.
    QCOMPARE(TipoCampoConParti::ConstructIdEmpty(0), QString("{}"));
    QCOMPARE(TipoCampoConParti::ConstructIdEmpty(1), QString(":{}"));
    QCOMPARE(TipoCampoConParti::ConstructIdEmpty(2), QString("::{}"));
    QCOMPARE(TipoCampoConParti::ConstructIdEmpty(6), QString("::::::{}"));
}

void TestTipoConPartiInfo::testGetSegmentNotAssigned()
{
    // Must stay equal to the text that ConstructIdEmpty puts after the separators.
    QCOMPARE(TipoCampoConParti::EmptyAccountSymbol, QString("{}"));
}

void TestTipoConPartiInfo::testGetPartCount()
{
    // The count is the number of separators plus one, except for an empty text, which has no
    // parts: "::zzz" has two separators and three parts.
    struct Caso
    {
        const char *testo;
        unsigned parti;
    };
    // A lone separator makes two empty parts; leading separators count.
    const Caso casi[] = {
        {"", 0}, {"xxx", 1}, {":", 2}, {"xxx:yyy", 2}, {"xxx:yyy/rrr", 2}, {"::zzz", 3}};
    // QCOMPARE needs the same type on both sides, hence the cast.
    for (const Caso &c : casi)
        QCOMPARE(unsigned(defCampo.GetPartCount(T(c.testo))), c.parti);
}

void TestTipoConPartiInfo::testGetPartAtPos()
{
    // In "xxx::zzz" the separators are at 3 and 4 and the last part starts at 5. Position 4
    // therefore falls in the empty middle part, and position 5 in "zzz".
    struct Caso
    {
        const char *testo;
        int posizione;
        const char *parte;
    };
    // A separator belongs to the part before it; the end to the last part.
    const Caso casi[] = {{"", 0, ""},
                         {"xxx", 0, "xxx"},
                         {"xxx", 3, "xxx"},
                         {"xxx:yyy", 3, "xxx"},
                         {"xxx::zzz", 4, ""},
                         {"xxx::zzz", 5, "zzz"}};
    for (const Caso &c : casi)
        QCOMPARE(defCampo.GetPartAtPos(T(c.testo), c.posizione), T(c.parte));
}

void TestTipoConPartiInfo::testGetPartId()
{
    // The id is the part's text behind as many separators as its index, the form ConstructId
    // builds: index 2 of "xxx::zzz" gives "::zzz", without the "xxx" before it.
    struct Caso
    {
        const char *testo;
        int indice;
        const char *id;
    };
    // Beyond the last part: the separators alone.
    const Caso casi[] = {{"", 0, ""},
                         {"xxx", 0, "xxx"},
                         {"xxx", 3, ":::"},
                         {"xxx:yyy", 1, ":yyy"},
                         {"xxx::zzz", 5, ":::::"},
                         {"xxx::zzz", 2, "::zzz"}};
    for (const Caso &c : casi)
        QCOMPARE(defCampo.GetPartId(T(c.testo), c.indice), T(c.id));
}

void TestTipoConPartiInfo::testGetPartById()
{
    struct Caso
    {
        const char *testo;
        int indice;
        const char *parte;
    };
    // An empty part and a missing one both read as empty: "xxx::zzz" gives "" for index 1, which
    // exists, and for index 3, which does not. Only GetPartCount, 3 here, tells them apart.
    const Caso casi[] = {{"", 0, ""},
                         {"xxx", 0, "xxx"},
                         {"xxx", 1, ""},
                         {"xxx:yyy", 1, "yyy"},
                         {"xxx::zzz", 1, ""},
                         {"xxx::zzz", 2, "zzz"},
                         {"xxx::zzz", 3, ""}};
    for (const Caso &c : casi)
        QCOMPARE(defCampo.GetPartByIndex(T(c.testo), c.indice), T(c.parte));
}

namespace {

// One write step: SetPartAtPos or SetPartByIndex by where; the remark set
// first and the info record passed when conInfo.
struct Scrittura
{
    const TipoCampoConParti *campo;
    const char *prima;
    // A character position in the first table that uses this type, a part index in the second.
    int dove;
    const char *parte;
    const char *dopo;
    // The remark is set with either definition, but only the one with a remark character shows it
    // as "/ss" in dopo.
    bool conInfo;
    // Expected index of the written part, compared only when conInfo is set; the zeros of the
    // other rows are never read.
    int id;
    int start;
    // One past the part's last character: "b" written into "xxx::nnn" at 4 covers 4 to 5.
    int end;
};

} // namespace

void TestTipoConPartiInfo::testSetPartAtPos()
{
    // A position beyond the end changes nothing.
    const Scrittura passi[] = {
        {&defCampo, "", 0, "xxx", "xxx", false, 0, 0, 0},
        {&defCampo, "xxx", 0, "zzz", "zzz", false, 0, 0, 0},
        {&defCampo, "zzz", 3, "nnn", "nnn", false, 0, 0, 0},
        {&defCampoConCommento, "", 0, "xxx", "xxx", false, 0, 0, 0},
        {&defCampoConCommento, "xxx", 0, "zzz", "zzz", false, 0, 0, 0},
        {&defCampoConCommento, "zzz", 3, "nnn", "nnn", false, 0, 0, 0},
        {&defCampo, "xxx::zzz", 5, "xxx", "xxx::xxx", false, 0, 0, 0},
        {&defCampo, "xxx::xxx", 10, "xxx", "xxx::xxx", false, 0, 0, 0},
        {&defCampo, "xxx::xxx", 8, "nnn", "xxx::nnn", false, 0, 0, 0},
        {&defCampo, "xxx::nnn", 4, "b", "xxx:b:nnn", true, 1, 4, 5},
        {&defCampo, "xxx:b:nnn", 0, "a", "a:b:nnn", false, 0, 0, 0},
        {&defCampoConCommento, "xxx::zzz", 5, "xxx", "xxx::xxx", false, 0, 0, 0},
        {&defCampoConCommento, "xxx::xxx", 10, "xxx", "xxx::xxx", false, 0, 0, 0},
        {&defCampoConCommento, "xxx::xxx", 8, "nnn", "xxx::nnn", false, 0, 0, 0},
        {&defCampoConCommento, "xxx::nnn", 4, "b", "xxx:b:nnn/ss", true, 1, 4, 5},
        {&defCampoConCommento, "xxx:b:nnn/ss", 0, "a", "a:b:nnn/ss", false, 0, 0, 0},
    };
    TipoConPartiInfo defPartInfo;
    for (const Scrittura &p : passi) {
        // Each step starts from its own text. Many repeat the result of the step before, but none
        // depends on it.
        QString text = T(p.prima);
        if (p.conInfo) {
            p.campo->SetRemark(text, QStringLiteral("ss"));
            // The remark is already in place: "xxx::nnn/ss" has an empty part at position 4, and
            // writing "b" there must give "xxx:b:nnn/ss" with the remark intact.
            p.campo->SetPartAtPos(text, p.dove, T(p.parte), &defPartInfo);
        } else {
            // For "xxx::xxx", position 8 is the end and replaces the last part, while 10 lies
            // beyond it and leaves the text as it is.
            p.campo->SetPartAtPos(text, p.dove, T(p.parte));
        }
        QCOMPARE(text, T(p.dopo));
        if (p.conInfo) {
            QCOMPARE(defPartInfo.id, p.id);
            QCOMPARE(defPartInfo.start, p.start);
            QCOMPARE(defPartInfo.end, p.end);
        }
    }
}

void TestTipoConPartiInfo::testSetPartById()
{
    // Beyond the last part, separators are inserted before the remark.
    const Scrittura passi[] = {
        {&defCampo, "", 0, "xxx", "xxx", false, 0, 0, 0},
        {&defCampo, "xxx", 0, "zzz", "zzz", false, 0, 0, 0},
        {&defCampo, "zzz", 1, "nnn", "zzz:nnn", false, 0, 0, 0},
        {&defCampo, "zzz:nnn", 0, "x", "x:nnn", false, 0, 0, 0},
        {&defCampo, "x:nnn", 4, "z", "x:nnn:::z", true, 4, 8, 9},
        {&defCampo, "", 3, "xxx", ":::xxx", false, 0, 0, 0},
        {&defCampoConCommento, "", 0, "xxx", "xxx", false, 0, 0, 0},
        {&defCampoConCommento, "xxx", 0, "zzz", "zzz", false, 0, 0, 0},
        {&defCampoConCommento, "zzz", 1, "nnn", "zzz:nnn", false, 0, 0, 0},
        {&defCampoConCommento, "zzz:nnn", 0, "x", "x:nnn", false, 0, 0, 0},
        {&defCampoConCommento, "x:nnn", 4, "z", "x:nnn:::z/ss", true, 4, 8, 9},
        {&defCampoConCommento, "", 3, "xxx", ":::xxx", false, 0, 0, 0},
    };
    TipoConPartiInfo defPartInfo;
    for (const Scrittura &p : passi) {
        QString text = T(p.prima);
        if (p.conInfo) {
            p.campo->SetRemark(text, QStringLiteral("ss"));
            // "x:nnn" has one separator and index 4 needs four, so three are added: "x:nnn:::z".
            // The new part is at 8 to 9, and the remark moves behind it.
            p.campo->SetPartByIndex(text, p.dove, T(p.parte), &defPartInfo);
        } else {
            // An empty text is extended in the same way: index 3 puts three separators before
            // "xxx".
            p.campo->SetPartByIndex(text, p.dove, T(p.parte));
        }
        QCOMPARE(text, T(p.dopo));
        if (p.conInfo) {
            QCOMPARE(defPartInfo.id, p.id);
            QCOMPARE(defPartInfo.start, p.start);
            QCOMPARE(defPartInfo.end, p.end);
        }
    }
}

void TestTipoConPartiInfo::testDeletePartAtPos()
{
    struct Passo
    {
        const char *prima;
        int posizione;
        const char *dopo;
    };
    // The separators stay unless they end the text.
    const Passo passi[] = {{"", 0, ""},
                           {"", 6, ""},
                           {"xxx::zzz", 1, "::zzz"},
                           {"::zzz", 0, "::zzz"},
                           {"::zzz", 1, "::zzz"},
                           {"::zzz", 2, ""}};
    for (const Passo &p : passi) {
        QString text = T(p.prima);
        // Taking "xxx" out of "xxx::zzz" leaves "::zzz", so the later parts keep their index.
        // Taking "zzz" out of "::zzz" would leave only separators at the end, and the result is
        // empty.
        defCampo.RemovePartAtPos(text, p.posizione);
        QCOMPARE(text, T(p.dopo));
    }
}

void TestTipoConPartiInfo::testDeletePartById()
{
    struct Passo
    {
        const char *prima;
        int indice;
        const char *dopo;
    };
    // Removing a part that is already empty changes nothing, as index 1 of "xxx::zzz", and neither
    // does an index beyond the end of an empty text.
    const Passo passi[] = {{"", 0, ""},
                           {"", 6, ""},
                           {"xxx::zzz", 1, "xxx::zzz"},
                           {"xxx::zzz", 0, "::zzz"},
                           {"::zzz", 0, "::zzz"},
                           {"::zzz", 2, ""}};
    for (const Passo &p : passi) {
        QString text = T(p.prima);
        defCampo.RemovePartByIndex(text, p.indice);
        QCOMPARE(text, T(p.dopo));
    }
}
