/*
 * Lets the user pick one date and one of two ways to import exchange rates. The constructor builds
 * the widgets in code, loads the dates into a model and then fills the widgets from m_parametri.
 * OK goes through CmOk, which reads the widgets back before it closes the dialog; Cancel leaves
 * m_parametri as it was passed.
 */
#include "ui/korapp/reportdialogs/dlgimportacambi.h"

#include "base/table/korpairmodel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

DlgImportaCambi::DlgImportaCambi(ImportaCambi_Parametri parametri,
                                 const ListaContCampo &date,
                                 QWidget *parent)
    : DlgBase(parent)
    , m_parametri(std::move(parametri))
{
    setObjectName(QStringLiteral("DlgImportaCambi"));
    setWindowTitle(tr("Import Exchange rates"));
    resize(280, 322);

    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    fileNameLabel = new QLabel(QStringLiteral("TextLabel"), this);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    verticalLayout_2->addWidget(fileNameLabel);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    listaDateLabel = new QLabel(tr("Select &date"), this);
    listaDateLabel->setObjectName(QStringLiteral("listaDateLabel"));
    verticalLayout->addWidget(listaDateLabel);
    listaDateListView = new QListView(this);
    listaDateListView->setObjectName(QStringLiteral("listaDateListView"));
    verticalLayout->addWidget(listaDateListView);
    listaDateLabel->setBuddy(listaDateListView);
    verticalLayout_2->addLayout(verticalLayout);
    // The two radio buttons share the dialog as parent, which makes them exclude each other
    // without a button group.
    opSostCambiRadioButton = new QRadioButton(tr("&Substitute exchange rates"), this);
    opSostCambiRadioButton->setObjectName(QStringLiteral("opSostCambiRadioButton"));
    verticalLayout_2->addWidget(opSostCambiRadioButton);
    opAddRigheRadioButton = new QRadioButton(tr("&Add rows"), this);
    opAddRigheRadioButton->setObjectName(QStringLiteral("opAddRigheRadioButton"));
    verticalLayout_2->addWidget(opAddRigheRadioButton);
    verticalLayout_2->addItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_2->addWidget(buttonBox);
    setTabOrder(listaDateListView, opSostCambiRadioButton);
    setTabOrder(opSostCambiRadioButton, opAddRigheRadioButton);
    setTabOrder(opAddRigheRadioButton, buttonBox);

    m_date = new KorPairModel(this);
    m_date->korFillListaCc(date);
    listaDateListView->setModel(m_date);
    // setModelColumn ignores a column the model does not have, so it comes after setModel. Column
    // 1 is the text on show; the key is fetched by row with korGetKey.
    listaDateListView->setModelColumn(1);
    listaDateListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaDateListView->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaCambi::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaCambi::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaCambi::helpRequested);

    // Comes last because it needs the widgets and the filled model. Called from the constructor,
    // it runs this class's version even though it is virtual.
    AggiornaDatiDialog();
}

void DlgImportaCambi::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_parametri.csNomeFile);
    // With both flags on, the second call unchecks the first button and "Add rows" wins; with both
    // off, neither button of the new dialog is checked.
    opSostCambiRadioButton->setChecked(m_parametri.opSostCambi);
    opAddRigheRadioButton->setChecked(m_parametri.opAddRighe);
    // Always the first date: the one of the previous import may not be in this file.
    if (m_date->rowCount() > 0)
        listaDateListView->setCurrentIndex(m_date->index(0, 1));
}

bool DlgImportaCambi::LeggiDatiDialog()
{
    const QModelIndex corrente = listaDateListView->currentIndex();
    // Stores the key of the chosen row, not the text on show. Without a current row, as with an
    // empty date list, the date becomes an empty string and OK still closes the dialog.
    m_parametri.csDataCambi = corrente.isValid() ? m_date->korGetKey(corrente.row()) : QString();
    m_parametri.opSostCambi = opSostCambiRadioButton->isChecked();
    m_parametri.opAddRighe = opAddRigheRadioButton->isChecked();
    return true;
}

void DlgImportaCambi::CmOk()
{
    // Reads before accept(), so the record is complete when exec() returns to the caller.
    if (LeggiDatiDialog())
        accept();
}
