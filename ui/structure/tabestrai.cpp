/*
 * Builds the filter and sort pages of a row extraction and moves their settings between the
 * widgets and a shared EstraiRighe_Parametri record. AggiornaDatiDialog fills a page from the
 * record, after AggiornaTabella has fetched the label and view of the record's table;
 * LeggiDatiDialog writes the page back. Between the two, signal handlers keep the widgets
 * consistent with each other. Columns travel as numbers, with 0 meaning no column, and comparisons
 * and operators as codes that KorPairModel keys hold as text. Without a record both directions do
 * nothing, and reading still succeeds.
 */
#include "ui/structure/tabestrai.h"

#include "base/document/korcartella.h"
#include "base/table/estrairighe_condizione.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/strurigheestrai.h"
#include "ui/structure/dlgstrutturacomuni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Joins the parts of an object name: "field", 3 and "ComboBox" give "field3ComboBox". CreaRiga
// assigns these names and Riga searches for them, so both must build them the same way.
QString Nome(const char *tipo, int k, const char *fine)
{
    return QLatin1String(tipo) + QString::number(k) + QLatin1String(fine);
}

} // namespace

// ---- Shared ----------------------------------------------------------------

TabEstraiBase::TabEstraiBase(KorCartella *cartella,
                             EstraiRighe_Parametri *parametri,
                             QWidget *parent)
    : TabWidgetBase(parent)
    , m_cartella(cartella)
    , m_parametri(parametri)
{}

// The derived constructor has to call this before its first fill, because AggiornaTabella writes
// to the label without checking it.
QLabel *TabEstraiBase::CreaEtichetta()
{
    labelTableInUse = new QLabel(QCoreApplication::translate("TabEstraiFiltra", "Table"), this);
    labelTableInUse->setObjectName(QStringLiteral("labelTableInUse"));
    return labelTableInUse;
}

QCheckBox *TabEstraiBase::CreaSelezione()
{
    selectedRowsOnlyCheckBox =
        new QCheckBox(QCoreApplication::translate("TabEstraiFiltra", "&Selected rows only"), this);
    selectedRowsOnlyCheckBox->setObjectName(QStringLiteral("selectedRowsOnlyCheckBox"));
    return selectedRowsOnlyCheckBox;
}

// Needs the check box from CreaSelezione, which both derived constructors call.
void TabEstraiBase::AbilitaSelezione(bool abilita)
{
    selectedRowsOnlyCheckBox->setEnabled(abilita);
}

void TabEstraiBase::MostraSelezione(bool mostra)
{
    selectedRowsOnlyCheckBox->setVisible(mostra);
}

void TabEstraiBase::ImpostaListaCampi(const Vista &vista, int idTabella)
{
    m_vista = vista;
    // An id of 0 or less leaves the record's table as it was.
    if (idTabella > 0 && m_parametri)
        m_parametri->tabDatiId = idTabella;
    // The refill goes through AggiornaTabella, which replaces m_vista with the table's own view
    // when the document has that table. The view passed in is therefore what the page shows only
    // when the table can't be found.
    AggiornaDatiDialog();
}

void TabEstraiBase::AggiornaTabella()
{
    KDTabDati *tabella = m_cartella && m_parametri && m_parametri->tabDatiId > 0
                             ? m_cartella->GetDataUnit(m_parametri->tabDatiId)
                             : nullptr;
    // Without a table the label and m_vista keep their present content, which lets a view set by
    // ImpostaListaCampi survive the refill.
    if (!tabella)
        return;
    labelTableInUse->setText(QCoreApplication::translate("TabEstraiFiltra", "Table:")
                             + QLatin1Char(' ') + tabella->GetNome());
    m_vista = tabella->GetListaViste().GetVista();
}

// ---- Extract ---------------------------------------------------------------

TabEstraiFiltra::TabEstraiFiltra(KorCartella *cartella,
                                 EstraiRighe_Parametri *parametri,
                                 QWidget *parent)
    : TabEstraiBase(cartella, parametri, parent)
{
    setObjectName(QStringLiteral("TabEstraiFiltra"));
    setWindowTitle(tr("Extract"));
    resize(568, 290);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(CreaEtichetta());
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setMinimumWidth(510);
    area->setWidgetResizable(true);
    auto *contenuto = new QWidget(area);
    m_griglia = new QGridLayout(contenuto);
    const char *intestazioni[] = {"fieldLabel", "conditionLabel", "valueLabel"};
    const QString testi[] = {tr("Column:"), tr("Condition:"), tr("Value:")};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(testi[i], contenuto);
        l->setObjectName(QLatin1String(intestazioni[i]));
        m_griglia->addWidget(l, 0, i + 1);
    }
    area->setWidget(contenuto);
    principale->addWidget(area, 1);

    m_confronti = new KorPairModel(this);
    // The order here is the order in the list, not that of the codes: code 3 ends up in row 8.
    // Selections therefore go through the key and never treat a row as a code. Code 1 comes first,
    // so it is what a blank condition row shows.
    for (int codice : {1, 2, 7, 8, 9, 10, 11, 12, 3, 5, 4, 6})
        m_confronti->korAddPair(QString::number(codice),
                                EstraiRighe_Condizione::GetTestoConfronto(codice));
    m_operatori = new KorPairModel(this);
    for (int codice : {0, 1, 2})
        m_operatori->korAddPair(QString::number(codice),
                                EstraiRighe_Condizione::GetTestoOperatore(codice));
    // These three rows are permanent and match the initial value of m_righe. Both models must
    // exist by now, since CreaRiga hands them to the combo boxes.
    for (int k = 0; k < 3; ++k)
        CreaRiga(k);
    // The first condition has none before it to be combined with, so its operator is hidden. The
    // combo box still exists and is still read: once row 0 has a column, AbilitaRigheCondizioni
    // moves it to code 1, and that code is stored.
    Riga(0).operatore->hide();
    Riga(0).operatore->setCurrentIndex(0);

    auto *pulsanti = new QHBoxLayout;
    addPushButton = new QPushButton(tr("&Add"), this);
    addPushButton->setObjectName(QStringLiteral("addPushButton"));
    clearPushButton = new QPushButton(tr("&Clear all"), this);
    clearPushButton->setObjectName(QStringLiteral("clearPushButton"));
    pulsanti->addWidget(addPushButton);
    pulsanti->addWidget(clearPushButton);
    pulsanti->addStretch();
    principale->addLayout(pulsanti);
    CreaSelezione();
    selectedRowsOnlyCheckBox->setEnabled(false);
    totalRowCheckBox = new QCheckBox(tr("&Total row"), this);
    totalRowCheckBox->setObjectName(QStringLiteral("totalRowCheckBox"));
    principale->addWidget(selectedRowsOnlyCheckBox);
    principale->addWidget(totalRowCheckBox);

    connect(
        clearPushButton, &QPushButton::clicked, this, &TabEstraiFiltra::CancellaTutteCondizioni);
    connect(addPushButton, &QPushButton::clicked, this, &TabEstraiFiltra::AggiungiNuovaCondizione);
    for (int k = 0; k < 3; ++k)
        Collega(Riga(k));
    // Comes last because the fill writes to the rows and to both check boxes, and ends by setting
    // which controls are enabled.
    AggiornaDatiDialog();
}

// Looks the row up by object name on each call, so no list of pointers can go stale when rows are
// deleted. A row that doesn't exist comes back with null pointers; callers that can't be sure of
// it test Completi().
TabEstraiFiltra::Controlli TabEstraiFiltra::Riga(int k) const
{
    Controlli c;
    c.operatore = findChild<QComboBox *>(Nome("operator", k, "ComboBox"));
    c.campo = findChild<QComboBox *>(Nome("field", k, "ComboBox"));
    c.confronto = findChild<QComboBox *>(Nome("condition", k, "ComboBox"));
    c.valore = findChild<QLineEdit *>(Nome("value", k, "LineEdit"));
    return c;
}

TabEstraiFiltra::Controlli TabEstraiFiltra::CreaRiga(int k)
{
    QWidget *contenuto = m_griglia->parentWidget();
    Controlli c;
    c.operatore = new QComboBox(contenuto);
    c.operatore->setObjectName(Nome("operator", k, "ComboBox"));
    c.campo = new QComboBox(contenuto);
    c.campo->setObjectName(Nome("field", k, "ComboBox"));
    c.confronto = new QComboBox(contenuto);
    c.confronto->setObjectName(Nome("condition", k, "ComboBox"));
    c.valore = new QLineEdit(contenuto);
    c.valore->setObjectName(Nome("value", k, "LineEdit"));
    strutturadlg::ImpostaModello(c.operatore, m_operatori);
    strutturadlg::ImpostaModello(c.confronto, m_confronti);
    m_griglia->addWidget(c.operatore, k + 1, 0);
    m_griglia->addWidget(c.campo, k + 1, 1);
    m_griglia->addWidget(c.confronto, k + 1, 2);
    m_griglia->addWidget(c.valore, k + 1, 3);
    return c;
}

// To be called once per row, since a second call would make each change run the handler twice. The
// operator is left out because the enabling doesn't depend on a change to it.
void TabEstraiFiltra::Collega(const Controlli &c)
{
    connect(c.campo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabEstraiFiltra::AbilitaRigheCondizioni);
    connect(c.confronto,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabEstraiFiltra::AbilitaRigheCondizioni);
}

void TabEstraiFiltra::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    AggiornaTabella();
    for (int k = 0; k < 3; ++k) {
        const Controlli c = Riga(k);
        AggiornaDatiDialog_Condizioni(k, c.operatore, c.campo, c.confronto, c.valore);
    }
    // Rows up to the highest stored index, so that a gap does not hide the conditions after it.
    const auto &condizioni = m_parametri->GetCondizioni();
    const int ultima = condizioni.empty() ? -1 : condizioni.rbegin()->first;
    // With conditions stored under 0 and 5, ultima is 5: rows 3, 4 and 5 are created if missing,
    // m_righe becomes 6, and rows 3 and 4 stay blank. Rows that already exist are refilled without
    // being connected again.
    for (int k = 3; k <= ultima; ++k) {
        Controlli c = Riga(k);
        if (!c.Completi()) {
            c = CreaRiga(k);
            Collega(c);
            m_righe = std::max(m_righe, k + 1);
        }
        AggiornaDatiDialog_Condizioni(k, c.operatore, c.campo, c.confronto, c.valore);
    }
    // A total row is offered only when the view has an amount column. Otherwise the record's flag
    // is cleared at once, during the fill and not only when the page is read.
    bool conImporti = false;
    for (const TipoColonna &colonna : m_vista.GetColonne())
        conImporti = conImporti || colonna.GetTipoCampo() == TipoDefCampo::IMPORTO;
    totalRowCheckBox->setEnabled(conImporti);
    if (conImporti)
        totalRowCheckBox->setChecked(m_parametri->aggiungiRigaTotale);
    else
        m_parametri->aggiungiRigaTotale = false;
    selectedRowsOnlyCheckBox->setChecked(m_parametri->copiaSelezione);
    // The enabling follows what the fill showed.
    AbilitaRigheCondizioni();
}

void TabEstraiFiltra::AggiornaDatiDialog_Condizioni(int row,
                                                    QComboBox *operatorComboBox,
                                                    QComboBox *fieldComboBox,
                                                    QComboBox *conditionComboBox,
                                                    QLineEdit *valueLineEdit)
{
    if (row < 0 || !fieldComboBox || !conditionComboBox || !valueLineEdit || !m_parametri)
        return;
    // Clearing and refilling the list changes the current index, which on a connected row would
    // run AbilitaRigheCondizioni on a half-filled row. Callers run that method themselves once the
    // fill is complete.
    const QSignalBlocker blocco(fieldComboBox);
    fieldComboBox->clear();
    // The blank entry carries column number 0, which LeggiDatiDialog_Condizioni takes as "no
    // condition in this row".
    fieldComboBox->addItem(QString(), 0);
    for (const TipoColonna &colonna : m_vista.GetColonne()) {
        if (!colonna.GetNomeCampo().isEmpty())
            fieldComboBox->addItem(colonna.GetNomeCampo(), colonna.GetNrCampoDati());
    }
    valueLineEdit->clear();
    const auto &condizioni = m_parametri->GetCondizioni();
    const auto trovata = condizioni.find(row);
    if (trovata != condizioni.end()) {
        const EstraiRighe_Condizione &condizione = trovata->second;
        // findData answers -1 for a column the list lacks, and the max turns that into the blank
        // entry 0. Such a condition shows as an empty row and is dropped from the record at the
        // next read.
        fieldComboBox->setCurrentIndex(
            std::max(0, fieldComboBox->findData(condizione.campoChiave)));
        conditionComboBox->setCurrentIndex(
            m_confronti->korFindRowFromKey(QString::number(condizione.tipoConfronto)));
        if (operatorComboBox)
            operatorComboBox->setCurrentIndex(
                m_operatori->korFindRowFromKey(QString::number(condizione.tipoOperatore)));
        // The stored value is turned into display text by the column's definition, the reverse of
        // TestoInValore when reading. This needs the document's language module and a column that
        // is in the view; otherwise the value stays blank.
        if (m_cartella && m_vista.NcdExist(condizione.campoChiave))
            valueLineEdit->setText(
                m_vista.GetColonnaByNcd(condizione.campoChiave)
                    .GetDefCampo()
                    .ValoreInTesto(condizione.testoConfronto, m_cartella->GetLangModule()));
    } else {
        fieldComboBox->setCurrentIndex(0);
        conditionComboBox->setCurrentIndex(0);
        if (operatorComboBox)
            operatorComboBox->setCurrentIndex(0);
    }
}

void TabEstraiFiltra::AbilitaRigheCondizioni()
{
    for (int k = 0; k < m_righe; ++k) {
        const Controlli c = Riga(k);
        if (!c.Completi())
            continue;
        const QSignalBlocker b1(c.operatore), b2(c.confronto);
        // Index 0 is the blank column and -1 no selection, so only indexes above 0 make the row an
        // active condition.
        if (c.campo->currentIndex() > 0) {
            // An active row can't keep operator code 0, so it gets code 1. A row already set to
            // code 2 keeps it.
            if (c.operatore->currentIndex() <= 0)
                c.operatore->setCurrentIndex(m_operatori->korFindRowFromKey(QStringLiteral("1")));
            c.confronto->setEnabled(true);
            const QString chiave = strutturadlg::ChiaveCorrente(c.confronto);
            // Comparisons 9 and 10 work without a value. Their value field is only disabled, not
            // emptied, so the text is back in use when another comparison is picked.
            c.valore->setEnabled(chiave != QLatin1String("9") && chiave != QLatin1String("10"));
        } else {
            c.operatore->setCurrentIndex(0);
            c.confronto->setEnabled(false);
            c.valore->setEnabled(false);
        }
    }
}

// Rows count from 0, so m_righe is also the index of the next one: with three rows the new one is
// row 3. It is filled before it is connected, and m_righe is raised before the enabling pass,
// which would otherwise stop short of the new row.
void TabEstraiFiltra::AggiungiNuovaCondizione()
{
    const int n = m_righe;
    const Controlli c = CreaRiga(n);
    AggiornaDatiDialog_Condizioni(n, c.operatore, c.campo, c.confronto, c.valore);
    Collega(c);
    m_righe = n + 1;
    AbilitaRigheCondizioni();
}

// Takes effect on the record at once, unlike the clear button of the sort page, which changes only
// the widgets until the page is read.
void TabEstraiFiltra::CancellaTutteCondizioni()
{
    if (!m_parametri)
        return;
    m_parametri->mapCondizioni.clear();
    // Runs from the last row down, so lowering m_righe doesn't disturb the loop. With five rows, 4
    // and 3 are deleted, m_righe ends at 3, and rows 2 to 0 are only emptied. Deleting the widgets
    // also frees their object names for rows added later.
    for (int k = m_righe - 1; k >= 0; --k) {
        const Controlli c = Riga(k);
        if (k > 2) {
            delete c.operatore;
            delete c.campo;
            delete c.confronto;
            delete c.valore;
            --m_righe;
        } else if (c.Completi()) {
            c.operatore->setCurrentIndex(0);
            c.campo->setCurrentIndex(0);
            c.confronto->setCurrentIndex(0);
            c.valore->clear();
        }
    }
    AggiornaDatiDialog();
}

bool TabEstraiFiltra::LeggiDatiDialog()
{
    // With no record there is nothing to store, and true keeps the page from holding up its
    // dialog.
    if (!m_parametri)
        return true;
    // The map is rebuilt from the widgets, so conditions the user blanked out disappear. The row
    // number is the key: with rows 0 and 2 filled in, keys 0 and 2 are stored, and the next fill
    // shows them in the same places.
    m_parametri->mapCondizioni.clear();
    for (int k = 0; k < m_righe; ++k) {
        const Controlli c = Riga(k);
        if (c.Completi())
            LeggiDatiDialog_Condizioni(k, c.operatore, c.campo, c.confronto, c.valore);
    }
    m_parametri->copiaSelezione = selectedRowsOnlyCheckBox->isChecked();
    m_parametri->aggiungiRigaTotale = totalRowCheckBox->isChecked();
    return true;
}

void TabEstraiFiltra::LeggiDatiDialog_Condizioni(int row,
                                                 QComboBox *operatorComboBox,
                                                 QComboBox *fieldComboBox,
                                                 QComboBox *conditionComboBox,
                                                 QLineEdit *valueLineEdit)
{
    EstraiRighe_Condizione condizione;
    condizione.campoChiave = fieldComboBox->currentData().toInt();
    condizione.testoConfronto = valueLineEdit->text();
    condizione.tipoConfronto = strutturadlg::ChiaveCorrente(conditionComboBox).toInt();
    condizione.tipoOperatore =
        operatorComboBox ? strutturadlg::ChiaveCorrente(operatorComboBox).toInt() : 0;
    // No column means no condition, whatever the other controls of the row contain.
    if (condizione.campoChiave == 0) {
        m_parametri->mapCondizioni.erase(row);
        return;
    }
    // The column's definition converts the typed text to the stored form and decides whether the
    // comparison is numeric. Without a document the text is stored as typed and confrontoNumerico
    // keeps its initial value.
    if (m_cartella) {
        const TipoDefCampo def = m_vista.GetColonnaByNcd(condizione.campoChiave).GetDefCampo();
        condizione.testoConfronto =
            def.TestoInValore(condizione.testoConfronto, m_cartella->GetLangModule());
        condizione.confrontoNumerico = def.IsNonTestuale();
    }
    m_parametri->mapCondizioni[row] = condizione;
}

// ---- Sort ------------------------------------------------------------------

TabEstraiOrdina::TabEstraiOrdina(KorCartella *cartella,
                                 EstraiRighe_Parametri *parametri,
                                 QWidget *parent)
    : TabEstraiBase(cartella, parametri, parent)
{
    setObjectName(QStringLiteral("TabEstraiOrdina"));
    setWindowTitle(tr("Sort"));
    resize(416, 277);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(CreaEtichetta());
    auto *gruppo = new QGroupBox(this);
    auto *griglia = new QGridLayout(gruppo);
    // One model serves all three combo boxes, so refilling it affects the three selections
    // together.
    m_colonne = new KorPairModel(this);
    const QString etichette[] = {tr("Sort by:"), tr("Then by:"), tr("Then by:")};
    const char *nomiEtichette[] = {"label", "label_2", "label_3"};
    const QString suffissi[] = {QString(), QStringLiteral("_2"), QStringLiteral("_3")};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(etichette[i], gruppo);
        l->setObjectName(QLatin1String(nomiEtichette[i]));
        m_campi[i] = new QComboBox(gruppo);
        m_campi[i]->setObjectName(QStringLiteral("fieldComboBox") + suffissi[i]);
        strutturadlg::ImpostaModello(m_campi[i], m_colonne);
        m_ascendenti[i] = new QRadioButton(tr("Ascending"), gruppo);
        m_ascendenti[i]->setObjectName(QStringLiteral("ascendingRadioButton") + suffissi[i]);
        // The six radio buttons share one parent, and Qt's automatic exclusivity would allow a
        // single checked button among them all. With it off, AggiornaAscendingRadioButtons keeps
        // each pair exclusive instead.
        m_ascendenti[i]->setAutoExclusive(false);
        m_discendenti[i] = new QRadioButton(tr("Descending"), gruppo);
        m_discendenti[i]->setObjectName(QStringLiteral("descendingRadioButton") + suffissi[i]);
        m_discendenti[i]->setAutoExclusive(false);
        m_numerici[i] = new QCheckBox(tr("Number"), gruppo);
        m_numerici[i]->setObjectName(QStringLiteral("compairAsNumberCheckBox") + suffissi[i]);
        griglia->addWidget(l, i, 0);
        griglia->addWidget(m_campi[i], i, 1);
        griglia->addWidget(m_ascendenti[i], i, 3);
        griglia->addWidget(m_discendenti[i], i, 4);
        griglia->addWidget(m_numerici[i], i, 5);
        // The button ids are 1 to 3 for ascending and 11 to 13 for descending, in row order;
        // LeggiAscendingRadioButtons turns them back into a row and a direction.
        connect(m_ascendenti[i], &QRadioButton::toggled, this, [this, i] {
            LeggiAscendingRadioButtons(i + 1);
        });
        connect(m_discendenti[i], &QRadioButton::toggled, this, [this, i] {
            LeggiAscendingRadioButtons(i + 11);
        });
    }
    griglia->setColumnStretch(2, 1);
    principale->addWidget(gruppo);
    clearPushButton = new QPushButton(tr("C&lear all"), this);
    clearPushButton->setObjectName(QStringLiteral("clearPushButton"));
    principale->addWidget(clearPushButton, 0, Qt::AlignLeft);
    CreaSelezione();
    principale->addWidget(selectedRowsOnlyCheckBox);
    principale->addStretch();

    connect(m_campi[0],
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabEstraiOrdina::AggiornaNumericCheckBox);
    connect(m_campi[1],
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabEstraiOrdina::AggiornaNumericCheckBox_2);
    connect(m_campi[2],
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabEstraiOrdina::AggiornaNumericCheckBox_3);
    connect(
        clearPushButton, &QPushButton::clicked, this, &TabEstraiOrdina::CancellaTuttiCampiChiave);
    // The option stays hidden until MostraSelezione(true). While it is hidden, LeggiDatiDialog
    // leaves copiaSelezione and sortParziale alone.
    selectedRowsOnlyCheckBox->hide();
    selectedRowsOnlyCheckBox->setEnabled(false);
    AggiornaDatiDialog();
}

void TabEstraiOrdina::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    AggiornaTabella();
    // Clearing the shared model moves the current index of all three combo boxes, and their slots
    // would look up columns in a half-built list. Since the signals are blocked, the loop below
    // calls AggiornaNumerico itself.
    for (QComboBox *c : m_campi)
        c->blockSignals(true);
    m_colonne->korClear();
    // Row 0 has an empty key, which toInt() reads as 0, the number for "no sort key".
    m_colonne->korAddPair(QString(), QString());
    // Columns without a name are listed too, shown as a single space, whereas the filter page
    // leaves them out.
    for (const TipoColonna &colonna : m_vista.GetColonne())
        m_colonne->korAddPair(QString::number(colonna.GetNrCampoDati()),
                              colonna.GetNomeCampo().isEmpty() ? QStringLiteral(" ")
                                                               : colonna.GetNomeCampo());
    for (int i = 0; i < 3; ++i) {
        // With columns 4 and 7 in the view, the rows hold an empty key, "4" and "7": a stored 7
        // selects row 2, while a stored 0 has no row of its own and falls back to row 0.
        const int riga =
            m_colonne->korFindRowFromKey(QString::number(m_parametri->struSort.campoChiave[i]));
        m_campi[i]->setCurrentIndex(riga < 0 ? 0 : riga);
        m_campi[i]->blockSignals(false);
        AggiornaNumerico(i);
        m_ascendente[i] = m_parametri->struSort.ascendente[i];
    }
    AggiornaAscendingRadioButtons();
    selectedRowsOnlyCheckBox->setChecked(m_parametri->copiaSelezione);
    // Already the fill brings sortParziale in line with copiaSelezione, so the two agree even if
    // the page is never read back.
    m_parametri->struSort.sortParziale = m_parametri->copiaSelezione;
}

// chiave is the position 0 to 2 of the sort key, not a column number. Comparing as a number is a
// choice for text columns only: the box is ticked and enabled for them, and unticked and disabled
// for other types or no column. Each change of column sets the tick anew.
void TabEstraiOrdina::AggiornaNumerico(int chiave)
{
    const int ncd = strutturadlg::ChiaveCorrente(m_campi[chiave]).toInt();
    const bool testo = ncd > 0 && m_vista.NcdExist(ncd)
                       && m_vista.GetColonnaByNcd(ncd).GetTipoCampo() == TipoDefCampo::TESTO;
    m_numerici[chiave]->setChecked(testo);
    m_numerici[chiave]->setEnabled(testo);
}

void TabEstraiOrdina::AggiornaNumericCheckBox()
{
    AggiornaNumerico(0);
}

void TabEstraiOrdina::AggiornaNumericCheckBox_2()
{
    AggiornaNumerico(1);
}

void TabEstraiOrdina::AggiornaNumericCheckBox_3()
{
    AggiornaNumerico(2);
}

void TabEstraiOrdina::AggiornaAscendingRadioButtons()
{
    for (int i = 0; i < 3; ++i) {
        // Without the blockers setChecked would emit toggled, which leads back through
        // LeggiAscendingRadioButtons into this method.
        const QSignalBlocker b1(m_ascendenti[i]), b2(m_discendenti[i]);
        m_ascendenti[i]->setChecked(m_ascendente[i]);
        m_discendenti[i]->setChecked(!m_ascendente[i]);
    }
}

// The id alone decides, not whether the button went on or off: 12 is "Descending" of the second
// key and sets m_ascendente[1] to false. Clicking a button that is already checked unchecks it,
// but yields the same direction again, and the redraw at the end checks it once more.
void TabEstraiOrdina::LeggiAscendingRadioButtons(int idSelectedRadioButton)
{
    if (idSelectedRadioButton >= 1 && idSelectedRadioButton <= 3)
        m_ascendente[idSelectedRadioButton - 1] = true;
    else if (idSelectedRadioButton >= 11 && idSelectedRadioButton <= 13)
        m_ascendente[idSelectedRadioButton - 11] = false;
    AggiornaAscendingRadioButtons();
}

// The index changes reach the AggiornaNumerico slots, which untick and disable the number boxes.
// The chosen directions stay.
void TabEstraiOrdina::CancellaTuttiCampiChiave()
{
    // On the page only: the record takes the keys when the page is read back.
    for (int i = 0; i < 3; ++i)
        m_campi[i]->setCurrentIndex(0);
}

bool TabEstraiOrdina::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    for (int i = 0; i < 3; ++i) {
        m_parametri->struSort.campoChiave[i] = strutturadlg::ChiaveCorrente(m_campi[i]).toInt();
        // Counts only for a column where the box is enabled, so a disabled box stores false.
        m_parametri->struSort.stringNumeric[i] =
            m_numerici[i]->isEnabled() && m_numerici[i]->isChecked();
        m_parametri->struSort.ascendente[i] = m_ascendente[i];
    }
    // isHidden() tells whether the box itself was hidden, not whether it can be seen at the
    // moment. The option is thus also read while the whole page is out of sight, as on a
    // background tab.
    if (!selectedRowsOnlyCheckBox->isHidden()) {
        m_parametri->copiaSelezione = selectedRowsOnlyCheckBox->isChecked();
        m_parametri->struSort.sortParziale = m_parametri->copiaSelezione;
    }
    return true;
}
