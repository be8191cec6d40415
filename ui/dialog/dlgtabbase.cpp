#include "ui/dialog/dlgtabbase.h"

#include "base/document/ipreferiti.h"
#include "base/services/idialoghi.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "system/appmsg.h"
#include "ui/dialog/screencapture.h"
#include "ui/dialog/tabpreferito.h"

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

#include <utility>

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
    const bool mostra = modello->rowCount() >= 2;
    if (mostra && !inLayout) {
        principale->insertLayout(0, layout);
        inLayout = true;
    } else if (!mostra && inLayout) {
        principale->removeItem(layout);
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
    if (!tab || tab->ValuesValid())
        return true;
    rendiCorrente();
    const ListaErroriTab errori = tab->ValuesErrors();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (errori.isEmpty() || errori.first().first.IsEmpty())
        dialoghi->informationMsg(AppMsg(AppMsg::ERR_SCONOSCIUTO));
    else if (errori.first().second.isEmpty())
        dialoghi->informationMsg(errori.first().first);
    else
        dialoghi->informationMsgTesto(errori.first().first, errori.first().second);
    return false;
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

void LeggiPagine(const QList<QWidget *> &pagine)
{
    for (QWidget *pagina : pagine) {
        if (auto *tab = qobject_cast<TabWidgetBase *>(pagina))
            tab->LeggiDatiDialog();
    }
}

void CatturaPagina(QWidget *dialogo, QWidget *pagina)
{
    ScreenCapture cattura;
    cattura.CatturaWidget(
        dialogo, pagina ? QString::fromLatin1(pagina->metaObject()->className()) : QString(), true);
}

Composizione::Composizione(QWidget *dialogo,
                           QVBoxLayout *layout,
                           QDialogButtonBox *pulsanti,
                           Contenitore contenitore)
    : m_dialogo(dialogo)
    , m_layout(layout)
    , m_pulsanti(pulsanti)
    , m_contenitore(std::move(contenitore))
{}

Composizione::~Composizione()
{
    delete m_intestazione;
}

TabPreferito *Composizione::Crea(IPreferiti *preferiti,
                                 const QString &nome,
                                 ParametriDlgXML *parametri,
                                 const QString &etichetta)
{
    if (m_preferito)
        return nullptr;
    if (!m_intestazione) {
        m_intestazione = new IntestazionePreferito(m_dialogo, etichetta);
        QObject::connect(m_intestazione->combo,
                         QOverload<int>::of(&QComboBox::activated),
                         m_dialogo,
                         m_contenitore.sceltaComposizione);
    }
    m_preferito = new TabPreferito(preferiti, nome, parametri, m_dialogo);
    QObject::connect(
        m_preferito, &TabPreferito::favoritoReimpostato, m_dialogo, m_contenitore.aggiornaDati);
    QObject::connect(
        m_preferito, &TabPreferito::leggiDatiDialogRequest, m_dialogo, m_contenitore.leggiDati);
    m_applica = m_pulsanti->addButton(QDialogButtonBox::Apply);
    return m_preferito;
}

QComboBox *Composizione::Combo() const
{
    return m_intestazione ? m_intestazione->combo : nullptr;
}

QString Composizione::Nome() const
{
    return m_preferito ? m_preferito->NomeCorrente() : QString();
}

void Composizione::AggiornaIntestazione()
{
    if (m_intestazione && m_preferito)
        m_intestazione->Aggiorna(m_layout, m_preferito, Nome());
}

void Composizione::AggiornaSoloLettura()
{
    const bool soloLettura = m_preferito && m_preferito->IsSoloLettura();
    for (QWidget *pagina : m_contenitore.pagine()) {
        if (pagina != m_preferito)
            pagina->setEnabled(!soloLettura);
    }
}

bool Composizione::NomeValido()
{
    return !m_preferito || m_contenitore.valida(m_contenitore.pagine().indexOf(m_preferito));
}

void Composizione::Riempi()
{
    AggiornaPagine(m_contenitore.pagine());
    AggiornaIntestazione();
    AggiornaSoloLettura();
}

void Composizione::Salva()
{
    m_preferito->SalvaPreferitoCorrente();
    m_preferito->ScriviPreferiti();
}

bool Composizione::Accetta(int indiceCorrente)
{
    const int pagine = m_contenitore.pagine().size();
    for (int i = 0; i < pagine; ++i) {
        if (!m_contenitore.valida(i))
            return false;
    }
    m_contenitore.leggiDati();
    if (m_preferito) {
        m_preferito->ImpostaIndiceSelezionato(indiceCorrente);
        Salva();
    }
    return true;
}

bool Composizione::Applicato(QAbstractButton *pulsante)
{
    if (!m_applica || pulsante != m_applica || !m_preferito || !NomeValido())
        return false;
    m_contenitore.leggiDati();
    Salva();
    AggiornaIntestazione();
    return true;
}

void Composizione::Scelta(int riga)
{
    if (!m_preferito || !m_intestazione)
        return;
    const QString chiave = m_intestazione->modello->korGetKey(riga);
    if (chiave.isEmpty())
        return;
    if (!NomeValido()) {
        AggiornaIntestazione();
        return;
    }
    m_contenitore.leggiDati();
    m_preferito->SalvaPreferitoCorrente();
    m_preferito->SelezionaPreferito(chiave);
}

void Composizione::MostraNomeDigitato()
{
    if (!m_intestazione || !m_preferito)
        return;
    const int riga = m_intestazione->combo->currentIndex();
    if (riga >= 0)
        m_intestazione->modello->korSetValue(riga, m_preferito->NomeMostrato());
}

} // namespace dlgtab

DlgTabBase::DlgTabBase(QWidget *parent)
    : DlgBase(parent)
    , m_tab(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
    , m_layout(new QVBoxLayout(this))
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
    m_layout->addWidget(m_tab);
    auto *riga = new QHBoxLayout;
    riga->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    riga->addWidget(m_buttons);
    m_layout->addLayout(riga);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgTabBase::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgTabBase::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgTabBase::helpRequested);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &DlgTabBase::buttonClicked);
    connect(m_tab, &QTabWidget::currentChanged, this, &DlgTabBase::currentTabChanged);
}

DlgTabBase::~DlgTabBase() = default;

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

void DlgTabBase::AggiungiTabConTitolo(QWidget *pagina, const QString &)
{
    InserisciTab(-1, pagina);
}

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
    TabPreferito *preferito = m_composizione.Crea(preferiti, nome, parametri, tr("Composition:"));
    if (!preferito)
        return;
    AggiungiTab(preferito);
    ImpostaTabCorrente(preferito->IndiceSelezionato());
    AggiornaComboBoxPreferiti();
    AggiornaSoloLettura();
}

int DlgTabBase::IndiceTabCorrente() const
{
    TabPreferito *preferito = m_composizione.Pagina();
    if (preferito && m_tab->currentWidget() == preferito)
        return -1;
    return m_tab->currentIndex();
}

QString DlgTabBase::NomePreferito() const
{
    return m_composizione.Nome();
}

void DlgTabBase::ImpostaTabCorrente(int indice)
{
    if (indice == -1) {
        if (TabPreferito *preferito = m_composizione.Pagina())
            m_tab->setCurrentWidget(preferito);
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
    m_composizione.AggiornaIntestazione();
}

void DlgTabBase::AggiornaSoloLettura()
{
    m_composizione.AggiornaSoloLettura();
}

void DlgTabBase::NascondiOpzioniPreferito()
{
    if (TabPreferito *preferito = m_composizione.Pagina())
        preferito->NascondiOpzioni();
}

bool DlgTabBase::ValidaIndice(int indice)
{
    return dlgtab::ValidaPagina(m_tab->widget(indice), [this, indice] {
        const QSignalBlocker blocco(m_tab);
        m_tab->setCurrentIndex(indice);
    });
}

void DlgTabBase::currentTabChanged(int indice)
{
    if (m_aggiunta)
        return;
    if (m_precedente != -1 && m_precedente < m_tab->count() && !ValidaIndice(m_precedente))
        return;
    TabPreferito *preferito = m_composizione.Pagina();
    if (preferito && m_tab->widget(indice) != preferito)
        AggiornaSoloLettura();
    m_precedente = indice;
}

void DlgTabBase::aggiornaDatiDialog()
{
    PrimaDiAggiornaDatiDialog();
    m_composizione.Riempi();
}

void DlgTabBase::leggiDatiDialog()
{
    dlgtab::LeggiPagine(Pagine());
    DopoLeggiDatiDialog();
}

void DlgTabBase::accept()
{
    if (m_composizione.Accetta(IndiceTabCorrente()))
        QDialog::accept();
}

void DlgTabBase::buttonClicked(QAbstractButton *pulsante)
{
    if (m_composizione.Applicato(pulsante))
        emit applicaClicked();
}

void DlgTabBase::currentFavoritoChanged(int riga)
{
    m_composizione.Scelta(riga);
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
    setWindowTitle(TitoloDialog());
    int larghezza = 0;
    for (int i = 0; i < m_tab->count(); ++i)
        larghezza += m_tab->tabBar()->tabRect(i).width();
    // The margins of this window's layout: asked without the widget, the
    // style answers those of a child widget, and the last tab would not fit.
    larghezza += style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this)
                 + style()->pixelMetric(QStyle::PM_TabBarTabOverlap, nullptr, this)
                 + style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    if (minimumWidth() < larghezza)
        setMinimumWidth(larghezza);
    DlgBase::showEvent(event);
}
