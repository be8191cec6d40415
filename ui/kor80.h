#pragma once

#include "base/services/ifinestraprincipale.h"
#include "ui/dialoghifinestra.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class KDWindowMangager;
class MenuComposizioniPreferite;
class QShortcut;
class QMdiArea;
class QSplitter;
class QTextBrowser;
class QUrl;

// The main window: the MDI area of the document windows above the
// information pane. Its destructor writes the program settings.
class kor80 : public QMainWindow, public IFinestraPrincipale
{
    Q_OBJECT

public:
    kor80();
    ~kor80() override;

    QWidget *GetWidget() override { return this; }
    void initMainWindow() override;
    void showStartPageWindow(bool massimizzata) override;
    bool open(const QString &nomeFile) override;
    QWidget *showKorCartella(KorCartella *cartella) override;

    KDWindowMangager *GetWindowManager() const { return m_windowManager; }
    QMdiArea *GetMdiArea() const { return m_mdi; }
    // Null when the start page is not shown.
    QMdiSubWindow *GetStartPage() const { return m_startPage; }

    // Opens the file of every file-open request of the application.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Deletes the screenshot key and makes it again after the developer options changed.
    void RicreaShortcutScreenshot();
    QShortcut *GetShortcutScreenshot() const { return m_screenshot; }
    MenuComposizioniPreferite *GetMenuPreferiti() const { return m_menuPreferiti; }

public slots:
    // The screenshot of the main window (Ctrl+3 in developer mode).
    void createDocImage();
    // Hands the active document window to the Favorites menu; the menu is in
    // the menu bar only while it has entries.
    void AggiornaMenuPreferiti();
    // A help link of the information pane: its address is the topic id.
    void openTopicHelp(const QUrl &indirizzo);
    void help();
    void openShortcutHelp();

private:
    QSplitter *m_splitter = nullptr;
    QMdiArea *m_mdi = nullptr;
    QTextBrowser *m_info = nullptr;
    KDWindowMangager *m_windowManager = nullptr;
    QPointer<QMdiSubWindow> m_startPage;
    QShortcut *m_screenshot = nullptr;
    MenuComposizioniPreferite *m_menuPreferiti = nullptr;
    // Installed while the window lives; the answerers found at construction come back after it.
    DialoghiFinestra m_dialoghi;
    DialoghiTabelleFinestra m_dialoghiTabelle;
    IDialoghi *m_dialoghiPrima = nullptr;
    IDialoghiTabelle *m_dialoghiTabellePrima = nullptr;
};
