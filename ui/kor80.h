#pragma once

#include "base/services/ifinestraprincipale.h"
#include "ui/dialoghifinestra.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class KDWindowMangager;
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

public slots:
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
    // Installed while the window lives; the answerers found at construction come back after it.
    DialoghiFinestra m_dialoghi;
    DialoghiTabelleFinestra m_dialoghiTabelle;
    IDialoghi *m_dialoghiPrima = nullptr;
    IDialoghiTabelle *m_dialoghiTabellePrima = nullptr;
};
