#pragma once

#include "base/rigalist.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

class KDTabDati;
class ListaOperazioniUndo;

// A document's undo history: the steps the user can undo, newest first, and the
// buffer that collects the rows of a table while they are deleted.
class StoriaUndo : public QObject
{
    Q_OBJECT

public:
    static constexpr int MassimoPassiLimite = 30;

    // The step limit comes from the program settings (20 without them).
    StoriaUndo();
    ~StoriaUndo() override;

    // Takes the step; false (and the step deleted) when undo is off or the step is
    // empty. A full history drops its oldest step.
    bool AggiungiPasso(std::unique_ptr<ListaOperazioniUndo> passo);
    bool IsAbilitato() const { return m_massimoPassi != 0; }
    // Translated description of the newest step; empty without one.
    QString GetTestoUndo() const;

    // Rows of the table are about to be deleted: the buffer is emptied for them.
    void ImpostaTabellaCancellazione(KDTabDati *tabella);
    KDTabDati *GetTabellaCancellazione() const;
    RigaList &GetRigheCancellate() { return m_righeCancellate; }

signals:
    void undoChanged();

private:
    std::deque<std::unique_ptr<ListaOperazioniUndo>> m_undo; // newest first
    int m_massimoPassi;
    QPointer<KDTabDati> m_tabellaCancellazione;
    RigaList m_righeCancellate;
};
