#pragma once

// The section walk shared by the readers of every format version.

#include "base/file/cartellaparsec.h"
#include "base/file/tipofileparsec.h"

// The current record must open a section of type tipo, else nothing is read
// (success). gestisci(type) handles one record at the content level.
template<class Gestore>
bool CartellaParsec::LeggiSezione(int tipo, Gestore gestisci)
{
    if (m_file.GetTipoRecord() != tipo)
        return true;
    const int livelloSezione = m_file.GetLivello();
    if (!Avanza())
        return false;
    // An empty section: the next record already stands beside it or above.
    if (m_file.GetLivello() <= livelloSezione)
        return true;
    const int livello = m_file.GetLivello();
    while (m_file.GetLivello() >= livello) {
        if (m_file.GetLivello() == livello) {
            switch (gestisci(m_file.GetTipoRecord())) {
            case Esito::Errore:
                return false;
            case Esito::Fine:
                return true;
            case Esito::Sezione:
                continue;
            case Esito::Usato:
            case Esito::Ignorato:
                break;
            }
        }
        if (!Avanza())
            return false;
    }
    return true;
}
