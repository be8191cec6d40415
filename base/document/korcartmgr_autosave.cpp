#include "base/document/autosavemgr.h"
#include "base/document/korcartmgr.h"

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
    // Held for the whole pass: no other thread may close a document under it.
    QMutexLocker lock(&m_mutex);
    return AutosaveMgr::SalvaAutomatico(m_cartelle);
}

void KorCartMgr::RecuperaAutosave()
{
    AutosaveMgr::RecuperaAutosave();
}
