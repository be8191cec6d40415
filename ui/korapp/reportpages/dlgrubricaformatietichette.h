#pragma once

#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

class FormatoEtichette;
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// The option page of a label format: labels across and down, the sheet's and
// each label's margins (mm), the font sizes, centring and orientation.
class TabPageSettingsLabel : public TabWidgetBase
{
    Q_OBJECT

public:
    TabPageSettingsLabel(FormatoEtichette *formato, QWidget *parent);

    // The child widgets, for tests.
    QSpinBox *SpinOrizzontali() const { return spinOrizzontali; }
    QDoubleSpinBox *margineFoglio[4] = {};    // left, right, top, bottom
    QDoubleSpinBox *margineEtichetta[4] = {}; // left, right, top, bottom

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    FormatoEtichette *m_formato;

    QSpinBox *spinOrizzontali = nullptr;
    QSpinBox *spinVerticali = nullptr;
    QSpinBox *spinFont = nullptr;
    QSpinBox *spinFontMinimo = nullptr;
    QCheckBox *checkCentraOrizzontale = nullptr;
    QCheckBox *checkCentraVerticale = nullptr;
    QCheckBox *checkCorpoAuto = nullptr;
    QCheckBox *checkOrizzontale = nullptr;
};

// "Label Formats": the label format page of the address-book labels.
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
