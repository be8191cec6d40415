/*
 * Hands the manager's autosave calls on to AutosaveMgr, giving the automatic save a copy of
 * m_cartelle.
 */
#include "base/autosavemgr.h"
#include "base/korcartmgr.h"

#include <QMutexLocker>

QString KorCartMgr::GetNomeFileAutosave(const QString &nomeFile) const
{
    return AutosaveMgr::GetNomeFileAutosave(nomeFile);
}

QString KorCartMgr::TrovaAutosave(const QString &nomeFile) const
{
    return AutosaveMgr::TrovaAutosave(nomeFile);
}

bool KorCartMgr::SalvaAutomatico()
{
    QList<KorCartella *> cartelle;
    {
        // The lock covers only the copy of the pointers, so the save runs without holding m_mutex.
        QMutexLocker lock(&m_mutex);
        cartelle = m_cartelle;
    }
    return AutosaveMgr::SalvaAutomatico(cartelle);
}

void KorCartMgr::RecuperaAutosave()
{
    AutosaveMgr::RecuperaAutosave();
}
