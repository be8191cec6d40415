/*
 * Loads the options of the VAT registers from a ReportIvaItalia_Parametri into the page and writes
 * them back in LeggiDatiDialog. The combo box works through a KorPairModel filled from listaTipi,
 * and the register is saved by its key, not by its row. Each AggiornaDatiDialog rebuilds list and
 * model before it selects the row.
 */
#include "ui/korapp/reportivaitalia/tabivaitaliaopzioniregistri.h"

#include "base/table/korpairmodel.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "system/contcampo.h"
#include "ui_tabivaitaliaopzioniregistri.h"

namespace {

// Starts from an empty list, so a repeated call replaces the entries instead of doubling them.
// Each name goes into both field 1 and field 3.
void Riempi(ListaContCampo &lista, std::initializer_list<const char *> nomi)
{
    lista = ListaContCampo();
    for (const char *nome : nomi) {
        ContCampo voce;
        voce.SetValore(1, QString::fromUtf8(nome));
        voce.SetValore(3, QString::fromUtf8(nome));
        lista.Aggiungi(voce);
    }
}

// The page becomes the model's parent, so Qt deletes the model with the page if nothing deletes it
// earlier.
KorPairModel *NuovoModello(QWidget *pagina, QComboBox *combo, const ListaContCampo &lista)
{
    auto *modello = new KorPairModel(pagina);
    modello->korFillListaCc(lista);
    combo->setModel(modello);
    combo->setModelColumn(1);
    return modello;
}

} // namespace

TabIvaItaliaOpzioniRegistri::TabIvaItaliaOpzioniRegistri(ReportIvaItalia_Parametri *parametri,
                                                         QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaOpzioniregistri>())
    , parametri(parametri)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

TabIvaItaliaOpzioniRegistri::~TabIvaItaliaOpzioniRegistri() = default;

void TabIvaItaliaOpzioniRegistri::CreaListaTipiRegistro()
{
    Riempi(listaTipi,
           {"Registro IVA unico", "Acquisti", "Vendite", "Corrispettivi", "Liquidazioni"});
}

void TabIvaItaliaOpzioniRegistri::AggiornaDatiDialog()
{
    CreaListaTipiRegistro();
    // The old model is deleted only after the combo box has switched to the new one. On the first
    // call vecchio is null and the delete does nothing.
    KorPairModel *vecchio = modello;
    modello = NuovoModello(this, ui->tipoRegistroComboBox, listaTipi);
    delete vecchio;
    // A stored register that is not in the list gives a negative row and falls back to row 0,
    // "Registro IVA unico".
    const int riga = modello->korFindRowFromKey(parametri->registroRichiesto);
    ui->tipoRegistroComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
    ui->visualizzaDataOraCheckBox->setChecked(parametri->visualizzaDataOra);
    ui->numerazioneAutomaticaCheckBox->setChecked(parametri->numerazioneAutomaticaProtocollo);
    ui->stampaDefinitivaCheckBox->setChecked(parametri->stampaDefinitiva);
    ui->inizionumerazionepagineSpinBox->setValue(parametri->inizioNumerazionePagine);
}

bool TabIvaItaliaOpzioniRegistri::LeggiDatiDialog()
{
    // currentIndex is -1 with nothing selected; registroRichiesto then keeps its value while the
    // other fields are still written.
    const int riga = ui->tipoRegistroComboBox->currentIndex();
    if (riga >= 0 && modello) {
        QString chiave;
        QString testo;
        modello->korGetPair(riga, chiave, testo);
        if (chiave != parametri->registroRichiesto)
            parametri->registroRichiesto = chiave;
    }
    parametri->visualizzaDataOra = ui->visualizzaDataOraCheckBox->isChecked();
    parametri->numerazioneAutomaticaProtocollo = ui->numerazioneAutomaticaCheckBox->isChecked();
    parametri->stampaDefinitiva = ui->stampaDefinitivaCheckBox->isChecked();
    parametri->inizioNumerazionePagine = ui->inizionumerazionepagineSpinBox->value();
    return true;
}
