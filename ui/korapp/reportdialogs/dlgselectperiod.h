#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/dlgbase.h"

class TabSelezionaPeriodo;

namespace ScriptObjects {

// The period picker of the script dialogs: the period page over the
// selection, with the whole period as its "All" choice. Dates are internal
// (yyyymmdd); an empty selection date takes the period's.
class DlgSelectPeriod : public DlgBase
{
    Q_OBJECT

public:
    DlgSelectPeriod(const QString &startDate,
                    const QString &endDate,
                    const QString &selectionStartDate,
                    const QString &selectionEndDate,
                    bool selectionChecked,
                    QWidget *parent = nullptr);
    ~DlgSelectPeriod() override;

    const DatiSelezionaPeriodo &GetSelezione() const { return *m_selezione; }
    const DatiSelezionaPeriodo &GetPeriodo() const { return *m_periodo; }
    TabSelezionaPeriodo *Pagina() const { return m_pagina; }

private:
    DatiSelezionaPeriodo *m_selezione;
    DatiSelezionaPeriodo *m_periodo;
    TabSelezionaPeriodo *m_pagina = nullptr;
};

} // namespace ScriptObjects

namespace JsScripts {
// The JavaScript engine's dialogs use the same picker.
using DlgSelectPeriod = ScriptObjects::DlgSelectPeriod;
} // namespace JsScripts
