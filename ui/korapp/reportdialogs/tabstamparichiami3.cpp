#include "ui/korapp/reportdialogs/tabstamparichiami3.h"

#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "system/contcampo.h"
#include "ui/korapp/reportdialogs/modelliapps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

template<class T>
T *Nominato(T *oggetto, const char *nome)
{
    oggetto->setObjectName(QLatin1String(nome));
    return oggetto;
}

} // namespace

TabStampaRichiami3::TabStampaRichiami3(ContBase *conta,
                                       StampaRichiami_Parametri *parametri,
                                       QWidget *parent)
    : QWizardPage(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabStampaRichiami3"));
    setWindowTitle(tr("General"));
    resize(319, 281);
    auto *layout = Nominato(new QVBoxLayout(this), "verticalLayout_2");

    templateGroupBox = Nominato(new QGroupBox(tr("Template"), this), "templateGroupBox");
    auto *modelliLayout = Nominato(new QVBoxLayout(templateGroupBox), "verticalLayout");
    auto *rigaModelli = Nominato(new QHBoxLayout(), "horizontalLayout");
    templateComboBox = Nominato(new QComboBox(templateGroupBox), "templateComboBox");
    templateComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    manageTemplatesButton =
        Nominato(new QPushButton(tr("&Manage apps..."), templateGroupBox), "manageTemplatesButton");
    rigaModelli->addWidget(templateComboBox);
    rigaModelli->addWidget(manageTemplatesButton);
    modelliLayout->addLayout(rigaModelli);
    auto *rigaRaggruppa = Nominato(new QHBoxLayout(), "horizontalLayout_6");
    rigaRaggruppa->addWidget(
        Nominato(new QLabel(tr("Create one statement per"), templateGroupBox), "label"));
    groupStatementComboBox = Nominato(new QComboBox(templateGroupBox), "groupStatementComboBox");
    rigaRaggruppa->addWidget(groupStatementComboBox);
    modelliLayout->addLayout(rigaRaggruppa);
    layout->addWidget(templateGroupBox);

    auto *includi = Nominato(new QGroupBox(tr("Include"), this), "groupBox_2");
    auto *includiLayout = Nominato(new QVBoxLayout(includi), "verticalLayout_5");
    includeOpenInvoiceCheckBox =
        Nominato(new QCheckBox(tr("&Open invoices"), includi), "includeOpenInvoiceCheckBox");
    includePayedInvoiceCheckBox =
        Nominato(new QCheckBox(tr("&Paid invoices"), includi), "includePayedInvoiceCheckBox");
    includeOpeningBalanceCheckBox =
        Nominato(new QCheckBox(tr("Opening &balance"), includi), "includeOpeningBalanceCheckBox");
    summaryCheckBox =
        Nominato(new QCheckBox(tr("Reminders' &summary"), includi), "summaryCheckBox");
    for (QCheckBox *box : {includeOpenInvoiceCheckBox,
                           includePayedInvoiceCheckBox,
                           includeOpeningBalanceCheckBox,
                           summaryCheckBox})
        includiLayout->addWidget(box);
    layout->addWidget(includi);
    layout->addSpacerItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QWidget *ordine[] = {templateComboBox,
                         manageTemplatesButton,
                         groupStatementComboBox,
                         includeOpenInvoiceCheckBox,
                         includePayedInvoiceCheckBox,
                         includeOpeningBalanceCheckBox,
                         summaryCheckBox};
    for (size_t i = 1; i < sizeof(ordine) / sizeof(ordine[0]); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    m_modelli = new ModelliApps(
        ModelliApps::TaskRichiami,
        templateComboBox,
        manageTemplatesButton,
        m_parametri,
        m_conta ? m_conta->GetCartella() : nullptr,
        this,
        [this] { AggiornaDatiDialog(); },
        [this] { LeggiControlli(); });
    // The grouping first: filling the page reads it.
    RiempiListaRaggruppamentoRichiami();
    InizializzaFiltri();

    connect(groupStatementComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabStampaRichiami3::CambiaRaggruppamento);
}

void TabStampaRichiami3::RiempiListaRaggruppamentoRichiami()
{
    ListaContCampo lista;
    ContCampo perFattura;
    perFattura.SetValore(3, tr("invoice"));
    lista.Aggiungi(perFattura);
    ContCampo perCliente;
    perCliente.SetValore(1, QStringLiteral("1"));
    perCliente.SetValore(3, tr("customer"));
    lista.Aggiungi(perCliente);
    auto *modello = new KorPairModel(this);
    modello->korFillListaCc(lista);
    const QSignalBlocker blocco(groupStatementComboBox);
    groupStatementComboBox->setModel(modello);
    groupStatementComboBox->setModelColumn(1);
    m_modelloRaggruppamento = modello;
    const QString chiave = m_parametri && m_parametri->raggruppamentoRichiami != 0
                               ? QString::number(m_parametri->raggruppamentoRichiami)
                               : QString();
    const int riga = modello->korFindRowFromKey(chiave);
    groupStatementComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
}

void TabStampaRichiami3::AggiornaDatiDialog()
{
    if (m_parametri) {
        includeOpenInvoiceCheckBox->setChecked(m_parametri->includiFattureAperte);
        includePayedInvoiceCheckBox->setChecked(m_parametri->includiFatturePagate);
        includeOpeningBalanceCheckBox->setChecked(m_parametri->includiAperture);
        summaryCheckBox->setChecked(m_parametri->stampaSommario);
    }
    const int riga = groupStatementComboBox->currentIndex();
    const QString chiave = (m_modelloRaggruppamento && riga >= 0)
                               ? m_modelloRaggruppamento->korGetKey(riga)
                               : QString();
    const bool perCliente = chiave.toInt() == StampaRichiami_Parametri::RaggruppaPerCliente;
    for (QCheckBox *box : {includeOpenInvoiceCheckBox,
                           includePayedInvoiceCheckBox,
                           includeOpeningBalanceCheckBox,
                           summaryCheckBox})
        box->setEnabled(perCliente);
    RiempiListaTemplates();
}

void TabStampaRichiami3::LeggiControlli()
{
    if (!m_parametri)
        return;
    m_modelli->LeggiScelta();
    const int riga = groupStatementComboBox->currentIndex();
    m_parametri->raggruppamentoRichiami = (m_modelloRaggruppamento && riga >= 0)
                                              ? m_modelloRaggruppamento->korGetKey(riga).toInt()
                                              : 0;
    m_parametri->includiFattureAperte = includeOpenInvoiceCheckBox->isChecked();
    m_parametri->includiFatturePagate = includePayedInvoiceCheckBox->isChecked();
    m_parametri->includiAperture = includeOpeningBalanceCheckBox->isChecked();
    m_parametri->stampaSommario = summaryCheckBox->isChecked();
}

bool TabStampaRichiami3::LeggiDatiDialog()
{
    LeggiControlli();
    return true;
}

void TabStampaRichiami3::CambiaRaggruppamento()
{
    if (m_parametri) {
        // An empty combo during a download keeps the stored app.
        const QString scelta = m_parametri->scriptFile;
        LeggiControlli();
        if (templateComboBox->count() == 0)
            m_parametri->scriptFile = scelta;
    }
    AggiornaDatiDialog();
}

void TabStampaRichiami3::InizializzaFiltri()
{
    m_modelli->InizializzaFiltri();
}

void TabStampaRichiami3::DownloadFiltri()
{
    m_modelli->DownloadFiltri();
}

void TabStampaRichiami3::DownloadFiltriCompletato()
{
    m_modelli->DownloadFiltriCompletato();
}

void TabStampaRichiami3::GestisciFiltri()
{
    m_modelli->GestisciFiltri();
}

void TabStampaRichiami3::RiempiListaTemplates()
{
    m_modelli->RiempiListaTemplates();
}
