#pragma once

#include "base/services/ifinestredocumento.h"

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include <functional>

class KorAction;
class KorCartella;
class KorDataWindow;
class QEvent;
class QMdiSubWindow;
class QWidget;

// The document windows of the main window's document area: finds the window
// of a document, creates the window class that fits the document's
// application, places, activates and numbers the windows.
class KDWindowMangager : public QObject, public IGestoreFinestre
{
    Q_OBJECT
    Q_INTERFACES(IGestoreFinestre)

public:
    // Whether a window class takes the document's application object (never null).
    using PredicatoFinestra = std::function<bool(KorAction *)>;
    using FabbricaFinestra =
        std::function<KorDataWindow *(KorCartella *, QWidget *, Qt::WindowFlags)>;

    // Rows of the window class table: an application class is tested at the
    // position of its row, so a derived application comes before its base.
    enum OrdineFinestra : int {
        OrdineContDoppia = 1,
        OrdineContCassa = 2,
        OrdineStoricoCambi = 3,
        OrdineContProsp1 = 4,
        OrdineContXbrlProsp = 5,
        OrdinePayroll = 6,
        OrdineFGeneral = 7,
        OrdineFTimesheet = 8,
        OrdineFBiblio = 9,
        OrdineFContacts = 10,
        OrdineFCsvEditor = 11,
        OrdineFFileListing = 12,
        OrdineFInventory = 13,
        OrdineInvoices = 14,
        OrdineFlex = 15,
    };

    // Adds a window class to the table, tried at its row (rows of one number in
    // registration order). A document that no row takes gets a KorDataWindow.
    static void
    RegistraFinestra(int ordine, PredicatoFinestra predicato, FabbricaFinestra fabbrica);
    // The same for an application class and a window class built on
    // (document, parent, flags).
    template<class Applicazione, class Finestra>
    static void RegistraFinestra(int ordine)
    {
        RegistraFinestra(
            ordine,
            [](KorAction *app) { return dynamic_cast<Applicazione *>(app) != nullptr; },
            [](KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KorDataWindow * {
                return new Finestra(cartella, parent, flags);
            });
    }
    // Empties the table (tests).
    static void AzzeraRegistro();

    explicit KDWindowMangager(QMdiArea *area, QObject *parent = nullptr);

    // The document's window, made and placed when it has none, then made active;
    // null for a document that the document manager does not hold. Invokable
    // for the layers below.
    Q_INVOKABLE QWidget *showKorWindow(KorCartella *cartella);
    // The same, switched to the tab of table dataId, at the row and field when
    // nrRiga is 0 or more.
    KorDataWindow *showKorWindow(KorCartella *cartella, int dataId, int nrRiga = -1, int ncd = 0);
    KorDataWindow *createNewKorWindow(KorCartella *cartella);
    // The first window of the document in creation order, or null.
    KorDataWindow *findKorWindow(const KorCartella *cartella) const;
    KorDataWindow *GetKorWindow(const KorCartella *cartella) const
    {
        return findKorWindow(cartella);
    }
    // The widget of the active sub-window when it is a document window.
    KorDataWindow *currentKorWindow() const;
    QWidget *FinestraCorrente() const override;
    QWidget *FinestraDocumento(const KorCartella *cartella) const override;
    // The document of currentKorWindow(), or null; invokable for the layers below.
    Q_INVOKABLE KorCartella *currentKorCartella() const;
    QList<KorDataWindow *>
    korWindowList(QMdiArea::WindowOrder order = QMdiArea::CreationOrder) const;
    QList<KorDataWindow *>
    korWindowList(const KorCartella *cartella,
                  QMdiArea::WindowOrder order = QMdiArea::CreationOrder) const;
    // Asks every sub-window to close; each window may refuse.
    void closeAllKorWindows();
    // Numbers the document's windows 1, 2, ... in creation order; a lone one gets 0.
    void updateWindowNumbers(const KorCartella *cartella);

signals:
    void korWindowCreated(KorDataWindow *window);
    void subWindowActivated(QMdiSubWindow *window);

public slots:
    void activatePreviousKorWindow();
    void activateNextKorWindow();
    void setCurrentKorWindow(QWidget *window);
    // Redraws every document window, with progress; the user may cancel.
    void RifareVisualizzazione();
    void RifareZoom();

protected:
    // The area's viewport resized: the windows are kept inside it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void activeSubWindowChanged(QMdiSubWindow *window);

private:
    bool IsAperta(const KorCartella *cartella) const;
    // Fits a window that is neither maximized nor minimized into the area's
    // visible part, so that its last rows and scroll bars are never under
    // the area's edge.
    void Contieni(QMdiSubWindow *sotto) const;
    void Attiva(QWidget *window);
    void AttivaVicina(int passo);

    QPointer<QMdiArea> m_area;
    QPointer<KorCartella> m_cartellaAttiva;
    int m_cascata = 0; // position of the next window without stored placement
};
