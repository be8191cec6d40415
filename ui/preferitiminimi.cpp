/*
 * Fills a menu from a store of saved entries and reports a choice, or a trigger of the separate
 * action, as a signal with command id and entry name.
 */
#include "ui/preferitiminimi.h"

#include "base/document/ipreferiti.h"
#include "base/services/koraction.h"

MenuPreferiti::MenuPreferiti(QWidget *parent)
    : QMenu(parent)
{}

void MenuPreferiti::SetOpzioni(bool mostraTutti, bool conPuntini)
{
    m_mostraTutti = mostraTutti;
    m_conPuntini = conPuntini;
}

void MenuPreferiti::SetPreferiti(const QString &id, KorAction *applicazione)
{
    m_id = id;
    // Emptied before the checks, so entries of an earlier id do not stay behind.
    Svuota();
    if (id.isEmpty() || !applicazione)
        return;
    IPreferiti preferiti;
    applicazione->CreaPreferiti(preferiti, id);
    preferiti.AggiornaMenu(*this, m_mostraTutti, m_conPuntini);
}

void MenuPreferiti::Svuota()
{
    clear();
}

void MenuPreferiti::AggiungiVoce(const QString &dati, const QString &etichetta)
{
    QAction *voce = addAction(etichetta);
    // dati is copied per entry; m_id is read at the click.
    connect(voce, &QAction::triggered, this, [this, dati] { emit PreferitoClicked(m_id, dati); });
}

ActionPreferiti::ActionPreferiti(const QString &id, QObject *parent)
    : QAction(parent)
    , m_id(id)
{
    // The name is read when triggered, so a later SetDefaultAction() takes effect.
    connect(
        this, &QAction::triggered, this, [this] { emit PreferitiVisualizza(m_id, m_nomeDefault); });
}

void ActionPreferiti::SetDefaultAction(const QString &nome, const QString &etichetta)
{
    m_nomeDefault = nome;
    m_etichettaDefault = etichetta;
}
