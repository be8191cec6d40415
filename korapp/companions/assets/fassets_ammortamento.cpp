/*
 * Proposes and books depreciation rows for fixed assets, builds a journal of their movements and
 * fills an asset report for a period. CreaRigheAmmortamento recalculates, asks RigheAmmortamento
 * for the new rows and inserts them in the movements table as one undo step. ShowJournal and
 * ReportBeni share another path: CreaRigheJournal merges opening values with stored movements in
 * date order, RighePerBene splits them by asset, and CalcolaJournalPeriodo turns variations into
 * running balances. Settings left blank on an asset are looked up in its group rows through
 * ValoreEreditato. Amounts travel between these steps as cell text.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "korapp/companions/assets/fassets.h"
#include "korapp/companions/assets/fassetscolumns.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/virtualnode.h"
#include "system/apptext.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using A = FAssetsColumns;
using B = BaseColumns;
using C = FlexColumns;

// An empty cell counts as zero, so callers can add and compare cells without testing them first.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// Variation columns with their increase and decrease columns.
struct Ripartizione
{
    int variazione;
    int aumento;
    int diminuzione;
};

// CreaRigheJournal fills the second or third column from the sign of the first: a book variation
// of -200 in 1509 becomes 200 in 1511, and 1510 is left alone.
constexpr Ripartizione kRipartizioni[] = {
    {A::CD_PURCHASE_VARIATION, A::CD_PURCHASE_INCREASE, A::CD_PURCHASE_DECREASE},
    {A::CD_HISTORICAL_VARIATION, A::CD_HISTORICAL_INCREASE, A::CD_HISTORICAL_DECREASE},
    {A::CD_BOOK_VARIATION, A::CD_BOOK_INCREASE, A::CD_BOOK_DECREASE},
    {A::CD_FISCAL_VARIATION, A::CD_FISCAL_INCREASE, A::CD_FISCAL_DECREASE},
};

// These are the variation, increase and decrease ids, whose amounts may be added from row to row.
// The balance ids 1504, 1508, 1512 and 1516 are left out because each row already holds a running
// total there, and summing those would count earlier movements again.
constexpr int kColonneVariazione[] = {
    1501, 1502, 1503, 1505, 1506, 1507, 1509, 1510, 1511, 1513, 1514, 1515};

// Adds an amount to a cell that holds text. An empty amount returns early, so a column without
// movements stays blank instead of showing a zero.
void Aggiungi(TipoRiga &riga, int ncd, const QString &valore, const CArrotonda &arrotonda)
{
    if (valore.isEmpty())
        return;
    const CDecimal somma = Decimale(riga.CampoDatiGetRef(ncd)) + Decimale(valore);
    riga.CampoDatiSetString(ncd, somma.GetAsQString(arrotonda));
}

// A zero gives an empty string, so the cell stays blank.
QString Testo(const CDecimal &valore, const CArrotonda &arrotonda)
{
    return valore.IsZero() ? QString() : valore.GetAsQString(arrotonda);
}

// The journal rows of each asset, in their order.
QHash<QString, RigaList> RighePerBene(const RigaList &journal)
{
    QHash<QString, RigaList> perBene;
    for (int i = 0; i < journal.Count(); ++i) {
        const TipoRiga &riga = journal.At(i);
        // The hash creates an empty list at the first row of an asset, and appending keeps the
        // order of the journal, which CalcolaJournalPeriodo depends on. The hash itself has no
        // useful order, so callers walk the asset table and look up each id. Rows without an asset
        // id gather under the empty key, which those callers skip.
        perBene[riga.CampoDatiGetString(C::CD_JOIN_ITEM_ID)].AppendRiga(riga, false);
    }
    return perBene;
}

} // namespace

// Maps a group code to the position of its row in the asset table. The positions hold only as long
// as rows are not inserted, removed or moved, so the map is built for one computation and not
// kept.
QHash<QString, int> FAssets::IndiceGruppi() const
{
    QHash<QString, int> gruppi;
    if (const KDTabDati *beni = Tabella(ID_TAB_BENI)) {
        const RigaList &righe = beni->GetRighe();
        // The first row of a group wins, as a search from the top finds it.
        for (int i = righe.Count() - 1; i >= 0; --i) {
            // Inserting into a QHash replaces the value of an existing key. If rows 2 and 5 both
            // carry group "G", the backward loop stores 5 first and then overwrites it with 2.
            const QString &gruppo = righe.At(i).CampoDatiGetRef(C::CD_GROUPING_GROUP_FORSUM);
            if (!gruppo.isEmpty())
                gruppi.insert(gruppo, i);
        }
    }
    return gruppi;
}

// Takes the asset's own cell if it has text, otherwise climbs from group to group until a row has
// a value. For example, an asset without a percentage that sums into group "10", whose row is also
// blank and sums into "1", gets the percentage of row "1". A cell with the text "0" is not empty,
// so it ends the climb and overrides the group.
QString FAssets::ValoreEreditato(int indice, int ncd, const QHash<QString, int> &gruppi) const
{
    const KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (!beni || !beni->GetRighe().IsIndiceValido(indice))
        return QString();
    const RigaList &righe = beni->GetRighe();
    const QString proprio = righe.At(indice).CampoDatiGetString(ncd);
    if (!proprio.isEmpty())
        return proprio;
    // Rows already seen end the climb, otherwise two groups that sum into each other would loop
    // forever. The starting row is in the set from the outset, which also covers a row that names
    // itself as its group.
    QSet<int> visitate{indice};
    QString gruppo = righe.At(indice).CampoDatiGetString(C::CD_GROUPING_GROUP_SUMIN).trimmed();
    while (!gruppo.isEmpty()) {
        // The value -1 stands for a group code with no row. The climb then ends with an empty
        // result, as it does for a cycle.
        const int trovata = gruppi.value(gruppo, -1);
        if (trovata < 0 || visitate.contains(trovata))
            return QString();
        visitate.insert(trovata);
        const TipoRiga &riga = righe.At(trovata);
        const QString valore = riga.CampoDatiGetString(ncd);
        if (!valore.isEmpty())
            return valore;
        gruppo = riga.CampoDatiGetString(C::CD_GROUPING_GROUP_SUMIN).trimmed();
    }
    return QString();
}

// Finds the row by its id and builds the group map for this single lookup. Code that needs many
// values should build the map once and call ValoreEreditato, as RigheAmmortamento does.
QString FAssets::GetValoreEreditato(const QString &idBene, int ncd) const
{
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    int indice = -1;
    if (!beni || idBene.isEmpty() || !beni->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, idBene, indice))
        return QString();
    return ValoreEreditato(indice, ncd, IndiceGruppi());
}

// Computes the depreciation rows for one date and returns them without touching the tables. It
// reads the balances stored in the asset rows, so these must be up to date before the call. The
// date is text that starts with a four-digit year and must have the same format as the start
// dates, because the two are compared as strings.
RigaList FAssets::RigheAmmortamento(const QString &data, bool mensile) const
{
    RigaList nuove;
    const KDTabDati *beni = Tabella(ID_TAB_BENI);
    const KDTabDati *movimenti = Tabella(ID_TAB_MOVIMENTI);
    if (!beni || data.isEmpty())
        return nuove;
    const CArrotonda arrotonda = Arrotonda();
    const CDecimal cento(100);
    const CDecimal dodici(12);
    const int annoRun = data.left(4).toInt();

    // Assets that already have a depreciation row on this date.
    QSet<QString> giaAmmortizzati;
    if (movimenti) {
        const RigaList &righe = movimenti->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            // The date must match exactly. A type 35 row found here excludes its asset from the
            // whole run, the supplementary row included, so repeating a run on the same date does
            // not book that depreciation twice.
            if (riga.CampoDatiGetRef(C::CD_DATE) == data
                && riga.CampoDatiGetRef(A::CD_TRANSACTION_TYPE) == QLatin1String("35"))
                giaAmmortizzati.insert(riga.CampoDatiGetString(C::CD_JOIN_ITEM_ID));
        }
    }

    // The map is built once, before the loop, because every asset that gets this far looks up
    // several inherited values in it.
    const QHash<QString, int> gruppi = IndiceGruppi();
    const RigaList &righe = beni->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &bene = righe.At(i);
        const QString id = bene.CampoDatiGetString(B::CD_BASE_ROW_ID);
        if (id.isEmpty() || giaAmmortizzati.contains(id))
            continue;
        // The type, the percentages and the accounts may come from a group row. The balances, the
        // fixed amount, the months and the start date are read from the asset's own row, since a
        // group's figures would not be those of one asset.
        const auto ereditato = [&](int ncd) {
            return ValoreEreditato(i, ncd, gruppi);
        };
        const CDecimal storico = Decimale(bene.CampoDatiGetRef(A::CD_HISTORICAL_VALUE));
        const CDecimal contabile = Decimale(bene.CampoDatiGetRef(A::CD_BOOK_VALUE));
        const CDecimal residuo = Decimale(bene.CampoDatiGetRef(A::CD_RESIDUAL_VALUE));
        const CDecimal p1 = Decimale(ereditato(A::CD_AMORTISATION_PERC));
        const CDecimal p2 = Decimale(ereditato(A::CD_AMORTISATION_PERC2));
        const CDecimal importo = Decimale(bene.CampoDatiGetRef(A::CD_AMORTISATION_AMOUNT));
        const QString tipo = ereditato(A::CD_AMORTISATION_TYPE);
        const int mesi = bene.CampoDatiGetInt(A::CD_AMORTISATION_MONTHFIRSYEAR);
        const QString inizio = bene.CampoDatiGetString(C::CD_DATE_BEGIN);

        // This is the most that may still be written off, and it caps both amounts below. A book
        // value of 10000 with a residual value of 1000 leaves 9000.
        CDecimal ammortizzabile = contabile - residuo;
        if (ammortizzabile < CDecimal())
            ammortizzabile = CDecimal();
        // Skips assets that are already down to their residual value, have no positive book value,
        // or have no type or type "00".
        if (!(contabile > CDecimal()) || !(residuo < contabile) || !(ammortizzabile > CDecimal())
            || tipo.isEmpty() || tipo == QLatin1String("00"))
            continue;
        // An asset that starts after the run date is skipped. An empty start date sorts before any
        // other text, so it lets the asset through.
        if (data < inizio)
            continue;

        // The amount is worked out for a full year first and reduced to the period afterwards. A
        // type not handled here leaves it at zero, and the asset then gets no row.
        CDecimal d1;
        CDecimal riferimento;
        QString percentuale1;
        if (tipo == QLatin1String("01")) {
            d1 = ammortizzabile;
        } else if (tipo == QLatin1String("02")) {
            d1 = importo;
        } else if (tipo == QLatin1String("10")) {
            // The base does not change as the asset is written off: a historical value of 10000, a
            // residual value of 1000 and 20 percent give 1800 each year.
            d1 = (storico - residuo) * p1 / cento;
            riferimento = storico - residuo;
            percentuale1 = Testo(p1, arrotonda);
        } else if (tipo == QLatin1String("11")) {
            // The base is the current book value, so the amount shrinks from year to year: 20
            // percent of 10000 is 2000, then 20 percent of 8000 is 1600. The residual value is not
            // deducted here; the cap below keeps the result above it.
            d1 = contabile * p1 / cento;
            riferimento = contabile;
            percentuale1 = Testo(p1, arrotonda);
        }
        // The reduced first year needs both a number of months and a start in the year of the run.
        // In later years the months have no effect.
        const bool primoAnno = mesi > 0 && inizio.left(4).toInt() == annoRun;
        // Turns a yearly amount into that of the run. With 1800 a year, a monthly run gives 150, a
        // first year of 4 months gives 600 and any other yearly run gives 1800. The monthly case
        // is tested first, so the first-year months do not change a monthly run. Both amounts go
        // through here, so they are reduced alike.
        const auto periodo = [&](const CDecimal &valore) {
            if (mensile)
                return (valore / dodici).Arrotonda(arrotonda);
            if (primoAnno)
                return ((valore / dodici) * CDecimal(mesi)).Arrotonda(arrotonda);
            return valore;
        };
        QString nota;
        if (mensile)
            nota += QStringLiteral("Monthly");
        else if (primoAnno)
            nota += QStringLiteral("First year");
        d1 = periodo(d1);
        // The cap comes after the reduction to the period, because it must limit what is really
        // booked. With 500 left and 1800 computed, 500 is booked and the note says so.
        if (ammortizzabile < d1) {
            nota += QStringLiteral("Limited to residual");
            d1 = ammortizzabile;
        }
        const bool principale = !d1.IsZero();

        CDecimal d2;
        QString percentuale2;
        // The second percentage is used only while the first amount leaves something to write off.
        // It gives an amount for types 10 and 11; for other types it stays zero and no
        // supplementary row follows.
        if (!p2.IsZero() && d1 < ammortizzabile) {
            if (tipo == QLatin1String("10"))
                d2 = (storico - residuo) * p2 / cento;
            else if (tipo == QLatin1String("11"))
                d2 = contabile * p2 / cento;
            percentuale2 = Testo(p2, arrotonda);
            d2 = periodo(d2);
            // The two amounts share one cap: with 2000 left, a first amount of 1800 and a second
            // of 900, the second is cut to 200.
            if (ammortizzabile < d1 + d2)
                d2 = ammortizzabile - d1;
        }
        const bool supplementare = !d2.IsZero();
        if (!principale && !supplementare)
            continue;

        // The row is filled even if the first amount is zero, because the supplementary row is
        // made as a copy of it.
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_DATE, data);
        riga.CampoDatiSetString(C::CD_JOIN_ITEM_ID, id);
        riga.CampoDatiSetString(A::CD_AMORTISATION_TYPE, tipo);
        riga.CampoDatiSetString(C::CD_GENERAL_ACCOUNT, ereditato(C::CD_GENERAL_ACCOUNT));
        riga.CampoDatiSetString(C::CD_GENERAL_CONTRACCOUNT, ereditato(C::CD_GENERAL_CONTRACCOUNT));
        // Types 01 and 02 use no percentage base, so their reference amount stays unset.
        if (!riferimento.IsZero())
            riga.CampoDatiSetString(A::CD_REFERENCE_AMOUNT, riferimento.GetAsQString(arrotonda));
        if (!nota.isEmpty())
            riga.CampoDatiSetString(B::CD_BASE_NOTES, nota);
        riga.CampoDatiSetString(A::CD_AMORTISATION_PERC, percentuale1);
        // Depreciation lowers the book value, so a computed 1800 is stored as -1800.
        // CalcolaJournalPeriodo adds variations with their sign.
        riga.CampoDatiSetString(A::CD_BOOK_VARIATION, (-d1).GetAsQString(arrotonda));
        riga.CampoDatiSetString(A::CD_TRANSACTION_TYPE, QStringLiteral("35"));
        if (principale)
            nuove.AppendRiga(riga, false);
        if (supplementare) {
            // Date, asset, accounts, type, reference amount and note are those of the first row.
            // Only the percentage, the amount and the transaction type are replaced.
            TipoRiga copia(riga);
            copia.CampoDatiSetString(A::CD_AMORTISATION_PERC, percentuale2);
            copia.CampoDatiSetString(A::CD_BOOK_VARIATION, (-d2).GetAsQString(arrotonda));
            copia.CampoDatiSetString(A::CD_TRANSACTION_TYPE, QStringLiteral("36"));
            nuove.AppendRiga(copia, false);
        }
    }
    return nuove;
}

// Returns true only when rows were inserted. A false result may mean a missing table, an empty
// date, no asset to depreciate or a failed insertion.
bool FAssets::CreaRigheAmmortamento(const QString &data, bool mensile)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *movimenti = Tabella(ID_TAB_MOVIMENTI);
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (data.isEmpty() || !cartella || !movimenti || !beni)
        return false;
    // The next call reads the stored book values, so a recalculation has to come first or the
    // amounts would rest on old balances.
    Ricalcola();
    const RigaList nuove = RigheAmmortamento(data, mensile);
    // Leaving before the undo step is created keeps an empty step out of the history.
    if (nuove.IsEmpty())
        return false;
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // This stays null while undo is disabled, and the insertion is then told not to record
    // anything.
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (storia->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEIMPORTA));
        // Group rows are derived: undo and redo give them their totals again.
        QPointer<FAssets> io(this);
        // The history keeps these callbacks and may outlive this object. QPointer turns null when
        // the object is destroyed, so a late undo does nothing here instead of using a dangling
        // pointer.
        passo->SetAzioniStato(
            [io] {
                if (io)
                    io->CalcolaTotaliGruppi();
            },
            [io] {
                if (io)
                    io->CalcolaTotaliGruppi();
            });
    }
    const int posizione = movimenti->GetNumeroRighe();
    // The step is lent to the insertion as a raw pointer and still belongs to this method. On
    // failure it is destroyed on return and does not reach the history.
    if (!cartella->InserisciRighe(movimenti, posizione, nuove, passo != nullptr, passo.get()))
        return false;
    // Ownership passes to the history only after the rows are in.
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    CalcolaTotaliGruppi();
    return true;
}

// Replaces the contents of the list with the opening rows and the stored movements, sorted by
// date. The opening rows are built for the list and are not written to the movements table.
void FAssets::CreaRigheJournal(RigaList &righe) const
{
    righe.Clear();
    const KDTabDati *beni = Tabella(ID_TAB_BENI);
    const KDTabDati *movimenti = Tabella(ID_TAB_MOVIMENTI);
    const KDTabDati *tipi = Tabella(ID_TAB_TIPI_MOVIMENTO);
    if (!beni)
        return;
    const CArrotonda arrotonda = Arrotonda();
    QString iniziale;
    int indice = -1;
    // If the type table or its row "01" is absent, the opening rows simply have no type
    // description.
    if (tipi && tipi->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, QStringLiteral("01"), indice))
        iniziale = tipi->GetRighe().At(indice).CampoDatiGetString(B::CD_BASE_DESCRIPTION);

    const RigaList &listaBeni = beni->GetRighe();
    for (int i = 0; i < listaBeni.Count(); ++i) {
        const TipoRiga &bene = listaBeni.At(i);
        const QString id = bene.CampoDatiGetString(B::CD_BASE_ROW_ID);
        const QString inizio = bene.CampoDatiGetString(A::CD_VALUE_BEGIN);
        // An asset without a begin value gets no opening row, but its movements still enter the
        // journal below.
        if (id.isEmpty() || inizio.isEmpty())
            continue;
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_JOIN_ITEM_ID, id);
        riga.CampoDatiSetString(C::CD_JOIN_ITEM_DESCRIPTION,
                                bene.CampoDatiGetString(B::CD_BASE_DESCRIPTION));
        riga.CampoDatiSetString(C::CD_DATE, bene.CampoDatiGetString(C::CD_DATE_BEGIN));
        // The begin value is entered as a purchase, so it flows into the purchase, historical,
        // book and fiscal balances alike.
        riga.CampoDatiSetString(A::CD_PURCHASE_VARIATION, inizio);
        riga.CampoDatiSetString(A::CD_TRANSACTION_TYPE, QStringLiteral("01"));
        riga.CampoDatiSetString(A::CD_TRANSACTION_TYPE_DESCRIPTION, iniziale);
        righe.AppendRiga(riga, false);
    }
    if (movimenti)
        righe.AppendRighe(movimenti->GetRighe(), false);

    // Splits each signed variation into an increase or a positive decrease. A zero or empty
    // variation sets neither column.
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        for (const Ripartizione &r : kRipartizioni) {
            const CDecimal valore = Decimale(riga.CampoDatiGetRef(r.variazione));
            if (valore > CDecimal())
                riga.CampoDatiSetString(r.aumento, valore.GetAsQString(arrotonda));
            else if (valore < CDecimal())
                riga.CampoDatiSetString(r.diminuzione, valore.Abs().GetAsQString(arrotonda));
        }
    }
    StruCampiChiaviSort chiavi;
    for (int i = 0; i < StruCampiChiaviSort::NumeroChiavi; ++i) {
        // The first sort key is the date and the remaining ones are set to 0.
        chiavi.campoChiave[i] = i == 0 ? int(C::CD_DATE) : 0;
        chiavi.ascendente[i] = true;
    }
    // CalcolaJournalPeriodo accumulates in row order, so without this sort the balance on a row
    // would not be the balance at its date.
    righe.Sort(chiavi);
}

// Expects rows in date order. It resets the results in the selection but keeps its asset filter
// and dates, then fills three things: the rows of the period with their balances, a total of what
// came before, and a total of the period.
void FAssets::CalcolaJournalPeriodo(const RigaList &righe, SelezioneJournalAssets &selezione) const
{
    const CArrotonda arrotonda = Arrotonda();
    selezione.righe.Clear();
    selezione.primaDelPeriodo = TipoRiga();
    selezione.nelPeriodo = TipoRiga();
    CDecimal acquisto, storico, contabile, fiscale;
    const auto scriviValori = [&](TipoRiga &riga) {
        riga.CampoDatiSetString(A::CD_PURCHASE_VALUE, acquisto.GetAsQString(arrotonda));
        riga.CampoDatiSetString(A::CD_HISTORICAL_VALUE, storico.GetAsQString(arrotonda));
        riga.CampoDatiSetString(A::CD_BOOK_VALUE, contabile.GetAsQString(arrotonda));
        riga.CampoDatiSetString(A::CD_FISCAL_VALUE, fiscale.GetAsQString(arrotonda));
    };
    const auto sommaVariazioni = [&](TipoRiga &somma, const TipoRiga &riga) {
        for (int ncd : kColonneVariazione)
            Aggiungi(somma, ncd, riga.CampoDatiGetRef(ncd), arrotonda);
    };
    for (int i = 0; i < righe.Count(); ++i) {
        // The balances are written to a copy, so the caller's rows keep their content.
        TipoRiga riga = righe.At(i);
        // An empty list of ids means no filter, and the balances then run across all assets
        // together.
        if (!selezione.idBeni.isEmpty()
            && !selezione.idBeni.contains(riga.CampoDatiGetRef(C::CD_JOIN_ITEM_ID)))
            continue;
        const CDecimal vAcquisto = Decimale(riga.CampoDatiGetRef(A::CD_PURCHASE_VARIATION));
        const CDecimal vStorico = Decimale(riga.CampoDatiGetRef(A::CD_HISTORICAL_VARIATION));
        const CDecimal vContabile = Decimale(riga.CampoDatiGetRef(A::CD_BOOK_VARIATION));
        const CDecimal vFiscale = Decimale(riga.CampoDatiGetRef(A::CD_FISCAL_VARIATION));
        // Each balance includes the variations of the levels before it. A purchase of 1000, a
        // revaluation of 200 and a depreciation of -300 give a purchase value of 1000, a
        // historical value of 1200 and book and fiscal values of 900.
        acquisto += vAcquisto;
        storico += vAcquisto + vStorico;
        contabile += vAcquisto + vStorico + vContabile;
        fiscale += vAcquisto + vStorico + vContabile + vFiscale;
        scriviValori(riga);
        const QString data = riga.CampoDatiGetString(C::CD_DATE);
        // Each earlier row overwrites the balances, so the last one leaves the opening balance of
        // the period.
        if (selezione.PrimaDelPeriodo(data)) {
            sommaVariazioni(selezione.primaDelPeriodo, riga);
            scriviValori(selezione.primaDelPeriodo);
        }
        if (selezione.NelPeriodo(data)) {
            selezione.righe.AppendRiga(riga, false);
            sommaVariazioni(selezione.nelPeriodo, riga);
        }
        // Rows before the period also set these balances. With a balance of 1000 and no later
        // movement, the period total still shows 1000, while rows after the period leave it
        // unchanged.
        if (!selezione.DopoIlPeriodo(data))
            scriviValori(selezione.nelPeriodo);
    }
}

// Rebuilds the journal table, following the order of the asset table: the rows of an asset, a row
// with its totals, then a blank row as a separator.
bool FAssets::ShowJournal()
{
    KDTabDati *giornale = Tabella(ID_TAB_GIORNALE);
    const KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (!giornale || !beni)
        return false;
    RigaList journal;
    CreaRigheJournal(journal);
    const QHash<QString, RigaList> perBene = RighePerBene(journal);
    RigaList uscita;
    const RigaList &listaBeni = beni->GetRighe();
    for (int i = 0; i < listaBeni.Count(); ++i) {
        const QString id = listaBeni.At(i).CampoDatiGetString(B::CD_BASE_ROW_ID);
        if (id.isEmpty())
            continue;
        // A new selection for each asset, together with the rows of that asset alone, makes the
        // balances start from zero again.
        SelezioneJournalAssets selezione;
        selezione.idBeni = QStringList{id};
        const auto righe = perBene.constFind(id);
        if (righe == perBene.constEnd())
            continue;
        CalcolaJournalPeriodo(*righe, selezione);
        if (selezione.righe.IsEmpty())
            continue;
        uscita.AppendRighe(selezione.righe, false);
        uscita.AppendRiga(selezione.nelPeriodo, false);
        uscita.AppendRiga(TipoRiga(), false);
    }
    // The new rows are complete before the reset begins, so views are in the reset state only
    // while the list is swapped. The begin and end calls must stay paired around the change.
    giornale->NotifyViewBeginResetTable();
    RigaList &lista = giornale->GetRigaList(RigaList::IdListaBase);
    lista.ClearRighe();
    lista.AppendRighe(uscita, true);
    giornale->NotifyViewEndResetTable(true);
    return true;
}

// The selectors must match the class names used by ReportBeni: "itemsReport" for the table,
// "value" and "description" for the cells.
void FAssets::ReportStyleSheet(Report::CssStyleSheet &stili)
{
    using namespace Report;
    MarginiPagina margini;
    margini.SetSopra(10);
    margini.SetSotto(10);
    const auto mm = [](double valore) {
        return QString::number(valore) + QStringLiteral("mm ");
    };
    // CSS reads four margins as top, right, bottom and left, so the order matters. The extra left
    // margin is added to the left one, and the space after each value separates it from the next.
    const QString pagina = mm(margini.GetSopra()) + mm(margini.GetDestro()) + mm(margini.GetSotto())
                           + mm(margini.GetSinistro() + margini.GetMargineExtraSinistro());
    Report::CssStyle *stile = stili.AddStyle(QStringLiteral("@page"));
    stile->SetAttribute(CssAttrMargin, pagina.trimmed());
    stile->SetAttribute(CssAttrSize, QStringLiteral("landscape"));
    stile = stili.AddStyle(QStringLiteral("phead"));
    stile->SetAttribute(CssAttrTextAlign, QStringLiteral("center"));
    stile->SetAttribute(CssAttrBorderBottom, QStringLiteral("0px"));
    stile->SetAttribute(CssAttrPaddingBottom, QStringLiteral("2em"));
    stile = stili.AddStyle(QStringLiteral("pfoot"));
    stile->SetAttribute(CssAttrTextAlign, QStringLiteral("center"));
    stile->SetAttribute(CssAttrBorderTop, QStringLiteral("0px"));
    stile->SetAttribute(CssAttrPaddingTop, QStringLiteral("2em"));
    stile = stili.AddStyle(QStringLiteral("body"));
    stile->SetAttribute(CssAttrFontFamily, QStringLiteral("verdana,arial,helvetica"));
    stile->SetAttribute(CssAttrFontSize, QStringLiteral("10"));
    stili.AddStyle(QStringLiteral("table.itemsReport"))
        ->SetAttribute(CssAttrWidth, QStringLiteral("100%"));
    stile = stili.AddStyle(QStringLiteral("table.itemsReport thead td"));
    stile->SetAttribute(CssAttrFontWeight, QStringLiteral("bold"));
    stile->SetAttribute(CssAttrTextAlign, QStringLiteral("center"));
    stili.AddStyle(QStringLiteral("table.itemsReport td"))
        ->SetAttribute(CssAttrBorder, QStringLiteral("1px solid black"));
    stili.AddStyle(QStringLiteral("td.description"))
        ->SetAttribute(CssAttrTextAlign, QStringLiteral("left"));
    stili.AddStyle(QStringLiteral("td.value"))
        ->SetAttribute(CssAttrTextAlign, QStringLiteral("right"));
}

// The header shows the day the report is made, not the dates of the period.
void FAssets::ReportHeader(Report::DocumentNode &documento)
{
    documento.AddToHeader(new Report::ParagraphNode(
        CStringNumero::ConvSNumToDateLongYear(CDate::Oggi()), QStringLiteral("header")));
}

// The page number is a field between two hyphens, so page 3 reads "-3-".
void FAssets::ReportFooter(Report::DocumentNode &documento)
{
    auto *paragrafo = new Report::ParagraphNode();
    paragrafo->AddClasses(QStringLiteral("footer"));
    paragrafo->AddText(QStringLiteral("-"));
    paragrafo->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
    paragrafo->AddText(QStringLiteral("-"));
    documento.AddToFooter(paragrafo);
}

// Fills the document with one line for each row of the asset table. Only the figures depend on the
// period: an asset without movements in it is still listed.
bool FAssets::ReportBeni(const QString &inizio,
                         const QString &fine,
                         Report::DocumentNode &documento,
                         Report::CssStyleSheet &stili) const
{
    KDTabDati *beni = Tabella(ID_TAB_BENI);
    if (!beni)
        return false;
    const CArrotonda arrotonda = Arrotonda();
    RigaList journal;
    CreaRigheJournal(journal);
    const QHash<QString, RigaList> perBene = RighePerBene(journal);
    // The figures of the period are written to this copy, so the asset table keeps its current
    // values.
    RigaList copie = beni->GetRighe();
    for (int i = 0; i < copie.Count(); ++i) {
        TipoRiga &riga = copie.At(i);
        // These cells hold values that do not belong to the period. Removing them first keeps
        // stale balances from being printed for rows that the loop leaves early.
        for (int ncd : {int(A::CD_PURCHASE_VALUE),
                        int(A::CD_HISTORICAL_VARIATION),
                        int(A::CD_HISTORICAL_VALUE),
                        int(A::CD_BOOK_VARIATION),
                        int(A::CD_BOOK_VALUE),
                        NCD_VARIAZIONE_TOTALE})
            riga.CampoDatiRemove(ncd);
        const QString id = riga.CampoDatiGetString(B::CD_BASE_ROW_ID);
        if (id.isEmpty())
            continue;
        SelezioneJournalAssets selezione;
        selezione.inizio = inizio;
        selezione.fine = fine;
        selezione.idBeni = QStringList{id};
        const auto righe = perBene.constFind(id);
        if (righe == perBene.constEnd())
            continue;
        CalcolaJournalPeriodo(*righe, selezione);
        if (selezione.righe.IsEmpty())
            continue;
        const TipoRiga &prima = selezione.primaDelPeriodo;
        const TipoRiga &periodo = selezione.nelPeriodo;
        // In this report the purchase value column carries the book value before the period and is
        // printed under the title "Begin".
        riga.CampoDatiSetString(A::CD_PURCHASE_VALUE, prima.CampoDatiGetString(A::CD_BOOK_VALUE));
        for (int ncd : {A::CD_PURCHASE_INCREASE,
                        A::CD_PURCHASE_DECREASE,
                        A::CD_HISTORICAL_VARIATION,
                        A::CD_BOOK_VARIATION,
                        A::CD_BOOK_VALUE,
                        A::CD_HISTORICAL_VALUE})
            riga.CampoDatiSetString(ncd, periodo.CampoDatiGetString(ncd));
        // Counts the book variations up to the end of the period: -500 before it and -300 within
        // it give -800. Later movements are not included.
        const CDecimal totale = Decimale(prima.CampoDatiGetRef(A::CD_BOOK_VARIATION))
                                + Decimale(periodo.CampoDatiGetRef(A::CD_BOOK_VARIATION));
        riga.CampoDatiSetString(NCD_VARIAZIONE_TOTALE, Testo(totale, arrotonda));
    }
    // This must follow the loop, because the listed columns get their figures for the period
    // there.
    TotaliGruppi(copie,
                 {A::CD_PURCHASE_VALUE,
                  A::CD_PURCHASE_INCREASE,
                  A::CD_PURCHASE_DECREASE,
                  A::CD_HISTORICAL_VARIATION,
                  A::CD_BOOK_VARIATION,
                  A::CD_HISTORICAL_VALUE,
                  NCD_VARIAZIONE_TOTALE},
                 nullptr);

    documento.SetTitle(QStringLiteral("Report"));
    ReportStyleSheet(stili);
    ReportHeader(documento);
    ReportFooter(documento);
    Report::TableNode *tabella = documento.AddTable(QStringLiteral("itemsReport"));
    tabella->SetAttribute(QStringLiteral("border"), QStringLiteral("1px solid black"));
    Report::TableRowNode *testata = tabella->AddHeaderRow();
    // The titles are matched to the cells by position only, so a column added or moved here needs
    // the same change in the row loop below.
    for (const char *titolo : {"Id",
                               "Description",
                               "Begin",
                               "Buy",
                               "Sell",
                               "+/-Historical",
                               "+/-Book Value period",
                               "Book Value",
                               "Historical",
                               "+/-Book Value all"})
        testata->AddCell(QString::fromLatin1(titolo), QString());
    const QString valore = QStringLiteral("value");
    for (int i = 0; i < copie.Count(); ++i) {
        const TipoRiga &riga = copie.At(i);
        Report::TableRowNode *linea = tabella->AddRow();
        linea->AddCell(riga.CampoDatiGetString(B::CD_BASE_ROW_ID), valore);
        linea->AddCell(riga.CampoDatiGetString(B::CD_BASE_DESCRIPTION),
                       QStringLiteral("description"));
        // Same order as the titles from "Begin" to "Historical".
        for (int ncd : {A::CD_PURCHASE_VALUE,
                        A::CD_PURCHASE_INCREASE,
                        A::CD_PURCHASE_DECREASE,
                        A::CD_HISTORICAL_VARIATION,
                        A::CD_BOOK_VARIATION,
                        A::CD_BOOK_VALUE,
                        A::CD_HISTORICAL_VALUE})
            linea->AddCell(CStringNumero::ConvSNumToLocal(riga.CampoDatiGetString(ncd)), valore);
        linea->AddCell(riga.CampoDatiGetString(NCD_VARIAZIONE_TOTALE), valore);
    }
    return true;
}
