/*
 * Gives self-tests a window manager and opens and closes document windows through it. The
 * program's own manager is asked for first on each call; failing that, a private area and manager
 * are made once and shared by later calls.
 */
#include "testunit/ui/areadocumenti.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>

namespace {

// Made on first use, gone with the application object (not after it).
struct AreaPropria
{
    QMdiArea *area = nullptr;
    KDWindowMangager *manager = nullptr;
};

AreaPropria &Propria()
{
    static AreaPropria propria;
    return propria;
}

void Distruggi()
{
    AreaPropria &propria = Propria();
    // The manager goes first because it was built on the area. The reset then leaves no pointer to
    // deleted objects.
    delete propria.manager;
    delete propria.area;
    propria = AreaPropria();
}

} // namespace

KDWindowMangager *AreaDocumenti::WindowManager()
{
    if (auto *programma = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager()))
        return programma;
    AreaPropria &propria = Propria();
    if (!propria.manager) {
        propria.area = new QMdiArea;
        propria.area->resize(1200, 800);
        propria.area->show();
        propria.manager = new KDWindowMangager(propria.area);
        // Registered along with the creation, so the routine is added once for each area made.
        qAddPostRoutine(Distruggi);
    }
    return propria.manager;
}

KorDataWindow *AreaDocumenti::MostraFinestra(KorCartella *cartella, int attesaMs)
{
    KDWindowMangager *manager = WindowManager();
    if (!cartella || !manager)
        return nullptr;
    auto *finestra = qobject_cast<KorDataWindow *>(manager->showKorWindow(cartella));
    // A window that is not exposed in time is still used: offscreen runs
    // may never report it.
    if (finestra && finestra->windowHandle())
        (void)QTest::qWaitForWindowExposed(finestra, attesaMs);
    else if (finestra && finestra->window()->windowHandle())
        (void)QTest::qWaitForWindowExposed(finestra->window(), attesaMs);
    return finestra;
}

void AreaDocumenti::ChiudiFinestra(KorDataWindow *finestra)
{
    if (!finestra)
        return;
    // Deleting the frame deletes the window as its child. No close event is sent, so nothing can
    // ask about unsaved changes.
    if (QWidget *cornice = finestra->parentWidget())
        delete cornice;
    else
        delete finestra;
}
