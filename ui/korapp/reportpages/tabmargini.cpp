/*
 * Copies one MarginiPagina record into the page's widgets and back. The constructor loads the
 * fields through AggiornaDatiDialog, and LeggiDatiDialog writes all of them to the record again.
 * The two directions use different units: integers in hundredths of a centimetre are read,
 * millimetres are handed to the setters.
 */
#include "ui/korapp/reportpages/tabmargini.h"

#include "base/table/marginipagina.h"
#include "ui_tabmargini.h"

#include <cmath>

namespace {

// The spin box's centimetres as whole millimetres, cut toward zero. The
// spin box holds two decimals, so the product is rounded at the third
// before it is cut: 2.57 cm stays 25.7 mm, not 25.699999.
double Millimetri(const QDoubleSpinBox *spin)
{
    const double mm = std::round(spin->value() * 1000.0) / 100.0;
    return std::trunc(mm);
}

} // namespace

// The page keeps the bare pointer and reads through it at once, so margini must not be null and
// must outlive the page.
TabMargini::TabMargini(MarginiPagina *margini, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabMargini>())
    , margini(margini)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

// Defaulted here, where ui_tabmargini.h makes the Ui type complete, as the unique_ptr needs in
// order to delete it.
TabMargini::~TabMargini() = default;

void TabMargini::AggiornaDatiDialog()
{
    const auto centimetri = [this](int campo) {
        // Dividing by a double keeps the decimals: 257 shows as 2.57.
        return margini->GetInt(campo) / 100.0;
    };
    ui->topDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoSopra));
    ui->bottomDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoSotto));
    ui->leftDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoSinistro));
    ui->rightDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoDestro));
    ui->headerDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoIntestazione));
    ui->footerDoubleSpinBox->setValue(centimetri(MarginiPagina::CampoPiePagina));
    ui->margAdattaCheckBox->setChecked(margini->IsOpzione11());
}

bool TabMargini::LeggiDatiDialog()
{
    // A shown 2.57 becomes 25.7 in Millimetri and is handed over as 25.
    margini->SetSopra(Millimetri(ui->topDoubleSpinBox));
    margini->SetSotto(Millimetri(ui->bottomDoubleSpinBox));
    margini->SetSinistro(Millimetri(ui->leftDoubleSpinBox));
    margini->SetDestro(Millimetri(ui->rightDoubleSpinBox));
    margini->SetIntestazione(Millimetri(ui->headerDoubleSpinBox));
    margini->SetPiePagina(Millimetri(ui->footerDoubleSpinBox));
    margini->SetOpzione11(ui->margAdattaCheckBox->isChecked());
    return true;
}
