// The About box and the message notice on the offscreen platform.
#include "ui/mainwindow/dlgabout.h"

#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/waittool.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dlgavvisamessaggi.h"
#include "ui_dlgabout.h"
#include "ui_dlgavvisamessaggi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

TEST(DlgAbout, names_the_build_and_its_libraries_and_a_click_on_the_logo_closes_it)
{
    DlgAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    const QString prodotto = about.GetUi()->productLabel->text();
    // WordSize is the pointer width of the build, so a 64-bit build must show (64 bit).
    EXPECT_TRUE(prodotto.contains(QStringLiteral("(%1 bit)").arg(QSysInfo::WordSize)));
    for (const char *libreria : {"Qt", "Qt Script", "libHaru", "libdfp", "ICU", "zlib", "libpng", "Boost.Beast"})
        EXPECT_TRUE(prodotto.contains(QLatin1String(libreria))) << libreria;
    EXPECT_FALSE(prodotto.contains(QStringLiteral("QtWebApp")));
    // The argument selects the overload that returns the pixmap by value; an empty one would mean
    // the logo was not loaded.
    EXPECT_FALSE(about.GetUi()->imageLabel->pixmap(Qt::ReturnByValue).isNull());
    const QStringList difetti = korvel::ControllaGrab(&about,
                                                      {QStringLiteral("imageLabel"),
                                                       QStringLiteral("productLabel"),
                                                       QStringLiteral("patentsButton"),
                                                       QStringLiteral("creditsButton"),
                                                       QStringLiteral("buttonBox")});
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();

    // Each button opens its box and leaves the About box open.
    struct Caso
    {
        QPushButton *pulsante;
        const char *atteso;
    };
    for (const Caso &caso : {Caso{about.GetUi()->creditsButton, "We would like to thank"},
                             Caso{about.GetUi()->patentsButton, "libHaru"}}) {
        QString testo;
        // The step is set up before the click because it has to answer the modal box that the
        // click opens. It copies the text first and then closes the box; Premi returns a step,
        // which is called here at once with the box.
        GuidaModale guida({[&testo](QWidget *box) {
            if (auto *m = qobject_cast<QMessageBox *>(box))
                testo = m->text();
            GuidaModale::Premi(QStringLiteral("Close"))(box);
        }});
        QTest::mouseClick(caso.pulsante, Qt::LeftButton);
        EXPECT_EQ(guida.Eseguiti(), 1) << caso.atteso;
        EXPECT_TRUE(testo.contains(QLatin1String(caso.atteso))) << testo.toStdString();
        EXPECT_TRUE(about.isVisible());
    }

    // Closing by the logo counts as accepting, not as cancelling.
    QTest::mouseClick(about.GetUi()->imageLabel, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    // The free background below the buttons closes it too.
    DlgAbout altro;
    altro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&altro));
    // Two pixels above the bottom edge and halfway across, a point that lies on the dialog itself
    // and not on a button.
    QTest::mouseClick(
        &altro, Qt::LeftButton, Qt::NoModifier, QPoint(altro.width() / 2, altro.height() - 2));
    EXPECT_FALSE(altro.isVisible());
}

TEST(DlgAvvisaMessaggi, shows_the_message_on_two_lines_and_offers_help_only_with_a_topic)
{
    QStringList aperti;
    HelpPortale portale;
    // Stands in for the real help and records the topic, so the test can tell which page was asked
    // for without opening one.
    portale.showHelpTopic = [&aperti](const QString &topic, const QString &, const QString &) {
        aperti << topic;
        return true;
    };
    // The portal is global and its function refers to the local list, so it has to be replaced
    // before this test ends, as the last line does.
    SetHelpPortale(portale);

    MsgItem semplice;
    semplice.riga = -1;
    semplice.testoExtra = QStringLiteral("1000");
    semplice.testo = QStringLiteral("Account not found");
    DlgAvvisaMessaggi senzaHelp(semplice);
    EXPECT_EQ(senzaHelp.GetUi()->messageLabel->text(),
              QStringLiteral("\"1000\"\nAccount not found"));
    // With an empty helpId the box holds a single button, Ok.
    const QList<QAbstractButton *> pulsanti = senzaHelp.GetUi()->buttonBox->buttons();
    ASSERT_EQ(pulsanti.size(), 1);
    EXPECT_EQ(senzaHelp.GetUi()->buttonBox->standardButton(pulsanti[0]), QDialogButtonBox::Ok);

    // A copy that differs in helpId alone, so the Help button can come from nothing else.
    MsgItem conHelp = semplice;
    conHelp.helpId = QStringLiteral("AppMsg::ERR_CONTO");
    DlgAvvisaMessaggi dialogo(conHelp);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    QPushButton *help = dialogo.GetUi()->buttonBox->button(QDialogButtonBox::Help);
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("AppMsg::ERR_CONTO")});
    // Asking for help must not close the notice.
    EXPECT_TRUE(dialogo.isVisible());
    SetHelpPortale(HelpPortale());
}

TEST(DlgAvvisaMessaggi, dont_warn_switches_the_message_notices_off)
{
    struct Caso
    {
        const char *nome;
        bool spunta;
        // The closing action is stored as a step, so one loop body serves both the button and the
        // key.
        GuidaModale::Passo chiusura;
        bool displayDopo;
    };
    // The second case shows that the tick counts even when the notice is left with Escape; the
    // third that Ok without a tick changes nothing.
    const Caso casi[] = {
        {"checked, Ok", true, GuidaModale::Premi(QStringLiteral("OK")), false},
        {"checked, Escape", true, GuidaModale::Tasto(Qt::Key_Escape), false},
        {"unchecked, Ok", false, GuidaModale::Premi(QStringLiteral("OK")), true},
    };
    for (const Caso &caso : casi) {
        // A new manager for each case, so a display flag switched off by one case does not reach
        // the next.
        MsgMgr msgMgr;
        // Replaces the beep with an empty function to keep the test silent.
        msgMgr.SetFunzioneBeep([] {});
        WaitTool attesa;
        // The global pointer refers to a local of this loop pass, so it is cleared at the end of
        // the pass, before the object is destroyed.
        WaitTool::SetInstance(&attesa);
        // An operation must be running, or there would be nothing for the notice to pause.
        attesa.Inizia(QStringLiteral("check"), 10);
        bool inPausa = false;
        msgMgr.SetFunzioneDialogo(&DlgAvvisaMessaggi::Avvisa);
        msgMgr.SetMsgDisplay(true);
        QString mostrato;
        // Runs while the notice is open, the one moment at which the pause can be seen. The space
        // key ticks the box and has to come before the closing step.
        GuidaModale guida({[&](QWidget *box) {
            if (auto *etichetta = box->findChild<QLabel *>(QStringLiteral("messageLabel")))
                mostrato = etichetta->text();
            inPausa = attesa.IsInPausa();
            if (caso.spunta)
                GuidaModale::Tasto(Qt::Key_Space)(box);
            caso.chiusura(box);
        }});
        msgMgr.AggiungiMsgTesto(QStringLiteral("Something to know"));
        EXPECT_EQ(guida.Eseguiti(), 1) << caso.nome;
        EXPECT_EQ(mostrato, QStringLiteral("Something to know")) << caso.nome;
        EXPECT_EQ(msgMgr.IsMsgDisplay(), caso.displayDopo) << caso.nome;
        // The long operation is paused while the notice waits for the user.
        EXPECT_TRUE(inPausa) << caso.nome;
        EXPECT_FALSE(attesa.IsInPausa()) << caso.nome;

        // Once switched off, the next message opens no notice.
        msgMgr.AggiungiMsgTesto(QStringLiteral("Next"));
        // The guide holds one step, already used by the first message. With notices still on, the
        // second one is counted as unexpected, 1 + 1 = 2; with notices off nothing opens and the
        // sum stays 1 + 0 = 1.
        EXPECT_EQ(guida.Eseguiti() + guida.Inattesi(), caso.displayDopo ? 2 : 1) << caso.nome;
        attesa.Fine();
        WaitTool::SetInstance(nullptr);
    }
}

} // namespace
