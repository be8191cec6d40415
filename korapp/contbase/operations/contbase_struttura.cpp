/*
 * Changes the structure and stored fields of the accounting tables: adds the two Datev columns to
 * the accounts table, strips VAT, quantity, address and calculated fields, rewrites section marks,
 * and tests whether an account belongs to the customer or supplier group. CreaColonneDatev edits
 * local copies of the views and writes them back, while AggiungiColonneDatev wraps that work in an
 * undo step. The field removals go through one helper that skips a null table, so optional tables
 * need no check by the caller.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "system/langmodule.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

constexpr int kVistaDatev = 18;
// Both bounds are included, so AzzeraCampiCalcolati goes through 150 field numbers.
constexpr int kPrimoCampoCalcolato = 1350;
constexpr int kUltimoCampoCalcolato = 1499;
const char *const kContestoDatev = "ContBase";

// clang-format off
constexpr int kCampiIvaMovimenti[] = {
    1111, 1110, 1113, 1142, 1115, 1100, 1112, 1119, 1124, 1125, 1114,
    1116, 1126, 1117, 1118, 1130, 1131, 1141, 1121, 1122, 1205, 1206,
};
constexpr int kCampiQuantitaMovimenti[] = {1038, 1035, 1036, 1037};
constexpr int kCampiIndirizzi[] = {
    1100, 1101, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1117, 1118, 1111,
    1113, 1112, 1114, 1115, 1124, 1125, 1126, 1127, 1130, 1131, 1132, 1133, 1134,
};
// clang-format on

template<typename Campi>
void RimuoviCampi(KDTabDati *tabella, const Campi &campi)
{
    if (!tabella)
        return;
    // std::data and std::size let the same helper take the constant arrays, an initializer_list
    // and a vector.
    tabella->GetRigaList(RigaList::IdListaBase)
        .RimuoviCampi(std::data(campi), int(std::size(campi)));
}

QString TestoDatev(const KorCartella *cartella, const char *testo)
{
    // Without a document or a language module, the literal itself becomes the column title.
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    return lingua ? lingua->Translate(kContestoDatev, testo) : QString::fromLatin1(testo);
}

// Makes the field visible in the view, or adds it as a new user field.
void AggiungiCampoDatev(
    Vista &vista, const KDTabDati &tabella, const char *nomeXml, const QString &testo, int tipo)
{
    const int esistente = tabella.TrovaNcdDaNomeXml(QLatin1String(nomeXml));
    if (esistente >= 0) {
        // The table can have the column while this view lacks it, so it is added to the view
        // before being made visible.
        if (!vista.NcdExist(esistente))
            vista.AggiungiColonna(tabella.GetColonnaByNcd(esistente));
        vista.SetColonnaVisibile(esistente, true);
        return;
    }
    TipoColonna colonna(ColumnTexts(testo, QLatin1String(nomeXml), testo, QString()),
                        vista.GetNcdNuovo(),
                        TipoDefCampo(tipo));
    colonna.SetVisible(true);
    vista.AggiungiColonna(colonna);
}

// The leading integer of the text, as atoi reads it: 0 when there is none.
long long ValoreIntero(const QString &testo)
{
    const QString t = testo.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        negativo = t.at(i++) == QLatin1Char('-');
    long long valore = 0;
    for (; i < t.size() && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'); ++i) {
        // Once the value reaches 10^12 further digits are read but dropped, which keeps the
        // multiplication far from overflow: "1234567890123456" gives 1234567890123.
        if (valore < 1000000000000LL)
            valore = valore * 10 + (t.at(i).unicode() - '0');
    }
    return negativo ? -valore : valore;
}

} // namespace

// Both columns must be present; one alone counts as missing, and so does a null accounts table.
bool ContBase::HasColonneDatev() const
{
    return tabConti && tabConti->EsisteNomeXml(QStringLiteral("DatevAccount"))
           && tabConti->EsisteNomeXml(QStringLiteral("DatevAuto"));
}

int ContBase::CreaColonneDatev()
{
    if (!tabConti)
        return 0;
    if (HasColonneDatev()) {
        datiBaseConta.conColonneDatev = true;
        return 1;
    }
    const KorCartella *cartella = GetCartella();
    // This is a local copy: nothing reaches the table until SetVista and SetListaViste below store
    // it.
    Vista vista = tabConti->GetListaViste().GetVista(kVistaDatev);
    AggiungiCampoDatev(vista,
                       *tabConti,
                       "DatevAccount",
                       TestoDatev(cartella, "Datev Account"),
                       TipoDefCampo::TESTO);
    AggiungiCampoDatev(vista,
                       *tabConti,
                       "DatevAuto",
                       TestoDatev(cartella, "Datev Is Automatic"),
                       TipoDefCampo::VEROFALSO);
    ListaViste viste = tabConti->GetListaViste();
    // Columns that were just created exist only in the edited view, so they are entered in the
    // list of views before that view is stored in it.
    for (const TipoColonna &colonna : vista.GetColonne()) {
        if (!viste.NcdExist(colonna.GetNrCampoDati()))
            viste.InserisciCampo(colonna, -1);
    }
    viste.SetVista(vista);
    tabConti->SetListaViste(viste);
    tabConti->NotifyViewResetTable();
    tabConti->SetModificato(true);
    // Success is judged by looking the two names up in the table again, not by assuming that the
    // steps above worked; the flag is set only after that.
    if (!HasColonneDatev())
        return 0;
    datiBaseConta.conColonneDatev = true;
    return 1;
}

int ContBase::AggiungiColonneDatev()
{
    if (!tabConti)
        return 0;
    // The flag alone is not trusted: the columns must also be found. If they exist but the flag is
    // off, the code goes on and CreaColonneDatev just sets the flag.
    if (datiBaseConta.conColonneDatev && HasColonneDatev()) {
        m_colonneDatevAggiunte = true;
        return 1;
    }
    // The undo step is created before the structure changes and handed over afterwards, also when
    // CreaColonneDatev returns 0.
    std::unique_ptr<ListaOperazioniUndo> passo = CreaUndoStruttura({tabConti, tabCodiciIva}, true);
    const int risultato = CreaColonneDatev();
    AggiungiUndo(std::move(passo));
    m_colonneDatevAggiunte = risultato == 1;
    return risultato;
}

void ContBase::AzzeraCampiCalcolati(TipoRiga &riga)
{
    for (int ncd = kPrimoCampoCalcolato; ncd <= kUltimoCampoCalcolato; ++ncd)
        riga.CampoDatiRemove(ncd);
}

// Turns numbered sections into "*" marks. A positive number right after a "*" row is removed,
// because that row already marks the section; otherwise the number itself becomes "*". The
// sections "*", "1", "2" end up as "*", empty, "*". A row with neither a positive number nor a
// leading "*" cancels the pending mark.
void ContBase::SegnaSezioniAsterisco(KDTabDati *tabella)
{
    if (!tabella)
        return;
    constexpr int sezione = BaseColumns::CD_BASE_SECTION;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    bool dopoMarcatore = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString testo = riga.CampoDatiGetString(sezione);
        if (ValoreIntero(testo) <= 0) {
            dopoMarcatore = testo.startsWith(QLatin1Char('*'));
            continue;
        }
        if (dopoMarcatore)
            riga.CampoDatiRemove(sezione);
        else
            riga.CampoDatiSetString(sezione, QStringLiteral("*"));
        dopoMarcatore = false;
    }
}

void ContBase::RimuoviDatiIva()
{
    RimuoviDatiNonUsati(true, false);
}

void ContBase::RimuoviDatiBudgetMovimenti()
{
    RimuoviDatiNonUsati(false, true);
}

void ContBase::RimuoviDatiNonUsati(bool iva, bool quantita)
{
    // The transaction fields of both options are gathered here, so that tabMovimenti is processed
    // once.
    std::vector<int> movimenti;
    if (iva) {
        // The VAT settings go together with the VAT fields, so no default account or rounding
        // choice outlives the data it refers to.
        DatiBaseConta &d = datiBaseConta;
        d.contoIva.clear();
        d.roundingIva.clear();
        d.cc1RegIvaUsaImporto = 0;
        d.cc2RegIvaUsaImporto = 0;
        d.cc3RegIvaUsaImporto = 0;
        for (KDTabDati *conti : {tabConti, tabCategorie})
            RimuoviCampi(conti, std::initializer_list<int>{1042, 1017});
        movimenti.assign(std::begin(kCampiIvaMovimenti), std::end(kCampiIvaMovimenti));
    }
    if (quantita)
        movimenti.insert(movimenti.end(), std::begin(kCampiQuantitaMovimenti), std::end(kCampiQuantitaMovimenti));
    // Removing a set of fields gives the same rows in one pass as in several.
    if (!movimenti.empty())
        RimuoviCampi(tabMovimenti, movimenti);
    // Only the VAT fields are taken out of tabBudget; the quantity option acts on tabMovimenti
    // alone.
    if (iva)
        RimuoviCampi(tabBudget, kCampiIvaMovimenti);
}

void ContBase::RimuoviDatiIndirizzi()
{
    RimuoviCampi(tabConti, kCampiIndirizzi);
}

bool ContBase::IsContoInGruppo(const QString &conto, const QString &gruppo)
{
    if (conto.isEmpty() || gruppo.isEmpty())
        return false;
    // A code equal to the group counts as a member without any lookup, even if no row carries it.
    if (conto == gruppo)
        return true;
    int idTabella = 0;
    int riga = -1;
    if (!TrovaConto(conto, idTabella, riga) || riga < 0)
        return false;
    // The search starts at the account's own row, in the table where TrovaConto found it; a
    // negative result means the group was not reached. An empty group was refused above, so with
    // no group configured IsCliente and IsFornitore return false.
    return TrovaRigaNellaCatenaTabella(GetTabellaConti(idTabella), riga, gruppo, 1010, 1014) >= 0;
}

bool ContBase::IsCliente(const QString &conto)
{
    return IsContoInGruppo(conto, datiBaseConta.parametriClienti.csGruppo);
}

bool ContBase::IsFornitore(const QString &conto)
{
    return IsContoInGruppo(conto, datiBaseConta.parametriFornitori.csGruppo);
}
