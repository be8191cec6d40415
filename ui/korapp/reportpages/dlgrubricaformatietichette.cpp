#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"

#include "base/document/formatoetichette.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

QDoubleSpinBox *Millimetri(QWidget *genitore, const char *nome)
{
    auto *spin = new QDoubleSpinBox(genitore);
    spin->setObjectName(QLatin1String(nome));
    spin->setRange(0.0, 500.0);
    spin->setDecimals(1);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}

QSpinBox *Intero(QWidget *genitore, const char *nome, int minimo, int massimo)
{
    auto *spin = new QSpinBox(genitore);
    spin->setObjectName(QLatin1String(nome));
    spin->setRange(minimo, massimo);
    return spin;
}

} // namespace

TabPageSettingsLabel::TabPageSettingsLabel(FormatoEtichette *formato, QWidget *parent)
    : TabWidgetBase(parent)
    , m_formato(formato)
{
    setWindowTitle(tr("Label format"));
    auto *layout = new QFormLayout(this);
    spinOrizzontali = Intero(this, "spinOrizzontali", 1, 50);
    layout->addRow(tr("Labels across"), spinOrizzontali);
    spinVerticali = Intero(this, "spinVerticali", 1, 100);
    layout->addRow(tr("Labels down"), spinVerticali);
    const char *nomiFoglio[] = {
        "margineFoglioSx", "margineFoglioDx", "margineFoglioAlto", "margineFoglioBasso"};
    const char *nomiEtichetta[] = {
        "bordoLabelSx", "bordoLabelDx", "bordoLabelAlto", "bordoLabelBasso"};
    const QString lati[] = {tr("left"), tr("right"), tr("top"), tr("bottom")};
    for (int i = 0; i < 4; ++i) {
        margineFoglio[i] = Millimetri(this, nomiFoglio[i]);
        layout->addRow(tr("Sheet margin, %1").arg(lati[i]), margineFoglio[i]);
    }
    for (int i = 0; i < 4; ++i) {
        margineEtichetta[i] = Millimetri(this, nomiEtichetta[i]);
        layout->addRow(tr("Label margin, %1").arg(lati[i]), margineEtichetta[i]);
    }
    spinFont = Intero(this, "spinFont", 1, 200);
    layout->addRow(tr("Font size"), spinFont);
    spinFontMinimo = Intero(this, "spinFontMinimo", 1, 200);
    layout->addRow(tr("Minimum font size"), spinFontMinimo);
    checkCorpoAuto = new QCheckBox(tr("Shrink the text to fit"), this);
    layout->addRow(checkCorpoAuto);
    checkCentraOrizzontale = new QCheckBox(tr("Center horizontally"), this);
    layout->addRow(checkCentraOrizzontale);
    checkCentraVerticale = new QCheckBox(tr("Center vertically"), this);
    layout->addRow(checkCentraVerticale);
    checkOrizzontale = new QCheckBox(tr("Landscape"), this);
    layout->addRow(checkOrizzontale);
    AggiornaDatiDialog();
}

// The record keeps its margins in tenths of a millimetre.
void TabPageSettingsLabel::AggiornaDatiDialog()
{
    if (!m_formato)
        return;
    const FormatoEtichette &f = *m_formato;
    spinOrizzontali->setValue(f.nrLabelOriz);
    spinVerticali->setValue(f.nrLabelVert);
    const double foglio[] = {
        f.margineFoglioSx, f.margineFoglioDx, f.margineFoglioAlto, f.margineFoglioBasso};
    const double etichetta[] = {
        f.bordoLabelSx, f.bordoLabelDx, f.bordoLabelAlto, f.bordoLabelBasso};
    for (int i = 0; i < 4; ++i) {
        margineFoglio[i]->setValue(foglio[i] / 10.0);
        margineEtichetta[i]->setValue(etichetta[i] / 10.0);
    }
    spinFont->setValue(f.defaultFontSize);
    spinFontMinimo->setValue(f.minFontSize);
    checkCorpoAuto->setChecked(f.isCorpoAuto);
    checkCentraOrizzontale->setChecked(f.isCenterTextOriz);
    checkCentraVerticale->setChecked(f.isCenterTextVert);
    checkOrizzontale->setChecked(f.isLandscape);
}

bool TabPageSettingsLabel::LeggiDatiDialog()
{
    if (!m_formato)
        return false;
    FormatoEtichette &f = *m_formato;
    f.nrLabelOriz = spinOrizzontali->value();
    f.nrLabelVert = spinVerticali->value();
    double *foglio[] = {
        &f.margineFoglioSx, &f.margineFoglioDx, &f.margineFoglioAlto, &f.margineFoglioBasso};
    double *etichetta[] = {&f.bordoLabelSx, &f.bordoLabelDx, &f.bordoLabelAlto, &f.bordoLabelBasso};
    for (int i = 0; i < 4; ++i) {
        *foglio[i] = margineFoglio[i]->value() * 10.0;
        *etichetta[i] = margineEtichetta[i]->value() * 10.0;
    }
    f.defaultFontSize = spinFont->value();
    f.minFontSize = spinFontMinimo->value();
    f.isCorpoAuto = checkCorpoAuto->isChecked();
    f.isCenterTextOriz = checkCentraOrizzontale->isChecked();
    f.isCenterTextVert = checkCentraVerticale->isChecked();
    f.isLandscape = checkOrizzontale->isChecked();
    return true;
}

DlgRubricaFormatiEtichette::DlgRubricaFormatiEtichette(FormatoEtichette *formato, QWidget *parent)
    : DlgTabBase(parent)
{
    m_pagina = new TabPageSettingsLabel(formato, this);
    AggiungiTab(m_pagina);
}
