/*
 * Asks which e-mails to copy and which delimiter to put between them. The constructor builds the
 * widgets, loads the delimiters and then shows the caller's values in them. The dialog works
 * directly on two variables of the caller, held by reference: Copy writes the choices back, while
 * Cancel leaves both untouched.
 */
#include "ui/korapp/companions/addressbook/dlgcopiaemail.h"

#include "base/table/korpairmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Both references must outlive the dialog, since they are written when the user presses Copy.
DlgCopiaEmail::DlgCopiaEmail(QString &separatore, bool &soloSelezionate, QWidget *parent)
    : DlgBase(parent)
    , m_separatore(separatore)
    , m_soloSelezionate(soloSelezionate)
{
    setWindowTitle(tr("Copy email list"));
    resize(299, 233);
    auto *principale = new QVBoxLayout(this);
    principale->setObjectName(QStringLiteral("verticalLayout_2"));
    copyGroupBox = new QGroupBox(tr("Copy"), this);
    copyGroupBox->setObjectName(QStringLiteral("copyGroupBox"));
    auto *gruppo = new QVBoxLayout(copyGroupBox);
    gruppo->setObjectName(QStringLiteral("verticalLayout"));
    // The two radio buttons exclude each other because they share the group box as parent.
    copyallRadioButton = new QRadioButton(tr("&All emails"), copyGroupBox);
    copyallRadioButton->setObjectName(QStringLiteral("copyallRadioButton"));
    gruppo->addWidget(copyallRadioButton);
    copyselectedRadioButton = new QRadioButton(tr("&Selected emails"), copyGroupBox);
    copyselectedRadioButton->setObjectName(QStringLiteral("copyselectedRadioButton"));
    gruppo->addWidget(copyselectedRadioButton);
    principale->addWidget(copyGroupBox);
    auto *riga = new QHBoxLayout();
    riga->setObjectName(QStringLiteral("horizontalLayout"));
    delimiterLabel = new QLabel(tr("&Delimiter"), this);
    delimiterLabel->setObjectName(QStringLiteral("delimiterLabel"));
    riga->addWidget(delimiterLabel);
    delimiterComboBox = new QComboBox(this);
    delimiterComboBox->setObjectName(QStringLiteral("delimiterComboBox"));
    // The buddy makes the shortcut in "&Delimiter" move the focus to the combo box.
    delimiterLabel->setBuddy(delimiterComboBox);
    riga->addWidget(delimiterComboBox);
    riga->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    principale->addLayout(riga);
    principale->addItem(new QSpacerItem(20, 11, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    principale->addWidget(buttonBox);
    setTabOrder(copyallRadioButton, copyselectedRadioButton);
    setTabOrder(copyselectedRadioButton, delimiterComboBox);
    setTabOrder(delimiterComboBox, buttonBox);

    // Must come before AggiornaDatiDialog, which copies this list into the model of the combo box.
    CaricaListaSeparatori();
    // Qt calls these two slots in the order they are connected, so accept() runs first. With
    // exec(), the caller goes on only after both have finished, and so finds the new values.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgCopiaEmail::LeggiDatiDialog);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Copy"));
    AggiornaDatiDialog();
}

void DlgCopiaEmail::CaricaListaSeparatori()
{
    // The first part is the delimiter itself, as exchanged with the caller; the second is the
    // translated text the user sees.
    m_separatori = {{QStringLiteral(";"), tr("Semicolon")},
                    {QStringLiteral(","), tr("Comma")},
                    {QStringLiteral(" "), tr("Space")},
                    {QStringLiteral("\n"), tr("Carriage return")}};
}

void DlgCopiaEmail::AggiornaDatiDialog()
{
    m_modello = new KorPairModel(this);
    delimiterComboBox->setModel(m_modello);
    // Column 1 shows the text of each pair, while the key is used for searching and reading back.
    delimiterComboBox->setModelColumn(1);
    for (const auto &separatore : qAsConst(m_separatori))
        m_modello->korAddPair(separatore.first, separatore.second);
    const int riga = m_modello->korFindRowFromKey(m_separatore);
    // A delimiter that is not in the list, such as "|", falls back to row 0, and pressing Copy
    // then replaces the caller's value.
    delimiterComboBox->setCurrentIndex(riga >= 0 ? riga : 0);
    // The flag also says whether a choice exists: when it comes in false, the button for selected
    // rows is disabled and only all e-mails can be copied.
    if (m_soloSelezionate) {
        copyselectedRadioButton->setChecked(true);
    } else {
        copyallRadioButton->setChecked(true);
        copyselectedRadioButton->setEnabled(false);
    }
}

bool DlgCopiaEmail::LeggiDatiDialog()
{
    const int riga = delimiterComboBox->currentIndex();
    // With no current row the caller's delimiter is kept; the other choice is still written.
    if (riga >= 0) {
        QString chiave;
        QString testo;
        m_modello->korGetPair(riga, chiave, testo);
        if (chiave != m_separatore)
            m_separatore = chiave;
    }
    m_soloSelezionate = copyselectedRadioButton->isChecked();
    return true;
}
