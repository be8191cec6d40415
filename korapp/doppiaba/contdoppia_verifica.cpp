/*
 * Checks the double-entry transactions and groups consecutive rows into probable compound entries.
 * The grouping is one pass from top to bottom whose state carries over from row to row, so a row's
 * result depends on the rows above it; the outcome is stored in two fields of each row with data.
 */
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/verificamovimenti.h"

bool ContDoppia::VerificaMovimenti(bool &errori)
{
    return VerificaRigheMovimenti<TipoMovDoppia>(
        *this, tabMovimenti, errori, [this](KDTabDati *tabella, const TipoMovDoppia &mov) {
            SegnalaMovimento(tabella, mov);
        });
}

namespace {

// Transactions fields of the probable compound entry.
constexpr int kIndiceGruppo = 1200;
constexpr int kContoGruppo = 1201;
// Rows holding only fields below this one are left alone.
constexpr int kPrimoCampoDati = 999;

// Writes the field, or removes it for an empty text; true when it changed.
bool ScriviCampo(TipoRiga &riga, int ncd, const QString &testo)
{
    if (riga.CampoDatiGetRef(ncd) == testo)
        return false;
    if (testo.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, testo);
    return true;
}

} // namespace

// Rows with one account accumulate until their amounts cancel out. With amounts 100, -60 and -40
// on rows 1 to 3 of one date, all three get start index 1; the sum is then zero, so row 4 opens a
// new group if it has an account.
void ContDoppia::RicalcolaMovimenti()
{
    if (tabMovimenti == nullptr)
        return;
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);

    // The open group: running sum, date, account and start index.
    CDecimal somma;
    QString dataGruppo;
    QString contoGruppo;
    QString indiceInizio;
    bool aperto = false;
    bool modificato = false;

    for (int r = 0; r < righe.Count(); ++r) {
        const PosizioneCella posizione(ID_TAB_MOVIMENTI, RigaList::IdListaBase, r, 0, 0);
        TipoMovDoppia mov;
        ControllaMovimento(posizione, righe.At(r), mov);
        const QString &dare = mov.contoDare.codice;
        const QString &avere = mov.contoAvere.codice;
        const QString indice = QString::number(r + 1);
        bool inizia = false;

        if (!dare.isEmpty() && !avere.isEmpty()) {
            // A row with both accounts is complete in itself and stands alone, unless it falls
            // inside an unbalanced group of the same date; there it joins the group without
            // changing the sum.
            if (!(aperto && !somma.IsZero() && mov.data == dataGruppo)) {
                somma = CDecimal();
                dataGruppo.clear();
                contoGruppo.clear();
                aperto = false;
                indiceInizio = indice;
                inizia = true;
            }
        } else {
            // While the sum is not zero only a different, non-empty date breaks the group, so
            // undated rows continue it.
            inizia = somma.IsZero()
                         ? (!dare.isEmpty() || !avere.isEmpty() || !mov.contoIva.codice.isEmpty())
                         : (!mov.data.isEmpty() && mov.data != dataGruppo);
            if (inizia) {
                dataGruppo = mov.data;
                indiceInizio = indice;
                somma = mov.TipoMovBase::importo;
                contoGruppo = avere.isEmpty() ? dare : avere;
                aperto = true;
            } else {
                somma += mov.TipoMovBase::importo;
            }
        }

        // Tested after the group state has advanced, so skipped rows still count towards the sum.
        if (righe.At(r).campiDati.GetUltimaColonna() < kPrimoCampoDati)
            continue;
        TipoRiga &riga = righe.At(r);
        bool cambiata = ScriviCampo(riga, kIndiceGruppo, indiceInizio);
        // The starting row carries no group account; the rows that follow show the one taken from
        // it.
        cambiata |= ScriviCampo(riga, kContoGruppo, inizia ? QString() : contoGruppo);
        if (cambiata) {
            modificato = true;
            tabMovimenti->NotifyViewRowsDataChanged(r);
        }
    }
    if (modificato)
        tabMovimenti->SetModificatoCampo(kIndiceGruppo);
}
