/*
 * Offers four independent options for an import of accounts, one of which can be hidden by the
 * caller. The constructor builds the widgets and fills them from m_parametri; OK copies the check
 * boxes back into the record and then closes the dialog, while Cancel leaves the record unchanged.
 */
#include "ui/korapp/reportdialogs/dlgimportaconti.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

DlgImportaConti::DlgImportaConti(ImportaConti_Parametri parametri,
                                 bool nascondiSaldoApertura,
                                 QWidget *parent)
    : DlgBase(parent)
    , m_parametri(std::move(parametri))
    , m_nascondiSaldoApertura(nascondiSaldoApertura)
{
    setObjectName(QStringLiteral("DlgImportaConti"));
    setWindowTitle(tr("Import accounts"));
    resize(388, 239);

    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    fileNameLabel = new QLabel(QStringLiteral("TextLabel"), this);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    verticalLayout_2->addWidget(fileNameLabel);
    OpzioniGroupBox = new QGroupBox(tr("&Options"), this);
    OpzioniGroupBox->setObjectName(QStringLiteral("OpzioniGroupBox"));
    auto *verticalLayout = new QVBoxLayout(OpzioniGroupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Creates a check box, names it and adds it to the group's layout, so the order of the calls
    // is the order on screen. The reference captures are fine because the lambda is used only
    // inside the constructor.
    auto casella = [&](const char *nome, const QString &testo) {
        auto *c = new QCheckBox(testo, OpzioniGroupBox);
        c->setObjectName(QLatin1String(nome));
        verticalLayout->addWidget(c);
        return c;
    };
    opCentriCostoCheckBox = casella("opCentriCostoCheckBox", tr("I&nclude Cost centers"));
    opAggNuoviCheckBox = casella("opAggNuoviCheckBox", tr("A&dd new accounts"));
    opSostDescrizioneCheckBox =
        casella("opSostDescrizioneCheckBox", tr("&Replace text description"));
    opSostSaldoAperCheckBox = casella("opSostSaldoAperCheckBox", tr("R&eplace opening balance"));
    verticalLayout_2->addWidget(OpzioniGroupBox);
    verticalLayout_2->addItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_2->addWidget(buttonBox);
    // Repeats the order on screen; Qt passes over a hidden box when Tab is pressed.
    setTabOrder(opCentriCostoCheckBox, opAggNuoviCheckBox);
    setTabOrder(opAggNuoviCheckBox, opSostDescrizioneCheckBox);
    setTabOrder(opSostDescrizioneCheckBox, opSostSaldoAperCheckBox);
    setTabOrder(opSostSaldoAperCheckBox, buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaConti::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaConti::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaConti::helpRequested);

    AggiornaDatiDialog();
}

void DlgImportaConti::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_parametri.csNomeFile);
    opCentriCostoCheckBox->setChecked(m_parametri.opCentriCosto);
    opAggNuoviCheckBox->setChecked(m_parametri.opAggNuovi);
    opSostDescrizioneCheckBox->setChecked(m_parametri.opSostDescrizione);
    opSostSaldoAperCheckBox->setChecked(m_parametri.opSostSaldoAper);
    // Hiding leaves the check mark alone, and LeggiDatiDialog reads the box all the same: a record
    // that arrives with opSostSaldoAper on keeps it on, although the user never sees the option.
    // The explicit hide() also holds when the dialog is shown later.
    if (m_nascondiSaldoApertura)
        opSostSaldoAperCheckBox->hide();
}

bool DlgImportaConti::LeggiDatiDialog()
{
    // The boxes do not exclude each other, so each combination is stored as it stands, even with
    // none checked.
    m_parametri.opCentriCosto = opCentriCostoCheckBox->isChecked();
    m_parametri.opAggNuovi = opAggNuoviCheckBox->isChecked();
    m_parametri.opSostDescrizione = opSostDescrizioneCheckBox->isChecked();
    m_parametri.opSostSaldoAper = opSostSaldoAperCheckBox->isChecked();
    return true;
}

void DlgImportaConti::CmOk()
{
    // The record is written before accept() ends exec(). LeggiDatiDialog returns true in each
    // case, so OK closes the dialog; returning false there would keep it open.
    if (LeggiDatiDialog())
        accept();
}
