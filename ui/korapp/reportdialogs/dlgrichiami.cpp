/*
 * Puts the settings of payment reminders into a tabbed dialog: an options page built here, then
 * margins and read-only texts. The options page creates its widgets, fills the customer list and
 * loads two records, and LeggiDatiDialog later copies the widgets back into the same records. The
 * customer list must be filled before that reading, because the chosen row becomes an account key
 * through the list's model. Three radio buttons stand for two booleans, so loading and reading
 * have to keep the same mapping.
 */
#include "ui/korapp/reportdialogs/dlgrichiami.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "system/contcampo.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportpages/tabmargini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Upper limit of each reminder spin box. A stored 400 is shown as 360, and 360 is what
// LeggiDatiDialog then writes back.
constexpr int kGiorniMassimi = 360;

// Returns the object with its own type, so a widget or layout can be created, named and assigned
// in one expression.
template<class T>
T *Nominato(T *oggetto, const char *nome)
{
    oggetto->setObjectName(QLatin1String(nome));
    return oggetto;
}

} // namespace

// Either record may be null: the page then keeps the defaults set here for that record's widgets,
// and LeggiDatiDialog skips it.
TabRichiami::TabRichiami(ContBase *conta,
                         Richiami_Parametri *richiami,
                         ClientiFornitori_Parametri *clienti,
                         QWidget *parent)
    : TabWidgetBase(parent)
    , m_conta(conta)
    , m_richiami(richiami)
    , m_clienti(clienti)
{
    setObjectName(QStringLiteral("TabRichiami"));
    setWindowTitle(tr("Options"));
    resize(343, 478);
    auto *layout = Nominato(new QVBoxLayout(this), "verticalLayout_6");

    singleCustomerGroupBox =
        Nominato(new QGroupBox(tr("&Only customer"), this), "singleCustomerGroupBox");
    // A checkable group box disables its children while unchecked, so the combo box follows the
    // filter without a slot of its own.
    singleCustomerGroupBox->setCheckable(true);
    singleCustomerGroupBox->setChecked(false);
    auto *clienteLayout = Nominato(new QVBoxLayout(singleCustomerGroupBox), "verticalLayout");
    auto *rigaCliente = Nominato(new QHBoxLayout(), "horizontalLayout");
    rigaCliente->addSpacerItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    singleCustomerComboBox =
        Nominato(new QComboBox(singleCustomerGroupBox), "singleCustomerComboBox");
    singleCustomerComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rigaCliente->addWidget(singleCustomerComboBox);
    clienteLayout->addLayout(rigaCliente);
    layout->addWidget(singleCustomerGroupBox);

    auto *stampa = Nominato(new QGroupBox(tr("Print"), this), "groupBox");
    auto *stampaLayout = Nominato(new QVBoxLayout(stampa), "verticalLayout_5");
    openInvoicesRadioButton =
        Nominato(new QRadioButton(tr("Open in&voices"), stampa), "openInvoicesRadioButton");
    // Default for a null clienti; otherwise AggiornaDatiDialog chooses. The three buttons exclude
    // each other because they share the parent stampa.
    openInvoicesRadioButton->setChecked(true);
    overdueInvoicesRadioButton = Nominato(new QRadioButton(tr("Only over&due invoices"), stampa),
                                          "overdueInvoicesRadioButton");
    balanceDetailRadioButton = Nominato(new QRadioButton(tr("C&ustomer balance detail"), stampa),
                                        "balanceDetailRadioButton");
    stampaLayout->addWidget(openInvoicesRadioButton);
    stampaLayout->addWidget(overdueInvoicesRadioButton);
    stampaLayout->addWidget(balanceDetailRadioButton);
    layout->addWidget(stampa);

    auto *includi = Nominato(new QGroupBox(tr("Include in printout"), this), "includeGroupBox");
    auto *includiLayout = Nominato(new QVBoxLayout(includi), "verticalLayout_2");
    pageHeadingCheckBox =
        Nominato(new QCheckBox(tr("&Page heading"), includi), "pageHeadingCheckBox");
    summaryTableCheckBox =
        Nominato(new QCheckBox(tr("&Summary table"), includi), "summaryTableCheckBox");
    includiLayout->addWidget(pageHeadingCheckBox);
    includiLayout->addWidget(summaryTableCheckBox);
    layout->addWidget(includi);

    auto *richiamiBox = Nominato(new QGroupBox(tr("Reminders"), this), "reminderGroupBox");
    auto *richiamiLayout = Nominato(new QVBoxLayout(richiamiBox), "verticalLayout_3");
    auto *griglia = Nominato(new QGridLayout(), "gridLayout");
    // One entry per reminder level, in grid row order: object names, texts and the address of the
    // member that receives the spin box. The address lets a single loop build the rows and still
    // fill three separate members.
    const struct
    {
        const char *etichetta, *spin, *etichetta2;
        QString testo, testo2;
        QSpinBox **campo;
    } righe[] = {
        {"firstReminderLabel",
         "firstReminderSpinBox",
         "firstReminderLabel2",
         tr("&1. reminder is sent"),
         tr("day(s) after due date"),
         &firstReminderSpinBox},
        {"secondReminderLabel",
         "secondReminderSpinBox",
         "secondReminderLabel2",
         tr("&2. reminder is sent"),
         tr("day(s) after 1. reminder"),
         &secondReminderSpinBox},
        {"thirdReminderLabel",
         "thirdReminderSpinBox",
         "thirdReminderLabel2",
         tr("&3. reminder is sent"),
         tr("day(s) after 2. reminder"),
         &thirdReminderSpinBox},
    };
    int r = 0;
    for (const auto &riga : righe) {
        auto *etichetta = Nominato(new QLabel(riga.testo, richiamiBox), riga.etichetta);
        auto *spin = Nominato(new QSpinBox(richiamiBox), riga.spin);
        // The days count from the previous step, not all from the due date: 30, 10 and 10 put the
        // third reminder 50 days after the due date.
        spin->setRange(0, kGiorniMassimi);
        spin->setValue(0);
        // With the buddy set, the digit marked by & in the label works as a shortcut that moves
        // the focus to the spin box.
        etichetta->setBuddy(spin);
        griglia->addWidget(etichetta, r, 0);
        griglia->addWidget(spin, r, 1);
        griglia->addWidget(Nominato(new QLabel(riga.testo2, richiamiBox), riga.etichetta2), r, 2);
        griglia->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), r, 3);
        *riga.campo = spin;
        ++r;
    }
    richiamiLayout->addLayout(griglia);
    layout->addWidget(richiamiBox);

    auto *dopo = Nominato(new QGroupBox(tr("After printout"), this), "afterPrintoutGroupBox");
    auto *dopoLayout = Nominato(new QVBoxLayout(dopo), "verticalLayout_4");
    reminderTransactionsCheckBox = Nominato(
        new QCheckBox(tr("&Create reminder transactions"), dopo), "reminderTransactionsCheckBox");
    dopoLayout->addWidget(reminderTransactionsCheckBox);
    layout->addWidget(dopo);
    layout->addStretch(1);

    // The tab sequence, linked pair by pair: 11 widgets need 10 calls, hence the loop from 1. A
    // new widget must be entered here at its place to be reached in order.
    QWidget *ordine[] = {singleCustomerGroupBox,
                         singleCustomerComboBox,
                         openInvoicesRadioButton,
                         overdueInvoicesRadioButton,
                         balanceDetailRadioButton,
                         pageHeadingCheckBox,
                         summaryTableCheckBox,
                         firstReminderSpinBox,
                         secondReminderSpinBox,
                         thirdReminderSpinBox,
                         reminderTransactionsCheckBox};
    for (size_t i = 1; i < sizeof(ordine) / sizeof(ordine[0]); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // The combo box gets its model and its stored customer here; AggiornaDatiDialog does not touch
    // it.
    CreaListaClienti();
    AggiornaDatiDialog();
}

void TabRichiami::CreaListaClienti()
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    KDTabDati *conti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    // Leaves m_modello null and the combo box without entries, a case LeggiDatiDialog allows for.
    // Past this point m_conta is known to be set, since conti was obtained through it.
    if (!conti || !m_clienti || m_clienti->csGruppo.isEmpty())
        return;
    ListaConti lista;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    filtro.separatoreTab = false;
    lista.CreaListaConti(conti, filtro);
    // Starts from an empty list, so that a further call does not append to the earlier entries.
    m_listaClienti = ListaContCampo();
    for (int i = 0; i < lista.lista.Count(); ++i) {
        // The full list is narrowed afterwards: an entry stays only if the account in its value 1
        // belongs to the customers' group.
        if (m_conta->IsContoInGruppo(lista.lista.At(i).GetValore(1), m_clienti->csGruppo))
            m_listaClienti.Aggiungi(lista.lista.At(i));
    }
    m_modello = new KorPairModel(this);
    m_modello->korFillListaCc(m_listaClienti);
    singleCustomerComboBox->setModel(m_modello);
    singleCustomerComboBox->setModelColumn(1);
    // Has to follow setModel, which makes QComboBox select a row by itself and would replace the
    // stored customer.
    singleCustomerComboBox->setCurrentIndex(
        m_modello->korFindRowFromKey(m_clienti->csSingoloConto));
}

void TabRichiami::AggiornaDatiDialog()
{
    if (m_clienti) {
        singleCustomerGroupBox->setChecked(m_clienti->filtraSingoloConto);
        // The spin boxes clamp to their range.
        firstReminderSpinBox->setValue(m_clienti->csPrimoTermineRichiamoInGiorni);
        secondReminderSpinBox->setValue(m_clienti->csSecondoTermineRichiamoInGiorni);
        thirdReminderSpinBox->setValue(m_clienti->csTerzoTermineRichiamoInGiorni);
        // stampaEstratto is tested first and wins if both flags are set. Such a record is shown as
        // balance detail, and reading it back stores stampaEstratto true and soloFattureScadute
        // false.
        if (m_clienti->stampaEstratto)
            balanceDetailRadioButton->setChecked(true);
        else if (m_clienti->soloFattureScadute)
            overdueInvoicesRadioButton->setChecked(true);
        else
            openInvoicesRadioButton->setChecked(true);
    }
    if (m_richiami) {
        summaryTableCheckBox->setChecked(m_richiami->stampaTabellaRiepilogo);
        pageHeadingCheckBox->setChecked(m_richiami->stampaIntestazionePagina);
        reminderTransactionsCheckBox->setChecked(m_richiami->creaRegistrazioniRichiami);
    }
}

bool TabRichiami::LeggiDatiDialog()
{
    if (m_clienti) {
        m_clienti->filtraSingoloConto = singleCustomerGroupBox->isChecked();
        const int riga = singleCustomerComboBox->currentIndex();
        // The account is stored even while the group box is unchecked; filtraSingoloConto tells
        // whether the filter is on. Without a model or a selected row the key becomes an empty
        // string.
        m_clienti->csSingoloConto =
            (m_modello && riga >= 0) ? m_modello->korGetKey(riga) : QString();
        m_clienti->csPrimoTermineRichiamoInGiorni = firstReminderSpinBox->value();
        m_clienti->csSecondoTermineRichiamoInGiorni = secondReminderSpinBox->value();
        m_clienti->csTerzoTermineRichiamoInGiorni = thirdReminderSpinBox->value();
        m_clienti->soloFattureScadute = overdueInvoicesRadioButton->isChecked();
        // Uses the flag written just above, so the two can never both be true. With open invoices
        // selected both are false, which AggiornaDatiDialog turns back into the same button.
        m_clienti->stampaEstratto =
            !m_clienti->soloFattureScadute && balanceDetailRadioButton->isChecked();
    }
    if (m_richiami) {
        m_richiami->stampaTabellaRiepilogo = summaryTableCheckBox->isChecked();
        m_richiami->stampaIntestazionePagina = pageHeadingCheckBox->isChecked();
        m_richiami->creaRegistrazioniRichiami = reminderTransactionsCheckBox->isChecked();
    }
    // There is no validation, so the page never refuses its data.
    return true;
}

DlgRichiami::DlgRichiami(ContBase *conta,
                         Richiami_Parametri *richiami,
                         ClientiFornitori_Parametri *clienti,
                         QWidget *parent)
    : DlgTabBase(parent)
{
    setObjectName(QStringLiteral("DlgRichiami"));
    // A virtual call in a constructor runs this class's version, even if a derived class overrides
    // TitoloDialog.
    setWindowTitle(TitoloDialog());
    AggiungiTab(new TabRichiami(conta, richiami, clienti, this));
    // The margins and texts pages take addresses of fields inside the record, so without it the
    // dialog has the options page only.
    if (!richiami)
        return;
    AggiungiTab(new TabMargini(&richiami->ccMargini, this));
    auto *testi = new TabTesti(&richiami->ccTestiOri, &richiami->ccTesti, this);
    testi->SetModificabile(false);
    // The letters' texts are shown only: no value can be edited either.
    testi->GetTable()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AggiungiTab(testi);
}

QString DlgRichiami::TitoloDialog()
{
    return tr("Payment Reminders");
}
