#pragma once

#include "base/convert/converttobase.h"

// The export of one table through its current view. Each table keeps its own
// last-used parameters (the key gets "Tab" and the table's XML name).
class ConvertToSingolaTabella : public ConvertToBase
{
public:
    ConvertToSingolaTabella(KDTabDati *tabella, int formato);
    ~ConvertToSingolaTabella() override;

    KDTabDati *GetTabella() const { return m_tabella; }

protected:
    bool EseguiConversione(QIODevice &device) override;

private:
    KDTabDati *m_tabella; // not owned
};
