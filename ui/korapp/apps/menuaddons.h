#pragma once

#include "ui/mainwindow/menuappsfinestra.h"

#include <QMenu>
#include <QPointer>
#include <QString>

class KorDataWindow;
class QSignalMapper;

// A menu of apps, rebuilt each time it is about to be shown; a click on an
// app action comes back with the app's script path.
class IMenuAddons : public QMenu
{
    Q_OBJECT

public:
    explicit IMenuAddons(QWidget *parent = nullptr);
    IMenuAddons(const QString &titolo, QWidget *parent = nullptr);

public slots:
    bool IsEmpty() const { return actions().isEmpty(); }

protected slots:
    virtual void AggiornaMenu() = 0;
    virtual void OnAddonClicked(const QString &nameAddon) = 0;

protected:
    // An action with the app's description, mapped to its script path.
    void AggiungiAzioneApp(const QString &descrizione, const QString &percorso);

private:
    QSignalMapper *m_mapper;
};

// The main window's "&Apps" menu: the installed apps that suit the document
// of the window, then the window's own app menus.
class MenuAddons : public IMenuAddons, public MenuAppsFinestra
{
    Q_OBJECT

public:
    explicit MenuAddons(QWidget *finestraPrincipale);
    MenuAddons(const QString &titolo, QWidget *parent);

    QMenu *GetMenu() override { return this; }
    void SetDataWindow(KorDataWindow *finestra) override;
    // "Run script..." and "Debug script...".
    QList<QAction *> AzioniSviluppo() override;

    // Makes the main window's apps menu from now on.
    static void Installa();

protected slots:
    void AggiornaMenu() override;
    // Asks for a .js file and runs it on the JavaScript engine over the
    // window's document; the file's folder is where the next choice starts.
    void EseguiJsScript();
    void OnAddonClicked(const QString &nameAddon) override;
    // A script file the user chooses, run by its task on the window; the
    // debug run stops in the script debugger at its first line.
    void DebugAddon();
    void EseguiAddon();
    // The apps manager; the menu is rebuilt when it ends with OK.
    void GestisciAddons();
    // A QML file the user picks, shown modally in a view of the JavaScript
    // engine; remembered as the next start folder.
    void EseguiQml();

private:
    void EseguiFileScript(bool debug);

    QPointer<KorDataWindow> m_finestra;
    QAction *m_eseguiScript = nullptr;
    QAction *m_debugScript = nullptr;
};

// The scripts of one resource folder of the program, enabled or not.
class MenuAddonsResource : public IMenuAddons
{
    Q_OBJECT

public:
    MenuAddonsResource(const QString &percorso, KorDataWindow *finestra, QWidget *parent = nullptr);
    MenuAddonsResource(const QString &titolo,
                       const QString &percorso,
                       KorDataWindow *finestra,
                       QWidget *parent = nullptr);

    virtual bool IsDisponibile() const { return true; }

protected slots:
    void AggiornaMenu() override;
    void OnAddonClicked(const QString &nameAddon) override;

protected:
    KorDataWindow *GetFinestra() const;

private:
    QString m_percorso;
    QPointer<KorDataWindow> m_finestra;
};
