#include "testunit/base/smartfill_test.h"

#include "base/model/smartfillbase.h"
#include "base/table/korpairmodel.h"
#include "base/table/tiporiga.h"

#include <QtTest/QTest>

#include <functional>

namespace {

constexpr int T_MAX = 21;
constexpr int T_DISABLE = 1;

// One search run: a fresh smart fill over the rows with the typed text,
// the run's settings, the result into the model.
void Cerca(const RigaList &righe,
           const QString &testo,
           KorPairModel &listaCc,
           const std::function<void(SmartFillBase &)> &impostazioni = nullptr)
{
    SmartFillBase smartFill(&righe, testo, 1, 2);
    if (impostazioni)
        impostazioni(smartFill);
    smartFill.TrovaRighe(&listaCc);
}

} // namespace

RigaList TestSmartFillBase::creaListaConti()
{
    static const char *const conti[][2] = {
        {"1001", "Banca Reiffeisen"}, {"1000", "Cassa"},           {"1002", "Banca UBS"},
        {"1101", "Clienti"},          {"1200", "Disable account"}, {"2000", "Creditori"},
        {".CC1", "Conto cc1"},        {".CC1-2", "Conto cc1-2"},   {",CC2", "Conto cc2"},
        {",CC2-2", "Conto cc2-2"},    {";CC3", "Conto cc2"},       {";CC3-2", "Conto cc3-2"},
        {":", "Titolo segmento 1"},   {":S11", "Segmento 1-1"},    {":S12", "Segmento 1-2"},
        {"::", "Titolo segmento 2"},  {"::S21", "Segmento 2-1 "},  {"::S22", "Segmento 2-2"},
        {":::", "Titolo segmento 3"}, {":::S31", "Segmento 3-1"},  {":::S32", "Segmento 3-2"},
    };
    RigaList lista;
    TipoRiga riga;
    for (const auto &conto : conti) {
        riga.CampoDatiSetString(1, QString::fromLatin1(conto[0]));
        riga.CampoDatiSetString(2, QString::fromLatin1(conto[1]));
        const bool disabilitato = QByteArray(conto[0]) == "1200";
        if (disabilitato)
            riga.CampoDatiSetString(3, QStringLiteral("1"));
        lista.AppendRiga(riga, true);
        if (disabilitato)
            riga.Azzera();
    }
    return lista;
}

void TestSmartFillBase::testGetNextValoreAlphaNum()
{
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(QString()), QString());
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("ZZZ"), QString("ZZZ1"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("2"), QString("3"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("99"), QString("100"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("009"), QString("010"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("B8"), QString("B9"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("N0.003"), QString("N0.004"));
    // A leading "-" is text, not a sign.
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("-1"), QString("-2"));
    // A run too long for a number still counts up.
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum("A99999999999999999999"),
             QString("A100000000000000000000"));
}

void TestSmartFillBase::testGetNextValoreAlphaNum_RigaList()
{
    RigaList rigalist;
    TipoRiga riga;
    for (const char *valore : {"12", "15", "V01", "B-2", "c.01", "c.02"}) {
        riga.CampoDatiSetString(1, QString::fromLatin1(valore));
        rigalist.AppendRiga(riga, false);
    }
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, QString()), QString("16"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "V"), QString("V02"));
    // The prefix's own trailing number is dropped.
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "V3"), QString("V02"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "B-"), QString("B-3"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "c."), QString("c.03"));
    // Text parts must be equal: "c.01" has "c.", not "c".
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "c000"), QString("c1"));
    QCOMPARE(SmartFillBase::GetNextValoreAlphaNum(rigalist, 1, "c"), QString("c1"));
}

void TestSmartFillBase::testKeysExclude()
{
    const RigaList lista = creaListaConti();
    KorPairModel listaCc;
    Cerca(lista, QString(), listaCc, [](SmartFillBase &s) {
        s.chiaviEscluse.insert(QStringLiteral("1001"));
    });
    QCOMPARE(listaCc.rowCount(), T_MAX - 1);
}

void TestSmartFillBase::testTrovaRighe_Generale()
{
    const RigaList lista = creaListaConti();
    KorPairModel listaCc;
    Cerca(lista, QString(), listaCc);
    QCOMPARE(listaCc.rowCount(), T_MAX);

    // Sorted by key: ",CC2" before ".CC1", the numbers and the ':' keys.
    Cerca(lista, QString(), listaCc, [](SmartFillBase &s) { s.bMostraTutte = true; });
    QCOMPARE(listaCc.rowCount(), T_MAX);
    QCOMPARE(listaCc.korGetKey(0), QString(",CC2"));
    QCOMPARE(listaCc.korGetValue(0), QString("Conto cc2"));
    QCOMPARE(listaCc.korGetKey(1), QString(",CC2-2"));
    QCOMPARE(listaCc.korGetValue(1), QString("Conto cc2-2"));

    // Unsorted: the list's order.
    Cerca(lista, QString(), listaCc, [](SmartFillBase &s) {
        s.bMostraTutte = true;
        s.bOrdina = false;
    });
    QCOMPARE(listaCc.rowCount(), T_MAX);
    QCOMPARE(listaCc.korGetKey(0), QString("1001"));
    QCOMPARE(listaCc.korGetValue(0), QString("Banca Reiffeisen"));
    QCOMPARE(listaCc.korGetKey(1), QString("1000"));
    QCOMPARE(listaCc.korGetValue(1), QString("Cassa"));

    Cerca(lista, QStringLiteral(""), listaCc, [](SmartFillBase &s) {
        s.bMostraTutte = true;
        s.bOrdina = true;
    });
    QCOMPARE(listaCc.rowCount(), T_MAX);
    QCOMPARE(listaCc.korGetKey(0), QString(",CC2"));
    QCOMPARE(listaCc.korGetValue(0), QString("Conto cc2"));
    QCOMPARE(listaCc.korGetKey(1), QString(",CC2-2"));
    QCOMPARE(listaCc.korGetValue(1), QString("Conto cc2-2"));

    struct Corsa
    {
        const char *testo; // null: nothing typed
        bool mostraTutte;
        int colonnaDisabilita;
        int limite;
        int righe;
    };
    // A limit below the number of rows drops the list-all request (the run
    // with "2" and 10).
    const Corsa corse[] = {
        {nullptr, true, 3, 0, T_MAX - T_DISABLE},
        {nullptr, true, 0, 10, 10},
        {"1", true, 0, 0, T_MAX},
        {"2", true, 0, 0, T_MAX},
        {"2", true, 3, 0, T_MAX - T_DISABLE},
        {"2", true, 0, 10, 1},
        {nullptr, false, 3, 0, T_MAX - T_DISABLE},
        {nullptr, false, 3, 10, 10},
        {"1", false, 0, 0, 5},
        {"1", false, 3, 0, 5 - T_DISABLE},
        {"1", false, 0, 4, 4},
        {"2", false, 0, 0, 1},
    };
    for (const Corsa &c : corse) {
        Cerca(lista,
              c.testo ? QString::fromLatin1(c.testo) : QString(),
              listaCc,
              [&c](SmartFillBase &s) {
                  s.bMostraTutte = c.mostraTutte;
                  s.nrColonnaDisabilita = c.colonnaDisabilita;
                  s.nrLimite = c.limite;
              });
        QCOMPARE(listaCc.rowCount(), c.righe);
    }
}

void TestSmartFillBase::testTrovaRighe_CentroCosto()
{
    const RigaList lista = creaListaConti();
    KorPairModel listaCc;
    const auto centri = [&](const QString &testo, const QString &prefissoRisultato) {
        Cerca(lista, testo, listaCc, [&](SmartFillBase &s) {
            s.csPrefisso = QStringLiteral(".");
            s.csPrefissoRisultato = prefissoRisultato;
        });
    };
    centri(QString(), QString());
    QCOMPARE(listaCc.rowCount(), 2);
    // Keys without their prefix character; matching ignores case.
    centri(QStringLiteral("CC1"), QString());
    QCOMPARE(listaCc.rowCount(), 2);
    QCOMPARE(listaCc.korGetKey(0), QString("CC1"));
    QCOMPARE(listaCc.korGetValue(0), QString("Conto cc1"));
    QCOMPARE(listaCc.korGetKey(1), QString("CC1-2"));
    QCOMPARE(listaCc.korGetValue(1), QString("Conto cc1-2"));
    centri(QStringLiteral("cc1-2"), QString());
    QCOMPARE(listaCc.rowCount(), 1);
    QCOMPARE(listaCc.korGetKey(0), QString("CC1-2"));
    QCOMPARE(listaCc.korGetValue(0), QString("Conto cc1-2"));
    centri(QStringLiteral("S"), QString());
    QCOMPARE(listaCc.rowCount(), 0);

    // "-" is found in the description "Conto cc1-2"; the key is matched
    // without its prefix, so "-CC1" finds nothing.
    centri(QStringLiteral("-"), QStringLiteral("-"));
    QCOMPARE(listaCc.rowCount(), 1);
    centri(QStringLiteral("-CC1"), QStringLiteral("-"));
    QCOMPARE(listaCc.rowCount(), 0);
    centri(QStringLiteral(""), QStringLiteral("-"));
    QCOMPARE(listaCc.rowCount(), 2);
    QCOMPARE(listaCc.korGetKey(0), QString("-CC1"));
    QCOMPARE(listaCc.korGetKey(1), QString("-CC1-2"));
    centri(QStringLiteral("CC1"), QStringLiteral("-"));
    QCOMPARE(listaCc.rowCount(), 2);
    QCOMPARE(listaCc.korGetKey(0), QString("-CC1"));
    QCOMPARE(listaCc.korGetKey(1), QString("-CC1-2"));
    centri(QStringLiteral("cc1-2"), QStringLiteral("-"));
    QCOMPARE(listaCc.rowCount(), 1);
    QCOMPARE(listaCc.korGetKey(0), QString("-CC1-2"));
    // A row the model does not have gives an empty key.
    QCOMPARE(listaCc.korGetKey(1), QString());
}

void TestSmartFillBase::testTrovaRighe_ContiNormali()
{
    const RigaList lista = creaListaConti();
    KorPairModel listaCc;
    struct Corsa
    {
        const char *testo;
        int limite;
        int righe;
    };
    // The typed text matches the start of a key, or anywhere in a
    // description when no key starts with it ("anca", "reif").
    const Corsa corse[] = {{nullptr, 0, 6},
                           {"1", 4, 4},
                           {"2", 0, 1},
                           {"000", 0, 0},
                           {"00", 0, 0},
                           {"anca", 0, 2},
                           {"reif", 0, 1}};
    for (const Corsa &c : corse) {
        Cerca(lista,
              c.testo ? QString::fromLatin1(c.testo) : QString(),
              listaCc,
              [&c](SmartFillBase &s) {
                  s.csCaratteriEsclusi = QStringLiteral(".,;:");
                  s.nrLimite = c.limite;
              });
        QCOMPARE(listaCc.rowCount(), c.righe);
    }
}

void TestSmartFillBase::testTrovaRighe_Segmenti()
{
    const RigaList lista = creaListaConti();
    KorPairModel listaCc;
    Cerca(lista, QString(), listaCc, [](SmartFillBase &s) { s.csPrefisso = QStringLiteral(":"); });
    QCOMPARE(listaCc.rowCount(), 2);
    QCOMPARE(listaCc.korGetKey(0), QString("S11"));
    QCOMPARE(listaCc.korGetValue(0), QString("Segmento 1-1"));
    QCOMPARE(listaCc.korGetKey(1), QString("S12"));
    QCOMPARE(listaCc.korGetValue(1), QString("Segmento 1-2"));

    struct Corsa
    {
        const char *testo;
        int livello;
        int righe;
    };
    // Exactly that many ':' and something after them: the title rows never
    // qualify; level 0 takes the keys without ':'.
    const Corsa corse[] = {{nullptr, 0, 12},
                           {nullptr, 1, 2},
                           {"S1", 1, 2},
                           {"S11", 1, 1},
                           {nullptr, 2, 2},
                           {"S2", 2, 2},
                           {"S21", 2, 1},
                           {nullptr, 3, 2},
                           {"S3", 3, 2},
                           {"S32", 3, 1},
                           {"segm", 3, 2},
                           {"egm", 3, 2},
                           {"segmento 3", 3, 2},
                           {"3-2", 3, 1},
                           {nullptr, 4, 0}};
    for (const Corsa &c : corse) {
        Cerca(lista,
              c.testo ? QString::fromLatin1(c.testo) : QString(),
              listaCc,
              [&c](SmartFillBase &s) {
                  s.csPrefisso = QStringLiteral(":");
                  s.nrLivelloPrefisso = c.livello;
              });
        QCOMPARE(listaCc.rowCount(), c.righe);
    }
}

void TestSmartFillBase::testScomponiValoreAlphaNum()
{
    struct Caso
    {
        const char *valore;
        const char *testo;
        long numero;
    };
    // Only the trailing run of digits is the number.
    const Caso casi[] = {{"", "", -1},
                         {"KORVEL", "KORVEL", -1},
                         {"1", "", 1},
                         {"004123", "", 4123},
                         {"B90", "B", 90},
                         {"9000-001", "9000-", 1},
                         {"0041.23", "0041.", 23}};
    for (const Caso &c : casi) {
        const std::pair<QString, long> result =
            SmartFillBase::ScomponiValoreAlphaNum(QString::fromLatin1(c.valore));
        QCOMPARE(result.first, QString::fromLatin1(c.testo));
        QCOMPARE(result.second, c.numero);
    }
}
