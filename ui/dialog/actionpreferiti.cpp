#include "ui/dialog/actionpreferiti.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/ifinestredocumento.h"
#include "base/services/koraction.h"
#include "base/services/toolmgr.h"
#include "ui/dialog/menupreferiti.h"

#include <QMetaObject>
#include <QWidget>

namespace finestrapreferiti {

KorCartella *Cartella(QObject *finestra)
{
    KorCartella *cartella = nullptr;
    if (finestra)
        QMetaObject::invokeMethod(finestra, "GetCartella", Q_RETURN_ARG(KorCartella *, cartella));
    return cartella;
}

void Visualizza(QObject *finestra, const QString &id, const QString &nome, int flags)
{
    if (finestra)
        QMetaObject::invokeMethod(finestra,
                                  "PreferitiVisualizza",
                                  Q_ARG(QString, id),
                                  Q_ARG(QString, nome),
                                  Q_ARG(int, flags));
}

void Visualizza(QObject *finestra, const QString &id, const QString &nome)
{
    if (finestra)
        QMetaObject::invokeMethod(
            finestra, "PreferitiVisualizza", Q_ARG(QString, id), Q_ARG(QString, nome));
}

} // namespace finestrapreferiti

ActionPreferiti::ActionPreferiti(QWidget *finestra, const QString &id, QObject *parent)
    : QAction(parent)
    , m_id(id)
    , m_finestra(finestra)
{
    Inizializza(parent);
}

ActionPreferiti::ActionPreferiti(DaPagina, QWidget *pagina, const QString &id, QObject *parent)
    : QAction(parent)
    , m_id(id)
    , m_pagina(pagina)
{
    Inizializza(parent);
}

ActionPreferiti::~ActionPreferiti()
{
    if (m_menuProprio)
        delete m_menu;
}

KorCartella *ActionPreferiti::Cartella() const
{
    return finestrapreferiti::Cartella(m_finestra ? m_finestra.data() : m_pagina.data());
}

void ActionPreferiti::Inizializza(QObject *parent)
{
    connect(
        this, &QAction::triggered, this, QOverload<>::of(&ActionPreferiti::PreferitiVisualizza));
    KorCartella *cartella = Cartella();
    if (!cartella)
        return;
    connect(cartella, &KorCartella::PreferitiChanged, this, &ActionPreferiti::OnPreferitiChanged);
    if (KorAction *applicazione = cartella->GetApplicazione()) {
        m_menu = new MenuPreferiti(qobject_cast<QWidget *>(parent));
        m_menu->SetApplicazione(applicazione, m_id);
        m_menu->SetTutti(false);
        m_menu->SetPuntini(true);
        connect(
            m_menu,
            &MenuPreferiti::PreferitoClicked,
            this,
            QOverload<const QString &, const QString &>::of(&ActionPreferiti::PreferitiVisualizza),
            Qt::QueuedConnection);
        m_menuProprio = m_menu->parent() == nullptr;
    }
    AggiornaMenu();
}

void ActionPreferiti::AggiornaMenu()
{
    setMenu(m_menu && m_menu->NumeroVoci() >= 2 ? m_menu : nullptr);
}

void ActionPreferiti::PreferitiVisualizza()
{
    PreferitiVisualizza(m_id, m_nomeDefault);
}

void ActionPreferiti::PreferitiVisualizza(const QString &idPreferiti, const QString &nomePreferito)
{
    if (!m_finestra && m_pagina) {
        // A page answers through the document window that holds it.
        for (QWidget *w = m_pagina->parentWidget(); w && !m_finestra; w = w->parentWidget()) {
            if (qobject_cast<IFinestraDocumento *>(w))
                m_finestra = w;
        }
        auto *gestore = qobject_cast<IGestoreFinestre *>(ToolMgr::GetWindowManager());
        if (!m_finestra && gestore)
            m_finestra = gestore->FinestraDocumento(Cartella());
    }
    if (!m_finestra)
        return;
    QString nome = nomePreferito;
    KorCartella *cartella = Cartella();
    KorAction *applicazione = cartella ? cartella->GetApplicazione() : nullptr;
    if (nome.isEmpty() && applicazione) {
        IPreferiti preferiti;
        applicazione->CreaPreferiti(preferiti, idPreferiti);
        nome = preferiti.GetNomeInUso();
    }
    // Without an application there is no composition count: the dialog first.
    if (!m_menu || m_menu->NumeroVoci() < 2)
        finestrapreferiti::Visualizza(m_finestra, idPreferiti, nome, 3);
    else
        finestrapreferiti::Visualizza(m_finestra, idPreferiti, nome);
}

void ActionPreferiti::OnPreferitiChanged(const QString &changedId)
{
    if (changedId.isEmpty() || changedId == m_id)
        AggiornaMenu();
}

void ActionPreferiti::SetDefaultAction(const QString &nomePreferito, const QString &descrPreferito)
{
    if (nomePreferito.isEmpty()) {
        ClearDefaultAction();
        return;
    }
    m_nomeDefault = nomePreferito;
    m_testoDefault = descrPreferito;
    if (m_menu)
        m_menu->SetVoceDefault(nomePreferito, descrPreferito);
}

void ActionPreferiti::ClearDefaultAction()
{
    m_nomeDefault.clear();
    m_testoDefault.clear();
    if (m_menu)
        m_menu->ClearVoceDefault();
}
