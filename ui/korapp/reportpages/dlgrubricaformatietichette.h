#pragma once

#include "ui/dialog/dlgtabbase.h"

class FormatoEtichette;
class TabPageSettingsLabel;

// "Label Formats": the one page of a stored label format.
class DlgRubricaFormatiEtichette : public DlgTabBase
{
    Q_OBJECT

public:
    DlgRubricaFormatiEtichette(FormatoEtichette *formato, QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Label Formats"); }
    TabPageSettingsLabel *Pagina() const { return m_pagina; }

private:
    TabPageSettingsLabel *m_pagina = nullptr;
};
