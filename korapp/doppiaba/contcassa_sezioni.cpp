// Automatic sections of the chart of an income and expense document or a
// cash book, for the enhanced report with groups.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipoconticassa.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

namespace {

// Column that holds the section mark; AggiungiSezioni treats any row with a value there as proof
// that sections exist.
constexpr int kSezione = 4;
constexpr int kGruppo = 1010;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;

constexpr int kDimensioneTitolo = 100;

const QString kTitolo = QStringLiteral("*");

// Kinds of chart rows that each begin a section; group rows have none.
enum TipoSezione : int { SEZIONE_NESSUNA = 0, SEZIONE_CONTI, SEZIONE_CENTRI, SEZIONE_SEGMENTI };

// The report texts the section titles come from.
TextDef TestoReport(bool conti)
{
    TextDef testo;
    testo.SetContext("ReportSempliceText");
    if (conti) {
        // QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens later, in
        // GetText with the document's language module.
        testo.SetSource(QT_TRANSLATE_NOOP("ReportSempliceText", "Estate"));
        testo.SetKey("REP_NCD_TXT_CONTI_TIT");
    } else {
        testo.SetSource(QT_TRANSLATE_NOOP("ReportSempliceText", "Operating result"));
        testo.SetKey("REP_NCD_TXT_CAT_TIT");
    }
    return testo;
}

// Separates rows that belong to the chart's structure from plain titles, notes and blank rows.
bool HaCodici(const TipoRiga &riga)
{
    return riga.campiDati.HasAnyValore(CampiConti::Account, kGruppo, kGr);
}

// Judges the row by its account code alone. A row with only a group therefore gives
// SEZIONE_NESSUNA, and the three kinds of cost centre share one section.
int TipoRigaSezione(const TipoRiga &riga)
{
    TipoContiCassa conto;
    conto.conto = riga.CampoDatiGetString(CampiConti::Account);
    conto.ImpostaTipoDaCodice();
    if (conto.isConto)
        return SEZIONE_CONTI;
    if (conto.isCentroCosto1 || conto.isCentroCosto2 || conto.isCentroCosto3)
        return SEZIONE_CENTRI;
    if (conto.isSegmento)
        return SEZIONE_SEGMENTI;
    return SEZIONE_NESSUNA;
}

// Upper case on both sides makes the comparison with the title, itself in upper case, ignore case.
QString DescrizioneMaiuscola(const RigaList &righe, int riga)
{
    return righe.At(riga).CampoDatiGetString(kDescrizione).toUpper();
}

} // namespace

// Returns true when sections exist or were added, false when the user declines or there is no
// table. The chiedi flag is cleared as soon as the question is put, so one flag passed for two
// tables asks once. After a refusal it is already false, so a caller must stop on false rather
// than go on to the next table.
bool ContCassa::AggiungiSezioni(KDTabDati *tabella, bool &chiedi)
{
    KorCartella *cartella = GetCartella();
    if (!tabella || !cartella)
        return false;
    if (tabella->GetRighe().EsisteRigaConCampi(kSezione, 0, 0))
        return true;
    if (chiedi) {
        chiedi = false;
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        // A cancelled or closed box leaves the chart alone, as No does.
        if (dialoghi->questionYesNoCancelMsg(DoppiaMsg(DoppiaMsg::MANCANO_SEZIONI_AGGIUNGI))
            != QMessageBox::Yes)
            return false;
    }

    // Created after the question, so a refusal leaves no undo step, and before the first change to
    // the table.
    auto passo = std::make_unique<ListaOperazioniUndo>(ContaText(ContaText::UNDO_MODIFICASEZIONI));
    cartella->RegistraUndoTabella(passo.get(), tabella, false, false);
    cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // The accounts of a cash book get only a mark on the first row, with no title row or search
    // for section starts.
    if (IsLibroCassa() && tabella == tabConti) {
        if (!righe.IsEmpty()) {
            righe.CampoDatiSet(0, kSezione, kTitolo);
            tabella->SetModificatoCampo(kSezione);
            tabella->NotifyViewColumnDataChanged(kSezione);
        }
        cartella->SetModificata(true);
        return true;
    }

    const QString titolo =
        TestoReport(tabella == tabConti).GetText(cartella->GetLangModule()).toUpper();
    int tipoCorrente = SEZIONE_NESSUNA;
    bool sezioniFatte = false;
    // Count is read anew on each pass because rows are inserted on the way. Each insertion also
    // moves i, so that it stays on the same account: two rows added at the top turn 3 into 5.
    for (int i = 0; i < righe.Count(); ++i) {
        if (!HaCodici(righe.At(i)))
            continue;
        const int tipo = TipoRigaSezione(righe.At(i));
        // Group rows are passed over without resetting tipoCorrente, so accounts, a group and more
        // accounts remain one section.
        if (tipo == SEZIONE_NESSUNA || tipo == tipoCorrente)
            continue;
        tipoCorrente = tipo;
        const int inizio = TrovaInizioSezione(tabella, i, tipo);
        if (inizio < 0) {
            if (!sezioniFatte) {
                // Only the first section carries the report title; later ones without a heading
                // get a bare mark row just above their first coded row.
                i += InserisciTitoloSezione(tabella, titolo);
            } else {
                TipoRiga sezione;
                sezione.CampoDatiSetString(kSezione, kTitolo);
                tabella->RigaInserisci(i, sezione, true);
                ++i;
            }
        } else if (sezioniFatte || DescrizioneMaiuscola(righe, inizio) == titolo) {
            // An existing heading is reused. For the first section it must already read as the
            // report title, otherwise the title goes in at the top and the heading stays unmarked.
            righe.CampoDatiSet(inizio, kSezione, kTitolo);
        } else {
            i += InserisciTitoloSezione(tabella, titolo);
        }
        sezioniFatte = true;
    }
    // Reached when the chart has no account, cost centre or segment, for example only groups. The
    // first row that already reads as the title is marked, before a new one is considered.
    if (!sezioniFatte) {
        int trovata = -1;
        for (int i = 0; i < righe.Count() && trovata < 0; ++i) {
            if (DescrizioneMaiuscola(righe, i) == titolo)
                trovata = i;
        }
        if (trovata >= 0)
            righe.CampoDatiSet(trovata, kSezione, kTitolo);
        else
            InserisciTitoloSezione(tabella, titolo);
    }

    tabella->NotifyViewBeginResetTable();
    ListaViste viste = tabella->GetListaViste();
    int vista = viste.GetNrVistaCorrente();
    // The current view number may not exist in this table's list, in which case the first view
    // shows the column.
    if (!viste.EsisteVista(vista))
        vista = viste.GetNrVistaAt(0);
    viste.SetColonnaVisibileVista(vista, kSezione, true);
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable();
    tabella->SetModificatoCampo(kSezione);
    cartella->SetModificata(true);
    return true;
}

// Walks up from the row above riga to the nearest coded row of another type, group rows included,
// and returns the topmost described row without codes in between, or -1.
int ContCassa::TrovaInizioSezione(const KDTabDati *tabella, int riga, int tipo)
{
    if (!tabella)
        return -1;
    const RigaList &righe = tabella->GetRighe();
    int inizio = -1;
    for (int j = qMin(riga, righe.Count()) - 1; j >= 0; --j) {
        const TipoRiga &r = righe.At(j);
        if (HaCodici(r)) {
            if (TipoRigaSezione(r) != tipo)
                break;
            continue;
        }
        // A description replaces any earlier find, while a blank row counts only if nothing was
        // found below it. With a title in row 0, a blank row 1 and the account in row 2, the
        // result moves from 1 to 0.
        if (!r.CampoDatiGetRef(kDescrizione).isEmpty())
            inizio = j;
        else if (r.IsVuota() && inizio < 0)
            inizio = j;
    }
    return inizio;
}

// Returns how many rows were inserted, so the caller can shift its index: 0 for an empty table, 1
// or 2 otherwise.
int ContCassa::InserisciTitoloSezione(KDTabDati *tabella, const QString &titolo)
{
    if (!tabella || tabella->GetRighe().IsEmpty())
        return 0;
    // Read before the insertion, which puts the title in row 0. A blank first row then serves as
    // the spacer under the title; otherwise one is added.
    const bool primaVuota = tabella->GetRighe().At(0).IsVuota();
    TipoRiga riga;
    riga.CampoDatiSetString(kSezione, kTitolo);
    riga.CampoDatiSetString(kDescrizione, titolo);
    riga.stile = StileRiga::Componi(kDimensioneTitolo, true, false);
    tabella->RigaInserisci(0, riga, true);
    if (primaVuota)
        return 1;
    tabella->RigaInserisci(1, TipoRiga(), true);
    return 2;
}
