/*
 * Builds three dialogs that choose and order the rows of a table. DlgEstrai and DlgOrdinaRighe
 * only put pages together: the pages get the caller's parameters directly, and the dialogs' own
 * accept step is an empty hook. DlgSelezionaRighe does its work itself: AggiornaDatiDlg shows the
 * caller's record, the filter button switches the filter group on and off, and LeggiDatiDialog
 * writes the record when the dialog is accepted. The records stay the caller's and must outlive
 * the dialogs.
 */
#include "ui/structure/dlgestrai.h"

#include "base/document/korcartella.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/korpairmodel.h"
#include "base/table/strurigheestrai.h"
#include "ui/structure/dlgstrutturacomuni.h"
#include "ui/structure/tabestrai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Both pages receive the same parametri pointer, so they work on one object. Only the filter page
// is remembered, because AbilitaSelezione has to reach it.
DlgEstrai::DlgEstrai(KorCartella *cartella, EstraiRighe_Parametri *parametri, QWidget *parent)
    : DlgTabBase(parent)
    , m_cartella(cartella)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgEstrai"));
    // A virtual call inside a constructor stays in this class, so a subclass overriding
    // TitoloDialog must set the window title itself.
    setWindowTitle(TitoloDialog());
    m_estrai = new TabEstraiFiltra(cartella, parametri, this);
    AggiungiTab(m_estrai);
    AggiungiTab(new TabEstraiOrdina(cartella, parametri, this));
    // The slot is virtual, so the connection reaches the version of a subclass.
    connect(this, &QDialog::accepted, this, &DlgEstrai::LeggiDatiDialog);
}

QString DlgEstrai::TitoloDialog()
{
    return tr("Extract and sort rows");
}

void DlgEstrai::AbilitaSelezione(bool abilita)
{
    m_estrai->AbilitaSelezione(abilita);
}

DlgOrdinaRighe::DlgOrdinaRighe(KorCartella *cartella,
                               EstraiRighe_Parametri *parametri,
                               QWidget *parent)
    : DlgTabBase(parent)
    , m_cartella(cartella)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgOrdinaRighe"));
    setWindowTitle(TitoloDialog());
    m_ordina = new TabEstraiOrdina(cartella, parametri, this);
    // DlgEstrai adds the same kind of page without this call; here no filter page is present to
    // offer the choice of selected rows.
    m_ordina->MostraSelezione(true);
    AggiungiTab(m_ordina);
    connect(this, &QDialog::accepted, this, &DlgOrdinaRighe::LeggiDatiDialog);
}

QString DlgOrdinaRighe::TitoloDialog()
{
    return tr("Sort rows");
}

void DlgOrdinaRighe::AbilitaSelezione(bool abilita)
{
    m_ordina->AbilitaSelezione(abilita);
}

// The record is kept as a pointer and written in place, while the view is copied, so the columns
// offered stay the same for as long as the dialog lives.
DlgSelezionaRighe::DlgSelezionaRighe(StruRigheEstrai *record,
                                     KorCartella *cartella,
                                     const Vista &vista,
                                     QWidget *parent)
    : DlgBase(parent)
    , m_record(record)
    , m_cartella(cartella)
    , m_vista(vista)
{
    setObjectName(QStringLiteral("DlgSelezionaRighe"));
    resize(425, 278);
    setWindowTitle(tr("Extract rows"));
    auto *principale = new QVBoxLayout(this);
    // The three buttons share the dialog as parent, which makes Qt treat them as one exclusive
    // group.
    const auto radio = [this, principale](const char *nome, const QString &testo) {
        auto *r = new QRadioButton(testo, this);
        r->setObjectName(QLatin1String(nome));
        principale->addWidget(r);
        return r;
    };
    allRowsRadioButton = radio("allRowsRadioButton", tr("&All rows"));
    selectedRowsRadioButton = radio("selectedRowsRadioButton", tr("&Selected rows"));
    filterRowsRadioButton = radio("filterRowsRadioButton", tr("&Filter by value"));
    filterRowsGroupBox = new QGroupBox(this);
    filterRowsGroupBox->setObjectName(QStringLiteral("filterRowsGroupBox"));
    auto *griglia = new QGridLayout(filterRowsGroupBox);
    fieldComboBox = new QComboBox(filterRowsGroupBox);
    fieldComboBox->setObjectName(QStringLiteral("fieldComboBox"));
    conditionComboBox = new QComboBox(filterRowsGroupBox);
    conditionComboBox->setObjectName(QStringLiteral("conditionComboBox"));
    valueLineEdit = new QLineEdit(filterRowsGroupBox);
    valueLineEdit->setObjectName(QStringLiteral("valueLineEdit"));
    const auto riga = [this,
                       griglia](int r, const char *nome, const QString &testo, QWidget *campo) {
        auto *l = new QLabel(testo, filterRowsGroupBox);
        l->setObjectName(QLatin1String(nome));
        l->setBuddy(campo);
        griglia->addWidget(l, r, 0);
        griglia->addWidget(campo, r, 1);
    };
    riga(0, "fieldLabel", tr("&Column"), fieldComboBox);
    riga(1, "conditionLabel", tr("&Condition"), conditionComboBox);
    riga(2, "valueLabel", tr("&Value"), valueLineEdit);
    matchCaseCheckBox = new QCheckBox(tr("&Match case"), filterRowsGroupBox);
    matchCaseCheckBox->setObjectName(QStringLiteral("matchCaseCheckBox"));
    invertResultCheckBox = new QCheckBox(tr("&Invert result"), filterRowsGroupBox);
    invertResultCheckBox->setObjectName(QStringLiteral("invertResultCheckBox"));
    griglia->addWidget(matchCaseCheckBox, 3, 1);
    griglia->addWidget(invertResultCheckBox, 4, 1);
    principale->addWidget(filterRowsGroupBox);
    principale->addStretch();
    QDialogButtonBox *pulsanti = strutturadlg::CreaPulsanti(this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    principale->addWidget(pulsanti);

    // The order of the codes is the order in the combo box. Each code serves as a text key, so the
    // record is matched by code and not by row.
    m_confronti = new KorPairModel(this);
    for (int codice : {1, 2, 7, 8, 9, 10, 11, 12, 3, 5, 4, 6})
        m_confronti->korAddPair(QString::number(codice),
                                StruRigheEstrai::GetTestoConfronto(codice));
    // toggled comes both when the button is ticked and when it is released, so choosing another
    // option switches the filter group off.
    connect(filterRowsRadioButton,
            &QRadioButton::toggled,
            this,
            &DlgSelezionaRighe::EnableFilterOptions);
    connect(this, &QDialog::accepted, this, &DlgSelezionaRighe::LeggiDatiDialog);
    strutturadlg::ImpostaModello(conditionComboBox, m_confronti);
    AggiornaDatiDlg();
}

// Changes whether the option can be picked, not which option is ticked.
void DlgSelezionaRighe::AbilitaSelezione(bool abilita)
{
    selectedRowsRadioButton->setEnabled(abilita);
}

// Row 0 of the column list is blank and stands for no column, so the column at position i sits in
// row i + 1. A key that matches no column leaves the blank row chosen.
void DlgSelezionaRighe::AggiornaDatiDlg()
{
    fieldComboBox->clear();
    fieldComboBox->addItem(QString());
    int corrente = 0;
    for (int i = 0; i < m_vista.Count(); ++i) {
        const TipoColonna colonna = m_vista.GetColonna(i);
        fieldComboBox->addItem(colonna.GetNomeCampo().isEmpty() ? QStringLiteral(" ")
                                                                : colonna.GetNomeCampo());
        if (colonna.GetNrCampoDati() == m_record->campoChiave)
            corrente = i + 1;
    }
    fieldComboBox->setCurrentIndex(corrente);
    conditionComboBox->setCurrentIndex(
        m_confronti->korFindRowFromKey(QString::number(m_record->tipoConfronto)));
    valueLineEdit->setText(m_record->testoConfronto);
    invertResultCheckBox->setChecked(m_record->invertResult);
    // The box asks the opposite of what the record stores, here and in LeggiDatiDialog.
    matchCaseCheckBox->setChecked(!m_record->findCaseInsenstive);
    // The buttons exclude each other, so with both flags set the second one, selected rows, wins.
    if (m_record->tutteLeRighe || m_record->copiaSelezione) {
        if (m_record->tutteLeRighe)
            allRowsRadioButton->setChecked(true);
        if (m_record->copiaSelezione)
            selectedRowsRadioButton->setChecked(true);
        // Set by hand because the filter button, unticked from the start, emits no toggled signal
        // here.
        filterRowsGroupBox->setEnabled(false);
    } else {
        filterRowsRadioButton->setChecked(true);
        filterRowsGroupBox->setEnabled(true);
    }
}

void DlgSelezionaRighe::EnableFilterOptions(bool enabled)
{
    filterRowsGroupBox->setEnabled(enabled);
}

// The filter fields are stored whichever option is ticked, so the record keeps them when all rows
// are chosen.
bool DlgSelezionaRighe::LeggiDatiDialog()
{
    // Undoes the shift of the blank row: row 3 is position 2, while the blank row gives -1 and
    // therefore key 0.
    const int posizione = fieldComboBox->currentIndex() - 1;
    const TipoColonna colonna = m_vista.GetColonna(posizione);
    m_record->campoChiave = posizione >= 0 && colonna.IsValid() ? colonna.GetNrCampoDati() : 0;
    m_record->testoConfronto = valueLineEdit->text();
    m_record->findCaseInsenstive = !matchCaseCheckBox->isChecked();
    m_record->invertResult = invertResultCheckBox->isChecked();
    m_record->tipoConfronto = strutturadlg::ChiaveCorrente(conditionComboBox).toInt();
    m_record->tutteLeRighe = allRowsRadioButton->isChecked();
    m_record->copiaSelezione = selectedRowsRadioButton->isChecked();
    // With a column and a folder at hand, the typed text is turned into a value by the column's
    // own definition and the folder's language module, and the definition also decides whether the
    // comparison is numeric. Otherwise the text stays as typed.
    if (m_record->campoChiave > 0 && m_cartella) {
        const TipoDefCampo def = colonna.GetDefCampo();
        m_record->testoConfronto =
            def.TestoInValore(m_record->testoConfronto, m_cartella->GetLangModule());
        m_record->confrontoNumerico = def.IsNonTestuale();
    }
    return true;
}
