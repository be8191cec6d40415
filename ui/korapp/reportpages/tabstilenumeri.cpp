/*
 * Shows the number settings of a DatiStileReport in widgets and copies them back into that record.
 * The constructor builds two lists of samples, loads each into the model of a combo box and
 * selects the row of the stored format, then AggiornaDatiDialog fills the check boxes.
 * LeggiDatiDialog writes back the check boxes and the zero format, while the negative format goes
 * into the record at each change of selection. The page works straight on the pointer it is given,
 * so the record must outlive the page.
 */
#include "ui/korapp/reportpages/tabstilenumeri.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/report/datistilereport.h"
#include "system/contcampo.h"
#include "ui_tabstilenumeri.h"

namespace {

// The sample is both the key and the text.
ContCampo Campione(const QString &testo)
{
    ContCampo voce;
    voce.SetValore(1, testo);
    voce.SetValore(3, testo);
    return voce;
}

void Seleziona(QComboBox *combo, const KorPairModel *modello, const QString &chiave)
{
    // A negative row means that the key is not in the list; row 0 is then selected, so the combo
    // box does not start blank.
    const int riga = modello->korFindRowFromKey(chiave);
    combo->setCurrentIndex(riga >= 0 ? riga : 0);
}

} // namespace

TabStileNumeri::TabStileNumeri(DatiStileReport *dati, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabStileNumeri>())
    , datiStile(dati)
{
    ui->setupUi(this);
    CreaListaImportiZero();
    modelloZero = new KorPairModel(this);
    ui->importiZeroComboBox->setModel(modelloZero);
    ui->importiZeroComboBox->setModelColumn(1);
    modelloZero->korFillListaCc(listaImportiZero);
    Seleziona(ui->importiZeroComboBox, modelloZero, datiStile->csFormatoZero);
    CreaListaNumeriNegativi();
    modelloNegativi = new KorPairModel(this);
    ui->numeriNegativiComboBox->setModel(modelloNegativi);
    ui->numeriNegativiComboBox->setModelColumn(1);
    modelloNegativi->korFillListaCc(listaNumeriNegativi);
    Seleziona(ui->numeriNegativiComboBox, modelloNegativi, datiStile->csFormatoNumeroNegativo);
    // Connected only after Seleziona has set the initial row, so opening the page does not write
    // to the record; a stored form outside the three samples stays there until another row is
    // picked.
    connect(ui->numeriNegativiComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabStileNumeri::EvSelChange_NumeriNegativi);
    connect(ui->dividi1000CheckBox, &QCheckBox::toggled, this, &TabStileNumeri::CmDividiPerMille);
    connect(ui->visualizzaImportiZeroCheckBox,
            &QCheckBox::toggled,
            this,
            &TabStileNumeri::CmFormatoZero);
    AggiornaDatiDialog();
}

TabStileNumeri::~TabStileNumeri() = default;

void TabStileNumeri::CreaListaImportiZero()
{
    // Starting from an empty list keeps a repeated call from adding the samples twice.
    listaImportiZero = ListaContCampo();
    const QString zero = QStringLiteral("0.00");
    const QString trattino = QStringLiteral("-.-");
    listaImportiZero.Aggiungi(Campione(zero));
    listaImportiZero.Aggiungi(Campione(trattino));
    // A stored form that is neither sample becomes a third row, so it can be selected and
    // LeggiDatiDialog returns it unchanged. A stored "0", for example, gives the rows "0.00",
    // "-.-" and "0".
    if (datiStile->csFormatoZero != zero && datiStile->csFormatoZero != trattino)
        listaImportiZero.Aggiungi(Campione(datiStile->csFormatoZero));
}

void TabStileNumeri::CreaListaNumeriNegativi()
{
    listaNumeriNegativi = ListaContCampo();
    for (const char *forma : {"-100.00", "(100.00)", "100.00-"})
        listaNumeriNegativi.Aggiungi(Campione(QLatin1String(forma)));
}

void TabStileNumeri::AggiornaDatiDialog()
{
    ui->dividi1000CheckBox->setChecked(datiStile->dividiPerMille);
    ui->visualizzaCentesimiCheckBox->setChecked(datiStile->visualizzaCentesimi);
    ui->visualizzaImportiZeroCheckBox->setChecked(datiStile->visualizzaImportiZero);
    ui->visualizzaRossoCheckBox->setChecked(datiStile->visualizzaInRossoNegativi);
    // Qt emits toggled only when setChecked changes the state, so both enabling rules are applied
    // here by hand. A box that was unchecked and stays unchecked would otherwise leave its
    // dependent control as the form set it.
    CmDividiPerMille();
    CmFormatoZero();
}

void TabStileNumeri::CmDividiPerMille()
{
    // Only the enabled state changes: the check mark for cents stays as it was and LeggiDatiDialog
    // still reads it.
    ui->visualizzaCentesimiCheckBox->setEnabled(!ui->dividi1000CheckBox->isChecked());
}

void TabStileNumeri::CmFormatoZero()
{
    ui->importiZeroComboBox->setEnabled(ui->visualizzaImportiZeroCheckBox->isChecked());
}

void TabStileNumeri::EvSelChange_NumeriNegativi()
{
    const int riga = ui->numeriNegativiComboBox->currentIndex();
    // No selection (index -1) gives an empty key, which is stored like the others.
    const QString chiave = riga >= 0 ? modelloNegativi->korGetKey(riga) : QString();
    if (chiave != datiStile->csFormatoNumeroNegativo)
        datiStile->csFormatoNumeroNegativo = chiave;
}

bool TabStileNumeri::LeggiDatiDialog()
{
    datiStile->dividiPerMille = ui->dividi1000CheckBox->isChecked();
    datiStile->visualizzaCentesimi = ui->visualizzaCentesimiCheckBox->isChecked();
    datiStile->visualizzaImportiZero = ui->visualizzaImportiZeroCheckBox->isChecked();
    datiStile->visualizzaInRossoNegativi = ui->visualizzaRossoCheckBox->isChecked();
    // The displayed text can be stored as the format because Campione gives key and text the same
    // value. A disabled combo box still has its text, so the form is kept while zero amounts are
    // hidden.
    datiStile->csFormatoZero = ui->importiZeroComboBox->currentText();
    return true;
}
