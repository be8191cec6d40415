/*
 * Moves the rows of an old document into a new one and finishes them there. Converti picks the
 * application, walks a fixed rule table and, for each matching pair of tables, adds missing user
 * columns, builds a column map and appends the translated rows. The completion steps then work on
 * the copied rows under their new field numbers, so they have to follow the copying. Some mapped
 * fields are mere carriers that a later step resolves, so the rule table and those steps must be
 * changed together.
 */
#include "base/file/conversionever2.h"

#include "base/document/korcartella.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/cstringnumero.h"

#include <QSet>

namespace {

using A = ConversioneVer2::Applicazione;
using C = ConversioneVer2::Condizione;

constexpr int kPrimoUtente = TipoRiga::PrimoCampoUtente;
constexpr int kUltimoUtente = TipoRiga::UltimoCampoUtente;

// Each pair is old field first, new field second: {3, 1014} means old 3 becomes new 1014.
QVector<ConversioneVer2::Voce> Sempre(std::initializer_list<std::pair<int, int>> coppie)
{
    QVector<ConversioneVer2::Voce> voci;
    for (const auto &c : coppie)
        voci.append({c.first, c.second, C::Sempre});
    return voci;
}

QVector<ConversioneVer2::Voce> Unisci(std::initializer_list<QVector<ConversioneVer2::Voce>> parti)
{
    QVector<ConversioneVer2::Voce> voci;
    for (const auto &parte : parti)
        voci += parte;
    return voci;
}

QVector<ConversioneVer2::Voce> Se(C condizione, std::initializer_list<std::pair<int, int>> coppie)
{
    QVector<ConversioneVer2::Voce> voci;
    for (const auto &c : coppie)
        voci.append({c.first, c.second, condizione});
    return voci;
}

} // namespace

// The number only matters within group 100: 500 is the report, 100 to 150 inclusive is double
// entry. Group 100 with number 200 gives Nessuna, for which no rule exists, so Converti copies
// nothing and skips the recalculation.
ConversioneVer2::Applicazione ConversioneVer2::GetApplicazione(const TipoFileApp &tipo,
                                                               const ContCampo &proprieta)
{
    if (tipo.gruppo == 130) {
        return IsDichiarazioneIva(proprieta) ? A::LibroCassaDichIva : A::LibroCassa;
    }
    if (tipo.gruppo == 110)
        return A::EntrateUscite;
    if (tipo.gruppo == 100 && tipo.numero == 500)
        return A::ProspettoContabile;
    if (tipo.gruppo == 100 && tipo.numero >= 100 && tipo.numero <= 150)
        return A::PartitaDoppia;
    return A::Nessuna;
}

bool ConversioneVer2::IsDichiarazioneIva(const ContCampo &proprieta)
{
    // The byte form reaches keys up to 638 only, so the marker is looked for
    // in key 2000 and in any other key of the map.
    for (const ContCampo::Voce &voce : proprieta.Voci()) {
        if (voce.testo == QLatin1String("DICHIVA"))
            return true;
    }
    return false;
}

// The list is built on the first call and shared by reference afterwards. A field that neither its
// map nor the user range covers is lost in the copy. Some targets are provisional: for income and
// expense, old 6 lands in 1022 until CompletaEntrateUscite resolves it; for the VAT declaration,
// old 5 lands in 1016 with its sign until CompletaDichIva splits it off.
const QVector<ConversioneVer2::Regola> &ConversioneVer2::GetRegole()
{
    static const QVector<Regola> regole = {
        {A::LibroCassa,
         100,
         101,
         false,
         Sempre({{1, 1010},
                 {2, 1011},
                 {3, 1014},
                 {4, 1012},
                 {6, 1026},
                 {7, 1027},
                 {8, 1025},
                 {9, 1035}})},
        {A::LibroCassa,
         101,
         103,
         false,
         Sempre({{1, 1010},
                 {2, 1011},
                 {3, 1012},
                 {4, 1350},
                 {5, 1351},
                 {6, 1352},
                 {7, 1353},
                 {8, 1020},
                 {16, 1111}})},
        // User columns go with the rows: old 100 into new 100, old 101 into new 101.
        {A::EntrateUscite,
         100,
         100,
         false,
         Sempre({{1, 1010}, {2, 1011}, {3, 1014}, {4, 1012}, {5, 1024}, {9, 1035}})},
        {A::EntrateUscite,
         101,
         101,
         false,
         Sempre({{1, 1010}, {2, 1011}, {3, 1014}, {4, 1012}, {5, 1024}, {9, 1035}})},
        {A::EntrateUscite,
         102,
         103,
         false,
         Sempre({{1, 1010},
                 {2, 1011},
                 {3, 1012},
                 {4, 1351},
                 {5, 1357},
                 {6, 1022},
                 {7, 1350},
                 {8, 1020},
                 {20, 1111}})},
        {A::LibroCassaDichIva, 101, 110, false, Sempre({{2, 1011}, {3, 1012}, {5, 1016}})},
        {A::LibroCassaDichIva,
         100,
         103,
         false,
         Sempre({{1, 1010}, {2, 1011}, {3, 1012}, {7, 1351}, {14, 1111}, {20, 1116}})},
        {A::ProspettoContabile,
         100,
         TabellaProspetto,
         false,
         Sempre({{2, 1012}, {31, 1010}, {33, 1014}, {35, 1018}, {36, 1019}})},
        {A::PartitaDoppia,
         100,
         100,
         false,
         Unisci({Sempre({{1, 1011},
                         {2, 1012},
                         {3, 1013},
                         {4, 1015},
                         {5, 1016},
                         {11, 1035},
                         {13, 1037},
                         {18, 1010},
                         {19, 1014}}),
                 Se(C::ConValuta, {{40, 1050}, {41, 1051}}),
                 Se(C::SenzaValuta, {{7, 1024}})})},
        {A::PartitaDoppia,
         101,
         103,
         false,
         Unisci({Sempre({{1, 1010},
                         {2, 1011},
                         {3, 1012},
                         {4, 1350},
                         {5, 1351},
                         {6, 1352},
                         {7, 1020},
                         {8, 1021},
                         {25, 1015},
                         {26, 1016},
                         {27, 1017}}),
                 Se(C::ConIva, {{13, 1111}}),
                 Se(C::ConIvaListaBase, {{9, 1112}}),
                 Se(C::ConValuta, {{40, 1370}, {41, 1371}, {42, 1372}})})},
        {A::PartitaDoppia,
         110,
         105,
         true,
         Sempre({{1, 1010},
                 {2, 1011},
                 {3, 1012},
                 {4, 1013},
                 {5, 1014},
                 {6, 1015},
                 {7, 1016},
                 {8, 1017}})},
    };
    return regole;
}

// Example with the double-entry rule for old table 100: with multi-currency, 40 and 41 go to 1050
// and 1051 and old 7 has no entry; without it, 7 goes to 1024 and 40 and 41 have none. CopiaRighe
// drops a field without an entry unless it is a user field.
QHash<int, int>
ConversioneVer2::MappaColonne(const Regola &regola, bool valuta, bool iva, bool listaBase)
{
    QHash<int, int> mappa;
    for (const Voce &voce : regola.mappa) {
        bool vale = false;
        switch (voce.condizione) {
        case C::Sempre:
            vale = true;
            break;
        case C::ConValuta:
            vale = valuta;
            break;
        case C::SenzaValuta:
            vale = !valuta;
            break;
        case C::ConIva:
            vale = iva;
            break;
        // Rows of the other list get no 1112 from the copy, so RicostruisciCodiciIva, which skips
        // rows where it is empty, leaves their 1111 as copied.
        case C::ConIvaListaBase:
            vale = iva && listaBase;
            break;
        }
        if (vale)
            mappa.insert(voce.da, voce.a);
    }
    return mappa;
}

void ConversioneVer2::CopiaRighe(const RigaList &da, RigaList &a, const QHash<int, int> &mappa)
{
    for (int i = 0; i < da.Count(); ++i) {
        const TipoRiga &vecchia = da.At(i);
        TipoRiga nuova(vecchia);
        // The copy constructor brought the old fields along with the row's attributes. They are
        // emptied first because an unmapped old field would otherwise stay in the new row under
        // its old number.
        nuova.campiDati.Svuota();
        for (const ContCampo::Voce &voce : vecchia.campiDati.Voci()) {
            if (voce.colonna >= kPrimoUtente && voce.colonna <= kUltimoUtente) {
                nuova.campiDati.SetValore(voce.colonna, voce.testo);
                continue;
            }
            const auto trovato = mappa.constFind(voce.colonna);
            if (trovato != mappa.constEnd())
                nuova.campiDati.SetValore(trovato.value(), voce.testo);
        }
        if (nuova.protezione == 2)
            nuova.protezione = 0;
        // The id comes from the target list, since the old one belongs to another document's
        // numbering.
        nuova.id = a.NuovoId();
        a.AppendRiga(nuova, false);
    }
}

// A number the new table already has keeps the definition found there. Converti calls this before
// the rows are copied, so their user fields find a column.
void ConversioneVer2::AggiungiColonneUtente(const KDTabDati &vecchia, KDTabDati &nuova)
{
    const Vista &campi = vecchia.GetListaViste().GetCampi();
    for (int i = 0; i < campi.Count(); ++i) {
        const TipoColonna colonna = campi.GetColonna(i);
        const int ncd = colonna.GetNrCampoDati();
        if (ncd >= kPrimoUtente && !nuova.NcdExist(ncd))
            nuova.AggiungiCampo(colonna);
    }
}

// Without a code, the sign of the value picks the letter and is dropped from the text: "8" gives
// "A8", "-8" gives "V8". With a code, the value is appended as it stands, sign included: "X" and
// "-8" give "X-8".
QString ConversioneVer2::CodiceIva(const QString &codice, const QString &valore)
{
    if (!codice.isEmpty())
        return codice + valore;
    if (valore.startsWith(QLatin1Char('-')))
        return QStringLiteral("V") + valore.mid(1);
    return QStringLiteral("A") + valore;
}

// Reads 1112 and writes the joined code back to 1111, while 1112 stays in the row. A second run on
// the same rows would append the value again, turning "A8" into "A88", so each list must go
// through once. With codiciIva null the transactions still get their codes, but no code rows are
// made.
void ConversioneVer2::RicostruisciCodiciIva(RigaList &movimenti,
                                            RigaList *codiciIva,
                                            const ContCampo &proprieta)
{
    // Seeded with the codes already listed and extended as rows are added, so a hundred
    // transactions with the same code yield one new row.
    QSet<QString> esistenti;
    if (codiciIva) {
        for (int i = 0; i < codiciIva->Count(); ++i)
            esistenti.insert(codiciIva->At(i).CampoDatiGetString(1011));
    }
    for (int i = 0; i < movimenti.Count(); ++i) {
        TipoRiga &riga = movimenti.At(i);
        const QString valore = riga.CampoDatiGetString(1112);
        if (valore.isEmpty())
            continue;
        const QString codice = CodiceIva(riga.CampoDatiGetString(1111), valore);
        riga.CampoDatiSetString(1111, codice);
        if (!codiciIva || esistenti.contains(codice))
            continue;
        esistenti.insert(codice);
        // The sign shapes several fields of the new row. For "-8" without a code: 1011 "V8", 1016
        // "8", 1015 "X" and 1017 from property 11. For "8": 1011 "A8", 1016 "8", no 1015 and 1017
        // from property 10.
        const bool negativo = valore.startsWith(QLatin1Char('-'));
        TipoRiga nuovo;
        nuovo.CampoDatiSetString(1011, codice);
        nuovo.CampoDatiSetString(1016, negativo ? valore.mid(1) : valore);
        nuovo.CampoDatiSetString(1017, proprieta.GetValore(negativo ? 11 : 10));
        if (negativo)
            nuovo.CampoDatiSetString(1015, QStringLiteral("X"));
        if (proprieta.GetInt(12) <= 0)
            nuovo.CampoDatiSetString(1018, QStringLiteral("1"));
        nuovo.id = codiciIva->NuovoId();
        codiciIva->AppendRiga(nuovo, false);
    }
}

// A row with 1022 alone moves it to 1357 and has 1351, if filled, passed through
// ImportoSetSegnoNegativo. A row with both keeps 1357 and puts 1022 into 1350, replacing what was
// copied there. A row with 1357 alone keeps its values.
void ConversioneVer2::CompletaEntrateUscite(RigaList &movimenti)
{
    for (int i = 0; i < movimenti.Count(); ++i) {
        TipoRiga &riga = movimenti.At(i);
        // Both values are read before any change. The first branch fills 1357, and a second test
        // on the live field would then also hold and write the same value into 1350.
        const QString copiato1357 = riga.CampoDatiGetString(1357);
        const QString copiato1022 = riga.CampoDatiGetString(1022);
        if (copiato1357.isEmpty() && !copiato1022.isEmpty()) {
            riga.CampoDatiSetString(1357, copiato1022);
            const QString importo = riga.CampoDatiGetString(1351);
            if (!importo.isEmpty())
                riga.CampoDatiSetString(1351, CStringNumero::ImportoSetSegnoNegativo(importo));
        }
        if (!copiato1357.isEmpty() && !copiato1022.isEmpty())
            riga.CampoDatiSetString(1350, copiato1022);
        // 1022 carried the old column 6 this far. If it stayed, CentriCostoUsati would take it for
        // a cost centre in use.
        riga.CampoDatiRemove(1022);
    }
}

// Turns "-8" in 1016 into "8" plus the mark "1" in 1015; values without a leading minus are left
// alone.
void ConversioneVer2::CompletaDichIva(RigaList &codiciIva)
{
    for (int i = 0; i < codiciIva.Count(); ++i) {
        TipoRiga &riga = codiciIva.At(i);
        const QString valore = riga.CampoDatiGetString(1016);
        if (!valore.startsWith(QLatin1Char('-')))
            continue;
        riga.CampoDatiSetString(1016, valore.mid(1));
        riga.CampoDatiSetString(1015, QStringLiteral("1"));
    }
}

// The search for a field stops at the first row with a value. With 1020 filled in one row and 1022
// in another, in whichever list, the result is 1020, 1022.
QList<int> ConversioneVer2::CentriCostoUsati(KDTabDati &movimenti)
{
    QList<int> usati;
    for (int ncd = 1020; ncd <= 1022; ++ncd) {
        bool usato = false;
        for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
            if (usato || !movimenti.ListaEsiste(idLista))
                continue;
            const RigaList &righe = movimenti.GetRigaList(idLista);
            for (int i = 0; i < righe.Count() && !usato; ++i)
                usato = !righe.At(i).CampoDatiGetRef(ncd).isEmpty();
        }
        if (usato)
            usati.append(ncd);
    }
    return usati;
}

void ConversioneVer2::Converti(const KorCartella &vecchia,
                               const ContCampo &proprieta,
                               KorCartella &nuova)
{
    const TipoFileApp tipo(nuova.GetParametri().tipoFileGruppo,
                           nuova.GetParametri().tipoFileNumero,
                           TipoFileApp::VERSIONE_CORRENTE);
    const Applicazione applicazione = GetApplicazione(tipo, proprieta);
    const bool valuta = tipo.IsConValuta();
    const bool iva = tipo.IsConIva();
    for (const Regola &regola : GetRegole()) {
        if (regola.applicazione != applicazione || (regola.soloValuta && !valuta))
            continue;
        KDTabDati *da = vecchia.GetDataUnit(regola.tabellaVecchia);
        KDTabDati *a = nuova.GetDataUnit(regola.tabellaNuova);
        // A table missing on either side skips its rule; the others still run.
        if (!da || !a)
            continue;
        AggiungiColonneUtente(*da, *a);
        for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
            if (!da->ListaEsiste(idLista))
                continue;
            const bool listaBase = idLista == RigaList::IdListaBase;
            // The map is built per list because one condition depends on which list is being
            // copied.
            CopiaRighe(da->GetRigaList(idLista),
                       a->GetRigaList(idLista),
                       MappaColonne(regola, valuta, iva, listaBase));
        }
        a->AggiornaIndiciChiave(true);
        a->SetModificato(true);
    }

    KorAction *app = nuova.GetApplicazione();
    const auto lista = [&nuova](int id, int idLista) -> RigaList * {
        KDTabDati *t = nuova.GetDataUnit(id);
        return t ? &t->GetRigaList(idLista) : nullptr;
    };
    switch (applicazione) {
    case A::EntrateUscite:
        for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
            if (RigaList *movimenti = lista(103, idLista))
                CompletaEntrateUscite(*movimenti);
        }
        break;
    case A::LibroCassaDichIva:
        for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
            if (RigaList *codici = lista(110, idLista))
                CompletaDichIva(*codici);
        }
        break;
    case A::PartitaDoppia:
        for (const int idLista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
            if (RigaList *conti = lista(100, idLista))
                conti->TrimCampo(1011);
            // Codes from both transaction lists go to the main list of table 110. The second call
            // reads that list again, so codes added by the first are not added twice.
            if (RigaList *movimenti = lista(103, idLista))
                RicostruisciCodiciIva(*movimenti, lista(110, RigaList::IdListaBase), proprieta);
        }
        // The order matters here. RicalcolaCambiMovimenti leaves out transactions in the base
        // currency and takes multipliers from the exchange-rate table, so the base currency has to
        // be set and the table's signs turned before it runs.
        if (valuta) {
            ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
            const QString divisaBase = proprieta.GetValore(ProprietaDivisaBase);
            if (convertitore && !divisaBase.isEmpty())
                convertitore->SetDivisaBase(nuova, divisaBase);
            if (convertitore)
                convertitore->SetContiDifferenzaCambio(
                    nuova,
                    proprieta.GetValore(ProprietaContoUtiliCambio),
                    proprieta.GetValore(ProprietaContoPerditeCambio));
            // A static step, so the rate table is converted even when no converter is registered.
            if (KDTabDati *cambi = nuova.GetDataUnit(ConvertitoreFileVecchi::ID_TAB_CAMBI))
                ConvertitoreFileVecchi::ConvertiTabellaCambi(*cambi, true);
            if (convertitore)
                convertitore->RicalcolaCambiMovimenti(nuova);
        }
        break;
    default:
        break;
    }
    // Has to follow the completion steps, because CompletaEntrateUscite clears 1022 first. Of the
    // copied fields, cash book and income and expense can then bring in 1020 alone; the VAT
    // declaration maps none of the three columns.
    if (applicazione == A::LibroCassa || applicazione == A::LibroCassaDichIva
        || applicazione == A::EntrateUscite) {
        ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
        KDTabDati *movimenti = nuova.GetDataUnit(103);
        if (convertitore && movimenti) {
            const QList<int> usati = CentriCostoUsati(*movimenti);
            if (!usati.isEmpty())
                convertitore->AttivaCentriCosto(nuova, usati);
        }
    }
    // Comes last so that the recalculation sees the completed rows and settings.
    if (app && applicazione != A::Nessuna)
        app->Ricalcola();
}
