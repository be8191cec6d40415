/*
 * Pairs a file name with a lock, forwarding taking and releasing.
 */
#include "base/services/bloccofile.h"

BloccoFile::BloccoFile(const QString &nomeFile)
    : m_nomeFile(nomeFile)
{}

bool BloccoFile::Apri()
{
    return m_lock.Acquire(m_nomeFile);
}

void BloccoFile::Chiudi()
{
    m_lock.Release();
}
