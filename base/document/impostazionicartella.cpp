/*
 * Turns a document's settings into rows of its settings table and back, through static functions
 * that keep no state of their own. The single-value readers and writers reach the table's list
 * through Lista and pass the three keys on to RigaList. The base-data functions work on whole
 * groups: ParametriCartella first, then the application, then the units. ModificaImpostazioni
 * joins them into one change: it writes the old data, copies its rows, takes the new data and
 * writes again, and the copy is fit for undo only in that order.
 */
#include "base/document/impostazionicartella.h"

#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/table/rigalist.h"

namespace {

const QString kCartella = QStringLiteral("CARTELLA");
const QString kDatiBase = QStringLiteral("DATIBASECARTELLA");

// Read path: null stands for a missing table, which lets the callers fold that case into one &&
// test. It uses GetRighe, while the writing overload asks for the list IdListaBase.
const RigaList *Lista(const KDTabDati *tabella)
{
    return tabella ? &tabella->GetRighe() : nullptr;
}

RigaList *Lista(KDTabDati *tabella)
{
    return tabella ? &tabella->GetRigaList(RigaList::IdListaBase) : nullptr;
}

} // namespace

// valore may be null when the caller only wants to know whether the keys exist. The text goes
// through a local that starts empty, so without a table *valore ends up empty instead of keeping
// its old content.
bool ImpostazioniCartella::LeggiImpostazione(const KDTabDati *tabella,
                                             QString *valore,
                                             const QString &sezione,
                                             const QString &sottosezione,
                                             const QString &chiave)
{
    QString testo;
    const RigaList *lista = Lista(tabella);
    const bool trovato = lista && lista->GetValoreChiavi(testo, sezione, sottosezione, chiave);
    if (valore)
        *valore = testo;
    return trovato;
}

bool ImpostazioniCartella::LeggiImpostazioneInt(const KDTabDati *tabella,
                                                int *valore,
                                                const QString &sezione,
                                                const QString &sottosezione,
                                                const QString &chiave)
{
    // Starts at 0 because without a table the && below stops before the list is asked, and this 0
    // is then what the caller gets along with false.
    int letto = 0;
    const RigaList *lista = Lista(tabella);
    const bool trovato = lista && lista->GetValoreChiaviInt(letto, sezione, sottosezione, chiave);
    if (valore)
        *valore = letto;
    return trovato;
}

bool ImpostazioniCartella::LeggiImpostazioneLong(const KDTabDati *tabella,
                                                 long *valore,
                                                 const QString &sezione,
                                                 const QString &sottosezione,
                                                 const QString &chiave)
{
    long letto = 0;
    const RigaList *lista = Lista(tabella);
    const bool trovato = lista && lista->GetValoreChiaviLong(letto, sezione, sottosezione, chiave);
    if (valore)
        *valore = letto;
    return trovato;
}

bool ImpostazioniCartella::LeggiImpostazioneBool(const KDTabDati *tabella,
                                                 bool *valore,
                                                 const QString &sezione,
                                                 const QString &sottosezione,
                                                 const QString &chiave)
{
    bool letto = false;
    const RigaList *lista = Lista(tabella);
    const bool trovato = lista && lista->GetValoreChiaviBool(letto, sezione, sottosezione, chiave);
    if (valore)
        *valore = letto;
    return trovato;
}

bool ImpostazioniCartella::ScriviImpostazione(KDTabDati *tabella,
                                              const QString &valore,
                                              const QString &sezione,
                                              const QString &sottosezione,
                                              const QString &chiave)
{
    RigaList *lista = Lista(tabella);
    return lista && lista->ScriviValoreChiavi(valore, sezione, sottosezione, chiave);
}

// Numbers are stored as decimal text, so -5 becomes the row value "-5" and takes the same path as
// a string.
bool ImpostazioniCartella::ScriviImpostazioneInt(KDTabDati *tabella,
                                                 int valore,
                                                 const QString &sezione,
                                                 const QString &sottosezione,
                                                 const QString &chiave)
{
    return ScriviImpostazione(tabella, QString::number(valore), sezione, sottosezione, chiave);
}

bool ImpostazioniCartella::RimuoviImpostazione(KDTabDati *tabella,
                                               const QString &sezione,
                                               const QString &sottosezione,
                                               const QString &chiave)
{
    RigaList *lista = Lista(tabella);
    return lista && lista->RimuoviChiavi(sezione, sottosezione, chiave);
}

void ImpostazioniCartella::ScriviDatiBase(ParametriCartella &parametri,
                                          KDTabDati *tabella,
                                          KorAction *applicazione,
                                          const QList<KorDataUnit *> &unita)
{
    // Only the document's own rows depend on the table here; the application and the units are
    // still asked to save theirs when it is null.
    if (RigaList *lista = Lista(tabella)) {
        parametri.ScriviImpostazioni(*lista);
        parametri.ScriviIndirizzo(*lista);
    }
    if (applicazione)
        applicazione->ScriviImpostazioni();
    for (KorDataUnit *u : unita)
        u->SalvaImpostazioni();
    // Comes after all the writers above, so that views reload the finished rows once.
    if (tabella)
        tabella->NotifyViewResetTable();
}

bool ImpostazioniCartella::LeggiDatiBase(ParametriCartella &parametri,
                                         const KDTabDati *tabella,
                                         KorAction *applicazione,
                                         const QList<KorDataUnit *> &unita)
{
    bool stileCambiato = false;
    if (const RigaList *lista = Lista(tabella)) {
        // Must be read before LeggiImpostazioni, which may overwrite StileDefault. If the style
        // goes from 1 to 2 the result is true; if the read fails, stileCambiato stays false.
        const int stilePrima = parametri.StileDefault;
        if (parametri.LeggiImpostazioni(*lista))
            stileCambiato = parametri.StileDefault != stilePrima;
        parametri.LeggiIndirizzo(*lista);
    }
    if (applicazione)
        applicazione->LeggiImpostazioni();
    for (KorDataUnit *u : unita)
        u->CaricaImpostazioni();
    return stileCambiato;
}

RigaList ImpostazioniCartella::CopiaRigheDatiBase(const KDTabDati *tabella)
{
    RigaList copia;
    // The empty key selects the whole subsection, not one row. Without a table the copy stays
    // empty.
    if (const RigaList *lista = Lista(tabella))
        copia.SetValoreChiavi(*lista, kCartella, kDatiBase, QString());
    return copia;
}

bool ImpostazioniCartella::RipristinaRigheDatiBase(KDTabDati *tabella, const RigaList &copia)
{
    RigaList *lista = Lista(tabella);
    if (!lista)
        return false;
    // Uses the same section, subsection and empty key as CopiaRigheDatiBase, so the two must be
    // changed together. Only the rows are restored: a ParametriCartella in memory keeps its values
    // until LeggiDatiBase runs.
    const bool cambiato = lista->SetValoreChiavi(copia, kCartella, kDatiBase, QString());
    tabella->NotifyViewResetTable();
    return cambiato;
}

void ImpostazioniCartella::ModificaImpostazioni(KorCartella *cartella,
                                                ParametriCartella &parametri,
                                                const ParametriCartella &nuovi,
                                                KDTabDati *tabella,
                                                const QList<KorDataUnit *> &unita,
                                                RigaList *istantanea)
{
    KorAction *applicazione = cartella ? cartella->GetApplicazione() : nullptr;
    // Brings the rows up to date with parametri first; otherwise the copy taken next could hold
    // rows older than the data in memory.
    ScriviDatiBase(parametri, tabella, applicazione, unita);
    if (istantanea)
        *istantanea = CopiaRigheDatiBase(tabella);
    // Has to follow the copy, since from here on parametri no longer holds the old values.
    parametri = nuovi;
    ScriviDatiBase(parametri, tabella, applicazione, unita);
    if (cartella)
        cartella->SetModificata(true);
}
