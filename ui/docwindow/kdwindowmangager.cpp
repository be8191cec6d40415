/*
 * Keeps the document windows in a QMdiArea, where each KorDataWindow is the inner widget of a
 * QMdiSubWindow. Showing a document looks for its window first; when there is none,
 * createNewKorWindow asks the registered rows in order for a fitting class, then places the window
 * from the document's settings or in a cascade. Row registration must therefore come before the
 * first document is shown. An event filter on the viewport refits the windows when the area is
 * resized, with the wanted and the fitted geometry kept as properties of the sub-window.
 */
#include "ui/docwindow/kdwindowmangager.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "system/apptext.h"
#include "ui/docwindow/kordatawindow.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

struct RigaFinestra
{
    int ordine;
    KDWindowMangager::PredicatoFinestra predicato;
    KDWindowMangager::FabbricaFinestra fabbrica;
};

std::vector<RigaFinestra> &Registro()
{
    // A function-local static is built at the first call, so rows can be registered even during
    // static initialization of other sources.
    static std::vector<RigaFinestra> righe;
    return righe;
}

constexpr int kLarghezzaIniziale = 780;
constexpr int kAltezzaIniziale = 460;
constexpr int kPassoCascata = 20;
constexpr int kCicloCascata = 100;
// Properties of a sub-window shrunk to fit the area: its placement, and the
// geometry the fitting gave it.
constexpr char kGeometriaVoluta[] = "korvelGeometriaVoluta";
constexpr char kGeometriaImposta[] = "korvelGeometriaImposta";

} // namespace

void KDWindowMangager::RegistraFinestra(int ordine,
                                        PredicatoFinestra predicato,
                                        FabbricaFinestra fabbrica)
{
    if (!predicato || !fabbrica)
        return;
    auto &righe = Registro();
    // upper_bound finds the place after rows of the same number: with rows 1, 3, 3 and 7, another
    // 3 goes between the last 3 and 7. This keeps registration order among equals.
    const auto dopo =
        std::upper_bound(righe.begin(), righe.end(), ordine, [](int o, const RigaFinestra &r) {
            return o < r.ordine;
        });
    righe.insert(dopo, RigaFinestra{ordine, std::move(predicato), std::move(fabbrica)});
}

void KDWindowMangager::AzzeraRegistro()
{
    Registro().clear();
}

KDWindowMangager::KDWindowMangager(QMdiArea *area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
    if (!m_area)
        return;
    // The signal is passed on before activeSubWindowChanged is connected, so slots directly
    // connected to it run before the window numbers are updated.
    connect(m_area, &QMdiArea::subWindowActivated, this, &KDWindowMangager::subWindowActivated);
    connect(m_area, &QMdiArea::subWindowActivated, this, &KDWindowMangager::activeSubWindowChanged);
    // Resize events of the visible part arrive at the viewport and not at the area itself, hence
    // the filter there.
    m_area->viewport()->installEventFilter(this);
    m_area->setBackground(QBrush(QColor(202, 212, 227)));
    QPixmap trasparente(1, 1);
    trasparente.fill(Qt::transparent);
    m_area->setWindowIcon(QIcon(trasparente));
}

bool KDWindowMangager::IsAperta(const KorCartella *cartella) const
{
    // The document manager is asked about the pointer before this class calls anything on the
    // document.
    const KorCartMgr *documenti = ToolMgr::GetCartMgr();
    return cartella && documenti && documenti->EsisteCartella(cartella);
}

QList<KorDataWindow *> KDWindowMangager::korWindowList(QMdiArea::WindowOrder order) const
{
    QList<KorDataWindow *> finestre;
    if (!m_area)
        return finestre;
    const QList<QMdiSubWindow *> sotto = m_area->subWindowList(order);
    for (QMdiSubWindow *s : sotto) {
        // A sub-window holding another kind of widget fails the cast and is left out of the list.
        if (auto *finestra = qobject_cast<KorDataWindow *>(s->widget()))
            finestre.append(finestra);
    }
    return finestre;
}

QList<KorDataWindow *> KDWindowMangager::korWindowList(const KorCartella *cartella,
                                                       QMdiArea::WindowOrder order) const
{
    QList<KorDataWindow *> finestre = korWindowList(order);
    finestre.erase(
        std::remove_if(finestre.begin(),
                       finestre.end(),
                       [cartella](KorDataWindow *f) { return f->GetCartella() != cartella; }),
        finestre.end());
    return finestre;
}

KorDataWindow *KDWindowMangager::findKorWindow(const KorCartella *cartella) const
{
    if (!cartella)
        return nullptr;
    const QList<KorDataWindow *> finestre = korWindowList(cartella);
    return finestre.isEmpty() ? nullptr : finestre.first();
}

KorDataWindow *KDWindowMangager::currentKorWindow() const
{
    const QMdiSubWindow *attiva = m_area ? m_area->currentSubWindow() : nullptr;
    return attiva ? qobject_cast<KorDataWindow *>(attiva->widget()) : nullptr;
}

QWidget *KDWindowMangager::FinestraCorrente() const
{
    return currentKorWindow();
}

QWidget *KDWindowMangager::FinestraDocumento(const KorCartella *cartella) const
{
    return findKorWindow(cartella);
}

KorCartella *KDWindowMangager::currentKorCartella() const
{
    const KorDataWindow *finestra = currentKorWindow();
    return finestra ? finestra->GetCartella() : nullptr;
}

KorDataWindow *KDWindowMangager::createNewKorWindow(KorCartella *cartella)
{
    if (!IsAperta(cartella) || !m_area)
        return nullptr;
    KorDataWindow *finestra = nullptr;
    if (KorAction *app = cartella->GetApplicazione()) {
        // The first matching row wins, which is why the row of a derived application has to
        // precede that of its base class.
        for (const RigaFinestra &riga : Registro()) {
            if (riga.predicato(app)) {
                finestra = riga.fabbrica(cartella, m_area, Qt::WindowFlags());
                break;
            }
        }
    }
    if (!finestra)
        finestra = new KorDataWindow(cartella, m_area, Qt::WindowFlags());

    // The current window is read before the new one joins the area; a maximized one makes the new
    // window maximized too, whatever placement the document has stored.
    const QMdiSubWindow *precedente = m_area->currentSubWindow();
    const bool massimizzata = precedente && precedente->isMaximized();
    QMdiSubWindow *sotto = m_area->addSubWindow(finestra, Qt::WindowFlags());
    // Closing the sub-window deletes it together with the KorDataWindow inside, whose destructor
    // then gives the document back.
    sotto->setAttribute(Qt::WA_DeleteOnClose);
    sotto->installEventFilter(this);
    connect(sotto, &QMdiSubWindow::aboutToActivate, finestra, &KorDataWindow::AboutToActivate);
    // Listeners get the window before it is placed, shown and switched to its first table.
    emit korWindowCreated(finestra);

    if (massimizzata) {
        finestra->showMaximized();
    } else {
        bool maximized = true;
        QRect rect;
        if (!finestra->restoreWindowSettings(&maximized, &rect)) {
            maximized = false;
            // Successive windows without a stored placement start at 0, 20, 40, 60 and 80, and
            // then at 0 again.
            sotto->setGeometry(m_cascata, m_cascata, kLarghezzaIniziale, kAltezzaIniziale);
            m_cascata = (m_cascata + kPassoCascata) % kCicloCascata;
        } else if (rect.width() >= 20 && rect.height() >= 10) {
            // A stored position lying wholly outside the area, for example after a change of
            // screen, is dropped and just its size is used. A rectangle smaller than 20 by 10 is
            // ignored altogether.
            if (rect.intersects(m_area->rect()))
                sotto->setGeometry(rect);
            else
                sotto->resize(rect.size());
        }
        if (maximized) {
            finestra->showMaximized();
        } else {
            // The placement to give back once the area has room for it.
            sotto->setProperty(kGeometriaVoluta, sotto->geometry());
            finestra->show();
            Contieni(sotto);
        }
    }
    finestra->ShowKorDataUnit(cartella->GetIdTabellaIniziale(), -1, 0);
    return finestra;
}

bool KDWindowMangager::eventFilter(QObject *watched, QEvent *event)
{
    // The event is observed and not consumed: the base class answers false, so the viewport still
    // handles its resize.
    if (event->type() == QEvent::Resize && m_area && watched == m_area->viewport()) {
        for (QMdiSubWindow *sotto : m_area->subWindowList())
            Contieni(sotto);
    }
    return QObject::eventFilter(watched, event);
}

void KDWindowMangager::Contieni(QMdiSubWindow *sotto) const
{
    if (!m_area || !sotto || sotto->isMaximized() || sotto->isMinimized())
        return;
    const QRect visibile = m_area->viewport()->rect();
    // Not laid out yet: nothing to fit into.
    if (visibile.width() < 40 || visibile.height() < 40)
        return;
    // A window shrunk to fit a smaller area grows back to its placement,
    // unless the user has moved or resized it since.
    QRect posto = sotto->geometry();
    const QRect voluta = sotto->property(kGeometriaVoluta).toRect();
    const QRect imposta = sotto->property(kGeometriaImposta).toRect();
    // The wanted placement counts while the window still has the geometry set by the last fitting;
    // any difference means that someone else moved or resized it.
    const bool ritorna = voluta.isValid() && (!imposta.isValid() || imposta == posto);
    if (ritorna)
        posto = voluta;
    // Size goes first, then position. In a viewport 600 wide, a window 780 wide at x 20 is cut to
    // 600, its right edge 619 is moved back to 599, and it ends at x 0.
    posto.setWidth(qMin(posto.width(), visibile.width()));
    posto.setHeight(qMin(posto.height(), visibile.height()));
    if (posto.right() > visibile.right())
        posto.moveRight(visibile.right());
    if (posto.bottom() > visibile.bottom())
        posto.moveBottom(visibile.bottom());
    posto.moveTopLeft(QPoint(qMax(posto.left(), 0), qMax(posto.top(), 0)));
    if (posto != sotto->geometry())
        sotto->setGeometry(posto);
    // Both properties are kept while the window remains smaller or elsewhere than wanted. Once the
    // placement is reached in full, or the user has changed the geometry, they are removed and the
    // present geometry is what later resizes start from.
    if (ritorna && posto != voluta) {
        sotto->setProperty(kGeometriaImposta, posto);
    } else {
        sotto->setProperty(kGeometriaVoluta, QVariant());
        sotto->setProperty(kGeometriaImposta, QVariant());
    }
}

QWidget *KDWindowMangager::showKorWindow(KorCartella *cartella)
{
    if (!IsAperta(cartella))
        return nullptr;
    KorDataWindow *finestra = findKorWindow(cartella);
    // The overload with a table id creates the window; an existing window is just activated and
    // keeps its current tab.
    if (!finestra)
        return showKorWindow(cartella, cartella->GetIdTabellaIniziale(), -1, 0);
    Attiva(finestra);
    return finestra;
}

KorDataWindow *
KDWindowMangager::showKorWindow(KorCartella *cartella, int dataId, int nrRiga, int ncd)
{
    if (!IsAperta(cartella))
        return nullptr;
    KorDataWindow *finestra = findKorWindow(cartella);
    if (!finestra)
        finestra = createNewKorWindow(cartella);
    if (!finestra)
        return nullptr;
    Attiva(finestra);
    finestra->ShowKorDataUnit(dataId, nrRiga, ncd);
    return finestra;
}

void KDWindowMangager::Attiva(QWidget *window)
{
    // The area activates frames and not their contents, so the step from the document window to
    // its parent is needed.
    auto *sotto = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    if (sotto && m_area)
        m_area->setActiveSubWindow(sotto);
}

void KDWindowMangager::setCurrentKorWindow(QWidget *window)
{
    Attiva(window);
}

void KDWindowMangager::AttivaVicina(int passo)
{
    const QList<KorDataWindow *> finestre = korWindowList(QMdiArea::CreationOrder);
    if (finestre.isEmpty())
        return;
    // indexOf answers -1 when no document window is current; the first one then counts as current.
    const int posizione = qMax(0, finestre.indexOf(currentKorWindow()));
    // The choice wraps at both ends: with three windows, going on from index 2 gives 3 and so 0,
    // and going back from 0 gives -1 and so 2.
    int scelta = posizione + passo;
    if (scelta < 0)
        scelta = finestre.size() - 1;
    else if (scelta >= finestre.size())
        scelta = 0;
    Attiva(finestre.at(scelta));
}

void KDWindowMangager::activatePreviousKorWindow()
{
    AttivaVicina(-1);
}

void KDWindowMangager::activateNextKorWindow()
{
    AttivaVicina(1);
}

void KDWindowMangager::closeAllKorWindows()
{
    if (m_area)
        m_area->closeAllSubWindows();
}

void KDWindowMangager::updateWindowNumbers(const KorCartella *cartella)
{
    if (!cartella)
        return;
    const QList<KorDataWindow *> finestre = korWindowList(cartella, QMdiArea::CreationOrder);
    if (finestre.size() == 1) {
        // Number 0 makes the window show its title without a suffix, so closing the second of two
        // windows has to renumber the one left.
        finestre.first()->SetNumeroFinestra(0);
        return;
    }
    for (int i = 0; i < finestre.size(); ++i)
        finestre.at(i)->SetNumeroFinestra(i + 1);
}

void KDWindowMangager::activeSubWindowChanged(QMdiSubWindow *window)
{
    // Qt sends null when no sub-window is active any more; the remembered document is then kept
    // for the next activation.
    if (!window)
        return;
    // The document of the window being left is renumbered before the new one is remembered.
    // m_cartellaAttiva is a QPointer, so a document deleted meanwhile reads as null and is
    // skipped.
    updateWindowNumbers(m_cartellaAttiva);
    const auto *finestra = qobject_cast<KorDataWindow *>(window->widget());
    m_cartellaAttiva = finestra ? finestra->GetCartella() : nullptr;
}

void KDWindowMangager::RifareVisualizzazione()
{
    if (!m_area)
        return;
    const QList<QMdiSubWindow *> sotto = m_area->subWindowList(QMdiArea::CreationOrder);
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), sotto.size());
    WaitTool *strumento = attesa.GetWaitTool();
    for (QMdiSubWindow *s : sotto) {
        if (auto *finestra = qobject_cast<KorDataWindow *>(s->widget()))
            finestra->RifareVisualizzazione();
        // A false Step ends the loop; windows not reached yet keep their old display.
        if (strumento && !strumento->Step())
            break;
    }
}

void KDWindowMangager::RifareZoom()
{
    for (KorDataWindow *finestra : korWindowList(QMdiArea::CreationOrder))
        finestra->RifareZoom();
}
