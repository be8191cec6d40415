/*
 * Builds, links and fills the seven tables of an XBRL prospectus. Constant lists describe the
 * columns and the default script parameters, and CreaTabella turns one description into a table
 * with a single view. A new document goes through CreaTabelle, which also writes the script
 * parameters; one that already has its tables goes through CollegaTabelle, which finds them by id.
 * Both set the table pointers that the row methods work through, so one of them has to run first;
 * until then those methods skip the null tables. Loading a taxonomy is left to the template
 * member.
 */
#include "korapp/xbrl/contxbrlprosp.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "korapp/xbrl/xbrltext.h"
#include "system/apptext.h"

#include <memory>
#include <vector>

namespace {

// Column types for the definitions below. CreaTabella also compares with N to pick out the numeric
// columns.
constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int B = TipoDefCampo::VEROFALSO;

// One column of a table: ncd is the field number under which rows store the value, so it has to
// equal the matching Campo constant. A larghezza of 0 asks for the default width of the type.
struct DefColonna
{
    int ncd;
    int idTesto;
    int tipo;
    int larghezza;
};

// One table: chiave is the ncd of its key column and has to occur among colonne. The order of
// colonne is the order in which the view receives them, which need not follow the field numbers:
// the concepts' labels 1090 to 1120 come before 1030.
struct DefTabella
{
    int id;
    int idTesto;
    int chiave;
    std::vector<DefColonna> colonne;
};

// Built once, at the first call, and then shared by reference. The order of the tables has no
// effect here, since CreaTabella looks them up by id; their order in the document comes from the
// list in CreaTabelle. A new table needs an entry here and one in the lists of both CreaTabelle
// and CollegaTabelle.
const std::vector<DefTabella> &Tabelle()
{
    // clang-format off
    static const std::vector<DefTabella> tabelle = {
        {ContXbrlProsp::ID_CONCEPTS, XbrlText::XBRL_CONCEPTS_NOMETAB, 1000, {
            {1000, XbrlText::CD_XBRL_CONCEPTS_ID, T, 600},
            {1010, XbrlText::CD_XBRL_CONCEPTS_NAME, T, 600},
            {1020, XbrlText::CD_XBRL_CONCEPTS_PREFIXEDNAME, T, 600},
            {1090, XbrlText::CD_XBRL_CONCEPTS_LABEL_LANG1, T, 600},
            {1100, XbrlText::CD_XBRL_CONCEPTS_LABEL_LANG2, T, 600},
            {1110, XbrlText::CD_XBRL_CONCEPTS_LABEL_LANG3, T, 600},
            {1120, XbrlText::CD_XBRL_CONCEPTS_LABEL_LANG4, T, 600},
            {1030, XbrlText::CD_XBRL_CONCEPTS_ABSTRACT, B, 0},
            {1050, XbrlText::CD_XBRL_CONCEPTS_NILLABLE, B, 0},
            {1070, XbrlText::CD_XBRL_CONCEPTS_SUBSTITUTIONGROUP, T, 300},
            {1080, XbrlText::CD_XBRL_CONCEPTS_TYPE, T, 300},
            {1060, XbrlText::CD_XBRL_CONCEPTS_PERIODTYPE, T, 300},
            {1040, XbrlText::CD_XBRL_CONCEPTS_BALANCE, T, 300},
        }},
        {ContXbrlProsp::ID_CALCULATION, XbrlText::XBRL_CALCULATION_NOMETAB, 1010, {
            {1010, XbrlText::CD_XBRL_CALCULATION_GROUP, T, 600},
            {1012, XbrlText::CD_XBRL_CALCULATION_DES, T, 600},
            {1014, XbrlText::CD_XBRL_CALCULATION_GR0, T, 600},
            {2090, XbrlText::CD_XBRL_CALCULATION_LEVEL, N, 100},
            {2040, XbrlText::CD_XBRL_CALCULATION_ORDER, N, 100},
            {2050, XbrlText::CD_XBRL_CALCULATION_WEIGHT, N, 100},
            {2060, XbrlText::CD_XBRL_CALCULATION_BALANCE, T, 300},
            {2070, XbrlText::CD_XBRL_CALCULATION_GRPATH, T, 600},
            {2080, XbrlText::CD_XBRL_CALCULATION_INTERNAL_SORT, T, 600},
            {2100, XbrlText::CD_XBRL_CALCULATION_GROUP_HASCHILDREN, B, 0},
        }},
        {ContXbrlProsp::ID_PRESENTATION, XbrlText::XBRL_PRESENTATION_NOMETAB, 1010, {
            {1010, XbrlText::CD_XBRL_PRESENTATION_GROUP, T, 600},
            {1012, XbrlText::CD_XBRL_PRESENTATION_DES, T, 600},
            {1545, XbrlText::CD_XBRL_PRESENTATION_PREFERREDLABEL, T, 300},
            {1014, XbrlText::CD_XBRL_PRESENTATION_GR0, T, 600},
            {1590, XbrlText::CD_XBRL_PRESENTATION_LEVEL, N, 100},
            {1540, XbrlText::CD_XBRL_PRESENTATION_ORDER, N, 100},
            {1550, XbrlText::CD_XBRL_PRESENTATION_TYPE, T, 300},
            {1560, XbrlText::CD_XBRL_PRESENTATION_REFERENCES, T, 300},
            {1570, XbrlText::CD_XBRL_PRESENTATION_GRPATH, T, 600},
            {1580, XbrlText::CD_XBRL_PRESENTATION_INTERNAL_SORT, T, 600},
            {1600, XbrlText::CD_XBRL_PRESENTATION_GROUP_HASCHILDREN, B, 0},
        }},
        {ContXbrlProsp::ID_DIMENSION, XbrlText::XBRL_DIMENSION_NOMETAB, 1010, {
            {1010, XbrlText::CD_XBRL_DIMENSION_GROUP, T, 600},
            {1012, XbrlText::CD_XBRL_DIMENSION_DES, T, 600},
            {1014, XbrlText::CD_XBRL_DIMENSION_GR0, T, 600},
            {2570, XbrlText::CD_XBRL_DIMENSION_LEVEL, N, 100},
            {2500, XbrlText::CD_XBRL_DIMENSION_ORDER, N, 100},
            {2510, XbrlText::CD_XBRL_DIMENSION_ARCROLE, T, 600},
            {2520, XbrlText::CD_XBRL_DIMENSION_CONTEXT, T, 300},
            {2530, XbrlText::CD_XBRL_DIMENSION_CLOSED, B, 0},
            {2540, XbrlText::CD_XBRL_DIMENSION_USABLE, B, 0},
            {2550, XbrlText::CD_XBRL_DIMENSION_GRPATH, T, 600},
            {2560, XbrlText::CD_XBRL_DIMENSION_INTERNAL_SORT, T, 600},
            {2580, XbrlText::CD_XBRL_DIMENSION_GROUP_HASCHILDREN, B, 0},
        }},
        {ContXbrlProsp::ID_MAPPING, XbrlText::XBRL_MAPPING_NOMETAB, 2720, {
            {2720, XbrlText::CD_XBRL_MAPPING_ACCOUNT_ID, T, 200},
            {2721, XbrlText::CD_XBRL_MAPPING_ACCOUNT_ID_LAST, T, 200},
            {2730, XbrlText::CD_XBRL_MAPPING_ACCOUNT_DES, T, 600},
            {2740, XbrlText::CD_XBRL_MAPPING_ELEMENT_ID, T, 600},
        }},
        {ContXbrlProsp::ID_INFO, XbrlText::XBRL_INFO_NOMETAB, 3100, {
            {3100, XbrlText::CD_XBRL_INFO_KEY1, T, 300},
            {3110, XbrlText::CD_XBRL_INFO_KEY2, T, 300},
            {3120, XbrlText::CD_XBRL_INFO_KEY3, T, 300},
            {3130, XbrlText::CD_XBRL_INFO_VALUE, T, 300},
        }},
        {ContXbrlProsp::ID_SCRIPTPARAM, XbrlText::XBRL_SCRIPTPARAM_NOMETAB, 3000, {
            {3000, XbrlText::CD_XBRL_SCRIPTPARAM_KEY1, T, 300},
            {3010, XbrlText::CD_XBRL_SCRIPTPARAM_KEY2, T, 300},
            {3020, XbrlText::CD_XBRL_SCRIPTPARAM_KEY3, T, 300},
            {3030, XbrlText::CD_XBRL_SCRIPTPARAM_VALUE, T, 300},
        }},
    };
    // clang-format on
    return tabelle;
}

// One default row of the script-parameter table. The keys do not identify a row: SCRIPT_FILE
// stands in six rows and LABEL_LANG in two, so a reader has to expect several rows for one key.
// The third key column has no counterpart here and is not written.
struct RigaParametro
{
    const char *key1;
    const char *key2;
    const char *valore;
};

// clang-format off
const RigaParametro kParametriScript[] = {
    {"SCRIPT_PROPERTIES", "ID", "ch.korvel.script.filename"},
    {"SCRIPT_PROPERTIES", "DOCTYPE", "*.*"},
    {"SCRIPT_PROPERTIES", "DOCPROPERTIES", ""},
    {"SCRIPT_PROPERTIES", "PUBDATE", ""},
    {"SCRIPT_PROPERTIES", "PUBLISHER", "Korvel"},
    {"SCRIPT_PROPERTIES", "DESCRIPTION", "Xbrl Instance Creation"},
    {"SCRIPT_PROPERTIES", "TASK", "export.file"},
    {"SCRIPT_PROPERTIES", "EXPORTFILENAME", "xbrl_instance_<Date>"},
    {"SCRIPT_PROPERTIES", "EXPORTFILETYPE", "xml"},
    {"SCRIPT_PROPERTIES", "INPUTDATASOURCE", "none"},
    {"SCRIPT_PROPERTIES", "INPUTENCODING", "utf-8"},
    {"SCRIPT_PROPERTIES", "TIMEOUT", "-1"},
    {"SCRIPT_LICENSE", "", "license.txt"},
    {"SCRIPT_FILE", "", "exec.js"},
    {"SCRIPT_FILE", "", "initparam.js"},
    {"SCRIPT_FILE", "", "getaccountingdata.js"},
    {"SCRIPT_FILE", "", "createinstance.js"},
    {"SCRIPT_FILE", "", "errors.js"},
    {"SCRIPT_FILE", "", "xml.js"},
    {"UI_FILE", "", ""},
    {"CALCULATION_ROLE", "", ""},
    {"LABEL_LANG", "", ""},
    {"LABEL_LANG", "", ""},
    {"INSTANCE_NAMESPACE", "xmlns:iso4217", "http://www.xbrl.org/2003/iso4217"},
    {"TAXONOMY_URL", "", ""},
    {"VARIABLE_NETINCOMELOSS", "", ""},
    {"VARIABLE_ASSETS", "", ""},
    {"VARIABLE_LIABILITIES", "", ""},
};
// clang-format on

} // namespace

// The template receives this object while it is still being built: xbrlTemplate is declared before
// the table pointers, so they are not yet null when its constructor runs, and that constructor
// must not read them.
ContXbrlProsp::ContXbrlProsp(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : KorAction(cartella, &parametri)
    , xbrlTemplate(this)
{
    // The application can be built without a document; CreaTabelle and CollegaTabelle then answer
    // false.
    if (cartella != nullptr)
        cartella->SetIdTabellaIniziale(ID_CONCEPTS);
}

ContXbrlProsp::~ContXbrlProsp() = default;

// The factory keeps the function that builds the application, so registering creates no object;
// one is made when the function is called for a document.
bool ContXbrlProsp::Registra()
{
    return FabbricaApplicazioni::Registra(
        {TIPOFILE}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new ContXbrlProsp(cartella, parametri);
        });
}

// Looks up the description of the id and builds the table from it: texts, key, one view with the
// columns, then the flags. The id must be one of those in Tabelle() and the document must not be
// null; CreaTabelle ensures both. The caller receives a table that belongs to nobody until it is
// added to the document.
KDTabDati *ContXbrlProsp::CreaTabella(int id)
{
    KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    const DefTabella *def = nullptr;
    for (const DefTabella &t : Tabelle()) {
        if (t.id == id)
            def = &t;
    }
    // The smart pointer frees the table if a later step throws; release() at the end hands it
    // over.
    auto tabella = std::make_unique<KDTabDati>(cartella, id);
    tabella->SetTesti(ColumnTexts(XbrlText(def->idTesto), lingua));
    tabella->SetNcdChiave1(def->chiave);
    // The table starts with one row even before it has data. CreateScriptParams clears the list
    // before it fills it, so this row does not stay ahead of the parameters.
    tabella->AggiungiRigaVuota();

    Vista vista(ColumnTexts(AppText(AppText::NOMEVISTABASE), lingua));
    // The system columns go in first and so precede the table's own.
    AggiungiColonneSistema(vista, lingua);
    for (const DefColonna &c : def->colonne) {
        TipoDefCampo defCampo(c.tipo);
        if (c.tipo == N)
            defCampo.SetValoreMin(QStringLiteral("0"));
        // Two cases from the list: concepts column 1000 has 600 and keeps it, while column 1030
        // has 0 and takes the default width of B.
        const int larghezza = c.larghezza > 0 ? c.larghezza : TipoColonna::LarghezzaDefault(c.tipo);
        TipoColonna colonna(ColumnTexts(XbrlText(c.idTesto), lingua), c.ncd, defCampo, larghezza);
        colonna.SetDiSistema(true);
        vista.AggiungiColonna(colonna);
    }
    // The number given to the view and the current view chosen below must be the same, or the list
    // would point to a view it does not hold. The view goes into the list with its columns
    // complete, and the list into the table last, so the order holds whether or not these calls
    // copy.
    vista.SetNrVista(1);
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    return tabella.release();
}

// Makes the seven tables, stores their pointers and gives them to the document, which owns them
// from then on. The parameters of the new document have no influence on the result. The info rows
// are not added here; that takes a call of AddDefaultInfoRows.
bool ContXbrlProsp::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    // Each id is paired with the address of the member that will hold its table, so the loop can
    // set the member. The sequence also gives the position in the document: concepts 1,
    // calculation 2, and so on to script parameters 7, which is not the order of the ids.
    const std::pair<int, KDTabDati **> ordine[] = {
        {ID_CONCEPTS, &tabConcepts},
        {ID_CALCULATION, &tabCalculation},
        {ID_PRESENTATION, &tabPresentation},
        {ID_DIMENSION, &tabDimension},
        {ID_MAPPING, &tabMapping},
        {ID_INFO, &tabInfo},
        {ID_SCRIPTPARAM, &tabScriptParam},
    };
    int posizione = 1;
    for (const auto &voce : ordine) {
        KDTabDati *tabella = CreaTabella(voce.first);
        tabella->SetOrdine(posizione++);
        *voce.second = tabella;
        cartella->AggiungiDataUnit(tabella);
    }
    // Has to follow the loop: before it tabScriptParam is not set and the call would return
    // without writing a row.
    CreateScriptParams();
    return true;
}

// Creates and fills nothing, so the script parameters keep the values stored in the document. If
// table 160 is missing, for instance, the concepts, calculation and presentation pointers are
// already set when false comes back; a caller must not take a set pointer as a sign of success.
bool ContXbrlProsp::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    const std::pair<int, KDTabDati **> ordine[] = {
        {ID_CONCEPTS, &tabConcepts},
        {ID_CALCULATION, &tabCalculation},
        {ID_PRESENTATION, &tabPresentation},
        {ID_DIMENSION, &tabDimension},
        {ID_MAPPING, &tabMapping},
        {ID_INFO, &tabInfo},
        {ID_SCRIPTPARAM, &tabScriptParam},
    };
    for (const auto &voce : ordine) {
        KDTabDati *tabella = cartella->GetDataUnit(voce.first);
        if (tabella == nullptr)
            return false;
        *voce.second = tabella;
    }
    return true;
}

// Replaces the whole content of the table with the defaults: rows a user has changed or added are
// lost when this runs on a filled table.
void ContXbrlProsp::CreateScriptParams()
{
    if (tabScriptParam == nullptr)
        return;
    RigaList &righe = tabScriptParam->GetRigaList(RigaList::IdListaBase);
    righe.Clear();
    // One row object serves for the whole loop. The three fields must be set at each pass, empty
    // texts included, or a value of the previous parameter would be carried over.
    TipoRiga riga;
    for (const RigaParametro &p : kParametriScript) {
        riga.CampoDatiSetString(CD_SCRIPTPARAM_KEY1, QLatin1String(p.key1));
        riga.CampoDatiSetString(CD_SCRIPTPARAM_KEY2, QLatin1String(p.key2));
        riga.CampoDatiSetString(CD_SCRIPTPARAM_VALUE, QLatin1String(p.valore));
        righe.AppendRiga(riga, true);
    }
}

// Appends the rows TAXONOMY / LANGCOL1 to LANGCOL4, as many as the concepts table has label
// columns, with no value set. The list is not cleared first, so a second call adds four more rows;
// ClearTaxonomyTables empties it.
void ContXbrlProsp::AddDefaultInfoRows()
{
    if (tabInfo == nullptr)
        return;
    RigaList &righe = tabInfo->GetRigaList(RigaList::IdListaBase);
    for (int n = 1; n <= 4; ++n) {
        TipoRiga riga;
        riga.CampoDatiSetString(CD_INFO_KEY1, QStringLiteral("TAXONOMY"));
        riga.CampoDatiSetString(CD_INFO_KEY2, QStringLiteral("LANGCOL") + QString::number(n));
        righe.AppendRiga(riga, true);
    }
}

// Rows and template go together, so that neither describes a taxonomy the other no longer has. The
// info table is included, so the rows of AddDefaultInfoRows disappear too and have to be added
// again if wanted.
void ContXbrlProsp::ClearTaxonomyTables()
{
    for (KDTabDati *tabella :
         {tabConcepts, tabCalculation, tabPresentation, tabDimension, tabInfo}) {
        if (tabella != nullptr)
            tabella->GetRigaList(RigaList::IdListaBase).Clear();
    }
    xbrlTemplate.Clear();
}

// Drops what the template held from an earlier load before reading the new one. The clearing done
// here covers the template alone; ClearTaxonomyTables is the method that also empties the table
// rows.
void ContXbrlProsp::LoadTaxonomy(const XbrlDocumentParam &parametri)
{
    xbrlTemplate.Clear();
    xbrlTemplate.LoadTaxonomy(parametri);
}
