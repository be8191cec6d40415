/*
 * Builds a dialog whose pages sit in a stack and are chosen from a tree of nested groups. Tree and
 * stack are tied by the page's stack index, which each page item carries as user data; moving the
 * tree's current item switches the stack, and the stack's change signal then checks the page being
 * left. Composition handling, Apply and the decision to close go through m_composizione, which
 * calls back into the dialog to list, validate, fill and read the pages. Groups are opened and
 * closed around the calls that add pages, so the order of those calls shapes the tree.
 */
#include "ui/dialog/dlgtreetabbase.h"

#include "base/services/korhelp.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabpreferito.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

// The composition helper is given the layout and the button box, so both must already exist when
// it is built. The lambdas capture this and let the helper reach the pages without knowing this
// class.
DlgTreeTabBase::DlgTreeTabBase(QWidget *parent)
    : DlgBase(parent)
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
    , m_layout(new QVBoxLayout(this))
    , m_stack(new QStackedWidget(this))
    , m_tree(new QTreeView(this))
    , m_treeModel(new QStandardItemModel(this))
    , m_composizione(this,
                     m_layout,
                     m_buttons,
                     {[this] { return Pagine(); },
                      [this](int indice) { return ValidaIndice(indice); },
                      [this] { aggiornaDatiDialog(); },
                      [this] { leggiDatiDialog(); },
                      [this](int riga) {
                          currentFavoritoChanged(riga);
                      }})
{
    resize(480, 280);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    auto *sinistra = new QWidget(divisore);
    auto *layoutSinistra = new QVBoxLayout(sinistra);
    layoutSinistra->setContentsMargins(0, 9, 0, 0);
    // The tree was created as a child of the dialog and moves under the left pane, which the
    // splitter holds beside the stack.
    m_tree->setParent(sinistra);
    m_tree->setModel(m_treeModel);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumWidth(200);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    layoutSinistra->addWidget(m_tree);
    divisore->addWidget(sinistra);
    divisore->addWidget(m_stack);
    divisore->setStretchFactor(0, 30);
    divisore->setStretchFactor(1, 70);
    m_layout->addWidget(divisore);
    m_layout->addWidget(m_buttons);

    // Ok, Cancel and Help arrive through their own signals. The clicked signal fires for these
    // too, so buttonClicked leaves it to the composition helper to recognise the button it cares
    // about.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgTreeTabBase::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgTreeTabBase::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgTreeTabBase::helpRequested);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &DlgTreeTabBase::buttonClicked);
    // A view gets its selection model from setModel, so this connection has to come after the
    // model is set; a later setModel would replace the selection model and lose it.
    connect(m_tree->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &DlgTreeTabBase::evSelChange_TreeItem);
    connect(m_stack, &QStackedWidget::currentChanged, this, &DlgTreeTabBase::currentTabChanged);
}

DlgTreeTabBase::~DlgTreeTabBase() = default;

QList<QWidget *> DlgTreeTabBase::Pagine() const
{
    QList<QWidget *> pagine;
    for (int i = 0; i < m_stack->count(); ++i)
        pagine << m_stack->widget(i);
    return pagine;
}

void DlgTreeTabBase::AggiungiVoce(QStandardItem *voce)
{
    // With the selection model silenced, adding a row cannot reach evSelChange_TreeItem and switch
    // pages while the tree is being built.
    const QSignalBlocker blocco(m_tree->selectionModel());
    // With no open group the depth is -1, a key that m_gruppi never holds, so the lookup gives
    // null and the item goes to the top level.
    const int profondita = m_gruppiAperti.isEmpty() ? -1 : m_gruppiAperti.last();
    QStandardItem *gruppo = m_gruppi.value(profondita, nullptr);
    if (gruppo)
        gruppo->appendRow(voce);
    else
        m_treeModel->appendRow(voce);
}

// The depth is the number of groups already open: the first group gets 0, one opened inside it
// gets 1. The item is added before its own depth is recorded, because AggiungiVoce would otherwise
// look up the new group as its own parent.
void DlgTreeTabBase::IniziaGruppo(const QString &titolo)
{
    const int profondita = m_gruppiAperti.size();
    auto *voce = new QStandardItem(titolo);
    // -1 marks a group that has no page yet; AggiungiTabConTitolo replaces it with the index of
    // the first page added directly to the group.
    voce->setData(-1, Qt::UserRole);
    AggiungiVoce(voce);
    m_gruppiAperti.append(profondita);
    m_gruppi.insert(profondita, voce);
}

void DlgTreeTabBase::TerminaGruppo()
{
    // Closes the innermost group only. A call with no group open does nothing, and the closed
    // group's item stays in the tree.
    if (!m_gruppiAperti.isEmpty())
        m_gruppi.remove(m_gruppiAperti.takeLast());
}

void DlgTreeTabBase::AggiungiTab(QWidget *pagina)
{
    if (pagina)
        AggiungiTabConTitolo(pagina, pagina->windowTitle());
}

void DlgTreeTabBase::AggiungiTabConTitolo(QWidget *pagina, const QString &titolo)
{
    if (!pagina)
        return;
    // The stack makes its first page current and signals it at once. The flag keeps
    // currentTabChanged from validating pages during the insertion.
    m_aggiunta = true;
    const int indice = m_stack->addWidget(pagina);
    if (auto *tab = qobject_cast<TabWidgetBase *>(pagina)) {
        // QDialog::accept emits accepted, so pages of this kind read their fields only once the
        // dialog is really closing with Ok. In return such a page can close the dialog through
        // chiudiDialog, which takes the same checked path as the Ok button.
        connect(this, &QDialog::accepted, tab, &TabWidgetBase::LeggiDatiDialog);
        connect(tab, &TabWidgetBase::chiudiDialog, this, &DlgTreeTabBase::accept);
    }
    auto *voce = new QStandardItem(titolo);
    voce->setData(indice, Qt::UserRole);
    if (!m_gruppiAperti.isEmpty()) {
        QStandardItem *gruppo = m_gruppi.value(m_gruppiAperti.last(), nullptr);
        // Only the innermost open group takes the index, and only once. If pages 3 and 4 are added
        // to a group, its item keeps 3.
        if (gruppo && gruppo->data(Qt::UserRole).toInt() == -1)
            gruppo->setData(indice, Qt::UserRole);
    }
    AggiungiVoce(voce);
    m_aggiunta = false;
}

void DlgTreeTabBase::AggiungiTabPreferito(IPreferiti *preferiti,
                                          const QString &nome,
                                          ParametriDlgXML *parametri)
{
    TabPreferito *preferito = m_composizione.Crea(preferiti, nome, parametri, tr("Composition:"));
    // Without a composition page nothing is added to the tree or the stack.
    if (!preferito)
        return;
    AggiungiTabConTitolo(preferito, tr("Composition"));
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

// Returns -1 for the composition page and the stack index otherwise. With that page at index 2 of
// the stack, showing it gives -1, and ImpostaTabCorrente(-1) turns the value back into 2.
int DlgTreeTabBase::IndiceTabCorrente() const
{
    TabPreferito *preferito = m_composizione.Pagina();
    if (preferito && m_stack->currentWidget() == preferito)
        return -1;
    return m_stack->currentIndex();
}

QString DlgTreeTabBase::NomePreferito() const
{
    return m_composizione.Nome();
}

// Looks through a whole level before descending into it. A group that carries its first page's
// index is therefore found before that page; an invalid result means no item has the index.
QModelIndex DlgTreeTabBase::TrovaVoce(const QModelIndex &genitore, int indice) const
{
    const int righe = m_treeModel->rowCount(genitore);
    for (int r = 0; r < righe; ++r) {
        const QModelIndex voce = m_treeModel->index(r, 0, genitore);
        if (voce.data(Qt::UserRole).toInt() == indice)
            return voce;
    }
    for (int r = 0; r < righe; ++r) {
        const QModelIndex voce = m_treeModel->index(r, 0, genitore);
        if (m_treeModel->hasChildren(voce)) {
            const QModelIndex trovata = TrovaVoce(voce, indice);
            if (trovata.isValid())
                return trovata;
        }
    }
    return QModelIndex();
}

void DlgTreeTabBase::ImpostaTabCorrente(int indice)
{
    if (indice == -1) {
        TabPreferito *preferito = m_composizione.Pagina();
        if (!preferito)
            return;
        indice = m_stack->indexOf(preferito);
    }
    // Catches indexes that are out of range, including other negative values, so the call then
    // leaves stack and tree alone.
    if (indice < 0 || indice >= m_stack->count())
        return;
    m_stack->setCurrentIndex(indice);
    const QModelIndex voce = TrovaVoce(QModelIndex(), indice);
    // This runs evSelChange_TreeItem. For a plain page item it asks the stack for the page already
    // shown, which changes nothing; for a group it moves on to the first child.
    if (voce.isValid())
        m_tree->setCurrentIndex(voce);
}

void DlgTreeTabBase::MostraTab(QWidget *pagina)
{
    const int indice = m_stack->indexOf(pagina);
    if (indice >= 0)
        ImpostaTabCorrente(indice);
}

void DlgTreeTabBase::evSelChange_TreeItem(const QModelIndex &corrente)
{
    if (!corrente.isValid())
        return;
    if (m_treeModel->hasChildren(corrente)) {
        m_tree->expand(corrente);
        // Setting the first child as current enters this slot again, so nested groups are opened
        // one after another until an item without children is reached.
        m_tree->setCurrentIndex(m_treeModel->index(0, 0, corrente));
        return;
    }
    const int indice = corrente.data(Qt::UserRole).toInt();
    // A group left without pages still holds -1 and does not switch the stack.
    if (indice >= 0)
        m_stack->setCurrentIndex(indice);
}

bool DlgTreeTabBase::ValidaIndice(int indice)
{
    return dlgtab::ValidaPagina(m_stack->widget(indice), [this, indice] {
        // Only the stack changes; the tree keeps its current item.
        const QSignalBlocker blocco(m_stack);
        m_stack->setCurrentIndex(indice);
    });
}

// Runs when the stack has already moved, so the page to check is the one remembered in
// m_precedente. If its check fails, the slot returns without updating m_precedente, which goes on
// naming the page that has to be put right.
void DlgTreeTabBase::currentTabChanged(int indice)
{
    if (m_aggiunta)
        return;
    if (m_precedente != -1 && m_precedente < m_stack->count() && !ValidaIndice(m_precedente))
        return;
    TabPreferito *preferito = m_composizione.Pagina();
    // Moving to a page other than the composition page refreshes the shown name and the read-only
    // state, since the composition may have been changed there.
    if (preferito && m_stack->widget(indice) != preferito) {
        m_composizione.MostraNomeDigitato();
        AggiornaSoloLettura();
    }
    m_precedente = indice;
}

void DlgTreeTabBase::AggiornaSoloLettura()
{
    m_composizione.AggiornaSoloLettura();
}

void DlgTreeTabBase::AggiornaComboBoxPreferiti()
{
    m_composizione.AggiornaIntestazione();
}

void DlgTreeTabBase::aggiornaDatiDialog()
{
    // Subclasses prepare their data in this hook before the composition helper fills the dialog.
    PrimaDiAggiornaDatiDialog();
    m_composizione.Riempi();
}

void DlgTreeTabBase::leggiDatiDialog()
{
    dlgtab::LeggiPagine(Pagine());
    // The hook runs after the pages have been read, so a subclass finds their new values in place.
    DopoLeggiDatiDialog();
}

void DlgTreeTabBase::accept()
{
    // When the helper refuses, the dialog stays open and accepted is not emitted, so the pages
    // connected to it do not read their fields.
    if (m_composizione.Accetta(IndiceTabCorrente()))
        QDialog::accept();
}

void DlgTreeTabBase::buttonClicked(QAbstractButton *pulsante)
{
    if (m_composizione.Applicato(pulsante))
        emit applicaClicked();
}

void DlgTreeTabBase::currentFavoritoChanged(int riga)
{
    m_composizione.Scelta(riga);
}

void DlgTreeTabBase::helpRequested()
{
    ApriHelpTopic(dlgtab::HelpId(this, m_stack->currentWidget()));
}

void DlgTreeTabBase::createDocImage()
{
    dlgtab::CatturaPagina(this, m_stack->currentWidget());
}

void DlgTreeTabBase::showEvent(QShowEvent *event)
{
    setWindowTitle(TitoloDialog());
    // The tree shows which page is open from the start.
    if (!m_tree->currentIndex().isValid() && m_stack->count() > 0) {
        const QModelIndex voce = TrovaVoce(QModelIndex(), m_stack->currentIndex());
        if (voce.isValid()) {
            // The page is already showing, so the tree only has to mark it; blocking the signal
            // keeps evSelChange_TreeItem out of it.
            const QSignalBlocker blocco(m_tree->selectionModel());
            m_tree->setCurrentIndex(voce);
        }
    }
    DlgBase::showEvent(event);
}
