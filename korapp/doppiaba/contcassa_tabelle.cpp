/*
 * Builds the tables of an income and expense document or a cash book: accounts, categories,
 * transactions, budget and account card. Col rows describe columns and Crea turns them into column
 * definitions; the Colonne methods fill a base view, and the table methods copy that view, show or
 * hide columns in the copies and put the views into a table. A base view must be complete before
 * it is copied, as each copy starts from its state at that moment. The options in datiBaseConta
 * decide which columns and views exist. AggiungiDivisa2 works later on existing tables, adding the
 * second-currency columns and a view for them.
 */
#include "base/document/korcartella.h"
#include "base/table/basecolumns.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/vistetabelle.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/cassatext.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/apptext.h"

#include <initializer_list>

namespace {

constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;

constexpr int CENTRO = ColumnDef::FLAG_CENTRO;
constexpr int MAIUSCOLO = ColumnDef::FLAG_MAIUSCOLO;
// Two flag bits together, so the value can be or-ed with CENTRO and MAIUSCOLO.
constexpr int PROTETTA = ColumnDef::FLAG_SISTEMA | ColumnDef::FLAG_PROTETTO;

// Tells which catalogue an idTesto belongs to. The ids of both catalogues travel as plain ints, so
// a wrong pairing still compiles and picks a text from the other catalogue.
enum Testi { CONTA, CASSA };

// One column as data. The lists fill it by position, so moving or inserting a member shifts the
// values of every row, and between two int members the compiler does not notice.
struct Col
{
    // The number by which views and rows address the column. It has a meaning only within its
    // table: 1035 is the budget amount in ColonneConti but the quantity in ColonneMovimenti.
    int ncd;
    Testi testi;
    int idTesto;
    int tipo;
    int larghezza;
    int flags;
    // True for values the program computes; Crea then protects the column.
    bool calcolata;
};

TextDef Testo(Testi testi, int id)
{
    if (testi == CASSA)
        return CassaText(id);
    return ContaText(id);
}

TipoColonna Crea(const Col &c, const ParametriColonne &parametri)
{
    TipoDefCampo def(c.tipo);
    // Only numeric types take the rounding of amounts; a text field keeps its definition as
    // constructed.
    if (def.IsNumerico())
        def.arrotondamento = parametri.arrotondamentoImporti;
    TipoColonna colonna(
        ColumnTexts(Testo(c.testi, c.idTesto), parametri.langModule), c.ncd, def, c.larghezza);
    colonna.SetDiSistema(true);
    if (c.flags)
        ColumnDef::ApplicaFlags(colonna, c.flags);
    // Applied last, after the row's own flags.
    if (c.calcolata)
        colonna.SetDiSistemaProtetto(true);
    return colonna;
}

void Aggiungi(Vista &vista, const Col &c, const ParametriColonne &parametri)
{
    vista.AggiungiColonna(Crea(c, parametri));
}

void Aggiungi(Vista &vista, std::initializer_list<Col> colonne, const ParametriColonne &parametri)
{
    for (const Col &c : colonne)
        Aggiungi(vista, c, parametri);
}

void Mostra(Vista &vista, std::initializer_list<int> ncds, bool visibile = true)
{
    for (const int ncd : ncds)
        vista.SetColonnaVisibile(ncd, visibile);
}

// Works on a local copy of the column, so the new width counts only once SetColonna puts it back.
// A view without that column stays as it is.
void Larghezza(Vista &vista, int ncd, int larghezza)
{
    TipoColonna colonna = vista.GetColonnaByNcd(ncd);
    if (!colonna.IsValid())
        return;
    colonna.SetLarghezza(larghezza);
    vista.SetColonna(colonna, true);
}

using VisteTabelle::Copia;
using VisteTabelle::NuovaTabella;
using VisteTabelle::NuovaVista;

// Inserts the column after another one in the current view and every stored view.
void InserisciDopo(KDTabDati *tabella, const Col &c, int dopo, const ParametriColonne &parametri)
{
    // The list is taken out, changed and set again as a whole; a change to the local list alone
    // would not reach the table.
    ListaViste lista = tabella->GetListaViste();
    lista.InserisciCampo(Crea(c, parametri), dopo);
    tabella->SetListaViste(lista);
}

// Derives the second-currency view from view 1. With nascondiTutte it starts with nothing visible
// and shows just mostrate; otherwise it keeps the base view's columns, corrected by the two lists.
// nascoste is applied first, so a column named in both ends up shown.
void VistaDivisa2(KDTabDati *tabella,
                  std::initializer_list<int> nascoste,
                  std::initializer_list<int> mostrate,
                  bool nascondiTutte,
                  const ParametriColonne &parametri)
{
    ListaViste lista = tabella->GetListaViste();
    Vista vista = lista.GetVista(1);
    vista.SetNrVista(ContCassa::VISTA_DIVISA2);
    vista.SetNomi(ColumnTexts(ContaText(ContaText::CONTI_VISTA_DIVISA2), parametri.langModule),
                  true);
    if (nascondiTutte)
        vista.NascondiTutteColonne(true);
    Mostra(vista, nascoste, false);
    Mostra(vista, mostrate);
    // Read before SetVista, which replaces the working view and would lose the number to go back
    // to.
    const int corrente = lista.GetVista().GetNrVista();
    lista.SetVista(vista);
    // SetVista makes the view the working copy: give the current one back.
    lista.SetVista(lista.GetVista(corrente));
    lista.SetVistaCorrente(corrente);
    tabella->SetListaViste(lista);
}

} // namespace

// Fills a view for the accounts table or, with another id, for the categories table. Both use the
// same column numbers, with 1011 holding the account in one and the category in the other, so
// CreaTabellaConti can give them the same keys and view definitions.
void ContCassa::ColonneConti(Vista &vista, int idTabella) const
{
    const ParametriColonne p = GetParametriColonne();
    const bool conti = idTabella == ID_TAB_CONTI;
    // A document without income and expense accounts is treated as a cash book.
    const bool cassa = !datiBaseConta.conEntrateUscite;
    const int maiuscolo = datiBaseConta.conContiMinuscolo ? 0 : MAIUSCOLO;
    // Applies to the group columns 1010 and 1014 of a cash book's accounts table; its categories
    // table keeps them unprotected.
    const int protettaCassa = (cassa && conti) ? PROTETTA : 0;
    AggiungiColonneSistema(vista, p.langModule);
    // clang-format off
    Aggiungi(vista, {1010, CONTA, ContaText::CD_CONTI_ID_GRUPPO, T, 130, maiuscolo | protettaCassa, false}, p);
    if (conti)
        Aggiungi(vista, {1011, CONTA, ContaText::CD_CONTI_ID_CONTO, T, 130, maiuscolo, false}, p);
    else
        Aggiungi(vista, {1011, CASSA, CassaText::CD_CONTI_CAT, T, 130, maiuscolo, false}, p);
    // Column 1350 is added only to the categories table of a cash book, though the visibility
    // lists name it for both tables.
    if (cassa && !conti)
        Aggiungi(vista, {1350, CASSA, CassaText::CD_CONTI_ID_CONTO_DOPPIA, T, 130, maiuscolo, false}, p);
    Aggiungi(vista, {1012, CONTA, ContaText::CD_CONTI_DES, T, 600, 0, false}, p);
    {
        // This column comes ready made from BaseColumns and does not pass through Crea, so the
        // system mark is set here.
        TipoColonna note = BaseColumns::createBaseColumn(BaseColumns::CD_BASE_NOTES, p);
        note.SetDiSistema(true);
        vista.AggiungiColonna(note);
    }
    Aggiungi(vista, {1021, CONTA, ContaText::CD_CONTI_DISABLE, N, 100, ColumnDef::FLAG_DECIMALI_0, false}, p);
    if (datiBaseConta.conIva) {
        Aggiungi(vista, {
            {1042, CONTA, ContaText::CD_CONTI_CODIVA, T, 125, 0, false},
            {1017, CONTA, ContaText::CD_CONTI_RAGR_GRVAT, T, 150, CENTRO, false},
        }, p);
    }
    Aggiungi(vista, {
        {1040, CONTA, ContaText::CD_CONTI_NUMERO_IVA, T, 250, 0, false},
        {1041, CONTA, ContaText::CD_CONTI_NUMERO_FISCALE, T, 250, 0, false},
        {1014, CONTA, ContaText::CD_CONTI_RAGR_GR0, T, 120, CENTRO | maiuscolo | protettaCassa, false},
        {1015, CONTA, ContaText::CD_CONTI_RAGR_GR1, T, 120, CENTRO | maiuscolo, false},
    }, p);
    // Categories get no opening balance, so 1024 is absent from their table.
    if (conti)
        Aggiungi(vista, {1024, CONTA, ContaText::CD_CONTI_IMP_APER, I, 250, 0, false}, p);
    // With a budget table, column 1035 counts as computed and Crea protects it; without one it is
    // not protected.
    const bool budget = datiBaseConta.conTabBudget;
    Aggiungi(vista, {
        {1026, CASSA, CassaText::CD_CONTI_IMP_ENTRATE, I, 200, 0, true},
        {1027, CASSA, CassaText::CD_CONTI_IMP_USCITE, I, 200, 0, true},
        {1025, CONTA, ContaText::CD_CONTI_IMP_SALDO, I, 200, 0, true},
        {1035, CONTA, ContaText::CD_CONTI_IMP_BUDGET_IMP, I, 200, 0, budget},
        {1036, CONTA, ContaText::CD_CONTI_IMP_BUDGET_DIFF, I, 200, 0, true},
        {1037, CONTA, ContaText::CD_CONTI_IMP_PREC, I, 250, 0, false},
        {1038, CONTA, ContaText::CD_CONTI_IMP_PREC_DIFF, I, 250, 0, true},
        {1039, CONTA, ContaText::CD_CONTI_IMP_PREC_BUDGET, I, 250, 0, false},
        {1030, CONTA, ContaText::CD_CONTI_IMP_PERIODO_INIZIO, I, 250, 0, true},
        {1031, CASSA, CassaText::CD_CONTI_IMP_PERIODO_ENTRATE, I, 250, 0, true},
        {1032, CASSA, CassaText::CD_CONTI_IMP_PERIODO_USCITE, I, 250, 0, true},
        {1034, CONTA, ContaText::CD_CONTI_IMP_PERIODO_FINEMOV, I, 250, 0, true},
        {1033, CONTA, ContaText::CD_CONTI_IMP_PERIODO_FINESALDO, I, 250, 0, true},
    }, p);
    // clang-format on
    if (conti && datiBaseConta.conEntrateUscite && datiBaseConta.conIndirizziInTabConti)
        CreaColonneIndirizzi(vista);
    // Hidden until a view shows them.
    Mostra(vista, {1350, 103, 1042, 1017, 1040, 1041, 1015, 1035, 1036, 1037, 1038, 1039}, false);
    // No view built in CreaTabellaConti turns these period columns on again.
    Mostra(vista, {1030, 1031, 1032, 1034, 1033}, false);
    // False in one case only, the accounts table of a cash book; the other three combinations show
    // column 4.
    const bool sezione = datiBaseConta.conEntrateUscite || !conti;
    vista.SetColonnaVisibile(4, sezione);
}

// Builds the accounts or the categories table from one base view. ColonneConti has to run before
// the first Copia; after that each view states only how it differs from the base.
std::unique_ptr<KDTabDati> ContCassa::CreaTabellaConti(int idTabella) const
{
    const ParametriColonne p = GetParametriColonne();
    const bool conti = idTabella == ID_TAB_CONTI;
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    ColonneConti(base, idTabella);

    // The budget and prior-year views trade the income, expense and group columns for two columns
    // that ColonneConti left hidden: 1035 and 1036 here, 1037 and 1038 in the next view.
    Vista budget = Copia(base, 13, ContaText(ContaText::CONTI_VISTA_BUDGET), p);
    Mostra(budget, {1026, 1027, 1010, 1014}, false);
    Mostra(budget, {1035, 1036});
    Vista prec = Copia(base, 14, ContaText(ContaText::CONTI_VISTA_PREC), p);
    Mostra(prec, {1026, 1027, 1010, 1014}, false);
    Mostra(prec, {1037, 1038});
    Vista varia = Copia(base, 18, ContaText(ContaText::CONTI_VISTA_VARIA), p);
    Mostra(varia, {103});
    if (datiBaseConta.conIva)
        Mostra(varia, {1042, 1040, 1041, 1017});
    Mostra(varia, {1024, 1025, 1026, 1027, 1014}, false);
    Mostra(varia, {1350});
    Vista stampa = Copia(base, 16, ContaText(ContaText::CONTI_VISTA_STAMPA), p);
    Mostra(stampa, {1010, 1014, 1024, 1026, 1027}, false);
    // With five columns hidden for printing, the description grows from 600 to 900 and the balance
    // from 200 to 320.
    Larghezza(stampa, 1012, 900);
    Larghezza(stampa, 1025, 320);
    QVector<Vista> viste{base, budget, prec, varia, stampa};
    if (datiBaseConta.conEntrateUscite && datiBaseConta.conIndirizziInTabConti) {
        Vista indirizzi = Copia(base, 21, ContaText(ContaText::CONTI_VISTA_INDIRIZZI), p);
        // ColonneConti adds the address columns to the accounts table only, so for categories they
        // are added to this view.
        if (!conti)
            CreaColonneIndirizzi(indirizzi);
        ImpostaVistaIndirizzi(indirizzi);
        viste.append(indirizzi);
    }

    auto tabella =
        NuovaTabella(GetCartella(),
                     idTabella,
                     ContaText(conti ? ContaText::CONTI_NOMETAB : ContaText::CAT_NOMETAB),
                     p,
                     viste);
    // The first key is the account or category code, the second the group.
    tabella->SetNcdChiave1(1011);
    tabella->SetNcdChiave2(1010);
    tabella->SetOrdine(conti ? 1 : 2);
    if (conti && !datiBaseConta.conEntrateUscite) {
        // One translated text holds code and description separated by a semicolon: "Cash;Cash on
        // hand" gives "Cash" for 1011 and "Cash on hand" for 1012. Without a semicolon the
        // description stays empty.
        const QString testo =
            CassaText(CassaText::CONTI_CONTOCASSA)
                .GetText(GetCartella() ? GetCartella()->GetLangModule() : nullptr);
        TipoRiga cassa;
        // This value is the same in every language, unlike the code and description below.
        cassa.CampoDatiSetString(2, QStringLiteral("ACCOUNT"));
        cassa.CampoDatiSetString(1011, testo.section(QLatin1Char(';'), 0, 0));
        cassa.CampoDatiSetString(1012, testo.section(QLatin1Char(';'), 1, 1));
        RigaList righe;
        righe.idLista = RigaList::IdListaBase;
        // A new cash book starts with three rows: an empty one, the cash account, an empty one.
        righe.AppendRiga(TipoRiga(), true);
        righe.AppendRiga(cassa, true);
        righe.AppendRiga(TipoRiga(), true);
        tabella->SetRighe(righe);
    } else {
        tabella->AggiungiRigaVuota();
    }
    return tabella;
}

// Shared by transactions, budget and account card. conSaldo adds the balance 1353. budget adds the
// formula 1066 and the total 1064, brings the quantity columns even when the document does not use
// them, and leaves out the columns of CreaColonneBlocco.
void ContCassa::ColonneMovimenti(Vista &vista, bool conSaldo, bool budget) const
{
    const ParametriColonne p = GetParametriColonne();
    const int maiuscolo = datiBaseConta.conContiMinuscolo ? 0 : MAIUSCOLO;
    CreaColonneMovimentiBase(vista, budget);
    if (datiBaseConta.conColonneQuantita || budget) {
        vista.AggiungiColonna(
            ContColumns::GetTipoColonna(1035, ContColumns::CD_GENERAL_ITEM_QUANTITY, p));
        vista.AggiungiColonna(
            ContColumns::GetTipoColonna(1036, ContColumns::CD_GENERAL_ITEM_UNITREF, p));
        vista.AggiungiColonna(
            ContColumns::GetTipoColonna(1037, ContColumns::CD_GENERAL_ITEM_UNITPRICE, p));
    }
    // clang-format off
    if (budget)
        Aggiungi(vista, {1066, CONTA, ContaText::CD_MOV_BUDGET_FORMULA, T, 300, 0, false}, p);
    Aggiungi(vista, {
        {1351, CASSA, CassaText::CD_MOV_IMP_ENTRATE, I, 220, 0, false},
        {1352, CASSA, CassaText::CD_MOV_IMP_USCITE, I, 220, 0, false},
    }, p);
    // With income and expense accounts a row has an account (1357) besides its category (1350); a
    // cash book has the category alone.
    if (datiBaseConta.conEntrateUscite)
        Aggiungi(vista, {
            {1357, CASSA, CassaText::CD_MOV_CONTO, T, 170, maiuscolo, false},
            {1358, CASSA, CassaText::CD_MOV_CONTO_DES, T, 300, 0, true},
        }, p);
    Aggiungi(vista, {
        {1350, CASSA, CassaText::CD_MOV_CAT, T, 170, maiuscolo, false},
        {1356, CASSA, CassaText::CD_MOV_CAT_DES, T, 300, 0, true},
        {1364, CASSA, CassaText::CD_MOV_CONTO_SELECTED, T, 150, maiuscolo, true},
    }, p);
    if (budget)
        Aggiungi(vista, {1064, CONTA, ContaText::CD_MOV_BUDGET_AMOUNT_TOTAL, I, 0, 0, true}, p);
    if (conSaldo)
        Aggiungi(vista, {1353, CASSA, CassaText::CD_MOV_IMP_SALDO, I, 200, 0, true}, p);
    // clang-format on
    Mostra(vista, {1356, 1364, 1064, 1066}, false);
    if (datiBaseConta.conIva)
        CreaColonneIvaMovimenti(vista);
    CreaColonneCentriCosto(vista);
    CreaColonneScadenze(vista);
    if (!budget)
        CreaColonneBlocco(vista);
}

// Adds no column: it only hides the category, the two amounts and the balance in the view it is
// given.
void ContCassa::ColonneIva(Vista &vista) const
{
    Mostra(vista, {1350, 1351, 1352, 1353}, false);
}

std::unique_ptr<KDTabDati> ContCassa::CreaTabMovimenti() const
{
    const ParametriColonne p = GetParametriColonne();
    const bool iva = datiBaseConta.conIva;
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    ColonneMovimenti(base, !datiBaseConta.conEntrateUscite, false);
    // Done before the copies below, so they start with the short VAT layout or, without VAT, with
    // the category description visible.
    if (iva)
        ImpostaVistaIva(base, VISTAIVA_MINIMA);
    else
        Mostra(base, {1356});
    QVector<Vista> viste{base};
    if (iva) {
        Vista completa = Copia(base, 13, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), p);
        Mostra(completa, {1353}, false);
        ImpostaVistaIva(completa, VISTAIVA_COMPLETA);
        viste.append(completa);
    }
    Vista cc = Copia(base, 16, ContaText(ContaText::MOV_NOMEVISTA_CC), p);
    Mostra(cc, {1020, 1021, 1022});
    Vista scad = Copia(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), p);
    Mostra(scad, {1031, 1016});
    Vista blocco = Copia(base, 15, ContaText(ContaText::MOV_NOMEVISTA_BLOCCO), p);
    Mostra(blocco, {1050, 1052, 1051});
    viste << cc << scad << blocco;
    auto tabella =
        NuovaTabella(GetCartella(), ID_TAB_MOVIMENTI, ContaText(ContaText::MOV_NOMETAB), p, viste);
    tabella->SetOrdine(3);
    tabella->AggiungiRigaVuota();
    return tabella;
}

std::unique_ptr<KDTabDati> ContCassa::CreaTabBudget() const
{
    const ParametriColonne p = GetParametriColonne();
    const bool iva = datiBaseConta.conIva;
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    // Asks for the budget columns and no balance; the quantity columns are then present in any
    // document, as the formula view expects.
    ColonneMovimenti(base, false, true);
    if (iva)
        ImpostaVistaIva(base, VISTAIVA_MINIMA);
    Mostra(base, {1064});
    QVector<Vista> viste{base};
    if (iva) {
        Vista completa = Copia(base, 13, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), p);
        ImpostaVistaIva(completa, VISTAIVA_COMPLETA);
        viste.append(completa);
    }
    Vista cc = Copia(base, 16, ContaText(ContaText::MOV_NOMEVISTA_CC), p);
    Mostra(cc, {1020, 1021, 1022});
    Vista formula = Copia(base, 20, ContaText(ContaText::MOV_NOMEVISTA_FORMULA), p);
    Mostra(formula, {1035, 1036, 1037, 1066, 1064});
    viste << cc << formula;
    auto tabella =
        NuovaTabella(GetCartella(), ID_TAB_BUDGET, ContaText(ContaText::BUDGET_NOMETAB), p, viste);
    tabella->SetOrdine(4);
    tabella->AggiungiRigaVuota();
    return tabella;
}

// Always has the balance column, also where the transactions table lacks it. The VAT columns get
// view 14 to themselves instead of being set up in the base view.
std::unique_ptr<KDTabDati> ContCassa::CreaTabSchedaConto() const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    ColonneMovimenti(base, true, false);
    QVector<Vista> viste{base};
    if (datiBaseConta.conIva) {
        Vista iva = Copia(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), p);
        ImpostaVistaIva(iva, VISTAIVA_MINIMA);
        viste.append(iva);
    }
    Vista cc = Copia(base, 16, ContaText(ContaText::MOV_NOMEVISTA_CC), p);
    Mostra(cc, {1020, 1021, 1022});
    Vista scad = Copia(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), p);
    Mostra(scad, {1031, 1016});
    viste << cc << scad;
    auto tabella = NuovaTabella(GetCartella(),
                                ID_TAB_SCHEDACONTO,
                                ContaText(ContaText::SCHEDACONTOECATEGORIE_NOMETAB),
                                p,
                                viste);
    tabella->SetOrdine(30);
    // The rows of the card are not stored with the document, and unlike the other tables it starts
    // without an empty row.
    tabella->SetSalvaDati(false);
    return tabella;
}

// Takes effect once: column 1055 in the accounts table shows that the work is done, and a second
// call returns before touching anything. The other three tables may be null, so each is tested
// before use.
void ContCassa::AggiungiDivisa2()
{
    if (tabConti == nullptr || tabConti->NcdExist(1055))
        return;
    const ParametriColonne p = GetParametriColonne();
    KDTabDati *const tabelle[] = {tabConti, tabCategorie, tabMovimenti, tabSchedaConto};
    // Views are told before the first insertion and again after the last one, so they do not read
    // a half-changed table. The early return stands before this pair, which keeps begin and end
    // matched.
    for (KDTabDati *t : tabelle)
        if (t)
            t->NotifyViewBeginResetTable();

    // clang-format off
    InserisciDopo(tabConti, {1055, CONTA, ContaText::CD_CONTI_IMP_APER_DIVISA2, I, 250, 0, true}, 1024, p);
    for (KDTabDati *t : {tabConti, tabCategorie}) {
        if (!t)
            continue;
        // Each insertion is anchored on the one before, giving 1038, 1056, 1057, 1058. In another
        // sequence an anchor would not exist yet.
        InserisciDopo(t, {1056, CASSA, CassaText::CD_CONTI_IMP_ENTRATE_DIVISA2, I, 250, 0, true}, 1038, p);
        InserisciDopo(t, {1057, CASSA, CassaText::CD_CONTI_IMP_USCITE_DIVISA2, I, 250, 0, true}, 1056, p);
        InserisciDopo(t, {1058, CONTA, ContaText::CD_CONTI_IMP_SALDO_DIVISA2, I, 250, 0, true}, 1057, p);
    }
    // Must follow the insertions, because the new view is a copy of view 1 and needs the columns
    // in it.
    VistaDivisa2(tabConti, {}, {1011, 1012, 1055, 1057, 1056, 1058}, true, p);
    if (tabCategorie)
        VistaDivisa2(tabCategorie, {}, {1011, 1012, 1057, 1056, 1058}, true, p);
    for (KDTabDati *t : {tabMovimenti, tabSchedaConto}) {
        if (!t)
            continue;
        InserisciDopo(t, {1360, CASSA, CassaText::CD_MOV_IMP_CONTO_DIVISA2, I, 220, 0, false}, 1352, p);
        // The transactions table of an income and expense document has no 1353, so it gets no
        // second-currency balance either.
        if (t->NcdExist(1353))
            InserisciDopo(t, {1361, CASSA, CassaText::CD_MOV_IMP_SALDO_DIVISA2, I, 220, 0, true}, 1353, p);
    }
    // clang-format on
    if (tabSchedaConto)
        VistaDivisa2(tabSchedaConto, {1351, 1352, 1353}, {1360, 1361}, false, p);

    for (KDTabDati *t : tabelle)
        if (t)
            t->NotifyViewEndResetTable();
    tabConti->SetModificato(true);
    if (tabCategorie)
        tabCategorie->SetModificato(true);
    if (GetCartella())
        GetCartella()->AggiornaApplicazione();
}
