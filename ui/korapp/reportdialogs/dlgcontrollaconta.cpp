/*
 * Lets the user choose which accounting checks run, working on a private copy of the options. The
 * constructor builds the widgets, switches off options that don't fit the document, fills the app
 * list and then loads the copy into the widgets. On OK the widgets are read back into the copy
 * before the dialog is accepted, so the caller finds the new values in GetParametri. The group
 * boxes for transactions, accounts and apps enable or disable the controls that depend on them.
 */
#include "ui/korapp/reportdialogs/dlgcontrollaconta.h"

#include "base/services/programshortcuts.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns a new spacer on each call, because the layout that receives it takes ownership and one
// item can't sit in two places. The fixed width of 15 makes the indent of a dependent check box.
QSpacerItem *Rientro()
{
    return new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

DlgControllaConta::DlgControllaConta(ContBase *conta,
                                     const Parametri_ControllaConta &parametri,
                                     QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgControllaConta"));
    setWindowTitle(tr("Check Accounting"));
    resize(378, 395);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    verticalLayout->addLayout(gridLayout);

    auto *label = new QLabel(tr("Recalculate accounting plus additional checks"), this);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0, 1, 2);
    checkProprietaFile = Casella("checkProprietaFile", tr("&Accounting properties"));
    gridLayout->addWidget(checkProprietaFile, 1, 0, 1, 2);
    checkTransactions = Casella("checkTransactions", tr("Transactions"));
    gridLayout->addWidget(checkTransactions, 2, 0, 1, 2);
    checkTansactions_DifferenzaRegistrazioni =
        Casella("checkTansactions_DifferenzaRegistrazioni", tr("&Differences within transactions"));
    gridLayout->addItem(Rientro(), 3, 0);
    gridLayout->addWidget(checkTansactions_DifferenzaRegistrazioni, 3, 1);
    // Column 1 already starts after the spacer of row 3. A second spacer in a nested layout
    // indents this box once more, to show that it refines the one above it.
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(Rientro());
    checkTansactions_DifferenzaRegistrazioniDaInizio =
        Casella("checkTansactions_DifferenzaRegistrazioniDaInizio",
                tr("Include &Intermediary differences"));
    horizontalLayout->addWidget(checkTansactions_DifferenzaRegistrazioniDaInizio);
    gridLayout->addLayout(horizontalLayout, 4, 1);
    checkTransactions_CheckBalance =
        Casella("checkTransactions_CheckBalance", tr("Balances checks (#&CheckBalance)"));
    gridLayout->addWidget(checkTransactions_CheckBalance, 5, 1);
    checkTansactions_DocConDataDiversa =
        Casella("checkTansactions_DocConDataDiversa", tr("Same  &document but different dates"));
    gridLayout->addWidget(checkTansactions_DocConDataDiversa, 6, 1);
    checkAccounts = Casella("checkAccounts", tr("Accounts"));
    gridLayout->addWidget(checkAccounts, 7, 0, 1, 2);
    checkAccounts_PianoContabile =
        Casella("checkAccounts_PianoContabile", tr("C&hart of accounts structure"));
    gridLayout->addWidget(checkAccounts_PianoContabile, 8, 1);
    checkAccounts_DifferenzaCambi =
        Casella("checkAccounts_DifferenzaCambi", tr("&Existence of exchange rate differences"));
    gridLayout->addWidget(checkAccounts_DifferenzaCambi, 9, 1);
    checkAccounts_DiffSaldiAperturaChiusura =
        Casella("checkAccounts_DiffSaldiAperturaChiusura",
                tr("&Opening balances differ from last years balances"));
    gridLayout->addWidget(checkAccounts_DiffSaldiAperturaChiusura, 10, 1);
    gridLayout->addItem(
        new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 2);
    checkAddOns = Casella("checkAddOns", tr("&Personalized checks (Apps)"));
    gridLayout->addWidget(checkAddOns, 12, 0, 1, 2);
    addonComboBox = new QComboBox(this);
    addonComboBox->setObjectName(QStringLiteral("addonComboBox"));
    gridLayout->addWidget(addonComboBox, 13, 1);
    additionalChecksWithShortcutCheckBox =
        Casella("additionalChecksWithShortcutCheckBox",
                tr("Inclu&de additional checks with the shortcut %1").arg(shortcutText(1)));
    gridLayout->addWidget(additionalChecksWithShortcutCheckBox, 14, 0, 1, 2);

    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);

    // OK goes through CmOk instead of straight to accept, so the widgets are read while the dialog
    // is still open.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgControllaConta::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgControllaConta::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgControllaConta::helpRequested);
    // The clicked signal comes from user action and not from setChecked, so loading the options
    // doesn't trigger this slot and AggiornaDatiDialog has to call it itself.
    for (QCheckBox *principale : {checkTransactions, checkAccounts, checkAddOns})
        connect(principale, &QCheckBox::clicked, this, &DlgControllaConta::AggiornaCheckBoxes);

    // Without an accounting, or without multiple currencies, the box is hidden. Its option must be
    // cleared as well: a hidden box keeps its tick, and LeggiDatiDialog would return a check the
    // user can't see. This has to happen before AggiornaDatiDialog loads the boxes.
    const bool conDivise = m_conta && m_conta->GetDatiBaseConta().conMultiDivisa;
    checkAccounts_DifferenzaCambi->setVisible(conDivise);
    if (!conDivise)
        m_parametri.checkAccounts_DifferenzaCambi = false;
    // With no previous-year file named in the accounting, the comparison of opening balances
    // starts unticked. The box stays visible, and without an accounting the caller's value is left
    // as it is.
    if (m_conta && m_conta->GetDatiBaseConta().nomeFileAnnoPrecedente.isEmpty())
        m_parametri.checkAccounts_DiffSaldiAperturaChiusura = false;

    RiempiListaAddons();
    // The model must exist and be filled before AggiornaDatiDialog, which looks up the saved app
    // in it. Each row pairs the app's file name, used as key, with its description; column 1 is
    // the one the combo box shows.
    m_modello = new KorPairModel(this);
    addonComboBox->setModel(m_modello);
    addonComboBox->setModelColumn(1);
    for (const auto &voce : m_addons)
        m_modello->korAddPair(voce.first, voce.second);
    AggiornaDatiDialog();
}

// The box becomes a child of the dialog, which deletes it; callers just place it in a layout and
// keep the pointer.
QCheckBox *DlgControllaConta::Casella(const char *nome, const QString &testo)
{
    auto *casella = new QCheckBox(testo, this);
    casella->setObjectName(QLatin1String(nome));
    return casella;
}

// Refills m_addons only. The combo box reads from m_modello, which the constructor fills from this
// list afterwards, so calling this alone doesn't change what is displayed.
void DlgControllaConta::RiempiListaAddons()
{
    m_addons.clear();
    if (!m_conta || !m_conta->GetCartella())
        return;
    // The entry with an empty key stands for no app: LeggiDatiDialog leaves the file name empty
    // when it is selected.
    m_addons.append({QString(), QString()});
    const SystemAddonsLibrary catalogo;
    // Only strings are copied out of the apps, so the list doesn't depend on the local catalogue
    // after this method returns.
    for (const IFilter *app : catalogo.ListForDocument(m_conta->GetCartella())) {
        if (catalogo.IsFilterEnabled(app))
            m_addons.append({app->GetFileName(), app->GetDescrizione()});
    }
}

void DlgControllaConta::AggiornaDatiDialog()
{
    const Parametri_ControllaConta &p = m_parametri;
    checkProprietaFile->setChecked(p.checkProprietaFile);
    checkTransactions->setChecked(p.checkTansactions);
    checkTansactions_DifferenzaRegistrazioni->setChecked(
        p.checkTansactions_DifferenzaRegistrazioni);
    checkTansactions_DifferenzaRegistrazioniDaInizio->setChecked(
        p.checkTansactions_DifferenzaRegistrazioniDaInizio);
    checkTransactions_CheckBalance->setChecked(p.checkTransactions_CheckBalance);
    checkTansactions_DocConDataDiversa->setChecked(p.checkTansactions_DocConDataDiversa);
    checkAccounts->setChecked(p.checkAccounts);
    checkAccounts_PianoContabile->setChecked(p.checkAccounts_PianoContabile);
    checkAccounts_DifferenzaCambi->setChecked(p.checkAccounts_DifferenzaCambi);
    checkAccounts_DiffSaldiAperturaChiusura->setChecked(p.checkAccounts_DiffSaldiAperturaChiusura);
    checkAddOns->setChecked(p.checkAddOns);
    additionalChecksWithShortcutCheckBox->setChecked(p.controlloEstesoConShiftF9);
    // A saved app found at row 2 selects row 2. One that isn't listed, for example because it is
    // now disabled, falls back to row 0, the empty entry, and OK then stores an empty name. With
    // no rows at all the index is -1, meaning no selection.
    const int riga = m_modello->korFindRowFromKey(p.nomeFileCodiceJavascript);
    addonComboBox->setCurrentIndex(riga >= 0 ? riga : (m_modello->rowCount() > 0 ? 0 : -1));
    // The ticks were just set in code, so the enabled states have to be brought in line here.
    AggiornaCheckBoxes();
}

// Reads each box whether or not it is enabled. If "Accounts" is unticked while the chart of
// accounts check below it is still ticked, checkAccounts comes back false and
// checkAccounts_PianoContabile true.
bool DlgControllaConta::LeggiDatiDialog()
{
    Parametri_ControllaConta &p = m_parametri;
    p.checkProprietaFile = checkProprietaFile->isChecked();
    p.checkTansactions = checkTransactions->isChecked();
    p.checkTansactions_DifferenzaRegistrazioni =
        checkTansactions_DifferenzaRegistrazioni->isChecked();
    p.checkTansactions_DifferenzaRegistrazioniDaInizio =
        checkTansactions_DifferenzaRegistrazioniDaInizio->isChecked();
    p.checkTransactions_CheckBalance = checkTransactions_CheckBalance->isChecked();
    p.checkTansactions_DocConDataDiversa = checkTansactions_DocConDataDiversa->isChecked();
    p.checkAccounts = checkAccounts->isChecked();
    p.checkAccounts_PianoContabile = checkAccounts_PianoContabile->isChecked();
    p.checkAccounts_DifferenzaCambi = checkAccounts_DifferenzaCambi->isChecked();
    p.checkAccounts_DiffSaldiAperturaChiusura =
        checkAccounts_DiffSaldiAperturaChiusura->isChecked();
    p.checkAddOns = checkAddOns->isChecked();
    p.controlloEstesoConShiftF9 = additionalChecksWithShortcutCheckBox->isChecked();
    // Cleared first so that no selection and the empty entry both end in an empty name. The chosen
    // app is stored even when checkAddOns is off.
    p.nomeFileCodiceJavascript.clear();
    const int riga = addonComboBox->currentIndex();
    if (riga >= 0) {
        QString chiave;
        QString valore;
        m_modello->korGetPair(riga, chiave, valore);
        if (!chiave.isEmpty())
            p.nomeFileCodiceJavascript = chiave;
    }
    return true;
}

// Disables the dependent controls but doesn't untick them, so the user's choices reappear when the
// group is ticked again.
void DlgControllaConta::AggiornaCheckBoxes()
{
    const bool movimenti = checkTransactions->isChecked();
    for (QCheckBox *c : {checkTansactions_DifferenzaRegistrazioni,
                         checkTansactions_DifferenzaRegistrazioniDaInizio,
                         checkTransactions_CheckBalance,
                         checkTansactions_DocConDataDiversa})
        c->setEnabled(movimenti);
    const bool conti = checkAccounts->isChecked();
    for (QCheckBox *c : {checkAccounts_PianoContabile,
                         checkAccounts_DiffSaldiAperturaChiusura,
                         checkAccounts_DifferenzaCambi})
        c->setEnabled(conti);
    addonComboBox->setEnabled(checkAddOns->isChecked());
}

void DlgControllaConta::CmOk()
{
    if (LeggiDatiDialog())
        accept();
}
