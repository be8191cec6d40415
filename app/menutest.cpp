/*
 * Connects the test manager's request signal to the main window, which gets a test menu when asked
 * to show one and loses it when asked to hide it.
 */
#include "app/menutest.h"

#include "base/services/testmgr.h"
#include "testunit/tools/testmenu.h"
#include "ui/mainwindow/kor80.h"

void CollegaMenuTest(kor80 *finestra)
{
    // With the window as context object, the connection ends when the window is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(
        TestMgr::Instance(), &TestMgr::ShowTestMenuRequested, finestra, [finestra](bool mostra) {
            if (mostra) {
                if (!finestra->GetMenuTest())
                    finestra->SetMenuTest(new TestMenu(QStringLiteral("Test"), finestra));
            } else if (QMenu *menu = finestra->GetMenuTest()) {
                // The window forgets the menu first, because deleteLater destroys it only once
                // control is back in the event loop.
                finestra->SetMenuTest(nullptr);
                menu->deleteLater();
            }
        });
}
