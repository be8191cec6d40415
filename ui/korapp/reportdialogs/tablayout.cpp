/*
 * Shows a record's report zoom and page orientation in a form and writes the edited values back to
 * the same record. The constructor builds the orientation list, loads it into the combo box's
 * model and then fills the controls; AggiornaDatiDialog depends on that order, because it looks up
 * rows in the model. LeggiDatiDialog goes the other way, from the controls to the record.
 */
#include "ui/korapp/reportdialogs/tablayout.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/report/styletext.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/contcampo.h"
#include "ui_tablayout.h"

namespace {

// The page keeps the zoom within this range, whatever the form allows.
constexpr int kZoomMinimo = 20;
constexpr int kZoomMassimo = 400;

} // namespace

TabLayout::TabLayout(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabLayout>())
    , parametri(parametri)
{
    ui->setupUi(this);
    CreaListaOrientamentoPagina();
    modelloOrientamento = new KorPairModel(this);
    ui->orientamentoComboBox->setModel(modelloOrientamento);
    ui->orientamentoComboBox->setModelColumn(1);
    modelloOrientamento->korFillListaCc(listaOrientamento);
    AggiornaDatiDialog();
}

TabLayout::~TabLayout() = default;

void TabLayout::CreaListaOrientamentoPagina()
{
    const std::pair<const char *, int> voci[] = {
        {"auto", StyleText::ORIENTATION_AUTO},
        {"landscape", StyleText::ORIENTATION_LANDSCAPE},
        {"portrait", StyleText::ORIENTATION_PORTRAIT},
    };
    listaOrientamento = ListaContCampo();
    for (const auto &[chiave, testo] : voci) {
        ContCampo voce;
        voce.SetValore(1, QLatin1String(chiave));
        voce.SetValore(3, StyleText(testo).GetText());
        listaOrientamento.Aggiungi(voce);
    }
}

void TabLayout::AggiornaDatiDialog()
{
    // The range must be set before the value, as the spin box clamps to it: a stored zoom of 500
    // appears as 400, and LeggiDatiDialog then stores 400.
    ui->zoomSpinBox->setRange(kZoomMinimo, kZoomMassimo);
    ui->zoomSpinBox->setValue(parametri->parametriStile.nZoom);
    const int riga =
        modelloOrientamento->korFindRowFromKey(parametri->parametriStile.csOrientamento);
    // A stored key that has no row falls back to row 0, whose key the next read stores.
    ui->orientamentoComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
}

bool TabLayout::LeggiDatiDialog()
{
    parametri->parametriStile.nZoom = ui->zoomSpinBox->value();
    const int riga = ui->orientamentoComboBox->currentIndex();
    // With no current row the index is -1, and the stored orientation is kept.
    if (riga >= 0) {
        const QString chiave = modelloOrientamento->korGetKey(riga);
        if (chiave != parametri->parametriStile.csOrientamento)
            parametri->parametriStile.csOrientamento = chiave;
    }
    return true;
}
