#pragma once

#include "ui/dialog/dlgtabbase.h"

class ColonnaReport;

// "Column Properties": the headers, options and colours of one report
// column, edited in place. The caller passes a copy when Cancel must leave
// its own column untouched (the colours are written at once).
class DlgDoppiabaseStampaColonneProp : public DlgTabBase
{
    Q_OBJECT

public:
    DlgDoppiabaseStampaColonneProp(ColonnaReport *colonna, bool paginaColori, QWidget *parent);

    QString TitoloDialog() override;

private:
    ColonnaReport *m_colonna;
};
