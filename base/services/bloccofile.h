#pragma once

#include "platform/filelock.h"

#include <QString>

// The lock a document holds on its file while it is open: other programs may
// read the file but cooperating ones cannot take it for writing.
class BloccoFile
{
public:
    explicit BloccoFile(const QString &nomeFile);

    // False when the file is missing or another descriptor already holds it.
    bool Apri();
    void Chiudi();
    bool IsAperto() const { return m_lock.IsHeld(); }
    QString GetNomeFile() const { return m_nomeFile; }
    // After the locked file was renamed to that name.
    void SetNomeFile(const QString &nomeFile) { m_nomeFile = nomeFile; }
    // Whether the lock is on the file now found at the path.
    bool IsSu(const QString &percorso) const { return m_lock.IsOn(percorso); }
    QString GetTestoErrore() const { return m_lock.ErrorString(); }

private:
    QString m_nomeFile;
    FileLock m_lock;
};
