/*
 * Lets the user tick which contact changes to commit. The rows are copied into viewModel, which
 * keeps each tick inside the row itself, as the secondary field ATTR_SELEZIONATA: "1" when ticked,
 * empty when not. Single ticks arrive through setData and the box below the list through
 * setAllChecked; both write that field, and result() hands the rows back with it. The operation
 * code in ATTR_OPERAZIONE picks the label, the colour and whether a row has a tooltip.
 */
#include "ui/cloud/dlggooglecommit.h"

#include "base/table/tipocolonna.h"
#include "cloud/google/rigaconverter.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

using namespace RigaConverter;

viewModel::viewModel(const RigaList &righe,
                     const RigaList &gruppi,
                     const Vista &vista,
                     const QMap<int, QString> &etichette,
                     QObject *parent)
    : QAbstractTableModel(parent)
    , m_righe(righe)
    , m_gruppi(gruppi)
    , m_vista(vista)
    , m_etichette(etichette)
{}

// A valid parent has no rows, which keeps the model flat although a tree view displays it.
int viewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_righe.Count();
}

int viewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// Only column 0 can be ticked, matching the column that data and setData accept for the check
// state.
Qt::ItemFlags viewModel::flags(const QModelIndex &index) const
{
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant viewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_righe.IsIndiceValido(index.row()))
        return QVariant();
    const TipoRiga &riga = m_righe.At(index.row());
    // toInt gives 0 for an empty or non-numeric value, so a row without a code is shown as code 0,
    // with that label and in green. A code outside the label map gets an empty label and no colour
    // of its own.
    const int codice = riga.CampiSecondari().GetValore(ATTR_OPERAZIONE).toInt();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return m_etichette.value(codice);
        // Trimming removes the joining space when one of the names is empty: "Rossi" and "" give
        // "Rossi", not "Rossi ".
        return (riga.CampoDatiGetString(CD_NAME_FAMILYNAME) + QLatin1Char(' ')
                + riga.CampoDatiGetString(CD_NAME_FIRSTNAME))
            .trimmed();
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return QVariant();
        // Any non-empty value counts as ticked, not just "1".
        return riga.CampiSecondari().GetValore(ATTR_SELEZIONATA).isEmpty() ? Qt::Unchecked
                                                                           : Qt::Checked;
    case Qt::ForegroundRole:
        if (index.column() != 0)
            return QVariant();
        if (codice == 0)
            return QColor(Qt::darkGreen);
        if (codice == 1)
            return QColor(Qt::darkYellow);
        if (codice == 2 || codice == 3)
            return QColor(Qt::red);
        return QVariant();
    case Qt::ToolTipRole:
        // The comparison is computed on each tooltip request, and only for code 1, the one
        // labelled as modified.
        if (codice == 1)
            return Differenze(riga);
        return QVariant();
    default:
        return QVariant();
    }
}

// Builds one HTML table row per changed field: heading, stored value, spacer, local value. The
// stored side is rebuilt from the XML kept in the row, the local side is read from the row itself.
// A field stored empty and now "Roma" gives the heading, a pair of quote marks, then Roma.
QString viewModel::Differenze(const TipoRiga &riga) const
{
    QDomDocument doc;
    // Namespace processing is off, so element names reach EntryToRiga with their prefix still
    // attached.
    doc.setContent(riga.CampoDatiGetString(CD_GOOGLE_SOURCE_XML), false);
    const TipoRiga memorizzata = EntryToRiga(doc.documentElement(), m_gruppi);
    // Formats a value the way its column does. A blank result is replaced by two quote marks,
    // written as entities because the text goes into HTML, so that an empty side remains visible.
    auto testo = [](const TipoColonna &colonna, const QString &valore) {
        const QString t = colonna.GetDefCampo().ValoreInTestoFormato(valore, colonna.GetFormato());
        return t.trimmed().isEmpty() ? QStringLiteral("&quot;&quot;") : t;
    };
    QString html;
    for (int ncd : ChangedIds(riga, m_gruppi)) {
        const TipoColonna colonna = m_vista.GetColonnaByNcd(ncd);
        html += QStringLiteral("<tr><td nowrap='nowrap'><b>") + colonna.GetIntestazione1()
                + QStringLiteral("</b></td><td nowrap='nowrap'><i>")
                + testo(colonna, memorizzata.CampoDatiGetString(ncd))
                + QStringLiteral("</i></td><td nowrap='nowrap'>&nbsp;</td><td nowrap='nowrap'>")
                + testo(colonna, riga.CampoDatiGetString(ncd)) + QStringLiteral("</td></tr>");
    }
    return html;
}

bool viewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Everything but a check state change in column 0 of an existing row is refused, so labels and
    // names cannot be edited through the view.
    if (role != Qt::CheckStateRole || index.column() != 0 || !m_righe.IsIndiceValido(index.row()))
        return false;
    TipoRiga &riga = m_righe.At(index.row());
    if (value.toInt() == Qt::Checked)
        riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, QStringLiteral("1"));
    else
        riga.CampiSecondari().SetValore(ATTR_SELEZIONATA, QString());
    // Tells the views to repaint the tick, which now lives in the row.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

// Marks or clears every row inside one model reset, so the view reloads once instead of receiving
// a signal per row. A reset also drops the view's current selection.
void viewModel::setAllChecked(bool checked)
{
    beginResetModel();
    for (int i = 0; i < m_righe.Count(); ++i)
        m_righe.At(i).CampiSecondari().SetValore(ATTR_SELEZIONATA,
                                                 checked ? QStringLiteral("1") : QString());
    endResetModel();
}

DlgGoogleCommit::DlgGoogleCommit(const RigaList &righe,
                                 const RigaList &gruppi,
                                 const Vista &vista,
                                 QWidget *parent)
    : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgGoogleCommit"));
    setWindowModality(Qt::ApplicationModal);
    resize(395, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout = new QVBoxLayout(this);
    viewsList = new QTreeView(this);
    viewsList->setHeaderHidden(true);
    viewsList->header()->setStretchLastSection(true);
    viewsList->setRootIsDecorated(false);
    viewsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    viewsList->setSelectionMode(QAbstractItemView::SingleSelection);
    viewsList->setAnimated(false);
    viewsList->setIndentation(20);
    viewsList->setSortingEnabled(true);
    viewsList->setUniformRowHeights(true);
    viewsList->setItemsExpandable(false);
    verticalLayout->addWidget(viewsList);
    checkAll = new QCheckBox(this);
    checkAll->setText(tr("Select all"));
    // Ticked before the signal is connected below: checkAllChanged does not run here, when
    // m_modello is still null, and the rows keep the marks they were passed with.
    checkAll->setChecked(true);
    verticalLayout->addWidget(checkAll);
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    verticalLayout->addWidget(buttonBox);
    retranslateUi();
    connect(checkAll, &QCheckBox::stateChanged, this, &DlgGoogleCommit::checkAllChanged);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);

    // Must come after retranslateUi, which empties the title.
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") + tr("Commit changes"));
    // The keys are the operation codes that data reads from the rows; a new code needs an entry
    // here and, if it is to have a colour, a case there.
    const QMap<int, QString> etichette = {
        {0, tr("Added")}, {1, tr("Modified")}, {2, tr("Deleted")}, {3, tr("Remove from Google")}};
    // The dialog is the model's parent and deletes it, so the model lives as long as the view that
    // shows it.
    m_modello = new viewModel(righe, gruppi, vista, etichette, this);
    viewsList->setModel(m_modello);
    viewsList->resizeColumnToContents(0);
}

DlgGoogleCommit::~DlgGoogleCommit() = default;

void DlgGoogleCommit::retranslateUi()
{
    setWindowTitle(QString());
}

// Applies the box's present state to all rows, overwriting ticks set one by one.
void DlgGoogleCommit::checkAllChanged()
{
    m_modello->setAllChecked(checkAll->isChecked());
}

// Returns a copy, so the rows outlive the dialog and its model.
RigaList DlgGoogleCommit::result() const
{
    return m_modello->Righe();
}
