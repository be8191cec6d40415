/*
 * Keeps one MDI sub-window per open document, in a hash from the document to a guarded pointer.
 * showKorWindow() makes the window or brings it back to the front, and the current...() methods
 * map the active sub-window back to its document. An entry ends with its document's
 * CartellaDeleted signal; a window the user closes only turns its pointer null.
 */
#include "ui/kdwindowmangager.h"

#include "base/document/korcartella.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

KDWindowMangager::KDWindowMangager(QMdiArea *area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{}

QWidget *KDWindowMangager::GetKorWindow(const KorCartella *cartella) const
{
    const QPointer<QMdiSubWindow> finestra = m_finestre.value(cartella);
    return finestra ? finestra->widget() : nullptr;
}

QWidget *KDWindowMangager::showKorWindow(KorCartella *cartella)
{
    if (!cartella || !m_area)
        return nullptr;
    QPointer<QMdiSubWindow> finestra = m_finestre.value(cartella);
    // Tests the pointer, not the key: a closed window was deleted by WA_DeleteOnClose and leaves a
    // null pointer, so the document gets a new window that replaces the entry.
    if (!finestra) {
        // Stands in for the document window until the table pages exist.
        const QString nome = cartella->GetNomeFile();
        auto *contenuto = new QLabel(QFileInfo(nome).fileName());
        contenuto->setAlignment(Qt::AlignCenter);
        finestra = m_area->addSubWindow(contenuto);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->setWindowTitle(nome);
        m_finestre.insert(cartella, finestra);
        // The sub-window is the connection's context, so closing it drops the connection and a
        // reopened document does not pile up old ones.
        connect(cartella, &KorCartella::CartellaDeleted, finestra, [this, cartella] {
            if (QMdiSubWindow *f = m_finestre.take(cartella))
                f->deleteLater();
        });
    }
    finestra->show();
    m_area->setActiveSubWindow(finestra);
    return finestra->widget();
}

QWidget *KDWindowMangager::currentKorWindow() const
{
    if (!m_area)
        return nullptr;
    // The active sub-window may be one that is not in the hash, such as the start page; the result
    // is then null.
    const QMdiSubWindow *attiva = m_area->activeSubWindow();
    for (const QPointer<QMdiSubWindow> &f : m_finestre) {
        if (f && f == attiva)
            return f->widget();
    }
    return nullptr;
}

KorCartella *KDWindowMangager::currentKorCartella() const
{
    const QWidget *finestra = currentKorWindow();
    if (!finestra)
        return nullptr;
    for (auto it = m_finestre.cbegin(); it != m_finestre.cend(); ++it) {
        // The cast is sound because showKorWindow(), which fills the hash, takes its documents as
        // non-const.
        if (it.value() && it.value()->widget() == finestra)
            return const_cast<KorCartella *>(it.key());
    }
    return nullptr;
}

void KDWindowMangager::RifareVisualizzazione()
{
    for (const QPointer<QMdiSubWindow> &f : qAsConst(m_finestre)) {
        if (f)
            f->widget()->update();
    }
}
