#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class KorvelPortal;
class QAction;
class QLabel;
class QListWidgetItem;
class QSettings;
class QTimer;
class QToolBar;
class Rss2File;

namespace Ui {
class WinStartPage;
}

// The start page: the favourite and recent files, links to open or create a
// file, and the portal's news and highlights, downloaded once a day. The page
// opens nothing itself: the main window connects its signals to its commands.
//
// The main window creates it with the default constructor, puts it into its
// document area, connects openFile, createNew, openExistingFile, editFavoriti,
// clearRecentFiles and addFileFavoriti, adds GetAction to its window menu and
// calls AboutToActivate when the page's sub-window is about to be activated.
class WinStartPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxNews = 8;
    static constexpr int MaxHighlights = 24;
    static constexpr int RitardoAggiornamentiMs = 4000;

    // The program's portal client and running-process log.
    explicit WinStartPage(QWidget *parent = nullptr);
    // The given portal client and running-process log (either may be null).
    WinStartPage(KorvelPortal *portale, QSettings *logProcesso, QWidget *parent = nullptr);
    ~WinStartPage() override;

    QAction *GetAction() const { return m_azioneFinestra; }
    // The single-shot timer of the first download; inactive when none is due.
    QTimer *GetTimerAggiornamenti() const { return m_timer; }

    // Element i of the blank-separated flags, empty past the end.
    static QString ElementoImpostazioni(const QString &impostazioni, int i);
    // The flags with element i set; trailing empty and "0" elements dropped.
    static QString ImpostaElemento(const QString &impostazioni, int i, const QString &valore);
    // The HTML of at most massimo items of a channel; with descriptions for the news.
    static QString HtmlCanale(const Rss2File &canale, int massimo, bool conDescrizione);

signals:
    void openFile();
    void createNew();
    void openExistingFile(QString fileName);
    void editFavoriti();
    void clearRecentFiles();
    void addFileFavoriti();

public slots:
    void AddRecentToFavoriti();
    void AboutToActivate();
    void AggiornaDataUltimoAggiornamento();
    void AggiornaFavoriti();
    void AggiornaHighlight();
    void AggiornaNews();
    void AvviaAggiornamenti();
    void AggiornaRecentFiles();
    void FilePressed(QListWidgetItem *item);
    void FileClicked(QListWidgetItem *item);
    void OpenLink(QUrl link);
    void RemoveFavoriteFile();
    void RemoveRecentFile();
    void ShowFavoriti();
    void ShowRecentFiles();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // On a page too low for both, the highlights give way to the file links.
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void NewsArrivate();
    void HighlightsArrivate();

private:
    void CreaBarre();
    void CreaMenu();
    void ImpostaTesti();
    void RiempiLista(int tipoLista);
    void MostraLista(bool preferiti);
    void ScriviElemento(int i, const QString &valore);

    std::unique_ptr<Ui::WinStartPage> ui;
    QPointer<KorvelPortal> m_portale;
    QPointer<QSettings> m_log;
    QTimer *m_timer = nullptr;
    QAction *m_azioneFinestra = nullptr;
    QToolBar *m_barraFile = nullptr;
    QToolBar *m_barraHighlights = nullptr;
    QToolBar *m_barraNews = nullptr;
    QLabel *m_etichettaHighlights = nullptr;
    QLabel *m_etichettaNews = nullptr;
    QAction *m_azioneRecenti = nullptr;
    QAction *m_azionePreferiti = nullptr;
    QAction *m_rimuoviPreferito = nullptr;
    QAction *m_modificaPreferiti = nullptr;
    QAction *m_aggiungiPreferito = nullptr;
    QAction *m_rimuoviRecente = nullptr;
    QAction *m_rimuoviTutti = nullptr;
};
