#include "testunit/base/strurigheestrai_test.h"

#include "base/table/strurigheestrai.h"
#include "system/cstringtesto.h"

#include <QtTest/QTest>

#include <initializer_list>

namespace {

// One value and the answer expected for it.
struct Caso
{
    const char *valore;
    bool atteso;
};

// One group: the members it sets, then its values. A null text leaves the
// comparison text as the group before left it.
struct Gruppo
{
    const char *testo;
    bool ignoraMaiuscole;
    int codice;
    std::initializer_list<Caso> casi;
};

QString Descrizione(const StruRigheEstrai &s, const QString &valore, bool risposta)
{
    return QStringLiteral("\"%1\" code %2 %3 \"%4\": %5")
        .arg(valore)
        .arg(s.tipoConfronto)
        .arg(s.findCaseInsenstive ? QLatin1Char('I') : QLatin1Char('S'))
        .arg(s.testoConfronto)
        .arg(risposta ? QStringLiteral("true") : QStringLiteral("false"));
}

// Checks every value of the groups in order; the first wrong answer ends
// the function that called it.
void Verifica(StruRigheEstrai &s, std::initializer_list<Gruppo> gruppi)
{
    for (const Gruppo &g : gruppi) {
        if (g.testo)
            s.testoConfronto = QString::fromUtf8(g.testo);
        s.findCaseInsenstive = g.ignoraMaiuscole;
        s.tipoConfronto = g.codice;
        for (const Caso &c : g.casi) {
            const QString valore = QString::fromUtf8(c.valore);
            QCOMPARE(Descrizione(s, valore, s.CondizioneVera(valore)),
                     Descrizione(s, valore, c.atteso));
        }
    }
}

// The order answers hold under the en_US collation the self-test run sets:
// lower case first, letters before case.
void VerificaCollazione()
{
    QVERIFY2(
        CStringTesto::compareStringAlphaNumeric(QStringLiteral("kor"), QStringLiteral("Kor")) < 0
            && CStringTesto::compareStringAlphaNumeric(QStringLiteral("aa"), QStringLiteral("Kor"))
                   < 0,
        "the en_US collation is not in force: \"kor\" < \"Kor\" and \"aa\" < \"Kor\" "
        "do not hold, so the order answers cannot be checked");
}

constexpr bool T = true;
constexpr bool F = false;
constexpr bool S = false; // case-sensitive
constexpr bool I = true;  // letter case ignored

} // namespace

#define VERIFICA(s, ...)                                                                           \
    do {                                                                                           \
        Verifica(s, __VA_ARGS__);                                                                  \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

#define COLLAZIONE()                                                                               \
    do {                                                                                           \
        VerificaCollazione();                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

void TestStruRigheEstrai::testConfrontoBase()
{
    StruRigheEstrai estraiTesto;
    const std::initializer_list<Caso> cinqueFalsi{
        {"Kor", F}, {"kor", F}, {"xxKorxx", F}, {"xxkorxx", F}, {"", F}};
    const std::initializer_list<Caso> cinqueVeri{
        {"Kor", T}, {"kor", T}, {"xxKorxx", T}, {"xxkorxx", T}, {"", T}};
    VERIFICA(estraiTesto,
             {{nullptr, S, 0, cinqueFalsi},
              {nullptr, S, 13, cinqueVeri},
              // A single blank is not empty.
              {nullptr, S, 9, {{"", T}, {" ", F}, {"xxx", F}}},
              {nullptr, S, 10, {{"", F}, {" ", T}, {"xxx", T}}}});
}

void TestStruRigheEstrai::testConfrontoNumerico()
{
    StruRigheEstrai estraiTestoNumerico;
    estraiTestoNumerico.confrontoNumerico = true;
    // Series A: empty comparison text, then "0.0"; the empty value is zero.
    VERIFICA(
        estraiTestoNumerico,
        {{nullptr, S, 9, {{"-12", F}, {"", T}, {"0", T}, {"0.00", T}, {"0.01", F}, {"10", F}}},
         {nullptr, S, 10, {{"-12", T}, {"", F}, {"0", F}, {"0.00", F}, {"0.01", T}, {"10", T}}},
         {"0.0", S, 1, {{"-12", F}, {"", T}, {"0", T}, {"0.00", T}, {"0.01", F}, {"10", F}}},
         {"0.0", S, 2, {{"-12", T}, {"", F}, {"0", F}, {"0.00", F}, {"0.01", T}, {"10", T}}},
         {"0.0", S, 3, {{"-12", F}, {"", F}, {"0", F}, {"0.00", F}, {"0.01", T}, {"10", T}}},
         {"0.0", S, 4, {{"-12", T}, {"", F}, {"0", F}, {"0.00", F}, {"0.01", F}, {"10", F}}},
         {"0.0", S, 5, {{"-12", F}, {"", T}, {"0", T}, {"0.00", T}, {"0.01", T}, {"10", T}}},
         {"0.0", S, 6, {{"-12", T}, {"", T}, {"0", T}, {"0.00", T}, {"0.01", F}, {"10", F}}}});
    // Series B: against "12", by value, not as text.
    VERIFICA(estraiTestoNumerico,
             {{"12", S, 1, {{"-12", F}, {"", F}, {"12", T}, {"14", F}}},
              {"12", S, 2, {{"-12", T}, {"", T}, {"12", F}, {"14", T}}},
              {"12", S, 3, {{"-12", F}, {"", F}, {"12", F}, {"14", T}}},
              {"12", S, 4, {{"-12", T}, {"", T}, {"12", F}, {"14", F}}},
              {"12", S, 5, {{"-12", F}, {"", F}, {"12", T}, {"14", T}}},
              {"12", S, 6, {{"-12", T}, {"", T}, {"12", T}, {"14", F}}}});
    // Series C: against "-12.50"; "-14" is less, the empty value greater.
    VERIFICA(estraiTestoNumerico,
             {{"-12.50", S, 1, {{"-14", F}, {"-12.50", T}, {"", F}, {"12", F}}},
              {"-12.50", S, 2, {{"-14", T}, {"-12.50", F}, {"", T}, {"12", T}}},
              {"-12.50", S, 3, {{"-14", F}, {"-12.50", F}, {"", T}, {"12", T}}},
              {"-12.50", S, 4, {{"-14", T}, {"-12.50", F}, {"", F}, {"12", F}}},
              {"-12.50", S, 5, {{"-14", F}, {"-12.50", T}, {"", T}, {"12", T}}},
              {"-12.50", S, 6, {{"-14", T}, {"-12.50", T}, {"", F}, {"12", F}}}});
}

void TestStruRigheEstrai::testConfrontoTestoUguale()
{
    StruRigheEstrai estraiTesto;
    VERIFICA(
        estraiTesto,
        {{"", S, 1, {{"", T}, {" ", F}, {"kor ", F}}},
         {"", I, 1, {{"", T}, {" ", F}, {"kor ", F}}},
         {"Kor",
          S,
          1,
          {{"Kor", T},
           {"kor", F},
           {"ko", F},
           {"Ko", F},
           {"xxKorxx", F},
           {"xxkorxx", F},
           {"korv", F},
           {"Korv", F},
           {"", F}}},
         {"Kor",
          I,
          1,
          {{"Kor", T}, {"kor", T}, {"ko", F}, {"Ko", F}, {"xxKorxx", F}, {"xxkorxx", F}, {"", F}}},
         {"kor",
          S,
          1,
          {{"Kor", F}, {"kor", T}, {"ko", F}, {"Ko", F}, {"xxKorxx", F}, {"xxkorxx", F}, {"", F}}},
         {"kor",
          I,
          1,
          {{"Kor", T},
           {"kor", T},
           {"ko", F},
           {"Ko", F},
           {"xxKorxx", F},
           {"xxkorxx", F},
           {"", F}}}});
}

void TestStruRigheEstrai::testConfrontoTestoDiverso()
{
    StruRigheEstrai estraiTesto;
    VERIFICA(
        estraiTesto,
        {{"", S, 2, {{"", F}, {" ", T}, {"kor ", T}}},
         {"", I, 2, {{"", F}, {" ", T}, {"kor ", T}}},
         {"Kor",
          S,
          2,
          {{"Kor", F},
           {"kor", T},
           {"ko", T},
           {"Ko", T},
           {"xxKorxx", T},
           {"xxkorxx", T},
           {"korv", T},
           {"Korv", T},
           {"", T}}},
         {"Kor",
          I,
          2,
          {{"Kor", F},
           {"kor", F},
           {"ko", T},
           {"Ko", T},
           {"xxKorxx", T},
           {"xxkorxx", T},
           {"", T},
           {"xxx", T}}},
         {"kor",
          S,
          2,
          {{"Kor", T}, {"kor", F}, {"ko", T}, {"Ko", T}, {"xxKorxx", T}, {"xxkorxx", T}, {"", T}}},
         {"kor",
          I,
          2,
          {{"Kor", F},
           {"kor", F},
           {"ko", T},
           {"Ko", T},
           {"xxKorxx", T},
           {"xxkorxx", T},
           {"", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoMinore()
{
    COLLAZIONE();
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               4,
               {{"Kor", F},
                {"kor", T},
                {"ko", T},
                {"Ko", T},
                {"aa", T},
                {"AA", T},
                {"tt", F},
                {"TT", F},
                {"korv", F},
                {"Korv", F},
                {"", T}}},
              {"Kor",
               I,
               4,
               {{"Kor", F},
                {"kor", F},
                {"ko", T},
                {"Ko", T},
                {"aa", T},
                {"korv", F},
                {"Korv", F},
                {"", T},
                {"xxx", F}}},
              {"kor",
               S,
               4,
               {{"Kor", F},
                {"kor", F},
                {"ko", T},
                {"Ko", T},
                {"AA", T},
                {"korv", F},
                {"Korv", F},
                {"", T}}},
              // The same settings again give the same answers.
              {"kor",
               S,
               4,
               {{"Kor", F}, {"kor", F}, {"ko", T}, {"Ko", T}, {"korv", F}, {"Korv", F}, {"", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoMinoreU()
{
    COLLAZIONE();
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               6,
               {{"Kor", T},
                {"kor", T},
                {"ko", T},
                {"Ko", T},
                {"aa", T},
                {"AA", T},
                {"tt", F},
                {"TT", F},
                {"korv", F},
                {"Korv", F},
                {"", T}}},
              {"Kor",
               I,
               6,
               {{"Kor", T},
                {"kor", T},
                {"ko", T},
                {"Ko", T},
                {"korv", F},
                {"Korv", F},
                {"", T},
                {"xxx", F}}},
              {"kor",
               S,
               6,
               {{"Kor", F}, {"kor", T}, {"ko", T}, {"Ko", T}, {"korv", F}, {"Korv", F}, {"", T}}},
              {"kor",
               I,
               6,
               {{"Kor", T}, {"kor", T}, {"ko", T}, {"Ko", T}, {"korv", F}, {"Korv", F}, {"", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoMaggiore()
{
    COLLAZIONE();
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               3,
               {{"Kor", F},
                {"kor", F},
                {"ko", F},
                {"Ko", F},
                {"aa", F},
                {"AA", F},
                {"tt", T},
                {"TT", T},
                {"korv", T},
                {"Korv", T},
                {"", F}}},
              {"Kor",
               I,
               3,
               {{"Kor", F},
                {"kor", F},
                {"ko", F},
                {"Ko", F},
                {"korv", T},
                {"Korv", T},
                {"", F},
                {"xxx", T}}},
              {"kor",
               S,
               3,
               {{"Kor", T},
                {"kor", F},
                {"ko", F},
                {"Ko", F},
                {"AA", F},
                {"korv", T},
                {"Korv", T},
                {"", F}}},
              {"kor",
               I,
               3,
               {{"Kor", F}, {"kor", F}, {"ko", F}, {"Ko", F}, {"korv", T}, {"Korv", T}, {"", F}}}});
}

void TestStruRigheEstrai::testConfrontoTestoMaggioreU()
{
    COLLAZIONE();
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               5,
               {{"Kor", T},
                {"kor", F},
                {"ko", F},
                {"Ko", F},
                {"aa", F},
                {"AA", F},
                {"tt", T},
                {"TT", T},
                {"korv", T},
                {"Korv", T},
                {"", F}}},
              {"Kor",
               I,
               5,
               {{"Kor", T},
                {"kor", T},
                {"ko", F},
                {"Ko", F},
                {"korv", T},
                {"Korv", T},
                {"", F},
                {"xxx", T}}},
              {"kor",
               S,
               5,
               {{"Kor", T}, {"kor", T}, {"ko", F}, {"Ko", F}, {"korv", T}, {"Korv", T}, {"", F}}},
              // The same settings again give the same answers.
              {"kor",
               S,
               5,
               {{"Kor", T}, {"kor", T}, {"ko", F}, {"Ko", F}, {"korv", T}, {"Korv", T}, {"", F}}}});
}

void TestStruRigheEstrai::testConfrontoTestoContiene()
{
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               7,
               {{"Kor", T},
                {"kor", F},
                {"xxKor", T},
                {"xxkor", F},
                {"xxKorxx", T},
                {"xxkorxx", F},
                {"ko", F},
                {"Ko", F},
                {"", F},
                {"xx", F},
                {"xxxxx", F}}},
              {"Kor",
               I,
               7,
               {{"Kor", T},
                {"kor", T},
                {"xxKor", T},
                {"xxkor", T},
                {"xxKorxx", T},
                {"xxkorxx", T},
                {"ko", F},
                {"Ko", F},
                {"", F},
                {"xx", F},
                {"xxxxx", F}}},
              {"kor",
               S,
               7,
               {{"Kor", F},
                {"kor", T},
                {"xxKor", F},
                {"xxkor", T},
                {"xxKorxx", F},
                {"xxkorxx", T},
                {"ko", F},
                {"Ko", F},
                {"", F},
                {"xx", F},
                {"xxxxx", F}}},
              {"kor",
               I,
               7,
               {{"Kor", T},
                {"kor", T},
                {"xxKor", T},
                {"xxkor", T},
                {"xxKorxx", T},
                {"xxkorxx", T},
                {"ko", F},
                {"Ko", F},
                {"", F},
                {"xx", F},
                {"xxxxx", F}}}});
}

void TestStruRigheEstrai::testConfrontoTestoNonContiene()
{
    StruRigheEstrai estraiTesto;
    VERIFICA(estraiTesto,
             {{"Kor",
               S,
               8,
               {{"Kor", F},
                {"kor", T},
                {"kOr", T},
                {"xxKor", F},
                {"xxkor", T},
                {"xxkor", T},
                {"xxKorxx", F},
                {"xxkorxx", T},
                {"xxkOrxx", T},
                {"ko", T},
                {"Ko", T},
                {"", T},
                {"xx", T},
                {"xxxxx", T}}},
              {"Kor",
               I,
               8,
               {{"Kor", F},
                {"kor", F},
                {"xxKor", F},
                {"xxkor", F},
                {"xxKorxx", F},
                {"xxkorxx", F},
                {"ko", T},
                {"Ko", T},
                {"", T},
                {"xx", T},
                {"xxxxx", T}}},
              {"kor",
               S,
               8,
               {{"Kor", T},
                {"kor", F},
                {"xxKor", T},
                {"xxkor", F},
                {"xxKorxx", T},
                {"xxkorxx", F},
                {"ko", T},
                {"Ko", T},
                {"", T},
                {"xx", T},
                {"xxxxx", T}}},
              {"kor",
               I,
               8,
               {{"Kor", F},
                {"kor", F},
                {"xxKor", F},
                {"xxkor", F},
                {"xxKorxx", F},
                {"xxkorxx", F},
                {"ko", T},
                {"Ko", T},
                {"", T},
                {"xx", T},
                {"xxxxx", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoContieneParola()
{
    StruRigheEstrai estraiTestoParola;
    estraiTestoParola.findWord = true;
    // A word has no letter or digit right before or after it.
    VERIFICA(estraiTestoParola,
             {{"kOr",
               S,
               7,
               {{"xxkOrxx", F},
                {"xx kOr xx", T},
                {"xx\tkOr\txx", T},
                {"kOr xx", T},
                {"xx kOr", T},
                {"kOr", T},
                {"xx kor xx", F}}},
              {"kOr",
               I,
               7,
               {{"xxkOrxx", F},
                {"xx kOr xx", T},
                {"xx\tkOr\txx", T},
                {"kOr xx", T},
                {"xx kOr", T},
                {"kOr", T},
                {"xx kor xx", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoIniziaCon()
{
    StruRigheEstrai estraiTestoParola;
    VERIFICA(
        estraiTestoParola,
        {{"kOr", S, 11, {{"xxkOrxx", F}, {"kOr xx", T}, {"kOrx", T}, {"kOr", T}}},
         {"kOr", I, 11, {{"xxkOrxx", F}, {"kOr xx", T}, {"KOr xx", T}, {"kOr", T}, {"KOr", T}}}});
}

void TestStruRigheEstrai::testConfrontoTestoFinisceCon()
{
    StruRigheEstrai estraiTestoParola;
    VERIFICA(estraiTestoParola,
             {{"kOr", S, 12, {{"xxkOrxx", F}, {"xxkOr", T}, {"kOr", T}}},
              {"kOr", I, 12, {{"xxkOrxx", F}, {"xxkOr", T}, {"xxKOr", T}, {"KOr", T}}}});
}
