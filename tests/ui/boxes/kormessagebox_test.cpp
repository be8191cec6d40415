// The message boxes as the user meets them: shown offscreen through the
// window's answerer, pressed with the mouse and the keyboard.
#include "ui/boxes/kormessagebox.h"

#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using korvel::GuidaModale;

// The window's answerer and a help portal that counts the pages it opens.
class KorMessageBoxProva : public ::testing::Test
{
protected:
    // Both services are program-wide. The portal's function holds a pointer to this fixture, so it
    // may stay installed only as long as the fixture lives.
    KorMessageBoxProva()
    {
        ToolMgr::SetDialoghi(&dialoghi);
        HelpPortale portale;
        portale.showHelpTopic = [this](const QString &topic, const QString &, const QString &) {
            pagine << topic;
            return true;
        };
        SetHelpPortale(portale);
    }
    // An empty portal replaces the one that points to this object, and the answerer is withdrawn
    // while the member behind it still exists.
    ~KorMessageBoxProva() override
    {
        SetHelpPortale(HelpPortale());
        ToolMgr::SetDialoghi(nullptr);
    }

    // A step that reads the box before it presses the button.
    GuidaModale::Passo Leggi(const QString &pulsante)
    {
        // Title, text and button names are copied before the click, since the box may be gone once
        // it is answered. They are overwritten by each box, so after several boxes they describe
        // the last one read.
        return [this, pulsante](QWidget *modale) {
            auto *box = qobject_cast<QMessageBox *>(modale);
            ASSERT_NE(box, nullptr);
            titolo = box->windowTitle();
            testo = box->text();
            pulsanti.clear();
            // The "&" that marks a keyboard mnemonic is removed, so the tests can compare the
            // names as the user sees them.
            for (QAbstractButton *b : box->buttons())
                pulsanti << b->text().remove(QLatin1Char('&'));
            // A missing button fails the test here, inside the step, and the box is then not
            // pressed.
            QAbstractButton *premuto = korvel::PulsanteConTesto(box, pulsante);
            ASSERT_NE(premuto, nullptr) << pulsante.toStdString();
            QTest::mouseClick(premuto, Qt::LeftButton);
        };
    }

    DialoghiFinestra dialoghi;
    QStringList pagine;
    QString titolo;
    QString testo;
    QStringList pulsanti;
};

// One row of the help table. The shared signature lets a single test drive functions that return a
// bool, a standard button or nothing.
struct CasoAiuto
{
    const char *nome;
    // Runs the box; the answer as an int (bool or standard button).
    std::function<int(IDialoghi &, const TextMsgBase &)> mostra;
    int rispostaFinale;
};

// The last number is the answer expected when the box ends after its tenth Help: 0, meaning false,
// for the two yes-or-no questions, and Cancel for the three-way one. Functions without a result
// return 0 from their wrapper, so there the check says nothing about the box. The last row calls
// KorMessageBox directly and ignores the dialogs it is given.
const CasoAiuto kCasiAiuto[] = {
    {"questionMsg", [](IDialoghi &d, const TextMsgBase &m) { return int(d.questionMsg(m)); }, 0},
    {"questionMsgTesto",
     [](IDialoghi &d, const TextMsgBase &m) { return int(d.questionMsgTesto(m, "Extra")); },
     0},
    {"questionYesNoCancelMsg",
     [](IDialoghi &d, const TextMsgBase &m) { return int(d.questionYesNoCancelMsg(m)); },
     QMessageBox::Cancel},
    {"informationMsg",
     [](IDialoghi &d, const TextMsgBase &m) {
         d.informationMsg(m);
         return 0;
     },
     0},
    {"informationMsgTesto",
     [](IDialoghi &d, const TextMsgBase &m) {
         d.informationMsgTesto(m, "Extra");
         return 0;
     },
     0},
    {"criticalMsg",
     [](IDialoghi &, const TextMsgBase &m) {
         KorMessageBox::criticalMsg(m);
         return 0;
     },
     0},
};

// Adds the table row to the fixture above, so each function runs as its own test with freshly
// installed services.
class KorMessageBoxAiuto : public KorMessageBoxProva,
                           public ::testing::WithParamInterface<CasoAiuto>
{};

// Pressing Help opens a page and shows the box again, up to kMassimoAiuti times. After the last
// one the call must return by itself with the answer that changes nothing, and no further box may
// appear.
TEST_P(KorMessageBoxAiuto, ten_help_presses_open_ten_pages_and_end_the_box)
{
    const AppMsg messaggio(AppMsg::ERR_TESTONONTROV);
    GuidaModale guida;
    // The same step is queued once for each permitted Help, so a box shown beyond that number
    // finds no step and is counted as unexpected.
    guida.Ripeti(KorMessageBox::kMassimoAiuti, Leggi(QStringLiteral("Help")));
    const int risposta = GetParam().mostra(dialoghi, messaggio);
    EXPECT_EQ(risposta, GetParam().rispostaFinale);
    // The number is written out, so changing kMassimoAiuti makes this test fail and has to be a
    // deliberate change.
    EXPECT_EQ(guida.Eseguiti(), 10);
    EXPECT_EQ(guida.Inattesi(), 0) << "an eleventh box was shown";
    // An ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(pagine.size(), 10);
    EXPECT_EQ(pagine.first(), QStringLiteral("AppMsg::ERR_TESTONONTROV"));
    EXPECT_EQ(titolo, CProgrVersion::GetProgramName());
}

// The row's name becomes part of the test name. gtest accepts only letters, digits and underscores
// there and needs each name to be unique, which new rows must respect.
INSTANTIATE_TEST_SUITE_P(Funzioni,
                         KorMessageBoxAiuto,
                         ::testing::ValuesIn(kCasiAiuto),
                         [](const auto &info) { return std::string(info.param.nome); });

// The four steps serve three calls. The first call uses two of them, Help and then OK; Cancel and
// Escape answer one call each.
TEST_F(KorMessageBoxProva, help_shows_the_box_again_until_a_button_answers)
{
    const AppMsg messaggio(AppMsg::ERR_TESTONONTROV);
    GuidaModale guida({Leggi(QStringLiteral("Help")),
                       Leggi(QStringLiteral("OK")),
                       Leggi(QStringLiteral("Cancel")),
                       [](QWidget *box) {
                           QTest::keyClick(box, Qt::Key_Escape);
                       }});
    EXPECT_TRUE(dialoghi.questionMsg(messaggio));
    // Two steps but a single call: Help was followed by the same question, and only OK gave the
    // answer.
    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(pagine, QStringList{QStringLiteral("AppMsg::ERR_TESTONONTROV")});
    EXPECT_EQ(testo, QStringLiteral("Text not found"));

    // The first false comes from the Cancel button and the second from the Escape key, which must
    // mean the same.
    EXPECT_FALSE(dialoghi.questionMsg(messaggio));
    EXPECT_FALSE(dialoghi.questionMsg(messaggio));
    EXPECT_EQ(guida.Eseguiti(), 4);
    // Still the one page from the first call: neither Cancel nor Escape opens help.
    EXPECT_EQ(pagine.size(), 1);
}

// "Row 4" gives "Row 4", a line break, then the message. An empty extra text must not leave a
// blank first line, so there the message stands alone.
TEST_F(KorMessageBoxProva, the_extra_text_goes_on_its_own_line_before_the_message)
{
    const AppMsg messaggio(AppMsg::ERR_TESTONONTROV);
    GuidaModale guida({Leggi(QStringLiteral("Close"))});
    dialoghi.informationMsgTesto(messaggio, QString());
    EXPECT_EQ(testo, QStringLiteral("Text not found"));
    EXPECT_EQ(pulsanti.size(), 2);

    // The guide has used up its only step, so another is added before the next box opens.
    guida.Aggiungi(Leggi(QStringLiteral("Close")));
    dialoghi.informationMsgTesto(messaggio, QStringLiteral("Row 4"));
    EXPECT_EQ(testo, QStringLiteral("Row 4\nText not found"));
    EXPECT_TRUE(pagine.isEmpty());
}

// The button is found by the text the user reads, "Don't Save", while the answer is the standard
// value Discard. Callers can therefore go on testing for Discard whatever the label says.
TEST_F(KorMessageBoxProva, save_and_discard_read_save_and_dont_save)
{
    GuidaModale guida({Leggi(QStringLiteral("Don't Save"))});
    const QMessageBox::StandardButton risposta =
        dialoghi.question(QStringLiteral("Save the changes?"),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                          QMessageBox::Save);
    EXPECT_EQ(risposta, QMessageBox::Discard);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_TRUE(pulsanti.contains(QStringLiteral("Save")));
    EXPECT_TRUE(pulsanti.contains(QStringLiteral("Cancel")));
    EXPECT_EQ(titolo, CProgrVersion::GetProgramName());
}

// One step for each call, in order. In the three-way question No and Cancel are different answers,
// and Escape must give Cancel, not No.
TEST_F(KorMessageBoxProva, ok_cancel_and_yes_no_cancel_answer_the_button_pressed)
{
    GuidaModale guida({Leggi(QStringLiteral("OK")),
                       Leggi(QStringLiteral("Cancel")),
                       Leggi(QStringLiteral("No")),
                       [](QWidget *box) {
                           QTest::keyClick(box, Qt::Key_Escape);
                       }});
    EXPECT_TRUE(dialoghi.questionOkCancel(QStringLiteral("Go on?")));
    EXPECT_FALSE(dialoghi.questionOkCancel(QStringLiteral("Go on?")));
    EXPECT_EQ(dialoghi.questionYesNoCancel(QStringLiteral("Keep?")), QMessageBox::No);
    EXPECT_EQ(dialoghi.questionYesNoCancel(QStringLiteral("Keep?")), QMessageBox::Cancel);
    EXPECT_EQ(guida.Eseguiti(), 4);
}

// One way to answer the replace question and the number the caller must get; the name tells in a
// failure message which row it was.
struct CasoSostituisci
{
    const char *nome;
    GuidaModale::Passo passo;
    int risposta;
};

// The answers are plain numbers: 0 for Cancel, 1 for Don't copy, 2 for Replace, 3 for Keep both.
// Escape and closing the box count as Cancel, while Enter gives 1, so the default button is Don't
// copy and not Replace.
TEST_F(KorMessageBoxProva, replace_answers_each_button_and_escape_gives_cancel)
{
    const CasoSostituisci casi[] = {
        {"Replace", GuidaModale::Premi(QStringLiteral("Replace")), 2},
        {"Keep both", GuidaModale::Premi(QStringLiteral("Keep both")), 3},
        {"Don't copy", GuidaModale::Premi(QStringLiteral("Don't copy")), 1},
        {"Cancel", GuidaModale::Premi(QStringLiteral("Cancel")), 0},
        {"Escape", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); }, 0},
        {"Enter takes the default", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }, 1},
        {"close button", [](QWidget *box) { box->close(); }, 0},
    };
    for (const CasoSostituisci &caso : casi) {
        // A new guide for each row starts its counts from zero, so a step left over or an extra
        // box is charged to the right row.
        GuidaModale guida({caso.passo});
        EXPECT_EQ(KorMessageBox::questionReplace(QStringLiteral("The composition exists.")),
                  caso.risposta)
            << caso.nome;
        EXPECT_EQ(guida.Eseguiti(), 1) << caso.nome;
        EXPECT_EQ(guida.Inattesi(), 0) << caso.nome;
    }
}

// Four steps for three calls: Recover gives 2; Help and then Don't recover give 1 in the second
// call; closing the last box gives 0.
TEST_F(KorMessageBoxProva, recover_offers_help_only_with_a_topic)
{
    GuidaModale guida({Leggi(QStringLiteral("Recover")),
                       Leggi(QStringLiteral("Help")),
                       Leggi(QStringLiteral("Don't recover")),
                       [](QWidget *box) {
                           box->close();
                       }});
    EXPECT_EQ(dialoghi.questionRecover(QStringLiteral("Autosave files were found."),
                                       QStringLiteral("doc.ac2"),
                                       QStringLiteral("AppMsg::WRN_AUTOBACKUP_FOUND")),
              2);
    // Recover, Don't recover, Cancel and the Help button that comes with a topic.
    EXPECT_EQ(pulsanti.size(), 4);
    EXPECT_EQ(dialoghi.questionRecover(QStringLiteral("Autosave files were found."),
                                       QStringLiteral("doc.ac2"),
                                       QStringLiteral("AppMsg::WRN_AUTOBACKUP_FOUND")),
              1);
    // One page, from the second call, opened under the very topic that was passed in.
    EXPECT_EQ(pagine, QStringList{QStringLiteral("AppMsg::WRN_AUTOBACKUP_FOUND")});
    EXPECT_EQ(dialoghi.questionRecover(QStringLiteral("Autosave files were found."),
                                       QStringLiteral("doc.ac2"),
                                       QString()),
              0);
    EXPECT_EQ(guida.Eseguiti(), 4);
}

TEST_F(KorMessageBoxProva, recover_without_topic_has_three_buttons)
{
    GuidaModale guida({Leggi(QStringLiteral("Cancel"))});
    EXPECT_EQ(KorMessageBox::questionRecover(QStringLiteral("Found."), QString(), QString()), 0);
    // The order of buttons can vary with the platform's style, so the names are sorted and only
    // the set of them is compared.
    pulsanti.sort();
    EXPECT_EQ(pulsanti,
              (QStringList{QStringLiteral("Cancel"),
                           QStringLiteral("Don't recover"),
                           QStringLiteral("Recover")}));
}

// The call names no parent, so the box must find one itself. The window is shown and made active
// first, as there would otherwise be no active window to take.
TEST_F(KorMessageBoxProva, a_box_without_parent_takes_the_active_window)
{
    QWidget finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QApplication::setActiveWindow(&finestra);
    QWidget *genitore = nullptr;
    GuidaModale guida({[&genitore](QWidget *box) {
        // The parent is read while the box is open and compared after the call, when the box
        // itself may no longer exist.
        genitore = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Return);
    }});
    dialoghi.information(QStringLiteral("Done."));
    EXPECT_EQ(genitore, &finestra);
}

} // namespace
