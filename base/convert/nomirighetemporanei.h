#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <vector>

// Data field 1 of every row holds a unique row name while a table is
// written; the field is put back as it was on every path, so an export
// leaves the document as it found it.
class NomiRigheTemporanei
{
public:
    static constexpr int kNcdNomeRiga = 1;

    NomiRigheTemporanei(KDTabDati *tabella, const QString &prefisso)
        : m_tabella(tabella)
    {
        const RigaList &righe = tabella->GetRighe();
        m_valori.reserve(size_t(righe.Count()));
        for (int i = 0; i < righe.Count(); ++i)
            m_valori.push_back(righe.At(i).CampoDatiGetString(kNcdNomeRiga));
        tabella->CreaIdRighe(prefisso);
    }
    ~NomiRigheTemporanei()
    {
        RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
        const int n = std::min(righe.Count(), int(m_valori.size()));
        for (int i = 0; i < n; ++i)
            righe.At(i).campiDati.SetValore(kNcdNomeRiga, m_valori[size_t(i)]);
    }
    NomiRigheTemporanei(const NomiRigheTemporanei &) = delete;
    NomiRigheTemporanei &operator=(const NomiRigheTemporanei &) = delete;

private:
    KDTabDati *m_tabella;
    std::vector<QString> m_valori;
};
