/*
 * Sends keys and clicks to combo boxes, fields and views as a user would, and builds the
 * double-entry file the pages work on. The input helpers check their target first, then post real
 * events, so the widgets' own handling runs. The reading helpers walk a view's model by row and
 * return plain lists to compare. DocumentoPagine::Apri fills a new document, saves it and hands
 * out the copy read back, so a test sees what the file holds. A failed ASSERT_ ends the helper
 * alone; the calling test runs on.
 */
#include "tests/ui/korapp/reportpages/paginereport.h"

#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace paginetest {

void Scegli(QComboBox *combo, const QString &testo)
{
    ASSERT_NE(combo, nullptr);
    // Gives -1 when no row has exactly this text, and the first row when several have it; "cash"
    // would not find "Cash".
    const int riga = combo->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(riga, 0) << testo.toStdString();
    // The open list, the row made current, Return: as with the keyboard.
    combo->showPopup();
    QAbstractItemView *vista = combo->view();
    const QModelIndex indice = combo->model()->index(riga, combo->modelColumn());
    vista->setCurrentIndex(indice);
    QTest::keyClick(vista, Qt::Key_Return);
    // Moving the current index of the open list does not yet change the combo box; the Return
    // does, and this proves it arrived.
    ASSERT_EQ(combo->currentIndex(), riga) << testo.toStdString();
}

void Digita(QLineEdit *campo, const QString &testo)
{
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    campo->selectAll();
    // Deletes the selected text by itself, so an empty testo leaves the field empty.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Return);
}

QString Data(const char *data)
{
    return CStringNumero::ConvSNumToDateEx(QLatin1String(data), QString());
}

ContBase *DocumentoPagine::Apri(const QString &nome, bool conSegmenti)
{
    using journaltest::AmbienteFile;
    KorCartella *doc = amb.Nuovo();
    // EXPECT_ with a plain return, because ASSERT_ cannot stand in a function that returns a
    // value.
    EXPECT_NE(doc, nullptr);
    if (!doc)
        return nullptr;
    const journaltest::Campi conti[] = {
        {{1010, "10"}, {1012, "Liquidity"}},
        {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}},
        {{1011, "1020"}, {1012, "Bank"}, {1013, "1"}, {1014, "10"}},
        {{1011, "2000"}, {1012, "Suppliers"}, {1013, "2"}, {1014, "20"}},
        {{1010, "20"}, {1012, "Debts"}},
        {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1014, "30"}},
        {{1011, "4000"}, {1012, "Rent"}, {1013, "3"}, {1014, "30"}},
        {{1010, "30"}, {1012, "Profit and loss"}},
        {{1011, ".P1"}, {1012, "Project one"}},
        {{1011, ",D1"}, {1012, "Department one"}},
    };
    for (const auto &c : conti)
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, c);
    if (conSegmenti) {
        const journaltest::Campi segmenti[] = {
            {{1011, ":"}, {1012, "Region"}},
            {{1011, ":NO"}, {1012, "North"}},
            {{1011, ":SU"}, {1012, "South"}},
            {{1011, ":WE"}, {1012, "West"}},
            {{1011, "::"}, {1012, "Product"}},
            {{1011, "::A"}, {1012, "Apples"}},
            {{1011, "::B"}, {1012, "Pears"}},
        };
        for (const auto &s : segmenti)
            AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, s);
    }
    // One transaction in each quarter of 2024, so a period chosen by quarter holds exactly one.
    // The accounts in 1350 and 1351 all come from the rows above.
    const journaltest::Campi movimenti[] = {
        {{1010, "20240110"}, {1350, "1000"}, {1351, "3000"}, {1352, "500.00"}},
        {{1010, "20240415"}, {1350, "4000"}, {1351, "1020"}, {1352, "120.00"}},
        {{1010, "20240820"}, {1350, "1020"}, {1351, "3000"}, {1352, "300.00"}},
        {{1010, "20241105"}, {1350, "4000"}, {1351, "1000"}, {1352, "80.00"}},
    };
    for (const auto &m : movimenti)
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, m);
    EXPECT_TRUE(amb.Salva(doc, nome));
    letto = amb.Apri(nome);
    EXPECT_NE(letto, nullptr);
    // Null both when the reading failed and when the application is of another type; callers have
    // to check it.
    auto *conta = letto ? qobject_cast<ContBase *>(letto->GetApplicazione()) : nullptr;
    if (conta)
        conta->Ricalcola();
    return conta;
}

} // namespace paginetest

namespace paginetest {

void Spunta(QAbstractItemView *vista, int riga)
{
    ASSERT_NE(vista, nullptr);
    const QModelIndex indice = vista->model()->index(riga, 0);
    ASSERT_TRUE(indice.isValid());
    // visualRect gives viewport coordinates, so a row scrolled out of sight would be clicked
    // outside the viewport.
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
    // Space acts on the current row; a click that missed would tick another one.
    ASSERT_EQ(vista->currentIndex().row(), riga);
    QTest::keyClick(vista, Qt::Key_Space);
}

// Does not scroll, unlike Spunta: the row must already be in sight.
void DoppioClic(QAbstractItemView *vista, int riga)
{
    ASSERT_NE(vista, nullptr);
    const QModelIndex indice = vista->model()->index(riga, 0);
    ASSERT_TRUE(indice.isValid());
    const QPoint punto = vista->visualRect(indice).center();
    // The press of the first click, then the second click.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
}

// The numbers are those of Qt::CheckState: 0 unticked, 1 partly ticked, 2 ticked. A row without a
// check state also gives 0.
QList<int> Spunte(const QAbstractItemView *vista)
{
    QList<int> stati;
    for (int i = 0; i < vista->model()->rowCount(); ++i)
        stati << vista->model()->index(i, 0).data(Qt::CheckStateRole).toInt();
    return stati;
}

QStringList Testi(const QAbstractItemView *vista)
{
    QStringList testi;
    for (int i = 0; i < vista->model()->rowCount(); ++i)
        testi << vista->model()->index(i, 0).data().toString();
    return testi;
}

} // namespace paginetest
