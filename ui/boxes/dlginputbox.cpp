/*
 * Implements two dialogs that ask for a value, one from a list and one typed. The list dialog
 * creates its widgets first and gets its rows later through SetListaValori or SetModello; Collega
 * then ties the view to the model, so selecting a row has an effect only after that. ChiaveRiga
 * turns rows into the keys handed to the caller. In the typed dialog SetData or SetNumero fill the
 * field, and accept sends the text through LeggiDatiDialog, which stores it in m_valore before the
 * dialog closes.
 */
#include "ui/boxes/dlginputbox.h"

#include "base/services/idialoghi.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

DlgInputBoxLista::DlgInputBoxLista(const QString &etichetta, QWidget *parent)
    : DlgBase(parent)
{
    Costruisci(etichetta);
}

DlgInputBoxLista::DlgInputBoxLista(const QString &titolo,
                                   const QString &etichetta,
                                   const QString &helpId,
                                   QWidget *parent)
    : DlgBase(parent)
    , m_helpId(helpId)
{
    Costruisci(etichetta);
    // Costruisci has already set a default title, which an empty titolo keeps; this must stay
    // after that call.
    if (!titolo.isEmpty())
        setWindowTitle(titolo);
}

void DlgInputBoxLista::Costruisci(const QString &etichetta)
{
    setObjectName(QStringLiteral("DlgInputBoxLista"));
    setWindowTitle(tr("Select value"));
    auto *layout = new QVBoxLayout(this);
    m_messageLabel = new QLabel(tr("Message"), this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    if (etichetta.isEmpty())
        m_messageLabel->hide();
    else
        m_messageLabel->setText(etichetta);
    m_valuesListView = new QListView(this);
    m_valuesListView->setObjectName(QStringLiteral("valuesListView"));
    m_valuesListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // selectedRows in GetValoriSelezionati counts only rows selected in every column; the view
    // shows a single column, so whole rows have to be selected.
    m_valuesListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_valuesListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_valueLineEdit = new QLineEdit(this);
    m_valueLineEdit->setObjectName(QStringLiteral("valueLineEdit"));
    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_valuesListView);
    layout->addWidget(m_valueLineEdit);
    layout->addWidget(m_buttonBox);
    connect(m_valuesListView,
            &QListView::doubleClicked,
            this,
            &DlgInputBoxLista::ListaValoriDoubleClick);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &DlgInputBoxLista::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &DlgInputBoxLista::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &DlgInputBoxLista::helpRequested);
}

// The view gets a new selection model along with each new model, so the connection cannot be made
// in Costruisci and has to follow setModel.
void DlgInputBoxLista::Collega()
{
    m_valuesListView->setModel(m_modello);
    // Has to follow setModel: the view ignores a column its model does not have.
    m_valuesListView->setModelColumn(1);
    connect(m_valuesListView->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &DlgInputBoxLista::ListaValoriCurrentChanged);
    AdattaLarghezza();
}

// Sets only a minimum, so the list can still grow with the dialog. With a longest text of 300
// pixels, 40 of margins and a screen 1920 wide, the limit is 1920 * 3 / 4 = 1440 and the list gets
// 340; a text of 2000 gets 1440. Rows added later are not measured.
void DlgInputBoxLista::AdattaLarghezza()
{
    if (!m_modello)
        return;
    const QFontMetrics metrica = m_valuesListView->fontMetrics();
    int testo = 0;
    for (int riga = 0; riga < m_modello->rowCount(); ++riga)
        testo = qMax(testo, metrica.horizontalAdvance(m_modello->index(riga, 1).data().toString()));
    const QStyle *stile = m_valuesListView->style();
    const int margini =
        2 * m_valuesListView->frameWidth() + stile->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * stile->pixelMetric(QStyle::PM_FocusFrameHMargin) + metrica.averageCharWidth() * 2;
    const QScreen *schermo = screen();
    const int massimo = schermo ? schermo->availableGeometry().width() * 3 / 4 : 1000;
    m_valuesListView->setMinimumWidth(qMin(testo + margini, massimo));
}

// The dialog is the model's parent and deletes it. The rows go in before Collega, which measures
// them for the width.
void DlgInputBoxLista::SetListaValori(const ListaContCampo &lista)
{
    auto *modello = new KorPairModel(this);
    modello->korFillListaCc(lista);
    m_modello = modello;
    Collega();
}

// The model should already hold its rows, because Collega measures them. After a null model
// ChiaveRiga answers an empty key.
void DlgInputBoxLista::SetModello(QAbstractItemModel *modello)
{
    m_modello = modello;
    if (modello)
        Collega();
}

// A KorPairModel gives its own key; any other model needs the key as text in column 0, beside the
// text shown from column 1.
QString DlgInputBoxLista::ChiaveRiga(int riga) const
{
    if (auto *coppie = qobject_cast<KorPairModel *>(m_modello))
        return coppie->korGetKey(riga);
    return m_modello ? m_modello->index(riga, 0).data().toString() : QString();
}

// Works only with a KorPairModel; with another model, or a key not found (a negative row), the
// current entry stays as it was.
void DlgInputBoxLista::SelezionaValore(const QString &chiave)
{
    auto *coppie = qobject_cast<KorPairModel *>(m_modello);
    if (!coppie)
        return;
    const int riga = coppie->korFindRowFromKey(chiave);
    if (riga >= 0)
        SelezionaRiga(riga);
}

// A change of the current index also runs ListaValoriCurrentChanged, which copies the row's text
// into the field over one set earlier with SetTesto.
void DlgInputBoxLista::SelezionaRiga(int riga)
{
    if (m_modello)
        m_valuesListView->setCurrentIndex(m_modello->index(riga, 1));
}

void DlgInputBoxLista::SetModoSelezione(QAbstractItemView::SelectionMode modo)
{
    m_valuesListView->setSelectionMode(modo);
}

void DlgInputBoxLista::MostraTesto(bool mostra)
{
    m_valueLineEdit->setVisible(mostra);
}

void DlgInputBoxLista::MostraLista(bool mostra)
{
    m_valuesListView->setVisible(mostra);
}

void DlgInputBoxLista::SetTesto(const QString &testo)
{
    m_valueLineEdit->setText(testo);
}

QString DlgInputBoxLista::GetTesto() const
{
    return m_valueLineEdit->text();
}

// Reads the current row, which in a multiple selection mode need not be a selected one;
// GetValoriSelezionati reads the selection instead.
QString DlgInputBoxLista::GetValoreSelezionato() const
{
    const QModelIndex corrente = m_valuesListView->currentIndex();
    return corrente.isValid() ? ChiaveRiga(corrente.row()) : QString();
}

QStringList DlgInputBoxLista::GetValoriSelezionati() const
{
    QStringList chiavi;
    if (!m_valuesListView->selectionModel())
        return chiavi;
    for (const QModelIndex &riga : m_valuesListView->selectionModel()->selectedRows(1))
        chiavi << ChiaveRiga(riga.row());
    return chiavi;
}

void DlgInputBoxLista::ListaValoriCurrentChanged(const QModelIndex &corrente)
{
    m_valueLineEdit->setText(corrente.data().toString());
}

void DlgInputBoxLista::ListaValoriDoubleClick(const QModelIndex &)
{
    accept();
}

void DlgInputBoxLista::helpRequested()
{
    if (m_helpId.isEmpty())
        DlgBase::helpRequested();
    else
        ApriHelpTopic(m_helpId);
}

DlgInputBox::DlgInputBox(const QString &messaggio, const QString &valore, QWidget *parent)
    : DlgBase(parent)
    , m_valoreIniziale(valore)
    , m_messaggio(messaggio)
{
    setObjectName(QStringLiteral("DlgInputBox"));
    setWindowTitle(tr("Select value"));
    auto *layout = new QVBoxLayout(this);
    m_messageLabel = new QLabel(tr("Message"), this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setEnabled(false);
    m_rangeLabel = new QLabel(tr("Range"), this);
    m_rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    m_rangeLabel->setEnabled(false);
    m_valueLineEdit = new QLineEdit(this);
    m_valueLineEdit->setObjectName(QStringLiteral("valueLineEdit"));
    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_rangeLabel);
    layout->addWidget(m_valueLineEdit);
    layout->addWidget(m_buttonBox);
    if (!messaggio.isEmpty())
        m_messageLabel->setText(messaggio);
    if (!valore.isEmpty())
        m_valueLineEdit->setText(valore);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &DlgInputBox::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &DlgInputBox::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &DlgInputBox::helpRequested);
}

// Switches accept to date checking for good: nothing turns m_data off again.
void DlgInputBox::SetData(const QString &data)
{
    m_valoreIniziale = CStringNumero::ConvSNumToDateLongYear(data);
    m_valueLineEdit->setText(m_valoreIniziale);
    m_data = true;
}

void DlgInputBox::SetNumero(double valore, const CArrotonda &arrotonda)
{
    m_valoreIniziale = CStringNumero::ConvFromd(valore, arrotonda);
    m_valueLineEdit->setText(m_valoreIniziale);
    m_numero = true;
    m_arrotonda = arrotonda;
}

// LeggiDatiDialog is virtual, so a derived dialog can refuse other texts by returning false.
void DlgInputBox::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}

// m_valore holds the raw text even when the date is refused, so GetValore counts only after
// Accepted. A good date replaces it with the yyyymmdd form.
bool DlgInputBox::LeggiDatiDialog()
{
    m_valore = m_valueLineEdit->text();
    if (!m_data)
        return true;
    QString data = CStringNumero::ConvLocalDateToSNum(m_valore);
    if (!CDate::TestaData(data)) {
        ToolMgr::GetDialoghi()->information(AppMsg(AppMsg::ERR_DATAINESATTA).GetText());
        return false;
    }
    m_valore = data;
    return true;
}
