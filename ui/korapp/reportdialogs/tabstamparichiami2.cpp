/*
 * Lists payment reminders in a sortable table with a check box per row, and carries the user's
 * unticking back to the record. CreaListaRichiami has a StampaRichiami builder refresh the
 * reminders and then copies the record's righeRichiami into the model. Each first cell carries its
 * row's index in that list, because sorting separates the table order from the list order.
 * LeggiDatiDialog uses this index to find the reminder rows whose mark it removes, so it must run
 * against the list that was last shown.
 */
#include "ui/korapp/reportdialogs/tabstamparichiami2.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "system/cstringnumero.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using S = JournalBaseSelection;
using R = StampaRichiami;

// Must equal the number of header labels and of cells per row: the check box cell plus the nine
// entries of colonne.
constexpr int kColonne = 10;

// An empty date stays an empty cell and is not passed to the conversion.
QString DataMostrata(const QString &data)
{
    return data.isEmpty() ? QString() : CStringNumero::ConvSNumToDateLongYear(data);
}

} // namespace

TabStampaRichiami2::TabStampaRichiami2(ContBase *conta,
                                       StampaRichiami_Parametri *parametri,
                                       QWidget *parent)
    : QWizardPage(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabStampaRichiami2"));
    setWindowTitle(tr("Payment Reminders"));
    resize(331, 442);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *etichetta = new QLabel(tr("Payment Reminders:"), this);
    etichetta->setObjectName(QStringLiteral("label"));
    layout->addWidget(etichetta);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setTabKeyNavigation(false);
    tableView->setDropIndicatorShown(false);
    tableView->setDragEnabled(false);
    tableView->setDragDropMode(QAbstractItemView::NoDragDrop);
    tableView->setAlternatingRowColors(false);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setShowGrid(false);
    tableView->setGridStyle(Qt::NoPen);
    tableView->setSortingEnabled(true);
    tableView->horizontalHeader()->setDefaultSectionSize(98);
    layout->addWidget(tableView);

    m_modello = new QStandardItemModel(tableView);
    tableView->setModel(m_modello);
    m_modello->setColumnCount(kColonne);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Comes last because it fills the model and then sizes and scrolls the view, so both must
    // exist.
    CreaListaRichiami();
}

void TabStampaRichiami2::CreaListaRichiami()
{
    // Clearing a QStandardItemModel also drops its columns and header labels, which is why they
    // are set again below on every call.
    m_modello->clear();
    // Without the accounting nothing is rebuilt, but the rows already in the record are still
    // listed. Without the record, the table shows its headers and no rows.
    if (m_conta && m_parametri) {
        StampaRichiami builder(m_conta, m_parametri);
        builder.AggiornaListaRichiami();
    }
    m_modello->setColumnCount(kColonne);
    m_modello->setHorizontalHeaderLabels({tr("Reminder"),
                                          tr("Invoice"),
                                          tr("Invoice date"),
                                          tr("Customer"),
                                          tr("Name"),
                                          tr("Open balance"),
                                          tr("Due date"),
                                          tr("Due days"),
                                          tr("Last reminder"),
                                          tr("Last reminder date")});
    if (!m_parametri)
        return;
    // Sorting moves the rows while they are appended.
    tableView->setSortingEnabled(false);
    const RigaList &righe = m_parametri->righeRichiami;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        QList<QStandardItem *> celle;
        // The cell joins the date and the document type with a space; the tick comes from the
        // row's own mark, where "1" means selected.
        auto *richiamo =
            new QStandardItem(DataMostrata(riga.CampoDatiGetString(R::CampoData)) + QLatin1Char(' ')
                              + riga.CampoDatiGetString(R::CampoTipoDocumento));
        richiamo->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        richiamo->setCheckState(riga.CampoDatiGetRef(R::CampoSelezionato) == QLatin1String("1")
                                    ? Qt::Checked
                                    : Qt::Unchecked);
        richiamo->setData(i, RuoloIndice);
        celle << richiamo;
        const struct
        {
            int ncd;
            bool data;
        } colonne[] = {{R::CampoFattura, false},
                       {S::JInvoiceIssueDate, true},
                       {S::JAccount, false},
                       {S::JAccountDescription, false},
                       {S::JBalance, false},
                       {S::JInvoiceDueDate, true},
                       {S::JInvoiceDaysPastDue, false},
                       {S::JInvoiceLastReminder, false},
                       {S::JInvoiceLastReminderDate, true}};
        // The order must follow the header labels. LeggiDatiDialog also relies on it, expecting
        // the invoice in column 1 and the account in column 3.
        for (const auto &colonna : colonne) {
            const QString testo = riga.CampoDatiGetString(colonna.ncd);
            auto *cella = new QStandardItem(colonna.data ? DataMostrata(testo) : testo);
            cella->setFlags(Qt::ItemIsEnabled);
            // The raw text of these two cells is kept apart from the displayed text, so that
            // LeggiDatiDialog can compare it with the record.
            if (colonna.ncd == R::CampoFattura || colonna.ncd == S::JAccount)
                cella->setData(testo, Qt::UserRole);
            celle << cella;
        }
        m_modello->appendRow(celle);
    }
    // Turning sorting back on sorts at once by the header's current column, so from here a table
    // row number no longer tells the position in righeRichiami.
    tableView->setSortingEnabled(true);
    tableView->resizeColumnsToContents();
    tableView->resizeRowsToContents();
    const QModelIndex primo = m_modello->index(0, 0);
    // Not valid when no reminder was listed.
    if (primo.isValid()) {
        tableView->setCurrentIndex(primo);
        tableView->scrollTo(primo);
    }
}

void TabStampaRichiami2::AggiornaDatiDialog()
{
    CreaListaRichiami();
}

bool TabStampaRichiami2::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    RigaList &righe = m_parametri->righeRichiami;
    for (int r = 0; r < m_modello->rowCount(); ++r) {
        const QStandardItem *richiamo = m_modello->item(r, 0);
        // Ticked rows are passed over: this method removes marks and does not set them.
        if (!richiamo || richiamo->checkState() == Qt::Checked)
            continue;
        // Column 1 and column 3 exist in every row, since CreaListaRichiami appends complete rows.
        const QString fattura = m_modello->item(r, 1)->data(Qt::UserRole).toString();
        const QString cliente = m_modello->item(r, 3)->data(Qt::UserRole).toString();
        if (fattura.isEmpty() || cliente.isEmpty())
            continue;
        bool ok = false;
        // After sorting, table row 0 may carry index 4; the row to change is then righe.At(4), not
        // At(0). The index is checked against the current list, which may have become shorter.
        const int indice = richiamo->data(RuoloIndice).toInt(&ok);
        if (!ok || !righe.IsIndiceValido(indice))
            continue;
        TipoRiga &riga = righe.At(indice);
        // The row as listed: a list rebuilt since is not touched.
        if (riga.CampoDatiGetRef(R::CampoFattura) == fattura
            && riga.CampoDatiGetRef(S::JAccount) == cliente)
            riga.CampoDatiRemove(R::CampoSelezionato);
    }
    return true;
}
