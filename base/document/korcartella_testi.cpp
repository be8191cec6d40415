/*
 * Refreshes the names and column texts of this document's tables from another document, leaving
 * the rows alone. XML names are taken in every case, the displayed texts only when both documents
 * have the same language. Tables pair by id, views by view number and columns by field number;
 * what has no partner keeps its texts.
 */
#include "base/document/korcartella.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "system/langmodule.h"

namespace {

// Two missing modules count as the same language, one missing does not. The locale name includes
// the country, so de_CH and de_DE differ.
bool StessaLingua(const LangModule *a, const LangModule *b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return a->Locale().name() == b->Locale().name();
}

// Each column of the view that the other view has too takes its texts.
void AggiornaColonne(Vista &vista, const Vista &altra, bool conNomi)
{
    for (const TipoColonna &origine : altra.GetColonne()) {
        const int posizione = vista.GetPosByNcd(origine.GetNrCampoDati());
        if (posizione < 0)
            continue;
        // A copy is changed and then written back through SetColonna; without that call the view
        // would keep the old texts.
        TipoColonna colonna = vista.GetColonna(posizione);
        colonna.SetNomeCampoXML(origine.GetNomeCampoXML());
        if (conNomi) {
            colonna.SetNomeCampo(origine.GetNomeCampo());
            colonna.SetIntestazione1(origine.GetIntestazione1());
            colonna.SetIntestazione2(origine.GetIntestazione2());
            colonna.SetDescrizione(origine.GetDescrizione());
        }
        vista.SetColonna(colonna, true);
    }
}

} // namespace

void KorCartella::AggiornaTestiDa(const KorCartella *altro)
{
    if (altro == nullptr || altro == this)
        return;
    const bool conNomi = StessaLingua(GetLangModule(), altro->GetLangModule());
    for (KDTabDati *tabella : GetListaDataUnit(false, false)) {
        const KDTabDati *origine = altro->GetDataUnit(tabella->GetId());
        if (origine == nullptr)
            continue;
        tabella->SetNomeXml(origine->GetNomeXml());
        if (conNomi)
            tabella->SetNome(origine->GetNome());
        // All edits go into this copy; the table sees them only through SetListaViste at the end.
        ListaViste viste = tabella->GetListaViste();
        const ListaViste &visteOrigine = origine->GetListaViste();
        AggiornaColonne(viste.CampiModificabili(), visteOrigine.GetCampi(), conNomi);
        for (int i = 0; i < viste.Count(); ++i) {
            Vista &vista = viste.VistaAt(i);
            for (int j = 0; j < visteOrigine.Count(); ++j) {
                const Vista altra = visteOrigine.GetVistaAt(j);
                // Position says nothing here: the views may be in a different order in the two
                // documents.
                if (altra.GetNrVista() != vista.GetNrVista())
                    continue;
                vista.SetNomeVistaXML(altra.GetNomeVistaXML());
                if (conNomi)
                    vista.SetNomeVista(altra.GetNomeVista(), false);
                AggiornaColonne(vista, altra, conNomi);
                break;
            }
        }
        tabella->SetListaViste(viste);
    }
}
