#pragma once

#include "base/table/rigalist.h"
#include "system/posizione.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

class KDTabDati;
class ListaOperazioniUndo;

// A document's undo and redo lists, newest step first, limited to massimoPassi
// undo steps. Steps point to tables, so a table must be taken out
// (RimuoviDataUnit) before it is deleted.
class StoriaUndo : public QObject
{
    Q_OBJECT

public:
    static constexpr int MassimoPassiLimite = 30;

    // The depth comes from the program settings ("MaxUndo"), 20 without them.
    StoriaUndo();
    ~StoriaUndo() override;

    // Takes the step; an empty step, or any step while undo is disabled, is
    // deleted (false). Empties the redo list.
    bool AggiungiPasso(std::unique_ptr<ListaOperazioniUndo> passo);
    bool IsAbilitato() const { return m_massimoPassi != 0; }
    int GetMassimoPassi() const { return m_massimoPassi; }
    // Outside 0..30 nothing changes; 0 clears the history.
    void SetMassimoPassi(int massimoPassi);

    bool Annulla();
    bool Ripeti();

    // Description of the newest step, translated; empty without one.
    QString GetTestoUndo() const;
    QString GetTestoRedo() const;
    bool IsUndoTabella(const KDTabDati *tabella) const;
    bool IsRedoTabella(const KDTabDati *tabella) const;
    int GetNumeroUndo() const { return int(m_undo.size()); }
    int GetNumeroRedo() const { return int(m_redo.size()); }
    // Newest first; index 0 is the step Annulla / Ripeti takes.
    const ListaOperazioniUndo *GetPassoUndo(int indice) const;
    const ListaOperazioniUndo *GetPassoRedo(int indice) const;

    // Where the last undo or redo worked, for the view to move to.
    KDTabDati *GetUltimaTabella() const { return m_ultimaTabella; }
    Posizione GetUltimaPosizione() const { return m_ultimaPosizione; }

    // The deleted-rows buffer, filled by the document while it deletes rows.
    void ImpostaTabellaCancellazione(KDTabDati *tabella);
    KDTabDati *GetTabellaCancellazione() const { return m_tabellaCancellazione.data(); }
    RigaList &GetRigheCancellate() { return m_righeCancellate; }

    // Before the table is deleted: drops every step from the newest one that
    // touches it onwards, in both lists. No signal.
    void RimuoviDataUnit(const KDTabDati *tabella);
    void SvuotaRedo();
    void Azzera();
    void RimuoviPassoPiuVecchio();

signals:
    void undoChanged();

private:
    using ListaPassi = std::deque<std::unique_ptr<ListaOperazioniUndo>>;

    static bool IsPassoTabella(const ListaOperazioniUndo &passo, const KDTabDati *tabella);
    static void RimuoviDaTabella(ListaPassi &passi, const KDTabDati *tabella);
    void LimitaUndo(int massimo);

    ListaPassi m_undo;
    ListaPassi m_redo;
    int m_massimoPassi = 20;
    RigaList m_righeCancellate;
    QPointer<KDTabDati> m_tabellaCancellazione;
    KDTabDati *m_ultimaTabella = nullptr;
    Posizione m_ultimaPosizione{-1, -1};
};
