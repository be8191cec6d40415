/*
 * Drives one document table through copy and paste, with the application's clipboard between the
 * two calls. Small helpers set the selection and current cell of a view, hand them to the model
 * and read the clipboard back; the test strings them together on one open document. Its steps run
 * in order on shared data: rows added by an early paste stay for the later ones, while the column
 * format and the row protection are put back before the next step.
 */
#include "testunit/ui/base/kortablemodel_test.h"

#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/selezionetabella.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/korapp/doppiaba/chiavimessaggi.h"
#include "testunit/scopedcartella.h"
#include "ui/korvelplugins/kortableview.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr int kTabMovimenti = 103;
constexpr int kAttributoFormato = 18;
constexpr int kNcdData = 1027;

// Holds the texts of one copy by value, so the first copy can still be compared after a second one
// has taken its place on the clipboard.
struct Appunti
{
    QString testo;
    QString html;
    QString interno;
};

// Without clipboard data all three texts come back empty, and a single absent format gives an
// empty text too, which the caller has to check.
Appunti LeggiAppunti()
{
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    if (!dati)
        return {};
    return {dati->text(),
            dati->html(),
            QString::fromUtf8(dati->data(QStringLiteral("korvelInternal")))};
}

// An invalid first index only clears the selection, whatever the second one is. The current cell
// stays where it was.
void Seleziona(KorTableView &vista, const QModelIndex &da, const QModelIndex &a)
{
    vista.selectionModel()->clearSelection();
    if (da.isValid())
        vista.selectionModel()->select(QItemSelection(da, a), QItemSelectionModel::Select);
}

void Copia(KorTableModel &model, KorTableView &vista)
{
    model.copyToClipboard(SelezioneTabella(vista.selectionModel()));
    QTest::qWait(100);
}

// Moves the current cell without touching the selection, so a caller that wants to paste from a
// single cell on must clear the selection first. finalIndex receives the cell where the paste
// ended.
KorTableModel::RisultatoIncolla
Incolla(KorTableModel &model, KorTableView &vista, const QModelIndex &dove, QModelIndex &finalIndex)
{
    vista.selectionModel()->setCurrentIndex(dove, QItemSelectionModel::NoUpdate);
    return model.pasteFromClipboard(
        dove, SelezioneTabella(vista.selectionModel()), false, finalIndex);
}

void SetFormatoData(KorTableModel &model, const QString &formato)
{
    model.SetAttributoColonna(kNcdData, kAttributoFormato, formato);
}

} // namespace

void TestKorTableModel::TestClipboard()
{
    ScopedCartella scopedCartella;
    // A document of another kind fails here, not later.
    ContDoppia *contaDoppia = testreport::ApriDoppia(
        scopedCartella, QStringLiteral("unittest/test_sbilanci_arrotondamento.ac2"));
    QVERIFY(contaDoppia);
    KorCartella *korCartella = scopedCartella.Cartella();
    KDTabDati *tabMov = korCartella->GetDataUnit(kTabMovimenti);
    QVERIFY(tabMov);

    // Declared before the view, so that on an early return from a failed check the view is
    // destroyed first.
    auto model = std::make_unique<KorTableModel>(tabMov);
    KorTableView view;
    view.setModel(model.get());
    int c[10] = {0};
    for (int i = 1; i <= 9; ++i)
        c[i] = model->ColonnaVisibileSuccessiva(c[i - 1]);
    const int colDoc = c[2];
    const int colChf = c[9];
    // The transactions show fewer than nine columns after column 0, so the
    // last of c1 to c9 repeat the last visible one; the whole-column step
    // needs c1 to c3 apart.
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(c[i] > c[i - 1], qPrintable(QString::number(i)));
    auto idx = [&](int riga, int colonna) {
        return model->index(riga, colonna);
    };
    auto testo = [&](int riga, int colonna) {
        return idx(riga, colonna).data(Qt::DisplayRole).toString();
    };

    // Copy, remove, insert, paste: the block goes back exactly where it was.
    Seleziona(view, idx(2, c[1]), idx(4, c[9]));
    Copia(*model, view);
    const Appunti prima = LeggiAppunti();
    QVERIFY(!prima.testo.isEmpty());
    QVERIFY(!prima.interno.isEmpty());
    view.selectionModel()->clearSelection();
    // Rows 2 to 4 go and three new ones take their place, so the texts found there later can only
    // come from the paste.
    QVERIFY(model->removeRows(2, 3));
    QVERIFY(model->insertRows(2, 3));
    QModelIndex finalIndex;
    QCOMPARE(Incolla(*model, view, idx(2, c[1]), finalIndex), KorTableModel::pasteOk);
    QCOMPARE(finalIndex, idx(4, colChf));

    // Copied again: the same texts in all three formats.
    Seleziona(view, idx(2, c[1]), idx(4, c[9]));
    Copia(*model, view);
    const Appunti dopo = LeggiAppunti();
    QCOMPARE(dopo.testo, prima.testo);
    QCOMPARE(dopo.html, prima.html);
    QCOMPARE(dopo.interno, prima.interno);

    // At the end: three rows more.
    int lastRow = model->getLastVisibleRow();
    view.selectionModel()->clearSelection();
    // Three rows pasted from lastRow on end at lastRow + 2, yet the last visible row must be
    // lastRow + 3: one more row follows the pasted ones.
    QCOMPARE(Incolla(*model, view, idx(lastRow, c[1]), finalIndex), KorTableModel::pasteOk);
    QCOMPARE(model->getLastVisibleRow(), lastRow + 3);

    // A date copied and pasted shows the same text under three date formats.
    ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared();
    // Each pass gives one of the two: a locale, or, with none, the system settings plus an
    // explicit format for the column.
    const struct
    {
        const char *locale;
        const char *formato;
    } passi[] = {{"de_CH", nullptr}, {"af_ZA", nullptr}, {nullptr, "yyyy dd mmmm "}};
    for (const auto &passo : passi) {
        if (passo.locale)
            impostazioni->SetFromLocale(QLocale(QString::fromLatin1(passo.locale)));
        else
            impostazioni->SetFromSystem();
        if (passo.formato)
            SetFormatoData(*model, QString::fromLatin1(passo.formato));
        const QModelIndex curIndex = idx(2, c[1]);
        const QModelIndex destinazione = idx(3, c[1]);
        // Emptied first, so that the date of the pass before can't be taken for the one pasted
        // now.
        QVERIFY(model->SetCampoDati(3, c[1], QString(), false));
        Seleziona(view, QModelIndex(), QModelIndex());
        view.selectionModel()->setCurrentIndex(curIndex, QItemSelectionModel::NoUpdate);
        Copia(*model, view);
        QCOMPARE(Incolla(*model, view, destinazione, finalIndex), KorTableModel::pasteOk);
        // Two empty texts would be equal as well.
        QVERIFY(!testo(2, c[1]).isEmpty());
        QVERIFY2(
            testo(3, c[1]) == testo(2, c[1]),
            qPrintable(QStringLiteral("%1: '%2' / '%3'")
                           .arg(QString::fromLatin1(passo.locale ? passo.locale : passo.formato),
                                testo(3, c[1]),
                                testo(2, c[1]))));
    }
    SetFormatoData(*model, QString());

    // Protected rows: a paste that would write into one is refused as a whole.
    tabMov->GetRigaList(RigaList::IdListaBase).At(6).protezione = 1;
    Seleziona(view, idx(2, c[1]), idx(4, c[9]));
    Copia(*model, view);
    QCOMPARE(model->data(idx(6, c[1])).isValid(), true);
    // The clipboard holds three rows. From row 4 they would cover 4, 5 and 6, from row 6 on 6, 7
    // and 8, both reaching the protected row 6; from row 7 they cover 7, 8 and 9 and go through.
    const struct
    {
        int riga;
        int finoA; // last row of the selection applied, -1 none
        KorTableModel::RisultatoIncolla atteso;
    } protetti[] = {
        {4, -1, KorTableModel::protectedRow},
        {4, 5, KorTableModel::protectedRow},
        {4, 8, KorTableModel::protectedRow},
        {6, -1, KorTableModel::protectedRow},
        {7, -1, KorTableModel::pasteOk},
    };
    for (const auto &caso : protetti) {
        const QString primaDelCaso = testo(caso.riga, c[3]);
        Seleziona(
            view, caso.finoA < 0 ? QModelIndex() : idx(caso.riga, c[1]), idx(caso.finoA, c[9]));
        view.selectionModel()->setCurrentIndex(idx(caso.riga, c[1]), QItemSelectionModel::NoUpdate);
        const auto risultato = model->pasteFromClipboard(
            idx(caso.riga, c[1]), SelezioneTabella(view.selectionModel()), false, finalIndex);
        QVERIFY2(risultato == caso.atteso, qPrintable(QString::number(caso.riga)));
        // In the cases that start at row 4 this row lies above the protected one, so a paste that
        // stopped halfway would show here.
        if (caso.atteso == KorTableModel::protectedRow)
            QCOMPARE(testo(caso.riga, c[3]), primaDelCaso);
    }
    // The whole-column paste below writes row 6 too.
    tabMov->GetRigaList(RigaList::IdListaBase).At(6).protezione = 0;

    // Whole column: c3 pasted over the document column adds no rows.
    lastRow = model->getLastVisibleRow();
    Seleziona(view, idx(0, c[3]), idx(lastRow, c[3]));
    Copia(*model, view);
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    QVERIFY(dati);
    QVERIFY(!dati->data(QStringLiteral("FullColumns")).isEmpty());
    view.selectionModel()->clearSelection();
    QCOMPARE(Incolla(*model, view, idx(0, colDoc), finalIndex), KorTableModel::pasteOk);
    QCOMPARE(model->getLastVisibleRow(), lastRow);
    QCOMPARE(finalIndex, idx(lastRow - 1, colDoc));
    QCOMPARE(testo(6, colDoc), testo(6, c[3]));
    view.setModel(nullptr);
}

void TestKorTableModel::cleanup()
{
    // Qt Test calls this after the test function even when a check has failed halfway, so no
    // locale set in the loop outlives it.
    ImpostazioniInternazionali::Shared()->SetFromSystem();
}
