/*
 * Runs a dialog whose pages sit in a tab widget, and holds the helpers shared with the tree
 * dialog. aggiornaDatiDialog makes the pages show the data, leggiDatiDialog makes them hand it
 * back. Leaving a page, OK, Apply and a combo switch each go through ValidaPagina before they
 * proceed. With a composition page, OK and Apply read the pages, store the composition and then
 * write the store, in that order. m_precedente remembers which page to check when the tab changes.
 */
#include "ui/dlgtabbase.h"

#include "base/document/idialoghi.h"
#include "base/document/ipreferiti.h"
#include "base/model/korpairmodel.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "ui/screencapture.h"
#include "ui/tabpreferito.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The widgets and the model are children of dialogo, but the layout starts without a parent and
// joins the dialog's layout only in Aggiorna.
IntestazionePreferito::IntestazionePreferito(QWidget *dialogo, const QString &etichetta)
    : layout(new QHBoxLayout)
    , label(new QLabel(etichetta, dialogo))
    , combo(new QComboBox(dialogo))
    , modello(new KorPairModel(dialogo))
{
    label->setObjectName(QStringLiteral("labelPreferiti"));
    combo->setObjectName(QStringLiteral("comboPreferiti"));
    combo->setModel(modello);
    combo->setModelColumn(1);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(combo);
    layout->addWidget(label);
    layout->addWidget(combo);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label->hide();
    combo->hide();
}

IntestazionePreferito::~IntestazionePreferito()
{
    // Once inserted, the layout belongs to the main layout, which deletes it.
    if (!inLayout)
        delete layout;
}

void IntestazionePreferito::Aggiorna(QVBoxLayout *principale,
                                     TabPreferito *preferito,
                                     const QString &nome)
{
    if (!preferito)
        return;
    {
        const QSignalBlocker blocco(combo);
        preferito->RiempiModelloPreferiti(*modello);
    }
    // A single composition leaves nothing to choose. Going from two to one takes the header out
    // again, and back to two reinserts the same layout.
    const bool mostra = modello->rowCount() >= 2;
    if (mostra && !inLayout) {
        principale->insertLayout(0, layout);
        inLayout = true;
    } else if (!mostra && inLayout) {
        principale->removeItem(layout);
        // Without a parent the layout is this object's to delete again, and can be inserted later.
        layout->setParent(nullptr);
        inLayout = false;
    }
    label->setVisible(mostra);
    combo->setVisible(mostra);
    const QSignalBlocker blocco(combo);
    combo->setCurrentIndex(modello->korFindRowFromKey(nome));
}

namespace dlgtab {

bool ValidaPagina(QWidget *pagina, const std::function<void()> &rendiCorrente)
{
    auto *tab = qobject_cast<TabWidgetBase *>(pagina);
    // A page that is not a TabWidgetBase, or a null one, has nothing to check and passes.
    if (!tab || tab->ValuesValid())
        return true;
    rendiCorrente();
    const ListaErroriTab errori = tab->ValuesErrors();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    // No usable message gives the generic error, a message without detail is shown alone, and
    // otherwise the detail goes with it.
    if (errori.isEmpty() || errori.first().first.IsEmpty())
        dialoghi->informationMsg(AppMsg(AppMsg::ERR_SCONOSCIUTO));
    else if (errori.first().second.isEmpty())
        dialoghi->informationMsg(errori.first().first);
    else
        dialoghi->informationMsgTesto(errori.first().first, errori.first().second);
    return false;
}

void ImpostaSoloLettura(const QList<QWidget *> &pagine, TabPreferito *preferito)
{
    // Without a composition page nothing is read-only and the loop enables every page. The
    // composition page itself is skipped, so its own state is left as it is.
    const bool soloLettura = preferito && preferito->IsSoloLettura();
    for (QWidget *pagina : pagine) {
        if (pagina != preferito)
            pagina->setEnabled(!soloLettura);
    }
}

QString HelpId(const QWidget *dialogo, const QWidget *pagina)
{
    const QString classe = QString::fromLatin1(dialogo->metaObject()->className());
    if (!pagina)
        return classe;
    return ComponiHelpId(classe, QString::fromLatin1(pagina->metaObject()->className()));
}

void AggiornaPagine(const QList<QWidget *> &pagine)
{
    for (QWidget *pagina : pagine) {
        if (auto *tab = qobject_cast<TabWidgetBase *>(pagina))
            tab->AggiornaDatiDialog();
    }
}

// The results of LeggiDatiDialog are ignored: a page that wants to refuse its values has to do so
// earlier, in ValuesValid.
void LeggiPagine(const QList<QWidget *> &pagine)
{
    for (QWidget *pagina : pagine) {
        if (auto *tab = qobject_cast<TabWidgetBase *>(pagina))
            tab->LeggiDatiDialog();
    }
}

// The composition has to enter the store before the store is written. preferito must not be null;
// the callers test it.
void SalvaPreferito(TabPreferito *preferito)
{
    preferito->SalvaPreferitoCorrente();
    preferito->ScriviPreferiti();
}

void CatturaPagina(QWidget *dialogo, QWidget *pagina)
{
    ScreenCapture cattura;
    cattura.CatturaWidget(
        dialogo, pagina ? QString::fromLatin1(pagina->metaObject()->className()) : QString(), true);
}

} // namespace dlgtab

DlgTabBase::DlgTabBase(QWidget *parent)
    : DlgBase(parent)
    , m_tab(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
    , m_layout(new QVBoxLayout(this))
{
    resize(480, 280);
    m_layout->addWidget(m_tab);
    auto *riga = new QHBoxLayout;
    riga->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    riga->addWidget(m_buttons);
    m_layout->addLayout(riga);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgTabBase::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgTabBase::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgTabBase::helpRequested);
    // Needed for Apply, which emits neither accepted nor rejected; buttonClicked filters out the
    // other buttons.
    connect(m_buttons, &QDialogButtonBox::clicked, this, &DlgTabBase::buttonClicked);
    connect(m_tab, &QTabWidget::currentChanged, this, &DlgTabBase::currentTabChanged);
}

// The header is not a QObject, so no parent deletes it.
DlgTabBase::~DlgTabBase()
{
    delete m_intestazione;
}

QComboBox *DlgTabBase::GetComboPreferiti() const
{
    return m_intestazione ? m_intestazione->combo : nullptr;
}

QList<QWidget *> DlgTabBase::Pagine() const
{
    QList<QWidget *> pagine;
    for (int i = 0; i < m_tab->count(); ++i)
        pagine << m_tab->widget(i);
    return pagine;
}

void DlgTabBase::AggiungiTab(QWidget *pagina)
{
    if (pagina)
        AggiungiTabConTitolo(pagina, pagina->windowTitle());
}

// The title is ignored: the tab shows the page's windowTitle, which therefore has to be set before
// the page is added.
void DlgTabBase::AggiungiTabConTitolo(QWidget *pagina, const QString &)
{
    InserisciTab(-1, pagina);
}

// An index of -1 appends. m_aggiunta keeps currentTabChanged from checking pages when the
// insertion itself changes the current one. With page 2 current, inserting at 0 makes it page 3,
// and m_precedente follows.
void DlgTabBase::InserisciTab(int indice, QWidget *pagina)
{
    if (!pagina)
        return;
    m_aggiunta = true;
    m_tab->insertTab(indice, pagina, pagina->windowTitle());
    if (auto *tab = qobject_cast<TabWidgetBase *>(pagina))
        connect(tab, &TabWidgetBase::chiudiDialog, this, &DlgTabBase::accept);
    m_aggiunta = false;
    // A page inserted before the current one moves it without a signal.
    m_precedente = m_tab->currentIndex();
}

void DlgTabBase::AggiungiTabPreferito(IPreferiti *preferiti,
                                      const QString &nome,
                                      ParametriDlgXML *parametri)
{
    if (m_preferito)
        return;
    if (!m_intestazione) {
        m_intestazione = new IntestazionePreferito(this, tr("Composition:"));
        // activated fires only for a choice made by the user, so a row selected by code cannot
        // start a switch.
        connect(m_intestazione->combo,
                QOverload<int>::of(&QComboBox::activated),
                this,
                &DlgTabBase::currentFavoritoChanged);
    }
    m_preferito = new TabPreferito(preferiti, nome, parametri, this);
    connect(m_preferito, &TabPreferito::favoritoReimpostato, this, &DlgTabBase::aggiornaDatiDialog);
    connect(m_preferito, &TabPreferito::leggiDatiDialogRequest, this, &DlgTabBase::leggiDatiDialog);
    AggiungiTab(m_preferito);
    m_applica = m_buttons->addButton(QDialogButtonBox::Apply);
    // Reopens the page whose index accept stored, -1 being the composition page. The pages it may
    // name have to be added before this call, because the tab widget ignores an index out of
    // range.
    ImpostaTabCorrente(m_preferito->IndiceSelezionato());
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

int DlgTabBase::IndiceTabCorrente() const
{
    if (m_preferito && m_tab->currentWidget() == m_preferito)
        return -1;
    return m_tab->currentIndex();
}

QString DlgTabBase::NomePreferito() const
{
    return m_preferito ? m_preferito->NomeCorrente() : QString();
}

void DlgTabBase::ImpostaTabCorrente(int indice)
{
    if (indice == -1) {
        if (m_preferito)
            m_tab->setCurrentWidget(m_preferito);
        return;
    }
    m_tab->setCurrentIndex(indice);
}

void DlgTabBase::MostraTab(QWidget *pagina)
{
    if (pagina)
        m_tab->setCurrentWidget(pagina);
}

void DlgTabBase::AggiornaComboBoxPreferiti()
{
    if (m_intestazione && m_preferito)
        m_intestazione->Aggiorna(m_layout, m_preferito, NomePreferito());
}

void DlgTabBase::AggiornaSoloLettura()
{
    dlgtab::ImpostaSoloLettura(Pagine(), m_preferito);
}

void DlgTabBase::NascondiOpzioniPreferito()
{
    if (m_preferito)
        m_preferito->NascondiOpzioni();
}

bool DlgTabBase::ValidaIndice(int indice)
{
    return dlgtab::ValidaPagina(m_tab->widget(indice), [this, indice] {
        // With the signals blocked, going back to the failing page does not enter
        // currentTabChanged again.
        const QSignalBlocker blocco(m_tab);
        m_tab->setCurrentIndex(indice);
    });
}

bool DlgTabBase::NomePreferitoValido()
{
    if (!m_preferito)
        return true;
    return ValidaIndice(m_tab->indexOf(m_preferito));
}

void DlgTabBase::currentTabChanged(int indice)
{
    if (m_aggiunta)
        return;
    // The tab has already changed, so the check concerns the page just left. If page 0 fails on
    // the way to page 2, ValidaIndice goes back to 0 and m_precedente stays 0.
    if (m_precedente != -1 && m_precedente < m_tab->count() && !ValidaIndice(m_precedente))
        return;
    if (m_preferito && m_tab->widget(indice) != m_preferito)
        AggiornaSoloLettura();
    m_precedente = indice;
}

void DlgTabBase::aggiornaDatiDialog()
{
    PrimaDiAggiornaDatiDialog();
    dlgtab::AggiornaPagine(Pagine());
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

void DlgTabBase::leggiDatiDialog()
{
    dlgtab::LeggiPagine(Pagine());
    DopoLeggiDatiDialog();
}

void DlgTabBase::accept()
{
    // Every page is checked before any is read, so one failure keeps the dialog open with nothing
    // stored.
    for (int i = 0; i < m_tab->count(); ++i) {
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

// Acts on Apply alone and checks only the composition page, whereas accept checks them all. The
// dialog stays open, so the header is refilled to match what was saved, and applicaClicked comes
// last.
void DlgTabBase::buttonClicked(QAbstractButton *pulsante)
{
    if (!m_applica || pulsante != m_applica || !m_preferito)
        return;
    if (!NomePreferitoValido())
        return;
    leggiDatiDialog();
    dlgtab::SalvaPreferito(m_preferito);
    AggiornaComboBoxPreferiti();
    emit applicaClicked();
}

void DlgTabBase::currentFavoritoChanged(int riga)
{
    if (!m_preferito || !m_intestazione)
        return;
    const QString chiave = m_intestazione->modello->korGetKey(riga);
    if (chiave.isEmpty())
        return;
    if (!NomePreferitoValido()) {
        // The user's choice has already moved the combo; this puts it back on the composition
        // still in use.
        AggiornaComboBoxPreferiti();
        return;
    }
    // The pages have to be read and saved before the selection moves, so that pending edits go to
    // the composition being left.
    leggiDatiDialog();
    m_preferito->SalvaPreferitoCorrente();
    m_preferito->SelezionaPreferito(chiave);
}

void DlgTabBase::helpRequested()
{
    ApriHelpTopic(dlgtab::HelpId(this, m_tab->currentWidget()));
}

void DlgTabBase::createDocImage()
{
    dlgtab::CatturaPagina(this, m_tab->currentWidget());
}

void DlgTabBase::showEvent(QShowEvent *event)
{
    // Asked for here and not in the constructor, where the pure virtual TitoloDialog has no
    // override to call yet.
    setWindowTitle(TitoloDialog());
    int larghezza = 0;
    for (int i = 0; i < m_tab->count(); ++i)
        larghezza += m_tab->tabBar()->tabRect(i).width();
    larghezza += style()->pixelMetric(QStyle::PM_LayoutRightMargin)
                 + style()->pixelMetric(QStyle::PM_TabBarTabOverlap)
                 + style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    // Only raises the minimum, so that the tabs fit side by side: widths of 150, 180 and 170 make
    // 500 before the margins, more than the initial 480.
    if (minimumWidth() < larghezza)
        setMinimumWidth(larghezza);
    DlgBase::showEvent(event);
}
