/*
 * Runs a page dialog whose pages sit in a stack and are chosen in a tree; checking, reading and
 * saving use the dlgtab helpers. Each tree item carries a stack index in Qt::UserRole, the only
 * link between tree and stack. Choosing an item goes through evSelChange_TreeItem to the stack,
 * whose change signal runs currentTabChanged to check the page just left. Groups are opened and
 * closed between page additions, so the order of those calls shapes the tree.
 */
#include "ui/dlgtreetabbase.h"

#include "base/model/korpairmodel.h"
#include "base/services/korhelp.h"
#include "ui/dlgtabbase.h"
#include "ui/tabpreferito.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

DlgTreeTabBase::DlgTreeTabBase(QWidget *parent)
    : DlgBase(parent)
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
    , m_layout(new QVBoxLayout(this))
    , m_stack(new QStackedWidget(this))
    , m_tree(new QTreeView(this))
    , m_treeModel(new QStandardItemModel(this))
{
    resize(480, 280);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    auto *sinistra = new QWidget(divisore);
    auto *layoutSinistra = new QVBoxLayout(sinistra);
    layoutSinistra->setContentsMargins(0, 9, 0, 0);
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

    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgTreeTabBase::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgTreeTabBase::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgTreeTabBase::helpRequested);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &DlgTreeTabBase::buttonClicked);
    // setModel created this selection model, so the connection has to come after it.
    connect(m_tree->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &DlgTreeTabBase::evSelChange_TreeItem);
    connect(m_stack, &QStackedWidget::currentChanged, this, &DlgTreeTabBase::currentTabChanged);
}

DlgTreeTabBase::~DlgTreeTabBase()
{
    delete m_intestazione;
}

QList<QWidget *> DlgTreeTabBase::Pagine() const
{
    QList<QWidget *> pagine;
    for (int i = 0; i < m_stack->count(); ++i)
        pagine << m_stack->widget(i);
    return pagine;
}

// Puts the item under the innermost open group, or at the top level when none is open: -1 is never
// a key of m_gruppi, so the lookup gives null. The model then owns the item.
void DlgTreeTabBase::AggiungiVoce(QStandardItem *voce)
{
    const QSignalBlocker blocco(m_tree->selectionModel());
    const int profondita = m_gruppiAperti.isEmpty() ? -1 : m_gruppiAperti.last();
    QStandardItem *gruppo = m_gruppi.value(profondita, nullptr);
    if (gruppo)
        gruppo->appendRow(voce);
    else
        m_treeModel->appendRow(voce);
}

void DlgTreeTabBase::IniziaGruppo(const QString &titolo)
{
    const int profondita = m_gruppiAperti.size();
    auto *voce = new QStandardItem(titolo);
    // -1 means no page yet; AggiungiTabConTitolo replaces it with the index of the first page
    // added directly to the group.
    voce->setData(-1, Qt::UserRole);
    // Attached before its own level opens, while the enclosing group is still the innermost. An
    // outer group gets level 0, one inside it level 1.
    AggiungiVoce(voce);
    m_gruppiAperti.append(profondita);
    m_gruppi.insert(profondita, voce);
}

void DlgTreeTabBase::TerminaGruppo()
{
    // A call with no open group is ignored. Closing only forgets the level; the item stays in the
    // tree.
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
    // The first page of an empty stack becomes current and emits currentChanged; the flag makes
    // currentTabChanged ignore it.
    m_aggiunta = true;
    const int indice = m_stack->addWidget(pagina);
    if (auto *tab = qobject_cast<TabWidgetBase *>(pagina)) {
        // On OK the page is read by leggiDatiDialog inside accept and again here, when
        // QDialog::accept emits accepted, so LeggiDatiDialog has to bear being repeated.
        connect(this, &QDialog::accepted, tab, &TabWidgetBase::LeggiDatiDialog);
        connect(tab, &TabWidgetBase::chiudiDialog, this, &DlgTreeTabBase::accept);
    }
    auto *voce = new QStandardItem(titolo);
    voce->setData(indice, Qt::UserRole);
    if (!m_gruppiAperti.isEmpty()) {
        QStandardItem *gruppo = m_gruppi.value(m_gruppiAperti.last(), nullptr);
        // Only the first page replaces the -1: when pages 3 and 4 join a new group, the group
        // keeps 3.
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
    if (m_preferito)
        return;
    if (!m_intestazione) {
        m_intestazione = new IntestazionePreferito(this, tr("Composition:"));
        connect(m_intestazione->combo,
                QOverload<int>::of(&QComboBox::activated),
                this,
                &DlgTreeTabBase::currentFavoritoChanged);
    }
    m_preferito = new TabPreferito(preferiti, nome, parametri, this);
    connect(m_preferito,
            &TabPreferito::favoritoReimpostato,
            this,
            &DlgTreeTabBase::aggiornaDatiDialog);
    connect(m_preferito,
            &TabPreferito::leggiDatiDialogRequest,
            this,
            &DlgTreeTabBase::leggiDatiDialog);
    // Like any other page, it lands in the group that is still open, if there is one.
    AggiungiTabConTitolo(m_preferito, tr("Composition"));
    m_applica = m_buttons->addButton(QDialogButtonBox::Apply);
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

int DlgTreeTabBase::IndiceTabCorrente() const
{
    if (m_preferito && m_stack->currentWidget() == m_preferito)
        return -1;
    return m_stack->currentIndex();
}

QString DlgTreeTabBase::NomePreferito() const
{
    return m_preferito ? m_preferito->NomeCorrente() : QString();
}

// Searches a whole level before going deeper, so a group holding the index is found ahead of the
// page inside it. The result is invalid when no item matches.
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

// -1 stands for the composition page. Without that page, or with an index out of range, nothing
// changes.
void DlgTreeTabBase::ImpostaTabCorrente(int indice)
{
    if (indice == -1) {
        if (!m_preferito)
            return;
        indice = m_stack->indexOf(m_preferito);
    }
    if (indice < 0 || indice >= m_stack->count())
        return;
    m_stack->setCurrentIndex(indice);
    const QModelIndex voce = TrovaVoce(QModelIndex(), indice);
    // If the match is a group, evSelChange_TreeItem moves on to its first child: with 3 on both
    // the group and its first page, the tree ends on the page.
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
    // A group is not a destination: it expands and passes the selection to its first child. That
    // enters this slot again, so nested groups are followed down to a leaf.
    if (m_treeModel->hasChildren(corrente)) {
        m_tree->expand(corrente);
        m_tree->setCurrentIndex(m_treeModel->index(0, 0, corrente));
        return;
    }
    const int indice = corrente.data(Qt::UserRole).toInt();
    // A group without children still holds -1 and leaves the stack as it is.
    if (indice >= 0)
        m_stack->setCurrentIndex(indice);
}

bool DlgTreeTabBase::ValidaIndice(int indice)
{
    // The stack's signals are blocked so that going back to the failing page does not run
    // currentTabChanged again.
    return dlgtab::ValidaPagina(m_stack->widget(indice), [this, indice] {
        // Only the stack changes; the tree keeps its current item.
        const QSignalBlocker blocco(m_stack);
        m_stack->setCurrentIndex(indice);
    });
}

bool DlgTreeTabBase::NomePreferitoValido()
{
    return !m_preferito || ValidaIndice(m_stack->indexOf(m_preferito));
}

void DlgTreeTabBase::currentTabChanged(int indice)
{
    if (m_aggiunta)
        return;
    // The stack has already moved, so this checks the page just left. On failure the stack is back
    // on that page and m_precedente keeps its value.
    if (m_precedente != -1 && m_precedente < m_stack->count() && !ValidaIndice(m_precedente))
        return;
    if (m_preferito && m_stack->widget(indice) != m_preferito) {
        if (m_intestazione) {
            // Copies the name shown on the composition page into the header's current row, so the
            // combo follows it before any save. With no row selected currentIndex is -1 and the
            // copy is skipped.
            const int riga = m_intestazione->combo->currentIndex();
            if (riga >= 0)
                m_intestazione->modello->korSetValue(riga, m_preferito->NomeMostrato());
        }
        AggiornaSoloLettura();
    }
    m_precedente = indice;
}

void DlgTreeTabBase::AggiornaSoloLettura()
{
    dlgtab::ImpostaSoloLettura(Pagine(), m_preferito);
}

void DlgTreeTabBase::AggiornaComboBoxPreferiti()
{
    if (m_intestazione && m_preferito)
        m_intestazione->Aggiorna(m_layout, m_preferito, NomePreferito());
}

void DlgTreeTabBase::aggiornaDatiDialog()
{
    // Runs ahead of the pages, so a subclass can prepare the data they are about to show.
    PrimaDiAggiornaDatiDialog();
    dlgtab::AggiornaPagine(Pagine());
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

void DlgTreeTabBase::leggiDatiDialog()
{
    dlgtab::LeggiPagine(Pagine());
    DopoLeggiDatiDialog();
}

void DlgTreeTabBase::accept()
{
    // The whole stack is checked first, so nothing is read or saved while a page fails.
    for (int i = 0; i < m_stack->count(); ++i) {
        if (!ValidaIndice(i))
            return;
    }
    leggiDatiDialog();
    if (m_preferito) {
        m_preferito->ImpostaIndiceSelezionato(IndiceTabCorrente());
        dlgtab::SalvaPreferito(m_preferito);
    }
    QDialog::accept();
}

void DlgTreeTabBase::buttonClicked(QAbstractButton *pulsante)
{
    // NomePreferitoValido is tested last because it can show a message, which a click on another
    // button must not cause.
    if (!m_applica || pulsante != m_applica || !m_preferito || !NomePreferitoValido())
        return;
    leggiDatiDialog();
    dlgtab::SalvaPreferito(m_preferito);
    AggiornaComboBoxPreferiti();
    emit applicaClicked();
}

void DlgTreeTabBase::currentFavoritoChanged(int riga)
{
    if (!m_preferito || !m_intestazione)
        return;
    const QString chiave = m_intestazione->modello->korGetKey(riga);
    if (chiave.isEmpty())
        return;
    if (!NomePreferitoValido()) {
        // Returns the combo to the composition still in use after a refused switch.
        AggiornaComboBoxPreferiti();
        return;
    }
    // Pending edits are saved into the old composition before the new one is selected.
    // ScriviPreferiti is left to OK and Apply.
    leggiDatiDialog();
    m_preferito->SalvaPreferitoCorrente();
    m_preferito->SelezionaPreferito(chiave);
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
            // The stack already shows this page, so the tree is brought in line without running
            // evSelChange_TreeItem. A later show keeps the item that is current by then.
            const QSignalBlocker blocco(m_tree->selectionModel());
            m_tree->setCurrentIndex(voce);
        }
    }
    DlgBase::showEvent(event);
}
