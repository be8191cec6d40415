/*
 * Sets up the program state an accounting window needs, opens and closes that window on request,
 * and puts the earlier settings back at the end. Apri reads the file and leaves the document to
 * the window; Chiudi deletes the window. Settings and window manager are set through static
 * ToolMgr calls, so instances should not overlap. Chiudi goes before a further Apri, which
 * overwrites finestra.
 */
#pragma once
// The program objects, an offscreen document area and the accounting window
// of the benchmark's double-entry document, opened anew on each Apri().
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "bench/docdoppiabench.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>

#include <benchmark/benchmark.h>

namespace korvelbench {

struct AmbienteFinestraConta
{
    // The document of state.range(0) transactions, or of the count given.
    explicit AmbienteFinestraConta(benchmark::State &state, int transazioni = -1)
    {
        prima = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        // Any negative count selects state.range(0); zero is passed on as a count.
        percorso = FileDoppiaBench(state, transazioni < 0 ? int(state.range(0)) : transazioni);
        area.resize(1200, 800);
        area.show();
        ToolMgr::SetWindowManager(&gestore);
    }
    ~AmbienteFinestraConta()
    {
        // The window goes first, while its manager and settings are still in place.
        Chiudi();
        ToolMgr::SetWindowManager(nullptr);
        KDWindowMangager::AzzeraRegistro();
        ToolMgr::SetImpostazioniBase(prima);
    }
    ContaBaseWindow *Apri()
    {
        KorCartella *cartella =
            strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        finestra = cartella ? qobject_cast<ContaBaseWindow *>(gestore.showKorWindow(cartella))
                            : nullptr;
        // The reader's own use is given back even when no window was made.
        if (cartella)
            strumenti.mgr.RilasciaCartella(cartella, false);
        return finestra;
    }
    void Chiudi()
    {
        // The parent is deleted, and the window goes with it as its child.
        if (finestra)
            delete finestra->parentWidget();
        finestra = nullptr;
        // Deferred deletions are carried out now, without waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = nullptr;
    QString percorso;
    QMdiArea area;
    // Declared after area, whose address it takes, and so destroyed before it.
    KDWindowMangager gestore{&area};
    ContaBaseWindow *finestra = nullptr;
};

} // namespace korvelbench
