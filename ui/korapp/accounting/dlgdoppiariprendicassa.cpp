#include "ui/korapp/accounting/dlgdoppiariprendicassa.h"

#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"
#include "ui/korapp/reportpages/periodoadvancedselector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

DlgDoppiaRiprendiCassa::DlgDoppiaRiprendiCassa(CD_RiprendiCassa_Parametri *parametri,
                                               const KorPairModel *conti,
                                               const KorPairModel *documenti,
                                               QWidget *parent,
                                               const ContBase *conta)
    : DlgBase(parent)
    , m_parametri(parametri)
    , m_conti(conti)
    , m_documenti(documenti)
    , m_conta(conta)
{
    setObjectName(QStringLiteral("DlgDoppiaRiprendiCassa"));
    setWindowTitle(tr("Import cash/bank transactions"));
    resize(390, 394);

    auto *layout = new QVBoxLayout(this);
    auto *contabilita = new QGroupBox(tr("In accounting"), this);
    contabilita->setObjectName(QStringLiteral("completeTransactionsGroupBox"));
    auto *grigliaConta = new QGridLayout(contabilita);
    auto *destAccountLabel = new QLabel(tr("Destination accoun&t"), contabilita);
    destAccountLabel->setObjectName(QStringLiteral("destAccountLabel"));
    destAccountComboBox = new QComboBox(contabilita);
    destAccountComboBox->setObjectName(QStringLiteral("destAccountComboBox"));
    destAccountLabel->setBuddy(destAccountComboBox);
    auto *startDocLabel = new QLabel(tr("Initial document &number"), contabilita);
    startDocLabel->setObjectName(QStringLiteral("startDocLabel"));
    startDocComboBox = new QComboBox(contabilita);
    startDocComboBox->setObjectName(QStringLiteral("startDocComboBox"));
    startDocComboBox->setEditable(true);
    startDocLabel->setBuddy(startDocComboBox);
    grigliaConta->addWidget(destAccountLabel, 0, 0);
    grigliaConta->addWidget(destAccountComboBox, 0, 1);
    grigliaConta->addWidget(startDocLabel, 1, 0);
    grigliaConta->addWidget(startDocComboBox, 1, 1);
    layout->addWidget(contabilita);

    auto *selezione = new QGroupBox(tr("Select transactions"), this);
    selezione->setObjectName(QStringLiteral("selectTransactionsGroupBox"));
    auto *grigliaSel = new QGridLayout(selezione);
    periodMonthComboBox = new QComboBox(selezione);
    periodMonthComboBox->setObjectName(QStringLiteral("periodMonthComboBox"));
    periodYearComboBox = new QComboBox(selezione);
    periodYearComboBox->setObjectName(QStringLiteral("periodYearComboBox"));
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(periodMonthComboBox, 2);
    periodo->addWidget(periodYearComboBox, 1);
    grigliaSel->addLayout(periodo, 0, 0, 1, 2);
    auto *startDateLabel = new QLabel(tr("&Start date (inclusive)"), selezione);
    startDateLabel->setObjectName(QStringLiteral("startDateLabel"));
    startDateEdit = new QLineEdit(selezione);
    startDateEdit->setObjectName(QStringLiteral("startDateEdit"));
    startDateLabel->setBuddy(startDateEdit);
    auto *endDateLabel = new QLabel(tr("&End date (inclusive)"), selezione);
    endDateLabel->setObjectName(QStringLiteral("endDateLabel"));
    endDateEdit = new QLineEdit(selezione);
    endDateEdit->setObjectName(QStringLiteral("endDateEdit"));
    endDateLabel->setBuddy(endDateEdit);
    grigliaSel->addWidget(startDateLabel, 1, 0);
    grigliaSel->addWidget(startDateEdit, 1, 1);
    grigliaSel->addWidget(endDateLabel, 2, 0);
    grigliaSel->addWidget(endDateEdit, 2, 1);
    layout->addWidget(selezione);

    auto *gruppi = new QGroupBox(tr("Group transactions"), this);
    gruppi->setObjectName(QStringLiteral("groupBox"));
    auto *grigliaGruppi = new QGridLayout(gruppi);
    auto radio = [gruppi](const char *nome, const QString &testo) {
        auto *r = new QRadioButton(testo, gruppi);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    groupNoneButton = radio("groupNoneButton", tr("&No period grouping"));
    groupByMonthRadioButton = radio("groupByMonthRadioButton", tr("&Monthly"));
    groupBySemesterRadioButton = radio("groupBySemesterRadioButton", tr("By Semes&ter"));
    groupByQuarterRadioButton = radio("groupByQuarterRadioButton", tr("&Quarterly"));
    groupByYearRadioButton = radio("groupByYearRadioButton", tr("&Yearly"));
    grigliaGruppi->addWidget(groupNoneButton, 0, 0);
    grigliaGruppi->addWidget(groupByMonthRadioButton, 1, 0);
    grigliaGruppi->addWidget(groupBySemesterRadioButton, 1, 1);
    grigliaGruppi->addWidget(groupByQuarterRadioButton, 2, 0);
    grigliaGruppi->addWidget(groupByYearRadioButton, 2, 1);
    oneTransactionPerAccountCheckBox = new QCheckBox(tr("O&ne transaction per account"), gruppi);
    oneTransactionPerAccountCheckBox->setObjectName(
        QStringLiteral("oneTransactionPerAccountCheckBox"));
    grigliaGruppi->addWidget(oneTransactionPerAccountCheckBox, 3, 0, 1, 2);
    layout->addWidget(gruppi);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    m_periodo = new PeriodoAdvancedSelector(
        startDateEdit, endDateEdit, periodMonthComboBox, periodYearComboBox, this);
    // The combos show the importer's models; they never change them.
    destAccountComboBox->setModel(const_cast<KorPairModel *>(m_conti));
    destAccountComboBox->setModelColumn(1);
    startDocComboBox->setModel(const_cast<KorPairModel *>(m_documenti));
    startDocComboBox->setModelColumn(0);
    AggiornaDatiDialog();

    connect(groupNoneButton, &QRadioButton::clicked, this, &DlgDoppiaRiprendiCassa::Cm_Tutti);
    connect(
        groupByMonthRadioButton, &QRadioButton::clicked, this, &DlgDoppiaRiprendiCassa::Cm_Mensile);
    connect(groupByQuarterRadioButton,
            &QRadioButton::clicked,
            this,
            &DlgDoppiaRiprendiCassa::Cm_Trimestrale);
    connect(groupBySemesterRadioButton,
            &QRadioButton::clicked,
            this,
            &DlgDoppiaRiprendiCassa::Cm_Semestrale);
    connect(
        groupByYearRadioButton, &QRadioButton::clicked, this, &DlgDoppiaRiprendiCassa::Cm_Annuale);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiaRiprendiCassa::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiaRiprendiCassa::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgDoppiaRiprendiCassa::helpRequested);
}

void DlgDoppiaRiprendiCassa::accept()
{
    // An unreadable date would drop its side of the period and take over every row.
    if (!m_periodo->DateLeggibili())
        return;
    LeggiDatiDialog();
    DlgBase::accept();
}

void DlgDoppiaRiprendiCassa::AggiornaDatiDialog()
{
    if (m_parametri->csDataInizio.isEmpty())
        m_parametri->csDataInizio = m_parametri->csDataInizioProposta;
    if (m_parametri->csDataFine.isEmpty())
        m_parametri->csDataFine = m_parametri->csDataFineProposta;
    m_periodo->ImpostaDate(
        m_parametri->csDataInizio, m_parametri->csDataFine, QString(), QString());
    SetRagruppamento();
    oneTransactionPerAccountCheckBox->setChecked(m_parametri->registrazionePerConto);
    const int riga = m_conti ? m_conti->korFindRowFromKey(m_parametri->csContoDestinazione) : -1;
    destAccountComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
    startDocComboBox->setCurrentIndex(0);
}

bool DlgDoppiaRiprendiCassa::LeggiDatiDialog()
{
    m_parametri->registrazionePerConto = oneTransactionPerAccountCheckBox->isChecked();
    const int riga = destAccountComboBox->currentIndex();
    QString conto = riga >= 0 && m_conti ? m_conti->korGetKey(riga).trimmed() : QString();
    // Account ids stay as typed only in files that keep lower case.
    if (!(m_conta && m_conta->GetDatiBaseConta().conContiMinuscolo))
        conto = conto.toUpper();
    m_parametri->csContoDestinazione = conto;
    m_parametri->csNumeroDocIniziale = startDocComboBox->currentText().trimmed();
    m_parametri->csDataInizio = m_periodo->GetDataInizio();
    m_parametri->csDataFine = m_periodo->GetDataFine();
    return true;
}

void DlgDoppiaRiprendiCassa::SetRagruppamento()
{
    QRadioButton *scelto = nullptr;
    switch (m_parametri->raggruppamento) {
    case 1:
        scelto = groupByMonthRadioButton;
        break;
    case 3:
        scelto = groupByQuarterRadioButton;
        break;
    case 6:
        scelto = groupBySemesterRadioButton;
        break;
    case 12:
        scelto = groupByYearRadioButton;
        break;
    default:
        break;
    }
    (scelto ? scelto : groupNoneButton)->setChecked(true);
    oneTransactionPerAccountCheckBox->setEnabled(scelto != nullptr);
}

void DlgDoppiaRiprendiCassa::Raggruppa(int mesi)
{
    m_parametri->raggruppamento = mesi;
    SetRagruppamento();
}

void DlgDoppiaRiprendiCassa::Cm_Tutti()
{
    Raggruppa(0);
}

void DlgDoppiaRiprendiCassa::Cm_Mensile()
{
    Raggruppa(1);
}

void DlgDoppiaRiprendiCassa::Cm_Trimestrale()
{
    Raggruppa(3);
}

void DlgDoppiaRiprendiCassa::Cm_Semestrale()
{
    Raggruppa(6);
}

void DlgDoppiaRiprendiCassa::Cm_Annuale()
{
    Raggruppa(12);
}
