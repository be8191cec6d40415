// How the table page applies a columns-setup result, and where the setup lists
// a column, for the tests and the benchmark.
#include "tests/ui/strutturatestsupport.h"

#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "system/apptext.h"

#include <algorithm>
#include <memory>

namespace strutturatest {

// The undo data is taken before the table changes: afterwards the old views, and the data of
// deleted columns, could no longer be read from it.
void ApplicaColonne(KorCartella &cartella, KDTabDati &tabella, const Vista &vista)
{
    const bool conCancellate =
        std::any_of(vista.GetColonne().cbegin(), vista.GetColonne().cend(), [](const TipoColonna &c) {
            return c.IsCancellata();
        });
    auto passo =
        std::make_unique<ListaOperazioniUndo>(&cartella, AppText(AppText::UNDO_MODIFICAVISTA));
    // The rows are stored only when a column is marked deleted, since a change of the view alone
    // leaves them as they are.
    OperazioneUndo *operazione = passo->AggiungiOperazione(
        conCancellate ? OperazioneUndo::LISTA_SOSTITUITA : OperazioneUndo::DOCUMENTO, &tabella);
    if (conCancellate)
        operazione->SetRighe(tabella.GetRighe());
    operazione->SetListaVisteSalvata(tabella.GetListaViste());
    ListaViste viste = tabella.GetListaViste();
    viste.SetVista(vista);
    tabella.SetListaViste(viste);
    tabella.RimuoviCampiCancellati(vista);
    tabella.SetModificato(true);
    // operazione points into this step, so it is filled before the history takes ownership.
    cartella.GetStoriaUndo()->AggiungiPasso(std::move(passo));
    cartella.SetModificata(true);
    // Comes last, so that the views reread a finished table.
    tabella.NotifyViewResetTable();
}

int PosizioneElenco(const Vista &vista, int ncd)
{
    int n = 0;
    for (const TipoColonna &c : vista.GetColonne()) {
        // A deleted column is still found, at the row of the next one kept.
        if (c.GetNrCampoDati() == ncd)
            return n;
        if (!c.IsCancellata())
            ++n;
    }
    return -1;
}

} // namespace strutturatest
