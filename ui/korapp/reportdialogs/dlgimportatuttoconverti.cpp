/*
 * Builds the dialog in which the user chooses what to import from one accounting file into
 * another, working on its own copy of the record. The constructor creates the column lists,
 * widgets and connections, then AggiornaDatiDialog copies the record into the widgets.
 * CmAggiornaListaColonneAlias attaches the source or destination lists to the combo boxes,
 * depending on the radio buttons, and finds the stored columns by key. On OK, CmOk has
 * LeggiDatiDialog write the widgets back into the record before it accepts. The lists are filled
 * from outside after construction, and the slot must then run again to select the stored columns.
 */
#include "ui/korapp/reportdialogs/dlgimportatuttoconverti.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

DlgImportaTuttoConverti::DlgImportaTuttoConverti(ContBase *conta,
                                                 const Param_ImportaTutto &parametri,
                                                 const QString &fileSorgente,
                                                 const QString &fileDestinazione,
                                                 QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
    , m_fileSorgente(fileSorgente)
    , m_fileDestinazione(fileDestinazione)
    , m_parametri(parametri)
{
    // The loop variable is a reference to the array element, so the assignment stores the new
    // model in m_colonne. The models must exist before AggiornaDatiDialog runs below. The dialog
    // is their parent, so a combo box that switches to another list does not delete the old one.
    for (KorPairModel *&lista : m_colonne)
        lista = new KorPairModel(this);

    setObjectName(QStringLiteral("DlgImportaTuttoConverti"));
    setWindowTitle(tr("Import ac2 file"));
    resize(388, 478);

    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The helper only creates and names a label; the caller has to place it in the grid.
    auto etichetta = [this](const char *nome, const QString &testo) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    fileNameSourceLabel = etichetta("fileNameSourceLabel", tr("Source file:"));
    // The text is a placeholder that AggiornaDatiDialog replaces before the constructor ends.
    fileNameSource = etichetta("fileNameSource", QStringLiteral("TextLabel"));
    fileNameSource->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fileNameDestinationLabel = etichetta("fileNameDestinationLabel", tr("Destination file:"));
    fileNameDestination = etichetta("fileNameDestination", QStringLiteral("TextLabel"));
    fileNameDestination->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(fileNameSourceLabel, 0, 0);
    gridLayout->addWidget(fileNameSource, 0, 1);
    gridLayout->addWidget(fileNameDestinationLabel, 1, 0);
    gridLayout->addWidget(fileNameDestination, 1, 1);
    verticalLayout_3->addLayout(gridLayout);

    optionsGroupBox = new QGroupBox(tr("&Options"), this);
    optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    auto *verticalLayout_2 = new QVBoxLayout(optionsGroupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // A box joins the layout as it is created, so the order of the calls is the order on screen.
    auto casella = [&](const char *nome, const QString &testo) {
        auto *c = new QCheckBox(testo, optionsGroupBox);
        c->setObjectName(QLatin1String(nome));
        verticalLayout_2->addWidget(c);
        return c;
    };
    importTransactionsCheckBox = casella("importTransactionsCheckBox", tr("Import &transactions"));
    importRecurringTransactionsCheckBox =
        casella("importRecurringTransactionsCheckBox", tr("Import &recurring transactions"));
    importTabBudgetCheckBox = casella("importTabBudgetCheckBox", tr("Import &budget transactions"));
    replaceAmountsCheckBox =
        casella("replaceAmountsCheckBox", tr("replace amounts in &account table"));
    replaceAccountingPropCheckBox =
        casella("replaceAccountingPropCheckBox", tr("replace accounting &properties"));
    verticalLayout_3->addWidget(optionsGroupBox);

    accountNumberConversionGroupBox = new QGroupBox(tr("&Convert account numbers"), this);
    accountNumberConversionGroupBox->setObjectName(
        QStringLiteral("accountNumberConversionGroupBox"));
    // While the group is unchecked, Qt disables the widgets inside it, but code can still set and
    // read them. LeggiDatiDialog therefore stores the conversion type and the columns even when
    // convertiConti is false.
    accountNumberConversionGroupBox->setCheckable(true);
    auto *verticalLayout = new QVBoxLayout(accountNumberConversionGroupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The two radio buttons share a parent, so Qt keeps them exclusive. The code that reads the
    // choice relies on this and asks only the source button.
    accountNumberSourceRadioButton = new QRadioButton(
        tr("The account matches are in the &source file"), accountNumberConversionGroupBox);
    accountNumberSourceRadioButton->setObjectName(QStringLiteral("accountNumberSourceRadioButton"));
    verticalLayout->addWidget(accountNumberSourceRadioButton);
    accountNumberDestinationRadioButton = new QRadioButton(
        tr("the account matches are in the &destination file"), accountNumberConversionGroupBox);
    accountNumberDestinationRadioButton->setObjectName(
        QStringLiteral("accountNumberDestinationRadioButton"));
    verticalLayout->addWidget(accountNumberDestinationRadioButton);
    auto *gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // The fixed item in column 0 indents the combo box rows under the radio buttons.
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    columnAccountsLabel = new QLabel(tr("column containing the account matches (Accounts Table)"),
                                     accountNumberConversionGroupBox);
    columnAccountsLabel->setObjectName(QStringLiteral("columnAccountsLabel"));
    gridLayout_2->addWidget(columnAccountsLabel, 0, 1);
    columnAccountsComboBox = new QComboBox(accountNumberConversionGroupBox);
    columnAccountsComboBox->setObjectName(QStringLiteral("columnAccountsComboBox"));
    columnAccountsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(columnAccountsComboBox, 0, 2);
    columnCategoriesLabel =
        new QLabel(tr("column containing the account matches (Categories Table)"),
                   accountNumberConversionGroupBox);
    columnCategoriesLabel->setObjectName(QStringLiteral("columnCategoriesLabel"));
    gridLayout_2->addWidget(columnCategoriesLabel, 1, 1);
    columnCategoriesComboBox = new QComboBox(accountNumberConversionGroupBox);
    columnCategoriesComboBox->setObjectName(QStringLiteral("columnCategoriesComboBox"));
    columnCategoriesComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(columnCategoriesComboBox, 1, 2);
    verticalLayout->addLayout(gridLayout_2);
    verticalLayout_3->addWidget(accountNumberConversionGroupBox);

    verticalLayout_3->addItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_3->addWidget(buttonBox);

    // The chain runs from first to last, because each call puts its second widget right after its
    // first.
    setTabOrder(importTransactionsCheckBox, importRecurringTransactionsCheckBox);
    setTabOrder(importRecurringTransactionsCheckBox, importTabBudgetCheckBox);
    setTabOrder(importTabBudgetCheckBox, replaceAmountsCheckBox);
    setTabOrder(replaceAmountsCheckBox, replaceAccountingPropCheckBox);
    setTabOrder(replaceAccountingPropCheckBox, accountNumberConversionGroupBox);
    setTabOrder(accountNumberConversionGroupBox, accountNumberSourceRadioButton);
    setTabOrder(accountNumberSourceRadioButton, accountNumberDestinationRadioButton);
    setTabOrder(accountNumberDestinationRadioButton, columnAccountsComboBox);

    // For a document without a Categories table the stored category column is dropped here, and it
    // stays empty because LeggiDatiDialog skips the field in that case. With a null document the
    // row stays visible and the stored key is kept.
    if (m_conta && !HasCategorie()) {
        m_parametri.colonnaConversioneCategorie.clear();
        columnCategoriesLabel->hide();
        columnCategoriesComboBox->hide();
    }

    // One connection is enough: in an exclusive pair the source button toggles on a change in
    // either direction.
    connect(accountNumberSourceRadioButton,
            &QRadioButton::toggled,
            this,
            &DlgImportaTuttoConverti::CmAggiornaListaColonneAlias);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaTuttoConverti::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaTuttoConverti::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaTuttoConverti::helpRequested);

    // This comes last because it needs the lists, the widgets and the category key as settled
    // above. A virtual call inside a constructor runs this class's version, so an override in a
    // derived class is not reached from here.
    AggiornaDatiDialog();
}

// A null document also gives false, so code that must tell the two cases apart has to test m_conta
// itself.
bool DlgImportaTuttoConverti::HasCategorie() const
{
    return m_conta && m_conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
}

void DlgImportaTuttoConverti::AggiornaDatiDialog()
{
    fileNameSource->setText(m_fileSorgente);
    fileNameDestination->setText(m_fileDestinazione);
    importTransactionsCheckBox->setChecked(m_parametri.importaMovimenti);
    importRecurringTransactionsCheckBox->setChecked(m_parametri.importaRicorrenti);
    importTabBudgetCheckBox->setChecked(m_parametri.importaBudget);
    replaceAmountsCheckBox->setChecked(m_parametri.rimpiazzaImportiConti);
    replaceAccountingPropCheckBox->setChecked(m_parametri.rimpiazzaDatiBase);
    accountNumberConversionGroupBox->setChecked(m_parametri.convertiConti);
    // A new record (0) shows the destination file.
    if (m_parametri.tipoConversione == 2)
        accountNumberSourceRadioButton->setChecked(true);
    else
        accountNumberDestinationRadioButton->setChecked(true);
    // The destination case needs this explicit call: the source button starts unchecked, so
    // checking the other one makes it emit no toggled signal and no list would be attached. With
    // type 2 the slot may run twice, with the same result.
    CmAggiornaListaColonneAlias();
}

// The columns are looked up by the keys in m_parametri, which LeggiDatiDialog updates only on OK.
// After a toggle the combo boxes therefore go back to the stored columns, not to a choice made
// since.
void DlgImportaTuttoConverti::CmAggiornaListaColonneAlias()
{
    const bool sorgente = accountNumberSourceRadioButton->isChecked();
    KorPairModel *conti = m_colonne[sorgente ? ContiSorgente : ContiDestinazione];
    KorPairModel *categorie = m_colonne[sorgente ? CategorieSorgente : CategorieDestinazione];
    auto mostra = [](QComboBox *combo, KorPairModel *lista, const QString &chiave) {
        combo->setModel(lista);
        combo->setModelColumn(1);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // An empty list is not searched. A key found in row 3 selects row 3, and a key that is not
        // found selects row 0. In an empty list row 0 does not exist, so the combo box stays
        // without a current row.
        const int riga = lista->rowCount() > 0 ? lista->korFindRowFromKey(chiave) : -1;
        combo->setCurrentIndex(riga >= 0 ? riga : 0);
    };
    mostra(columnAccountsComboBox, conti, m_parametri.colonnaConversioneConti);
    if (HasCategorie())
        mostra(columnCategoriesComboBox, categorie, m_parametri.colonnaConversioneCategorie);
}

bool DlgImportaTuttoConverti::LeggiDatiDialog()
{
    m_parametri.importaMovimenti = importTransactionsCheckBox->isChecked();
    m_parametri.importaRicorrenti = importRecurringTransactionsCheckBox->isChecked();
    m_parametri.importaBudget = importTabBudgetCheckBox->isChecked();
    m_parametri.rimpiazzaImportiConti = replaceAmountsCheckBox->isChecked();
    m_parametri.rimpiazzaDatiBase = replaceAccountingPropCheckBox->isChecked();
    m_parametri.convertiConti = accountNumberConversionGroupBox->isChecked();
    const bool sorgente = accountNumberSourceRadioButton->isChecked();
    // Type 2 stands for the source file and 1 for the destination file, so a record that came in
    // with 0 leaves with 1.
    m_parametri.tipoConversione = sorgente ? 2 : 1;
    // These must be the same lists that CmAggiornaListaColonneAlias attached, since a combo box
    // row only has a meaning in the list it shows.
    const KorPairModel *conti = m_colonne[sorgente ? ContiSorgente : ContiDestinazione];
    const KorPairModel *categorie = m_colonne[sorgente ? CategorieSorgente : CategorieDestinazione];
    // An empty list leaves no current row, so the key is empty.
    m_parametri.colonnaConversioneConti = conti->korGetKey(columnAccountsComboBox->currentIndex());
    if (HasCategorie())
        m_parametri.colonnaConversioneCategorie =
            categorie->korGetKey(columnCategoriesComboBox->currentIndex());
    return true;
}

void DlgImportaTuttoConverti::CmOk()
{
    // The record is written before the dialog closes, so GetParametri already holds the new values
    // when exec returns.
    if (LeggiDatiDialog())
        accept();
}
