/*
 * Builds the settings dialog for customers or suppliers from two tab pages that edit the same
 * ClientiFornitori_Parametri through a pointer, without a copy. Each page creates its widgets,
 * loads them from the record in AggiornaDatiDialog and writes them back in LeggiDatiDialog. The
 * pages write different fields, so the order in which they are stored does not matter. The second
 * page also checks its rounding value in ValuesValid and ValuesErrors, which has to happen before
 * it is stored. With a null record the pages can still be built, but they load and store nothing.
 */
#include "ui/korapp/reportdialogs/dlgimpostazioniclientifornitori.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Qt clamps a value set outside the range. With the limit of 360 used for the payment term, a
// stored 400 would show as 360, and the next LeggiDatiDialog would store 360.
QSpinBox *Spin(QWidget *genitore, const char *nome, int massimo)
{
    auto *spin = new QSpinBox(genitore);
    spin->setObjectName(QLatin1String(nome));
    spin->setRange(0, massimo);
    return spin;
}

// The label gets a parent but no place in a layout, which is left to the caller.
QLabel *Etichetta(const QString &testo, QWidget *genitore, const char *nome)
{
    auto *etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(QLatin1String(nome));
    return etichetta;
}

} // namespace

TabImpostazioniClientiFornitori::TabImpostazioniClientiFornitori(
    ContBase *conta, ClientiFornitori_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabImpostazioniClientiFornitori"));
    setWindowTitle(tr("General"));
    resize(345, 294);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *conti = new QVBoxLayout();
    conti->setObjectName(QStringLiteral("verticalLayout_2"));
    QLabel *accountsLabel = Etichetta(tr("&Group or account"), this, "accountsLabel");
    accountsComboBox = new QComboBox(this);
    accountsComboBox->setObjectName(QStringLiteral("accountsComboBox"));
    accountsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The & in a label's text marks a shortcut key, which moves the focus to the label's buddy.
    accountsLabel->setBuddy(accountsComboBox);
    conti->addWidget(accountsLabel);
    conti->addWidget(accountsComboBox);
    layout->addLayout(conti);

    auto *anni = new QHBoxLayout();
    anni->setObjectName(QStringLiteral("horizontalLayout_2"));
    QLabel *anniLabel =
        Etichetta(tr("&Include transactions from previous"), this, "includePreviousYearLabel");
    includePreviousYearSpinBox = Spin(this, "includePreviousYearSpinBox", 10);
    anniLabel->setBuddy(includePreviousYearSpinBox);
    anni->addWidget(anniLabel);
    anni->addWidget(includePreviousYearSpinBox);
    anni->addWidget(Etichetta(tr("year(s)"), this, "includePreviousYearLabel2"));
    anni->addStretch(1);
    layout->addLayout(anni);

    auto *pagamenti = new QGroupBox(tr("Payments"), this);
    pagamenti->setObjectName(QStringLiteral("groupBox"));
    auto *griglia = new QGridLayout(pagamenti);
    griglia->setObjectName(QStringLiteral("gridLayout"));
    // A row holds three object names and two visible texts. The names are fixed literals, while
    // the texts come from tr at run time and so need a QString.
    const struct
    {
        const char *etichetta;
        const char *spin;
        const char *dopo;
        QString testo;
        QString testoDopo;
    } righe[] = {
        {"paymentTermLabel",
         "paymentTermSpinBox",
         "paymentTermLabel2",
         tr("Invoices are &due"),
         tr("day(s) after receipt")},
        {"firstReminderLabel",
         "firstReminderSpinBox",
         "firstReminderLabel2",
         tr("&1. reminder"),
         tr("days after due date")},
        {"secondReminderLabel",
         "secondReminderSpinBox",
         "secondReminderLabel2",
         tr("&2. reminder"),
         tr("days after 1. reminder")},
        {"thirdReminderLabel",
         "thirdReminderSpinBox",
         "thirdReminderLabel2",
         tr("&3. reminder"),
         tr("days after 2. reminder")},
    };
    for (int i = 0; i < 4; ++i) {
        QLabel *etichetta = Etichetta(righe[i].testo, pagamenti, righe[i].etichetta);
        QSpinBox *spin = Spin(pagamenti, righe[i].spin, 360);
        QLabel *dopo = Etichetta(righe[i].testoDopo, pagamenti, righe[i].dopo);
        etichetta->setBuddy(spin);
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(spin, i, 1);
        griglia->addWidget(dopo, i, 2);
        if (i == 0) {
            paymentTermSpinBox = spin;
            // The 30 days remain only when there is no record; otherwise AggiornaDatiDialog
            // overwrites them at the end of the constructor.
            spin->setValue(30);
        } else {
            // The reminder terms are neither shown nor read.
            etichetta->hide();
            spin->hide();
            dopo->hide();
        }
    }
    layout->addWidget(pagamenti);
    layout->addStretch(1);
    setTabOrder(accountsComboBox, includePreviousYearSpinBox);

    // The order matters: the list is built first, then the model is filled from it, and only then
    // can a key be turned into a row.
    CreaListaContiGruppi();
    m_modello = new KorPairModel(this);
    m_modello->korFillListaCc(m_lista);
    accountsComboBox->setModel(m_modello);
    accountsComboBox->setModelColumn(1);
    // The stored group is selected only here, since AggiornaDatiDialog does not touch this combo
    // box. With a null record, -1 leaves it without a selection.
    accountsComboBox->setCurrentIndex(
        m_parametri ? m_modello->korFindRowFromKey(m_parametri->csGruppo) : -1);
    AggiornaDatiDialog();
}

// Fills m_lista only; the constructor passes it on to the model. Without a document or an accounts
// table it returns early and m_lista stays as it was.
void TabImpostazioniClientiFornitori::CreaListaContiGruppi()
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    if (!tabella)
        return;
    ListaConti lista;
    // The empty account goes in before the real ones, so the user can also choose no account.
    lista.AggiungiConto(QString());
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    lista.CreaListaConti(tabella, filtro);
    // Groups without their "Gr=" prefix.
    FiltroListaConti gruppi;
    // The groups get a fresh filter, so the account and cost centre options set above do not apply
    // to them.
    lista.CreaListaGruppi(tabella, gruppi, false);
    m_lista = lista.lista;
    // The last entry added is blank too, with fields 1 and 3 set to empty strings.
    ContCampo vuoto;
    vuoto.SetValore(1, QString());
    vuoto.SetValore(3, QString());
    m_lista.Aggiungi(vuoto);
}

void TabImpostazioniClientiFornitori::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    // The flag and the number of years share one spin box, where 0 stands for a flag that is off.
    // A stored 5 with the flag off therefore shows as 0.
    const auto &journal = m_parametri->journalParam;
    includePreviousYearSpinBox->setValue(journal.includiAnnoPrecedente ? journal.maxNrAnniPrecedenti
                                                                       : 0);
    paymentTermSpinBox->setValue(m_parametri->csScadenzaFattureInGiorni);
}

bool TabImpostazioniClientiFornitori::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    // The single value is split again: 3 stores three years with the flag on, while 0 stores zero
    // years with the flag off. A number that was kept while the flag was off is thus replaced by
    // 0.
    m_parametri->journalParam.maxNrAnniPrecedenti = includePreviousYearSpinBox->value();
    m_parametri->journalParam.includiAnnoPrecedente = includePreviousYearSpinBox->value() > 0;
    // Clearing first means that a combo box without a current row stores an empty group instead of
    // keeping the old one.
    m_parametri->csGruppo.clear();
    const int riga = accountsComboBox->currentIndex();
    if (riga >= 0)
        m_parametri->csGruppo = m_modello->korGetKey(riga);
    m_parametri->csScadenzaFattureInGiorni = paymentTermSpinBox->value();
    return true;
}

TabImpostazioniClientiFornitori2::TabImpostazioniClientiFornitori2(
    ContBase *conta, ClientiFornitori_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabImpostazioniClientiFornitori2"));
    setWindowTitle(tr("Advanced"));
    resize(296, 291);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // The helper adds only the label to the layout and returns the edit field unplaced. This lets
    // the rounding field go into a row of its own with a stretch, while the other two span the
    // full width.
    const auto campo = [&](QLabel *etichetta, const char *nome) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(nome));
        etichetta->setBuddy(edit);
        layout->addWidget(etichetta);
        return edit;
    };
    commandLineEdit = campo(Etichetta(tr("&Link to the invoice document"), this, "commandLabel"),
                            "commandLineEdit");
    layout->addWidget(commandLineEdit);
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    // The label shows this payment text in brackets, next to the field for the alternative.
    // Without a document the language module passed on is null.
    const QString pagamento =
        ClientiFornitoriText(ClientiFornitoriText::TXT_DESCRIPTIONPREFIXFORPAYMENT)
            .GetText(cartella ? cartella->GetLangModule() : nullptr);
    QLabel *altTextPaymentLabel =
        Etichetta(tr("&Alternative text for autocomplete payment") + QStringLiteral(" (")
                      + pagamento + QLatin1Char(')'),
                  this,
                  "altTextPaymentLabel");
    altTextPaymentLineEdit = campo(altTextPaymentLabel, "altTextPaymentLineEdit");
    layout->addWidget(altTextPaymentLineEdit);
    QLabel *arrotondaLabel =
        Etichetta(tr("&Invoice rounding (base currency)"), this, "invoiceTotalRoundingLabel");
    invoiceTotalRoundingLineEdit = campo(arrotondaLabel, "invoiceTotalRoundingLineEdit");
    auto *riga = new QHBoxLayout();
    riga->setObjectName(QStringLiteral("horizontalLayout"));
    riga->addWidget(invoiceTotalRoundingLineEdit);
    riga->addStretch(1);
    layout->addLayout(riga);
    disableAutocompleteCheckBox = new QCheckBox(tr("Di&sable autocomplete of invoice data"), this);
    disableAutocompleteCheckBox->setObjectName(QStringLiteral("disableAutocompleteCheckBox"));
    layout->addWidget(disableAutocompleteCheckBox);
    auto *avviso = new QCheckBox(tr("&Warn about duplicate numbers from same customer"), this);
    avviso->setObjectName(QStringLiteral("warnDuplicatedCheckBox"));
    avviso->setEnabled(false);
    avviso->hide();
    layout->addWidget(avviso);
    layout->addStretch(1);
    setTabOrder(commandLineEdit, altTextPaymentLineEdit);
    setTabOrder(altTextPaymentLineEdit, invoiceTotalRoundingLineEdit);
    AggiornaDatiDialog();
}

void TabImpostazioniClientiFornitori2::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    commandLineEdit->setText(m_parametri->csCommandLineOpenDocInvoice);
    altTextPaymentLineEdit->setText(m_parametri->csTestoRegistrazioniPagamento);
    // The record keeps the rounding in the program's own number form, so it is converted to the
    // local form for display and back in LeggiDatiDialog.
    invoiceTotalRoundingLineEdit->setText(
        CStringNumero::ConvSNumToLocal(m_parametri->csArrotondamentoFatturaDivisaBase));
    disableAutocompleteCheckBox->setChecked(m_parametri->autoCompleteInvoiceDataIsDisabled);
}

// An empty field or one with only spaces passes, so the rounding is optional.
bool TabImpostazioniClientiFornitori2::ValuesValid()
{
    // The invoice totals read the rounding as a number.
    const QString testo = invoiceTotalRoundingLineEdit->text().trimmed();
    if (testo.isEmpty())
        return true;
    const QString numero = CStringNumero::ConvLocalToSNum(testo);
    // The typed text is known not to be empty at this point, so an empty conversion result means
    // that it could not be read as a number.
    return !numero.isEmpty() && CDecimal::IsStringNumberValid(numero);
}

// Follows ValuesValid: an empty list when the value passes, otherwise one error that carries the
// text as typed.
ListaErroriTab TabImpostazioniClientiFornitori2::ValuesErrors()
{
    if (ValuesValid())
        return {};
    return {ErroreTab(AppMsg(AppMsg::ERR_VALNUMERICO), invoiceTotalRoundingLineEdit->text())};
}

// Does no check of its own and converts whatever is in the rounding field, so ValuesValid should
// have passed before.
bool TabImpostazioniClientiFornitori2::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    m_parametri->csCommandLineOpenDocInvoice = commandLineEdit->text();
    m_parametri->csTestoRegistrazioniPagamento = altTextPaymentLineEdit->text();
    m_parametri->csArrotondamentoFatturaDivisaBase =
        CStringNumero::ConvLocalToSNum(invoiceTotalRoundingLineEdit->text());
    m_parametri->autoCompleteInvoiceDataIsDisabled = disableAutocompleteCheckBox->isChecked();
    return true;
}

DlgImpostazioniClientiFornitori::DlgImpostazioniClientiFornitori(
    ContBase *conta, ClientiFornitori_Parametri *parametri, QWidget *parent)
    : DlgTabBase(parent)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgImpostazioniClientiFornitori"));
    // TitoloDialog reads m_parametri, which the initializer list has already set.
    setWindowTitle(TitoloDialog());
    auto *generale = new TabImpostazioniClientiFornitori(conta, parametri, this);
    // The page sets its window title in its constructor, and that title is reused as the tab
    // title.
    AggiungiTabConTitolo(generale, generale->windowTitle());
    auto *avanzate = new TabImpostazioniClientiFornitori2(conta, parametri, this);
    AggiungiTabConTitolo(avanzate, avanzate->windowTitle());
}

// A null record gets the customers title.
QString DlgImpostazioniClientiFornitori::TitoloDialog()
{
    return m_parametri && m_parametri->IsFornitori() ? tr("Suppliers Settings")
                                                     : tr("Customers Settings");
}
