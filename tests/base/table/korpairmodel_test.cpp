/*
 * Exercises KorPairModel, a Qt item model of key and value rows, and SmartListModel, which derives
 * from it and adds text measurements. The fixture routes Qt messages through its own handler
 * during each test, so complaints from an attached QAbstractItemModelTester are collected and fail
 * the test in TearDown. The tests fill models by hand or from ContCampo containers, then check
 * contents, searches, sort order, selections and the signals that views rely on.
 */
#include "base/table/korpairmodel.h"

#include "base/table/listacontcampo.h"
#include "base/model/smartlistmodel.h"
#include "system/contcampo.h"
#include "tests/support/qstringprinter.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QItemSelection>
#include <QSignalSpy>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Collects the model tester's complaints instead of letting them pass as warnings.
class ModelTesterMessaggi
{
public:
    // The handler that was active is kept, so that other messages still reach it and the
    // destructor can restore it. Only one instance may exist at a time: a second would save
    // Gestisci as its own predecessor and forward messages to itself without end.
    ModelTesterMessaggi() { s_precedente = qInstallMessageHandler(&Gestisci); }
    ~ModelTesterMessaggi() { qInstallMessageHandler(s_precedente); }
    // The list is a function-local static shared by all tests in the process, so it has to be
    // emptied before each one.
    static QStringList &Messaggi()
    {
        static QStringList messaggi;
        return messaggi;
    }

private:
    // Qt takes a plain function pointer here, so the handler is static and works on static state.
    static void Gestisci(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
    {
        // The category can be null and is tested before the comparison; qstrcmp returns 0 on a
        // match. Debug messages of the tester are passed on, and its messages of other severities
        // are collected.
        if (contesto.category && qstrcmp(contesto.category, "qt.modeltest") == 0
            && tipo != QtDebugMsg)
            Messaggi().append(testo);
        else if (s_precedente)
            s_precedente(tipo, contesto, testo);
    }
    static QtMessageHandler s_precedente;
};
QtMessageHandler ModelTesterMessaggi::s_precedente = nullptr;

class KorPairModelTest : public ::testing::Test
{
protected:
    void SetUp() override { ModelTesterMessaggi::Messaggi().clear(); }
    void TearDown() override
    {
        // Comparing the joined text rather than a count puts the complaints themselves into the
        // failure output.
        EXPECT_EQ(ModelTesterMessaggi::Messaggi().join(QLatin1Char('\n')), QString());
    }

    // Leaves three rows: 1000/Cash, 1020/Bank with flags 4, and Cash/Cash, since korAddKey uses
    // the key as the value too. Cash is therefore a value in row 0 and a key in row 2, which the
    // search test depends on.
    void Riempi(KorPairModel &m)
    {
        m.korAddPair(QStringLiteral("1000"), QStringLiteral("Cash"));
        m.korAddPair(QStringLiteral("1020"), QStringLiteral("Bank"), 4);
        m.korAddKey(QStringLiteral("Cash"));
    }

    // Being a fixture member, it is built before SetUp and destroyed after TearDown, so the
    // handler also covers the destruction of a test's local models and testers.
    ModelTesterMessaggi messaggi;
};

TEST_F(KorPairModelTest, adds_inserts_removes_and_reads_pairs)
{
    KorPairModel m;
    // Warning mode makes the tester log what it finds, which is the form the fixture's handler can
    // collect.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(m.columnCount(), 2);
    Riempi(m);
    m.korInsertPair(0, QStringLiteral("0"), QStringLiteral("Start"));
    // Position 9 is past the end of the four rows, so the call is ignored and the count stays 4.
    m.korInsertPair(9, QStringLiteral("x"), QStringLiteral("ignored"));
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("0"),
                           QStringLiteral("1000"),
                           QStringLiteral("1020"),
                           QStringLiteral("Cash")}));
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), QStringLiteral("Bank"));
    EXPECT_EQ(m.data(m.index(2, 0), Qt::EditRole).toString(), QStringLiteral("1020"));
    EXPECT_FALSE(m.data(m.index(2, 0), Qt::ToolTipRole).isValid());
    // The row added by korAddKey has moved from 2 to 3 after the insertion at the top, and its
    // value repeats its key.
    EXPECT_EQ(m.korGetValue(3), QStringLiteral("Cash"));
    EXPECT_TRUE(m.korGetKey(-1).isEmpty());
    EXPECT_TRUE(m.korGetKey(m.rowCount()).isEmpty());
    QString key, value;
    m.korGetPair(1, key, value);
    EXPECT_EQ(key, QStringLiteral("1000"));
    EXPECT_EQ(value, QStringLiteral("Cash"));
    // Row 7 does not exist. Both outputs are overwritten with empty text, so nothing of the
    // previous result, 1000 and Cash, is left in them.
    m.korGetPair(7, key, value);
    EXPECT_TRUE(key.isEmpty() && value.isEmpty());
    // Row 2 carries flags 4. One shared bit is enough, so 6 matches, while 1 shares none. Row 1
    // has no flags, so even 0xffff fails there, and a missing row has no flags at all.
    EXPECT_TRUE(m.korHasFlags(2, 6));
    EXPECT_FALSE(m.korHasFlags(2, 1));
    EXPECT_FALSE(m.korHasFlags(1, 0xffff));
    EXPECT_FALSE(m.korHasFlags(9, 4));

    m.korRemoveRow(0);
    // Three rows are left at this point, so removing row 5 does nothing.
    m.korRemoveRow(5);
    EXPECT_EQ(m.rowCount(), 3);
    m.korClear();
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(KorPairModelTest, finds_rows_by_key_value_and_mode)
{
    KorPairModel m;
    Riempi(m);
    m.korAddPair(QStringLiteral("2000"), QString());
    EXPECT_EQ(m.korFindRowFromKey(QStringLiteral("1020")), 1);
    // The default mode needs the whole key in the same case. The other two modes ignore case, so
    // "cA" and "AS" both find Cash in row 2.
    EXPECT_EQ(m.korFindRowFromKey(QStringLiteral("cash")), -1);
    EXPECT_EQ(m.korFindRowFromKey(QStringLiteral("cA"), KorPairModel::FindStartsWith), 2);
    EXPECT_EQ(m.korFindRowFromKey(QStringLiteral("AS"), KorPairModel::FindContains), 2);
    // The key exists in row 1, but a search mode of 3 matches nothing.
    EXPECT_EQ(m.korFindRowFromKey(QStringLiteral("1020"), 3), -1);
    EXPECT_EQ(m.korFindRowFromValue(QStringLiteral("Nothing")), -1);
    EXPECT_EQ(m.korFindRowFromValue(QStringLiteral("ban"), KorPairModel::FindStartsWith), 1);
    // Empty text looks for an empty value, which row 3 has. In the second model below korAddKey
    // filled in the value, so the same search gives -1.
    EXPECT_EQ(m.korFindRowFromValue(QString()), 3);
    // A key wins over a value held by an earlier row.
    EXPECT_EQ(m.korFindText(QStringLiteral("Cash")), 0);
    // No key is Bank, so the search goes on to the values. Case counts there too, which is why
    // "bank" finds nothing.
    EXPECT_EQ(m.korFindText(QStringLiteral("Bank")), 1);
    EXPECT_EQ(m.korFindText(QStringLiteral("bank")), -1);

    KorPairModel senzaVuoti;
    senzaVuoti.korAddKey(QStringLiteral("a"));
    EXPECT_EQ(senzaVuoti.korFindRowFromValue(QString()), -1);
}

TEST_F(KorPairModelTest, key_only_removes_and_restores_the_value_column)
{
    KorPairModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    Riempi(m);
    QSignalSpy rimosse(&m, &QAbstractItemModel::columnsRemoved);
    QSignalSpy inserite(&m, &QAbstractItemModel::columnsInserted);
    m.korSetKeyOnly(true);
    EXPECT_EQ(m.columnCount(), 1);
    EXPECT_EQ(rimosse.count(), 1);
    // Repeating the current state must stay silent, or views would be told to drop a column that
    // is already gone.
    m.korSetKeyOnly(true);
    EXPECT_EQ(rimosse.count(), 1);
    m.korSetKeyOnly(false);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(inserite.count(), 1);
}

TEST_F(KorPairModelTest, sort_orders_ascending_without_case_and_descending_by_code_units)
{
    KorPairModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    m.korAddPair(QStringLiteral("b"), QStringLiteral("3"));
    m.korAddPair(QStringLiteral("A"), QStringLiteral("1"));
    m.korAddPair(QStringLiteral("c"), QStringLiteral("2"));
    // A persistent index follows its row only if the sort updates it. This one sits on key A,
    // which moves from row 1 to 0 and then to 2.
    const QPersistentModelIndex riga(m.index(1, 0));
    m.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(riga.row(), 0);
    m.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("A")}));
    EXPECT_EQ(riga.row(), 2);
    // Column 1 orders by value: 1, 2, 3 belong to the keys A, c, b.
    m.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("A"), QStringLiteral("c"), QStringLiteral("b")}));
}

TEST_F(KorPairModelTest, alphanumeric_sort_compares_digit_runs_and_tells_views)
{
    KorPairModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy cambiati(&m, &QAbstractItemModel::dataChanged);
    // An empty model has no cells to report, so sorting it emits no dataChanged.
    m.korSortAlphaNumeric();
    EXPECT_EQ(cambiati.count(), 0);
    for (const char *k : {"b1", "a10", "a9", "a100"})
        m.korAddKey(QString::fromUtf8(k));
    // Digit runs compare as numbers, so 9, 10, 100 follow in that order, where plain text order
    // would put a10 and a100 before a9. The letter is compared first, so b1 comes last despite its
    // small number.
    m.korSortAlphaNumeric();
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("a9"),
                           QStringLiteral("a10"),
                           QStringLiteral("a100"),
                           QStringLiteral("b1")}));
    ASSERT_EQ(cambiati.count(), 1);
    // The second signal argument is the bottom right cell. Four rows and two columns give (3, 1),
    // so the reported range reaches the last cell.
    EXPECT_EQ(cambiati.at(0).at(1).toModelIndex(), m.index(3, 1));
}

TEST_F(KorPairModelTest, fills_from_containers)
{
    KorPairModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    ContCampo solo3;
    // Only field 3 is set, yet the fill makes rows for 1, 2 and 3: the gaps below the highest
    // field become rows with empty values.
    solo3.SetValore(3, QStringLiteral("three"));
    m.korFillContCampo(solo3);
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.korGetKeys(),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(m.korGetValue(0).isEmpty() && m.korGetValue(1).isEmpty());
    EXPECT_EQ(m.korGetValue(2), QStringLiteral("three"));

    ListaContCampo lista;
    for (int i = 0; i < 3; ++i) {
        ContCampo record;
        record.SetValore(1, QStringLiteral("K%1").arg(i));
        record.SetValore(3, QStringLiteral("V%1").arg(i));
        // Leaves record 1 without field 6, so that the fill selects only rows 0 and 2.
        if (i != 1)
            record.SetValore(6, QStringLiteral("x"));
        lista.Aggiungi(record);
    }
    QItemSelection selezione;
    m.korFillListaCc(lista, &selezione);
    // Three rows and not six: the fill replaces what the model held before.
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.korGetValue(1), QStringLiteral("V1"));
    // The selected rows are not adjacent and come as two ranges; the first spans both columns of
    // row 0.
    ASSERT_EQ(selezione.size(), 2);
    EXPECT_EQ(selezione.at(0).topLeft(), m.index(0, 0));
    EXPECT_EQ(selezione.at(0).bottomRight(), m.index(0, 1));
    EXPECT_EQ(selezione.at(1).top(), 2);
    // The selection argument can be left out when only the rows are wanted.
    m.korFillListaCc(lista);
    EXPECT_EQ(m.rowCount(), 3);
}

TEST_F(KorPairModelTest, assign_copies_silently_and_set_pairs_resets)
{
    KorPairModel sorgente;
    Riempi(sorgente);
    // Key-only mode on the source tells the two ways of copying apart: korSetPairs leaves the
    // target at two columns, while korAssign takes the mode over.
    sorgente.korSetKeyOnly(true);
    KorPairModel copia;
    QAbstractItemModelTester tester(&copia,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy reset(&copia, &QAbstractItemModel::modelReset);
    copia.korSetPairs(sorgente);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(copia.rowCount(), 3);
    EXPECT_EQ(copia.columnCount(), 2);
    EXPECT_TRUE(copia.korHasFlags(1, 4));

    KorPairModel assegnata;
    QSignalSpy inserite(&assegnata, &QAbstractItemModel::rowsInserted);
    assegnata.korAssign(sorgente);
    // Three rows arrive without a rowsInserted signal, so an attached view would get no such
    // notice.
    EXPECT_EQ(inserite.count(), 0);
    EXPECT_EQ(assegnata.rowCount(), 3);
    EXPECT_TRUE(assegnata.korIsKeyOnly());
}

// Calls that reach the three-argument form count every addition.
class ContaAggiunte : public KorPairModel
{
public:
    // Declaring this form hides the base class's other korAddPair overloads. The using-declaration
    // below brings them back; without it the two-argument call in the test would not compile.
    void korAddPair(const QString &key, const QString &value, int flags) override
    {
        ++aggiunte;
        KorPairModel::korAddPair(key, value, flags);
    }
    using KorPairModel::korAddPair;
    int aggiunte = 0;
};

TEST_F(KorPairModelTest, two_argument_add_goes_through_the_three_argument_form)
{
    ContaAggiunte m;
    m.korAddPair(QStringLiteral("a"), QStringLiteral("b"));
    m.korAddKey(QStringLiteral("c"));
    // Both shorter calls reach the override once each, so a subclass can watch additions by
    // overriding a single method.
    EXPECT_EQ(m.aggiunte, 2);
}

TEST_F(KorPairModelTest, smart_list_measures_keys_and_values)
{
    QWidget widget;
    QFont font = widget.font();
    font.setPointSize(12);
    widget.setFont(font);
    SmartListModel m(&widget);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    // No font was given to the model directly, so the 12 points come from the widget passed to it.
    EXPECT_EQ(m.getFont().pointSize(), 12);
    // Expected sizes are computed from the model's font and the widget's style, so the test does
    // not depend on one platform's fonts or margins.
    const QFontMetrics metriche(m.getFont());
    const int margine = widget.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &widget);

    m.korAddPair(QStringLiteral("1"), QStringLiteral("A long description"));
    m.korAddPair(QStringLiteral("100000"), QStringLiteral("x"), 1);
    // Each width is that of the widest text in its column, whichever row holds it: the key of row
    // 1 and the value of row 0.
    EXPECT_EQ(m.getKeyWidth(), metriche.horizontalAdvance(QStringLiteral("100000")));
    EXPECT_EQ(m.getValueWidth(), metriche.horizontalAdvance(QStringLiteral("A long description")));
    // Column widths add a fixed 10 to the text width, whereas the header size hints below add two
    // header margins.
    EXPECT_EQ(m.keyColumnWidth(), m.getKeyWidth() + 10);
    EXPECT_EQ(m.valueColumnWidth(), m.getValueWidth() + 10);
    EXPECT_EQ(m.rowHeight(), metriche.lineSpacing() + margine);
    EXPECT_EQ(m.data(m.index(0, 0), Qt::FontRole).value<QFont>(), m.getFont());
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("A long description"));

    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(),
              QSize(m.getKeyWidth() + 2 * margine, metriche.lineSpacing() + margine));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize().width(),
              m.getValueWidth() + 2 * margine);
    // The vertical header is measured with the text "2", as the model has two rows.
    EXPECT_EQ(m.headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize().width(),
              metriche.horizontalAdvance(QStringLiteral("2")) + 2 * margine);
    // The qualified call bypasses virtual dispatch and gives the base class's header text for
    // comparison.
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole),
              m.KorPairModel::headerData(1, Qt::Horizontal, Qt::DisplayRole));

    // Insert and remove leave the widths alone; replacing measures again.
    m.korRemoveRow(0);
    // Only the value x is left, yet the width is still that of the removed text.
    EXPECT_EQ(m.getValueWidth(), metriche.horizontalAdvance(QStringLiteral("A long description")));
    KorPairModel altro;
    altro.korAddPair(QStringLiteral("k"), QStringLiteral("vv"));
    m.korSetPairs(altro);
    // Measuring starts afresh from the new pairs, so the widths can shrink as well as grow.
    EXPECT_EQ(m.getKeyWidth(), metriche.horizontalAdvance(QStringLiteral("k")));
    EXPECT_EQ(m.getValueWidth(), metriche.horizontalAdvance(QStringLiteral("vv")));
    m.korClear();
    // With no rows there is no text to measure, and both widths return to 0.
    EXPECT_EQ(m.getKeyWidth(), 0);
    EXPECT_EQ(m.getValueWidth(), 0);
}

} // namespace
