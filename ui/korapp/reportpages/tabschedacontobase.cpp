/*
 * Lets the user tick accounts, cost centres, segments, groups and classes, and hands the ticked
 * ones to a SchedaConto_Parametri. Entries pass through three layers: listaVoci holds them all
 * with their ticks, modelloConti holds the kinds picked in the filter box, and proxyConti narrows
 * those to the search text. A tick made in the view is copied back to listaVoci, from which
 * AggiornaModelloListaConti rebuilds the model. So the ticks must be saved before each rebuild, or
 * they are lost. The chosen accounts reach the parameters in LeggiDatiDialog, the filter and the
 * sort order as soon as they change.
 */
#include "ui/korapp/reportpages/tabschedacontobase.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"
#include "ui/korvelplugins/tapgesturehandler.h"
#include "ui_tabschedacontobase.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Field numbers of an entry in listaVoci: its id, the text shown, and the tick, which is set when
// the field isn't empty.
constexpr int kCampoId = 1;
constexpr int kCampoTesto = 3;
constexpr int kCampoSegno = 6;

// The kind bit of an entry: 1 account, 2/4/8 cost centres, 16 segments,
// 32 classes, 64 and 128 groups of the accounts and categories tables.
int TipoVoce(const QString &id)
{
    // Groups and classes are told by the prefix of their id, before GetTipoContoDaCodice is asked
    // about the rest. A kind that ends in 0 is left out by IncludiRiga.
    if (id.startsWith(QLatin1String("GrC=")))
        return SchedaConto_Parametri::VisualizzaGruppiCategorie;
    if (id.startsWith(QLatin1String("Gr=")))
        return SchedaConto_Parametri::VisualizzaGruppi;
    if (id.startsWith(QLatin1String("BClass=")))
        return SchedaConto_Parametri::VisualizzaClassiBase;
    switch (GetTipoContoDaCodice(id)) {
    case CODICE_CONTO:
        return 1;
    case CODICE_CENTRO_COSTO1:
        return 2;
    case CODICE_CENTRO_COSTO2:
        return 4;
    case CODICE_CENTRO_COSTO3:
        return 8;
    case CODICE_SEGMENTO:
    case CODICE_SEGMENTO_VUOTO:
        return 16;
    default:
        return 0;
    }
}

} // namespace

// conta may be null, which gives an empty list; parametri is used without a test and must not be
// null.
TabSchedaContoBase::TabSchedaContoBase(ContBase *conta,
                                       SchedaConto_Parametri *parametri,
                                       QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabSchedaContoBase>())
    , conta(conta)
    , parametri(parametri)
    , testoSelezionaTutto(tr("(Select all)"))
{
    ui->setupUi(this);
    setWindowTitle(conta && conta->IsContCassa() ? tr("Accounts/Categories") : tr("Accounts"));
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    // Without a budget table there is nothing to choose between, so the choice is hidden and the
    // parameters are set to the actual transactions, whatever they held.
    if (!cartella || !cartella->GetDataUnit(ContBase::ID_TAB_BUDGET)) {
        ui->frameTransactions->hide();
        parametri->originType = SchedaConto_Parametri::OrigineMovimenti;
    }
    modelloTipi = new QStandardItemModel(this);
    ui->filterComboBox->setModel(modelloTipi);
    CreaListaTipoConti();
    modelloConti = new QStandardItemModel(this);
    CreaListaConti();
    proxyConti = new QSortFilterProxyModel(this);
    proxyConti->setSourceModel(modelloConti);
    proxyConti->setFilterKeyColumn(0);
    proxyConti->setDynamicSortFilter(true);
    proxyConti->setFilterCaseSensitivity(Qt::CaseInsensitive);
    ui->accountsListView->setModel(proxyConti);
    tapHandler = std::make_unique<TapGestureHandler>(ui->accountsListView);
    // Loaded before the connections are made, so this first filling runs none of the slots below.
    // Later calls of AggiornaDatiDialog do run them.
    AggiornaDatiDialog();

    connect(modelloConti,
            &QStandardItemModel::itemChanged,
            this,
            &TabSchedaContoBase::Ev_ListaContiChanged);
    connect(ui->searchLineEdit,
            &QLineEdit::textChanged,
            this,
            &TabSchedaContoBase::Ev_SearchTextChanged);
    connect(
        ui->searchLineEdit, &QLineEdit::textEdited, this, &TabSchedaContoBase::Ev_SearchTextEdited);
    connect(ui->sortCheckBox, &QCheckBox::clicked, this, &TabSchedaContoBase::Ev_SortClicked);
    connect(ui->filterComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabSchedaContoBase::Ev_ListaTipoContiChanged);
    connect(
        ui->accountsListView, &QListView::doubleClicked, this, &TabSchedaContoBase::ChiudiDialogo);
    connect(tapHandler.get(),
            &TapGestureHandler::TapGesture,
            this,
            &TabSchedaContoBase::Ev_AccountTapped);
}

TabSchedaContoBase::~TabSchedaContoBase() = default;

QString TabSchedaContoBase::TestoRicerca() const
{
    return ui->searchLineEdit->text();
}

// Each filter entry carries a mask of the kind bits from TipoVoce: 15 is 1 + 2 + 4 + 8, accounts
// with the three cost centres; 31 adds the segments' 16; 192 is 64 + 128, both kinds of group. A
// new entry needs a mask of its own, since AggiornaDatiDialog finds the row by comparing masks for
// equality.
void TabSchedaContoBase::CreaListaTipoConti()
{
    // With the model silent the combo box doesn't pick the first row by itself when rows arrive;
    // AggiornaDatiDialog chooses the row from the parameters.
    const QSignalBlocker blocco(modelloTipi);
    modelloTipi->clear();
    const QString conti =
        conta && conta->IsContCassa() ? tr("Accounts/Categories") : tr("Accounts");
    const QString centri = tr("Cost centers");
    const QString segmenti = tr("Segments");
    const QString sep = QStringLiteral("; ");
    const QList<QPair<QString, int>> tipi = {
        {conti, 1},
        {conti + sep + centri, 15},
        {conti + sep + centri + sep + segmenti, 31},
        {centri, 14},
        {segmenti, 16},
        {tr("Groups"), 192},
    };
    for (const auto &t : tipi) {
        auto *item = new QStandardItem(t.first);
        item->setData(t.second, Qt::UserRole);
        modelloTipi->appendRow(item);
    }
    // The classes, bit 32, are offered for double-entry accounting alone.
    if (conta && conta->IsContDoppia()) {
        auto *item = new QStandardItem(tr("Classes"));
        item->setData(32, Qt::UserRole);
        modelloTipi->appendRow(item);
    }
}

// Gathers every kind the filter can show, from the accounts and the categories table, whatever is
// picked now. A change of filter therefore rebuilds the model and needn't read the tables again.
void TabSchedaContoBase::CreaListaConti()
{
    listaVoci.Svuota();
    listaVoci.chiavi.clear();
    if (!conta)
        return;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    filtro.tipiConto.insert(CODICE_SEGMENTO);
    KDTabDati *tabConti = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    KDTabDati *tabCategorie = conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
    listaVoci.CreaListaConti(tabConti, filtro);
    listaVoci.CreaListaConti(tabCategorie, filtro);
    FiltroListaConti gruppi;
    // The ids need their prefix here, because TipoVoce tells groups and classes from accounts by
    // it.
    gruppi.conPrefisso = true;
    listaVoci.CreaListaGruppi(tabConti, gruppi, false);
    listaVoci.CreaListaGruppi(tabCategorie, gruppi, true);
    KorCartella *cartella = conta->GetCartella();
    listaVoci.CreaListaClassi(
        tabConti, cartella ? cartella->GetDataUnit(ContBase::ID_TAB_TOTALI) : nullptr, gruppi);
    IndicizzaVoci();
}

// Maps each id to its position in listaVoci, for Segna. Positions change with each sort, so this
// must run again after one; otherwise Segna would tick the wrong entry.
void TabSchedaContoBase::IndicizzaVoci()
{
    indiceVoci.clear();
    indiceVoci.reserve(listaVoci.lista.Count());
    for (int i = 0; i < listaVoci.lista.Count(); ++i)
        indiceVoci.insert(listaVoci.lista.At(i).GetValore(kCampoId), i);
}

// Sets or removes the tick of one entry in listaVoci; the model isn't touched. An id that isn't in
// the index is passed over, so a stored account that is no longer in the tables simply drops out.
void TabSchedaContoBase::Segna(const QString &id, bool segnato)
{
    const auto it = indiceVoci.constFind(id);
    if (it == indiceVoci.constEnd())
        return;
    // The entry is changed as a copy and put back at the same position, so the index stays valid.
    ContCampo voce = listaVoci.lista.At(it.value());
    if (segnato)
        voce.SetValore(kCampoSegno, QStringLiteral("1"));
    else
        voce.Rimuovi(kCampoSegno);
    listaVoci.lista.Set(it.value(), voce);
}

// Tells whether the current filter shows an entry. The three cost centres count as one kind, and
// so do the two groups. With mask 14 a cost centre of kind 4 is shown, as 14 & 14 isn't 0, and an
// account is not, as 14 & 1 is 0.
bool TabSchedaContoBase::IncludiRiga(QString csContoId)
{
    if (csContoId.isEmpty())
        return false;
    const int t = parametri->tipoContiVisualizza;
    switch (TipoVoce(csContoId)) {
    case 64:
    case 128:
        return (t & (64 | 128)) != 0;
    case 32:
        return (t & 32) != 0;
    case 1:
        return (t & 1) != 0;
    case 2:
    case 4:
    case 8:
        return (t & (2 | 4 | 8)) != 0;
    case 16:
        return (t & 16) != 0;
    default:
        return false;
    }
}

// Rebuilds the model from listaVoci in the chosen order. The ticks come from listaVoci alone, so
// callers first save those of the old model there.
void TabSchedaContoBase::AggiornaModelloListaConti()
{
    // Not blocked: the proxy and the view follow the rebuild; new items
    // give no itemChanged.
    modelloConti->clear();
    if (parametri->ordinaAlfabetico)
        listaVoci.OrdinaPerConto();
    else
        listaVoci.OrdinaPerPosizione();
    IndicizzaVoci();
    QList<QStandardItem *> righe;
    int segnati = 0;
    const Qt::ItemFlags flags =
        Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int i = 0; i < listaVoci.lista.Count(); ++i) {
        const ContCampo &voce = listaVoci.lista.At(i);
        const QString id = voce.GetValore(kCampoId);
        if (!IncludiRiga(id))
            continue;
        auto *item = new QStandardItem(voce.GetValore(kCampoTesto));
        item->setData(id, Qt::UserRole);
        item->setFlags(flags);
        const bool segnato = !voce.GetValore(kCampoSegno).isEmpty();
        item->setCheckState(segnato ? Qt::Checked : Qt::Unchecked);
        segnati += segnato ? 1 : 0;
        righe.append(item);
    }
    // One column appended at once: far cheaper than a row at a time.
    modelloConti->appendColumn(righe);
    proxyConti->invalidate();
    // Counted before the "(Select all)" row goes in, so the set holds entries alone and can be
    // compared with segnati.
    QSet<QString> mostrati;
    SalvaSelezioneConti_GetRigheProxyModel(mostrati);
    const int t = parametri->tipoContiVisualizza;
    // The row appears with at least two entries shown and not for groups. Its box sums up the
    // others: with 3 shown, 0 ticked gives unticked, 2 gives partly ticked and 3 gives ticked.
    if (mostrati.size() > 1 && (t & (64 | 128)) == 0) {
        auto *tutti = new QStandardItem(testoSelezionaTutto);
        tutti->setData(idSelezionaTutto, Qt::UserRole);
        tutti->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        Qt::CheckState stato = Qt::PartiallyChecked;
        if (segnati == 0)
            stato = Qt::Unchecked;
        else if (segnati == mostrati.size())
            stato = Qt::Checked;
        tutti->setCheckState(stato);
        // It must be row 0, where Ev_ListaContiChanged looks for it.
        modelloConti->insertRow(0, tutti);
    }
    proxyConti->invalidate();
}

// Collects the ids of the rows that pass the search. Once the model is complete this includes the
// "(Select all)" row.
void TabSchedaContoBase::SalvaSelezioneConti_GetRigheProxyModel(QSet<QString> &mapConti)
{
    mapConti.clear();
    for (int i = 0; i < proxyConti->rowCount(); ++i) {
        const QString id = proxyConti->index(i, 0).data(Qt::UserRole).toString();
        if (!id.isEmpty())
            mapConti.insert(id);
    }
}

// Makes listaVoci match the view: all ticks are removed, then those of the rows shown are set
// again. A ticked account that the search hides loses its tick: with A and B ticked and a search
// that leaves just A, A alone stays ticked.
void TabSchedaContoBase::SalvaSelezioneConti()
{
    for (int i = 0; i < listaVoci.lista.Count(); ++i) {
        if (!listaVoci.lista.At(i).GetValore(kCampoSegno).isEmpty()) {
            ContCampo voce = listaVoci.lista.At(i);
            voce.Rimuovi(kCampoSegno);
            listaVoci.lista.Set(i, voce);
        }
    }
    for (int i = 0; i < proxyConti->rowCount(); ++i) {
        const QModelIndex indice = proxyConti->index(i, 0);
        if (indice.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            Segna(indice.data(Qt::UserRole).toString(), true);
    }
}

// Saves the one changed row and leaves the ticks of the other entries alone.
void TabSchedaContoBase::SalvaSelezioneConti(const QStandardItem *item)
{
    if (item)
        Segna(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}

// An entry must be both ticked and shown to be taken, since listaVoci can still hold ticks of a
// kind the filter has just hidden. The result follows the current sort order.
void TabSchedaContoBase::GetListaContiSelezionati(ListaContCampo &listaConti)
{
    listaConti = ListaContCampo();
    QSet<QString> mostrati;
    SalvaSelezioneConti_GetRigheProxyModel(mostrati);
    for (int i = 0; i < listaVoci.lista.Count(); ++i) {
        const ContCampo &voce = listaVoci.lista.At(i);
        if (mostrati.contains(voce.GetValore(kCampoId)) && !voce.GetValore(kCampoSegno).isEmpty())
            listaConti.Aggiungi(voce);
    }
}

void TabSchedaContoBase::Ev_ListaContiChanged(QStandardItem *item)
{
    // The ticks set here come back as itemChanged; they are not answered.
    if (!item || inModifica)
        return;
    inModifica = true;
    if (item->data(Qt::UserRole).toString() == idSelezionaTutto) {
        // Only the rows shown: what is ticked is what is printed.
        const Qt::CheckState stato =
            item->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < proxyConti->rowCount(); ++i) {
            const QModelIndex indice = proxyConti->mapToSource(proxyConti->index(i, 0));
            if (QStandardItem *riga = modelloConti->item(indice.row(), 0))
                riga->setCheckState(stato);
        }
        SalvaSelezioneConti();
        inModifica = false;
        return;
    }
    // An ordinary row changed, so the "(Select all)" box is worked out again, if there is one.
    // With 5 rows in the model altri is 4: 4 ticked gives ticked, 1 to 3 give partly ticked.
    QStandardItem *tutti = modelloConti->rowCount() > 0 ? modelloConti->item(0) : nullptr;
    if (tutti && tutti->data(Qt::UserRole).toString() == idSelezionaTutto) {
        int segnati = 0;
        const int altri = modelloConti->rowCount() - 1;
        for (int i = 1; i < modelloConti->rowCount(); ++i)
            segnati += modelloConti->item(i)->checkState() == Qt::Checked ? 1 : 0;
        tutti->setCheckState(
            segnati == 0 ? Qt::Unchecked : (segnati == altri ? Qt::Checked : Qt::PartiallyChecked));
    }
    SalvaSelezioneConti(item);
    inModifica = false;
}

void TabSchedaContoBase::Ev_ListaTipoContiChanged(int currentIndex)
{
    const QVariant valore = ui->filterComboBox->itemData(currentIndex, Qt::UserRole);
    if (valore.isValid())
        parametri->tipoContiVisualizza = valore.toInt();
    // The model still holds the rows of the old filter at this point, so their ticks are saved
    // before the rebuild replaces them.
    SalvaSelezioneConti();
    AggiornaModelloListaConti();
}

void TabSchedaContoBase::Ev_SortClicked(bool clicked)
{
    // Connected to clicked, which setChecked doesn't emit, so loading the parameters doesn't come
    // through here.
    parametri->ordinaAlfabetico = clicked;
    SalvaSelezioneConti();
    AggiornaModelloListaConti();
}

void TabSchedaContoBase::ImpostaFiltroRicerca(const QString &testo)
{
    // The typed text is matched literally.
    proxyConti->setFilterRegularExpression(
        QRegularExpression(QLatin1Char('(') + QRegularExpression::escape(testo) + QLatin1Char('|')
                               + QRegularExpression::escape(testoSelezionaTutto) + QLatin1Char(')'),
                           QRegularExpression::CaseInsensitiveOption));
}

void TabSchedaContoBase::Ev_SearchTextEdited(QString text)
{
    // The filter goes first, so that SalvaSelezioneConti sees the narrowed rows and drops the
    // ticks of those now hidden.
    ImpostaFiltroRicerca(text);
    SalvaSelezioneConti();
    AggiornaModelloListaConti();
}

// Handles the field becoming empty, also when it is cleared without typing, which textEdited
// doesn't report. Other texts are left to Ev_SearchTextEdited.
void TabSchedaContoBase::Ev_SearchTextChanged(QString text)
{
    if (!text.isEmpty())
        return;
    proxyConti->setFilterFixedString(QString());
    SalvaSelezioneConti();
    AggiornaModelloListaConti();
}

void TabSchedaContoBase::Ev_AccountTapped(QPoint position)
{
    // A tap beside the rows gives an invalid index, which stays invalid through mapToSource and
    // ends the call.
    const QModelIndex indice = proxyConti->mapToSource(ui->accountsListView->indexAt(position));
    if (!indice.isValid())
        return;
    QStandardItem *item = modelloConti->item(indice.row(), 0);
    // The change comes back as itemChanged, so Ev_ListaContiChanged saves it; a partly ticked box
    // becomes ticked.
    if (item)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// A double click ticks the row and closes. The tick reaches listaVoci through itemChanged before
// chiudiDialog is emitted, so it is part of the selection by then. On the "(Select all)" row it
// ticks all rows shown.
void TabSchedaContoBase::ChiudiDialogo(QModelIndex index)
{
    if (index.isValid()) {
        const QModelIndex sorgente = proxyConti->mapToSource(index);
        if (QStandardItem *item = modelloConti->item(sorgente.row(), 0))
            item->setCheckState(Qt::Checked);
    }
    emit chiudiDialog();
}

// Goes to the first ticked row and centres it. A partly ticked "(Select all)" is passed over, but
// when all rows are ticked it is itself the first. With nothing ticked the view stays where it is.
void TabSchedaContoBase::ScrollListaConti()
{
    for (int i = 0; i < proxyConti->rowCount(); ++i) {
        const QModelIndex indice = proxyConti->index(i, 0);
        if (indice.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            ui->accountsListView->setCurrentIndex(indice);
            ui->accountsListView->scrollTo(indice, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

// Starts from no ticks, then either shows the typed account as a search or ticks the stored
// accounts. Stored accounts take precedence over typed text.
void TabSchedaContoBase::AggiornaDatiDialog()
{
    for (int i = 0; i < listaVoci.lista.Count(); ++i) {
        if (!listaVoci.lista.At(i).GetValore(kCampoSegno).isEmpty()) {
            ContCampo voce = listaVoci.lista.At(i);
            voce.Rimuovi(kCampoSegno);
            listaVoci.lista.Set(i, voce);
        }
    }
    if (parametri->listaConti.lista.IsEmpty() && parametri->usaTestoInputConti
        && !parametri->csTestoInputConti.isEmpty()) {
        // The typed account shows as a search at once.
        ui->searchLineEdit->setText(parametri->csTestoInputConti);
        // setText doesn't emit textEdited, and Ev_SearchTextChanged ignores a text that isn't
        // empty, so the filter is set by hand.
        ImpostaFiltroRicerca(parametri->csTestoInputConti);
        AggiornaModelloListaConti();
    } else {
        {
            // Clearing would otherwise run Ev_SearchTextChanged, which saves the ticks of the old
            // rows into listaVoci and so brings back what was just removed.
            const QSignalBlocker blocco(ui->searchLineEdit);
            ui->searchLineEdit->clear();
        }
        proxyConti->setFilterFixedString(QString());
        for (int i = 0; i < parametri->listaConti.lista.Count(); ++i)
            Segna(parametri->listaConti.lista.At(i).GetValore(kCampoId), true);
        AggiornaModelloListaConti();
    }
    ui->sortCheckBox->setChecked(parametri->ordinaAlfabetico);
    if (parametri->originType == SchedaConto_Parametri::OrigineBudget)
        ui->budgetTransactionsRadioButton->setChecked(true);
    else
        ui->actualTransactionsRadioButton->setChecked(true);
    // The model must be built by now: once the slots are connected, changing the index runs
    // Ev_ListaTipoContiChanged, which takes the ticks from the model. An unchanged index emits
    // nothing, so the rebuild is called directly.
    for (int i = 0; i < modelloTipi->rowCount(); ++i) {
        if (modelloTipi->item(i)->data(Qt::UserRole).toInt() == parametri->tipoContiVisualizza) {
            if (ui->filterComboBox->currentIndex() != i)
                ui->filterComboBox->setCurrentIndex(i);
            else
                AggiornaModelloListaConti();
            break;
        }
    }
    // Comes last, because a rebuild replaces the rows and their indexes.
    ScrollListaConti();
}

// Stores the selection and the origin; the filter mask and the sort order were already written by
// their slots. The typed text is cleared, so the next load goes by the chosen accounts. An empty
// selection is accepted too.
bool TabSchedaContoBase::LeggiDatiDialog()
{
    parametri->csTestoInputConti.clear();
    parametri->usaTestoInputConti = false;
    ListaContCampo scelti;
    GetListaContiSelezionati(scelti);
    parametri->listaConti.Svuota();
    parametri->listaConti.lista = scelti;
    parametri->originType = ui->budgetTransactionsRadioButton->isChecked()
                                ? SchedaConto_Parametri::OrigineBudget
                                : SchedaConto_Parametri::OrigineMovimenti;
    return true;
}

// Adds the message with the current time after it, and does nothing when there is no message
// manager. Without conta the message goes out with a null document.
void TabSchedaContoBase::TestOutputMsg(QString msg)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTesto(msg + QLatin1Char(' ')
                                       + CStringNumero::ConvSNumToTime(CTime::CurrentTime()),
                                   conta ? conta->GetCartella() : nullptr);
}
