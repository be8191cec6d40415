/*
 * Builds the options dialog for a transaction import and turns its controls back into a parameter
 * record. The constructor copies the caller's record, creates the controls, fills them from that
 * copy and connects the signals last. OK runs CmOk, which checks the dates, lets LeggiDatiDialog
 * copy the controls into the record and then accepts. The optional destination and grouping
 * sections each have a model that is created only when the section is shown, and a null model
 * later tells LeggiDatiDialog to leave that section's fields alone.
 */
#include "ui/korapp/accounting/dlgimportamov.h"

#include "base/services/tipofile.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/listaconti.h"
#include "ui/korapp/reportpages/periodoadvancedselector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The ordinary accounts, then categories, of the accounting: key id, text "id description".
void RiempiConti(ContBase *conta, KorPairModel *modello)
{
    // With no accounting the model stays empty. The destination combo then has no row to select,
    // its index stays -1 and LeggiDatiDialog stores an empty account.
    if (!conta)
        return;
    ListaConti lista;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    for (int i = 0; i < lista.lista.Count(); ++i)
        modello->korAddPair(lista.lista.At(i).GetValore(1), lista.lista.At(i).GetValore(3));
}

// Account ids as the file keeps them: upper case unless it allows lower case.
QString ContoNormale(const ContBase *conta, const QString &conto)
{
    // Spaces are trimmed in both cases, only the upper-casing depends on the file: " 1000a "
    // becomes "1000A", or "1000a" where lower case is allowed. A null conta counts as not allowing
    // it.
    const QString pulito = conto.trimmed();
    return conta && conta->GetDatiBaseConta().conContiMinuscolo ? pulito : pulito.toUpper();
}

} // namespace

// Dati arrives by value and its record is copied into m_parametri, so nothing done here touches
// the caller's record. The caller has to fetch the result through GetParametri.
DlgImportaMov::DlgImportaMov(Dati dati)
    : DlgBase(dati.parent)
    , m_conta(dati.conta)
    , m_parametri(dati.parametri)
{
    setObjectName(QStringLiteral("DlgImportaMov"));
    setWindowTitle(tr("Import to accounting"));

    auto *layout = new QVBoxLayout(this);
    auto *righe = new QGridLayout;
    fileNameLabel = new QLabel(tr("File name"), this);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    righe->addWidget(fileNameLabel, 0, 0, 1, 2);
    numRowLabel = new QLabel(tr("Number of rows"), this);
    numRowLabel->setObjectName(QStringLiteral("numRowLabel"));
    numRowLabel_2 = new QLabel(tr("#Num"), this);
    numRowLabel_2->setObjectName(QStringLiteral("numRowLabel_2"));
    righe->addWidget(numRowLabel, 1, 0);
    righe->addWidget(numRowLabel_2, 1, 1);
    layout->addLayout(righe);

    selectDestinationAccountGroupBox = new QGroupBox(tr("Destination accoun&t"), this);
    selectDestinationAccountGroupBox->setObjectName(
        QStringLiteral("selectDestinationAccountGroupBox"));
    auto *destinazione = new QVBoxLayout(selectDestinationAccountGroupBox);
    destAccountComboBox = new QComboBox(selectDestinationAccountGroupBox);
    destAccountComboBox->setObjectName(QStringLiteral("destAccountComboBox"));
    destinazione->addWidget(destAccountComboBox);
    layout->addWidget(selectDestinationAccountGroupBox);

    selectTransactionsGroupBox = new QGroupBox(tr("Select transactions"), this);
    selectTransactionsGroupBox->setObjectName(QStringLiteral("selectTransactionsGroupBox"));
    auto *selezione = new QGridLayout(selectTransactionsGroupBox);
    auto *startDateLabel = new QLabel(tr("&Start date (inclusive)"), selectTransactionsGroupBox);
    startDateLabel->setObjectName(QStringLiteral("startDateLabel"));
    startDateEdit = new QLineEdit(selectTransactionsGroupBox);
    startDateEdit->setObjectName(QStringLiteral("startDateEdit"));
    startDateLabel->setBuddy(startDateEdit);
    auto *endDateLabel = new QLabel(tr("&End date (inclusive)"), selectTransactionsGroupBox);
    endDateLabel->setObjectName(QStringLiteral("endDateLabel"));
    endDateEdit = new QLineEdit(selectTransactionsGroupBox);
    endDateEdit->setObjectName(QStringLiteral("endDateEdit"));
    endDateLabel->setBuddy(endDateEdit);
    periodMonthComboBox = new QComboBox(selectTransactionsGroupBox);
    periodMonthComboBox->setObjectName(QStringLiteral("periodMonthComboBox"));
    periodYearComboBox = new QComboBox(selectTransactionsGroupBox);
    periodYearComboBox->setObjectName(QStringLiteral("periodYearComboBox"));
    excludeCopiesCheckBox =
        new QCheckBox(tr("&Don\u2019t import if exists same External reference, Date, Amount"),
                      selectTransactionsGroupBox);
    excludeCopiesCheckBox->setObjectName(QStringLiteral("excludeCopiesCheckBox"));
    sortByDateCheckBox = new QCheckBox(tr("&Sort by date"), selectTransactionsGroupBox);
    sortByDateCheckBox->setObjectName(QStringLiteral("sortByDateCheckBox"));
    selezione->addWidget(startDateLabel, 0, 0);
    selezione->addWidget(startDateEdit, 0, 1);
    selezione->addWidget(endDateLabel, 1, 0);
    selezione->addWidget(endDateEdit, 1, 1);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(periodMonthComboBox, 2);
    periodo->addWidget(periodYearComboBox, 1);
    selezione->addLayout(periodo, 2, 1);
    selezione->addWidget(excludeCopiesCheckBox, 3, 0, 1, 2);
    selezione->addWidget(sortByDateCheckBox, 4, 0, 1, 2);
    layout->addWidget(selectTransactionsGroupBox);

    completeTransactionsGroupBox = new QGroupBox(tr("Complete the transactions with"), this);
    completeTransactionsGroupBox->setObjectName(QStringLiteral("completeTransactionsGroupBox"));
    auto *completa = new QGridLayout(completeTransactionsGroupBox);
    autocompleteRowsCheckBox =
        new QCheckBox(tr("&Autocomplete values"), completeTransactionsGroupBox);
    autocompleteRowsCheckBox->setObjectName(QStringLiteral("autocompleteRowsCheckBox"));
    autocompleteContraAccountCheckBox =
        new QCheckBox(tr("A&utocomplete contra account"), completeTransactionsGroupBox);
    autocompleteContraAccountCheckBox->setObjectName(
        QStringLiteral("autocompleteContraAccountCheckBox"));
    startDocLabel = new QLabel(tr("Initial document &number"), completeTransactionsGroupBox);
    startDocLabel->setObjectName(QStringLiteral("startDocLabel"));
    startDocComboBox = new QComboBox(completeTransactionsGroupBox);
    startDocComboBox->setObjectName(QStringLiteral("startDocComboBox"));
    // Editable, so the user can type a number that is not among the suggestions. That is why
    // LeggiDatiDialog reads the text and not the key of a row.
    startDocComboBox->setEditable(true);
    startDocLabel->setBuddy(startDocComboBox);
    completa->addWidget(autocompleteRowsCheckBox, 0, 0, 1, 2);
    completa->addWidget(autocompleteContraAccountCheckBox, 1, 0, 1, 2);
    completa->addWidget(startDocLabel, 2, 0);
    completa->addWidget(startDocComboBox, 2, 1);
    layout->addWidget(completeTransactionsGroupBox);

    groupByInvoiceGroupBox = new QGroupBox(tr("&Group transactions by invoice number"), this);
    groupByInvoiceGroupBox->setObjectName(QStringLiteral("groupByInvoiceGroupBox"));
    // A checkable group box starts out checked, so the stored flag has to be applied further down,
    // once the combo inside has its model.
    groupByInvoiceGroupBox->setCheckable(true);
    auto *gruppo = new QHBoxLayout(groupByInvoiceGroupBox);
    roundAccountLabel =
        new QLabel(tr("Dest&ination account for balance differences"), groupByInvoiceGroupBox);
    roundAccountLabel->setObjectName(QStringLiteral("roundAccountLabel"));
    roundAccountCombobox = new QComboBox(groupByInvoiceGroupBox);
    roundAccountCombobox->setObjectName(QStringLiteral("roundAccountCombobox"));
    roundAccountLabel->setBuddy(roundAccountCombobox);
    gruppo->addWidget(roundAccountLabel);
    gruppo->addWidget(roundAccountCombobox, 1);
    layout->addWidget(groupByInvoiceGroupBox);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    // Each call places its second widget right after its first, so the calls form a chain and must
    // stay in this order. A new control has to be linked in between its two neighbours.
    setTabOrder(destAccountComboBox, startDateEdit);
    setTabOrder(startDateEdit, endDateEdit);
    setTabOrder(endDateEdit, periodMonthComboBox);
    setTabOrder(periodMonthComboBox, periodYearComboBox);
    setTabOrder(periodYearComboBox, excludeCopiesCheckBox);
    setTabOrder(excludeCopiesCheckBox, sortByDateCheckBox);
    setTabOrder(sortByDateCheckBox, autocompleteRowsCheckBox);
    setTabOrder(autocompleteRowsCheckBox, autocompleteContraAccountCheckBox);
    setTabOrder(autocompleteContraAccountCheckBox, startDocComboBox);
    setTabOrder(startDocComboBox, groupByInvoiceGroupBox);
    setTabOrder(groupByInvoiceGroupBox, roundAccountCombobox);

    // The selector works on the two date fields and the two period combos, so these must exist
    // before it is created. As a child of the dialog it is deleted together with it.
    m_periodo = new PeriodoAdvancedSelector(
        startDateEdit, endDateEdit, periodMonthComboBox, periodYearComboBox, this);
    excludeCopiesCheckBox->setChecked(m_parametri.escludiCopie);
    autocompleteRowsCheckBox->setChecked(m_parametri.completaRighe);
    sortByDateCheckBox->setChecked(m_parametri.ordinaPerData);
    // This option is not offered: the box is unchecked and hidden, so OK stores false in
    // completaContropartita whatever the caller passed in.
    autocompleteContraAccountCheckBox->setChecked(false);
    autocompleteContraAccountCheckBox->hide();
    // Only the label gets the shortened path; m_parametri.csNomeFile keeps the full one.
    fileNameLabel->setText(TipoFile::AbbreviaPath(m_parametri.csNomeFile, 60));
    numRowLabel_2->setText(QString::number(m_parametri.nrRighe));

    m_conti = new KorPairModel(this);
    // Filled even when the destination section is hidden, because the list for the balance
    // differences is copied from this model.
    RiempiConti(m_conta, m_conti);

    if (dati.mostraDestinazione) {
        destAccountComboBox->setModel(m_conti);
        destAccountComboBox->setModelColumn(1);
        // An account that is not in the list gives a negative row, and the first account is then
        // selected instead. If the stored id is found in row 7, row 7 is selected; if it is
        // missing, row 0.
        const int riga = m_conti->korFindRowFromKey(m_parametri.csContoDestinazione);
        destAccountComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
        // The model also acts as a flag: it is created only in this branch, and LeggiDatiDialog
        // reads the destination account and the document number only when it is not null.
        m_documenti = new KorPairModel(this);
        m_documenti->korSetKeyOnly(true);
        if (m_conta)
            m_conta->SuggerisciNumeroDocumento(QString(), false, m_documenti);
        // Guarantees a first entry that is a usable number. Without suggestions the list becomes
        // "1" followed by the blank entry, and "1" is preselected.
        if (m_documenti->rowCount() == 0)
            m_documenti->korAddKey(QStringLiteral("1"));
        // The blank entry lets the user choose no initial number. It must be added after the
        // suggestions, since row 0 is the one selected below.
        m_documenti->korAddKey(QString());
        startDocComboBox->setModel(m_documenti);
        startDocComboBox->setModelColumn(0);
        startDocComboBox->setCurrentIndex(0);
    } else {
        // The two fields of this section are not cleared here. With m_documenti left null, the
        // destination account and initial document number the caller passed in come back
        // unchanged.
        selectDestinationAccountGroupBox->hide();
        startDocLabel->hide();
        startDocComboBox->hide();
    }

    if (dati.mostraRaggruppa) {
        m_differenze = new KorPairModel(this);
        // A separate copy of the accounts, so the two combos do not share a model.
        m_differenze->korAssign(*m_conti);
        roundAccountCombobox->setModel(m_differenze);
        roundAccountCombobox->setModelColumn(1);
        // Setting the model makes the combo select its first row. An unknown account gives a
        // negative row here, which clears that selection, so no account is proposed by default,
        // unlike for the destination.
        roundAccountCombobox->setCurrentIndex(
            m_differenze->korFindRowFromKey(m_parametri.csContoArrotondamento));
        groupByInvoiceGroupBox->setChecked(m_parametri.raggruppaPerFattura);
        // Has to be called directly: QGroupBox emits clicked when the user toggles the box, not on
        // setChecked, so the label and the combo would otherwise keep the wrong enabled state.
        CmdGroupBoxUpdateControls();
    } else {
        groupByInvoiceGroupBox->hide();
        // Without the section the user could neither see nor undo grouping, so values coming from
        // the caller are switched off and cleared here.
        m_parametri.raggruppaPerFattura = false;
        m_parametri.csContoArrotondamento.clear();
    }
    m_periodo->ImpostaDate(m_parametri.csDataInizio, m_parametri.csDataFine, QString(), QString());

    connect(groupByInvoiceGroupBox,
            &QGroupBox::clicked,
            this,
            &DlgImportaMov::CmdGroupBoxUpdateControls);
    // OK goes to CmOk and not straight to accept, so the dialog cannot close as accepted before
    // the dates are checked and the controls are read.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaMov::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaMov::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaMov::helpRequested);
}

void DlgImportaMov::AbilitaEscludiDuplicati(bool abilita)
{
    // Only greys the box out or restores it. The check mark stays as it was, and LeggiDatiDialog
    // reads it in either state.
    excludeCopiesCheckBox->setEnabled(abilita);
}

void DlgImportaMov::CmdGroupBoxUpdateControls()
{
    // Written to the record at once and not on OK; LeggiDatiDialog relies on this and does not
    // read the box again. After Cancel the record may therefore differ from what was passed in, so
    // use it only after an accepted exec.
    m_parametri.raggruppaPerFattura = groupByInvoiceGroupBox->isChecked();
    roundAccountLabel->setEnabled(m_parametri.raggruppaPerFattura);
    roundAccountCombobox->setEnabled(m_parametri.raggruppaPerFattura);
}

// Copies the controls into m_parametri and returns true on every path. It does not check the
// dates, so CmOk has to do that first.
bool DlgImportaMov::LeggiDatiDialog()
{
    m_parametri.escludiCopie = excludeCopiesCheckBox->isChecked();
    m_parametri.completaRighe = autocompleteRowsCheckBox->isChecked();
    m_parametri.ordinaPerData = sortByDateCheckBox->isChecked();
    m_parametri.completaContropartita = autocompleteContraAccountCheckBox->isChecked();
    // The dates come from the selector and not from the text of the edit fields, so the period
    // combos and the typed dates pass through one place.
    m_parametri.csDataInizio = m_periodo->GetDataInizio();
    m_parametri.csDataFine = m_periodo->GetDataFine();
    if (m_documenti) {
        const int riga = destAccountComboBox->currentIndex();
        // The row indexes m_conti, the model behind the combo. The id is normalised before it is
        // stored, and an index of -1, meaning nothing selected, gives an empty account.
        m_parametri.csContoDestinazione =
            riga >= 0 ? ContoNormale(m_conta, m_conti->korGetKey(riga)) : QString();
        m_parametri.csNumeroDocIniziale = startDocComboBox->currentText();
    }
    // Null when the grouping section is hidden; the account cleared by the constructor then stays
    // empty.
    if (m_differenze) {
        const int riga = roundAccountCombobox->currentIndex();
        m_parametri.csContoArrotondamento = riga >= 0 ? m_differenze->korGetKey(riga) : QString();
    }
    return true;
}

void DlgImportaMov::CmOk()
{
    // An unreadable date would drop its side of the filter and import every row.
    if (!m_periodo->DateLeggibili())
        return;
    // Must run before accept, because the caller may read GetParametri as soon as exec returns.
    LeggiDatiDialog();
    accept();
}
