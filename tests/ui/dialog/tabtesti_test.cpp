// The texts page: keys and values of two numbered maps as rows of a list.
#include "system/contcampo.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/dialog/tabtesti.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using korvel::GuidaModale;

namespace {

// The page inside a tab dialog, as the option dialogs show it.
class DlgTesti : public DlgTabBase
{
public:
    // The maps go in as plain pointers and stay the test's own, so they must outlive the dialog,
    // and the tests can read the stored result from them after exec() returns.
    DlgTesti(ContCampo *chiavi, ContCampo *valori)
        : pagina(new TabTesti(chiavi, valori))
    {
        AggiungiTab(pagina);
    }
    QString TitoloDialog() override { return QStringLiteral("Texts"); }
    TabTesti *pagina;
};

// Gives one "key=value" text for each row. A cell without an item counts as an empty text, so a
// row that has a value but no key reads "=orphan".
QStringList Righe(const QTableWidget *tabella)
{
    QStringList righe;
    for (int r = 0; r < tabella->rowCount(); ++r) {
        auto testo = [&](int c) { return tabella->item(r, c) ? tabella->item(r, c)->text() : QString(); };
        righe << testo(0) + QLatin1Char('=') + testo(1);
    }
    return righe;
}

// Types the text into the input box and presses OK.
GuidaModale::Passo Scrivi(const QString &testo)
{
    // The step runs after Scrivi has returned, so the text is captured by copy. Selecting
    // everything first makes the typed text replace whatever the box starts with, such as the old
    // key in a rename.
    return [testo](QWidget *box) {
        auto *campo = box->findChild<QLineEdit *>();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Return);
    };
}

void DoppioClic(QTableWidget *tabella, int riga, int colonna)
{
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // table. The cell must have an item. The single click comes first because the view takes a
    // double click only on the cell that was pressed last.
    const QRect cella = tabella->visualItemRect(tabella->item(riga, colonna));
    QTest::mouseClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
    QTest::mouseDClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
}

// Index 2 has a value but no key, which must neither hide the row nor shift the later one: indexes
// 1, 2 and 3 show as "Title=Report", "=orphan" and "Footer=Page", and each entry returns to its
// own index on OK.
TEST(TabTesti, keys_at_indexes_1_and_3_round_trip_with_an_empty_row_between)
{
    ContCampo chiavi;
    ContCampo valori;
    chiavi.SetValore(1, QStringLiteral("Title"));
    chiavi.SetValore(3, QStringLiteral("Footer"));
    valori.SetValore(1, QStringLiteral("Report"));
    valori.SetValore(2, QStringLiteral("orphan"));
    valori.SetValore(3, QStringLiteral("Page"));
    DlgTesti dialogo(&chiavi, &valori);
    QStringList righe;
    QStringList errori;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
        righe = Righe(dialogo.pagina->GetTable());
        errori = korvel::ControllaGrab(modale, {"textTable", "addButton", "removeButton"});
        // Filling again shows the rows once.
        dialogo.pagina->AggiornaDatiDialog();
        // The row count becomes the fourth entry of the list. A second fill that added to the old
        // rows would give "6" here instead of "3".
        righe << QString::number(dialogo.pagina->GetTable()->rowCount());
        korvel::PulsanteConTesto(modale, QStringLiteral("OK"))->click();
    }});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(righe, (QStringList{"Title=Report", "=orphan", "Footer=Page", "3"}));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(';').toStdString();
    EXPECT_EQ(chiavi.GetValore(1), QStringLiteral("Title"));
    // The empty key cell must not come back as an empty key at index 2, although the value at that
    // index is kept.
    EXPECT_FALSE(chiavi.HasValore(2));
    EXPECT_EQ(chiavi.GetValore(3), QStringLiteral("Footer"));
    EXPECT_EQ(valori.GetValore(2), QStringLiteral("orphan"));
    EXPECT_EQ(valori.GetValore(3), QStringLiteral("Page"));
}

// Key numbers follow the rows. Adding "title" gives Title, Note, title at 1 to 3; renaming the
// second gives Title, Notes, title; removing the first leaves Notes at 1, still with its value
// "n", and title at 2.
TEST(TabTesti, adding_and_renaming_keys_refuse_empty_and_used_ones_and_removing_renumbers)
{
    // Installs the real boxes, so that the refusals appear as modal message boxes which the steps
    // below can read and close.
    dlgtest::Risponditori risponditori;
    ContCampo chiavi;
    ContCampo valori;
    chiavi.SetValore(1, QStringLiteral("Title"));
    chiavi.SetValore(2, QStringLiteral("Note"));
    valori.SetValore(2, QStringLiteral("n"));
    DlgTesti dialogo(&chiavi, &valori);
    QStringList messaggi;
    QString messaggio;
    int cambi = 0;
    QObject::connect(dialogo.pagina, &TabTesti::testoChanged, [&cambi] { ++cambi; });
    // LeggiEPremi only builds a step, which is run here at once. The text it stores is then added
    // to the list, because the next box overwrites messaggio.
    auto leggi = [&](QWidget *box) {
        dlgtest::LeggiEPremi(&messaggio, QStringLiteral("OK"))(box);
        messaggi << messaggio;
    };
    QTableWidget *tabella = dialogo.pagina->GetTable();
    // The steps follow the order in which the modal widgets come to the front. After a refusal the
    // input box returns, so each leggi is followed by another Scrivi; after an accepted text the
    // dialog itself is next. Blanks around a key are dropped before the check: "  " counts as
    // empty and "  title " is stored as "title", which differs from "Title" by case alone and is
    // accepted.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           QTest::mouseClick(korvel::PulsanteConTesto(modale, "Add..."),
                                             Qt::LeftButton);
                       },
                       Scrivi(QStringLiteral("Title")),
                       leggi,
                       Scrivi(QStringLiteral("  ")),
                       leggi,
                       Scrivi(QStringLiteral("  title ")),
                       [&](QWidget *) {
                           // Renaming to its own name is refused as used.
                           DoppioClic(tabella, 1, 0);
                       },
                       Scrivi(QStringLiteral("Note")),
                       leggi,
                       Scrivi(QStringLiteral("Notes")),
                       [&](QWidget *modale) {
                           // The rename left row 1 in use, so the first row is made current. Its
                           // value cell is chosen to show that Remove works on the whole row,
                           // whichever column is current.
                           tabella->setCurrentCell(0, 1);
                           QTest::mouseClick(korvel::PulsanteConTesto(modale, "Remove"),
                                             Qt::LeftButton);
                           korvel::PulsanteConTesto(modale, QStringLiteral("OK"))->click();
                       }});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(messaggi,
              (QStringList{"Key is already used", "Key can't be empty", "Key is already used"}));
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(chiavi.GetValore(1), QStringLiteral("Notes"));
    EXPECT_EQ(valori.GetValore(1), QStringLiteral("n"));
    EXPECT_EQ(chiavi.GetValore(2), QStringLiteral("title"));
    // The last index has to be cleared when the rows move up, or "title" would remain at 3 as well
    // as at 2.
    EXPECT_FALSE(chiavi.HasValore(3));
    EXPECT_GE(cambi, 1);
}

TEST(TabTesti, fixed_keys_disable_the_buttons_refuse_a_rename_and_keep_values_editable)
{
    dlgtest::Risponditori risponditori;
    ContCampo chiavi;
    ContCampo valori;
    chiavi.SetValore(1, QStringLiteral("Header"));
    DlgTesti dialogo(&chiavi, &valori);
    dialogo.pagina->SetModificabile(false);
    QString messaggio;
    // Starts as true so that the test fails if the step that reads the buttons never runs.
    bool pulsantiAttivi = true;
    QTableWidget *tabella = dialogo.pagina->GetTable();
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           pulsantiAttivi = korvel::PulsanteConTesto(modale, "Add...")->isEnabled()
                                            || korvel::PulsanteConTesto(modale, "Remove")->isEnabled();
                           DoppioClic(tabella, 0, 0);
                       },
                       [&](QWidget *box) { dlgtest::LeggiEPremi(&messaggio, "OK")(box); },
                       [&](QWidget *modale) {
                           // Column 1 holds the value, which stays editable while the key in
                           // column 0 is refused. F2 opens the cell's editor as a child of the
                           // viewport, and Tab commits its text to the table before OK reads it.
                           tabella->setCurrentCell(0, 1);
                           QTest::keyClick(tabella, Qt::Key_F2);
                           auto *editor = tabella->viewport()->findChild<QLineEdit *>();
                           ASSERT_NE(editor, nullptr);
                           QTest::keyClicks(editor, QStringLiteral("Monthly"));
                           QTest::keyClick(editor, Qt::Key_Tab);
                           korvel::PulsanteConTesto(modale, QStringLiteral("OK"))->click();
                       }});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_FALSE(pulsantiAttivi);
    EXPECT_EQ(messaggio, QStringLiteral("Key can't be changed"));
    EXPECT_EQ(chiavi.GetValore(1), QStringLiteral("Header"));
    // The value map started without an entry at 1, so the edit has created it.
    EXPECT_EQ(valori.GetValore(1), QStringLiteral("Monthly"));
}

} // namespace
