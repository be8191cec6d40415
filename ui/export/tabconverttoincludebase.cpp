/*
 * Shows the record's items as checkable lines, lets one view be picked for the current item, and
 * hands ticks and picks to the record when the dialog is read. The list row, the item number in
 * the record and the key in m_scelte are the same number, so the rows must keep the record's
 * order. AggiornaDatiDialog reloads the list, which drops the picks, and then the view box; the
 * two selection slots keep m_corrente, m_scelte and the line texts in step until LeggiDatiDialog
 * stores them.
 */
#include "ui/export/tabconverttoincludebase.h"

#include "base/table/korpairmodel.h"
#include "ui_tabconverttoincludebase.h"

#include <QStandardItemModel>

namespace {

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

TabConvertToIncludeBase::TabConvertToIncludeBase(ConvertTo_Parametri *parametri,
                                                 bool conViste,
                                                 QWidget *parent)
    : TabWidgetBase(parent)
    , m_ui(std::make_unique<Ui::TabConvertToIncludeBase>())
    , m_parametri(parametri)
    , m_conViste(conViste)
{
    m_ui->setupUi(this);
    m_tabelle = new QStandardItemModel(this);
    m_viste = new KorPairModel(this);
    m_ui->tablesList->setModel(m_tabelle);
    m_ui->tablesViewComboBox->setModel(m_viste);
    m_ui->tablesViewComboBox->setModelColumn(1);
    // Loaded before the two connects below, so filling the models does not come back through the
    // slots as user choices.
    AggiornaDatiDialog();
    connect(m_ui->tablesList->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &TabConvertToIncludeBase::EvSelChangeTable);
    connect(m_ui->tablesViewComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabConvertToIncludeBase::EvSelChangeView);
}

// Defined here, where the Ui class is complete, because the unique_ptr in the header holds a
// forward-declared type.
TabConvertToIncludeBase::~TabConvertToIncludeBase() = default;

void TabConvertToIncludeBase::AggiornaDatiDialog()
{
    m_ui->recheckAllCheckBox->setChecked(m_parametri->ricalcolaTutto);
    CaricaTabelle();
    AggiornaViste();
}

bool TabConvertToIncludeBase::LeggiDatiDialog()
{
    m_parametri->ricalcolaTutto = m_ui->recheckAllCheckBox->isChecked();
    for (int r = 0; r < m_tabelle->rowCount() && r < m_parametri->GetNumeroItem(); ++r) {
        ConvertTo_Parametri::Item *item = m_parametri->GetItem(r);
        item->SetPrint(m_tabelle->item(r)->checkState() == Qt::Checked);
        item->SetVistaSelezionata(VistaItem(r));
    }
    return true;
}

QString TabConvertToIncludeBase::VistaItem(int indice) const
{
    const auto scelta = m_scelte.constFind(indice);
    // An empty pick counts too: the test is whether the index has an entry, not whether its text
    // is filled.
    if (scelta != m_scelte.constEnd())
        return scelta.value();
    ConvertTo_Parametri::Item *item = m_parametri->GetItem(indice);
    return item ? item->GetVistaSelezionata() : QString();
}

void TabConvertToIncludeBase::CaricaTabelle()
{
    m_tabelle->clear();
    m_scelte.clear();
    m_corrente = -1;
    for (int i = 0; i < m_parametri->GetNumeroItem(); ++i) {
        const ConvertTo_Parametri::Item *item = m_parametri->GetItem(i);
        const QString valida = VistaValida(item->GetListaViste(), item->GetVistaSelezionata());
        // A stored view that is not in the list is replaced on the page by the first one, as a
        // pick: keys A and B with C stored give A. The record keeps C until LeggiDatiDialog.
        if (valida != item->GetVistaSelezionata())
            m_scelte.insert(i, valida);
        auto *riga = new QStandardItem(TestoItem(i));
        riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                       | Qt::ItemIsDragEnabled);
        riga->setCheckState(item->IsPrint() ? Qt::Checked : Qt::Unchecked);
        m_tabelle->appendRow(riga);
    }
}

QString TabConvertToIncludeBase::TestoItem(int indice) const
{
    const ConvertTo_Parametri::Item *item = m_parametri->GetItem(indice);
    if (!item)
        return QString();
    QString testo = item->GetDescr();
    const QList<ContCampo> &viste = item->GetListaViste();
    if (!m_conViste || viste.isEmpty())
        return testo;
    const QString vista = VistaItem(indice);
    // The first view's title stands in when no key matches.
    QString titolo = viste.first().GetValore(3);
    for (const ContCampo &v : viste) {
        if (v.GetValore(1) == vista) {
            titolo = v.GetValore(3);
            break;
        }
    }
    return testo + QStringLiteral(" [") + titolo + QLatin1Char(']');
}

void TabConvertToIncludeBase::AggiornaViste()
{
    m_ui->tablesViewComboBox->setVisible(m_conViste);
    m_ui->tablesViewLabel->setVisible(m_conViste);
    if (!m_conViste)
        return;
    const ConvertTo_Parametri::Item *item = m_parametri->GetItem(m_corrente);
    if (!item || item->GetListaViste().isEmpty()) {
        m_ui->tablesViewComboBox->setEnabled(false);
        return;
    }
    // Refilling the box moves its current index; with signals on, EvSelChangeView would store that
    // move as a pick for the item.
    const bool bloccati = m_ui->tablesViewComboBox->blockSignals(true);
    m_viste->korClear();
    for (const ContCampo &v : item->GetListaViste())
        m_viste->korAddPair(v.GetValore(1), v.GetValore(3));
    const int riga = m_viste->korFindRowFromKey(VistaItem(m_corrente));
    m_ui->tablesViewComboBox->setCurrentIndex(riga < 0 ? 0 : riga);
    m_ui->tablesViewComboBox->setEnabled(true);
    m_ui->tablesViewComboBox->blockSignals(bloccati);
}

void TabConvertToIncludeBase::EvSelChangeTable(const QModelIndex &indice)
{
    if (indice.isValid())
        m_corrente = indice.row();
    AggiornaViste();
}

void TabConvertToIncludeBase::EvSelChangeView(int riga)
{
    if (m_viste->rowCount() == 0 || !m_parametri->GetItem(m_corrente))
        return;
    // The pick goes in before the text is rebuilt, since TestoItem reads the view through
    // VistaItem, which looks in m_scelte first.
    m_scelte.insert(m_corrente, riga < 0 ? QString() : m_viste->korGetKey(riga));
    const QModelIndex attuale = m_ui->tablesList->currentIndex();
    if (attuale.isValid())
        m_tabelle->item(attuale.row())->setText(TestoItem(attuale.row()));
}
