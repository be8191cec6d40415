/*
 * Builds the columns and views of the accounting tables and, for some, the tables themselves.
 * Column descriptions go through CreaColonna or a column catalogue into a Vista; finished views
 * are copied, renumbered and renamed, have columns shown or hidden, and are then handed to the
 * table by ImpostaViste. A base view must be complete before it is copied, since later additions
 * do not reach the copies. Options in datiBaseConta decide on currency, VAT and quantity columns.
 * Columns are addressed by field number, so the numbers used for showing and moving must match
 * those used on creation.
 */
#include "base/document/korcartella.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/flexcolumns.h"
#include "system/apptext.h"

#include <initializer_list>
#include <iterator>

namespace {

constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;
constexpr int D = TipoDefCampo::DATA;
constexpr int B = TipoDefCampo::VEROFALSO;
// The VAT summary's description, in column units.
constexpr int kLarghezzaDescrizioneRiassunto = 850;

constexpr int SINISTRA = ColumnDef::FLAG_SINISTRA;
constexpr int CENTRO = ColumnDef::FLAG_CENTRO;
constexpr int NASCOSTA = ColumnDef::FLAG_NASCOSTA;
constexpr int WORDWRAP = ColumnDef::FLAG_WORDWRAP;
// Joins the system and protected marks, for columns whose values the user does not type.
constexpr int PROTETTA = ColumnDef::FLAG_SISTEMA | ColumnDef::FLAG_PROTETTO;
// Number columns keep their own decimals, not the document's amount decimals
// that input would otherwise round them to: codes are whole numbers,
// percentages have 2 decimals and rates the 12 decimals of computed rates.
constexpr int INTERO = ColumnDef::FLAG_DECIMALI_0;
constexpr int PERCENTUALE = ColumnDef::FLAG_DECIMALI_2;
constexpr int TASSO = ColumnDef::FLAG_DECIMALI_12;

// A built-in column from an accounting text.
struct DefColonna
{
    int ncd;
    int idTesto; // ContaText
    int tipo;
    int larghezza;
    int flags;
    // Null leaves the format the column was built with.
    const char *formato;
};

TipoColonna CreaColonna(const DefColonna &c, const ParametriColonne &parametri)
{
    TipoDefCampo defCampo(c.tipo);
    // Numeric types start with the document's amount rounding; the decimal flags applied further
    // down replace it, so ApplicaFlags has to come after the column is built. A percentage thus
    // ends with 2 decimals whatever the amounts use.
    if (defCampo.IsNumerico())
        defCampo.arrotondamento = parametri.arrotondamentoImporti;
    TipoColonna colonna(
        ColumnTexts(ContaText(c.idTesto), parametri.langModule), c.ncd, defCampo, c.larghezza);
    colonna.SetDiSistema(true);
    ColumnDef::ApplicaFlags(colonna, c.flags);
    if (c.formato)
        colonna.SetFormato(QLatin1String(c.formato));
    return colonna;
}

void Aggiungi(Vista &vista, const DefColonna &c, const ParametriColonne &parametri)
{
    vista.AggiungiColonna(CreaColonna(c, parametri));
}

void Aggiungi(Vista &vista,
              std::initializer_list<DefColonna> colonne,
              const ParametriColonne &parametri)
{
    for (const DefColonna &c : colonne)
        Aggiungi(vista, c, parametri);
}

void AggiungiColonneSistema(Vista &vista, const ParametriColonne &parametri)
{
    // Callers add these before their own columns, so they lead the view in the order given here.
    for (int id :
         {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(id, parametri));
}

void Nomina(Vista &vista, const TextDef &testo, const ParametriColonne &parametri)
{
    vista.SetNomi(ColumnTexts(testo, parametri.langModule), true);
}

Vista CopiaVista(const Vista &origine,
                 int nr,
                 const TextDef &nome,
                 const ParametriColonne &parametri)
{
    // A full copy, with columns, widths and visibility; only number and names differ at first, and
    // changes to it leave the source view alone.
    Vista vista = origine;
    vista.SetNrVista(nr);
    Nomina(vista, nome, parametri);
    return vista;
}

// A saved, visible table named by a ContaText entry.
std::unique_ptr<KDTabDati> NuovaTabella(KorCartella *cartella,
                                        int idTabella,
                                        int idNome,
                                        const ParametriColonne &parametri)
{
    auto tabella = std::make_unique<KDTabDati>(cartella, idTabella);
    tabella->SetTesti(ColumnTexts(ContaText(idNome), parametri.langModule));
    // Data and structure are both saved here; the VAT summary, built without this helper, sets the
    // structure alone.
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    return tabella;
}

// View 1 of a system table, named Base.
Vista VistaBase(const ParametriColonne &parametri)
{
    Vista base;
    base.SetNrVista(1);
    base.SetDiSistema(true);
    Nomina(base, AppText(AppText::NOMEVISTABASE), parametri);
    return base;
}

void Mostra(Vista &vista, std::initializer_list<int> ncds, bool visibile = true)
{
    // The lists passed in may name columns the view lacks, such as 1043 in an Items table without
    // multi-currency.
    for (int ncd : ncds)
        vista.SetColonnaVisibile(ncd, visibile);
}

// Moves the column right after another one; nothing when either is absent.
void SpostaDopo(Vista &vista, int ncd, int dopoNcd)
{
    const int da = vista.GetPosByNcd(ncd);
    const int dopo = vista.GetPosByNcd(dopoNcd);
    if (da < 0 || dopo < 0 || da == dopo)
        return;
    // With the column at position 5 and the other at 2, the new position is 3. With the column at
    // 1 and the other at 4 it is 4 and not 5, since taking the column out moves the other down to
    // 3.
    vista.SpostaColonna(ncd, da > dopo ? dopo + 1 : dopo);
}

// The views in order; the field list and current view are view `corrente`.
void ImpostaViste(KDTabDati &tabella, const QVector<Vista> &viste, int corrente)
{
    ListaViste lista;
    for (const Vista &vista : viste)
        lista.SetVista(vista);
    // The current view is handed over a second time so that it comes last, wherever it stands in
    // the vector; without this loop the vector's last view would be the latest one set. A number
    // found in no view adds nothing.
    for (const Vista &vista : viste) {
        if (vista.GetNrVista() == corrente)
            lista.SetVista(vista);
    }
    lista.SetVistaCorrente(corrente);
    tabella.SetListaViste(lista);
}

// Column kinds of the Items table at their own ncd.
struct ColonnaItems
{
    int ncd;
    // Is 0 for the notes column, which is made by BaseColumns and does not use it.
    int tipo; // ContColumns
    bool visibile;
    bool protetta;
    // MULTIDIVISA and IVA leave the column out of the view altogether when the option is off,
    // which is more than hiding it.
    enum Condizione { SEMPRE, MULTIDIVISA, IVA } condizione;
    bool arrotondaDivisaBase; // else the document's amount rounding
};

// clang-format off
constexpr ColonnaItems kColonneItems[] = {
    {1010, ContColumns::CD_GENERAL_GRUPPO, true, false, ColonnaItems::SEMPRE, false},
    {1011, ContColumns::CD_GENERAL_ITEM_ID, true, false, ColonnaItems::SEMPRE, false},
    {1012, ContColumns::CD_GENERAL_DESCRIPTION, true, false, ColonnaItems::SEMPRE, false},
    {BaseColumns::CD_BASE_NOTES, 0, false, false, ColonnaItems::SEMPRE, false},
    {1013, ContColumns::CD_GENERAL_RAGR_GR0, true, false, ColonnaItems::SEMPRE, false},
    {1014, ContColumns::CD_GENERAL_DISABLE, false, false, ColonnaItems::SEMPRE, false},
    {1015, ContColumns::CD_GENERAL_CONTO, true, false, ColonnaItems::SEMPRE, false},
    {1017, ContColumns::CD_GENERAL_SIGLA_DIVISA, true, false, ColonnaItems::MULTIDIVISA, false},
    {1016, ContColumns::CD_GENERAL_COD_IVA, true, false, ColonnaItems::IVA, false},
    {1018, ContColumns::CD_GENERAL_ITEM_UNITREF, true, false, ColonnaItems::SEMPRE, false},
    {1019, ContColumns::CD_GENERAL_ITEM_SELLINPRICE, true, false, ColonnaItems::SEMPRE, false},
    {1020, ContColumns::CD_GENERAL_ITEM_COST, true, false, ColonnaItems::SEMPRE, false},
    {1040, ContColumns::CD_GENERAL_QUANTITY_BEGIN, false, false, ColonnaItems::SEMPRE, false},
    {1041, ContColumns::CD_GENERAL_PRICE_BEGIN, false, false, ColonnaItems::SEMPRE, false},
    {1042, ContColumns::CD_GENERAL_VALUE_BEGIN, false, true, ColonnaItems::SEMPRE, false},
    {1043, ContColumns::CD_GENERAL_EXCHANGE_BEGIN, false, false, ColonnaItems::MULTIDIVISA, false},
    {1044, ContColumns::CD_GENERAL_VALUE_BEGIN_CURRENCY, false, true, ColonnaItems::MULTIDIVISA, true},
    {1050, ContColumns::CD_GENERAL_QUANTITY_CURRENT, false, true, ColonnaItems::SEMPRE, false},
    {1051, ContColumns::CD_GENERAL_PRICE_CURRENT, false, false, ColonnaItems::SEMPRE, false},
    {1052, ContColumns::CD_GENERAL_VALUE_CURRENT, false, true, ColonnaItems::SEMPRE, false},
    {1053, ContColumns::CD_GENERAL_EXCHANGE_CURRENT, false, false, ColonnaItems::MULTIDIVISA, false},
    {1054, ContColumns::CD_GENERAL_VALUE_CURRENT_CURRENCY, false, true, ColonnaItems::MULTIDIVISA, true},
};

// Catalogue entry of the companion applications and its ncd in the Accounts table.
struct ColonnaIndirizzo
{
    int voce; // FlexColumns
    int ncd;
};

// The array's order is the order in which the columns are appended, not that of the numbers: the
// family name 1116 stands between 1101 and 1102.
constexpr ColonnaIndirizzo kColonneIndirizzi[] = {
    {FlexColumns::CD_NAME_PREFIX, 1100},
    {FlexColumns::CD_NAME_FIRSTNAME, 1101},
    {FlexColumns::CD_NAME_FAMILYNAME, 1116},
    {FlexColumns::CD_ORGANISATION_NAME, 1102},
    {FlexColumns::CD_ADDRESS_STREET, 1104},
    {FlexColumns::CD_ADDRESS_EXTRA, 1105},
    {FlexColumns::CD_ADDRESS_POBOX, 1106},
    {FlexColumns::CD_ADDRESS_POSTALCODE, 1107},
    {FlexColumns::CD_ADDRESS_LOCALITY, 1108},
    {FlexColumns::CD_ADDRESS_REGION, 1109},
    {FlexColumns::CD_ADDRESS_COUNTRY, 1110},
    {FlexColumns::CD_ADDRESS_COUNTRY_CODE, 1117},
    {FlexColumns::CD_GENERAL_LANGUAGE, 1118},
    {FlexColumns::CD_COMMUNICATION_PHONE_MAIN, 1111},
    {FlexColumns::CD_COMMUNICATION_PHONE_MOBILE, 1113},
    {FlexColumns::CD_COMMUNICATION_FAX, 1112},
    {FlexColumns::CD_COMMUNICATION_EMAIL_WORK, 1114},
    {FlexColumns::CD_COMMUNICATION_URL, 1115},
    {FlexColumns::CD_CONTACT_DATE_BIRTH, 1124},
    {FlexColumns::CD_PAYMENT_TERM_INDDAYS, 1134},
    {FlexColumns::CD_PAYMENT_CREDIT_LIMIT, 1126},
    {FlexColumns::CD_MEMBERSHIP_FEE, 1127},
    {FlexColumns::CD_PAYMENT_BANKNAME, 1130},
    {FlexColumns::CD_PAYMENT_IBAN, 1133},
    {FlexColumns::CD_PAYMENT_BANKACCOUNT, 1131},
    {FlexColumns::CD_PAYMENT_BANKCLEARING, 1132},
    {FlexColumns::CD_SELECTION_CODE1, 1122},
};

struct ColonnaJournal
{
    int ncd;
    int idTesto;
    int tipo;
    // The three entries of type N carry INTERO or TASSO, which keeps whole numbers and exchange
    // rates from taking the amounts' decimals.
    int flags = 0;
};

// The order here is the order of appending, not that of the numbers. Adding or dropping an entry
// means changing the count asserted below. The last two, 1200 and 1123, lie outside the 2000 range
// of the others.
constexpr ColonnaJournal kColonneJournal[] = {
    {2000, ContaText::CD_MOV_JOURNALCALC_DATA, D},
    {2002, ContaText::CD_MOV_JOURNALCALC_DESCRIPTION, T},
    {2003, ContaText::CD_MOV_JOURNALCALC_TABLE_ORIGINE, T},
    {2004, ContaText::CD_MOV_JOURNALCALC_NRRIGAORIGINE, T},
    {2009, ContaText::CD_MOV_JOURNALCALC_REPEATNUMBER, N, INTERO},
    {2005, ContaText::CD_MOV_JOURNALCALC_ID_GRUPPO, T},
    {2006, ContaText::CD_MOV_JOURNALCALC_RAGR_GR0, T},
    {2015, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_ID, T},
    {2016, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_COMPLETE, T},
    {2018, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_DES, T},
    {2019, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_CLASS, T},
    {2020, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_SECTION, T},
    {2007, ContaText::CD_MOV_JOURNALCALC_ACCOUNTTYPE, T},
    {2008, ContaText::CD_MOV_JOURNALCALC_ORIGINTYPE, T},
    {2011, ContaText::CD_MOV_JOURNALCALC_ORIGINFILE, T},
    {2010, ContaText::CD_MOV_JOURNALCALC_OPERATIONTYPE, T},
    {2021, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_GR, T},
    {2023, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_GR_PATH, T},
    {2022, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_GR_DES, T},
    {2017, ContaText::CD_MOV_JOURNALCALC_ACCOUNT_CURRENCY, T},
    {2035, ContaText::CD_MOV_JOURNALCALC_AMOUNT_CURRENCY, I},
    {2024, ContaText::CD_MOV_JOURNALCALC_AMOUNT, I},
    {2040, ContaText::CD_MOV_JOURNALCALC_TRANSACTION_CURRENCY_CURRENCY, T},
    {2041, ContaText::CD_MOV_JOURNALCALC_TRANSACTION_CURRENCY_AMOUNT, I},
    {2042, ContaText::CD_MOV_JOURNALCALC_TRANSACTIONCURRENCY_CONVERSION_RATE, N, TASSO},
    {2025, ContaText::CD_MOV_JOURNALCALC_AMOUNT_SECTION, I},
    {2100, ContaText::CD_MOV_JOURNALVAT_ISVATOPERATION, T},
    {2101, ContaText::CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN, T},
    {2102, ContaText::CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, T},
    {2103, ContaText::CD_MOV_JOURNALVAT_VATCODE_WITHMINUS, T},
    {2105, ContaText::CD_MOV_JOURNALVAT_VAT_NEGATIVE, T},
    {2106, ContaText::CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, I},
    {2026, ContaText::CD_MOV_JOURNALCALC_CONTRAACCOUNT, T},
    {2027, ContaText::CD_MOV_JOURNALCALC_CONTRAACCOUNT_DES, T},
    {2028, ContaText::CD_MOV_JOURNALCALC_CONTRAACCOUNT_TYPE, T},
    {2029, ContaText::CD_MOV_JOURNALCALC_CONTRAACCOUNT_GROUP, T},
    {2012, ContaText::CD_MOV_JOURNALCALC_CC1, T},
    {2013, ContaText::CD_MOV_JOURNALCALC_CC2, T},
    {2014, ContaText::CD_MOV_JOURNALCALC_CC3, T},
    {2070, ContaText::CD_MOV_JOURNALCALC_SEGMENT1, T},
    {2071, ContaText::CD_MOV_JOURNALCALC_SEGMENT2, T},
    {2072, ContaText::CD_MOV_JOURNALCALC_SEGMENT3, T},
    {2073, ContaText::CD_MOV_JOURNALCALC_SEGMENT4, T},
    {2074, ContaText::CD_MOV_JOURNALCALC_SEGMENT5, T},
    {2075, ContaText::CD_MOV_JOURNALCALC_SEGMENT6, T},
    {2076, ContaText::CD_MOV_JOURNALCALC_SEGMENT7, T},
    {2077, ContaText::CD_MOV_JOURNALCALC_SEGMENT8, T},
    {2078, ContaText::CD_MOV_JOURNALCALC_SEGMENT9, T},
    {2079, ContaText::CD_MOV_JOURNALCALC_SEGMENT10, T},
    {2036, ContaText::CD_MOV_JOURNALCALC_AMOUNT_DEBIT_CURRENCY, I},
    {2037, ContaText::CD_MOV_JOURNALCALC_AMOUNT_CREDIT_CURRENCY, I},
    {2038, ContaText::CD_MOV_JOURNALCALC_BALANCE_CURRENCY, I},
    {2030, ContaText::CD_MOV_JOURNALCALC_AMOUNT_DEBIT, I},
    {2031, ContaText::CD_MOV_JOURNALCALC_AMOUNT_CREDIT, I},
    {2034, ContaText::CD_MOV_JOURNALCALC_BALANCE, I},
    {2060, ContaText::CD_MOV_JOURNALCALC_INVOICE_DOCTYPE, T},
    {2061, ContaText::CD_MOV_JOURNALCALC_INVOICE_ACCOUNTID, T},
    {2062, ContaText::CD_MOV_JOURNALCALC_INVOICE_CURRENCY, T},
    {2050, ContaText::CD_MOV_JOURNALCALC_INVOICE_STATUS, T},
    {2051, ContaText::CD_MOV_JOURNALCALC_INVOICE_DUEDATE, D},
    {2052, ContaText::CD_MOV_JOURNALCALC_INVOICE_DAYSPASTDUE, N, INTERO},
    {2053, ContaText::CD_MOV_JOURNALCALC_INVOICE_LASTREMINDER, T},
    {2054, ContaText::CD_MOV_JOURNALCALC_INVOICE_LASTREMINDERDATE, D},
    {2055, ContaText::CD_MOV_JOURNALCALC_INVOICE_ISSUEDATE, D},
    {2059, ContaText::CD_MOV_JOURNALCALC_INVOICE_EXPECTEDDATE, D},
    {2056, ContaText::CD_MOV_JOURNALCALC_INVOICE_PAYMENTDATE, D},
    {2057, ContaText::CD_MOV_JOURNALCALC_INVOICE_DUEPERIOD, T},
    {2058, ContaText::CD_MOV_JOURNALCALC_INVOICE_ROWCUSTOMERSUPPLIER, T},
    {1200, ContaText::CD_MOV_EXTRA_GRUPPO_MOV, T},
    {1123, ContaText::CD_MOV_IVA_CONTO_GEMELLO_IVA, T},
};
// clang-format on
static_assert(std::size(kColonneJournal) == 70, "the journal has seventy columns");

} // namespace

ParametriColonne ContBase::GetParametriColonne() const
{
    // Without a document the columns still get a rounding, a fixed half-up one, and no language
    // module is passed.
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return ParametriColonne(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    return ParametriColonne(cartella->GetParametri().arrotonda, cartella->GetLangModule());
}

// Takes its parameters from the caller, unlike the const methods below, which ask
// GetParametriColonne themselves. The id column 1011 is created but hidden, so a view can show it
// later.
void ContBase::CreaColonneProspetto(Vista &vista, const ParametriColonne &parametri)
{
    AggiungiColonneSistema(vista, parametri);
    // clang-format off
    Aggiungi(vista, {
        {1010, ContaText::CD_CONTI_ID_GRUPPO, T, 150, 0, nullptr},
        {1011, ContaText::CD_CONTI_ID_CONTO, T, 150, NASCOSTA, nullptr},
        {1012, ContaText::CD_CONTI_DES, T, 600, 0, nullptr},
        {1014, ContaText::CD_CONTI_RAGR_GR0, T, 100, 0, nullptr},
        {1018, ContaText::CD_CONTI_RAGR_SOLOTOT, B, 200, CENTRO, nullptr},
        {1019, ContaText::CD_CONTI_RAGR_TIENIRIGA, B, 200, CENTRO, nullptr},
        {1020, ContaText::CD_CONTI_RAGR_TIENICONMOV, B, 200, CENTRO, nullptr},
    }, parametri);
    // clang-format on
}

void ContBase::CreaColonneMovimentiBase(Vista &vista, bool budget) const
{
    const ParametriColonne parametri = GetParametriColonne();
    // The date leads so that the budget columns can follow it directly, ahead of the document
    // columns.
    Aggiungi(vista, {1010, ContaText::CD_MOV_DATA, D, 200, SINISTRA, nullptr}, parametri);
    // clang-format off
    if (budget) {
        // End date and repeat show at once; the variant and new-year columns exist but stay
        // hidden.
        Aggiungi(vista, {
            {1060, ContaText::CD_MOV_BUDGET_DATEEND, D, 200, 0, nullptr},
            {1061, ContaText::CD_MOV_BUDGET_REPEAT, T, 100, CENTRO, nullptr},
            {1063, ContaText::CD_MOV_BUDGET_VARIANT, T, 100, NASCOSTA, nullptr},
            {1062, ContaText::CD_MOV_BUDGET_FORNEWYEAR, T, 100, NASCOSTA, nullptr},
        }, parametri);
    }
    // The document column 1011 has CENTRO alone in transactions and CENTRO with NASCOSTA in the
    // budget. The parentheses are needed because the bitwise OR binds tighter than the conditional
    // operator.
    Aggiungi(vista, {
        {1015, ContaText::CD_MOV_DATA_DOC, D, 200, SINISTRA | NASCOSTA, nullptr},
        {1018, ContaText::CD_MOV_DATA_VALUTA, D, 200, SINISTRA | NASCOSTA, nullptr},
        {1011, ContaText::CD_MOV_DOC, T, 100, CENTRO | (budget ? NASCOSTA : 0), nullptr},
        {1019, ContaText::CD_MOV_DOC_PROT, T, 100, CENTRO | NASCOSTA, nullptr},
        {1030, ContaText::CD_MOV_DOC_TYPE, T, 100, CENTRO | NASCOSTA, nullptr},
        {1024, ContaText::CD_MOV_DOC_ORI, T, 100, CENTRO | NASCOSTA, nullptr},
        {1031, ContaText::CD_MOV_DOC_INVOICE, T, 100, CENTRO | NASCOSTA, nullptr},
        {1027, ContaText::CD_MOV_DOC_LINK, T, 100, NASCOSTA, nullptr},
        {1032, ContaText::CD_MOV_DOC_EXTERNAL_REF, T, 100, CENTRO | NASCOSTA, nullptr},
    }, parametri);
    // clang-format on
    if (datiBaseConta.conColonneQuantita || budget)
        vista.AggiungiColonna(
            ContColumns::GetTipoColonna(1038, ContColumns::CD_GENERAL_ITEM_ID, parametri));
    // The narrower width applies with VAT; CreaTabRiassuntoIva widens anything below 850 in its
    // own copy of the view.
    const int larghezzaDescrizione = datiBaseConta.conIva ? 600 : 850;
    Aggiungi(vista,
             {{1012, ContaText::CD_MOV_DES, T, larghezzaDescrizione, WORDWRAP, nullptr},
              {1026, ContaText::CD_MOV_NOTES, T, 500, WORDWRAP | NASCOSTA, nullptr}},
             parametri);
}

void ContBase::CreaColonneBlocco(Vista &vista) const
{
    // All four columns start hidden and protected, so no lock value is open to input.
    const int flags = PROTETTA | NASCOSTA;
    Aggiungi(vista,
             {{1050, ContaText::CD_MOV_BLOCCO_NUM, T, 100, flags | CENTRO, nullptr},
              {1052, ContaText::CD_MOV_BLOCCO_IMP, I, 200, flags, nullptr},
              {1051, ContaText::CD_MOV_BLOCCO_HASHPROGR, T, 380, flags | SINISTRA, nullptr},
              {1053, ContaText::CD_MOV_BLOCCO_HASHRIGA, T, 150, flags | SINISTRA, nullptr}},
             GetParametriColonne());
}

void ContBase::CreaColonneCentriCosto(Vista &vista) const
{
    // Codes stay open to input while their descriptions are protected. The numbers are not in
    // sequence: 1028 and 1029 describe 1020 and 1021, but 1022 goes with 1025, since 1030 belongs
    // to the document type.
    const int des = PROTETTA | NASCOSTA;
    Aggiungi(vista,
             {{1020, ContaText::CD_MOV_CC1, T, 150, NASCOSTA, nullptr},
              {1028, ContaText::CD_MOV_CC1_DES, T, 300, des, nullptr},
              {1021, ContaText::CD_MOV_CC2, T, 150, NASCOSTA, nullptr},
              {1029, ContaText::CD_MOV_CC2_DES, T, 300, des, nullptr},
              {1022, ContaText::CD_MOV_CC3, T, 150, NASCOSTA, nullptr},
              {1025, ContaText::CD_MOV_CC3_DES, T, 300, des, nullptr}},
             GetParametriColonne());
}

void ContBase::CreaColonneScadenze(Vista &vista) const
{
    const int flags = SINISTRA | NASCOSTA;
    Aggiungi(vista,
             {{1016, ContaText::CD_MOV_DATA_SCAD, D, 200, flags, nullptr},
              {1017, ContaText::CD_MOV_DATA_PAG, D, 200, flags, nullptr}},
             GetParametriColonne());
}

void ContBase::CreaColonneIvaMovimenti(Vista &vista) const
{
    // Every VAT column is created hidden; ImpostaVistaIva decides which ones a view shows. The
    // flags p mark results closed to input, the flags h mark columns the user may fill.
    const int h = NASCOSTA;
    const int p = NASCOSTA | PROTETTA;
    // With the option on, 1131 can be edited and CompletaDaCodiceIva can fill it from the code;
    // with it off, the column is protected and that method leaves it alone.
    const int tipoImporto =
        INTERO | CENTRO | (datiBaseConta.utenteModificaIvaImportoBaseIs ? h : p);
    // clang-format off
    Aggiungi(vista, {
        {1111, ContaText::CD_MOV_IVA_COD, T, 100, h | CENTRO, nullptr},
        {1131, ContaText::CD_MOV_IVA_IMPORTOBASEIS, N, 150, tipoImporto, nullptr},
        {1110, ContaText::CD_MOV_IVA_EXTRAINFO, T, 200, h | CENTRO, nullptr},
        {1112, ContaText::CD_MOV_IVA_PERC, N, 100, PERCENTUALE | p, nullptr},
        {1119, ContaText::CD_MOV_IVA_PERC_EFF, N, 100, PERCENTUALE | p, nullptr},
        {1100, ContaText::CD_MOV_IVA_IMPONIB, I, 200, p, nullptr},
        {1115, ContaText::CD_MOV_IVA_IMPORTO, I, 200, p, nullptr},
        {1114, ContaText::CD_MOV_IVA_CONTO, T, 150, p | CENTRO, nullptr},
        {1120, ContaText::CD_MOV_IVA_CONTO_DES, T, 300, p, nullptr},
        {1116, ContaText::CD_MOV_IVA_PERCNONDED, N, 120, PERCENTUALE | h, nullptr},
        {1126, ContaText::CD_MOV_IVA_IMPORTO_NONDED, I, 200, p, nullptr},
        {1117, ContaText::CD_MOV_IVA_IMP_CONTAB, I, 200, p, nullptr},
        {1118, ContaText::CD_MOV_IVA_PARTITA_FISCALE, T, 200, h, nullptr},
    }, GetParametriColonne());
    // clang-format on
}

void ContBase::CreaColonneRiassuntoIva(Vista &vista) const
{
    const ParametriColonne parametri = GetParametriColonne();
    Nomina(vista, ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), parametri);
    // The view passed in must already hold the transactions' VAT columns: 1111, 1100 and 1112 are
    // only made visible here, not created.
    Mostra(vista, {1111, 1100, 1112});
    // The group columns and the second-currency amounts start hidden, and are created without
    // asking for multi-currency; view 16 of the summary shows 1137 to 1140.
    const int h = PROTETTA | NASCOSTA;
    // clang-format off
    Aggiungi(vista, {
        {1135, ContaText::CD_IVACOD_ID_GRUPPO, T, 125, h, nullptr},
        {1136, ContaText::CD_IVACOD_RAGR_GR0, T, 125, h, nullptr},
        {1132, ContaText::CD_MOV_IVA_RECUPERO, I, 220, PROTETTA, nullptr},
        {1133, ContaText::CD_MOV_IVA_DOVUTO, I, 220, PROTETTA, nullptr},
        {1134, ContaText::CD_MOV_IVA_RIPORTO, I, 220, PROTETTA, nullptr},
        {1137, ContaText::CD_MOV_IVA_IMPONIB_DIVISA2, I, 220, h, nullptr},
        {1138, ContaText::CD_MOV_IVA_RECUPERO_DIVISA2, I, 220, h, nullptr},
        {1139, ContaText::CD_MOV_IVA_DOVUTO_DIVISA2, I, 220, h, nullptr},
        {1140, ContaText::CD_MOV_IVA_RIPORTO_DIVISA2, I, 220, h, nullptr},
    }, parametri);
    // clang-format on
}

void ContBase::CreaColonneCodiciIva(Vista &vista) const
{
    const ParametriColonne parametri = GetParametriColonne();
    AggiungiColonneSistema(vista, parametri);
    // clang-format off
    Aggiungi(vista, {
        {1010, ContaText::CD_IVACOD_ID_GRUPPO, T, 125, 0, nullptr},
        {1011, ContaText::CD_IVACOD_ID_CODICE, T, 125, 0, nullptr},
        {1012, ContaText::CD_IVACOD_DES, T, 700, 0, nullptr},
        {1027, ContaText::CD_IVACOD_DISABLE, N, 100, INTERO | NASCOSTA, nullptr},
        {1013, ContaText::CD_IVACOD_RAGR_GR0, T, 125, CENTRO, nullptr},
        {1022, ContaText::CD_IVACOD_RAGR_GR1, T, 125, CENTRO, nullptr},
        {1023, ContaText::CD_IVACOD_RAGR_GR2, T, 125, CENTRO | NASCOSTA, nullptr},
        {1015, ContaText::CD_IVACOD_DOVUTA, B, 150, CENTRO, nullptr},
        {1018, ContaText::CD_IVACOD_IMPORTOBASEIS, N, 150, INTERO | CENTRO, nullptr},
        {1016, ContaText::CD_IVACOD_PERC_IVA, N, 150, PERCENTUALE, nullptr},
        {1019, ContaText::CD_IVACOD_PERC_ALLORDO, B, 150, CENTRO, nullptr},
        {1026, ContaText::CD_IVACOD_PERCNONDED, N, 120, PERCENTUALE, nullptr},
        {1017, ContaText::CD_IVACOD_CONTO_IVA, T, 200, 0, nullptr},
        {1021, ContaText::CD_IVACOD_ROUNDMINAMOUNT, I, 200, NASCOSTA, nullptr},
        {1020, ContaText::CD_IVACOD_NOWARNING, B, 200, CENTRO | NASCOSTA, nullptr},
    }, parametri);
    // clang-format on
}

void ContBase::CreaColonneItems(Vista &vista) const
{
    const ParametriColonne parametri = GetParametriColonne();
    // Used for 1044 and 1054 alone, while the other amounts follow the document's rounding. Both
    // columns exist under multi-currency only.
    const ParametriColonne divisaBase(datiBaseConta.arrotondaDivisaBase, parametri.langModule);
    AggiungiColonneSistema(vista, parametri);
    for (const ColonnaItems &c : kColonneItems) {
        // Without VAT and multi-currency, six of the 22 entries are skipped: 1016, 1017, 1043,
        // 1044, 1053 and 1054.
        if ((c.condizione == ColonnaItems::MULTIDIVISA && !datiBaseConta.conMultiDivisa)
            || (c.condizione == ColonnaItems::IVA && !datiBaseConta.conIva))
            continue;
        TipoColonna colonna;
        // The notes column keeps its base number, and its kind of 0 never reaches ContColumns.
        if (c.ncd == BaseColumns::CD_BASE_NOTES)
            colonna = BaseColumns::createBaseColumn(c.ncd, parametri);
        else
            colonna = ContColumns::GetTipoColonna(
                c.ncd, c.tipo, c.arrotondaDivisaBase ? divisaBase : parametri);
        // Sets the visibility outright, so the table above wins over what the catalogue gave the
        // column.
        colonna.SetVisible(c.visibile);
        // The protected ones are the values 1042, 1044, 1052 and 1054 and the current quantity
        // 1050, which AggiornaRigaItems moves when 1040 is edited.
        if (c.protetta)
            colonna.SetDiSistemaProtetto(true);
        vista.AggiungiColonna(colonna);
    }
}

void ContBase::CreaColonneIndirizzi(Vista &vista) const
{
    const ParametriColonne parametri = GetParametriColonne();
    for (const ColonnaIndirizzo &c : kColonneIndirizzi) {
        FlexColumns definizione(c.voce);
        // The catalogue entry gets the Accounts field number before the column is made from it;
        // set afterwards, it would not reach the column already built.
        definizione.SetNrCampoDati(c.ncd);
        TipoColonna colonna = definizione.createColumn(parametri);
        colonna.SetDiSistema(true);
        // Hidden for a start; ImpostaVistaIndirizzi shows the ones it lists.
        colonna.SetVisible(false);
        vista.AggiungiColonna(colonna);
    }
}

void ContBase::CreaColonneJournal(Vista &vista) const
{
    // Running this again on the same view replaces the columns instead of doubling them, since a
    // column is appended only where SetColonna finds none with its number.
    const ParametriColonne parametri = GetParametriColonne();
    for (const ColonnaJournal &c : kColonneJournal) {
        // All journal columns share the width 220 and have no format of their own.
        const TipoColonna colonna =
            CreaColonna({c.ncd, c.idTesto, c.tipo, 220, c.flags, nullptr}, parametri);
        // A journal column takes the place of a column of the same ncd.
        if (!vista.SetColonna(colonna, false))
            vista.AggiungiColonna(colonna);
    }
}

std::unique_ptr<KDTabDati> ContBase::CreaTabItems() const
{
    const ParametriColonne parametri = GetParametriColonne();
    auto tabella = NuovaTabella(GetCartella(), ID_TAB_ITEMS, ContaText::ITEMS_NOMETAB, parametri);
    // The columns have to be in place before the amounts view is copied from this one.
    Vista base = VistaBase(parametri);
    CreaColonneItems(base);

    Vista importi = CopiaVista(base, 12, ContaText(ContaText::ITEMS_VISTAIMPORTI), parametri);
    // Starting from nothing shown makes the view independent of what Base shows: 1040 to 1054 are
    // hidden there and shown here, while the prices 1019 and 1020 are visible there and dropped
    // here.
    importi.NascondiTutteColonne(true);
    Mostra(importi, {1010, 1011, 1012, 1013, 1017, 1018});
    Mostra(importi, {1040, 1041, 1042, 1043, 1044, 1050, 1051, 1052, 1053, 1054});

    ImpostaViste(*tabella, {base, importi}, 1);
    tabella->SetNcdChiave1(1038);
    tabella->AggiungiRigaVuota();
    return tabella;
}

// The caller owns the returned table; AggiungiTabellaDocumento can pass it on to the document.
std::unique_ptr<KDTabDati> ContBase::CreaTabCodiciIva() const
{
    const ParametriColonne parametri = GetParametriColonne();
    auto tabella = NuovaTabella(GetCartella(), ID_TAB_CODICIIVA, ContaText::IVACOD_NOMETAB, parametri);
    Vista base = VistaBase(parametri);
    CreaColonneCodiciIva(base);

    Vista completa = CopiaVista(base, 10, AppText(AppText::NOMEVISTACOMPLETA), parametri);
    // 1022, 1019 and 1026 are already visible in Base; what this view adds is 1027, 1023, 1020 and
    // 1021.
    Mostra(completa, {1027, 1022, 1023, 1019, 1026, 1020, 1021});

    ImpostaViste(*tabella, {base, completa}, 1);
    // The key is the id field by which CompletaDaCodiceIva looks a code up.
    tabella->SetNcdChiave1(1011);
    tabella->AggiungiRigaVuota();
    return tabella;
}

std::unique_ptr<KDTabDati> ContBase::CreaTabRiassuntoIva(const Vista &vistaBase) const
{
    const ParametriColonne parametri = GetParametriColonne();
    auto tabella = std::make_unique<KDTabDati>(GetCartella(), ID_TAB_RIASSUNTOIVA);
    tabella->SetTesti(
        ColumnTexts(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), parametri.langModule));
    // Structure alone is marked for saving, and no empty row is added, unlike in the Items and VAT
    // codes tables.
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);

    // The description holds the totals' texts, the longest "Overall total
    // (Recoverable - Due):", wider than a transaction's description.
    Vista vistaRiassunto = vistaBase;
    TipoColonna descrizione = vistaRiassunto.GetColonnaByNcd(1012);
    // A description of 600 becomes 850, while one of 900 is left as it is; without column 1012
    // nothing happens. This is done before the copies below, so that each view gets the width.
    if (descrizione.IsValid() && descrizione.GetLarghezza() < kLarghezzaDescrizioneRiassunto) {
        descrizione.SetLarghezza(kLarghezzaDescrizioneRiassunto);
        vistaRiassunto.SetColonna(descrizione, true);
    }

    QVector<Vista> viste;
    // Numbers, not positions, identify the views: they are appended in the order 1, 15, 12, 13, 14
    // and, with multi-currency, 16.
    viste.append(CopiaVista(vistaRiassunto, 1, AppText(AppText::NOMEVISTABASE), parametri));

    Vista totali =
        CopiaVista(vistaRiassunto, 15, ContaText(ContaText::MOV_NOMEVISTA_TOTALI), parametri);
    Mostra(totali, {1010, 1011, 1111, 1112}, false);
    viste.append(totali);

    Vista minima =
        CopiaVista(vistaRiassunto, 12, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), parametri);
    // ImpostaVistaIva switches only the columns it names; the rest stays as in the summary view.
    ImpostaVistaIva(minima, VISTAIVA_MINIMA);
    viste.append(minima);

    Vista parziale =
        CopiaVista(vistaRiassunto, 13, ContaText(ContaText::MOV_NOMEVISTA_IVAPARZ), parametri);
    ImpostaVistaIva(parziale, VISTAIVA_PARZIALE);
    viste.append(parziale);

    Vista completa = CopiaVista(vistaRiassunto, 14, AppText(AppText::NOMEVISTACOMPLETA), parametri);
    ImpostaVistaIva(completa, VISTAIVA_COMPLETA);
    viste.append(completa);

    if (datiBaseConta.conMultiDivisa) {
        Vista divisa2 =
            CopiaVista(vistaRiassunto, 16, ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), parametri);
        Mostra(divisa2, {1010, 1011}, false);
        // These four are the hidden columns of CreaColonneRiassuntoIva, so vistaBase is expected
        // to have passed through it.
        Mostra(divisa2, {1137, 1138, 1139, 1140});
        viste.append(divisa2);
    }

    ImpostaViste(*tabella, viste, 1);
    return tabella;
}

namespace {

// The invoices view: everything hidden, then the listed columns shown with
// 2055 first, the payment and due columns after the last amount.
Vista VistaFatture(const Vista &journal,
                   int nr,
                   const TextDef &nome,
                   std::initializer_list<int> mostrate,
                   int ultimoImporto,
                   const ParametriColonne &parametri)
{
    // Works on a copy, so both invoice views can be made from the same journal view.
    Vista vista = CopiaVista(journal, nr, nome, parametri);
    // Needed because the journal view brings along the visibility of the transactions view, which
    // would otherwise show through.
    vista.NascondiTutteColonne(true);
    vista.SpostaColonna(2055, 0);
    Mostra(vista, mostrate);
    // Each move uses the column placed just before as its anchor, so the order of these lines
    // counts. With 2034 as last amount the run becomes 2034, 2056, 2051, 2052, 2050; 2050 is
    // placed but not shown.
    SpostaDopo(vista, 2056, ultimoImporto);
    SpostaDopo(vista, 2051, 2056);
    SpostaDopo(vista, 2052, 2051);
    SpostaDopo(vista, 2050, 2052);
    Mostra(vista, {2056, 2051, 2052});
    // The account and amount columns the view shows are headed as in the
    // Accounts table, not by their XML names.
    const auto intesta = [&vista, &parametri](int ncd, const TextDef &testo) {
        TipoColonna colonna = vista.GetColonnaByNcd(ncd);
        if (!colonna.IsValid())
            return;
        colonna.SetIntestazione1(ColumnTexts(testo, parametri.langModule).intestazione);
        // Clears the second heading line, so that no rest of the journal's own heading stays under
        // the new text.
        colonna.SetIntestazione2(QString());
        vista.SetColonna(colonna, true);
    };
    // 2017 and 2036 to 2038 get their headings in view 1 too, where they stay hidden.
    intesta(2015, ContaText(ContaText::CD_CONTI_ID_CONTO));
    intesta(2018, ContaText(ContaText::CD_CONTI_DES));
    intesta(2017, ContaText(ContaText::CD_CONTI_SIGLA_DIVISA));
    for (int ncd : {2030, 2036})
        intesta(ncd, DoppiaText(DoppiaText::CD_CONTI_IMP_DARE));
    for (int ncd : {2031, 2037})
        intesta(ncd, DoppiaText(DoppiaText::CD_CONTI_IMP_AVERE));
    for (int ncd : {2034, 2038})
        intesta(ncd, ContaText(ContaText::CD_CONTI_IMP_SALDO));
    return vista;
}

} // namespace

KDTabDati *ContBase::CreaTabFatture()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ID_TAB_MOVIMENTI) : nullptr;
    // The invoice columns are derived from the transactions view, so without that table there is
    // nothing to build on and the caller gets null.
    if (!movimenti)
        return nullptr;
    const ParametriColonne parametri = GetParametriColonne();

    // An existing table is emptied and reused, which keeps pointers to it valid; otherwise a new
    // one is created and given to the document.
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_FATTURE);
    if (tabella) {
        // The views are told before the rows go, and NotifyViewEndResetTable closes the reset at
        // the end; a return added in between would leave it open.
        tabella->NotifyViewBeginResetTable();
        tabella->SetRighe(RigaList());
    } else {
        tabella = new KDTabDati(cartella, ID_TAB_FATTURE);
        cartella->AggiungiDataUnit(tabella);
        tabella->NotifyViewBeginResetTable();
    }
    tabella->SetTesti(ColumnTexts(ClientiFornitoriText(ClientiFornitoriText::CAPTION_TABFATTURE),
                                  parametri.langModule));

    // A copy: the journal columns are added to it, and the transactions table keeps its own view.
    Vista journal = movimenti->GetListaViste().GetVista();
    CreaColonneJournal(journal);

    QVector<Vista> viste;
    // 2034 is both the last amount shown and the anchor behind which the payment and due columns
    // go.
    viste.append(VistaFatture(journal,
                              1,
                              AppText(AppText::NOMEVISTABASE),
                              {2055, 1031, 1012, 2015, 2018, 2030, 2031, 2034},
                              2034,
                              parametri));
    if (datiBaseConta.conMultiDivisa)
        viste.append(VistaFatture(journal,
                                  16,
                                  DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISA),
                                  {2055, 1031, 1012, 2015, 2018, 2017, 2036, 2037, 2038},
                                  2038,
                                  parametri));
    // Nothing is hidden here: the view keeps what the transactions view showed, plus the journal
    // columns.
    viste.append(CopiaVista(journal, 2, AppText(AppText::NOMEVISTACOMPLETA), parametri));

    ImpostaViste(*tabella, viste, 1);
    // Runs over the views once they are installed and still inside the reset. qAsConst keeps the
    // loop from detaching the vector.
    for (const Vista &vista : qAsConst(viste))
        tabella->RimuoviCampiCancellati(vista);
    tabella->NotifyViewEndResetTable();
    return tabella;
}

void ContBase::ImpostaVistaIndirizzi(Vista &vista)
{
    // Clears the view first, so the lists below are the full choice. The address columns 1106,
    // 1122, 1127 and 1131 are left out and stay hidden.
    vista.NascondiTutteColonne(true);
    Mostra(vista, {1011, 1012, 1100, 1101, 1116, 1102, 1104, 1105, 1107, 1108, 1109, 1110, 1117});
    Mostra(vista, {1118, 1111, 1112, 1113, 1114, 1115, 1124, 1134, 1126, 1130, 1132, 1133});
}

void ContBase::ImpostaVistaIva(Vista &vista, TipoVistaIva tipo) const
{
    // Only the listed columns change, so the outcome depends on the view passed in; hand over a
    // fresh copy, not one already set for another kind.
    const bool tipoImporto = datiBaseConta.utenteModificaIvaImportoBaseIs;
    switch (tipo) {
    case VISTAIVA_MINIMA:
        Mostra(vista, {1111, 1112, 1117});
        // Sets the state both ways: shown when the user may edit it, hidden when not, even if the
        // view passed in showed it.
        vista.SetColonnaVisibile(1131, tipoImporto);
        break;
    case VISTAIVA_PARZIALE:
        Mostra(vista, {1111, 1112, 1100, 1116, 1117, 1118, 1119});
        vista.SetColonnaVisibile(1131, tipoImporto);
        // Hidden by number because the view passed in is not cleared first.
        Mostra(vista, {1113, 1142}, false);
        break;
    case VISTAIVA_COMPLETA:
        // 1131 appears whatever the option says, closed to input when CreaColonneIvaMovimenti made
        // it protected.
        Mostra(vista, {1111, 1131, 1115, 1100, 1112, 1119, 1114, 1116, 1126, 1117, 1118});
        Mostra(vista, {1113, 1142}, false);
        break;
    }
}

KDTabDati *ContBase::AggiungiTabellaDocumento(std::unique_ptr<KDTabDati> tabella)
{
    // release() ends the unique_ptr's ownership before the document takes the table, so the table
    // is not deleted when this method returns. The returned pointer is for use only, and a
    // document must exist at this point.
    KDTabDati *puntatore = tabella.release();
    GetCartella()->AggiungiDataUnit(puntatore);
    return puntatore;
}
