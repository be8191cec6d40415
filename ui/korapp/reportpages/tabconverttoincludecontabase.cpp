/*
 * Shows the tables of an export record as a ticked list, lets a view be picked for the current
 * table and offers period lengths in months. AggiornaDatiDialog fills the controls from the
 * record; selecting a row sets corrente and refills the view box through AggiornaViste, and a pick
 * there goes into scelte and the row's text. VistaItem puts scelte before the stored view, so the
 * row text and LeggiDatiDialog agree. List rows and record items share one index, so the items
 * must keep their order while the page is open.
 */
#include "ui/korapp/reportpages/tabconverttoincludecontabase.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "system/cperiod.h"
#include "ui_tabconverttoincludecontabase.h"

#include <QStandardItemModel>

#include <algorithm>

namespace {

constexpr int kMaxPeriodi = 1000;

// The key is the month count as text and the second column its description. -1 comes first and is
// left out without conGiornaliero, so that list starts with 1.
void RiempiPeriodi(KorPairModel *modello, bool conGiornaliero)
{
    for (int mesi : {-1, 1, 2, 3, 4, 6, 12, 24, 60, 120}) {
        if (mesi == -1 && !conGiornaliero)
            continue;
        modello->korAddPair(QString::number(mesi), CPeriod::GetPeriodicityText(mesi));
    }
}

// genitore owns the model. The box shows column 1, the description, while the returned pointer
// serves to turn a row back into its month count.
KorPairModel *ModelloPeriodi(QComboBox *combo, bool conGiornaliero, QObject *genitore)
{
    auto *modello = new KorPairModel(genitore);
    RiempiPeriodi(modello, conGiornaliero);
    combo->setModel(modello);
    combo->setModelColumn(1);
    return modello;
}

// A month count that is not offered falls back to row 0: a stored 5 selects -1 in the accounts
// list and 1 in the VAT list, and LeggiDatiDialog then stores that value.
void Seleziona(QComboBox *combo, const KorPairModel *modello, int mesi)
{
    const int riga = modello->korFindRowFromKey(QString::number(mesi));
    combo->setCurrentIndex(riga >= 0 ? riga : 0);
}

// The view key of the list that equals vista, else the first, else empty.
QString VistaValida(const QList<ContCampo> &viste, const QString &vista)
{
    for (const ContCampo &v : viste) {
        if (v.GetValore(1) == vista)
            return vista;
    }
    return viste.isEmpty() ? QString() : viste.first().GetValore(1);
}

} // namespace

TabConvertToIncludeContaBase::TabConvertToIncludeContaBase(ConvertTo_Parametri_ContaBase *parametri,
                                                           bool conViste,
                                                           QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabConvertToIncludeContaBase>())
    , parametri(parametri)
    , conViste(conViste)
{
    ui->setupUi(this);
    modelloTabelle = new QStandardItemModel(this);
    ui->tablesList->setModel(modelloTabelle);
    modelloViste = new KorPairModel(this);
    ui->tablesViewComboBox->setModel(modelloViste);
    ui->tablesViewComboBox->setModelColumn(1);
    modelloPeriodiConti = ModelloPeriodi(ui->accountsPeriodComboBox, true, this);
    modelloPeriodiIva = ModelloPeriodi(ui->vatPeriodComboBox, false, this);
    AggiornaDatiDialog();
    // The selection model belongs to the model set above; another setModel on the list would bring
    // a new one without this connection.
    connect(ui->tablesList->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &TabConvertToIncludeContaBase::EvSelChangeTable);
    connect(ui->tablesViewComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabConvertToIncludeContaBase::EvSelChangeView);
}

TabConvertToIncludeContaBase::~TabConvertToIncludeContaBase() = default;

void TabConvertToIncludeContaBase::AggiornaDatiDialog()
{
    corrente = -1;
    scelte.clear();
    modelloTabelle->clear();
    for (int i = 0; i < parametri->GetNumeroItem(); ++i) {
        const ConvertTo_Parametri::Item *item = parametri->GetItem(i);
        const QString valida = VistaValida(item->GetListaViste(), item->GetVistaSelezionata());
        // A stored view that the item does not list is replaced by its first one, but only in
        // scelte; the item itself changes in LeggiDatiDialog. With views A and B and a stored C,
        // the page shows A.
        if (valida != item->GetVistaSelezionata())
            scelte.insert(i, valida);
        auto *riga = new QStandardItem(TestoItem(i));
        riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        riga->setCheckState(item->IsPrint() ? Qt::Checked : Qt::Unchecked);
        modelloTabelle->appendRow(riga);
    }
    Seleziona(ui->accountsPeriodComboBox, modelloPeriodiConti, parametri->contiPeriodiNrMesi);
    Seleziona(ui->vatPeriodComboBox, modelloPeriodiIva, parametri->ivaPeriodiNrMesi);
    ui->periodsWholeYearCheckBox->setChecked(parametri->periodiAnnoCompleto);
    ui->recheckAccountingCheckBox->setChecked(parametri->ricalcolaTutto);
    // Unlike the picks, this correction goes straight into the record: 0 or 5000 becomes 1000,
    // while 1 and 1000 stay.
    if (parametri->maxNrPeriodi > kMaxPeriodi || parametri->maxNrPeriodi < 1)
        parametri->maxNrPeriodi = kMaxPeriodi;
    ui->maxPeriodsSpinBox->setValue(parametri->maxNrPeriodi);
    AggiornaViste();
}

QString TabConvertToIncludeContaBase::VistaItem(int indice) const
{
    const auto scelta = scelte.constFind(indice);
    if (scelta != scelte.constEnd())
        return scelta.value();
    const ConvertTo_Parametri::Item *item =
        const_cast<ConvertTo_Parametri_ContaBase *>(parametri)->GetItem(indice);
    return item ? item->GetVistaSelezionata() : QString();
}

// With views in use the text is the description plus the view's title in brackets, such as
// "Accounts [Base]". A view key that matches none shows the first view's title.
QString TabConvertToIncludeContaBase::TestoItem(int indice) const
{
    const ConvertTo_Parametri::Item *item =
        const_cast<ConvertTo_Parametri_ContaBase *>(parametri)->GetItem(indice);
    if (!item)
        return QString();
    const QList<ContCampo> &viste = item->GetListaViste();
    if (!conViste || viste.isEmpty())
        return item->GetDescr();
    const QString vista = VistaItem(indice);
    QString titolo = viste.first().GetValore(3);
    for (const ContCampo &v : viste) {
        if (v.GetValore(1) == vista) {
            titolo = v.GetValore(3);
            break;
        }
    }
    return item->GetDescr() + QStringLiteral(" [") + titolo + QLatin1Char(']');
}

void TabConvertToIncludeContaBase::AggiornaViste()
{
    ui->tablesViewLabel->setVisible(conViste);
    ui->tablesViewComboBox->setVisible(conViste);
    if (!conViste)
        return;
    const ConvertTo_Parametri::Item *item = parametri->GetItem(corrente);
    if (!item || item->GetListaViste().isEmpty()) {
        ui->tablesViewComboBox->setEnabled(false);
        return;
    }
    // Clearing and refilling the model moves the box's current index. With signals on,
    // EvSelChangeView would record picks the user never made, so they stay off until the row is
    // set; afterwards the earlier state is put back.
    const bool bloccati = ui->tablesViewComboBox->blockSignals(true);
    modelloViste->korClear();
    for (const ContCampo &v : item->GetListaViste())
        modelloViste->korAddPair(v.GetValore(1), v.GetValore(3));
    const int riga = modelloViste->korFindRowFromKey(VistaItem(corrente));
    ui->tablesViewComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
    ui->tablesViewComboBox->setEnabled(true);
    ui->tablesViewComboBox->blockSignals(bloccati);
}

void TabConvertToIncludeContaBase::EvSelChangeTable(QModelIndex modelIndex)
{
    if (modelIndex.isValid())
        corrente = modelIndex.row();
    AggiornaViste();
}

void TabConvertToIncludeContaBase::EvSelChangeView()
{
    if (modelloViste->rowCount() == 0 || !parametri->GetItem(corrente))
        return;
    const int riga = ui->tablesViewComboBox->currentIndex();
    scelte.insert(corrente, riga >= 0 ? modelloViste->korGetKey(riga) : QString());
    const QModelIndex attuale = ui->tablesList->currentIndex();
    if (attuale.isValid())
        modelloTabelle->item(attuale.row())->setText(TestoItem(attuale.row()));
}

bool TabConvertToIncludeContaBase::LeggiDatiDialog()
{
    int riga = ui->accountsPeriodComboBox->currentIndex();
    if (riga >= 0)
        parametri->contiPeriodiNrMesi = modelloPeriodiConti->korGetKey(riga).toInt();
    riga = ui->vatPeriodComboBox->currentIndex();
    if (riga >= 0)
        parametri->ivaPeriodiNrMesi = modelloPeriodiIva->korGetKey(riga).toInt();
    parametri->periodiAnnoCompleto = ui->periodsWholeYearCheckBox->isChecked();
    parametri->ricalcolaTutto = ui->recheckAccountingCheckBox->isChecked();
    parametri->maxNrPeriodi = std::min(ui->maxPeriodsSpinBox->value(), kMaxPeriodi);
    // VistaItem gives the pick or correction if there is one, else the stored view, so untouched
    // items get their own value back. Corrections are stored even when conViste is off.
    for (int r = 0; r < modelloTabelle->rowCount() && r < parametri->GetNumeroItem(); ++r) {
        ConvertTo_Parametri::Item *item = parametri->GetItem(r);
        item->SetPrint(modelloTabelle->item(r)->checkState() == Qt::Checked);
        item->SetVistaSelezionata(VistaItem(r));
    }
    return true;
}
