/*
 * Moves a label format between a FormatoEtichette record and the page's widgets. The constructor
 * loads it through AggiornaDatiDialog, and LeggiDatiDialog changes the same record in place. Both
 * accept a missing record: loading then does nothing, and storing returns false.
 */
#include "ui/korapp/reportpages/tabpagesettingslabel.h"

#include "base/document/formatoetichette.h"
#include "ui_tabpagesettingslabel.h"

#include <cmath>

namespace {

// Hundredths of a centimetre, rounded: 0.29 cm is 29, not 28.999... cut to 28.
double Centesimi(const QDoubleSpinBox *spin)
{
    return std::round(spin->value() * 100.0);
}

} // namespace

TabPageSettingsLabel::TabPageSettingsLabel(FormatoEtichette *formato, QWidget *parent)
    : TabWidgetBase(parent)
    , m_ui(std::make_unique<Ui::TabPageSettingsLabel>())
    , m_formato(formato)
{
    m_ui->setupUi(this);
    // The minimum font size can be edited just while reducing to fit is ticked; the connection
    // needs no slot of this class.
    connect(m_ui->fontSizeReduceToFitCheckBox,
            &QCheckBox::toggled,
            m_ui->fontMinSizeSpinBox,
            &QWidget::setEnabled);
    AggiornaDatiDialog();
}

TabPageSettingsLabel::~TabPageSettingsLabel() = default;

void TabPageSettingsLabel::AggiornaDatiDialog()
{
    if (!m_formato)
        return;
    const FormatoEtichette &f = *m_formato;
    Ui::TabPageSettingsLabel &ui = *m_ui;
    // The double divisor keeps the decimals: 29 shows as 0.29, which Centesimi turns back into 29.
    ui.labelRightMarginSpinBox->setValue(f.bordoLabelDx / 100.0);
    ui.labelLeftMarginSpinBox->setValue(f.bordoLabelSx / 100.0);
    ui.labelTopMarginSpinBox->setValue(f.bordoLabelAlto / 100.0);
    ui.labelBottomMarginSpinBox->setValue(f.bordoLabelBasso / 100.0);
    ui.pageRightMarginSpinBox->setValue(f.margineFoglioDx / 100.0);
    ui.pageLeftMarginSpinBox->setValue(f.margineFoglioSx / 100.0);
    ui.pageTopMarginSpinBox->setValue(f.margineFoglioAlto / 100.0);
    ui.pageBottomMarginSpinBox->setValue(f.margineFoglioBasso / 100.0);
    ui.fontBaseSizeSpinBox->setValue(f.defaultFontSize);
    // Any flowPrint other than 1 shows as unticked and is stored back as 0.
    ui.arrangeLabelsRightToLeftCheckBox->setChecked(f.flowPrint == 1);
    ui.fontMinSizeSpinBox->setValue(f.minFontSize);
    ui.numberColumnsSpinBox->setValue(f.nrLabelOriz);
    ui.numberRowsSpinBox->setValue(f.nrLabelVert);
    ui.textCenterHoriziontallyCheckBox->setChecked(f.isCenterTextOriz);
    ui.textCenterVerticallyCheckBox->setChecked(f.isCenterTextVert);
    ui.fontSizeReduceToFitCheckBox->setChecked(f.isCorpoAuto);
    ui.printLandscapeCheckBox->setChecked(f.isLandscape);
    // A check box emits toggled when its state changes, so if it already had the loaded value the
    // connection stayed silent. Setting the state here covers both cases.
    ui.fontMinSizeSpinBox->setEnabled(f.isCorpoAuto);
}

bool TabPageSettingsLabel::LeggiDatiDialog()
{
    if (!m_formato)
        return false;
    FormatoEtichette &f = *m_formato;
    const Ui::TabPageSettingsLabel &ui = *m_ui;
    f.bordoLabelDx = Centesimi(ui.labelRightMarginSpinBox);
    f.bordoLabelSx = Centesimi(ui.labelLeftMarginSpinBox);
    f.bordoLabelAlto = Centesimi(ui.labelTopMarginSpinBox);
    f.bordoLabelBasso = Centesimi(ui.labelBottomMarginSpinBox);
    f.margineFoglioDx = Centesimi(ui.pageRightMarginSpinBox);
    f.margineFoglioSx = Centesimi(ui.pageLeftMarginSpinBox);
    f.margineFoglioAlto = Centesimi(ui.pageTopMarginSpinBox);
    f.margineFoglioBasso = Centesimi(ui.pageBottomMarginSpinBox);
    // A size below 1 leaves the stored one untouched; otherwise it is rounded to a whole number,
    // so 10.6 would become 11.
    if (ui.fontBaseSizeSpinBox->value() >= 1.0)
        f.defaultFontSize = int(std::lround(ui.fontBaseSizeSpinBox->value()));
    f.flowPrint = ui.arrangeLabelsRightToLeftCheckBox->isChecked() ? 1 : 0;
    // Stored whether or not isCorpoAuto is set, so the minimum size isn't lost while reducing to
    // fit is off.
    if (ui.fontMinSizeSpinBox->value() >= 1.0)
        f.minFontSize = int(std::lround(ui.fontMinSizeSpinBox->value()));
    f.nrLabelOriz = ui.numberColumnsSpinBox->value();
    f.nrLabelVert = ui.numberRowsSpinBox->value();
    f.isCenterTextOriz = ui.textCenterHoriziontallyCheckBox->isChecked();
    f.isCenterTextVert = ui.textCenterVerticallyCheckBox->isChecked();
    f.isCorpoAuto = ui.fontSizeReduceToFitCheckBox->isChecked();
    f.isLandscape = ui.printLandscapeCheckBox->isChecked();
    return true;
}
