/*
 * Checks a two-column pair model against one table of nine key and value pairs, where the position
 * in the table is also the row expected in the model. The table is filled once before the first
 * test and afterwards only read, so the tests do not depend on each other. Each test builds its
 * own model, either pair by pair through RIEMPI or through one of the model's bulk fill calls, and
 * then reads it back by row, by key, by value or as display data.
 */
#include "testunit/base/korpairmodel_test.h"

#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "system/contcampo.h"

#include <QItemSelection>
#include <QtTest/QTest>

#include <memory>

namespace {

// Lookups that must find nothing: no value is empty or "xxxx", and "10" is
// only the start of three keys, never a whole key or value.
const char *const kAssenti[] = {"xxxx", "10", ""};

} // namespace

// Qt Test runs this once before the other slots. Keys and values must stay unique, because the
// look-up tests expect each of them to lead back to its own row.
void TestKorPairModel::initTestCase()
{
    // Keys out of order and one short key ("51"); the flag marks the rows
    // that testKorFillListaCc must select.
    testValues = {{"1000", "Cassa", false},
                  {"1020", "Conto corrente postale", false},
                  {"1030", "Conto corrente bancario", true},
                  {"2000", "Conto prestito (Raiffeisen 39774.02)", false},
                  {"5100", "Manutenzione bosco e sentieri", true},
                  {"4100", "Cancelleria, ufficio", false},
                  {"51", "Manutenzione", true},
                  {"6850", "Interessi avere", false},
                  {"4300", "Assicurazioni", false}};
}

void TestKorPairModel::cleanupTestCase()
{
    testValues.clear();
}

// A macro rather than a function, because QVERIFY and QCOMPARE leave only the function they are
// expanded in: here a failure ends the calling test at once. The last check has no semicolon, so
// the caller supplies it.
#define RIEMPI(modello)                                                                            \
    for (const Valore &v : qAsConst(testValues))                                                   \
        (modello)->korAddPair(v.key, v.value);                                                     \
    QVERIFY((modello)->rowCount() > 0);                                                            \
    QCOMPARE((modello)->rowCount(), testValues.size())

void TestKorPairModel::testKorGetPair()
{
    // The smart pointer frees the model also when a failed check returns early from the test.
    auto model = std::make_unique<KorPairModel>();
    RIEMPI(model);
    for (int i = 0; i < testValues.size(); ++i) {
        QString key, value;
        model->korGetPair(i, key, value);
        QCOMPARE(key, testValues.at(i).key);
        QCOMPARE(value, testValues.at(i).value);
    }
}

void TestKorPairModel::testKorFillContCampo()
{
    QVERIFY(!testValues.isEmpty());
    ContCampo campi;
    // Columns count from 1 and the table from 0: "Cassa", at index 0, goes into column 1 and must
    // come back in row 0 with key "1".
    for (int i = 0; i < testValues.size(); ++i)
        campi.SetValore(i + 1, testValues.at(i).value);
    auto model = std::make_unique<KorPairModel>();
    model->korFillContCampo(campi);
    QVERIFY(model->rowCount() > 0);
    QCOMPARE(model->rowCount(), testValues.size());
    // Keys are the column numbers from 1, in column order, not sorted as texts.
    for (int i = 0; i < testValues.size(); ++i) {
        QString key, value;
        model->korGetPair(i, key, value);
        // toInt() gives 0 for a text that is not a number, and the expected numbers start at 1, so
        // a malformed key fails here too.
        QCOMPARE(key.toInt(), i + 1);
        QCOMPARE(value, testValues.at(i).value);
    }
}

void TestKorPairModel::testKorFillListaCc()
{
    ListaContCampo listaContCampo;
    for (const Valore &v : qAsConst(testValues)) {
        ContCampo campi;
        // In these records column 1 carries the key, column 3 the text shown as value and column 6
        // the selection flag, which is left unset on the rows that must not be selected.
        campi.SetValore(3, v.value);
        campi.SetValore(1, v.key);
        if (v.selezionato)
            campi.SetValore(6, QStringLiteral("1"));
        listaContCampo.Aggiungi(campi);
    }
    auto multiSelection = std::make_unique<QItemSelection>();
    auto model = std::make_unique<KorPairModel>();
    model->korFillListaCc(listaContCampo, multiSelection.get());
    QVERIFY(model->rowCount() > 0);
    QCOMPARE(model->rowCount(), listaContCampo.Count());
    for (int i = 0; i < testValues.size(); ++i) {
        QString key, value;
        model->korGetPair(i, key, value);
        QCOMPARE(key, testValues.at(i).key);
        QCOMPARE(value, testValues.at(i).value);
    }
    // Checked on its own because the row by row test below asks only whether an index is covered,
    // and a superfluous invalid range could pass it unnoticed.
    for (const QItemSelectionRange &range : qAsConst(*multiSelection))
        QVERIFY(range.isValid());
    int trovati = 0;
    for (int i = 0; i < testValues.size(); ++i) {
        const bool selezionato = multiSelection->contains(model->index(i, 0));
        // Only the flagged records (rows 2, 4 and 6) are selected.
        QCOMPARE(selezionato, testValues.at(i).selezionato);
        if (selezionato)
            ++trovati;
    }
    // Guards the test data as well: if the flags in the table change, this number must change with
    // them.
    QCOMPARE(trovati, 3);
}

void TestKorPairModel::testKorFindRowFromKey()
{
    auto model = std::make_unique<KorPairModel>();
    RIEMPI(model);
    // The match must be on the whole key: "51" belongs to row 6, while a search by prefix would
    // stop at "5100" in row 4.
    for (int i = 0; i < testValues.size(); ++i)
        QCOMPARE(model->korFindRowFromKey(testValues.at(i).key), i);
    for (const char *assente : kAssenti) {
        QCOMPARE(model->korFindRowFromKey(QString::fromLatin1(assente)), -1);
        QCOMPARE(model->korFindRowFromValue(QString::fromLatin1(assente)), -1);
    }
}

void TestKorPairModel::testKorFindRowFromValue()
{
    auto model = std::make_unique<KorPairModel>();
    RIEMPI(model);
    // The values hold the same trap as the keys: "Manutenzione" is row 6, but row 4 already starts
    // with that word.
    for (int i = 0; i < testValues.size(); ++i)
        QCOMPARE(model->korFindRowFromValue(testValues.at(i).value), i);
    for (const char *assente : kAssenti)
        QCOMPARE(model->korFindRowFromValue(QString::fromLatin1(assente)), -1);
}

void TestKorPairModel::testKorSetPairs()
{
    auto model = std::make_unique<KorPairModel>();
    RIEMPI(model);
    auto copia = std::make_unique<KorPairModel>();
    copia->korSetPairs(*model);
    QCOMPARE(copia->columnCount(), model->columnCount());
    QCOMPARE(copia->rowCount(), model->rowCount());
    for (int i = 0; i < testValues.size(); ++i) {
        // Looks the row up by key, so this check does not rely on the order of the rows in the
        // copy.
        const int riga = copia->korFindRowFromKey(testValues.at(i).key);
        QVERIFY(riga >= 0 && riga < copia->rowCount());
        QCOMPARE(model->data(model->index(i, 1), Qt::DisplayRole).toString(),
                 testValues.at(i).value);
    }
}

void TestKorPairModel::testColumnCount()
{
    auto model = std::make_unique<KorPairModel>();
    // The model is still empty here: the number of columns follows from the key-only mode, not
    // from the rows.
    QCOMPARE(model->columnCount(), 2);
    model->korSetKeyOnly(true);
    QCOMPARE(model->columnCount(), 1);
}

void TestKorPairModel::testData()
{
    auto model = std::make_unique<KorPairModel>();
    RIEMPI(model);
    for (int i = 0; i < testValues.size(); ++i) {
        // Column 0 shows the key and column 1 the value. An index without data would give an empty
        // text, which matches no entry of the table.
        QCOMPARE(model->data(model->index(i, 0), Qt::DisplayRole).toString(), testValues.at(i).key);
        QCOMPARE(model->data(model->index(i, 1), Qt::DisplayRole).toString(),
                 testValues.at(i).value);
    }
}
