/*
 * Fills a menu with the compositions marked as favourites in the current document window and runs
 * the one clicked. The rows come from a model that is built on demand and kept until the window or
 * its folder changes, so opening the menu again does not read every composition anew. Each action
 * is mapped to a key made of the store's id and the composition's name, which the click handler
 * takes apart.
 */
#include "ui/dialog/menucomposizionipreferite.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/services/koraction.h"
#include "base/table/korpairmodel.h"
#include "base/table/parametridlgxml.h"
#include "ui/dialog/actionpreferiti.h"

#include <QMetaMethod>
#include <QSignalMapper>

namespace {
const QString kSeparatore = QStringLiteral("::");
}

MenuComposizioniPreferite::MenuComposizioniPreferite(QWidget *parent)
    : QMenu(parent)
    , m_mapper(new QSignalMapper(this))
{
    setTitle(tr("Fav&orites"));
    connect(m_mapper,
            &QSignalMapper::mappedString,
            this,
            &MenuComposizioniPreferite::onPreferitoClicked);
    // The actions are rebuilt each time the menu opens, from the cached model if there is one.
    connect(this, &QMenu::aboutToShow, this, &MenuComposizioniPreferite::RiempiMenu);
}

MenuComposizioniPreferite::~MenuComposizioniPreferite() = default;

void MenuComposizioniPreferite::SetDataWindow(QWidget *finestra)
{
    if (finestra == m_finestra)
        return;
    // Cuts everything the old window was connected to here, so its folder changes no longer
    // discard the model of the new one.
    if (m_finestra)
        disconnect(m_finestra, nullptr, this, nullptr);
    m_finestra = finestra;
    // The window's class lives above this library: its signal is found by name.
    const int segnale = finestra ? finestra->metaObject()->indexOfSignal("cartellaModified()") : -1;
    // A window without that signal is still accepted; its changes then do not refresh the model.
    if (segnale >= 0) {
        const int slot = staticMetaObject.indexOfSlot("onCartellaChanged()");
        connect(
            finestra, finestra->metaObject()->method(segnale), this, staticMetaObject.method(slot));
    }
    // The cached rows belong to the previous window and must go before the menu is filled.
    m_modello.reset();
    RiempiMenu();
}

bool MenuComposizioniPreferite::HasPreferiti()
{
    return Modello()->rowCount() > 0;
}

void MenuComposizioniPreferite::onCartellaChanged()
{
    // Only the cache is dropped; the rows are read again when the menu opens or HasPreferiti asks.
    m_modello.reset();
}

void MenuComposizioniPreferite::onPreferitoClicked(const QString &chiave)
{
    // The key "a::b" gives the id "a" and the name "b". A key without separator, or a window
    // closed in the meantime, makes the click do nothing.
    const int separatore = chiave.indexOf(kSeparatore);
    if (separatore < 0 || !m_finestra)
        return;
    const int ultimo = chiave.lastIndexOf(kSeparatore);
    finestrapreferiti::Visualizza(
        m_finestra, chiave.left(separatore), chiave.mid(ultimo + kSeparatore.size()));
}

std::shared_ptr<KorPairModel> MenuComposizioniPreferite::Modello()
{
    if (!m_modello)
        m_modello = CreaModello();
    return m_modello;
}

std::shared_ptr<KorPairModel> MenuComposizioniPreferite::CreaModello()
{
    auto modello = std::make_shared<KorPairModel>();
    KorCartella *cartella = finestrapreferiti::Cartella(m_finestra);
    KorAction *applicazione = cartella ? cartella->GetApplicazione() : nullptr;
    // The model returned is empty but not null, as the callers use it unchecked.
    if (!applicazione)
        return modello;
    for (const QString &id : ListaPreferiti::GetIdPreferiti(cartella)) {
        IPreferiti preferiti;
        applicazione->CreaPreferiti(preferiti, id);
        for (const QString &nome : preferiti.GetListaNomi()) {
            ParametriDlgXML parametri;
            // Skips compositions that cannot be read and those not marked for this menu.
            if (!preferiti.LeggiPreferito(nome, parametri) || !parametri.aggiungiAiPreferiti)
                continue;
            // The reserved name is not shown to the user; the store's description stands in for
            // it, while the key keeps the real name.
            QString testo =
                nome == ListaPreferiti::NomeRiservato() ? preferiti.GetDescrizione() : nome;
            if (parametri.apriDialogoImpostazioni)
                testo += QStringLiteral("...");
            modello->korAddPair(id + kSeparatore + nome, testo);
        }
    }
    modello->sort(1);
    return modello;
}

void MenuComposizioniPreferite::RiempiMenu()
{
    // QMenu::clear deletes the actions the menu owns, and the mapper forgets deleted senders, so
    // old mappings do not pile up.
    clear();
    const std::shared_ptr<KorPairModel> modello = Modello();
    for (int r = 0; r < modello->rowCount(); ++r) {
        QAction *voce = addAction(modello->korGetValue(r));
        connect(voce, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(voce, modello->korGetKey(r));
    }
}
