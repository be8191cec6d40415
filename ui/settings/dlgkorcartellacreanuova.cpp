/*
 * Runs the dialog that picks what a new file starts from: a group narrows the file types, then a
 * type and a country narrow the examples. Choices flow downwards: an AggiornaListBox method
 * refills a list and selects a row, and the matching CmSelChange method stores the choice in a
 * member and refreshes the lists that depend on it. Countries come first, because the examples are
 * filtered by m_chiavePaese, which is also kept in the program settings. Installa hands the dialog
 * to the document manager, which receives an accepted choice as file, type and locale.
 */
#include "ui/settings/dlgkorcartellacreanuova.h"

#include "base/document/catalogomodelli.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "system/langmodule.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>
#include <QVBoxLayout>

namespace {
// Returned by reference so that SetNomeLocaleSistema can write it. A function static exists from
// its first use, whatever the order in which other statics are built.
QString &NomeLocaleSistema()
{
    static QString nome;
    return nome;
}

QString LocaleSistema()
{
    // An empty override asks Qt again at each call, so nothing is cached here.
    return NomeLocaleSistema().isEmpty() ? QLocale::system().name() : NomeLocaleSistema();
}

// Free functions and lambdas have no tr() of their own; the context is given by name so that these
// texts are looked up under the dialog's class.
QString Tr(const char *testo)
{
    return QCoreApplication::translate("DlgKorCartellaCreaNuova", testo);
}

// Entries wrapped at the list's width, so that a long file type shows whole
// in a narrow list: each entry is as high as its wrapped text.
class DelegatoACapo : public QStyledItemDelegate
{
public:
    // The view is also the parent, so it deletes the delegate and m_vista stays valid for as long
    // as the delegate lives.
    explicit DelegatoACapo(QListView *vista)
        : QStyledItemDelegate(vista)
        , m_vista(vista)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opzione(option);
        initStyleOption(&opzione, index);
        opzione.features |= QStyleOptionViewItem::WrapText;
        // The style wraps at the width of this rectangle, so it has to be the visible width. The
        // floor of 40 keeps the text width usable while the view is still tiny or not laid out.
        opzione.rect.setWidth(qMax(m_vista->viewport()->width(), 40));
        QStyle *stile = m_vista->style();
        QSize dimensione =
            stile->sizeFromContents(QStyle::CT_ItemViewItem, &opzione, QSize(), m_vista);
        // The text as it is drawn, wrapped inside the margins, with the
        // leading between its lines that the style's measure leaves out: in
        // some fonts the last line would be cut.
        const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_vista) + 1;
        // The margins are taken off both sides: a rectangle of 200 with a margin of 3 wraps at
        // 194. The height of 1 << 20 is just a bound that real text does not reach.
        const QRect testo = opzione.fontMetrics.boundingRect(
            QRect(0, 0, opzione.rect.width() - 2 * margine, 1 << 20), Qt::TextWordWrap, opzione.text);
        // The larger height wins, so an entry never gets lower than the style asks for.
        dimensione.setHeight(qMax(dimensione.height(), testo.height() + 2));
        return dimensione;
    }

private:
    QListView *m_vista;
};

// Laid out again at once when its width changes (a scroll bar that comes or
// goes): the entries' heights follow their wrapping without a delay that
// shows them cut.
class ListaACapo : public QListView
{
public:
    using QListView::QListView;

protected:
    void resizeEvent(QResizeEvent *evento) override
    {
        QListView::resizeEvent(evento);
        // A change of height alone leaves the wrapping as it is and needs no new layout.
        if (evento->oldSize().width() != evento->size().width()) {
            // Scheduling marks the layout as pending and the next call carries it out at once;
            // without a pending layout that call would do nothing.
            scheduleDelayedItemsLayout();
            executeDelayedItemsLayout();
        }
    }
};

QListView *NuovaLista(QWidget *genitore, const char *nome, KorPairModel *modello)
{
    auto *vista = new ListaACapo(genitore);
    vista->setObjectName(QString::fromLatin1(nome));
    vista->setWordWrap(true);
    vista->setTextElideMode(Qt::ElideNone);
    vista->setResizeMode(QListView::Adjust);
    // Text wraps instead of scrolling sideways, which works because Riempi keeps the list wide
    // enough for its longest word.
    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate; the parent given here is what frees it.
    vista->setItemDelegate(new DelegatoACapo(vista));
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setModel(modello);
    // Column 1 holds the text to show. The handlers take the key from the model by row, so the
    // column of an index does not matter to them.
    vista->setModelColumn(1);
    return vista;
}

// The widest part of the text that cannot wrap, in the font.
int ParteIndivisibile(const QString &testo, const QFont &font)
{
    // With a line width of 0 the layout breaks wherever word wrap allows, so each line holds one
    // unbreakable piece and the widest line is the answer. "Income and expenses" gives three lines
    // and the width of "expenses" in most fonts; an empty text gives 0.
    QTextLayout layout(testo, font);
    QTextOption opzione;
    opzione.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opzione);
    layout.beginLayout();
    qreal larghezza = 0;
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        riga.setLineWidth(0);
        larghezza = qMax(larghezza, riga.naturalTextWidth());
    }
    layout.endLayout();
    // Rounded up, since losing a fraction of a pixel could make the word break after all.
    return qCeil(larghezza);
}

// Entries wrap at the list's width, but a word does not: the list is at
// least as wide as the longest word of its entries in its own font, whatever
// font the system gives.
void Riempi(KorPairModel *modello, const ListaContCampo &lista)
{
    modello->korClear();
    modello->korFillListaCc(lista);
}

// Refills the list, then raises its minimum width to fit the longest word among the new entries.
// The overload without a view serves the country combo box, which needs no such width.
void Riempi(QListView *vista, KorPairModel *modello, const ListaContCampo &lista)
{
    Riempi(modello, lista);
    int parola = 0;
    for (int r = 0; r < modello->rowCount(); ++r)
        parola = qMax(parola,
                      ParteIndivisibile(modello->index(r, 1).data().toString(), vista->font()));
    QStyle *stile = vista->style();
    // The same margin as in DelegatoACapo::sizeHint; the two must stay equal, or a word that fits
    // by this sum would be wrapped there. Word 120, margin 3, frame 1 and scroll bar 15 give 120 +
    // 6 + 2 + 15 + 4 = 147.
    const int margineTesto = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    // Room for the text margins, the frame and a scroll bar that may appear.
    const int larghezza = parola + 2 * margineTesto + 2 * vista->frameWidth()
                          + stile->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista) + 4;
    // The minimum only grows, so switching to a group with shorter names does not make the lists
    // jump.
    if (larghezza > vista->minimumWidth())
        vista->setMinimumWidth(larghezza);
}
} // namespace

// Has to be called before a dialog is built: the country is matched in the constructor.
void DlgKorCartellaCreaNuova::SetNomeLocaleSistema(const QString &nome)
{
    NomeLocaleSistema() = nome;
}

DlgKorCartellaCreaNuova::DlgKorCartellaCreaNuova(const ListaContCampo &catalogo, QWidget *parent)
    : DlgBase(parent)
    , m_catalogo(catalogo)
    , m_modelloGruppi(new KorPairModel(this))
    , m_modelloApplicazioni(new KorPairModel(this))
    , m_modelloEsempi(new KorPairModel(this))
    , m_modelloPaesi(new KorPairModel(this))
{
    setObjectName(QStringLiteral("DlgKorCartellaCreaNuova"));
    setWindowTitle(Tr("Create new file"));
    resize(583, 357);
    auto *layout = new QVBoxLayout(this);
    auto *alto = new QGridLayout;
    auto *groupsLabel = new QLabel(Tr("Group"), this);
    groupsLabel->setObjectName(QStringLiteral("groupsLabel"));
    auto *filesLabel = new QLabel(Tr("File"), this);
    filesLabel->setObjectName(QStringLiteral("filesLabel"));
    groupsListView = NuovaLista(this, "groupsListView", m_modelloGruppi);
    fileListView = NuovaLista(this, "fileListView", m_modelloApplicazioni);
    alto->addWidget(groupsLabel, 0, 0);
    alto->addWidget(filesLabel, 0, 1);
    alto->addWidget(groupsListView, 1, 0);
    alto->addWidget(fileListView, 1, 1);
    layout->addLayout(alto);
    auto *rigaEsempi = new QHBoxLayout;
    auto *examplesLabel = new QLabel(Tr("Examples/Templates"), this);
    examplesLabel->setObjectName(QStringLiteral("examplesLabel"));
    landsComboBox = new QComboBox(this);
    landsComboBox->setObjectName(QStringLiteral("landsComboBox"));
    landsComboBox->setModel(m_modelloPaesi);
    landsComboBox->setModelColumn(1);
    rigaEsempi->addWidget(examplesLabel);
    rigaEsempi->addWidget(landsComboBox, 1);
    layout->addLayout(rigaEsempi);
    examplesListView = NuovaLista(this, "examplesListView", m_modelloEsempi);
    layout->addWidget(examplesListView);
    auto *basso = new QHBoxLayout;
    buttonOnlineTemplates = new QPushButton(Tr("Online Templates"), this);
    buttonOnlineTemplates->setObjectName(QStringLiteral("buttonOnlineTemplates"));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    basso->addWidget(buttonOnlineTemplates);
    basso->addStretch();
    basso->addWidget(buttonBox);
    layout->addLayout(basso);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(buttonOnlineTemplates, &QPushButton::clicked, this, [this] { onlineTemplates(); });

    // The order matters: the examples need the country and the file type. With at least one group,
    // AggiornaListBoxGruppi already fills the two lists below it; the last two calls also cover an
    // empty group list, where m_gruppo is still 0.
    AggiornaListBoxNazioni();
    AggiornaListBoxGruppi();
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();

    // Connected after the first filling, so that the setup above does not run the slots a second
    // time. The connections belong to the selection models made by setModel in NuovaLista: giving
    // a view another model later would lose them.
    connect(groupsListView->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &DlgKorCartellaCreaNuova::CmSelChangeListaGruppi);
    connect(fileListView->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &DlgKorCartellaCreaNuova::CmSelChangeListaApp);
    connect(examplesListView->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &DlgKorCartellaCreaNuova::CmSelChangeListaEsempi);
    connect(landsComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DlgKorCartellaCreaNuova::CmSelChangeListaNazioni);
    connect(examplesListView,
            &QAbstractItemView::doubleClicked,
            this,
            &DlgKorCartellaCreaNuova::CmDblClickListaEsempi);
}

// Sets current row and selection together; the slots listen to the current row, while the
// highlight follows the selection.
void DlgKorCartellaCreaNuova::Seleziona(QListView *vista, int riga)
{
    const QModelIndex indice = vista->model()->index(riga, 1);
    vista->selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DlgKorCartellaCreaNuova::AggiornaListBoxGruppi()
{
    TipoFileApp::ListaGruppi(m_gruppi);
    Riempi(groupsListView, m_modelloGruppi, m_gruppi);
    if (m_modelloGruppi->rowCount() > 0) {
        Seleziona(groupsListView, 0);
        // Called by hand because the signal is not connected yet when the constructor comes
        // through here.
        CmSelChangeListaGruppi(m_modelloGruppi->index(0, 1));
    }
}

void DlgKorCartellaCreaNuova::CmSelChangeListaGruppi(QModelIndex index)
{
    // A key that is not a number gives group 0.
    m_gruppo = m_modelloGruppi->korGetKey(index.row()).toInt();
    // Types before examples: the examples are filtered by m_tipoFile, which this call may change.
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();
}

// Keeps the current file type if the group offers it, so a change of country does not undo the
// user's choice. Otherwise the first type is taken.
void DlgKorCartellaCreaNuova::AggiornaListBoxApp()
{
    m_applicazioni = ListaContCampo();
    TipoFileApp::AggiungiTipiGruppo(m_gruppo, m_applicazioni);
    // Clearing and refilling can move the current row; unblocked, CmSelChangeListaApp would run on
    // a half-filled model and overwrite m_tipoFile before it is searched for below.
    const QSignalBlocker blocco(fileListView->selectionModel());
    Riempi(fileListView, m_modelloApplicazioni, m_applicazioni);
    const int riga = m_modelloApplicazioni->korFindRowFromKey(m_tipoFile.ToString());
    // The type is unchanged, so no handler runs and the examples are left to the caller, which
    // refreshes them next.
    if (riga >= 0) {
        Seleziona(fileListView, riga);
    } else if (m_modelloApplicazioni->rowCount() > 0) {
        Seleziona(fileListView, 0);
        CmSelChangeListaApp(m_modelloApplicazioni->index(0, 1));
    } else {
        // Without types the old one must not stay, or the examples of another group would be
        // listed.
        m_tipoFile = TipoFileApp();
    }
}

void DlgKorCartellaCreaNuova::CmSelChangeListaApp(QModelIndex index)
{
    m_tipoFile = TipoFileApp::FromString(m_modelloApplicazioni->korGetKey(index.row()));
    AggiornaListBoxEsempi();
}

// Chooses the starting country by falling preference: the saved key, a row with the system locale,
// a row with the system language, the first row. For system locale it_CH and the rows it_IT,
// it_CH, the language matches row 0 and the locale row 1, so row 1 is taken; without the second
// row it would be row 0.
void DlgKorCartellaCreaNuova::AggiornaListBoxNazioni()
{
    CatalogoModelli::ListaPaesi(m_catalogo, m_paesi);
    const QSignalBlocker blocco(landsComboBox);
    Riempi(m_modelloPaesi, m_paesi);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString cercata = impostazioni ? impostazioni->CountryExamples : QString();
    const QString sistema = LocaleSistema();
    int esatta = -1;
    int perLocale = -1;
    int perLingua = -1;
    for (int r = 0; r < m_modelloPaesi->rowCount() && esatta < 0; ++r) {
        const QString chiave = m_modelloPaesi->korGetKey(r);
        if (!cercata.isEmpty() && chiave.compare(cercata, Qt::CaseInsensitive) == 0) {
            esatta = r;
            break;
        }
        // A key can join several parts with semicolons. Parts under 4 characters are skipped, so
        // in "de;de_CH" the second one does the matching.
        for (const QString &parte : chiave.split(QLatin1Char(';'))) {
            if (parte.size() < 4)
                continue;
            if (perLocale < 0 && parte.compare(sistema, Qt::CaseInsensitive) == 0)
                perLocale = r;
            if (perLingua < 0 && parte.left(2).compare(sistema.left(2), Qt::CaseInsensitive) == 0)
                perLingua = r;
        }
    }
    // The earliest row wins within each kind of match, because the loop does not overwrite an
    // index once it is set.
    int scelta = esatta >= 0 ? esatta : perLocale >= 0 ? perLocale : perLingua;
    if (scelta < 0 && m_modelloPaesi->rowCount() > 0)
        scelta = 0;
    landsComboBox->setCurrentIndex(scelta);
    m_chiavePaese = scelta >= 0 ? m_modelloPaesi->korGetKey(scelta) : QString();
    // A fallback is stored too, so the next dialog finds it as an exact match as long as the list
    // still has that key.
    if (impostazioni)
        impostazioni->CountryExamples = m_chiavePaese;
}

void DlgKorCartellaCreaNuova::CmSelChangeListaNazioni(int index)
{
    m_chiavePaese = m_modelloPaesi->korGetKey(index);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // An empty key leaves the last stored country in place.
    if (impostazioni && !m_chiavePaese.isEmpty())
        impostazioni->CountryExamples = m_chiavePaese;
    AggiornaListBoxApp();
    AggiornaListBoxEsempi();
}

void DlgKorCartellaCreaNuova::AggiornaListBoxEsempi()
{
    CatalogoModelli::FiltraModelli(
        m_tipoFile.gruppo, m_tipoFile.numero, m_chiavePaese, m_catalogo, m_esempi);
    const QSignalBlocker blocco(examplesListView->selectionModel());
    Riempi(examplesListView, m_modelloEsempi, m_esempi);
    if (m_modelloEsempi->rowCount() > 0)
        Seleziona(examplesListView, 0);
    // Signals are blocked, so the file is stored by hand. With an empty list this passes an index
    // for a row that does not exist, and an invalid index clears the file name left from the
    // previous filter.
    CmSelChangeListaEsempi(m_modelloEsempi->index(0, 1));
}

void DlgKorCartellaCreaNuova::CmSelChangeListaEsempi(QModelIndex index)
{
    m_fileEsempio = index.isValid() ? m_modelloEsempi->korGetKey(index.row()) : QString();
}

void DlgKorCartellaCreaNuova::CmDblClickListaEsempi(QModelIndex index)
{
    // Stores the clicked row before closing, since the caller reads the file name once exec()
    // returns.
    CmSelChangeListaEsempi(index);
    accept();
}

QLocale DlgKorCartellaCreaNuova::LocalePaese() const
{
    const QStringList parti = m_chiavePaese.split(QLatin1Char(';'));
    // All parts are tried for length 5 before any for length 2, so "it;it_CH" gives it_CH even
    // though "it" comes first. An empty key has no such part and falls through to the program
    // language.
    for (int lunghezza : {5, 2}) {
        for (const QString &parte : parti) {
            if (parte.size() == lunghezza)
                return QLocale(parte);
        }
    }
    if (const LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma())
        return modulo->Locale();
    return QLocale();
}

void DlgKorCartellaCreaNuova::Installa()
{
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [](const ListaContCampo &catalogo, KorCartMgr::SceltaNuovaCartella &scelta) {
            DlgKorCartellaCreaNuova dialogo(catalogo, QApplication::activeWindow());
            // On cancel the caller's choice is left untouched.
            if (dialogo.exec() != QDialog::Accepted)
                return false;
            scelta.modello = dialogo.FileEsempio();
            scelta.tipo = dialogo.TipoFile();
            scelta.locale = dialogo.LocalePaese();
            return true;
        });
}
