/*
 * Lets the user split a report into periods, into segments or not at all, and keeps the parameter
 * record in step. The slots write their value at once and then emit suddivisioneChanged; only the
 * segment heading waits for LeggiDatiDialog. Choosing a level in the titles combo rebuilds the
 * tick list of its segments, and ticks flow back through ListaSegmentiChanged and
 * SalvaListaSegmenti. A segment level is the number of leading colons of an id, and that number
 * links the combo keys, the tick list and the stored selection.
 */
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"

#include "base/table/korpairmodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/styletext.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "ui_tabselezionasuddivisioneperiodo.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <map>

namespace {

constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
// Role for the segment id of a list item; Qt::UserRole itself holds the item's level as text.
constexpr int kRuoloId = Qt::UserRole + 1;

// Field 1 is the key that is looked up later, field 3 the text for the user.
ContCampo Voce(const QString &chiave, const QString &testo)
{
    ContCampo voce;
    voce.SetValore(1, chiave);
    voce.SetValore(3, testo);
    return voce;
}

// An unknown key selects row 0. If the current row changes, the slot connected to the combo runs
// and writes the record.
void Seleziona(QComboBox *combo, const KorPairModel *modello, const QString &chiave)
{
    const int riga = modello->korFindRowFromKey(chiave);
    combo->setCurrentIndex(riga >= 0 ? riga : 0);
}

QString ChiaveCorrente(const QComboBox *combo, const KorPairModel *modello)
{
    return modello->korGetKey(combo->currentIndex());
}

// Gives the segment level of an id: "::FR" gives 2, ":::" gives 3, and "FR" or an empty text gives
// 0.
int NumeroDuePunti(const QString &testo)
{
    int n = 0;
    while (n < testo.size() && testo.at(n) == QLatin1Char(':'))
        ++n;
    return n;
}

} // namespace

// The order matters: the combo models are filled before the signals are connected, so filling them
// does not write into the record, and the stored values are selected afterwards.
TabSelezionaSuddivisionePeriodo::TabSelezionaSuddivisionePeriodo(
    ContBase *conta, CreaListaSerie_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabSelezionaSuddivisionePeriodo>())
    , conta(conta)
    , parametri(parametri)
{
    ui->setupUi(this);
    listaSuddivisioni = CreaListaSerie_Parametri::ListaFrequenze();

    const auto crea = [this](QComboBox *combo) {
        auto *modello = new KorPairModel(this);
        combo->setModel(modello);
        combo->setModelColumn(1);
        return modello;
    };
    modelloSuddivisioni = crea(ui->suddivisionicomboBox);
    modelloSingoloSegmento = crea(ui->singoloSegmentoComboBox);
    modelloTitoliSegmenti = crea(ui->titoliSegmentiComboBox);
    modelloTipiIntestazione = crea(ui->intestazioneSegmentiComboBox);
    modelloSuddivisioni->korFillListaCc(listaSuddivisioni);
    CreaListaSingoloSegmento();
    CreaListaTitoliSegmenti();
    CreaListaTipiIntestazioneSegmento();
    // The heading combo has no slot and AggiornaDatiDialog does not touch it, so its stored value
    // is selected here.
    SelezionaIntestazione();

    // Must exist before AggiornaDatiDialog, which can reach CaricaListaSegmenti through the titles
    // combo.
    modelloSegmenti = new QStandardItemModel(this);
    ui->segmentiListView->setModel(modelloSegmenti);

    // Splitting by segment needs at least one level title, an id made of colons alone.
    const bool conLivelli = listaTitoliSegmenti.Count() > 0;
    ui->suddivisioneSegmentiRadioButton->setEnabled(conLivelli);

    connect(ui->suddivisioneNessunaRadioButton,
            &QRadioButton::clicked,
            this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Nessuna);
    connect(ui->suddivisionePeriodoRadioButton,
            &QRadioButton::clicked,
            this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Periodo);
    connect(ui->suddivisioneSegmentiRadioButton,
            &QRadioButton::clicked,
            this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione_Segmenti);
    connect(ui->suddivisionicomboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabSelezionaSuddivisionePeriodo::CmSuddivisione);
    connect(ui->singoloSegmentoComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabSelezionaSuddivisionePeriodo::CmSingoloSegmento);
    connect(ui->titoliSegmentiComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabSelezionaSuddivisionePeriodo::CmSegmentiTitoli);
    connect(ui->conColonnaTotaleCheckBox,
            &QCheckBox::toggled,
            this,
            &TabSelezionaSuddivisionePeriodo::CmConColTotale);
    connect(ui->periodoAnnoCompletocheckBox,
            &QCheckBox::toggled,
            this,
            &TabSelezionaSuddivisionePeriodo::CmAnnoCompleto);
    connect(ui->conTotaleSegCheckBox,
            &QCheckBox::toggled,
            this,
            &TabSelezionaSuddivisionePeriodo::CmConColTotaleSegmenti);
    connect(ui->maxNrPeriodiLineEdit,
            &QLineEdit::textChanged,
            this,
            &TabSelezionaSuddivisionePeriodo::CmMaxPeriodi);
    connect(modelloSegmenti,
            &QStandardItemModel::itemChanged,
            this,
            &TabSelezionaSuddivisionePeriodo::ListaSegmentiChanged);
    AggiornaDatiDialog();
    // Called by hand because the combo signals only a change of row. If the stored level was
    // already the current row, the tick list would otherwise stay empty.
    CmSegmentiTitoli();
}

TabSelezionaSuddivisionePeriodo::~TabSelezionaSuddivisionePeriodo() = default;

// Collects id and description of the rows whose id starts with a colon, accounts first and then
// categories. A table that is not there is skipped, and an id found in both tables comes back
// twice.
QList<QPair<QString, QString>> TabSelezionaSuddivisionePeriodo::RigheSegmento() const
{
    QList<QPair<QString, QString>> righe;
    if (!conta)
        return righe;
    for (const int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE}) {
        const KDTabDati *tabella = conta->GetTabellaConti(id);
        if (!tabella)
            continue;
        const RigaList &lista = tabella->GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            const QString &conto = lista.At(i).CampoDatiGetRef(kConto);
            if (conto.startsWith(QLatin1Char(':')))
                righe.append({conto, lista.At(i).CampoDatiGetRef(kDescrizione)});
        }
    }
    return righe;
}

void TabSelezionaSuddivisionePeriodo::CreaListaSingoloSegmento()
{
    // The map sorts by id and emplace keeps the first of two equal ids, so the description from
    // the accounts table wins over the one from the categories.
    std::map<QString, QString> segmenti;
    for (const auto &riga : RigheSegmento()) {
        if (GetTipoContoDaCodice(riga.first) == CODICE_SEGMENTO)
            segmenti.emplace(riga.first, riga.second);
    }
    ListaContCampo lista;
    // The blank first row means no single segment, and is also where an unknown stored segment
    // ends up.
    lista.Aggiungi(Voce(QString(), QString()));
    for (const auto &s : segmenti)
        lista.Aggiungi(Voce(s.first, s.first + QLatin1Char(' ') + s.second));
    listaSingoloSegmento = lista;
    modelloSingoloSegmento->korFillListaCc(listaSingoloSegmento);
}

void TabSelezionaSuddivisionePeriodo::CreaListaTitoliSegmenti()
{
    std::map<QString, QString> livelli;
    for (const auto &riga : RigheSegmento()) {
        // Only ids made of colons alone name a level: ":" and "::" pass, "::FR" does not. As map
        // keys they sort by length, so level 1 comes before level 2.
        if (NumeroDuePunti(riga.first) == riga.first.size())
            livelli.emplace(riga.first, riga.second);
    }
    ListaContCampo lista;
    for (const auto &l : livelli)
        lista.Aggiungi(Voce(l.first, l.first + QLatin1Char(' ') + l.second));
    listaTitoliSegmenti = lista;
    modelloTitoliSegmenti->korFillListaCc(listaTitoliSegmenti);
}

void TabSelezionaSuddivisionePeriodo::CreaListaTipiIntestazioneSegmento()
{
    ListaContCampo lista;
    // The keys are the stored numbers as text, except that 0 is the empty key, which toInt() reads
    // back as 0.
    lista.Aggiungi(Voce(QString(), StyleText(StyleText::SEGMENT_HEADER_CODE).GetTextProgramma()));
    lista.Aggiungi(Voce(QStringLiteral("1"),
                        StyleText(StyleText::SEGMENT_HEADER_DESCRIPTION).GetTextProgramma()));
    lista.Aggiungi(
        Voce(QStringLiteral("2"), StyleText(StyleText::SEGMENT_HEADER_ALTTEXT).GetTextProgramma()));
    listaTipiIntestazione = lista;
    modelloTipiIntestazione->korFillListaCc(listaTipiIntestazione);
}

// Reduces the choice to code and description. The full list must have been built before, as its
// first two entries are taken over. A stored 2 then has no row, so the code entry is selected.
void TabSelezionaSuddivisionePeriodo::CreaListaTipiIntestazioneSegmentoBase()
{
    ListaContCampo lista;
    lista.Aggiungi(listaTipiIntestazione.At(0));
    lista.Aggiungi(listaTipiIntestazione.At(1));
    listaTipiIntestazione = lista;
    modelloTipiIntestazione->korFillListaCc(listaTipiIntestazione);
    SelezionaIntestazione();
}

void TabSelezionaSuddivisionePeriodo::SelezionaIntestazione()
{
    const int intestazione = parametri ? parametri->intestazioneSegmenti : 0;
    Seleziona(ui->intestazioneSegmentiComboBox,
              modelloTipiIntestazione,
              intestazione == 0 ? QString() : QString::number(intestazione));
}

// Shows the widgets of one kind of split and hides the others. The full-year box is left out
// because it also depends on the chosen period; AbilitaPeriodoAnnoCompleto handles it.
void TabSelezionaSuddivisionePeriodo::MostraGruppi(bool periodo, bool segmenti)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->suddivisionicomboBox,
                                                       ui->conColonnaTotaleCheckBox,
                                                       ui->maxNrPeriodiLabel,
                                                       ui->maxNrPeriodiLineEdit,
                                                       ui->segmentiLabel,
                                                       ui->singoloSegmentoComboBox})
        w->setVisible(periodo);
    // Without segment levels the group stays hidden.
    segmenti = segmenti && listaTitoliSegmenti.Count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->titoliSegmentiComboBox,
                                                       ui->segmentiListView,
                                                       ui->conTotaleSegCheckBox,
                                                       ui->intestazioneSegmentiLabel,
                                                       ui->intestazioneSegmentiComboBox})
        w->setVisible(segmenti);
}

// Loads the record into the widgets. The check boxes are blocked, but the combos and the line edit
// are not, so their slots may run in the middle of this method; a changed level needs that to
// reload its segments.
void TabSelezionaSuddivisionePeriodo::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    {
        const QSignalBlocker b1(ui->suddivisioneNessunaRadioButton);
        const QSignalBlocker b2(ui->suddivisionePeriodoRadioButton);
        const QSignalBlocker b3(ui->suddivisioneSegmentiRadioButton);
        const QSignalBlocker b4(ui->conColonnaTotaleCheckBox);
        const QSignalBlocker b5(ui->periodoAnnoCompletocheckBox);
        const QSignalBlocker b6(ui->conTotaleSegCheckBox);
        switch (parametri->tipoSuddivisione) {
        case CreaListaSerie_Parametri::SuddivisionePeriodi:
            ui->suddivisionePeriodoRadioButton->setChecked(true);
            MostraGruppi(true, false);
            break;
        case CreaListaSerie_Parametri::SuddivisioneSegmenti:
            ui->suddivisioneSegmentiRadioButton->setChecked(true);
            MostraGruppi(false, true);
            break;
        // A single period, like a value that matches neither case above, is shown as no split.
        default:
            ui->suddivisioneNessunaRadioButton->setChecked(true);
            MostraGruppi(false, false);
            break;
        }
        // Copied first: the combo slots write back into the record.
        const int mesi = parametri->contiPeriodiNrMesi;
        const QString segmento = parametri->csSegmentoPeriodi;
        const int livello = parametri->nrLivelloSegmento;
        const int maxPeriodi = parametri->maxNrPeriodi;
        const bool totalePeriodi = parametri->colonnaTotalePeriodi;
        const bool annoCompleto = parametri->periodiAnnoCompleto;
        const bool totaleSegmenti = parametri->colonnaTotaleSegmenti;
        Seleziona(ui->suddivisionicomboBox, modelloSuddivisioni, QString::number(mesi));
        Seleziona(ui->singoloSegmentoComboBox, modelloSingoloSegmento, segmento);
        // Rebuilds the title key from the level: 2 becomes "::". Level 0 gives an empty key that
        // no title has, so the first title is selected.
        Seleziona(
            ui->titoliSegmentiComboBox, modelloTitoliSegmenti, QString(livello, QLatin1Char(':')));
        ui->conColonnaTotaleCheckBox->setChecked(totalePeriodi);
        ui->periodoAnnoCompletocheckBox->setChecked(annoCompleto);
        ui->conTotaleSegCheckBox->setChecked(totaleSegmenti);
        ui->maxNrPeriodiLineEdit->setText(QString::number(maxPeriodi));
    }
    // Comes after the slots have run and uses the type of split just shown.
    AbilitaPeriodoAnnoCompleto();
}

// The full-year option is offered only for a split into periods over the whole period. Nothing
// here watches the period record, so this has to be called again when the period changes.
void TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto()
{
    const bool mostra =
        parametri && parametri->tipoSuddivisione == CreaListaSerie_Parametri::SuddivisionePeriodi
        && !parametri->periodo.periodoSpecificato;
    ui->periodoAnnoCompletocheckBox->setVisible(mostra);
}

// The other choices are already in the record, written by their slots as the user made them.
bool TabSelezionaSuddivisionePeriodo::LeggiDatiDialog()
{
    if (parametri)
        parametri->intestazioneSegmenti =
            ChiaveCorrente(ui->intestazioneSegmentiComboBox, modelloTipiIntestazione).toInt();
    return true;
}

// The type is stored first because AggiornaDatiDialog reads it to choose the visible group. The
// signal comes last, when record and page agree. The other two radio button slots keep the same
// order.
void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Nessuna(bool)
{
    parametri->tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneUnPeriodo;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Periodo(bool)
{
    parametri->tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione_Segmenti(bool)
{
    parametri->tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    AggiornaDatiDialog();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSuddivisione()
{
    // A combo without a current row has no key; returning keeps the stored number of months.
    if (ui->suddivisionicomboBox->currentIndex() < 0)
        return;
    parametri->contiPeriodiNrMesi =
        ChiaveCorrente(ui->suddivisionicomboBox, modelloSuddivisioni).toInt();
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmSingoloSegmento()
{
    parametri->csSegmentoPeriodi =
        ChiaveCorrente(ui->singoloSegmentoComboBox, modelloSingoloSegmento);
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmConColTotale(bool checked)
{
    parametri->colonnaTotalePeriodi = checked;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmAnnoCompleto(bool checked)
{
    parametri->periodiAnnoCompleto = checked;
    emit suddivisioneChanged();
}

void TabSelezionaSuddivisionePeriodo::CmConColTotaleSegmenti(bool checked)
{
    parametri->colonnaTotaleSegmenti = checked;
    emit suddivisioneChanged();
}

// Text that is not a whole number is stored as 0: "12" gives 12, while an empty field or "12a"
// gives 0.
void TabSelezionaSuddivisionePeriodo::CmMaxPeriodi(QString text)
{
    parametri->maxNrPeriodi = text.toInt();
    emit suddivisioneChanged();
}

// Takes the level from the key of the chosen title, so "::" stores 2, and rebuilds the tick list
// for it. Without a valid row both the level and the list stay as they are.
void TabSelezionaSuddivisionePeriodo::CmSegmentiTitoli()
{
    const int riga = ui->titoliSegmentiComboBox->currentIndex();
    if (riga < 0 || riga >= modelloTitoliSegmenti->rowCount())
        return;
    parametri->nrLivelloSegmento = NumeroDuePunti(modelloTitoliSegmenti->korGetKey(riga));
    CaricaListaSegmenti(parametri->nrLivelloSegmento);
    emit suddivisioneChanged();
}

// Rebuilds the tick list for one level from the account tables and the stored selection. For a
// missing accounts table or a level of 0 or less the list is left empty.
void TabSelezionaSuddivisionePeriodo::CaricaListaSegmenti(int nrLivelloSegmento)
{
    // Tick states set after an item is in the model would otherwise start ListaSegmentiChanged;
    // the one run that is needed is called directly below.
    const QSignalBlocker blocco(modelloSegmenti);
    modelloSegmenti->clear();
    if (!conta || !conta->GetTabellaConti(ContBase::ID_TAB_CONTI) || nrLivelloSegmento <= 0)
        return;
    const QString livello = QString::number(nrLivelloSegmento);
    std::map<QString, QString> segmenti;
    for (const auto &riga : RigheSegmento()) {
        const int duePunti = NumeroDuePunti(riga.first);
        // Takes the ids of exactly this level that have text after the colons, and stores them
        // without the colons: at level 2 "::FR" becomes "FR", while "::" and ":A" are passed over.
        if (duePunti == nrLivelloSegmento && duePunti < riga.first.size())
            segmenti.emplace(riga.first.mid(duePunti), riga.second);
    }
    int selezionati = 0;
    for (const auto &s : segmenti) {
        const QString testo =
            (s.first.isEmpty() ? QStringLiteral("{}") : s.first) + QLatin1Char(' ') + s.second;
        auto *item = new QStandardItem(testo);
        item->setData(livello, Qt::UserRole);
        item->setData(s.first, kRuoloId);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable
                       | Qt::ItemIsEnabled);
        // The selection is stored as pairs of level text and bare id, such as "2" and "FR", so
        // equal ids at different levels stay apart.
        const bool scelto = parametri->listaSegmenti.count({livello, s.first}) > 0;
        item->setCheckState(scelto ? Qt::Checked : Qt::Unchecked);
        selezionati += scelto ? 1 : 0;
        modelloSegmenti->appendRow(item);
    }
    auto *tutti = new QStandardItem(tr("(Select all)"));
    tutti->setData(livello, Qt::UserRole);
    tutti->setData(idSelezionaTutto, kRuoloId);
    tutti->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    tutti->setCheckState(Qt::Unchecked);
    // Goes in at row 0, the place where ListaSegmentiChanged expects the "(Select all)" row.
    modelloSegmenti->insertRow(0, tutti);

    // A level with no entry yet counts as fully selected, so it starts with every segment ticked.
    // find() is used so that the lookup does not add an entry.
    const auto it = parametri->listaSelezionaTuttiSegmenti.find(nrLivelloSegmento);
    if (it == parametri->listaSelezionaTuttiSegmenti.end() || it->second) {
        tutti->setCheckState(Qt::Checked);
        // Ticks the remaining rows and saves them. It also emits suddivisioneChanged, so loading a
        // level can notify listeners before the caller does.
        ListaSegmentiChanged(tutti);
    } else {
        tutti->setCheckState(selezionati > 0 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

// Keeps the "(Select all)" row and the segment rows consistent after a tick, in either direction,
// then stores the result.
void TabSelezionaSuddivisionePeriodo::ListaSegmentiChanged(QStandardItem *item)
{
    if (!item)
        return;
    {
        // Each setCheckState below would emit itemChanged again and call this slot recursively.
        const QSignalBlocker blocco(modelloSegmenti);
        QStandardItem *tutti = modelloSegmenti->item(0);
        const int livello = item->data(Qt::UserRole).toInt();
        if (item->data(kRuoloId).toString() == idSelezionaTutto) {
            // A partly ticked state is not Checked, so it clears the rows just as an unticked one
            // does.
            const bool tutto = item->checkState() == Qt::Checked;
            for (int i = 0; i < modelloSegmenti->rowCount(); ++i)
                modelloSegmenti->item(i)->setCheckState(tutto ? Qt::Checked : Qt::Unchecked);
            parametri->listaSelezionaTuttiSegmenti[livello] = tutto;
        } else {
            int segnati = 0;
            // Starts at 1 to leave out the "(Select all)" row. With 4 segments, 4 ticks set that
            // row to checked, 1 to 3 to partly checked, and none to unchecked.
            for (int i = 1; i < modelloSegmenti->rowCount(); ++i)
                segnati += modelloSegmenti->item(i)->checkState() == Qt::Checked ? 1 : 0;
            const bool tutto = segnati == modelloSegmenti->rowCount() - 1;
            if (tutti)
                tutti->setCheckState(tutto ? Qt::Checked
                                           : (segnati > 0 ? Qt::PartiallyChecked : Qt::Unchecked));
            parametri->listaSelezionaTuttiSegmenti[livello] = tutto;
        }
    }
    // Runs when the tick states are final, since it reads them from the model.
    SalvaListaSegmenti();
    emit suddivisioneChanged();
}

// Replaces the stored segments of the current level and keeps those of the others. If the record
// holds "A" at level 1 and "FR" at level 2, and only "DE" is ticked at level 2, the result is "A"
// and "DE".
void TabSelezionaSuddivisionePeriodo::SalvaListaSegmenti()
{
    const int riga = ui->titoliSegmentiComboBox->currentIndex();
    if (riga < 0)
        return;
    // The level comes from the combo and not from the items, so the tick list must belong to the
    // title selected there.
    const int n = NumeroDuePunti(modelloTitoliSegmenti->korGetKey(riga));
    if (n <= 0)
        return;
    const QString livello = QString::number(n);
    std::set<CreaListaSerie_Parametri::Segmento> lista;
    for (const auto &s : parametri->listaSegmenti) {
        if (s.first != livello)
            lista.insert(s);
    }
    for (int i = 0; i < modelloSegmenti->rowCount(); ++i) {
        const QStandardItem *item = modelloSegmenti->item(i);
        const QString id = item->data(kRuoloId).toString();
        // The "(Select all)" row is no segment; its state is kept in listaSelezionaTuttiSegmenti.
        if (id != idSelezionaTutto && item->checkState() == Qt::Checked)
            lista.insert({livello, id});
    }
    parametri->listaSegmenti = lista;
}
