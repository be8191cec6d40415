/*
 * Asks how VAT codes are imported, with two radio buttons that exclude each other. Their toggled
 * signals keep m_parametri up to date, so OK goes straight to accept without a reading step.
 * Cancel does not undo the flags already written; the caller has to look at the result of exec().
 */
#include "ui/korapp/reportdialogs/dlgimportacodiva.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

DlgImportaCodIva::DlgImportaCodIva(ImportaCodIva_Parametri parametri, QWidget *parent)
    : DlgBase(parent)
    , m_parametri(std::move(parametri))
{
    setObjectName(QStringLiteral("DlgImportaCodIva"));
    setWindowTitle(tr("Import VAT codes"));
    resize(388, 172);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    fileNameLabel = new QLabel(QStringLiteral("TextLabel"), this);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    verticalLayout->addWidget(fileNameLabel);
    opAggNuoviRadioButton = new QRadioButton(tr("&Add new codes and new groups"), this);
    opAggNuoviRadioButton->setObjectName(QStringLiteral("opAggNuoviRadioButton"));
    verticalLayout->addWidget(opAggNuoviRadioButton);
    opRimpiazzaRigheRadioButton = new QRadioButton(tr("&Replace all rows"), this);
    opRimpiazzaRigheRadioButton->setObjectName(QStringLiteral("opRimpiazzaRigheRadioButton"));
    verticalLayout->addWidget(opRimpiazzaRigheRadioButton);
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    setTabOrder(opAggNuoviRadioButton, opRimpiazzaRigheRadioButton);
    setTabOrder(opRimpiazzaRigheRadioButton, buttonBox);

    // A click on the unchecked button toggles both: going from Add to Replace writes
    // opRimpiazzaRighe true and opAggNuovi false, so the two slots together keep the flags in
    // step.
    connect(
        opAggNuoviRadioButton, &QRadioButton::toggled, this, &DlgImportaCodIva::CmAggiungiNuovi);
    connect(opRimpiazzaRigheRadioButton,
            &QRadioButton::toggled,
            this,
            &DlgImportaCodIva::CmRimpiazzaRighe);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaCodIva::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaCodIva::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaCodIva::helpRequested);

    // The connections already exist, so this fill also runs the two slots.
    AggiornaDatiDialog();
}

void DlgImportaCodIva::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_parametri.csNomeFile);
    // Filling toggles the buttons: the flags are taken first, so a record
    // with both off stays so.
    const bool aggiungi = m_parametri.opAggNuovi;
    const bool rimpiazza = m_parametri.opRimpiazzaRighe;
    // With both flags on, checking Replace unchecks Add, and its signal sets opAggNuovi to false:
    // the record ends with Replace alone.
    opAggNuoviRadioButton->setChecked(aggiungi);
    opRimpiazzaRigheRadioButton->setChecked(rimpiazza);
}

bool DlgImportaCodIva::LeggiDatiDialog()
{
    // Nothing is left to read, since the slots have already stored the flags.
    return true;
}

void DlgImportaCodIva::CmAggiungiNuovi(bool checked)
{
    m_parametri.opAggNuovi = checked;
}

void DlgImportaCodIva::CmRimpiazzaRighe(bool checked)
{
    m_parametri.opRimpiazzaRighe = checked;
}
