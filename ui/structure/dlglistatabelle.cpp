/*
 * Shows a folder's tables and their views in a tree beside a form for the selected row, and
 * collects the edits in m_modificate, keyed by table id. A name, XML name or visibility edited in
 * the form is put on the tree row; the model's itemChanged then brings it to TreeViewItemChanged,
 * which checks it and either records it or puts the old value back. LeggiStato is the read side:
 * it lays the recorded edits over the table's own values, and the form and the commands work on
 * that merged copy. Code that changes rows itself holds a Blocco on m_senzaModifiche, so that its
 * own signals are not taken for user edits. A second dialog asks for the names of a new view.
 */
#include "ui/structure/dlglistatabelle.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "system/apptext.h"
#include "ui/structure/dlgstrutturacomuni.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace {

// Both ends belong to the range: 20000 and 21998 pass IsUtente, 19999 and 21999 do not. Only
// tables inside it can have their name and XML name edited here.
constexpr int kUtenteMin = 20000;
constexpr int kUtenteMax = 21998;

bool IsUtente(int id)
{
    return id >= kUtenteMin && id <= kUtenteMax;
}

// Turns a view number into its position in the list, or -1 if it is not there. Numbers and
// positions are independent: with views numbered 1, 4 and 7, number 4 gives position 1. Tree rows
// carry the number, so their order need not match the list's.
int IndiceVista(const ListaViste &viste, int nr)
{
    for (int i = 0; i < viste.Count(); ++i) {
        if (viste.GetNrVistaAt(i) == nr)
            return i;
    }
    return -1;
}

// Sets the flag for the scope and puts the previous value back.
class Blocco
{
public:
    // Keeps a reference to the flag, which must outlive this object. Saving the previous value
    // makes nesting work: an inner Blocco finds true and puts back true, and only the outermost
    // one returns the flag to false.
    explicit Blocco(bool &flag)
        : m_flag(flag)
        , m_prima(flag)
    {
        m_flag = true;
    }
    ~Blocco() { m_flag = m_prima; }
    Blocco(const Blocco &) = delete;
    Blocco &operator=(const Blocco &) = delete;

private:
    bool &m_flag;
    bool m_prima;
};

} // namespace

// The order matters: the form and the model must exist before the tree is filled, and the signals
// are connected once the first row is chosen.
DlgListaTabelle::DlgListaTabelle(KorAction *applicazione,
                                 int idTabella,
                                 int nrVista,
                                 QWidget *parent)
    : DlgBase(parent)
    , m_applicazione(applicazione)
{
    CreaForm();
    m_modello = new QStandardItemModel(this);
    treeView->setModel(m_modello);
    CaricaAlbero();
    if (idTabella > 0)
        Seleziona(idTabella, nrVista);
    else
        treeView->setCurrentIndex(QModelIndex()); // the focused tree picks no row by itself
    // Connected after CaricaAlbero and Seleziona, so filling the tree records no edits. The first
    // selection is not signalled to this dialog either, which is why Seleziona sets m_idTabella
    // and m_nrVista itself and the constructor calls AggiornaDatiDlg at the end.
    connect(
        m_modello, &QStandardItemModel::itemChanged, this, &DlgListaTabelle::TreeViewItemChanged);
    connect(treeView->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &DlgListaTabelle::TreeViewCurrentRowChanged);
    m_uscitaVersoOk = new strutturadlg::UscitaVersoOk(buttonBox, this);
    m_uscitaVersoOk->Osserva(nameLineEdit);
    m_uscitaVersoOk->Osserva(xmlNameLineEdit);
    // Reading the flag also clears it, so one refusal holds back one OK; the next OK goes on to
    // LeggiDatiDialog, which can still keep the dialog open by returning false.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        // The refusal was shown as OK took the focus; the dialog stays for the mend.
        if (std::exchange(m_rifiutoVersoOk, false))
            return;
        if (LeggiDatiDialog())
            accept();
    });
    connect(addButton, &QPushButton::clicked, this, &DlgListaTabelle::CmdAggiungiVista);
    connect(deleteButton, &QPushButton::clicked, this, &DlgListaTabelle::CmdEliminaVista);
    connect(activateButton, &QPushButton::clicked, this, &DlgListaTabelle::CmdAttivaVista);
    connect(editFieldsButton, &QPushButton::clicked, this, &DlgListaTabelle::CmdModificaCampiVista);
    connect(editPageFormatButton,
            &QPushButton::clicked,
            this,
            &DlgListaTabelle::CmdModificaParametriStampaVista);
    // Qt emits editingFinished for Enter and for loss of focus but not for setText, so refilling
    // the form in AggiornaDatiDlg does not come back through these slots.
    connect(nameLineEdit, &QLineEdit::editingFinished, this, &DlgListaTabelle::CmdModificaNome);
    connect(
        xmlNameLineEdit, &QLineEdit::editingFinished, this, &DlgListaTabelle::CmdModificaNomeXml);
    connect(headerLineEdit,
            &QLineEdit::editingFinished,
            this,
            &DlgListaTabelle::CmdModificaIntestazioneTabella);
    // The signal is clicked rather than toggled because setChecked in AggiornaDatiDlg would also
    // emit toggled, and showing another row would then look like an edit.
    connect(visibleCheckBox, &QCheckBox::clicked, this, &DlgListaTabelle::CmdModificaVisibile);
    AggiornaDatiDlg();
    treeView->setFocus();
}

void DlgListaTabelle::CreaForm()
{
    setObjectName(QStringLiteral("DlgListaTabelle"));
    resize(490, 430);
    setWindowTitle(tr("Tables setup"));
    auto *principale = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    principale->addWidget(splitter, 1);
    treeView = new QTreeView(splitter);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->header()->hide();
    treeView->setDragDropMode(QAbstractItemView::NoDragDrop);
    tabWidget = new QTabWidget(splitter);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // Bold is meant for the tab title alone. Child widgets inherit the font, so tab_base is set
    // back to normal weight below; otherwise the whole form would be bold.
    QFont grassetto = tabWidget->font();
    grassetto.setBold(true);
    tabWidget->setFont(grassetto);
    splitter->addWidget(treeView);
    splitter->addWidget(tabWidget);
    splitter->setStretchFactor(0, 110);
    splitter->setStretchFactor(1, 100);

    tab_base = new QWidget(tabWidget);
    tab_base->setObjectName(QStringLiteral("tab_base"));
    QFont normale = tab_base->font();
    normale.setBold(false);
    tab_base->setFont(normale);
    auto *modulo = new QFormLayout(tab_base);
    const auto edit = [this](const char *nome) {
        auto *e = new QLineEdit(tab_base);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    nameLineEdit = edit("nameLineEdit");
    xmlNameLineEdit = edit("xmlNameLineEdit");
    headerLineEdit = edit("headerLineEdit");
    numberValue = new QLabel(tab_base);
    numberValue->setObjectName(QStringLiteral("numberValue"));
    systemCheckBox = new QCheckBox(tr("S&ystem"), tab_base);
    systemCheckBox->setObjectName(QStringLiteral("systemCheckBox"));
    systemCheckBox->setEnabled(false);
    visibleCheckBox = new QCheckBox(tr("&Visible"), tab_base);
    visibleCheckBox->setObjectName(QStringLiteral("visibleCheckBox"));
    const auto etichetta = [this](const QString &testo, QWidget *campo) {
        auto *l = new QLabel(testo, tab_base);
        l->setBuddy(campo);
        return l;
    };
    modulo->addRow(etichetta(tr("&Name"), nameLineEdit), nameLineEdit);
    modulo->addRow(etichetta(tr("&Xml name"), xmlNameLineEdit), xmlNameLineEdit);
    headerLabel = etichetta(tr("&Header"), headerLineEdit);
    modulo->addRow(headerLabel, headerLineEdit);
    modulo->addRow(new QLabel(tr("Number"), tab_base), numberValue);
    modulo->addRow(QString(), systemCheckBox);
    modulo->addRow(QString(), visibleCheckBox);
    editFieldsButton = new QPushButton(tr("&Columns setup..."), tab_base);
    editFieldsButton->setObjectName(QStringLiteral("editFieldsButton"));
    editPageFormatButton = new QPushButton(tr("&Page setup..."), tab_base);
    editPageFormatButton->setObjectName(QStringLiteral("editPageFormatButton"));
    modulo->addRow(QString(), editFieldsButton);
    modulo->addRow(QString(), editPageFormatButton);
    // The title is left empty because AggiornaDatiDlg sets it according to whether the row is a
    // table or a view.
    tabWidget->addTab(tab_base, QString());

    auto *pulsanti = new QHBoxLayout;
    const auto pulsante = [this, pulsanti](const char *nome, const QString &testo) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(QLatin1String(nome));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // could trigger one of these commands, Delete among them.
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
        return p;
    };
    addButton = pulsante("addButton", tr("&Add View"));
    deleteButton = pulsante("deleteButton", tr("&Delete"));
    activateButton = pulsante("activateButton", tr("&Set as default"));
    pulsanti->addStretch();
    principale->addLayout(pulsanti);
    buttonBox = strutturadlg::CreaPulsanti(this);
    principale->addWidget(buttonBox);
}

KorCartella *DlgListaTabelle::Cartella() const
{
    return m_applicazione ? m_applicazione->GetCartella() : nullptr;
}

// Null without a folder and for an id of 0 or less, so the -1 set when no row is current ends here
// and makes LeggiStato return false.
KDTabDati *DlgListaTabelle::Tabella(int id) const
{
    KorCartella *cartella = Cartella();
    return cartella && id > 0 ? cartella->GetDataUnit(id) : nullptr;
}

// Fills stato with the recorded value where there is one and the table's own otherwise. If a table
// named A has a recorded name B and no recorded header, stato holds B and the table's header. What
// is filled is a copy: a change to stato.viste counts once MemorizzaViste has stored it. Returns
// false, leaving stato as it was, if the table is not found.
bool DlgListaTabelle::LeggiStato(int id, Stato &stato) const
{
    KDTabDati *tabella = Tabella(id);
    if (!tabella)
        return false;
    const StruTabelleModificate voce = m_modificate.value(id);
    // An empty text or an empty view list in the entry means "not changed", so an edit to an empty
    // text could not be told from no edit. The callers therefore drop empty texts before recording
    // them.
    stato.intestazione =
        voce.intestazione.isEmpty() ? tabella->GetIntestazioneONome() : voce.intestazione;
    stato.nome = voce.nome.isEmpty() ? tabella->GetNome() : voce.nome;
    stato.nomeXml = voce.nomeXml.isEmpty() ? tabella->GetNomeXml() : voce.nomeXml;
    // Visibility is optional rather than a plain bool, because a recorded false (hide the table)
    // must differ from nothing recorded.
    stato.visibile = voce.visibile.value_or(tabella->IsVisibile());
    stato.viste = voce.viste.Count() > 0 ? voce.viste : tabella->GetListaViste();
    return true;
}

// Returns the entry to write to, creating it on first use. A new entry starts with a copy of the
// table's views, and from then on LeggiStato takes a non-empty view list from the entry even if
// just the name was edited. Callers assign through the reference at once and do not keep it across
// another call.
StruTabelleModificate &DlgListaTabelle::Voce(int id)
{
    auto it = m_modificate.find(id);
    if (it == m_modificate.end()) {
        StruTabelleModificate nuova;
        if (KDTabDati *tabella = Tabella(id))
            nuova.viste = tabella->GetListaViste();
        it = m_modificate.insert(id, nuova);
    }
    return it.value();
}

void DlgListaTabelle::MemorizzaViste(int id, const ListaViste &viste)
{
    Voce(id).viste = viste;
}

// Builds a row for a table (nrVista -1) or for a view. The row is not yet in the model, so setting
// its data here raises no itemChanged; the caller inserts it.
QStandardItem *DlgListaTabelle::CreaRiga(
    int id, int nrVista, const QString &nome, const QString &xml, bool visibile)
{
    auto *riga = new QStandardItem(nome);
    riga->setData(id, RuoloId);
    riga->setData(nrVista, RuoloVista);
    riga->setData(xml, RuoloXml);
    // Qt::ItemIsEditable is left out: the text cannot be edited in the tree, and names change
    // through the form fields. The tick can be changed directly on the row.
    riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                   | Qt::ItemIsDragEnabled);
    riga->setCheckState(visibile ? Qt::Checked : Qt::Unchecked);
    ImpostaTooltip(riga);
    return riga;
}

// The tooltip is derived from RuoloXml and does not follow it by itself, so it must be set again
// after that role changes. Setting it raises itemChanged too, hence the Blocco around later calls.
void DlgListaTabelle::ImpostaTooltip(QStandardItem *riga) const
{
    riga->setToolTip(AppText(AppText::ID_XML).GetText().arg(riga->data(RuoloXml).toString()));
}

// Bold marks the table's default view. It is more than decoration, since ControllaCoerenza reads
// it back through IsGrassetto to find the default. Once the model is connected, call this under a
// Blocco because a font change also raises itemChanged.
void DlgListaTabelle::SetGrassetto(QStandardItem *riga, bool grassetto)
{
    QFont font = riga->font();
    font.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    riga->setFont(font);
}

bool DlgListaTabelle::IsGrassetto(const QStandardItem *riga) const
{
    return riga->font().weight() >= QFont::Bold;
}

// Fills the tree from the tables' own values, not from m_modificate; the constructor calls it
// before any edit can exist.
void DlgListaTabelle::CaricaAlbero()
{
    KorCartella *cartella = Cartella();
    if (!cartella)
        return;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        if (tabella->GetId() == KorCartella::IdTabellaSyskey || tabella->IsEsclusaDaLista())
            continue;
        QStandardItem *riga = CreaRiga(
            tabella->GetId(), -1, tabella->GetNome(), tabella->GetNomeXml(), tabella->IsVisibile());
        const ListaViste &viste = tabella->GetListaViste();
        for (const Vista &vista : viste.GetViste()) {
            QStandardItem *figlia = CreaRiga(tabella->GetId(),
                                             vista.GetNrVista(),
                                             vista.GetNomeVista(),
                                             vista.GetNomeVistaXML(),
                                             vista.IsVisible());
            // A current number below 1 means that no default is set, and then no row becomes bold.
            // With current number 3 and views 1, 3 and 5, the second child is bold.
            if (viste.GetNrVistaCorrente() >= 1 && vista.GetNrVista() == viste.GetNrVistaCorrente())
                SetGrassetto(figlia, true);
            riga->appendRow(figlia);
        }
        m_modello->appendRow(riga);
    }
}

QStandardItem *DlgListaTabelle::RigaTabella(int id) const
{
    for (int r = 0; r < m_modello->rowCount(); ++r) {
        if (m_modello->item(r)->data(RuoloId).toInt() == id)
            return m_modello->item(r);
    }
    return nullptr;
}

// Falls back in two steps: an unknown table gives the first one in the tree, and an unknown view
// number, such as -1, gives the table row itself. An empty tree selects nothing.
void DlgListaTabelle::Seleziona(int idTabella, int nrVista)
{
    QStandardItem *tabella = RigaTabella(idTabella);
    if (!tabella)
        tabella = m_modello->item(0);
    if (!tabella)
        return;
    QStandardItem *trovata = tabella;
    for (int r = 0; r < tabella->rowCount(); ++r) {
        if (tabella->child(r)->data(RuoloVista).toInt() == nrVista) {
            trovata = tabella->child(r);
            break;
        }
    }
    treeView->expand(tabella->index());
    treeView->selectionModel()->setCurrentIndex(trovata->index(),
                                                QItemSelectionModel::ClearAndSelect);
    // Set by hand because the row-change slot is not connected yet when the constructor calls
    // this.
    m_idTabella = trovata->data(RuoloId).toInt();
    m_nrVista = trovata->data(RuoloVista).toInt();
}

QStandardItem *DlgListaTabelle::RigaCorrente() const
{
    return m_modello->itemFromIndex(treeView->currentIndex());
}

// Fills stato and returns the position of the selected view in it. The result is -1 when no row is
// current, a table row is selected, the table is not found or the view is not in the list. A
// result of 0 or more also proves that RigaCorrente is not null, which the commands rely on.
int DlgListaTabelle::VistaCorrente(Stato &stato) const
{
    if (!RigaCorrente() || m_nrVista < 0 || !LeggiStato(m_idTabella, stato))
        return -1;
    return IndiceVista(stato.viste, m_nrVista);
}

// No current row gives -1 for both numbers, which makes the form empty. This slot does not look at
// m_senzaModifiche, so the selection is followed even while rows are being changed under a Blocco.
void DlgListaTabelle::TreeViewCurrentRowChanged(QModelIndex _index)
{
    m_idTabella = _index.isValid() ? _index.data(RuoloId).toInt() : -1;
    m_nrVista = _index.isValid() ? _index.data(RuoloVista).toInt() : -1;
    AggiornaDatiDlg();
}

// Refills the form from the merged state of the selected row, so recorded edits show at once. A
// view number missing from the list is handled like a table row.
void DlgListaTabelle::AggiornaDatiDlg()
{
    Blocco blocco(m_senzaModifiche);
    Stato stato;
    const bool conStato = RigaCorrente() && LeggiStato(m_idTabella, stato);
    const int indice = conStato && m_nrVista >= 0 ? IndiceVista(stato.viste, m_nrVista) : -1;
    const bool rigaVista = indice >= 0;
    if (!rigaVista) {
        nameLineEdit->setText(conStato ? stato.nome : QString());
        xmlNameLineEdit->setText(conStato ? stato.nomeXml : QString());
        headerLineEdit->setText(conStato ? stato.intestazione : QString());
        numberValue->setText(QString::number(conStato ? m_idTabella : 0));
        visibleCheckBox->setChecked(conStato && stato.visibile);
        systemCheckBox->setText(tr("Locked"));
        // The box is read-only and mirrors the id range: table 150 shows as locked with both name
        // fields disabled, table 20005 as unlocked with both enabled. The header stays editable in
        // either case.
        systemCheckBox->setChecked(!IsUtente(conStato ? m_idTabella : 0));
        nameLineEdit->setEnabled(conStato && IsUtente(m_idTabella));
        xmlNameLineEdit->setEnabled(conStato && IsUtente(m_idTabella));
        tabWidget->setTabText(0, tr("Table's Settings"));
    } else {
        const Vista vista = stato.viste.GetVistaAt(indice);
        nameLineEdit->setText(vista.GetNomeVista());
        xmlNameLineEdit->setText(vista.GetNomeVistaXML());
        numberValue->setText(QString::number(vista.GetNrVista()));
        visibleCheckBox->setChecked(vista.IsVisible());
        systemCheckBox->setText(tr("System"));
        systemCheckBox->setChecked(vista.IsDiSistema());
        // A system view may be renamed, but its XML name is fixed. LeggiDatiDialog relies on this
        // enabled state to skip the field.
        nameLineEdit->setEnabled(true);
        xmlNameLineEdit->setEnabled(!vista.IsDiSistema());
        tabWidget->setTabText(0, tr("View's Settings"));
    }
    headerLabel->setVisible(!rigaVista);
    headerLineEdit->setVisible(!rigaVista);
    editFieldsButton->setVisible(rigaVista);
    editPageFormatButton->setVisible(rigaVista);
    activateButton->setEnabled(rigaVista);
    deleteButton->setEnabled(rigaVista);
}

// Only passes the text to the row; TreeViewItemChanged does the check and the recording. The
// comparison matters because editingFinished can arrive more than once for the same text, on Enter
// and again as the focus leaves.
void DlgListaTabelle::CmdModificaNome()
{
    QStandardItem *riga = RigaCorrente();
    const QString testo = nameLineEdit->text();
    if (riga && !testo.isEmpty() && testo != riga->text())
        riga->setText(testo);
}

void DlgListaTabelle::CmdModificaNomeXml()
{
    QStandardItem *riga = RigaCorrente();
    const QString testo = xmlNameLineEdit->text();
    if (riga && !testo.isEmpty() && testo != riga->data(RuoloXml).toString())
        riga->setData(testo, RuoloXml);
}

void DlgListaTabelle::CmdModificaVisibile()
{
    if (QStandardItem *riga = RigaCorrente())
        riga->setCheckState(visibleCheckBox->isChecked() ? Qt::Checked : Qt::Unchecked);
}

// The header has no place on the tree row, so it skips the itemChanged path and is recorded
// directly. It belongs to tables; for a view row the field is hidden and nothing is done.
void DlgListaTabelle::CmdModificaIntestazioneTabella()
{
    Stato stato;
    if (m_nrVista >= 0 || !LeggiStato(m_idTabella, stato))
        return;
    const QString testo = headerLineEdit->text();
    if (!testo.isEmpty() && testo != stato.intestazione)
        Voce(m_idTabella).intestazione = testo;
}

// Compares without regard to case and lets a recorded XML name replace the table's own. If another
// table is being changed from ABC to XYZ, then ABC is free and xyz is taken. The scan also covers
// tables that CaricaAlbero leaves out of the tree, so a clash with a table the user cannot see is
// refused too.
bool DlgListaTabelle::NomeXmlTabellaLibero(int id, const QString &nomeXml) const
{
    if (nomeXml.isEmpty())
        return false;
    KorCartella *cartella = Cartella();
    if (!cartella)
        return true;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        if (tabella->GetId() == id)
            continue;
        const QString inAttesa = m_modificate.value(tabella->GetId()).nomeXml;
        const QString suo = inAttesa.isEmpty() ? tabella->GetNomeXml() : inAttesa;
        if (suo.compare(nomeXml, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// The signal does not say what changed, so the row is compared with the merged state and the first
// difference is handled. This works because each setter on a row raises its own signal, so one
// signal brings one edit.
void DlgListaTabelle::TreeViewItemChanged(QStandardItem *item)
{
    if (m_senzaModifiche || !item)
        return;
    const int id = item->data(RuoloId).toInt();
    const int nr = item->data(RuoloVista).toInt();
    Stato stato;
    if (!LeggiStato(id, stato))
        return;
    const QString nome = item->text();
    const QString xml = item->data(RuoloXml).toString();
    const bool spuntata = item->checkState() == Qt::Checked;

    if (nr < 0) {
        if (!nome.isEmpty() && nome != stato.nome) {
            Voce(id).nome = nome;
        } else if (!xml.isEmpty() && xml != stato.nomeXml) {
            // Exports and lookups find tables by their XML name: it must stay unique.
            if (!NomeXmlTabellaLibero(id, xml)) {
                strutturadlg::Messaggio(tr("Name Xml is empty or already exists"));
                // The old name is put back below, so OK would find nothing wrong and close the
                // dialog. The flag remembers that the focus was on its way to OK when the name was
                // refused.
                m_rifiutoVersoOk = m_uscitaVersoOk && m_uscitaVersoOk->IsVersoOk();
                // Without the block, putting back the old name would enter this slot again.
                Blocco blocco(m_senzaModifiche);
                item->setData(stato.nomeXml, RuoloXml);
                AggiornaDatiDlg();
                return;
            }
            Voce(id).nomeXml = xml;
            Blocco blocco(m_senzaModifiche);
            ImpostaTooltip(item);
        } else if (spuntata != stato.visibile) {
            Voce(id).visibile = spuntata;
            // Hiding the last visible table is recorded first and then undone there, with a
            // message.
            ControllaCoerenza();
        }
        return;
    }

    const int indice = IndiceVista(stato.viste, nr);
    if (indice < 0)
        return;
    // A reference into the local copy: changes made through it last once MemorizzaViste stores the
    // whole list.
    Vista &vista = stato.viste.VistaAt(indice);
    if (nome != vista.GetNomeVista()) {
        Blocco blocco(m_senzaModifiche);
        // The view's own number goes along with the name, so the check can tell this view from the
        // others.
        if (!stato.viste.NomeNuovaVistaValido(nome, nr)) {
            strutturadlg::Messaggio(tr("Name is empty or already exists"));
            m_rifiutoVersoOk = m_uscitaVersoOk && m_uscitaVersoOk->IsVersoOk();
            item->setText(vista.GetNomeVista());
            AggiornaDatiDlg();
            return;
        }
        vista.SetNomeVista(nome, false);
        // The XML name is read back from the view after the rename, so that row, tooltip and view
        // agree whatever SetNomeVista did to it.
        item->setData(vista.GetNomeVistaXML(), RuoloXml);
        ImpostaTooltip(item);
        MemorizzaViste(id, stato.viste);
        AggiornaDatiDlg();
        return;
    }
    if (xml != vista.GetNomeVistaXML()) {
        Blocco blocco(m_senzaModifiche);
        if (!stato.viste.NomeNuovaVistaXMLValido(xml, nr)) {
            strutturadlg::Messaggio(tr("Name Xml is empty or already exists"));
            item->setData(vista.GetNomeVistaXML(), RuoloXml);
            AggiornaDatiDlg();
            return;
        }
        vista.SetNomeVistaXML(xml);
        item->setData(vista.GetNomeVistaXML(), RuoloXml);
        ImpostaTooltip(item);
        MemorizzaViste(id, stato.viste);
        AggiornaDatiDlg();
        return;
    }
    if (spuntata != vista.IsVisible()) {
        vista.SetVisible(spuntata);
        MemorizzaViste(id, stato.viste);
    }
    // Must follow the recording of the tick, because the repair starts from LeggiStato and would
    // otherwise store a list without it.
    ControllaCoerenza();
}

// Enforces three rules: a table with view rows has at least one ticked, its default view is
// ticked, and at least one table is visible. Ticks and the default are read from the tree, so the
// rows must already show the change. It goes through every table, so one that was loaded without a
// default gets one at the first check, whichever row was edited.
void DlgListaTabelle::ControllaCoerenza()
{
    Blocco blocco(m_senzaModifiche);
    bool memorizzato = false;
    for (int t = 0; t < m_modello->rowCount(); ++t) {
        QStandardItem *tabella = m_modello->item(t);
        if (tabella->rowCount() == 0)
            continue;
        const int id = tabella->data(RuoloId).toInt();
        Stato stato;
        if (!LeggiStato(id, stato))
            continue;
        QStandardItem *spuntata = nullptr;
        QStandardItem *grassetto = nullptr;
        for (int r = 0; r < tabella->rowCount(); ++r) {
            QStandardItem *figlia = tabella->child(r);
            if (!spuntata && figlia->checkState() == Qt::Checked)
                spuntata = figlia;
            if (!grassetto && IsGrassetto(figlia))
                grassetto = figlia;
        }
        // Stays null when the table needs no repair. With views 1 (bold), 2 and 3 all ticked,
        // unticking 1 makes 2 the default, as the first ticked row. If 1 was the only one ticked,
        // the user is told and the first row is ticked again and made the default.
        QStandardItem *predefinita = nullptr;
        if (!spuntata) {
            strutturadlg::Messaggio(tr("At least one view must be visible"));
            predefinita = tabella->child(0);
        } else if (!grassetto || grassetto->checkState() != Qt::Checked) {
            predefinita = spuntata;
        }
        if (!predefinita)
            continue;
        const int nr = predefinita->data(RuoloVista).toInt();
        const int indice = IndiceVista(stato.viste, nr);
        if (indice >= 0) {
            stato.viste.VistaAt(indice).SetVisible(true);
            stato.viste.SetVistaCorrente(nr);
        }
        for (int r = 0; r < tabella->rowCount(); ++r)
            SetGrassetto(tabella->child(r), tabella->child(r) == predefinita);
        // The Blocco mutes this change, so the tick is not recorded through the signal; SetVisible
        // above and MemorizzaViste below do it instead.
        predefinita->setCheckState(Qt::Checked);
        MemorizzaViste(id, stato.viste);
        memorizzato = true;
    }

    // Table ticks are checked after the views. If none is left, the first table is made visible
    // and recorded directly, as the signal is muted here too.
    bool unaVisibile = false;
    for (int t = 0; t < m_modello->rowCount() && !unaVisibile; ++t)
        unaVisibile = m_modello->item(t)->checkState() == Qt::Checked;
    QStandardItem *prima = m_modello->item(0);
    if (!unaVisibile && prima && prima->data(RuoloId).toInt() >= 1) {
        strutturadlg::Messaggio(tr("At least one table must be visible"));
        Voce(prima->data(RuoloId).toInt()).visibile = true;
        prima->setCheckState(Qt::Checked);
        memorizzato = true;
    }
    if (memorizzato)
        AggiornaDatiDlg();
}

void DlgListaTabelle::CmdAggiungiVista()
{
    QStandardItem *riga = RigaCorrente();
    Stato stato;
    if (!riga || !LeggiStato(m_idTabella, stato))
        return;
    const int indice = m_nrVista >= 0 ? IndiceVista(stato.viste, m_nrVista) : -1;
    // The new view starts as a copy of the selected one, or of what GetVista(0) gives when a table
    // row is selected.
    Vista nuova = indice >= 0 ? stato.viste.GetVistaAt(indice) : stato.viste.GetVista(0);
    // The number must be set before the dialog opens, since DlgNuovaVista passes it to the name
    // checks. Clearing the system mark lets the copy of a system view be deleted later and its XML
    // name be edited.
    nuova.SetNrVista(stato.viste.GetNrVistaNuovo());
    nuova.SetDiSistema(false);
    DlgNuovaVista dialogo(nuova, stato.viste, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    stato.viste.SetVista(nuova);
    MemorizzaViste(m_idTabella, stato.viste);
    QStandardItem *nuovaRiga = CreaRiga(m_idTabella,
                                        nuova.GetNrVista(),
                                        nuova.GetNomeVista(),
                                        nuova.GetNomeVistaXML(),
                                        nuova.IsVisible());
    {
        Blocco blocco(m_senzaModifiche);
        // Under a table row the new view becomes the first child; next to a view it goes right
        // below, so a selection at row 2 puts it at row 3.
        if (m_nrVista < 0)
            riga->insertRow(0, nuovaRiga);
        else
            riga->parent()->insertRow(riga->row() + 1, nuovaRiga);
    }
    treeView->expand(nuovaRiga->parent()->index());
    // Moving the selection updates m_nrVista through TreeViewCurrentRowChanged, so the test on
    // m_nrVista above has to come first.
    treeView->selectionModel()->setCurrentIndex(nuovaRiga->index(),
                                                QItemSelectionModel::ClearAndSelect);
    AggiornaDatiDlg();
}

// Making a view the default also makes it visible, which keeps the rule of ControllaCoerenza
// without calling it. The list is stored before the rows change, since their signals are muted.
void DlgListaTabelle::CmdAttivaVista()
{
    QStandardItem *riga = RigaCorrente();
    Stato stato;
    const int indice = VistaCorrente(stato);
    if (indice < 0)
        return;
    stato.viste.SetVistaCorrente(m_nrVista);
    stato.viste.VistaAt(indice).SetVisible(true);
    MemorizzaViste(m_idTabella, stato.viste);
    Blocco blocco(m_senzaModifiche);
    QStandardItem *tabella = riga->parent();
    for (int r = 0; r < tabella->rowCount(); ++r)
        SetGrassetto(tabella->child(r), tabella->child(r) == riga);
    riga->setCheckState(Qt::Checked);
    AggiornaDatiDlg();
}

void DlgListaTabelle::CmdEliminaVista()
{
    QStandardItem *riga = RigaCorrente();
    Stato stato;
    const int indice = VistaCorrente(stato);
    if (indice < 0)
        return;
    if (stato.viste.GetVistaAt(indice).IsDiSistema()) {
        strutturadlg::Messaggio(tr("System view: cannot delete"));
        return;
    }
    if (stato.viste.Count() <= 1) {
        strutturadlg::Messaggio(tr("At least one view must be defined"));
        return;
    }
    // Read before the removal, while the list still holds the view. If it was the default, another
    // number is taken from the remaining views.
    const bool predefinita = stato.viste.GetNrVistaCorrente() == m_nrVista;
    stato.viste.RimuoviVista(m_nrVista);
    if (predefinita)
        stato.viste.SetVistaCorrente(stato.viste.GetNrVista(0, true));
    // Removing the row moves the selection, and the slot for that rewrites m_idTabella and refills
    // the form from the stored state. Hence the copy of the id and the storing of the shortened
    // list beforehand.
    const int id = m_idTabella;
    MemorizzaViste(id, stato.viste);
    {
        Blocco blocco(m_senzaModifiche);
        // removeRow deletes the item, so riga must not be used after this; the table row is looked
        // up again by id.
        riga->parent()->removeRow(riga->row());
        // The default row follows the view set.
        QStandardItem *tabella = RigaTabella(id);
        for (int r = 0; tabella && r < tabella->rowCount(); ++r) {
            QStandardItem *figlia = tabella->child(r);
            SetGrassetto(figlia,
                         figlia->data(RuoloVista).toInt() == stato.viste.GetNrVistaCorrente());
        }
    }
    // The new default may be a hidden view. In that case the default moves to the first ticked row
    // or, if none is ticked, the first row is ticked.
    ControllaCoerenza();
    AggiornaDatiDlg();
}

void DlgListaTabelle::CmdModificaCampiVista()
{
    Stato stato;
    const int indice = VistaCorrente(stato);
    KDTabDati *tabella = Tabella(m_idTabella);
    if (indice < 0 || !tabella)
        return;
    // The dialog edits a copy, which replaces the view of the same number in the list if it
    // returns true; otherwise nothing is recorded.
    Vista copia = stato.viste.GetVistaAt(indice);
    const QString titolo = tabella->GetNomeXml().isEmpty() ? QString() : tabella->GetNome();
    if (!IDialoghiTabelle::Get()->ListaCampi(tabella, copia, 0, titolo, false, this))
        return;
    stato.viste.SetVista(copia);
    MemorizzaViste(m_idTabella, stato.viste);
}

void DlgListaTabelle::CmdModificaParametriStampaVista()
{
    Stato stato;
    const int indice = VistaCorrente(stato);
    if (indice < 0)
        return;
    Vista &vista = stato.viste.VistaAt(indice);
    DefStruTabStampa definizione = vista.GetDefStampa();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // The black-and-white choice belongs to the shared settings, not to the view. It is written
    // there as soon as the print dialog is confirmed, while the print definition waits in
    // m_modificate with the other edits. Without settings the choice starts as false and is
    // dropped.
    bool biancoNero = impostazioni && impostazioni->PrintAllBW;
    if (!IDialoghiTabelle::Get()->DefTabStampa(definizione, biancoNero, vista.GetNomeVista(), this))
        return;
    if (impostazioni)
        impostazioni->PrintAllBW = biancoNero;
    vista.SetDefStampa(definizione);
    MemorizzaViste(m_idTabella, stato.viste);
}

// Last pass before OK closes the dialog: picks up field texts that have not gone through the row.
// Texts already recorded equal the merged state and change nothing. Returns true when there is
// nothing to read, so OK also works without a selected row.
bool DlgListaTabelle::LeggiDatiDialog()
{
    Stato stato;
    if (!RigaCorrente() || !LeggiStato(m_idTabella, stato))
        return true;
    const QString nome = nameLineEdit->text();
    const QString xml = xmlNameLineEdit->text();
    if (m_nrVista < 0) {
        if (IsUtente(m_idTabella)) {
            // Checked before anything is recorded, so a refusal leaves the pending edits as they
            // were.
            if (!xml.isEmpty() && xml != stato.nomeXml && !NomeXmlTabellaLibero(m_idTabella, xml)) {
                strutturadlg::Messaggio(tr("Name Xml is empty or already exists"));
                return false;
            }
            if (!nome.isEmpty() && nome != stato.nome)
                Voce(m_idTabella).nome = nome;
            if (!xml.isEmpty() && xml != stato.nomeXml)
                Voce(m_idTabella).nomeXml = xml;
        }
        const QString intestazione = headerLineEdit->text();
        if (!intestazione.isEmpty() && intestazione != stato.intestazione)
            Voce(m_idTabella).intestazione = intestazione;
        return true;
    }
    const int indice = IndiceVista(stato.viste, m_nrVista);
    if (indice < 0)
        return true;
    Vista &vista = stato.viste.VistaAt(indice);
    bool cambiata = false;
    if (!nome.isEmpty() && nome != vista.GetNomeVista()) {
        vista.SetNomeVista(nome, false);
        cambiata = true;
    }
    // A disabled field means a system view, whose XML name stays. The comparison reads the view
    // after the rename above, so it sees the XML name the view has by then.
    if (xmlNameLineEdit->isEnabled() && !xml.isEmpty() && xml != vista.GetNomeVistaXML()) {
        vista.SetNomeVistaXML(xml);
        cambiata = true;
    }
    if (cambiata)
        MemorizzaViste(m_idTabella, stato.viste);
    return true;
}

// Asks for the two names of a view that the caller has already prepared and numbered. The names
// are written into the caller's object, which is how CmdAggiungiVista gets them after exec.
DlgNuovaVista::DlgNuovaVista(Vista &vista, const ListaViste &viste, QWidget *parent)
    : DlgBase(parent)
    , m_vista(vista)
    , m_viste(viste)
{
    setObjectName(QStringLiteral("DlgNuovaVista"));
    setWindowTitle(TitoloDialog());
    auto *principale = new QVBoxLayout(this);
    auto *modulo = new QFormLayout;
    nameLineEdit = new QLineEdit(this);
    nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    xmlNameLineEdit = new QLineEdit(this);
    xmlNameLineEdit->setObjectName(QStringLiteral("xmlNameLineEdit"));
    auto *l1 = new QLabel(tr("&View name"), this);
    l1->setBuddy(nameLineEdit);
    auto *l2 = new QLabel(tr("View name &Xml"), this);
    l2->setBuddy(xmlNameLineEdit);
    modulo->addRow(l1, nameLineEdit);
    modulo->addRow(l2, xmlNameLineEdit);
    principale->addLayout(modulo);
    QDialogButtonBox *pulsanti = strutturadlg::CreaPulsanti(this);
    // LeggiDatiDialog calls accept itself when both names pass, so its result is not needed here.
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] { LeggiDatiDialog(); });
    principale->addWidget(pulsanti);
    connect(nameLineEdit, &QLineEdit::editingFinished, this, &DlgNuovaVista::NameChanged);
}

QString DlgNuovaVista::TitoloDialog() const
{
    return tr("New view");
}

// m_seguiNome carries the helper's state from one call to the next, so it has to live as long as
// the dialog.
void DlgNuovaVista::NameChanged()
{
    strutturadlg::SeguiNome(m_seguiNome, nameLineEdit, xmlNameLineEdit, m_vista.GetNomeVista());
}

// Both names are checked before either is written, so a refused XML name leaves the view untouched
// and the dialog open.
bool DlgNuovaVista::LeggiDatiDialog()
{
    const QString nome = nameLineEdit->text();
    const QString xml = xmlNameLineEdit->text();
    if (!m_viste.NomeNuovaVistaValido(nome, m_vista.GetNrVista())) {
        strutturadlg::Messaggio(tr("Name is empty or already exists"));
        return false;
    }
    if (!m_viste.NomeNuovaVistaXMLValido(xml, m_vista.GetNrVista())) {
        strutturadlg::Messaggio(tr("Name Xml is empty or already exists"));
        return false;
    }
    m_vista.SetNomeVista(nome, false);
    // Set after SetNomeVista so that the XML name typed by the user is the one that stands.
    m_vista.SetNomeVistaXML(xml);
    accept();
    return true;
}
