/*
 * Lets the user edit, add, delete, hide and reorder the columns of a table view. The work is done
 * on m_vista, a copy of the view; m_buffer holds the one column shown in the fields, and
 * m_modificato says that the fields hold edits not yet stored. Choosing a row saves the old column
 * with SalvaCampo, then loads the new one with VisualizzaCampo. Adding, deleting and moving change
 * m_vista, rebuild the list with AggiornaDatiDlg and select a row again. While m_sincronizzazione
 * is set, list signals caused by the code itself are ignored.
 */
#include "ui/structure/dlglistacampi.h"

#include "base/table/korpairmodel.h"
#include "system/apptext.h"
#include "ui/structure/dlgnuovocampo.h"
#include "ui/structure/dlgstrutturacomuni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// W needs a constructor that takes just the parent.
template<class W>
W *Crea(QWidget *genitore, const char *nome)
{
    auto *w = new W(genitore);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The label is given the field's own parent, so the field must already have one. The buddy link
// makes the letter marked by & jump to the field.
void Riga(QGridLayout *griglia, int riga, const char *nome, const QString &testo, QWidget *campo)
{
    auto *etichetta = new QLabel(testo, campo->parentWidget());
    etichetta->setObjectName(QLatin1String(nome));
    etichetta->setBuddy(campo);
    griglia->addWidget(etichetta, riga, 0);
    griglia->addWidget(campo, riga, 1);
}

// The range replaces the spin box default of 0 to 99, which would cut longer lengths. The decimals
// field uses it too.
QSpinBox *SpinLunghezza(QWidget *genitore, const char *nome)
{
    auto *spin = Crea<QSpinBox>(genitore, nome);
    spin->setRange(0, 65536);
    return spin;
}

} // namespace

// The order matters. The list gets its model before Connetti, because setModel creates the
// selection model Connetti listens to. The rows are loaded before the signals are connected, and
// the current row is set last, so that CmSelChangeListaCampi fills the fields. A negative
// rigaIniziale picks row 0; one past the end gives an invalid index and picks none.
DlgListaCampi::DlgListaCampi(const Vista &vista,
                             int rigaIniziale,
                             const QString &titoloTabella,
                             QWidget *parent)
    : DlgBase(parent)
    , m_rigaIniziale(rigaIniziale)
    , m_vista(vista)
{
    CreaForm();
    setWindowTitle(tr("Columns setup") + QStringLiteral(" [") + titoloTabella
                   + QStringLiteral(" - ") + m_vista.GetNomeVista() + QStringLiteral("]"));
    m_modello = new QStandardItemModel(this);
    fieldsList->setModel(m_modello);
    // The combo boxes work on pairs of key and text. Loading and saving go by the key, so the
    // wording can change without touching what is stored.
    m_stili = new KorPairModel(this);
    strutturadlg::RiempiStili(*m_stili);
    strutturadlg::ImpostaModello(columnStyleComboBox, m_stili);
    m_tipi = new KorPairModel(this);
    strutturadlg::RiempiTipiDati(*m_tipi);
    strutturadlg::ImpostaModello(dataTypeComboBox, m_tipi);
    m_allineamenti = new KorPairModel(this);
    m_allineamenti->korAddPair(QStringLiteral("0"), tr("Left"));
    m_allineamenti->korAddPair(QStringLiteral("1"), tr("Right"));
    m_allineamenti->korAddPair(QStringLiteral("2"), tr("Center"));
    strutturadlg::ImpostaModello(alignmentComboBox, m_allineamenti);
    AggiornaDatiDlg();
    Connetti();
    const QModelIndex iniziale = m_modello->index(std::max(rigaIniziale, 0), 0);
    // An explicit invalid index keeps the focused list from picking a row by itself.
    fieldsList->setCurrentIndex(iniziale);
}

// No model or handler of the dialog is attached yet, so the ranges and default texts set here
// cannot mark a column as changed.
void DlgListaCampi::CreaForm()
{
    setObjectName(QStringLiteral("DlgListaCampi"));
    resize(680, 480);
    auto *principale = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    principale->addWidget(splitter, 1);

    // Rows can be dragged to another place in the same list, and a drop inserts instead of
    // overwriting. The new order reaches m_vista through the rowsInserted handler in Connetti.
    fieldsList = Crea<QListView>(splitter, "fieldsList");
    fieldsList->setDragEnabled(true);
    fieldsList->setAcceptDrops(true);
    fieldsList->setDragDropOverwriteMode(false);
    fieldsList->setDragDropMode(QAbstractItemView::InternalMove);
    fieldsList->setDefaultDropAction(Qt::MoveAction);
    tabWidget = Crea<QTabWidget>(splitter, "tabWidget");
    splitter->addWidget(fieldsList);
    splitter->addWidget(tabWidget);
    // The tabs, not the list, take the extra width when the dialog grows.
    splitter->setStretchFactor(1, 1);

    auto *display = Crea<QWidget>(tabWidget, "tab_display");
    auto *g1 = new QGridLayout(display);
    g1->setHorizontalSpacing(40);
    headerLineEdit = Crea<QLineEdit>(display, "headerLineEdit");
    header2LineEdit = Crea<QLineEdit>(display, "header2LineEdit");
    descriptionLineEdit = Crea<QLineEdit>(display, "descriptionLineEdit");
    formatLineEdit = Crea<QLineEdit>(display, "formatLineEdit");
    widthDoubleSpinBox = Crea<QDoubleSpinBox>(display, "widthDoubleSpinBox");
    widthDoubleSpinBox->setSuffix(QStringLiteral(" cm"));
    widthDoubleSpinBox->setDecimals(2);
    widthDoubleSpinBox->setRange(0.0, 99.99);
    columnStyleComboBox = Crea<QComboBox>(display, "columnStyleComboBox");
    alignmentComboBox = Crea<QComboBox>(display, "alignmentComboBox");
    Riga(g1, 0, "headerLabel", tr("&Header"), headerLineEdit);
    Riga(g1, 1, "header2Label", tr("Header&2"), header2LineEdit);
    Riga(g1, 2, "descriptionLabel", tr("&Description"), descriptionLineEdit);
    Riga(g1, 3, "formatLabel", tr("Fo&rmat"), formatLineEdit);
    Riga(g1, 4, "widthLabel", tr("&Width"), widthDoubleSpinBox);
    Riga(g1, 5, "columnStyleLabel", tr("Column &style"), columnStyleComboBox);
    Riga(g1, 6, "alignmentLabel", tr("&Alignment"), alignmentComboBox);
    wrapTextCheckBox = Crea<QCheckBox>(display, "wrapTextCheckBox");
    wrapTextCheckBox->setText(tr("Wrap &text"));
    protectedCheckBox = Crea<QCheckBox>(display, "protectedCheckBox");
    protectedCheckBox->setText(tr("&Protected"));
    excludePrintCheckBox = Crea<QCheckBox>(display, "excludePrintCheckBox");
    excludePrintCheckBox->setText(tr("&Exclude from printing"));
    visibleCheckBox = Crea<QCheckBox>(display, "visibleCheckBox");
    visibleCheckBox->setText(tr("&Visible"));
    g1->addWidget(wrapTextCheckBox, 7, 1);
    g1->addWidget(protectedCheckBox, 8, 1);
    g1->addWidget(excludePrintCheckBox, 9, 1);
    g1->addWidget(visibleCheckBox, 10, 1);
    g1->setRowStretch(11, 1);
    tabWidget->addTab(display, tr("Display"));

    auto *base = Crea<QWidget>(tabWidget, "tab_base");
    auto *g2 = new QGridLayout(base);
    g2->setHorizontalSpacing(40);
    nameLineEdit = Crea<QLineEdit>(base, "nameLineEdit");
    xmlNameLineEdit = Crea<QLineEdit>(base, "xmlNameLineEdit");
    dataTypeComboBox = Crea<QComboBox>(base, "dataTypeComboBox");
    maxLengthSpinBox = SpinLunghezza(base, "maxLengthSpinBox");
    minLengthSpinBox = SpinLunghezza(base, "minLengthSpinBox");
    maxValueLineEdit = Crea<QLineEdit>(base, "maxValueLineEdit");
    // The validator is a child of the line edit and is deleted with it.
    maxValueLineEdit->setValidator(new QDoubleValidator(maxValueLineEdit));
    minValueLineEdit = Crea<QLineEdit>(base, "minValueLineEdit");
    minValueLineEdit->setValidator(new QDoubleValidator(minValueLineEdit));
    decimalPointsSpinBox = SpinLunghezza(base, "decimalPointsSpinBox");
    ncdLabelValue = Crea<QLabel>(base, "ncdLabelValue");
    // Stands there until VisualizzaCampo shows the number of a column.
    ncdLabelValue->setText(QStringLiteral("<columnnumber>"));
    Riga(g2, 0, "nameLabel", tr("&Name"), nameLineEdit);
    Riga(g2, 1, "xmlNameLabel", tr("Name &Xml"), xmlNameLineEdit);
    Riga(g2, 2, "dataTypeLabel", tr("&Data type"), dataTypeComboBox);
    Riga(g2, 3, "maxLengthLabel", tr("&Max length"), maxLengthSpinBox);
    Riga(g2, 4, "minLengthLabel", tr("Min &length"), minLengthSpinBox);
    Riga(g2, 5, "maxValueLabel", tr("Max &value"), maxValueLineEdit);
    Riga(g2, 6, "minValueLabel", tr("M&in value"), minValueLineEdit);
    Riga(g2, 7, "decimalPointsLabel", tr("D&ecimal points"), decimalPointsSpinBox);
    auto *ncdLabel = new QLabel(tr("Column number"), base);
    ncdLabel->setObjectName(QStringLiteral("ncdLabel"));
    g2->addWidget(ncdLabel, 8, 0);
    g2->addWidget(ncdLabelValue, 8, 1);
    allCampsCheckBox = Crea<QCheckBox>(base, "allCampsCheckBox");
    allCampsCheckBox->setText(tr("&All caps"));
    g2->addWidget(allCampsCheckBox, 9, 1);
    g2->setRowStretch(10, 1);
    tabWidget->addTab(base, tr("Settings"));
    tabWidget->setCurrentIndex(0);

    auto *pulsanti = new QHBoxLayout;
    moveUpButton = new QPushButton(tr("Move &Up"), this);
    moveUpButton->setObjectName(QStringLiteral("moveUpButton"));
    moveDownButton = new QPushButton(tr("Move &Down"), this);
    moveDownButton->setObjectName(QStringLiteral("moveDownButton"));
    addFieldButton = new QPushButton(tr("&Add"), this);
    addFieldButton->setObjectName(QStringLiteral("addFieldButton"));
    deleteFieldButton = new QPushButton(tr("&Delete"), this);
    deleteFieldButton->setObjectName(QStringLiteral("deleteFieldButton"));
    // Push buttons in a dialog are auto-default; left so, Enter in a field could press one of
    // these instead of OK.
    for (QPushButton *p : {moveUpButton, moveDownButton, addFieldButton, deleteFieldButton}) {
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    pulsanti->addStretch();
    principale->addLayout(pulsanti);
    buttonBox = strutturadlg::CreaPulsanti(this);
    principale->addWidget(buttonBox);

    QWidget::setTabOrder(fieldsList, tabWidget);
}

// The signals are chosen by what sets them off. textEdited and clicked come from the user alone,
// while the value signals of combo boxes and spin boxes also follow changes made by code, which is
// why VisualizzaCampo blocks them.
void DlgListaCampi::Connetti()
{
    // Watches the two name fields, so that ModificaNome can ask whether the focus is leaving for
    // OK.
    m_uscitaVersoOk = new strutturadlg::UscitaVersoOk(buttonBox, this);
    m_uscitaVersoOk->Osserva(nameLineEdit);
    m_uscitaVersoOk->Osserva(xmlNameLineEdit);
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        // The refusal was shown as OK took the focus; the dialog stays for the mend.
        if (std::exchange(m_rifiutoVersoOk, false))
            return;
        if (LeggiDatiDialog())
            accept();
    });
    connect(m_modello, &QStandardItemModel::itemChanged, this, &DlgListaCampi::ItemChanged);
    // A drag inserts the row at its new place before the old one is removed, so the order is read
    // later from the event loop and not inside the signal. Rows added by AggiornaDatiDlg are
    // skipped by the flag.
    connect(m_modello, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_sincronizzazione)
            QTimer::singleShot(0, this, [this] { SincronizzaOrdine(); });
    });
    connect(fieldsList->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &DlgListaCampi::CmSelChangeListaCampi);
    // Names, description and visibility appear in the list row or its tool tip, so they are saved
    // as soon as they are changed. The other fields just set the mark and wait for the next
    // SalvaCampo.
    connect(nameLineEdit, &QLineEdit::editingFinished, this, &DlgListaCampi::CmModificaNomeCampo);
    connect(
        xmlNameLineEdit, &QLineEdit::editingFinished, this, &DlgListaCampi::CmModificaNomeCampoXml);
    connect(descriptionLineEdit,
            &QLineEdit::editingFinished,
            this,
            &DlgListaCampi::CmModificaDescription);
    connect(visibleCheckBox, &QCheckBox::clicked, this, &DlgListaCampi::CmModificaVisibile);
    connect(moveUpButton, &QPushButton::clicked, this, &DlgListaCampi::SpostaSu);
    connect(moveDownButton, &QPushButton::clicked, this, &DlgListaCampi::SpostaGiu);
    connect(addFieldButton, &QPushButton::clicked, this, &DlgListaCampi::AggiungiCampo);
    connect(deleteFieldButton, &QPushButton::clicked, this, &DlgListaCampi::CancellaCampo);

    for (QComboBox *c : {dataTypeComboBox, alignmentComboBox, columnStyleComboBox})
        connect(c,
                QOverload<int>::of(&QComboBox::currentIndexChanged),
                this,
                &DlgListaCampi::EmitModifica);
    for (QSpinBox *s : {maxLengthSpinBox, minLengthSpinBox, decimalPointsSpinBox})
        connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, &DlgListaCampi::EmitModifica);
    connect(widthDoubleSpinBox,
            QOverload<double>::of(&QDoubleSpinBox::valueChanged),
            this,
            &DlgListaCampi::EmitModifica);
    // Names typed and OK pressed without leaving the field are saved and checked too.
    for (QLineEdit *e : {nameLineEdit,
                         xmlNameLineEdit,
                         headerLineEdit,
                         header2LineEdit,
                         formatLineEdit,
                         minValueLineEdit,
                         maxValueLineEdit})
        connect(e, &QLineEdit::textEdited, this, &DlgListaCampi::EmitModifica);
    for (QCheckBox *b :
         {wrapTextCheckBox, protectedCheckBox, excludePrintCheckBox, allCampsCheckBox})
        connect(b, &QCheckBox::clicked, this, &DlgListaCampi::EmitModifica);
}

// Editing and moving columns remain possible.
void DlgListaCampi::NascondiPulsantiModifica(bool nascondi)
{
    addFieldButton->setVisible(!nascondi);
    deleteFieldButton->setVisible(!nascondi);
}

// On an item already in the model, setText and setCheckState emit itemChanged, so the caller must
// set m_sincronizzazione first. CreaVoce need not, as its item is still outside the model. Without
// a description the tool tip shows the name.
void DlgListaCampi::ImpostaVoce(QStandardItem *voce, const TipoColonna &colonna) const
{
    voce->setText(colonna.GetNomeCampo());
    voce->setCheckState(colonna.IsVisible() ? Qt::Checked : Qt::Unchecked);
    const QString descrizione =
        colonna.GetDescrizione().isEmpty() ? colonna.GetNomeCampo() : colonna.GetDescrizione();
    voce->setToolTip(AppText(AppText::DESCRIPTION).GetText().arg(descrizione) + QLatin1Char('\n')
                     + AppText(AppText::ID_XML).GetText().arg(colonna.GetNomeCampoXML()));
}

// The number stored under RuoloNcd ties the item to its column, since rows change when columns
// move. The flags leave out editing and dropping: names are changed in the fields, and a dragged
// row lands between others, not on one.
QStandardItem *DlgListaCampi::CreaVoce(const TipoColonna &colonna) const
{
    auto *voce = new QStandardItem;
    voce->setData(colonna.GetNrCampoDati(), RuoloNcd);
    voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                   | Qt::ItemIsDragEnabled);
    ImpostaVoce(voce, colonna);
    return voce;
}

// Rebuilds the list from m_vista without the deleted columns. Clearing the model also loses the
// current row, so callers have to select one afterwards.
void DlgListaCampi::AggiornaDatiDlg()
{
    // Without the flag, each appended row would queue a run of SincronizzaOrdine.
    m_sincronizzazione = true;
    m_modello->clear();
    for (const TipoColonna &colonna : m_vista.GetColonne()) {
        if (!colonna.IsCancellata())
            m_modello->appendRow(CreaVoce(colonna));
    }
    m_sincronizzazione = false;
}

// Turns a list row into a column position in m_vista by counting the columns that are not deleted.
// With A, a deleted B and C, row 1 gives position 2; row 2 or a negative row gives -1.
int DlgListaCampi::PosizioneVista(int riga) const
{
    if (riga < 0)
        return -1;
    int n = 0;
    const QVector<TipoColonna> &colonne = m_vista.GetColonne();
    for (int i = 0; i < colonne.size(); ++i) {
        if (colonne[i].IsCancellata())
            continue;
        if (n == riga)
            return i;
        ++n;
    }
    return -1;
}

// Covers the fields that define the data. They are locked for a system column, while header,
// width, style and the other display fields are not touched here.
void DlgListaCampi::CampiSistema(bool abilitati)
{
    for (QWidget *w : std::initializer_list<QWidget *>{nameLineEdit,
                                                       xmlNameLineEdit,
                                                       dataTypeComboBox,
                                                       maxLengthSpinBox,
                                                       minLengthSpinBox,
                                                       decimalPointsSpinBox,
                                                       maxValueLineEdit,
                                                       minValueLineEdit,
                                                       allCampsCheckBox})
        w->setEnabled(abilitati);
}

// Shows m_buffer in the fields. The blocked widgets include those whose change signals lead to
// EmitModifica; unblocked, merely showing a column would mark it as edited and the next row change
// would save it.
bool DlgListaCampi::VisualizzaCampo()
{
    const QSignalBlocker b1(nameLineEdit), b2(xmlNameLineEdit), b3(dataTypeComboBox),
        b4(maxLengthSpinBox), b5(minLengthSpinBox), b6(decimalPointsSpinBox),
        b7(widthDoubleSpinBox), b8(columnStyleComboBox), b9(alignmentComboBox);
    const TipoDefCampo &def = m_buffer.GetDefCampo();
    dataTypeComboBox->setCurrentIndex(m_tipi->korFindRowFromKey(QString::number(def.tipo)));
    nameLineEdit->setText(m_buffer.GetNomeCampo());
    xmlNameLineEdit->setText(m_buffer.GetNomeCampoXML());
    maxLengthSpinBox->setValue(def.lunghezzaMax);
    minLengthSpinBox->setValue(def.lunghezzaMinima);
    decimalPointsSpinBox->setValue(def.arrotondamento.GetDecimals());
    ncdLabelValue->setText(QString::number(m_buffer.GetNrCampoDati()));
    maxValueLineEdit->setText(def.valoreMax);
    minValueLineEdit->setText(def.valoreMin);
    allCampsCheckBox->setChecked(def.maiuscolo);
    CampiSistema(!m_buffer.IsDiSistema());
    strutturadlg::SelezionaChiave(alignmentComboBox, QString::number(m_buffer.GetAllineamento()));
    headerLineEdit->setText(m_buffer.GetIntestazione1());
    header2LineEdit->setText(m_buffer.GetIntestazione2());
    descriptionLineEdit->setText(m_buffer.GetDescrizione());
    formatLineEdit->setText(m_buffer.GetFormato());
    // The width is kept in hundredths of a centimetre: 350 shows as 3.50 cm.
    widthDoubleSpinBox->setValue(m_buffer.GetLarghezza() / 100.0);
    protectedCheckBox->setChecked(m_buffer.IsUserProtetto());
    protectedCheckBox->setEnabled(!m_buffer.IsDiSistemaProtetto());
    visibleCheckBox->setChecked(m_buffer.IsVisible());
    wrapTextCheckBox->setChecked(m_buffer.IsWordWrap());
    excludePrintCheckBox->setChecked(m_buffer.IsExcludeFromPrint());
    // Style 0 is looked up under an empty key, and a style missing from the list falls back to the
    // first row.
    const int stile = m_buffer.GetStileNr();
    if (!strutturadlg::SelezionaChiave(columnStyleComboBox,
                                       stile == 0 ? QString() : QString::number(stile)))
        columnStyleComboBox->setCurrentIndex(0);
    return true;
}

// SalvaCampo stands last in the test, so the old column is saved only when the new row can be
// loaded. After a refusal m_buffer and the fields keep the old column although the list has
// already moved on, so the current row and m_buffer need not match.
void DlgListaCampi::CmSelChangeListaCampi(const QModelIndex &_index)
{
    if (m_sincronizzazione)
        return;
    const int ncd = _index.isValid() ? _index.data(RuoloNcd).toInt() : 0;
    const TipoColonna colonna = m_vista.GetColonnaByNcd(ncd);
    if (!_index.isValid() || !m_vista.NcdExist(ncd) || colonna.IsCancellata() || !SalvaCampo()) {
        QApplication::beep();
        return;
    }
    // Read again instead of using colonna, which was fetched before SalvaCampo wrote to m_vista
    // and may be out of date if it is the same column.
    m_buffer = m_vista.GetColonnaByNcd(ncd);
    VisualizzaCampo();
    deleteFieldButton->setEnabled(!m_buffer.IsDiSistema());
}

// Checks both names against the whole working view; AggiungiCampo also uses it for a column that
// is not in the view yet.
bool DlgListaCampi::ControllaNomi(const QString &nome, const QString &nomeXml, int ncd) const
{
    return strutturadlg::NomiColonnaValidi(m_vista, nome, nomeXml, ncd);
}

// Moves the fields into m_buffer and the buffer into m_vista. True means that nothing is pending,
// because no edit was marked or the edits are now stored. False means that a name was refused and
// neither m_buffer nor m_vista was changed; callers that go on to another column must stop then.
bool DlgListaCampi::SalvaCampo()
{
    if (!m_modificato)
        return true;
    // A refused name keeps the mark, so the column's other edits are saved
    // once the name is mended.
    if (!ControllaNomi(nameLineEdit->text(), xmlNameLineEdit->text(), m_buffer.GetNrCampoDati()))
        return false;
    m_modificato = false;
    m_buffer.SetNomeCampo(nameLineEdit->text());
    m_buffer.SetNomeCampoXML(xmlNameLineEdit->text());
    TipoDefCampo def = m_buffer.GetDefCampo();
    const QString tipo = strutturadlg::ChiaveCorrente(dataTypeComboBox);
    // With no row chosen in the combo box the column keeps the type it had.
    if (dataTypeComboBox->currentIndex() >= 0)
        def.tipo = tipo.toInt();
    def.lunghezzaMax = maxLengthSpinBox->value();
    def.lunghezzaMinima = minLengthSpinBox->value();
    def.arrotondamento.SetDecimals(decimalPointsSpinBox->value());
    def.valoreMax = maxValueLineEdit->text();
    def.valoreMin = minValueLineEdit->text();
    def.maiuscolo = allCampsCheckBox->isChecked();
    m_buffer.SetDefCampo(def);
    m_buffer.SetIntestazione1(headerLineEdit->text());
    m_buffer.SetIntestazione2(header2LineEdit->text());
    m_buffer.SetDescrizione(descriptionLineEdit->text());
    m_buffer.SetFormato(formatLineEdit->text());
    // Rounded: a two-decimal width times 100 may fall just below the whole number.
    m_buffer.SetLarghezza(int(std::lround(widthDoubleSpinBox->value() * 100.0)));
    m_buffer.SetUserProtetto(protectedCheckBox->isChecked());
    m_buffer.SetVisible(visibleCheckBox->isChecked());
    m_buffer.SetWordWrap(wrapTextCheckBox->isChecked());
    m_buffer.SetExcludeFromPrint(excludePrintCheckBox->isChecked());
    m_buffer.SetStileNr(strutturadlg::ChiaveCorrente(columnStyleComboBox).toInt());
    m_buffer.SetAllineamento(strutturadlg::ChiaveCorrente(alignmentComboBox).toInt());
    // From here on the list, the moves and the name checks see the edited column.
    m_vista.SetColonna(m_buffer, false);
    return true;
}

// Brings the row of the buffered column up to date. Without a current row it is searched by column
// number; if the current row belongs to another column, nothing is changed, so one column's name
// never lands on another's row.
void DlgListaCampi::AggiornaFieldsList()
{
    const int ncd = m_buffer.GetNrCampoDati();
    QStandardItem *voce = m_modello->itemFromIndex(fieldsList->currentIndex());
    if (!voce) {
        for (int r = 0; r < m_modello->rowCount() && !voce; ++r) {
            if (m_modello->item(r)->data(RuoloNcd).toInt() == ncd)
                voce = m_modello->item(r);
        }
    }
    if (!voce || voce->data(RuoloNcd).toInt() != ncd)
        return;
    // Otherwise ImpostaVoce would set off ItemChanged, which writes to m_vista and moves the
    // column.
    m_sincronizzazione = true;
    ImpostaVoce(voce, m_buffer);
    m_sincronizzazione = false;
}

// Shared by both name fields. editingFinished also comes when the focus leaves an untouched field,
// hence the comparison first. A refused name is put back to attuale while the mark stays set, so
// the next SalvaCampo still stores the other edits.
void DlgListaCampi::ModificaNome(QLineEdit *campo, QString attuale)
{
    if (campo->text() == attuale)
        return;
    m_modificato = true;
    if (SalvaCampo()) {
        AggiornaFieldsList();
    } else {
        // Remembered for the OK handler, which then skips the one click that caused the refusal
        // and clears the flag.
        m_rifiutoVersoOk = m_uscitaVersoOk && m_uscitaVersoOk->IsVersoOk();
        const QSignalBlocker blocco(campo);
        campo->setText(attuale);
    }
}

void DlgListaCampi::CmModificaNomeCampo()
{
    ModificaNome(nameLineEdit, m_buffer.GetNomeCampo());
}

void DlgListaCampi::CmModificaNomeCampoXml()
{
    ModificaNome(xmlNameLineEdit, m_buffer.GetNomeCampoXML());
}

// An unchanged text returns early, so just passing through the field does not mark the column.
void DlgListaCampi::CmModificaDescription()
{
    if (descriptionLineEdit->text() == m_buffer.GetDescrizione())
        return;
    m_modificato = true;
    SalvaCampo();
    AggiornaFieldsList();
}

// Follows the user's click only. ItemChanged sets the same box with setChecked, which emits no
// clicked signal, so list and box cannot call each other in a circle.
void DlgListaCampi::CmModificaVisibile()
{
    m_modificato = true;
    SalvaCampo();
    AggiornaFieldsList();
}

// Having no parameters, the slot fits signals that carry an int, a double, a text or a bool.
void DlgListaCampi::EmitModifica()
{
    m_modificato = true;
}

// Takes the first row with exactly this name. Making it current sets off CmSelChangeListaCampi,
// which loads the column into the fields; a name not found changes nothing.
void DlgListaCampi::SelezionaNome(const QString &nome)
{
    const QList<QStandardItem *> trovate = m_modello->findItems(nome, Qt::MatchExactly);
    if (trovate.isEmpty())
        return;
    const QModelIndex indice = trovate.first()->index();
    fieldsList->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    fieldsList->scrollTo(indice);
}

// Pending edits are saved first, because the fields are about to show another column; a refused
// name stops the whole step. The new column enters m_vista only after its dialog was accepted and
// its names passed the check.
void DlgListaCampi::AggiungiCampo()
{
    if (!SalvaCampo())
        return;
    const QModelIndex corrente = fieldsList->currentIndex();
    // Worked out before the rebuild loses the current row. It is a position in m_vista, deleted
    // columns included, or -1 when no row is current.
    const int posizione = corrente.isValid() ? PosizioneVista(corrente.row()) : -1;
    const int ncd = m_vista.GetNcdNuovo();
    if (ncd == 0) {
        QApplication::beep();
        return;
    }
    const QString base = tr("NewColumn");
    QString nome = base;
    // Tries NewColumn, then NewColumn1, NewColumn2 and so on until the view accepts one.
    for (int contatore = 1; !m_vista.NomeNuovoCampoValido(nome, ncd); ++contatore)
        nome = base + QString::number(contatore);
    TipoColonna nuova(nome, ncd, TipoDefCampo(TipoDefCampo::TESTO));
    DlgNuovoCampo dialogo(nuova, m_vista, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    if (!ControllaNomi(nuova.GetNomeCampo(), nuova.GetNomeCampoXML(), ncd))
        return;
    m_vista.InserisciColonna(nuova, posizione);
    AggiornaDatiDlg();
    // The current row was dropped with the list; load the new column whatever the mark.
    SelezionaNome(nuova.GetNomeCampo());
}

// The column is not taken out of m_vista but marked as deleted, hidden and given placeholder
// names; the list and PosizioneVista then pass over it. System columns are refused.
void DlgListaCampi::CancellaCampo()
{
    if (m_buffer.IsDiSistema()) {
        strutturadlg::Messaggio(tr("System column: cannot delete"));
        return;
    }
    if (!m_vista.NcdExist(m_buffer.GetNrCampoDati()))
        return;
    // Taken now, since rebuilding the list loses the current row.
    const int riga = fieldsList->currentIndex().row();
    m_buffer.SetCancellata(true);
    m_buffer.SetNomeCampo(QStringLiteral("- - - -"));
    m_buffer.SetNomeCampoXML(QStringLiteral("- - - -"));
    m_buffer.SetVisible(false);
    m_vista.SetColonna(m_buffer, false);
    // The fields still show the old names. With the mark left set, selecting the next row would
    // save them over the deleted column.
    m_modificato = false;
    AggiornaDatiDlg();
    const int righe = m_modello->rowCount();
    if (righe == 0)
        return;
    // Selects the row that moved into the gap, or the last one: after deleting row 4 of five, four
    // rows remain and min(4, 3) gives row 3. With no current row, -1 becomes 0.
    const QModelIndex indice = m_modello->index(std::min(std::max(riga, 0), righe - 1), 0);
    fieldsList->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
}

// Moves the column to the position of the row above it, not simply one position back. With A, a
// deleted X and B, moving B up asks for position 0; position 1 would only pass X and the list
// would look the same. Edits still pending are saved when the row is selected again.
void DlgListaCampi::SpostaSu()
{
    const QModelIndex corrente = fieldsList->currentIndex();
    if (!fieldsList->selectionModel()->hasSelection() || !corrente.isValid() || corrente.row() <= 0)
        return;
    const int ncd = corrente.data(RuoloNcd).toInt();
    if (ncd <= 0)
        return;
    const QString nome = m_vista.GetColonnaByNcd(ncd).GetNomeCampo();
    m_vista.SpostaColonna(ncd, PosizioneVista(corrente.row() - 1));
    AggiornaDatiDlg();
    if (m_vista.NcdExist(ncd))
        SelezionaNome(nome);
}

// The mirror of SpostaSu: the target is the position of the row below, deleted columns in between
// are skipped, and the last row stays where it is.
void DlgListaCampi::SpostaGiu()
{
    const QModelIndex corrente = fieldsList->currentIndex();
    if (!fieldsList->selectionModel()->hasSelection() || !corrente.isValid()
        || corrente.row() + 1 >= m_modello->rowCount())
        return;
    const int ncd = corrente.data(RuoloNcd).toInt();
    if (ncd <= 0)
        return;
    const QString nome = m_vista.GetColonnaByNcd(ncd).GetNomeCampo();
    m_vista.SpostaColonna(ncd, PosizioneVista(corrente.row() + 1));
    AggiornaDatiDlg();
    if (m_vista.NcdExist(ncd))
        SelezionaNome(nome);
}

// Reacts to a tick in the list and to rows filled by a drag, writing visibility and position
// straight to m_vista without the mark. A plain tick leaves the row in place, so the position
// asked for is the one the row already has.
void DlgListaCampi::ItemChanged(QStandardItem *item)
{
    if (!item || m_sincronizzazione)
        return;
    const int ncd = item->data(RuoloNcd).toInt();
    if (ncd < 1)
        return;
    const bool visibile = item->checkState() == Qt::Checked;
    m_vista.SetColonnaVisibile(ncd, visibile);
    const int posizione = PosizioneVista(item->row());
    if (posizione >= 0)
        m_vista.SpostaColonna(ncd, posizione);
    // SalvaCampo reads visibility from the check box, so the box must follow the list, or the next
    // save would bring the old state back.
    if (ncd == m_buffer.GetNrCampoDati()) {
        m_buffer.SetVisible(visibile);
        visibleCheckBox->setChecked(visibile);
    }
}

// Gives m_vista the order of the list after a drag. It works from the top down and asks
// PosizioneVista afresh for each row, because every move can shift the columns behind it.
void DlgListaCampi::SincronizzaOrdine()
{
    for (int r = 0; r < m_modello->rowCount(); ++r) {
        const int ncd = m_modello->item(r)->data(RuoloNcd).toInt();
        const int posizione = PosizioneVista(r);
        if (ncd > 0 && posizione >= 0)
            m_vista.SpostaColonna(ncd, posizione);
    }
}

// The OK handler closes the dialog only on true, so a refused name keeps it open.
bool DlgListaCampi::LeggiDatiDialog()
{
    return SalvaCampo();
}
