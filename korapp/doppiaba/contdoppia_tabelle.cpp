/*
 * Builds the columns, views and fixed rows of a double-entry document's tables, plus the view
 * behind the VAT summary. The CreaTab methods fill a base view, derive further views from it with
 * Copia, adjust column visibility on copies and pass the list to NuovaTabella, so columns have to
 * be in the base before the first copy is taken. CreaVistaMovimenti is the shared root of
 * transactions, budget, account card and VAT summary, and a change there reaches all four. Columns
 * are addressed by number throughout, and options in datiBaseConta decide whether some of them are
 * shown.
 */
#include "base/document/korcartella.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/contatextcambi.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/vistetabelle.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/apptext.h"

#include <initializer_list>

namespace {

// Short aliases let the column lists below read as tables; T is also what Aggiungi compares
// against to pick the columns that can be forced to upper case.
constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;
constexpr int B = TipoDefCampo::VEROFALSO;

// Tells Testo which text class resolves a column's idTesto. The id is a plain int, so nothing
// checks the pairing: a DoppiaText id marked CONTA would be looked up in ContaText.
enum Tabella { CONTA, DOPPIA };

// One entry of a column list. The lists fill it by position, so the member order must not change;
// an entry that stops at larghezza gets flags 0, which Aggiungi takes as nothing to apply.
struct Col
{
    // Column number, meaningful within one table only: 1021 is the disable column of the accounts,
    // while in the transactions it is one of the columns shown by the cost centre view.
    int ncd;
    Tabella tabella;
    int idTesto;
    int tipo;
    int larghezza;
    int flags = 0; // ColumnDef flags
};

// Rates keep the 12 decimals of computed rates, not the amounts' decimals.
constexpr int TASSO = ColumnDef::FLAG_DECIMALI_12;

TextDef Testo(Tabella tabella, int id)
{
    if (tabella == DOPPIA)
        return DoppiaText(id);
    return ContaText(id);
}

// Adds the columns in list order, so successive calls on one view continue the sequence. Since
// maiuscolo holds for a whole call, a view that mixes both cases needs several calls, as in
// CreaColonneConti.
void Aggiungi(Vista &vista,
              std::initializer_list<Col> colonne,
              const ParametriColonne &parametri,
              bool maiuscolo = false)
{
    for (const Col &c : colonne) {
        TipoDefCampo def(c.tipo);
        // Numeric types take the document's amount rounding, set before def goes into the column
        // constructor; flags such as TASSO are applied afterwards, on the finished column.
        if (def.IsNumerico())
            def.arrotondamento = parametri.arrotondamentoImporti;
        TipoColonna colonna(ColumnTexts(Testo(c.tabella, c.idTesto), parametri.langModule),
                            c.ncd,
                            def,
                            c.larghezza);
        colonna.SetDiSistema(true);
        if (c.flags != 0)
            ColumnDef::ApplicaFlags(colonna, c.flags);
        // Only text columns are affected, so a list passed with maiuscolo true may also hold
        // numbers or amounts.
        if (maiuscolo && c.tipo == T)
            ColumnDef::ApplicaFlags(colonna, ColumnDef::FLAG_MAIUSCOLO);
        vista.AggiungiColonna(colonna);
    }
}

using VisteTabelle::Copia;
using VisteTabelle::NuovaTabella;
using VisteTabelle::NuovaVista;

// A predefined row of the totals table: gruppo is its own code, written to field 1010, and gr the
// code of the group it belongs to, written to 1014. An empty gr marks a row without a parent.
struct RigaTotaliFissa
{
    const char *gruppo;
    int idDescrizione;
    const char *gr;
};

// Rows form a small tree: 1 and 2 belong to 01, 3 and 4 to 02, and 01 and 02 to 00. Each non-empty
// gr must appear as a gruppo here. The entries must also match NUMERO_RIGHE_TOTALI: too many do
// not compile, while too few leave null pointers that CreaTabTotali would dereference through gr.
const RigaTotaliFissa kRigheTotali[ContDoppia::NUMERO_RIGHE_TOTALI] = {
    {"1", DoppiaText::TOT_TEID1DES, "01"},
    {"2", DoppiaText::TOT_TEID2DES, "01"},
    {"01", DoppiaText::TOT_TEIDUT1DES, "00"},
    {"3", DoppiaText::TOT_TEID3DES, "02"},
    {"4", DoppiaText::TOT_TEID4DES, "02"},
    {"02", DoppiaText::TOT_TEIDUT2DES, "00"},
    {"00", DoppiaText::TOT_TEIDDIFFDES, ""},
    {"5", DoppiaText::TOT_TEID5DES, ""},
    {"6", DoppiaText::TOT_TEID6DES, ""},
    {"7", DoppiaText::TOT_TEID7DES, ""},
    {"8", DoppiaText::TOT_TEID8DES, ""},
    {"9", DoppiaText::TOT_TEID9DES, ""},
};

} // namespace

// The columns are split over four Aggiungi calls only because the upper-case rule differs between
// them; merging or reordering the calls would change either the case handling or the column
// sequence.
void ContDoppia::CreaColonneConti(Vista &vista) const
{
    const ParametriColonne p = GetParametriColonne();
    // The option permits lower case, hence the negation: with conContiMinuscolo false, group,
    // account and GR columns are flagged as upper case.
    const bool maiuscolo = !datiBaseConta.conContiMinuscolo;
    // clang-format off
    Aggiungi(vista, {
        {1010, CONTA, ContaText::CD_CONTI_ID_GRUPPO, T, 100},
        {1011, CONTA, ContaText::CD_CONTI_ID_CONTO, T, 125},
    }, p, maiuscolo);
    // Descriptions, VAT data and the class keep the case in which they are typed, whatever the
    // option says.
    Aggiungi(vista, {
        {1012, CONTA, ContaText::CD_CONTI_DES, T, 600},
        {1021, CONTA, ContaText::CD_CONTI_DISABLE, N, 100},
        {1062, CONTA, ContaText::CD_CONTI_CONTO_DIFFCAMBIO, T, 250},
        {1042, CONTA, ContaText::CD_CONTI_CODIVA, T, 125},
        {1017, CONTA, ContaText::CD_CONTI_RAGR_GRVAT, T, 150},
        {1040, CONTA, ContaText::CD_CONTI_NUMERO_IVA, T, 250},
        {1041, CONTA, ContaText::CD_CONTI_NUMERO_FISCALE, T, 250},
        {1013, CONTA, ContaText::CD_CONTI_RAGR_CLASSE, T, 120},
    }, p);
    // These grouping codes follow the same case rule as the group and account ids in 1010 and
    // 1011.
    Aggiungi(vista, {
        {1014, CONTA, ContaText::CD_CONTI_RAGR_GR0, T, 120},
        {1015, CONTA, ContaText::CD_CONTI_RAGR_GR1, T, 120},
        {1016, CONTA, ContaText::CD_CONTI_RAGR_GR2, T, 120},
    }, p, maiuscolo);
    Aggiungi(vista, {
        {1050, CONTA, ContaText::CD_CONTI_SIGLA_DIVISA, T, 100},
        {1051, CONTA, ContaText::CD_CONTI_IMP_APER_DIVISA, I, 250},
        {1024, CONTA, ContaText::CD_CONTI_IMP_APER, I, 250},
        {1026, DOPPIA, DoppiaText::CD_CONTI_IMP_DARE, I, 250},
        {1027, DOPPIA, DoppiaText::CD_CONTI_IMP_AVERE, I, 250},
        {1060, CONTA, ContaText::CD_CONTI_IMP_MOV_POSITIVO_DIVISA, I, 250},
        {1061, CONTA, ContaText::CD_CONTI_IMP_MOV_NEGATIVO_DIVISA, I, 250},
        {1052, CONTA, ContaText::CD_CONTI_IMP_SALDO_DIVISA, I, 250},
        {1025, CONTA, ContaText::CD_CONTI_IMP_SALDO, I, 250},
        {1053, CONTA, ContaText::CD_CONTI_IMP_SALDO_CALCOLATO, I, 250},
        {1054, CONTA, ContaText::CD_CONTI_IMP_DIFFCAMBIO, I, 250},
        {1055, CONTA, ContaText::CD_CONTI_IMP_APER_DIVISA2, I, 250},
        {1056, DOPPIA, DoppiaText::CD_CONTI_IMP_DARE_DIVISA2, I, 250},
        {1057, DOPPIA, DoppiaText::CD_CONTI_IMP_AVERE_DIVISA2, I, 250},
        {1058, CONTA, ContaText::CD_CONTI_IMP_SALDO_DIVISA2, I, 250},
        {1059, CONTA, ContaText::CD_CONTI_IMP_SALDO_CALCOLATO_DIVISA2, I, 250},
        {1035, CONTA, ContaText::CD_CONTI_IMP_BUDGET_IMP, I, 250},
        {1036, CONTA, ContaText::CD_CONTI_IMP_BUDGET_DIFF, I, 250},
        {1037, CONTA, ContaText::CD_CONTI_IMP_PREC, I, 250},
        {1038, CONTA, ContaText::CD_CONTI_IMP_PREC_DIFF, I, 250},
        {1039, CONTA, ContaText::CD_CONTI_IMP_PREC_BUDGET, I, 250},
        {1030, CONTA, ContaText::CD_CONTI_IMP_PERIODO_INIZIO, I, 250},
        {1031, DOPPIA, DoppiaText::CD_CONTI_IMP_PERIODO_DARE, I, 250},
        {1032, DOPPIA, DoppiaText::CD_CONTI_IMP_PERIODO_AVERE, I, 250},
        {1034, CONTA, ContaText::CD_CONTI_IMP_PERIODO_FINEMOV, I, 250},
        {1033, CONTA, ContaText::CD_CONTI_IMP_PERIODO_FINESALDO, I, 250},
    }, p);
    // clang-format on
    const bool budget = datiBaseConta.conTabBudget;
    // Budget columns are created in any case and merely hidden without the budget table, so the
    // set of column numbers does not depend on the option. The previous-year columns 1037 and 1038
    // are not touched.
    for (int ncd : {1035, 1036, 1039})
        vista.SetColonnaVisibile(ncd, budget);
}

// Adds the debit and credit side of a transaction to a view that already holds the base columns.
// It runs before any Copia, so the visibility set here is the starting point for the derived
// views.
void ContDoppia::CreaColonneMovimentiDoppia(Vista &vista) const
{
    const ParametriColonne p = GetParametriColonne();
    // clang-format off
    Aggiungi(vista, {
        {1350, DOPPIA, DoppiaText::CD_MOV_CD, T, 140},
        {1356, DOPPIA, DoppiaText::CD_MOV_CD_DES, T, 300},
        {1351, DOPPIA, DoppiaText::CD_MOV_CA, T, 140},
        {1357, DOPPIA, DoppiaText::CD_MOV_CA_DES, T, 300},
        {1067, CONTA, ContaText::CD_MOV_BUDGET_FORMULA_CURRENCY, T, 300},
        {1371, DOPPIA, DoppiaText::CD_MOV_IMP_DIVISA, I, 220},
        {1370, DOPPIA, DoppiaText::CD_MOV_SIGLA_DIVISA, T, 100},
        {1372, DOPPIA, DoppiaText::CD_MOV_CAMBIO, N, 220, TASSO},
        {1373, DOPPIA, DoppiaText::CD_MOV_CAMBIO_MOLT, N, 200, TASSO},
        {1066, CONTA, ContaText::CD_MOV_BUDGET_FORMULA, T, 300},
        {1352, DOPPIA, DoppiaText::CD_MOV_IMPORTO, I, 220},
        {1065, CONTA, ContaText::CD_MOV_BUDGET_AMOUNT_TOTAL_CURRENCY, I, 0},
        {1064, CONTA, ContaText::CD_MOV_BUDGET_AMOUNT_TOTAL, I, 0},
    }, p);
    // clang-format on
    const bool divise = datiBaseConta.conMultiDivisa;
    // Without multi-currency the currency columns stay defined but hidden, and can still be
    // addressed by number.
    for (int ncd : {1371, 1370, 1372, 1373, 1065, 1067})
        vista.SetColonnaVisibile(ncd, divise);
    // Hidden whatever the options are; CreaTabBudget shows 1066 again in its formula view.
    for (int ncd : {1356, 1357, 1066, 1064})
        vista.SetColonnaVisibile(ncd, false);
}

std::unique_ptr<KDTabDati> ContDoppia::CreaTabConti() const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    CreaColonneConti(base);
    QVector<Vista> viste{base};
    // View 1 is the base, so derived views count from 2 in the order of their text ids. Inserting
    // or reordering ids within the loop's range renumbers the views that follow.
    int nr = 2;
    for (int id = ContaText::CONTI_VISTA_MOVIMENTO; id <= ContaText::CONTI_VISTA_BUDGET_TOTALI;
         ++id) {
        // The addresses view is built separately below. As nr advances only inside this branch,
        // skipping it leaves no gap in the numbers.
        if (id != ContaText::CONTI_VISTA_INDIRIZZI)
            viste.append(Copia(base, nr++, ContaText(id), p));
    }
    // Fixed number outside the running sequence: the loop may use 2 to 17 before it would collide
    // with 18. The address columns are added to this copy only, so the other account views do not
    // get them.
    Vista indirizzi = Copia(base, 18, ContaText(ContaText::CONTI_VISTA_INDIRIZZI), p);
    CreaColonneIndirizzi(indirizzi);
    ImpostaVistaIndirizzi(indirizzi);
    viste.append(indirizzi);
    auto tabella =
        NuovaTabella(GetCartella(), ID_TAB_CONTI, ContaText(ContaText::CONTI_NOMETAB), p, viste);
    // The account id is the first key and the group id the second.
    tabella->SetNcdChiave1(1011);
    tabella->SetNcdChiave2(1010);
    tabella->AggiungiRigaVuota();
    return tabella;
}

// Common column set of every table built on transactions. The order of the calls fixes the column
// sequence, and callers append their own columns to the returned view before copying it.
Vista ContDoppia::CreaVistaMovimenti(bool budget) const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    CreaColonneMovimentiBase(base, budget);
    CreaColonneMovimentiDoppia(base);
    CreaColonneIvaMovimenti(base);
    CreaColonneCentriCosto(base);
    CreaColonneScadenze(base);
    // The budget gets no blocco columns, which is why CreaTabBudget has no counterpart to the
    // blocco view of CreaTabMovimenti.
    if (!budget)
        CreaColonneBlocco(base);
    return base;
}

// Each special view is the base with a few more columns shown. View numbers keep their role across
// tables: 14 is the VAT view and 11 the cost centre view here, in the budget and in the account
// card, so a number should not be reused for another purpose.
std::unique_ptr<KDTabDati> ContDoppia::CreaTabMovimenti() const
{
    const ParametriColonne p = GetParametriColonne();
    const Vista base = CreaVistaMovimenti(false);
    Vista iva = Copia(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), p);
    ImpostaVistaIva(iva, VISTAIVA_COMPLETA);
    Vista cc = Copia(base, 11, ContaText(ContaText::MOV_NOMEVISTA_CC), p);
    for (int ncd : {1020, 1021, 1022})
        cc.SetColonnaVisibile(ncd, true);
    Vista scad = Copia(base, 17, ContaText(ContaText::MOV_NOMEVISTA_SCAD), p);
    scad.SetColonnaVisibile(1016, true);
    scad.SetColonnaVisibile(1017, true);
    Vista blocco = Copia(base, 19, ContaText(ContaText::MOV_NOMEVISTA_BLOCCO), p);
    for (int ncd : {1050, 1052, 1051, 1053})
        blocco.SetColonnaVisibile(ncd, true);
    auto tabella = NuovaTabella(GetCartella(),
                                ID_TAB_MOVIMENTI,
                                ContaText(ContaText::MOV_NOMETAB),
                                p,
                                {base, iva, cc, scad, blocco});
    tabella->AggiungiRigaVuota();
    return tabella;
}

std::unique_ptr<KDTabDati> ContDoppia::CreaTabBudget() const
{
    const ParametriColonne p = GetParametriColonne();
    const Vista base = CreaVistaMovimenti(true);
    Vista iva = Copia(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), p);
    ImpostaVistaIva(iva, VISTAIVA_COMPLETA);
    Vista cc = Copia(base, 11, ContaText(ContaText::MOV_NOMEVISTA_CC), p);
    for (int ncd : {1020, 1021, 1022})
        cc.SetColonnaVisibile(ncd, true);
    Vista formula = Copia(base, 20, ContaText(ContaText::MOV_NOMEVISTA_FORMULA), p);
    // CreaColonneMovimentiDoppia hid 1066, so the view made for formulas has to show it
    // explicitly; its currency counterpart 1067 appears only with multi-currency.
    formula.SetColonnaVisibile(1066, true);
    formula.SetColonnaVisibile(1067, datiBaseConta.conMultiDivisa);
    auto tabella = NuovaTabella(GetCartella(),
                                ID_TAB_BUDGET,
                                ContaText(ContaText::BUDGET_NOMETAB),
                                p,
                                {base, iva, cc, formula});
    tabella->AggiungiRigaVuota();
    return tabella;
}

std::unique_ptr<KDTabDati> ContDoppia::CreaTabCambi() const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    StoricoCambi::CreaColonneCambi(base, false, p);
    // Built from scratch instead of copied, because its columns come from CreaColonneCambi with
    // true in place of the false used for the base view.
    Vista storico = NuovaVista(2, ContaTextCambi(ContaTextCambi::CAMBI_NOMEVISTA_STORICO), p);
    StoricoCambi::CreaColonneCambi(storico, true, p);
    storico.SetNomi(
        ColumnTexts(ContaTextCambi(ContaTextCambi::CAMBI_NOMEVISTA_STORICO), p.langModule), true);
    Vista completa = Copia(base, 10, AppText(AppText::NOMEVISTACOMPLETA), p);
    // The argument false reverses the call: every column copied from the base becomes visible.
    completa.NascondiTutteColonne(false);
    auto tabella = NuovaTabella(GetCartella(),
                                ID_TAB_CAMBI,
                                ContaTextCambi(ContaTextCambi::CAMBI_NOMETAB),
                                p,
                                {base, storico, completa});
    tabella->AggiungiRigaVuota();
    return tabella;
}

// Unlike the other tables here, this one starts with content: one row per entry of kRigheTotali,
// in the same order, instead of a single empty row.
std::unique_ptr<KDTabDati> ContDoppia::CreaTabTotali() const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = NuovaVista(1, AppText(AppText::NOMEVISTABASE), p);
    // clang-format off
    Aggiungi(base, {
        {1010, DOPPIA, DoppiaText::CD_TOT_GRUPPO, T, 150},
        {1012, CONTA, ContaText::CD_CONTI_DES, T, 800},
        {1014, DOPPIA, DoppiaText::CD_TOT_RAGR_GR0, T, 100},
        {1024, CONTA, ContaText::CD_CONTI_IMP_APER, I, 250},
        {1025, DOPPIA, DoppiaText::CD_TOT_SALDO, I, 250},
        {1018, CONTA, ContaText::CD_CONTI_RAGR_SOLOTOT, B, 200},
        {1019, CONTA, ContaText::CD_CONTI_RAGR_TIENIRIGA, B, 200},
        {1020, CONTA, ContaText::CD_CONTI_RAGR_TIENICONMOV, B, 200},
    }, p);
    // clang-format on
    const Vista completa = Copia(base, 10, AppText(AppText::NOMEVISTACOMPLETA), p);
    auto tabella = NuovaTabella(
        GetCartella(), ID_TAB_TOTALI, DoppiaText(DoppiaText::TOT_NOMETAB), p, {base, completa});
    RigaList righe;
    for (const RigaTotaliFissa &r : kRigheTotali) {
        TipoRiga riga;
        riga.CampoDatiSetString(1010, QLatin1String(r.gruppo));
        // The description is stored as plain text in the language of langModule at creation time,
        // not as a text id.
        riga.CampoDatiSetString(1012, DoppiaText(r.idDescrizione).GetText(p.langModule));
        // Rows without a parent, such as 00 or 5 to 9, are left without field 1014 instead of
        // receiving an empty string.
        if (*r.gr)
            riga.CampoDatiSetString(1014, QLatin1String(r.gr));
        // Field 1019 is a true/false column, yet its value is written as the string 1; 1018 and
        // 1020 stay unset.
        riga.CampoDatiSetString(1019, QStringLiteral("1"));
        righe.AppendRiga(riga, true);
    }
    tabella->SetRighe(righe);
    return tabella;
}

// Starts from the transactions view and appends the columns seen from a single account: contra
// account, debit, credit and balance, in up to three currency variants. They go in before viste is
// filled, so all seven views contain them.
std::unique_ptr<KDTabDati> ContDoppia::CreaTabSchedaConto() const
{
    const ParametriColonne p = GetParametriColonne();
    Vista base = CreaVistaMovimenti(false);
    // clang-format off
    Aggiungi(base, {
        {1364, DOPPIA, DoppiaText::CD_MOV_CONTO_SELECTED, T, 150},
        {1355, DOPPIA, DoppiaText::CD_MOV_CTRP, T, 150},
        {1358, DOPPIA, DoppiaText::CD_MOV_CTRP_DES, T, 300},
        {1360, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_DARE, I, 220},
        {1361, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_AVERE, I, 220},
        {1362, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_RIPORTO, I, 220},
        {1375, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_DARE_DIVISA, I, 220},
        {1376, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_AVERE_DIVISA, I, 220},
        {1377, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_RIPORTO_DIVISA, I, 220},
        {1378, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_DARE_DIVISA2, I, 220},
        {1379, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_AVERE_DIVISA2, I, 220},
        {1380, DOPPIA, DoppiaText::CD_MOV_IMP_MOV_RIPORTO_DIVISA2, I, 220},
    }, p);
    // clang-format on
    QVector<Vista> viste{base};
    viste.append(Copia(base, 12, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISABASE), p));
    viste.append(Copia(base, 16, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISA), p));
    viste.append(Copia(base, 13, ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), p));
    Vista iva = Copia(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), p);
    ImpostaVistaIva(iva, VISTAIVA_MINIMA);
    viste.append(iva);
    viste.append(Copia(base, 11, ContaText(ContaText::MOV_NOMEVISTA_CC), p));
    viste.append(Copia(base, 17, ContaText(ContaText::MOV_NOMEVISTA_SCAD), p));
    auto tabella = NuovaTabella(
        GetCartella(), ID_TAB_SCHEDACONTO, ContaText(ContaText::SCHEDACONTO_NOMETAB), p, viste);
    // Only this table is marked as not saving its data.
    tabella->SetSalvaDati(false);
    return tabella;
}

Vista ContDoppia::CreaVistaRiassuntoIva() const
{
    Vista vista = CreaVistaMovimenti(false);
    for (int ncd : {1350, 1351, 1352})
        vista.SetColonnaVisibile(ncd, false);
    // Without multi-currency these columns were already hidden by CreaColonneMovimentiDoppia, so
    // there is nothing to do.
    if (datiBaseConta.conMultiDivisa) {
        for (int ncd : {1370, 1371, 1372})
            vista.SetColonnaVisibile(ncd, false);
    }
    CreaColonneRiassuntoIva(vista);
    return vista;
}
