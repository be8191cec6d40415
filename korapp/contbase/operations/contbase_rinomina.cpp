/*
 * Renames a key (an account, VAT code, group or currency) from one table cell and carries the new
 * text into the columns, settings and favourites that refer to it. RinominaValore checks the cell
 * through ConsentiRinominaValore, builds one DatiRinomina and hands it to the method for the kind
 * TipoChiave finds. That object carries the old and new text, the error state and the records for
 * undo through the whole step. References are renamed first and errors checked next. Settings,
 * favourites and rows are recorded before their new value is written, because the undo restores
 * what was recorded.
 */
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/datirinomina.h"
#include "system/appmsg.h"

namespace {

// Key columns.
constexpr int kGruppo = 1010;
constexpr int kGrIva = 1013;
constexpr int kGrConti = 1014;
constexpr int kContoIvaCodici = 1017;
constexpr int kDivisaRiferimento = 1018;
constexpr int kDivisaConti = 1050;
constexpr int kCodiceIvaConti = 1042;
// Transactions and budget.
constexpr int kCc1 = 1020;
constexpr int kCodiceIva = 1111;
constexpr int kContoIva = 1114;
constexpr int kDare = 1350; // Category in income and expense
constexpr int kAvere = 1351;
constexpr int kContoCassa = 1357;
constexpr int kDivisaCambio = 1370;

// Kinds of RinominaInPreferiti (the element ListaPreferiti::SostituisciValore renames).
constexpr int kPreferitiGruppi = 1;
constexpr int kPreferitiConti = 2;

QString IdPreferitiGruppi()
{
    return QStringLiteral("ReportEnhancedGruppi");
}

// The cell's key kind: 1 account id, 2 VAT code, 3 group, 4 currency, 0 none.
int TipoChiave(int idTabella, int campo)
{
    const bool conti =
        idTabella == ContBase::ID_TAB_CONTI || idTabella == ContBase::ID_TAB_CATEGORIE;
    if (conti && campo == CampiConti::Account)
        return 1;
    if (idTabella == ContBase::ID_TAB_CODICIIVA && campo == CampiConti::Account)
        return 2;
    if ((conti || idTabella == ContBase::ID_TAB_CODICIIVA) && campo == kGruppo)
        return 3;
    // Column 1010 is a group in the account, category and VAT tables but the currency key here, so
    // the table has to be tested along with the column.
    if (idTabella == ContBase::ID_TAB_CAMBI && (campo == kGruppo || campo == kDivisaRiferimento))
        return 4;
    return 0;
}

// Replaces the setting when SostituisciValore changes it; true then.
bool SostituisciImpostazione(DatiRinomina &dati, QString &valore)
{
    // Works on a copy, so valore keeps its text when nothing was replaced.
    QString testo = valore;
    if (!dati.SostituisciValore(testo, 0, false))
        return false;
    valore = testo;
    return true;
}

// The key cell takes the new value as stored, without the row hooks: the
// step's row operation gives the old one back.
void ScriviChiave(KDTabDati *tabella, int riga, int campo, const QString &valore)
{
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    if (!righe.IsIndiceValido(riga))
        return;
    righe.At(riga).CampoDatiSetString(campo, valore);
    // The write above goes straight to the row, so the field's modified mark and the notice to the
    // views are given by hand.
    tabella->SetModificatoCampo(campo);
    tabella->NotifyViewFieldDataChanged(riga, campo);
}

// The whole file must be recalculated; the flag's settings row goes into the
// step first, so the undo clears it again.
void SegnaRicalcoloTutto(DatiRinomina &dati, DatiBaseConta &datiBase)
{
    // With the flag already up nothing is recorded, so an undo leaves it up, as it was before the
    // step.
    if (datiBase.codiciIvaModificati)
        return;
    dati.RegistraImpostazione(DatiBaseConta::Sezione(),
                              QStringLiteral("CONTAVALORI"),
                              QStringLiteral("DeveRicalcolareTutto"));
    datiBase.codiciIvaModificati = true;
}

} // namespace

// Tells whether the cell can be renamed, without changing anything: it must be in the main rows,
// in a column TipoChiave knows, in a table the file holds, and not empty.
bool ContBase::ConsentiRinominaValore(const PosizioneCella &posizione)
{
    if (posizione.idLista != RigaList::IdListaBase && posizione.idLista != 0)
        return false;
    if (TipoChiave(posizione.idTabella, posizione.campo) == 0)
        return false;
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || cartella->GetDataUnit(posizione.idTabella) == nullptr)
        return false;
    const DatiRinomina dati(cartella, posizione.idTabella, posizione.riga, posizione.campo);
    return !dati.testoCella.isEmpty();
}

bool ContBase::RinominaValore(const PosizioneCella &posizione, const QString &nuovo)
{
    // Tested again here, so a caller that did not ask first gets false instead of a rename on an
    // unsuitable cell.
    if (!ConsentiRinominaValore(posizione))
        return false;
    DatiRinomina dati(GetCartella(), posizione.idTabella, posizione.riga, posizione.campo);
    dati.parti = GetTipoCampoConParti();
    dati.SetNuovoValore(nuovo);
    // The test is on what SetNuovoValore left in nuovoValore, not on the text passed in. An empty
    // or unchanged value ends here, before any table is touched.
    if (dati.nuovoValore.isEmpty() || dati.nuovoValore == dati.vecchioValore)
        return false;
    switch (TipoChiave(posizione.idTabella, posizione.campo)) {
    case 1:
        return RinominaConto(dati);
    case 2:
        return RinominaCodiceIva(dati);
    case 3:
        return RinominaGruppo(dati);
    case 4:
        return RinominaDivisa(dati);
    default:
        return false;
    }
}

// Renames the references first and the key cell last. A false return comes before the favourites
// and the key cell are written.
bool ContBase::RinominaConto(DatiRinomina &dati)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(dati.idTabella) : nullptr;
    if (dati.vecchioValore.isEmpty() || dati.nuovoValore.isEmpty() || tabella == nullptr)
        return false;
    cartella->ScriviDatiBase();
    if (!dati.ChiediSeEsiste(tabella, CampiConti::Account))
        return false;

    // Old and new code must be of the same kind and segment level, since the kind chooses the
    // columns to search and the level chooses the part of the code to replace.
    const int tipo = GetTipoContoDaCodice(dati.vecchioValore);
    const int livello = GetLivelloSegmento(dati.vecchioValore);
    if (tipo != GetTipoContoDaCodice(dati.nuovoValore)
        || livello != GetLivelloSegmento(dati.nuovoValore)) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTestoExtra(
                AppMsg(AppMsg::ERR_RINOMINA_VALORENONVALIDO), dati.nuovoValore, cartella);
        return false;
    }

    switch (tipo) {
    case CODICE_CENTRO_COSTO1:
    case CODICE_CENTRO_COSTO2:
    case CODICE_CENTRO_COSTO3:
        // Relies on the three cost centre constants being consecutive: CODICE_CENTRO_COSTO2 gives
        // 2.
        RinominaCentroCosto(dati, tipo - CODICE_CENTRO_COSTO1 + 1);
        break;
    case CODICE_CONTO:
    case CODICE_SEGMENTO:
        // An account is part 0 of a compound code; a segment is the part with the number of its
        // level.
        RinominaContoInMovimenti(dati, tipo == CODICE_CONTO ? 0 : livello);
        break;
    default:
        break;
    }
    // The results of the two calls above are not used: they only tell whether something changed,
    // and an account without references must still be renamed. Failures are read from dati.
    if (!dati.ControllaErrore())
        return false;

    if (dati.nuovoTrovato)
        SegnaRicalcoloTutto(dati, datiBaseConta);
    // Puts the whole codes back as current values, after RinominaContoInMovimenti narrowed them to
    // one part.
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    RinominaInPreferiti(dati, kPreferitiConti);
    // The row has to be recorded while it still holds the old key, so this stays ahead of
    // ScriviChiave.
    dati.RegistraRiga(tabella, dati.riga);
    ScriviChiave(tabella, dati.riga, CampiConti::Account, dati.nuovoValore);
    AggiornaApplicazione(true);
    return true;
}

// Replaces one colon-separated part of the codes in transactions, budget, VAT codes and the
// settings' accounts. Returns whether anything changed; an error stays in dati for the caller.
bool ContBase::RinominaContoInMovimenti(DatiRinomina &dati, int parte)
{
    const TipoCampoConParti id(QLatin1Char(':'));
    // In "1000:A" part 0 is "1000" and part 1 is "A", so renaming the account leaves the segment
    // alone.
    dati.SetValoriCorrenti(id.GetPartByIndex(dati.vecchioValore, parte),
                           id.GetPartByIndex(dati.nuovoValore, parte));
    if (dati.vecchioCorrente.isEmpty() || dati.nuovoCorrente.isEmpty())
        return false;
    // Double entry has a debit and a credit account. Otherwise the second column is the cash
    // account, and kDare holds the category.
    const QList<int> colonne{kContoIva, kDare, IsContDoppia() ? kAvere : kContoCassa};
    bool cambiato = false;
    for (KDTabDati *tabella : {tabMovimenti, tabBudget}) {
        // The call stands to the left of || so that it runs for the budget even when the
        // transactions have already changed.
        cambiato = dati.RinominaInTabella(tabella, colonne, parte, false) || cambiato;
        if (dati.HasErrore())
            return cambiato;
    }
    cambiato = dati.RinominaInTabella(tabCodiciIva, {kContoIvaCodici}, parte, false) || cambiato;
    if (dati.HasErrore())
        return cambiato;

    // The replacements are tried on a copy, because the settings must be recorded for undo before
    // datiBaseConta changes.
    DatiBaseConta nuovi = datiBaseConta;
    bool impostazioni = SostituisciImpostazione(dati, nuovi.contoIva);
    impostazioni = SostituisciImpostazione(dati, nuovi.contoUtiliDiCambio) || impostazioni;
    impostazioni = SostituisciImpostazione(dati, nuovi.contoPerditeDiCambio) || impostazioni;
    if (impostazioni) {
        GetCartella()->ScriviDatiBase();
        dati.RegistraImpostazioni(DatiBaseConta::Sezione(),
                                  {QStringLiteral("DIVISA"), QStringLiteral("VARIA")});
        // Copies back just the three accounts that can have changed, then writes the settings out
        // again with them.
        datiBaseConta.contoIva = nuovi.contoIva;
        datiBaseConta.contoUtiliDiCambio = nuovi.contoUtiliDiCambio;
        datiBaseConta.contoPerditeDiCambio = nuovi.contoPerditeDiCambio;
        GetCartella()->ScriviDatiBase();
    }
    return cambiato || impostazioni;
}

// Levels 1 to 3 map to the columns 1020 to 1022: level 2 gives 1020 + 2 - 1 = 1021. The whole code
// is replaced, not a part of it.
bool ContBase::RinominaCentroCosto(DatiRinomina &dati, int livello)
{
    if (livello < 1 || livello > 3)
        return false;
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    bool cambiato = false;
    for (KDTabDati *tabella : {tabMovimenti, tabBudget}) {
        cambiato = dati.RinominaInTabella(tabella, {kCc1 + livello - 1}, 0, true) || cambiato;
        if (dati.HasErrore())
            break;
    }
    return cambiato;
}

// Follows the order of RinominaConto, but the references are the VAT columns of transactions,
// budget, accounts and categories.
bool ContBase::RinominaCodiceIva(DatiRinomina &dati)
{
    KorCartella *cartella = GetCartella();
    if (dati.vecchioValore.isEmpty() || dati.nuovoValore.isEmpty() || cartella == nullptr
        || tabCodiciIva == nullptr)
        return false;
    cartella->ScriviDatiBase();
    if (!dati.ChiediSeEsiste(tabCodiciIva, CampiConti::Account))
        return false;
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    for (KDTabDati *tabella : {tabMovimenti, tabBudget}) {
        // After a first error the remaining tables are passed over, and ControllaErrore below ends
        // the rename before the key cell is written.
        if (!dati.HasErrore())
            dati.RinominaInTabella(tabella, {kCodiceIva}, 0, true);
    }
    for (KDTabDati *tabella : {tabConti, tabCategorie}) {
        if (!dati.HasErrore())
            dati.RinominaInTabella(tabella, {kCodiceIvaConti}, 0, false);
    }
    if (!dati.ControllaErrore())
        return false;
    if (dati.nuovoTrovato)
        SegnaRicalcoloTutto(dati, datiBaseConta);
    dati.RegistraRiga(tabCodiciIva, dati.riga);
    ScriviChiave(tabCodiciIva, dati.riga, CampiConti::Account, dati.nuovoValore);
    AggiornaApplicazione(true);
    return true;
}

// Here RinominaChiaveTabella is given the table and its reference column and does the renaming in
// one call, so no separate write of the key cell follows.
bool ContBase::RinominaGruppo(DatiRinomina &dati)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(dati.idTabella) : nullptr;
    if (dati.vecchioValore.isEmpty() || dati.nuovoValore.isEmpty() || tabella == nullptr)
        return false;
    cartella->ScriviDatiBase();
    dati.valoreIntero = true;
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    // The column in which rows name the group they belong to: 1013 in the VAT table, 1014 in
    // accounts and categories.
    const int riferimento = dati.idTabella == ID_TAB_CODICIIVA ? kGrIva : kGrConti;
    const bool cambiato = dati.RinominaChiaveTabella(tabella, riferimento);
    if (!dati.ControllaErrore() || !cambiato)
        return false;
    if (dati.nuovoTrovato)
        SegnaRicalcoloTutto(dati, datiBaseConta);
    // The VAT table's groups are not looked for in the favourites.
    if (dati.idTabella == ID_TAB_CONTI || dati.idTabella == ID_TAB_CATEGORIE)
        RinominaInPreferiti(dati, kPreferitiGruppi);
    return true;
}

// The key column of tabCambi is renamed like any reference, so the rows holding the old currency
// change together and ScriviChiave is not needed.
bool ContBase::RinominaDivisa(DatiRinomina &dati)
{
    KorCartella *cartella = GetCartella();
    if (tabCambi == nullptr || cartella == nullptr || dati.vecchioValore.isEmpty()
        || dati.nuovoValore.isEmpty())
        return false;
    cartella->ScriviDatiBase();
    if (!dati.ChiediSeEsiste(tabCambi, kGruppo))
        return false;
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    dati.RinominaInTabella(tabMovimenti, {kDivisaCambio}, 0, false);
    if (!dati.HasErrore())
        dati.RinominaInTabella(tabCambi, {kGruppo, kDivisaRiferimento}, 0, false);
    if (!dati.HasErrore())
        dati.RinominaInTabella(tabConti, {kDivisaConti}, 0, false);
    if (!dati.ControllaErrore())
        return false;

    // Both can be true when the two settings hold the same currency. They are worked out before
    // either setting is overwritten.
    const bool base = datiBaseConta.divisaBase == dati.vecchioValore;
    const bool seconda = datiBaseConta.divisa2 == dati.vecchioValore;
    if (base || seconda) {
        // Recorded with the old currencies still in place; the changed settings are written out
        // right after.
        dati.RegistraImpostazioni(DatiBaseConta::Sezione(), {QStringLiteral("DIVISA")});
        if (base)
            datiBaseConta.divisaBase = dati.nuovoValore;
        if (seconda)
            datiBaseConta.divisa2 = dati.nuovoValore;
        cartella->ScriviDatiBase();
    }
    if (dati.nuovoTrovato)
        SegnaRicalcoloTutto(dati, datiBaseConta);
    AggiornaApplicazione(true);
    tabCambi->NotifyViewResetTable();
    return true;
}

// Returns false, with nothing recorded or written, when the list does not contain the old value.
// Callers ignore the result, since a key need not be a favourite.
bool ContBase::RinominaInPreferiti(DatiRinomina &dati, int tipo)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    ListaPreferiti lista(cartella, IdPreferitiGruppi());
    if (!lista.SostituisciValore(tipo, dati.vecchioValore, dati.nuovoValore))
        return false;
    // The list has changed only in memory so far, so the settings recorded here are still the old
    // ones; ScriviInCartella then replaces them.
    dati.RegistraImpostazioni(ListaPreferiti::Sezione(), {IdPreferitiGruppi()});
    lista.ScriviInCartella(cartella, IdPreferitiGruppi());
    return true;
}
