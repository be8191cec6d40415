/*
 * Reads the open-invoice journal of one customers' or suppliers' record and returns its rows
 * selected, grouped by invoice or reduced to invoice totals. The lists start with CalcolaGiornale,
 * which loads and computes the shared journal object, or keeps its journal when reuse is switched
 * on. SelezionaRighe then takes the rows and Raggruppa sorts them into groups with total rows,
 * which are told apart by a filled J_GROUP. Without application or record the lists come back
 * empty.
 */
#include "korapp/contbase/customers/clientifornitoridati.h"

#include "base/table/tiporiga.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/journalbaseselection.h"

namespace {

using J = JournalTransactions;
using S = JournalBaseSelection;

constexpr int kDescrizione = 1012;
constexpr int kFattura = 1031;

// Marker found in the invoice field of a total whose rows have no invoice number;
// ListaTotaliFatture removes it.
const QString kVuoto = QStringLiteral("_void_");

// A filled J_GROUP marks a total row. Without its invoice number it cannot be taken for a row of
// the invoice, and MappaFattureAperte skips it.
void TogliFatturaDaiTotali(RigaList &righe)
{
    for (int i = 0; i < righe.Count(); ++i) {
        if (!righe.At(i).CampoDatiGetRef(J::J_GROUP).isEmpty())
            righe.At(i).CampoDatiRemove(kFattura);
    }
}

} // namespace

ClientiFornitoriDati::ClientiFornitoriDati(ContBase *applicazione,
                                           ClientiFornitori_Parametri *parametri)
    : applicazione(applicazione)
    , parametri(parametri)
    , giornale(applicazione)
{}

// The journal itself is not copied. Even with riusaGiornale taken over, the first list of the copy
// therefore computes its own.
ClientiFornitoriDati::ClientiFornitoriDati(const ClientiFornitoriDati &altro)
    : applicazione(altro.applicazione)
    , parametri(altro.parametri)
    , giornale(altro.applicazione)
    , riusaGiornale(altro.riusaGiornale)
{
    giornale.SetDataRiferimento(altro.giornale.GetDataRiferimento());
}

ClientiFornitoriDati &ClientiFornitoriDati::operator=(const ClientiFornitoriDati &altro)
{
    // Going on would release the object's own journal.
    if (this == &altro)
        return *this;
    applicazione = altro.applicazione;
    parametri = altro.parametri;
    riusaGiornale = altro.riusaGiornale;
    // The old journal belongs to the former application and record; kept, it could be reused for
    // the new ones.
    giornale.RilasciaJournal();
    giornale.SetApplicazione(altro.applicazione);
    giornale.SetDataRiferimento(altro.giornale.GetDataRiferimento());
    return *this;
}

ClientiFornitoriDati::~ClientiFornitoriDati()
{
    giornale.RilasciaJournal();
}

bool ClientiFornitoriDati::CalcolaGiornale() const
{
    if (applicazione == nullptr || parametri == nullptr)
        return false;
    // The flag alone is not enough: the first list finds no journal and still computes it.
    if (riusaGiornale && giornale.GetJournal())
        return true;
    // Every list reads the side's rows only.
    giornale.CaricaGiornaleLato(*parametri);
    return giornale.Calcola(*parametri);
}

int ClientiFornitoriDati::LivelloTotale(const TipoRiga &riga)
{
    return ClientiFornitoriGiornale::LivelloTotale(riga);
}

RigaList ClientiFornitoriDati::SelezionaRighe(bool filtriSingoli)
{
    if (!CalcolaGiornale())
        return RigaList();
    return giornale.SelezionaRighe(*parametri, filtriSingoli);
}

// The order of campi is the nesting of the groups: account then invoice gives invoice totals
// inside each account. The selection has to come before the grouping, which works on the selected
// rows.
RigaList ClientiFornitoriDati::Raggruppa(const RigaList &righe,
                                         const JournalSelectionFilter &filtro,
                                         const QList<int> &campi) const
{
    if (righe.Count() == 0)
        return RigaList();
    JournalBaseSelection selezione = giornale.CreaSelezione();
    selezione.selectPeriod(righe, filtro, true);
    JournalGroupingParam raggruppamento;
    for (int campo : campi)
        raggruppamento.addGroupField(campo, QString());
    selezione.groupRows(raggruppamento);
    return selezione.getSelectedRows();
}

RigaList ClientiFornitoriDati::RighePerFattura(bool filtriSingoli) const
{
    if (!CalcolaGiornale())
        return RigaList();
    const RigaList righe = giornale.SelezionaRighe(*parametri, filtriSingoli);
    // Invoice numbers repeat across accounts (two suppliers' invoice 1): a
    // list of several accounts groups by account first, so that each
    // invoice's running balance is its own.
    RigaList gruppi =
        Raggruppa(righe,
                  JournalSelectionFilter(),
                  filtriSingoli ? QList<int>{kFattura} : QList<int>{J::J_ACCOUNT, kFattura});
    TogliFatturaDaiTotali(gruppi);
    return gruppi;
}

QMap<QString, QPair<QString, QString>> ClientiFornitoriDati::MappaFattureAperte() const
{
    QMap<QString, QPair<QString, QString>> mappa;
    const RigaList righe = RighePerFattura(false);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &numero = riga.CampoDatiGetRef(kFattura);
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        if (numero.isEmpty() || conto.isEmpty())
            continue;
        // Rows of one invoice share a key and insert replaces the value, so the last row wins:
        // with running balances 100 and then 40, the map holds 40. Account 1100 and invoice 25
        // give the key "110025".
        mappa.insert(conto + numero,
                     qMakePair(riga.CampoDatiGetString(S::JInvoiceIssueDate),
                               riga.CampoDatiGetString(J::J_BALANCE)));
    }
    return mappa;
}

RigaList ClientiFornitoriDati::RigheSchedaFattura()
{
    // The record names a single account here, so grouping by invoice alone is enough.
    return RighePerFattura(true);
}

RigaList ClientiFornitoriDati::ListaTotaliFatture() const
{
    RigaList totali;
    if (!CalcolaGiornale())
        return totali;
    const RigaList righe = giornale.SelezionaRighe(*parametri, false);
    if (righe.Count() == 0)
        return totali;
    JournalSelectionFilter filtro;
    // Keeps only the rows with an empty status, those still open.
    filtro.addKeyValue(S::JInvoiceStatus, QString());
    const RigaList gruppi = Raggruppa(righe, filtro, {J::J_ACCOUNT, kFattura});
    QString descrizione;
    for (int i = 0; i < gruppi.Count(); ++i) {
        const TipoRiga &riga = gruppi.At(i);
        // Detail rows come before their total. The first description that is not empty is
        // remembered: after "", "Paper" and "Ink" the total gets "Paper".
        if (riga.CampoDatiGetRef(J::J_GROUP).isEmpty()) {
            if (descrizione.isEmpty())
                descrizione = riga.CampoDatiGetString(kDescrizione);
            continue;
        }
        TipoRiga totale = riga;
        if (descrizione.isEmpty())
            totale.CampoDatiRemove(kDescrizione);
        else
            totale.CampoDatiSetString(kDescrizione, descrizione);
        // The next group starts without the description of this one.
        descrizione.clear();
        if (totale.CampoDatiGetRef(kFattura).contains(kVuoto))
            totale.CampoDatiRemove(kFattura);
        totali.AppendRiga(totale, true);
    }
    return totali;
}
