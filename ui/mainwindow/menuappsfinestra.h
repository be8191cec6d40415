#pragma once

#include <QList>

#include <functional>

class KorDataWindow;
class QAction;
class QMenu;
class QWidget;

// The apps menu of the main window, made by the extension system when it is
// part of the program: the menu and the document window it works on.
class MenuAppsFinestra
{
public:
    using Fabbrica = std::function<MenuAppsFinestra *(QWidget *finestraPrincipale)>;

    virtual ~MenuAppsFinestra() = default;
    virtual QMenu *GetMenu() = 0;
    virtual void SetDataWindow(KorDataWindow *finestra) = 0;
    // The developer commands of the apps (running a script file), which the
    // Tools menu shows with the developer options; owned by the menu.
    virtual QList<QAction *> AzioniSviluppo() { return {}; }

    // Null: the main window has no apps menu.
    static void SetFabbrica(Fabbrica fabbrica) { Voce() = std::move(fabbrica); }
    static const Fabbrica &GetFabbrica() { return Voce(); }

private:
    static Fabbrica &Voce()
    {
        static Fabbrica fabbrica;
        return fabbrica;
    }
};
