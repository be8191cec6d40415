/*
 * Fills a submenu with one command's compositions and announces the chosen one together with its
 * store's id. The rows come either from a store handed in or from a temporary one made by the
 * application; setting one source clears the other. An optional default entry comes first and
 * takes the place of the reserved composition.
 */
#include "ui/dialog/menupreferiti.h"

#include "base/document/ipreferiti.h"
#include "base/document/listapreferiti.h"
#include "base/services/koraction.h"
#include "base/table/korpairmodel.h"

#include <QSignalMapper>

MenuPreferiti::MenuPreferiti(QWidget *parent)
    : QMenu(parent)
    , m_mapper(new QSignalMapper(this))
{
    connect(m_mapper, &QSignalMapper::mappedString, this, &MenuPreferiti::Seleziona);
    connect(this, &QMenu::aboutToShow, this, &MenuPreferiti::RiempiMenu);
}

void MenuPreferiti::SetPreferiti(IPreferiti *preferiti)
{
    m_preferiti = preferiti;
    m_applicazione = nullptr;
    // The id serves only the application source; a store knows its own.
    m_id.clear();
}

void MenuPreferiti::SetApplicazione(KorAction *applicazione, const QString &id)
{
    m_preferiti = nullptr;
    m_applicazione = applicazione;
    m_id = id;
}

void MenuPreferiti::SetVoceDefault(const QString &nome, const QString &testo)
{
    // An empty name switches the default entry off, whatever the text.
    m_nomeDefault = nome;
    m_testoDefault = testo;
}

QString MenuPreferiti::IdPreferiti() const
{
    if (m_preferiti)
        return m_preferiti->GetId();
    return m_applicazione ? m_id : QString();
}

void MenuPreferiti::RiempiModello(KorPairModel &modello) const
{
    modello.korClear();
    if (m_preferiti) {
        m_preferiti->RiempiModello(modello, m_tutti, m_puntini);
    } else if (m_applicazione) {
        // The store lives only for this call, so the model has to be filled before it goes out of
        // scope.
        IPreferiti preferiti;
        m_applicazione->CreaPreferiti(preferiti, m_id);
        preferiti.RiempiModello(modello, m_tutti, m_puntini);
    }
}

int MenuPreferiti::NumeroVoci() const
{
    KorPairModel modello;
    RiempiModello(modello);
    int voci = modello.rowCount();
    // The default entry replaces the reserved row instead of adding to it: three rows that include
    // the reserved one count as 3, three that do not count as 4.
    if (!m_nomeDefault.isEmpty() && modello.korFindRowFromKey(ListaPreferiti::NomeRiservato()) < 0)
        ++voci;
    return voci;
}

void MenuPreferiti::Seleziona(const QString &nome)
{
    emit PreferitoClicked(IdPreferiti(), nome);
}

void MenuPreferiti::RiempiMenu()
{
    clear();
    KorPairModel modello;
    RiempiModello(modello);
    const bool conDefault = !m_nomeDefault.isEmpty();
    if (conDefault) {
        QAction *voce = addAction(m_testoDefault);
        connect(voce, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(voce, m_nomeDefault);
    }
    // The separator waits for the first row that is really added, so a menu with only the default
    // entry does not end in a line.
    bool separatore = conDefault;
    for (int r = 0; r < modello.rowCount(); ++r) {
        const QString chiave = modello.korGetKey(r);
        // This composition is already represented by the default entry above.
        if (conDefault && chiave == ListaPreferiti::NomeRiservato())
            continue;
        if (separatore) {
            addSeparator();
            separatore = false;
        }
        QAction *voce = addAction(modello.korGetValue(r));
        connect(voce, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(voce, chiave);
    }
}
