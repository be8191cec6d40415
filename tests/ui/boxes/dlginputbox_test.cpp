// The list and value input boxes as the commands open them, through the
// list-choice answerer and on their own.
#include "base/document/idialoghitabelle.h"
#include "base/table/korpairmodel.h"
#include "base/services/korhelp.h"
#include "system/cstringnumero.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/boxes/dlginputbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using korvel::GuidaModale;

namespace {

// Pairs of key and label, in list order. No key equals its zero-based row (row 0 has "4", row 1
// "2", row 2 "1"), so a box that answered the row instead of the key would be noticed.
const QList<QPair<QString, QString>> kVoci{{"4", "Image"}, {"2", "Text"}, {"1", "HTML text"}};

// The ASSERT leaves only this helper: if the button is missing the failure is recorded, but the
// step that called it goes on.
void Clicca(QWidget *dialogo, const QString &testo)
{
    QAbstractButton *pulsante = korvel::PulsanteConTesto(dialogo, testo);
    ASSERT_NE(pulsante, nullptr) << testo.toStdString();
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// Finds the list by its object name, and gives null if the dialog has none; the callers use the
// result without a check.
QListView *Lista(QWidget *dialogo)
{
    return dialogo->findChild<QListView *>(QStringLiteral("valuesListView"));
}

// The key "2" preselects row 1, "Text". One press of Down moves to row 2, "HTML text", and OK puts
// that row's key "1" in place of "2".
TEST(DlgInputBoxLista, the_choice_shows_the_label_mirrors_the_current_entry_and_answers_its_key)
{
    dlgtest::Risponditori risponditori;
    QStringList scelti{QStringLiteral("2")};
    QStringList mostrati;
    QString etichetta;
    QString titolo;
    QStringList errori;
    // The step runs while SceltaLista is waiting on its box. The widgets may be gone once the call
    // returns, so their texts are copied into locals here and compared afterwards.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
        etichetta = modale->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
        titolo = modale->windowTitle();
        auto *campo = modale->findChild<QLineEdit *>(QStringLiteral("valueLineEdit"));
        mostrati << campo->text();
        QTest::keyClick(Lista(modale), Qt::Key_Down);
        mostrati << campo->text();
        errori = korvel::ControllaGrab(modale, {"messageLabel", "valuesListView", "valueLineEdit"});
        Clicca(modale, QStringLiteral("OK"));
    }});
    ASSERT_TRUE(IDialoghiTabelle::Get()->SceltaLista(
        QStringLiteral("Select the type"), QStringLiteral("DlgExternalEditor"), kVoci, true, scelti));
    EXPECT_EQ(etichetta, QStringLiteral("Select the type"));
    EXPECT_EQ(titolo, QStringLiteral("Select value"));
    // The preselected entry first, then the one below it.
    EXPECT_EQ(mostrati, (QStringList{"Text", "HTML text"}));
    EXPECT_EQ(scelti, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(errori.isEmpty()) << errori.join(';').toStdString();
}

TEST(DlgInputBoxLista, several_entries_come_back_in_selection_order_and_cancel_changes_nothing)
{
    dlgtest::Risponditori risponditori;
    // Clicks a row with the given modifier keys. Column 1 of the model holds the label, which is
    // the column the list draws, so only an index in that column has a rectangle to click.
    auto clic = [](QWidget *modale, int riga, Qt::KeyboardModifiers tasti) {
        QListView *lista = Lista(modale);
        QTest::mouseClick(lista->viewport(),
                          Qt::LeftButton,
                          tasti,
                          lista->visualRect(lista->model()->index(riga, 1)).center());
    };
    QStringList scelti;
    bool testoNascosto = false;
    // One step for each box: the first list is accepted with two rows, the second is cancelled
    // after another row was picked.
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           testoNascosto = modale->findChild<QLineEdit *>()->isHidden();
                           clic(modale, 2, {});
                           // Ctrl adds row 0 to the row 2 already selected. The answer is then
                           // "1", "4", the order of the clicks; in row order it would be "4", "1".
                           clic(modale, 0, Qt::ControlModifier);
                           Clicca(modale, QStringLiteral("OK"));
                       },
                       [&](QWidget *modale) {
                           clic(modale, 1, {});
                           Clicca(modale, QStringLiteral("Cancel"));
                       }});
    ASSERT_TRUE(IDialoghiTabelle::Get()->SceltaListaMultipla(
        QStringLiteral("Remove"), QString(), kVoci, false, scelti));
    EXPECT_TRUE(testoNascosto);
    EXPECT_EQ(scelti, (QStringList{"1", "4"}));
    QStringList dopo = scelti;
    // Row 1 was selected when Cancel was pressed. The list passed in must still hold "1", "4",
    // with no trace of the key "2".
    EXPECT_FALSE(IDialoghiTabelle::Get()->SceltaListaMultipla(
        QStringLiteral("Remove"), QString(), kVoci, false, dopo));
    EXPECT_EQ(dopo, scelti);
}

TEST(DlgInputBoxLista, help_opens_the_callers_topic_else_the_class_and_a_double_click_accepts)
{
    QStringList topics;
    HelpPortale portale;
    // Records each topic asked for in place of opening a help page. The function refers to the
    // local list, so the portal must be replaced before the test returns.
    portale.showHelpTopic = [&topics](const QString &topic, const QString &, const QString &) {
        topics << topic;
        return true;
    };
    SetHelpPortale(portale);
    KorPairModel modello;
    for (const auto &voce : kVoci)
        modello.korAddPair(voce.first, voce.second);
    // Two rounds: with the id "TabSviluppatori" Help asks for that topic, and with an empty id it
    // asks for the class name "DlgInputBoxLista".
    for (const QString &helpId : {QStringLiteral("TabSviluppatori"), QString()}) {
        DlgInputBoxLista dialogo(QString(), QString(), helpId);
        // Both dialogs use the same model by pointer; it is declared before them and so outlives
        // them.
        dialogo.SetModello(&modello);
        EXPECT_TRUE(dialogo.GetMessageLabel()->isHidden());
        // A model alone selects nothing: until a row is picked, the value is empty.
        EXPECT_EQ(dialogo.GetValoreSelezionato(), QString());
        // Help must leave the box open, since the same step goes on to use the list. The double
        // click on row 1 then ends exec() as accepted, without OK, and the value is that row's key
        // "2".
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            Clicca(modale, QStringLiteral("Help"));
            QListView *lista = Lista(modale);
            const QPoint punto = lista->visualRect(modello.index(1, 1)).center();
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        }});
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
        EXPECT_EQ(dialogo.GetValoreSelezionato(), QStringLiteral("2"));
    }
    EXPECT_EQ(topics, (QStringList{"TabSviluppatori", "DlgInputBoxLista"}));
    SetHelpPortale(HelpPortale());
}

// The dialog is the modal widget twice, with the message box between. The three steps type the
// impossible date, dismiss the message, and then enter a real date in the same dialog.
TEST(DlgInputBox, an_impossible_date_is_refused_and_the_box_stays_open)
{
    dlgtest::Risponditori risponditori;
    DlgInputBox dialogo(QStringLiteral("Insert date"), QString());
    // The value goes in as year, month and day digits, while the field shows the converted
    // long-year form. With separators between the parts, "12" occurs only as the month, so
    // replacing it with "02" gives 31 February whichever part comes first.
    dialogo.SetData(QStringLiteral("20241231"));
    // 31 December as shown, with the month made February.
    const QString trentunoFebbraio =
        CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20241231")).replace("12", "02");
    QString messaggio;
    bool apertoDopo = false;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           EXPECT_TRUE(korvel::ControllaGrab(modale, {"messageLabel", "valueLineEdit"})
                                           .isEmpty());
                           QLineEdit *campo = dialogo.GetLineEdit();
                           // Selecting everything first makes the typed date replace the shown
                           // one.
                           campo->selectAll();
                           QTest::keyClicks(campo, trentunoFebbraio);
                           QTest::keyClick(campo, Qt::Key_Return);
                       },
                       [&](QWidget *box) {
                           dlgtest::LeggiEPremi(&messaggio, QStringLiteral("OK"))(box);
                       },
                       [&](QWidget *modale) {
                           // The refused dialog must be the very same object and still visible,
                           // not a new box opened after the message.
                           apertoDopo = modale == &dialogo && dialogo.isVisible();
                           QLineEdit *campo = dialogo.GetLineEdit();
                           campo->selectAll();
                           // 29 February exists in 2024, a leap year, so this date near the edge
                           // must be accepted.
                           QTest::keyClicks(
                               campo,
                               CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240229")));
                           Clicca(modale, QStringLiteral("OK"));
                       }});
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(messaggio, QStringLiteral("Invalid date"));
    EXPECT_TRUE(apertoDopo);
    // The text was typed in its displayed form, but the value comes back as plain digits, the form
    // SetData takes.
    EXPECT_EQ(dialogo.GetValore(), QStringLiteral("20240229"));
    EXPECT_EQ(guida.Inattesi(), 0);
}

} // namespace
