/*
 * Lets the user choose which opening balances to carry forward and divide the profit or loss among
 * a few accounts. The constructor builds the widgets, fills the account list shared by the combo
 * boxes, copies m_parametri into the widgets and connects the signals last. From then on each edit
 * runs the other way: LeggiDatiDialog writes the widgets into m_parametri, and the remainder or
 * the enabled state is worked out again from there. While m_riempimento is true, the slots that
 * react to edits return at once, so filling the widgets doesn't read half-filled values back into
 * m_parametri.
 */
#include "ui/korapp/accounting/dlgdoppiariportasaldi.h"

#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Number of allocation lines. One index below N joins the account and amount in m_parametri with
// the combo box and edit field of the same line.
constexpr int N = CD_RiportaSaldi_Parametri::NumeroRipartizioni;

// Builds a right-aligned field for a computed amount. The widget belongs to genitore, which
// deletes it as its Qt parent.
QLineEdit *CampoSoloLettura(QWidget *genitore, const char *nome)
{
    auto *campo = new QLineEdit(genitore);
    campo->setObjectName(QLatin1String(nome));
    // Disabled on its own account, so it stays disabled when AbilitaRipartizione enables the group
    // box around it: Qt doesn't re-enable a child that was disabled explicitly.
    campo->setEnabled(false);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setAlignment(Qt::AlignRight);
    return campo;
}

} // namespace

// Works on its own copy of the parameters, so edits don't reach the caller's object. doppia may be
// null: the account list then keeps just its empty entry and Arrotonda falls back to a default
// rounding.
DlgDoppiaRiportaSaldi::DlgDoppiaRiportaSaldi(const CD_RiportaSaldi_Parametri &parametri,
                                             const QString &importo,
                                             ContDoppia *doppia,
                                             QWidget *parent)
    : DlgBase(parent)
    , m_parametri(parametri)
    , m_importo(importo)
    , m_doppia(doppia)
    , m_modelloConti(new KorPairModel(this))
{
    setObjectName(QStringLiteral("DlgDoppiaRiportaSaldi"));
    setWindowTitle(tr("Carry forward new balances"));
    resize(369, 415);

    auto *layout = new QVBoxLayout(this);
    carryForwardGroupBox = new QGroupBox(tr("Carry forward account opening balances"), this);
    carryForwardGroupBox->setObjectName(QStringLiteral("carryForwardGroupBox"));
    auto *riporto = new QVBoxLayout(carryForwardGroupBox);
    // Creates a check box and appends it to the group's layout, so the order of the calls below is
    // the order on screen.
    const auto casella = [&](const QString &testo, const char *nome) {
        auto *c = new QCheckBox(testo, carryForwardGroupBox);
        c->setObjectName(QLatin1String(nome));
        riporto->addWidget(c);
        return c;
    };
    carryBalanceSheetCheckBox = casella(tr("&Balance Sheet"), "carryBalanceSheetCheckBox");
    carryProfitLossStatementCheckBox =
        casella(tr("Profit &and Loss Statement"), "carryProfitLossStatementCheckBox");
    carryOffBalanceSheetCheckBox =
        casella(tr("O&ff balance sheet"), "carryOffBalanceSheetCheckBox");
    carryCostCenters1CheckBox = casella(tr("Cost centers CC&1"), "carryCostCenters1CheckBox");
    carryCostCenters2CheckBox = casella(tr("Cost centers CC&2"), "carryCostCenters2CheckBox");
    carryCostCenters3CheckBox = casella(tr("Cost centers CC&3"), "carryCostCenters3CheckBox");
    layout->addWidget(carryForwardGroupBox);

    allocateGroupBox = new QGroupBox(tr("Allocation profit/loss"), this);
    allocateGroupBox->setObjectName(QStringLiteral("allocateGroupBox"));
    auto *griglia = new QGridLayout(allocateGroupBox);
    griglia->setHorizontalSpacing(20);
    griglia->setVerticalSpacing(6);
    griglia->setColumnStretch(0, 60);
    griglia->setColumnStretch(1, 40);
    auto *label_2 = new QLabel(tr("Accounts"), allocateGroupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    auto *label_3 = new QLabel(tr("Amounts"), allocateGroupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    griglia->addWidget(label_2, 1, 0);
    griglia->addWidget(label_3, 1, 1);
    auto *totalAmountToAllocate = new QLabel(tr("Total to allocate"), allocateGroupBox);
    totalAmountToAllocate->setObjectName(QStringLiteral("totalAmountToAllocate"));
    totalAmountToAllocateLineEdit =
        CampoSoloLettura(allocateGroupBox, "totalAmountToAllocateLineEdit");
    griglia->addWidget(totalAmountToAllocate, 2, 0);
    griglia->addWidget(totalAmountToAllocateLineEdit, 2, 1);
    // Line i sits in grid row 3 + i, while "Remaining" is fixed in row 7. There is room for four
    // lines (rows 3 to 6); a larger N needs the last row moved.
    for (int i = 0; i < N; ++i) {
        auto *conto = new QComboBox(allocateGroupBox);
        // Object names count from 1 and the arrays from 0: accountToAllocate1Combobox is element
        // 0.
        conto->setObjectName(QStringLiteral("accountToAllocate%1Combobox").arg(i + 1));
        // All the combo boxes show the same model, so filling it once serves every line, while
        // each box keeps its own current row.
        conto->setModel(m_modelloConti);
        conto->setModelColumn(1);
        auto *importoRiga = new QLineEdit(allocateGroupBox);
        importoRiga->setObjectName(QStringLiteral("amountToAllocate%1LineEdit").arg(i + 1));
        importoRiga->setAlignment(Qt::AlignRight);
        importoRiga->setMinimumWidth(100);
        accountToAllocateCombobox[i] = conto;
        amountToAllocateLineEdit[i] = importoRiga;
        griglia->addWidget(conto, 3 + i, 0);
        griglia->addWidget(importoRiga, 3 + i, 1);
    }
    labelRemainingToAllocate = new QLabel(tr("Remaining"), allocateGroupBox);
    labelRemainingToAllocate->setObjectName(QStringLiteral("labelRemainingToAllocate"));
    amountRemainingToAllocate = CampoSoloLettura(allocateGroupBox, "amountRemainingToAllocate");
    griglia->addWidget(labelRemainingToAllocate, 7, 0);
    griglia->addWidget(amountRemainingToAllocate, 7, 1);
    layout->addWidget(allocateGroupBox);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    // Start of the chain for the lines: from the last check box, the Tab key goes to account 1,
    // amount 1, account 2 and so on. precedente holds the last widget linked so far.
    QWidget *precedente = carryCostCenters3CheckBox;
    setTabOrder(carryBalanceSheetCheckBox, carryProfitLossStatementCheckBox);
    setTabOrder(carryProfitLossStatementCheckBox, carryOffBalanceSheetCheckBox);
    setTabOrder(carryOffBalanceSheetCheckBox, carryCostCenters1CheckBox);
    setTabOrder(carryCostCenters1CheckBox, carryCostCenters2CheckBox);
    setTabOrder(carryCostCenters2CheckBox, carryCostCenters3CheckBox);
    for (int i = 0; i < N; ++i) {
        setTabOrder(precedente, accountToAllocateCombobox[i]);
        setTabOrder(accountToAllocateCombobox[i], amountToAllocateLineEdit[i]);
        precedente = amountToAllocateLineEdit[i];
    }

    // Ordinary balance-sheet accounts, in a multi-currency file only those
    // in the basic currency, after an empty entry.
    ListaConti lista;
    // The empty entry lets a line have no account; such a line is left out of the remainder.
    ContCampo vuota;
    vuota.SetValore(1, QString());
    vuota.SetValore(3, QString());
    lista.lista.Aggiungi(vuota);
    if (m_doppia) {
        FiltroListaConti filtro;
        filtro.IncludiConti();
        filtro.IncludiClassiBilancio();
        const DatiBaseConta &dati = m_doppia->GetDatiBaseConta();
        // With no basic currency set, the currency filter stays empty instead of asking for
        // accounts with a blank currency.
        if (dati.conMultiDivisa && !dati.divisaBase.isEmpty())
            filtro.divise.insert(dati.divisaBase);
        lista.CreaListaConti(m_doppia->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    }
    // The empty entry counts as one, so a count of 1 means that no account was found. This is also
    // the case without m_doppia. The message doesn't stop the dialog from being built.
    if (lista.lista.Count() <= 1) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->AggiungiMsgCartella(DoppiaMsg(DoppiaMsg::ERR_RIPORTASALDI_MANCANOCONTI),
                                          m_doppia ? m_doppia->GetCartella() : nullptr);
            messaggi->SetMsgDisplay(true);
        }
    }
    // Must come before AggiornaDatiDialog, which looks up the rows of the stored accounts in this
    // model.
    m_modelloConti->korFillListaCc(lista.lista);

    // Takes the state from m_parametri, not from the check boxes, so it can run before they are
    // filled.
    AbilitaRipartizione();
    AggiornaDatiDialog();

    // Qt calls the slots in the order of connection, so the values are read after accept(). Both
    // run within the same signal, hence before an exec() call returns to its caller.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiaRiportaSaldi::accept);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiaRiportaSaldi::LeggiDatiDialog);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiaRiportaSaldi::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgDoppiaRiportaSaldi::helpRequested);
    for (QCheckBox *c : {carryBalanceSheetCheckBox,
                         carryProfitLossStatementCheckBox,
                         carryOffBalanceSheetCheckBox,
                         carryCostCenters1CheckBox,
                         carryCostCenters2CheckBox,
                         carryCostCenters3CheckBox})
        connect(c, &QCheckBox::toggled, this, &DlgDoppiaRiportaSaldi::CmCheckBoxClick);
    for (int i = 0; i < N; ++i) {
        connect(amountToAllocateLineEdit[i],
                &QLineEdit::editingFinished,
                this,
                &DlgDoppiaRiportaSaldi::AggiornaImporti);
        connect(amountToAllocateLineEdit[i],
                &QLineEdit::textChanged,
                this,
                &DlgDoppiaRiportaSaldi::AggiornaTotale);
        // The account matters to the remainder as much as the amount, since choosing or clearing
        // it makes the line count or not.
        connect(accountToAllocateCombobox[i],
                &QComboBox::currentTextChanged,
                this,
                &DlgDoppiaRiportaSaldi::AggiornaTotale);
    }
}

DlgDoppiaRiportaSaldi::~DlgDoppiaRiportaSaldi() = default;

// Picks the rounding for the amounts: that of the basic currency in a multi-currency file,
// otherwise that of the document. Without accounting or document it is a default CArrotonda.
CArrotonda DlgDoppiaRiportaSaldi::Arrotonda() const
{
    if (!m_doppia)
        return CArrotonda();
    if (m_doppia->GetDatiBaseConta().conMultiDivisa)
        return m_doppia->GetDatiBaseConta().arrotondaDivisaBase;
    KorCartella *cartella = m_doppia->GetCartella();
    return cartella ? cartella->GetParametri().arrotonda : CArrotonda();
}

void DlgDoppiaRiportaSaldi::AggiornaDatiDialog()
{
    // The earlier value is saved and put back, not set to false, because
    // AggiornaDatiDialog_Importi does the same while this method is still filling. A plain reset
    // there would end the protection too early.
    const bool prima = m_riempimento;
    m_riempimento = true;
    carryBalanceSheetCheckBox->setChecked(m_parametri.riportaBilancio);
    carryProfitLossStatementCheckBox->setChecked(m_parametri.riportaContoEconomico);
    carryOffBalanceSheetCheckBox->setChecked(m_parametri.riportaFuoriBilancio);
    carryCostCenters1CheckBox->setChecked(m_parametri.riportaCC1);
    carryCostCenters2CheckBox->setChecked(m_parametri.riportaCC2);
    carryCostCenters3CheckBox->setChecked(m_parametri.riportaCC3);
    // The first line follows a new profit or loss until the user changes it.
    QString &primo = m_parametri.importiRipartizione[0];
    if (primo.isEmpty() || primo == m_parametri.utileDaRipartire)
        primo = m_importo;
    if (!m_importo.isEmpty())
        totalAmountToAllocateLineEdit->setText(CStringNumero::ConvSNumToLocal(m_importo));
    for (int i = 0; i < N; ++i)
        accountToAllocateCombobox[i]->setCurrentIndex(
            m_modelloConti->korFindRowFromKey(m_parametri.contiRipartizione[i]));
    AggiornaDatiDialog_Importi();
    AggiornaDatiDialog_Totale();
    m_riempimento = prima;
}

void DlgDoppiaRiportaSaldi::AggiornaDatiDialog_Importi()
{
    const bool prima = m_riempimento;
    m_riempimento = true;
    for (int i = 0; i < N; ++i) {
        const QString testo = CStringNumero::ConvSNumToLocal(m_parametri.importiRipartizione[i]);
        // Writing the same text again would still move the cursor and clear the field's undo
        // history.
        if (amountToAllocateLineEdit[i]->text() != testo)
            amountToAllocateLineEdit[i]->setText(testo);
    }
    m_riempimento = prima;
}

void DlgDoppiaRiportaSaldi::AggiornaDatiDialog_Totale()
{
    const CArrotonda arrotonda = Arrotonda();
    QString resto = m_importo;
    for (int i = 0; i < N; ++i) {
        if (!m_parametri.contiRipartizione[i].isEmpty())
            resto =
                CStringNumero::ImportoSottrae(resto, m_parametri.importiRipartizione[i], arrotonda);
    }
    amountRemainingToAllocate->setText(CStringNumero::ConvSNumToLocal(resto));
    labelRemainingToAllocate->setStyleSheet(CStringNumero::ImportoGetSign(resto) != 0
                                                ? QStringLiteral("QLabel {color:red}")
                                                : QString());
}

// Runs when an amount field is left or Enter is pressed, and writes the stored amounts back. Where
// amounts are rounded to two decimals, a typed 10.004 is then shown as 10.00. That rewrite happens
// under m_riempimento and doesn't trigger AggiornaTotale, so the remainder is refreshed here.
void DlgDoppiaRiportaSaldi::AggiornaImporti()
{
    if (m_riempimento)
        return;
    LeggiDatiDialog();
    AggiornaDatiDialog_Importi();
    AggiornaDatiDialog_Totale();
}

// Runs at each keystroke in an amount and at each change of account. It leaves the amount fields
// alone, as reformatting them now would disturb the user's typing.
void DlgDoppiaRiportaSaldi::AggiornaTotale()
{
    if (m_riempimento)
        return;
    LeggiDatiDialog();
    AggiornaDatiDialog_Totale();
}

// Copies all the widgets into m_parametri, including those of a disabled allocation. The result is
// true even if an amount remains to be allocated.
bool DlgDoppiaRiportaSaldi::LeggiDatiDialog()
{
    m_parametri.riportaBilancio = carryBalanceSheetCheckBox->isChecked();
    m_parametri.riportaContoEconomico = carryProfitLossStatementCheckBox->isChecked();
    m_parametri.riportaFuoriBilancio = carryOffBalanceSheetCheckBox->isChecked();
    m_parametri.riportaCC1 = carryCostCenters1CheckBox->isChecked();
    m_parametri.riportaCC2 = carryCostCenters2CheckBox->isChecked();
    m_parametri.riportaCC3 = carryCostCenters3CheckBox->isChecked();
    const CArrotonda arrotonda = Arrotonda();
    for (int i = 0; i < N; ++i) {
        m_parametri.contiRipartizione[i] =
            m_modelloConti->korGetKey(accountToAllocateCombobox[i]->currentIndex());
        const QString testo = amountToAllocateLineEdit[i]->text().trimmed();
        QString importo;
        // Blank and zero amounts are both stored as an empty string. In the first line, an empty
        // string makes the next AggiornaDatiDialog propose the whole m_importo again.
        if (!testo.isEmpty()) {
            importo = CStringNumero::ConvLocalToSNum(testo);
            importo = CStringNumero::ImportoGetSign(importo) == 0
                          ? QString()
                          : CStringNumero::ArrotondaSNum(importo, arrotonda);
        }
        m_parametri.importiRipartizione[i] = importo;
    }
    m_parametri.ripartisciUtile = m_parametri.riportaBilancio && !m_parametri.riportaContoEconomico;
    return true;
}

// Reads first, because AbilitaRipartizione decides from m_parametri and would otherwise use the
// state before the click.
void DlgDoppiaRiportaSaldi::CmCheckBoxClick()
{
    if (m_riempimento)
        return;
    LeggiDatiDialog();
    AbilitaRipartizione();
}

// Allocation applies when the balance sheet is carried forward without the profit and loss
// statement. Ticking both, or neither, disables the lines but keeps their accounts and amounts.
// The condition is the same as in LeggiDatiDialog, and the two must stay alike.
void DlgDoppiaRiportaSaldi::AbilitaRipartizione()
{
    m_parametri.ripartisciUtile = m_parametri.riportaBilancio && !m_parametri.riportaContoEconomico;
    const bool abilita = m_parametri.ripartisciUtile != 0;
    allocateGroupBox->setEnabled(abilita);
    for (int i = 0; i < N; ++i) {
        accountToAllocateCombobox[i]->setEnabled(abilita);
        amountToAllocateLineEdit[i]->setEnabled(abilita);
    }
}
