/*
 * Ties a document obtained from the document manager to the lifetime of a local object. Both Open
 * overloads and OpenNew release what is held before asking for another, so at most one document is
 * held at a time, and the destructor releases the last.
 */
#include "testunit/scopedcartella.h"

#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"

ScopedCartella::~ScopedCartella()
{
    Close();
}

KorCartella *ScopedCartella::Open(const QString &fileName, const QString &password, bool avvisoSolaLettura)
{
    // Released first even if the same file is wanted again; without a manager the result is then
    // null.
    Close();
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        m_cartella = documenti->LeggiDaFile(fileName, password, avvisoSolaLettura);
    return m_cartella;
}

KorCartella *ScopedCartella::Open(const QString &fileName,
                                  const QString &password,
                                  bool avvisoSolaLettura,
                                  bool interattivo,
                                  bool consentiSistema,
                                  bool aggiornaListaFile,
                                  bool controllaPassword)
{
    Close();
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        m_cartella = documenti->LeggiDaFile(fileName, password, avvisoSolaLettura, interattivo,
                                            consentiSistema, aggiornaListaFile, controllaPassword);
    return m_cartella;
}

KorCartella *ScopedCartella::OpenNew(const ParametriNuovaCartella &parametri)
{
    Close();
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        m_cartella = documenti->CreaNuovaCartellaDialogo(parametri, false);
    return m_cartella;
}

void ScopedCartella::Close()
{
    if (!m_cartella)
        return;
    KorCartella *cartella = m_cartella;
    // Cleared before the release, so a nested or repeated Close finds nothing to give back twice.
    m_cartella = nullptr;
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        documenti->RilasciaCartella(cartella, false);
}
