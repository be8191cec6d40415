#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class FormatoEtichette;

namespace Ui {
class TabPageSettingsLabel;
}

// The page "Options" of a label format: the sheet's margins, labels across
// and down, orientation and direction, each label's margins, centring and
// font sizes. Margins are stored in hundredths of a centimetre and shown in
// centimetres.
class TabPageSettingsLabel : public TabWidgetBase
{
    Q_OBJECT

public:
    // The record belongs to the caller.
    TabPageSettingsLabel(FormatoEtichette *formato, QWidget *parent);
    ~TabPageSettingsLabel() override;

    Ui::TabPageSettingsLabel *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabPageSettingsLabel> m_ui;
    FormatoEtichette *m_formato;
};
