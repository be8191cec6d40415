#pragma once

#include "base/services/toolmgr.h"
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class KorCartella;

// What the document window tests do as a user: show a document's window,
// click a table's tab, find a menu command.
namespace finestratest {

// The document's window, shown by the window manager.
inline KorDataWindow *MostraFinestra(KDWindowMangager &finestre, KorCartella *documento)
{
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    QCoreApplication::processEvents();
    return finestra;
}

// The page of the table, made current by a click on its tab; null when the
// window has none.
inline TabDatiView *ClicTab(KorDataWindow *finestra, int idTabella)
{
    for (int i = 0; i < finestra->GetTabWidget()->count(); ++i) {
        auto *pagina = qobject_cast<TabDatiView *>(finestra->GetTabWidget()->widget(i));
        if (!pagina || pagina->GetTabDati()->GetId() != idTabella)
            continue;
        QTabBar *barra = finestra->GetTabWidget()->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
        QCoreApplication::processEvents();
        return pagina;
    }
    return nullptr;
}

// The command of that text in the menu or one of its submenus; null when
// there is none.
inline QAction *Azione(QMenu *menu, const QString &testo)
{
    if (!menu)
        return nullptr;
    for (QAction *voce : menu->actions()) {
        if (voce->text() == testo)
            return voce;
        if (QAction *dentro = Azione(voce->menu(), testo))
            return dentro;
    }
    return nullptr;
}

// The program's frame as the find window needs it: a main widget shown with
// a document area, its window manager, and a find list, all installed in
// ToolMgr by Installa() and taken out again, with the find window and the
// document windows, by Rimuovi().
struct AreaConTrova
{
    // False when the main widget was never exposed.
    bool Installa()
    {
        ToolMgr::SetFindMgr(&trovati);
        ToolMgr::SetMainWidget(&principale);
        auto *layout = new QVBoxLayout(&principale);
        area = new QMdiArea(&principale);
        layout->addWidget(area);
        principale.resize(1200, 800);
        principale.show();
        if (!QTest::qWaitForWindowExposed(&principale))
            return false;
        gestore = std::make_unique<KDWindowMangager>(area);
        ToolMgr::SetWindowManager(gestore.get());
        return true;
    }
    void Rimuovi()
    {
        if (DlgFindAndReplace *d = DlgFindAndReplace::Istanza()) {
            d->hide();
            delete d;
        }
        if (area)
            for (QMdiSubWindow *s : area->subWindowList())
                delete s;
        ToolMgr::SetWindowManager(nullptr);
        gestore.reset();
        ToolMgr::SetMainWidget(nullptr);
        ToolMgr::SetFindMgr(nullptr);
    }

    FindMgr trovati;
    QWidget principale;
    QMdiArea *area = nullptr;
    std::unique_ptr<KDWindowMangager> gestore;
};

} // namespace finestratest
