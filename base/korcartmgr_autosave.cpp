#include "base/korcartmgr.h"

// Autosave is not written yet: no document gets an autosave file, so none is
// found and none is recovered.

QString KorCartMgr::GetNomeFileAutosave(const QString &nomeFile) const
{
    Q_UNUSED(nomeFile)
    return QString();
}

QString KorCartMgr::TrovaAutosave(const QString &nomeFile) const
{
    Q_UNUSED(nomeFile)
    return QString();
}

bool KorCartMgr::SalvaAutomatico()
{
    return false;
}

void KorCartMgr::RecuperaAutosave() {}
