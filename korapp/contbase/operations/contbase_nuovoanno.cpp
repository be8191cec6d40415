/*
 * Clears an accounting document or rolls it on to the next year. One path empties openings,
 * movements or recurring rows as its flags ask and then recalculates. The other moves the base
 * dates, the year inside header and report texts and the budget dates forward by one year, without
 * recalculating. Both end by emptying the previous-year rows and the stored report periods, and
 * mark the document as changed when there is one.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/preferitianno.h"
#include "system/cdate.h"
#include "system/cstringtesto.h"

namespace {

constexpr int kApertura = 1024;
constexpr int kAperturaDivisa = 1051;
constexpr int kBudgetData = 1010;
constexpr int kBudgetDataFine = 1060;
constexpr int kBudgetNuovoAnno = 1062;

const QString kEliminaNuovoAnno = QStringLiteral("2");
const QString kDifferenzeCambio = QStringLiteral("CREADIFFERENZECAMBIO");

// Removes every row of the list, keeping the list's own texts.
void SvuotaLista(RigaList &righe)
{
    righe.righe.clear();
}

// Equality of the result with the input stands for "not found", so the text is left untouched and
// false is returned.
bool SostituisciAnno(QString &testo, const QString &vecchio, const QString &nuovo)
{
    const QString sostituito = CStringTesto::ReplaceFirst(testo, vecchio, nuovo);
    if (sostituito == testo)
        return false;
    testo = sostituito;
    return true;
}

} // namespace

// The year counts only if month and day form a valid date with it; otherwise the result is 0,
// which AggiornaNuovoAnno takes as "no year to replace".
int ContBase::AnnoDataCompleta(const QString &data)
{
    const int anno = CDate::GetAnno(data);
    return CDate::IsDataValida(anno, CDate::GetMese(data), CDate::GetGiorno(data)) ? anno : 0;
}

bool ContBase::AzzeraDatiCalcolati(bool aperture, bool movimenti, bool ricorrenti)
{
    // Without a flag nothing is touched, not even the common resets further down, which run as
    // soon as one flag is set.
    if (!aperture && !movimenti && !ricorrenti)
        return true;
    KorCartella *cartella = GetCartella();
    DatiBaseConta &d = datiBaseConta;

    if (movimenti && tabMovimenti) {
        RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
        if (righe.Count() > 0) {
            // The view is told the range while the rows still exist; the count would be 0 after
            // the clearing.
            tabMovimenti->NotifyViewBeginRemoveRows(0, righe.Count());
            SvuotaLista(righe);
            tabMovimenti->NotifyViewEndRemoveRows();
        }
        // Added even if the list was already empty, and after the removal has been closed for the
        // view, so the table keeps a row to write in.
        tabMovimenti->AggiungiRigaVuota();
        SbloccaRegistrazioni(QString(), false);
        // Without a lock date no verifier may stay behind.
        d.bloccoRegistrazioniData.clear();
        d.bloccoRegistrazioniPw.clear();
    }
    if (ricorrenti && tabMovimenti) {
        RigaList &ricorrentiLista = tabMovimenti->GetRigaList(RigaList::IdListaTemplates);
        SvuotaLista(ricorrentiLista);
        ricorrentiLista.AppendRiga(TipoRiga(), true);
        tabMovimenti->SetModificato(true);
    }
    if (aperture && tabConti) {
        RigaList &righe = tabConti->GetRigaList(RigaList::IdListaBase);
        // Only the two opening fields leave the rows; the accounts themselves stay.
        for (int ncd : {kApertura, kAperturaDivisa}) {
            righe.RimuoviCampo(ncd);
            tabConti->NotifyViewColumnDataChanged(ncd);
        }
        tabConti->SetModificato(true);
    }

    d.nomeFileAnnoPrecedente.clear();
    d.riprendiDesMovAnnoPrec = false;
    righeAnnoPrecedente = RigaList();
    AzzeraPeriodiPreferiti();
    if (cartella)
        cartella->SetModificata(true);
    // Recalculation comes last, so that it works on the emptied tables and the cleared base data.
    Ricalcola();
    return true;
}

void ContBase::AggiornaNuovoAnno()
{
    KorCartella *cartella = GetCartella();
    DatiBaseConta &d = datiBaseConta;
    // Read before the dates move: a closing date in 2024 gives "2024" and "2025" here, while
    // reading it after the shift would give 2025 and 2026.
    const int anno = AnnoDataCompleta(d.dataFine);
    const QString vecchio = anno != 0 ? QString::number(anno) : QString();
    const QString nuovo = anno != 0 ? QString::number(anno + 1) : QString();

    d.dataInizio = CDate::AggiungiAnni(d.dataInizio, 1);
    d.dataFine = CDate::AggiungiAnni(d.dataFine, 1);

    if (!d.dataFine.isEmpty() && !vecchio.isEmpty() && cartella) {
        ParametriCartella &parametri = cartella->GetParametri();
        SostituisciAnno(parametri.Intestazione1, vecchio, nuovo);
        SostituisciAnno(parametri.Intestazione2, vecchio, nuovo);
    }
    if (anno != 0) {
        // The entries are collected in a new ContCampo and swapped in after the loop, so the list
        // being walked is not modified; entries without the year are carried over too.
        ContCampo variabili;
        for (const ContCampo::Voce &voce : variabiliReport.Voci()) {
            QString testo = voce.testo;
            SostituisciAnno(testo, vecchio, nuovo);
            variabili.SetValore(voce.colonna, testo);
        }
        variabiliReport = variabili;
    }

    if (tabBudget) {
        RigaList &righe = tabBudget->GetRigaList(RigaList::IdListaBase);
        bool cambiata = false;
        // The index advances only when the row stays. If row 1 is removed, the former row 2 is now
        // row 1 and is read next.
        for (int i = 0; i < righe.Count();) {
            TipoRiga &riga = righe.At(i);
            const QString modo = riga.CampoDatiGetRef(kBudgetNuovoAnno);
            if (modo == kEliminaNuovoAnno) {
                righe.RemoveAt(i);
                cambiata = true;
                continue;
            }
            // Only rows with an empty mode get their dates moved; "2" has already removed the row,
            // and other values leave it as it is. Empty dates stay empty.
            if (modo.isEmpty()) {
                for (int ncd : {kBudgetData, kBudgetDataFine}) {
                    const QString data = riga.CampoDatiGetRef(ncd);
                    if (!data.isEmpty()) {
                        riga.CampoDatiSetString(ncd, CDate::AggiungiAnni(data, 1));
                        cambiata = true;
                    }
                }
            }
            ++i;
        }
        if (cambiata) {
            tabBudget->SetModificato(true);
            tabBudget->NotifyViewResetTable();
        }
    }

    righeAnnoPrecedente = RigaList();
    AzzeraPeriodiPreferiti();
    if (cartella)
        cartella->SetModificata(true);
}

void ContBase::AzzeraPeriodiPreferiti()
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    PreferitiAnno periodo;
    periodo.periodi << PreferitiAnno::PercorsoPeriodo();
    periodo.Applica(cartella, QStringLiteral("RiassuntoIva"));
    periodo.Applica(cartella, QStringLiteral("SchedaConto"));
    PreferitiAnno serie;
    serie.periodi << PreferitiAnno::PercorsoPeriodoSerie();
    serie.Applica(cartella, QStringLiteral("AccountingReport"));
    PreferitiAnno fatture;
    fatture.testiDaSvuotare << QStringLiteral("csFromDate") << QStringLiteral("csToDate");
    fatture.Applica(cartella, QStringLiteral("StampaFatture_Parametri"));

    KDTabDati *impostazioni = cartella->TabellaImpostazioni();
    if (!datiBaseConta.conMultiDivisa || !impostazioni)
        return;
    RigaList &righe = impostazioni->GetRigaList(RigaList::IdListaBase);
    bool rimosse = false;
    // Walked from the end, so a removal does not shift the rows still to be visited.
    for (int i = righe.Count() - 1; i >= 0; --i) {
        if (righe.At(i).CampoDatiGetRef(RigaList::NcdChiave1) == kDifferenzeCambio) {
            righe.RemoveAt(i);
            rimosse = true;
        }
    }
    if (rimosse) {
        impostazioni->SetModificato(true);
        cartella->SetModificata(true);
    }
}
