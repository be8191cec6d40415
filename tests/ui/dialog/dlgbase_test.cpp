// The dialog base as the program's dialogs share it, seen on the HTML editor.
#include "ui/dialog/dlgbase.h"

#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/viewers/dlgtestoallegato.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Checks two services that DlgBase gives to its dialogs: the Help button, which asks the
// registered portal for the topic named after the dialog's class, and the screenshot key, which
// depends on the developer settings. Both rest on global registrations, so each test installs its
// own and resets it at the end.
TEST(DlgBase, help_opens_the_topic_of_the_dialog_class_and_the_box_stays_open)
{
    QStringList pagine;
    HelpPortale portale;
    portale.showHelpTopic = [&pagine](const QString &topic, const QString &, const QString &) {
        pagine << topic;
        return true;
    };
    SetHelpPortale(portale);
    DlgTestoAllegato dialogo(nullptr);
    EXPECT_TRUE(dialogo.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialogo.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialogo.screenshotShortcut(), nullptr);
    dialogo.setContent(QStringLiteral("<b>Bold</b> text"), 1);
    // exec blocks, so this step runs while the box is open; its click on OK is what lets exec
    // return.
    korvel::GuidaModale guida({[](QWidget *modale) {
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("Help")), Qt::LeftButton);
        EXPECT_TRUE(modale->isVisible());
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("OK")), Qt::LeftButton);
    }});
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(pagine, QStringList{QStringLiteral("DlgTestoAllegato")});
    EXPECT_TRUE(dialogo.content().contains(QStringLiteral("font-weight:600")));
    // The portal's function refers to the local list pagine, so it is replaced before that list
    // goes away.
    SetHelpPortale(HelpPortale());
}

TEST(DlgBase, the_screenshot_key_exists_only_when_the_developer_options_allow_it)
{
    ImpostazioniBase impostazioni;
    ToolMgr::SetImpostazioniBase(&impostazioni);
    impostazioni.EnableDeveloperOptions = true;
    impostazioni.EnableScreenshot = true;
    {
        DlgBase dialogo;
        ASSERT_NE(dialogo.screenshotShortcut(), nullptr);
        EXPECT_FALSE(dialogo.screenshotShortcut()->key().isEmpty());
    }
    // Developer options stay on, which shows that they are not enough by themselves.
    impostazioni.EnableScreenshot = false;
    {
        DlgBase dialogo;
        EXPECT_EQ(dialogo.screenshotShortcut(), nullptr);
    }
    ToolMgr::SetImpostazioniBase(nullptr);
}

} // namespace
